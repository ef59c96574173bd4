// Fixture of the alarm-threshold tests: the whole data model registered in a fresh
// session, items described through the model's own dispatch as the runtime asks for them,
// and what the runtime then holds read back as JSON.
#pragma once

#include "core/data_model.h"
#include "core/module.h"
#include "runtime/runtime.h"
#include "support/runtime_fixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace thresholds {

using json = nlohmann::json;

class ThresholdTest : public rt_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_EQ(S_OK, dm::CreateDDDataModel(hart::IDDDataModel::iid, model.put_void()));
        ASSERT_EQ(S_OK, session->load(model.get()));
        // Lookups find availableUnits as the test set it, without describing it first.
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

    HRESULT describe(std::int32_t kind, std::string_view name) { return session->describe(kind, rt::u16(name)); }
    HRESULT describeVariable(std::string_view name) { return describe(hart::ItemKindVariable, name); }
    HRESULT describeCollection(std::string_view name) { return describe(hart::ItemKindCollection, name); }

    json variable(std::string_view name) const { return view(hart::ItemKindVariable, name); }
    json collection(std::string_view name) const { return view(hart::ItemKindCollection, name); }

    void setAvailableUnits(const Variant& value) { ASSERT_TRUE(session->setValue("availableUnits", value)); }

    ComPtr<hart::IDDDataModel> model;
};

}  // namespace thresholds
