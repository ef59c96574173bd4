// With the whole model registered, the variables that take their value or bit texts from
// these tables resolve against them: each text they hold is the table's description of
// the same value, whole, and never its help. Readers whose functions are not in the
// library are left out.
#include "tables_fixture.h"

#include "core/item_lists.h"

#include <algorithm>
#include <numeric>

namespace tablestest {
namespace {

// One variable whose enumeration or bit texts come from a table: `name` is the variable, `table`
// is the variable holding the table, and `values` are looked up in both.
struct Reader {
    const char* name;
    const char* table;
    std::vector<std::int32_t> values;  // the values (or bit masks) whose texts come from the table
    // True for bit-enumerated variables, whose entries are read with `bits()` from `bitValues`
    // instead of `rows()` from `enumValues`.
    bool bits = false;
};

// `std::iota` fills the 74 slots with 1 through 74, then six more codes are appended, giving 80
// values to check.
std::vector<std::int32_t> privateLabelCodes() {
    std::vector<std::int32_t> r(74);
    std::iota(r.begin(), r.end(), 1);
    r.insert(r.end(), {100, 229, 250, 251, 252, 253});
    return r;
}

// Built once on first call and returned by reference, so both tests share one list.
const std::vector<Reader>& readers() {
    static const std::vector<Reader> all = {
        {"device_profile_H7", "device_profile_codes", {1, 2, 3, 4, 129, 130, 131, 132, 140, 141, 142, 144}},
        {"loop_current_mode", "loop_current_mode_codes", {0, 1}},
        {"write_protect", "write_protect_code", {0, 1, 250, 251, 252, 253}},
        {"private_label_distributor", "company_identification_code", privateLabelCodes()},
        {"physical_signaling_code", "physical_signaling_codes", {0, 1, 2}},
        {"device_flags", "flag_assignment", {1, 2, 4}, true},
        {"extended_fld_device_status", "extended_device_status_codes", {1, 2, 4}, true},
        {"extended_fld_device_status_H7", "extended_device_status_codes", {1, 2, 4}, true},
        {"standardized_status_0", "standardized_status_0_codes", {1, 2, 4, 8, 16, 32, 64}, true},
        {"standardized_status_1", "standardized_status_1_codes", {1}, true},
        {"standardized_status_2", "standardized_status_2_codes", {1, 2}, true},
        {"standardized_status_3", "standardized_status_3_codes", {1, 4, 8}, true},
        {"analog_channel_saturated1", "analog_channel_saturated_codes", {1, 2, 4, 8}, true},
        {"analog_channel_fixed1", "analog_channel_fixed_codes", {1, 2, 4, 8}, true},
        {"loop_alarm_code", "alarm_selection_code", {0, 1, 239}},
        {"transfer_function", "transfer_function_code", {0, 1}},
        {"transfer_function_var0", "transfer_function_code", {0, 1}},
        {"Family_var0", "device_variable_family_codes", {250}},
        {"Classification_var0", "device_variable_classification_codes", {66}},
        {"Simulated_var0", "write_device_variable_codes", {0, 1}},
    };
    return all;
}

// Looks for `name` in the variable item list by exact UTF-8 comparison; the first entry with that
// name decides, and a name that is not in the list counts as not linked.
bool linked(std::string_view name) {
    for (const auto& e : dm::VariableItems)
        if (utf8(e.name) == name) return e.fn != nullptr;
    return false;
}

TEST_F(TablesTest, VariablesLabelledFromTheTablesResolveAgainstThem) {
    std::vector<std::string> absent;
    for (const auto& r : readers()) {
        SCOPED_TRACE(r.name);
        // A table whose function is missing stops the whole test, since no reader could be checked
        // against it.
        ASSERT_TRUE(linked(r.table));
        // A reader without a linked function is noted, not failed, so the test still passes while
        // readers are missing.
        if (!linked(r.name)) {
            absent.push_back(r.name);
            continue;
        }
        // Clears what earlier iterations described, so the table rows read below come from this
        // reader's describe call and not from a previous one.
        session->forgetDescriptions();
        ASSERT_EQ(S_OK, describe(r.name));
        const auto table = rows(r.table);  // described on demand by the reader's lookups
        const auto entries = r.bits ? bits(r.name) : rows(r.name);
        for (std::int32_t v : r.values) {
            SCOPED_TRACE(v);
            // Both searches take the first entry with value `v`, which for a bit reader is its
            // mask.
            auto own = std::find_if(entries.begin(), entries.end(), [&](const Row& e) { return e.value == v; });
            auto source = std::find_if(table.begin(), table.end(), [&](const Row& e) { return e.value == v; });
            // Assertions, not expectations, because both iterators are dereferenced next.
            ASSERT_NE(own, entries.end());
            ASSERT_NE(source, table.end());
            EXPECT_EQ(utf8(source->description), utf8(own->description));
            // An unset help reads back as "<unset>" from `rows()` and `bits()`, so this also fails
            // when the reader never put a help at all.
            EXPECT_EQ("", utf8(own->help));
        }
    }
    // The absent readers go to standard output as a note, not as a failure.
    if (!absent.empty()) {
        std::string list;
        for (const auto& a : absent) list += " " + a;
        std::cout << "[ note ] readers not in the library yet:" << list << "\n";
    }
}

// The texts the readers rely on, as they arrive at the reader.
TEST_F(TablesTest, ReadersShowTheTablesMultiLanguageTexts) {
    struct Expect {
        const char* reader;
        std::int32_t value;
        const char16_t* text;
    };
    // Multi-language texts are expected whole, separators included, exactly as the table holds
    // them.
    const Expect expects[] = {
        {"write_protect", 0, u"No|fr|Non|de|Nein|kt|.b.No.e."},
        {"private_label_distributor", 1, u"1111"},
        {"private_label_distributor", 229, u"TLO"},
        {"private_label_distributor", 250, u"Not used|fr|Non utilis?|de|Nicht verwendet|kt|siyousinai"},
        {"device_profile_H7", 144, u"WirelessHART enabled handheld/portable maintenance tool"},
        {"standardized_status_0", 32, u"Environmental conditions out of range"},
    };
    for (const auto& e : expects) {
        // Readers without a linked function are skipped without any note here.
        if (!linked(e.reader)) continue;
        SCOPED_TRACE(e.reader);
        ASSERT_EQ(S_OK, describe(e.reader));
        // Only the readers whose names start with "standardized" are read as bits, so 32 for
        // `standardized_status_0` is a mask, while every other reader is read by value.
        const auto own = std::string(e.reader).starts_with("standardized") ? bits(e.reader) : rows(e.reader);
        auto it = std::find_if(own.begin(), own.end(), [&](const Row& r) { return r.value == e.value; });
        ASSERT_NE(it, own.end());
        EXPECT_EQ(utf8(e.text), utf8(it->description));
    }
}

}  // namespace
}  // namespace tablestest
