/*
 * Turns what a command description left on a runtime CommandItem into plain strings, and runs the
 * fixture's setup and teardown around each test. SetUp clears faults and trace, records the live
 * string count and creates the runtime classes. build then fills a fresh session in this order:
 * commands, collection members, the two collections, optionally the two arrays, and the four
 * device-variable codes. It clears trace and faults again at the end, so only the description is
 * recorded. view walks transactions and response codes through renderItem. TearDown releases the
 * session before the classes, then checks that no runtime object or string outlived the test.
 */
#include "commands_fixture.h"

#include "support/command_dispatch.h"

#include <cstdio>

namespace cmdtest {

// build registers these in this order, and the response-text test describes them in the same
// order.
const std::vector<std::string> UniversalCommands = {
    "read_unique_identifier",
    "read_pv",
    "read_pv_current_and_percent_range",
    "read_dynamic_variables_and_pv_current",
    "write_polling_address",
    "read_loop_configuration",
    "read_unique_identifier_with_tag",
    "read_dynamic_variable_classification",
    "read_device_variables_and_status",
    "read_message",
    "read_tag_descriptor_date",
    "read_pv_sensor_info",
    "read_pv_output_info",
    "read_final_assembly_number",
    "write_message",
    "write_tag_descriptor_date",
    "write_final_assembly_number",
    "read_long_tag",
    "write_long_tag",
};

// A constant renders as its value. A reference renders as its target's name, then ":kind" if the
// target is not a variable, then the mask in hex if it is nonzero, then the qualifiers. A field
// belonging to the other kind is flagged " <extra>" rather than rendered. For example, a reference
// to device_variable_code_1 with mask 0 and both qualifiers True gives "device_variable_code_1
// info index".
std::string renderItem(hart::DataItem* item) {
    auto* d = rt::impl<rt::DataItemObject>(item);
    // When impl yields null, a marker string is returned instead of reading fields.
    if (!d) return "<not a runtime DataItem>";
    std::string out;
    if (d->dataKind == hart::DataItemConstant) {
        out = d->constant ? rt::render(*d->constant) : "<no constant>";
        if (d->mask || d->reference || d->isInfo || d->isIndex) out += " <extra>";
        return out;
    }
    if (d->dataKind != hart::DataItemReference) return "<no kind>";
    if (!d->reference) return "<no reference put>";
    // The reference is put but holds no item; this is the "Nothing" in the
    // read_dynamic_variable_classification and read_pv_output_info layouts.
    if (!*d->reference) {
        out = "Nothing";
    } else {
        out = rt::utf8(rt::RefName(d->reference->get()));
        // Only a target that is not a variable gets its kind number appended, which is why the
        // expected layouts list variables by bare name.
        if (auto kind = rt::RefKind(d->reference->get()); kind != hart::ItemKindVariable)
            out += ":" + std::to_string(kind);
    }
    // An unset mask is flagged, while a mask put as zero adds nothing, so a bare "name" means mask
    // 0.
    if (!d->mask) {
        out += " <no mask>";
    } else if (*d->mask != 0) {
        char buf[16];
        // %02X pads to two digits: a mask of 7 prints " &0x07".
        std::snprintf(buf, sizeof buf, " &0x%02X", static_cast<unsigned>(*d->mask));
        out += buf;
    }
    if (d->constant) out += " <extra>";
    // A qualifier put as False is spelled out, so it cannot be mistaken for one never put.
    if (d->isInfo) out += *d->isInfo ? " info" : " info=False";
    if (d->isIndex) out += *d->isIndex ? " index" : " index=False";
    return out;
}

namespace {
// Anything that is not a runtime DataItemList yields an empty vector, so TransactionView also
// carries hasRequest and hasReply to tell an unset list from an empty one.
std::vector<std::string> renderList(const ComPtr<hart::DataItemList>& list) {
    std::vector<std::string> out;
    if (auto* l = rt::impl<rt::DataItemListObject>(list))
        for (const auto& e : l->list.entries) out.push_back(renderItem(e.get()));
    return out;
}
}  // namespace

CommandView view(rt::CommandItemObject* command) {
    CommandView v;
    if (!command) return v;
    v.number = command->number;
    v.operation = command->operation;
    if (auto* list = rt::impl<rt::TransactionListObject>(command->transactions)) {
        for (const auto& t : list->entries) {
            auto* tx = rt::impl<rt::TransactionObject>(t);
            TransactionView tv;
            tv.number = tx->number;
            tv.hasRequest = static_cast<bool>(tx->request);
            tv.hasReply = static_cast<bool>(tx->reply);
            tv.request = renderList(tx->request);
            tv.reply = renderList(tx->reply);
            v.transactions.push_back(std::move(tv));
        }
    }
    // hasResponseCodes is set whenever the list exists, even when it has no entries.
    if (auto* codes = rt::impl<rt::ResponseCodeListObject>(command->responseCodes)) {
        v.hasResponseCodes = true;
        for (const auto& c : codes->entries) {
            auto* rc = rt::impl<rt::ResponseCodeObject>(c);
            v.codes.push_back(std::to_string(rc->code.value_or(-1)) + ":" + std::to_string(rc->codeType.value_or(-1)));
            v.texts.push_back(rc->descriptionText.value_or(u"<none>"));
            v.helps.push_back(rc->help);
        }
    }
    return v;
}

void CommandsTest::SetUp() {
    rt::faults().reset();
    rt::trace().clear();
    // The baseline is taken before the test allocates anything; TearDown compares the live string
    // count against it.
    strings_ = SysLiveStringCount();
    classes_.emplace();
}

void CommandsTest::TearDown() {
    // The session goes before the runtime classes. Faults and trace are reset before counting, so
    // only objects that outlive all of these count as left alive.
    session.reset();
    classes_.reset();
    rt::faults().reset();
    rt::trace().clear();
    EXPECT_EQ(0, rt::LiveObjects()) << "runtime objects left alive";
    EXPECT_EQ(strings_, SysLiveStringCount()) << "strings left allocated";
}

void CommandsTest::build(const DeviceArrays& arrays) {
    // Each call starts from an empty session, so a test may call build again with other arrays.
    session.reset();
    session.emplace();
    for (const auto& name : UniversalCommands) session->addCommand(name);
    // A member already registered, including one named in both collections, is added once. Its
    // kind picks the add call, and members of any other kind are not added.
    for (const auto* members : {&arrays.concentration, &arrays.temperature})
        for (const auto& m : *members)
            if (!session->item(m.kind, m.item)) {
                if (m.kind == hart::ItemKindVariable) session->addVariable(m.item);
                if (m.kind == hart::ItemKindMenu) session->addMenu(m.item);
                if (m.kind == hart::ItemKindMethod) session->addMethod(m.item);
            }
    // Collections are added after their member items, and arrays after the collections that their
    // elements name.
    session->addCollection("currentConcentration_collection", arrays.concentration);
    session->addCollection("sensorTemperature_collection", arrays.temperature);
    if (arrays.withArrays) {
        session->addArray("transmitter_variables", arrays.transmitter);
        session->addArray("dynamic_variables", arrays.dynamic);
    }
    // codes[k] becomes the UI1 value of device_variable_code_(k+1). With the default {0, 3, 0, 3},
    // codes 1 and 3 pick array index 0 (concentration) and codes 2 and 4 pick index 3
    // (temperature), matching the four slots of command 9's reply.
    for (int k = 0; k < 4; ++k)
        session->addVariable("device_variable_code_" + std::to_string(k + 1),
                             Variant::ui1(static_cast<std::uint8_t>(arrays.codes[k])));
    // Cleared after setup, so trace counts and fault call numbers start at the description.
    rt::trace().clear();
    rt::faults().reset();
}

HRESULT CommandsTest::describe(const std::string& name) { return rt_test::DescribeCommand(*session, name); }

// Diagnostics come back in session order, converted to UTF-8.
std::vector<std::string> CommandsTest::reports() const {
    std::vector<std::string> out;
    for (const auto& m : session->diagnostics()) out.push_back(rt::utf8(m));
    return out;
}

}  // namespace cmdtest
