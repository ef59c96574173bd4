// The text scans of the device-type catalogue merge. All texts are ANSI, compared byte
// by byte, and every scan stays inside its text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dtm {

inline constexpr std::string_view DeviceTypeOpeningTag = "<fdt:DtmDeviceType";
inline constexpr std::string_view DeviceTypeClosingTag = "</fdt:DtmDeviceType>";

// First position at or after `start` where `pattern` occurs.
std::optional<std::size_t> FindSubstring(std::size_t start, std::string_view text, std::string_view pattern);
// Last position not later than text length - pattern length - `endOffset` where it occurs.
std::optional<std::size_t> FindLastSubstring(std::size_t endOffset, std::string_view text, std::string_view pattern);
// First position of a device-type element's opening tag: the tag followed by the end of
// the text, whitespace, '>' or '/'.
std::optional<std::size_t> FindDeviceTypeElement(std::string_view answer);
// Appends a later answer's device types to the merged text: everything up to and
// including the merged text's last closing tag, then the answer from its first opening
// tag. Without either tag the merged text stays as it is.
void SpliceDeviceTypes(std::string& merged, std::string_view answer);

}  // namespace dtm
