/*
 * Exercises the ICollection returned by CreateCollection: 1-based positions, optional
 * case-insensitive string keys, insertion before or after an existing item named by position or
 * key, and by-reference items kept as references. The fixture creates a fresh collection for every
 * test and releases it before the leak check. The helpers call Add with empty variants for omitted
 * arguments and read every item back in order as a 32-bit integer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "leak_check.h"
#include "platform/collection.h"

namespace {

class Collection : public LeakChecked {
protected:
    void SetUp() override {
        LeakChecked::SetUp();
        ASSERT_EQ(CreateCollection(coll.put()), S_OK);
    }
    void TearDown() override {
        coll = nullptr;
        LeakChecked::TearDown();
    }

    // An empty Variant stands for an omitted key, before or after argument.
    HRESULT add(Variant item, Variant key = {}, Variant before = {}, Variant after = {}) {
        return coll->Add(&item, &key, &before, &after);
    }
    // Reads positions 1 through Count and takes lVal, so it is meant only for collections holding
    // VT_I4 items.
    std::vector<std::int32_t> values() {
        std::int32_t n = 0;
        coll->Count(&n);
        std::vector<std::int32_t> out;
        for (std::int32_t i = 1; i <= n; ++i) {
            Variant index = Variant::i4(i), item;
            EXPECT_EQ(coll->Item(&index, &item), S_OK);
            out.push_back(item.lVal);
        }
        return out;
    }

    ComPtr<ICollection> coll;
};

TEST_F(Collection, KeepsOrderAndPlacesBeforeOrAfter) {
    // Trace: [1] keyed "one"; 3 appended gives [1,3]; 2 before position 2 gives [1,2,3]; 0 before
    // key "ONE" gives [0,1,2,3]; 4 after position 4 (given as an i2) gives [0,1,2,3,4].
    ASSERT_EQ(add(Variant::i4(1), Variant::str(u"one")), S_OK);
    ASSERT_EQ(add(Variant::i4(3)), S_OK);
    ASSERT_EQ(add(Variant::i4(2), {}, Variant::i4(2)), S_OK);
    ASSERT_EQ(add(Variant::i4(0), {}, Variant::str(u"ONE")), S_OK);
    ASSERT_EQ(add(Variant::i4(4), {}, {}, Variant::i2(4)), S_OK);
    EXPECT_EQ(values(), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));

    // Giving both before and after is an invalid argument. Position 6 is past the five items, and
    // "none" is not a key, so both are bad indexes.
    EXPECT_EQ(add(Variant::i4(9), {}, Variant::i4(1), Variant::i4(1)), E_INVALIDARG);
    EXPECT_EQ(add(Variant::i4(9), {}, Variant::i4(6)), DISP_E_BADINDEX);
    EXPECT_EQ(add(Variant::i4(9), {}, {}, Variant::str(u"none")), DISP_E_BADINDEX);
    EXPECT_EQ(values().size(), 5u) << "failed adds add nothing";
}

TEST_F(Collection, KeysAreCaseInsensitiveAndUnique) {
    ASSERT_EQ(add(Variant::str(u"value"), Variant::str(u"Key")), S_OK);
    ASSERT_EQ(add(Variant::i4(2)), S_OK);
    EXPECT_EQ(add(Variant::i4(3), Variant::str(u"KEY")), CTL_E_DUPLICATEKEY);
    // Keys must be strings; an integer key is a type mismatch, not a duplicate.
    EXPECT_EQ(add(Variant::i4(3), Variant::i4(5)), DISP_E_TYPEMISMATCH);

    Variant key = Variant::str(u"key"), item;
    ASSERT_EQ(coll->Item(&key, &item), S_OK);
    EXPECT_EQ(BStr::copy(item.bstrVal).str(), u"value");

    BStr name;
    // KeyAt returns the key in the case it was added with, even though lookups ignore case.
    ASSERT_EQ(coll->KeyAt(1, name.put()), S_OK);
    EXPECT_EQ(name.str(), u"Key");
    ASSERT_EQ(coll->KeyAt(2, name.put()), S_OK);
    EXPECT_TRUE(name.is_null()) << "an item without a key";
    EXPECT_EQ(coll->KeyAt(3, name.put()), DISP_E_BADINDEX);

    // With two items, positions 0 and 3 are out of range. "other" is not a key, and 1e12 is too
    // large to be a position. Each failure also clears the preset output to VT_EMPTY.
    for (Variant bad : {Variant::i4(0), Variant::i4(3), Variant::str(u"other"), Variant::r8(1e12)}) {
        Variant out = Variant::i4(7);
        EXPECT_EQ(coll->Item(&bad, &out), DISP_E_BADINDEX);
        EXPECT_EQ(out.vt, VT_EMPTY);
    }

    // Removing the keyed first item moves the unkeyed item to position 1.
    ASSERT_EQ(coll->Remove(&key), S_OK);
    ASSERT_EQ(coll->KeyAt(1, name.put()), S_OK);
    EXPECT_TRUE(name.is_null());
    EXPECT_EQ(add(Variant::i4(3), Variant::str(u"KEY")), S_OK) << "a removed key is free again";
}

TEST_F(Collection, ByrefItemsStayReferencesToTheCallersValue) {
    std::int32_t local = 5;
    Variant ref;
    ref.vt = VT_I4 | VT_BYREF;
    ref.plVal = &local;
    ASSERT_EQ(add(ref, Variant::str(u"x")), S_OK);
    // Changing the caller's variable after Add must show through the stored item, because the
    // collection holds the pointer rather than a copy of the value.
    local = 6;

    Variant index = Variant::i4(1), item;
    ASSERT_EQ(coll->Item(&index, &item), S_OK);
    ASSERT_EQ(item.vt, VT_I4 | VT_BYREF);
    EXPECT_EQ(*item.plVal, 6);
}

TEST_F(Collection, EachCreationIsANewEmptyCollection) {
    ComPtr<ICollection> other;
    ASSERT_EQ(CreateCollection(other.put()), S_OK);
    EXPECT_NE(other.get(), coll.get());
    std::int32_t n = -1;
    EXPECT_EQ(other->Count(&n), S_OK);
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(other.query<IDispatch>());
}

}  // namespace
