// Protocol, output and device-variable code tables: burst mode control, physical
// signaling, field-device flags, operating mode, analog output numbers, loop current mode,
// write-device-variable codes, device-variable families and classifications.
// loop_current_mode, physical_signaling_code, device_flags, Family_var0,
// Classification_var0 and Simulated_var0 take their value texts from them.
#include "common_tables/reserved_texts.h"
#include "core/code_table.h"
#include "core/item_functions.h"

namespace dm {

// Codes 0 and 1 give off and on. Codes 250 to 253 use the shared kNotUsed, kNone, kUnknown and
// kSpcl texts, the same four that operating_mode_code uses at the same codes. The max of 253 is
// the highest code.
VariableItemPtr VarAttrs_burst_mode_control_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {0, u"Off|fr|Arr?t|de|Aus|kt|.b.Off.e."},
        {1, u"On|fr|Marche|de|Ein|kt|.b.On.e."},
        {250, kNotUsed},
        {251, kNone},
        {252, kUnknown},
        {253, kSpcl},
    };
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::ValuesFirst, .size = 1, .max = 253, .entries = entries});
}

// No codes 4 and 5; the special code stands at 6.
VariableItemPtr VarAttrs_physical_signaling_codes(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                  VariableItemPtr& Obj) {
    // Code 3 is the only entry here with a second string, its help; the other entries give a label
    // alone.
    static constexpr Entry entries[] = {
        {0, u"Bell 202 current|fr|Courant Bell 202|de|Bell 202 Strom|kt|.b.Bell 202 .e.dennryuu"},
        {1, u"Bell 202 voltage|fr|Tension Bell 202|de|Bell 202 Spannung|kt|.b.Bell 202 .e.dennatu"},
        {2, u"RS-485|fr|RS 485|kt|.b.RS-485.e."},
        {3, u"RS-232|fr|RS 232|de|RS-232|kt|.b.RS-232.e.",
         u"Standards designation.|fr|D?signation standard.|de|Standard Schnittstelle.|kt|hyouzyunn meisyou"},
        {6, kSpcl},
    };
    // The max of 6 is the kSpcl code, which stands beyond the gap at 4 and 5.
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::ValuesFirst, .size = 1, .max = 6, .entries = entries});
}

// The codes are 1, 2 and 4, with a max of 4. Only code 1 carries a help string after its label.
VariableItemPtr VarAttrs_flag_assignment(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {1, u"Multisnsr dev|fr|App multicapteur|de|Mehrsensorenger?t|kt|marutisennsa- debaisu",
         u"Multi Sensor Field Device|fr|Instrument multicapteur|de|Mehrfachsensor Feldger?t"
         u"|kt|marutisennsa- fwi-rudodebaisu"},
        {2, u"Command #39, EEPROM cntrl, required|fr|Cde 39, EEPROM req|de|Befehl #39, EEPROM Steuerung ben?t."
            u"|kt|komanndo #39, .b.EEPROM .e.konntoro-ru, rikuesuto"},
        {4, u"Protocol bridge dev|fr|Conv protocole|de|Ger.z.Protokollums.|kt|purotokoru buriltuzi debaisu"},
    };
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::ValuesFirst, .size = 1, .max = 4, .entries = entries});
}

// Only code 0 has a text of its own. The other four entries are the shared reserved texts at 250
// to 253, as in burst_mode_control_code.
VariableItemPtr VarAttrs_operating_mode_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                             VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {0, u"Normal|fr|Normal|kt|no-maru"},
        {250, kNotUsed},
        {251, kNone},
        {252, kUnknown},
        {253, kSpcl},
    };
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::ValuesFirst, .size = 1, .max = 253, .entries = entries});
}

// Every entry in this table carries a help string. The four analog outputs are numbered 1 to 4,
// and there is no code 0.
VariableItemPtr VarAttrs_analog_output_numbers_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                    VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {1, u"AO1|fr|Sortie ana 1|de|Analogausgang 1|kt|.b.AO1.e.",
         u"Analog Output 1|fr|Sortie analogique 1|de|Analogausgang 1|kt|anarogusyuturyoku 1"},
        {2, u"AO2|fr|Sortie ana 2|de|Analogausgang 2|kt|.b.AO2.e.",
         u"Analog Output 2|fr|Sortie analogique 2|de|Analogausgang 2|kt|anarogusyuturyoku 2"},
        {3, u"AO3|fr|Sortie ana 3|de|Analogausgang 3|kt|.b.AO3.e.",
         u"Analog Output 3|fr|Sortie analogique 3|de|Analogausgang 3|kt|anarogusyuturyoku 3"},
        {4, u"AO4|fr|Sortie ana 4|de|Analogausgang 4|kt|.b.AO4.e.",
         u"Analog Output 4|fr|Sortie analogique 4|de|Analogausgang 4|kt|anarogusyuturyoku 4"},
    };
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::ValuesFirst, .size = 1, .max = 4, .entries = entries});
}

// This table and write_device_variable_codes both have two codes, 0 and 1, with a max of 1. Both
// use FlagsFirst and English text only.
VariableItemPtr VarAttrs_loop_current_mode_codes(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {0, u"Disabled"},
        {1, u"Enabled"},
    };
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::FlagsFirst, .size = 1, .max = 1, .entries = entries});
}

// It has the same shape as the loop current mode table, with Normal and Fixed value in place of
// Disabled and Enabled.
VariableItemPtr VarAttrs_write_device_variable_codes(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                     VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {0, u"Normal"},
        {1, u"Fixed value"},
    };
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::FlagsFirst, .size = 1, .max = 1, .entries = entries});
}

// The family codes run from 4 to 14 without a gap and then jump to 250 with kNotUsed. The max is
// therefore 250, although every other code is below 15.
VariableItemPtr VarAttrs_device_variable_family_codes(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                      VariableItemPtr& Obj) {
    static constexpr Entry entries[] = {
        {4, u"Temperature"},
        {5, u"Pressure"},
        {6, u"Valve Actuator"},
        {7, u"Simple PID"},
        {8, u"pH"},
        {9, u"Conductivity"},
        {10, u"Totalizer"},
        {11, u"Level"},
        {12, u"Vortex flow"},
        {13, u"Mag flow"},
        {14, u"Coriolis flow"},
        {250, kNotUsed},
    };
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::FlagsFirst, .size = 1, .max = 250, .entries = entries});
}

// No codes 1 to 63; no romanised Japanese segments.
VariableItemPtr VarAttrs_device_variable_classification_codes(const KernelPtr& Kernel,
                                                              const ComponentModelPtr& ComponentModel,
                                                              VariableItemPtr& Obj) {
    // Code 0 stands alone before 64, and codes 64 to 96 follow without a gap. Some entries have
    // French and German segments, some German only, and some English only.
    static constexpr Entry entries[] = {
        {0, u"Device variable not classified|de|Ger?tevariable nicht klassifiziert"},
        {64, u"Temperature|fr|Temp?rature|de|Temperatur"},
        {65, u"Pressure|fr|Pression|de|Druck"},
        {66, u"Volumetric flow|de|Volumenfluss"},
        {67, u"Velocity|fr|Vitesse|de|Geschwindigkeit"},
        {68, u"Volume|de|Volumen"},
        {69, u"Length|de|L?nge"},
        {70, u"Time|de|Zeit"},
        {71, u"Mass|de|Masse"},
        {72, u"Mass flow|de|Massenfluss"},
        {73, u"Mass per volume|de|Masse pro Volumen"},
        {74, u"Viscosity|de|Viskosit?t"},
        {75, u"Angular velocity|de|Winkelgeschwindigkeit"},
        {76, u"Area|de|Fl?che"},
        {77, u"Energy (work)|de|Energie (Arbeit)"},
        {78, u"Force|de|Kraft"},
        {79, u"Power|de|Leistung"},
        {80, u"Frequency|fr|Fr?quence|de|Frequenz"},
        {81, u"Analytical"},
        {82, u"Capacitance|de|Kapazit?t"},
        {83, u"Emf"},
        {84, u"Current"},
        {85, u"Resistance|de|Widerstand"},
        {86, u"Angle|de|Winkel"},
        {87, u"Conductance|de|Leitf?higkeit"},
        {88, u"Volume per volume"},
        {89, u"Volume per mass"},
        {90, u"Concentration"},
        {91, u"Valve actuator"},
        {92, u"Level"},
        {93, u"Vortex flow"},
        {94, u"Mag flow"},
        {95, u"Coriolis flow"},
        {96, u"Acceleration"},
    };
    // The max of 96 is the last and highest code. This is one of four tables in this file that use
    // FlagsFirst, along with the family codes and the two two-code tables.
    return describeCodeTable(Kernel, ComponentModel, Obj,
                             {.order = CodeTableOrder::FlagsFirst, .size = 1, .max = 96, .entries = entries});
}

}  // namespace dm
