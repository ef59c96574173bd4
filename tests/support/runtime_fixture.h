// A test fixture over the runtime stand-in: registers the runtime's classes, starts each
// test with an empty trace and no planned failures, offers a session, and checks at the
// end that every runtime object and every BSTR made during the test was released.
#pragma once

#include "runtime/json_view.h"
#include "runtime/runtime.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt_test {

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        classes_.emplace();
        rt::trace().clear();
        rt::trace().enable(true);
        rt::faults().reset();
        startObjects_ = rt::LiveObjects();
        startStrings_ = SysLiveStringCount();
        session = std::make_unique<rt::Session>();
    }
    // Fixtures that hold runtime objects drop them in their own TearDown before calling
    // this one.
    void TearDown() override {
        session.reset();
        rt::faults().reset();
        EXPECT_EQ(startObjects_, rt::LiveObjects()) << "runtime objects left alive";
        EXPECT_EQ(startStrings_, SysLiveStringCount()) << "BSTRs left allocated";
        classes_.reset();
    }

    // What the runtime holds for the registered item (kind, name), without the object's
    // own name and reference; compared without regard to the order of its keys.
    nlohmann::json view(std::int32_t kind, std::string_view name) const {
        auto j = nlohmann::json::parse(rt::ToJson(session->item(kind, name).get()).dump());
        j.erase("Object");
        j.erase("Reference");
        return j;
    }

    // The messages reported to the session's DiagnosticSink, in order.
    std::vector<std::string> reports() const {
        std::vector<std::string> out;
        for (const auto& m : session->diagnostics()) out.push_back(rt::utf8(m));
        return out;
    }

    std::unique_ptr<rt::Session> session;

private:
    std::optional<rt::RuntimeClasses> classes_;
    long startObjects_ = 0;
    long startStrings_ = 0;
};

}  // namespace rt_test
