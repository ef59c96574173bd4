// The device's gas channel: the calibration gases, the information channel and the
// coefficient counters; and availableUnits, the bit set of the concentration units the
// device offers.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

namespace dm {

using namespace hart;

namespace {

// infoGasCoeff and infoGasCoeffFloat share this label, so both show the same text in either
// language. One is an unsigned of size 2 and the other a float.
constexpr MultiLanguageText CoefficientLabel = u"Coefficient" u"|ru|Коэффициент";

}  // namespace

// ---------------------------------------------------------------------------
// Calibration gases and the information channel
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_calibrationGas(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    // It has the same Ascii type of length 13 as target_gas, main_gas and infoGasAscii. Its label
    // has no Russian text.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"calibGas")
        .classes({ClassDevice})
        .type(Ascii{13});
    return Obj;
}

VariableItemPtr VarAttrs_target_gas(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    VariableItemPtr& Obj) {
    // target_gas is the second field of the reply of command 132, after main_gas. range_trim_menu
    // shows it first, read-only.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Target gas")
        .classes({ClassDevice})
        .type(Ascii{13});
    return Obj;
}

VariableItemPtr VarAttrs_main_gas(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                  VariableItemPtr& Obj) {
    // main_gas comes first in the reply of command 132 but after target_gas in range_trim_menu.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Main gas")
        .classes({ClassDevice})
        .type(Ascii{13});
    return Obj;
}

VariableItemPtr VarAttrs_infoGasAscii(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // This variable is shown on the info_gas_channel page, where its entry carries no read-only
    // qualifier.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"Gas" u"|ru|Газ")
        .classes({ClassDevice})
        .type(Ascii{13});
    return Obj;
}

VariableItemPtr VarAttrs_infoGasCoeff(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      VariableItemPtr& Obj) {
    // An unsigned of size 2. The info_gas_channel page shows infoGasCoeffFloat instead of this
    // variable.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(CoefficientLabel)
        .classes({ClassDevice})
        .type(Unsigned{.size = 2});
    return Obj;
}

VariableItemPtr VarAttrs_infoGasCoeffFloat(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                           VariableItemPtr& Obj) {
    // This is the coefficient as a float, and it is the one listed on the info_gas_channel page.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(CoefficientLabel)
        .classes({ClassDevice})
        .type(Float{});
    return Obj;
}

VariableItemPtr VarAttrs_infoGasMode(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     VariableItemPtr& Obj) {
    // infoGasMode is the only variable in this file given an explicit handling. Its max of 1 is
    // the highest of its two entries.
    describeVariable(Kernel, ComponentModel, Obj)
        .handling(Handling::ReadWrite)
        .classes({ClassDevice})
        .type(Enumerated{.size = 1,
                         .max = 1,
                         .entries = {
                             Entry{0, u"Disabled" u"|ru|Выключен"},
                             Entry{1, u"Enabled" u"|ru|Включен"},
                         }});
    return Obj;
}

// ---------------------------------------------------------------------------
// Further device values
// ---------------------------------------------------------------------------

VariableItemPtr VarAttrs_slaMode(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                 VariableItemPtr& Obj) {
    // It has no label. Only its class and an unsigned type of size 1 are set.
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassDevice})
        .type(Unsigned{.size = 1});
    return Obj;
}

VariableItemPtr VarAttrs_coeffCount1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     VariableItemPtr& Obj) {
    // The four counters coeffCount1 to coeffCount4 share one shape: class device, an unsigned of
    // size 1 and the labels coeff1 to coeff4, with no Russian text.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"coeff1")
        .classes({ClassDevice})
        .type(Unsigned{.size = 1});
    return Obj;
}

VariableItemPtr VarAttrs_coeffCount2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"coeff2")
        .classes({ClassDevice})
        .type(Unsigned{.size = 1});
    return Obj;
}

VariableItemPtr VarAttrs_coeffCount3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"coeff3")
        .classes({ClassDevice})
        .type(Unsigned{.size = 1});
    return Obj;
}

VariableItemPtr VarAttrs_coeffCount4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"coeff4")
        .classes({ClassDevice})
        .type(Unsigned{.size = 1});
    return Obj;
}

// ---------------------------------------------------------------------------
// Available concentration units
// ---------------------------------------------------------------------------

// The device's own bit texts. They are not the unit texts: the concentration unit
// variables offer "%vol" for mask 1, "ppm" for mask 2 and so on, one place further on,
// and "ug/m3" for mask 32, which has no bit text here.
VariableItemPtr VarAttrs_availableUnits(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                        VariableItemPtr& Obj) {
    // The type has size 1 with five named bits, 1 to 16. Its max of 16 is the highest of them, and
    // bits 32, 64 and 128 carry no text. The value is filled by the reply of command 131. For
    // example, a read of 5 sets bits 1 and 4, shown here as ppm and %LEL, which by the mapping
    // above are the unit variables' %vol and ppb.
    describeVariable(Kernel, ComponentModel, Obj)
        .label(u"available units")
        .classes({ClassDevice})
        .type(BitEnumerated{.size = 1,
                            .max = 16,
                            .bits = {
                                {1, u"ppm"},
                                {2, u"ppb"},
                                {4, u"%LEL" u"|ru|%НКПР"},
                                {8, u"mg/m3" u"|ru|мг/м3"},
                                {16, u"ug/m3" u"|ru|мкг/м3"},
                            }});
    return Obj;
}

}  // namespace dm
