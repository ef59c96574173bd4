/*
 * Reads an entry's text out of a code-table variable through the runtime, and chooses between a
 * literal description and that lookup.
 */
#include "core/code_table_text.h"

#include "core/runtime_calls.h"

namespace dm {

BStr CodeTableText(const KernelPtr& Kernel, std::u16string_view table, std::int32_t code) {
    auto ref = makeItemRef(table, hart::ItemKindVariable);
    ComPtr<IDispatch> found;
    check(required(Kernel)->GetVariable(ref.addr(), found.put()));
    auto variable = as<hart::VariableItem>(required(found));

    // The type is read from the handle's own Variable view, not from the item GetVariable
    // returned.
    ComPtr<hart::ItemHandle> handle;
    check(variable->get_Handle(handle.put()));
    auto handleView = as<hart::ItemHandle>(required(handle));

    ComPtr<IDispatch> view;
    check(handleView->get_Variable(view.put()));
    auto described = as<hart::VariableItem>(required(view));

    ComPtr<hart::VariableType> type;
    check(described->get_Type(type.put()));

    ComPtr<hart::EnumValue> entry;
    check(required(type)->get_EnumValue(code, entry.put()));
    auto value = as<hart::EnumValue>(required(entry));

    BStr text;
    check(value->get_Description(text.put()));
    return text;
}

BStr descriptionText(const KernelPtr& Kernel, const Description& description, std::int32_t code) {
    // A FromTable description looks up `code` in its table again on every call; any other
    // description is used as its literal MultiLanguageText.
    if (const auto* table = std::get_if<FromTable>(&description)) return CodeTableText(Kernel, table->table, code);
    return BStr(std::get<MultiLanguageText>(description));
}

}  // namespace dm
