// DD method zero_trim: calibrates the gas sensor at zero gas. After the user's "Yes" it
// resets the device's timer (command 171), shows the present concentration and the
// second counter (command 170), and sets the zero (command 43).
#include "core/item_functions.h"
#include "core/method_frame.h"
#include "methods/service_methods.h"

namespace dm {

MethodItemPtr MethodAttrs_zero_trim(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Zero Calibration|ru|Калибровка нуля");
    return Obj;
}

// A No answer skips straight to the final processAbort; only Yes leads to the timer reset, the
// readings and command 43.
void MethodBody_zero_trim(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                          ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    using namespace service_methods;
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    auto& status = m.localBuffer(u"status", 3);
    auto& choice = m.localInt(u"choice");
    m.localInt(u"selection");
    auto& currentConcentrationValue_mask = m.localFloat(u"currentConcentrationValue_mask");
    auto& internal_timer_mask = m.localInt(u"internal_timer_mask");
    m.run([&] {
        m.setDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setResponseCodesHandling(hart::HandlingIgnore);
        m.setXmtrDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setXmtrResponseCodesHandling(hart::HandlingIgnore);
        m.acknowledge(LoopWarning);
        // From here on any abort, including the final one, runs return_to_normal.
        m.addAbortMethod(u"return_to_normal");
        // In the YesNo list, index 0 is Yes and 1 is No.
        choice = m.selectFromList(StartSensorCalibration, {}, YesNo);
        if (choice == 0) {
            m.acknowledge(u"Provide zero gas|ru|Подайте нулевой газ");
            // resetId is set to 1 before command 171 is sent; the response of 171 is not tested.
            m.iAssign(u"resetId", 1);
            m.delay(1, u"");
            m.send(171, status);
            // These values are copied into the locals that ConcentrationAndCounter prints through
            // %{...}; the concentration is taken before command 170 and the counter after it.
            currentConcentrationValue_mask = static_cast<float>(m.floatValue(u"currentConcentrationValue"));
            m.sendCommand(170);
            internal_timer_mask = m.intValue(u"internal_timer");
            m.acknowledge(ConcentrationAndCounter);
            m.send(43, status);
            // A non-zero code from command 43 is shown and ends the method, so the completion
            // message is reached only on 0.
            abortOnResponseError(m, 43, status);
            m.acknowledge(SensorCalibrationCompletion);
        }
        m.processAbort();
    });
}

}  // namespace dm
