// Fixture of the alarm-threshold tests: the whole data model registered in a fresh
// session, items described through the model's own dispatch as the runtime asks for them,
// and what the runtime then holds read back as JSON.
#pragma once

#include "runtime/runtime.h"
#include "support/model_fixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace thresholds {

using json = nlohmann::json;

class ThresholdTest : public rt_test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Lookups find availableUnits as the test set it, without describing it first.
        session->setDescribeOnDemand(false);
        rt::trace().clear();
    }

    HRESULT describeVariable(std::string_view name) { return describe(hart::ItemKindVariable, name); }
    HRESULT describeCollection(std::string_view name) { return describe(hart::ItemKindCollection, name); }

    json variable(std::string_view name) const { return view(hart::ItemKindVariable, name); }
    json collection(std::string_view name) const { return view(hart::ItemKindCollection, name); }

    void setAvailableUnits(const Variant& value) { ASSERT_TRUE(session->setValue("availableUnits", value)); }

};

}  // namespace thresholds
