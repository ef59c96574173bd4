// The service settings (dead zone, value range, measurement range, 20 mA point, upper
// value), the working values of the calibration and output methods, and the timer and
// lamp values.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

namespace dm {

using namespace hart;

namespace {

// English-only title shared by localAOValue and loopCurrentLoc, so both loop-current items always
// show the same text.
constexpr MultiLanguageText LoopCurrentLabel = u"Loop current";
// Help text shared by the same two items; a change here reaches both.
constexpr MultiLanguageText LoopCurrentHelp = u"Loop Current- loop current value as perceived by the device.";
// Unit for both loop-current items, with a separate |kt| variant alongside the default mA.
constexpr MultiLanguageText Milliamperes = u"mA" u"|kt|.b.mA.e.";
// The loop current's own formats, put after the defaults.
Float LoopCurrentType() { return Float{{displayFormat(u".3f"), editFormat(u"8.3f")}}; }

// Shared by timeCounterFromStart and internal_timer; together with the Seconds unit, the two are
// described alike apart from their class.
constexpr MultiLanguageText SecondCounterLabel = u"Second Counter from the Start" u"|ru|Счетчик секунд с момента запуска";
// The Russian word starts with the Latin small letter c (U+0063); the other five letters
// are Cyrillic. The device's DD writes it so.
constexpr MultiLanguageText Seconds = u"Seconds" u"|ru|c" u"екунды";

}  // namespace

// ---------------------------------------------------------------------------
// Working values of the calibration and output methods
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_trimCurrentConcentrationValue(const KernelPtr& Kernel,
                                                       const ComponentModelPtr& ComponentModel,
                                                       VariableItemPtr& Obj) {
    // Working value for the calibration method: a Local, read-write float with default formats.
    // The Russian text is given twice, once under |ru| and once under |ru zz|, so both tags
    // resolve to it.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Current Concentration" u"|ru|Текущая концентрация" u"|ru zz|Текущая концентрация")
        .classes({ClassLocal})
        .handling(Handling::ReadWrite)
        .type(Float{});
    return Obj;
}

// Built from the shared label, help, type and unit constants; its format comes from
// LoopCurrentType, so it shows three decimals and edits in an eight-wide field.
VariableItemPtr VarAttrs_localAOValue(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassLocal})
        .handling(Handling::ReadWrite)
        .label(LoopCurrentLabel)
        .help(LoopCurrentHelp)
        .type(LoopCurrentType())
        .unit(Milliamperes);
    return Obj;
}

// The same description as localAOValue, with handling before the class flags.
VariableItemPtr VarAttrs_loopCurrentLoc(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    // Keep this in step with localAOValue through the shared constants above; a change to one
    // item's text, format or unit made here alone would make the two diverge.
    describeVariable(Kernel, ComponentModel, Obj)
        .handling(Handling::ReadWrite)
        .classes({ClassLocal})
        .label(LoopCurrentLabel)
        .help(LoopCurrentHelp)
        .type(LoopCurrentType())
        .unit(Milliamperes);
    return Obj;
}

// ---------------------------------------------------------------------------
// Service settings
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_measuredUpperValue(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            VariableItemPtr& Obj) {
    // Device-class float with no handling call; its label names the range as running from 0 up to
    // this upper concentration value, in both languages.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Measurement Range (0-Upper Concentration Value)"
               u"|ru|Диапазон измерений(0-Верхнее значение концентрации)")
        .classes({ClassDevice})
        .type(Float{});
    return Obj;
}

// A Device float like measuredUpperValue, but its label is English only and words the range the
// other way round.
VariableItemPtr VarAttrs_valuedUpperValue(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Value Range (0-Concentration Upper Value)")
        .classes({ClassDevice})
        .type(Float{});
    return Obj;
}

// Device-class float that can be read and written; no unit is attached, so it is shown as a bare
// number.
VariableItemPtr VarAttrs_deadZoneV(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                   VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Dead Zone" u"|ru|Мертвая зона")
        .classes({ClassDevice})
        .handling(Handling::ReadWrite)
        .type(Float{});
    return Obj;
}

// Read-write, which matches the Write/Read in both languages of its label.
VariableItemPtr VarAttrs_upperValueV(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Upper Value (Write/Read)" u"|ru|Верхнее значение (запись/чтение)")
        .classes({ClassDevice})
        .handling(Handling::ReadWrite)
        .type(Float{});
    return Obj;
}

// Read-write Device float for the 20 mA point, again with no unit attached.
VariableItemPtr VarAttrs_point20mAV(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"20mA Point" u"|ru|Точка 20mA")
        .classes({ClassDevice})
        .handling(Handling::ReadWrite)
        .type(Float{});
    return Obj;
}

// ---------------------------------------------------------------------------
// Timers, lamp and the timer-reset identifier
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_timeCounterFromStart(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // Four-byte unsigned in seconds, so it counts up to 4294967295 s before it can no longer grow;
    // class Local, unlike internal_timer.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(SecondCounterLabel)
        .classes({ClassLocal})
        .type(Unsigned{.size = 4})
        .unit(Seconds);
    return Obj;
}

// Four-byte unsigned with no label and no unit, the same width as the two second counters.
VariableItemPtr VarAttrs_initialTimerValue(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassLocal})
        .type(Unsigned{.size = 4});
    return Obj;
}

// One-byte unsigned with no unit, so values run 0 to 255 in whatever measure the device uses.
VariableItemPtr VarAttrs_lampDuration(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .label(u"Lamp work duration" u"|ru|Длительность работы лампы")
        .type(Unsigned{.size = 1});
    return Obj;
}

// Same label, width and unit as timeCounterFromStart; only the Dynamic class differs.
VariableItemPtr VarAttrs_internal_timer(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(SecondCounterLabel)
        .classes({ClassDynamic})
        .type(Unsigned{.size = 4})
        .unit(Seconds);
    return Obj;
}

// One-byte Device unsigned with no label, so it is identified only by its name.
VariableItemPtr VarAttrs_resetId(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                 VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .type(Unsigned{.size = 1});
    return Obj;
}

// One byte like lampDuration, with no unit; the two lamp values are described the same way apart
// from their labels.
VariableItemPtr VarAttrs_lampPeriod(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Lamp work period" u"|ru|Период работы лампы")
        .classes({ClassDevice})
        .type(Unsigned{.size = 1});
    return Obj;
}

}  // namespace dm
