// HART identity and revision variables: the values through which the runtime recognises
// the device in the replies of the identification commands 0 and 11.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

namespace dm {

using namespace hart;

// The label and help literals each hold several language variants in one string. The untagged text
// comes first, and each further variant follows a |fr|, |de| or |kt| marker. Adjacent literals are
// joined by concatenation. The function runs one chain of setters, started by describeVariable on
// the kernel, the component model and Obj, and then returns the same pointer it received by
// reference.
VariableItemPtr VarAttrs_response_preambles_H7(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // The value is one unsigned byte bounded by minValue(5) and maxValue(20). So 5..20 lies in
    // range, while 4 or 21 fall outside it even though a byte could hold them. This is the only
    // variable in this file whose handling is ReadWrite; every other one here uses Read.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Num resp preams" u"|fr|Nbre pr?amb req" u"|de|Anz.Antw.Einl." u"|kt|puriannburusuu")
        .help(u"Number of Response Preambles- Number of Preambles to be sent in the response message from the "
              u"Field Device to the Host."
              u"|fr|Nombre de pr?ambules de r?ponse- Nombre de pr?ambules dans la r?ponse transmise ? l'h?te par "
              u"l'instrument."
              u"|de|Anzahl der Antwort-Einleitungen- Notwendige Anzahl der Einleitungen, die das Feldger?t in "
              u"Antwort auf die Anforderung vom Abfragemedium senden mu?."
              u"|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.")
        .classes({ClassHart})
        .handling(Handling::ReadWrite)
        .type(Unsigned{.size = 1, .attrs = {minValue(5), maxValue(20)}});
    return Obj;
}

// Unlike the preamble variables, this one carries ClassDevice instead of ClassHart. Its label and
// help are English only, with no language markers.
VariableItemPtr VarAttrs_max_num_device_variables_H7(const KernelPtr& Kernel,
                                                     const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj) {
    // The type is one unsigned byte with no bounds attached, so the whole range 0..255 is
    // accepted.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Max dev vars")
        .help(u"Maxium Number of Device Variables- This indicates the last Device Variable code that a host "
              u"application should expect to be found in the field device (e.g., when identifying the Device "
              u"Variables using Command 54).")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Unsigned{.size = 1});
    return Obj;
}

// Of the variables in this file, only this one adds ClassDynamic beside its ClassDevice class.
VariableItemPtr VarAttrs_config_change_counter_H7(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  VariableItemPtr& Obj) {
    // The type is two unsigned bytes with no bounds, so the value runs 0..65535. For example,
    // 65535 is accepted and nothing larger fits.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Cfg chng count")
        .help(u"Configuration Change Counter- This indicates the number of times the devices configuration or "
              u"calibration has been changed by a host application or from a local operator interface.")
        .classes({ClassDevice, ClassDynamic})
        .handling(Handling::Read)
        .type(Unsigned{.size = 2});
    return Obj;
}

// The label is given after the help here, the reverse of the three H7 functions above.
VariableItemPtr VarAttrs_manufacturer_id(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    // This is a two-byte enumeration with a single entry, and max is set equal to that entry's
    // code. Any other code a device reports has no entry text in this description.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Manufacturer Identification Code- References a specific manufacturer, which is usually a company "
              u"name, that is responsible for the manufacture of this Field Device."
              u"|fr|Code d'identification de fabricant- D?signe un fabricant particulier. C'est g?n?ralement le nom "
              u"de l'entreprise responsable de la fabrication de l'instrument."
              u"|de|Herstellerkennzeichen- kennzeichnet eindeutig den Hersteller des Feldger?tes. Ueblicherweise "
              u"der Name der Firma, die das entsprechende Feldger?t herstellt."
              u"|kt|me-ka- sikibetu ko-do - tuuzyou kaisyameiwo siyousi, fwi-rudodebaisuno seizouzyouno "
              u"sekininnsyawo meikakunisimasu.")
        .label(u"Manufacturer" u"|fr|Fabricant" u"|de|Hersteller" u"|kt|me-ka-")
        .handling(Handling::Read)
        .classes({ClassHart})
        .type(Enumerated{.size = 2, .max = 24808, .entries = {Entry{24808, u"Orvel LLC"}}});
    return Obj;
}

// This follows the same pattern as manufacturer_id: a two-byte enumeration whose only entry code
// is also its max.
VariableItemPtr VarAttrs_device_type(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     VariableItemPtr& Obj) {
    // The handling is Read and the class is ClassHart, matching manufacturer_id. The two
    // enumerations differ only in their texts, their single code and their max.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Model- References the type of Field Device, usually an advertised model number, that is unique to "
              u"a single manufacturer."
              u"|fr|Type d'instrument- D?signe le type d'instrument, g?n?ralement un num?ro de mod?le commercial, "
              u"propre ? un seul fabricant."
              u"|de|Ger?tetyp- kennzeichnet den Typ des Feldger?tes, ?blicherweise eine ver?ffentlichte "
              u"Modellnummer, die f?r einen Hersteller eindeutig ist."
              u"|kt|moderu - fwi-rudodebaisuno taipuwo simesimasu. tuuzyouha me-ka-gotoni yuiitunomoderu "
              u"banngoudesu.")
        .label(u"Model" u"|fr|Type d'instrument" u"|de|Ger?tetyp" u"|kt|moderu")
        .handling(Handling::Read)
        .classes({ClassHart})
        .type(Enumerated{.size = 2, .max = 58666, .entries = {Entry{58666, u"Tulo"}}});
    return Obj;
}

// The layout is the same one-byte shape as response_preambles_H7, but the handling is Read rather
// than ReadWrite.
VariableItemPtr VarAttrs_request_preambles(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // The bounds here are 2..20, so 2, 3 and 4 are accepted, although all three fall below the
    // minimum of 5 for the response preamble count.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Number of Request Preambles- Number of Preambles required from the Host request by the Field "
              u"Device."
              u"|fr|Nombre de pr?ambules requis- Nombre de pr?ambules que l'instrument exige dans la requ?te de "
              u"l'h?te."
              u"|de|Anzahl der ben?tigten Einleitungen- Anzahl der Einleitungen, die das Feldger?t in der "
              u"Anforderung vom Abfragemedium ben?tigt."
              u"|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.")
        .label(u"Num req preams" u"|fr|Nbr pr?amb requis" u"|de|Anz.ben.Einleit." u"|kt|puriannburusuu")
        .handling(Handling::Read)
        .classes({ClassHart})
        .type(Unsigned{.size = 1, .attrs = {minValue(2), maxValue(20)}});
    return Obj;
}

// The universal, field device and software revisions share one type: a single unsigned byte capped
// by maxValue(253).
VariableItemPtr VarAttrs_universal_revision(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            VariableItemPtr& Obj) {
    // A byte could carry 254 and 255, but maxValue(253) leaves both outside the range. For
    // example, 253 passes and 254 does not.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Universal Revision- Revision of the Universal Device Description, that the Field Device conforms "
              u"to."
              u"|fr|Indice universel- Indice de la description d'instrument universelle ? laquelle l'instrument "
              u"est conforme."
              u"|de|Universal Rev.- Revision der universellen Ger?tebeschreibung, der das Feldger?t entspricht."
              u"|kt|yuniba-saru rebizyonn - fwi-rudodebaisuga taiousuru yuniba-saru debaisu "
              u"dhisukuriputerino rebizyonndesu.")
        .label(u"Universal rev" u"|fr|Indice universel" u"|de|Universal Rev." u"|kt|yuniba-saru rebizyonn")
        .handling(Handling::Read)
        .classes({ClassHart})
        .type(Unsigned{.size = 1, .attrs = {maxValue(253)}});
    return Obj;
}

// The bound is the same as for universal_revision, and the class is also ClassHart.
VariableItemPtr VarAttrs_transmitter_revision(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // Only the texts set this apart from universal_revision. The handling, class and type are
    // identical.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Field Device Revision- Revision of the Field Device Specific Device Description, that the Field "
              u"Device conforms to."
              u"|fr|Indice instrument- Indice de la description sp?cifique de l'instrument ? laquelle "
              u"l'instrument est conforme."
              u"|de|Feldger?te Rev.- Revision der ger?tespezifischen Ger?tebeschreibung, der das Feldger?t "
              u"entspricht."
              u"|kt|fwi-rudodebaisu rebizyonn - fwi-rudodebaisuga taiousuru debaisukoyuuno debaisu "
              u"dhisukuriputerino rebizyonndesu.")
        .label(u"Fld dev rev" u"|fr|Indice instrument" u"|de|Feldger?te Rev." u"|kt|fwi-rudodebaisu rebizyonn")
        .handling(Handling::Read)
        .classes({ClassHart})
        .type(Unsigned{.size = 1, .attrs = {maxValue(253)}});
    return Obj;
}

// The cap of 253 is the same as for the two revisions above, but the class is ClassDevice instead
// of ClassHart.
VariableItemPtr VarAttrs_software_revision(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // Handling is Read. Any of 0..253 is in range, so a software revision of 0 is accepted.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Field Device Software Revision- This revision corresponds to the software or firmware, that is "
              u"embedded in the Field Device."
              u"|fr|Indice logiciel- Cet indice correspond au logiciel ou au micrologiciel int?gr? dans "
              u"l'instrument."
              u"|de|Software Rev.- Diese Revision entspricht der im Feldger?t eingebetteten Software oder Firmware."
              u"|kt|sohutowhea rebizyonn - fwi-rudodebaisuni kumikomareta sohutowheamatahafa-muwheano "
              u"rebizyonndesu.")
        .label(u"Software rev" u"|fr|Indice logiciel" u"|de|Software Rev." u"|kt|sohutowhea rebizyonn")
        .handling(Handling::Read)
        .classes({ClassDevice})
        .type(Unsigned{.size = 1, .attrs = {maxValue(253)}});
    return Obj;
}

// There is no maxValue here, unlike the three revision variables above. So 254 and 255 are
// accepted too.
VariableItemPtr VarAttrs_hardware_revision(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // The type is one unsigned byte and the class is ClassDevice, the same as software_revision.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Hardware Revision- Revision that corresponds to the electronics hardware of the Field Device."
              u"|fr|Indice mat?riel- Indice correspondant ? l'?lectronique de l'instrument."
              u"|de|Hardware Rev.- Revision der Elektronik des Feldger?tes."
              u"|kt|ha-dowhea rebizyonn - fwi-rudodebaisuno erekutoronikusu ha-dowheano rebizyonndesu.")
        .label(u"Hardware rev" u"|fr|Indice mat?riel" u"|de|Hardware Rev." u"|kt|ha-dowhea rebizyonn")
        .handling(Handling::Read)
        .classes({ClassDevice})
        .type(Unsigned{.size = 1});
    return Obj;
}

// The value texts are those of the code table physical_signaling_codes, read each time.
VariableItemPtr VarAttrs_physical_signaling_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    // The entries come from tableEntries for the codes 0, 1 and 2, and max = 2 matches the largest
    // of those codes. For example, a value of 3 has no text, because only those three codes are
    // listed.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Physical Signaling Code- The Physical Signaling Code describes the type of Physical Layer that "
              u"has been implemented in the hardware that is responsible for the HART Communication port."
              u"|fr|Code signal phys- Le code de signal physique d?crit le type de couche physique mise en oeuvre "
              u"dans le mat?riel du port de communication HART."
              u"|de|Code phys.Sign.- Der Code beschreibt die Art der physikalischen Schicht, die in der Hardware "
              u"der HART Kommunikationsschnittstelle realisiert ist."
              u"|kt|fwizikaru sigunaru ko-do - .b.HART .e.tuusinnpo-tono ha-dowheani zitusousareta "
              u"butturisouno syuruiwo simesimasu.")
        .label(u"Physicl signl code" u"|fr|Code signal phys" u"|de|Code phys.Sign." u"|kt|fwizikaru sigunaru ko-do")
        .handling(Handling::Read)
        .classes({ClassDevice})
        .type(Enumerated{.size = 1, .max = 2, .entries = tableEntries(u"physical_signaling_codes", {0, 1, 2})});
    return Obj;
}

// The bit texts are those of the code table flag_assignment, read each time.
VariableItemPtr VarAttrs_device_flags(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // The three single-bit masks 1, 2 and 4 all use FromTable{u"flag_assignment"}, so every bit's
    // text comes from that one table. max = 4 equals the highest mask. For example, a byte of 5
    // sets masks 1 and 4, and a byte of 8 sets no described bit.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Field Device Flags- Describes special features of the Field Device that affect the Data Link "
              u"Layer."
              u"|fr|Fanions instrument- D?crit les particularit?s de l'instrument qui affectent la couche liaison "
              u"de donn?es."
              u"|de|Ger?tekennzeichen- beschreibt besondere Eigenschaften des Feldger?tes, die die "
              u"Datenverbindungsschicht betreffen.")
        .label(u"Dev flags" u"|fr|Fanions instrument" u"|de|Ger?tekennzeichen" u"|kt|debaisu sirusi")
        .handling(Handling::Read)
        .classes({ClassHart})
        .type(BitEnumerated{.size = 1,
                            .max = 4,
                            .bits = {
                                Bit{.mask = 1, .description = FromTable{u"flag_assignment"}},
                                Bit{.mask = 2, .description = FromTable{u"flag_assignment"}},
                                Bit{.mask = 4, .description = FromTable{u"flag_assignment"}},
                            }});
    return Obj;
}

// The help text states the identification rule. In the code itself the value is only a three-byte
// unsigned with Read handling.
VariableItemPtr VarAttrs_device_id(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                   VariableItemPtr& Obj) {
    // Three bytes give 0..16,777,215, and no minValue or maxValue narrows that range.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Field Device Identification- Uniquely identifies the Field Device when combined with the "
              u"Manufacturer Identification and Device Type. Therefore, this variable cannot be modified by the "
              u"Host user."
              u"|fr|Code d'identification d'instrument- Associ? au code d'identification du fabricant et au type "
              u"d'instrument, identifie de fa?on unique l'instrument. Cette variable ne peut donc pas ?tre "
              u"modifi?e par l'utilisateur."
              u"|de|Ger?tebezeichnung- eindeutige Identifizierung des Feldger?tes in Kombination mit dem "
              u"Herstellernamen und Ger?tetyp. Daher vom Anwender des Abfragemediums nicht ver?nderbar."
              u"|kt|debaisu .b.ID .e.- fwi-rudodebaisunosikibetuniha me-ka-meisyou oyobi debaisu taipuno "
              u"kumiawasede okonaimasu. koreha yu-za-de hennkousurukotohadekimasenn.")
        .label(u"Dev id" u"|fr|Id instrument" u"|de|Ger?tebezeichnung" u"|kt|debaisu .b.ID.e.")
        .handling(Handling::Read)
        .classes({ClassHart})
        .type(Unsigned{.size = 3});
    return Obj;
}

}  // namespace dm
