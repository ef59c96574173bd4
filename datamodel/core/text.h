// The one text form of the data model for everything meant for people: labels, helps,
// unit texts, descriptions, prompts and choice lists.
//
// A MultiLanguageText is one UTF-16 string: the English text first, then for each
// further language "|", the language code, "|" and the text in that language, with no
// other separator ("Tag|fr|R?f?rence|de|Instr.kennzeichen|kt|tagu"). Codes are "fr",
// "de", "kt" (romanised Japanese, Latin passages between ".b." and ".e."), "ru" and
// "ru zz" (a second Russian segment repeating "ru"). The data model hands a text to the
// runtime whole: it never splits it, never picks a language and never alters a text it
// reads back from the runtime.
//
// Texts are literals of the item function that uses them. A text kept in several parts
// is written as adjacent literals (u"..." u"..."), which the compiler joins with nothing
// between them, so the value passed is exactly the joined text.
#pragma once

#include <string_view>

namespace dm {

using MultiLanguageText = std::u16string_view;

}  // namespace dm
