/*
 * Builds an index variable's index block in two phases: it first puts the array view and a fresh
 * value list on Obj's type, then reads both back through that type to fill the list. A failing
 * call throws and leaves what was put before.
 */
#include "core/index_block.h"

#include "core/runtime_calls.h"
#include "core/variable_scheme.h"

namespace dm {

void describeIndexBlock(const KernelPtr& Kernel, VariableItemPtr& Obj, std::u16string_view arrayName) {
    {
        auto ref = makeItemRef(arrayName, hart::ItemKindReferenceArray);
        ComPtr<IDispatch> found;
        check(required(Kernel)->GetArray(ref.addr(), found.put()));
        auto array = as<hart::ArrayItem>(required(found));
        ComPtr<hart::ItemHandle> handle;
        check(array->get_Handle(handle.put()));
        auto handleView = as<hart::ItemHandle>(required(handle));
        ComPtr<IDispatch> view;
        check(handleView->get_Array(view.put()));
        required(view);
        check(typeOf(Obj)->putref_IndexArray(view.addr()));
    }
    {
        // A new list is put on every call, so the loop below appends to an empty list and never to
        // values from an earlier description.
        auto values = create<hart::IndexValueList>(hart::CLSID_IndexValueList);
        check(typeOf(Obj)->putref_IndexValues(values.addr()));
    }

    ComPtr<IDispatch> indexed;
    check(typeOf(Obj)->get_IndexArray(indexed.put()));
    auto array = as<hart::ArrayItem>(required(indexed));
    ComPtr<hart::ArrayElementList> elements;
    check(array->get_Elements(elements.put()));
    // An array that holds no element list has no elements: the value list stays empty.
    std::int32_t count = 0;
    if (elements) check(elements->get_Count(&count));
    for (std::int32_t position = 0; position < count; ++position) {
        ComPtr<hart::ArrayElement> element;
        check(elements->get_Item(position, element.put()));
        ComPtr<hart::IndexValueList> values;
        // The list is fetched through IndexValues for each element rather than held, so each value
        // goes to whatever list the type holds at that moment.
        check(typeOf(Obj)->get_IndexValues(values.put()));
        required(values);
        std::int16_t index = 0;
        check(as<hart::ArrayElement>(required(element))->get_Index(&index));
        // Example: elements with indices 0, 1 and 5 give the VT_I2 values 0, 1 and 5, in element
        // order.
        Variant value = Variant::i2(index);
        check(values->Add(&value));
    }
}

}  // namespace dm
