// Fixture of the status tests: the whole data model registered in a runtime session,
// items described by name through the model as the runtime asks for them, and what the
// runtime then holds read back as JSON or as the ordered call trace.
#pragma once

#include "runtime/json_view.h"
#include "support/model_fixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace statustest {

using json = nlohmann::json;

class StatusTest : public rt_test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // A looked-up variable is taken as it stands, so the trace holds only the
        // described item's own calls and the lookups it makes.
        session->setDescribeOnDemand(false);
        rt::trace().clear();
    }

    HRESULT describeVariable(std::string_view name) { return session->describe(hart::ItemKindVariable, rt::u16(name)); }
    HRESULT describeCommand(std::string_view name) { return session->describe(hart::ItemKindCommand, rt::u16(name)); }

    // The whole trace, one line per call.
    static std::vector<std::string> lines() { return rt::trace().lines(); }

};

}  // namespace statustest
