// The read-only overview of the device: identity, texts, service settings, operating time
// and the sensor page. Entry 6, the concentration sensor's serial number, is reached
// through element 0 of dynamic_variables each time the menu is described.
#include "core/item_functions.h"
#include "core/menu_scheme.h"

namespace dm {

using namespace hart;

MenuItemPtr MenuAttrs_overview_menu(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                    MenuItemPtr& Obj) {
    // This list puts display value first, then read-only. Most entries of this menu use it.
    const std::vector<MenuQualifier> shown = {QualifierDisplayValue, QualifierReadOnly};
    // It holds the same two qualifiers as shown, in the other order. It is used only for
    // sensorTypeASCII, date, measuredUpperValue, valuedUpperValue and operatingTime, and changing
    // one list leaves the other untouched.
    const std::vector<MenuQualifier> shownReadOnlyFirst = {QualifierReadOnly, QualifierDisplayValue};
    // Every variable entry here carries QualifierReadOnly, including tag, longTag, descriptor and
    // message, which dialog_service_menu lists without it. The serial-number entry carries
    // ReferenceReason::MustBeMenuEntry, unlike the same reference in the collection helper, which
    // gives no reason. The list ends with sensor_menu from menus_settings.cpp.
    describeMenu(Kernel, ComponentModel, Obj)
        .label(u"Overview (Read)" u"|ru|Информация об устройстве")
        .entries({
            {variableNamed(u"modelTulo"), shown},
            {variableNamed(u"private_label_distributor_H7"), shown},
            {variableNamed(u"transmitter_revision"), shown},
            {variableNamed(u"software_revision"), shown},
            {variableNamed(u"polling_address"), shown},
            {ItemReached{{u"dynamic_variables", 0, {u"SENSOR_SERIAL_NUMBER"}},
                         at(DdSourcePath::Device, 5845, 32),
                         ReferenceReason::MustBeMenuEntry},
             shown},
            {variableNamed(u"device_id"), shown},
            {variableNamed(u"universal_revision"), shown},
            {variableNamed(u"sensorTypeASCII"), shownReadOnlyFirst},
            {variableNamed(u"tag"), shown},
            {variableNamed(u"longTag"), shown},
            {variableNamed(u"descriptor"), shown},
            {variableNamed(u"message"), shown},
            {variableNamed(u"final_assembly_number"), shown},
            {variableNamed(u"date"), shownReadOnlyFirst},
            {variableNamed(u"deadZoneV"), shown},
            {variableNamed(u"measuredUpperValue"), shownReadOnlyFirst},
            {variableNamed(u"valuedUpperValue"), shownReadOnlyFirst},
            {variableNamed(u"point20mAV"), shown},
            {variableNamed(u"operatingTime"), shownReadOnlyFirst},
            {menuNamed(u"sensor_menu")},
        });
    return Obj;
}

}  // namespace dm
