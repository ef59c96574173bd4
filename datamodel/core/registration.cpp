/*
 * Turns each registration list of core/item_lists.h into runtime items. registerList checks
 * ComponentModel, then hands every entry, in order, to registerItem, which runs the whole per-item
 * sequence. The builders differ only in runtime class, interface, kind, list and whether the
 * kind's ItemRefs also go to CommandList or RelationList. Items share nothing but ComponentModel
 * and that optional list.
 */
#include "core/registration.h"

#include "core/item_lists.h"
#include "core/runtime_calls.h"

namespace dm {

namespace {

// Registers one item of the runtime class `clsid`, used through interface Item. `alsoIn`
// is CommandList or RelationList for the kinds appended there, else null.
template <class Item>
void registerItem(const ComponentModelPtr& ComponentModel, REFCLSID clsid, std::u16string_view name,
                  hart::ItemKind kind, hart::ItemRefList* alsoIn) {
    // create throws when the object cannot be made, so a failure here leaves nothing behind for
    // this item.
    const ComPtr<Item> item = create<Item>(clsid);
    ComPtr<hart::ItemRef> ref = makeItemRef(name, kind);
    // A null alsoIn means the kind has no extra list. When it is set, the ItemRef is appended
    // first, so if a later step throws, the list keeps this ItemRef while Items lacks the item.
    if (alsoIn) {
        std::int32_t before = 0, after = 0;
        check(alsoIn->Add(ref.addr(), &before, &after));
    }
    check(item->putref_Reference(ref.get()));
    ComPtr<hart::ItemCollection> items;
    // Items is fetched again for every item, and a null collection ends the builder with
    // E_POINTER.
    check(required(ComponentModel)->get_Items(items.put()));
    ComPtr<hart::ItemHandle> handle;
    check(item->get_Handle(handle.put()));
    check(required(items)->Add(required(handle).get()));
}

template <class Item, class Entries>
void registerList(const ComponentModelPtr& ComponentModel, REFCLSID clsid, hart::ItemKind kind,
                  const Entries& entries, const ItemRefListPtr& alsoIn = nullptr) {
    // Checked once up front so that a null ComponentModel fails even when the list is empty and
    // registerItem would never run.
    required(ComponentModel);
    for (const auto& entry : entries) registerItem<Item>(ComponentModel, clsid, entry.name, kind, alsoIn.get());
}

}  // namespace

void RegisterVariable(const ComponentModelPtr& ComponentModel, std::u16string_view name) {
    registerItem<hart::VariableItem>(ComponentModel, hart::CLSID_VariableItem, name, hart::ItemKindVariable,
                                     nullptr);
}

void BuildVariableList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                       const ItemRefListPtr& RelationList) {
    // The same up-front check as registerList. Neither extra list is used for variables.
    required(ComponentModel);
    for (const auto& entry : VariableItems) RegisterVariable(ComponentModel, entry.name);
}

void BuildCommandList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                      const ItemRefListPtr& RelationList) {
    // registerItem reads a null alsoIn as no list, so without this check a null CommandList would
    // register every command and append none.
    required(CommandList);
    registerList<hart::CommandItem>(ComponentModel, hart::CLSID_CommandItem, hart::ItemKindCommand, CommandItems,
                                    CommandList);
}

void BuildMenuList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                   const ItemRefListPtr& RelationList) {
    registerList<hart::MenuItem>(ComponentModel, hart::CLSID_MenuItem, hart::ItemKindMenu, MenuItems);
}

void BuildEditDisplayList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                          const ItemRefListPtr& RelationList) {}

void BuildMethodList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                     const ItemRefListPtr& RelationList) {
    registerList<hart::MethodItem>(ComponentModel, hart::CLSID_MethodItem, hart::ItemKindMethod, MethodItems);
}

void BuildRelationList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                       const ItemRefListPtr& RelationList) {
    // As in BuildCommandList, a null RelationList must fail here rather than be read as no list.
    required(RelationList);
    registerList<hart::UnitRelationItem>(ComponentModel, hart::CLSID_UnitRelationItem, hart::ItemKindUnitRelation,
                                         UnitRelationItems, RelationList);
}

void BuildArrayList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                    const ItemRefListPtr& RelationList) {
    registerList<hart::ArrayItem>(ComponentModel, hart::CLSID_ArrayItem, hart::ItemKindReferenceArray, ArrayItems);
}

void BuildCollectionList(const ComponentModelPtr& ComponentModel, const ItemRefListPtr& CommandList,
                         const ItemRefListPtr& RelationList) {
    registerList<hart::CollectionItem>(ComponentModel, hart::CLSID_CollectionItem, hart::ItemKindCollection,
                                       CollectionItems);
}

}  // namespace dm
