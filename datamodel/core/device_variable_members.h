// The standard members of a device-variable collection: the member names of the DD
// library's device-variable template, with the description and help text that the
// template collection device_variable_0 gives each, and that every device-variable block
// collection of the model gives the members it shares with it.
//
// The names are keys as well as texts: commands, methods, menus, relations and other
// collections reach a block's variables by looking a member up by its name, so a name is
// put exactly as written here.
#pragma once

#include "core/collection_scheme.h"
#include "core/text.h"

#include <array>
#include <optional>
#include <string_view>

namespace dm {

// The 32 names: the 30 of device_variable_0 in its order, then CONFIG_UNITS and
// PROPERTIES, which only the block collections carry.
inline constexpr std::array<std::u16string_view, 32> DeviceVariableMemberName = {
    u"DIGITAL_VALUE",            u"DIGITAL_UNITS",            u"DATA_QUALITY",
    u"LIMIT_STATUS",             u"DEVICE_FAMILY_STATUS",     u"CLASSIFICATION",
    u"DEVICE_FAMILY",            u"UPPER_SENSOR_LIMIT",       u"LOWER_SENSOR_LIMIT",
    u"MINIMUM_SPAN",             u"DAMPING_VALUE",            u"SIMULATED",
    u"UPDATE_TIME_PERIOD",       u"ANALOG_VALUE",             u"PERCENT_RANGE",
    u"UPPER_RANGE_VALUE",        u"LOWER_RANGE_VALUE",        u"RANGE_UNITS",
    u"ALARM_CODE",               u"TRANSFER_FUNCTION",        u"SENSOR_SERIAL_NUMBER",
    u"TRIM_POINT_UNITS",         u"LOWER_TRIM_POINT",         u"UPPER_TRIM_POINT",
    u"TRIM_POINT_SUPPORT",       u"MINIMUM_LOWER_TRIM_POINT", u"MAXIMUM_LOWER_TRIM_POINT",
    u"MINIMUM_UPPER_TRIM_POINT", u"MAXIMUM_UPPER_TRIM_POINT", u"MINIMUM_TRIM_DIFFERENTIAL",
    u"CONFIG_UNITS",             u"PROPERTIES",
};

// The standard description of a member (the empty text for DIGITAL_VALUE); none for
// CONFIG_UNITS, PROPERTIES and any other name.
std::optional<MultiLanguageText> StandardMemberDescription(std::u16string_view member);
// The standard help of a member (the empty text for SIMULATED and UPDATE_TIME_PERIOD;
// CONFIG_UNITS has the help of DIGITAL_UNITS); none for PROPERTIES and any other name.
std::optional<MultiLanguageText> StandardMemberHelp(std::u16string_view member);

// The same texts where an item function needs one: a name without the text ends the
// description with E_UNEXPECTED.
MultiLanguageText standardDescription(std::u16string_view member);
MultiLanguageText standardHelp(std::u16string_view member);

// A member naming the variable `variable` with the standard description and help.
Member standardMember(std::u16string_view member, std::u16string_view variable);
// A member naming `variable` with its own description and the standard help.
Member standardMember(std::u16string_view member, std::u16string_view variable, MultiLanguageText description);

}  // namespace dm
