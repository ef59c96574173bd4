// DD methods calibrate4mA and calibrate20mA: trim the 4 mA and the 20 mA point of the
// analog output. The output is fixed at that current (command 40), the user enters the
// loop current measured outside the device, and the DAC trim (command 45 or 46) sends
// it; leave_fixed_current_mode then takes the output out of fixed current mode.
#include "core/item_functions.h"
#include "core/method_frame.h"
#include "methods/service_methods.h"

namespace dm {

namespace {

// What tells the two methods apart: the prompt of the start question, the fixed current,
// the trim command and the DD lines of the three references to the analog output value.
struct OutputPoint {
    std::u16string_view startPrompt;
    float current;
    std::int32_t trimCommand;
    std::int32_t assignLine, readLine, copyLine;
};

constexpr OutputPoint Point4mA{
    u"Start the 4mA output calibration procedure|ru|Запустить процедуру калибровки токового выхода", 4.0f, 45, 7042,
    7055, 7058};
constexpr OutputPoint Point20mA{
    u"Start the 20mA output calibration procedure|ru|Запустить процедуру калибровки токового выхода", 20.0f, 46, 7097,
    7110, 7113};

void runOutputCalibration(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                          ItemHandlePtr& Obj, VARIANT_BOOL& InAbort, const OutputPoint& point) {
    using namespace service_methods;
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    auto& status = m.localBuffer(u"status", 3);
    auto& choice = m.localInt(u"choice");
    // dynamic_variables[0].ANALOG_VALUE, resolved anew at each statement that names it.
    auto analogValue = [&](std::int32_t line, std::int32_t arrayColumn, std::int32_t memberColumn) {
        return m.member(u"dynamic_variables", 0, u"ANALOG_VALUE", at(DdSourcePath::Device, line, arrayColumn,
                                                                      memberColumn));
    };
    m.run([&] {
        m.setDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setResponseCodesHandling(hart::HandlingIgnore);
        m.setXmtrDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setXmtrResponseCodesHandling(hart::HandlingIgnore);
        m.acknowledge(LoopWarning);
        m.addAbortMethod(u"return_to_normal");
        choice = m.selectFromList(point.startPrompt, {}, YesNo);
        if (choice == 0) {
            m.assignFloat(analogValue(point.assignLine, 43, 49), point.current);
            m.addAbortMethod(u"leave_fixed_current_mode");
            m.removeAbortMethod(u"return_to_normal");
            m.send(40, status);
            abortOnResponseError(m, 40, status);
            const std::u16string returned = analogValue(point.readLine, 64, 70);
            m.fAssign(u"localAOValue", static_cast<float>(m.floatValue(returned)));
            m.getDevVarValue(u"Input of additional value|ru|", {}, u"localAOValue");
            m.vAssign(analogValue(point.copyLine, 38, 44), u"localAOValue");
            m.send(point.trimCommand, status);
            abortOnResponseError(m, point.trimCommand, status);
            m.acknowledge(u"Press OK to finish analog output trim");
        }
        m.processAbort();
    });
}

}  // namespace

MethodItemPtr MethodAttrs_calibrate4mA(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Calibration 4mA|ru|Калибровка 4mA");
    return Obj;
}

void MethodBody_calibrate4mA(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                             ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    runOutputCalibration(Kernel, ComponentModel, Name, Obj, InAbort, Point4mA);
}

MethodItemPtr MethodAttrs_calibrate20mA(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Calibration 20mA|ru|Калибровка 20mA");
    return Obj;
}

void MethodBody_calibrate20mA(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                              ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    runOutputCalibration(Kernel, ComponentModel, Name, Obj, InAbort, Point20mA);
}

}  // namespace dm
