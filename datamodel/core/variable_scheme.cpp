/*
 * Implements the VariableDescription steps and the value tests they rely on. Each step writes
 * straight to the runtime VariableItem in obj_, or to its VariableType, fetched anew through
 * typeOf for every put. Steps therefore take effect in the order called, and a throwing call
 * leaves earlier writes in place. Conditions use the kernel's current values at the moment a step
 * runs: currentValue reads one, numericValue turns it into a double, test applies one comparison
 * and evaluate ORs a Condition's tests. Only type(Float) installs a new VariableType; the other
 * type steps write into the type the item already holds.
 */
#include "core/variable_scheme.h"

#include "core/flag_reset.h"
#include "core/index_block.h"
#include "core/runtime_calls.h"

#include <cmath>
#include <limits>

namespace dm {

namespace {

// VARIANT arithmetic on a current value, as OLE Automation combines a value with a
// 16-bit integer: numbers (a byte stays unsigned), Booleans and Empty (as 0) take part;
// anything else cannot be combined and ends the description.
double numericValue(const VARIANT& raw) {
    // VariantCopyInd follows a VT_BYREF value, so a by-reference number is read like a direct one.
    Variant value;
    check(VariantCopyInd(&value, &raw));
    switch (value.vt) {
    case VT_EMPTY: return 0;
    case VT_I1: return value.cVal;
    case VT_UI1: return value.bVal;
    case VT_I2: return value.iVal;
    case VT_UI2: return value.uiVal;
    case VT_I4:
    case VT_INT: return value.lVal;
    case VT_UI4:
    case VT_UINT: return value.ulVal;
    case VT_I8: return static_cast<double>(value.llVal);
    case VT_UI8: return static_cast<double>(static_cast<std::uint64_t>(value.llVal));
    case VT_R4: return value.fltVal;
    case VT_R8: return value.dblVal;
    // VARIANT_TRUE is -1, so a true Boolean counts as -1 and false as 0.
    case VT_BOOL: return value.boolVal;
    default: throw ComError(DISP_E_TYPEMISMATCH);
    }
}

// The And operator first takes both sides as whole numbers (rounding half to even).
std::int64_t wholeNumber(double x) {
    double r = std::nearbyint(x);
    // The negated test also rejects NaN. The upper bound is strict because int64 max becomes 2^63
    // as a double, which would not fit.
    if (!(r >= double(std::numeric_limits<std::int64_t>::min()) && r < double(std::numeric_limits<std::int64_t>::max())))
        throw ComError(DISP_E_OVERFLOW);
    return static_cast<std::int64_t>(r);
}

bool test(const KernelPtr& Kernel, const ValueTest& t) {
    Variant value = currentValue(Kernel, t.variable);
    // Only BitOfWhole treats VT_NULL as false. For every other operator a null value reaches
    // numericValue and throws DISP_E_TYPEMISMATCH.
    if (t.op == Compare::BitOfWhole && value.vt == VT_NULL) return false;
    double x = numericValue(value);
    switch (t.op) {
    case Compare::Equal: return x == t.operand;
    case Compare::NotEqual: return x != t.operand;
    case Compare::Greater: return x > t.operand;
    // Example: x = 6.5 rounds to 6, and 6 & 4 = 4, so the test holds.
    case Compare::And: return (wholeNumber(x) & t.operand) != 0;
    // BitOfWhole needs a whole number first. With operand 4, 5.0 gives 5 & 4 = 4, which is true,
    // while 5.5 gives false without rounding.
    case Compare::BitOfWhole: return x == std::trunc(x) && (wholeNumber(x) & t.operand) != 0;
    }
    return false;
}

// A limit as the runtime takes it: VT_I2 where it fits, else VT_I4.
Variant limitVariant(double limit) {
    // The cast drops the fraction toward zero: 12.7 becomes VT_I2 12, and 40000 becomes VT_I4
    // 40000.
    auto whole = static_cast<std::int32_t>(limit);
    if (whole >= -32768 && whole <= 32767) return Variant::i2(static_cast<std::int16_t>(whole));
    return Variant::i4(whole);
}

}  // namespace

Variant currentValue(const KernelPtr& Kernel, std::u16string_view name) {
    // The variable is found by name through a fresh ItemRef. A null result ends with E_POINTER,
    // and an object without VariableItem ends with E_NOINTERFACE.
    auto ref = makeItemRef(name, hart::ItemKindVariable);
    ComPtr<IDispatch> found;
    check(required(Kernel)->GetVariable(ref.addr(), found.put()));
    auto variable = as<hart::VariableItem>(required(found));
    Variant value;
    check(variable->get_Value(value.put()));
    return value;
}

bool evaluate(const KernelPtr& Kernel, const Condition& condition) {
    bool result = false;
    // test comes first in the ||, so every test runs even after one is true, and a test that
    // throws ends the evaluation. An empty anyOf gives false.
    for (const auto& t : condition.anyOf) result = test(Kernel, t) || result;
    return result;
}

// Example: table T with codes {1, 2} gives two Entry parts whose descriptions both come from T, in
// the order given.
std::vector<EnumPart> tableEntries(std::u16string_view table, std::initializer_list<std::int32_t> codes) {
    std::vector<EnumPart> entries;
    entries.reserve(codes.size());
    for (auto code : codes) entries.emplace_back(Entry{code, FromTable{table}});
    return entries;
}

ComPtr<hart::VariableType> typeOf(const VariableItemPtr& Obj) {
    ComPtr<hart::VariableType> type;
    check(required(Obj)->get_Type(type.put()));
    return required(type);
}

VariableDescription& VariableDescription::validity(const Condition& condition) {
    // Validity is set true before the condition is evaluated, so if evaluation throws, the
    // variable is left valid.
    check(required(obj_)->put_Validity(VARIANT_TRUE));
    bool valid = evaluate(kernel_, condition);
    check(obj_->put_Validity(valid ? VARIANT_TRUE : VARIANT_FALSE));
    return *this;
}

VariableDescription& VariableDescription::label(MultiLanguageText text) {
    check(required(obj_)->put_Label(BStr(text).get()));
    return *this;
}

VariableDescription& VariableDescription::help(MultiLanguageText text) {
    check(required(obj_)->put_Help(BStr(text).get()));
    return *this;
}

VariableDescription& VariableDescription::classes(std::initializer_list<hart::VariableClass> classes) {
    {
        // All class flags are cleared first, so the listed classes replace any set before. The
        // flags object is read anew for each class.
        ComPtr<hart::ClassFlags> flags;
        check(required(obj_)->get_ClassFlags(flags.put()));
        ClearClassFlags(kernel_, model_, flags);
    }
    for (auto c : classes) {
        ComPtr<hart::ClassFlags> flags;
        check(obj_->get_ClassFlags(flags.put()));
        std::int32_t index = c;
        check(required(flags)->put_Flag(&index, VARIANT_TRUE));
    }
    return *this;
}

VariableDescription& VariableDescription::handling(Handling handling) {
    // Handling is cleared first, so only the read and write flags chosen here remain. A value that
    // is neither read nor write leaves both unset.
    ClearHandling(kernel_, model_, obj_);
    if (handling == Handling::Read || handling == Handling::ReadWrite) {
        std::int32_t index = hart::HandlingRead;
        check(obj_->put_Handling(&index, VARIANT_TRUE));
    }
    if (handling == Handling::Write || handling == Handling::ReadWrite) {
        std::int32_t index = hart::HandlingWrite;
        check(obj_->put_Handling(&index, VARIANT_TRUE));
    }
    return *this;
}

// The item must already hold a Type, or typeOf throws E_POINTER. Code and size go to the type
// fetched anew for each put.
void VariableDescription::typeCodeAndSize(hart::VariableTypeCode code, std::int16_t size) {
    std::int32_t c = code;
    check(typeOf(obj_)->put_TypeCode(&c));
    check(typeOf(obj_)->put_Size(&size));
}

// The arithmetic defaults (scaling factor 1 as VT_I2, "%G", "%G", arithmetic flag 0),
// then the variable's own attributes, each a further put that replaces the default.
void VariableDescription::arithmetic(const std::vector<ArithmeticAttribute>& attrs) {
    {
        Variant one = Variant::i2(1);
        check(typeOf(obj_)->put_ScalingFactor(&one));
        BStr g(u"%G");
        check(typeOf(obj_)->put_DisplayFormat(g.addr()));
        check(typeOf(obj_)->put_EditFormat(g.addr()));
        std::int16_t flag = 0;
        check(typeOf(obj_)->put_ArithmeticFlag(&flag));
    }
    for (const auto& a : attrs) {
        // Every MinValue and MaxValue is written to range 0. The default scaling factor is VT_I2,
        // but an attribute's factor is VT_R8.
        std::int32_t range = 0;
        switch (a.kind) {
        case ArithmeticAttribute::Kind::MinValue: {
            Variant limit = limitVariant(a.number);
            check(typeOf(obj_)->put_MinValue(&range, &limit));
            break;
        }
        case ArithmeticAttribute::Kind::MaxValue: {
            Variant limit = limitVariant(a.number);
            check(typeOf(obj_)->put_MaxValue(&range, &limit));
            break;
        }
        case ArithmeticAttribute::Kind::DisplayFormat: {
            BStr format(a.format);
            check(typeOf(obj_)->put_DisplayFormat(format.addr()));
            break;
        }
        case ArithmeticAttribute::Kind::EditFormat: {
            BStr format(a.format);
            check(typeOf(obj_)->put_EditFormat(format.addr()));
            break;
        }
        case ArithmeticAttribute::Kind::ScalingFactor: {
            Variant factor = Variant::r8(a.number);
            check(typeOf(obj_)->put_ScalingFactor(&factor));
            break;
        }
        }
    }
}

VariableDescription& VariableDescription::type(const Float& t) {
    {
        // Float alone replaces the item's VariableType with a new object. It sets no size, and the
        // defaults in arithmetic then apply to the fresh type.
        auto fresh = create<hart::VariableType>(hart::CLSID_VariableType);
        check(required(obj_)->putref_Type(fresh.get()));
    }
    std::int32_t code = hart::TypeFloat;
    check(typeOf(obj_)->put_TypeCode(&code));
    arithmetic(t.attrs);
    return *this;
}

VariableDescription& VariableDescription::type(const Unsigned& t) {
    typeCodeAndSize(hart::TypeUnsigned, t.size);
    arithmetic(t.attrs);
    return *this;
}

void VariableDescription::addEntry(const Entry& entry) {
    // Each entry gets a new EnumValue, stored in the type under its own value. descriptionText
    // receives that value too.
    auto value = create<hart::EnumValue>(hart::CLSID_EnumValue);
    check(value->put_Value(entry.value));
    {
        BStr description = descriptionText(kernel_, entry.description, entry.value);
        check(value->put_Description(description.get()));
    }
    check(value->put_Help(BStr(entry.help).get()));
    check(typeOf(obj_)->putref_EnumValue(entry.value, value.addr()));
}

VariableDescription& VariableDescription::type(const Enumerated& t) {
    typeCodeAndSize(hart::TypeEnumerated, t.size);
    std::int32_t max = t.max;
    check(typeOf(obj_)->put_MaxEnumValue(&max));
    for (const auto& part : t.entries) {
        // Parts are added in order: an Entry always, a When's entries only when its condition
        // holds now, and for a FirstOf the entries of the first true branch, else otherwise.
        // Example: with branches A and B where only B is true, B's entries are added.
        if (const auto* entry = std::get_if<Entry>(&part)) {
            addEntry(*entry);
        } else if (const auto* when = std::get_if<When>(&part)) {
            if (evaluate(kernel_, when->condition))
                for (const auto& e : when->entries) addEntry(e);
        } else if (const auto* chain = std::get_if<FirstOf>(&part)) {
            const std::vector<Entry>* chosen = &chain->otherwise;
            for (const auto& branch : chain->branches) {
                if (evaluate(kernel_, branch.condition)) {
                    chosen = &branch.entries;
                    break;
                }
            }
            for (const auto& e : *chosen) addEntry(e);
        }
    }
    return *this;
}

VariableDescription& VariableDescription::type(const BitEnumerated& t) {
    typeCodeAndSize(hart::TypeBitEnumerated, t.size);
    std::int32_t max = t.max;
    check(typeOf(obj_)->put_MaxBitValue(&max));
    for (const auto& bit : t.bits) addBitEntry(kernel_, obj_, bit);
    return *this;
}

VariableDescription& VariableDescription::type(const Index& t) {
    // An index always has size 1, and describeIndexBlock writes its array reference.
    typeCodeAndSize(hart::TypeIndex, 1);
    describeIndexBlock(kernel_, obj_, t.array);
    return *this;
}

VariableDescription& VariableDescription::type(const Ascii& t) {
    typeCodeAndSize(hart::TypeAscii, t.size);
    return *this;
}

VariableDescription& VariableDescription::type(const PackedAscii& t) {
    typeCodeAndSize(hart::TypePackedAscii, t.size);
    return *this;
}

VariableDescription& VariableDescription::type(const Password& t) {
    typeCodeAndSize(hart::TypePassword, t.size);
    return *this;
}

VariableDescription& VariableDescription::type(const Date& t) {
    typeCodeAndSize(hart::TypeDate, t.size);
    return *this;
}

VariableDescription& VariableDescription::type(const TimeValue&) {
    typeCodeAndSize(hart::TypeTimeValue, 4);
    BStr format(u"%T");
    check(typeOf(obj_)->put_TimeFormat(format.addr()));
    std::int32_t scale = 0;
    check(typeOf(obj_)->put_TimeScale(&scale));
    return *this;
}

VariableDescription& VariableDescription::unit(MultiLanguageText text) {
    check(required(obj_)->put_ConstantUnit(BStr(text).get()));
    return *this;
}

VariableDescription& VariableDescription::actions(ActionList list, std::u16string_view method) {
    // A fresh list holding one method ItemRef replaces the whole pre-read or post-edit list. Any
    // list other than PostEdit selects PreReadActions.
    auto refs = create<hart::ItemRefList>(hart::CLSID_ItemRefList);
    {
        auto ref = makeItemRef(method, hart::ItemKindMethod);
        std::int32_t before = 1, after = 0;
        check(refs->Add(ref.addr(), &before, &after));
    }
    if (list == ActionList::PostEdit)
        check(required(obj_)->put_PostEditActions(refs.get()));
    else
        check(required(obj_)->put_PreReadActions(refs.get()));
    return *this;
}

}  // namespace dm
