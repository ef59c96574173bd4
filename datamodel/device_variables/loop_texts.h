// Texts that the loop-output variables share with their twins of the device-variable-0
// block.
#pragma once

#include "core/text.h"

namespace dm {

// inline constexpr lets every file that includes this header use one shared constant without
// multiple-definition errors; the segments after |fr|, |de| and |kt| hold the other language
// texts.
inline constexpr MultiLanguageText LoopCurrentHelp =
    u"Analog Output Value- Value that tracks the Digital Value representation, under normal "
    u"operating modes."
    u"|fr|Valeur de sortie analogique- Valeur qui suit la repr?sentation num?rique dans les modes de "
    u"fonctionnement normaux."
    u"|de|Wert Analogausgang- Wert der direkt der digitalen Variable folgt, unter normalen "
    u"Betriebsbedingungen."
    u"|kt|.b.AO (.e.anarogusyuturyokuti) - no-maru opere-thinngu mo-dodeno dezitarutide hyouzisimasu.";

inline constexpr MultiLanguageText LoopCurrentUnit = u"mA" u"|kt|.b.mA.e.";

// Used as the label of the percent-range variable in loop_output.cpp.
inline constexpr MultiLanguageText PercentRangeLabel =
    u"PV % rnge" u"|fr|% ?chelle VP" u"|de|PV % Me?spanne" u"|kt|.b.PV %.e.rennzi";

inline constexpr MultiLanguageText PercentRangeUnit = u"%" u"|kt|%";

}  // namespace dm
