// Reference error messages: the one text format and the one report path through which
// the whole model (commands, arrays, unit relations, menus, collections, method bodies)
// tells the runtime's DiagnosticSink that a DD reference did not resolve.
//
// A message reads "<DdSourcePath>:<line, 4 wide>,<column, 3 wide>: <reason>", e.g.
//   C:\\Orvel_v14_tulo\\import\\Orvel_UNIV5_rev1.DDL: 793,116: reference evaluates to Nothing
#pragma once

#include "core/item_function.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dm {

// The DD source file a reference stands in, as the message names it. Each path
// separator is stored as two backslash characters.
namespace DdSourcePath {
// The universal commands.
inline constexpr std::u16string_view Universal = uR"(C:\\Orvel_v14_tulo\\import\\Orvel_UNIV5_rev1.DDL)";
// The common-practice commands and the device-variable trim reset method.
inline constexpr std::u16string_view CommonPractice = uR"(C:\\Orvel_v14_tulo\\import\\Orvel_COMMON7_rev1.DDL)";
// The loop test and leaving fixed current mode.
inline constexpr std::u16string_view CommonPracticeMethods = uR"(C:\\Orvel_v14_tulo\\import\\Orvel_CMN7_2_rev1.DDL)";
// The device's own DD: its arrays, relations, collections, menus, commands and methods.
inline constexpr std::u16string_view Device = uR"(dd\\Orvel_DTM_v1)";
}  // namespace DdSourcePath

// Why a reference failed; each reason is one fixed text of the message.
enum class ReferenceReason {
    Nothing,                 // "reference evaluates to Nothing"
    MustBeVariable,          // "reference must evaluate to variable"   (command data items)
    MustBeVariableMethod,    // "reference must evaluate to Variable"   (method bodies)
    MustBeVariables,         // "reference must evaluate to variables"  (unit relations)
    MustBeCollections,       // "reference must evaluate to collections"
    MustBeMenuEntry,         // "reference must evaluate to variables, menus, edit displays, or methods "
};

std::u16string_view reasonText(ReferenceReason reason);

// Where a reference stands in the DD source.
struct DdPosition {
    std::u16string_view path;
    std::int32_t line = 0;
    std::int32_t column = 0;
};

// The whole message text for a reference at `at` that failed for `reason`. The line is
// right-aligned in four characters, the column in three (wider numbers are written whole).
std::u16string ReferenceErrorMessage(const DdPosition& at, ReferenceReason reason);

// Sends one message: ComponentModel.Diagnostics is read anew, then DiagnosticSink.Report.
// A failing call (or a model without a sink) ends the operation with ComError.
void reportReferenceError(const ComponentModelPtr& ComponentModel, std::u16string_view message);
void reportReferenceError(const ComponentModelPtr& ComponentModel, const DdPosition& at, ReferenceReason reason);

}  // namespace dm
