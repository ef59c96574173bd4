// DD methods around the fixed current mode of the analog output: leave_fixed_current_mode
// takes the output out of it, return_to_normal and warning_message only show their note.
#include "core/item_functions.h"
#include "core/method_frame.h"
#include "methods/method_texts.h"

namespace dm {

// Run as an abort method, leave_fixed_current_mode ignores the abort flag, so nothing
// but the device's answer 0 would end its loop (a device that does not answer ends the
// body at once, MethodFrame): there it gives up after this many refusals, without the
// note that would claim the loop is back in automatic control.
constexpr int LeaveFixedCurrentPassesInAbort = 10;

MethodItemPtr MethodAttrs_leave_fixed_current_mode(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Leaving fixed crnt mode|fr|Stie mde courant cst|de|Ende Fest-Stromausgang|kt|kotei "
                        u"dennryuumo-dowo owarimasu");
    putMethodHelp(Obj,
                  u"Leaving Fixed Current Mode- Takes the Analog Output out of a mode where the output was a constant "
                  u"value, and returns the output to a mode where the output the tracks the input.|fr|Sortie du mode "
                  u"courant constant- Fait sortir la sortie analogique s?lectionn?e du mode courant constant pour la "
                  u"ramener dans un mode o? elle suit les variations du signal d'entr?e.|de|Fest-Stromausgang "
                  u"beenden- Der analoge Ausgang war auf einen bestimmten Ausgangswert fest eingestellt. Es erfolgt "
                  u"die R?ckkehr zu der Betriebsart, bei der der Ausgang wieder dem Eingangswert folgt.");
    return Obj;
}

void MethodBody_leave_fixed_current_mode(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                         ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    auto& status = m.localBuffer(u"status", 3);
    m.localIdArray(u"var_id", 1);
    auto& disp_string1 = m.localBuffer(u"disp_string1", 60);
    auto& slen1 = m.localInt(u"slen1");
    m.run([&] {
        // slen1 matches the 60-byte disp_string1.
        slen1 = 60;
        // The analog value is set to 0.0 before command 40 is sent. The calibration methods set
        // 4.0 or 20.0 before the same command.
        m.assignFloat(m.member(u"dynamic_variables", 0, u"ANALOG_VALUE",
                               at(DdSourcePath::CommonPracticeMethods, 446, 63, 69)),
                      0.0f);
        // All four status handlings are set to ignore, so the loop below decides on the first
        // status byte itself.
        m.setResponseCodesHandling(hart::HandlingIgnore);
        m.setXmtrResponseCodesHandling(hart::HandlingIgnore);
        m.setDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setXmtrDeviceStatusHandling(255, hart::HandlingIgnore);
        // passes counts the commands 40 sent. refused holds whether the last one got a nonzero
        // first status byte.
        int passes = 0;
        bool refused = false;
        // Each pass shows the note with a delay of 3, sends command 40 and shows any nonzero
        // status. Outside an abort the loop repeats until the device answers 0. In an abort it
        // also stops once passes reaches LeaveFixedCurrentPassesInAbort, that is, after the tenth
        // refusal.
        do {
            m.fromDictionary(disp_string1,
                             u"Returning fld dev to original output|fr|R?tablissement signal de sortie originel|de|"
                             u"Feldger?t zur?ck zu Original Ausgang|kt|fwi-rudodebaisuwo motono syuturyokuni "
                             u"modosimasu");
            m.delay(3, disp_string1);
            m.send(40, status);
            if (status.byteAt(0) != 0) m.displayResponseStatus(40, status.byteAt(0));
            ++passes;
            refused = status.byteAt(0) != 0;
        } while (refused && !(m.inAbort() && passes >= LeaveFixedCurrentPassesInAbort));
        // refused can still be true here only when the loop ended on the abort limit; in that case
        // the note below is skipped.
        if (refused) return;
        // This is reached only after the device answered 0 to command 40.
        m.fromDictionary(disp_string1, method_texts::LoopMayBeReturned);
        m.acknowledge(disp_string1);
    });
}

// Label only. return_to_normal is the abort method that the calibration, device reset and trim
// reset methods register with addAbortMethod.
MethodItemPtr MethodAttrs_return_to_normal(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Aborting return to normal|fr|Abandon retour norm|de|Abbruch R?ckk. zu normal|kt|no-marumo-"
                        u"doni modosimasu");
    return Obj;
}

void MethodBody_return_to_normal(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                 ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    // return_to_normal sends no command; it only shows the method_texts::LoopMayBeReturned note.
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    auto& disp_string1 = m.localBuffer(u"disp_string1", 60);
    auto& slen1 = m.localInt(u"slen1");
    m.run([&] {
        // slen1 matches disp_string1's 60 bytes.
        slen1 = 60;
        m.fromDictionary(disp_string1, method_texts::LoopMayBeReturned);
        m.acknowledge(disp_string1);
    });
}

MethodItemPtr MethodAttrs_warning_message(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Set loop to manual|fr|Mettre bcle en man|de|Kreis a.Hand nehm.|kt|ru-puwo manyuarunisimasu");
    return Obj;
}

void MethodBody_warning_message(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                                ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    // disp_string1 holds 126 bytes, and slen1 is set to 125 below.
    auto& disp_string1 = m.localBuffer(u"disp_string1", 126);
    auto& slen1 = m.localInt(u"slen1");
    m.run([&] {
        slen1 = 125;
        // One text holds every language, each section after a |fr|, |de| or |kt| tag.
        m.fromDictionary(disp_string1,
                         u"WARN-Remove loop from automatic control before sending. You may return loop to automatic "
                         u"control after sending.|fr|ATTENTION- Sortir la boucle du mode automatique avant de "
                         u"transmettre.|de|WARNUNG-Vor Senden die automatische Steuerung abschalten. Nach Senden "
                         u"autom. Steuerg. ev. wieder einschalten.|kt|.b.WARN - .e.de-tawo sousinnsurumaeni ru-puno "
                         u"o-tokonntoro-ruwo kaizyositekudasai. sousinnwo syuuryousitara ru-puwo o-tokonntoro-runi "
                         u"modositekudasai.");
        // The method ends with this acknowledgement; warning_message sends no command.
        m.acknowledge(disp_string1);
    });
}

}  // namespace dm
