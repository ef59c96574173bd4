// The fixture of the code-table tests: the runtime's classes registered, the whole model
// registered in a fresh session through a DDDataModel of the linked library, helpers to
// read back what an item function put, and at the end the proof that no object of the
// runtime, the platform or the library is left alive.
#pragma once

#include "core/data_model.h"
#include "core/module.h"
#include "runtime/runtime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tablestest {

using rt::utf8;

// One enumeration entry as the runtime holds it.
struct Row {
    std::int32_t value;
    std::u16string description;
    std::u16string help;
};

class TablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        strings_ = SysLiveStringCount();
        classes_.emplace();
        session.emplace();
        ASSERT_EQ(S_OK, dm::CreateDDDataModel(hart::IDDDataModel::iid, model.put_void()));
        ASSERT_EQ(S_OK, session->load(model.get()));
        rt::faults().reset();
        rt::trace().clear();
    }
    void TearDown() override {
        model = nullptr;
        session.reset();
        classes_.reset();
        rt::faults().reset();
        rt::trace().clear();
        rt::trace().enable(true);
        EXPECT_EQ(0, rt::LiveObjects()) << "runtime objects left alive";
        EXPECT_EQ(0, dm::ServerModule::objects()) << "data-model objects left alive";
        EXPECT_EQ(0, PlatformLiveObjectCount()) << "platform objects left alive";
        EXPECT_EQ(strings_, SysLiveStringCount()) << "strings left allocated";
    }

    HRESULT describe(std::string_view name) { return session->describe(hart::ItemKindVariable, rt::u16(name)); }

    rt::VariableItemObject* variable(std::string_view name) {
        return session->itemAs<rt::VariableItemObject>(hart::ItemKindVariable, name);
    }
    rt::VariableTypeObject* typeOf(std::string_view name) { return rt::impl<rt::VariableTypeObject>(variable(name)->type); }
    rt::ClassFlagsObject* flagsOf(std::string_view name) {
        return rt::impl<rt::ClassFlagsObject>(variable(name)->classFlags);
    }

    // The enumeration entries of a variable, in the order they were put.
    std::vector<Row> rows(std::string_view name) {
        std::vector<Row> out;
        for (const auto& [value, entry] : typeOf(name)->enumValues) {
            auto* e = rt::impl<rt::EnumValueObject>(entry);
            out.push_back({value, e->descriptionText.value_or(u"<unset>"), e->help.value_or(u"<unset>")});
        }
        return out;
    }
    // The bit entries of a bit-enumerated variable, in the order they were put.
    std::vector<Row> bits(std::string_view name) {
        std::vector<Row> out;
        for (const auto& [mask, bit] : typeOf(name)->bitValues) {
            auto* b = rt::impl<rt::BitEnumValueObject>(bit);
            out.push_back({mask, b->descriptionText.value_or(u"<unset>"), b->help.value_or(u"<unset>")});
        }
        return out;
    }

    std::optional<rt::RuntimeClasses> classes_;
    std::optional<rt::Session> session;
    ComPtr<hart::IDDDataModel> model;

private:
    long strings_ = 0;
};

}  // namespace tablestest
