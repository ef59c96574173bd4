// The host's `list` and `describe` commands.
#include "host.h"

#include <iostream>

namespace host {

namespace {

int List(Host& host, const Args& args) {
    if (!args.empty()) {
        Complain("list takes no arguments");
        return ExitUsage;
    }
    std::size_t position = 0;
    for (const auto& handle : host.session().items()->handles) {
        const auto ref = handle->reference();
        std::cout << ++position << "\t" << rt::utf8(rt::RefName(ref.get())) << "\t" << rt::RefKind(ref.get()) << "\n";
    }
    return ExitOk;
}

// Runs the Compute* operation of the item's kind and prints the item as the runtime now
// holds it with the diagnostics reported meanwhile and the HRESULT (or, with --trace, the
// calls made). Returns the operation's HRESULT.
HRESULT describeOne(Host& host, const ComPtr<rt::ItemHandleObject>& handle) {
    const auto ref = handle->reference();
    const std::u16string name = rt::RefName(ref.get());
    const std::size_t reportedBefore = host.session().diagnostics().size();
    rt::trace().clear();
    const HRESULT h = host.session().describe(rt::RefKind(ref.get()), name);
    if (host.traceOutput) {
        for (const std::string& line : rt::trace().lines()) std::cout << line << "\n";
    } else {
        nlohmann::ordered_json out = rt::ToJson(handle->item.get());
        nlohmann::ordered_json diagnostics = nlohmann::ordered_json::array();
        const auto& messages = host.session().diagnostics();
        for (std::size_t i = reportedBefore; i < messages.size(); ++i) diagnostics.push_back(rt::utf8(messages[i]));
        out["diagnostics"] = std::move(diagnostics);
        out["hresult"] = HresultText(h);
        std::cout << out.dump() << "\n";
    }
    if (FAILED(h)) Complain("describing " + rt::utf8(name) + " failed with " + HresultText(h));
    return h;
}

int Describe(Host& host, const Args& args) {
    if (args.size() != 1) {
        Complain("describe takes one item name or --all");
        return ExitUsage;
    }
    if (args[0] == "--all") {
        bool failed = false;
        const auto handles = host.session().items()->handles;  // describing may not change them
        for (const auto& handle : handles) failed |= FAILED(describeOne(host, handle));
        return failed ? ExitFailedCall : ExitOk;
    }
    const auto handle = host.find(args[0]);
    if (!handle) {
        Complain("no item named '" + args[0] + "' is registered");
        return ExitUsage;
    }
    return FAILED(describeOne(host, handle)) ? ExitFailedCall : ExitOk;
}

const HostCommand listCommand{"list", "list                 every registered item: position, name, kind", &List};
const HostCommand describeCommand{"describe", "describe NAME|--all  the item as the runtime holds it, as JSON",
                                  &Describe};

}  // namespace

}  // namespace host
