// A runtime session with the whole data model registered, as the runtime loads it, items
// described by name through the model's own dispatch, and at the end the proof that no
// object of the library is left alive either.
#pragma once

#include "core/data_model.h"
#include "core/module.h"
#include "support/runtime_fixture.h"

#include <string_view>

namespace rt_test {

class ModelTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_EQ(S_OK, dm::CreateDDDataModel(hart::IDDDataModel::iid, model.put_void()));
        ASSERT_EQ(S_OK, session->load(model.get()));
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

    ComPtr<hart::IDDDataModel> model;
};

}  // namespace rt_test
