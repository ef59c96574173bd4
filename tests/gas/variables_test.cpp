// The login, gas-table and gas-type variables as the runtime holds them after one
// description by name: labels, class flags, handling left alone, types, entries, and the
// gas names' validity from their own presence flags.
#include "gas_fixture.h"

#include <regex>

namespace gastest {
namespace {

// Every expected view carries these handling values, so a description that wrote the handling
// would show up as a mismatch in the compared view.
const json Untouched = {0, 1};  // both handling flags as the runtime had them
// The type a variable shows when its description stopped before any type member was written: only
// the time format that was there before.
const json OldTypeOnly = {{"TimeFormat", "old"}};

// Shared by the login flags and the 88 gas-table bytes: code 3, one byte, an I2 scaling factor of
// 1 and "%G" formats. The type keeps TimeFormat "old", unlike the float in LoginVariables, whose
// fresh type drops it.
json unsignedByte() {
    return {{"TypeCode", 3}, {"Size", 1}, {"ScalingFactor", {{"vt", "I2"}, {"value", 1}}}, {"DisplayFormat", "%G"},
            {"EditFormat", "%G"}, {"ArithmeticFlag", 0}, {"TimeFormat", "old"}};
}
// Help is always empty; the description carries its translations inline, separated by '|' with
// language tags.
json entry(int value, const std::string& description) {
    return {{"Value", value}, {"Description", description}, {"Help", ""}};
}
// The whole view of a described variable. Help stays "old help" in every case, so a description
// never writes it; a label of "old label" means the label was left as it was. ClassFlags lists the
// flags set once all of them have been cleared.
json expected(json label, std::vector<int> classes, json type) {
    return {{"Label", label}, {"Help", "old help"}, {"ClassFlags", classes}, {"Handling", Untouched}, {"Type", type}};
}

// One variable name with the complete view expected after describing it.
struct Row {
    std::string name;
    json view;
};

class Variables : public GasTest {
protected:
    // SCOPED_TRACE names the failing variable. The ASSERT leaves only this helper, at the first
    // description that does not return S_OK, because a half-written view would not be worth
    // comparing.
    void check(const std::vector<Row>& rows) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            prepare(row.name);
            ASSERT_EQ(S_OK, describeVariable(row.name));
            EXPECT_EQ(row.view, view(hart::ItemKindVariable, row.name));
        }
    }
};

// Only passConfirmation gets the label "Password" among the enumerations; authorizationMode keeps
// its old label while its entries are replaced.
TEST_F(Variables, LoginVariables) {
    // A float gets a type of its own: the time format of the old one is gone.
    const json newFloat = {{"TypeCode", 0}, {"ScalingFactor", {{"vt", "I2"}, {"value", 1}}}, {"DisplayFormat", "%G"},
                           {"EditFormat", "%G"}, {"ArithmeticFlag", 0}};
    check({
        {"password", expected("Password", {12}, {{"TypeCode", 9}, {"Size", 8}, {"TimeFormat", "old"}})},
        {"authorizationMode",
         expected("old label", {12},
                  {{"TypeCode", 4}, {"Size", 1}, {"MaxEnumValue", 1}, {"TimeFormat", "old"},
                   {"EnumValues", {entry(0, "Service|ru|Сервисный"), entry(1, "Calibration|ru|Калибровочный")}}})},
        {"passConfirmation",
         expected("Password", {12},
                  {{"TypeCode", 4}, {"Size", 1}, {"MaxEnumValue", 1}, {"TimeFormat", "old"},
                   {"EnumValues", {entry(0, "Error|ru|Ошибка"), entry(1, "Confirmation|ru|Подтверждение")}}})},
        {"authorization", expected("old label", {8}, unsignedByte())},
        {"calibrationMode", expected("old label", {12}, unsignedByte())},
        {"dummy_var", expected("old label", {8}, newFloat)},
        {"passwordConfirmation", expected("old label", {8}, unsignedByte())},
        {"isMasterPassword", expected("old label", {8}, unsignedByte())},
    });
}

TEST_F(Variables, GasTableSelectorFlagsAndRawBytesAreLocalBytes) {
    std::vector<Row> rows{{"setNumber", {}}};
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 4; ++j) rows.push_back({"gasAscii_" + std::to_string(i) + "_" + std::to_string(j) + "_flag", {}});
    for (const char* name : {"gasAscii_show_flag", "library_gas_flag", "read_library_gas_flag"}) rows.push_back({name, {}});
    for (int k = 1; k <= 4; ++k)
        for (int j = 1; j <= 13; ++j) rows.push_back({"gas_uint_" + std::to_string(k) + "_" + std::to_string(j), {}});
    // 1 set number + 8×4 name flags + 3 further flags + 4×13 raw bytes = 1 + 32 + 3 + 52 = 88.
    ASSERT_EQ(88u, rows.size());
    // All 88 share one view, filled in only after the count has been checked.
    for (auto& row : rows) row.view = expected("old label", {12}, unsignedByte());
    check(rows);
}

// Every gas type carries one label with two Russian variants. The whole-string variables are 13
// bytes long, and each of the 13 per-character variables gasTypeAscii_1_1 to _13 is 1 byte.
TEST_F(Variables, GasTypesShareTheirLabelAndDifferInSize) {
    const std::string label = "Type of Gas|ru|Газ|ru zz|Газ";
    std::vector<Row> rows{
        {"gasTypeAscii", expected(label, {8}, {{"TypeCode", 7}, {"Size", 13}, {"TimeFormat", "old"}})},
        {"gasTypeAscii_write", expected(label, {8}, {{"TypeCode", 7}, {"Size", 13}, {"TimeFormat", "old"}})},
    };
    for (int j = 1; j <= 13; ++j)
        rows.push_back({"gasTypeAscii_1_" + std::to_string(j),
                        expected(label, {8}, {{"TypeCode", 7}, {"Size", 1}, {"TimeFormat", "old"}})});
    check(rows);
}

// The label is written first, so its failure is returned unchanged and nothing after it runs. The
// call list holds put_Label alone, and the view keeps the flags {2, 7} and the type that prepare
// gave it.
TEST_F(Variables, GasTypeLabelFailureSetsNothingElse) {
    constexpr HRESULT Refused = hr(0x80041234);
    prepare("gasTypeAscii_1_7");
    rt::faults().failMember("put_Label", Refused, "VariableItem");
    EXPECT_EQ(Refused, describeVariable("gasTypeAscii_1_7"));
    EXPECT_EQ(std::vector<std::string>{"put_Label"}, callsOn("VariableItem[gasTypeAscii_1_7]"));
    EXPECT_EQ(expected("old label", {2, 7}, OldTypeOnly), view(hart::ItemKindVariable, "gasTypeAscii_1_7"));
}

// ---------------------------------------------------------------------------
// Gas names
// ---------------------------------------------------------------------------

std::string gasName(int i, int j) { return "gasAscii_" + std::to_string(i) + "_" + std::to_string(j); }

// Only an I2 of 1 makes a name valid. gasAscii_1_1's flag of 2 leaves it invalid, as do all the
// flags never set. The label counts names row by row: gasAscii_3_1 gives 4×(3−1)+1 = 9, "gas9".
TEST_F(Variables, EachGasNameIsValidOnlyWhileItsOwnFlagHoldsOne) {
    session->setValue("gasAscii_3_1_flag", Variant::i2(1));
    session->setValue("gasAscii_8_4_flag", Variant::i2(1));
    session->setValue("gasAscii_1_1_flag", Variant::i2(2));
    for (int i = 1; i <= 8; ++i)
        for (int j = 1; j <= 4; ++j) {
            const std::string name = gasName(i, j);
            SCOPED_TRACE(name);
            prepare(name);
            ASSERT_EQ(S_OK, describeVariable(name));
            auto v = expected("gas" + std::to_string(4 * (i - 1) + j), {8},
                              {{"TypeCode", 7}, {"Size", 13}, {"TimeFormat", "old"}});
            v["Validity"] = name == "gasAscii_3_1" || name == "gasAscii_8_4";
            EXPECT_EQ(v, view(hart::ItemKindVariable, name));
        }
}

// The flag is compared with 1 by value, whatever its variant type: I4 1 and R8 1.0 pass, while
// 1.5, 255, 2, 0 and an empty variant fail. The same variable is described again for each case
// without a fresh prepare.
TEST_F(Variables, GasNameValidityComparesTheFlagWithOneByValue) {
    struct Case {
        const char* what;
        Variant flag;
        bool valid;
    } cases[] = {
        {"I2 1", Variant::i2(1), true},
        {"I4 1", Variant::i4(1), true},
        {"R8 1", Variant::r8(1.0), true},
        {"I2 0", Variant::i2(0), false},
        {"I2 2", Variant::i2(2), false},
        {"I4 255", Variant::i4(255), false},
        {"R8 1.5", Variant::r8(1.5), false},
        {"no value", Variant(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Variant flag;
        // The case table is const, so each flag is copied into a local variant before it is stored
        // in the session.
        ASSERT_EQ(S_OK, VariantCopy(&flag, &c.flag));
        session->setValue("gasAscii_5_2_flag", flag);
        ASSERT_EQ(S_OK, describeVariable("gasAscii_5_2"));
        EXPECT_EQ(c.valid, variable("gasAscii_5_2").validity);
    }
}

// The order matters: validity is set true before the flag is read, then set false from the flag's
// value, and only then are the label, class flags and type written.
TEST_F(Variables, GasNamePutsValidityTrueThenLooksItsFlagUp) {
    session->setValue("gasAscii_3_1_flag", Variant::i2(0));
    ASSERT_EQ(S_OK, describeVariable("gasAscii_3_1"));
    // The run involves a single Kernel line, the one that fetches the flag, so the flag is looked
    // up once.
    EXPECT_EQ(1u, rt::trace().count({}, "Kernel"));
    std::vector<std::string> lines;
    for (const auto& line : rt::trace().lines()) {
        if (line.starts_with("ClassFlags")) continue;  // the clearing of all 13 flags
        // Object numbers after '#' differ from run to run, so every "#<digits>" becomes "#" before
        // the lines are compared.
        lines.push_back(std::regex_replace(line, std::regex("#[0-9]+"), "#"));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "VariableItem[gasAscii_3_1].put_Validity(True)",
                         "ItemRef#.Init(\"gasAscii_3_1_flag\", 0)",
                         "Kernel#.GetVariable(ItemRef[gasAscii_3_1_flag:0])",
                         "VariableItem[gasAscii_3_1_flag].get_Value()",
                         "VariableItem[gasAscii_3_1].put_Validity(False)",
                         "VariableItem[gasAscii_3_1].put_Label(\"gas9\")",
                         "VariableItem[gasAscii_3_1].get_ClassFlags()",
                         "VariableItem[gasAscii_3_1].get_ClassFlags()",
                         "VariableItem[gasAscii_3_1].get_Type()",
                         "VariableType#.put_TypeCode(7)",
                         "VariableItem[gasAscii_3_1].get_Type()",
                         "VariableType#.put_Size(13)",
                     }));
}

// When the flag cannot be fetched, the error is returned at once. Validity stays at the true set
// before the lookup, the label and type are left alone, and nothing is added to the session's
// diagnostics.
TEST_F(Variables, GasNameWhoseFlagCannotBeFoundEndsWithValidityTrue) {
    constexpr HRESULT Missing = hr(0x80041234);
    prepare("gasAscii_2_3");
    rt::faults().failMember("GetVariable", Missing);
    EXPECT_EQ(Missing, describeVariable("gasAscii_2_3"));
    auto v = expected("old label", {2, 7}, OldTypeOnly);
    v["Validity"] = true;
    EXPECT_EQ(v, view(hart::ItemKindVariable, "gasAscii_2_3"));
    EXPECT_TRUE(session->diagnostics().empty());
}

}  // namespace
}  // namespace gastest
