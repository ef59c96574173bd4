// Variables as the runtime keeps them: the variable item, its type descriptor and class
// flags, enumeration and bit values with their status and output classes, index values.
// Every attribute is kept as put; an attribute never put is empty.
#pragma once

#include "runtime/model.h"

#include <array>
#include <map>
#include <optional>
#include <utility>

namespace rt {

// Flags put one index at a time: index -> last value put.
using FlagMap = std::map<std::int32_t, bool>;

// Class flags of a variable, put one index at a time; each index keeps the last value put.
class ClassFlagsObject : public RuntimeObject<hart::ClassFlags> {
public:
    ClassFlagsObject() : RuntimeObject("ClassFlags") {}
    // The index comes by pointer, like every other by-index flag setter here.
    HRESULT put_Flag(std::int32_t* Index, VARIANT_BOOL Value) override;
    FlagMap flags;  // indices 0 to 12
};

// The type descriptor of a variable. Each scalar attribute is optional, and empty means never put.
class VariableTypeObject : public RuntimeObject<hart::VariableType> {
public:
    VariableTypeObject() : RuntimeObject("VariableType") {}
    HRESULT put_TypeCode(std::int32_t* Code) override;
    HRESULT put_Size(std::int16_t* Size) override;
    HRESULT put_ArithmeticFlag(std::int16_t* Flag) override;
    // Limits are put per range index, so one type can carry a minimum and maximum for each of
    // several ranges.
    HRESULT put_MinValue(std::int32_t* Range, VARIANT* Value) override;
    HRESULT put_MaxValue(std::int32_t* Range, VARIANT* Value) override;
    HRESULT put_ScalingFactor(VARIANT* Factor) override;
    HRESULT put_DisplayFormat(BSTR* Format) override;
    HRESULT put_EditFormat(BSTR* Format) override;
    HRESULT put_MaxEnumValue(std::int32_t* Value) override;
    HRESULT put_MaxBitValue(std::int32_t* Value) override;
    HRESULT get_EnumValue(std::int32_t Value, hart::EnumValue** out) override;
    HRESULT putref_EnumValue(std::int32_t Value, hart::EnumValue** Entry) override;
    HRESULT putref_BitValue(std::int32_t Mask, hart::BitEnumValue** Bit) override;
    HRESULT get_IndexArray(IDispatch** out) override;
    HRESULT putref_IndexArray(IDispatch** ArrayView) override;
    HRESULT get_IndexValues(hart::IndexValueList** out) override;
    HRESULT putref_IndexValues(hart::IndexValueList** Values) override;
    HRESULT put_TimeFormat(BSTR* Format) override;
    HRESULT put_TimeScale(std::int32_t* Scale) override;

    std::optional<std::int32_t> typeCode;
    std::optional<std::int16_t> size, arithmeticFlag;
    std::map<std::int32_t, Variant> minValue, maxValue;  // range index -> limit
    // Kept as a Variant because the factor can come in any numeric type.
    std::optional<Variant> scalingFactor;
    std::optional<std::u16string> displayFormat, editFormat, timeFormat;
    std::optional<std::int32_t> maxEnumValue, maxBitValue, timeScale;
    // In the order first put; putting a value (mask) again replaces its entry in place.
    std::vector<std::pair<std::int32_t, ComPtr<hart::EnumValue>>> enumValues;
    // A vector of pairs rather than a map, so the order of first put is kept.
    std::vector<std::pair<std::int32_t, ComPtr<hart::BitEnumValue>>> bitValues;
    // The index array is kept as a plain IDispatch view, not as a typed list.
    ComPtr<IDispatch> indexArray;
    ComPtr<hart::IndexValueList> indexValues;
};

// A variable item. Its class flags and type start as fresh objects, so they can be read before
// anything was put.
class VariableItemObject : public ItemObject<hart::VariableItem> {
public:
    VariableItemObject();

    // Only a getter is declared here: class flags are changed through the object handed out.
    HRESULT get_ClassFlags(hart::ClassFlags** out) override;
    HRESULT put_ConstantUnit(BSTR Unit) override;
    HRESULT put_Help(BSTR Help) override;
    HRESULT put_Label(BSTR Label) override;
    HRESULT put_PostEditActions(hart::ItemRefList* Actions) override;
    HRESULT put_PreReadActions(hart::ItemRefList* Actions) override;
    HRESULT get_Type(hart::VariableType** out) override;
    HRESULT putref_Type(hart::VariableType* Type) override;
    HRESULT put_Validity(VARIANT_BOOL Valid) override;
    // Handling flags are put by index into the handling map, each index keeping its last value.
    HRESULT put_Handling(std::int32_t* Index, VARIANT_BOOL Value) override;
    // Reads the current value held in `value`, not any attribute of the type.
    HRESULT get_Value(VARIANT* out) override;

    ComPtr<hart::ClassFlags> classFlags;  // starts as a fresh ClassFlags
    ComPtr<hart::VariableType> type;      // starts as a fresh VariableType
    std::optional<std::u16string> label, help, constantUnit;
    std::optional<bool> validity;
    FlagMap handling;  // HandlingFlag -> value
    ComPtr<hart::ItemRefList> preReadActions, postEditActions;
    Variant value;  // the current value (set by the session or a method's assignment)
};

// One enumeration value: its number and its description and help texts.
class EnumValueObject : public RuntimeObject<hart::EnumValue> {
public:
    EnumValueObject() : RuntimeObject("EnumValue") {}
    HRESULT put_Value(std::int32_t Value) override;
    HRESULT get_Description(BSTR* out) override;
    HRESULT put_Description(BSTR Description) override;
    HRESULT put_Help(BSTR Help) override;

    std::optional<std::int32_t> value;
    std::optional<std::u16string> descriptionText, help;
};

// An object reference that may be put as Nothing: empty = never put, holding null = Nothing.
template <class T>
using RefAttr = std::optional<ComPtr<T>>;

// One bit of a bit enumeration: its mask, texts, and three references that may each be put as
// Nothing.
class BitEnumValueObject : public RuntimeObject<hart::BitEnumValue> {
public:
    BitEnumValueObject() : RuntimeObject("BitEnumValue") {}
    HRESULT put_Value(std::int32_t Mask) override;
    HRESULT put_Description(BSTR Description) override;
    HRESULT put_Help(BSTR Help) override;
    HRESULT putref_ClassFlags(hart::ClassFlags* Flags) override;
    HRESULT get_StatusClasses(hart::StatusClassSet** out) override;
    HRESULT putref_StatusClasses(hart::StatusClassSet* Set) override;
    HRESULT putref_Action(hart::ItemRef* Action) override;

    std::optional<std::int32_t> value;
    std::optional<std::u16string> descriptionText, help;
    RefAttr<hart::ClassFlags> classFlags;
    RefAttr<hart::StatusClassSet> statusClasses;
    RefAttr<hart::ItemRef> action;
};

// A set of status classes: flags by index plus the list of output classes.
class StatusClassSetObject : public RuntimeObject<hart::StatusClassSet> {
public:
    StatusClassSetObject() : RuntimeObject("StatusClassSet") {}
    HRESULT get_OutputClasses(hart::OutputClassList** out) override;
    HRESULT putref_OutputClasses(hart::OutputClassList* List) override;
    HRESULT put_Flag(std::int32_t* Index, VARIANT_BOOL Value) override;

    // A RefAttr here, unlike the plain ComPtr lists of structure items, so Nothing is told apart
    // from never put.
    RefAttr<hart::OutputClassList> outputClasses;
    FlagMap flags;  // StatusClass -> value
};

class OutputClassListObject : public RuntimeObject<hart::OutputClassList> {
public:
    OutputClassListObject() : RuntimeObject("OutputClassList") {}
    HRESULT Add(hart::OutputClass** Item) override;
    std::vector<ComPtr<hart::OutputClass>> entries;
};

// An output class: a kind put by value and flags put by index.
class OutputClassObject : public RuntimeObject<hart::OutputClass> {
public:
    OutputClassObject() : RuntimeObject("OutputClass") {}
    HRESULT put_Flag(std::int32_t* Index, VARIANT_BOOL Value) override;
    HRESULT put_Kind(std::int32_t Kind) override;
    std::optional<std::int32_t> outputKind;
    FlagMap flags;  // OutputClassFlag -> value
};

// Values are stored as Variant, so each may hold any type that was added.
class IndexValueListObject : public RuntimeObject<hart::IndexValueList> {
public:
    IndexValueListObject() : RuntimeObject("IndexValueList") {}
    HRESULT Add(VARIANT* Value) override;
    std::vector<Variant> values;
};

}  // namespace rt
