/*
 * Loads icon pictures from a hand-built ModuleResources table and looks up raw, string and
 * icon-group resources by type and id. The groups give each outcome of OleLoadPictureFromIcon its
 * own case: group 101 has a 16x16 and a 32x32 image, group 102 has no images, and group 103 has
 * one image without pixel data.
 */
#include <gtest/gtest.h>

#include "leak_check.h"
#include "platform/picture.h"

namespace {

// One zeroed buffer, sized for a 32x32 image, serves as pixel data for both images.
const std::uint8_t pixels[32 * 32] = {};
const IconImage deviceImages[] = {{16, 16, 4, pixels}, {32, 32, 4, pixels}};
const IconImage brokenImages[] = {{32, 32, 4, nullptr}};
const IconGroup groups[] = {
    {101, 1033, deviceImages, 2},
    {102, 1033, nullptr, 0},
    {103, 1033, brokenImages, 1},
};
const ModuleResources module{nullptr, 0, nullptr, 0, groups, 3, nullptr};

class Picture : public LeakChecked {};

// Group 101 lists the 16x16 image first, yet the picture must report the 32x32 one.
TEST_F(Picture, EveryLoadMakesANewIconPictureOfThe32x32Image) {
    ComPtr<IPictureDisp> a, b;
    ASSERT_EQ(OleLoadPictureFromIcon(&module, 101, a.put()), S_OK);
    ASSERT_EQ(OleLoadPictureFromIcon(&module, 101, b.put()), S_OK);
    EXPECT_FALSE(SameObject(a.get(), b.get()));

    std::int16_t type = 0;
    std::int32_t width = 0, height = 0, id = 0;
    EXPECT_EQ(b->get_Type(&type), S_OK);
    EXPECT_EQ(b->get_Width(&width), S_OK);
    EXPECT_EQ(b->get_Height(&height), S_OK);
    EXPECT_EQ(b->get_ResourceId(&id), S_OK);
    EXPECT_EQ(type, PICTYPE_ICON);
    EXPECT_EQ(width, 32);
    EXPECT_EQ(height, 32);
    EXPECT_EQ(id, 101);
}

// An id with no group is reported as not found. An empty group and a group whose image has no
// pixels are invalid pictures, and a null table is an invalid argument. In every case the output
// stays null.
TEST_F(Picture, MissingOrEmptyGroupsFail) {
    ComPtr<IPictureDisp> p;
    EXPECT_EQ(OleLoadPictureFromIcon(&module, 100, p.put()), E_RESOURCE_NOT_FOUND);
    EXPECT_EQ(OleLoadPictureFromIcon(&module, 102, p.put()), CTL_E_INVALIDPICTURE);
    EXPECT_EQ(OleLoadPictureFromIcon(&module, 103, p.put()), CTL_E_INVALIDPICTURE);
    EXPECT_EQ(OleLoadPictureFromIcon(nullptr, 101, p.put()), E_INVALIDARG);
    EXPECT_EQ(p, nullptr);
}

}  // namespace

namespace {

TEST(Resources, LookUpByTypeAndId) {
    const std::uint8_t bytes[] = {16, 0, 0, 0};
    const RawResource raw[] = {{u"_IID_DDDATAMODEL", 1, 0, bytes, 4}, {u"TYPELIB", 1, 0, bytes, 2}};
    const StringResource strings[] = {{1000, 1033, u"QORHART"}};
    const ModuleResources m{raw, 2, strings, 1, groups, 3, nullptr};

    // The resource type is matched regardless of case, but the id must match exactly; id 2 exists
    // under no type.
    EXPECT_EQ(FindRawResource(&m, u"typelib", 1), &raw[1]);
    EXPECT_EQ(FindRawResource(&m, u"TYPELIB", 2), nullptr);
    EXPECT_EQ(FindRawResource(&m, u"OTHER", 1), nullptr);
    EXPECT_EQ(std::u16string(FindStringResource(&m, 1000)), u"QORHART");
    EXPECT_EQ(FindStringResource(&m, 1001), nullptr);
    // Icon-group lookup returns a pointer into the caller's table rather than a copy, and a null
    // table gives null.
    EXPECT_EQ(FindIconGroup(&m, 102), &groups[1]);
    EXPECT_EQ(FindIconGroup(nullptr, 101), nullptr);
}

}  // namespace
