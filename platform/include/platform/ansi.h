// Conversion between UTF-16 and the system's ANSI code page, Windows-1252, as the Win32
// conversions do it: a character the code page cannot represent becomes '?'.
#pragma once
#include "platform/com.h"

#include <string>
#include <string_view>

// Each UTF-16 unit becomes one byte; units outside the code page become '?'.
PLATFORM_API std::string ToAnsi(std::u16string_view text);
// Each byte becomes one UTF-16 unit.
PLATFORM_API std::u16string FromAnsi(std::string_view text);
