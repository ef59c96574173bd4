// Texts read from a code-table variable at the moment another item is described: the
// description that the table's entry of one code holds.
#pragma once

#include "core/item_function.h"
#include "core/text.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace dm {

// The description of `code` in the code-table variable named `table`, looked up anew
// through Kernel on every call: a new ItemRef (table, Variable), Kernel.GetVariable,
// VariableItem.Handle, ItemHandle.Variable, VariableItem.Type, VariableType.EnumValue at
// the code, EnumValue.Description. A step that fails or yields no object ends the call
// with a failure (ComError): E_POINTER for a missing object, E_NOINTERFACE for an object
// of the wrong kind.
BStr CodeTableText(const KernelPtr& Kernel, std::u16string_view table, std::int32_t code);

// A description taken from a code table: the text that `table` holds for the entry's own
// value (or the bit's own mask).
struct FromTable {
    std::u16string_view table;
};

// The description of an enumeration entry or a bit: a literal text or one from a table.
using Description = std::variant<MultiLanguageText, FromTable>;

// The text a description stands for, for the entry of value `code`.
BStr descriptionText(const KernelPtr& Kernel, const Description& description, std::int32_t code);

}  // namespace dm
