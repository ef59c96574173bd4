// The one description shared by the gas table's one-byte working variables: the group
// selector setNumber, the presence flags and the raw gas-name bytes. Each is local to
// the DTM (class Local), Unsigned of one byte, with the arithmetic defaults, and keeps
// the label, help and handling the runtime gave it.
#pragma once

#include "core/variable_scheme.h"

namespace dm {

inline void describeLocalByte(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                              VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({hart::ClassLocal})
        .type(Unsigned{.size = 1});
}

}  // namespace dm
