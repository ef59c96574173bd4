// Device profile, device type and model code tables. Descriptions only: every help is
// empty. Only device_profile_codes is read by another item (device_profile_H7 takes its
// twelve texts); the others are described for the runtime alone.
#include "common_tables/reserved_texts.h"
#include "core/code_table.h"
#include "core/item_functions.h"

namespace dm {

// This describes device_profile_codes as a code table. The twelve codes run from 1 to 4 and from
// 129 to 144 with gaps. The max of 144 equals the highest code, and in every table in this file
// max equals the highest listed code.
VariableItemPtr VarAttrs_device_profile_codes(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // Because the array is static constexpr, it has static storage and is built at compile time.
    // It exists once for the program rather than once per call, and it stays alive after the
    // function returns.
    static constexpr Entry entries[] = {
        {1, u"Process automation device"},
        {2, u"Discrete device"},
        {3, u"Hybrid:Process automation+discrete"},
        {4, u"I/O System"},
        {129, u"WirelessHART Process automation device"},
        {130, u"WirelessHART Discrete device"},
        {131, u"WirelessHART Process automation+discrete"},
        {132, u"WirelessHART Gateway"},
        {140, u"WirelessHART Access point"},
        {141, u"WirelessHART Process adapter"},
        {142, u"WirelessHART Discrete adapter"},
        {144, u"WirelessHART enabled handheld/portable maintenance tool"},
    };
    // FlagsFirst is used here, while the other tables in this file use ValuesFirst. The size is 1
    // in every table in the file.
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::FlagsFirst, .size = 1, .max = 144, .entries = entries});
}

VariableItemPtr VarAttrs_unique_device_type_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {0, u"ASCII Term|fr|Term ASCII|kt|.b.ASCII Term.e."},
        {253, kSpcl},
        {254, u"Expansion|fr|Expansion|de|Expansion|kt|kakutyou"},
    };
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::ValuesFirst, .size = 1, .max = 254, .entries = entries});
}

// 130 "3095MV" stands between 21 and 23; there are no codes 7 to 10 and no 22.
VariableItemPtr VarAttrs_rosemount_model_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // The codes are not listed in numeric order. The max is 130, the code of the entry placed
    // after 21, and not 39, the code of the last entry; 130 is also the largest code in the table.
    static constexpr Entry entries[] = {
        {1, u"3051|fr|3051 Pression|de|3051 Druck|kt|3051"},
        {2, u"3044 Temp|fr|3044 Temp?rature|de|3044 Temperatur|kt|3044 .b.Temp.e."},
        {3, u"1151|fr|1151 Pression|de|1151 Druck|kt|1151"},
        {4, u"Magmeter|fr|D?bitm?tre ?lectrom|de|Magmeter|kt|magume-ta-"},
        {5, u"2001|kt|2001"},
        {6, u"3051C|fr|3051C Pression|de|3051C Druck|kt|3051.b.C.e."},
        {11, u"3001L HTG|fr|3001L Transm HTG|de|3001L HTG MU|kt|3001.b.L HTG.e."},
        {12, u"Mag HS|fr|D?b mag ht signal|de|Ho Signal Mag|kt|magu .b.HS.e."},
        {13, u"3044C Temp|fr|3044C Temp?rature|de|3044C Temperatur|kt|3044.b.C Temp.e."},
        {14, u"3001C HTG|fr|3001C Transm HTG|de|3001C HTG MU|kt|3001.b.C HTG.e."},
        {15, u"3051C LP|fr|3051C Faible consom|de|3051C Low Power|kt|3051.b.C .e.ro-pawa-"},
        {16, u"Vortex|fr|D?bitm?tre ? vortex|de|Vortex Durchflu?|kt|boruteltukusu"},
        {17, u"3201 SAM|fr|3201 SAM|de|3201 SAM|kt|3201 .b.SAM.e."},
        {18, u"1152|fr|1152 Pression|de|1152 Druck|kt|1152"},
        {19, u"3202 SAM|fr|3202 SAM|de|3202 SAM|kt|3202 .b.SAM.e."},
        {20, u"3001S HTG|fr|3001S Transm HTG|de|3001S HTG MU|kt|3001.b.S HTG.e."},
        {21, u"3095FT|kt|3095.b.FT.e."},
        {130, u"3095MV|kt|3095.b.MV.e."},
        {23, u"544 Temp|kt|544 .b.Temp.e."},
        {24, u"644 Temp|kt|644 .b.Temp.e."},
        {25, u"3144 Temp|kt|3144 .b.Temp.e."},
        {26, u"3244 Temp|kt|3244 .b.Temp.e."},
        {27, u"3700"},
        {28, u"3750"},
        {29, u"Tri-Loop"},
        {30, u"3095C"},
        {31, u"3095MM"},
        {32, u"3701"},
        {33, u"3300"},
        {34, u"3702ASU"},
        {35, u"2088 Smart"},
        {36, u"ProBar"},
        {37, u"Mass ProBar"},
        {38, u"ProV"},
        {39, u"2090 Smart"},
    };
    // With 35 entries this is the longest table in the file. Codes 27 onward carry English text
    // only, while the earlier ones add other segments.
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::ValuesFirst, .size = 1, .max = 130, .entries = entries});
}

// The codes are 6, 7, 10, 11, 20, 21, 80 and 81, with gaps such as 8, 9 and 22 to 79. The max of
// 81 is the last and highest code.
VariableItemPtr VarAttrs_rosemount_analytical_model_code(const KernelPtr& Kernel,
                                                         const ComponentModelPtr& ComponentModel,
                                                         VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {6, u"2081 pH|fr|2081 pH|de|2081 pH|kt|2081 .b.pH.e."},
        {7, u"2081 Cond|fr|2081 Conductivit?|de|2081 Leitf?higk.|kt|2081 doudennritu"},
        {10, u"2054 pH|fr|2054 pH|de|2054 pH|kt|2054 .b.pH.e."},
        {11, u"2054 Cond|fr|2054 Conductivit?|de|2054 Leitf?higk.|kt|2054 doudennritu"},
        {20, u"3081pH|kt|3081.b.pH.e."},
        {21, u"3081C|kt|3081.b.C.e."},
        {80, u"54pH/ORP|kt|54.b.pH/ORP.e."},
        {81, u"54eC"},
    };
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::ValuesFirst, .size = 1, .max = 81, .entries = entries});
}

// There are only three codes, 8, 9 and 15, and the max of 15 is the highest.
VariableItemPtr VarAttrs_kayray_model_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {8, u"4050|kt|4050"},
        {9, u"3680 Dens|fr|3680 Masse vol|de|3680 Dichte|kt|3680 .b.Dens.e."},
        {15, u"3280 Steam qual|fr|3280 Qualit? vapeur|de|3280 Dampfqual.|kt|3280 .b.Steam qual.e."},
    };
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::ValuesFirst, .size = 1, .max = 15, .entries = entries});
}

// There are four codes up to 30. Codes 20 and 30 have English text only, while 7 and 21 carry all
// four language segments.
VariableItemPtr VarAttrs_micro_motion_model_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {7, u"9712 Mass flo|fr|9712 D?bit massique|de|9712 Masseflu?|kt|9712 masu huro-"},
        {20, u"9720"},
        {21, u"9739 Mass flo|fr|9739 D?bit massique|de|9739 Masseflu?|kt|9739 masu huro-"},
        {30, u"9701"},
    };
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::ValuesFirst, .size = 1, .max = 30, .entries = entries});
}

}  // namespace dm
