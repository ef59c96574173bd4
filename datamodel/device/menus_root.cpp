// The two roots of the device's menu tree. Both hold the service menu only while the
// service login has succeeded (authorization is 1) and the calibration menu only while
// the calibration login has (calibrationMode is 1); the flags are read anew at every
// description.
#include "core/item_functions.h"
#include "core/menu_scheme.h"

namespace dm {

using namespace hart;

MenuItemPtr MenuAttrs_device_root_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                       MenuItemPtr& Obj) {
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"Device Settings" u"|ru|Параметры устройства")
        .entries({
            {menuNamed(u"dialog_service_menu"), {}, equals(u"authorization", 1)},
            {menuNamed(u"calibration_menu"), {}, equals(u"calibrationMode", 1)},
        });
    return Obj;
}

// The standard root menu (standard menu entry 3). The two login methods always stand last.
MenuItemPtr MenuAttrs_root_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                MenuItemPtr& Obj) {
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"User Menu" u"|ru|Пользовательское меню")
        .entries({
            {variableNamed(u"currentConcentrationValue"), {QualifierDisplayValue}},
            {variableNamed(u"currentStatusAll"), {QualifierDisplayValue}},
            {variableNamed(u"device_specific_status_0"), {QualifierDisplayValue}},
            {variableNamed(u"device_specific_status_1"), {QualifierDisplayValue}},
            {variableNamed(u"gasTypeAscii"), {QualifierDisplayValue, QualifierReadOnly}},
            {menuNamed(u"current_status_menu")},
            {variableNamed(u"loop_current"), {QualifierDisplayValue, QualifierReadOnly}},
            {variableNamed(u"sensorTemperatureValue"), {QualifierDisplayValue}},
            {variableNamed(u"sensorResource"), {QualifierDisplayValue, QualifierReadOnly}},
            {menuNamed(u"overview_menu")},
            {menuNamed(u"dialog_service_menu"), {}, equals(u"authorization", 1)},
            {menuNamed(u"calibration_menu"), {}, equals(u"calibrationMode", 1)},
            {methodNamed(u"activate_service_menu")},
            {methodNamed(u"activate_calibration_menu")},
        });
    return Obj;
}

}  // namespace dm
