// Texts that several standard methods show, each quoted as the DD stores it.
#pragma once

#include <string_view>

namespace dm::method_texts {

// Each text is the default wording followed by language-tagged pairs separated by |; loop_test
// passes it through fromDictionary before showing it.
inline constexpr std::u16string_view LoopWarning =
    u"WARN-Loop should be removed from automatic control|fr|ATTENTION- Sortir la boucle du mode automatique|de|"
    u"WARNUNG-Automat. Steuerg. sollte abgeschaltet werd|kt|.b.WARN .e.ru-puno o-tokonntoro-ruwo kaizyositekudasai";

// loop_test shows it for a delay of 2 before aborting on a command 40 response code other than 0,
// 3 or 4.
inline constexpr std::u16string_view AbortingDueToLastError =
    u"Aborting method due to last error|fr|Abandon d? ? la derni?re erreur|de|Abbruch Vorgang wg. letzt. "
    u"Fehler|kt|era-niyori tyuusisimasita";

inline constexpr std::u16string_view LoopMayBeReturned =
    u"NOTE-Loop may be returned to automatic control|fr|NOTA- La boucle peut ?tre remise en mode automatique|de|"
    u"HINWEIS- Autom. Steuerg ev. wieder einschalten|kt|.b.NOTE - .e.ru-puwo o-tokonntoro-runi modositekudasai";

}  // namespace dm::method_texts
