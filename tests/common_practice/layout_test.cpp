// The layouts of the twelve common-practice commands as the runtime holds them after one
// description: number, operation, the one transaction's request and reply in wire order
// with their qualifiers, and every response code with its type, stored text and help.
#include "common_practice_fixture.h"

#include <map>

namespace cptest {
namespace {

using enum hart::CommandOperation;

// Every expected reply begins with these two items; renderItem shows a plain variable reference
// with a zero mask and no qualifiers as its bare name.
const Items ReplyHead = {"response_code", "device_status"};
// Builds an expected reply as ReplyHead followed by the command's own items:
// reply({"loop_current"}) gives {"response_code", "device_status", "loop_current"}, and reply({})
// gives just the two head items.
Items reply(Items tail) {
    Items out = ReplyHead;
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// Describes each of the twelve commands on the default device, then checks its number, its
// operation, that it has exactly one transaction numbered 0, and its request and reply lists as
// rendered by list().
TEST_F(CommonPracticeTest, EachCommandHasItsNumberOperationAndItemsInWireOrder) {
    struct Case {
        std::string name;
        int number;
        hart::CommandOperation operation;
        Items request, reply;
    };
    // The rendering of the trim-code reference: its name, a zero mask, and both IsInfo and IsIndex
    // true. It leads the request and reply of commands 80 to 83.
    const std::string code = "device_variable_trim_code info index";
    // Every device-variable item expected here names currentConcentration, the collection that
    // element 0 of both default arrays in Device refers to. Only write_device_variable_trim_point
    // marks TrimPointsSupported as info, and without index.
    const Case cases[] = {
        {"enter_exit_fixed_pv_current_mode", 40, OperationCommand, {"loop_current"}, reply({"loop_current"})},
        {"perform_transmitter_self_test", 41, OperationCommand, {}, reply({})},
        {"perform_master_reset", 42, OperationCommand, {}, reply({})},
        {"set_pv_zero", 43, OperationCommand, {}, reply({})},
        {"trim_pv_current_dac_zero", 45, OperationCommand, {"loop_current"}, reply({"loop_current"})},
        {"trim_pv_current_dac_gain", 46, OperationCommand, {"loop_current"}, reply({"loop_current"})},
        {"write_transmitter_variable_units", 53, OperationWrite,
         {"transmitter_variable_code info index", "currentConcentrationUnits"},
         reply({"transmitter_variable_code info index", "currentConcentrationUnits"})},
        {"write_number_of_response_preambles", 59, OperationWrite, {"response_preambles_H7"},
         reply({"response_preambles_H7"})},
        {"read_device_variable_trim_point", 80, OperationRead, {code},
         reply({code, "currentConcentrationUnits", "currentConcentrationLTP", "currentConcentrationUTP"})},
        {"read_device_variable_trim_guidelines", 81, OperationRead, {code},
         reply({code, "currentConcentrationTrimPointsSupported", "currentConcentrationUnits",
                "currentConcentrationMinimumLTP", "currentConcentrationMaximumLTP", "currentConcentrationMinimumUTP",
                "currentConcentrationMaximumUTP", "currentConcentrationMinSpan"})},
        {"write_device_variable_trim_point", 82, OperationWrite,
         {code, "currentConcentrationTrimPointsSupported info", "currentConcentrationUnits",
          "currentConcentrationValue"},
         reply({code, "currentConcentrationTrimPointsSupported info", "currentConcentrationUnits",
                "currentConcentrationValue"})},
        {"reset_device_variable_trim", 83, OperationCommand, {code}, reply({code})},
    };
    // An ASSERT failure inside this loop returns from the whole test, so the cases after a failing
    // describe are never checked; SCOPED_TRACE adds the command name to every failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(S_OK, describe(c.name));
        const auto j = command(c.name);
        // The -1 default makes a missing key fail the comparison instead of throwing.
        EXPECT_EQ(c.number, j.value("Number", -1));
        // The operation is compared as its integer value because the JSON stores it as a number.
        EXPECT_EQ(static_cast<int>(c.operation), j.value("Operation", -1));
        // Guards the [0] index used below; a count other than one ends the test here.
        ASSERT_EQ(1u, j["Transactions"].size());
        EXPECT_EQ(0, j["Transactions"][0].value("Number", -1));
        // On a shape mismatch, list returns a marker such as "<no list>" or "<not one
        // transaction>", so the failure output shows what went wrong instead of an empty vector.
        EXPECT_EQ(c.request, list(c.name, "Request"));
        EXPECT_EQ(c.reply, list(c.name, "Reply"));
    }
    // Checked once, after all twelve descriptions, so a diagnostic from any command fails here;
    // comparing to Messages{} prints every message that was reported.
    EXPECT_EQ(Messages{}, messages());
}

// The stored texts, keyed by their English text, as the device's DD gives them.
const std::map<std::string, std::string> Texts = {
    {"No specific error", "No specific error|fr|Pas d'erreur sp?cifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
    {"Invalid selection", "Invalid selection|fr|Mauvaise s?lection|de|Ung?ltige Wahl|kt|mukouna senntakudesu"},
    {"Value was too high", "Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu"},
    {"Value was too low", "Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu"},
    {"Too few data bytes received",
     "Too few data bytes received|fr|Trop peu d'octets re?us|de|Zu wenig Datenbytes empfang"
     "|kt|tadasiku tuusinnsaremasenndesita"},
    {"Field device specific error",
     "Field device specific error|fr|Erreur sp?cifique instrument|de|Feldger?te-spez.Fehler|kt|fwi-rudodebaisu era-"},
    {"In write protect mode",
     "In write protect mode|fr|En mode protection d'?criture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
    {"Applied process too high",
     "Applied process too high|fr|Entr?e appliqu?e trop haute|de|Anwendungsproze? zu hoch"
     "|kt|nyuuryokutiga takasugimasu"},
    {"Not in fixed current mode",
     "Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf Festwert"
     "|kt|kotei dennryuumo-doni naltuteimasenn"},
    {"Applied process too low",
     "Applied process too low|fr|Entr?e appliqu?e trop basse|de|Anwendungsproze? z.tief|kt|nyuuryokutiga hikusugimasu"},
    {"Excess correction attempted", "Excess correction attempted"},
    {"In multidrop mode",
     "In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni naltuteimasu"},
    {"Invalid field device variable code",
     "Invalid field device variable code|fr|Mauvais code variable d'instrument|de|Ung?lt.Code:Feldger?te Variable"
     "|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu"},
    {"Invalid unit", "Invalid unit|fr|Mauvaise unit?|de|Ung?lt.phys.Einh|kt|mukouna tannidesu"},
    {"Computational error, values unchanged", "Computational error, values unchanged"},
    {"Span too small",
     "Span too small|fr|Etendue de mesure r?gl?e trop petite|de|Me?sp.zu klein|kt|supannwo hirogetekudasai"},
    {"Access restricted", "Access restricted|fr|Acc?s limit?|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
    {"Device variable not allowed", "Device variable not allowed"},
    {"Busy", "Busy"},
    {"Delayed response initiated", "Delayed response initiated"},
    {"Delayed response running", "Delayed response running"},
    {"Delayed response dead", "Delayed response dead"},
    {"Delayed response conflict", "Delayed response conflict"},
};

// One expected response code: its number, its type as the integer the JSON holds (see the list of
// types below), and the English key into Texts.
struct Code {
    int code, type;
    std::string english;
};
// Types: 0 Success, 1 DataEntryWarning, 3 DataEntryError, 4 ModeError, 5 ProcessError, 6 MiscError.
const std::vector<Code> FixedCurrent = {
    {0, 0, "No specific error"},         {3, 3, "Value was too high"},  {4, 3, "Value was too low"},
    {5, 6, "Too few data bytes received"}, {6, 6, "Field device specific error"}, {7, 4, "In write protect mode"},
    {11, 4, "In multidrop mode"},        {16, 4, "Access restricted"},
};
// FixedCurrent with code 9 added as a ModeError, in ascending code order.
const std::vector<Code> DacTrim = {
    {0, 0, "No specific error"},         {3, 3, "Value was too high"},  {4, 3, "Value was too low"},
    {5, 6, "Too few data bytes received"}, {6, 6, "Field device specific error"}, {7, 4, "In write protect mode"},
    {9, 4, "Not in fixed current mode"}, {11, 4, "In multidrop mode"},  {16, 4, "Access restricted"},
};
// Shared by commands 41 and 42, which expect identical codes.
const std::vector<Code> SelfTest = {
    {0, 0, "No specific error"}, {6, 6, "Field device specific error"}, {16, 4, "Access restricted"}};
// Codes 9 and 10 are ProcessError here.
const std::vector<Code> PvZero = {
    {0, 0, "No specific error"},        {6, 6, "Field device specific error"}, {7, 4, "In write protect mode"},
    {9, 5, "Applied process too high"}, {10, 5, "Applied process too low"},    {16, 4, "Access restricted"},
};
// Codes 11 and 12 are DataEntryError here, while TrimWrite uses code 11 for "Excess correction
// attempted" as MiscError. Code meanings differ from command to command, which is why each command
// has its own table.
const std::vector<Code> Units = {
    {0, 0, "No specific error"},     {5, 6, "Too few data bytes received"}, {6, 6, "Field device specific error"},
    {7, 4, "In write protect mode"}, {11, 3, "Invalid field device variable code"}, {12, 3, "Invalid unit"},
    {16, 4, "Access restricted"},
};
const std::vector<Code> Preambles = {
    {0, 0, "No specific error"},           {3, 3, "Value was too high"},          {4, 3, "Value was too low"},
    {5, 6, "Too few data bytes received"}, {6, 6, "Field device specific error"}, {7, 4, "In write protect mode"},
    {16, 4, "Access restricted"},
};
// Shared by commands 80 and 81. Code 5 is DataEntryError here but MiscError in FixedCurrent,
// because the type is set per command.
const std::vector<Code> TrimRead = {
    {0, 0, "No specific error"}, {5, 3, "Too few data bytes received"}, {17, 3, "Invalid field device variable code"},
    {19, 3, "Device variable not allowed"}, {32, 4, "Busy"},
};
// Twenty-one codes in ascending order. Code 14 is the only DataEntryWarning in any of these
// tables.
const std::vector<Code> TrimWrite = {
    {0, 0, "No specific error"},
    {2, 3, "Invalid selection"},
    {3, 3, "Value was too high"},
    {4, 3, "Value was too low"},
    {5, 3, "Too few data bytes received"},
    {6, 6, "Field device specific error"},
    {7, 4, "In write protect mode"},
    {9, 5, "Applied process too high"},
    {10, 5, "Applied process too low"},
    {11, 6, "Excess correction attempted"},
    {13, 6, "Computational error, values unchanged"},
    {14, 1, "Span too small"},
    {16, 4, "Access restricted"},
    {17, 3, "Invalid field device variable code"},
    {18, 3, "Invalid unit"},
    {19, 3, "Device variable not allowed"},
    {32, 4, "Busy"},
    {33, 4, "Delayed response initiated"},
    {34, 4, "Delayed response running"},
    {35, 4, "Delayed response dead"},
    {36, 4, "Delayed response conflict"},
};
// Each of these twelve codes also appears in TrimWrite with the same type.
const std::vector<Code> TrimReset = {
    {0, 0, "No specific error"},
    {2, 3, "Invalid selection"},
    {5, 3, "Too few data bytes received"},
    {7, 4, "In write protect mode"},
    {16, 4, "Access restricted"},
    {17, 3, "Invalid field device variable code"},
    {19, 3, "Device variable not allowed"},
    {32, 4, "Busy"},
    {33, 4, "Delayed response initiated"},
    {34, 4, "Delayed response running"},
    {35, 4, "Delayed response dead"},
    {36, 4, "Delayed response conflict"},
};

// Each TEST_F runs on a fresh fixture whose SetUp built the default device, so these descriptions
// do not depend on the layout test.
TEST_F(CommonPracticeTest, ResponseCodesCarryTheirTypesStoredTextsAndAnEmptyHelp) {
    // Pairs each command with its expected table; tables are shared by pointer where several
    // commands expect the same codes.
    const std::pair<std::string, const std::vector<Code>*> cases[] = {
        {"enter_exit_fixed_pv_current_mode", &FixedCurrent},
        {"perform_transmitter_self_test", &SelfTest},
        {"perform_master_reset", &SelfTest},
        {"set_pv_zero", &PvZero},
        {"trim_pv_current_dac_zero", &DacTrim},
        {"trim_pv_current_dac_gain", &DacTrim},
        {"write_transmitter_variable_units", &Units},
        {"write_number_of_response_preambles", &Preambles},
        {"read_device_variable_trim_guidelines", &TrimRead},
        {"read_device_variable_trim_point", &TrimRead},
        {"write_device_variable_trim_point", &TrimWrite},
        {"reset_device_variable_trim", &TrimReset},
    };
    for (const auto& [name, codes] : cases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(S_OK, describe(name));
        const auto j = command(name);
        ASSERT_TRUE(j.contains("ResponseCodes"));
        const auto& got = j["ResponseCodes"];
        // The sizes must match before got[k] is indexed below. The comparison is positional, so
        // the runtime must hold the codes in the same ascending order as the table.
        ASSERT_EQ(codes->size(), got.size());
        for (std::size_t k = 0; k < codes->size(); ++k) {
            const auto& want = (*codes)[k];
            // Adds the code number to the failure message, next to the command name from the outer
            // trace.
            SCOPED_TRACE(want.code);
            EXPECT_EQ(want.code, got[k].value("Code", -1));
            EXPECT_EQ(want.type, got[k].value("Type", -1));
            // Texts.at throws if a key is missing; every English key used in the tables above is
            // present in Texts.
            EXPECT_EQ(Texts.at(want.english), got[k].value("Description", std::string("<none>")));
            EXPECT_EQ("", got[k].value("Help", std::string("<none>")));
        }
    }
}

}  // namespace
}  // namespace cptest
