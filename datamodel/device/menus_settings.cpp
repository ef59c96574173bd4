// The sensor page, the current-output trim page, the HART settings and the unit choice.
#include "core/item_functions.h"
#include "core/menu_scheme.h"

namespace dm {

using namespace hart;

// This page is reached as the last entry of overview_menu, and all three of its values are shown
// read-only.
MenuItemPtr MenuAttrs_sensor_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                  MenuItemPtr& Obj) {
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"Sensor" u"|ru|Сенсор")
        .entries({
            {variableNamed(u"sensorState"), {QualifierDisplayValue, QualifierReadOnly}},
            {variableNamed(u"SWrevisionAscii"), {QualifierDisplayValue, QualifierReadOnly}},
            {variableNamed(u"connectionQuality"), {QualifierDisplayValue, QualifierReadOnly}},
        });
    return Obj;
}

// Reached from calibration_menu. The 4 mA and 20 mA trim methods come before set_current.
MenuItemPtr MenuAttrs_ao_trim_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                   MenuItemPtr& Obj) {
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"Current Output Trim" u"|ru|Калибровка токовой петли")
        .entries({
            {methodNamed(u"calibrate4mA")},
            {methodNamed(u"calibrate20mA")},
            {methodNamed(u"set_current")},
        });
    return Obj;
}

// Reached from dialog_service_menu. polling_address and request_preambles are shown without the
// read-only qualifier, and response_preambles_H7 with it. The address range 1 to 8 appears only in
// the label text.
MenuItemPtr MenuAttrs_hart_settings_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         MenuItemPtr& Obj) {
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"HART Settings (read/write address from 1 to 8)"
               u"|ru|Настройка HART (чтение/запись адреса от 1 до 8)")
        .entries({
            {variableNamed(u"polling_address"), {QualifierDisplayValue}},
            {variableNamed(u"request_preambles"), {QualifierDisplayValue}},
            {variableNamed(u"response_preambles_H7"), {QualifierDisplayValue, QualifierReadOnly}},
        });
    return Obj;
}

// currentConcentrationUnits is the unit variable of both concentration relations in relations.cpp.
// The choice made here therefore sets the unit for all 48 members of those two relations.
MenuItemPtr MenuAttrs_units_setting_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                         MenuItemPtr& Obj) {
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"Selection of available measurement units" u"|ru|Выбор доступных единиц измерения")
        .entries({
            {variableNamed(u"currentConcentrationUnits"), {QualifierDisplayValue}},
        });
    return Obj;
}

}  // namespace dm
