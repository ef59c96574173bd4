// Member references of the common-practice commands: which element the index variables
// select, each way of failing with its exact messages in order, the data item kept in its
// place with its qualifiers, and the lookups that end a description instead.
#include "common_practice_fixture.h"

namespace cptest {
namespace {

// The trim-code item as the request and reply lists show it. It keeps this name even when its
// element is missing, so it never becomes Nothing.
const std::string TrimCode = "device_variable_trim_code info index";

// The whole check runs for codes 0 and 3, each set as both the trim code and the transmitter code.
// Code 0 selects the currentConcentration members and code 3 the sensorTemperature members, as v
// pairs them.
TEST_F(CommonPracticeTest, IndexVariablesSelectTheElementAtEachDescription) {
    for (std::uint8_t code : {0, 3}) {
        // The code is passed as an int so that a failure prints it as a number, not as a uint8_t
        // character.
        SCOPED_TRACE(static_cast<int>(code));
        Device device;
        device.trimCode = Variant::ui1(code);
        device.transmitterCode = Variant::ui1(code);
        build(device);
        const std::string v = code == 0 ? "currentConcentration" : "sensorTemperature";
        // All four commands are described on this one build before any list is read. The
        // GetVariable and GetArrayElement counts below therefore cover the four together.
        for (const char* name : {"read_device_variable_trim_guidelines", "write_device_variable_trim_point",
                                 "write_transmitter_variable_units", "read_device_variable_trim_point"})
            ASSERT_EQ(S_OK, describe(name)) << name;
        // Command 81's reply has three fixed items, then seven members of the selected variable.
        // These seven are the 7 in the counts below.
        EXPECT_EQ((Items{"response_code", "device_status", TrimCode, v + "TrimPointsSupported", v + "Units",
                         v + "MinimumLTP", v + "MaximumLTP", v + "MinimumUTP", v + "MaximumUTP", v + "MinSpan"}),
                  list("read_device_variable_trim_guidelines", "Reply"));
        // The request holds three member references. The reply repeats them, which gives the 6 in
        // the counts.
        EXPECT_EQ((Items{TrimCode, v + "TrimPointsSupported info", v + "Units", v + "Value"}),
                  list("write_device_variable_trim_point", "Request"));
        // One reference in the request and one in the reply make the 2 in the counts.
        EXPECT_EQ((Items{"transmitter_variable_code info index", v + "Units"}),
                  list("write_transmitter_variable_units", "Request"));
        // Command 80's reply lands in the trim points of the variable the code selects.
        EXPECT_EQ((Items{"response_code", "device_status", TrimCode, v + "Units", v + "LTP", v + "UTP"}),
                  list("read_device_variable_trim_point", "Reply"));
        // No reference error is reported when every index finds its element.
        EXPECT_EQ(Messages{}, messages());

        // The value goes to Kernel.GetArrayElement as the variable holds it, read anew for
        // every reference.
        EXPECT_EQ(7u + 6u + 2u + 3u, rt::trace().count("GetVariable", "Kernel"));
        // 7 + 6 + 2 + 3 is one lookup per member reference across the four commands, 18 in all.
        // Fixed items such as response_code add none.
        std::vector<std::string> indices;
        // Collects the second argument of each GetArrayElement call, which carries the index.
        for (const auto& call : rt::trace().of("GetArrayElement", "Kernel")) indices.push_back(call.args.at(1));
        // Each of the 18 calls must carry the code in the UI1 form in which it was stored, for
        // example "UI1:3" for code 3.
        EXPECT_EQ(std::vector<std::string>(7 + 6 + 2 + 3, "UI1:" + std::to_string(code)), indices);
    }
}

// Trim code 1 and transmitter code 2 select no element, so every member reference resolves to
// Nothing. The items themselves keep their places.
TEST_F(CommonPracticeTest, NoElementForTheIndexReportsEachReferenceTwiceAndKeepsTheItems) {
    Device device;
    device.trimCode = Variant::ui1(1);
    device.transmitterCode = Variant::ui1(2);
    build(device);

    ASSERT_EQ(S_OK, describe("read_device_variable_trim_guidelines"));
    Messages expected;
    // Each of the reply's seven member references is reported twice, in descending position from
    // 2241 down to 2235. That gives 14 messages, with the last reference first.
    for (int line = 2241; line >= 2235; --line)
        for (int twice = 0; twice < 2; ++twice) expected.push_back(message(line, 62, Nothing));
    EXPECT_EQ(expected, messages());
    // Failing items stay in the reply as Nothing rather than being dropped, so the list keeps its
    // 10 places. The three fixed items stay as they are.
    Items reply(10, "Nothing");
    reply[0] = "response_code", reply[1] = "device_status", reply[2] = TrimCode;
    EXPECT_EQ(reply, list("read_device_variable_trim_guidelines", "Reply"));

    // Each command is described on its own build, so the messages checked are only those of that
    // command.
    build(device);
    ASSERT_EQ(S_OK, describe("write_device_variable_trim_point"));
    expected.clear();
    // Request references come first, 2265 down to 2263, then reply references, 2273 down to 2271.
    // Each is reported twice, giving 12 messages.
    for (int line : {2265, 2264, 2263, 2273, 2272, 2271})
        for (int twice = 0; twice < 2; ++twice) expected.push_back(message(line, 62, Nothing));
    EXPECT_EQ(expected, messages());
    // The info qualifier survives the failed lookup as "Nothing info". The plain references become
    // bare "Nothing".
    EXPECT_EQ((Items{TrimCode, "Nothing info", "Nothing", "Nothing"}), list("write_device_variable_trim_point", "Request"));
    EXPECT_EQ((Items{"response_code", "device_status", TrimCode, "Nothing info", "Nothing", "Nothing"}),
              list("write_device_variable_trim_point", "Reply"));

    build(device);
    ASSERT_EQ(S_OK, describe("write_transmitter_variable_units"));
    // One reference in the request and one in the reply, each reported twice. The request's
    // position comes first.
    EXPECT_EQ((Messages{message(1425, 74, Nothing), message(1425, 74, Nothing), message(1431, 74, Nothing),
                        message(1431, 74, Nothing)}),
              messages());
    EXPECT_EQ((Items{"transmitter_variable_code info index", "Nothing"}),
              list("write_transmitter_variable_units", "Request"));
    EXPECT_EQ((Items{"response_code", "device_status", "transmitter_variable_code info index", "Nothing"}),
              list("write_transmitter_variable_units", "Reply"));

    build(device);
    ASSERT_EQ(S_OK, describe("read_device_variable_trim_point"));
    // Only the reply references the trim points: three references in descending position, each
    // reported twice.
    EXPECT_EQ((Messages{message(2207, 38, Nothing), message(2207, 38, Nothing), message(2206, 38, Nothing),
                        message(2206, 38, Nothing), message(2205, 38, Nothing), message(2205, 38, Nothing)}),
              messages());
    EXPECT_EQ((Items{"response_code", "device_status", TrimCode, "Nothing", "Nothing", "Nothing"}),
              list("read_device_variable_trim_point", "Reply"));

    // Command 83 never looks at the trim code's value.
    build(device);
    // Trim code 1 selects no element for the other commands, yet this description succeeds and
    // reports nothing.
    ASSERT_EQ(S_OK, describe("reset_device_variable_trim"));
    EXPECT_EQ(Messages{}, messages());
    EXPECT_EQ(0u, rt::trace().count("GetVariable", "Kernel"));
}

// Each array keeps a single element, at 1 and at 3, so the references these commands make find no
// element.
TEST_F(CommonPracticeTest, ArraysWithoutElementZeroReportTheConstantIndexReferences) {
    Device device;
    device.dynamic = {{1, "currentConcentration_collection"}};
    device.transmitter = {{3, "sensorTemperature_collection"}};
    // One command per case, with the messages, request and reply expected from describing it.
    struct Case {
        std::string name;
        Messages messages;
        Items request, reply;
    };
    // For the three pv-current commands, the request item and the reply's last item are both
    // Nothing. Each is reported twice, at two positions.
    const Case cases[] = {
        {"enter_exit_fixed_pv_current_mode",
         {message(331, 48, Nothing), message(331, 48, Nothing), message(335, 78, Nothing), message(335, 78, Nothing)},
         {"Nothing"},
         {"response_code", "device_status", "Nothing"}},
        {"trim_pv_current_dac_zero",
         {message(470, 48, Nothing), message(470, 48, Nothing), message(475, 78, Nothing), message(475, 78, Nothing)},
         {"Nothing"},
         {"response_code", "device_status", "Nothing"}},
        {"trim_pv_current_dac_gain",
         {message(503, 48, Nothing), message(503, 48, Nothing), message(508, 78, Nothing), message(508, 78, Nothing)},
         {"Nothing"},
         {"response_code", "device_status", "Nothing"}},
        {"read_device_variable_trim_point",
         {message(2207, 38, Nothing), message(2207, 38, Nothing), message(2206, 38, Nothing),
          message(2206, 38, Nothing), message(2205, 38, Nothing), message(2205, 38, Nothing)},
         {TrimCode},
         {"response_code", "device_status", TrimCode, "Nothing", "Nothing", "Nothing"}},
    };
    // The same device is built again for every case before its command is described.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build(device);
        ASSERT_EQ(S_OK, describe(c.name));
        EXPECT_EQ(c.messages, messages());
        EXPECT_EQ(c.request, list(c.name, "Request"));
        EXPECT_EQ(c.reply, list(c.name, "Reply"));
    }
}

// A collection that lacks a member, or whose member names no variable: one report per item
// that names it, at its own position, request before reply; the other items resolve.
TEST_F(CommonPracticeTest, ABrokenMemberIsReportedOncePerItemNamingIt) {
    // without(member) returns an edit that erases every member of that name from the collection.
    // The string argument is ignored.
    auto without = [](std::string member) {
        return [member](const std::string&, std::vector<Session::Member>& members) {
            std::erase_if(members, [&](const auto& m) { return m.name == member; });
        };
    };
    // asMenu(member) keeps the member but points it at a menu item. The lookup then finds an item
    // that is not a variable and reports NotVariable instead of Nothing.
    auto asMenu = [](std::string member) {
        return [member](const std::string&, std::vector<Session::Member>& members) {
            for (auto& m : members)
                if (m.name == member) m = {member, "some_menu", hart::ItemKindMenu};
        };
    };
    // what labels the trace; edit is given to the device and changes its collection members.
    struct Case {
        std::string what, name;
        std::function<void(const std::string&, std::vector<Session::Member>&)> edit;
        Messages messages;
        Items request, reply;
    };
    // Unlike a missing element, a broken member is reported once per item, and only the items
    // naming it become Nothing. For example, dropping MINIMUM_TRIM_DIFFERENTIAL leaves six members
    // resolved and gives one message, at 2241, the position of the reply's last item.
    const Case cases[] = {
        {"ANALOG_VALUE names a menu", "enter_exit_fixed_pv_current_mode", asMenu("ANALOG_VALUE"),
         {message(331, 48, NotVariable), message(335, 78, NotVariable)},
         {"Nothing"},
         {"response_code", "device_status", "Nothing"}},
        {"no ANALOG_VALUE", "trim_pv_current_dac_gain", without("ANALOG_VALUE"),
         {message(503, 48, Nothing), message(508, 78, Nothing)},
         {"Nothing"},
         {"response_code", "device_status", "Nothing"}},
        {"DIGITAL_UNITS names a menu", "write_transmitter_variable_units", asMenu("DIGITAL_UNITS"),
         {message(1425, 74, NotVariable), message(1431, 74, NotVariable)},
         {"transmitter_variable_code info index", "Nothing"},
         {"response_code", "device_status", "transmitter_variable_code info index", "Nothing"}},
        {"no MINIMUM_TRIM_DIFFERENTIAL", "read_device_variable_trim_guidelines", without("MINIMUM_TRIM_DIFFERENTIAL"),
         {message(2241, 62, Nothing)},
         {TrimCode},
         {"response_code", "device_status", TrimCode, "currentConcentrationTrimPointsSupported",
          "currentConcentrationUnits", "currentConcentrationMinimumLTP", "currentConcentrationMaximumLTP",
          "currentConcentrationMinimumUTP", "currentConcentrationMaximumUTP", "Nothing"}},
        {"LOWER_TRIM_POINT names a menu", "read_device_variable_trim_point", asMenu("LOWER_TRIM_POINT"),
         {message(2206, 38, NotVariable)},
         {TrimCode},
         {"response_code", "device_status", TrimCode, "currentConcentrationUnits", "Nothing",
          "currentConcentrationUTP"}},
        {"no TRIM_POINT_SUPPORT", "write_device_variable_trim_point", without("TRIM_POINT_SUPPORT"),
         {message(2263, 62, Nothing), message(2271, 62, Nothing)},
         {TrimCode, "Nothing info", "currentConcentrationUnits", "currentConcentrationValue"},
         {"response_code", "device_status", TrimCode, "Nothing info", "currentConcentrationUnits",
          "currentConcentrationValue"}},
        {"DIGITAL_VALUE names a menu", "write_device_variable_trim_point", asMenu("DIGITAL_VALUE"),
         {message(2265, 62, NotVariable), message(2273, 62, NotVariable)},
         {TrimCode, "currentConcentrationTrimPointsSupported info", "currentConcentrationUnits", "Nothing"},
         {"response_code", "device_status", TrimCode, "currentConcentrationTrimPointsSupported info",
          "currentConcentrationUnits", "Nothing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A default device each time, so the case's edit is the only difference.
        Device device;
        device.edit = c.edit;
        build(device);
        ASSERT_EQ(S_OK, describe(c.name));
        EXPECT_EQ(c.messages, messages());
        EXPECT_EQ(c.request, list(c.name, "Request"));
        EXPECT_EQ(c.reply, list(c.name, "Reply"));
    }
}

// An index variable or array the runtime cannot find is no reference error: the description
// ends with a failure, nothing is reported, and the command keeps its number and operation
// only. Commands that name the variable without looking it up are described in full.
TEST_F(CommonPracticeTest, AMissingIndexVariableOrArrayEndsTheDescription) {
    // number is the command number that must still be present after the failed description.
    struct Case {
        std::string name;
        int number;
        Device device;
        Items request;  // what the request list held when the description ended
    };
    // noTrimCode drops the trim-code variable and noArray the transmitter array. Either makes the
    // lookup fail instead of producing a report.
    Device noTrimCode;
    noTrimCode.withTrimCode = false;
    Device noArray;
    noArray.withTransmitterArray = false;
    // Commands 81 and 80 have already added the trim-code item when they stop; commands 82 and 53
    // have added nothing.
    const Case cases[] = {
        {"read_device_variable_trim_guidelines", 81, noTrimCode, {TrimCode}},
        {"write_device_variable_trim_point", 82, noTrimCode, {}},
        {"write_transmitter_variable_units", 53, noArray, {}},
        {"read_device_variable_trim_point", 80, noArray, {TrimCode}},
        {"read_device_variable_trim_point", 80, noTrimCode, {TrimCode}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.device);
        // FAILED accepts any failure code, not one in particular.
        EXPECT_TRUE(FAILED(describe(c.name)));
        const auto j = command(c.name);
        // value yields -1 when "Number" is absent, so a missing number fails the comparison.
        EXPECT_EQ(c.number, j.value("Number", -1));
        EXPECT_TRUE(j.contains("Operation"));
        EXPECT_EQ(0u, j["Transactions"].size());
        EXPECT_FALSE(j.contains("ResponseCodes"));
        // Each Add on the data item list is one request item, so the count matches what the
        // request held when the description stopped.
        EXPECT_EQ(c.request.size(), rt::trace().count("Add", "DataItemList"));
        EXPECT_EQ(Messages{}, messages());
    }

    // Command 83 names the trim code without looking it up.
    build(noTrimCode);
    ASSERT_EQ(S_OK, describe("reset_device_variable_trim"));
    EXPECT_EQ((Items{TrimCode}), list("reset_device_variable_trim", "Request"));
    // The full description of command 83 includes its 12 response codes, which none of the failing
    // commands reach.
    EXPECT_EQ(12u, command("reset_device_variable_trim")["ResponseCodes"].size());
    EXPECT_EQ(Messages{}, messages());
}

// A failing runtime call while a reference error is reported ends the description with
// that call's failure.
TEST_F(CommonPracticeTest, AFailedReportEndsTheDescriptionWithItsFailure) {
    // Trim code 2 selects no element, so the write command must report a reference error; Report
    // is the call made to fail.
    Device device;
    device.trimCode = Variant::ui1(2);
    build(device);
    rt::faults().failMember("Report", E_OUTOFMEMORY);
    EXPECT_EQ(E_OUTOFMEMORY, describe("write_device_variable_trim_point"));
    // None of the command's transactions is kept after the failure.
    EXPECT_EQ(0u, command("write_device_variable_trim_point")["Transactions"].size());
}

}  // namespace
}  // namespace cptest
