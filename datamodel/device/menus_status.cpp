// The status description, the calibration menus and the threshold menus.
#include "core/item_functions.h"
#include "core/menu_scheme.h"

namespace dm {

using namespace hart;

// Reached from root_menu. The three threshold values are read-only here, but they carry no
// read-only qualifier in threshold1_menu to threshold3_menu. currentStatusAll and the two
// device-specific status values also stand in root_menu with the same single qualifier.
MenuItemPtr MenuAttrs_current_status_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                          MenuItemPtr& Obj) {
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"Status Description" u"|ru|Описание статуса")
        .entries({
            {variableNamed(u"currentStatusAll"), {QualifierDisplayValue}},
            {variableNamed(u"threshold1Value"), {QualifierDisplayValue, QualifierReadOnly}},
            {variableNamed(u"threshold2Value"), {QualifierDisplayValue, QualifierReadOnly}},
            {variableNamed(u"threshold3Value"), {QualifierDisplayValue, QualifierReadOnly}},
            {variableNamed(u"device_specific_status_0"), {QualifierDisplayValue}},
            {variableNamed(u"device_specific_status_1"), {QualifierDisplayValue}},
        });
    return Obj;
}

// ---------------------------------------------------------------------------
// Calibration
// ---------------------------------------------------------------------------

MenuItemPtr MenuAttrs_calibration_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       MenuItemPtr& Obj) {
    // Reached from both root menus only while calibrationMode is 1. It holds tag, the zero trim
    // method, and the range and current-output trim submenus; ao_trim_menu is defined in
    // menus_settings.cpp.
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"Calibration" u"|ru|Калибровка")
        .entries({
            {variableNamed(u"tag"), {QualifierDisplayValue}},
            {methodNamed(u"zero_trim")},
            {menuNamed(u"range_trim_menu")},
            {menuNamed(u"ao_trim_menu")},
        });
    return Obj;
}

MenuItemPtr MenuAttrs_range_trim_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      MenuItemPtr& Obj) {
    // target_gas and main_gas are the two values returned by command 132, and both are shown
    // read-only above range_trim. The label has no Russian text.
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"Range Calibration")
        .entries({
            {variableNamed(u"target_gas"), {QualifierDisplayValue, QualifierReadOnly}},
            {variableNamed(u"main_gas"), {QualifierDisplayValue, QualifierReadOnly}},
            {methodNamed(u"range_trim")},
        });
    return Obj;
}

// ---------------------------------------------------------------------------
// Thresholds
// ---------------------------------------------------------------------------

MenuItemPtr MenuAttrs_threshold_parameter_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               MenuItemPtr& Obj) {
    // Reached from dialog_service_menu, it lists the three threshold pages in the order 1, 2, 3.
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"Threshold Settings" u"|ru|Настройки порогов")
        .entries({
            {menuNamed(u"threshold1_menu")},
            {menuNamed(u"threshold2_menu")},
            {menuNamed(u"threshold3_menu")},
        });
    return Obj;
}

// A threshold's value, its hysteresis and its type, with the methods that read the type
// from the device and write it back. Thresholds 1 and 2 share the type variable
// threshold12State.
MenuItemPtr MenuAttrs_threshold1_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      MenuItemPtr& Obj) {
    // threshold1Value and hysteresis1Value travel with the other thresholds and hysteresis values
    // in the block written by command 166 and read by 167. Both are members of
    // concentrationDigitalUnitsR, whose unit is currentConcentrationUnits. threshold12State also
    // stands in threshold2_menu, so both pages show the same variable.
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"Threshold 1" u"|ru|Порог 1")
        .entries({
            {variableNamed(u"threshold1Value"), {QualifierDisplayValue}},
            {variableNamed(u"hysteresis1Value"), {QualifierDisplayValue}},
            {variableNamed(u"threshold12State"), {QualifierDisplayValue}},
            {methodNamed(u"show_threshold1_settings_pre")},
            {methodNamed(u"show_threshold1_settings_post")},
        });
    return Obj;
}

MenuItemPtr MenuAttrs_threshold2_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      MenuItemPtr& Obj) {
    // This page has the same layout as threshold1_menu, using the index 2 variables and methods.
    // Its type entry is the shared threshold12State, not a variable of its own.
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"Threshold 2" u"|ru|Порог 2")
        .entries({
            {variableNamed(u"threshold2Value"), {QualifierDisplayValue}},
            {variableNamed(u"hysteresis2Value"), {QualifierDisplayValue}},
            {variableNamed(u"threshold12State"), {QualifierDisplayValue}},
            {methodNamed(u"show_threshold2_settings_pre")},
            {methodNamed(u"show_threshold2_settings_post")},
        });
    return Obj;
}

MenuItemPtr MenuAttrs_threshold3_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                      MenuItemPtr& Obj) {
    // Threshold 3 has its own type variable, threshold3State, and this is the only page that lists
    // it.
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"Threshold 3" u"|ru|Порог 3")
        .entries({
            {variableNamed(u"threshold3Value"), {QualifierDisplayValue}},
            {variableNamed(u"hysteresis3Value"), {QualifierDisplayValue}},
            {variableNamed(u"threshold3State"), {QualifierDisplayValue}},
            {methodNamed(u"show_threshold3_settings_pre")},
            {methodNamed(u"show_threshold3_settings_post")},
        });
    return Obj;
}

}  // namespace dm
