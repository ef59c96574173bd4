// The fixture of the common-practice command tests: a runtime session with the twelve
// commands, the arrays transmitter_variables and dynamic_variables, the collections of the
// two device variables and the index variables registered by hand as this device has them;
// a describe call through the command dispatcher and a compact read-back of a description.
#pragma once

#include "runtime/json_view.h"
#include "support/command_dispatch.h"
#include "support/runtime_fixture.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace cptest {

using rt::Session;
using Items = std::vector<std::string>;
using Messages = std::vector<std::string>;

inline const std::vector<std::string> CommonPracticeCommands = {
    "enter_exit_fixed_pv_current_mode",     "perform_transmitter_self_test",
    "perform_master_reset",                 "set_pv_zero",
    "trim_pv_current_dac_zero",             "trim_pv_current_dac_gain",
    "write_transmitter_variable_units",     "write_number_of_response_preambles",
    "read_device_variable_trim_guidelines", "read_device_variable_trim_point",
    "write_device_variable_trim_point",     "reset_device_variable_trim",
};

// The members of a device variable's collection that these commands reach; `v` is the
// variable's prefix ("currentConcentration", "sensorTemperature").
inline std::vector<Session::Member> deviceVariableMembers(const std::string& v) {
    return {
        {"DIGITAL_VALUE", v + "Value"},
        {"DIGITAL_UNITS", v + "Units"},
        {"TRIM_POINT_SUPPORT", v + "TrimPointsSupported"},
        {"TRIM_POINT_UNITS", v + "Units"},
        {"MINIMUM_LOWER_TRIM_POINT", v + "MinimumLTP"},
        {"MAXIMUM_LOWER_TRIM_POINT", v + "MaximumLTP"},
        {"MINIMUM_UPPER_TRIM_POINT", v + "MinimumUTP"},
        {"MAXIMUM_UPPER_TRIM_POINT", v + "MaximumUTP"},
        {"MINIMUM_TRIM_DIFFERENTIAL", v + "MinSpan"},
        {"LOWER_TRIM_POINT", v + "LTP"},
        {"UPPER_TRIM_POINT", v + "UTP"},
    };
}

// The device data as a test wants it; `edit` may change the members of a collection.
struct Device {
    Variant trimCode = Variant::ui1(0);
    Variant transmitterCode = Variant::ui1(0);
    bool withTrimCode = true;
    bool withTransmitterArray = true;
    std::vector<Session::Element> transmitter = {{0, "currentConcentration_collection"},
                                                 {3, "sensorTemperature_collection"}};
    std::vector<Session::Element> dynamic = {{0, "currentConcentration_collection"}};
    std::function<void(const std::string& collection, std::vector<Session::Member>&)> edit;
};

// The message of a failed reference of these commands: "<path>:<line>,<column>: <reason>".
inline std::string message(int line, int column, const std::string& reason) {
    char position[16];
    std::snprintf(position, sizeof position, "%4d,%3d", line, column);
    return std::string(R"(C:\\Orvel_v14_tulo\\import\\Orvel_COMMON7_rev1.DDL:)") + position + ": " + reason;
}
inline const std::string Nothing = "reference evaluates to Nothing";
inline const std::string NotVariable = "reference must evaluate to variable";

// A data item as read back: "name", "name:kind" for a non-variable, "Nothing", with " &0x0F"
// for a non-zero mask and " info", " index" for the qualifiers; what a reference item should
// not carry is marked.
inline std::string renderItem(const nlohmann::ordered_json& d) {
    if (d.value("Kind", -1) != hart::DataItemReference) return "<kind " + d.value("Kind", nlohmann::ordered_json()).dump() + ">";
    if (!d.contains("Reference")) return "<no reference put>";
    std::string out;
    const auto& ref = d["Reference"];
    if (ref.is_null()) {
        out = "Nothing";
    } else {
        out = ref["name"].get<std::string>();
        if (ref["kind"] != hart::ItemKindVariable) out += ":" + ref["kind"].dump();
    }
    if (!d.contains("Mask")) out += " <no mask>";
    else if (d["Mask"] != 0) out += " &" + d["Mask"].dump();
    if (d.contains("Constant")) out += " <Constant>";
    if (d.contains("IsInfo")) out += d["IsInfo"].get<bool>() ? " info" : " info=False";
    if (d.contains("IsIndex")) out += d["IsIndex"].get<bool>() ? " index" : " index=False";
    return out;
}

class CommonPracticeTest : public rt_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        build();
    }

    void build(const Device& device = {}) {
        session = std::make_unique<Session>();
        for (const auto& name : CommonPracticeCommands) session->addCommand(name);
        for (const std::string v : {"currentConcentration", "sensorTemperature"}) {
            auto members = deviceVariableMembers(v);
            if (v == "currentConcentration") members.push_back({"ANALOG_VALUE", "loop_current"});
            for (const auto& m : members)
                if (m.kind == hart::ItemKindVariable && !session->item(m.kind, m.item)) session->addVariable(m.item);
            const std::string collection = v + "_collection";
            if (device.edit) device.edit(collection, members);
            session->addCollection(collection, members);
        }
        session->addMenu("some_menu");
        if (device.withTransmitterArray) session->addArray("transmitter_variables", device.transmitter);
        session->addArray("dynamic_variables", device.dynamic);
        if (device.withTrimCode) session->addVariable("device_variable_trim_code", device.trimCode);
        session->addVariable("transmitter_variable_code", device.transmitterCode);
        for (const char* v : {"response_code", "device_status", "response_preambles_H7"}) session->addVariable(v);
        rt::trace().clear();
        rt::faults().reset();
    }

    // Describes the command through DispatchCmdAttrs; the HRESULT of the description.
    HRESULT describe(const std::string& name) { return rt_test::DescribeCommand(*session, name); }

    nlohmann::ordered_json command(const std::string& name) const {
        return rt::ToJson(session->item(hart::ItemKindCommand, name).get());
    }

    // The request or reply of the command's only transaction, rendered in list order.
    Items list(const std::string& name, const char* side) const {
        const auto c = command(name);
        if (!c.contains("Transactions") || c["Transactions"].size() != 1) return {"<not one transaction>"};
        const auto& t = c["Transactions"][0];
        if (!t.contains(side)) return {"<no list>"};
        Items out;
        for (const auto& d : t[side]) out.push_back(renderItem(d));
        return out;
    }

    // The messages reported to the session's DiagnosticSink, in order.
    Messages messages() const {
        Messages out;
        for (const auto& m : session->diagnostics()) out.push_back(rt::utf8(m));
        return out;
    }
};

}  // namespace cptest
