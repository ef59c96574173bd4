/*
 * Holds the description and help texts of the 30 standard device-variable members in one constant
 * table and answers lookups by member name. The optional-returning pair reports a name without a
 * text as an empty optional. The plain pair turns that into ComError(E_UNEXPECTED). The two
 * standardMember overloads build a Member through the throwing pair, so they raise the same error.
 * CONFIG_UNITS is redirected to DIGITAL_UNITS only when help is asked for, and PROPERTIES has no
 * row at all, so each of its lookups fails.
 */
#include "core/device_variable_members.h"

#include <algorithm>

namespace dm {

namespace {

// One row of the table. An empty literal gives an empty text, which differs from a missing row:
// the description of DIGITAL_VALUE is an engaged optional holding the empty text, while
// CONFIG_UNITS yields no optional. Because Standard is constexpr, both texts are built from their
// literals at compile time.
struct StandardTexts {
    // The lookup key, compared exactly and case-sensitively, so it must be spelled as in
    // DeviceVariableMemberName. The view points into a string literal and so stays valid for the
    // whole program.
    std::u16string_view member;
    // Adjacent literals are joined at compile time into one string, with the other languages'
    // segments following the "|fr|", "|de|" and "|kt|" markers. A missing marker would run two
    // languages together into one segment.
    MultiLanguageText description;
    // Empty for SIMULATED and UPDATE_TIME_PERIOD, so StandardMemberHelp returns the empty text for
    // those two rather than no value.
    MultiLanguageText help;
};

// Items 1 to 30 of the vocabulary, in the order of device_variable_0.
constexpr StandardTexts Standard[] = {
    {u"DIGITAL_VALUE",
     u"",
     u"Field Device Variable Value- Digital value that changes magnitude with respect to time with no "
         u"user intervention."
         u"|fr|Valeur de variable d'instrument- Valeur num?rique qui varie dans le temps sans "
         u"l'intervention de l'utilisateur."
         u"|de|Wert Variable Feldger?t- digitaler Wert, der sich ohne Zutun des Anwenders zeitweise "
         u"ver?ndert."
         u"|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi yu-za-no kannsyouniha "
         u"eikyousaremasenn."},
    {u"DIGITAL_UNITS",
     u"Unit"
         u"|fr|Unit? phys"
         u"|de|Phys.Einheit"
         u"|kt|tanni",
     u"Field Device Variable Unit- Engineering unit to be displayed with the Digital Value "
         u"representation, Minimum Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and "
         u"Upper Sensor Limit."
         u"|fr|Unit? de variable d'instrument- Unit? physique ? afficher avec la repr?sentation "
         u"num?rique, l'?tendue de mesure r?gl?e minimum, la valeur haute d'?chelle, la valeur basse "
         u"d'?chelle, le maxi de gamme et le mini de gamme."
         u"|de|Einheit Variable Feldger?t- Physikal.Einheit angezeigt mit dem digitalen Wert f?r "
         u"min.Me?spanne, Me?ende, Me?anfang, untere Me?bereichsgrenze und obere Me?bereichsgrenze."
         u"|kt|fwi-rudodebaisu bariaburu tanni - tanniha dezitaruti, saisyousupann, .b.Upper .e.rennziti, "
         u".b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, .b.Upper .e.sennsa-rimiltutono hyouzini "
         u"siyousaremasu."},
    {u"DATA_QUALITY",
     u"PDQ",
     u"Process Data Quality- Indicates the overall process data quality of the device variable value."},
    {u"LIMIT_STATUS",
     u"LS",
     u"Limit Status- Indicates whether the device variable is limited (i.e., not responding to a "
         u"process)."},
    {u"DEVICE_FAMILY_STATUS",
     u"Family status",
     u"Device Family Status- Indicates additional status information on a device variable for a "
         u"specific device family."},
    {u"CLASSIFICATION",
     u"Class",
     u"Classification- Indicates the unit code expansion table used for a particular dynamic or "
         u"device variable."},
    {u"DEVICE_FAMILY",
     u"Device family",
     u"Device Family- Indicates the family (i.e, pressure, temperature, flow, etc.) that the device "
         u"variable belongs."},
    {u"UPPER_SENSOR_LIMIT",
     u"USL"
         u"|fr|MaxG"
         u"|de|Ob.Me?b.grenze"
         u"|kt|.b.USL.e.",
     u"Upper Sensor Limit Value- Defines the maximum usable value for the Upper Range Value."
         u"|fr|Maxi de gamme de capteur- Valeur maximum qu'on peut donner ? la valeur haute de l'?chelle."
         u"|de|Wert obere Me?bereichsgrenze- bestimmt den max.nutzbaren Wert f?r das Me?ende."
         u"|kt|.b.USL.e.ti (altupa- sennsa- rimiltutoti) - .b.Upper .e.rennzitide siyoudekiru saikouno "
         u"ataiwo simesiteimasu."},
    {u"LOWER_SENSOR_LIMIT",
     u"LSL"
         u"|fr|MinG"
         u"|de|Unt.Me?b.grenze"
         u"|kt|.b.LSL.e.",
     u"Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value."
         u"|fr|Mini de gamme de capteur- Valeur maximum qu'on peut donner ? la valeur basse de l'?chelle."
         u"|de|Wert untere Me?bereichsgrenze- bestimmt den min.nutzbaren Wert f?r den Me?anfang."
         u"|kt|.b.LSL.e.ti (roua- sennsa- rimiltutoti) - .b.Lower .e.rennzitide siyoudekiru saisyouno "
         u"ataiwo simesiteimasu."},
    {u"MINIMUM_SPAN",
     u"Min span"
         u"|fr|EMR mini"
         u"|de|Min.Me?spanne"
         u"|kt|saisyou supann",
     u"Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value "
         u"and the Lower Range Value."
         u"|fr|Etendue de mesure r?gl?e minimum- Ecart minimum admissible entre les valeurs haute et "
         u"basse de l'?chelle."
         u"|de|Wert min.Me?spanne- bestimmt die kleinste zul?ssige Differenz zwischen Me?anfang und "
         u"Me?ende."
         u"|kt|saisyou supann - .b.Lower .e.rennzitikara .b.Upper .e.rennzitimadeno siyoudekiru "
         u"saisyouhabawo simesiteimasu."},
    {u"DAMPING_VALUE",
     u"Damp"
         u"|fr|Amort"
         u"|de|D?mpfung"
         u"|kt|dannpinngu",
     u"Damping Value- Damping time constant applied to both the Digital Value representation and "
         u"Analog Value of the respective Analog Output. The units of this variable are always in seconds."
         u"|fr|Amortissement- Constante de temps d'amortissement appliqu?e ? la repr?sentation num?rique "
         u"et ? la valeur analogique de la sortie analogique correspondante. Cette variable est toujours "
         u"exprim?e en secondes."
         u"|de|D?mpfungswert- D?mpfungszeit, die auf den digitalen Ausgangswert als auch auf den "
         u"entsprechenden analogen Ausgang wirkt. Die Angabe erfolgt immer in Sekunden."
         u"|kt|dannpinngu - dannpinngu taimuha dezitaruhyouzito anarogusyuturyokunikannkeisuru "
         u"anarogubaryu-no ryouhouni sayousimasu. tannihatuneni byoude arawasimasu."},
    {u"SIMULATED",
     u"Simulate",
     u""},
    {u"UPDATE_TIME_PERIOD",
     u"Update Period",
     u""},
    {u"ANALOG_VALUE",
     u"AO1"
         u"|fr|SA1"
         u"|de|AA1"
         u"|kt|.b.AO1.e.",
     u"Analog Output- Measurable physical output which changes with respect to time, without user "
         u"intervention."
         u"|fr|Sortie analogique- Grandeur de sortie mesurable qui varie dans le temps sans intervention "
         u"de l'utilisateur."
         u"|de|Analogausgang- me?barer physischer Ausgang der seinen Wert zeitweise ohne Zutun des "
         u"Bedieners ?ndert."
         u"|kt|anarogusyuturyoku - sokuteitino buturiteki syuturyokuha zikannni ookikukannkeisi yu-za-no "
         u"kannsyouniha eikyousaremasenn."},
    {u"PERCENT_RANGE",
     u"% rnge"
         u"|fr|% ?tendue"
         u"|de|% Me?spanne"
         u"|kt|% rennzi",
     u"Percent of Range- Variable that tracks the Digital Value representation with respect to the "
         u"range defined by the Lower Range Value and Upper Range Value, for normal operating modes. The "
         u"units of this variable are always in percent."
         u"|fr|Pourcentage d'?chelle- Variable qui, dans les modes de fonctionnement normaux, suit la "
         u"repr?sentation num?rique sur l'?tendue de mesure d?finie par les valeurs haute et basse de "
         u"l'?chelle. Cette variable est toujours exprim?e en pourcentage."
         u"|de|Prozent Me?spanne- Variable, die den dig. Wert darstellt mit Bezug zur Me?spanne, die "
         u"durch Me?anfang und Me?ende bestimmt ist. F?r normale Betriebsbedinungen. Die Einheit ist "
         u"immer Prozent."
         u"|kt|%rennzi - no-maru opere-thinngu mo-dodeno .b.Lower/Upper .e.rennzitiniyoru dezitaruti "
         u"hyouzidesu. tanniha tuneni pa-senntodesu."},
    {u"UPPER_RANGE_VALUE",
     u"URV"
         u"|fr|VHE"
         u"|de|Me?ende"
         u"|kt|.b.URV.e.",
     u"Upper Range Value- Defines the operational endpoint from which the Analog Value, and the 100% "
         u"point of the Percent Range are derived. In addition, the Upper Range Value defines an "
         u"operational endpoint which the alarms associated with the Analog Value, and the alarms "
         u"associated with the Digital Value representation are derived."
         u"|fr|Valeur haute ?chelle- Valeur extr?me par rapport ? laquelle la valeur analogique, le point "
         u"100% de l'?chelle et les alarmes correspondantes sont d?finis."
         u"|de|Me?ende- bestimmt den Endpunkt f?r das analoge Ausgangssignal und den 100% Punkt des "
         u"entsprechenden Prozentbereiches. Zus?tzlich bestimmt das Me?ende einen Arbeits-Endpunkt von "
         u"dem die Alarme f?r den Analogausgang, als auch f?r den entsprechenden digitalen Wert erlangt "
         u"werden."
         u"|kt|.b.URV (.e.altupa- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno "
         u"enndopoinntonokotode pa-sennto rennzino 100%ni soutousimasu."},
    {u"LOWER_RANGE_VALUE",
     u"LRV"
         u"|fr|VBE"
         u"|de|Me?anfang"
         u"|kt|.b.LRV.e.",
     u"Lower Range Value- Defines the operational endpoint from which the Analog Value, and the 0% "
         u"point of the Percent Range are derived. In addition, the Lower Range Value defines an "
         u"operational endpoint which the alarms associated with the Analog Value, and the alarms "
         u"associated with the Digital Value representation are derived."
         u"|fr|Valeur basse ?chelle- Valeur extr?me par rapport ? laquelle la valeur analogique, le point "
         u"0% de l'?chelle et les alarmes correspondantes sont d?finis."
         u"|de|Me?anfang- bestimmt den Anfangspunkt f?r das analoge Ausgangssignal und den 0% Punkt des "
         u"entsprechenden Prozentbereiches. Zus?tzlich bestimmt der Me?anfang einen Arbeits-Endpunkt von "
         u"dem die Alarme f?r den Analogausgang, als auch f?r den entsprechenden digitalen Wert erlangt "
         u"werden."
         u"|kt|.b.LRV (.e.roua- rennzi baryu-) - anarogusyuturyokunitaisuru opere-syonnzyouno "
         u"enndopoinntonokotode pa-sennto rennzino 0%ni soutousimasu."},
    {u"RANGE_UNITS",
     u"Rnge unit"
         u"|fr|Unit? ?chelle"
         u"|de|Einheit"
         u"|kt|rennzi tanni",
     u"Range Unit- Engineering unit to be displayed with the Upper Range Value and Lower Range Value."
         u"|fr|Unit? d'?chelle- Unit? physique ? afficher avec les valeurs haute et basse de l'?chelle."
         u"|de|Einheit- angezeigte physikal.Einheit mit den Werten f?r Me?anfang und Me?ende."
         u"|kt|rennzi tanni - tanniha .b.Upper .e.rennzitito .b.Lower .e.rennzitino hyouzini "
         u"siyousaremasu."},
    {u"ALARM_CODE",
     u"AO Alrm typ"
         u"|fr|Type al SA"
         u"|de|An.ausg.Alarmtyp"
         u"|kt|.b.AO .e.ara-mutaipu",
     u"Analog Output Alarm Type- Defines how the Analog Output will respond when the Field Device "
         u"detects that the Analog Output may not be tracking the associated Field Device Variable. NOTE- "
         u"The Digital Value representation may not be determinate."
         u"|fr|Type d'alarme de sortie analogique- D?finit la fa?on dont se comporte la sortie analogique "
         u"quand l'instrument d?tecte qu'il n'est pas certain que la sortie analogique suive la variable "
         u"d'instrument correspondante. NOTA- La repr?sentation num?rique peut ?tre ind?termin?e."
         u"|de|Analogausgang Alarmart- bestimmt das Verhalten des Analogausgangs, wenn das Feldger?t "
         u"feststellt, da? der Analogausgang m?glicherweise nicht mehr in Uebereinstimmung mit der "
         u"Variablen des Feldger?ts ist. ANMERKUNG- Der digitale Wert kann unbestimmt sein."
         u"|kt|.b.AO .e.ara-mutaipu (anarogusyuturyoku ara-mutaipu) - anarogusyuturyokuga fwi-rudodebaisu "
         u"bariaburuni tuizyuudekinaitokini anarogusyuturyokuwo dousuruka teigisimasu. .b.Note - "
         u".e.dezitaruti hyouziniha eikyousimasenn."},
    {u"TRANSFER_FUNCTION",
     u"Xfer fnctn"
         u"|fr|Fonct tr"
         u"|de|Uebertr.funkt."
         u"|kt|dennsou taipu",
     u"Transfer Function- Defines the transformation function that will be applied from the Field "
         u"Device Variable to the Analog Output, and Percent Range. The Transfer Function does not affect "
         u"the Digital Value representation."
         u"|fr|Fonction de transfert- Relation entre la variable d'instrument et la sortie analogique ou "
         u"le pourcentage de l'?chelle. La fonction de transfert est sans effet sur la repr?sentation "
         u"num?rique."
         u"|de|Uebertragungsfunktion- bestimmt die Umrechnungsfunktion im Feldger?t zum analogen Ausgang "
         u"und Prozentwert der Me?spanne. Die Uebertragungsfunktion beeinflu?t den digitalen Wert nicht."
         u"|kt|dennsou taipu - fwi-rudodebaisuno anarogusyuturyokuto pa-senntorennzino dennsou taipuwo "
         u"teigisimasu. koreha dezitaruti hyouziniha eikyousimasenn."},
    {u"SENSOR_SERIAL_NUMBER",
     u"Snsr s/n"
         u"|fr|N° s?rie capt"
         u"|de|Sensor Seriennr."
         u"|kt|sennsa- .b.S/N.e.",
     u"Sensor Serial Number- Uniquely identifies the sensor from which the Digital Value "
         u"representation or Field Device variable is primarily derived."
         u"|fr|Num?ro de s?rie de capteur- Identifie de fa?on unique le capteur pour lequel la "
         u"repr?sentation num?rique ou la variable d'instrument sont d?finies."
         u"|de|Sensor Seriennummer- bestimmt eindeutig den Sensor von dem der digitale Wert oder die "
         u"Variable des Feldger?tes haupts?chlich erlangt wird."},
    {u"TRIM_POINT_UNITS",
     u"Trim unit"
         u"|fr|Unit? ajustage"
         u"|de|Abgleicheinheit"
         u"|kt|torimu tanni",
     u"Sensor Trim Unit- Unit associated with the Sensor Lower Trim and Sensor Upper Trim."
         u"|fr|Unit? d'ajustage de capteur- Unit? associ?e aux points d'ajustage sup?rieur et inf?rieur "
         u"du capteur."
         u"|de|Einheit Sensorabgleich- Einheit verwendet beim oberen und unteren Sensorabgleich."
         u"|kt|sennsa-torimu tanni - sennsa- .b.Lower/Upper .e.torimudesiyousareru tanninokotodesu."},
    {u"LOWER_TRIM_POINT",
     u"Lower trim",
     u"Lower Trim Point- Applied process input at which the last lower trim of the device variable "
         u"was performed."},
    {u"UPPER_TRIM_POINT",
     u"Upper trim",
     u"Upper Trim Point- Applied process input at which the last upper trim of the device variable "
         u"was performed."},
    {u"TRIM_POINT_SUPPORT",
     u"Trim support",
     u"Trim Points Supported- Indicates the trim points that are supported by the device variable "
         u"during a trim procedure."},
    {u"MINIMUM_LOWER_TRIM_POINT",
     u"Min lower trim",
     u"Minimum Lower Trim Point- The lowest applied process value that can be used duirng a low trim "
         u"procedure (ie, no value lower than this will be accepted by the instrument)."},
    {u"MAXIMUM_LOWER_TRIM_POINT",
     u"Max lower trim",
     u"Maximum Lower Trim Point- The highest applied process value that can be used duirng a low trim "
         u"procedure (ie, no value higher than this will be accepted by the instrument)."},
    {u"MINIMUM_UPPER_TRIM_POINT",
     u"Min upper trim",
     u"Minimum Upper Trim Point- The lowest applied process value that can be used duirng a high trim "
         u"procedure (ie, no value lower than this will be accepted by the instrument)."},
    {u"MAXIMUM_UPPER_TRIM_POINT",
     u"Max upper trim",
     u"Maximum Upper Trim Point- The highest applied process value that can be used duirng a high "
         u"trim procedure (ie, no value higher than this will be accepted by the instrument)."},
    {u"MINIMUM_TRIM_DIFFERENTIAL",
     u"Min trim diff",
     u"Minimum Trim Differential- The minimum acceptable difference between the upper and lower trim "
         u"points."},
};

// Linear scan over the 30 rows; the first row whose name equals `member` wins. Returns nullptr for
// any name that has no row, including an empty view, CONFIG_UNITS and PROPERTIES. The returned
// pointer aims into the static table and never dangles.
const StandardTexts* find(std::u16string_view member) {
    auto it = std::find_if(std::begin(Standard), std::end(Standard),
                           [&](const StandardTexts& t) { return t.member == member; });
    // The found iterator into the array is a plain pointer, so it is returned as is; the end
    // iterator becomes nullptr so callers can test the result directly in an if.
    return it == std::end(Standard) ? nullptr : it;
}

}  // namespace

// No redirection happens here, so CONFIG_UNITS finds no row and yields std::nullopt, while
// DIGITAL_VALUE yields its empty description.
std::optional<MultiLanguageText> StandardMemberDescription(std::u16string_view member) {
    if (const auto* t = find(member)) return t->description;
    return std::nullopt;
}

std::optional<MultiLanguageText> StandardMemberHelp(std::u16string_view member) {
    // CONFIG_UNITS shares the help of DIGITAL_UNITS. Reassigning the view before the lookup makes
    // StandardMemberHelp(u"CONFIG_UNITS") return the DIGITAL_UNITS help. The assignment only
    // rebinds the local view, so the caller's string is untouched.
    if (member == u"CONFIG_UNITS") member = u"DIGITAL_UNITS";
    if (const auto* t = find(member)) return t->help;
    return std::nullopt;
}

// Used by item functions that cannot continue without the text.
MultiLanguageText standardDescription(std::u16string_view member) {
    if (auto text = StandardMemberDescription(member)) return *text;
    // Reached for CONFIG_UNITS, PROPERTIES or any misspelled name. The ComError ends the whole
    // description call with E_UNEXPECTED rather than handing back an empty text.
    throw ComError(E_UNEXPECTED);
}

// Through the redirection in StandardMemberHelp, standardHelp(u"CONFIG_UNITS") returns the
// DIGITAL_UNITS help; only PROPERTIES and unknown names reach the throw.
MultiLanguageText standardHelp(std::u16string_view member) {
    if (auto text = StandardMemberHelp(member)) return *text;
    throw ComError(E_UNEXPECTED);
}

// The elements of a braced list are evaluated left to right, so variableNamed runs before the two
// texts are looked up. This overload throws E_UNEXPECTED for CONFIG_UNITS, which lacks a
// description, and for PROPERTIES, which lacks both texts.
Member standardMember(std::u16string_view member, std::u16string_view variable) {
    return {member, variableNamed(variable), standardDescription(member), standardHelp(member)};
}

// For members without a standard description. For example, standardMember(u"CONFIG_UNITS", v,
// text) succeeds, since its help resolves through DIGITAL_UNITS. PROPERTIES still throws here,
// because standardHelp finds no help for it.
Member standardMember(std::u16string_view member, std::u16string_view variable, MultiLanguageText description) {
    return {member, variableNamed(variable), description, standardHelp(member)};
}

}  // namespace dm
