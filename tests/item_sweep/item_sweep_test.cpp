// Every item function in the registration lists, against a session with the whole model
// registered: a second description leaves the item as the first left it, and a failure
// injected at each runtime call of a description in turn is returned as that HRESULT.
// At the end no object of the runtime, the library or the platform and no string is left.
#include "core/data_model.h"
#include "core/item_lists.h"
#include "core/module.h"
#include "support/runtime_fixture.h"

#include <functional>

namespace {

// A failure code that no runtime call returns by itself.
constexpr HRESULT Injected = hr(0x80041234);

struct SweepItem {
    std::int32_t kind;
    std::u16string_view name;
};

std::vector<SweepItem> linkedItems() {
    std::vector<SweepItem> out;
    auto add = [&](std::int32_t kind, const auto& list) {
        for (const auto& e : list)
            if (e.fn) out.push_back({kind, e.name});
    };
    add(hart::ItemKindVariable, dm::VariableItems);
    add(hart::ItemKindCommand, dm::CommandItems);
    add(hart::ItemKindMenu, dm::MenuItems);
    add(hart::ItemKindUnitRelation, dm::UnitRelationItems);
    add(hart::ItemKindReferenceArray, dm::ArrayItems);
    add(hart::ItemKindCollection, dm::CollectionItems);
    for (const auto& m : dm::MethodItems)
        if (m.attrs) out.push_back({hart::ItemKindMethod, m.name});
    return out;
}

class ItemSweep : public rt_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ASSERT_EQ(S_OK, dm::CreateDDDataModel(hart::IDDDataModel::iid, model.put_void()));
        ASSERT_EQ(S_OK, session->load(model.get()));
        rt::trace().enable(false);
    }
    void TearDown() override {
        session.reset();
        model = nullptr;
        rt::trace().enable(true);
        RuntimeTest::TearDown();
        EXPECT_EQ(0, dm::ServerModule::objects()) << "data-model objects left alive";
    }
    nlohmann::ordered_json state(const SweepItem& item) {
        return rt::ToJson(session->item(item.kind, rt::utf8(item.name)).get());
    }
    ComPtr<hart::IDDDataModel> model;
};

TEST_F(ItemSweep, DescribingTwiceLeavesTheSameState) {
    for (const auto& item : linkedItems()) {
        const std::string name = rt::utf8(item.name);
        ASSERT_EQ(S_OK, session->describe(item.kind, item.name)) << name;
        auto first = state(item);
        ASSERT_EQ(S_OK, session->describe(item.kind, item.name)) << name;
        auto second = state(item);
        if (item.kind == hart::ItemKindCommand) {
            // A command adds its transactions again on every description.
            for (auto* j : {&first, &second}) j->erase("Transactions");
        }
        EXPECT_EQ(first.dump(), second.dump()) << name;
    }
}

TEST_F(ItemSweep, FailureAtEachRuntimeCallIsReturned) {
    long injected = 0;
    for (const auto& item : linkedItems()) {
        const std::string name = rt::utf8(item.name);
        // Describe once so that what the item looks up on demand is in place, then count
        // the calls of one description.
        ASSERT_EQ(S_OK, session->describe(item.kind, item.name)) << name;
        rt::faults().reset();
        ASSERT_EQ(S_OK, session->describe(item.kind, item.name)) << name;
        const long calls = rt::faults().calls();
        injected += calls;
        for (long n = 1; n <= calls; ++n) {
            rt::faults().reset();
            rt::faults().failCall(n, Injected);
            EXPECT_EQ(Injected, session->describe(item.kind, item.name)) << name << " call " << n;
        }
        // Every creation of a runtime object as well.
        rt::faults().reset();
        ASSERT_EQ(S_OK, session->describe(item.kind, item.name)) << name;
        const long creations = rt::faults().creations();
        for (long n = 1; n <= creations; ++n) {
            rt::faults().reset();
            rt::faults().failCreationAt(n, Injected);
            EXPECT_EQ(Injected, session->describe(item.kind, item.name)) << name << " creation " << n;
        }
        rt::faults().reset();
    }
    EXPECT_LT(linkedItems().size(), static_cast<std::size_t>(injected)) << "the sweep injected no failures";
}

}  // namespace
