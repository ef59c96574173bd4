// The forms of the data model's item functions, and the entry that joins an item name to
// its function in the registration lists.
#pragma once

#include "platform/com.h"
#include "runtime_interfaces/hart_runtime.h"

#include <string_view>

namespace dm {

using KernelPtr = ComPtr<hart::Kernel>;
using ComponentModelPtr = ComPtr<hart::ComponentModel>;
using ItemHandlePtr = ComPtr<hart::ItemHandle>;
using VariableItemPtr = ComPtr<hart::VariableItem>;
using CommandItemPtr = ComPtr<hart::CommandItem>;
using MenuItemPtr = ComPtr<hart::MenuItem>;
using MethodItemPtr = ComPtr<hart::MethodItem>;
using UnitRelationItemPtr = ComPtr<hart::UnitRelationItem>;
using ArrayItemPtr = ComPtr<hart::ArrayItem>;
using CollectionItemPtr = ComPtr<hart::CollectionItem>;

// An attribute function: fills Obj through the runtime and returns that same object.
// A failing runtime call throws ComError (see platform/com.h).
template <class Item>
using AttrsFn = ComPtr<Item> (*)(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                 ComPtr<Item>& Obj);

// A method body: runs the DD method; Name, Obj and InAbort are the caller's, never written.
using MethodBodyFn = void (*)(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                              ItemHandlePtr& Obj, VARIANT_BOOL& InAbort);

// One registered item: its DD name and the function that describes it.
template <class Fn>
struct ItemEntry {
    std::u16string_view name;
    Fn fn;
};

struct MethodEntry {
    std::u16string_view name;
    AttrsFn<hart::MethodItem> attrs;
    MethodBodyFn body;
};

}  // namespace dm
