// The fixture of the universal-command tests: a runtime session with the commands, the
// device-variable arrays and their collections registered by hand as this device has them,
// a describe call through the command dispatcher, a compact read-back of what a command
// description left on its CommandItem, and at the end the proof that nothing is left alive.
#pragma once

#include "core/dispatch.h"
#include "runtime/runtime.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace cmdtest {

using rt::Session;

// The universal-commands source path as a message starts with it.
inline const std::string Univ = R"(C:\\Orvel_v14_tulo\\import\\Orvel_UNIV5_rev1.DDL)";
// `position` is "line,column" as the message aligns them (" 793, 78").
inline std::string nothingAt(const std::string& position) {
    return Univ + ":" + position + ": reference evaluates to Nothing";
}
inline std::string notVariableAt(const std::string& position) {
    return Univ + ":" + position + ": reference must evaluate to variable";
}

// The collections of the two device variables, as far as the universal commands reach them.
inline const std::vector<Session::Member> ConcentrationMembers = {
    {"CLASSIFICATION", "currentConcentrationClassification"},
    {"SENSOR_SERIAL_NUMBER", "currentConcentrationSerialNumber"},
    {"DIGITAL_UNITS", "currentConcentrationUnits"},
    {"DIGITAL_VALUE", "currentConcentrationValue"},
    {"DATA_QUALITY", "currentConcentrationDataQuality"},
    {"LIMIT_STATUS", "currentConcentrationLimitStatus"},
    {"DEVICE_FAMILY_STATUS", "currentConcentrationFamilyStatus"},
    {"UPPER_SENSOR_LIMIT", "currentConcentrationUsl"},
    {"LOWER_SENSOR_LIMIT", "currentConcentrationLsl"},
    {"MINIMUM_SPAN", "currentConcentrationMinSpan"},
    {"DAMPING_VALUE", "currentConcentrationDamping"},
};
inline const std::vector<Session::Member> TemperatureMembers = {
    {"CLASSIFICATION", "sensorTemperatureClassification"},
    {"DIGITAL_UNITS", "sensorTemperatureUnits"},
    {"DIGITAL_VALUE", "sensorTemperatureValue"},
    {"DATA_QUALITY", "sensorTemperatureDataQuality"},
    {"LIMIT_STATUS", "sensorTemperatureLimitStatus"},
    {"DEVICE_FAMILY_STATUS", "sensorTemperatureFamilyStatus"},
};

struct DeviceArrays {
    std::vector<Session::Element> transmitter = {{0, "currentConcentration_collection"},
                                                 {3, "sensorTemperature_collection"}};
    std::vector<Session::Element> dynamic = {{0, "currentConcentration_collection"}};
    std::vector<Session::Member> concentration = ConcentrationMembers;
    std::vector<Session::Member> temperature = TemperatureMembers;
    int codes[4] = {0, 3, 0, 3};  // device_variable_code_1 .. 4
    bool withArrays = true;
};

// A data item as read back: "name", "name &0xF8", "Nothing", "I2:254", with " info",
// " index" for the qualifiers; anything set that the item's kind should not carry is marked.
std::string renderItem(hart::DataItem* item);

struct TransactionView {
    std::optional<std::int32_t> number;
    bool hasRequest = false, hasReply = false;
    std::vector<std::string> request, reply;
};
struct CommandView {
    std::optional<std::int32_t> number, operation;
    std::vector<TransactionView> transactions;
    bool hasResponseCodes = false;
    std::vector<std::string> codes;         // "code:type"
    std::vector<std::u16string> texts;      // descriptions, in list order
    std::vector<std::optional<std::u16string>> helps;
};
CommandView view(rt::CommandItemObject* command);

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh session with every universal command registered and the arrays as given.
    void build(const DeviceArrays& arrays = {});
    // Describes the command through DispatchCmdAttrs; the HRESULT of the description.
    HRESULT describe(const std::string& name);
    rt::CommandItemObject* command(const std::string& name) {
        return session->itemAs<rt::CommandItemObject>(hart::ItemKindCommand, name);
    }
    std::vector<std::string> reports() const;

    std::optional<rt::RuntimeClasses> classes_;
    std::optional<Session> session;

private:
    long strings_ = 0;
};

// The item names of the nineteen universal commands, in registration order.
extern const std::vector<std::string> UniversalCommands;

}  // namespace cmdtest
