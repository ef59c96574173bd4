// BinaryShift: LShift and RShift of 16-bit, 32-bit and byte values, and their errors.
#include "core/binary_shift.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace {

// Every string a shift copies is freed again.
class BinaryShift : public ::testing::Test {
protected:
    void SetUp() override { strings_ = SysLiveStringCount(); }
    void TearDown() override { EXPECT_EQ(strings_, SysLiveStringCount()) << "strings left allocated"; }

private:
    // String count taken in `SetUp`; `TearDown` expects it unchanged after each test.
    long strings_ = 0;
};

// Selects which of the two shifts `shifted` calls.
enum class Fn { L, R };

struct ShiftCase {
    Fn fn;
    Variant value;
    std::int32_t shift;
    Variant expected;
    // Label passed to `SCOPED_TRACE`, so a failing case shows which row it came from.
    const char* what;
};

Variant shifted(Fn fn, const VARIANT& v, std::int32_t s) { return fn == Fn::L ? dm::LShift(v, s) : dm::RShift(v, s); }

// Compares the variant type first, then the payload for the types the tables use; a string is
// compared by its contents, and any other type counts as equal once the types match.
bool same(const VARIANT& a, const VARIANT& b) {
    if (a.vt != b.vt) return false;
    switch (a.vt) {
        case VT_I2: return a.iVal == b.iVal;
        case VT_I4: return a.lVal == b.lVal;
        case VT_UI1: return a.bVal == b.bVal;
        case VT_BSTR: return std::u16string_view(a.bstrVal) == std::u16string_view(b.bstrVal);
        case VT_R8: return a.dblVal == b.dblVal;
        default: return true;
    }
}

// Traced examples: a byte of 200 shifted left by 1 gives 400, which keeps only its low 8 bits,
// 144. A 16-bit -1 shifted right by 1 fills with zero and gives 32767. A negative count turns the
// shift around, so 40 shifted left by -2 gives 10. A count of 0 returns a copy of any type, string
// and double included.
TEST_F(BinaryShift, ShiftTable) {
    using V = Variant;
    const ShiftCase cases[] = {
        {Fn::L, V::i4(1), 1, V::i4(2), "32-bit 1 << 1"},
        {Fn::L, V::i4(128), 1, V::i4(256), "32-bit 128 << 1 (the master-reset mask walk)"},
        {Fn::L, V::i2(16384), 1, V::i2(-32768), "into the 16-bit sign bit"},
        {Fn::L, V::i2(-1), 15, V::i2(-32768), "16-bit -1 << 15"},
        {Fn::L, V::i2(-1), 16, V::i2(0), "16-bit count at width"},
        {Fn::L, V::ui1(200), 1, V::ui1(144), "byte drops the carry"},
        {Fn::L, V::i4(0x7FFFFFFF), 32, V::i4(0), "32-bit count at width"},
        {Fn::L, V::i4(-1), 1000, V::i4(0), "32-bit count past width"},
        {Fn::L, V::i4(0x40000000), 1, V::i4(INT32_MIN), "into the 32-bit sign bit"},
        {Fn::R, V::i2(-1), 1, V::i2(32767), "16-bit logical shift"},
        {Fn::R, V::i2(-32768), 15, V::i2(1), "16-bit sign bit down"},
        {Fn::R, V::i2(7), 1, V::i2(3), "16-bit 7 >> 1"},
        {Fn::R, V::i2(3), 2, V::i2(0), "16-bit 3 >> 2"},
        {Fn::R, V::i4(-1), 31, V::i4(1), "32-bit -1 >> 31"},
        {Fn::R, V::i4(-2), 30, V::i4(3), "32-bit -2 >> 30"},
        {Fn::R, V::ui1(255), 8, V::ui1(0), "byte count at width"},
        {Fn::L, V::i4(40), -2, V::i4(10), "negative count shifts the other way"},
        {Fn::R, V::i4(40), -2, V::i4(160), "negative count shifts the other way"},
        {Fn::L, V::str(u"abc"), 0, V::str(u"abc"), "count 0 copies any type"},
        {Fn::R, V::r8(2.5), 0, V::r8(2.5), "count 0 copies any type"},
        {Fn::L, V::i4(1), INT32_MIN, V::i4(0), "INT32_MIN: a shift the other way past every width"},
        {Fn::R, V::i2(-1), INT32_MIN, V::i2(0), "INT32_MIN: a shift the other way past every width"},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Variant r = shifted(c.fn, c.value, c.shift);
        // On failure, prints the result's type and 32-bit payload.
        EXPECT_TRUE(same(c.expected, r)) << "vt " << r.vt << " i4 " << r.lVal;
    }
}

// A by-reference value is read through and never written; the result is not a reference.
TEST_F(BinaryShift, ByReferenceValueIsReadThrough) {
    // `mask` still reading 128 after the shift shows the reference was read but not written, and
    // the result type carries no `VT_BYREF`.
    std::int32_t mask = 128;
    VARIANT ref;
    VariantInit(&ref);
    ref.vt = VT_BYREF | VT_I4;
    ref.plVal = &mask;
    const Variant r = dm::LShift(ref, 1);
    EXPECT_EQ(VT_I4, r.vt);
    EXPECT_EQ(256, r.lVal);
    EXPECT_EQ(128, mask);
    const Variant copy = dm::RShift(ref, 0);
    EXPECT_EQ(VT_I4, copy.vt);
    EXPECT_EQ(128, copy.lVal);

    // A by-reference variant with a null pointer must throw `ComError` rather than be read.
    VARIANT dangling;
    VariantInit(&dangling);
    dangling.vt = VT_BYREF | VT_I2;
    dangling.piVal = nullptr;
    EXPECT_THROW(dm::LShift(dangling, 1), ComError);
}

struct ErrorCase {
    Variant value;
    Fn fn;
    std::int32_t shift;
    // The function name the error must carry. It follows the direction actually taken, so a left
    // shift with count -1 reports `BinaryShift.RShift`.
    const char16_t* source;
};

TEST_F(BinaryShift, OtherTypesRaiseWrongDataTypeFromTheTestingFunction) {
    const ErrorCase cases[] = {
        {Variant::str(u"abc"), Fn::L, 1, u"BinaryShift.LShift"},
        {Variant::str(u"abc"), Fn::L, -1, u"BinaryShift.RShift"},
        {Variant::r8(1.0), Fn::R, 1, u"BinaryShift.RShift"},
        {Variant::boolean(true), Fn::R, -3, u"BinaryShift.LShift"},
        {Variant(), Fn::L, 2, u"BinaryShift.LShift"},
        {Variant::null(), Fn::L, INT32_MIN, u"BinaryShift.RShift"},
    };
    // Each case must throw; reaching `ADD_FAILURE` means a type was shifted without an error.
    for (const ErrorCase& c : cases) {
        try {
            shifted(c.fn, c.value, c.shift);
            ADD_FAILURE() << "no error for vt " << c.value.vt;
        } catch (const ComError& e) {
            // The error must carry `E_INVALIDARG`, be marked as raised, and have the exact
            // description "wrong data type".
            EXPECT_EQ(E_INVALIDARG, e.hr());
            EXPECT_TRUE(e.raised());
            EXPECT_EQ(std::u16string(c.source), e.source());
            EXPECT_EQ(u"wrong data type", e.description());
        }
    }
}

}  // namespace
