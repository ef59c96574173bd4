/*
 * Loads a data-model library by path, runs its DllRegisterServer, creates the data-model object
 * and loads a session from it, keeping the first failing HRESULT in result_. reload discards the
 * session and builds a fresh one from the same model. Commands add themselves to a shared table as
 * their HostCommand objects are constructed, and Commands exposes it. Messages and trace lines
 * pass through Visible, which escapes control bytes and invalid UTF-8 as \xNN so each entry stays
 * on one line.
 */
#include "host.h"

#include "platform/class_registry.h"
#include "runtime_interfaces/hart_runtime.h"

#include <dlfcn.h>

#include <iostream>

namespace host {

namespace {

// The data-model class as the runtime creates it.
constexpr CLSID CLSID_DDDataModel = make_guid("{E99EC749-2D93-480C-B46F-B1719EFE1D23}");

// A function-local static is constructed on first use, so commands defined in other files can
// register during static initialization.
std::vector<const HostCommand*>& commandTable() {
    static std::vector<const HostCommand*> table;
    return table;
}

}  // namespace

HostCommand::HostCommand(const char* name, const char* usage, CommandFn fn, bool traces)
    : name(name), usage(usage), fn(fn), traces(traces) {
    commandTable().push_back(this);
}

const std::vector<const HostCommand*>& Commands() { return commandTable(); }

std::string HresultText(HRESULT h) { return rt::hex(h); }

std::string Visible(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    // Writes one byte as \x and two lowercase hex digits, e.g. 0x1B becomes \x1b.
    const auto escape = [&shown](unsigned char byte) {
        static constexpr char hex[] = "0123456789abcdef";
        shown += "\\x";
        shown += hex[byte >> 4];
        shown += hex[byte & 0xF];
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::size_t length = rt::Utf8Length(text.substr(i));
        // A length of 0 marks a byte that starts no valid UTF-8 sequence; it is escaped alone and
        // the scan moves on by one byte.
        if (length == 0) {
            escape(byte);
        } else if (byte == '\r' || byte == '\n' || byte == '\t') {
            shown += byte == '\r' ? "\\r" : byte == '\n' ? "\\n" : "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            escape(byte);
        } else if (byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {  // U+0080..U+009F
            escape(byte);
            escape(static_cast<unsigned char>(text[i + 1]));
        } else {
            shown += text.substr(i, length);
        }
        i += length == 0 ? 1 : length;
    }
    return shown;
}

void PrintTrace() {
    for (const std::string& line : rt::trace().lines()) std::cout << Visible(line) << "\n";
}

void Complain(const std::string& message) { std::cerr << "orvel_host: " << Visible(message) << "\n"; }

int UsageError(const std::string& message, const std::string& usage) {
    Complain(message);
    std::cerr << usage << "\n";
    return ExitUsage;
}

Host::Host(const std::string& libraryPath) {
    const auto registerServer =
        reinterpret_cast<DllRegisterServerFn>(LoadServerExport(libraryPath.c_str(), "DllRegisterServer"));
    // Each step stores its result in result_ and returns on failure, so later steps are never
    // tried.
    if (!registerServer) {
        // The loader's own words: a missing file, a missing dependency, no such export.
        const char* reason = dlerror();
        Complain("cannot load the data-model library " + libraryPath + (reason ? std::string(": ") + reason : ""));
        result_ = CO_E_DLLNOTFOUND;
        return;
    }
    if (FAILED(result_ = registerServer())) {
        Complain("DllRegisterServer of " + libraryPath + " failed with " + HresultText(result_));
        return;
    }
    if (FAILED(result_ = CoCreateInstance(CLSID_DDDataModel, &model_))) {
        Complain("creating DDDataModel failed with " + HresultText(result_));
        return;
    }
    if (FAILED(result_ = reload())) Complain("registering the items failed with " + HresultText(result_));
}

HRESULT Host::reload() {
    // The old session is destroyed before the new one is built.
    session_.reset();
    session_.emplace();
    return session_->load(model_.get());
}

Host::~Host() {
    // The session is released before the model it was loaded from.
    session_.reset();
    model_ = nullptr;
}

ComPtr<rt::ItemHandleObject> Host::find(std::string_view name) const {
    return session_->items()->find(rt::u16(name));
}

}  // namespace host
