// Kernel lookups over the registered items, described on demand through the data model
// once per session, and the session's loading order.
#include "support/runtime_fixture.h"

#include "platform/class_registry.h"

namespace rt_test {
namespace {

// Live-object counter for FakeDataModel's ComObject base.
struct FakeModule {
    static std::atomic<long>& objects() {
        static std::atomic<long> n{0};
        return n;
    }
};

// A data model that registers one array, one collection and one variable, and describes
// the array and the collection when asked. It notes each operation it receives.
class FakeDataModel : public ComObject<FakeModule, hart::IDDDataModel> {
public:
    // Each operation's name is appended in arrival order, and the tests compare this list against
    // expected sequences.
    std::vector<std::string> calls;

    HRESULT GetCompilerAttrs(ICollection**) override { return E_NOTIMPL; }
    // Registers the variable named by the collection's member.
    HRESULT InitVariables(hart::ComponentModel* m, hart::ItemRefList*, hart::ItemRefList*) override {
        calls.push_back("InitVariables");
        return add<hart::VariableItem>(m, hart::CLSID_VariableItem, u"currentConcentrationValue", hart::ItemKindVariable);
    }
    // Init operations that register nothing only record their call.
    HRESULT InitCommands(hart::ComponentModel*, hart::ItemRefList*, hart::ItemRefList*) override { return note("InitCommands"); }
    HRESULT InitCollections(hart::ComponentModel* m, hart::ItemRefList*, hart::ItemRefList*) override {
        calls.push_back("InitCollections");
        return add<hart::CollectionItem>(m, hart::CLSID_CollectionItem, u"block", hart::ItemKindCollection);
    }
    HRESULT InitMenus(hart::ComponentModel*, hart::ItemRefList*, hart::ItemRefList*) override { return note("InitMenus"); }
    HRESULT InitEditDisplays(hart::ComponentModel*, hart::ItemRefList*, hart::ItemRefList*) override {
        return note("InitEditDisplays");
    }
    HRESULT InitMethods(hart::ComponentModel*, hart::ItemRefList*, hart::ItemRefList*) override { return note("InitMethods"); }
    HRESULT InitRelations(hart::ComponentModel*, hart::ItemRefList*, hart::ItemRefList*) override { return note("InitRelations"); }
    // Registers the array "variables", whose description points at the collection "block".
    HRESULT InitArrays(hart::ComponentModel* m, hart::ItemRefList*, hart::ItemRefList*) override {
        calls.push_back("InitArrays");
        return add<hart::ArrayItem>(m, hart::CLSID_ArrayItem, u"variables", hart::ItemKindReferenceArray);
    }
    // Attaches a new element list to *Obj before adding its single element, index 3, which names
    // the collection "block". It then returns *Obj through `out`. Every failing step throws
    // through check, and com_boundary turns that into the returned HRESULT.
    HRESULT ComputeArrayAttrs(hart::Kernel*, hart::ComponentModel*, BSTR* Name, hart::ArrayItem** Obj,
                              hart::ArrayItem** out) override {
        calls.push_back("ComputeArrayAttrs " + rt::utf8(BStr::copy(*Name).view()));
        return com_boundary([&] {
            ComPtr<hart::ArrayElementList> list;
            check(CoCreateInstance(hart::CLSID_ArrayElementList, &list));
            check((*Obj)->putref_Elements(list.get()));
            ComPtr<hart::ArrayElement> element;
            check(CoCreateInstance(hart::CLSID_ArrayElement, &element));
            check(element->put_Index(3));
            auto target = ref(u"block", hart::ItemKindCollection);
            check(element->putref_Item(target.get()));
            std::int32_t before = 0, after = 0;
            check(list->Add(element.addr(), &before, &after));
            check(ComPtr<hart::ArrayItem>(*Obj).copy_to(out));
        });
    }
    // Gives "block" one member, DIGITAL_VALUE, which names the variable registered by
    // InitVariables.
    HRESULT ComputeCollectionAttrs(hart::Kernel*, hart::ComponentModel*, BSTR* Name, hart::CollectionItem** Obj,
                                   hart::CollectionItem** out) override {
        calls.push_back("ComputeCollectionAttrs " + rt::utf8(BStr::copy(*Name).view()));
        return com_boundary([&] {
            ComPtr<hart::CollectionMemberList> list;
            check(CoCreateInstance(hart::CLSID_CollectionMemberList, &list));
            check((*Obj)->putref_Members(list.get()));
            ComPtr<hart::CollectionMember> member;
            check(CoCreateInstance(hart::CLSID_CollectionMember, &member));
            BStr name(u"DIGITAL_VALUE");
            check(member->put_Name(name.get()));
            auto target = ref(u"currentConcentrationValue", hart::ItemKindVariable);
            check(member->putref_Item(target.get()));
            check(list->Add(member.addr()));
            check(ComPtr<hart::CollectionItem>(*Obj).copy_to(out));
        });
    }
    // Describers for item kinds this model never registers return E_NOTIMPL.
    HRESULT ComputeCmdAttrs(hart::Kernel*, hart::ComponentModel*, BSTR*, hart::CommandItem**, hart::CommandItem**) override { return E_NOTIMPL; }
    HRESULT ComputeEditDisplayAttrs(hart::Kernel*, hart::ComponentModel*, BSTR*, hart::EditDisplayItem**, hart::EditDisplayItem**) override { return E_NOTIMPL; }
    HRESULT ComputeMenuAttrs(hart::Kernel*, hart::ComponentModel*, BSTR*, hart::MenuItem**, hart::MenuItem**) override { return E_NOTIMPL; }
    HRESULT ComputeMethodAttrs(hart::Kernel*, hart::ComponentModel*, BSTR*, hart::MethodItem**, hart::MethodItem**) override { return E_NOTIMPL; }
    HRESULT ComputeRefreshSpecifier(hart::Kernel*, hart::ComponentModel*, BSTR*, hart::RefreshRelationItem**, hart::RefreshRelationItem**) override { return E_NOTIMPL; }
    HRESULT ComputeUnitSpecifier(hart::Kernel*, hart::ComponentModel*, BSTR*, hart::UnitRelationItem**, hart::UnitRelationItem**) override { return E_NOTIMPL; }
    // Records the name and succeeds without filling `out`; the session's describe of the
    // registered variable depends on this returning S_OK.
    HRESULT ComputeVarAttrs(hart::Kernel*, hart::ComponentModel*, BSTR* Name, hart::VariableItem**, hart::VariableItem**) override {
        calls.push_back("ComputeVarAttrs " + rt::utf8(BStr::copy(*Name).view()));
        return S_OK;
    }
    HRESULT ComputeWriteAsOneSpecifier(hart::Kernel*, hart::ComponentModel*, BSTR*, hart::WriteAsOneRelationItem**, hart::WriteAsOneRelationItem**) override { return E_NOTIMPL; }
    HRESULT ExecuteMethodBody(hart::Kernel*, hart::ComponentModel*, BSTR*, hart::ItemHandle**, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT ComputeMethodValidity(hart::Kernel*, hart::ComponentModel*, BSTR*, hart::MethodItem**, VARIANT_BOOL*) override { return E_NOTIMPL; }
    HRESULT ComputeVarType(hart::Kernel*, hart::ComponentModel*, BSTR*, hart::VariableItem**, hart::VariableItem**) override { return E_NOTIMPL; }
    HRESULT ComputeVarValidity(hart::Kernel*, hart::ComponentModel*, BSTR*, hart::VariableItem**, VARIANT_BOOL*) override { return E_NOTIMPL; }

    // Creates an ItemRef for a name and kind. A failure propagates out of check, so it is called
    // inside com_boundary.
    static ComPtr<hart::ItemRef> ref(const char16_t* name, std::int32_t kind) {
        ComPtr<hart::ItemRef> r;
        check(CoCreateInstance(hart::CLSID_ItemRef, &r));
        BStr n(name);
        check(r->Init(n.addr(), &kind));
        return r;
    }

private:
    HRESULT note(const char* op) {
        calls.push_back(op);
        return S_OK;
    }
    // Registers one item: it creates an item of the given class, sets its reference, and adds its
    // handle to the component model's item collection.
    template <class T>
    HRESULT add(hart::ComponentModel* m, REFCLSID clsid, const char16_t* name, std::int32_t kind) {
        return com_boundary([&] {
            ComPtr<T> item;
            check(CoCreateInstance(clsid, &item));
            check(item->putref_Reference(ref(name, kind).get()));
            ComPtr<hart::ItemCollection> items;
            check(m->get_Items(items.put()));
            ComPtr<hart::ItemHandle> handle;
            check(item->get_Handle(handle.put()));
            check(items->Add(handle.get()));
        });
    }
};

class KernelTest : public RuntimeTest {
protected:
    void TearDown() override {
        // Releases the kernel before RuntimeTest tears down, so the test no longer holds it at
        // that point.
        kernel = nullptr;
        RuntimeTest::TearDown();
    }
    // Element `index` of the registered array, then member `member` of what it names.
    HRESULT member(std::string_view arrayName, std::int16_t index, const char16_t* memberName,
                   ComPtr<hart::ItemHandle>* out) {
        return com_boundary([&] {
            // Step one: resolve the named array by reference.
            auto r = rt::MakeRef(rt::u16(arrayName), hart::ItemKindReferenceArray);
            ComPtr<IDispatch> array;
            check(kernel->GetArray(r.addr(), array.put()));
            Variant i = Variant::i2(index);
            ComPtr<hart::ItemHandle> element;
            check(kernel->GetArrayElement(array.addr(), &i, element.put()));
            // A missing element ends the lookup with S_OK and leaves *out unset.
            if (!element) return;
            ComPtr<IDispatch> collection;
            check(element->get_Collection(collection.put()));
            Variant name = Variant::str(memberName);
            check(kernel->GetCollectionMember(collection.addr(), &name, out->put()));
        });
    }
    ComPtr<hart::Kernel> kernel;
};

TEST_F(KernelTest, ResolvesElementsAndMembersOfHandMadeItems) {
    session->addVariable("currentConcentrationValue");
    // Element 0 names the registered collection, while element 1 names an item that was never
    // registered.
    session->addArray("dynamic_variables", {{0, "currentConcentration_collection", 9}, {1, "unregistered", 9}});
    session->addCollection("currentConcentration_collection", {{"DIGITAL_VALUE", "currentConcentrationValue"}});
    kernel = session->kernel();

    ComPtr<hart::ItemHandle> found;
    ASSERT_EQ(S_OK, member("dynamic_variables", 0, u"DIGITAL_VALUE", &found));
    ASSERT_TRUE(found);
    ComPtr<hart::ItemRef> r;
    ASSERT_EQ(S_OK, found->get_Reference(r.put()));
    EXPECT_EQ(u"currentConcentrationValue", rt::RefName(r.get()));

    // No such element, an element naming nothing registered, no such member: null, no failure.
    for (auto [index, name] : {std::pair<std::int16_t, const char16_t*>{2, u"DIGITAL_VALUE"}, {1, u"DIGITAL_VALUE"},
                               {0, u"DIGITAL_UNITS"}}) {
        ComPtr<hart::ItemHandle> none;
        EXPECT_EQ(S_OK, member("dynamic_variables", index, name, &none));
        EXPECT_FALSE(none) << index;
    }
}

TEST_F(KernelTest, UnregisteredItemsFailTheLookup) {
    session->addVariable("device_id");
    kernel = session->kernel();
    struct Case {
        std::u16string name;
        std::int32_t kind;
        HRESULT expected;
    };
    for (const auto& c : {Case{u"device_id", 0, S_OK}, Case{u"tag", 0, TYPE_E_ELEMENTNOTFOUND},
                          Case{u"device_id", 8, TYPE_E_ELEMENTNOTFOUND}, Case{u"device_id", 4, TYPE_E_ELEMENTNOTFOUND}}) {
        auto r = rt::MakeRef(c.name, c.kind);
        ComPtr<IDispatch> out;
        // Kind 0 goes to GetVariable, 8 to GetArray, and anything else to GetMethod. device_id is
        // registered only as a variable, so only the first lookup succeeds.
        HRESULT h = c.kind == 0 ? kernel->GetVariable(r.addr(), out.put())
                    : c.kind == 8 ? kernel->GetArray(r.addr(), out.put())
                                  : kernel->GetMethod(r.addr(), out.put());
        EXPECT_EQ(c.expected, h) << rt::utf8(c.name) << " " << c.kind;
        // The output is set exactly when the call succeeds.
        EXPECT_EQ(SUCCEEDED(h), static_cast<bool>(out));
    }
    ComPtr<IDispatch> out;
    EXPECT_EQ(E_POINTER, kernel->GetVariable(nullptr, out.put()));
}

TEST_F(KernelTest, LoadsInOrderAndDescribesOnDemandOncePerSession) {
    auto model = make_com<FakeDataModel>();
    ASSERT_EQ(S_OK, session->load(model.get()));
    // load calls the Init operations in this fixed order.
    EXPECT_EQ((std::vector<std::string>{"InitVariables", "InitCommands", "InitCollections", "InitMenus",
                                        "InitEditDisplays", "InitMethods", "InitRelations", "InitArrays"}),
              model->calls);
    model->calls.clear();
    kernel = session->kernel();

    // Two identical lookups: the first describes "variables" and then "block", while the second
    // finds both already described in this session.
    for (int pass = 0; pass < 2; ++pass) {
        ComPtr<hart::ItemHandle> found;
        ASSERT_EQ(S_OK, member("variables", 3, u"DIGITAL_VALUE", &found));
        EXPECT_TRUE(found);
    }
    EXPECT_EQ((std::vector<std::string>{"ComputeArrayAttrs variables", "ComputeCollectionAttrs block"}), model->calls);

    // A failing description fails the lookup and is tried again next time.
    session->forgetDescriptions();
    model->calls.clear();
    // The injected failure hits only the first lookup below; the second succeeds, so the failed
    // description was not kept.
    rt::faults().failMember("putref_Elements", E_ACCESSDENIED);
    ComPtr<hart::ItemHandle> none;
    EXPECT_EQ(E_ACCESSDENIED, member("variables", 3, u"DIGITAL_VALUE", &none));
    EXPECT_EQ(S_OK, member("variables", 3, u"DIGITAL_VALUE", &none));
    // Describing a registered variable on demand reaches ComputeVarAttrs; an unregistered name
    // fails before the model is asked.
    EXPECT_EQ(S_OK, session->describe(hart::ItemKindVariable, u"currentConcentrationValue"));
    EXPECT_EQ(TYPE_E_ELEMENTNOTFOUND, session->describe(hart::ItemKindVariable, u"missing"));
    // Releases the kernel and the session before the test's own reference to the model.
    kernel = nullptr;
    session.reset();
    model = nullptr;
}

}  // namespace
}  // namespace rt_test
