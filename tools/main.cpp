// orvel_host: the command line around the data-model library.
//
//   orvel_host [--library PATH] [--trace] list
//   orvel_host [--library PATH] [--trace] describe NAME | --all
//   (and every command another file of this folder registers, see host.h)
#include "host.h"
#include "script.h"

#include <filesystem>
#include <iostream>

namespace {

int usage() {
    std::cerr << "usage: orvel_host [--library PATH] [--trace] COMMAND ...\ncommands:\n";
    for (const host::HostCommand* c : host::Commands()) std::cerr << "  " << c->usage << "\n";
    return host::ExitUsage;
}

int usageError(const std::string& message) {
    host::Complain(message);
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    std::string library = ORVEL_DATAMODEL_LIBRARY;
    bool trace = false;
    int i = 1;
    for (; i < argc && std::string_view(argv[i]).starts_with("--"); ++i) {
        const std::string_view option = argv[i];
        if (option == "--library") {
            if (i + 1 == argc) return usageError("--library needs a PATH");
            library = argv[++i];
        } else if (option == "--trace") {
            trace = true;
        } else {
            return usageError("unknown option '" + host::Shortened(option) + "'");
        }
    }
    if (i >= argc) return usageError("no command given");
    const std::string name = argv[i++];
    const host::HostCommand* command = nullptr;
    for (const host::HostCommand* c : host::Commands())
        if (name == c->name) command = c;
    if (!command) return usageError("unknown command '" + host::Shortened(name) + "'");
    host::Args args;
    for (; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--trace")
            trace = true;
        else
            args.emplace_back(argv[i]);
    }
    if (trace && !command->traces) return usageError(name + " has no trace: --trace goes with describe and run");

    // A relative path is the caller's, not one the loader searches its folders for.
    std::error_code error;
    const auto absolute = std::filesystem::absolute(library, error);
    host::Host h(error ? library : absolute.string());
    if (h.failed()) return host::ExitFailedCall;
    h.traceOutput = trace;
    return command->fn(h, args);
}
