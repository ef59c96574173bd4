// The host's script reader and dialog printer in-process, where a case needs a dialog or a
// script the runtime stand-in does not produce on its own.
#include "run.h"
#include "script.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string printed(const rt::Dialog& dialog) {
    const std::set<std::int32_t> noDeviceStatus;
    const std::vector<std::u16string> noMessages;
    const std::vector<std::size_t> noPositions;
    std::ostringstream out;
    host::PrintDialog(out, {dialog, "m", noDeviceStatus, 0, noMessages, noPositions, 0});
    return out.str();
}

rt::DialogEntry entry(std::string builtin, std::vector<std::string> args, bool noAnswer = false) {
    rt::DialogEntry e;
    e.method = "m";
    e.builtin = std::move(builtin);
    e.args = std::move(args);
    e.noAnswer = noAnswer;
    return e;
}

TEST(Dialog, MarksTheBuiltinsTheDeviceDidNotAnswerOnALineOfTheirOwn) {
    rt::Dialog dialog;
    dialog.entries = {entry("Send", {"40"}, true), entry("GetMoreStatus", {}, true), entry("SendCommand", {"41"}),
                      entry("GetMoreStatus", {})};
    dialog.entries[2].status = {0, 0};
    EXPECT_EQ("m: Send(40) -> no answer\n"
              "--- no answer: the runtime aborts the method (communication failure)\n"
              "m: GetMoreStatus() (command 48) -> no answer\n"
              "--- no answer: the runtime aborts the method (communication failure)\n"
              "m: SendCommand(41) (response code 0)\n"
              "m: GetMoreStatus() (command 48) -> response code 0, status [], data []\n",
              printed(dialog));
}

// In a method that runs as an abort method the abort does not stop it: the line says
// whether it went on past the silence. Under the no-device handling Ignore the runtime
// does not abort, and an unanswered additional-status read still reads as no answer.
TEST(Dialog, SaysWhatAnAbortMethodDoesAfterASilenceAndShowsAnIgnoredOneAsNoAnswer) {
    const auto in = [](int context, rt::DialogEntry e) {
        e.context = context;
        return e;
    };
    rt::Dialog dialog;
    rt::DialogEntry ignored = entry("GetMoreStatus", {});
    ignored.unanswered = true;
    dialog.entries = {in(1, ignored), in(1, entry("ProcessAbort", {})), in(2, entry("Send", {"40"}, true)),
                      in(3, entry("GetMoreStatus", {}, true)), in(3, entry("PutMessage", {"\"goes on\""}))};
    dialog.entries[2].method = "a";
    dialog.entries[3].method = "b";
    dialog.entries[4].method = "b";
    EXPECT_EQ("m: GetMoreStatus() (command 48) -> no answer\n"
              "m: ProcessAbort()\n"
              "--- abort method a\n"
              "a: Send(40) -> no answer\n"
              "--- no answer: the abort method ends here (communication failure)\n"
              "--- abort method b\n"
              "b: GetMoreStatus() (command 48) -> no answer\n"
              "--- no answer: the method goes on as an abort method (communication failure)\n"
              "b: PutMessage(\"goes on\")\n",
              printed(dialog));
}

TEST(Dialog, ShowsControlCharactersInsideTextsOnTheCallsLine) {
    rt::Dialog dialog;
    dialog.entries = {entry("PutMessage", {"\"Reset?\r\nresult: 0x00000000\x1b[2J\""})};
    EXPECT_EQ("m: PutMessage(\"Reset?\\r\\nresult: 0x00000000\\x1b[2J\")\n", printed(dialog));
}

TEST(Visible, WritesControlCharactersAndBytesThatAreNotUtf8Visibly) {
    EXPECT_EQ("a\\r\\n\\tb\\x00\\x1b\\x7f", host::Visible(std::string("a\r\n\tb\0\x1b\x7f", 8)));
    EXPECT_EQ("\\xc2\\x9b2J", host::Visible("\xc2\x9b" "2J"));                  // C1 control
    EXPECT_EQ("\\xff\\xc3(\\xe2\\x82", host::Visible("\xff\xc3(\xe2\x82"));    // not UTF-8
    EXPECT_EQ("\\xed\\xa0\\x80\\xc0\\xaf", host::Visible("\xed\xa0\x80\xc0\xaf"));  // surrogate, overlong
    EXPECT_EQ("ü€𝄞 \\n stays", host::Visible("ü€𝄞 \\n stays"));
}

TEST(ScriptReader, NullInMoreStatusIsAnAnswerNotGiven) {
    const host::Script script = host::ReadScript(R"({"more_status": [null, {"status": [32, 0], "data": [1]}]})");
    ASSERT_EQ(2u, script.method.moreStatus.size());
    EXPECT_FALSE(script.method.moreStatus[0].answered);
    EXPECT_TRUE(script.method.moreStatus[1].answered);
    EXPECT_EQ((std::vector<std::uint8_t>{32, 0}), script.method.moreStatus[1].status);
}

}  // namespace
