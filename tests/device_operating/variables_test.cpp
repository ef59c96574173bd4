// The device's operating variables: what each leaves on its VariableItem after one
// description (labels, helps, class flags, handling, types, entries, bits, units), the
// order of its attribute groups, and the current status summary chosen from the status
// bytes.
#include "operating_fixture.h"

#include <map>

namespace optest {
namespace {

// What a variable arrives with, so that every attribute a function leaves alone shows:
// a label, a help, Write set and Read clear, two class flags and a size on its type.
void prepare(rt::VariableItemObject& v) {
    // prepare writes these fields straight onto the runtime objects, so none of them adds a call
    // to the trace that groupsOf reads later.
    v.label = u"old label";
    v.help = u"old help";
    // In the view this handling reads as Untouched ({0}). A row that expects Untouched therefore
    // means the function never changed handling.
    v.handling = {{0, true}, {1, false}};
    // Two flags are set here, but every row expects exactly one class flag. The function must
    // therefore replace the old set, not add to it.
    rt::impl<rt::ClassFlagsObject>(v.classFlags)->flags = {{2, true}, {12, true}};
    // A row whose type still shows a Size was resized. A float row shows no Size at all, so its
    // type was swapped for a new descriptor (putref_Type), and this 99 went with the old one.
    rt::impl<rt::VariableTypeObject>(v.type)->size = 99;
}

// A typed value of 1. Unsigned and float types expect it as their ScalingFactor.
const json One = {{"vt", "I2"}, {"value", 1}};
json asciiType(int size) { return {{"TypeCode", 7}, {"Size", size}}; }
// Integer types carry a scaling factor, both formats as "%G" and ArithmeticFlag 0. Only TypeCode
// and Size change between rows.
json unsignedType(int size) {
    return {{"TypeCode", 3}, {"Size", size}, {"ScalingFactor", One}, {"DisplayFormat", "%G"},
            {"EditFormat", "%G"}, {"ArithmeticFlag", 0}};
}
// A new descriptor: no size.
json floatType(const std::string& display = "%G", const std::string& edit = "%G") {
    return {{"TypeCode", 0}, {"ScalingFactor", One}, {"DisplayFormat", display}, {"EditFormat", edit},
            {"ArithmeticFlag", 0}};
}
// An enum entry as the view gives it: value, description and an empty help.
json entry(int value, const std::string& description) {
    return {{"Value", value}, {"Description", description}, {"Help", ""}};
}
// MaxEnumValue is stated apart from the entries. For example, threshold12State has entries 0 to 2
// and expects max 2.
json enumType(int size, int max, json entries) {
    return {{"TypeCode", 4}, {"Size", size}, {"MaxEnumValue", max}, {"EnumValues", entries}};
}
// A braced list of entries is always an array, also with one entry.
json enumType(int size, int max, std::initializer_list<json> entries) {
    // Converts the list to a vector and passes it on to the json overload, so both overloads build
    // the same object.
    return enumType(size, max, json(std::vector<json>(entries)));
}
// Bit masks are the Value. Action, ClassFlags and StatusClasses are expected as null on every bit
// built here.
json bit(int mask, const std::string& description) {
    return {{"Value", mask}, {"Description", description}, {"Help", ""},
            {"Action", nullptr}, {"ClassFlags", nullptr}, {"StatusClasses", nullptr}};
}
json bitType(int size, int max, json bits) {
    return {{"TypeCode", 5}, {"Size", size}, {"MaxBitValue", max}, {"BitValues", bits}};
}

// Handling flags as the view lists them. Read is {1} alone, and ReadWrite has both flags.
const json Untouched = {0}, Read = {1}, ReadWrite = {0, 1};
// The single class flag each row expects after its function runs.
constexpr int Device = 8, Dynamic = 9, Local = 12;

// The label and help defaults equal what prepare writes. A row that keeps them asserts that the
// function never put that text.
struct Expected {
    json label = "old label";
    json help = "old help";
    int classFlag;
    json handling;
    json type;
    // Null means no unit was put, and expectedView then leaves ConstantUnit out of the expected
    // object.
    json unit = nullptr;
    // The attribute groups in the order they were put.
    std::string groups;
};

// Builds the JSON object that view() must return for the item. It is compared whole, so an extra
// or missing key fails the row.
json expectedView(const Expected& e) {
    json j{{"Label", e.label}, {"Help", e.help}, {"ClassFlags", {e.classFlag}}, {"Handling", e.handling},
           {"Type", e.type}};
    // A row without a unit expects no ConstantUnit key at all, not a null one.
    if (!e.unit.is_null()) j["ConstantUnit"] = e.unit;
    return j;
}

// One variable to check: its name, the function that describes it, and what it must leave.
struct Row {
    const char* name;
    Fn<hart::VariableItem> fn;
    Expected expected;
};

using Variables = OperatingTest;

// The attribute groups of the calls on the variable's own item, in order, each once per run.
std::string groupsOf(const std::string& name) {
    // get_Type and putref_Type share one group, so reading the type and replacing it count as a
    // single "type" step.
    static const std::map<std::string, std::string> group = {
        {"put_Label", "label"},       {"put_Help", "help"},         {"get_ClassFlags", "classes"},
        {"put_Handling", "handling"}, {"get_Type", "type"},         {"putref_Type", "type"},
        {"put_ConstantUnit", "unit"},
    };
    std::string out;
    std::string last;
    // Only calls on this variable's own item count. Calls on other items in the trace are skipped
    // by the object name.
    for (const auto& c : rt::trace().calls()) {
        if (c.object != "VariableItem[" + name + "]") continue;
        auto g = group.find(c.member);
        // Calls outside the map are ignored. A group that repeats right after itself is written
        // once, so put_Handling(0,…) followed by put_Handling(1,…) gives one "handling". A group
        // that comes back after another group would show twice.
        if (g == group.end() || g->second == last) continue;
        out += (out.empty() ? "" : " ") + g->second;
        last = g->second;
    }
    return out;
}

class VariableTable : public Variables {
protected:
    // Runs each row in turn on the same fixture, so every row's name must be distinct.
    void check(const std::vector<Row>& rows) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            // item() registers the variable on first use, so prepare always has an object to write
            // to.
            prepare(*item<rt::VariableItemObject>(hart::ItemKindVariable, row.name));
            // Cleared after preparing and before the run, so groupsOf sees only the calls made by
            // this row's function.
            rt::trace().clear();
            ASSERT_EQ(S_OK, runVariable(row.fn, row.name));
            // The whole attribute view must match, including the old label and help left in place.
            EXPECT_EQ(expectedView(row.expected), view(hart::ItemKindVariable, row.name));
            // The order of groups is checked as well as the result. For example, localAOValue and
            // loopCurrentLoc leave equal views but differ in whether classes or handling come
            // first.
            EXPECT_EQ(row.expected.groups, groupsOf(row.name));
        }
    }
};

// Shared by infoGasCoeff and infoGasCoeffFloat, whose rows differ only in their type.
const std::string Coefficient = "Coefficient|ru|Коэффициент";

TEST_F(VariableTable, GasChannelAndAvailableUnits) {
    using namespace dm;
    check({
        {"calibrationGas", VarAttrs_calibrationGas,
         {"calibGas", "old help", Device, Untouched, asciiType(13), nullptr, "label classes type"}},
        {"target_gas", VarAttrs_target_gas,
         {"Target gas", "old help", Device, Untouched, asciiType(13), nullptr, "label classes type"}},
        {"main_gas", VarAttrs_main_gas,
         {"Main gas", "old help", Device, Untouched, asciiType(13), nullptr, "label classes type"}},
        {"infoGasAscii", VarAttrs_infoGasAscii,
         {"Gas|ru|Газ", "old help", Device, Untouched, asciiType(13), nullptr, "label classes type"}},
        {"infoGasCoeff", VarAttrs_infoGasCoeff,
         {Coefficient, "old help", Device, Untouched, unsignedType(2), nullptr, "label classes type"}},
        {"infoGasCoeffFloat", VarAttrs_infoGasCoeffFloat,
         {Coefficient, "old help", Device, Untouched, floatType(), nullptr, "label classes type"}},
        {"infoGasMode", VarAttrs_infoGasMode,
         {"old label", "old help", Device, ReadWrite,
          enumType(1, 1, {entry(0, "Disabled|ru|Выключен"), entry(1, "Enabled|ru|Включен")}), nullptr,
          "handling classes type"}},
        {"slaMode", VarAttrs_slaMode,
         {"old label", "old help", Device, Untouched, unsignedType(1), nullptr, "classes type"}},
        {"coeffCount1", VarAttrs_coeffCount1,
         {"coeff1", "old help", Device, Untouched, unsignedType(1), nullptr, "label classes type"}},
        {"coeffCount2", VarAttrs_coeffCount2,
         {"coeff2", "old help", Device, Untouched, unsignedType(1), nullptr, "label classes type"}},
        {"coeffCount3", VarAttrs_coeffCount3,
         {"coeff3", "old help", Device, Untouched, unsignedType(1), nullptr, "label classes type"}},
        {"coeffCount4", VarAttrs_coeffCount4,
         {"coeff4", "old help", Device, Untouched, unsignedType(1), nullptr, "label classes type"}},
        // The device's own bit texts, no bit for mask 32 and none for "%vol".
        {"availableUnits", VarAttrs_availableUnits,
         {"available units", "old help", Device, Untouched,
          bitType(1, 16,
                  {bit(1, "ppm"), bit(2, "ppb"), bit(4, "%LEL|ru|%НКПР"), bit(8, "mg/m3|ru|мг/м3"),
                   bit(16, "ug/m3|ru|мкг/м3")}),
          nullptr, "label classes type"}},
    });
}

TEST_F(VariableTable, RelaysAndManagementState) {
    using namespace dm;
    // Used by both relayState and defaultRelayState. Those rows differ only in their class flag,
    // Device versus Local.
    const json relays = {bit(1, "Relay 1|ru|Реле 1"), bit(2, "Relay 2|ru|Реле 2"),
                         bit(4, "Failure Relay|ru|Реле аварии")};
    check({
        {"relayState", VarAttrs_relayState,
         {"old label", "old help", Device, Untouched, bitType(2, 4, relays), nullptr, "classes type"}},
        {"defaultRelayState", VarAttrs_defaultRelayState,
         {"old label", "old help", Local, Untouched, bitType(2, 4, relays), nullptr, "classes type"}},
        {"manageState", VarAttrs_manageState,
         {"old label", "old help", Device, Untouched,
          bitType(2, 1, {bit(0, "Restricted state"), bit(1, "Managable state")}), nullptr, "classes type"}},
    });
}

TEST_F(VariableTable, SensorInformationAndModel) {
    using namespace dm;
    // SWrevision and SWrevisionAscii share this label and differ in type.
    const std::string version = "SW version|ru|Версия ПО";
    check({
        {"operatingTime", VarAttrs_operatingTime,
         {"Operating Time|ru|Наработка", "old help", Device, Untouched, unsignedType(2), nullptr,
          "label classes type"}},
        {"sensorResource", VarAttrs_sensorResource,
         {"Remaining sensor resource(%)|ru|Оставшийся ресурс сенсора", "old help", Device, Untouched,
          unsignedType(1), "%", "label classes type unit"}},
        {"sensorState", VarAttrs_sensorState,
         {"State|ru|Состояние", "old help", Device, Read, unsignedType(2), nullptr,
          "label classes type handling"}},
        {"SWrevision", VarAttrs_SWrevision,
         {version, "old help", Device, Read, unsignedType(3), nullptr, "label classes type handling"}},
        {"SWrevisionAscii", VarAttrs_SWrevisionAscii,
         {version, "old help", Device, Read, asciiType(11), nullptr, "label classes type handling"}},
        {"connectionQuality", VarAttrs_connectionQuality,
         {"Connection quality|ru|Качество связи", "old help", Device, Read, unsignedType(1), "%",
          "label classes type handling unit"}},
        {"sensorTypeASCII", VarAttrs_sensorTypeASCII,
         {"Sensor Type|ru|Тип сенсора", "old help", Device, Untouched, asciiType(10), nullptr,
          "classes label type"}},
        {"sensorTypeByte1", VarAttrs_sensorTypeByte1,
         {"st1", "old help", Device, Untouched, unsignedType(1), nullptr, "label classes type"}},
        {"sensorTypeByte2", VarAttrs_sensorTypeByte2,
         {"st2", "old help", Device, Untouched, unsignedType(1), nullptr, "label classes type"}},
        {"sensorTypeByte3", VarAttrs_sensorTypeByte3,
         {"st3", "old help", Device, Untouched, unsignedType(1), nullptr, "label classes type"}},
        {"dummyAsciiOf7", VarAttrs_dummyAsciiOf7,
         {"old label", "old help", Device, Untouched, asciiType(7), nullptr, "classes type"}},
        {"modelTulo", VarAttrs_modelTulo,
         {"Model|ru|Модель", "old help", Local, Read, enumType(4, 0, {entry(0, "Tulo")}), nullptr,
          "label classes handling type"}},
    });
}

TEST_F(VariableTable, ServiceSettingsAndLoopValues) {
    using namespace dm;
    // Only the two loop-current rows put a help, so only they expect this text in place of "old
    // help".
    const std::string loopHelp = "Loop Current- loop current value as perceived by the device.";
    check({
        {"trimCurrentConcentrationValue", VarAttrs_trimCurrentConcentrationValue,
         {"Current Concentration|ru|Текущая концентрация|ru zz|Текущая концентрация", "old help", Local,
          ReadWrite, floatType(), nullptr, "label classes handling type"}},
        {"localAOValue", VarAttrs_localAOValue,
         {"Loop current", loopHelp, Local, ReadWrite, floatType(".3f", "8.3f"), "mA|kt|.b.mA.e.",
          "classes handling label help type unit"}},
        {"measuredUpperValue", VarAttrs_measuredUpperValue,
         {"Measurement Range (0-Upper Concentration Value)|ru|Диапазон измерений(0-Верхнее значение концентрации)",
          "old help", Device, Untouched, floatType(), nullptr, "label classes type"}},
        {"valuedUpperValue", VarAttrs_valuedUpperValue,
         {"Value Range (0-Concentration Upper Value)", "old help", Device, Untouched, floatType(), nullptr,
          "label classes type"}},
        {"deadZoneV", VarAttrs_deadZoneV,
         {"Dead Zone|ru|Мертвая зона", "old help", Device, ReadWrite, floatType(), nullptr,
          "label classes handling type"}},
        {"upperValueV", VarAttrs_upperValueV,
         {"Upper Value (Write/Read)|ru|Верхнее значение (запись/чтение)", "old help", Device, ReadWrite,
          floatType(), nullptr, "label classes handling type"}},
        {"point20mAV", VarAttrs_point20mAV,
         {"20mA Point|ru|Точка 20mA", "old help", Device, ReadWrite, floatType(), nullptr,
          "label classes handling type"}},
        {"loopCurrentLoc", VarAttrs_loopCurrentLoc,
         {"Loop current", loopHelp, Local, ReadWrite, floatType(".3f", "8.3f"), "mA|kt|.b.mA.e.",
          "handling classes label help type unit"}},
    });
}

TEST_F(VariableTable, TimersAndLamp) {
    using namespace dm;
    // timeCounterFromStart and internal_timer expect the same label and unit and differ only in
    // class flag.
    const std::string counter = "Second Counter from the Start|ru|Счетчик секунд с момента запуска";
    // The Russian unit word starts with a Latin c.
    const std::string seconds = "Seconds|ru|" "c" "екунды";
    check({
        {"timeCounterFromStart", VarAttrs_timeCounterFromStart,
         {counter, "old help", Local, Untouched, unsignedType(4), seconds, "label classes type unit"}},
        {"initialTimerValue", VarAttrs_initialTimerValue,
         {"old label", "old help", Local, Untouched, unsignedType(4), nullptr, "classes type"}},
        {"lampDuration", VarAttrs_lampDuration,
         {"Lamp work duration|ru|Длительность работы лампы", "old help", Device, Untouched, unsignedType(1),
          nullptr, "classes label type"}},
        {"internal_timer", VarAttrs_internal_timer,
         {counter, "old help", Dynamic, Untouched, unsignedType(4), seconds, "label classes type unit"}},
        {"resetId", VarAttrs_resetId,
         {"old label", "old help", Device, Untouched, unsignedType(1), nullptr, "classes type"}},
        {"lampPeriod", VarAttrs_lampPeriod,
         {"Lamp work period|ru|Период работы лампы", "old help", Device, Untouched, unsignedType(1), nullptr,
          "label classes type"}},
    });
    // The view must not equal the all-Cyrillic spelling. This shows that the Latin first letter of
    // the unit word survives as written.
    EXPECT_NE(json("Seconds|ru|секунды"), view(hart::ItemKindVariable, "internal_timer")["ConstantUnit"]);
}

TEST_F(VariableTable, ThresholdTypes) {
    using namespace dm;
    check({
        {"thresholdLevel", VarAttrs_thresholdLevel,
         {"Type|ru|Тип", "old help", Device, Untouched,
          bitType(1, 4, {bit(1, "first"), bit(2, "second"), bit(4, "third")}), nullptr, "classes label type"}},
        {"threshold12State", VarAttrs_threshold12State,
         {"Type|ru|Тип", "old help", Local, Untouched,
          enumType(1, 2, {entry(0, "-----"), entry(1, "Decrease|ru|Понижение"), entry(2, "Increase|ru|Повышение")}),
          nullptr, "label classes type"}},
        {"threshold3State", VarAttrs_threshold3State,
         {"Type|ru|Тип", "old help", Local, Untouched,
          enumType(1, 2, {entry(0, "-----"), entry(1, "Disabled|ru|Выключен"), entry(2, "Enabled|ru|Включен")}),
          nullptr, "label classes type"}},
    });
}

// Handling: both flags cleared, then Read before Write.
TEST_F(Variables, ReadWriteHandlingClearsBothThenSetsReadFirst) {
    // Handling starts as {0 set, 1 clear}, so the trace shows whether the function clears flag 0
    // even though it ends up set again.
    prepare(*item<rt::VariableItemObject>(hart::ItemKindVariable, "infoGasMode"));
    rt::trace().clear();
    ASSERT_EQ(S_OK, runVariable(dm::VarAttrs_infoGasMode, "infoGasMode"));
    std::vector<std::string> handling;
    for (const auto& call : callsOn("VariableItem[infoGasMode]"))
        if (call.starts_with("put_Handling")) handling.push_back(call);
    // Four puts: both flags cleared, then flag 1 set before flag 0. The end state is ReadWrite, as
    // the infoGasMode row expects.
    EXPECT_EQ((std::vector<std::string>{"put_Handling(0, False)", "put_Handling(1, False)", "put_Handling(1, True)",
                                        "put_Handling(0, True)"}),
              handling);
}

// ---------------------------------------------------------------------------
// The current status summary
// ---------------------------------------------------------------------------

class CurrentStatus : public Variables {
protected:
    // Describes currentStatusAll with the two status bytes at (status0, status1) and
    // returns its one entry; `reads` counts the status-byte lookups.
    json describe(int status0, int status1, int& reads) {
        // Each call registers the two status variables, so a test may call describe only once per
        // session and then change values with setValue.
        session->addVariable("device_specific_status_0", Variant::i4(status0));
        session->addVariable("device_specific_status_1", Variant::i4(status1));
        rt::trace().clear();
        EXPECT_EQ(S_OK, runVariable(dm::VarAttrs_currentStatusAll, "currentStatusAll"));
        // Adds one for each get_Value on an item named device_specific_status_*. Reads of other
        // variables are not counted.
        reads = 0;
        for (const auto& c : rt::trace().of("get_Value", "VariableItem"))
            reads += c.object.starts_with("VariableItem[device_specific_status_");
        return view(hart::ItemKindVariable, "currentStatusAll");
    }
};

// The status bytes decide which single entry currentStatusAll gets, and the read counts show how
// far the function reads before it chooses.
TEST_F(CurrentStatus, PrecedenceIsFailureServiceHeatingMeasurement) {
    const json failure = entry(0, "Failure(Read)|ru|Авария(Чтение)");
    const json service = entry(1, "Service(Read)|ru|Сервис(Чтение)");
    const json heating = entry(2, "Heating(Read)|ru|Прогрев(Чтение)");
    const json measurement = entry(3, "Measurement(Read)|ru|Измерение(Чтение)");
    struct Case {
        int status0, status1;
        json entry;
        int reads;
    } cases[] = {
        {0, 0, measurement, 6},
        {192, 0, service, 5},     // maintenance and initialisation: service first
        {160, 0, failure, 4},     // range excess and maintenance: failure first
        {32, 0, failure, 4},      // range excess
        {0, 2, failure, 4},       // sensor connection lost
        {0, 64, failure, 4},      // DAC error
        {0, 128, failure, 4},     // magnet
        {64, 0, heating, 6},      // initialisation mode
        {6, 0, measurement, 6},   // the threshold-excess bits are not tested
        {0, 61, measurement, 6},  // bits without a text are not tested
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status0) + "/" + std::to_string(c.status1));
        // A fresh session per case, since describe registers the status variables again for each
        // pair of bytes.
        newSession();
        int reads = 0;
        auto v = describe(c.status0, c.status1, reads);
        // Label, class flag and handling are the same for every case. Only the one entry in the
        // type changes.
        EXPECT_EQ((json{{"Label", "Current Status|ru|Текущий статус"},
                        {"ClassFlags", {12}},
                        {"Handling", {1}},
                        {"Type", enumType(1, 3, {c.entry})}}),
                  v);
        EXPECT_EQ(c.reads, reads);
    }
}

TEST_F(CurrentStatus, FollowsTheStatusBytesAtEachDescription) {
    int reads = 0;
    // With both bytes 0 the only entry is Measurement.
    EXPECT_EQ(json::array({entry(3, "Measurement(Read)|ru|Измерение(Чтение)")}),
              describe(0, 0, reads)["Type"]["EnumValues"]);
    // The runtime hands the next description a type without entries.
    item<rt::VariableItemObject>(hart::ItemKindVariable, "currentStatusAll")->type =
        ComPtr<hart::VariableType>(make_com<rt::VariableTypeObject>().get());
    // The variable already exists from describe, so it is changed with setValue rather than added
    // again.
    session->setValue("device_specific_status_0", Variant::i4(128));
    ASSERT_EQ(S_OK, runVariable(dm::VarAttrs_currentStatusAll, "currentStatusAll"));
    // A status0 of 128 alone now gives exactly one entry, Service, so the result follows the
    // current bytes and not the first description.
    EXPECT_EQ(json::array({entry(1, "Service(Read)|ru|Сервис(Чтение)")}),
              view(hart::ItemKindVariable, "currentStatusAll")["Type"]["EnumValues"]);
}

TEST_F(CurrentStatus, AMissingStatusByteFailsBeforeAnyEntryOrHandling) {
    // Only status byte 1 exists, so looking up byte 0 fails during the description.
    session->addVariable("device_specific_status_1", Variant::i4(0));
    auto& v = *item<rt::VariableItemObject>(hart::ItemKindVariable, "currentStatusAll");
    prepare(v);
    // Any failed HRESULT passes. The test does not pin one code.
    EXPECT_TRUE(FAILED(runVariable(dm::VarAttrs_currentStatusAll, "currentStatusAll")));
    auto j = view(hart::ItemKindVariable, "currentStatusAll");
    // The label is already put when the lookup fails, replacing prepare's old label.
    EXPECT_EQ("Current Status|ru|Текущий статус", j["Label"]);
    // Size 1 has replaced prepare's 99 and MaxEnumValue is set, but there is no EnumValues key: no
    // entry was added before the failure.
    EXPECT_EQ((json{{"TypeCode", 4}, {"Size", 1}, {"MaxEnumValue", 3}}), j["Type"]);
    // Handling still equals what prepare left, so the lookup comes before any put_Handling.
    EXPECT_EQ(Untouched, j["Handling"]);
}

}  // namespace
}  // namespace optest
