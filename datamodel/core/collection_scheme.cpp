/*
 * Turns targets into ItemRefs and fills a CollectionItem's label and members. members() replaces
 * the member list first, then builds each member and adds it to whatever list the item holds at
 * that moment.
 */
#include "core/collection_scheme.h"

#include "core/runtime_calls.h"

namespace dm {

ComPtr<hart::ItemRef> targetReference(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      const Target& target) {
    if (const auto* named = std::get_if<ItemNamed>(&target)) return makeItemRef(named->name, named->kind);
    const auto& reached = std::get<ItemReached>(target);
    // With a kind check, resolveMemberReference walks the path and checks the kind; without one,
    // the path is walked and the handle's own reference is taken.
    if (reached.kindCheck)
        return resolveMemberReference(Kernel, ComponentModel, reached.path, reached.sites, *reached.kindCheck);
    auto handle = walkMemberPath(Kernel, ComponentModel, reached.path, reached.sites);
    if (!handle) return nullptr;
    return handleReference(handle);
}

CollectionDescription& CollectionDescription::label(MultiLanguageText text) {
    check(required(obj_)->put_Label(BStr(text).get()));
    return *this;
}

CollectionDescription& CollectionDescription::members(std::initializer_list<Member> members) {
    {
        auto list = create<hart::CollectionMemberList>(hart::CLSID_CollectionMemberList);
        check(required(obj_)->putref_Members(list.get()));
    }
    for (const auto& m : members) {
        auto member = create<hart::CollectionMember>(hart::CLSID_CollectionMember);
        check(member->put_Name(BStr(m.name).get()));
        // A target that gives no reference leaves Item unput, but the member is still named,
        // described and added.
        if (auto ref = targetReference(kernel_, model_, m.item)) check(member->putref_Item(ref.get()));
        check(member->put_Description(BStr(m.description).get()));
        if (m.helpPut == HelpPut::BeforeAdd) check(member->put_Help(BStr(m.help).get()));
        ComPtr<hart::CollectionMemberList> list;
        check(obj_->get_Members(list.put()));
        check(required(list)->Add(member.addr()));
        if (m.helpPut == HelpPut::AfterAdd) check(member->put_Help(BStr(m.help).get()));
    }
    return *this;
}

}  // namespace dm
