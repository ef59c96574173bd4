/*
 * Implements the property members of a variable's object graph: the variable item, its type
 * descriptor, class flags, enumeration and bit-enumeration entries, and the status and output
 * class objects under them. Each member hands call its name, a body and its arguments, and the
 * body only stores or hands out fields. Pointer arguments are checked for null inside the body.
 * VARIANT arguments are stored through VariantCopyInd, so a by-reference value is kept as the
 * value itself. A new VariableItemObject already owns a ClassFlags and a VariableType before any
 * member is called.
 */
#include "runtime/variables.h"

#include "attributes.h"

namespace rt {

// ---------------------------------------------------------------------------
// ClassFlags
// ---------------------------------------------------------------------------
HRESULT ClassFlagsObject::put_Flag(std::int32_t* Index, VARIANT_BOOL Value) {
    // hart::ClassFlagCount is 13, one past ClassLocal 12, the highest VariableClass code.
    return call(
        "put_Flag", [&] { return putFlag(flags, Index, Value, hart::ClassFlagCount); }, Index, Bool{Value});
}

// ---------------------------------------------------------------------------
// VariableType
// ---------------------------------------------------------------------------
namespace {
// Puts an entry under its value (mask): a value put again replaces its entry in place.
template <class T>
HRESULT putEntry(std::vector<std::pair<std::int32_t, ComPtr<T>>>& entries, std::int32_t key, T** entry) {
    // A null pointer, or a pointer to a null object, gives E_POINTER and leaves entries unchanged.
    if (!entry || !*entry) return E_POINTER;
    // Because of the linear search, keys stay unique and the first put of a key fixes its
    // position. Putting 1, 2 and then 1 again keeps the order 1, 2, with the newer object under 1.
    for (auto& [k, e] : entries)
        if (k == key) {
            e = ComPtr<T>(*entry);
            return S_OK;
        }
    entries.emplace_back(key, ComPtr<T>(*entry));
    return S_OK;
}

// Limits are keyed by *range, so a second put on the same range overwrites the first. std::map
// keeps them ordered by range.
HRESULT putLimit(std::map<std::int32_t, Variant>& limits, const std::int32_t* range, const VARIANT* value) {
    if (!range || !value) return E_POINTER;
    Variant v;
    // VariantCopyInd copies what a by-reference VARIANT points at, so the stored limit does not
    // depend on the caller's storage afterwards.
    check(VariantCopyInd(&v, value));
    limits[*range] = std::move(v);
    return S_OK;
}
}  // namespace

// These setters take their value through a pointer, the by-reference form that VariableType
// declares, unlike VariableItem's by-value setters.
HRESULT VariableTypeObject::put_TypeCode(std::int32_t* Code) {
    return call("put_TypeCode", [&] { return putValue(typeCode, Code); }, Code);
}
HRESULT VariableTypeObject::put_Size(std::int16_t* Size) {
    return call("put_Size", [&] { return putValue(size, Size); }, Size);
}
HRESULT VariableTypeObject::put_ArithmeticFlag(std::int16_t* Flag) {
    return call("put_ArithmeticFlag", [&] { return putValue(arithmeticFlag, Flag); }, Flag);
}
// Minimum and maximum limits live in separate maps, one limit per range code in each.
HRESULT VariableTypeObject::put_MinValue(std::int32_t* Range, VARIANT* Value) {
    return call("put_MinValue", [&] { return putLimit(minValue, Range, Value); }, Range, Value);
}
HRESULT VariableTypeObject::put_MaxValue(std::int32_t* Range, VARIANT* Value) {
    return call("put_MaxValue", [&] { return putLimit(maxValue, Range, Value); }, Range, Value);
}
HRESULT VariableTypeObject::put_ScalingFactor(VARIANT* Factor) {
    return call("put_ScalingFactor", [&] { return putVariant(scalingFactor, Factor); }, Factor);
}
HRESULT VariableTypeObject::put_DisplayFormat(BSTR* Format) {
    return call("put_DisplayFormat", [&] { return putText(displayFormat, Format); }, Format);
}
HRESULT VariableTypeObject::put_EditFormat(BSTR* Format) {
    return call("put_EditFormat", [&] { return putText(editFormat, Format); }, Format);
}
HRESULT VariableTypeObject::put_MaxEnumValue(std::int32_t* Value) {
    return call("put_MaxEnumValue", [&] { return putValue(maxEnumValue, Value); }, Value);
}
HRESULT VariableTypeObject::put_MaxBitValue(std::int32_t* Value) {
    return call("put_MaxBitValue", [&] { return putValue(maxBitValue, Value); }, Value);
}
// With a null out the result is E_POINTER. Otherwise *out is cleared first, so a miss returns
// TYPE_E_ELEMENTNOTFOUND with a null object. putEntry keeps keys unique, so at most one entry can
// match.
HRESULT VariableTypeObject::get_EnumValue(std::int32_t Value, hart::EnumValue** out) {
    return call(
        "get_EnumValue",
        [&]() -> HRESULT {
            if (!out) return E_POINTER;
            *out = nullptr;
            for (const auto& [k, e] : enumValues)
                if (k == Value) return e.copy_to(out);
            return TYPE_E_ELEMENTNOTFOUND;
        },
        Value);
}
HRESULT VariableTypeObject::putref_EnumValue(std::int32_t Value, hart::EnumValue** Entry) {
    // Enum entries and bit entries share putEntry, so putting under a value or mask already
    // present replaces that entry in place.
    return call("putref_EnumValue", [&] { return putEntry(enumValues, Value, Entry); }, Value, Entry);
}
HRESULT VariableTypeObject::putref_BitValue(std::int32_t Mask, hart::BitEnumValue** Bit) {
    return call("putref_BitValue", [&] { return putEntry(bitValues, Mask, Bit); }, Mask, Bit);
}
HRESULT VariableTypeObject::get_IndexArray(IDispatch** out) {
    return call("get_IndexArray", [&] { return give(indexArray, out); });
}
HRESULT VariableTypeObject::putref_IndexArray(IDispatch** ArrayView) {
    return call(
        "putref_IndexArray",
        [&]() -> HRESULT {
            // Only the outer pointer is checked. Unlike putEntry, a null *ArrayView is handed to
            // ComPtr as it is.
            if (!ArrayView) return E_POINTER;
            indexArray = ComPtr<IDispatch>(*ArrayView);
            return S_OK;
        },
        ArrayView);
}
HRESULT VariableTypeObject::get_IndexValues(hart::IndexValueList** out) {
    return call("get_IndexValues", [&] { return give(indexValues, out); });
}
HRESULT VariableTypeObject::putref_IndexValues(hart::IndexValueList** Values) {
    return call(
        "putref_IndexValues",
        [&]() -> HRESULT {
            // As with putref_IndexArray, only the outer pointer is checked.
            if (!Values) return E_POINTER;
            indexValues = ComPtr<hart::IndexValueList>(*Values);
            return S_OK;
        },
        Values);
}
HRESULT VariableTypeObject::put_TimeFormat(BSTR* Format) {
    return call("put_TimeFormat", [&] { return putText(timeFormat, Format); }, Format);
}
HRESULT VariableTypeObject::put_TimeScale(std::int32_t* Scale) {
    return call("put_TimeScale", [&] { return putValue(timeScale, Scale); }, Scale);
}

// ---------------------------------------------------------------------------
// VariableItem
// ---------------------------------------------------------------------------
VariableItemObject::VariableItemObject() : ItemObject("VariableItem") {
    // A variable starts with fresh class flags and a default type descriptor.
    classFlags = ComPtr<hart::ClassFlags>(make_com<ClassFlagsObject>().get());
    type = ComPtr<hart::VariableType>(make_com<VariableTypeObject>().get());
}

HRESULT VariableItemObject::get_ClassFlags(hart::ClassFlags** out) {
    return call("get_ClassFlags", [&] { return give(classFlags, out); });
}
// VariableItem's string setters take the BSTR by value, as the interface declares.
HRESULT VariableItemObject::put_ConstantUnit(BSTR Unit) {
    return call("put_ConstantUnit", [&] { constantUnit = text(Unit); }, Unit);
}
HRESULT VariableItemObject::put_Help(BSTR Help) {
    return call("put_Help", [&] { help = text(Help); }, Help);
}
HRESULT VariableItemObject::put_Label(BSTR Label) {
    return call("put_Label", [&] { label = text(Label); }, Label);
}
// The list is stored without a null check, unlike putref_Type below.
HRESULT VariableItemObject::put_PostEditActions(hart::ItemRefList* Actions) {
    return call("put_PostEditActions", [&] { postEditActions = ComPtr<hart::ItemRefList>(Actions); }, Actions);
}
HRESULT VariableItemObject::put_PreReadActions(hart::ItemRefList* Actions) {
    return call("put_PreReadActions", [&] { preReadActions = ComPtr<hart::ItemRefList>(Actions); }, Actions);
}
HRESULT VariableItemObject::get_Type(hart::VariableType** out) {
    return call("get_Type", [&] { return give(type, out); });
}
HRESULT VariableItemObject::putref_Type(hart::VariableType* Type) {
    return call(
        "putref_Type",
        [&]() -> HRESULT {
            if (!Type) return E_POINTER;  // a variable always has a type descriptor
            type = ComPtr<hart::VariableType>(Type);
            return S_OK;
        },
        Type);
}
// Any value other than VARIANT_FALSE counts as valid, so both VARIANT_TRUE (-1) and 1 set
// validity.
HRESULT VariableItemObject::put_Validity(VARIANT_BOOL Valid) {
    return call("put_Validity", [&] { validity = Valid != VARIANT_FALSE; }, Bool{Valid});
}
HRESULT VariableItemObject::put_Handling(std::int32_t* Index, VARIANT_BOOL Value) {
    // The 2 matches the two HandlingFlag codes, HandlingWrite 0 and HandlingRead 1.
    return call("put_Handling", [&] { return putFlag(handling, Index, Value, 2); }, Index, Bool{Value});
}
HRESULT VariableItemObject::get_Value(VARIANT* out) {
    return call("get_Value", [&]() -> HRESULT {
        // VariantCopy clears its destination before copying, so out must be initialised first, or
        // whatever garbage it held would be freed. The copy is deep, so the caller owns the result
        // and must clear it.
        if (!out) return E_POINTER;
        VariantInit(out);
        return VariantCopy(out, &value);
    });
}

// ---------------------------------------------------------------------------
// EnumValue, BitEnumValue, StatusClassSet, OutputClassList, OutputClass, IndexValueList
// ---------------------------------------------------------------------------
HRESULT EnumValueObject::put_Value(std::int32_t Value) {
    return call("put_Value", [&] { value = Value; }, Value);
}
HRESULT EnumValueObject::get_Description(BSTR* out) {
    return call("get_Description", [&]() -> HRESULT {
        // A description that was never put reads back as an empty string rather than a null BSTR,
        // detached into *out.
        if (!out) return E_POINTER;
        *out = BStr(descriptionText.value_or(u"")).detach();
        return S_OK;
    });
}
HRESULT EnumValueObject::put_Description(BSTR Description) {
    return call("put_Description", [&] { descriptionText = text(Description); }, Description);
}
HRESULT EnumValueObject::put_Help(BSTR Help) {
    return call("put_Help", [&] { help = text(Help); }, Help);
}

HRESULT BitEnumValueObject::put_Value(std::int32_t Mask) {
    return call("put_Value", [&] { value = Mask; }, Mask);
}
HRESULT BitEnumValueObject::put_Description(BSTR Description) {
    return call("put_Description", [&] { descriptionText = text(Description); }, Description);
}
HRESULT BitEnumValueObject::put_Help(BSTR Help) {
    return call("put_Help", [&] { help = text(Help); }, Help);
}
HRESULT BitEnumValueObject::putref_ClassFlags(hart::ClassFlags* Flags) {
    return call("putref_ClassFlags", [&] { putRef(classFlags, Flags); }, Flags);
}
HRESULT BitEnumValueObject::get_StatusClasses(hart::StatusClassSet** out) {
    return call("get_StatusClasses", [&] { return give(statusClasses, out); });
}
HRESULT BitEnumValueObject::putref_StatusClasses(hart::StatusClassSet* Set) {
    return call("putref_StatusClasses", [&] { putRef(statusClasses, Set); }, Set);
}
HRESULT BitEnumValueObject::putref_Action(hart::ItemRef* Action) {
    return call("putref_Action", [&] { putRef(action, Action); }, Action);
}

HRESULT StatusClassSetObject::get_OutputClasses(hart::OutputClassList** out) {
    return call("get_OutputClasses", [&] { return give(outputClasses, out); });
}
HRESULT StatusClassSetObject::putref_OutputClasses(hart::OutputClassList* List) {
    return call("putref_OutputClasses", [&] { putRef(outputClasses, List); }, List);
}
HRESULT StatusClassSetObject::put_Flag(std::int32_t* Index, VARIANT_BOOL Value) {
    // putFlag gets 32 here, while the highest StatusClass code is StatusIgnoreInTemporaryMaster
    // 15.
    return call("put_Flag", [&] { return putFlag(flags, Index, Value, 32); }, Index, Bool{Value});
}

HRESULT OutputClassListObject::Add(hart::OutputClass** Item) {
    return call("Add", [&] { return append(entries, Item); }, Item);
}

HRESULT OutputClassObject::put_Flag(std::int32_t* Index, VARIANT_BOOL Value) {
    // The 2 matches the two OutputClassFlag codes, OutputManual 0 and OutputBad 1.
    return call("put_Flag", [&] { return putFlag(flags, Index, Value, 2); }, Index, Bool{Value});
}
HRESULT OutputClassObject::put_Kind(std::int32_t Kind) {
    // The OutputClassKind code is stored as given, without a range check.
    return call("put_Kind", [&] { outputKind = Kind; }, Kind);
}

HRESULT IndexValueListObject::Add(VARIANT* Value) {
    return call(
        "Add",
        [&]() -> HRESULT {
            // Values are appended in call order, and duplicates are kept. A by-reference VARIANT
            // is stored as the value it points at.
            if (!Value) return E_POINTER;
            Variant v;
            check(VariantCopyInd(&v, Value));
            values.push_back(std::move(v));
            return S_OK;
        },
        Value);
}

}  // namespace rt
