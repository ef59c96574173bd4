// Transfer function, material, alarm selection and write protect code tables. Each ends
// with the reserved codes 250 to 253 (empty helps). write_protect, loop_alarm_code and
// transfer_function take their value texts from these tables when they are described;
// material_code is described for the runtime alone.
#include "common_tables/reserved_texts.h"
#include "core/code_table.h"
#include "core/item_functions.h"

namespace dm {

namespace {

// Materials: metals and alloys, plastics, elastomers, ceramic, coated and plated
// materials. No codes 29 and 238.
constexpr Entry kMaterialCode[] = {
    {0, u"Carbon Steel|fr|Acier carbone|de|Stahl|kt|ka-bonn suti-ru", u"Carbon Steel|de|Stahl|kt|ka-bonn suti-ru"},
    {1, u"304 SST|fr|Inox 304|de|Edelstahl 304|kt|304 .b.SST.e.", u"304 Stainless Steel|de|Edelstahl 304|kt|304 sutennresu"},
    {2, u"316 SST|fr|Inox 316|de|Edelstahl 316|kt|316 .b.SST.e.", u"316 Stainless Steel|de|Edelstahl 316|kt|316 sutennresu"},
    {3, u"Hast-C|de|Hast-C|kt|hasuteroi-.b.C.e.", u"Hastelloy C|kt|hasuteroi .b.C.e."},
    {4, u"Monel|de|Monel|kt|monera", u"Monel|kt|monera"},
    {5, u"Tantalum|fr|Tantale|de|Tantal|kt|tanntaru", u"Tantalum|fr|Tantale|de|Tantal|kt|tanntaru"},
    {6, u"Titanium|fr|Titane|de|Titan|kt|titann", u"Titanium|fr|Titane|de|Titan|kt|titann"},
    {7, u"Pt-Ir|de|Pt-Ir|kt|haltukinn irizyuumu", u"Platinum-Iridium|fr|Platine-iridium|de|Platin-Iridium|kt|haltukinn-irizyuumu"},
    {8, u"Alloy 20|de|Alloy 20|kt|aroi 20", u"Alloy 20|kt|aroi 20"},
    {9, u"Co-Cr-Ni|de|Co-Cr-Ni|kt|kobaruto kuromu ltukeru", u"Cobalt-Chromium-Nickel|fr|Cobalt-chrome-nickel|de|Kobalt-Chrom-Nickel|kt|kobaruto-kuromu-ltukeru"},
    {10, u"PTFE|de|PTFE|kt|.b.PTFE.e.", u"PTFE(Teflon)|fr|PTFE(t?flon)|kt|.b.PTFE(.e.tehuronn)"},
    {11, u"Viton|de|Viton|kt|baitonn", u"Viton|kt|baitonn"},
    {12, u"Buna-N|de|Buna-N|kt|bu-na.b.N.e.", u"Buna-N|kt|bu-na .b.N.e."},
    {13, u"Ethyl-Prop|fr|Ethyl-prop|de|Ethyl-Prop|kt|etirenn puropirenn", u"Ethyl-Prop|fr|Ethyl?ne-propyl?ne|kt|etirenn-puropirenn"},
    {14, u"Urethane|fr|Ur?thane|de|Urethan|kt|uretann", u"Urethane|fr|Ur?thane|de|Urethan|kt|uretann"},
    {15, u"Gold monel|fr|Monel or|de|Gold-Monel|kt|ki monera", u"Gold monel alloy|fr|Alliage monel or|de|Gold-Monel-Legierung|kt|ki monera gokinn"},
    {16, u"Tefzel|de|Tefzel|kt|tehuzeru", u"Tefzel|kt|tehuzeru"},
    {17, u"Ryton|de|Ryton|kt|raitonn", u"Ryton|kt|raitonn"},
    {18, u"Ceramic|fr|C?ramique|de|Keramik|kt|seramikku", u"Ceramic|fr|C?ramique|de|Keramik|kt|seramikku"},
    {19, u"316L SST|fr|Inox 316L|de|Edelstahl 316L|kt|316.b.L SST.e.", u"316L Stainless Steel|fr|Acier inoxydable 316L|de|Edelstahl 316L|kt|316.b.L .e.sutennresu"},
    {20, u"PVC|de|PVC|kt|.b.PVC.e.", u"PVC|kt|.b.PVC.e."},
    {21, u"Nitrile Rubber|fr|Caoutchouc nitrile|de|Nitrilkautschuk|kt|nitoriru gomu", u"Nitrile Rubber|fr|Caoutchouc nitrile|de|Nitrilkautschuk|kt|nitoriru gomu"},
    {22, u"Kalrez|de|Kalrez|kt|karureltuto", u"Kalrez|kt|karureltuto"},
    {23, u"Inconel|de|Inconel|kt|innkoneru", u"Inconel|kt|innkoneru"},
    {24, u"Kynar|de|Kynar|kt|kaina-", u"Kynar|kt|kaina-"},
    {25, u"Al|de|Al|kt|aruminiumu", u"Aluminum|fr|Aluminium|de|Aluminium|kt|aruminiumu"},
    {26, u"Nickel|de|Nickel|kt|ltukeru", u"Nickel|kt|ltukeru"},
    {27, u"FEP|de|FEP|kt|.b.FEP.e.", u"Perfluoraethylenpropylene.|fr|Poly(?thyl?ne/propyl?ne) perfluor?.|de|Perfluor?thylenpropylen."},
    {28, u"316 SST Ti|fr|Inox 316 Ti|de|Edelstahl 316 Ti|kt|316 .b.SST Ti.e.", u"316 Stainless steel Ti, 16-18% Chromium, 10-14% Nickel, 2-3% Molybdan.|fr|Acier inoxydable 316 Ti, 16-18% chrome, 10-14% nickel, 2-3% molybd?ne.|de|Edelstahl 316 Ti, 16-18% Chrom, 10-14% Nickel, 2-3% Molybd?n.|kt|316 sutennresu .b.Ti.e., 16-18% kuromu, 10-14% ltukeru, 2-3% moributenn"},
    {30, u"Hast-C276|de|Hast-C276|kt|hasuteroi-.b.C276.e.", u"Hastelloy C 276|kt|hasuteroi .b.C 276.e."},
    {31, u"4401|kt|4401", u"4401- Material that may be referenced by Klinger compound No. C4401|fr|4401 Mat?riau pouvant ?tre r?f?renc? par Klinger compound No. C4401|de|4401 - Material, das durch Klinger compound No. C4401 referenziert werden darf|kt|4401- zaisitu, .b.Klinger compound No. C4401.e.wo sannsyousitekudasai"},
    {32, u"Thermotork|kt|sa-motoku", u"Thermotork- Material trademarked by Armstrong World Industries Inc.|fr|Thermotork : mat?riau, marque d?pos?e d'Armstrong World Industries Inc.|de|Thermotork - Material, Warenzeichen von Armstrong World Industries Inc.|kt|sa-motoku- zaisitu, .b.Armstrong World Industries Inc..e.no syouhyou"},
    {33, u"Grafoil|kt|gurafwoiru", u"Grafoil- Material trademarked by Union Carbide|fr|Grafoil : mat?riau, marque d?pos?e d'Union Carbide|de|Grafoil - Material, Warenzeichen von Union Carbide|kt|gurafwoiru- zaisitu, .b.Union Carbide.e.no syouhyou"},
    {34, u"PTFE coated 316L SST|fr|Inox 316L rev?tu PTFE|de|Edelstahl 316L mit PTFE|kt|316.b.L SST PTFE.e.ko-thinngu", u"Poly Tetra Fluoro Ethylene coated 316L Stainless steel- Material, PTFE is also known by the trademark name Teflon|fr|Acier inoxydable 316L rev?tu de polyt?trafluoro?thyl?ne : mat?riau, le PTFE est aussi connu sous la marque T?flon|de|Polytetrafluorethylen-beschichteter Edelstahl 316L - Material, PTFE ist auch unter dem Warenzeichen Teflon bekannt|kt|pori tetora huruoro etirenn ko-thinngu 316.b.L .e.sutennresu- zaisitu, .b.PTFE.e.ha tehuronntositemo sirareteimasu"},
    {35, u"Gold plated Hast C276|fr|Hast C276 plaqu? or|de|Hast C276 vergoldet|kt|kinnmeltuki hasuteroi .b.C276.e.", u"Gold plated Hastelloy C276- Material|fr|Hastelloy C276 plaqu? or : mat?riau|de|Vergoldetes Hastelloy C276 - Material|kt|kinnmeltuki hasuteroi .b.C276.e.- zaisitu"},
    {36, u"PTFE Glass|fr|PTFE verre|de|PTFE Glas|kt|.b.PTFE.e. garasu", u"Poly Tetra Fluoro Ethylene Glass- Material, Glass filled PTFE, PTFE is also known by the trademark name Teflon|fr|Polyt?trafluoro?thyl?ne verre : mat?riau, PTFE charg? de verre, le PTFE est aussi connu sous la marque T?flon|de|Polytetrafluorethylen Glas - Material, glasgef?lltes PTFE, PTFE ist auch unter dem Warenzeichen Teflon bekannt|kt|pori tetora huruoro etirenn garasu- zaisitu, garasu zyuutenn .b.PTFE.e., .b.PTFE.e.ha tehuronntositemo sirareteimasu"},
    {37, u"PTFE Graphite|fr|PTFE graphite|de|PTFE Graphit|kt|.b.PTFE.e. gurafwaito", u"Poly Tetra Fluoro Ethylene Graphite- Material, Graphite filled PTFE, PTFE is also known by the trademark name Teflon|fr|Polyt?trafluoro?thyl?ne graphite : mat?riau, PTFE charg? de graphite, le PTFE est aussi connu sous la marque T?flon|de|Polytetrafluorethylen Graphit - Material, graphitgef?lltes PTFE, PTFE ist auch unter dem Warenzeichen Teflon bekannt|kt|pori tetora huruoro etirenn gurafwaito- zaisitu, gurafwaito zyuutenn .b.PTFE.e., .b.PTFE.e.ha tehuronntositemo sirareteimasu"},
    {234, u"PTFE/Hastelloy", u"Poly Tetra Fluoro Ethylene/Hastelloy- Type of O-Ring material, known as Turcon Variseal H."},
    {235, u"SST CF-8M", u"Stainless Steel CF-8M."},
    {236, u"Hastelloy C/SST|fr|Hast-C276/inox|de|Hast-C276/Edelstahl", u"Hastelloy C/Stainless Steel."},
    {237, u"gold plated SST|de|Vergoldeter Edelstahl", u"Gold Plated Stainless Steel"},
    {239, u"Monel-400|de|Monel-400|kt|monera-400", u"Monel 400|kt|monera 400"},
    {250, kNotUsed},
    {251, kNone},
    {252, kUnknown},
    {253, kSpcl},
};

}  // namespace

// Codes 0 to 5 are the plain transfer functions. Codes 231 to 233 take the square-root forms 1 to
// 3 and add the special curve of code 4, so 232 is code 2, square root to the third power, plus a
// special curve. Codes 6 to 230 and 234 to 249 have no entry, so a value there finds no text in
// this table.
VariableItemPtr VarAttrs_transfer_function_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    // Each entry holds a short and a longer multi-language text, whose English forms often differ,
    // as 'Sq root' against 'Square root'. Both start with English and go on in '|tag|text'
    // segments for fr, de and kt, and either text may leave a language out: code 2's short text
    // has no fr segment, and code 5's longer text is English alone. So the languages a code offers
    // can differ between its two texts.
    static constexpr Entry entries[] = {
        {0, u"Linear|fr|Lin?aire|de|Linear|kt|rinia", u"Linear|fr|Lin?aire|kt|rinia"},
        {1, u"Sq root|fr|Racine carr?e|de|Radiziert|kt|sukuwhea ru-to",
         u"Square root|fr|Racine carr?e|de|Radiziert|kt|sukuwhea ru-to"},
        {2, u"Sq root to 3rd powr|de|Rad:3. Potenz|kt|sukuwhearu-to 3zi kinnzi",
         u"Square Root to the Third Power|fr|Racine carr?e ? la puissance 3|de|Radiziert zur dritten Potenz"
         u"|kt|sukuwhea ru-to 3zi kinnzi"},
        {3, u"Sq root to 5th powr|de|Rad:5. Potenz|kt|sukuwhearu-to 5zi kinnzi",
         u"Square Root to the Fifth Power|fr|Racine carr?e ? la puissance 5|de|Radiziert zur f?nften Potenz"
         u"|kt|sukuwhea ru-to 5zi kinnzi"},
        {4, u"Spcl curve|fr|Courbe sp?c|de|Sonderkurve|kt|supesyaru ka-bu",
         u"Special curve|fr|Courbe sp?ciale|de|Sonderkurve|kt|supesyaru ka-bu"},
        {5, u"Square|fr|Carr?|de|Quadrat", u"Square"},
        {231, u"Sq root+ spcl curve|fr|Rac carr?e + cs|de|Radiz.+ Sonderkurve|kt|sukuwhea ru-to + supesyaru ka-bu",
         u"Square Root Plus Special Curve|fr|Racine carr?e plus courbe sp?ciale|de|Radiziert plus Sonderkurve"
         u"|kt|sukuwhea ru-to purasu supesyaru ka-bu"},
        {232, u"Sq R to 3rd P+SCurv|fr|R carr?e p 3 + cs|de|Rad:3.Pot.+Sonderk.|kt|3zi kinnzi + supesyaru ka-bu",
         u"Square Root to the Third Power Plus Special Curve|fr|Racine carr?e ? la puissance 3 plus courbe sp?ciale"
         u"|de|Radiziert zur dritten Potenz plus Sonderkurve|kt|sukuwhea ru-to 3zi kinnzi purasu supesyaru ka-bu"},
        {233, u"Sq R to 5th P+SC|fr|R carr?e p 5 + cs|de|Rad:5.Pot.+Sondk|kt|5zi kinnzi + supesyaru ka-bu",
         u"Square Root to the Fifth Power Plus Special Curve|fr|Racine carr?e ? la puissance 5 plus courbe sp?ciale"
         u"|de|Radiziert zur f?nften Potenz plus Sonderkurve|kt|sukuwhea ru-to 5zi kinnzi purasu supesyaru ka-bu"},
        {250, kNotUsed},
        {251, kNone},
        {252, kUnknown},
        {253, kSpcl},
    };
    // ValuesFirst here, where every table in status_codes.cpp passes FlagsFirst; the codes in this
    // table run as plain values up to 253 rather than as single bits. size stays 1 as in every
    // table in both files. max is 253 because the reserved code 253 is the highest entry, the same
    // in all four tables in this file.
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::ValuesFirst, .size = 1, .max = 253, .entries = entries});
}

// The material table sits at namespace scope as kMaterialCode rather than as a local static. Being
// constexpr in an unnamed namespace, it has static storage and internal linkage, so the span
// handed to describeCodeTable stays valid after return and no other file sees the name. Its longer
// texts often carry far more than the short ones, such as the chromium, nickel and molybdenum
// ranges in code 28.
VariableItemPtr VarAttrs_material_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       VariableItemPtr& Obj) {
    // Options match the other three tables here; only the entries differ. Its codes run from 0 to
    // 37, then jump to 234 up to 239 before the reserved block, so 38 to 233 and 240 to 249 have
    // no entry. Each reserved entry gives only one text, the second being left unset.
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::ValuesFirst, .size = 1, .max = 253, .entries = kMaterialCode});
}

// Three selectable codes: 0 for high, 1 for low and 239 for holding the last output value. Codes 2
// to 238 and 240 to 249 have no entry in this table.
VariableItemPtr VarAttrs_alarm_selection_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // For codes 0 and 1 the short texts carry fr and de segments but no kt segment, while the
    // longer texts add kt; code 239 has all three segments in both texts.
    static constexpr Entry entries[] = {
        {0, u"Hi|fr|Haut|de|Hoch", u"High|fr|Haut|de|Hoch|kt|hai"},
        {1, u"Lo|fr|Bas|de|Tief", u"Low|fr|Bas|de|Tief|kt|ro-"},
        {239, u"Hold last out valu|fr|Figer der val sortie|de|L.Wert Ausg.geh.|kt|saisinn ho-rudoti",
         u"Hold Last Output Value|fr|Conserver la derni?re valeur de sortie|de|Letzt.Wert Ausg.gehalt"
         u"|kt|saigono syuturyokutiwo ho-rudo"},
        {250, kNotUsed},
        {251, kNone},
        {252, kUnknown},
        {253, kSpcl},
    };
    // max is 253, not 239, since the reserved codes belong to the table as well; the options are
    // the same as in transfer_function_code and write_protect_code.
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::ValuesFirst, .size = 1, .max = 253, .entries = entries});
}

// Two real codes, 0 for not write protected and 1 for write protected, followed by the shared
// reserved codes; value 1 is the only code here that means protected.
VariableItemPtr VarAttrs_write_protect_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                            VariableItemPtr& Obj) {
    // All four texts of codes 0 and 1, short and long, carry fr, de and kt segments, which not
    // every entry in this file does.
    static constexpr Entry entries[] = {
        {0, u"No|fr|Non|de|Nein|kt|.b.No.e.",
         u"Not Write Protected|fr|Non prot?g? en ?criture|de|Nicht schreibgesch.|kt|kakikomikinnsini naltuteimasenn"},
        {1, u"Yes|fr|Oui|de|Ja|kt|.b.Yes.e.",
         u"Write Protected|fr|Prot?g? en ?criture|de|Schreibgesch?tzt|kt|kakikomikinnsi desu"},
        {250, kNotUsed},
        {251, kNone},
        {252, kUnknown},
        {253, kSpcl},
    };
    // The reserved entries come from the shared constants in reserved_texts.h, so changing
    // kNotUsed, kNone, kUnknown or kSpcl changes all four tables in this file at once.
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::ValuesFirst, .size = 1, .max = 253, .entries = entries});
}

}  // namespace dm
