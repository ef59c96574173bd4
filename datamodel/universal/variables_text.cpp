// HART universal variables that mark and address the device: tag, long tag, message,
// descriptor, date, polling address, final assembly number and response preambles.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

namespace dm {

using namespace hart;

// Builds the Tag variable: help and label each join one text per language, every text after the
// first starting with a "|code|" marker, and the stored value is an 8-sized PackedAscii.
VariableItemPtr VarAttrs_tag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                             VariableItemPtr& Obj) {
    // describeVariable returns a builder whose setters chain, so each call below adds one
    // attribute to Obj; nothing is read back from Kernel or ComponentModel here.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Tag- Text that is associated with the Field Device installation. This text can be used by the "
              u"user in any way. A recommended use is as a unique label to a plant that correlates to a Field "
              u"Device label: a plant drawing, or on a Control System. This"
              u" variable is also used as a type of data link layer address handle."
              u"|fr|R?f?rence- Texte associ? ? l'instrument. L'utilisateur peut se servir de ce texte comme il "
              u"l'entend. Il est recommand? de l'utiliser pour faire r?f?rence ? un plan d'installation ou ? un "
              u"syst?me de r?gulation. Cette variable est ?galement utilis?e comme"
              u" pointeur de type d'adresse au niveau de la couche liaison de donn?es."
              u"|de|Instrumentenkennz.- Text in Verbindung mit der Installation des Feldger?tes. Die Verwendung "
              u"ist frei. Eine empfohlene Verwendung ist die f?r die eindeutige Kennzeichnung als "
              u"Instrumentkennzeichen f?r das Feldger?t: in Zeichnungen oder im Proze?leitsystem"
              u" Diese Variable wird auch verwendet als Adresse zur Datenverkn?pfung."
              u"|kt|tagu - fwi-rudodebaisuno seltutini riyousareru tekisutonokotodesu. konotekisutoha yu-za-no "
              u"ziyuuni tukaukotogadekimasu. tuuzyouha fwi-rudodebaisuni kannrennsita puranntode "
              u"yuiitunoraberuwo siyousimasu: purannto dumennmataha konntoro-rusisutemuni "
              u"siyousareteiruraberu. mata konohyouziha de-tarinnkureiya-no adoresukannrinimo "
              u"siyousiteimasu.")
        .label(u"Tag" u"|fr|R?f?rence" u"|de|Instr.kennzeichen" u"|kt|tagu")
        .classes({ClassDevice})
        .type(PackedAscii{.size = 8});
    // The same Obj that came in is handed back, now described, so a caller can chain or store the
    // result directly.
    return Obj;
}

// Builds the Message variable: the same shape as Tag, but the PackedAscii size is 32 instead of 8,
// and no handling is set.
VariableItemPtr VarAttrs_message(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                 VariableItemPtr& Obj) {
    // The help texts for English, French, German and the "kt" section are joined into one literal;
    // dropping a "|code|" marker would merge two languages into one text.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Message- Text that is associated with the Field Device. This text can be used by the user in any "
              u"way. There is no recommended use."
              u"|fr|Message- Texte associ? ? l'instrument. L'utilisateur peut se servir de ce texte comme il "
              u"l'entend. Il n'y a pas d'utilisation particuli?re recommand?e."
              u"|de|Nachricht- freier Text gespeichert im Feldger?t. Die Verwendung ist frei. Es gibt keine "
              u"Anwendungsempfehlung."
              u"|kt|meltuse-zi - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni "
              u"tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.")
        .label(u"Message" u"|fr|Message" u"|de|Nachricht" u"|kt|meltuse-zi")
        .classes({ClassDevice})
        .type(PackedAscii{.size = 32});
    // Returns the described Obj unchanged in identity, as every function here does.
    return Obj;
}

// Builds the Descriptor variable, a PackedAscii of size 16, which sits between Tag's 8 and
// Message's 32.
VariableItemPtr VarAttrs_descriptor(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    VariableItemPtr& Obj) {
    // Like Message, the help and label carry four language sections, and the variable is placed in
    // ClassDevice.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Descriptor- Text that is associated with the Field Device. This text can be used by the user in "
              u"any way. There is no specific recommended use."
              u"|fr|Descripteur- Texte associ? ? l'instrument. L'utilisateur peut se servir de ce texte comme il "
              u"l'entend. Il n'y a pas d'utilisation particuli?re recommand?e."
              u"|de|Beschreibung- freier Text gespeichert im Feldger?t. Die Verwendung ist frei. Es gibt keine "
              u"Anwendungsempfehlung."
              u"|kt|kizyutu - fwi-rudodebaisuni kannsuru tekisutowo kirokudekimasu. konotekisutoha ziyuuni "
              u"tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.")
        .label(u"Descriptor" u"|fr|Descripteur" u"|de|Beschreibung" u"|kt|kizyutu")
        .classes({ClassDevice})
        .type(PackedAscii{.size = 16});
    // Returns the same Obj after its attributes are set.
    return Obj;
}

// Builds the Date variable as a Date type of size 3 rather than as text, so it is edited as a
// calendar value.
VariableItemPtr VarAttrs_date(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                              VariableItemPtr& Obj) {
    // No handling is set for Date, Tag, Message, Descriptor, Final Assembly Number or Long Tag;
    // only Polling Address and Response Preambles call handling().
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Date- Gregorian calendar date that is stored in the Field Device. This date can be used by the "
              u"user in any way. There is no specific recommended use."
              u"|fr|Date- Date du calendrier gr?gorien enregistr?e dans la m?moire de l'instrument. L'utilisateur "
              u"peut se servir de cette date comme il l'entend. Il n'y a pas d'utilisation particuli?re "
              u"recommand?e."
              u"|de|Datum- ein Datum im Format des gregorianischen Kalenders kann im Feldger?t gespeichert werden. "
              u"Die Verwendung ist frei. Es gibt keine Anwendungsempfehlung."
              u"|kt|hiduke - fwi-rudodebaisuni guregoriann karennda- nohidukewo kirokudekimasu. konohidukeha "
              u"ziyuuni tukaukotogadekimasu. koreha supeltukuniha eikyousimasenn.")
        .label(u"Date" u"|fr|Date" u"|de|Datum" u"|kt|hiduke")
        .classes({ClassDevice})
        .type(Date{.size = 3});
    // Returns the described Obj.
    return Obj;
}

// Builds the Polling Address variable: a one-byte Unsigned in ClassHart whose maxValue(15) caps it
// well below the 255 a byte could hold, so 16 or more is out of range.
VariableItemPtr VarAttrs_polling_address(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    // The help links this address to the multidrop and fixed modes of analog output 1; the code
    // here only sets the range and the handling.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Polling Address- Address used by the Host to identify a Field Device, and changeable by the User "
              u"to control: the Multidrop Mode for Analog Output 1), and the Analog Output Fixed Mode of Analog "
              u"Output 1)."
              u"|fr|Adresse- Adresse utilis?e par l'h?te pour identifier un instrument et modifiable par "
              u"l'utilisateur pour mettre la sortie analogique 1 en mode multipoint avec courant constant."
              u"|de|Aufrufadresse- durch das Abfragemedium verwendete Adresse zur eindeutigen Identifizierung des "
              u"Feldger?tes, vom Anwender ?nderbar: Betriebsart Multikommunikation f?r Analogausgang 1, und "
              u"Analogausgang 1 auf Festwert."
              u"|kt|po-ru adoresu - adoresuha hosutoniyoru fwi-rudodebaisuno sikibetuya, marutidoroltupumo-do "
              u"oyobi anarogusyuturyoku koteimo-dono anarogusyuturyoku1no konntoro-runi siyousaremasu.")
        .label(u"Poll addr" u"|fr|Adresse" u"|de|Aufrufadresse" u"|kt|po-ru adoresu")
        .handling(Handling::Write)
        .classes({ClassHart})
        .type(Unsigned{.size = 1, .attrs = {maxValue(15)}});
    // Returns the described Obj; its handling was set to Write, unlike Response Preambles, which
    // uses ReadWrite.
    return Obj;
}

// Builds the Final Assembly Number as a three-byte Unsigned; maxValue 16777215 is 2^24 - 1, the
// largest value 3 × 8 = 24 bits can hold.
VariableItemPtr VarAttrs_final_assembly_number(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // The help has four language sections, but the label has only the English text with no
    // "|code|" markers.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Final Assembly Number- Number that is used for identification purposes, and is associated with "
              u"the overall Field Device."
              u"|fr|Num?ro d'ensemble final- Num?ro d'identification associ? ? l'ensemble de l'instrument."
              u"|de|Werknummer- Nummer die eindeutig das komplette Feldger?t identifiziert."
              u"|kt|seizoubanngou - fwi-rudodebaisuwo kakuninnya syougousurutokini siyousuru nannba-desu.")
        .label(u"Final assembly num")
        .classes({ClassDevice})
        .type(Unsigned{.size = 3, .attrs = {maxValue(16777215), editFormat(u"8u")}});
    // editFormat "8u" gives eight digits, exactly the width of the largest value 16777215.
    return Obj;
}

// Builds the Long Tag variable: unlike Tag, it uses plain Ascii of size 32 rather than
// PackedAscii, and both its help and label are English only.
VariableItemPtr VarAttrs_longTag(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                 VariableItemPtr& Obj) {
    // Here label is set before help, the reverse of the other functions; each setter adds one
    // attribute to the same builder.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Long tag")
        .help(u"Long Tag- Functions exactly like Tag except the size is larger (max of 32 ISO Latin 1 "
              u"characters).")
        .classes({ClassDevice})
        .type(Ascii{.size = 32});
    // Returns the described Obj.
    return Obj;
}

// The count without limits; the identification commands carry response_preambles_H7.
VariableItemPtr VarAttrs_response_preambles(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            VariableItemPtr& Obj) {
    // Builds the Response Preambles count as a one-byte Unsigned in ClassHart with ReadWrite
    // handling; no maxValue is given, so the one-byte size is the only bound on the value.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Number of Response Preambles- Number of Preambles to be sent in the response message from the "
              u"Field Device to the Host."
              u"|fr|Nombre de pr?ambules de r?ponse- Nombre de pr?ambules dans la r?ponse transmise ? l'h?te par "
              u"l'instrument."
              u"|de|Anzahl der Antwort-Einleitungen- Notwendige Anzahl der Einleitungen, die das Feldger?t in "
              u"Antwort auf die Anforderung vom Abfragemedium senden mu?."
              u"|kt|puriannburusuu - hosutono youkyuunitaisi fwi-rudodebaisuga taioudekiru puriannburuno kazudesu.")
        .label(u"Num resp preams" u"|fr|Nbre pr?amb req" u"|de|Anz.Antw.Einl." u"|kt|puriannburusuu")
        .classes({ClassHart})
        .type(Unsigned{.size = 1})
        .handling(Handling::ReadWrite);
    // Returns the described Obj; here handling is set after type, while Polling Address sets it
    // before classes.
    return Obj;
}

}  // namespace dm
