// The JSON view shows what was put, under the runtime's attribute names, and nothing else.
#include "support/runtime_fixture.h"

#include "platform/class_registry.h"

namespace rt_test {
namespace {

using JsonViewTest = RuntimeTest;

// Flags are set as 12 then 10 and come out sorted. Clearing flag 0, which was never set, adds
// nothing. Label, Handling and Size were never put, so they are absent. TypeEnumerated appears as
// its number 4. MinValue at range 0 records both the variant type name and the value.
TEST_F(JsonViewTest, ShowsPutAttributesOnly) {
    auto var = session->addVariable("response_code");
    ComPtr<hart::ClassFlags> flags;
    ASSERT_EQ(S_OK, var->get_ClassFlags(flags.put()));
    for (std::int32_t i : {12, 10}) ASSERT_EQ(S_OK, flags->put_Flag(&i, VARIANT_TRUE));
    std::int32_t cleared = 0;
    // Clearing a flag that was never set must not make it appear in the output.
    ASSERT_EQ(S_OK, flags->put_Flag(&cleared, VARIANT_FALSE));
    ComPtr<hart::VariableType> type;
    ASSERT_EQ(S_OK, var->get_Type(type.put()));
    std::int32_t code = hart::TypeEnumerated, range = 0;
    ASSERT_EQ(S_OK, type->put_TypeCode(&code));
    Variant limit = Variant::i2(1);
    ASSERT_EQ(S_OK, type->put_MinValue(&range, &limit));
    ComPtr<hart::EnumValue> entry;
    ASSERT_EQ(S_OK, CoCreateInstance(hart::CLSID_EnumValue, &entry));
    ASSERT_EQ(S_OK, entry->put_Value(0));
    BStr text(u"Success|de|Erfolg");
    ASSERT_EQ(S_OK, entry->put_Description(text.get()));
    ASSERT_EQ(S_OK, type->putref_EnumValue(0, entry.addr()));

    const auto j = rt::ToJson(var.get());
    EXPECT_EQ(j["Reference"], (nlohmann::ordered_json{{"name", "response_code"}, {"kind", 0}}));
    EXPECT_EQ(j["ClassFlags"], nlohmann::ordered_json::array({10, 12}));
    EXPECT_FALSE(j.contains("Label"));
    EXPECT_FALSE(j.contains("Handling"));
    EXPECT_EQ(j["Type"]["TypeCode"], 4);
    EXPECT_FALSE(j["Type"].contains("Size"));
    EXPECT_EQ(j["Type"]["MinValue"], (nlohmann::ordered_json{{"vt", "I2"}, {"value", 1}}));
    EXPECT_EQ(j["Type"]["EnumValues"][0], (nlohmann::ordered_json{{"Value", 0}, {"Description", "Success|de|Erfolg"}}));
}

}  // namespace
}  // namespace rt_test
