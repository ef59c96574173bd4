// Every device command as described: number, operation, transactions with request and reply
// items in wire order and their qualifiers, and the response codes with types and exact
// texts; and that only the gas-table read consults Kernel.
#include "device_commands_fixture.h"

namespace devcmd {
namespace {

// The text every command carries as response code 0, with type 0.
const std::string Code0 =
    "No specific error|fr|Pas d'erreur sp?cifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn";

// Device codes: the entry at index k becomes code k+1 with type 3.
const Items E1 = {"Error|ru|Ошибка"};
const Items E2 = {"Error|ru|Ошибка", "Invalid Identifier|ru|Неверный идентификатор"};
// Fifteen texts, giving codes 1 to 15 for authorize and read_device_state.
const Items E15 = {
    "Buffer overload|ru|Переполнение входного буфера",
    "Not Used|ru|Не используется",
    "Checksum error|ru|Ошибка контрольной суммы",
    "Frame error|ru|Ошибка фрейма",
    "Input register overload|ru|Переполнение входного регистра",
    "Parity error|ru|Ошибка четности",
    "Erro type (connection error 1)|ru|Тип ошибки (1 ошибка связи)",
    "PV out of range|ru|Первичная переменная вышла за диапазон",
    "PV error|ru|Ошибка первичной переменной",
    "Saturation flag|ru|насыщение",
    "Fixed current mode, maintenance|ru|Режим фиксированного тока, сервисный режим",
    "Reserve|ru|Резерв",
    "Reserve|ru|Резерв",
    "Configuration Changed Flag|ru|изменение конфигурации",
    "Not Used|ru|Не используется",
};
// For commands that carry only code 0.
const Items None = {};

// One transaction's request and reply as renderItem writes them.
struct Tx {
    Items request, reply;
};
struct Layout {
    std::string name;
    int number, operation;
    std::vector<Tx> transactions;
    // A reference, so it must name one of the namespace-scope lists above, which outlive the
    // table.
    const Items& set;  // the device's own codes after code 0
};

// Prepends the two items with which every reply in these layouts begins.
Items status(Items data) {
    data.insert(data.begin(), {"response_code", "device_status"});
    return data;
}

// Group 1 matches the fixture's default setNumber of 0, which selects element 0.
Items gasNames(int group) {
    Items out;
    for (int place = 1; place <= 4; ++place)
        out.push_back("gasAscii_" + std::to_string(group) + "_" + std::to_string(place));
    return out;
}
// The 52 bytes in run-major order, the order they take in read_gas's second reply.
Items gasBytes() {
    Items out;
    for (int run = 1; run <= 4; ++run)
        for (int k = 1; k <= 13; ++k) out.push_back("gas_uint_" + std::to_string(run) + "_" + std::to_string(k));
    return out;
}

const Items Thresholds = {"thresholdLevel",  "hysteresis1Value", "hysteresis2Value", "hysteresis3Value",
                          "threshold1Value", "threshold2Value",  "threshold3Value"};
const Items InfoGas = {"infoGasAscii", "infoGasCoeffFloat", "infoGasMode"};
const Items Lamp = {"lampDuration", "lampPeriod"};

// Built once on first use, in the same order as DeviceCommands. The numbers are not contiguous:
// 133, 135..139 and others are absent. "I2:n" is a constant request or reply item, not a variable.
const std::vector<Layout>& layouts() {
    static const std::vector<Layout> all = {
        {"read_gas_type", 128, 0, {{{}, status({"gasTypeAscii"})}}, None},
        {"read_gas", 129, 0,
         {{{"setNumber info"}, status(gasNames(1))}, {{"setNumber info"}, status(gasBytes())}}, None},
        {"write_gas_type", 130, 1, {{{"gasTypeAscii_write"}, status({"gasTypeAscii"})}}, None},
        {"read_available_units", 131, 0, {{{}, status({"availableUnits"})}}, None},
        {"read_calibration_gas", 132, 0, {{{}, status({"target_gas", "main_gas"})}}, None},
        {"factory_settings_reset", 134, 2, {{{}, status({})}}, None},
        {"authorize", 140, 2,
         {{{"password info", "authorizationMode info"}, status({"passwordConfirmation", "isMasterPassword"})}}, E15},
        {"write_info_gas", 144, 1, {{InfoGas, status(InfoGas)}}, E1},
        {"read_info_gas", 145, 0, {{{}, status(InfoGas)}}, None},
        {"compute_left_sensor_resource", 146, 2, {{{}, status({})}}, E1},
        {"read_sensor_info", 147, 0, {{{}, status({"sensorState", "SWrevisionAscii", "connectionQuality"})}}, None},
        {"read_lamp_state", 163, 0, {{{}, status(Lamp)}}, None},
        {"write_lamp_state", 164, 1, {{Lamp, status(Lamp)}}, E1},
        {"read_device_state", 165, 0,
         {{{}, status({"operatingTime", "sensorResource", "sensorTypeASCII"})},
          {{},
           status({"operatingTime", "sensorResource", "sensorTypeByte1", "sensorTypeByte2", "sensorTypeByte3",
                   "dummyAsciiOf7"})}},
         E15},
        {"write_thresholds", 166, 1, {{Thresholds, status(Thresholds)}}, E1},
        {"read_thresholds", 167, 0, {{{}, status(Thresholds)}}, None},
        {"read_service_variables", 168, 0,
         {{{}, status({"deadZoneV", "valuedUpperValue", "measuredUpperValue", "point20mAV"})}}, None},
        {"write_service_variables", 169, 1,
         {{{"I2:0", "deadZoneV"}, status({"I2:0", "deadZoneV"})},
          {{"I2:1", "valuedUpperValue"}, status({"I2:1", "valuedUpperValue"})},
          {{"I2:2", "measuredUpperValue"}, status({"I2:2", "measuredUpperValue"})},
          {{"I2:3", "point20mAV"}, status({"I2:3", "point20mAV"})}},
         E2},
        {"read_internal_timer", 170, 0, {{{}, status({"internal_timer"})}}, None},
        {"resetTimer", 171, 2, {{{"resetId"}, status({"resetId"})}}, E2},
    };
    return all;
}

TEST_F(DeviceCommandsTest, EveryCommandHasItsLayoutAndResponseCodes) {
    // Guards against a command lacking a layout, since the loop runs over layouts only.
    ASSERT_EQ(DeviceCommands.size(), layouts().size());
    for (const auto& l : layouts()) {
        SCOPED_TRACE(l.name);
        // Cleared for each command, so the Kernel counts below cover only this command's
        // description.
        rt::trace().clear();
        ASSERT_EQ(S_OK, describe(l.name));
        const json c = command(l.name);
        EXPECT_EQ(l.number, c.value("Number", -1));
        EXPECT_EQ(l.operation, c.value("Operation", -1));

        ASSERT_EQ(l.transactions.size(), c["Transactions"].size());
        for (std::size_t t = 0; t < l.transactions.size(); ++t) {
            const json& tx = c["Transactions"][t];
            // Each transaction's number equals its position, starting at 0.
            EXPECT_EQ(static_cast<int>(t), tx.value("Number", -1));
            EXPECT_EQ(l.transactions[t].request, renderList(tx, "Request")) << "transaction " << t;
            EXPECT_EQ(l.transactions[t].reply, renderList(tx, "Reply")) << "transaction " << t;
        }

        Items codes, texts, helps;
        for (const auto& rc : c.value("ResponseCodes", json::array())) {
            // Written as "Code:Type", with "null" where a field is missing. Code 0 carries type 0,
            // and each device code carries type 3.
            codes.push_back(rc.value("Code", json()).dump() + ":" + rc.value("Type", json()).dump());
            texts.push_back(rc.value("Description", "<none>"));
            helps.push_back(rc.value("Help", "<none>"));
        }
        Items wantCodes = {"0:0"}, wantTexts = {Code0};
        for (std::size_t k = 0; k < l.set.size(); ++k) {
            wantCodes.push_back(std::to_string(k + 1) + ":3");
            wantTexts.push_back(l.set[k]);
        }
        EXPECT_EQ(wantCodes, codes);
        EXPECT_EQ(wantTexts, texts);
        // Every response code carries an empty help text, not a missing one.
        EXPECT_EQ(Items(wantCodes.size(), ""), helps);

        // read_gas is left out because it resolves its references through Kernel calls.
        if (l.name != "read_gas") {
            EXPECT_EQ(0u, rt::trace().count("", "Kernel")) << "only read_gas looks anything up";
            EXPECT_EQ(0u, rt::trace().count("", "ComponentModel"));
        }
    }
    // No command draws a report when the default gas table is in place.
    EXPECT_TRUE(reports().empty());
}

// Each description appends its transactions to those the command holds and puts a new
// response-code list in place of the old one.
TEST_F(DeviceCommandsTest, DescribingAgainAppendsTransactionsAndReplacesResponseCodes) {
    // The second description appends four more transactions, numbered again from 0, so transaction
    // 4 has number 0. Its codes replace the first list, leaving 1 + 2 codes rather than 6.
    ASSERT_EQ(S_OK, describe("write_service_variables"));
    ASSERT_EQ(S_OK, describe("write_service_variables"));
    const json c = command("write_service_variables");
    ASSERT_EQ(8u, c["Transactions"].size());
    EXPECT_EQ(0, c["Transactions"][4]["Number"]);
    EXPECT_EQ(3u, c["ResponseCodes"].size());
}

}  // namespace
}  // namespace devcmd
