// DD method set_current: fixes the analog output at 4 mA, 20 mA or a typed value
// (command 40) for a current output test, and returns it to normal at the end through
// the abort method leave_fixed_current_mode.
#include "core/item_functions.h"
#include "core/method_frame.h"
#include "methods/service_methods.h"

namespace dm {

// Only a label is set here; unlike the login methods, no validity condition is attached, so
// nothing here limits when the method is offered.
MethodItemPtr MethodAttrs_set_current(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Set Current Output|ru|Установка токовой петли");
    return Obj;
}

void MethodBody_set_current(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                            ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    // Byte 0 of status receives the response code of each send, which is what the test after
    // command 40 reads.
    auto& status = m.localBuffer(u"status", 3);
    auto& disp_string1 = m.localBuffer(u"disp_string1", 60);
    auto& disp_string2 = m.localBuffer(u"disp_string2", 60);
    m.localIdArray(u"var_id", 1);
    auto& choice = m.localInt(u"choice");
    auto& slen1 = m.localInt(u"slen1");
    auto& slen2 = m.localInt(u"slen2");
    // dynamic_variables[0].ANALOG_VALUE at the DD line of the statement that names it.
    auto analogValue = [&](std::int32_t line) {
        // Only the DD line changes from case to case, while the column span 43 to 49 is fixed;
        // 7162, 7166 and 7172 are the lines of the three assignments below.
        return m.member(u"dynamic_variables", 0, u"ANALOG_VALUE", at(DdSourcePath::Device, line, 43, 49));
    };
    m.run([&] {
        // 60 is the size given to disp_string1 and disp_string2 above.
        slen1 = 60;
        slen2 = 60;
        m.setResponseCodesHandling(hart::HandlingIgnore);
        m.setDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setXmtrDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setXmtrResponseCodesHandling(hart::HandlingIgnore);
        m.acknowledge(service_methods::LoopWarning);
        // This is registered before the level is chosen, so picking End, or any abort during the
        // choice, runs return_to_normal.
        m.addAbortMethod(u"return_to_normal");
        m.fromDictionary(disp_string1, u"Choose analog output level|fr|Choisir le niveau de sortie analogique|de|Wert "
                                       u"Analogausgang w?hlen|kt|anarogusyuturyoku reberuwo senntakusitekudasai");
        m.fromDictionary(disp_string2, u"4mA;20mA;Other;End|fr|4mA;20mA;Autre;Fin|de|4mA;20mA;Anderer "
                                       u"Wert;Ende|kt|4.b.mA;20mA;.e.sonota;syuuryou");
        // The entries of disp_string2 count from 0: 4mA is 0, 20mA is 1, Other is 2 and End is 3.
        choice = m.selectFromList(disp_string1, {}, disp_string2);
        switch (choice) {
        case 0: m.assignFloat(analogValue(7162), 4.0f); break;
        case 1: m.assignFloat(analogValue(7166), 20.0f); break;
        case 2: {
            m.fromDictionary(disp_string1, u"Output|fr|Sortie|de|Ausgang|kt|syuturyoku");
            m.getDevVarValue(disp_string1, {}, u"loopCurrentLoc");
            const std::u16string analog = analogValue(7172);
            // The value typed into loopCurrentLoc is narrowed to float before it becomes
            // ANALOG_VALUE.
            m.assignFloat(analog, static_cast<float>(m.floatValue(u"loopCurrentLoc")));
            break;
        }
        // End (3) lands here, and processAbort ends the body through return_to_normal, so command
        // 40 is never sent.
        default: m.processAbort(); break;
        }
        // The new abort method is added before the old one is removed, so from here on an abort
        // runs leave_fixed_current_mode instead of return_to_normal.
        m.addAbortMethod(u"leave_fixed_current_mode");
        m.removeAbortMethod(u"return_to_normal");
        m.send(40, status);
        // A refused command 40 is only shown; the method still goes on to the closing prompt.
        if (status.byteAt(0) != 0) m.displayResponseStatus(40, status.byteAt(0));
        m.acknowledge(u"Continue will exit Current Output Test|ru|Продолжите для завершения теста токового выхода");
        // This ends the body through leave_fixed_current_mode, which returns the output to normal.
        m.processAbort();
    });
}

}  // namespace dm
