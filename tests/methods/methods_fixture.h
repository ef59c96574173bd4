// Runs the data model's DD methods against the scripted method context of the runtime
// stand-in. The model is loaded as the runtime loads it; the reference arrays and
// collections the standard methods reach are set up by hand as the device describes them.
#pragma once

#include "core/data_model.h"
#include "support/runtime_fixture.h"

#include <string>
#include <vector>

namespace methods_test {

class MethodsTest : public rt_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        model = make_com<dm::DDDataModel>();
        ASSERT_EQ(S_OK, session->load(model.get()));
        session->addCollection("currentConcentration_collection",
                               {{"ANALOG_VALUE", "loop_current"},
                                {"LOWER_TRIM_POINT", "currentConcentrationLTP"},
                                {"UPPER_TRIM_POINT", "currentConcentrationUTP"},
                                {"TRIM_POINT_UNITS", "currentConcentrationUnits"}});
        session->addCollection("sensorTemperature_collection",
                               {{"LOWER_TRIM_POINT", "sensorTemperatureLTP"},
                                {"UPPER_TRIM_POINT", "sensorTemperatureUTP"},
                                {"TRIM_POINT_UNITS", "sensorTemperatureUnits"}});
        session->addArray("dynamic_variables", {{0, "currentConcentration_collection"}});
        session->addArray("transmitter_variables",
                          {{0, "currentConcentration_collection"}, {3, "sensorTemperature_collection"}});
        rt::trace().clear();
    }
    void TearDown() override {
        model = nullptr;
        RuntimeTest::TearDown();
    }

    // Runs a registered method as the runtime does (ExecuteMethodBody).
    HRESULT run(std::u16string_view method, bool inAbort = false) { return session->run(method, inAbort); }

    // The dialog without the lookups of texts, as "method: Builtin(args) -> result".
    std::vector<std::string> dialog() const {
        std::vector<std::string> out;
        for (const auto& e : session->dialog().entries)
            if (e.builtin != "GetDictionaryString") out.push_back(e.text());
        return out;
    }
    // The entries of one builtin, as text.
    std::vector<std::string> calls(std::string_view builtin) const {
        std::vector<std::string> out;
        for (const auto& e : session->dialog().of(builtin)) out.push_back(e.text());
        return out;
    }
    // The methods whose context was taken, in order.
    std::vector<std::string> contexts() const {
        std::vector<std::string> out;
        for (const auto& c : rt::trace().of("GetMethodContext")) out.push_back(c.args.at(1));
        return out;
    }
    std::size_t count(std::string_view builtin) const { return session->dialog().of(builtin).size(); }

    void answer(std::int32_t command, std::initializer_list<std::uint8_t> responseCodes) {
        auto& queue = session->script().sends[command];
        for (auto code : responseCodes) queue.push_back({code, 0});
    }
    void moreStatus(std::initializer_list<std::pair<std::uint8_t, std::uint8_t>> answers) {
        for (auto [code, data0] : answers) session->script().moreStatus.push_back({{code, 0}, {data0}});
    }

    ComPtr<hart::IDDDataModel> model;
};

}  // namespace methods_test
