// DD method range_trim: calibrates the concentration at its upper trim point with an
// applied gas of known concentration (command 82, trim point 2 of device variable 0).
// Around it the device's timer is reset (171), its calibration gases read (132) and,
// when the main gas is applied, its gas type switched to the main gas and back (130):
// at the end of the run, or before the abort methods of a run that an abort ends
// earlier. The abort method exitFromServiceMode ends every run that gets past the first
// warning.
#include "core/item_functions.h"
#include "core/method_frame.h"
#include "methods/service_methods.h"

namespace dm {

namespace {
// transmitter_variables[device_variable_trim_code].MEMBER, the index read through IntValue.
constexpr IndexVariable TrimCode{u"device_variable_trim_code", IndexVariable::IntValue};
}  // namespace

MethodItemPtr MethodAttrs_range_trim(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Range Calibration|ru|Калибровка диапазона");
    return Obj;
}

void MethodBody_range_trim(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                           ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    using namespace service_methods;
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    auto& status = m.localBuffer(u"status", 3);
    auto& choice = m.localInt(u"choice");
    auto& isGasChanged = m.localInt(u"isGasChanged");
    m.localInt(u"selection");
    m.localIdArray(u"var_id", 3);
    auto& currentConcentrationValue_mask = m.localFloat(u"currentConcentrationValue_mask");
    auto& internal_timer_mask = m.localInt(u"internal_timer_mask");
    // Writes the target gas back in place of the main gas that the run switched in.
    const auto writeTargetGas = [&] {
        m.vAssign(u"gasTypeAscii_write", u"target_gas");
        return m.send(130, status);
    };
    // The write-back of a run that an abort ends: a refusal is shown before the abort
    // methods run. An unanswered write-back has no code to show (byte 0 of status still
    // holds an earlier command's).
    const auto restoreTargetGas = [&] {
        if (writeTargetGas() != BuiltinNoDevice && status.byteAt(0) != 0)
            m.displayResponseStatus(130, status.byteAt(0));
    };
    m.run([&] {
        m.setDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setResponseCodesHandling(hart::HandlingIgnore);
        m.setXmtrDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setXmtrResponseCodesHandling(hart::HandlingIgnore);
        isGasChanged = 0;
        m.acknowledge(LoopWarning);
        m.addAbortMethod(u"exitFromServiceMode");
        choice = m.selectFromList(StartSensorCalibration, {}, YesNo);
        if (choice == 0) {
            m.iAssign(u"resetId", 1);
            m.send(171, status);
            m.send(132, status);
            abortOnResponseError(m, 132, status);
            choice = m.selectFromList(u"Select applied gas|ru|Выберите подаваемый газ", {}, u"Main gas;Target gas");
            if (choice == 0) {
                m.vAssign(u"gasTypeAscii_write", u"main_gas");
                // From the switch on, a run that an abort ends does not leave the device
                // measuring the main gas: the target gas is written back first. Only a
                // device that refused the switch kept its gas: its response code stays in
                // byte 0 of status until the refusal has ended the run. An unanswered
                // switch may have taken effect; it leaves there command 132's code, 0 as
                // its response check passed.
                m.beforeAbortRun([&] {
                    if (status.byteAt(0) == 0) restoreTargetGas();
                });
                m.send(130, status);
                abortOnResponseError(m, 130, status);
                isGasChanged = 1;
                m.beforeAbortRun(restoreTargetGas);
            }
            m.fAssign(u"trimCurrentConcentrationValue", static_cast<float>(m.floatValue(u"currentConcentrationValue")));
            m.getDevVarValue(u"Enter the concentration of the applied gas|ru|Введите концентрацию подаваемого газа", {},
                             u"trimCurrentConcentrationValue");
            m.delay(1, u"");
            currentConcentrationValue_mask = static_cast<float>(m.floatValue(u"currentConcentrationValue"));
            m.sendCommand(170);
            internal_timer_mask = m.intValue(u"internal_timer");
            m.acknowledge(ConcentrationAndCounter);
            m.fAssign(u"currentConcentrationValue", static_cast<float>(m.floatValue(u"trimCurrentConcentrationValue")));
            m.iAssign(u"device_variable_trim_code", 0);
            const std::u16string units = m.member(u"transmitter_variables", TrimCode, u"TRIM_POINT_UNITS",
                                                  at(DdSourcePath::Device, 6983, 42, 81));
            m.iAssign(units, m.intValue(u"currentConcentrationUnits"));
            m.iAssign(m.member(u"transmitter_variables", TrimCode, u"TRIM_POINT_SUPPORT",
                               at(DdSourcePath::Device, 6984, 42, 81)),
                      2);
            m.send(82, status);
            abortOnResponseError(m, 82, status);
            m.acknowledge(SensorCalibrationCompletion);
        }
        // The switch back at the end is the one write of the target gas: an abort from
        // here on, its own refusal included, does not write it again.
        m.beforeAbortRun(nullptr);
        if (isGasChanged == 1) {
            writeTargetGas();
            abortOnResponseError(m, 130, status);
        }
        m.processAbort();
    });
}

}  // namespace dm
