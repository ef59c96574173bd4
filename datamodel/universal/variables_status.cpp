// HART status variables: the response code, the communication error summary, the field
// device status byte, and the extended, standardized and analog-channel status bytes
// whose bit texts come from the common code tables.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

namespace dm {

using namespace hart;

namespace {

// An output class that marks the output bad, and one that marks it held (manual).
constexpr BitOutputClass BadDynamicVariable{OutputDynamicVariable, false, true};
// This uses the same pair of flags as BadDynamicVariable, but applied to the analog output.
// device_status mask 4 and all four bits of analog_channel_saturated1 use it.
constexpr BitOutputClass BadAnalogOutput{OutputAnalogOutput, false, true};
// The two flags are reversed relative to BadAnalogOutput. device_status mask 8 and all four bits
// of analog_channel_fixed1 use it.
constexpr BitOutputClass ManualAnalogOutput{OutputAnalogOutput, true, false};

}  // namespace

// This is a one-byte enumeration whose max and only entry are both 0, so any nonzero response code
// has no entry text. The classes are Local and Diagnostic, and no handling is set.
VariableItemPtr VarAttrs_response_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Command Specific Response Code- Data that is returned in the Field Device response, that "
              u"indicates the relative success of the Command sent in the Host request. This information may "
              u"relate to the Data of the Host request or to the command itself."
              u"|fr|Code de r?ponse sp?cifique- Donn?es renvoy?es dans la r?ponse de l'instrument, indiquant le "
              u"succ?s relatif de la commande envoy?e dans la requ?te de l'h?te. Cette information peut concerner "
              u"les donn?es de la requ?te ou la commande elle-m?me."
              u"|de|Befehlsspezifischer Antwortcode- Daten in der Antwort des Feldger?tes, die den Erfolg des vom "
              u"Abfragemedium gesendeten Befehls anzeigen. Diese Information kann sich auf die Daten der "
              u"Anforderung oder auf den Befehl selbst beziehen.")
        .classes({ClassLocal, ClassDiagnostic})
        .type(Enumerated{.size = 1,
                         .max = 0,
                         .entries = {Entry{0, u"Success" u"|fr|Succ?s" u"|de|Erfolg" u"|kt|seikou"}}});
    return Obj;
}

// Masks 2, 8, 16, 32 and 64 are described, while masks 1 and 4 have no entry. max = 64 is the
// highest described mask. Every listed bit is tagged with both StatusHardware and
// StatusCorrectable.
VariableItemPtr VarAttrs_comm_status(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     VariableItemPtr& Obj) {
    // For example, a byte of 24 (16 + 8) selects the framing error and longitudinal parity error
    // texts. A byte of 1 selects none, because mask 1 is not described.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Communications Error Summary- The Field Device has detected the following error condition while "
              u"attempting to receive the Host request. Therefore the Command was not accepted, and the Host "
              u"request caused no change to occur in the Field Device."
              u"|fr|R?sum? des erreurs de communication- L'instrument a d?tect? l'erreur suivante en recevant la "
              u"requ?te de l'h?te. La commande n'a donc pas ?t? accept?e et la requ?te n'a provoqu? aucune "
              u"modification dans l'instrument."
              u"|de|Kommunikationsfehler- Das Feldger?t hat beim Empfang der Anforderung vom Abfragemedium "
              u"folgenden Fehler festgestellt. Der Befehl wurde daher nicht angenommen, und die Anforderung hat im "
              u"Feldger?t keine Aenderung bewirkt."
              u"|kt|tuusinnera- - fwi-rudodebaisuha hosutokarano youkyuuwo zyusinnsurutokini tugino era-wo "
              u"kennsyutusimasita. sonotame komanndoha ukeirerarezu, fwi-rudodebaisuniha hennkouga "
              u"arimasenn.")
        .classes({ClassHart, ClassDynamic, ClassDiagnostic})
        .type(BitEnumerated{
            .size = 1,
            .max = 64,
            .bits = {
                Bit{.mask = 2,
                    .description = u"Buffer overflow" u"|fr|D?bordement tampon" u"|de|Puffer?berlauf"
                                   u"|kt|baltufwa- o-ba-huro-",
                    .status = {StatusHardware, StatusCorrectable}},
                Bit{.mask = 8,
                    .description = u"Longitudinal parity error" u"|fr|Erreur parit? longitudinale"
                                   u"|de|L?ngsparit?tsfehler",
                    .status = {StatusHardware, StatusCorrectable}},
                Bit{.mask = 16,
                    .description = u"Framing error" u"|fr|Erreur trame" u"|de|Formfehler" u"|kt|hure-mu era-",
                    .status = {StatusHardware, StatusCorrectable}},
                Bit{.mask = 32,
                    .description = u"Overrun error" u"|fr|Erreur cadence" u"|de|Ueberlauffehler"
                                   u"|kt|o-ba-rann era-",
                    .status = {StatusHardware, StatusCorrectable}},
                Bit{.mask = 64,
                    .description = u"Vertical parity error" u"|fr|Erreur parit? verticale"
                                   u"|de|Vertikalparit?tsfehl",
                    .status = {StatusHardware, StatusCorrectable}},
            }});
    return Obj;
}

// The German label keeps the Cyrillic letter de (U+0434) of the DD.
VariableItemPtr VarAttrs_device_status(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // All eight masks from 1 to 128 are described. Masks 1 and 2 carry BadDynamicVariable, mask 4
    // carries BadAnalogOutput and mask 8 carries ManualAnalogOutput, with no status flags on any
    // of these four. Masks 16 to 128 carry status flags only. Mask 64 is the only bit in this file
    // tagged StatusIgnoreInTemporaryMaster. For example, a byte of 144 (128 + 16) sets two bits,
    // both tagged StatusMore.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Device status|de|Ger\u0434testatus")
        .help(u"Field Device Status- Data indicating that the Field Device has detected condition(s) in the Field "
              u"Device relating to: its hardware / the validity of a variable / its operating status / an "
              u"internal process."
              u"|fr|Etat de l'instrument- Donn?es indiquant que l'instrument a d?tect? une condition concernant: "
              u"son mat?riel / la validit? d'une variable / son ?tat de fonctionnement / un processus interne."
              u"|de|Ger?testatus- Daten, die anzeigen, dass das Feldger?t einen Zustand festgestellt hat "
              u"bez?glich: seiner Hardware / der G?ltigkeit einer Variablen / seines Betriebszustands / eines "
              u"internen Prozesses."
              u"|kt|fwi-rudodebaisu sute-tasu - fwi-rudodebaisuga tugino zyoutaiwo kennsyutusitakotowo "
              u"simesimasu: ha-dowhea / hennsuuno yuukousei / dousazyoutai / naibu purosesu.")
        .handling(Handling::Read)
        .classes({ClassHart, ClassDynamic, ClassDiagnostic})
        .type(BitEnumerated{
            .size = 1,
            .max = 128,
            .bits = {
                Bit{.mask = 1,
                    .description =
                        u"Process applied to the primary variable is outside the operating limits of the field "
                        u"device"
                        u"|fr|Variable primaire hors limites"
                        u"|de|Proze? der Hauptvariablen ist au?erhalb des Arbeitsbereiches des Feldger?ts"
                        u"|kt|purosesuno itizinyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo koeteimasu",
                    .outputs = {BadDynamicVariable}},
                Bit{.mask = 2,
                    .description =
                        u"Process applied to the non-primary variable is outside the operating limits of the field "
                        u"device"
                        u"|fr|Variable non primaire hors lim."
                        u"|de|Proze? der Nebenvariablen ist au?erhalb des Arbeitsbereiches des Feldger?ts"
                        u"|kt|purosesuno itiziigainonyuuryokuga fwi-rudodebaisuno opere-thinngurimiltutowo "
                        u"koeteimasu",
                    .outputs = {BadDynamicVariable}},
                Bit{.mask = 4,
                    .description =
                        u"Analog output 1 and its digital representation are outside the operating range limits, "
                        u"and not responding to input"
                        u"|fr|Var prim & sortie analog 1 sat"
                        u"|de|Analogausgang 1 und der digitale Wert sind au?erhalb Me?bereich, keine Reaktion auf "
                        u"Eingangswert"
                        u"|kt|anarogusyuturyoku1to dezitaruhyouziga opere-thinngurennzirimiltutowo koeteimasu, "
                        u"nyuuryokuni outousimasenn",
                    .outputs = {BadAnalogOutput}},
                Bit{.mask = 8,
                    .description =
                        u"Analog output 1 and its digital representation are in fixed mode, and not responsive to "
                        u"input changes"
                        u"|fr|Var prim & sortie analog 1 const"
                        u"|de|Analogausgang 1 und der digitale Wert sind auf Festwert, keine Uebereinstimmung mit "
                        u"Eingangswert"
                        u"|kt|anarogusyuturyoku1to dezitaruhyouziga koteimo-doni naltuteimasu, nyuuryokuga "
                        u"hennkasitemo outousimasenn",
                    .outputs = {ManualAnalogOutput}},
                Bit{.mask = 16,
                    .description = u"Field device has more status available"
                                   u"|fr|Il y a d'autres infos d'?tat"
                                   u"|de|Feldger?t hat mehr Statusinformationen"
                                   u"|kt|fwi-rudodebaisuniha madasute-tasuga nokoltuteimasu",
                    .status = {StatusMore}},
                Bit{.mask = 32,
                    .description =
                        u"A reset or self test of the field device has occurred, or power has been removed and "
                        u"reapplied"
                        u"|fr|D?marrage initial"
                        u"|de|Feldger?t Kaltstart oder Selbsttest erfolgt, bzw.Energiezufuhr war unterbrochen"
                        u"|kt|fwi-rudodebaisuwo riseltutomataha seruhutesutosuruka, denngennwo "
                        u"irenaositekudasai",
                    .status = {StatusMisc}},
                Bit{.mask = 64,
                    .description = u"A modification has been made to the configuration of the field device"
                                   u"|fr|La configuration a chang?"
                                   u"|de|Feldger?t Konfiguration wurde ver?ndert",
                    .status = {StatusMisc, StatusIgnoreInTemporaryMaster}},
                Bit{.mask = 128,
                    .description =
                        u"Field device has malfunctioned due to a hardware error or failure"
                        u"|fr|Mauvais fonctionnement instr."
                        u"|de|Fehlfunktion Feldger?t: Ger?tefehler oder Ausfall"
                        u"|kt|fwi-rudodebaisuha ha-dowheaera- mataha kosyounotame seizyounidousasimasenn",
                    .status = {StatusMore}},
            }});
    return Obj;
}

// The extended status byte and its HART 7 twin are described identically.
namespace {

// Both extended status entry points delegate here. A change to this label, these classes or this
// bit list therefore alters both variables at once.
VariableItemPtr describeExtendedStatus(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // This one FromTable value is shared by all three bits, so each bit takes its text from
    // extended_device_status_codes.
    constexpr FromTable codes{u"extended_device_status_codes"};
    // Masks 1 and 4 are StatusHardware and mask 2 is StatusSoftware, and max = 4 is the highest
    // mask. For example, a byte of 6 sets one hardware bit and one software bit.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Ext dev status")
        .help(u"Extended Field Device Status- This provides additional Device Status information")
        .classes({ClassHart, ClassDynamic, ClassDiagnostic})
        .handling(Handling::Read)
        .type(BitEnumerated{.size = 1,
                            .max = 4,
                            .bits = {
                                Bit{.mask = 1, .description = codes, .status = {StatusHardware}},
                                Bit{.mask = 2, .description = codes, .status = {StatusSoftware}},
                                Bit{.mask = 4, .description = codes, .status = {StatusHardware}},
                            }});
    return Obj;
}

}  // namespace

// This forwards unchanged to describeExtendedStatus and returns its result, which is the Obj
// passed in.
VariableItemPtr VarAttrs_extended_fld_device_status(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                    VariableItemPtr& Obj) {
    return describeExtendedStatus(Kernel, ComponentModel, Obj);
}

// This produces exactly what VarAttrs_extended_fld_device_status produces, because both call the
// same helper with the same arguments.
VariableItemPtr VarAttrs_extended_fld_device_status_H7(const KernelPtr& Kernel,
                                                       const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj) {
    return describeExtendedStatus(Kernel, ComponentModel, Obj);
}

// Seven bits, masks 1 through 64, are described. Only mask 128 has no text, and max = 64.
VariableItemPtr VarAttrs_standardized_status_0(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // This table name is used only by this variable, and every bit below draws its text from it.
    constexpr FromTable codes{u"standardized_status_0_codes"};
    // Mask 1 is the only StatusMode bit in the file, and mask 8 is the only bit tagged with both
    // StatusHardware and StatusSoftware. For example, a byte of 9 sets both of those bits.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Device Diagnostic Status 0")
        .help(u"")
        .classes({ClassHart, ClassDynamic, ClassDiagnostic})
        .handling(Handling::Read)
        .type(BitEnumerated{.size = 1,
                            .max = 64,
                            .bits = {
                                Bit{.mask = 1, .description = codes, .status = {StatusMode}},
                                Bit{.mask = 2, .description = codes, .status = {StatusHardware}},
                                Bit{.mask = 4, .description = codes, .status = {StatusHardware}},
                                Bit{.mask = 8, .description = codes, .status = {StatusHardware, StatusSoftware}},
                                Bit{.mask = 16, .description = codes, .status = {StatusHardware}},
                                Bit{.mask = 32, .description = codes, .status = {StatusMisc}},
                                Bit{.mask = 64, .description = codes, .status = {StatusHardware}},
                            }});
    return Obj;
}

// A single bit is described: mask 1, tagged StatusMisc, with max = 1.
VariableItemPtr VarAttrs_standardized_status_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    constexpr FromTable codes{u"standardized_status_1_codes"};
    // For example, a byte of 3 sets mask 1, which has text, and mask 2, which has none.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Device Diagnostic Status 1")
        .help(u"")
        .classes({ClassHart, ClassDynamic, ClassDiagnostic})
        .handling(Handling::Read)
        .type(BitEnumerated{.size = 1,
                            .max = 1,
                            .bits = {
                                Bit{.mask = 1, .description = codes, .status = {StatusMisc}},
                            }});
    return Obj;
}

// Only masks 1 and 2 are described, and max = 2.
VariableItemPtr VarAttrs_standardized_status_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    constexpr FromTable codes{u"standardized_status_2_codes"};
    // Mask 1 is the only StatusProcess bit in this file. Mask 2 is StatusMisc.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"I/O and Subdevice Status")
        .help(u"")
        .classes({ClassHart, ClassDynamic, ClassDiagnostic})
        .handling(Handling::Read)
        .type(BitEnumerated{.size = 1,
                            .max = 2,
                            .bits = {
                                Bit{.mask = 1, .description = codes, .status = {StatusProcess}},
                                Bit{.mask = 2, .description = codes, .status = {StatusMisc}},
                            }});
    return Obj;
}

// Masks 1, 4 and 8 are described and mask 2 is skipped. So a byte of 2 selects no text, while a
// byte of 12 selects masks 4 and 8.
VariableItemPtr VarAttrs_standardized_status_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    constexpr FromTable codes{u"standardized_status_3_codes"};
    // max = 8 is the highest described mask. Mask 1 is the only bit tagged StatusData in this
    // file.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"WirelessHART Status")
        .help(u"")
        .classes({ClassHart, ClassDynamic, ClassDiagnostic})
        .handling(Handling::Read)
        .type(BitEnumerated{.size = 1,
                            .max = 8,
                            .bits = {
                                Bit{.mask = 1, .description = codes, .status = {StatusData}},
                                Bit{.mask = 4, .description = codes, .status = {StatusMisc}},
                                Bit{.mask = 8, .description = codes, .status = {StatusMisc}},
                            }});
    return Obj;
}

// There are four channel bits, 1, 2, 4 and 8, and each carries BadAnalogOutput with no status
// flags. The classes use ClassDevice rather than ClassHart.
VariableItemPtr VarAttrs_analog_channel_saturated1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    constexpr FromTable codes{u"analog_channel_saturated_codes"};
    // max = 8 is the highest mask. For example, a byte of 6 sets masks 2 and 4, flagging two
    // analog outputs through BadAnalogOutput, while masks 1 and 8 stay clear.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"AO saturated" u"|fr|Sortie ana satur?e" u"|de|Analogausg.ges?tt" u"|kt|.b.AO.e.ha hurikireteimasu")
        .help(u"Field Device Specific Dynamic Variable Analog Output Saturated- Data that indicates which of the "
              u"Analog Outputs are, or are not, saturated. The analog and digital Analog Outputs for the Dynamic "
              u"Variable are beyond their limits and no longer represent the"
              u" true applied process."
              u"|fr|Sortie ana satur?e- Donn?es indiquant quelles sorties analogiques sont satur?es ou non. Les "
              u"sorties analogiques et num?riques de la variable dynamique d?passent leurs limites et ne "
              u"repr?sentent plus le proc?d? r?el."
              u"|de|Analogausgang ges?ttigt- Daten, die anzeigen, welche Analogausg?nge ges?ttigt sind. Die "
              u"analogen und digitalen Ausg?nge der dynamischen Variablen sind au?erhalb ihrer Grenzen und "
              u"entsprechen nicht mehr dem anliegenden Proze?.")
        .classes({ClassDevice, ClassDynamic, ClassDiagnostic})
        .handling(Handling::Read)
        .type(BitEnumerated{.size = 1,
                            .max = 8,
                            .bits = {
                                Bit{.mask = 1, .description = codes, .outputs = {BadAnalogOutput}},
                                Bit{.mask = 2, .description = codes, .outputs = {BadAnalogOutput}},
                                Bit{.mask = 4, .description = codes, .outputs = {BadAnalogOutput}},
                                Bit{.mask = 8, .description = codes, .outputs = {BadAnalogOutput}},
                            }});
    return Obj;
}

// This mirrors analog_channel_saturated1 on the same four masks, but each bit carries
// ManualAnalogOutput instead of BadAnalogOutput.
VariableItemPtr VarAttrs_analog_channel_fixed1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // The bit texts come from a table separate from the saturated variable's table, although the
    // masks and max are the same.
    constexpr FromTable codes{u"analog_channel_fixed_codes"};
    // The classes Device, Dynamic and Diagnostic and the Read handling match
    // analog_channel_saturated1. For example, a byte of 1 sets only mask 1, marking one output
    // through ManualAnalogOutput.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"AO fixed" u"|fr|Sortie ana const" u"|de|An.ausg.Festwert" u"|kt|.b.AO.e.ha koteisareteimasu")
        .help(u"Field Device Specific Dynamic Variable Analog Output Fixed- Data that indicates which of the "
              u"Analog Outputs are, or are not, Fixed. The analog and digital Analog Outputs for the Dynamic "
              u"Variable are held at a constant value (depending on the Mode of the"
              u" Field Device). They will not respond to the applied process."
              u"|fr|Sortie ana const- Donn?es indiquant quelles sorties analogiques sont fix?es ou non. Les "
              u"sorties analogiques et num?riques de la variable dynamique sont maintenues ? une valeur constante "
              u"(selon le mode de l'instrument) et ne suivent plus le proc?d?."
              u"|de|Analogausgang auf Festwert- Daten, die anzeigen, welche Analogausg?nge auf Festwert stehen. "
              u"Die analogen und digitalen Ausg?nge der dynamischen Variablen werden (je nach Betriebsart des "
              u"Feldger?tes) auf einem konstanten Wert gehalten und folgen nicht dem anliegenden Proze?.")
        .classes({ClassDevice, ClassDynamic, ClassDiagnostic})
        .handling(Handling::Read)
        .type(BitEnumerated{.size = 1,
                            .max = 8,
                            .bits = {
                                Bit{.mask = 1, .description = codes, .outputs = {ManualAnalogOutput}},
                                Bit{.mask = 2, .description = codes, .outputs = {ManualAnalogOutput}},
                                Bit{.mask = 4, .description = codes, .outputs = {ManualAnalogOutput}},
                                Bit{.mask = 8, .description = codes, .outputs = {ManualAnalogOutput}},
                            }});
    return Obj;
}

}  // namespace dm
