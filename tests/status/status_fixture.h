// Fixture of the status tests: the whole data model registered in a runtime session,
// items described by name through the model as the runtime asks for them, and what the
// runtime then holds read back as JSON or as the ordered call trace.
#pragma once

#include "core/data_model.h"
#include "core/module.h"
#include "runtime/json_view.h"
#include "support/runtime_fixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace statustest {

using json = nlohmann::json;

class StatusTest : public rt_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_EQ(S_OK, dm::CreateDDDataModel(hart::IDDDataModel::iid, model.put_void()));
        ASSERT_EQ(S_OK, session->load(model.get()));
        // A looked-up variable is taken as it stands, so the trace holds only the
        // described item's own calls and the lookups it makes.
        session->setDescribeOnDemand(false);
        rt::trace().clear();
        rt::faults().reset();
    }
    void TearDown() override {
        session.reset();
        model = nullptr;
        RuntimeTest::TearDown();
        EXPECT_EQ(0, dm::ServerModule::objects()) << "data-model objects left alive";
    }

    HRESULT describeVariable(std::string_view name) { return session->describe(hart::ItemKindVariable, rt::u16(name)); }
    HRESULT describeCommand(std::string_view name) { return session->describe(hart::ItemKindCommand, rt::u16(name)); }

    // The whole trace, one line per call.
    static std::vector<std::string> lines() { return rt::trace().lines(); }

    ComPtr<hart::IDDDataModel> model;
};

}  // namespace statustest
