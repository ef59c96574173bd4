// The host's `list` and `describe` commands.
#include "host.h"
#include "script.h"

#include <iostream>

namespace host {

namespace {

// The item kinds by the names the runtime gives them.
std::string KindName(std::int32_t kind) {
    // Kinds the switch does not name are printed as their number.
    switch (kind) {
        case hart::ItemKindVariable: return "variable";
        case hart::ItemKindCommand: return "command";
        case hart::ItemKindMenu: return "menu";
        case hart::ItemKindEditDisplay: return "edit display";
        case hart::ItemKindMethod: return "method";
        case hart::ItemKindUnitRelation: return "relation";
        case hart::ItemKindReferenceArray: return "array";
        case hart::ItemKindCollection: return "collection";
        default: return std::to_string(kind);
    }
}

int List(const Args& args, const LoadHost& load) {
    // Checked before loading, so a usage error never loads the library.
    if (!args.empty()) return UsageError("list takes no arguments, not '" + Shortened(args[0]) + "'", "usage: list");
    Host* host = load();
    if (!host) return ExitFailedCall;
    std::size_t position = 0;
    // Positions are 1-based in the session's handle order; names pass through Visible so control
    // bytes cannot break the tab-separated line.
    for (const auto& handle : host->session().items()->handles) {
        const auto ref = handle->reference();
        std::cout << ++position << "\t" << Visible(rt::utf8(rt::RefName(ref.get()))) << "\t"
                  << KindName(rt::RefKind(ref.get())) << "\n";
    }
    return ExitOk;
}

// Runs the Compute* operation of the item's kind and prints the item as the runtime now
// holds it with the diagnostics reported meanwhile and the HRESULT (or, with --trace, the
// calls made). Returns the operation's HRESULT.
HRESULT describeOne(Host& host, const ComPtr<rt::ItemHandleObject>& handle) {
    const auto ref = handle->reference();
    const std::u16string name = rt::RefName(ref.get());
    // Remembered so that only the diagnostics reported during this describe are printed.
    const std::size_t reportedBefore = host.session().diagnostics().size();
    // Cleared first so --trace shows only this item's calls.
    rt::trace().clear();
    const HRESULT h = host.session().describe(rt::RefKind(ref.get()), name);
    if (host.traceOutput) {
        PrintTrace();
    } else {
        nlohmann::ordered_json out = rt::ToJson(handle->item.get());
        nlohmann::ordered_json diagnostics = nlohmann::ordered_json::array();
        const auto& messages = host.session().diagnostics();
        for (std::size_t i = reportedBefore; i < messages.size(); ++i) diagnostics.push_back(rt::utf8(messages[i]));
        out["diagnostics"] = std::move(diagnostics);
        out["hresult"] = HresultText(h);
        std::cout << out.dump() << "\n";
    }
    // Printed to stderr after the item's output, which is written either way.
    if (FAILED(h)) Complain("describing " + rt::utf8(name) + " failed with " + HresultText(h));
    return h;
}

int Describe(const Args& args, const LoadHost& load) {
    static const std::string usage = "usage: describe NAME|--all";
    if (args.empty()) return UsageError("describe needs an item name or --all", usage);
    if (args.size() > 1) return UsageError("unexpected argument '" + Shortened(args[1]) + "' after " + Shortened(args[0]), usage);
    Host* host = load();
    if (!host) return ExitFailedCall;
    // Describes every item and keeps going after a failure; any failure gives ExitFailedCall.
    if (args[0] == "--all") {
        bool failed = false;
        // Iterates a copy of the handle list, so the loop does not walk the session's own list
        // while describing.
        const auto handles = host->session().items()->handles;  // describing may not change them
        for (const auto& handle : handles) failed |= FAILED(describeOne(*host, handle));
        return failed ? ExitFailedCall : ExitOk;
    }
    const auto handle = host->find(args[0]);
    // An unknown name is a usage error, not a failed call.
    if (!handle) {
        Complain("no item named '" + Shortened(args[0]) + "' is registered");
        return ExitUsage;
    }
    return FAILED(describeOne(*host, handle)) ? ExitFailedCall : ExitOk;
}

// Constructing these objects registers them in the host's command table; the last argument is the
// command's traces flag, set for describe only.
const HostCommand listCommand{"list", "list                 every registered item: position, name, kind", &List,
                              false};
const HostCommand describeCommand{"describe", "describe NAME|--all  the item as the runtime holds it, as JSON",
                                  &Describe, true};

}  // namespace

}  // namespace host
