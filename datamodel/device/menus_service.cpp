// The service menu with the info-gas channel settings, and the gas-library page.
#include "core/item_functions.h"
#include "core/menu_scheme.h"

namespace dm {

using namespace hart;

// The service page, reached from the roots only while the service login has succeeded.
MenuItemPtr MenuAttrs_dialog_service_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          MenuItemPtr& Obj) {
    // Every variable entry here has only QualifierDisplayValue. By contrast, overview_menu lists
    // deadZoneV, the two upper values, point20mAV, tag, longTag, descriptor, message and
    // final_assembly_number as read-only. The submenus come from menus_settings.cpp (HART
    // settings, units) and menus_status.cpp (thresholds). gas_table and info_gas_channel are
    // defined below, and info_gas_channel stands last, after the three methods.
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"Service Menu" u"|ru|Сервисное меню")
        .entries({
            {menuNamed(u"hart_settings_menu")},
            {variableNamed(u"deadZoneV"), {QualifierDisplayValue}},
            {variableNamed(u"valuedUpperValue"), {QualifierDisplayValue}},
            {variableNamed(u"measuredUpperValue"), {QualifierDisplayValue}},
            {variableNamed(u"point20mAV"), {QualifierDisplayValue}},
            {variableNamed(u"tag"), {QualifierDisplayValue}},
            {variableNamed(u"longTag"), {QualifierDisplayValue}},
            {variableNamed(u"descriptor"), {QualifierDisplayValue}},
            {variableNamed(u"message"), {QualifierDisplayValue}},
            {menuNamed(u"threshold_parameter_menu")},
            {menuNamed(u"units_setting_menu")},
            {variableNamed(u"final_assembly_number"), {QualifierDisplayValue}},
            {menuNamed(u"gas_table")},
            {methodNamed(u"remainingSensorResourceAnalysis")},
            {methodNamed(u"device_reset_m")},
            {methodNamed(u"reset_to_factory_settings")},
            {menuNamed(u"info_gas_channel")},
        });
    return Obj;
}

// This page shows the float coefficient infoGasCoeffFloat. The unsigned infoGasCoeff, which
// carries the same label, is not on this page.
MenuItemPtr MenuAttrs_info_gas_channel(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       MenuItemPtr& Obj) {
    // infoGasMode is an enumeration with 0 for disabled and 1 for enabled, and infoGasAscii is an
    // Ascii of length 13. No entry here carries the read-only qualifier.
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"Info channel settings" u"|ru|Настройка инф. канала")
        .entries({
            {variableNamed(u"infoGasMode"), {QualifierDisplayValue}},
            {variableNamed(u"infoGasCoeffFloat"), {QualifierDisplayValue}},
            {variableNamed(u"infoGasAscii"), {QualifierDisplayValue}},
        });
    return Obj;
}

// The gas library: reading it from the device, the current gas type, the 32 gas names in
// gas-number order (one row per group of four) and choosing one of them. Every entry
// stands whatever the library holds; what can be used follows the targets' validity.
MenuItemPtr MenuAttrs_gas_table(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                MenuItemPtr& Obj) {
    // Every variable on the gas table page uses this list, so all of them are shown read-only.
    const std::vector<MenuQualifier> shown = {QualifierDisplayValue, QualifierReadOnly};
    // The label has no Russian text, unlike the other menus in this file. Names run
    // gasAscii_<group>_<place>, so gas number n sits in group (n−1)/4+1 at place (n−1)%4+1; for
    // example, gas 6 is gasAscii_2_2. The read method stands first and the choose method last,
    // with the list between them.
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"Gas table")
        .entries({
            {methodNamed(u"read_table_of_gases")},
            {variableNamed(u"gasTypeAscii"), shown},
            {variableNamed(u"gasAscii_1_1"), shown}, {variableNamed(u"gasAscii_1_2"), shown},
            {variableNamed(u"gasAscii_1_3"), shown}, {variableNamed(u"gasAscii_1_4"), shown},
            {variableNamed(u"gasAscii_2_1"), shown}, {variableNamed(u"gasAscii_2_2"), shown},
            {variableNamed(u"gasAscii_2_3"), shown}, {variableNamed(u"gasAscii_2_4"), shown},
            {variableNamed(u"gasAscii_3_1"), shown}, {variableNamed(u"gasAscii_3_2"), shown},
            {variableNamed(u"gasAscii_3_3"), shown}, {variableNamed(u"gasAscii_3_4"), shown},
            {variableNamed(u"gasAscii_4_1"), shown}, {variableNamed(u"gasAscii_4_2"), shown},
            {variableNamed(u"gasAscii_4_3"), shown}, {variableNamed(u"gasAscii_4_4"), shown},
            {variableNamed(u"gasAscii_5_1"), shown}, {variableNamed(u"gasAscii_5_2"), shown},
            {variableNamed(u"gasAscii_5_3"), shown}, {variableNamed(u"gasAscii_5_4"), shown},
            {variableNamed(u"gasAscii_6_1"), shown}, {variableNamed(u"gasAscii_6_2"), shown},
            {variableNamed(u"gasAscii_6_3"), shown}, {variableNamed(u"gasAscii_6_4"), shown},
            {variableNamed(u"gasAscii_7_1"), shown}, {variableNamed(u"gasAscii_7_2"), shown},
            {variableNamed(u"gasAscii_7_3"), shown}, {variableNamed(u"gasAscii_7_4"), shown},
            {variableNamed(u"gasAscii_8_1"), shown}, {variableNamed(u"gasAscii_8_2"), shown},
            {variableNamed(u"gasAscii_8_3"), shown}, {variableNamed(u"gasAscii_8_4"), shown},
            {methodNamed(u"choose_gas_from_library")},
        });
    return Obj;
}

}  // namespace dm
