// The item families of the model: every position of every registration list belongs to
// exactly one family, and every registered name has its function; a missing one is named
// with its family.
#include "core/item_lists.h"

#include "runtime/trace.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <string>

namespace {

// The item families by position in their list (1-based, inclusive) and the folder that
// holds their functions.
struct Family {
    // list is compared by content with the keys of the map in EveryItemHasItsFunction and looked
    // up there with at, so it must spell one of those keys exactly. first and last are inclusive
    // 1-based positions, so a one-item family has first == last.
    const char* list;
    std::size_t first, last;
    const char* folder;
    const char* what;
};

// Within one list, families must follow each other in ascending order with no gap or overlap,
// starting at 1. The last positions per list (511, 52, 18, 28, 5, 4, 18) add up to the 636 items
// the tests expect.
constexpr Family Families[] = {
    {"variables", 1, 40, "common_tables", "code tables (with three universal variables)"},
    {"variables", 41, 82, "universal", "universal status, identity and device information"},
    {"variables", 83, 99, "status", "device-specific status bytes"},
    {"variables", 100, 105, "universal", "dynamic-variable codes and response preambles"},
    {"variables", 106, 106, "methods", "device-variable trim code"},
    {"variables", 107, 140, "device_variables", "loop current and the standard device-variable block"},
    {"variables", 141, 184, "device_variables", "concentration and sensor temperature"},
    {"variables", 185, 322, "device_variables", "thresholds and hysteresis"},
    {"variables", 323, 450, "gas", "access control, gas flags, gas names"},
    {"variables", 451, 496, "device", "device operating variables"},
    {"variables", 497, 511, "gas", "login reply and gas-type characters"},
    {"commands", 1, 19, "universal", "universal commands"},
    {"commands", 20, 20, "status", "command 48"},
    {"commands", 21, 32, "common_practice", "common-practice commands"},
    {"commands", 33, 52, "device", "device-specific commands"},
    {"menus", 1, 1, "device_variables", "upload menu"},
    {"menus", 2, 18, "device", "device menus"},
    {"methods", 1, 7, "methods", "standard methods"},
    {"methods", 8, 15, "methods", "service and calibration methods"},
    {"methods", 16, 26, "methods", "threshold-display and device-action methods"},
    {"methods", 27, 27, "methods", "gas library selection"},
    {"methods", 28, 28, "methods", "reading the gas table"},
    {"unit relations", 1, 1, "device_variables", "PV unit relation"},
    {"unit relations", 2, 5, "device", "device unit relations"},
    {"reference arrays", 1, 3, "device_variables", "standard reference arrays"},
    {"reference arrays", 4, 4, "gas", "gas table"},
    {"collections", 1, 9, "device_variables", "device-variable collections"},
    {"collections", 10, 17, "gas", "gas-group collections"},
    {"collections", 18, 18, "device", "helper"},
};

// Result of checking one list. names maps each failing 1-based position to its UTF-8 name, and
// std::map iterates it in ascending position, which the report loop relies on to find each
// family's first missing name.
struct Missing {
    std::size_t total = 0, missing = 0;
    std::map<std::size_t, std::string> names;  // position -> name
};

// Works for any indexable list whose entries have a name and for any predicate. i + 1 turns
// indices into the 1-based positions that Family uses; an empty list gives total 0 and no names.
template <class Entries, class Linked>
Missing missingOf(const Entries& entries, Linked linked) {
    Missing m;
    m.total = entries.size();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!linked(entries[i])) {
            ++m.missing;
            m.names.emplace(i + 1, rt::utf8(entries[i].name));
        }
    return m;
}

TEST(ItemFamilies, EveryItemHasItsFunction) {
    // Most kinds count as linked when their one function pointer is set. Methods get their own
    // predicate below that needs both attrs and body.
    const auto fn = [](const auto& e) { return e.fn != nullptr; };
    std::map<std::string, Missing> lists = {
        {"variables", missingOf(dm::VariableItems, fn)},
        {"commands", missingOf(dm::CommandItems, fn)},
        {"menus", missingOf(dm::MenuItems, fn)},
        {"methods", missingOf(dm::MethodItems, [](const dm::MethodEntry& e) { return e.attrs && e.body; })},
        {"unit relations", missingOf(dm::UnitRelationItems, fn)},
        {"reference arrays", missingOf(dm::ArrayItems, fn)},
        {"collections", missingOf(dm::CollectionItems, fn)},
    };

    // Every position of every list belongs to exactly one family.
    std::size_t all = 0, missing = 0;
    // next is the position the following family of this list must start at. For variables, 1..40
    // sets next to 41, which the family 41..82 must match. covered must then equal the list size,
    // so that no position lies past the last family.
    for (const auto& [list, m] : lists) {
        std::size_t covered = 0, next = 1;
        for (const Family& f : Families) {
            if (f.list != list) continue;
            EXPECT_EQ(next, f.first) << list;
            next = f.last + 1;
            covered += f.last - f.first + 1;
        }
        EXPECT_EQ(m.total, covered) << list;
        all += m.total;
        missing += m.missing;
    }
    // 511 + 52 + 18 + 28 + 5 + 4 + 18 = 636, the sum of the list sizes.
    EXPECT_EQ(636u, all);

    std::cout << "[ model ] " << (all - missing) << " of " << all << " items linked\n";
    std::size_t reported = 0;
    // Reports missing items family by family. lists.at throws if a family names a list that is not
    // in the map.
    for (const Family& f : Families) {
        const Missing& m = lists.at(f.list);
        std::size_t count = 0;
        std::string first;
        for (const auto& [position, name] : m.names)
            if (position >= f.first && position <= f.last && count++ == 0) first = name;
        reported += count;
        if (count)
            std::cout << "[ model ] missing " << count << " of " << (f.last - f.first + 1) << " " << f.list
                      << " in " << f.folder << "/ (" << f.what << "), first: " << first << "\n";
    }
    // Families partition each list, so each missing position is counted in exactly one family. A
    // difference here means a missing position fell outside every family.
    EXPECT_EQ(missing, reported);
    // Checked after the report, so the per-family lines are printed even when items are missing.
    EXPECT_EQ(0u, missing);
}

// No name is registered twice, within a kind or across kinds.
TEST(ItemFamilies, NamesAreUniqueAcrossAllLists) {
    // insert returns false for a name already seen in any list, so a duplicate is caught within a
    // kind and across kinds alike.
    std::set<std::u16string_view> names;
    std::size_t count = 0;
    const auto add = [&](const auto& entries) {
        for (const auto& e : entries) {
            EXPECT_TRUE(names.insert(e.name).second) << rt::utf8(e.name);
            ++count;
        }
    };
    add(dm::VariableItems);
    add(dm::CommandItems);
    add(dm::MenuItems);
    add(dm::MethodItems);
    add(dm::UnitRelationItems);
    add(dm::ArrayItems);
    add(dm::CollectionItems);
    // Same total as the family table, so every entry of every list went through the set.
    EXPECT_EQ(636u, count);
    // process_variables is a standard menu entry of KernelInformation (menu id 4), but it must not
    // be the name of a registered item.
    EXPECT_EQ(0u, names.count(u"process_variables"));
}

}  // namespace
