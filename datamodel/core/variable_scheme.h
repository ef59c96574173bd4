// The variable item scheme: how every variable function turns its DD record into runtime
// calls. A function states its record as a chain of attribute groups in the record's
// order, each group complete before the next begins:
//
//     describeVariable(Kernel, ComponentModel, Obj)
//         .help(u"Polling Address- ...|fr|...|de|...|kt|...")
//         .label(u"Poll addr|fr|Adresse|de|Aufrufadresse|kt|po-ru adoresu")
//         .handling(Handling::Write)
//         .classes({hart::ClassHart})
//         .type(Unsigned{.size = 1, .attrs = {maxValue(15)}});
//
// Groups the record lacks are left out. A failing runtime call throws ComError and ends
// the description at that step; what was put before stays put.
#pragma once

#include "core/bit_entry.h"
#include "core/code_table_text.h"
#include "core/item_function.h"
#include "core/text.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <variant>
#include <vector>

namespace dm {

// ---------------------------------------------------------------------------
// Conditions on current values (validity, conditional enumeration entries)
// ---------------------------------------------------------------------------

enum class Compare {
    Equal,     // value = operand
    NotEqual,  // value <> operand
    Greater,   // value > operand
    And,       // value And operand (a bit test; true when non-zero)
    BitOfWhole,  // as And, but a value that is Null or not a whole number has no bit set
};

// One operand test: the current value of `variable` combined with a 16-bit integer.
struct ValueTest {
    std::u16string_view variable;
    Compare op;
    std::int16_t operand;
};

constexpr ValueTest equals(std::u16string_view variable, std::int16_t value) {
    return {variable, Compare::Equal, value};
}
constexpr ValueTest notEquals(std::u16string_view variable, std::int16_t value) {
    return {variable, Compare::NotEqual, value};
}
constexpr ValueTest greaterThan(std::u16string_view variable, std::int16_t value) {
    return {variable, Compare::Greater, value};
}
constexpr ValueTest bitSet(std::u16string_view variable, std::int16_t mask) {
    return {variable, Compare::And, mask};
}
// A bit of a bit-set value: Empty, Null and fractions offer no bit (the concentration
// units of availableUnits).
constexpr ValueTest bitOfWholeValue(std::u16string_view variable, std::int16_t mask) {
    return {variable, Compare::BitOfWhole, mask};
}

// Tests joined with Or; true when the combined result is non-zero. Every test is
// evaluated (each with its own lookup), as VARIANT arithmetic evaluates both sides.
struct Condition {
    std::vector<ValueTest> anyOf;
    Condition(ValueTest test) : anyOf{test} {}
    Condition(std::initializer_list<ValueTest> tests) : anyOf(tests) {}
};

// The current value of the variable `name`: a new ItemRef (name, Variable),
// Kernel.GetVariable, VariableItem.Value. A variable that cannot be found ends the call
// with a failure.
Variant currentValue(const KernelPtr& Kernel, std::u16string_view name);

// Evaluates the condition against the current values, looking each operand up anew.
// A value that VARIANT arithmetic cannot combine with a number (a string, an object,
// Null, an array) ends the call with DISP_E_TYPEMISMATCH.
bool evaluate(const KernelPtr& Kernel, const Condition& condition);

// ---------------------------------------------------------------------------
// Type descriptions
// ---------------------------------------------------------------------------

// One own arithmetic attribute of a Float or Unsigned variable, put after the defaults
// in the record's order.
struct ArithmeticAttribute {
    enum class Kind { MinValue, MaxValue, DisplayFormat, EditFormat, ScalingFactor } kind;
    double number = 0;                  // limit or scaling factor
    std::u16string_view format = {};    // display or edit format, printf style
};
// Limits go to range index 0, as VT_I2 when the value fits in 16 bits, else VT_I4.
constexpr ArithmeticAttribute minValue(std::int32_t limit) {
    return {ArithmeticAttribute::Kind::MinValue, double(limit)};
}
constexpr ArithmeticAttribute maxValue(std::int32_t limit) {
    return {ArithmeticAttribute::Kind::MaxValue, double(limit)};
}
constexpr ArithmeticAttribute displayFormat(std::u16string_view format) {
    return {ArithmeticAttribute::Kind::DisplayFormat, 0, format};
}
constexpr ArithmeticAttribute editFormat(std::u16string_view format) {
    return {ArithmeticAttribute::Kind::EditFormat, 0, format};
}
// An own scaling factor, put as a double VARIANT.
constexpr ArithmeticAttribute scalingFactor(double factor) {
    return {ArithmeticAttribute::Kind::ScalingFactor, factor};
}

// Float (0): a new VariableType, type code 0, the arithmetic defaults, then `attrs`.
struct Float {
    std::vector<ArithmeticAttribute> attrs = {};
};
// Unsigned (3): type code 3, size, the arithmetic defaults, then `attrs`.
struct Unsigned {
    std::int16_t size;
    std::vector<ArithmeticAttribute> attrs = {};
};

// One enumeration entry: value, description (literal or from a code table), help.
struct Entry {
    std::int32_t value;
    Description description;
    MultiLanguageText help = u"";
};
// Entries added only when the condition, evaluated just before, is true.
struct When {
    Condition condition;
    std::vector<Entry> entries;
};
// An if-else chain: only the first branch whose condition is true adds its entries;
// `otherwise` when none is.
struct FirstOf {
    std::vector<When> branches;
    std::vector<Entry> otherwise = {};
};
using EnumPart = std::variant<Entry, When, FirstOf>;

// The entries of the listed codes, in list order, each with the description that code
// table `table` holds for it and an empty help.
std::vector<EnumPart> tableEntries(std::u16string_view table, std::initializer_list<std::int32_t> codes);

// Enumerated (4): type code 4, size, MaxEnumValue `max` (put before all entries,
// whatever the conditions give), then the entries in order.
struct Enumerated {
    std::int16_t size;
    std::int32_t max;
    std::vector<EnumPart> entries = {};
};
// BitEnumerated (5): type code 5, size, MaxBitValue `max`, then the bit entries in order.
struct BitEnumerated {
    std::int16_t size;
    std::int32_t max;
    std::vector<Bit> bits = {};
};
// Index (6): type code 6, size 1, then the index block on `array`.
struct Index {
    std::u16string_view array;
};
// Ascii (7), PackedAscii (8), Password (9), Date (11): type code and size only.
struct Ascii {
    std::int16_t size;
};
struct PackedAscii {
    std::int16_t size;
};
struct Password {
    std::int16_t size;
};
struct Date {
    std::int16_t size = 3;
};
// TimeValue (15): type code 15, size 4, TimeFormat "%T", TimeScale 0.
struct TimeValue {};

// ---------------------------------------------------------------------------
// Handling and action lists
// ---------------------------------------------------------------------------
enum class Handling { Read, Write, ReadWrite };
enum class ActionList { PostEdit, PreRead };

// ---------------------------------------------------------------------------
// The builder
// ---------------------------------------------------------------------------
class VariableDescription {
public:
    VariableDescription(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj)
        : kernel_(Kernel), model_(ComponentModel), obj_(Obj) {}

    // Validity True, then the condition's result.
    VariableDescription& validity(const Condition& condition);
    VariableDescription& label(MultiLanguageText text);
    // Put also when empty ("").
    VariableDescription& help(MultiLanguageText text);
    // ClearClassFlags, then each class True in the order given.
    VariableDescription& classes(std::initializer_list<hart::VariableClass> classes);
    // ClearHandling, then Read True and/or Write True, read first.
    VariableDescription& handling(Handling handling);

    VariableDescription& type(const Float& t);
    VariableDescription& type(const Unsigned& t);
    VariableDescription& type(const Enumerated& t);
    VariableDescription& type(const BitEnumerated& t);
    VariableDescription& type(const Index& t);
    VariableDescription& type(const Ascii& t);
    VariableDescription& type(const PackedAscii& t);
    VariableDescription& type(const Password& t);
    VariableDescription& type(const Date& t);
    VariableDescription& type(const TimeValue& t);

    // The constant unit text.
    VariableDescription& unit(MultiLanguageText text);
    // A new ItemRefList holding the one method `method`, put as the action list `list`.
    VariableDescription& actions(ActionList list, std::u16string_view method);

private:
    void typeCodeAndSize(hart::VariableTypeCode code, std::int16_t size);
    void arithmetic(const std::vector<ArithmeticAttribute>& attrs);
    void addEntry(const Entry& entry);

    const KernelPtr& kernel_;
    const ComponentModelPtr& model_;
    VariableItemPtr& obj_;
};

inline VariableDescription describeVariable(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            VariableItemPtr& Obj) {
    return VariableDescription(Kernel, ComponentModel, Obj);
}

// Obj's own VariableType, fetched anew (a missing one ends the call with E_POINTER).
ComPtr<hart::VariableType> typeOf(const VariableItemPtr& Obj);

}  // namespace dm
