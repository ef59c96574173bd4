// A JSON view of a runtime item object as the runtime holds it (for the host's describe).
// Keys follow the runtime's attribute names; attributes never put are absent; a VARIANT
// reads {"vt": "I2", "value": 1}, an ItemRef {"name": ..., "kind": ...}.
#pragma once

#include "platform/com.h"

#include <nlohmann/json.hpp>

namespace rt {

nlohmann::ordered_json ToJson(IUnknown* object);
nlohmann::ordered_json ToJson(const VARIANT& value);

}  // namespace rt
