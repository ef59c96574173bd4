// The family inside the whole data model as the runtime loads it: every item of the family
// reaches its own function by name, and the overview and root menus resolve against the
// model's own items.
#include "core/item_lists.h"
#include "operating_fixture.h"
#include "support/model_fixture.h"

#include <algorithm>

namespace optest {
namespace {

using Model = rt_test::ModelTest;

template <class List>
bool linked(const List& list, std::u16string_view name) {
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.name == name; });
    return found != list.end() && found->fn;
}

TEST(Family, EveryItemIsLinkedToItsFunction) {
    // The 46 variables stand together in registration order, calibrationGas to loopCurrentLoc.
    auto first = std::find_if(dm::VariableItems.begin(), dm::VariableItems.end(),
                              [](const auto& e) { return e.name == u"calibrationGas"; });
    ASSERT_NE(dm::VariableItems.end(), first);
    ASSERT_LE(46, dm::VariableItems.end() - first);
    EXPECT_EQ(u"loopCurrentLoc", first[45].name);
    for (auto it = first; it != first + 46; ++it) EXPECT_TRUE(it->fn) << rt::utf8(it->name);

    for (const auto& m : dm::MenuItems)
        if (m.name != u"upload_variables") {
            EXPECT_TRUE(m.fn) << rt::utf8(m.name);
        }
    for (auto name : {u"concentrationConfigUnitsR", u"concentrationDigitalUnitsR", u"sensorTemperatureUnitsR",
                      u"sensorTemperatureConfigUnitsR"})
        EXPECT_TRUE(linked(dm::UnitRelationItems, name)) << rt::utf8(name);
    EXPECT_TRUE(linked(dm::CollectionItems, u"helper"));
}

TEST_F(Model, OverviewAndHelperReachTheConcentrationSerialNumber) {
    ASSERT_EQ(S_OK, session->describe(hart::ItemKindMenu, u"overview_menu"));
    ASSERT_EQ(S_OK, session->describe(hart::ItemKindCollection, u"helper"));
    const json serial = {{"name", "currentConcentrationSerialNumber"}, {"kind", 0}};
    EXPECT_EQ(serial, view(hart::ItemKindMenu, "overview_menu")["Entries"][5]["Item"]);
    EXPECT_EQ(serial, view(hart::ItemKindCollection, "helper")["Members"][0]["Item"]);
    EXPECT_TRUE(session->diagnostics().empty());
}

TEST_F(Model, RootMenuOpensTheServiceBranchAfterTheLogin) {
    ASSERT_EQ(S_OK, session->describe(hart::ItemKindMenu, u"root_menu"));
    EXPECT_EQ(12u, view(hart::ItemKindMenu, "root_menu")["Entries"].size());
    ASSERT_TRUE(session->setValue("authorization", Variant::i4(1)));
    ASSERT_EQ(S_OK, session->describe(hart::ItemKindMenu, u"root_menu"));
    auto entries = view(hart::ItemKindMenu, "root_menu")["Entries"];
    ASSERT_EQ(13u, entries.size());
    EXPECT_EQ("dialog_service_menu", entries[10]["Item"]["name"]);
}

}  // namespace
}  // namespace optest
