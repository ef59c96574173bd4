/*
 * Builds the concentration unit enumeration, whose six entries each appear only while their bit of
 * availableUnits is set.
 */
#include "device_variables/concentration_unit_filter.h"

namespace dm {

std::vector<EnumPart> ConcentrationUnitFilter() {
    // For example, if availableUnits is 5, bits 1 and 4 are set, so only %vol (149) and ppb (169)
    // are offered.
    return {
        When{bitOfWholeValue(u"availableUnits", 1), {Entry{149, u"%vol" u"|ru|%об.д"}}},
        When{bitOfWholeValue(u"availableUnits", 2), {Entry{139, u"ppm"}}},
        When{bitOfWholeValue(u"availableUnits", 4), {Entry{169, u"ppb"}}},
        When{bitOfWholeValue(u"availableUnits", 8), {Entry{161, u"%LEL" u"|ru|%НКПР"}}},
        When{bitOfWholeValue(u"availableUnits", 16), {Entry{171, u"mg/m3" u"|ru|мг/м3"}}},
        When{bitOfWholeValue(u"availableUnits", 32), {Entry{147, u"ug/m3" u"|ru|мкг/м3"}}},
    };
}

Enumerated ConcentrationUnits() {
    // The max of 936 is a constant. It stays the same whichever bits are set.
    return Enumerated{.size = 1, .max = ConcentrationUnitMaxEnumValue, .entries = ConcentrationUnitFilter()};
}

}  // namespace dm
