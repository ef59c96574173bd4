/*
 * Routes the runtime's per-item requests to the item function registered under the item's name.
 * Each kind's registration list is turned once into a hash index from name to function, held in a
 * function-local static. A lookup that finds no function leaves the caller's object as it was. A
 * found name first checks that the kernel, model and object are present, then runs the function.
 * Kinds with no items return the object untouched.
 */
#include "core/dispatch.h"

#include "core/item_lists.h"
#include "core/runtime_calls.h"

#include <string_view>
#include <unordered_map>

namespace dm {

namespace {

// A null BSTR becomes an empty view. SysStringLen gives the length, so the view covers the full
// BSTR and does not copy it.
std::u16string_view nameOf(BSTR Name) {
    return Name ? std::u16string_view(Name, SysStringLen(Name)) : std::u16string_view();
}

// Name -> function of one registration list, built once on first use. A hash lookup, so
// the cost does not depend on the position of the name in its list.
template <class Fn>
class NameIndex {
public:
    // The keys are views of each entry's name, so those names must outlive the index. With
    // duplicate names, emplace keeps the first entry and ignores the later ones.
    template <class Entries, class Pick>
    NameIndex(const Entries& entries, Pick pick) {
        index_.reserve(entries.size());
        for (const auto& entry : entries) index_.emplace(entry.name, pick(entry));
    }
    // Returns a null function on a miss, which callers treat as "not this library's item".
    Fn find(BSTR Name) const {
        const auto it = index_.find(nameOf(Name));
        return it == index_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<std::u16string_view, Fn> index_;
};

// The static belongs to each (Item, N) instantiation, so it is built once, from the first list
// passed with that pair of template arguments. Initialization of a function-local static is
// thread-safe in C++11.
template <class Item, std::size_t N>
const NameIndex<AttrsFn<Item>>& indexOf(const std::array<ItemEntry<AttrsFn<Item>>, N>& list) {
    static const NameIndex<AttrsFn<Item>> index(list, [](const auto& e) { return e.fn; });
    return index;
}

// This and methodBodyIndex index the same MethodItems list twice, once picking each entry's
// attribute function and once its body.
const NameIndex<AttrsFn<hart::MethodItem>>& methodAttrsIndex() {
    static const NameIndex<AttrsFn<hart::MethodItem>> index(MethodItems, [](const MethodEntry& e) { return e.attrs; });
    return index;
}

const NameIndex<MethodBodyFn>& methodBodyIndex() {
    static const NameIndex<MethodBodyFn> index(MethodItems, [](const MethodEntry& e) { return e.body; });
    return index;
}

// The objects an item function uses at once: a missing one ends the call cleanly.
void requireArguments(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, const IUnknown* Obj) {
    // Raised only after a name has matched, so an unknown name with null arguments returns without
    // error.
    if (!Kernel || !ComponentModel || !Obj) throw ComError(E_POINTER);
}

// Attribute dispatch, the same for every kind that has items.
template <class Item>
ComPtr<Item> dispatchAttrs(const NameIndex<AttrsFn<Item>>& index, const KernelPtr& Kernel,
                           const ComponentModelPtr& ComponentModel, BSTR& Name, ComPtr<Item>& Obj) {
    if (const AttrsFn<Item> fn = index.find(Name)) {
        requireArguments(Kernel, ComponentModel, Obj.get());
        // Replaces the caller's Obj, since it is passed by reference, with the item the function
        // returns; the same pointer is then returned.
        Obj = fn(Kernel, ComponentModel, Obj);
    }
    return Obj;
}

}  // namespace

// Returns a null function when no variable is registered under Name.
AttrsFn<hart::VariableItem> FindVarAttrs(BSTR Name) { return indexOf(VariableItems).find(Name); }

VariableItemPtr DispatchVarAttrs(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                 VariableItemPtr& Obj) {
    return dispatchAttrs(indexOf(VariableItems), Kernel, ComponentModel, Name, Obj);
}

CommandItemPtr DispatchCmdAttrs(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                CommandItemPtr& Obj) {
    return dispatchAttrs(indexOf(CommandItems), Kernel, ComponentModel, Name, Obj);
}

MenuItemPtr DispatchMenuAttrs(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                              MenuItemPtr& Obj) {
    return dispatchAttrs(indexOf(MenuItems), Kernel, ComponentModel, Name, Obj);
}

// The device has no edit displays.
EditDisplayItemPtr DispatchEditDisplayAttrs(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            BSTR& Name, EditDisplayItemPtr& Obj) {
    // Returns Obj unchanged for every name, with no argument checks.
    return Obj;
}

MethodItemPtr DispatchMethodAttrs(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                  MethodItemPtr& Obj) {
    return dispatchAttrs(methodAttrsIndex(), Kernel, ComponentModel, Name, Obj);
}

// The device has no refresh relations.
RefreshRelationItemPtr DispatchRefreshSpecifier(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                BSTR& Name, RefreshRelationItemPtr& Obj) {
    return Obj;
}

UnitRelationItemPtr DispatchUnitSpecifier(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          BSTR& Name, UnitRelationItemPtr& Obj) {
    return dispatchAttrs(indexOf(UnitRelationItems), Kernel, ComponentModel, Name, Obj);
}

// The device has no write-as-one relations.
WriteAsOneRelationItemPtr DispatchWriteAsOneSpecifier(const KernelPtr& Kernel,
                                                      const ComponentModelPtr& ComponentModel, BSTR& Name,
                                                      WriteAsOneRelationItemPtr& Obj) {
    return Obj;
}

ArrayItemPtr DispatchArrayAttrs(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                ArrayItemPtr& Obj) {
    return dispatchAttrs(indexOf(ArrayItems), Kernel, ComponentModel, Name, Obj);
}

CollectionItemPtr DispatchCollectionAttrs(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          BSTR& Name, CollectionItemPtr& Obj) {
    return dispatchAttrs(indexOf(CollectionItems), Kernel, ComponentModel, Name, Obj);
}

void DispatchMethodBody(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                        ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    // An unknown name does nothing and reports nothing. A known name gets InAbort by reference, so
    // its body can read and set it.
    if (const MethodBodyFn body = methodBodyIndex().find(Name)) {
        requireArguments(Kernel, ComponentModel, Obj.get());
        body(Kernel, ComponentModel, Name, Obj, InAbort);
    }
}

}  // namespace dm
