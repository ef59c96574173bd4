// The fixed enumerations of a device-variable block's status and identity variables,
// the same in every block of the model: process data quality, limit status, family
// status (also the properties), classification, device family, trim-point support and
// whether the value is simulated.
#pragma once

#include "core/variable_scheme.h"

#include <vector>

namespace dm {

extern const std::vector<EnumPart> DataQualityEntries;
extern const std::vector<EnumPart> LimitStatusEntries;
extern const std::vector<EnumPart> FamilyStatusEntries;
extern const std::vector<EnumPart> ClassificationEntries;
extern const std::vector<EnumPart> FamilyEntries;
extern const std::vector<EnumPart> TrimPointSupportEntries;
extern const std::vector<EnumPart> SimulatedEntries;

}  // namespace dm
