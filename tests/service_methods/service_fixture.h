// Runs the device's service and calibration methods against the scripted method context,
// with the collection of device variable 0 carrying the members these methods reach.
#pragma once

#include "methods/methods_fixture.h"

#include <string>
#include <vector>

namespace service_test {

using Lines = std::vector<std::string>;

class ServiceTest : public methods_test::MethodsTest {
protected:
    void SetUp() override {
        MethodsTest::SetUp();
        session->addCollection("currentConcentration_collection",
                               {{"DIGITAL_VALUE", "currentConcentrationValue"},
                                {"DIGITAL_UNITS", "currentConcentrationUnits"},
                                {"ANALOG_VALUE", "loop_current"},
                                {"TRIM_POINT_UNITS", "currentConcentrationUnits"},
                                {"TRIM_POINT_SUPPORT", "currentConcentrationTrimPointsSupported"}});
    }

    // The dialog without text lookups; a Send names its buffer as "status".
    Lines flow() const {
        Lines out;
        for (auto e : session->dialog().entries) {
            if (e.builtin == "GetDictionaryString") continue;
            if (e.builtin == "Send") e.args.at(1) = "status";
            out.push_back(e.text());
        }
        return out;
    }
    // The commands sent, by Send or SendCommand, in order.
    Lines commands() const {
        Lines out;
        for (const auto& e : session->dialog().entries)
            if (e.builtin == "Send" || e.builtin == "SendCommand") out.push_back(e.args.at(0));
        return out;
    }
    // The methods that ran as abort methods, in order.
    Lines abortMethods() const {
        Lines out;
        const Lines all = contexts();
        for (std::size_t i = 1; i < all.size(); ++i) out.push_back(all[i].substr(1, all[i].size() - 2));
        return out;
    }
    Lines messages() const {
        Lines out;
        for (const auto& m : session->diagnostics()) out.push_back(rt::utf8(m));
        return out;
    }
};

// The note return_to_normal shows, and the exit notice of service mode.
inline const std::string ReturnToNormalNote =
    "return_to_normal: Acknowledge(\"NOTE-Loop may be returned to automatic control\", I2:0) -> 0";
inline const std::string ExitNotice =
    "exitFromServiceMode: Acknowledge(\"Exit from service mode|ru|Выход из сервисного режима.\", I2:0) -> 0";
inline const std::string LoopWarning =
    "Acknowledge(\"WARN-Loop should be removed from automatic control|ru|ПРЕДУПРЕЖДЕНИЕ. Необходимо отключить "
    "автоматическое управление контуром и приемное оборудование.\", I2:0) -> 0";
inline const std::string DevicePath = R"(dd\\Orvel_DTM_v1:)";

}  // namespace service_test
