// Fixture of the variable tests: a hand-made session (no data model loaded) in which each
// test registers the variables, code tables and arrays it needs, and calls item functions
// directly as the variable dispatch would.
#pragma once

#include "core/item_functions.h"
#include "core/variable_scheme.h"
#include "support/runtime_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace vartest {

using VarFn = dm::VariableItemPtr (*)(const dm::KernelPtr&, const dm::ComponentModelPtr&, dm::VariableItemPtr&);

struct TableRow {
    std::int32_t code;
    std::u16string description;
    std::u16string help = u"";
};

class VariablesTest : public rt_test::RuntimeTest {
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

    // The registered variable `name` (registered on first use).
    ComPtr<rt::VariableItemObject> var(std::string_view name) {
        if (auto item = session->itemAs<rt::VariableItemObject>(hart::ItemKindVariable, name))
            return ComPtr<rt::VariableItemObject>(item);
        return session->addVariable(name);
    }
    // Runs a variable function on `name` as the dispatch does, at a COM boundary.
    HRESULT describe(VarFn fn, std::string_view name) {
        auto obj = var(name);
        dm::VariableItemPtr item(static_cast<hart::VariableItem*>(obj.get()));
        return com_boundary([&] { fn(kernel, cm, item); });
    }
    // Runs a builder chain on `name`.
    template <class F>
    HRESULT describeWith(std::string_view name, F&& chain) {
        auto obj = var(name);
        dm::VariableItemPtr item(static_cast<hart::VariableItem*>(obj.get()));
        return com_boundary([&] { chain(dm::describeVariable(kernel, cm, item)); });
    }
    // A code-table variable holding `rows`, as a table's own function leaves it.
    void addTable(std::string_view name, const std::vector<TableRow>& rows) {
        auto table = var(name);
        auto type = typeOf(table);
        for (const auto& r : rows) {
            auto e = make_com<rt::EnumValueObject>();
            e->value = r.code;
            e->descriptionText = r.description;
            e->help = r.help;
            type->enumValues.emplace_back(r.code, ComPtr<hart::EnumValue>(e.get()));
        }
    }

    static rt::VariableTypeObject* typeOf(const ComPtr<rt::VariableItemObject>& v) {
        return rt::impl<rt::VariableTypeObject>(v->type);
    }
    static std::vector<bool> classFlags(const ComPtr<rt::VariableItemObject>& v) {
        auto* flags = rt::impl<rt::ClassFlagsObject>(v->classFlags);
        std::vector<bool> out(hart::ClassFlagCount, false);
        for (auto [i, on] : flags->flags) out.at(i) = on;
        return out;
    }
    // The class indices that are True.
    static std::vector<int> classesSet(const ComPtr<rt::VariableItemObject>& v) {
        std::vector<int> out;
        auto f = classFlags(v);
        for (int i = 0; i < hart::ClassFlagCount; ++i)
            if (f[i]) out.push_back(i);
        return out;
    }
    static std::optional<bool> handlingFlag(const ComPtr<rt::VariableItemObject>& v, std::int32_t which) {
        auto it = v->handling.find(which);
        if (it == v->handling.end()) return std::nullopt;
        return it->second;
    }
    // The calls of the trace, without the arguments' rendering, as "Kind.member".
    static std::vector<std::string> members(std::string_view onlyKind = {}) {
        std::vector<std::string> out;
        for (const auto& c : rt::trace().calls())
            if (onlyKind.empty() || c.kind == onlyKind) out.push_back(c.kind + "." + c.member);
        return out;
    }

    dm::KernelPtr kernel;
    dm::ComponentModelPtr cm;
};

inline std::string utf8(std::u16string_view s) { return rt::utf8(s); }

}  // namespace vartest
