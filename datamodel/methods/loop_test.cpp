// DD method loop_test: fixes the analog output at 4, 8, 12, 16 or 20 mA or at a typed
// value, as often as the user wants, and always ends through its queued abort method.
#include "core/item_functions.h"
#include "core/method_frame.h"
#include "methods/method_texts.h"

namespace dm {

namespace {
// dynamic_variables[0].ANALOG_VALUE, where each statement of the DD names it.
ReferenceSites analogValueAt(int line, int arrayColumn, int memberColumn) {
    // Each statement that names the analog value passes its own sites; among the five fixed levels
    // only the line differs, while Other and the fixed-output message name the member at other
    // columns.
    return at(DdSourcePath::CommonPracticeMethods, line, arrayColumn, memberColumn);
}
}  // namespace

// Puts only a label and a help text: unlike the gas-library methods it sets no validity condition.
MethodItemPtr MethodAttrs_loop_test(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    MethodItemPtr& Obj) {
    putMethodLabel(Obj, u"Loop test|fr|Test boucle|de|Me?kreistest|kt|ru-putesuto");
    putMethodHelp(Obj,
                  u"Loop test- Allows the User to manually manipulate the Analog Output to a selected constant output "
                  u"value.|fr|Test de boucle- Permet ? l'utilisateur de donner manuellement ? la sortie analogique "
                  u"une valeur constante.|de|Me?kreistest- erm?glicht es, den Analogausgang auf einen gew?nschten "
                  u"festen Wert einzustellen.|kt|ru-putesuto - anarogusyuturyokuwo yu-za-gasenntakusita ataide "
                  u"koteisyuturyokusimasu");
    return Obj;
}

void MethodBody_loop_test(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, BSTR& Name,
                          ItemHandlePtr& Obj, VARIANT_BOOL& InAbort) {
    MethodFrame m(Kernel, ComponentModel, Name, Obj, InAbort);
    auto& status = m.localBuffer(u"status", 3);
    auto& choice = m.localInt(u"choice");
    auto& var_id = m.localIdArray(u"var_id", 1);
    auto& use_abort_method = m.localInt(u"use_abort_method");
    auto& disp_string1 = m.localBuffer(u"disp_string1", 60);
    auto& disp_string2 = m.localBuffer(u"disp_string2", 60);
    auto& slen1 = m.localInt(u"slen1");
    auto& slen2 = m.localInt(u"slen2");
    m.run([&] {
        // Both lengths match the 60 characters of the two display buffers.
        slen1 = 60;
        slen2 = 60;
        m.fromDictionary(disp_string1, method_texts::LoopWarning);
        m.acknowledge(disp_string1);
        // Queued before the first send, so an abort from the first menu onward runs
        // return_to_normal.
        m.addAbortMethod(u"return_to_normal");
        m.setResponseCodesHandling(hart::HandlingIgnore);
        m.setDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setXmtrDeviceStatusHandling(255, hart::HandlingIgnore);
        m.setXmtrResponseCodesHandling(hart::HandlingIgnore);
        // Stays 0 until the device first accepts command 40 with code 0; from then on the abort
        // method is leave_fixed_current_mode and the first-pass checks below are skipped.
        use_abort_method = 0;
        do {
            m.fromDictionary(disp_string1,
                             u"Choose analog output level|fr|Choisir le niveau de sortie analogique|de|Wert "
                             u"Analogausgang w?hlen|kt|anarogusyuturyoku reberuwo senntakusitekudasai");
            m.store(disp_string2, u"4mA;8mA;12mA;16mA;20mA;Other;End");
            // Choices 0 to 4 are the fixed levels, 5 is Other and 6 is End; End falls to the
            // default case.
            choice = m.selectFromList(disp_string1, {}, disp_string2);
            switch (choice) {
            case 0:
                // Choice 2, for example, writes 12.0 to dynamic_variables[0].ANALOG_VALUE, which
                // the command 40 send below then carries to the device.
                m.assignFloat(m.member(u"dynamic_variables", 0, u"ANALOG_VALUE", analogValueAt(63, 79, 85)), 4.0f);
                break;
            case 1:
                m.assignFloat(m.member(u"dynamic_variables", 0, u"ANALOG_VALUE", analogValueAt(67, 79, 85)), 8.0f);
                break;
            case 2:
                m.assignFloat(m.member(u"dynamic_variables", 0, u"ANALOG_VALUE", analogValueAt(71, 79, 85)), 12.0f);
                break;
            case 3:
                m.assignFloat(m.member(u"dynamic_variables", 0, u"ANALOG_VALUE", analogValueAt(75, 79, 85)), 16.0f);
                break;
            case 4:
                m.assignFloat(m.member(u"dynamic_variables", 0, u"ANALOG_VALUE", analogValueAt(79, 79, 85)), 20.0f);
                break;
            case 5:
                m.fromDictionary(disp_string1, u"Output|fr|Sortie|de|Ausgang|kt|syuturyoku");
                // The typed value goes straight into the analog value, so Other reaches the same
                // send as the fixed levels.
                m.getDevVarValue(disp_string1, {},
                                 m.member(u"dynamic_variables", 0, u"ANALOG_VALUE", analogValueAt(84, 103, 109)));
                break;
            default:
                m.processAbort();
                break;
            }
            // Sent after every choice, so each level the user picks is fixed at once.
            m.send(40, status);
            if (use_abort_method == 0) {
                // Before the first success, any code other than 0, 3 or 4 is shown, followed by
                // the abort notice for a delay of 2 and an abort through return_to_normal.
                if (all({status.byteAt(0) != 0, status.byteAt(0) != 3, status.byteAt(0) != 4})) {
                    m.displayResponseStatus(40, status.byteAt(0));
                    m.fromDictionary(disp_string1, method_texts::AbortingDueToLastError);
                    m.delay(2, disp_string1);
                    m.processAbort();
                }
                if (status.byteAt(0) == 0) {
                    // The swap happens once: with use_abort_method at 1 this block is never
                    // entered again.
                    m.removeAbortMethod(u"return_to_normal");
                    m.addAbortMethod(u"leave_fixed_current_mode");
                    use_abort_method = 1;
                }
            }
            // Checked on every pass: codes 3 and 4 are shown but let the loop go on to the next
            // choice, while any other nonzero code aborts.
            if (status.byteAt(0) != 0) {
                m.displayResponseStatus(40, status.byteAt(0));
                if (all({status.byteAt(0) != 3, status.byteAt(0) != 4})) {
                    m.fromDictionary(disp_string1, method_texts::AbortingDueToLastError);
                    m.delay(2, disp_string1);
                    m.processAbort();
                }
            } else {
                // var_id makes %0 in the message below show the current analog value.
                var_id.set(0, m.varId(m.member(u"dynamic_variables", 0, u"ANALOG_VALUE", analogValueAt(118, 84, 90))));
                m.fromDictionary(disp_string1,
                                 u"Fld dev output is fixed at %0 mA|fr|La sortie de l'instrument est fix?e ? %0 mA|de|"
                                 u"Ausgang Feldger?t fest auf %0 mA|kt|fwi-rudodebaisuno syuturyokuwo %0 "
                                 u".b.mA.e.ni koteisiteimasu");
                m.acknowledge(disp_string1, var_id);
            }
        } while (choice < 6);
        // With use_abort_method at 1 this runs leave_fixed_current_mode, otherwise
        // return_to_normal.
        m.processAbort();
    });
}

}  // namespace dm
