// Fixture of the device operating tests: a hand-made session (no data model loaded) in
// which a test registers the items it needs, runs item functions as the dispatch would,
// and reads back what they left on the runtime's objects (as JSON) and in the call trace.
#pragma once

#include "core/item_functions.h"
#include "runtime/json_view.h"
#include "support/runtime_fixture.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace optest {

using json = nlohmann::json;

template <class Item>
using Fn = ComPtr<Item> (*)(const dm::KernelPtr&, const dm::ComponentModelPtr&, ComPtr<Item>&);

class OperatingTest : public rt_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        attach();
    }
    void TearDown() override {
        kernel = nullptr;
        cm = nullptr;
        RuntimeTest::TearDown();
    }

    // A fresh session for the next case of a table.
    void newSession() {
        kernel = nullptr;
        cm = nullptr;
        session = std::make_unique<rt::Session>();
        attach();
        rt::trace().clear();
    }

    // The registered item object of (kind, name), registered on first use.
    template <class Obj>
    ComPtr<Obj> item(std::int32_t kind, std::string_view name) {
        if (auto found = session->itemAs<Obj>(kind, name)) return ComPtr<Obj>(found);
        if constexpr (std::is_same_v<Obj, rt::VariableItemObject>) return session->addVariable(name);
        if constexpr (std::is_same_v<Obj, rt::MenuItemObject>) return session->addMenu(name);
        if constexpr (std::is_same_v<Obj, rt::UnitRelationItemObject>) return session->addUnitRelation(name);
        if constexpr (std::is_same_v<Obj, rt::CollectionItemObject>) return session->addCollection(name, {});
        return nullptr;
    }

    // Runs the item function on the item `name` at a COM boundary.
    template <class Obj, class Item>
    HRESULT run(Fn<Item> fn, std::int32_t kind, std::string_view name) {
        auto obj = item<Obj>(kind, name);
        ComPtr<Item> it(static_cast<Item*>(obj.get()));
        return com_boundary([&] { fn(kernel, cm, it); });
    }
    HRESULT runVariable(Fn<hart::VariableItem> fn, std::string_view name) {
        return run<rt::VariableItemObject>(fn, hart::ItemKindVariable, name);
    }
    HRESULT runMenu(Fn<hart::MenuItem> fn, std::string_view name) {
        return run<rt::MenuItemObject>(fn, hart::ItemKindMenu, name);
    }
    HRESULT runRelation(Fn<hart::UnitRelationItem> fn, std::string_view name) {
        return run<rt::UnitRelationItemObject>(fn, hart::ItemKindUnitRelation, name);
    }
    HRESULT runCollection(Fn<hart::CollectionItem> fn, std::string_view name) {
        return run<rt::CollectionItemObject>(fn, hart::ItemKindCollection, name);
    }


    // The calls made on one object, as "member(args)", in order.
    static std::vector<std::string> callsOn(std::string_view object) {
        std::vector<std::string> out;
        for (const auto& c : rt::trace().calls()) {
            if (c.object != object) continue;
            std::string line = c.member + "(";
            for (std::size_t k = 0; k < c.args.size(); ++k) line += (k ? ", " : "") + c.args[k];
            out.push_back(line + ")");
        }
        return out;
    }


    dm::KernelPtr kernel;
    dm::ComponentModelPtr cm;

private:
    void attach() {
        kernel = session->kernel();
        cm = session->componentModel();
    }
};

// A message of the device's own DD: "dd\\Orvel_DTM_v1:5845, 32: reference evaluates to Nothing".
inline std::string deviceMessage(int line, int column, std::string_view reason) {
    char position[32];
    std::snprintf(position, sizeof position, ":%4d,%3d: ", line, column);
    return std::string(R"(dd\\Orvel_DTM_v1)") + position + std::string(reason);
}

}  // namespace optest
