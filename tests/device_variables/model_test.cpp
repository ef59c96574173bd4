// The device variables inside the whole data model, as the runtime loads it: the primary
// variable reached from the universal commands, and every item function of this family
// failing cleanly at any runtime call.
#include "core/data_model.h"
#include "core/module.h"
#include "runtime/runtime.h"
#include "support/model_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace dvtest {
namespace {

class Model : public rt_test::ModelTest {
protected:
    // availableUnits gets a value before any test describes items, so functions that read it find
    // one.
    void SetUp() override {
        ModelTest::SetUp();
        session->setValue("availableUnits", Variant::i2(63));
    }
};

// Gives "Nothing" when the reference object or its name is absent.
std::string refName(hart::ItemRef* ref) {
    auto* r = rt::impl<rt::ItemRefObject>(ref);
    return r && r->name ? rt::utf8(*r->name) : "Nothing";
}
// "unput" means the attribute was never put. "Nothing" means a reference was put that resolves to
// no item.
std::string refName(const rt::RefAttr<hart::ItemRef>& ref) { return ref ? refName(ref->get()) : "unput"; }

TEST_F(Model, ReadPvReachesTheConcentrationVariablesThroughDynamicVariables) {
    ASSERT_EQ(S_OK, session->describe(hart::ItemKindCommand, u"read_pv"));
    auto* command = session->itemAs<rt::CommandItemObject>(hart::ItemKindCommand, "read_pv");
    auto* transactions = rt::impl<rt::TransactionListObject>(command->transactions);
    // Exactly one transaction is expected on read_pv.
    ASSERT_EQ(1u, transactions->entries.size());
    auto* reply = rt::impl<rt::DataItemListObject>(rt::impl<rt::TransactionObject>(transactions->entries[0])->reply);
    std::vector<std::string> names;
    for (const auto& d : reply->list.entries) names.push_back(refName(rt::impl<rt::DataItemObject>(d)->reference));
    // Where the command scheme puts each item is its own; both members resolve.
    std::sort(names.begin(), names.end());
    // Sorted, so only the set of reply references is checked and not their order.
    EXPECT_EQ((std::vector<std::string>{"currentConcentrationUnits", "currentConcentrationValue", "device_status",
                                        "response_code"}),
              names);
    // No diagnostics shows that no reference failed while being resolved.
    EXPECT_TRUE(session->diagnostics().empty());
}

TEST_F(Model, PvUnitRelationGovernsThePrimaryVariable) {
    ASSERT_EQ(S_OK, session->describe(hart::ItemKindUnitRelation, u"pvUnitRelation"));
    auto* relation = session->itemAs<rt::UnitRelationItemObject>(hart::ItemKindUnitRelation, "pvUnitRelation");
    EXPECT_EQ("currentConcentrationUnits", refName(relation->unitVariable));
    std::vector<std::string> members;
    // Member order is compared as described, without sorting, unlike the read_pv reply.
    for (const auto& m : rt::impl<rt::UnitRelationMemberListObject>(relation->members)->entries)
        members.push_back(refName(m.get()));
    EXPECT_EQ((std::vector<std::string>{"currentConcentrationValue", "currentConcentrationUsl",
                                        "currentConcentrationLsl", "currentConcentrationMinSpan"}),
              members);
    EXPECT_TRUE(session->diagnostics().empty());
}

// Every item of the family: (kind, name).
const std::vector<std::pair<std::int32_t, std::string>> FamilyItems = [] {
    // Eight arrays, collections, menus and relations, 34 named variables, and 22 properties for
    // each of two blocks: 86 items in all.
    std::vector<std::pair<std::int32_t, std::string>> items = {
        {hart::ItemKindReferenceArray, "transmitter_variables"},
        {hart::ItemKindReferenceArray, "trimDeviceVariables"},
        {hart::ItemKindReferenceArray, "dynamic_variables"},
        {hart::ItemKindCollection, "device_variable_0"},
        {hart::ItemKindCollection, "currentConcentration_collection"},
        {hart::ItemKindCollection, "sensorTemperature_collection"},
        {hart::ItemKindMenu, "upload_variables"},
        {hart::ItemKindUnitRelation, "pvUnitRelation"},
    };
    for (const char* v : {"loop_current", "percentRange", "transfer_function", "loop_alarm_code", "loop_flags",
                          "alarm_select_code", "Value_var0", "Units_var0", "Family_var0", "Classification_var0",
                          "PDQ_var0", "LS_var0", "Status_var0", "USL_var0", "LSL_var0", "MinimumSpan_var0",
                          "DampingValue_var0", "UpdatePeriod_int_var0", "SerialNumber_var0", "LowerTrimPoint_var0",
                          "UpperTrimPoint_var0", "TrimSupport_var0", "MinimumLTP_var0", "MaximumLTP_var0",
                          "MinimumUTP_var0", "MaximumUTP_var0", "MinimumTrimDiff_var0", "Simulated_var0",
                          "loop_current_var0", "percentRange_var0", "upperRange_value_var0", "lowerRange_value_var0",
                          "alarm_select_code_var0", "transfer_function_var0"})
        items.emplace_back(hart::ItemKindVariable, v);
    for (const char* block : {"currentConcentration", "sensorTemperature"})
        for (const char* property :
             {"Value", "Units", "UpdatePeriod", "ConfigUnits", "DataQuality", "LimitStatus", "FamilyStatus",
              "Classification", "Lsl", "Usl", "MinSpan", "Damping", "SerialNumber", "Properties", "Family",
              "TrimPointsSupported", "MinimumLTP", "MaximumLTP", "MinimumUTP", "MaximumUTP", "LTP", "UTP"})
            items.emplace_back(hart::ItemKindVariable, std::string(block) + property);
    return items;
}();

TEST_F(Model, EveryItemDescribesAndFailsCleanlyAtAnyRuntimeCall) {
    // Describe everything once, so that lookups during the sweep describe nothing more.
    for (const auto& [kind, name] : FamilyItems) ASSERT_EQ(S_OK, session->describe(kind, rt::u16(name))) << name;
    EXPECT_TRUE(session->diagnostics().empty());
    const HRESULT injected = 0x8004D00A;
    for (const auto& [kind, name] : FamilyItems) {
        SCOPED_TRACE(name);
        rt::faults().reset();
        ASSERT_EQ(S_OK, session->describe(kind, rt::u16(name)));
        // Counted on a clean run right after reset. It is kept here because the loop resets the
        // counters before every injected run.
        const long calls = rt::faults().calls();
        // An item that makes no runtime calls would pass the sweep without testing anything, so at
        // least one call is required.
        ASSERT_GT(calls, 0);
        for (long n = 1; n <= calls; ++n) {
            rt::faults().reset();
            // Only the nth call fails. The describe must return exactly the injected code, neither
            // swallowing it nor replacing it.
            rt::faults().failCall(n, injected);
            ASSERT_EQ(injected, session->describe(kind, rt::u16(name))) << "call " << n;
        }
        for (long n = 1; n <= rt::faults().creations(); ++n) {
            rt::faults().reset();
            // Object creation is swept the same way: one failing creation per run, and the
            // injected code must come back unchanged.
            rt::faults().failCreationAt(n, injected);
            ASSERT_EQ(injected, session->describe(kind, rt::u16(name))) << "creation " << n;
        }
    }
    // Clears the fault state so that no injected fault stays armed after the test.
    rt::faults().reset();
}

}  // namespace
}  // namespace dvtest
