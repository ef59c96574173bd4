// The response texts of the common-practice commands that the standard response texts do
// not give under the same code. The texts of codes 0, 2, 5, 6, 7, 16 and 32 to 36 are the
// standard ones (standardResponseText) and are taken from there.
//
// English first, then "|fr|", "|de|" and "|kt|" where the DD has them; accented letters
// stand as "?". One English text may carry another code or type in another command.
#pragma once

#include <string_view>

namespace dm::CommonPracticeText {

inline constexpr std::u16string_view ValueTooHigh =
    u"Value was too high|fr|Val trop haute|de|Wert war zu hoch|kt|suutiga takasugimasu";
inline constexpr std::u16string_view ValueTooLow =
    u"Value was too low|fr|Val trop basse|de|Wert w.z.niedrig|kt|suutiga hikusugimasu";
inline constexpr std::u16string_view AppliedProcessTooHigh =
    u"Applied process too high|fr|Entr?e appliqu?e trop haute|de|Anwendungsproze? zu hoch"
    u"|kt|nyuuryokutiga takasugimasu";
inline constexpr std::u16string_view NotInFixedCurrentMode =
    u"Not in fixed current mode|fr|Pas en mode courant constant|de|Stromausg.ni.auf Festwert"
    u"|kt|kotei dennryuumo-doni naltuteimasenn";
inline constexpr std::u16string_view AppliedProcessTooLow =
    u"Applied process too low|fr|Entr?e appliqu?e trop basse|de|Anwendungsproze? z.tief"
    u"|kt|nyuuryokutiga hikusugimasu";
inline constexpr std::u16string_view ExcessCorrectionAttempted = u"Excess correction attempted";
inline constexpr std::u16string_view InMultidropMode =
    u"In multidrop mode|fr|En mode multipoint|de|Multikommunikat.|kt|marutidoroltupu mo-doni naltuteimasu";
inline constexpr std::u16string_view InvalidFieldDeviceVariableCode =
    u"Invalid field device variable code|fr|Mauvais code variable d'instrument"
    u"|de|Ung?lt.Code:Feldger?te Variable|kt|mukouna fwi-rudodebaisuno koumokuko-dodesu";
inline constexpr std::u16string_view InvalidUnit =
    u"Invalid unit|fr|Mauvaise unit?|de|Ung?lt.phys.Einh|kt|mukouna tannidesu";
inline constexpr std::u16string_view ComputationalError = u"Computational error, values unchanged";
inline constexpr std::u16string_view SpanTooSmall =
    u"Span too small|fr|Etendue de mesure r?gl?e trop petite|de|Me?sp.zu klein|kt|supannwo hirogetekudasai";
inline constexpr std::u16string_view DeviceVariableNotAllowed = u"Device variable not allowed";

}  // namespace dm::CommonPracticeText
