// orvel_host: the command line around the data-model library.
//
//   orvel_host [--library PATH] [--trace] list
//   orvel_host [--library PATH] [--trace] describe NAME | --all
//   (and every command another file of this folder registers, see host.h)
#include "host.h"
#include "script.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <streambuf>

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

// Standard output that remembers why a write failed (a full disk, a closed pipe), so that
// the host can say so when it ends: the stream itself keeps only that it failed.
class CheckedOutput : public std::streambuf {
public:
    CheckedOutput() { setp(buffer_, buffer_ + sizeof buffer_); }
    ~CheckedOutput() override { sync(); }
    // The errno of the first write that failed; 0 when none did.
    int error() const { return error_; }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    int sync() override {
        for (const char* p = pbase(); p < pptr() && error_ == 0;) {
            const ssize_t written = ::write(STDOUT_FILENO, p, static_cast<std::size_t>(pptr() - p));
            if (written >= 0)
                p += written;
            else if (errno != EINTR)
                error_ = errno;
        }
        setp(buffer_, buffer_ + sizeof buffer_);
        return error_ == 0 ? 0 : -1;
    }

private:
    char buffer_[1 << 16];
    int error_ = 0;
};

// The command line as read: the library, whether to trace, the command and its arguments.
struct CommandLine {
    std::string library = ORVEL_DATAMODEL_LIBRARY;
    bool trace = false;
    const host::HostCommand* command = nullptr;
    host::Args args;
};

// Reads the options and the command's name into `line`; a usage status when they are wrong.
// The command checks its own arguments before it loads the library.
std::optional<int> readCommandLine(int argc, char** argv, CommandLine& line) {
    int i = 1;
    for (; i < argc && std::string_view(argv[i]).starts_with("--"); ++i) {
        const std::string_view option = argv[i];
        if (option == "--library") {
            if (i + 1 == argc || *argv[i + 1] == '\0') return usageError("--library needs a PATH");
            line.library = argv[++i];
        } else if (option == "--trace") {
            line.trace = true;
        } else {
            return usageError("unknown option '" + host::Shortened(option) + "'");
        }
    }
    if (i >= argc) return usageError("no command given");
    const std::string name = argv[i++];
    for (const host::HostCommand* c : host::Commands())
        if (name == c->name) line.command = c;
    if (!line.command) return usageError("unknown command '" + host::Shortened(name) + "'");
    for (; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--trace")
            line.trace = true;
        else
            line.args.emplace_back(argv[i]);
    }
    if (line.trace && !line.command->traces)
        return usageError(name + " has no trace: --trace goes with describe and run");
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    CommandLine line;
    if (const auto refused = readCommandLine(argc, argv, line)) return *refused;  // on stderr only
    // Standard output goes through `output` until it is handed back below: no path out of
    // main may leave std::cout on it, or the final flush at exit would reach it gone.
    CheckedOutput output;
    std::cout.rdbuf(&output);

    std::optional<host::Host> loaded;
    const host::LoadHost load = [&line, &loaded]() -> host::Host* {
        // A relative path is the caller's, not one the loader searches its folders for.
        std::error_code error;
        const auto absolute = std::filesystem::absolute(line.library, error);
        loaded.emplace(error ? line.library : absolute.string());
        if (loaded->failed()) return nullptr;
        loaded->traceOutput = line.trace;
        return &*loaded;
    };
    int status = line.command->fn(line.args, load);
    std::cout.flush();
    if (output.error() != 0) {
        host::Complain(std::string("cannot write the output: ") + std::strerror(output.error()));
        if (status == host::ExitOk) status = host::ExitFailedCall;
    }
    std::cout.rdbuf(nullptr);
    return status;
}
