// Runs the device's threshold, single-command and gas-library methods against the
// scripted method context of the runtime stand-in. The model is loaded as the runtime
// loads it; items are looked up as registered, without describing them first, and the
// gas table (table_of_gases and its eight group collections) is set up by hand as the
// device describes it.
#pragma once

#include "core/data_model.h"
#include "support/runtime_fixture.h"

#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace device_methods_test {

using Lines = std::vector<std::string>;

// The name bytes of one gas group as command 129 transaction 1 brings them in: for each of
// the four gases the value of its thirteenth byte (its other bytes are 0), so a gas with
// a non-zero value is present and one with 0 is an empty place.
using GroupBytes = std::array<std::uint8_t, 4>;
inline constexpr GroupBytes Full{0x41, 0x42, 0x43, 0x44};
inline constexpr GroupBytes Empty{0, 0, 0, 0};

// A raw-byte read of command 129 that fails: refused with an error code (bringing in no
// bytes), or not answered at all.
struct FailedRead {
    const char* name;
    rt::MethodScript::SendAnswer answer;
};
inline void PrintTo(const FailedRead& r, std::ostream* os) { *os << r.name; }
inline const std::vector<FailedRead> FailedReads{{"Refused", {6, 0}}, {"Unanswered", {.answered = false}}};

class DeviceMethodsTest : public rt_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        model = make_com<dm::DDDataModel>();
        ASSERT_EQ(S_OK, session->load(model.get()));
        session->setDescribeOnDemand(false);
        rt::trace().clear();
    }
    void TearDown() override {
        model = nullptr;
        RuntimeTest::TearDown();
    }

    HRESULT run(std::u16string_view method, bool inAbort = false) { return session->run(method, inAbort); }

    // The dialog as "Builtin(args) -> result", without the method name; a send names its
    // command only (not the status buffer object).
    Lines dialog() const {
        Lines out;
        for (const auto& e : session->dialog().entries) out.push_back(line(e));
        return out;
    }
    // The entries of the given builtins only, in order.
    Lines only(std::initializer_list<std::string_view> builtins) const {
        Lines out;
        for (const auto& e : session->dialog().entries)
            for (auto b : builtins)
                if (e.builtin == b) out.push_back(line(e));
        return out;
    }
    std::size_t count(std::string_view builtin) const { return session->dialog().of(builtin).size(); }
    // The methods whose context was taken, in order.
    std::size_t contexts() const { return rt::trace().of("GetMethodContext").size(); }

    void answer(std::int32_t command, std::initializer_list<std::uint8_t> responseCodes) {
        auto& queue = session->script().sends[command];
        for (auto code : responseCodes) queue.push_back({code, 0});
    }
    // The next reply of `command` assigns these variables.
    void reply(std::int32_t command, std::map<std::u16string, Variant> values) {
        session->script().replyValues[command].push_back(std::move(values));
    }
    // The device's gas table, one entry per transaction-1 read of command 129 in order;
    // `nameReads` name reads (command 129 by Send) come first and bring in nothing.
    void gasTable(const std::vector<GroupBytes>& groups, int nameReads = 0) {
        for (int i = 0; i < nameReads; ++i) reply(129, {});
        for (const auto& group : groups) {
            std::map<std::u16string, Variant> bytes;
            for (int k = 1; k <= 4; ++k)
                for (int j = 1; j <= 13; ++j)
                    bytes[u"gas_uint_" + rt::u16(std::to_string(k)) + u"_" + rt::u16(std::to_string(j))] =
                        Variant::i2(j == 13 ? group[k - 1] : 0);
            reply(129, std::move(bytes));
        }
    }
    // A gas table whose eight groups all hold gases, except that the transaction-1 read of
    // group `group` (1 to 8) fails as `failed` says and brings in nothing: the 52 variables
    // still hold the group before. Every other send of command 129 succeeds.
    void gasTableFailingAt(std::size_t group, rt::MethodScript::SendAnswer failed, int nameReads = 0) {
        gasTable(std::vector<GroupBytes>(group - 1, Full), nameReads);
        if (failed.answered) reply(129, {});
        gasTable(std::vector<GroupBytes>(8 - group, Full));
        auto& answers = session->script().sends[129];
        answers.assign(nameReads + group - 1, {0, 0});
        answers.push_back(failed);
        answers.push_back({0, 0});
    }
    // table_of_gases: element 4(g - 1) is collection gas_strg, whose members GAS1 ... GAS4
    // name the variables gasAscii_g_1 ... gasAscii_g_4.
    void describeGasTable() {
        std::vector<rt::Session::Element> elements;
        for (int g = 1; g <= 8; ++g) {
            const std::string group = std::to_string(g);
            elements.push_back({4 * (g - 1), "gas_str" + group});
            session->addCollection("gas_str" + group, {{"GAS1", "gasAscii_" + group + "_1"},
                                                       {"GAS2", "gasAscii_" + group + "_2"},
                                                       {"GAS3", "gasAscii_" + group + "_3"},
                                                       {"GAS4", "gasAscii_" + group + "_4"}});
        }
        session->addArray("table_of_gases", elements);
    }
    // setNumber of each transaction-1 read of command 129, in order.
    Lines groupsRead() const {
        Lines out;
        const auto& entries = session->dialog().entries;
        for (std::size_t i = 1; i < entries.size(); ++i)
            if (entries[i].builtin == "SendCommandTrans") out.push_back(entries[i - 1].args.at(1));
        return out;
    }
    Lines diagnostics() const {
        Lines out;
        for (const auto& m : session->diagnostics()) out.push_back(rt::utf8(m));
        return out;
    }
    std::string value(std::string_view variable) const { return rt::render(session->value(variable)); }

    ComPtr<hart::IDDDataModel> model;

private:
    static std::string line(const rt::DialogEntry& e) {
        if (e.builtin == "Send") return "Send(" + e.args.at(0) + ")";
        const std::string text = e.text();
        return text.substr(text.find(": ") + 2);
    }
};

}  // namespace device_methods_test
