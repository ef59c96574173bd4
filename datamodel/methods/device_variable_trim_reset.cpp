// DD method device_variable_trim_reset: reads the trim points of the device variable the
// user chooses, asks, and resets its trim to the factory trim (commands 80, 83, 80).
#include "core/item_functions.h"
#include "core/method_frame.h"
#include "methods/method_texts.h"

#include <string>

namespace dm {

namespace {
// transmitter_variables[device_variable_trim_code].MEMBER, the index read through IVarValue.
constexpr IndexVariable TrimCode{u"device_variable_trim_code", IndexVariable::IVarValue};

// Builds the reference sites for one member reference, at the position in the CommonPractice DD
// source that the three arguments give.
ReferenceSites trimPointAt(int line, int arrayColumn, int memberColumn) {
    return at(DdSourcePath::CommonPractice, line, arrayColumn, memberColumn);
}
}  // namespace

MethodItemPtr MethodAttrs_device_variable_trim_reset(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                     MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Device variable trim reset");
    putMethodHelp(Obj, u"Device Variable Trim Reset- Allows for the device variable to be set to its default factory "
                       u"trim.");
    return Obj;
}

void MethodBody_device_variable_trim_reset(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           BSTR& Name, ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    auto& status = m.localBuffer(u"status", 3);
    // The buffer sizes match slen1 = 100 and slen2 = 60, set below.
    auto& disp_string1 = m.localBuffer(u"disp_string1", 100);
    auto& disp_string2 = m.localBuffer(u"disp_string2", 60);
    auto& ack = m.localByte(u"ack");
    // There are two entries, but only entry 0 is filled, with the trim units; the prompt shows
    // them at %{0}.
    auto& var_id = m.localIdArray(u"var_id", 2);
    auto& slen1 = m.localInt(u"slen1");
    auto& slen2 = m.localInt(u"slen2");
    auto& lower_trim_point = m.localFloat(u"lower_trim_point");
    auto& upper_trim_point = m.localFloat(u"upper_trim_point");
    m.run([&] {
        slen1 = 100;
        slen2 = 60;
        m.setDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setResponseCodesHandling(hart::HandlingIgnore);
        m.setXmtrDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setXmtrResponseCodesHandling(hart::HandlingIgnore);
        m.fromDictionary(disp_string1, method_texts::LoopWarning);
        m.acknowledge(disp_string1);
        m.addAbortMethod(u"return_to_normal");
        m.fromDictionary(disp_string1,
                         u"WARN-This will affect sensor calibration|fr|ATTENTION- Cela va affecter l'?talonnage du "
                         u"capteur|de|WARNUNG- dies beeinflu?t Sensoreinstellg|kt|.b.WARN- .e.koreha "
                         u"sennsa-kyaribure-syonnni eikyousimasu");
        m.acknowledge(disp_string1);
        m.fromDictionary(disp_string1,
                         u"Select fld dev var sensor to trim|fr|S?lectionner capt var instr ? ajuster|de|Sensor "
                         u"Feldger. z. Abgleich w?hl.|kt|torimuno fwi-rudodebaisu bariaburu sennsa-wo senntaku");
        // The user's choice is stored in device_variable_trim_code, which TrimCode then reads to
        // pick the row of transmitter_variables.
        m.getDevVarValue(disp_string1, {}, u"device_variable_trim_code");
        m.send(80, status);
        // Command 80 reads the chosen variable's trim points. A nonzero first status byte shows
        // that status, pauses with the aborting note and aborts.
        if (status.byteAt(0) != 0) {
            m.displayResponseStatus(80, status.byteAt(0));
            m.fromDictionary(disp_string1, method_texts::AbortingDueToLastError);
            m.delay(2, disp_string1);
            m.processAbort();
        }
        // Both points are read as floats after command 80, into locals that the prompt names as
        // %{lower_trim_point} and %{upper_trim_point}.
        lower_trim_point = static_cast<float>(
            m.fVarValue(m.member(u"transmitter_variables", TrimCode, u"LOWER_TRIM_POINT", trimPointAt(3903, 60, 100))));
        upper_trim_point = static_cast<float>(
            m.fVarValue(m.member(u"transmitter_variables", TrimCode, u"UPPER_TRIM_POINT", trimPointAt(3904, 60, 100))));
        var_id.set(0, m.varId(m.member(u"transmitter_variables", TrimCode, u"TRIM_POINT_UNITS",
                                       trimPointAt(3909, 48, 88))));
        // The prompt puts the two values and the units on one line, then a blank line, then the
        // question.
        m.fromDictionary(disp_string1, std::u16string(u"Current trimpoints: %{lower_trim_point} and "
                                                      u"%{upper_trim_point} %{0}.") +
                                           u"\r\n" + u"" + u"\r\n" + u"Do you want to reset them?");
        m.fromDictionary(disp_string2, u"Yes;No|fr|Oui;Non|de|Ja;Nein|kt|.b.Yes;No.e.");
        // Only the low byte of the chosen index is kept. 0 is the first option, Yes, in each
        // language section of disp_string2.
        ack = static_cast<std::uint8_t>(m.selectFromList(disp_string1, var_id, disp_string2) & 255);
        // Any other answer returns before command 83 is sent.
        if (ack != 0) return;
        // Command 83 resets the trim; a failure is handled as for command 80.
        m.send(83, status);
        if (status.byteAt(0) != 0) {
            m.displayResponseStatus(83, status.byteAt(0));
            m.fromDictionary(disp_string1, method_texts::AbortingDueToLastError);
            m.delay(2, disp_string1);
            m.processAbort();
        }
        // Command 80 runs once more; its status is not checked and nothing more is shown.
        m.send(80, status);
    });
}

}  // namespace dm
