/*
 * Covers the core COM primitives one at a time: GUID text form and parsing, and BSTR allocation,
 * including null, empty and embedded-NUL strings. It also covers VARIANT copying and type
 * conversion, SAFEARRAY bounds and element ownership, and per-thread error info set by
 * com_boundary. Every test runs under LeakChecked, so a BSTR or platform object that a copy,
 * conversion or array fails to free shows up as a count mismatch at TearDown.
 */
#include <gtest/gtest.h>

#include <thread>

#include "leak_check.h"
#include "platform/com.h"

namespace {

class Com : public LeakChecked {};

TEST_F(Com, GuidTextRoundTripAndMalformedInput) {
    constexpr GUID g = make_guid("{0DA3E029-33EA-4B23-B054-4D624EC32A6C}");
    EXPECT_EQ(GuidToString(g), u"{0DA3E029-33EA-4B23-B054-4D624EC32A6C}");
    EXPECT_EQ(GuidToAscii(g), "{0DA3E029-33EA-4B23-B054-4D624EC32A6C}");
    GUID parsed;
    // Parsing accepts lower-case hex, while both text forms above are written in upper case with
    // braces.
    ASSERT_TRUE(GuidFromString(u"{0da3e029-33ea-4b23-b054-4d624ec32a6c}", &parsed));
    EXPECT_EQ(parsed, g);

    // Rejected forms: empty text, a missing closing brace, a missing opening brace, a wrong
    // separator, a non-hex letter, one digit too many, and a non-ASCII digit in place of a hex
    // digit.
    for (const char16_t* bad : {u"", u"{0DA3E029-33EA-4B23-B054-4D624EC32A6C", u"0DA3E029-33EA-4B23-B054-4D624EC32A6C}",
                                u"{0DA3E029+33EA-4B23-B054-4D624EC32A6C}", u"{0DA3E029-33EA-4B23-B054-4D624EC32A6G}",
                                u"{0DA3E029-33EA-4B23-B054-4D624EC32A6C0}", u"{0DA3E029-33EA-4B23-B054-4D624EC32A\u0663C}"}) {
        // Presetting the output to a known GUID makes any write by a failed parse visible.
        GUID out = g;
        // Each UTF-16 unit is narrowed to a char so the failing input can be printed in the
        // message.
        EXPECT_FALSE(GuidFromString(bad, &out)) << std::string(bad, bad + std::char_traits<char16_t>::length(bad));
        EXPECT_EQ(out, g) << "a failed parse leaves the output alone";
    }
}

TEST_F(Com, BstrNullEmptyAndEmbeddedNul) {
    EXPECT_EQ(SysAllocString(nullptr), nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);

    BStr empty(u"");
    ASSERT_FALSE(empty.is_null());
    EXPECT_EQ(empty.size(), 0u);
    // Even an empty BSTR carries a terminator.
    EXPECT_EQ(empty.get()[0], u'\0');

    const char16_t withNul[] = {u'a', u'\0', u'b'};
    BStr s(std::u16string_view(withNul, 3));
    // The embedded NUL counts toward the length, and a terminator still follows the third unit.
    EXPECT_EQ(s.size(), 3u);
    EXPECT_EQ(s.get()[3], u'\0');

    // A null source with a length allocates that many units, here 4, all zero.
    BSTR zeroed = SysAllocStringLen(nullptr, 4);
    ASSERT_NE(zeroed, nullptr);
    EXPECT_EQ(SysStringLen(zeroed), 4u);
    EXPECT_EQ(std::u16string_view(zeroed, 4), std::u16string_view(u"\0\0\0\0", 4));
    SysFreeString(zeroed);
}

TEST_F(Com, VariantCopyOwnsWhatItCopies) {
    auto obj = make_com<Counted>();
    {
        Variant s = Variant::str(u"text");
        Variant copy(s);
        EXPECT_NE(copy.bstrVal, s.bstrVal);
        EXPECT_EQ(BStr::copy(copy.bstrVal).str(), u"text");

        Variant d = Variant::dispatch(obj.get());
        Variant d2(d);
        // Trace of references: make_com gives 1, `d` adds one to make 2, and the copy `d2` adds
        // one to make 3.
        EXPECT_EQ(obj->references(), 3u);
        d2 = s;  // assignment releases the old reference
        EXPECT_EQ(obj->references(), 2u);
    }
    // Leaving the scope releases `d`, bringing the count back to the one held by `obj`.
    EXPECT_EQ(obj->references(), 1u);
}

TEST_F(Com, ByrefIsCopiedAsReferenceOrReadThrough) {
    BStr target(u"inner");
    Variant ref;
    ref.vt = VT_BSTR | VT_BYREF;
    ref.pbstrVal = target.addr();

    // The copy constructor keeps VT_BYREF and the same pointer; it does not read through it.
    Variant asRef(ref);
    EXPECT_EQ(asRef.vt, VT_BSTR | VT_BYREF);
    EXPECT_EQ(asRef.pbstrVal, target.addr());

    Variant value;
    // VariantCopyInd reads through the reference and makes an owned copy of the BSTR.
    ASSERT_EQ(VariantCopyInd(&value, &ref), S_OK);
    EXPECT_EQ(value.vt, VT_BSTR);
    EXPECT_NE(value.bstrVal, target.get());
    EXPECT_EQ(BStr::copy(value.bstrVal).str(), u"inner");

    // In place: the reference becomes an owned copy of its value.
    ASSERT_EQ(VariantCopyInd(&ref, &ref), S_OK);
    EXPECT_EQ(ref.vt, VT_BSTR);
    EXPECT_EQ(BStr::copy(ref.bstrVal).str(), u"inner");

    std::int32_t number = 7;
    Variant numberRef;
    numberRef.vt = VT_I4 | VT_BYREF;
    numberRef.plVal = &number;
    Variant real;
    // Conversion reads through VT_BYREF, so an I4 reference converts like the I4 it points to.
    ASSERT_EQ(VariantChangeType(&real, &numberRef, 0, VT_R8), S_OK);
    EXPECT_EQ(real.dblVal, 7.0);
}

// One conversion: source, target type, expected result and (on success) the value read
// back as text.
struct Conversion {
    Variant src;
    VARTYPE vt;
    HRESULT hr;
    // This field is read only for conversions that succeed; failing rows leave it empty.
    std::u16string text;
};

TEST_F(Com, VariantChangeTypeTable) {
    // Rows show rounding half to even (2.5→2, 3.5→4, -2.5→-2). 32767.5 rounds to 32768, which
    // overflows I2. -0.5 rounds to 0 for UI1, but -0.6 rounds to -1 and overflows. Strings are
    // trimmed and may use an exponent, but empty text or trailing junk is rejected. Empty converts
    // to 0 or "", and Null fails. True is -1. 0.1f prints as "0.1".
    const Conversion cases[] = {
        {Variant::r8(2.5), VT_I4, S_OK, u"2"},
        {Variant::r8(3.5), VT_I4, S_OK, u"4"},
        {Variant::r8(-2.5), VT_I2, S_OK, u"-2"},
        {Variant::r8(-2.6), VT_I2, S_OK, u"-3"},
        {Variant::r4(0.5f), VT_UI1, S_OK, u"0"},
        {Variant::r8(32767.5), VT_I2, DISP_E_OVERFLOW, u""},
        {Variant::r8(-0.5), VT_UI1, S_OK, u"0"},
        {Variant::r8(-0.6), VT_UI1, DISP_E_OVERFLOW, u""},
        {Variant::i4(256), VT_UI1, DISP_E_OVERFLOW, u""},
        {Variant::i4(-1), VT_UI1, DISP_E_OVERFLOW, u""},
        {Variant::str(u"300"), VT_UI1, DISP_E_OVERFLOW, u""},
        {Variant::str(u" 12 "), VT_I2, S_OK, u"12"},
        {Variant::str(u"1e3"), VT_I4, S_OK, u"1000"},
        {Variant::str(u"-1.25"), VT_R8, S_OK, u"-1.25"},
        {Variant::str(u"abc"), VT_I4, DISP_E_TYPEMISMATCH, u""},
        {Variant::str(u""), VT_R8, DISP_E_TYPEMISMATCH, u""},
        {Variant::str(u"12abc"), VT_I4, DISP_E_TYPEMISMATCH, u""},
        {Variant(), VT_I4, S_OK, u"0"},
        {Variant(), VT_BSTR, S_OK, u""},
        {Variant::null(), VT_I4, DISP_E_TYPEMISMATCH, u""},
        {Variant::null(), VT_BSTR, DISP_E_TYPEMISMATCH, u""},
        {Variant::boolean(true), VT_I2, S_OK, u"-1"},
        {Variant::i4(5), VT_BOOL, S_OK, u"-1"},
        {Variant::r8(0.0), VT_BOOL, S_OK, u"0"},
        {Variant::str(u"True"), VT_BOOL, S_OK, u"-1"},
        {Variant::r8(1.5), VT_BSTR, S_OK, u"1.5"},
        {Variant::r4(0.1f), VT_BSTR, S_OK, u"0.1"},
        {Variant::i2(-7), VT_BSTR, S_OK, u"-7"},
        {Variant::r8(1e300), VT_R4, DISP_E_OVERFLOW, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from vt " << c.src.vt << " to vt " << c.vt);
        // The BSTR preset shows that a failed conversion leaves the destination untouched. On
        // success the old string must be freed, or the fixture's BSTR count fails.
        Variant out = Variant::str(u"previous");
        ASSERT_EQ(VariantChangeType(&out, &c.src, 0, c.vt), c.hr);
        if (FAILED(c.hr)) {
            EXPECT_EQ(out.vt, VT_BSTR) << "a failed conversion leaves the destination alone";
            continue;
        }
        EXPECT_EQ(out.vt, c.vt);
        Variant text;
        // Each successful result is converted on to text so that one string comparison checks
        // every target type.
        ASSERT_EQ(VariantChangeType(&text, &out, 0, VT_BSTR), S_OK);
        EXPECT_EQ(BStr::copy(text.bstrVal).str(), c.text);
    }
}

TEST_F(Com, ChangeTypeInPlaceFreesTheOldValue) {
    Variant v = Variant::str(u"41");
    ASSERT_EQ(VariantChangeType(&v, &v, 0, VT_I4), S_OK);
    EXPECT_EQ(v.vt, VT_I4);
    EXPECT_EQ(v.lVal, 41);
    // The fixture's BSTR count proves the string was freed.
}

TEST_F(Com, SafeArrayBoundsAndOwnedElements) {
    // A vector with lower bound 1 and three elements has valid indexes 1 to 3, and only dimension
    // 1 exists.
    SAFEARRAY* sa = SafeArrayCreateVector(VT_BSTR, 1, 3);
    ASSERT_NE(sa, nullptr);
    std::int32_t lo = 0, hi = 0;
    EXPECT_EQ(SafeArrayGetLBound(sa, 1, &lo), S_OK);
    EXPECT_EQ(SafeArrayGetUBound(sa, 1, &hi), S_OK);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 3);
    EXPECT_EQ(SafeArrayGetLBound(sa, 2, &lo), DISP_E_BADINDEX);

    BStr value(u"abc");
    // 0 and 4 lie just outside the bounds on either side.
    for (std::int32_t i : {0, 4}) {
        EXPECT_EQ(SafeArrayPutElement(sa, &i, value.get()), DISP_E_BADINDEX);
        BSTR out = nullptr;
        EXPECT_EQ(SafeArrayGetElement(sa, &i, &out), DISP_E_BADINDEX);
    }
    // Index 3 is written twice, so the second put must free the string copy from the first, or the
    // leak check fails.
    for (std::int32_t i : {1, 3, 3}) ASSERT_EQ(SafeArrayPutElement(sa, &i, value.get()), S_OK);

    std::int32_t i = 3;
    BStr got;
    ASSERT_EQ(SafeArrayGetElement(sa, &i, got.put()), S_OK);
    EXPECT_EQ(got.str(), u"abc");
    // GetElement hands back its own copy, not the caller's BSTR.
    EXPECT_NE(got.get(), value.get());

    // An array in a variant is copied deeply and destroyed with it.
    Variant holder;
    holder.vt = VT_ARRAY | VT_BSTR;
    holder.parray = sa;
    Variant copy(holder);
    EXPECT_NE(copy.parray, sa);
    // Element 2 was never put, so the deep copy holds a null BSTR there.
    std::int32_t unset = 2;
    BStr empty;
    ASSERT_EQ(SafeArrayGetElement(copy.parray, &unset, empty.put()), S_OK);
    EXPECT_TRUE(empty.is_null());
}

TEST_F(Com, SafeArrayOfVariantsHoldsReferences) {
    auto obj = make_com<Counted>();
    {
        SAFEARRAY* sa = SafeArrayCreateVector(VT_VARIANT, 0, 2);
        ASSERT_NE(sa, nullptr);
        Variant d = Variant::dispatch(obj.get());
        std::int32_t i = 0;
        ASSERT_EQ(SafeArrayPutElement(sa, &i, &d), S_OK);
        ASSERT_EQ(SafeArrayPutElement(sa, &i, &d), S_OK);  // replacing releases the old element
        // Trace: 1 for `obj`, 2 with `d`, 3 once the array holds a copy. The second put adds the
        // new copy and releases the old one, so the count stays at 3.
        EXPECT_EQ(obj->references(), 3u);
        Variant out;
        ASSERT_EQ(SafeArrayGetElement(sa, &i, &out), S_OK);
        EXPECT_EQ(out.pdispVal, obj.get());
        EXPECT_EQ(SafeArrayDestroy(sa), S_OK);
        // `out` added one, making 4, and destroying the array released its copy, back to 3.
        EXPECT_EQ(obj->references(), 3u);
    }
    EXPECT_EQ(obj->references(), 1u);
}

TEST_F(Com, ErrorInfoIsPerThreadAndTakenOnce) {
    ErrorInfo in{E_INVALIDARG, u"Source", u"wrong data type"};
    SetErrorInfo(&in);
    // Another thread sees no error info, because it is kept per thread.
    std::thread([] { EXPECT_EQ(GetErrorInfo(nullptr), S_FALSE); }).join();
    ErrorInfo out;
    ASSERT_EQ(GetErrorInfo(&out), S_OK);
    EXPECT_EQ(out.number, E_INVALIDARG);
    EXPECT_EQ(out.source, u"Source");
    EXPECT_EQ(out.description, u"wrong data type");
    // GetErrorInfo takes the info, so a second call finds none.
    EXPECT_EQ(GetErrorInfo(&out), S_FALSE);

    // com_boundary turns a thrown ComError into its HRESULT and stores the source and description
    // as error info.
    EXPECT_EQ(com_boundary([] { throw ComError(E_INVALIDARG, u"Lib", u"raised"); }), E_INVALIDARG);
    ASSERT_EQ(GetErrorInfo(&out), S_OK);
    EXPECT_EQ(out.description, u"raised");
    EXPECT_EQ(com_boundary([] { check(E_ABORT); }), E_ABORT);
    EXPECT_EQ(GetErrorInfo(&out), S_FALSE) << "a passed-on failure carries no error info";
}

}  // namespace
