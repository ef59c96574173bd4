// The device-specific status bytes as the runtime holds them after one description by
// name: labels and helps with their byte numbers, class flags, handling, types, bits
// with their status classes, the device-own bytes' validity from their own value, and
// the order in which the attribute groups are put.
#include "status_fixture.h"

namespace statustest {
namespace {

// Shared English tail of every status byte's help. It follows the byte number with no space, so
// byte 3's help begins "Field Device Specific Status Byte 3- Data", as the texts test checks.
const std::string HelpTail =
    "- Data that has Field Device status information relating to: failures / warnings / status of process's.";

// Expected four-language label of status group n. n ends each language's text, with no space
// before it in the last one, so label("2") equals the exact string the texts test spells out.
std::string label(const std::string& n) {
    return "Status group " + n + "|fr|Groupe ?tats " + n + "|de|Zustandsgruppe " + n + "|kt|sute-tasu guru-pu" + n;
}

// Written out in full for one byte number, to compare the joined texts against.
std::string help(const std::string& b) {
    // The byte number b appears once in each language. The English text puts the dash straight
    // after it, the last text puts a space first, and the texts test searches for both forms.
    return "Field Device Specific Status Byte " + b + HelpTail + "|fr|Octet d'?tat d'instrument " + b +
           "- Octet contenant des informations d'?tat relatives ? des d?faillances / des avertissements / des "
           "proc?d?s.|de|Feldger?tspezifischer Zustand Byte " + b +
           "- Daten ?ber feldger?tespezifische Informationen wie: Ausfall / Warnungen / Proze?zustand."
           "|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito " + b +
           " - kosyou / keikoku / purosesuno sute-tasuni kannrennsuru fwi-rudodebaisu zyouhouno de-tadesu.";
}

// Expected entry for one bit of bytes 0 and 1. Only mask and description carry values; action,
// class flags and status classes are null and help is empty. This differs from the standard
// groups, whose bits carry status classes with flag 5.
json ownBit(int mask, const std::string& description) {
    return {{"Action", nullptr}, {"ClassFlags", nullptr}, {"Description", description},
            {"Help", ""},        {"StatusClasses", nullptr}, {"Value", mask}};
}

// Expected type of every status byte here: one byte wide, largest bit value 128, type code 5,
// holding the given bits in the order they were added.
json bitEnumerated(json bits) {
    return {{"BitValues", bits}, {"MaxBitValue", 128}, {"Size", 1}, {"TypeCode", 5}};
}

// Fixture for describing status-byte variables one at a time. Its helpers set a variable's
// starting state and read back either what the runtime holds or the calls the variable received.
class StatusBytes : public StatusTest {
protected:
    // What a variable arrives with: write handling, other class flags and an old label,
    // so that what the description clears and replaces shows.
    void prepare(std::string_view name) {
        // The variable must already be registered under this name. An ASSERT failure here returns
        // from this helper only, so the calling test goes on and fails at its own checks.
        auto* v = session->itemAs<rt::VariableItemObject>(hart::ItemKindVariable, name);
        ASSERT_NE(nullptr, v);
        v->label = u"old label";
        // Handling 0 and 1 are set beforehand, but the expected handling is only 1, so the
        // description must clear both and set 1 again.
        v->handling = {{0, true}, {1, true}};
        // Flags 2, 7 and 12 must be gone afterwards, leaving only 8, 9 and 10.
        rt::impl<rt::ClassFlagsObject>(v->classFlags)->flags = {{2, true}, {7, true}, {12, true}};
    }
    // Drops "Value" from the view so the expected JSON does not depend on whatever value a test
    // set before describing.
    json described(std::string_view name) {
        auto j = view(hart::ItemKindVariable, name);
        j.erase("Value");
        return j;
    }
    // The members called on the variable itself, in order.
    static std::vector<std::string> callsOnVariable(std::string_view name) {
        std::vector<std::string> out;
        // Calls are matched by the object text the trace records, for example
        // "VariableItem[device_specific_status_1]". Calls on the objects the variable hands out,
        // such as put_Flag on its class flags, therefore do not appear.
        const std::string object = "VariableItem[" + std::string(name) + "]";
        for (const auto& c : rt::trace().calls())
            if (c.object == object) out.push_back(c.member);
        return out;
    }
    // The masks in the order the bits were added to the type.
    static std::vector<std::string> bitOrder() {
        std::vector<std::string> out;
        // The first argument of each putref_BitValue is the bit's mask, so the result lists masks
        // in the order they were added, e.g. 2, 64, 128 for byte 1.
        for (const auto& c : rt::trace().of("putref_BitValue")) out.push_back(c.args.at(0));
        return out;
    }
};

// ---------------------------------------------------------------------------
// Bytes 0 and 1: the device's own bits
// ---------------------------------------------------------------------------

TEST_F(StatusBytes, DeviceOwnBytesCarryTheirOwnBitsAndNoStatusClasses) {
    // n is the group number used in the label, and byte is the number used in the help, one
    // higher: group 0 is byte 1.
    struct Row {
        std::string name, n, byte;
        json bits;
    };
    // Byte 0 has five bits and byte 1 has three. The masks are not contiguous, so for byte 0 the
    // masks 1, 8 and 16 have no entry.
    const std::vector<Row> rows{
        {"device_specific_status_0", "0", "1",
         {ownBit(2, "Threshold 1 Excess|ru|Превышение порога 1"), ownBit(4, "Threshold 2 Excess|ru|Превышение порога 2"),
          ownBit(32, "Range Excess|ru|Превышение диапазона"), ownBit(64, "Initialization Mode|ru|Режим инициализации"),
          ownBit(128, "Maintenance|ru|Сервисный режим")}},
        {"device_specific_status_1", "1", "2",
         {ownBit(2, "Sensor Connection Lost|ru|Нет связи с сенсором"), ownBit(64, "DAC error|ru|Ошибка ЦАП"),
          ownBit(128, "Magnet|ru|Магнит")}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Value 2 is above zero, so each row expects Validity true. prepare runs after setValue
        // and touches only label, handling and flags.
        session->setValue(row.name, Variant::i2(2));
        prepare(row.name);
        ASSERT_EQ(S_OK, describeVariable(row.name));
        const json expected = {{"ClassFlags", {8, 9, 10}}, {"Handling", {1}},          {"Help", help(row.byte)},
                               {"Label", label(row.n)},    {"Type", bitEnumerated(row.bits)}, {"Validity", true}};
        EXPECT_EQ(expected, described(row.name));
    }
    // Spells out label("0") once, so a wrong label() helper cannot make the comparisons above
    // pass.
    EXPECT_EQ("Status group 0|fr|Groupe ?tats 0|de|Zustandsgruppe 0|kt|sute-tasu guru-pu0",
              described("device_specific_status_0")["Label"]);
}

TEST_F(StatusBytes, DeviceOwnByteIsValidOnlyWhileItsOwnValueIsAboveZero) {
    // The value to set, whether Validity must then be true, and a text that names the row in
    // failure messages.
    struct Row {
        const char* what;
        Variant value;
        bool valid;
    };
    std::vector<Row> rows;
    rows.push_back({"0", Variant::i2(0), false});
    // Mask 1 has no bit entry in either byte, yet the value 1 counts as valid: validity follows
    // only whether the value is above zero.
    rows.push_back({"1, a bit without an entry", Variant::i2(1), true});
    rows.push_back({"128", Variant::i2(128), true});
    // A one-byte unsigned value is read as well as a two-byte signed one; 255 is above zero.
    rows.push_back({"255 as a byte", Variant::ui1(255), true});
    // An empty Variant and a negative four-byte value both give Validity false.
    rows.push_back({"empty", Variant(), false});
    rows.push_back({"negative", Variant::i4(-1), false});
    for (const auto* name : {"device_specific_status_0", "device_specific_status_1"})
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(name) + ": " + row.what);
            // setValue must succeed for every value type in the table, including the empty
            // Variant.
            ASSERT_TRUE(session->setValue(name, row.value));
            ASSERT_EQ(S_OK, describeVariable(name));
            EXPECT_EQ(row.valid, described(name)["Validity"]);
            // Label, help, flags, type and bits are put whatever the validity.
            EXPECT_EQ(label(std::string(1, name[23])), described(name)["Label"]);
            // Five bits for byte 0 and three for byte 1, the same counts as in the first test,
            // whatever the validity.
            EXPECT_EQ(std::string(name) == "device_specific_status_0" ? 5u : 3u,
                      described(name)["Type"]["BitValues"].size());
        }
}

TEST_F(StatusBytes, DeviceOwnByteReadsItsOwnValueNotTheOtherBytes) {
    // The two bytes hold values on opposite sides of zero, so the validities below come out as
    // checked only if each byte reads its own value.
    session->setValue("device_specific_status_0", Variant::i2(0));
    session->setValue("device_specific_status_1", Variant::i2(64));
    ASSERT_EQ(S_OK, describeVariable("device_specific_status_0"));
    ASSERT_EQ(S_OK, describeVariable("device_specific_status_1"));
    EXPECT_EQ(false, described("device_specific_status_0")["Validity"]);
    EXPECT_EQ(true, described("device_specific_status_1")["Validity"]);
}

TEST_F(StatusBytes, DeviceOwnByteOrderOfGroups) {
    session->setValue("device_specific_status_1", Variant::i2(0));
    ASSERT_EQ(S_OK, describeVariable("device_specific_status_1"));
    // The first put_Validity comes before the lookup, then get_Value, then a second put_Validity
    // from that value. Label and help follow, then the class flags, handling and type groups, each
    // reaching its object through repeated getters.
    const std::vector<std::string> expected{
        "put_Validity",  "get_Value",     "put_Validity",  "put_Label",     "put_Help",      "get_ClassFlags",
        "get_ClassFlags", "get_ClassFlags", "get_ClassFlags", "put_Handling", "put_Handling", "put_Handling",
        "get_Type",      "get_Type",      "get_Type",      "get_Type",      "get_Type",      "get_Type"};
    EXPECT_EQ(expected, callsOnVariable("device_specific_status_1"));
    // The lookup goes by the variable's own name, between the two validity puts.
    auto lookups = rt::trace().of("GetVariable");
    ASSERT_EQ(1u, lookups.size());
    // The ItemRef text passed to the lookup names the described variable itself.
    EXPECT_EQ("ItemRef[device_specific_status_1:0]", lookups[0].args.at(0));
    // Class flags 8, 10, 9 in this order; Read after both handling flags were cleared.
    std::vector<std::string> flags;
    // Only puts that set a flag True are kept, so calls that clear flags do not disturb the
    // expected order 8, 10, 9.
    for (const auto& c : rt::trace().of("put_Flag", "ClassFlags"))
        if (c.args.at(1) == "True") flags.push_back(c.args.at(0));
    EXPECT_EQ((std::vector<std::string>{"8", "10", "9"}), flags);
    std::vector<std::string> handling;
    for (const auto& c : rt::trace().of("put_Handling")) handling.push_back(c.args.at(0) + "=" + c.args.at(1));
    // Both handling flags are cleared before flag 1 is set, so any starting handling ends as
    // exactly {1}.
    EXPECT_EQ((std::vector<std::string>{"0=False", "1=False", "1=True"}), handling);
    EXPECT_EQ((std::vector<std::string>{"2", "64", "128"}), bitOrder());
}

TEST_F(StatusBytes, FailedOwnValueLookupEndsTheDescriptionWithValidityTrue) {
    constexpr HRESULT Refused = hr(0x80041234);
    prepare("device_specific_status_0");
    // When the own-value lookup is refused, describeVariable returns that same HRESULT and stops
    // there.
    rt::faults().failMember("GetVariable", Refused);
    EXPECT_EQ(Refused, describeVariable("device_specific_status_0"));
    auto j = described("device_specific_status_0");
    // Validity stays true from the first put, which is made before the lookup.
    EXPECT_EQ(true, j["Validity"]);
    // Label, help and type are put only after the lookup, so the prepared label remains and the
    // type has no TypeCode yet.
    EXPECT_EQ("old label", j["Label"]);
    EXPECT_FALSE(j["Type"].contains("TypeCode"));
    // The failure comes back as the return value; nothing is reported to the session's
    // diagnostics.
    EXPECT_TRUE(reports().empty());
}

// ---------------------------------------------------------------------------
// Bytes 2 to 5 and 14 to 24: the standard status groups
// ---------------------------------------------------------------------------

TEST_F(StatusBytes, StandardGroupsHaveEightMiscBitsNamedByGroupAndPosition) {
    // Fifteen groups: 2 to 5 and 14 to 24. Groups 6 to 13 are not described here.
    const std::vector<int> groups{2, 3, 4, 5, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    for (int n : groups) {
        const std::string name = "device_specific_status_" + std::to_string(n);
        const std::string N = std::to_string(n);
        SCOPED_TRACE(name);
        prepare(name);
        ASSERT_EQ(S_OK, describeVariable(name));
        json bits = json::array();
        // Bit k has mask 1 << (k - 1), from 1 for k = 1 up to 128 for k = 8, and its texts name
        // "N-k", e.g. "2-1".
        for (int k = 1; k <= 8; ++k) {
            const std::string at = N + "-" + std::to_string(k);
            bits.push_back({{"Action", nullptr},
                            {"ClassFlags", nullptr},
                            {"Description", "Fld dev stat" + at + "|fr|Etat instr " + at + "|de|Feldg. Stat." + at +
                                                "|kt|fwi-rudodebaisu sute-tasu" + at},
                            {"Help", ""},
                            {"StatusClasses", {{"Flags", {5}}, {"OutputClasses", json::array()}}},
                            {"Value", 1 << (k - 1)}});
        }
        // The help's byte number is the group number plus one: 3 for group 2, 15 for group 14. The
        // expected JSON has no Validity key at all.
        const json expected = {{"ClassFlags", {8, 9, 10}},
                               {"Handling", {1}},
                               {"Help", help(std::to_string(n + 1))},
                               {"Label", label(N)},
                               {"Type", bitEnumerated(bits)}};
        EXPECT_EQ(expected, described(name));  // no validity
    }
}

TEST_F(StatusBytes, StandardGroupTextsAsTheDeviceWritesThem) {
    // No value is set and prepare is not called; a standard group needs neither to be described.
    ASSERT_EQ(S_OK, describeVariable("device_specific_status_2"));
    ASSERT_EQ(S_OK, describeVariable("device_specific_status_5"));
    ASSERT_EQ(S_OK, describeVariable("device_specific_status_14"));
    auto two = described("device_specific_status_2");
    EXPECT_EQ("Status group 2|fr|Groupe ?tats 2|de|Zustandsgruppe 2|kt|sute-tasu guru-pu2", two["Label"]);
    EXPECT_EQ("Fld dev stat2-1|fr|Etat instr 2-1|de|Feldg. Stat.2-1|kt|fwi-rudodebaisu sute-tasu2-1",
              two["Type"]["BitValues"][0]["Description"]);
    EXPECT_EQ("Fld dev stat2-8|fr|Etat instr 2-8|de|Feldg. Stat.2-8|kt|fwi-rudodebaisu sute-tasu2-8",
              two["Type"]["BitValues"][7]["Description"]);
    const std::string help2 = two["Help"];
    // find returning 0 means the help starts with that text, with the dash directly after the byte
    // number.
    EXPECT_EQ(0u, help2.find("Field Device Specific Status Byte 3- Data"));
    EXPECT_NE(std::string::npos, help2.find("|kt|fwi-rudodebaisu supesifwiltuku sute-tasu baito 3 - kosyou"));
    // The byte number is the group number plus one across the gap of groups 6 to 13.
    EXPECT_EQ(0u, described("device_specific_status_5")["Help"].get<std::string>().find(
                      "Field Device Specific Status Byte 6- "));
    EXPECT_EQ(0u, described("device_specific_status_14")["Help"].get<std::string>().find(
                      "Field Device Specific Status Byte 15- "));
}

TEST_F(StatusBytes, StandardGroupLooksNothingUpAndBuildsEachBitCompleteBeforeAddingIt) {
    // The value 0 would make a device-own byte invalid. It has no effect on a standard group,
    // because no lookup and no validity put follow.
    session->setValue("device_specific_status_20", Variant::i2(0));
    ASSERT_EQ(S_OK, describeVariable("device_specific_status_20"));
    EXPECT_EQ(0u, rt::trace().count("GetVariable"));
    EXPECT_EQ(0u, rt::trace().count("put_Validity"));
    // Masks are added in ascending order, from 1 to 128.
    EXPECT_EQ((std::vector<std::string>{"1", "2", "4", "8", "16", "32", "64", "128"}), bitOrder());
    // One bit's own calls, from its creation to its addition.
    std::vector<std::string> first;
    // Keeps only bit, status-class and add calls, and stops at the first add, so only the first
    // bit's calls are recorded.
    for (const auto& c : rt::trace().calls()) {
        if (c.kind == "BitEnumValue" || c.kind == "StatusClassSet" || c.member == "putref_BitValue")
            first.push_back(c.member + (c.member == "put_Flag" ? "(" + c.args.at(0) + ")" : ""));
        if (c.member == "putref_BitValue") break;
    }
    // Value, texts, action and class flags are put first. The status classes are then put and read
    // back twice, once to put their output classes and once to set flag 5, and only then is the
    // bit added.
    const std::vector<std::string> expected{"put_Value",          "put_Description",    "put_Help",
                                            "putref_Action",      "putref_ClassFlags",  "putref_StatusClasses",
                                            "get_StatusClasses",  "putref_OutputClasses", "get_StatusClasses",
                                            "put_Flag(5)",        "putref_BitValue"};
    EXPECT_EQ(expected, first);
}

}  // namespace
}  // namespace statustest
