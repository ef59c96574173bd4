// ConcentrationUnitFilter: the concentration units a unit variable offers, each only
// while its bit is set in the current value of availableUnits. The concentration,
// threshold and hysteresis unit variables all describe their entries with it.
#pragma once

#include "core/variable_scheme.h"

#include <cstdint>
#include <vector>

namespace dm {

// The largest enumeration value the filtered unit variables put, whatever bits are set:
// the sum of the six unit codes.
inline constexpr std::int32_t ConcentrationUnitMaxEnumValue = 936;

// For the bits 1, 2, 4, 8, 16 and 32 in this order: availableUnits looked up anew and
// its value And the bit tested; when set, that bit's unit entry is added.
std::vector<EnumPart> ConcentrationUnitFilter();

// The whole unit type of a filtered unit variable: Enumerated, size 1, largest value 936,
// then the filtered entries.
Enumerated ConcentrationUnits();

}  // namespace dm
