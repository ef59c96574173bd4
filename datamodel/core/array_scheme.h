// The reference-array scheme: an array's help and its elements, each an index naming an
// item.
//
//     describeArray(Kernel, ComponentModel, Obj)
//         .help(u"Field Device Variable- ...")
//         .elements({
//             {0, collectionNamed(u"currentConcentration_collection"), u"PV", u""},
//             {3, collectionNamed(u"sensorTemperature_collection"), u"", u""},
//         });
//
// A new element list is put before the first element is made, so describing an array
// again never doubles its elements. An element whose target is reached through another
// array and finds nothing is still added, without an item. A failing runtime call throws
// ComError and ends the description at that step; what was put or added before stays.
#pragma once

#include "core/collection_scheme.h"

#include <cstdint>
#include <initializer_list>

namespace dm {

struct Element {
    std::int32_t index;
    Target item;
    MultiLanguageText description;
    MultiLanguageText help;
};

class ArrayDescription {
public:
    ArrayDescription(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, ArrayItemPtr& Obj)
        : kernel_(Kernel), model_(ComponentModel), obj_(Obj) {}

    ArrayDescription& help(MultiLanguageText text);
    // A new ArrayElementList put as ArrayItem.Elements, then each element in order: a new
    // ArrayElement, Index (32-bit), Item (when the target gives one), Description, Help,
    // then ArrayElementList.Add (element, 0, 0) on the list fetched anew.
    ArrayDescription& elements(std::initializer_list<Element> elements);

private:
    const KernelPtr& kernel_;
    const ComponentModelPtr& model_;
    ArrayItemPtr& obj_;
};

inline ArrayDescription describeArray(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      ArrayItemPtr& Obj) {
    return ArrayDescription(Kernel, ComponentModel, Obj);
}

}  // namespace dm
