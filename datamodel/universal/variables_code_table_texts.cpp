// Universal enumerations whose value texts are read from the common code tables each time
// they are described, and the two HART 7 identity enumerations with texts of their own.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

namespace dm {

using namespace hart;

// Device profile is a read-only one-byte enumeration. Its texts come from device_profile_codes,
// limited to the twelve listed codes. Its .max of 144 is the largest of those codes.
VariableItemPtr VarAttrs_device_profile_H7(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // describeVariable takes Obj by reference, and the setters are chained on the object it
    // returns. The variables in this file call the setters in differing orders.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Device Profile")
        .help(u"")
        .classes({ClassDevice})
        .handling(Handling::Read)
        .type(Enumerated{.size = 1,
                         .max = 144,
                         .entries = tableEntries(u"device_profile_codes",
                                                 {1, 2, 3, 4, 129, 130, 131, 132, 140, 141, 142, 144})});
    // The function returns the same Obj it was given, as every describer in this file does.
    return Obj;
}

// Loop current mode offers only codes 0 and 1 of loop_current_mode_codes, and .max is 1 to match.
VariableItemPtr VarAttrs_loop_current_mode(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // This is the only variable in this file with no handling() call. Its class is
    // ClassAnalogOutput, where the others use ClassDevice or ClassHart.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Loop current mode")
        .help(u"Loop Current Mode- Indicates whether the loop current is active or fixed (i.e., the device is in "
              u"multi-drop)")
        .classes({ClassAnalogOutput})
        .type(Enumerated{.size = 1, .max = 1, .entries = tableEntries(u"loop_current_mode_codes", {0, 1})});
    return Obj;
}

// The manufacturer enumeration is two bytes wide and is built from a single literal entry, not a
// code table. That entry's value, 24937, is also .max, so it is the only value the enumeration
// lists.
VariableItemPtr VarAttrs_manufacturer_id_H7(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            VariableItemPtr& Obj) {
    // Label and help are each one string formed by joining adjacent literals. The untagged text
    // comes first, and the |fr|, |de| and |kt| markers each begin another section.
    describeVariable(Kernel, ComponentModel, Obj)
        .type(Enumerated{.size = 2, .max = 24937, .entries = {Entry{24937, u"Vesk"}}})
        .label(u"Manufacturer" u"|fr|Fabricant" u"|de|Hersteller" u"|kt|me-ka-")
        .help(u"Manufacturer Identification Code- References a specific manufacturer, which is usually a company "
              u"name, that is responsible for the manufacture of this Field Device."
              u"|fr|Code d'identification de fabricant- D?signe un fabricant particulier. C'est g?n?ralement le nom "
              u"de l'entreprise responsable de la fabrication de l'instrument."
              u"|de|Herstellerkennzeichen- kennzeichnet eindeutig den Hersteller des Feldger?tes. Ueblicherweise "
              u"der Name der Firma, die das entsprechende Feldger?t herstellt."
              u"|kt|me-ka- sikibetu ko-do - tuuzyou kaisyameiwo siyousi, fwi-rudodebaisuno seizouzyouno "
              u"sekininnsyawo meikakunisimasu.")
        .classes({ClassHart})
        .handling(Handling::Read);
    return Obj;
}

namespace {

// DistributorLabel and DistributorHelp are shared by both private label distributor variables, so
// their label and help stay identical. This holds even though one variable is one byte and table
// based, and the other is two bytes with one literal entry. The anonymous namespace keeps both
// names local to this file.
constexpr MultiLanguageText DistributorLabel = u"Distributor" u"|fr|Distributeur" u"|de|Vertreiber"
                                               u"|kt|dhisutoribyu-ta-";
constexpr MultiLanguageText DistributorHelp =
    u"Private Label Distributor- References the company that is responsible for the distribution of this Field "
    u"Device to customers."
    u"|fr|Distributeur- R?f?rence de la soci?t? responsable de la distribution de l'instrument."
    u"|de|Vertreiberkennzeichen- kennzeichnet die Firma, die kundenseitig f?r das betreffende Feldger?t "
    u"zust?ndig ist."
    u"|kt|puraibe-to raberu dhisutoribyu-ta- - fwi-rudodebaisunitaisuru sekininnwo akirakanisurutameno "
    u"me-ka-meiwo yu-za-ni sirasemasu.";

}  // namespace

// This is the two-byte distributor variant. Like the manufacturer enumeration above, it has one
// literal entry whose value, 24808, is also .max.
VariableItemPtr VarAttrs_private_label_distributor_H7(const KernelPtr& Kernel,
                                                      const ComponentModelPtr& ComponentModel, VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .type(Enumerated{.size = 2, .max = 24808, .entries = {Entry{24808, u"Orvel LLC"}}})
        .label(DistributorLabel)
        .help(DistributorHelp)
        .classes({ClassDevice})
        .handling(Handling::Read);
    return Obj;
}

// Write protect is read-only and one byte wide. It offers codes 0, 1 and 250 to 253 from
// write_protect_code, and .max of 253 matches the largest of them.
VariableItemPtr VarAttrs_write_protect(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Write Protect Mode- Indicates whether variables can be written to the Field Device, or whether "
              u"commands that cause actions, to be performed in the Field Device, can or cannot occur. Depending on "
              u"the Field Device, this is a mode that is controllable by"
              u" the user, either via the Field Device hardware or the HART Protocol."
              u"|fr|Mode de protection en ?criture- Indique si des variables ou des commandes peuvent ?tre "
              u"transmises ? l'instrument. Selon l'instrument, la protection en ?criture peut ?tre activ?e ou "
              u"d?sactiv?e par l'utilisateur au niveau de l'?lectronique de l'instrument"
              u" ou ? l'aide du protocole HART."
              u"|de|Schreibschutz- bei aktiviertem Schreibschutz akzeptiert das Feldger?t keine Aenderung seiner "
              u"Konfiguration, bzw. beschr?nkt die Durchf?hrung von Befehlen. Abh?ngig vom entsprechenden "
              u"Feldger?t kann der Schreibschutz vom Anwender kontrolliert werden,"
              u" entweder ?ber das Ger?t selbst bzw. HART Protokoll."
              u"|kt|kakikomikinnsi mo-do - fwi-rudodebaisuni kakikomiwo okonaltutabaai mataha "
              u"akusyonnkomanndowo okonaltutabaaini kanouka hukanouwo hyouzisimasu. koreha komyunike-ta mataha "
              u"debaisuha-dowheade kanntannni seltuteisurukotogadekimasu.")
        .label(u"Write protect" u"|fr|Protect en ?crit" u"|de|Schreibgesch?tzt" u"|kt|kakikomikinnsi")
        .handling(Handling::Read)
        .classes({ClassDevice})
        .type(Enumerated{.size = 1,
                         .max = 253,
                         .entries = tableEntries(u"write_protect_code", {0, 1, 250, 251, 252, 253})});
    // The help text is also one joined string, with sections marked the same way as the label.
    return Obj;
}

// Codes 1 to 74, 100, 229 and 250 to 253 of the manufacturer table; its other codes are
// not offered.
VariableItemPtr VarAttrs_private_label_distributor(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    // The code list holds 80 values. Its largest, 253, is also .max and fits the one-byte size.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(DistributorHelp)
        .label(DistributorLabel)
        .handling(Handling::Read)
        .classes({ClassDevice})
        .type(Enumerated{.size = 1,
                         .max = 253,
                         .entries = tableEntries(u"company_identification_code",
                                                 {1,  2,  3,  4,  5,  6,  7,  8,  9,  10,  11,  12,  13,  14,
                                                  15, 16, 17, 18, 19, 20, 21, 22, 23, 24,  25,  26,  27,  28,
                                                  29, 30, 31, 32, 33, 34, 35, 36, 37, 38,  39,  40,  41,  42,
                                                  43, 44, 45, 46, 47, 48, 49, 50, 51, 52,  53,  54,  55,  56,
                                                  57, 58, 59, 60, 61, 62, 63, 64, 65, 66,  67,  68,  69,  70,
                                                  71, 72, 73, 74, 100, 229, 250, 251, 252, 253})});
    // The function returns Obj as received; the label and help strings come from the shared
    // constants above.
    return Obj;
}

}  // namespace dm
