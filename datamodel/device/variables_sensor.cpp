// What the device reports about its sensor, its software and itself: operating time,
// remaining sensor resource, sensor state, software version, connection quality, sensor
// type and model.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

namespace dm {

using namespace hart;

namespace {

// Shared by SWrevision and SWrevisionAscii, so the numeric and text forms of the software version
// show the same title in English and after |ru| in Russian.
constexpr MultiLanguageText SoftwareVersionLabel = u"SW version" u"|ru|Версия ПО";
// A single unit string with no |ru| part, used by sensorResource and connectionQuality.
constexpr MultiLanguageText Percent = u"%";

}  // namespace

// Two-byte unsigned with no unit and no handling call here, unlike sensorState and the other
// read-only variables below; whatever handling describeVariable gives by default applies.
VariableItemPtr VarAttrs_operatingTime(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Operating Time" u"|ru|Наработка")
        .classes({ClassDevice})
        .type(Unsigned{.size = 2});
    return Obj;
}

// One-byte unsigned shown with the Percent unit; the English label also spells out (%), while the
// Russian label leaves it to the unit.
VariableItemPtr VarAttrs_sensorResource(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Remaining sensor resource(%)" u"|ru|Оставшийся ресурс сенсора")
        .classes({ClassDevice})
        .type(Unsigned{.size = 1})
        .unit(Percent);
    return Obj;
}

// The state is kept as a plain two-byte number marked Read; no enumeration is attached, so the raw
// value is what is shown.
VariableItemPtr VarAttrs_sensorState(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"State" u"|ru|Состояние")
        .classes({ClassDevice})
        .type(Unsigned{.size = 2})
        .handling(Handling::Read);
    return Obj;
}

// Three-byte unsigned, read-only; the title is the same as SWrevisionAscii, so a user sees two
// items with one name, one numeric and one as text.
VariableItemPtr VarAttrs_SWrevision(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(SoftwareVersionLabel)
        .classes({ClassDevice})
        .type(Unsigned{.size = 3})
        .handling(Handling::Read);
    return Obj;
}

// The text form of the software version: eleven characters, read-only, with the label it shares
// with SWrevision.
VariableItemPtr VarAttrs_SWrevisionAscii(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(SoftwareVersionLabel)
        .classes({ClassDevice})
        .type(Ascii{11})
        .handling(Handling::Read);
    return Obj;
}

// One-byte unsigned marked Read with the Percent unit, the same type and unit as sensorResource
// but not writable.
VariableItemPtr VarAttrs_connectionQuality(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Connection quality" u"|ru|Качество связи")
        .classes({ClassDevice})
        .type(Unsigned{.size = 1})
        .handling(Handling::Read)
        .unit(Percent);
    return Obj;
}

// The sensor type as ten characters; command 165 also reads it as three single bytes and
// seven characters (sensorTypeByte1 to sensorTypeByte3 and dummyAsciiOf7).
VariableItemPtr VarAttrs_sensorTypeASCII(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    // Ascii{10} matches the split form byte for byte: three one-byte values plus Ascii{7} give 3 +
    // 7 = 10.
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .label(u"Sensor Type" u"|ru|Тип сенсора")
        .type(Ascii{10});
    return Obj;
}

// The first of the three one-byte parts of the sensor type; the labels st1 to st3 have no Russian
// part.
VariableItemPtr VarAttrs_sensorTypeByte1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"st1")
        .classes({ClassDevice})
        .type(Unsigned{.size = 1});
    return Obj;
}

// The second one-byte part, described exactly like sensorTypeByte1 except for its label.
VariableItemPtr VarAttrs_sensorTypeByte2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"st2")
        .classes({ClassDevice})
        .type(Unsigned{.size = 1});
    return Obj;
}

// The third one-byte part; after it come the seven characters of dummyAsciiOf7.
VariableItemPtr VarAttrs_sensorTypeByte3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"st3")
        .classes({ClassDevice})
        .type(Unsigned{.size = 1});
    return Obj;
}

// The seven characters that complete the ten of sensorTypeASCII; it is the only sensor-type piece
// with no label.
VariableItemPtr VarAttrs_dummyAsciiOf7(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .type(Ascii{7});
    return Obj;
}

// Local rather than Device class and read-only; the enumeration is four bytes wide, but with max 0
// and a single entry, 0 is the only value it names.
VariableItemPtr VarAttrs_modelTulo(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                   VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Model" u"|ru|Модель")
        .classes({ClassLocal})
        .handling(Handling::Read)
        .type(Enumerated{.size = 4, .max = 0, .entries = {Entry{0, u"Tulo"}}});
    return Obj;
}

}  // namespace dm
