// Describing one command as the runtime asks for it: the data model's own command
// dispatch (DispatchCmdAttrs) over the command item registered in a session.
#pragma once

#include "core/dispatch.h"
#include "runtime/runtime.h"

#include <string>

namespace rt_test {

// Describes the session's registered command `name`; the HRESULT of the description.
inline HRESULT DescribeCommand(rt::Session& session, const std::string& name) {
    auto kernel = session.kernel();
    auto model = session.componentModel();
    dm::CommandItemPtr obj(session.itemAs<rt::CommandItemObject>(hart::ItemKindCommand, name));
    BStr itemName(rt::u16(name));
    BSTR raw = itemName.get();
    return com_boundary([&] { dm::DispatchCmdAttrs(kernel, model, raw, obj); });
}

}  // namespace rt_test
