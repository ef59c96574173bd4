// The script of `run`: what the user and the device answer while a DD method runs, read
// from JSON and checked before anything runs. README.md documents its keys; every other
// key, and every value outside the range of what it is stored into, is refused with a
// ScriptError that names the key, the value and what was expected.
#pragma once

#include "runtime/runtime.h"

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A script as read, not yet applied to a session.
struct Script {
    // Stand-in collections and arrays, in the order the script gives them.
    std::vector<std::pair<std::string, std::vector<rt::Session::Member>>> collections;
    std::vector<std::pair<std::string, std::vector<rt::Session::Element>>> arrays;
    // Current values of registered variables before the run.
    std::vector<std::pair<std::string, Variant>> variables;
    // Item ids VarId gives, by variable name.
    std::vector<std::pair<std::string, std::int16_t>> varIds;
    // Acknowledgements, choices, values, sends, more_status and abort_after_step.
    rt::MethodScript method;
    // HART commands for which some answer gave a device-status byte.
    std::set<std::int32_t> deviceStatusGiven;
    bool inAbort = false;
};

// No script section nests deeper than this (more_status: object, list, answer, bytes).
inline constexpr int MaxScriptDepth = 8;

// The most a script file may hold (2 MiB): several times what the largest real script
// needs (a few hundred kilobytes), and small enough that any script within it, a list of
// a million numbers say, is read and checked in a fraction of a second.
inline constexpr std::size_t MaxScriptBytes = std::size_t{2} << 20;

// Why a script file could not be read ("No such file or directory").
struct ScriptFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the script file at `path`, whatever it is (regular file, pipe, device): throws
// ScriptFileError when it cannot be opened or read, or as soon as it holds more than
// MaxScriptBytes.
std::string ReadScriptFile(const std::string& path);

// Reads a script from its JSON text; throws ScriptError on anything the README does not
// describe. Reading takes time linear in the text's length (n log n in the keys of one
// object).
Script ReadScript(std::string_view text);

// Sets up the session for a run: registers the stand-in collections and arrays, sets the
// variables' values and moves the answers (script.method) to the method context. Throws
// ScriptError when the script names a variable the session does not have (then nothing
// is set up).
void ApplyScript(rt::Session& session, Script& script);

// `text` cut to at most `max` bytes (on a UTF-8 character boundary), with "..." when cut.
std::string Shortened(std::string_view text, std::size_t max = 60);

}  // namespace host
