// The attributes of the device's threshold, single-command and gas-library methods: the
// labels, and the validity of the two gas-library methods from their flags.
#include "device_methods_fixture.h"

namespace device_methods_test {
namespace {

using AttributesTest = DeviceMethodsTest;

// The calls made on the MethodItem, as "member(args)".
Lines methodItemCalls() {
    // Only the first argument is kept; a call without arguments shows as "member()".
    Lines out;
    for (const auto& c : rt::trace().calls())
        if (c.kind == "MethodItem") out.push_back(c.member + "(" + (c.args.empty() ? "" : c.args.at(0)) + ")");
    return out;
}

// Each method is described on a fresh trace, so the expected list is all its MethodItem calls.
// read_165 and read_168 make none, and each pre/post pair of a threshold shares its read/write
// label.
TEST_F(AttributesTest, LabelsAreSetAloneAndExactly) {
    const std::string read = "put_Label(\"Read type of threshold\")";
    const std::string write = "put_Label(\"Write type of threshold\")";
    const std::vector<std::pair<std::u16string, Lines>> expected = {
        {u"show_threshold1_settings_pre", {read}},
        {u"show_threshold1_settings_post", {write}},
        {u"show_threshold2_settings_pre", {read}},
        {u"show_threshold2_settings_post", {write}},
        {u"show_threshold3_settings_pre", {read}},
        {u"show_threshold3_settings_post", {write}},
        {u"read_165", {}},
        {u"read_168", {}},
        {u"remainingSensorResourceAnalysis",
         {"put_Label(\"Start analysis of Remaining Sensor Resource|ru|Запуск процедуры оценки оставшегося ресурса "
          "сенсора\")"}},
        {u"device_reset_m", {"put_Label(\"Reset|ru|Перезагрузка\")"}},
        {u"reset_to_factory_settings", {"put_Label(\"Reset to factory settings|ru|Сброс до заводских настроек\")"}},
    };
    for (const auto& [name, calls] : expected) {
        rt::trace().clear();
        ASSERT_EQ(S_OK, session->describe(hart::ItemKindMethod, name));
        EXPECT_EQ(calls, methodItemCalls()) << rt::utf8(name);
    }
}

// valid is the expected argument of the second put_Validity; label carries its quotes, as traced.
struct ValidityCase {
    const char16_t* method;
    const char* flag;
    std::int16_t value;
    const char* valid;
    const char* label;
};

// read_table_of_gases is valid only for a flag of 0, and choose_gas_from_library only for 1; a
// value of 2 makes both invalid. Every description first puts True, then the computed validity,
// then the label.
TEST_F(AttributesTest, GasLibraryMethodsAreValidFromTheirFlags) {
    const std::vector<ValidityCase> cases{
        {u"read_table_of_gases", "read_library_gas_flag", 0, "True", "\"Read table of gases\""},
        {u"read_table_of_gases", "read_library_gas_flag", 1, "False", "\"Read table of gases\""},
        {u"read_table_of_gases", "read_library_gas_flag", 2, "False", "\"Read table of gases\""},
        {u"choose_gas_from_library", "library_gas_flag", 1, "True",
         "\"Library gas selection|ru|Выбор газа из библиотеки\""},
        {u"choose_gas_from_library", "library_gas_flag", 0, "False",
         "\"Library gas selection|ru|Выбор газа из библиотеки\""},
        {u"choose_gas_from_library", "library_gas_flag", 2, "False",
         "\"Library gas selection|ru|Выбор газа из библиотеки\""},
    };
    for (const auto& c : cases) {
        // Set before the trace is cleared, so only the description's own calls are checked.
        session->setValue(c.flag, Variant::i2(c.value));
        rt::trace().clear();
        ASSERT_EQ(S_OK, session->describe(hart::ItemKindMethod, c.method));
        EXPECT_EQ((Lines{"put_Validity(True)", std::string("put_Validity(") + c.valid + ")",
                         std::string("put_Label(") + c.label + ")"}),
                  methodItemCalls())
            << rt::utf8(c.method) << " " << c.value;
        // The flag is looked up by name as a variable.
        const auto lookups = rt::trace().of("GetVariable");
        // Exactly one lookup per description, named by the flag with 0 after the colon.
        ASSERT_EQ(1u, lookups.size());
        EXPECT_EQ(std::string("ItemRef[") + c.flag + ":0]", lookups[0].args.at(0));
    }
}

TEST_F(AttributesTest, AFailedFlagLookupEndsTheDescription) {
    for (const auto* method : {u"read_table_of_gases", u"choose_gas_from_library"}) {
        // Faults are reset before they are armed again, so each method meets the failure on its
        // own lookup.
        rt::faults().reset();
        rt::faults().failMember("GetVariable", E_ACCESSDENIED);
        rt::trace().clear();
        EXPECT_EQ(E_ACCESSDENIED, session->describe(hart::ItemKindMethod, method)) << rt::utf8(method);
        // The failure comes after the first put_Validity, so neither the computed validity nor the
        // label is put.
        EXPECT_EQ(Lines{"put_Validity(True)"}, methodItemCalls()) << rt::utf8(method);
    }
}

}  // namespace
}  // namespace device_methods_test
