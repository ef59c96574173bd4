// orvel_host: the command line around the data-model library.
//
//   orvel_host [--library PATH] [--trace] list
//   orvel_host [--library PATH] [--trace] describe NAME | --all
//   (and every command another file of this folder registers, see host.h)
#include "host.h"

#include <cstring>
#include <iostream>

namespace {

int usage() {
    std::cerr << "usage: orvel_host [--library PATH] [--trace] COMMAND ...\ncommands:\n";
    for (const host::HostCommand* c : host::Commands()) std::cerr << "  " << c->usage << "\n";
    return host::ExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
    std::string library = ORVEL_DATAMODEL_LIBRARY;
    bool trace = false;
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
        if (std::strcmp(argv[i], "--library") == 0 && i + 1 < argc)
            library = argv[++i];
        else if (std::strcmp(argv[i], "--trace") == 0)
            trace = true;
        else
            return usage();
    }
    if (i >= argc) return usage();
    const std::string name = argv[i++];
    const host::HostCommand* command = nullptr;
    for (const host::HostCommand* c : host::Commands())
        if (name == c->name) command = c;
    if (!command) {
        host::Complain("unknown command '" + name + "'");
        return usage();
    }
    host::Args args;
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "--trace") == 0)
            trace = true;
        else
            args.emplace_back(argv[i]);
    }

    host::Host h(library);
    if (h.failed()) return host::ExitFailedCall;
    h.traceOutput = trace;
    return command->fn(h, args);
}
