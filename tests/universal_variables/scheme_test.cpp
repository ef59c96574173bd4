// The variable item scheme: order of attribute groups, handling, repeated descriptions,
// arithmetic defaults and limits, the Float descriptor, conditions on current values.
#include "variables_fixture.h"

namespace vartest {
namespace {

using namespace dm;

// "Kind.member(args)" of every call, texts of labels and helps shown as "text", getters
// left out.
std::vector<std::string> putCalls() {
    // Builds one string per traced runtime call as "Kind.member(args)", e.g.
    // "ClassFlags.put_Flag(7, True)", so a whole description can be compared with one expected
    // list.
    std::vector<std::string> out;
    for (const auto& c : rt::trace().calls()) {
        // rfind with position 0 only matches the prefix, so every getter is dropped while puts,
        // putrefs and other calls such as Add are kept.
        if (c.member.rfind("get_", 0) == 0) continue;
        std::string s = c.kind + "." + c.member + "(";
        // Every argument of a help or label put is replaced by "text", so the expectations do not
        // depend on the wording of those texts.
        bool text = c.member == "put_Help" || c.member == "put_Label";
        for (std::size_t i = 0; i < c.args.size(); ++i) s += (i ? ", " : "") + (text ? "text" : c.args[i]);
        out.push_back(s + ")");
    }
    return out;
}

// The thirteen put_Flag(i, False) calls, for i from 0 to 12, that clear every class flag before
// the record's own flags are set.
std::vector<std::string> cleared() {
    std::vector<std::string> out;
    for (int i = 0; i < 13; ++i) out.push_back("ClassFlags.put_Flag(" + std::to_string(i) + ", False)");
    return out;
}

// An empty subclass that groups these cases under their own fixture name.
class SchemeTest : public VariablesTest {};

TEST_F(SchemeTest, PollingAddressPutsItsGroupsInRecordOrder) {
    ASSERT_EQ(S_OK, describe(&VarAttrs_polling_address, "polling_address"));
    // polling_address is write only: both handling flags are cleared first, then only flag 0,
    // write, is put back to True.
    std::vector<std::string> expected = {"VariableItem.put_Help(text)", "VariableItem.put_Label(text)",
                                         "VariableItem.put_Handling(0, False)", "VariableItem.put_Handling(1, False)",
                                         "VariableItem.put_Handling(0, True)"};
    // The clearing of all class flags comes after the handling group and before flag 7 is set.
    for (auto& c : cleared()) expected.push_back(c);
    // The type group puts type code 3 and size 1, then the arithmetic defaults (scaling I2:1, "%G"
    // for display and edit, flag 0), then the record's limit 15 at index 0.
    for (const char* s : {"ClassFlags.put_Flag(7, True)", "VariableType.put_TypeCode(3)", "VariableType.put_Size(1)",
                          "VariableType.put_ScalingFactor(I2:1)", "VariableType.put_DisplayFormat(\"%G\")",
                          "VariableType.put_EditFormat(\"%G\")", "VariableType.put_ArithmeticFlag(0)",
                          "VariableType.put_MaxValue(0, I2:15)"})
        expected.push_back(s);
    EXPECT_EQ(expected, putCalls());
    // Every operation on a sub-object fetches it from the item first.
    EXPECT_EQ(2u, rt::trace().count("get_ClassFlags"));
    // Seven fetches of the type, one for each of the seven VariableType puts listed above; the
    // fourteen put_Flag calls need only two fetches of the class flags.
    EXPECT_EQ(7u, rt::trace().count("get_Type"));
}

// Handling flags as the runtime held them before (both True) and after.
TEST_F(SchemeTest, HandlingIsClearedOnlyWhereTheRecordGivesOne) {
    // clears is the number of put_Handling calls that set a flag to False; it is zero when the
    // record has no handling group.
    struct Case {
        VarFn fn;
        const char* name;
        bool read, write;
        std::size_t clears;
    } cases[] = {
        {&VarAttrs_tag, "tag", true, true, 0},                          // no handling group
        {&VarAttrs_loop_current_mode, "loop_current_mode", true, true, 0},
        {&VarAttrs_polling_address, "polling_address", false, true, 2},  // write only
        {&VarAttrs_device_status, "device_status", true, false, 2},      // read only
        {&VarAttrs_response_preambles, "response_preambles", true, true, 2},
    };
    addTable("loop_current_mode_codes", {{0, u"Disabled"}, {1, u"Enabled"}});
    for (const auto& c : cases) {
        auto v = var(c.name);
        // Both flags start True, so a record without a handling group must leave both True.
        v->handling = {{hart::HandlingWrite, true}, {hart::HandlingRead, true}};
        // Cleared per case, so the count of puts below covers only this description.
        rt::trace().clear();
        ASSERT_EQ(S_OK, describe(c.fn, c.name)) << c.name;
        EXPECT_EQ(c.read, handlingFlag(v, hart::HandlingRead)) << c.name;
        EXPECT_EQ(c.write, handlingFlag(v, hart::HandlingWrite)) << c.name;
        auto puts = rt::trace().of("put_Handling");
        // A record with handling clears two flags and then puts True for each granted one:
        // polling_address gives 2 + 0 + 1 = 3 puts, response_preambles 2 + 1 + 1 = 4, tag 0.
        EXPECT_EQ(c.clears + c.read * (c.clears > 0) + c.write * (c.clears > 0), puts.size()) << c.name;
    }
    // Read is put before write.
    auto puts = rt::trace().of("put_Handling");
    // The trace now holds only the last case, response_preambles, whose four puts end with read
    // (1) and then write (0).
    ASSERT_EQ(4u, puts.size());
    EXPECT_EQ((std::vector<std::string>{"1", "True"}), puts[2].args);
    EXPECT_EQ((std::vector<std::string>{"0", "True"}), puts[3].args);
}

TEST_F(SchemeTest, DescribingTwiceClearsAndSetsFlagsAgain) {
    auto v = var("config_change_counter_H7");
    std::int32_t stale = 3;
    // A flag the record does not give is set beforehand; the clearing pass must remove it.
    v->classFlags->put_Flag(&stale, VARIANT_TRUE);
    ASSERT_EQ(S_OK, describe(&VarAttrs_config_change_counter_H7, "config_change_counter_H7"));
    ASSERT_EQ(S_OK, describe(&VarAttrs_config_change_counter_H7, "config_change_counter_H7"));
    EXPECT_EQ((std::vector<int>{hart::ClassDevice, hart::ClassDynamic}), classesSet(v));
    // Both descriptions clear the same thirteen indices, so the flag map holds no more than
    // thirteen entries.
    EXPECT_EQ(13u, rt::impl<rt::ClassFlagsObject>(v->classFlags)->flags.size());
}

// Limits are VT_I2 where they fit, else VT_I4; own formats replace the defaults.
TEST_F(SchemeTest, ArithmeticDefaultsThenOwnAttributes) {
    ASSERT_EQ(S_OK, describe(&VarAttrs_final_assembly_number, "final_assembly_number"));
    ASSERT_EQ(S_OK, describe(&VarAttrs_request_preambles, "request_preambles"));
    auto* fan = typeOf(var("final_assembly_number"));
    EXPECT_EQ(3, fan->typeCode);
    EXPECT_EQ(3, fan->size);
    // 16777215 is larger than any VT_I2 value can hold, so the limit is put as VT_I4.
    EXPECT_EQ("I4:16777215", rt::render(fan->maxValue.at(0)));
    // The record gives no minimum, and no default minimum is put.
    EXPECT_TRUE(fan->minValue.empty());
    EXPECT_EQ(u"%G", fan->displayFormat);
    EXPECT_EQ(u"8u", fan->editFormat);
    EXPECT_EQ("I2:1", rt::render(*fan->scalingFactor));
    EXPECT_EQ(0, fan->arithmeticFlag);
    auto* req = typeOf(var("request_preambles"));
    // Both limits of request_preambles fit VT_I2.
    EXPECT_EQ("I2:2", rt::render(req->minValue.at(0)));
    EXPECT_EQ("I2:20", rt::render(req->maxValue.at(0)));
    // The edit format is put twice, the own one last.
    auto edits = rt::trace().of("put_EditFormat");
    // Three edit formats in all: the default and then the own "8u" for final_assembly_number, and
    // only the default for request_preambles.
    ASSERT_EQ(3u, edits.size());
    EXPECT_EQ("\"8u\"", edits[1].args[0]);
}

TEST_F(SchemeTest, FloatGetsAFreshDescriptorBeforeItsFirstTypeOperation) {
    auto v = var("probe");
    // The descriptor held before any description; each of the two descriptions below must replace
    // it with a new one.
    ComPtr<hart::VariableType> first = v->type;
    auto chain = [](VariableDescription d) {
        d.label(u"Probe").type(Float{.attrs = {displayFormat(u".3f"), scalingFactor(3.125e-05)}});
    };
    ASSERT_EQ(S_OK, describeWith("probe", chain));
    ComPtr<hart::VariableType> second = v->type;
    rt::trace().clear();
    ASSERT_EQ(S_OK, describeWith("probe", chain));
    EXPECT_NE(first.get(), second.get());
    // The second description replaces the descriptor again instead of reusing the one the first
    // description put.
    EXPECT_NE(second.get(), v->type.get());
    auto* t = typeOf(v);
    EXPECT_EQ(0, t->typeCode);
    EXPECT_FALSE(t->size.has_value());
    EXPECT_EQ(u".3f", t->displayFormat);
    // No own edit format is given, so the default "%G" stays, while ".3f" replaces the default
    // display format.
    EXPECT_EQ(u"%G", t->editFormat);
    EXPECT_EQ(VT_R8, t->scalingFactor->vt);
    EXPECT_DOUBLE_EQ(3.125e-05, t->scalingFactor->dblVal);
    // The new descriptor is put before any type attribute.
    auto calls = putCalls();
    // putref calls are kept by putCalls, so the descriptor's own put can be placed against the
    // type code put.
    auto put = std::find_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.rfind("VariableItem.putref_Type(", 0) == 0; });
    ASSERT_NE(calls.end(), put);
    auto code = std::find(calls.begin(), calls.end(), "VariableType.put_TypeCode(0)");
    EXPECT_LT(put - calls.begin(), code - calls.begin());
}

TEST_F(SchemeTest, TimeValueUnitAndActionList) {
    ASSERT_EQ(S_OK, describeWith("period", [](VariableDescription d) {
        d.type(TimeValue{}).unit(u"mA|kt|.b.mA.e.").actions(ActionList::PreRead, u"read_168");
    }));
    auto v = var("period");
    auto* t = typeOf(v);
    // A time value gets type code 15, size 4, time format "%T" and scale 0 without any attribute
    // of its own.
    EXPECT_EQ(15, t->typeCode);
    EXPECT_EQ(4, t->size);
    EXPECT_EQ(u"%T", t->timeFormat);
    EXPECT_EQ(0, t->timeScale);
    // The unit text is stored exactly as given.
    EXPECT_EQ(u"mA|kt|.b.mA.e.", v->constantUnit);
    auto* list = rt::impl<rt::ItemRefListObject>(v->preReadActions);
    ASSERT_NE(nullptr, list);
    ASSERT_EQ(1u, list->list.entries.size());
    EXPECT_EQ(u"read_168", rt::impl<rt::ItemRefObject>(list->list.entries[0])->name);
    EXPECT_EQ(hart::ItemKindMethod, rt::impl<rt::ItemRefObject>(list->list.entries[0])->itemKind);
    auto adds = rt::trace().of("Add", "ItemRefList");
    ASSERT_EQ(1u, adds.size());
    // Add gets 1 and 0 as its second and third arguments, the same pair the data item insertions
    // of the command scheme get.
    EXPECT_EQ("1", adds[0].args[1]);
    EXPECT_EQ("0", adds[0].args[2]);
    // Only the pre-read list was described, so no post-edit list is created.
    EXPECT_FALSE(v->postEditActions);
}

// ---------------------------------------------------------------------------
// Conditions
// ---------------------------------------------------------------------------
struct ConditionCase {
    // what labels the case in failure messages; value is what x holds when the test is evaluated.
    const char* what;
    Variant value;
    ValueTest test;
    bool expected;
};

TEST_F(SchemeTest, ValidityFollowsTheCurrentValue) {
    const ConditionCase cases[] = {
        {"0 > 0", Variant::i2(0), greaterThan(u"x", 0), false},
        {"1 > 0", Variant::i2(1), greaterThan(u"x", 0), true},
        {"byte 200 > 0 stays unsigned", Variant::ui1(200), greaterThan(u"x", 0), true},
        {"byte 128 > 0", Variant::ui1(128), greaterThan(u"x", 0), true},
        {"empty counts as 0", Variant(), greaterThan(u"x", 0), false},
        {"True is -1", Variant::boolean(true), greaterThan(u"x", 0), false},
        {"0.5 > 0", Variant::r8(0.5), greaterThan(u"x", 0), true},
        {"equal", Variant::i4(1), equals(u"x", 1), true},
        {"not equal", Variant::i4(1), notEquals(u"x", 1), false},
        {"byte 200 And 128", Variant::ui1(200), bitSet(u"x", 128), true},
        {"byte 200 And 1", Variant::ui1(200), bitSet(u"x", 1), false},
        {"65 And 1", Variant::i4(65), bitSet(u"x", 1), true},
    };
    for (const auto& c : cases) {
        // setValue fails while x is not yet registered; only then the comma expression adds it, so
        // the first case adds x and later cases overwrite it.
        session->setValue("x", c.value) || (session->addVariable("x", c.value), true);
        auto v = var("valid");
        // The old result is reset, so each case reads only the validity its own description put.
        v->validity.reset();
        ASSERT_EQ(S_OK, describeWith("valid", [&](VariableDescription d) { d.validity(c.test); })) << c.what;
        EXPECT_EQ(c.expected, v->validity) << c.what;
    }
}

TEST_F(SchemeTest, OrJoinedTestsEachLookTheirVariableUp) {
    session->addVariable("a", Variant::i2(0));
    session->addVariable("b", Variant::i2(2));
    rt::trace().clear();
    ASSERT_EQ(S_OK, describeWith("valid", [](VariableDescription d) {
        d.validity({equals(u"a", 1), equals(u"b", 2), equals(u"a", 5)});
    }));
    EXPECT_EQ(true, var("valid")->validity);
    // a = 0 fails the first test and b = 2 passes the second, yet the third is still looked up:
    // all three tests are evaluated.
    EXPECT_EQ(3u, rt::trace().count("GetVariable"));
    // Validity is put twice: True first, then the result of the joined tests.
    EXPECT_EQ(2u, rt::trace().count("put_Validity"));
}

// A value that cannot be compared, or a variable that cannot be found, ends the
// description with a failure; the validity True put first stays.
TEST_F(SchemeTest, UncomparableValueOrMissingVariableFailsTheDescription) {
    session->addVariable("text", Variant::str(u"abc"));
    session->addVariable("null", Variant::null());
    EXPECT_EQ(DISP_E_TYPEMISMATCH, describeWith("v1", [](VariableDescription d) {
        d.validity(greaterThan(u"text", 0)).label(u"never");
    }));
    EXPECT_EQ(true, var("v1")->validity);
    // The failing comparison ends the description before the label later in the chain is put.
    EXPECT_FALSE(var("v1")->label.has_value());
    EXPECT_EQ(DISP_E_TYPEMISMATCH, describeWith("v2", [](VariableDescription d) { d.validity(bitSet(u"null", 1)); }));
    // A variable that is not registered gives some failure; the test does not fix which HRESULT.
    HRESULT missing = describeWith("v3", [](VariableDescription d) { d.validity(equals(u"nowhere", 1)); });
    EXPECT_TRUE(FAILED(missing));
    EXPECT_EQ(true, var("v3")->validity);
}

TEST_F(SchemeTest, ConditionalEntriesAndIfElseChains) {
    session->addVariable("units", Variant::i2(5));
    auto enumeration = [](VariableDescription d) {
        d.type(Enumerated{.size = 1,
                          .max = 936,
                          .entries = {
                              When{bitSet(u"units", 1), {Entry{149, u"%vol"}}},
                              When{bitSet(u"units", 2), {Entry{139, u"ppm"}}},
                              When{bitSet(u"units", 4), {Entry{169, u"ppb"}}},
                              FirstOf{{When{equals(u"units", 1), {Entry{1, u"one"}}},
                                       When{greaterThan(u"units", 2), {Entry{2, u"two"}, Entry{3, u"three"}}},
                                       When{greaterThan(u"units", 3), {Entry{4, u"never"}}}},
                                      {Entry{9, u"otherwise"}}},
                          }});
    };
    auto values = [&](std::string_view name) {
        std::vector<std::int32_t> out;
        // Codes are read in the order the description added them, which is not sorted: 149 comes
        // before 2.
        for (auto& [code, e] : typeOf(var(name))->enumValues) out.push_back(code);
        return out;
    };
    ASSERT_EQ(S_OK, describeWith("e1", enumeration));
    // units = 5 has bits 1 and 4 set, so 149 and 169 come in and 139 does not; in the chain,
    // equals 1 fails and greaterThan 2 holds, giving 2 and 3.
    EXPECT_EQ((std::vector<std::int32_t>{149, 169, 2, 3}), values("e1"));
    // The chain stops at its first true branch: four lookups before it, two in it.
    EXPECT_EQ(5u, rt::trace().count("GetVariable"));

    // With units 0 no bit test and no branch of the chain holds, so only the otherwise entry 9
    // remains.
    session->setValue("units", Variant::i2(0));
    ASSERT_EQ(S_OK, describeWith("e2", enumeration));
    EXPECT_EQ((std::vector<std::int32_t>{9}), values("e2"));

    ASSERT_EQ(S_OK, describeWith("e3", [](VariableDescription d) {
        d.type(Enumerated{.size = 1, .max = 936, .entries = {When{bitSet(u"units", 1), {Entry{149, u"%vol"}}}}});
    }));
    auto* t = typeOf(var("e3"));
    EXPECT_EQ(4, t->typeCode);
    EXPECT_EQ(1, t->size);
    EXPECT_EQ(936, t->maxEnumValue);
    // With no entry holding, the enumeration still gets its type code, size and maximum, but no
    // values.
    EXPECT_TRUE(t->enumValues.empty());
}

TEST_F(SchemeTest, FailureInjectedAtEachCallEndsTheDescriptionThere) {
    // Count the calls of one clean description, then fail each in turn.
    ASSERT_EQ(S_OK, describe(&VarAttrs_polling_address, "clean"));
    // The number of calls of one description that succeeds.
    long calls = rt::faults().calls();
    for (long n = 1; n <= calls; ++n) {
        // Clears the fault planted in the previous round before a new one is planted.
        rt::faults().reset();
        rt::faults().failCall(n, E_ACCESSDENIED);
        rt::trace().clear();
        EXPECT_EQ(E_ACCESSDENIED, describe(&VarAttrs_polling_address, "polling_address")) << n;
        // The failing call is recorded in the trace too, so a description that stops there leaves
        // exactly n calls.
        EXPECT_EQ(static_cast<std::size_t>(n), rt::trace().calls().size()) << "no call after the failing one";
    }
}

}  // namespace
}  // namespace vartest
