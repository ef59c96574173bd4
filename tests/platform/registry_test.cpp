/*
 * Tests the in-memory registry behind the Win32-style Reg* calls: case-insensitive paths and value
 * names, and default values under a null or empty name. It also covers subkey enumeration in
 * creation order with exact buffer sizes, value-size queries with ERROR_MORE_DATA, and deleting
 * keys, trees and handles. The fixture resets the registry before and after each test. readString
 * uses two calls, one for the byte size and one to read into a buffer of that size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "leak_check.h"
#include "platform/registry.h"

namespace {

class Registry : public LeakChecked {
protected:
    void SetUp() override {
        LeakChecked::SetUp();
        RegResetForTesting();
    }
    void TearDown() override {
        RegResetForTesting();
        LeakChecked::TearDown();
    }

    // Uses EXPECT rather than ASSERT, so a failure is recorded and null is returned instead of
    // ending the test.
    static HKEY create(HKEY root, const char16_t* path) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
        return key;
    }
    static std::u16string readString(HKEY key, const char16_t* name) {
        DWORD bytes = 0, type = 0;
        EXPECT_EQ(RegQueryValueExW(key, name, nullptr, &type, nullptr, &bytes), ERROR_SUCCESS);
        // The byte size includes the terminator, so bytes / 2 UTF-16 units hold the whole value;
        // the '?' fill is overwritten.
        std::u16string s(bytes / 2, u'?');
        EXPECT_EQ(RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<std::uint8_t*>(s.data()), &bytes),
                  ERROR_SUCCESS);
        EXPECT_EQ(type, DWORD(REG_SZ));
        return s;
    }
};

TEST_F(Registry, PathsAndNamesIgnoreLetterCase) {
    ASSERT_EQ(RegSetStringValue(HKEY_LOCAL_MACHINE, u"SOFTWARE\\Kalvix\\HART\\DTMs\\Family1", u"ProgId", u"A.B"),
              ERROR_SUCCESS);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"software\\KALVIX\\hart\\dtms\\family1", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    // RegSetStringValue stores the terminator, so "A.B" reads back as 4 units.
    EXPECT_EQ(readString(key, u"PROGID"), std::u16string(u"A.B\0", 4)) << "stored with the terminator";
    EXPECT_EQ(RegQueryValueExW(key, nullptr, nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND)
        << "no default value was set";
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    // Opening the same path again with another case opens the existing key.
    DWORD disposition = 0;
    HKEY again = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Software\\kalvix", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &again,
                              &disposition),
              ERROR_SUCCESS);
    // The existing key is opened rather than a second one created, which shows paths match
    // regardless of case.
    EXPECT_EQ(disposition, DWORD(REG_OPENED_EXISTING_KEY));
    RegCloseKey(again);

    EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, u"SOFTWARE", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND)
        << "the two roots are separate trees";
}

TEST_F(Registry, DefaultValueUnderNullOrEmptyName) {
    HKEY key = create(HKEY_CLASSES_ROOT, u"CLSID\\{X}\\InprocServer32");
    const char16_t path[] = u"/lib/x.so";
    // sizeof path covers the 9 characters and the terminator: 10 units, 20 bytes. It is stored
    // under "" and read back under a null name.
    ASSERT_EQ(RegSetValueExW(key, u"", 0, REG_SZ, reinterpret_cast<const std::uint8_t*>(path), sizeof path),
              ERROR_SUCCESS);
    EXPECT_EQ(readString(key, nullptr), std::u16string(path, std::size(path)));
    RegCloseKey(key);
}

TEST_F(Registry, SubkeysEnumerateInCreationOrderWithExactSizes) {
    HKEY root = create(HKEY_LOCAL_MACHINE, u"Families");
    for (const char16_t* name : {u"zeta", u"Alpha", u"mid"}) RegCloseKey(create(root, name));

    std::vector<std::u16string> names;
    for (DWORD i = 0;; ++i) {
        char16_t buf[16];
        DWORD chars = 16;
        LONG r = RegEnumKeyExW(root, i, buf, &chars, nullptr, nullptr, nullptr, nullptr);
        if (r == ERROR_NO_MORE_ITEMS) break;
        ASSERT_EQ(r, ERROR_SUCCESS);
        // The returned count excludes the terminator, which is written just after the name.
        EXPECT_EQ(buf[chars], u'\0');
        names.emplace_back(buf, chars);
    }
    // Enumeration follows creation order, not alphabetical order.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"zeta", u"Alpha", u"mid"}));

    char16_t small[5];
    // Sizes passed in count the terminator.
    DWORD chars = 5;  // "Alpha" needs 6 with its terminator
    EXPECT_EQ(RegEnumKeyExW(root, 1, small, &chars, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA);
    // On ERROR_MORE_DATA the count is left as passed, not set to the size needed.
    EXPECT_EQ(chars, 5u);
    char16_t exact[6];
    chars = 6;
    EXPECT_EQ(RegEnumKeyExW(root, 1, exact, &chars, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(exact, chars), u"Alpha");
    RegCloseKey(root);
}

TEST_F(Registry, QueryValueReportsSizeAndMoreData) {
    HKEY key = create(HKEY_LOCAL_MACHINE, u"K");
    const std::uint8_t blob[6] = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(RegSetValueExW(key, u"Data", 0, REG_BINARY, blob, 6), ERROR_SUCCESS);

    DWORD bytes = 0, type = 0;
    // A null data buffer asks only for the size and type; the value name matches regardless of
    // case.
    EXPECT_EQ(RegQueryValueExW(key, u"data", nullptr, &type, nullptr, &bytes), ERROR_SUCCESS);
    EXPECT_EQ(bytes, 6u);
    EXPECT_EQ(type, DWORD(REG_BINARY));

    std::uint8_t buf[8] = {};
    bytes = 5;
    EXPECT_EQ(RegQueryValueExW(key, u"Data", nullptr, nullptr, buf, &bytes), ERROR_MORE_DATA);
    // When the buffer is too small, the required size is written back, so the caller can retry
    // with it.
    EXPECT_EQ(bytes, 6u);
    bytes = 6;
    EXPECT_EQ(RegQueryValueExW(key, u"Data", nullptr, nullptr, buf, &bytes), ERROR_SUCCESS);
    EXPECT_EQ(bytes, 6u);
    EXPECT_EQ(buf[5], 6);

    EXPECT_EQ(RegDeleteValueW(key, u"DATA"), ERROR_SUCCESS);
    EXPECT_EQ(RegQueryValueExW(key, u"Data", nullptr, nullptr, nullptr, &bytes), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(Registry, DeletingKeysAndTrees) {
    RegCloseKey(create(HKEY_CLASSES_ROOT, u"A\\B\\C"));
    HKEY inner = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, u"A\\B\\C", 0, KEY_READ, &inner), ERROR_SUCCESS);

    // A key with subkeys cannot be deleted alone, but the tree delete removes it together with all
    // its subkeys.
    EXPECT_EQ(RegDeleteKeyW(HKEY_CLASSES_ROOT, u"A\\B"), ERROR_KEY_HAS_CHILDREN);
    EXPECT_EQ(RegDeleteKeyW(HKEY_CLASSES_ROOT, u"A\\X"), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegDeleteTreeW(HKEY_CLASSES_ROOT, u"a"), ERROR_SUCCESS);

    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, u"A", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // A handle to a deleted key is still a handle, but the key is gone.
    DWORD bytes = 0;
    // The handle opened before the tree was deleted now reports the key as deleted.
    EXPECT_EQ(RegQueryValueExW(inner, nullptr, nullptr, nullptr, nullptr, &bytes), ERROR_KEY_DELETED);
    EXPECT_EQ(RegCloseKey(inner), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(inner), ERROR_INVALID_HANDLE) << "a handle is closed once";
    EXPECT_EQ(RegCloseKey(HKEY_CLASSES_ROOT), ERROR_SUCCESS) << "the roots are never freed";

    RegCloseKey(create(HKEY_CLASSES_ROOT, u"P\\Q"));
    HKEY p = create(HKEY_CLASSES_ROOT, u"P");
    EXPECT_EQ(RegDeleteTreeW(p, nullptr), ERROR_SUCCESS) << "null subkey empties the key itself";
    char16_t buf[4];
    DWORD chars = 4;
    // P itself survives, but its subkey Q is gone.
    EXPECT_EQ(RegEnumKeyExW(p, 0, buf, &chars, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
    RegCloseKey(p);
}

}  // namespace
