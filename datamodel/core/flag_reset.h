// The two flag resets every variable function starts from: all 13 class flags False, and
// (where the DD gives a handling) both handling flags False.
#pragma once

#include "core/item_function.h"

namespace dm {

// ClassFlags.Flag(i) := False for i = 0, 1, ..., 12, in that order. The first failing
// write ends the reset (ComError); flags written before stay False, later ones untouched.
void ClearClassFlags(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                     ComPtr<hart::ClassFlags>& ClassFlags);

// VariableItem.Handling(0 write) := False, then Handling(1 read) := False.
void ClearHandling(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj);

}  // namespace dm
