// KernelInformation: constant answers, the standard menu table with its null and empty
// strings, the menu description that changes nothing, and the icons.
#include "core_fixture.h"

#include "core/kernel_information.h"

#include <functional>
#include <optional>

namespace coretest {
namespace {

// A new KernelInformation is created through its creation function for each test and released
// before the base TearDown.
class KernelInformationTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_EQ(S_OK, dm::CreateKernelInformation(hart::IKernelInformation::iid, info.put_void()));
    }
    void TearDown() override {
        info = nullptr;
        CoreTest::TearDown();
    }
    ComPtr<hart::IKernelInformation> info;
};

// The answer as text; std::nullopt for the null string.
std::optional<std::u16string> text(const std::function<HRESULT(BSTR*)>& get) {
    BStr s;
    EXPECT_EQ(S_OK, get(s.put()));
    // is_null separates a null BSTR from an empty one: an empty answer comes back as u"" and a
    // null one as nullopt.
    if (s.is_null()) return std::nullopt;
    return s.str();
}

TEST_F(KernelInformationTest, ConstantStrings) {
    using Get = HRESULT (hart::IKernelInformation::*)(BSTR*);
    // Each getter is called through a pointer to member. ExternalHelpFile must give an empty
    // string, not null, and every getter must reject a null out-pointer with E_POINTER.
    const std::pair<Get, const char16_t*> cases[] = {
        {&hart::IKernelInformation::get_ManufacturerName, u"Orvel"},
        {&hart::IKernelInformation::get_DeviceName, u"Orvel Tulo"},
        {&hart::IKernelInformation::get_DeviceDescription, u"Concentration()"},
        {&hart::IKernelInformation::get_ExternalHelpFile, u""},
        {&hart::IKernelInformation::get_ServerName, u"KVX_ORVEL_TULO.dll"},
        {&hart::IKernelInformation::GetLocalVersion, u" 1.4.188.0"},
    };
    for (const auto& [get, expected] : cases) {
        // Structured bindings cannot be captured by a lambda before C++20, hence the init-capture
        // get = get.
        EXPECT_EQ(std::optional<std::u16string>(expected), text([&, get = get](BSTR* s) { return (info.get()->*get)(s); }));
        EXPECT_EQ(E_POINTER, (info.get()->*get)(nullptr));
    }
    EXPECT_EQ(10u, text([&](BSTR* s) { return info->GetLocalVersion(s); })->size());
}

TEST_F(KernelInformationTest, StdMenuEntryTableDistinguishesNullFromEmpty) {
    // Ids 1 to 4 name menus, and ids 5 and 12 give empty strings. 0, 13, -1 and INT32_MIN give
    // null, so out-of-range ids are told apart from empty entries.
    const std::pair<std::int32_t, std::optional<std::u16string>> cases[] = {
        {1, u"upload_variables"}, {2, u"upload_variables"}, {3, u"root_menu"}, {4, u"process_variables"},
        {5, u""},  {12, u""},  {0, std::nullopt}, {13, std::nullopt}, {-1, std::nullopt}, {INT32_MIN, std::nullopt},
    };
    for (const auto& [id, expected] : cases)
        EXPECT_EQ(expected, text([&, id = id](BSTR* s) { return info->get_StdMenuEntry(id, s); })) << "MenuId " << id;
    // Every extension-menu index tried, including 0 and -1, returns S_OK with a null string.
    for (std::int32_t index : {0, 1, 7, -1})
        EXPECT_EQ(std::nullopt, text([&](BSTR* s) { return info->get_ExtMenuEntry(index, s); }));
}

TEST_F(KernelInformationTest, GetExtMenuDescriptionLeavesItsArgumentsAsPassed) {
    std::int32_t app = 42;
    BStr name(u"n"), description;
    // The BSTR pointer is kept so the check can see that the call neither freed nor replaced name.
    const BSTR before = name.get();
    EXPECT_EQ(S_OK, info->GetExtMenuDescription(1, &app, name.addr(), description.addr()));
    EXPECT_EQ(42, app);
    EXPECT_EQ(before, name.get());
    // description went in null and must come back null.
    EXPECT_TRUE(description.is_null());
}

TEST_F(KernelInformationTest, IconsAreNewPicturesOfTheirGroups) {
    ComPtr<IPictureDisp> a, b, maker;
    ASSERT_EQ(S_OK, info->get_DeviceIcon(a.put()));
    ASSERT_EQ(S_OK, info->get_DeviceIcon(b.put()));
    ASSERT_EQ(S_OK, info->get_ManufacturerIcon(maker.put()));
    // Two calls give two distinct picture objects, not one cached picture.
    EXPECT_NE(a.get(), b.get());
    std::int16_t type = 0;
    std::int32_t id = 0, width = 0;
    ASSERT_EQ(S_OK, a->get_Type(&type));
    EXPECT_EQ(PICTYPE_ICON, type);
    ASSERT_EQ(S_OK, a->get_ResourceId(&id));
    // Resource ids 101 (device) and 100 (manufacturer) are the icon groups that server_test finds
    // in the library's resources.
    EXPECT_EQ(101, id);
    ASSERT_EQ(S_OK, a->get_Width(&width));
    EXPECT_EQ(32, width);
    ASSERT_EQ(S_OK, maker->get_ResourceId(&id));
    EXPECT_EQ(100, id);
    EXPECT_EQ(E_POINTER, info->get_DeviceIcon(nullptr));
}

TEST_F(KernelInformationTest, AnswersItsInterfacesButNotOthers) {
    ComPtr<dm::KernelInformationDispatch> byDefault;
    ComPtr<IDispatch> dispatch;
    ComPtr<hart::IDDDataModel> other;
    // The default dispatch interface and IDispatch are both answered. Another interface of the
    // model, here the data-model one, gives E_NOINTERFACE.
    EXPECT_EQ(S_OK, info.as(&byDefault));
    EXPECT_EQ(S_OK, info.as(&dispatch));
    EXPECT_EQ(E_NOINTERFACE, info.as(&other));
    EXPECT_TRUE(SameObject(byDefault.get(), info.get()));
}

}  // namespace
}  // namespace coretest
