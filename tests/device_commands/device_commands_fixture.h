// The fixture of the device-command tests: a runtime session with the device's commands
// 128 to 171 and its gas table (table_of_gases, the eight gas-group collections and their
// variables) registered by hand, a describe call through the command dispatcher, and a
// compact read-back of a command description as the runtime holds it.
#pragma once

#include "runtime/json_view.h"
#include "support/command_dispatch.h"
#include "support/runtime_fixture.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace devcmd {

using rt::Session;
using json = nlohmann::ordered_json;
using Items = std::vector<std::string>;

inline const std::vector<std::string> DeviceCommands = {
    "read_gas_type",         "read_gas",         "write_gas_type",     "read_available_units",
    "read_calibration_gas",  "factory_settings_reset", "authorize",   "write_info_gas",
    "read_info_gas",         "compute_left_sensor_resource", "read_sensor_info", "read_lamp_state",
    "write_lamp_state",      "read_device_state", "write_thresholds",  "read_thresholds",
    "read_service_variables", "write_service_variables", "read_internal_timer", "resetTimer",
};

// The gas table as the device's DD builds it; `edit` may change the members of a group.
struct GasTable {
    Variant setNumber = Variant::ui1(0);
    bool withArray = true;
    bool withSetNumber = true;
    std::function<void(int group, std::vector<Session::Member>&)> edit;
};

inline std::vector<Session::Member> gasGroupMembers(int group) {
    std::vector<Session::Member> members;
    for (int place = 1; place <= 4; ++place)
        members.push_back({"GAS" + std::to_string(place),
                           "gasAscii_" + std::to_string(group) + "_" + std::to_string(place)});
    for (int run = 1; run <= 4; ++run)
        for (int k = 1; k <= 13; ++k) {
            const std::string suffix = std::to_string(run) + "_" + std::to_string(k);
            members.push_back({"GAS_UINT_" + suffix, "gas_uint_" + suffix});
        }
    return members;
}

// A data item as read back: "name", "Nothing", "I2:3", with " &0x0F" for a non-zero mask and
// " info", " index" for the qualifiers; anything put that its kind should not carry is marked.
inline std::string renderItem(const json& d) {
    if (!d.contains("Kind")) return "<no kind>";
    std::string out;
    if (d["Kind"] == hart::DataItemConstant) {
        const auto& c = d.value("Constant", json());
        out = c.is_object() ? c["vt"].get<std::string>() + ":" + c["value"].dump() : "<no constant>";
        for (const char* extra : {"Reference", "Mask", "IsInfo", "IsIndex"})
            if (d.contains(extra)) out += std::string(" <") + extra + ">";
        return out;
    }
    if (d["Kind"] != hart::DataItemReference) return "<kind " + d["Kind"].dump() + ">";
    if (!d.contains("Reference")) return "<no reference put>";
    const auto& ref = d["Reference"];
    if (ref.is_null()) {
        out = "Nothing";
    } else {
        out = ref["name"].get<std::string>();
        if (ref["kind"] != hart::ItemKindVariable) out += ":" + ref["kind"].dump();
    }
    if (!d.contains("Mask")) {
        out += " <no mask>";
    } else if (d["Mask"] != 0) {
        char buf[16];
        std::snprintf(buf, sizeof buf, " &0x%02X", d["Mask"].get<unsigned>());
        out += buf;
    }
    if (d.contains("Constant")) out += " <Constant>";
    if (d.contains("IsInfo")) out += d["IsInfo"].get<bool>() ? " info" : " info=False";
    if (d.contains("IsIndex")) out += d["IsIndex"].get<bool>() ? " index" : " index=False";
    return out;
}

inline Items renderList(const json& transaction, const char* side) {
    Items out;
    if (!transaction.contains(side)) return {"<no list>"};
    for (const auto& d : transaction[side]) out.push_back(renderItem(d));
    return out;
}

class DeviceCommandsTest : public rt_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        build();
    }

    // A fresh session with the device commands and the gas table as given.
    void build(const GasTable& table = {}) {
        session = std::make_unique<Session>();
        for (const auto& name : DeviceCommands) session->addCommand(name);
        for (int group = 1; group <= 8; ++group)
            for (int place = 1; place <= 4; ++place)
                session->addVariable("gasAscii_" + std::to_string(group) + "_" + std::to_string(place));
        for (int run = 1; run <= 4; ++run)
            for (int k = 1; k <= 13; ++k)
                session->addVariable("gas_uint_" + std::to_string(run) + "_" + std::to_string(k));
        if (table.withSetNumber) session->addVariable("setNumber", table.setNumber);
        std::vector<Session::Element> elements;
        for (int group = 1; group <= 8; ++group) {
            auto members = gasGroupMembers(group);
            if (table.edit) table.edit(group, members);
            const std::string collection = "gas_str" + std::to_string(group);
            session->addCollection(collection, members);
            elements.push_back({4 * (group - 1), collection});
        }
        if (table.withArray) session->addArray("table_of_gases", elements);
        rt::trace().clear();
        rt::faults().reset();
    }

    // Describes the command through DispatchCmdAttrs; the HRESULT of the description.
    HRESULT describe(const std::string& name) { return rt_test::DescribeCommand(*session, name); }

    json command(const std::string& name) const {
        return rt::ToJson(session->item(hart::ItemKindCommand, name).get());
    }

};

}  // namespace devcmd
