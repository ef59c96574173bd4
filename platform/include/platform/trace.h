// The debug trace sink of the entry library: it takes one ANSI text and writes nothing.
#pragma once
#include "platform/com.h"

PLATFORM_API void TraceText(const char* text) noexcept;
