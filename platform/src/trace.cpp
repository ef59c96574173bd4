#include "platform/trace.h"

// Release builds keep the trace calls but send the texts nowhere.
PLATFORM_API void TraceText(const char*) noexcept {}
