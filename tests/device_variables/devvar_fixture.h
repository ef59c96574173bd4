// Fixture of the device-variable tests: a hand-made session (no data model loaded) in
// which a test registers the items it needs and runs item functions as the dispatch
// would, reading back what they left on the runtime's objects as JSON.
#pragma once

#include "core/item_functions.h"
#include "runtime/json_view.h"
#include "support/runtime_fixture.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace dvtest {

using json = nlohmann::json;

template <class Item>
using Fn = ComPtr<Item> (*)(const dm::KernelPtr&, const dm::ComponentModelPtr&, ComPtr<Item>&);

// The device's own DD source path as a message starts with it.
inline const std::string Device = R"(dd\\Orvel_DTM_v1)";

class DeviceVariablesTest : public rt_test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        kernel = session->kernel();
        cm = session->componentModel();
    }
    void TearDown() override {
        kernel = nullptr;
        cm = nullptr;
        RuntimeTest::TearDown();
    }

    // The registered item object of (kind, name), registered on first use.
    template <class Obj>
    ComPtr<Obj> item(std::int32_t kind, std::string_view name) {
        if (auto found = session->itemAs<Obj>(kind, name)) return ComPtr<Obj>(found);
        if constexpr (std::is_same_v<Obj, rt::VariableItemObject>) return session->addVariable(name);
        if constexpr (std::is_same_v<Obj, rt::MenuItemObject>) return session->addMenu(name);
        if constexpr (std::is_same_v<Obj, rt::UnitRelationItemObject>) return session->addUnitRelation(name);
        if constexpr (std::is_same_v<Obj, rt::ArrayItemObject>) return session->addArray(name, {});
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
    HRESULT runArray(Fn<hart::ArrayItem> fn, std::string_view name) {
        return run<rt::ArrayItemObject>(fn, hart::ItemKindReferenceArray, name);
    }
    HRESULT runCollection(Fn<hart::CollectionItem> fn, std::string_view name) {
        return run<rt::CollectionItemObject>(fn, hart::ItemKindCollection, name);
    }
    HRESULT runMenu(Fn<hart::MenuItem> fn, std::string_view name) {
        return run<rt::MenuItemObject>(fn, hart::ItemKindMenu, name);
    }
    HRESULT runRelation(Fn<hart::UnitRelationItem> fn, std::string_view name) {
        return run<rt::UnitRelationItemObject>(fn, hart::ItemKindUnitRelation, name);
    }


    // A code-table variable holding the entries (value, description), as a table's own
    // function leaves it.
    void addTable(std::string_view name, const std::vector<std::pair<std::int32_t, std::u16string>>& rows) {
        auto table = item<rt::VariableItemObject>(hart::ItemKindVariable, name);
        auto* type = rt::impl<rt::VariableTypeObject>(table->type);
        for (const auto& [code, text] : rows) {
            auto e = make_com<rt::EnumValueObject>();
            e->value = code;
            e->descriptionText = text;
            e->help = u"";
            type->enumValues.emplace_back(code, ComPtr<hart::EnumValue>(e.get()));
        }
    }


    dm::KernelPtr kernel;
    dm::ComponentModelPtr cm;
};

// "dd\\Orvel_DTM_v1: 979, 27: reference evaluates to Nothing"
inline std::string message(int line, int column, std::string_view reason) {
    char position[32];
    std::snprintf(position, sizeof position, ":%4d,%3d: ", line, column);
    return Device + position + std::string(reason);
}

}  // namespace dvtest
