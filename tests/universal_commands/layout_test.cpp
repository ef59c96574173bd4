// Every universal command as described with this device's arrays and collections: number,
// operation, transaction, request and reply items in wire order with their masks,
// constants and qualifiers, and the response codes with their types and texts.
#include "commands_fixture.h"

#include <map>

namespace cmdtest {
namespace {

using Items = std::vector<std::string>;

// One command's expected description. Request and reply hold items in renderItem's format, and
// codes hold "code:type" as view builds it.
struct Layout {
    std::string name;
    int number;
    int operation;
    Items request;
    Items reply;
    Items codes;  // "code:type" in list order
};

// Identity fields shared by the replies of commands 0 and 11. Two of them split one byte with
// masks 0xF8 (upper five bits) and 0x07 (lower three bits).
const Items IdentityCommon = {"request_preambles", "universal_revision", "transmitter_revision",
                              "software_revision", "hardware_revision &0xF8", "physical_signaling_code &0x07",
                              "device_flags", "device_id"};

// Joins the parts in argument order, keeping duplicates.
Items concat(std::initializer_list<Items> parts) {
    Items out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One device-variable slot of command 9's reply: the code item marked info and index, then the
// variable's classification, units and value, then three status items. Their masks 0xC0, 0x30 and
// 0x0F take bits 7-6, 5-4 and 3-0. For example, slot(2, "sensorTemperature") starts with
// "device_variable_code_2 info index".
Items slot(int k, const std::string& device) {
    return {"device_variable_code_" + std::to_string(k) + " info index",
            device + "Classification",
            device + "Units",
            device + "Value",
            device + "DataQuality &0xC0",
            device + "LimitStatus &0x30",
            device + "FamilyStatus &0x0F"};
}

// Every reply begins with these two items.
const Items Status = {"response_code", "device_status"};
const Items ReadCodes = {"0:0", "6:6", "16:4"};
const Items WriteCodes = {"0:0", "5:6", "6:6", "7:4", "16:4"};

// Entries follow UniversalCommands order, which is why command 11 comes before 8. Replies are in
// wire order: "Nothing" marks a reference to no item, and "I2:254" and "I2:255" are constants.
const std::vector<Layout> Layouts = {
    {"read_unique_identifier", 0, 0, {},
     concat({Status, {"I2:254", "device_type"}, IdentityCommon,
             {"response_preambles_H7", "max_num_device_variables_H7", "config_change_counter_H7",
              "extended_fld_device_status_H7", "manufacturer_id", "private_label_distributor_H7",
              "device_profile_H7"}}),
     ReadCodes},
    {"read_pv", 1, 0, {}, concat({Status, {"currentConcentrationUnits", "currentConcentrationValue"}}),
     {"0:0", "6:6", "8:2", "16:4"}},
    {"read_pv_current_and_percent_range", 2, 0, {}, concat({Status, {"loop_current", "percentRange"}}),
     {"0:0", "6:6", "8:2", "16:4"}},
    {"read_dynamic_variables_and_pv_current", 3, 0, {}, concat({Status, {"loop_current"}}),
     {"0:0", "6:6", "8:2", "16:4"}},
    {"write_polling_address", 6, 1, {"polling_address", "loop_current_mode"},
     concat({Status, {"polling_address", "loop_current_mode"}}), {"0:0", "2:3", "5:6", "6:6", "7:4", "16:4"}},
    {"read_loop_configuration", 7, 0, {}, concat({Status, {"polling_address", "loop_current_mode"}}),
     {"0:0", "16:4"}},
    {"read_unique_identifier_with_tag", 11, 2, {"tag"},
     concat({Status, {"I2:254", "manufacturer_id", "device_type"}, IdentityCommon}), {"0:0", "5:6", "6:6", "16:4"}},
    {"read_dynamic_variable_classification", 8, 0, {},
     concat({Status, {"currentConcentrationClassification", "Nothing", "Nothing", "Nothing"}}), {"0:0", "16:4"}},
    {"read_device_variables_and_status", 9, 0,
     {"device_variable_code_1 info index", "device_variable_code_2 info index", "device_variable_code_3 info index",
      "device_variable_code_4 info index"},
     concat({Status, {"extended_fld_device_status"}, slot(1, "currentConcentration"), slot(2, "sensorTemperature"),
             slot(3, "currentConcentration"), slot(4, "sensorTemperature")}),
     {"0:0", "2:3", "5:3", "6:6", "8:2", "14:2", "16:4", "30:2"}},
    {"read_message", 12, 0, {}, concat({Status, {"message"}}), ReadCodes},
    {"read_tag_descriptor_date", 13, 0, {}, concat({Status, {"tag", "descriptor", "date"}}), ReadCodes},
    {"read_pv_sensor_info", 14, 0, {},
     concat({Status,
             {"currentConcentrationSerialNumber", "currentConcentrationUnits &0xFF", "currentConcentrationUsl",
              "currentConcentrationLsl", "currentConcentrationMinSpan"}}),
     ReadCodes},
    {"read_pv_output_info", 15, 0, {},
     concat({Status,
             {"loop_alarm_code", "transfer_function", "I2:255", "Nothing", "Nothing", "currentConcentrationDamping",
              "write_protect", "private_label_distributor", "loop_flags"}}),
     ReadCodes},
    {"read_final_assembly_number", 16, 0, {}, concat({Status, {"final_assembly_number"}}), ReadCodes},
    {"write_message", 17, 1, {"message"}, concat({Status, {"message"}}), WriteCodes},
    {"write_tag_descriptor_date", 18, 1, {"tag", "descriptor", "date"},
     concat({Status, {"tag", "descriptor", "date"}}), WriteCodes},
    {"write_final_assembly_number", 19, 1, {"final_assembly_number"}, concat({Status, {"final_assembly_number"}}),
     WriteCodes},
    {"read_long_tag", 20, 0, {}, concat({Status, {"longTag"}}), {"0:0", "16:4", "32:4"}},
    {"write_long_tag", 22, 1, {"longTag"}, concat({Status, {"longTag"}}),
     {"0:0", "5:3", "6:6", "7:4", "16:4", "32:4", "33:4", "34:4", "35:4", "36:4"}},
};

// A layout reads as its command's name in test listings.
void PrintTo(const Layout& layout, std::ostream* os) { *os << layout.name; }

// Each Layout becomes one test instance, and each instance builds its own session.
class CommandLayout : public CommandsTest, public ::testing::WithParamInterface<Layout> {};

// Exactly one transaction numbered 0 is expected, with a request list that is put even when the
// command sends nothing.
TEST_P(CommandLayout, DescribesNumberOperationItemsAndCodes) {
    const Layout& expected = GetParam();
    build();
    ASSERT_EQ(S_OK, describe(expected.name));
    CommandView v = view(command(expected.name));
    EXPECT_EQ(expected.number, v.number);
    EXPECT_EQ(expected.operation, v.operation);
    ASSERT_EQ(1u, v.transactions.size());
    const auto& tx = v.transactions[0];
    EXPECT_EQ(0, tx.number);
    EXPECT_TRUE(tx.hasRequest) << "the request list is set even when empty";
    EXPECT_EQ(expected.request, tx.request);
    EXPECT_EQ(expected.reply, tx.reply);
    EXPECT_EQ(expected.codes, v.codes);
    // Comparing against an engaged empty string makes an unset help fail.
    for (const auto& help : v.helps) EXPECT_EQ(std::optional<std::u16string>(u""), help);
}

// The name generator makes the command name the instance suffix, e.g.
// Universal/CommandLayout.DescribesNumberOperationItemsAndCodes/read_pv.
INSTANTIATE_TEST_SUITE_P(Universal, CommandLayout, ::testing::ValuesIn(Layouts),
                         [](const auto& info) { return info.param.name; });

// The standard response texts, joined from their language segments as the DD gives them.
TEST_F(CommandsTest, ResponseCodesCarryTheStandardTexts) {
    // Only en is required. joined appends de and kt whenever fr is set, so a text gives either all
    // three other languages or none of them.
    struct Text {
        const char16_t *en, *fr = nullptr, *de = nullptr, *kt = nullptr;
    };
    // Codes 14, 30 and 32 to 36 carry English only.
    const std::map<int, Text> standard = {
        {0, {u"No specific error", u"Pas d'erreur sp?cifique", u"Kein spez.Fehler", u"tokuteino era-ha arimasenn"}},
        {2, {u"Invalid selection", u"Mauvaise s?lection", u"Ung?ltige Wahl", u"mukouna senntakudesu"}},
        {5, {u"Too few data bytes received", u"Trop peu d'octets re?us", u"Zu wenig Datenbytes empfang",
             u"tadasiku tuusinnsaremasenndesita"}},
        {6, {u"Field device specific error", u"Erreur sp?cifique instrument", u"Feldger?te-spez.Fehler",
             u"fwi-rudodebaisu era-"}},
        {7, {u"In write protect mode", u"En mode protection d'?criture", u"Schreibschutz aktiv",
             u"kakikomikinnsi mo-do"}},
        {8, {u"Update fail", u"La mise ? jour a ?chou?", u"Fehlerbehebung", u"altupude-toni siltupaisimasita"}},
        {14, {u"Dynamic Variables Returned for Device Variables"}},
        {16, {u"Access restricted", u"Acc?s limit?", u"Zugriff eingeschr", u"siyouseigennsareteimasu"}},
        {30, {u"Command Response Truncated"}},
        {32, {u"Busy"}},
        {33, {u"Delayed response initiated"}},
        {34, {u"Delayed response running"}},
        {35, {u"Delayed response dead"}},
        {36, {u"Delayed response conflict"}},
    };
    // The result has the shape "en|fr|…|de|…|kt|…"; code 32 gives just "Busy".
    auto joined = [](const Text& t) {
        std::u16string s = t.en;
        if (t.fr) s += std::u16string(u"|fr|") + t.fr + u"|de|" + t.de + u"|kt|" + t.kt;
        return s;
    };
    // All nineteen commands are described one after another in a single session.
    build();
    std::map<int, int> seen;
    for (const auto& name : UniversalCommands) {
        ASSERT_EQ(S_OK, describe(name)) << name;
        CommandView v = view(command(name));
        for (std::size_t i = 0; i < v.codes.size(); ++i) {
            // stoi stops at the colon, so "16:4" gives 16.
            int code = std::stoi(v.codes[i]);
            // A code outside the standard table stops the test.
            ASSERT_TRUE(standard.count(code)) << name << " code " << code;
            EXPECT_EQ(joined(standard.at(code)), v.texts[i]) << name << " code " << code;
            ++seen[code];
        }
    }
    // Only the number of distinct codes is compared, so each of the 14 standard codes must appear
    // in at least one command.
    EXPECT_EQ(standard.size(), seen.size()) << "every standard text is used by some command";
}

}  // namespace
}  // namespace cmdtest
