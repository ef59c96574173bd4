// Registration of all items through the eight Init operations: counts, order, the
// command and relation lists, the call order per item, and failures mid-way.
#include "core_fixture.h"

#include "core/item_lists.h"

#include <set>
#include <utility>
#include <vector>

namespace coretest {
namespace {

using Ref = std::pair<std::string, std::int32_t>;

// Appends each entry's UTF-8 name paired with the given kind, in list order.
template <class Entries>
void append(std::vector<Ref>& out, const Entries& entries, std::int32_t kind) {
    for (const auto& e : entries) out.emplace_back(utf8(e.name), kind);
}

// What the ItemCollection should receive, in the order the session calls the Init
// operations (variables, commands, collections, menus, edit displays, methods,
// relations, arrays).
std::vector<Ref> expectedRegistration() {
    // Edit displays contribute no items, which is why no list stands between menus and methods.
    std::vector<Ref> refs;
    append(refs, dm::VariableItems, hart::ItemKindVariable);
    append(refs, dm::CommandItems, hart::ItemKindCommand);
    append(refs, dm::CollectionItems, hart::ItemKindCollection);
    append(refs, dm::MenuItems, hart::ItemKindMenu);
    append(refs, dm::MethodItems, hart::ItemKindMethod);
    append(refs, dm::UnitRelationItems, hart::ItemKindUnitRelation);
    append(refs, dm::ArrayItems, hart::ItemKindReferenceArray);
    return refs;
}

// Reads the handles in the order the ItemCollection received them and resolves each handle's
// reference to its name and kind.
std::vector<Ref> registered(const rt::Session& s) {
    std::vector<Ref> refs;
    for (const auto& h : s.items()->handles) {
        const auto ref = h->reference();
        refs.emplace_back(utf8(rt::RefName(ref.get())), rt::RefKind(ref.get()));
    }
    return refs;
}

// The same conversion for a reference list such as CommandList or RelationList.
std::vector<Ref> listed(const ComPtr<rt::ItemRefListObject>& list) {
    std::vector<Ref> refs;
    for (const auto& r : list->list.entries) refs.emplace_back(utf8(rt::RefName(r.get())), rt::RefKind(r.get()));
    return refs;
}

using RegistrationTest = CoreTest;

TEST_F(RegistrationTest, RegistersAll636ItemsInListOrderWithCommandAndRelationLists) {
    load();
    const auto refs = registered(*session);
    ASSERT_EQ(636u, refs.size());
    EXPECT_EQ(expectedRegistration(), refs);
    // Index 510 is the last of 511 variables and 511 the first command. 511 + 52 + 18 + 18 + 28 +
    // 5 = 632 items come before the first reference array, so index 632 holds it with kind 8.
    EXPECT_EQ(Ref("device_profile_H7", 0), refs.front());
    EXPECT_EQ(Ref("gasTypeAscii_1_13", 0), refs[510]);
    EXPECT_EQ(Ref("read_unique_identifier", 1), refs[511]);
    EXPECT_EQ(Ref("transmitter_variables", 8), refs[632]);
    EXPECT_EQ(Ref("table_of_gases", 8), refs.back());
    // Name and kind are compared as a pair, so one name under two kinds would pass here; the
    // families test checks names across kinds.
    EXPECT_EQ(std::set<Ref>(refs.begin(), refs.end()).size(), refs.size()) << "a name is registered twice";

    std::vector<Ref> commands, relations;
    append(commands, dm::CommandItems, hart::ItemKindCommand);
    append(relations, dm::UnitRelationItems, hart::ItemKindUnitRelation);
    // Only commands go into CommandList and only unit relations into RelationList, each in list
    // order.
    EXPECT_EQ(commands, listed(session->commandList()));
    EXPECT_EQ(relations, listed(session->relationList()));

    // The reference in CommandList is the very object the command holds.
    const auto& first = session->commandList()->list.entries.front();
    const auto command = session->item(hart::ItemKindCommand, "read_unique_identifier");
    // Compared by pointer: the list entry and the command's reference must be the same object, not
    // equal copies.
    EXPECT_EQ(first.get(), rt::itemBase(command.get())->reference.get());
}

TEST_F(RegistrationTest, EachItemIsCreatedReferencedAndAddedInOrder) {
    auto cm = session->componentModel();
    auto relations = session->relationList();
    rt::trace().clear();
    // Only InitRelations runs, so the five relations are the only items registered and traced.
    ASSERT_EQ(S_OK, model->InitRelations(cm.get(), session->commandList().get(), relations.get()));

    // The calls of the first relation, up to the first call of the second.
    std::vector<std::string> members;
    for (const auto& c : rt::trace().calls()) {
        // Stops at the next relation's Init. The non-empty check keeps the first relation's own
        // ItemRef.Init.
        if (c.member == "Init" && !members.empty()) break;
        members.push_back(c.kind + "." + c.member);
    }
    // For each item, the reference is initialised and listed first, then handed to the item, and
    // only then is the item's handle added to the component model's collection.
    const std::vector<std::string> expected = {"ItemRef.Init",       "ItemRefList.Add",
                                               "UnitRelationItem.putref_Reference", "ComponentModel.get_Items",
                                               "UnitRelationItem.get_Handle",       "ItemCollection.Add"};
    EXPECT_EQ(expected, members);
    // get_Items is read once per item, not once in total, so five relations give five calls.
    EXPECT_EQ(5u, rt::trace().count("get_Items"));  // read anew for every item
    EXPECT_EQ(5u, relations->list.entries.size());
    // Relations never go into the command list.
    EXPECT_TRUE(session->commandList()->list.entries.empty());
}

TEST_F(RegistrationTest, InitEditDisplaysTouchesNothing) {
    auto cm = session->componentModel();
    rt::trace().clear();
    EXPECT_EQ(S_OK, model->InitEditDisplays(cm.get(), session->commandList().get(), session->relationList().get()));
    // Even null arguments give S_OK here, while the other Init operations reject null with
    // E_POINTER.
    EXPECT_EQ(S_OK, model->InitEditDisplays(nullptr, nullptr, nullptr));
    EXPECT_TRUE(rt::trace().calls().empty());
    EXPECT_TRUE(session->items()->handles.empty());
}

TEST_F(RegistrationTest, SecondInitRegistersTheWholeListAgain) {
    auto cm = session->componentModel();
    auto commands = session->commandList();
    ASSERT_EQ(S_OK, model->InitCommands(cm.get(), commands.get(), session->relationList().get()));
    ASSERT_EQ(S_OK, model->InitCommands(cm.get(), commands.get(), session->relationList().get()));
    // A repeated call appends rather than replaces: 52 commands twice give 104 entries and 104
    // handles. Entry 52 is a new reference, not the one at 0.
    EXPECT_EQ(104u, commands->list.entries.size());
    EXPECT_EQ(104u, session->items()->handles.size());
    EXPECT_NE(commands->list.entries[0].get(), commands->list.entries[52].get());
    EXPECT_TRUE(session->relationList()->list.entries.empty());
}

// A failing Add of the tenth command: nine commands registered, ten references listed.
TEST_F(RegistrationTest, FailingAddEndsRegistrationAndKeepsWhatWasDone) {
    {  // How many runtime calls one command takes; the last of them is ItemCollection.Add.
        // A separate session only measures the call count, so the fixture's session stays
        // untouched.
        rt::Session probe;
        rt::faults().reset();
        ASSERT_EQ(S_OK, model->InitCommands(probe.componentModel().get(), probe.commandList().get(),
                                            probe.relationList().get()));
    }
    // The total must divide evenly by 52, meaning each command takes the same number of calls n.
    ASSERT_EQ(0, rt::faults().calls() % 52);
    const long callsPerCommand = rt::faults().calls() / 52;

    auto cm = session->componentModel();
    auto commands = session->commandList();
    rt::faults().reset();
    rt::trace().clear();
    // Calls 1 to 9n register nine commands fully. Call 10n is the tenth command's
    // ItemCollection.Add, so its reference is already in CommandList but its handle never reaches
    // the collection.
    rt::faults().failCall(10 * callsPerCommand, E_ACCESSDENIED);
    EXPECT_EQ(E_ACCESSDENIED, model->InitCommands(cm.get(), commands.get(), session->relationList().get()));
    // The failing Add is the last traced call: the error ends registration at once.
    EXPECT_EQ("ItemCollection.Add", rt::trace().calls().back().kind + "." + rt::trace().calls().back().member);
    EXPECT_EQ(9u, session->items()->handles.size());
    EXPECT_EQ(10u, commands->list.entries.size());
}

// Missing arguments and failed creations end the Init operation before anything more
// is registered.
TEST_F(RegistrationTest, MissingArgumentsAndFailedCreationsFail) {
    auto cm = session->componentModel();
    auto commands = session->commandList();
    auto relations = session->relationList();
    EXPECT_EQ(E_POINTER, model->InitVariables(nullptr, commands.get(), relations.get()));
    EXPECT_EQ(E_POINTER, model->InitCommands(cm.get(), nullptr, relations.get()));
    EXPECT_EQ(E_POINTER, model->InitRelations(cm.get(), commands.get(), nullptr));
    EXPECT_EQ(E_POINTER, model->InitArrays(nullptr, nullptr, nullptr));
    // The null checks come before any creation, so nothing was created.
    EXPECT_EQ(0, rt::faults().creations());

    // The first ItemRef creation fails, so no menu gets a reference or a handle.
    rt::faults().failCreation("ItemRef", E_OUTOFMEMORY);
    EXPECT_EQ(E_OUTOFMEMORY, model->InitMenus(cm.get(), commands.get(), relations.get()));
    EXPECT_TRUE(session->items()->handles.empty());
    EXPECT_TRUE(commands->list.entries.empty());
    EXPECT_TRUE(relations->list.entries.empty());
}

}  // namespace
}  // namespace coretest
