// table_of_gases and the eight gas-group collections: elements and members with their
// targets, in order, the same after a second description, and named without lookups.
#include "gas_fixture.h"

namespace gastest {
namespace {

// Builds the JSON form in which the view shows a target: its item name and its item kind.
json ref(const std::string& name, int kind) { return {{"name", name}, {"kind", kind}}; }

using GasTable = GasTest;

TEST_F(GasTable, ArrayHoldsTheEightGroupsAtTheirGroupIndices) {
    json elements = json::array();
    // Group g has index 4*(g-1), so gas_str1 is at 0 and gas_str8 at 28.
    for (int g = 1; g <= 8; ++g)
        elements.push_back({{"Index", 4 * (g - 1)},
                            {"Item", ref("gas_str" + std::to_string(g), hart::ItemKindCollection)},
                            {"Description", ""},
                            {"Help", ""}});
    // Describing twice must give the same elements, with none doubled or replaced by the second
    // pass.
    for (int pass = 0; pass < 2; ++pass) ASSERT_EQ(S_OK, describe(hart::ItemKindReferenceArray, "table_of_gases"));
    // No help of its own.
    EXPECT_EQ((json{{"Elements", elements}}), view(hart::ItemKindReferenceArray, "table_of_gases"));
    EXPECT_EQ(0u, rt::trace().count({}, "Kernel"));  // targets are named, never looked up
}

TEST_F(GasTable, EachGroupNamesItsOwnGasesThenTheSharedRawBytes) {
    for (int g = 1; g <= 8; ++g) {
        // Each group has 56 members: 4 GASk members with gas variables of its own, then the same
        // 52 gas_uint_k_j variables (k 1 to 4, j 1 to 13), which do not depend on g.
        const std::string collection = "gas_str" + std::to_string(g);
        SCOPED_TRACE(collection);
        json members = json::array();
        auto member = [&](const std::string& name, const std::string& variable) {
            members.push_back({{"Name", name}, {"Item", ref(variable, hart::ItemKindVariable)}, {"Description", ""},
                               {"Help", ""}});
        };
        for (int k = 1; k <= 4; ++k)
            member("GAS" + std::to_string(k), "gasAscii_" + std::to_string(g) + "_" + std::to_string(k));
        for (int k = 1; k <= 4; ++k)
            for (int j = 1; j <= 13; ++j) {
                const std::string numbers = std::to_string(k) + "_" + std::to_string(j);
                member("GAS_UINT_" + numbers, "gas_uint_" + numbers);
            }
        for (int pass = 0; pass < 2; ++pass) ASSERT_EQ(S_OK, describe(hart::ItemKindCollection, collection));
        auto v = view(hart::ItemKindCollection, collection);
        // No label of its own.
        EXPECT_EQ((json{{"Members", members}}), v);
        const auto& m = v["Members"];
        ASSERT_EQ(56u, m.size());
        // The GAS_UINT members start at index 4 and take 13 per k, so 4+12=16 is the last of k=1
        // and 17 the first of k=2.
        EXPECT_EQ("GAS_UINT_1_13", m[16]["Name"]);
        EXPECT_EQ("GAS_UINT_2_1", m[17]["Name"]);
        // 4 + 2*13 + 12 = 42, the last member of k=3.
        EXPECT_EQ("GAS_UINT_3_13", m[42]["Name"]);
        EXPECT_EQ(ref("gas_uint_4_13", 0), m[55]["Item"]);
    }
    EXPECT_EQ(0u, rt::trace().count({}, "Kernel"));
    // Describing all eight groups twice must raise no diagnostics in the session.
    EXPECT_TRUE(session->diagnostics().empty());
}

}  // namespace
}  // namespace gastest
