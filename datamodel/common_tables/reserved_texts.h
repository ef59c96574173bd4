// The four reserved code texts that close many HART common tables (as a rule under the
// codes 250 to 253), always with the same French, German and romanised Japanese segments.
#pragma once

#include "core/text.h"

namespace dm {

inline constexpr MultiLanguageText kNotUsed = u"Not used|fr|Non utilis?|de|Nicht verwendet|kt|siyousinai";
inline constexpr MultiLanguageText kNone = u"None|fr|N?ant|de|Kein|kt|nasi";
inline constexpr MultiLanguageText kUnknown = u"Unknown|fr|Inconnu|de|Unbekannt|kt|mikakuninn";
inline constexpr MultiLanguageText kSpcl = u"Spcl|fr|Sp?cial|de|Sonder|kt|supesyaru";

}  // namespace dm
