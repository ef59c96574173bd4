// The collection scheme, and the one form in which collections, menus, reference arrays
// and unit relations name their items.
//
//     describeCollection(Kernel, ComponentModel, Obj)
//         .label(u"Uncorrected flow rate")
//         .members({
//             {u"DIGITAL_VALUE", variableNamed(u"Value_var0"), u"", u"Field Device Variable Value- ..."},
//             ...
//         });
//
// A new member list is put before the first member is made, so describing a collection
// again never doubles its members. A failing runtime call throws ComError and ends the
// description at that step; what was put or added before stays.
#pragma once

#include "core/item_function.h"
#include "core/member_reference.h"
#include "core/text.h"

#include <initializer_list>
#include <optional>
#include <string_view>
#include <variant>

namespace dm {

// ---------------------------------------------------------------------------
// Targets: the item a member, entry, element or relation names
// ---------------------------------------------------------------------------

// An item named in the DD: a new ItemRef (name, kind); nothing is looked up.
struct ItemNamed {
    std::u16string_view name;
    hart::ItemKind kind;
};
constexpr ItemNamed variableNamed(std::u16string_view name) { return {name, hart::ItemKindVariable}; }
constexpr ItemNamed collectionNamed(std::u16string_view name) { return {name, hart::ItemKindCollection}; }
constexpr ItemNamed menuNamed(std::u16string_view name) { return {name, hart::ItemKindMenu}; }
constexpr ItemNamed methodNamed(std::u16string_view name) { return {name, hart::ItemKindMethod}; }

// An item reached through a reference array when the item is described: the element
// (and its members) of `path`, resolved through Kernel each time. A failed step is
// reported to the DiagnosticSink at `sites`; with `kindCheck` set, an item of a kind that
// check does not accept (see kindAccepted) is reported with that reason. Either way the
// target then names nothing.
struct ItemReached {
    MemberPath path;
    ReferenceSites sites;
    std::optional<ReferenceReason> kindCheck = std::nullopt;
};

using Target = std::variant<ItemNamed, ItemReached>;

// The ItemRef the target stands for: a new one for a named item, the runtime's own
// (ItemHandle.Reference) for a reached one; null after a reported failure.
ComPtr<hart::ItemRef> targetReference(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      const Target& target);

// ---------------------------------------------------------------------------
// Collections
// ---------------------------------------------------------------------------

// When a member's help is put: before the member is added to the list (the rule), or
// after it, on the member already in the list.
enum class HelpPut { BeforeAdd, AfterAdd };

// One member: its name, its item, its description and help (put also when empty).
struct Member {
    std::u16string_view name;
    Target item;
    MultiLanguageText description;
    MultiLanguageText help;
    HelpPut helpPut = HelpPut::BeforeAdd;
};

class CollectionDescription {
public:
    CollectionDescription(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, CollectionItemPtr& Obj)
        : kernel_(Kernel), model_(ComponentModel), obj_(Obj) {}

    CollectionDescription& label(MultiLanguageText text);
    // A new CollectionMemberList put as CollectionItem.Members, then each member in
    // order: a new CollectionMember, Name, Item (when the target gives one), Description,
    // Help, then CollectionMemberList.Add on the list fetched anew (Help after the Add for
    // a member marked HelpPut::AfterAdd).
    CollectionDescription& members(std::initializer_list<Member> members);

private:
    const KernelPtr& kernel_;
    const ComponentModelPtr& model_;
    CollectionItemPtr& obj_;
};

inline CollectionDescription describeCollection(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                CollectionItemPtr& Obj) {
    return CollectionDescription(Kernel, ComponentModel, Obj);
}

}  // namespace dm
