// The command-line host as a user meets it: each test starts the built orvel_host with
// small scripts in a scratch folder and checks its exit status, stdout and stderr.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out, err;
};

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
    return StandardScript.substr(0, StandardScript.rfind('}')) + ", " + sections + "}";
}

class HostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string name = (fs::temp_directory_path() / "orvel_host_test_XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(name.data()));
        dir_ = name;
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    // Writes a script into the scratch folder; returns its path.
    static std::string script(const std::string& name, const std::string& text) {
        const fs::path file = dir_ / name;
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    // Runs the host with these arguments (shell words). A sanitizer's report is a failure
    // whatever the exit status.
    static Outcome host(const std::string& args) {
        const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
        const std::string command =
            std::string(ORVEL_HOST) + " " + args + " >" + out.string() + " 2>" + err.string() + " </dev/null";
        const int raw = std::system(command.c_str());
        Outcome o;
        o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        o.out = contents(out);
        o.err = contents(err);
        EXPECT_EQ(std::string::npos, o.err.find("Sanitizer")) << o.err;
        EXPECT_EQ(std::string::npos, o.err.find("runtime error:")) << o.err;
        return o;
    }

    static Outcome run(const std::string& method, const std::string& scriptText) {
        return host("run " + method + " --script " + script("script.json", scriptText));
    }

    // The registered methods, from `list`.
    static std::vector<std::string> methods() {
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
fs::path HostTest::dir_;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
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
    std::string message;  // a part of stderr
};
void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.args; }

class CommandLine : public HostTest, public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLine, NamesWhatIsWrong) {
    const Outcome o = host(GetParam().args);
    EXPECT_EQ(GetParam().status, o.status) << o.err;
    EXPECT_TRUE(contains(o.err, GetParam().message)) << o.err;
    EXPECT_EQ("", o.out);
}

const std::string LongName(300, 'x');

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
        CommandLineCase{"MissingLibrary", "--library /nonexistent/lib.so list", 1,
                        "cannot load the data-model library /nonexistent/lib.so: /nonexistent/lib.so: cannot open"}),
    [](const auto& info) { return info.param.name; });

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
    std::string message;  // what follows "bad script FILE: "
};
void PrintTo(const BadScript& c, std::ostream* os) {
    *os << c.script.substr(0, 60) << (c.script.size() > 60 ? "..." : "");
}

class BadScripts : public HostTest, public ::testing::WithParamInterface<BadScript> {};

TEST_P(BadScripts, AreRefusedWithKeyValueAndExpectation) {
    const std::string file = script("bad.json", GetParam().script);
    const Outcome o = host("run loop_test --script " + file);
    EXPECT_EQ(2, o.status);
    EXPECT_EQ("", o.out) << "nothing runs";
    EXPECT_TRUE(o.err.starts_with("orvel_host: bad script " + file + ": " + GetParam().message)) << o.err;
}

INSTANTIATE_TEST_SUITE_P(
    Host, BadScripts,
    ::testing::Values(
        BadScript{"NotJson", R"({"choices": [0)", "[json.exception.parse_error.101]"},
        BadScript{"NotAnObject", "[0]", "the script is [0]: expected an object of the sections"},
        BadScript{"UnknownKey", R"({"chioces": [0]})", R"("chioces" is not a script key: expected one of collections,)"},
        BadScript{"KeyTwice", R"({"choices": [0], "choices": [1]})", R"(the key "choices" appears twice)"},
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
        BadScript{"VarIdBeyond16Bits", R"({"var_ids": {"loop_current": 32768}})",
                  R"(var_ids["loop_current"] is 32768)"},
        BadScript{"AbortStepNegative", R"({"abort_after_step": -1})", "abort_after_step is -1: expected"},
        BadScript{"InAbortNotBoolean", R"({"in_abort": 1})", "in_abort is 1: expected true or false"},
        BadScript{"DeepInsideChoices", R"({"choices": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
                  "nested deeper than 8 levels"},
        BadScript{"DeepInsideCollections",
                  R"({"collections": {"c": )" + std::string(100000, '[') + std::string(100000, ']') + "}}",
                  "nested deeper than 8 levels"}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Runs
// ---------------------------------------------------------------------------
TEST_F(HostTest, ReadmeScriptRunsEveryStandardMethodToANormalEnd) {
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
    const Outcome o = run("loop_test", "{}");
    EXPECT_EQ("result: 0x8000FFFF (the list choice \"Choose analog output level\" found no choice left in the "
              "script (choices))",
              lastLine(o.out));
}

TEST_F(HostTest, DialogShowsDeviceStatusUnansweredSendsAndMoreStatusBytes) {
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

TEST_F(HostTest, DialogMarksTheUsersAbortAndReferenceErrorsWhereTheyHappened) {
    const Outcome aborted = run("loop_test", standardWith(R"("abort_after_step": 3)"));
    EXPECT_EQ(0, aborted.status);
    EXPECT_TRUE(contains(aborted.out, "loop_test: AddAbortMethod(\"return_to_normal\") -> True\n"
                                      "--- the user cancels here, after step 3 (abort_after_step)\n"))
        << aborted.out;

    const Outcome o = run("loop_test", R"({"collections": {"c": {"ANALOG_VALUE": "nothing"}},
                                            "arrays": {"dynamic_variables": {"0": "c"}}, "choices": [0, 6]})");
    EXPECT_EQ(0, o.status);
    EXPECT_TRUE(contains(o.out, "63, 85: reference evaluates to Nothing\n"
                                "loop_test: AssignFloat(\"!Nothing!\", 4) -> False\n"))
        << o.out;
}

TEST_F(HostTest, ValueThatDoesNotReadAsANumberNamesTheVariable) {
    const Outcome o = run("device_variable_trim_reset", R"({"values": ["abc"]})");
    EXPECT_EQ(1, o.status);
    EXPECT_EQ("result: 0x80020005 (IVarValue cannot read the variable \"device_variable_trim_code\", which holds "
              "BSTR:\"abc\", as a 16-bit integer)",
              lastLine(o.out));
}

TEST_F(HostTest, RunStoppedByTheStepLimitSaysSo) {
    const Outcome o = run("leave_fixed_current_mode", R"({"sends": {"40": [5]}})");
    EXPECT_EQ(1, o.status);
    EXPECT_TRUE(lastLine(o.out).starts_with("result: 0x80004004 (stopped after 10000 builtin calls")) << lastLine(o.out);
}

}  // namespace
