// The collections of the three alarm-threshold blocks: members, targets and texts as the
// runtime holds them, the block differences, repeated descriptions and the calls made.
#include "core/item_functions.h"
#include "threshold_fixture.h"

namespace thresholds {
namespace {

// Help shared by the DIGITAL_UNITS and CONFIG_UNITS rows, which also share the description
// "Units_temp".
const std::string UnitsHelp =
    "Field Device Variable Unit- Engineering unit to be displayed with the Digital Value representation, Minimum "
    "Span, Upper Range Value, Lower Range Value, Lower Sensor Limit, and Upper Sensor Limit.|fr|Unit? de variable "
    "d'instrument- Unit? physique ? afficher avec la repr?sentation num?rique, l'?tendue de mesure r?gl?e minimum, "
    "la valeur haute d'?chelle, la valeur basse d'?chelle, le maxi de gamme et le mini de gamme.|de|Einheit "
    "Variable Feldger?t- Physikal.Einheit angezeigt mit dem digitalen Wert f?r min.Me?spanne, Me?ende, Me?anfang, "
    "untere Me?bereichsgrenze und obere Me?bereichsgrenze.|kt|fwi-rudodebaisu bariaburu tanni - tanniha "
    "dezitaruti, saisyousupann, .b.Upper .e.rennziti, .b.Lower .e.rennziti, .b.Lower .e.sennsa-rimiltuto, "
    ".b.Upper .e.sennsa-rimiltutono hyouzini siyousaremasu.";

// name is the member name, and suffix is appended to the block name to form the name of the
// member's variable, as members() builds it.
struct MemberRow {
    const char* name;
    const char* suffix;
    std::string description, help;
};

// The members of threshold1_collection in the order added.
std::vector<MemberRow> thresholdMembers() {
    // 24 rows. The suffixes "Units" (rows 1 and 16) and "MinSpan" (rows 8 and 21) each occur
    // twice, so two members of a block name the same variable. DIGITAL_VALUE has an empty
    // description and PROPERTIES an empty help.
    return {
        {"DIGITAL_VALUE", "Value", "",
         "Field Device Variable Value- Digital value that changes magnitude with respect to time with no user "
         "intervention.|fr|Valeur de variable d'instrument- Valeur num?rique qui varie dans le temps sans "
         "l'intervention de l'utilisateur.|de|Wert Variable Feldger?t- digitaler Wert, der sich ohne Zutun des "
         "Anwenders zeitweise ver?ndert.|kt|fwi-rudodebaisu bariaburu - dezitarutiha zikannni ookikukannkeisi "
         "yu-za-no kannsyouniha eikyousaremasenn."},
        {"DIGITAL_UNITS", "Units", "Units_temp", UnitsHelp},
        {"DATA_QUALITY", "DataQuality", "Process_Data_Quality",
         "Process Data Quality- Indicates the overall process data quality of the device variable value."},
        {"LIMIT_STATUS", "LimitStatus", "Limit_Status_temp",
         "Limit Status- Indicates whether the device variable is limited (i.e., not responding to a process)."},
        {"DEVICE_FAMILY_STATUS", "FamilyStatus", "Family_Status_temp",
         "Device Family Status- Indicates additional status information on a device variable for a specific device "
         "family."},
        {"CLASSIFICATION", "Classification", "Classification_temp",
         "Classification- Indicates the unit code expansion table used for a particular dynamic or device "
         "variable."},
        {"LOWER_SENSOR_LIMIT", "Lsl", "lower_sensor_limit",
         "Lower Sensor Limit Value- Defines the minimum usable value for the Lower Range Value.|fr|Mini de gamme de "
         "capteur- Valeur maximum qu'on peut donner ? la valeur basse de l'?chelle.|de|Wert untere "
         "Me?bereichsgrenze- bestimmt den min.nutzbaren Wert f?r den Me?anfang.|kt|.b.LSL.e.ti (roua- sennsa- "
         "rimiltutoti) - .b.Lower .e.rennzitide siyoudekiru saisyouno ataiwo simesiteimasu."},
        {"UPPER_SENSOR_LIMIT", "Usl", "upper_sensor_limit",
         "Upper Sensor Limit Value- Defines the maximum usable value for the Upper Range Value.|fr|Maxi de gamme de "
         "capteur- Valeur maximum qu'on peut donner ? la valeur haute de l'?chelle.|de|Wert obere "
         "Me?bereichsgrenze- bestimmt den max.nutzbaren Wert f?r das Me?ende.|kt|.b.USL.e.ti (altupa- sennsa- "
         "rimiltutoti) - .b.Upper .e.rennzitide siyoudekiru saikouno ataiwo simesiteimasu."},
        {"MINIMUM_SPAN", "MinSpan", "Minimum_Span",
         "Minimum Span Value- Defines the smallest allowable difference between the Upper Range Value and the Lower "
         "Range Value.|fr|Etendue de mesure r?gl?e minimum- Ecart minimum admissible entre les valeurs haute et "
         "basse de l'?chelle.|de|Wert min.Me?spanne- bestimmt die kleinste zul?ssige Differenz zwischen Me?anfang "
         "und Me?ende.|kt|saisyou supann - .b.Lower .e.rennzitikara .b.Upper .e.rennzitimadeno siyoudekiru "
         "saisyouhabawo simesiteimasu."},
        {"DAMPING_VALUE", "Damping", "Damping_Value",
         "Damping Value- Damping time constant applied to both the Digital Value representation and Analog Value of "
         "the respective Analog Output. The units of this variable are always in seconds.|fr|Amortissement- "
         "Constante de temps d'amortissement appliqu?e ? la repr?sentation num?rique et ? la valeur analogique de la "
         "sortie analogique correspondante. Cette variable est toujours exprim?e en secondes.|de|D?mpfungswert- "
         "D?mpfungszeit, die auf den digitalen Ausgangswert als auch auf den entsprechenden analogen Ausgang wirkt. "
         "Die Angabe erfolgt immer in Sekunden.|kt|dannpinngu - dannpinngu taimuha dezitaruhyouzito "
         "anarogusyuturyokunikannkeisuru anarogubaryu-no ryouhouni sayousimasu. tannihatuneni byoude "
         "arawasimasu."},
        {"CONFIG_UNITS", "ConfigUnits", "Units_temp", UnitsHelp},
        {"SENSOR_SERIAL_NUMBER", "SerialNumber", "Sensor_Serial_Number",
         "Sensor Serial Number- Uniquely identifies the sensor from which the Digital Value representation or Field "
         "Device variable is primarily derived.|fr|Num?ro de s?rie de capteur- Identifie de fa?on unique le capteur "
         "pour lequel la repr?sentation num?rique ou la variable d'instrument sont d?finies.|de|Sensor "
         "Seriennummer- bestimmt eindeutig den Sensor von dem der digitale Wert oder die Variable des Feldger?tes "
         "haupts?chlich erlangt wird."},
        {"SIMULATED", "Simulated", "variable_simulated_temp", "variable_simulated_help_temp"},
        {"PROPERTIES", "Properties", "Properties", ""},
        {"DEVICE_FAMILY", "Family", "Device_Family",
         "Device Family- Indicates the family (i.e, pressure, temperature, flow, etc.) that the device variable "
         "belongs."},
        {"TRIM_POINT_SUPPORT", "TrimPointsSupported", "Trim support",
         "Trim Points Supported- Indicates the trim points that are supported by the device variable during a trim "
         "procedure."},
        {"TRIM_POINT_UNITS", "Units", "Trim unit|fr|Unit? ajustage|de|Abgleicheinheit|kt|torimu tanni",
         "Sensor Trim Unit- Unit associated with the Sensor Lower Trim and Sensor Upper Trim.|fr|Unit? d'ajustage de "
         "capteur- Unit? associ?e aux points d'ajustage sup?rieur et inf?rieur du capteur.|de|Einheit "
         "Sensorabgleich- Einheit verwendet beim oberen und unteren Sensorabgleich.|kt|sennsa-torimu tanni - "
         "sennsa- .b.Lower/Upper .e.torimudesiyousareru tanninokotodesu."},
        {"MINIMUM_LOWER_TRIM_POINT", "MinimumLTP", "Min lower trim",
         "Minimum Lower Trim Point- The lowest applied process value that can be used duirng a low trim procedure "
         "(ie, no value lower than this will be accepted by the instrument)."},
        {"MAXIMUM_LOWER_TRIM_POINT", "MaximumLTP", "Max lower trim",
         "Maximum Lower Trim Point- The highest applied process value that can be used duirng a low trim procedure "
         "(ie, no value higher than this will be accepted by the instrument)."},
        {"MINIMUM_UPPER_TRIM_POINT", "MinimumUTP", "Min upper trim",
         "Minimum Upper Trim Point- The lowest applied process value that can be used duirng a high trim procedure "
         "(ie, no value lower than this will be accepted by the instrument)."},
        {"MAXIMUM_UPPER_TRIM_POINT", "MaximumUTP", "Max upper trim",
         "Maximum Upper Trim Point- The highest applied process value that can be used duirng a high trim procedure "
         "(ie, no value higher than this will be accepted by the instrument)."},
        {"MINIMUM_TRIM_DIFFERENTIAL", "MinSpan", "Min trim diff",
         "Minimum Trim Differential- The minimum acceptable difference between the upper and lower trim points."},
        {"LOWER_TRIM_POINT", "LTP", "Lower trim",
         "Lower Trim Point- Applied process input at which the last lower trim of the device variable was "
         "performed."},
        {"UPPER_TRIM_POINT", "UTP", "Upper trim",
         "Upper Trim Point- Applied process input at which the last upper trim of the device variable was "
         "performed."},
    };
}

// threshold3_collection: the members of threshold1_collection but for eight texts.
std::vector<MemberRow> threshold3Members() {
    // Starts from the same 24 rows and changes entries by index: seven descriptions (rows 2, 6, 7,
    // 8, 9, 11, 14) and one help (row 13). Names and suffixes stay, so the item names follow the
    // same pattern as the other blocks'.
    auto rows = thresholdMembers();
    rows[2].description = "PDQ";
    rows[6].description = "LSL|fr|MinG|de|Unt.Me?b.grenze|kt|.b.LSL.e.";
    rows[7].description = "USL|fr|MaxG|de|Ob.Me?b.grenze|kt|.b.USL.e.";
    rows[8].description = "Min span|fr|EMR mini|de|Min.Me?spanne|kt|saisyou supann";
    rows[9].description = "Damp|fr|Amort|de|D?mpfung|kt|dannpinngu";
    rows[11].description = "Snsr s/n|fr|N\u00B0 s?rie capt|de|Sensor Seriennr.|kt|sennsa- .b.S/N.e.";
    rows[13].help = "variable_properties_help";
    rows[14].description = "Device family";
    return rows;
}

// Builds the expected member list in row order. Each Item is a kind-0 reference named block plus
// suffix, e.g. "threshold2" and "Lsl" give "threshold2Lsl".
json members(const std::string& block, const std::vector<MemberRow>& rows) {
    json a = json::array();
    for (const auto& r : rows)
        a.push_back({{"Name", r.name},
                     {"Item", {{"name", block + r.suffix}, {"kind", 0}}},
                     {"Description", r.description},
                     {"Help", r.help}});
    return a;
}

// Fixture for the threshold collections; describeCollection and collection come from
// ThresholdTest.
class Collections : public ThresholdTest {
protected:
    // A label put by nobody before the description, to show that none is put.
    void prepare(const std::string& name) {
        // The expected view keeps "old label", which shows that the description puts no label.
        session->itemAs<rt::CollectionItemObject>(hart::ItemKindCollection, name)->label = u"old label";
    }
};

TEST_F(Collections, EachBlockGathersItsVariablesUnderTheStandardMemberNames) {
    // threshold1 and threshold2 expect the same rows; threshold3 differs only in its texts.
    const std::pair<std::string, std::vector<MemberRow>> blocks[] = {
        {"threshold1", thresholdMembers()},
        {"threshold2", thresholdMembers()},
        {"threshold3", threshold3Members()},
    };
    for (const auto& [block, rows] : blocks) {
        const std::string name = block + "_collection";
        SCOPED_TRACE(name);
        prepare(name);
        // Described twice: the second description replaces the members of the first.
        ASSERT_EQ(S_OK, describeCollection(name));
        // Clearing the trace between the two descriptions makes the counts below those of the
        // second description alone.
        rt::trace().clear();
        ASSERT_EQ(S_OK, describeCollection(name));
        // The expected JSON has only Label and Members, so the view may hold no other attribute.
        EXPECT_EQ((json{{"Label", "old label"}, {"Members", members(block, rows)}}), collection(name));
        // One list put, then each member added to the list read anew; every member with an
        // ItemRef of its own, also where two members name the same variable.
        EXPECT_EQ(1u, rt::trace().count("putref_Members"));
        // Each of the 24 members is added through a list fetched anew by get_Members. That gives
        // one get and one Add per member after the single putref_Members.
        EXPECT_EQ(24u, rt::trace().count("get_Members"));
        EXPECT_EQ(24u, rt::trace().count("Add", "CollectionMemberList"));
        // The list reached from the collection object holds 24 entries, not 48: the second
        // description's list replaced the first instead of adding to it.
        auto* list = rt::impl<rt::CollectionMemberListObject>(
            session->itemAs<rt::CollectionItemObject>(hart::ItemKindCollection, name)->members);
        ASSERT_EQ(24u, list->entries.size());
        // ref(k) is the raw pointer held by entry k's item reference, so comparing two refs
        // compares objects, not names.
        auto ref = [&](int k) { return rt::impl<rt::CollectionMemberObject>(list->entries[k])->item->get(); };
        // Rows 1 and 16 both name the block's Units variable, yet each holds its own ItemRef
        // object.
        EXPECT_NE(ref(1), ref(16));  // DIGITAL_UNITS, TRIM_POINT_UNITS
        // Rows 8 and 21 both name the block's MinSpan variable.
        EXPECT_NE(ref(8), ref(21));  // MINIMUM_SPAN, MINIMUM_TRIM_DIFFERENTIAL
    }
}

TEST_F(Collections, NeitherKernelNorComponentModelIsUsed) {
    // Describes once through the session to get the view that the direct call must reproduce.
    ASSERT_EQ(S_OK, describeCollection("threshold2_collection"));
    const json described = collection("threshold2_collection");
    // Holds its own reference to the collection object for the direct call below.
    ComPtr<hart::CollectionItem> obj(
        session->itemAs<rt::CollectionItemObject>(hart::ItemKindCollection, "threshold2_collection"));
    rt::trace().clear();
    // Calls the collection's attribute function directly with a null kernel and a null component
    // model; S_OK means it needed neither.
    EXPECT_EQ(S_OK, com_boundary([&] { dm::CollectionAttrs_threshold2_collection(nullptr, nullptr, obj); }));
    // Describing again directly leaves the same view, with the members replaced as in the first
    // test.
    EXPECT_EQ(described, collection("threshold2_collection"));
    // The trace must hold no call on an object of kind Kernel or ComponentModel.
    EXPECT_EQ(0u, rt::trace().count("", "Kernel"));
    EXPECT_EQ(0u, rt::trace().count("", "ComponentModel"));
}

}  // namespace
}  // namespace thresholds
