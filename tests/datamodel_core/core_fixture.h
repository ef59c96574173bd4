// The fixture of the data-model core tests: the runtime fixture (classes registered, a
// fresh session, leak checks of runtime objects and strings) plus a DDDataModel of the
// linked library, and at the end the proof that no object of the library or of the
// platform is left alive either.
#pragma once

#include "core/data_model.h"
#include "core/module.h"
#include "runtime/runtime.h"
#include "support/runtime_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace coretest {

inline std::string utf8(std::u16string_view s) { return rt::utf8(s); }

class CoreTest : public rt_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_EQ(S_OK, dm::CreateDDDataModel(hart::IDDDataModel::iid, model.put_void()));
        rt::faults().reset();
        rt::trace().clear();
    }
    void TearDown() override {
        model = nullptr;
        RuntimeTest::TearDown();
        EXPECT_EQ(0, dm::ServerModule::objects()) << "data-model objects left alive";
        EXPECT_EQ(0, PlatformLiveObjectCount()) << "platform objects left alive";
    }

    // Registers the whole model through the eight Init operations.
    void load() { ASSERT_EQ(S_OK, session->load(model.get())); }
    void newSession() { session = std::make_unique<rt::Session>(); }

    ComPtr<hart::IDDDataModel> model;
};

}  // namespace coretest
