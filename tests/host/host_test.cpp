// The command-line host as a user meets it: each test starts the built orvel_host with
// small scripts in a scratch folder and checks its exit status, stdout and stderr.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORVEL_SANITIZED
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ORVEL_SANITIZED)
// Runs under AddressSanitizer, detected through GCC's __SANITIZE_ADDRESS__ or Clang's
// __has_feature, get a wider processor-time budget in ScriptAtTheSizeBoundIsReadFast.
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

// status keeps -1 only until a run sets it; host() always overwrites it with the exit code or 128
// plus the signal.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// The file is read in binary, so escapes and bytes that are not UTF-8 come back exactly as
// written. A file that cannot be opened yields an empty string.
std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The README's script: it runs every standard method to a normal end.
const std::string StandardScript = R"({
  "collections": {
    "currentConcentration_collection": {
      "ANALOG_VALUE": "loop_current",
      "LOWER_TRIM_POINT": "currentConcentrationLTP",
      "UPPER_TRIM_POINT": "currentConcentrationUTP",
      "TRIM_POINT_UNITS": "currentConcentrationUnits"
    }
  },
  "arrays": {
    "dynamic_variables": {"0": "currentConcentration_collection"},
    "transmitter_variables": {"0": "currentConcentration_collection"}
  },
  "variables": {"currentConcentrationLTP": 0.5, "currentConcentrationUTP": 100.0},
  "choices": [0, 6],
  "values": [0],
  "sends": {"40": [0], "41": [0], "42": [0], "80": [0], "83": [0]},
  "more_status": [{"status": [32, 0], "data": [0]}, {"status": [0, 0], "data": [34]}]
})";

// The README's script with some sections replaced.
std::string standardWith(const std::string& sections) {
    // The script is cut at its last '}' and the new sections are appended. With
    // "\"abort_after_step\": 3", the text ends ..."data": [34]}], "abort_after_step": 3}. A
    // section the script already has would appear twice and be refused as a repeated key.
    return StandardScript.substr(0, StandardScript.rfind('}')) + ", " + sections + "}";
}

class HostTest : public ::testing::Test {
protected:
    // mkdtemp replaces the XXXXXX in place, hence the writable name.data(). The suite shares this
    // one folder, and TearDownTestSuite removes it with every file in it.
    static void SetUpTestSuite() {
        std::string name = (fs::temp_directory_path() / "orvel_host_test_XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(name.data()));
        dir_ = name;
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    // Writes a script into the scratch folder; returns its path.
    static std::string script(const std::string& name, const std::string& text) {
        // Any file of the same name is overwritten, so tests can reuse "script.json" and
        // "bound.json".
        const fs::path file = dir_ / name;
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    // Runs the host with these arguments (shell words), its output into `output` when one
    // is given. A sanitizer's report is a failure whatever the exit status.
    static Outcome host(const std::string& args, const std::string& output = "") {
        // args are pasted into a shell command unquoted, which lets cases pass $(printf ...) words
        // carrying control bytes. stdin comes from /dev/null so the host never waits for input.
        const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
        const std::string command = std::string(ORVEL_HOST) + " " + args + " >" +
                                    (output.empty() ? out.string() : output) + " 2>" + err.string() + " </dev/null";
        // The old stdout file is removed first, so a run that writes to `output` instead, or never
        // creates the file, reads back as empty rather than as the previous run's output.
        fs::remove(out);
        const int raw = std::system(command.c_str());
        Outcome o;
        // Like a shell, a host killed by a signal is reported as 128 plus the signal number, so a
        // crash never looks like a normal exit code.
        o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        o.out = fs::exists(out) ? contents(out) : "";
        o.err = contents(err);
        // A sanitizer's or undefined-behaviour report fails the test even when the exit status is
        // what the caller expected.
        EXPECT_EQ(std::string::npos, o.err.find("Sanitizer")) << o.err;
        EXPECT_EQ(std::string::npos, o.err.find("runtime error:")) << o.err;
        return o;
    }

    static Outcome run(const std::string& method, const std::string& scriptText) {
        return host("run " + method + " --script " + script("script.json", scriptText));
    }

    // The registered methods, from `list`.
    static std::vector<std::string> methods() {
        // Each line of `list` has the form "index\tname\tkind", e.g. "636\ttable_of_gases\tarray".
        // The name lies between the first and the last tab, so only method rows are kept.
        std::vector<std::string> names;
        std::istringstream lines(host("list").out);
        for (std::string line; std::getline(lines, line);) {
            const auto tab = line.find('\t'), kind = line.rfind('\t');
            if (line.substr(kind + 1) == "method") names.push_back(line.substr(tab + 1, kind - tab - 1));
        }
        return names;
    }

    static fs::path dir_;
};
// Definition of the static folder path, filled in by SetUpTestSuite.
fs::path HostTest::dir_;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// Trailing newlines are skipped before the last line is searched. For "a\nb\n\n", end is 2 and
// begin is 1, giving "b"; text that is empty or all newlines gives "".
std::string lastLine(const std::string& text) {
    const auto end = text.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    const auto begin = text.rfind('\n', end);
    return text.substr(begin == std::string::npos ? 0 : begin + 1, end - (begin == std::string::npos ? 0 : begin + 1) + 1);
}

// ---------------------------------------------------------------------------
// The command line
// ---------------------------------------------------------------------------
struct CommandLineCase {
    std::string name;
    std::string args;
    int status;
    // Only checked to appear somewhere in stderr, not to match it whole.
    std::string message;  // a part of stderr
};
// Prints only the arguments, so a failing case shows the command line that was given.
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.args; }

class CommandLine : public HostTest, public ::testing::WithParamInterface<CommandLineCase> {};

// (c & 0xE0) == 0 picks bytes 0x00 to 0x1F, and 0x7F is added. Bytes from 0x80 up keep high bits
// whether char is signed or not, so UTF-8 text is not counted. Newline is allowed as the line
// separator.
bool hasControlCharacters(const std::string& lines) {
    return std::any_of(lines.begin(), lines.end(), [](char c) { return (c != '\n' && (c & 0xE0) == 0) || c == 0x7F; });
}

// A usage error must name its cause on stderr without raw control bytes and must print nothing on
// stdout.
TEST_P(CommandLine, NamesWhatIsWrong) {
    const Outcome o = host(GetParam().args);
    EXPECT_EQ(GetParam().status, o.status) << o.err;
    EXPECT_TRUE(contains(o.err, GetParam().message)) << o.err;
    EXPECT_FALSE(hasControlCharacters(o.err)) << o.err;
    EXPECT_EQ("", o.out);
}

// 300 characters, of which the message echoes the first 60 followed by "...".
const std::string LongName(300, 'x');

// Each case's name becomes its test name. The library cases show that the command line is checked
// first: a usage error exits 2 even when the library is missing.
INSTANTIATE_TEST_SUITE_P(
    Host, CommandLine,
    ::testing::Values(
        CommandLineCase{"NoCommand", "", 2, "no command given"},
        CommandLineCase{"UnknownCommand", "frobnicate", 2, "unknown command 'frobnicate'"},
        CommandLineCase{"LibraryWithoutPath", "--library", 2, "--library needs a PATH"},
        CommandLineCase{"UnknownOption", "--bogus list", 2, "unknown option '--bogus'"},
        CommandLineCase{"TraceOfList", "--trace list", 2, "list has no trace"},
        CommandLineCase{"ListWithArgument", "list extra", 2, "list takes no arguments, not 'extra'"},
        CommandLineCase{"DescribeWithoutName", "describe", 2, "describe needs an item name or --all"},
        CommandLineCase{"DescribeTwoNames", "describe read_pv other", 2, "unexpected argument 'other'"},
        CommandLineCase{"UnknownLongName", "describe " + LongName, 2,
                        "no item named '" + LongName.substr(0, 60) + "...' is registered"},
        CommandLineCase{"RunWithoutScript", "run loop_test", 2, "run needs --script FILE"},
        CommandLineCase{"ScriptWithoutFile", "run loop_test --script", 2, "--script needs a FILE"},
        CommandLineCase{"RunTwoMethods", "run loop_test other --script x", 2, "unexpected argument 'other'"},
        CommandLineCase{"MissingScript", "run loop_test --script /nonexistent/script.json", 2,
                        "cannot read the script /nonexistent/script.json: No such file or directory"},
        CommandLineCase{"UnreadableScript", "run loop_test --script /proc/self/mem", 2,
                        "cannot read the script /proc/self/mem: Input/output error"},
        CommandLineCase{"ScriptPastTheBound", "run loop_test --script /dev/zero", 2,
                        "cannot read the script /dev/zero: it holds more than 2097152 bytes"},
        CommandLineCase{"MissingLibrary", "--library /nonexistent/lib.so list", 1,
                        "cannot load the data-model library /nonexistent/lib.so: /nonexistent/lib.so: cannot open"},
        CommandLineCase{"EmptyLibrary", "--library '' list", 2, "--library needs a PATH"},
        // The command line is checked before the library is loaded.
        CommandLineCase{"UsageErrorWithMissingLibrary", "--library /nonexistent/lib.so list extra", 2,
                        "list takes no arguments, not 'extra'"},
        CommandLineCase{"ScriptErrorWithMissingLibrary", "--library /nonexistent/lib.so run m --script /nonexistent", 2,
                        "cannot read the script /nonexistent: No such file or directory"},
        // Names echoed with their control characters and bytes that are not UTF-8 shown.
        CommandLineCase{"CommandWithEscape", R"sh("$(printf 'frob\033[2J')")sh", 2, "unknown command 'frob\\x1b[2J'"},
        CommandLineCase{"OptionWithEscape", R"sh("$(printf '%s\033' --bogus)" list)sh", 2, "unknown option '--bogus\\x1b'"},
        CommandLineCase{"ItemNameOfTwoLines", R"sh(describe "$(printf 'read_pv\r\nx\377')")sh", 2,
                        "no item named 'read_pv\\r\\nx\\xff' is registered"},
        CommandLineCase{"MethodNameWithEscape", R"sh(run "$(printf 'm\033')" --script /dev/null)sh", 2,
                        "no method named 'm\\x1b' is registered"},
        // A name that is not valid UTF-8 (here overlong forms of "a" and "s") names nothing.
        CommandLineCase{"ItemNameOverlong", R"sh(describe "$(printf 're\301\241d_pv')")sh", 2,
                        "no item named 're\\xc1\\xa1d_pv' is registered"},
        CommandLineCase{"MethodNameOverlong", R"sh(run "$(printf 'loop_te\301\263t')" --script /dev/null)sh", 2,
                        "no method named 'loop_te\\xc1\\xb3t' is registered"}),
    [](const auto& info) { return info.param.name; });

// The first listed item is number 1 and is a variable; the last is item 636. Kinds are matched
// with their tab and newline so that a name cannot match by accident.
TEST_F(HostTest, ListsEveryItemWithItsKindByName) {
    const Outcome o = host("list");
    ASSERT_EQ(0, o.status) << o.err;
    std::istringstream lines(o.out);
    std::string first;
    std::getline(lines, first);
    EXPECT_TRUE(first.starts_with("1\t")) << first;
    EXPECT_TRUE(first.ends_with("\tvariable")) << first;
    for (const char* kind : {"\tcommand\n", "\tmenu\n", "\tmethod\n", "\tarray\n", "\tcollection\n", "\trelation\n"})
        EXPECT_TRUE(contains(o.out, kind)) << kind;
    EXPECT_EQ("636\ttable_of_gases\tarray", lastLine(o.out));
}

// ---------------------------------------------------------------------------
// Scripts the host refuses before anything runs
// ---------------------------------------------------------------------------
struct BadScript {
    std::string name;
    std::string script;
    // Only the message's beginning is compared, so a case may stop at "expected" or at the
    // offending key.
    std::string message;  // what follows "bad script FILE: "
};
// The argument is cut at 60 characters because the deep-nesting scripts are over 200,000 bytes
// long.
void PrintTo(const BadScript& c, std::ostream* os) {
    *os << c.script.substr(0, 60) << (c.script.size() > 60 ? "..." : "");
}

class BadScripts : public HostTest, public ::testing::WithParamInterface<BadScript> {};

// Every refused script exits with 2 and writes nothing to stdout, since it is checked whole before
// loop_test starts.
TEST_P(BadScripts, AreRefusedWithKeyValueAndExpectation) {
    const std::string file = script("bad.json", GetParam().script);
    const Outcome o = host("run loop_test --script " + file);
    EXPECT_EQ(2, o.status);
    EXPECT_EQ("", o.out) << "nothing runs";
    EXPECT_TRUE(o.err.starts_with("orvel_host: bad script " + file + ": " + GetParam().message)) << o.err;
}

// In NulByte, the text {"choices": [6]} has 16 characters, so the NUL sits at byte 16. The deep
// cases open 100,000 brackets but are refused at the eighth level, with the path up to that level.
INSTANTIATE_TEST_SUITE_P(
    Host, BadScripts,
    ::testing::Values(
        BadScript{"NotJson", R"({"choices": [0)", "[json.exception.parse_error.101]"},
        BadScript{"NotAnObject", "[0]", "the script is [0]: expected an object of the sections"},
        BadScript{"UnknownKey", R"({"chioces": [0]})", R"("chioces" is not a script key: expected one of collections,)"},
        BadScript{"KeyTwice", R"({"choices": [0], "choices": [1]})",
                  R"(the key "choices" appears twice in the script: expected each key once)"},
        BadScript{"KeyTwiceInCollection", R"({"collections": {"c": {"A": "x", "A": "y"}}})",
                  R"(the key "A" appears twice in collections["c"]: expected each key once)"},
        BadScript{"ScalarForList", R"({"choices": 0})", "choices is 0: expected a list"},
        BadScript{"ObjectForList", R"({"sends": {"40": {"a": 0}}})", R"(sends["40"] is {"a":0}: expected a list)"},
        BadScript{"ChoiceBeyond32Bits", R"({"choices": [99999999999]})", "choices[0] is 99999999999: expected"},
        BadScript{"ChoiceNotInteger", R"({"choices": [1e20]})", "choices[0] is 1e+20: expected"},
        BadScript{"VariableBeyond16Bits", R"({"variables": {"loop_current": 65536}})",
                  R"(variables["loop_current"] is 65536: expected a 16-bit integer)"},
        BadScript{"VariableBeyondFloat", R"({"variables": {"loop_current": 1e39}})",
                  R"(variables["loop_current"] is 1e+39: expected a number a float can hold)"},
        BadScript{"UnknownVariable", R"({"variables": {"loop_curent": 1}})",
                  R"(variables has the key "loop_curent": expected the name of a registered variable)"},
        BadScript{"ResponseCodeAboveByte", R"({"sends": {"40": [300]}})", R"(sends["40"][0] is 300: expected)"},
        BadScript{"ResponseCodeNegative", R"({"sends": {"40": [-1]}})", R"(sends["40"][0] is -1: expected)"},
        BadScript{"DeviceStatusAboveByte", R"({"sends": {"40": [[0, 256]]}})", R"(sends["40"][0][1] is 256)"},
        BadScript{"AnswerOfThreeBytes", R"({"sends": {"40": [[0, 1, 2]]}})", R"(sends["40"][0] is [0,1,2])"},
        BadScript{"CommandWithSuffix", R"({"sends": {"40x": [0]}})", R"(sends has the key "40x")"},
        BadScript{"CommandWithSpace", R"({"sends": {" 40": [0]}})", R"(sends has the key " 40")"},
        BadScript{"CommandWithSign", R"({"sends": {"+40": [0]}})", R"(sends has the key "+40")"},
        BadScript{"CommandAbove16Bits", R"({"sends": {"65536": [0]}})", R"(sends has the key "65536")"},
        BadScript{"NoAnswerOutsideSends", R"({"choices": [null]})", "choices[0] is null: expected"},
        BadScript{"MoreStatusUnknownKey", R"({"more_status": [{"stauts": [0]}]})",
                  R"(more_status[0] has the key "stauts")"},
        BadScript{"ArrayIndexNotDecimal", R"({"arrays": {"a": {"0x1": "c"}}})", R"(arrays["a"] has the key "0x1")"},
        BadScript{"ArrayIndexMinusZero", R"({"arrays": {"a": {"0": "c", "-0": "d"}}})",
                  R"(arrays["a"] has the key "-0": expected an element index)"},
        BadScript{"VariableBeyond64Bits", R"({"variables": {"loop_current": 18446744073709551616}})",
                  R"(variables["loop_current"] is 18446744073709551616: expected an integer)"},
        BadScript{"ValueBeyond64Bits", R"({"values": [0, 99999999999999999999]})",
                  "values[1] is 99999999999999999999: expected an integer"},
        BadScript{"NegativeBeyond64Bits", R"({"values": [-9223372036854775809]})",
                  "values[0] is -9223372036854775809: expected an integer"},
        BadScript{"NestedBeyond64Bits", R"({"sends": {"40": [[0, 99999999999999999999]]}})",
                  R"(sends["40"][0][1] is 99999999999999999999: expected an integer)"},
        BadScript{"MoreStatusBeyond64Bits", R"({"more_status": [{"status": [0, 99999999999999999999]}]})",
                  R"(more_status[0]["status"][1] is 99999999999999999999: expected an integer)"},
        // Literals that name a number other than 0 but read as 0.
        BadScript{"ValueUnderflowing", R"({"values": [0, 1e-400]})",
                  "values[1] is 1e-400: expected a number a float can hold"},
        BadScript{"NegativeVariableUnderflowing", R"({"variables": {"loop_current": -1e-400}})",
                  R"(variables["loop_current"] is -1e-400: expected a number a float can hold)"},
        BadScript{"ValueBelowTheLeastDouble", R"({"values": [2e-324]})",
                  "values[0] is 2e-324: expected a number a float can hold"},
        BadScript{"ExponentBeyond64Bits", R"({"values": [1e-99999999999999999999]})",
                  "values[0] is 1e-99999999999999999999: expected a number a float can hold"},
        BadScript{"NameNotUtf8", "{\"variables\": {\"loop_curr\xc1\xa5nt\": 1}}",
                  "[json.exception.parse_error.101]"},
        BadScript{"NulByte", std::string(R"({"choices": [6]})") + '\0' + "garbage",
                  "the script holds a NUL byte (byte 16): expected JSON text"},
        BadScript{"SendsOfCommand48", R"({"sends": {"48": [0]}})",
                  R"(sends has the key "48": expected a command other than 48, whose answers (GetMoreStatus) go in )"
                  "more_status"},
        BadScript{"MoreStatusNeitherAnswerNorNull", R"({"more_status": [null, 0]})",
                  R"(more_status[1] is 0: expected {"status": [bytes], "data": [bytes]} or null (no answer))"},
        BadScript{"VarIdBeyond16Bits", R"({"var_ids": {"loop_current": 32768}})",
                  R"(var_ids["loop_current"] is 32768)"},
        BadScript{"AbortStepNegative", R"({"abort_after_step": -1})", "abort_after_step is -1: expected"},
        BadScript{"InAbortNotBoolean", R"({"in_abort": 1})", "in_abort is 1: expected true or false"},
        BadScript{"DeepInsideChoices", R"({"choices": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
                  "nested deeper than 8 levels at choices[0][0][0][0][0][0][0]: "},
        BadScript{"DeepInsideCollections",
                  R"({"collections": {"c": )" + std::string(100000, '[') + std::string(100000, ']') + "}}",
                  R"(nested deeper than 8 levels at collections["c"][0][0][0][0][0][0]: )"}),
    [](const auto& info) { return info.param.name; });

// The most a script may hold (2 MiB).
constexpr std::size_t ScriptBound = std::size_t{2} << 20;

// The processor time the host runs have taken so far (user and system), which the load
// of other processes hardly changes.
std::chrono::microseconds hostTime() {
    // RUSAGE_CHILDREN counts only children that have ended and been waited for; std::system waits,
    // so each finished host run is included. User and system time are added together.
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
}

// A script of the size bound is read and checked, then refused or run, in well under a
// second of processor time: no object's keys are looked up one by one.
TEST_F(HostTest, ScriptAtTheSizeBoundIsReadFast) {
    // One send entry for each command from 0 to 65535 except 48, which a script may not hold,
    // giving 65,535 keys.
    std::string sends = R"({"sends": {)";
    for (int command = 0; command <= 65535; ++command)
        if (command != 48) sends += (command ? ",\"" : "\"") + std::to_string(command) + "\": [0]";
    sends += "}, ";
    // Padded to the bound: 100,000 keys in one object, or 600,000 list elements.
    std::string variables = sends + R"("variables": {)";
    // The 20 bytes of room cover one more entry and the closing "}}", and spaces then fill the
    // text to exactly the bound. The v-names are not registered variables, so this script is
    // refused with status 2 after it has been read whole.
    for (int i = 0; variables.size() + 20 < ScriptBound; ++i)
        variables += (i ? ",\"v" : "\"v") + std::to_string(1000000 + i) + "\": 0";
    variables += "}}";
    variables.append(ScriptBound - variables.size(), ' ');
    std::string acknowledgements = sends + R"("choices": [0, 6], "acknowledgements": [0)";
    while (acknowledgements.size() + 4 < ScriptBound) acknowledgements += ",0";
    acknowledgements += "]}";
    acknowledgements.append(ScriptBound - acknowledgements.size(), ' ');

    // The host's start (loading and registering the model) without a script to read.
    auto start = hostTime();
    // A minimal run measures the host's start-up alone; this time is then subtracted from each
    // large run's time.
    ASSERT_EQ(0, run("warning_message", "{}").status);
    const auto startUp = hostTime() - start;
    // About 0.4 s on an idle machine; the budget leaves room for the load of the tests run
    // beside this one (and for the sanitizers) and still catches a look-up of each key one
    // by one, which takes tens of seconds at this size.
    const auto budget = std::chrono::seconds(Sanitized ? 20 : 2);
    // Each script is paired with the status it must end with: 2 for the refused variables and 0
    // for the one that runs.
    for (const auto& [text, status] : {std::pair{variables, 2}, std::pair{acknowledgements, 0}}) {
        ASSERT_EQ(ScriptBound, text.size());
        const std::string file = script("bound.json", text);
        start = hostTime();
        const Outcome o = host("run loop_test --script " + file);
        const auto reading = hostTime() - start - startUp;
        EXPECT_EQ(status, o.status) << o.err;
        EXPECT_LT(reading, budget) << text.substr(text.size() - 40);
    }
    // One byte more is refused.
    const Outcome o = host("run loop_test --script " + script("bound.json", variables + " "));
    EXPECT_EQ(2, o.status);
    EXPECT_TRUE(contains(o.err, "it holds more than 2097152 bytes, the most a script may hold")) << o.err;
}

// A script at the size bound that sets up collections by hand until it is full (some
// 150,000) and has loop_test set the loop current `passes` times.
std::string collectionsAtTheBound(int passes) {
    // Each 0 choice makes loop_test send command 40 once more, and the final 6 ends it, so there
    // are `passes` sends.
    std::string tail = R"(}, "choices": [)";
    for (int i = 0; i < passes; ++i) tail += "0, ";
    tail += R"(6], "sends": {"40": [0]}})";
    std::string text = R"({"collections": {)";
    // The 16 bytes keep room for one more entry such as ,"c1000000": {} (15 bytes) before the
    // tail; spaces then fill to exactly the bound.
    for (int i = 0; text.size() + tail.size() + 16 < ScriptBound; ++i)
        text += (i ? ",\"c" : "\"c") + std::to_string(1000000 + i) + "\": {}";
    text += tail;
    text.append(ScriptBound - text.size(), ' ');
    return text;
}

// A builtin call costs the same however many items are registered: with the collections
// of a script at the bound, a run of 100 passes takes hardly more processor time than one
// of a single pass (the time goes into setting the collections up). Looking each item up
// by going through every registered item made it about 20 times as much.
TEST_F(HostTest, RunAtTheSizeBoundCostsPerCallWhatASmallOneDoes) {
    std::chrono::microseconds took[2]{};
    const int passes[2] = {1, 100};
    for (int i = 0; i < 2; ++i) {
        const std::string file = script("bound.json", collectionsAtTheBound(passes[i]));
        const auto start = hostTime();
        const Outcome o = host("run loop_test --script " + file);
        took[i] = hostTime() - start;
        ASSERT_EQ(0, o.status) << o.err;
        std::size_t sends = 0;
        // Starting the next search at at + 1 steps past the match just found, so each Send(40)
        // line is counted once.
        for (auto at = o.out.find("\nloop_test: Send(40)"); at != std::string::npos;
             at = o.out.find("\nloop_test: Send(40)", at + 1))
            ++sends;
        EXPECT_EQ(static_cast<std::size_t>(passes[i]), sends);
    }
    // About 1.05 on an idle machine; the bound leaves room for the load of other tests.
    EXPECT_LT(took[1].count(), 3 * took[0].count()) << took[0].count() << " us against " << took[1].count() << " us";
}

// /dev/full makes every write fail with "No space left on device". Each command must then exit 1
// with that single line on stderr.
TEST_F(HostTest, FailedOutputIsReported) {
    for (const std::string& args :
         {std::string("list"), std::string("describe --all"), "run loop_test --script " + script("s.json", StandardScript)}) {
        const Outcome o = host(args, "/dev/full");
        EXPECT_EQ(1, o.status) << args;
        EXPECT_EQ("orvel_host: cannot write the output: No space left on device\n", o.err) << args;
    }
}

// ---------------------------------------------------------------------------
// Runs
// ---------------------------------------------------------------------------
TEST_F(HostTest, ReadmeScriptRunsEveryStandardMethodToANormalEnd) {
    // Each standard method must end with the result 0x00000000 on the last line of its output.
    for (const char* method : {"loop_test", "leave_fixed_current_mode", "return_to_normal", "warning_message",
                               "device_variable_trim_reset", "device_master_reset", "Self_Test_Method"}) {
        const Outcome o = run(method, StandardScript);
        EXPECT_EQ(0, o.status) << method << "\n" << o.err;
        EXPECT_EQ("result: 0x00000000", lastLine(o.out)) << method;
    }
}

// Every method ends with its dialog and result whatever the script leaves out; a list
// choice without a choice left fails the run and says which prompt it was.
TEST_F(HostTest, EmptyScriptEndsEveryMethodWithItsResult) {
    const auto names = methods();
    // 28 registered methods are expected, 8 of which end with status 1 on an empty script because
    // a list choice finds no choice left.
    ASSERT_EQ(28u, names.size());
    int failed = 0;
    for (const auto& method : names) {
        const Outcome o = run(method, "{}");
        EXPECT_TRUE(lastLine(o.out).starts_with("result: 0x")) << method;
        if (o.status == 1) {
            ++failed;
            EXPECT_TRUE(contains(o.out, "-> failed with 0x8000FFFF: no choice left\n")) << method << "\n" << o.out;
            EXPECT_TRUE(contains(o.err, "failed with 0x8000FFFF: the list choice \"")) << o.err;
        } else {
            EXPECT_EQ(0, o.status) << method << "\n" << o.err;
        }
    }
    EXPECT_EQ(8, failed);
    // The final result line names the prompt whose choice was missing and the script section it
    // should come from.
    const Outcome o = run("loop_test", "{}");
    EXPECT_EQ("result: 0x8000FFFF (the list choice \"Choose analog output level\" found no choice left in the "
              "script (choices))",
              lastLine(o.out));
}

TEST_F(HostTest, DialogShowsDeviceStatusUnansweredSendsAndMoreStatusBytes) {
    // The first answer to 40 is [0, 64], shown as response code 0 with device status 64. The
    // second, null, leaves the send made by the abort method leave_fixed_current_mode unanswered.
    const Outcome o = run("loop_test", R"({"choices": [0, 6], "sends": {"40": [[0, 64], null]}})");
    EXPECT_EQ(0, o.status) << o.err;
    EXPECT_TRUE(contains(o.out, "\nloop_test: Send(40) -> response code 0, device status 64\n")) << o.out;
    EXPECT_TRUE(contains(o.out, "\nleave_fixed_current_mode: Send(40) -> no answer\n")) << o.out;

    const Outcome reset = run("device_master_reset", StandardScript);
    EXPECT_TRUE(contains(reset.out,
                         "device_master_reset: GetMoreStatus() (command 48) -> response code 32, status [32, 0], "
                         "data [0]\n"))
        << reset.out;
    EXPECT_TRUE(contains(reset.out, "\ndevice_master_reset: Send(42) -> response code 0\n")) << reset.out;
}

// A send or additional-status read that the device does not answer aborts the method: the
// dialog marks it on the next line, and the method's abort methods follow. Where the abort
// does not stop the method (an abort method, a run as an abort method), the line says what
// happens instead: the method ends there.
struct NoAnswerCase {
    std::string name;
    std::string method;
    std::string script;
    std::string shown;     // a part of the dialog
    // An empty value skips the check.
    std::string notShown;  // a part the dialog must not hold; empty: none
};
void PrintTo(const NoAnswerCase& c, std::ostream* os) { *os << c.method << " " << c.script; }

class NoAnswer : public HostTest, public ::testing::WithParamInterface<NoAnswerCase> {};

TEST_P(NoAnswer, IsMarkedWithWhatTheRuntimeDoesAboutIt) {
    const Outcome o = run(GetParam().method, GetParam().script);
    EXPECT_EQ(0, o.status) << o.err;
    EXPECT_TRUE(contains(o.out, GetParam().shown)) << o.out;
    if (!GetParam().notShown.empty()) {
        EXPECT_FALSE(contains(o.out, GetParam().notShown)) << o.out;
    }
}

// The marker after an unanswered call in a method that the runtime aborts.
const std::string Aborts = "--- no answer: the runtime aborts the method (communication failure)\n";
// The marker when the silence happens in an abort method, which ends there instead.
const std::string EndsThere = "--- no answer: the abort method ends here (communication failure)\n";

// In SendAbortsThroughTheAbortMethods the first Send(40) is unanswered, so the prompt that would
// take choice 6 must never be shown.
INSTANTIATE_TEST_SUITE_P(
    Host, NoAnswer,
    ::testing::Values(
        NoAnswerCase{"SendAbortsThroughTheAbortMethods", "loop_test",
                     R"({"choices": [0, 6], "sends": {"40": [null, 0]}})",
                     "loop_test: Send(40) -> no answer\n" + Aborts + "--- abort method return_to_normal\n",
                     "Choose analog output level\", I2:0, \"4mA;8mA;12mA;16mA;20mA;Other;End\") -> 6"},
        NoAnswerCase{"MoreStatusAborts", "Self_Test_Method", R"({"more_status": [null]})",
                     "Self_Test_Method: GetMoreStatus() (command 48) -> no answer\n" + Aborts + "result: 0x00000000\n",
                     "Self test passed"},
        NoAnswerCase{"AbortMethodEndsThere", "loop_test", R"({"choices": [0, 6], "sends": {"40": [0, null]}})",
                     "\nleave_fixed_current_mode: Send(40) -> no answer\n" + EndsThere + "result: 0x00000000\n", ""},
        NoAnswerCase{"RunAsAbortMethodEndsThere", "Self_Test_Method", R"({"in_abort": true, "sends": {"41": [null]}})",
                     "\nSelf_Test_Method: Send(41) -> no answer\n" + EndsThere + "result: 0x00000000\n", ""}),
    [](const auto& info) { return info.param.name; });

// The device's reset question holds line breaks; its call stays on one line.
TEST_F(HostTest, TextWithLineBreaksStaysOnTheLineOfItsCall) {
    // The reset question's \r\n pairs must appear escaped, so the output holds no raw control
    // bytes.
    const Outcome o = run("device_variable_trim_reset", StandardScript);
    EXPECT_EQ(0, o.status) << o.err;
    EXPECT_TRUE(contains(o.out, "%{0}.\\r\\n\\r\\nDo you want to reset them?\", BYREF|ARRAY|I4, \"Yes;No\") -> 0 [Yes]\n"))
        << o.out;
    EXPECT_FALSE(hasControlCharacters(o.out)) << o.out;
}

TEST_F(HostTest, DialogMarksTheUsersAbortAndReferenceErrorsWhereTheyHappened) {
    // With abort_after_step 3, the cancel marker follows the third step, the AddAbortMethod call,
    // and the run still exits 0.
    const Outcome aborted = run("loop_test", standardWith(R"("abort_after_step": 3)"));
    EXPECT_EQ(0, aborted.status);
    EXPECT_TRUE(contains(aborted.out, "loop_test: AddAbortMethod(\"return_to_normal\") -> True\n"
                                      "--- the user cancels here, after step 3 (abort_after_step)\n"))
        << aborted.out;

    // ANALOG_VALUE names an item that does not exist, so the reference evaluates to Nothing; the
    // position is reported and AssignFloat returns False.
    const Outcome o = run("loop_test", R"({"collections": {"c": {"ANALOG_VALUE": "nothing"}},
                                            "arrays": {"dynamic_variables": {"0": "c"}}, "choices": [0, 6]})");
    EXPECT_EQ(0, o.status);
    EXPECT_TRUE(contains(o.out, "63, 85: reference evaluates to Nothing\n"
                                "loop_test: AssignFloat(\"!Nothing!\", 4) -> False\n"))
        << o.out;
}

// Literals whose digits are all 0 read as 0, whatever their sign or exponent.
TEST_F(HostTest, ZeroWrittenAnyWayIsAccepted) {
    // 0e-400 is accepted as zero, while 1e-400, which also reads as 0, is refused.
    const Outcome o = run("warning_message", R"({"values": [0.0, -0.0, 0e5], "variables": {"loop_current": 0e-400}})");
    EXPECT_EQ(0, o.status) << o.err;
}

TEST_F(HostTest, ValueThatDoesNotReadAsANumberNamesTheVariable) {
    // A string where a 16-bit integer is read fails the run with 0x80020005, and the message names
    // the variable and the value it held.
    const Outcome o = run("device_variable_trim_reset", R"({"values": ["abc"]})");
    EXPECT_EQ(1, o.status);
    EXPECT_EQ("result: 0x80020005 (IVarValue cannot read the variable \"device_variable_trim_code\", which holds "
              "BSTR:\"abc\", as a 16-bit integer)",
              lastLine(o.out));
}

TEST_F(HostTest, RunStoppedByTheStepLimitSaysSo) {
    // An answer of response code 5 to command 40 keeps the method calling builtins until the limit
    // of 10,000 stops it with exit status 1.
    const Outcome o = run("leave_fixed_current_mode", R"({"sends": {"40": [5]}})");
    EXPECT_EQ(1, o.status);
    EXPECT_TRUE(lastLine(o.out).starts_with("result: 0x80004004 (stopped after 10000 builtin calls")) << lastLine(o.out);
}

}  // namespace
