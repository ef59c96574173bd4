// Fixture of the gas tests: the whole data model registered in a runtime session, items
// described by name through the model as the runtime asks for them, and what the
// runtime then holds read back as JSON.
#pragma once

#include "runtime/json_view.h"
#include "support/model_fixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace gastest {

using json = nlohmann::json;

class GasTest : public rt_test::ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // A looked-up variable is taken as it stands, so the trace holds only the
        // described item's own calls and the lookups it makes.
        session->setDescribeOnDemand(false);
        rt::trace().clear();
    }

    HRESULT describeVariable(std::string_view name) { return describe(hart::ItemKindVariable, name); }

    rt::VariableItemObject& variable(std::string_view name) {
        auto* v = session->itemAs<rt::VariableItemObject>(hart::ItemKindVariable, name);
        EXPECT_NE(nullptr, v) << name;
        return *v;
    }

    // What a variable arrives with: a label, a help, both handling flags, class flags 2
    // and 7, and a time format on its type, so that every attribute a description leaves
    // alone, and whether it kept the variable's type, shows.
    void prepare(std::string_view name) {
        auto& v = variable(name);
        v.label = u"old label";
        v.help = u"old help";
        v.handling = {{0, true}, {1, true}};
        rt::impl<rt::ClassFlagsObject>(v.classFlags)->flags = {{2, true}, {7, true}};
        rt::impl<rt::VariableTypeObject>(v.type)->timeFormat = u"old";
    }


    // The trace lines of calls on the object `object` ("VariableItem[gasAscii_3_1]").
    static std::vector<std::string> callsOn(std::string_view object) {
        std::vector<std::string> out;
        for (const auto& c : rt::trace().calls())
            if (c.object == object) out.push_back(c.member);
        return out;
    }

};

}  // namespace gastest
