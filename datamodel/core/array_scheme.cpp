/*
 * Writes an array item's help and its element list to the runtime object through COM setters. Each
 * call is wrapped in check, so a failing call throws and stops the chain. Both methods return the
 * description itself, so calls can be chained.
 */
#include "core/array_scheme.h"

#include "core/runtime_calls.h"

namespace dm {

ArrayDescription& ArrayDescription::help(MultiLanguageText text) {
    check(required(obj_)->put_Help(BStr(text).get()));
    return *this;
}

ArrayDescription& ArrayDescription::elements(std::initializer_list<Element> elements) {
    {
        auto list = create<hart::ArrayElementList>(hart::CLSID_ArrayElementList);
        check(required(obj_)->putref_Elements(list.get()));
    }
    for (const auto& e : elements) {
        auto element = create<hart::ArrayElement>(hart::CLSID_ArrayElement);
        check(element->put_Index(e.index));
        if (auto ref = targetReference(kernel_, model_, e.item)) check(element->putref_Item(ref.get()));
        check(element->put_Description(BStr(e.description).get()));
        check(element->put_Help(BStr(e.help).get()));
        ComPtr<hart::ArrayElementList> list;
        check(obj_->get_Elements(list.put()));
        std::int32_t before = 0, after = 0;
        check(required(list)->Add(element.addr(), &before, &after));
    }
    return *this;
}

}  // namespace dm
