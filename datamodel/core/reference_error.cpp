/*
 * Builds the reference error text from a DD position and a reason, and delivers it to the
 * component model's diagnostic sink. ReferenceErrorMessage joins the path, the padded line and
 * column and the fixed reason text, and reportReferenceError sends a finished message, passing out
 * any failing call through check.
 */
#include "core/reference_error.h"

#include "core/runtime_calls.h"

namespace dm {

std::u16string_view reasonText(ReferenceReason reason) {
    switch (reason) {
        case ReferenceReason::Nothing: return u"reference evaluates to Nothing";
        case ReferenceReason::MustBeVariable: return u"reference must evaluate to variable";
        case ReferenceReason::MustBeVariableMethod: return u"reference must evaluate to Variable";
        case ReferenceReason::MustBeVariables: return u"reference must evaluate to variables";
        case ReferenceReason::MustBeCollections: return u"reference must evaluate to collections";
        case ReferenceReason::MustBeMenuEntry:
            // The trailing blank belongs to this fixed text.
            return u"reference must evaluate to variables, menus, edit displays, or methods ";
    }
    // A value outside the enumerators gives an empty reason.
    return {};
}

namespace {

// `value` in decimal, padded with leading blanks to `width` characters.
void appendRightAligned(std::u16string& out, std::int32_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    if (digits.size() < width) out.append(width - digits.size(), u' ');
    for (char c : digits) out.push_back(static_cast<char16_t>(c));
}

}  // namespace

std::u16string ReferenceErrorMessage(const DdPosition& at, ReferenceReason reason) {
    std::u16string message(at.path);
    message += u':';
    appendRightAligned(message, at.line, 4);
    message += u',';
    appendRightAligned(message, at.column, 3);
    message += u": ";
    message += reasonText(reason);
    return message;
}

void reportReferenceError(const ComponentModelPtr& ComponentModel, std::u16string_view message) {
    ComPtr<hart::DiagnosticSink> sink;
    // Diagnostics is read on every report, so no sink is held between messages.
    check(required(ComponentModel)->get_Diagnostics(sink.put()));
    BStr text(message);
    check(required(sink)->Report(text.addr()));
}

void reportReferenceError(const ComponentModelPtr& ComponentModel, const DdPosition& at, ReferenceReason reason) {
    reportReferenceError(ComponentModel, ReferenceErrorMessage(at, reason));
}

}  // namespace dm
