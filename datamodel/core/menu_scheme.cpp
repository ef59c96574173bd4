/*
 * Writes a menu's label and entry list into its MenuItem, using the Kernel and ComponentModel held
 * by reference to evaluate entry conditions and resolve entry targets.
 */
#include "core/menu_scheme.h"

#include "core/runtime_calls.h"

namespace dm {

MenuDescription& MenuDescription::label(MultiLanguageText text) {
    check(required(obj_)->put_Label(BStr(text).get()));
    return *this;
}

MenuDescription& MenuDescription::entries(std::initializer_list<MenuEntryDescription> entries) {
    {
        auto list = create<hart::MenuEntryList>(hart::CLSID_MenuEntryList);
        check(required(obj_)->putref_Entries(list.get()));
    }
    for (const auto& e : entries) {
        // A skipped entry is dropped before its MenuEntry is created, so it makes no runtime call
        // and leaves nothing in the list.
        if (e.when && !evaluate(kernel_, *e.when)) continue;
        auto entry = create<hart::MenuEntry>(hart::CLSID_MenuEntry);
        // A reached target puts its item also when it names nothing (an empty reference).
        auto ref = targetReference(kernel_, model_, e.item);
        // A target of another form that resolves to null puts no Item, leaving the entry's Item as
        // the new MenuEntry holds it.
        if (ref || std::holds_alternative<ItemReached>(e.item)) check(entry->putref_Item(ref.get()));
        for (auto q : e.qualifiers) {
            std::int32_t index = q;
            check(entry->put_Qualifier(&index, VARIANT_TRUE));
        }
        ComPtr<hart::MenuEntryList> list;
        check(obj_->get_Entries(list.put()));
        std::int32_t before = 0, after = 0;
        check(required(list)->Add(entry.addr(), &before, &after));
    }
    return *this;
}

}  // namespace dm
