// Name dispatch through the DDDataModel operations: exact matching, names of other kinds,
// the three kinds without items, failures inside item functions, missing arguments.
#include "core_fixture.h"

#include "core/dispatch.h"
#include "core/item_lists.h"

#include <algorithm>

namespace coretest {
namespace {

// The first entry of a list whose item function is linked; empty when none is.
template <class Entries>
std::string firstLinked(const Entries& entries) {
    for (const auto& e : entries)
        if (e.fn) return utf8(e.name);
    return {};
}

class DispatchTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        load();
        kernel = session->kernel();
        cm = session->componentModel();
        rt::trace().clear();
        rt::faults().reset();
    }
    void TearDown() override {
        kernel = nullptr;
        cm = nullptr;
        CoreTest::TearDown();
    }
    template <class T>
    ComPtr<T> item(std::int32_t kind, std::string_view name) {
        ComPtr<T> obj;
        EXPECT_EQ(S_OK, session->item(kind, name).as(&obj));
        return obj;
    }
    // The calls made on one variable's item object, in order (Kernel may describe other
    // items on the way; their calls are left out).
    static std::vector<std::string> callsOnVariable(const std::string& name) {
        std::vector<std::string> lines;
        for (const auto& c : rt::trace().calls())
            if (c.object == "VariableItem[" + name + "]") lines.push_back(c.text());
        return lines;
    }

    ComPtr<hart::Kernel> kernel;
    ComPtr<hart::ComponentModel> cm;
};

struct Miss {
    const char16_t* name;  // null: the null string
    const char* why;
};

// Names that match no method: other letter case, a trailing blank, empty, null, and
// names of items of other kinds.
TEST_F(DispatchTest, InexactNamesAndOtherKindsReturnObjUnchanged) {
    const Miss misses[] = {{u"Loop_Test", "letter case"},  {u"loop_test ", "trailing blank"},
                           {u"", "empty"},                 {nullptr, "null string"},
                           {u"root_menu", "menu name"},    {u"device_profile_H7", "variable name"},
                           {u"self_test_method", "case"},  {u" loop_test", "leading blank"}};
    auto obj = item<hart::MethodItem>(hart::ItemKindMethod, "loop_test");
    for (const Miss& m : misses) {
        SCOPED_TRACE(m.why);
        BStr name = m.name ? BStr(m.name) : BStr();
        hart::MethodItem* in = obj.get();
        ComPtr<hart::MethodItem> out;
        EXPECT_EQ(S_OK, model->ComputeMethodAttrs(kernel.get(), cm.get(), name.addr(), &in, out.put()));
        EXPECT_EQ(obj.get(), in);
        EXPECT_EQ(obj.get(), out.get());
    }
    // A method name given to the variable and collection operations.
    auto var = item<hart::VariableItem>(hart::ItemKindVariable, "device_profile_H7");
    BStr method(u"loop_test");
    hart::VariableItem* in = var.get();
    ComPtr<hart::VariableItem> out;
    EXPECT_EQ(S_OK, model->ComputeVarAttrs(kernel.get(), cm.get(), method.addr(), &in, out.put()));
    EXPECT_EQ(var.get(), out.get());
    EXPECT_EQ(0u, rt::trace().calls().size()) << "an item function ran";

    // The exact name reaches the method's attribute function.
    const auto loopTest = std::find_if(dm::MethodItems.begin(), dm::MethodItems.end(),
                                       [](const auto& e) { return e.name == u"loop_test"; });
    if (loopTest->attrs) {
        BStr exact(u"loop_test");
        hart::MethodItem* m = obj.get();
        ComPtr<hart::MethodItem> result;
        EXPECT_EQ(S_OK, model->ComputeMethodAttrs(kernel.get(), cm.get(), exact.addr(), &m, result.put()));
        EXPECT_EQ(obj.get(), result.get());
        EXPECT_NE(0u, rt::trace().count({}, "MethodItem"));
    }
}

// Edit displays, refresh and write-as-one relations: none exist, every name comes back
// unchanged, the names of registered items included.
TEST_F(DispatchTest, KindsWithoutItemsReturnObjForEveryName) {
    auto edit = make_com<rt::EditDisplayItemObject>();
    auto refresh = make_com<rt::RefreshRelationItemObject>();
    auto writeAsOne = make_com<rt::WriteAsOneRelationItemObject>();
    for (const char16_t* n : {u"loop_test", u"device_profile_H7", u"root_menu", u"", u"x"}) {
        BStr name(n);
        hart::EditDisplayItem* e = edit.get();
        ComPtr<hart::EditDisplayItem> eo;
        EXPECT_EQ(S_OK, model->ComputeEditDisplayAttrs(kernel.get(), cm.get(), name.addr(), &e, eo.put()));
        EXPECT_EQ(edit.get(), eo.get());
        hart::RefreshRelationItem* r = refresh.get();
        ComPtr<hart::RefreshRelationItem> ro;
        EXPECT_EQ(S_OK, model->ComputeRefreshSpecifier(kernel.get(), cm.get(), name.addr(), &r, ro.put()));
        EXPECT_EQ(refresh.get(), ro.get());
        hart::WriteAsOneRelationItem* w = writeAsOne.get();
        ComPtr<hart::WriteAsOneRelationItem> wo;
        EXPECT_EQ(S_OK, model->ComputeWriteAsOneSpecifier(kernel.get(), cm.get(), name.addr(), &w, wo.put()));
        EXPECT_EQ(writeAsOne.get(), wo.get());
    }
    EXPECT_EQ(0u, rt::trace().calls().size());
}

TEST_F(DispatchTest, ExactNameRunsTheItemFunctionOnceAndVarTypeMatchesVarAttrs) {
    const std::string name = firstLinked(dm::VariableItems);
    if (name.empty()) GTEST_SKIP() << "no variable function linked yet";
    auto obj = item<hart::VariableItem>(hart::ItemKindVariable, name);
    BStr n(rt::u16(name));

    hart::VariableItem* in = obj.get();
    ComPtr<hart::VariableItem> out;
    ASSERT_EQ(S_OK, model->ComputeVarAttrs(kernel.get(), cm.get(), n.addr(), &in, out.put()));
    EXPECT_EQ(obj.get(), out.get());
    EXPECT_EQ(obj.get(), in);
    const auto byAttrs = callsOnVariable(name);
    EXPECT_FALSE(byAttrs.empty());

    rt::trace().clear();
    ASSERT_EQ(S_OK, model->ComputeVarType(kernel.get(), cm.get(), n.addr(), &in, out.put()));
    EXPECT_EQ(obj.get(), out.get());
    EXPECT_EQ(byAttrs, callsOnVariable(name));
}

TEST_F(DispatchTest, FailureInsideTheItemFunctionIsTheResult) {
    const std::string name = firstLinked(dm::VariableItems);
    if (name.empty()) GTEST_SKIP() << "no variable function linked yet";
    auto obj = item<hart::VariableItem>(hart::ItemKindVariable, name);
    BStr n(rt::u16(name));
    hart::VariableItem* in = obj.get();
    ComPtr<hart::VariableItem> out;
    rt::faults().failCall(1, E_ACCESSDENIED);
    EXPECT_EQ(E_ACCESSDENIED, model->ComputeVarAttrs(kernel.get(), cm.get(), n.addr(), &in, out.put()));
    EXPECT_EQ(nullptr, out.get());
    EXPECT_EQ(obj.get(), in);
}

// With a registered name whose function is linked, a missing Kernel, ComponentModel or
// Obj is an error, never a crash; with an unknown name nothing is used at all.
TEST_F(DispatchTest, MissingArgumentsFailCleanly) {
    const std::string name = firstLinked(dm::VariableItems);
    if (name.empty()) GTEST_SKIP() << "no variable function linked yet";
    auto obj = item<hart::VariableItem>(hart::ItemKindVariable, name);
    BStr n(rt::u16(name));
    hart::VariableItem* in = obj.get();
    hart::VariableItem* none = nullptr;
    ComPtr<hart::VariableItem> out;
    EXPECT_EQ(E_POINTER, model->ComputeVarAttrs(nullptr, cm.get(), n.addr(), &in, out.put()));
    EXPECT_EQ(E_POINTER, model->ComputeVarAttrs(kernel.get(), nullptr, n.addr(), &in, out.put()));
    EXPECT_EQ(E_POINTER, model->ComputeVarAttrs(kernel.get(), cm.get(), n.addr(), &none, out.put()));
    EXPECT_EQ(E_POINTER, model->ComputeVarAttrs(kernel.get(), cm.get(), n.addr(), nullptr, out.put()));
    EXPECT_EQ(E_POINTER, model->ComputeVarAttrs(kernel.get(), cm.get(), nullptr, &in, out.put()));
    EXPECT_EQ(E_POINTER, model->ComputeVarAttrs(kernel.get(), cm.get(), n.addr(), &in, nullptr));
    EXPECT_EQ(0u, rt::trace().calls().size());

    BStr unknown(u"no_such_item");
    EXPECT_EQ(S_OK, model->ComputeVarAttrs(nullptr, nullptr, unknown.addr(), &none, out.put()));
    EXPECT_EQ(nullptr, out.get());

    VARIANT_BOOL inAbort = VARIANT_FALSE;
    hart::ItemHandle* h = nullptr;
    EXPECT_EQ(E_POINTER, model->ExecuteMethodBody(kernel.get(), cm.get(), unknown.addr(), &h, nullptr));
    EXPECT_EQ(S_OK, model->ExecuteMethodBody(kernel.get(), cm.get(), unknown.addr(), &h, &inAbort));
    BStr method(u"loop_test");
    EXPECT_EQ(E_POINTER, model->ExecuteMethodBody(kernel.get(), cm.get(), method.addr(), &h, &inAbort));
    EXPECT_EQ(0u, rt::trace().count("GetMethodContext"));
}

// A name that is no method runs no body and asks for no method context.
TEST_F(DispatchTest, ExecuteMethodBodyWithAnotherKindsNameRunsNothing) {
    auto handle = session->items()->find(u"loop_test", hart::ItemKindMethod);
    ASSERT_TRUE(handle);
    hart::ItemHandle* h = handle.get();
    VARIANT_BOOL inAbort = VARIANT_FALSE;
    for (const char16_t* n : {u"root_menu", u"Loop_Test", u"read_pv"}) {
        BStr name(n);
        EXPECT_EQ(S_OK, model->ExecuteMethodBody(kernel.get(), cm.get(), name.addr(), &h, &inAbort));
    }
    EXPECT_EQ(0u, rt::trace().count("GetMethodContext"));
    EXPECT_EQ(handle.get(), h);
    EXPECT_EQ(VARIANT_FALSE, inAbort);
}

TEST_F(DispatchTest, ValidityOperationsAnswerTrue) {
    BStr name(u"loop_test");
    hart::MethodItem* m = nullptr;
    hart::VariableItem* v = nullptr;
    VARIANT_BOOL valid = VARIANT_FALSE;
    EXPECT_EQ(S_OK, model->ComputeMethodValidity(kernel.get(), cm.get(), name.addr(), &m, &valid));
    EXPECT_EQ(VARIANT_TRUE, valid);
    valid = VARIANT_FALSE;
    EXPECT_EQ(S_OK, model->ComputeVarValidity(kernel.get(), cm.get(), name.addr(), &v, &valid));
    EXPECT_EQ(VARIANT_TRUE, valid);
    EXPECT_EQ(E_POINTER, model->ComputeVarValidity(kernel.get(), cm.get(), name.addr(), &v, nullptr));
}

TEST_F(DispatchTest, GetCompilerAttrsGivesANewEmptyCollectionEachCall) {
    ComPtr<ICollection> a, b;
    ASSERT_EQ(S_OK, model->GetCompilerAttrs(a.put()));
    ASSERT_EQ(S_OK, model->GetCompilerAttrs(b.put()));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    std::int32_t count = -1;
    ASSERT_EQ(S_OK, a->Count(&count));
    EXPECT_EQ(0, count);
    EXPECT_EQ(E_POINTER, model->GetCompilerAttrs(nullptr));
}

// The first and the last variable and `modelTulo` are each found by their exact name and
// their function runs on the given Obj, which comes back.
TEST_F(DispatchTest, FirstLastAndDeviceVariablesAreFoundByExactName) {
    std::size_t linked = 0;
    for (const char16_t* n : {u"device_profile_H7", u"gasTypeAscii_1_13", u"modelTulo"}) {
        const auto entry = std::find_if(dm::VariableItems.begin(), dm::VariableItems.end(),
                                        [&](const auto& e) { return e.name == n; });
        ASSERT_NE(dm::VariableItems.end(), entry);
        if (!entry->fn) continue;
        ++linked;
        SCOPED_TRACE(utf8(n));
        auto obj = item<hart::VariableItem>(hart::ItemKindVariable, utf8(n));
        BStr name(n);
        hart::VariableItem* in = obj.get();
        ComPtr<hart::VariableItem> out;
        rt::trace().clear();
        EXPECT_EQ(S_OK, model->ComputeVarAttrs(kernel.get(), cm.get(), name.addr(), &in, out.put()));
        EXPECT_EQ(obj.get(), out.get());
        // The function ran, once: its first call on Obj is not repeated.
        const auto calls = callsOnVariable(utf8(n));
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(1, std::count(calls.begin(), calls.end(), calls.front()));
    }
    if (!linked) GTEST_SKIP() << "none of these variable functions is linked yet";
}

}  // namespace
}  // namespace coretest
