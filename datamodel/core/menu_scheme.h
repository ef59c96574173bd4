// The menu scheme: a menu's label and its entries, each naming an item, with the
// qualifiers it carries.
//
//     describeMenu(Kernel, ComponentModel, Obj)
//         .label(u"write variables")
//         .entries({
//             {variableNamed(u"final_assembly_number")},
//             {variableNamed(u"tag"), {hart::QualifierDisplayValue, hart::QualifierReadOnly}},
//         });
//
// A new entry list is put before the first entry is made, so describing a menu again
// never doubles its entries. An entry whose target is reached through an array and finds
// nothing is still added, its item put as an empty reference. A failing runtime call
// throws ComError and ends the description at that step; what was put or added before
// stays.
#pragma once

#include "core/collection_scheme.h"
#include "core/variable_scheme.h"

#include <initializer_list>
#include <optional>
#include <vector>

namespace dm {

struct MenuEntryDescription {
    Target item;
    // Qualifiers put True, in this order.
    std::vector<hart::MenuQualifier> qualifiers = {};
    // An entry made only when the condition, evaluated on current values at the entry's
    // place, holds.
    std::optional<Condition> when = std::nullopt;
};

class MenuDescription {
public:
    MenuDescription(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, MenuItemPtr& Obj)
        : kernel_(Kernel), model_(ComponentModel), obj_(Obj) {}

    MenuDescription& label(MultiLanguageText text);
    // A new MenuEntryList put as MenuItem.Entries, then each entry in order: a new
    // MenuEntry, Item (a reached target that names nothing puts an empty one), each
    // qualifier True, then MenuEntryList.Add (entry, 0, 0) on the list fetched anew.
    MenuDescription& entries(std::initializer_list<MenuEntryDescription> entries);

private:
    const KernelPtr& kernel_;
    const ComponentModelPtr& model_;
    MenuItemPtr& obj_;
};

inline MenuDescription describeMenu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    MenuItemPtr& Obj) {
    return MenuDescription(Kernel, ComponentModel, Obj);
}

}  // namespace dm
