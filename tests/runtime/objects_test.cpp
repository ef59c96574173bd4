// The runtime's item objects keep what is put, in the order and form the data model
// relies on: list positions, live sub-objects, replacement, the 16-bit element index.
#include "support/runtime_fixture.h"

#include "platform/class_registry.h"

namespace rt_test {
namespace {

// Creates a registered object by class id and reports, without stopping the test, if creation
// fails.
template <class T>
ComPtr<T> create(REFCLSID clsid) {
    ComPtr<T> obj;
    EXPECT_EQ(S_OK, CoCreateInstance(clsid, &obj));
    return obj;
}

// Builds an item reference through Init, which takes the name and the kind by pointer.
ComPtr<hart::ItemRef> ref(const char16_t* name, std::int32_t kind) {
    auto r = create<hart::ItemRef>(hart::CLSID_ItemRef);
    BStr n(name);
    EXPECT_EQ(S_OK, r->Init(n.addr(), &kind));
    return r;
}

using ObjectsTest = RuntimeTest;

TEST_F(ObjectsTest, ListAddHonoursBeforeAndAfter) {
    struct Step {
        const char16_t* name;
        std::int32_t before, after;
        HRESULT expected;
    };
    // (0,0) appends, (1,0) inserts at the front, (0,n) after the n-th; bad positions fail.
    const Step steps[] = {{u"a", 0, 0, S_OK},  {u"b", 0, 0, S_OK},           {u"c", 1, 0, S_OK},
                          {u"d", 0, 1, S_OK},  {u"x", 1, 1, E_INVALIDARG},   {u"y", 9, 0, DISP_E_BADINDEX},
                          {u"z", 0, 9, DISP_E_BADINDEX}};
    // Trace: a and b append [a,b]; c inserts at the front [c,a,b]; d goes after the first
    // [c,d,a,b]; both positions set, or one past the end, are rejected and add nothing.
    auto list = create<hart::ItemRefList>(hart::CLSID_ItemRefList);
    for (const auto& s : steps) {
        auto r = ref(s.name, hart::ItemKindMethod);
        std::int32_t before = s.before, after = s.after;
        EXPECT_EQ(s.expected, list->Add(r.addr(), &before, &after)) << rt::utf8(s.name);
    }
    std::int32_t count = 0;
    ASSERT_EQ(S_OK, list->get_Count(&count));
    std::vector<std::u16string> order;
    for (std::int32_t i = 0; i < count; ++i) {
        ComPtr<hart::ItemRef> r;
        ASSERT_EQ(S_OK, list->get_Item(i, r.put()));
        order.push_back(rt::RefName(r.get()));
    }
    EXPECT_EQ((std::vector<std::u16string>{u"c", u"d", u"a", u"b"}), order);
    ComPtr<hart::ItemRef> none;
    // get_Item is zero-based, so index 4 equals the count and is out of range.
    EXPECT_EQ(DISP_E_BADINDEX, list->get_Item(4, none.put()));
}

TEST_F(ObjectsTest, VariableHandsOutLiveSubObjectsAndReplacesItsType) {
    auto var = create<hart::VariableItem>(hart::CLSID_VariableItem);
    ComPtr<hart::ClassFlags> flags1, flags2;
    ASSERT_EQ(S_OK, var->get_ClassFlags(flags1.put()));
    ASSERT_EQ(S_OK, var->get_ClassFlags(flags2.put()));
    // get_ClassFlags returns the same object on every call, so a flag set through either pointer
    // is the variable's own.
    EXPECT_EQ(flags1.get(), flags2.get());
    std::int32_t index = hart::ClassDevice;
    ASSERT_EQ(S_OK, flags1->put_Flag(&index, VARIANT_TRUE));
    index = 13;
    // Index 13 is rejected, and the flag map below shows the rejected flag was not stored.
    EXPECT_EQ(DISP_E_BADINDEX, flags1->put_Flag(&index, VARIANT_TRUE));

    ComPtr<hart::VariableType> initial, replacement, now;
    ASSERT_EQ(S_OK, var->get_Type(initial.put()));
    // A type object exists before any is put.
    ASSERT_TRUE(initial);
    replacement = create<hart::VariableType>(hart::CLSID_VariableType);
    ASSERT_EQ(S_OK, var->putref_Type(replacement.get()));
    ASSERT_EQ(S_OK, var->get_Type(now.put()));
    EXPECT_EQ(replacement.get(), now.get());
    // A null type is refused, and the replacement stays in place.
    EXPECT_EQ(E_POINTER, var->putref_Type(nullptr));

    BStr first(u"first"), second(u"second");
    ASSERT_EQ(S_OK, var->put_Label(first.get()));
    // A later label replaces the earlier one.
    ASSERT_EQ(S_OK, var->put_Label(second.get()));
    auto* v = rt::impl<rt::VariableItemObject>(var);
    EXPECT_EQ(u"second", v->label);
    EXPECT_EQ((rt::FlagMap{{hart::ClassDevice, true}}), rt::impl<rt::ClassFlagsObject>(flags1)->flags);
}

TEST_F(ObjectsTest, ArrayElementIndexIsPutAs32BitsAndReadAs16) {
    struct Case {
        std::int32_t put;
        HRESULT expected;
    };
    for (const Case c : {Case{3, S_OK}, Case{-32768, S_OK}, Case{32767, S_OK}, Case{32768, DISP_E_OVERFLOW},
                         Case{-40000, DISP_E_OVERFLOW}}) {
        auto element = create<hart::ArrayElement>(hart::CLSID_ArrayElement);
        // put_Index stores any 32-bit value; only get_Index checks the 16-bit range from -32768 to
        // 32767, so 32768 and -40000 fail on read while the stored index keeps the full value.
        ASSERT_EQ(S_OK, element->put_Index(c.put));
        std::int16_t read = 0;
        EXPECT_EQ(c.expected, element->get_Index(&read)) << c.put;
        if (c.expected == S_OK) {
            EXPECT_EQ(c.put, read);
        }
        EXPECT_EQ(c.put, rt::impl<rt::ArrayElementObject>(element)->index);
    }
}

TEST_F(ObjectsTest, HandleViewsAnswerOnlyTheItemsOwnKind) {
    auto array = create<hart::ArrayItem>(hart::CLSID_ArrayItem);
    auto r = ref(u"transmitter_variables", hart::ItemKindReferenceArray);
    ASSERT_EQ(S_OK, array->putref_Reference(r.get()));
    ComPtr<hart::ItemHandle> handle;
    ASSERT_EQ(S_OK, array->get_Handle(handle.put()));
    ComPtr<IDispatch> asArray, asVariable, asMethod, asCollection;
    // Each view getter returns S_OK; only the one matching the item's own kind yields an object,
    // the others yield null.
    ASSERT_EQ(S_OK, handle->get_Array(asArray.put()));
    ASSERT_EQ(S_OK, handle->get_Variable(asVariable.put()));
    ASSERT_EQ(S_OK, handle->get_Method(asMethod.put()));
    ASSERT_EQ(S_OK, handle->get_Collection(asCollection.put()));
    EXPECT_TRUE(asArray.query<hart::ArrayItem>());
    EXPECT_FALSE(asVariable);
    EXPECT_FALSE(asMethod);
    EXPECT_FALSE(asCollection);
    ComPtr<hart::ItemRef> back;
    ASSERT_EQ(S_OK, handle->get_Reference(back.put()));
    // The handle returns the very reference object that was put, not a copy.
    EXPECT_EQ(r.get(), back.get());
}

// The item collection answers by the latest registration of a name and kind, and by the
// item object, also once a registered reference was changed or the items were dropped.
TEST_F(ObjectsTest, ItemCollectionFindsTheLatestRegistrationAsItStandsNow) {
    constexpr std::int32_t variable = hart::ItemKindVariable, method = hart::ItemKindMethod;
    auto first = session->addVariable("a");
    session->addMethod("a");
    auto second = session->addVariable("a");
    const auto items = session->items();
    const auto itemOf = [&](std::u16string_view name, std::int32_t kind) -> IUnknown* {
        const auto handle = items->find(name, kind);
        return handle ? handle->item.get() : nullptr;
    };
    EXPECT_TRUE(SameObject(second.get(), itemOf(u"a", variable)));
    // A name and kind with no registration answers position 0.
    EXPECT_EQ(2u, items->position(u"a", variable));
    EXPECT_EQ(1u, items->position(u"a", method));
    EXPECT_EQ(0u, items->position(u"b", variable));
    // By name alone: the method, registered before the variable's latest registration.
    EXPECT_EQ(items->handles[1], items->find(u"a"));
    EXPECT_EQ(nullptr, items->find(u"b"));
    // Looking up by the item object finds the first variable's own handle.
    EXPECT_EQ(items->handles[0], items->findItem(first.query<hart::VariableItem>().get()));

    // Registered under "a", then named "z" and given the reference "y".
    BStr z(u"z");
    std::int32_t kind = variable;
    // Renames the second variable's reference after registration; lookups follow the current name,
    // so "a" now finds the first variable and "z" finds the second.
    ASSERT_EQ(S_OK, second->reference->Init(z.addr(), &kind));
    EXPECT_TRUE(SameObject(first.get(), itemOf(u"a", variable)));
    EXPECT_TRUE(SameObject(second.get(), itemOf(u"z", variable)));
    // Replacing the first variable's reference object moves it to "y", leaving nothing registered
    // as a variable "a".
    ASSERT_EQ(S_OK, first->putref_Reference(rt::MakeRef(u"y", variable).get()));
    EXPECT_EQ(nullptr, itemOf(u"a", variable));
    EXPECT_TRUE(SameObject(first.get(), itemOf(u"y", variable)));

    // Dropping the handles removes every earlier item from lookup; the next registration then has
    // position 1.
    items->handles.clear();
    auto later = session->addVariable("n");
    EXPECT_EQ(nullptr, itemOf(u"z", variable));
    EXPECT_EQ(nullptr, items->findItem(first.get()));
    EXPECT_TRUE(SameObject(later.get(), itemOf(u"n", variable)));
    EXPECT_EQ(1u, items->position(u"n", variable));
}

TEST_F(ObjectsTest, DataItemKeepsNothingApartFromNeverPut) {
    auto item = create<hart::DataItem>(hart::CLSID_DataItem);
    auto* d = rt::impl<rt::DataItemObject>(item);
    EXPECT_FALSE(d->reference.has_value());
    hart::ItemRef* nothing = nullptr;
    // Putting a null reference still fills the optional, so a null put stays distinguishable from
    // no put at all.
    ASSERT_EQ(S_OK, item->putref_Reference(&nothing));
    ASSERT_TRUE(d->reference.has_value());
    EXPECT_FALSE(*d->reference);
}

TEST_F(ObjectsTest, MethodLocalBufferKeepsTheWholeTextAndReadsBytes) {
    auto buffer = create<hart::MethodLocalBuffer>(hart::CLSID_MethodLocalBuffer);
    // The capacity does not cut the text: the whole seven-character string reads back unchanged.
    ASSERT_EQ(S_OK, buffer->put_Capacity(3));
    BStr text(u"AB\u0141CDEF");  // longer than the capacity; U+0141 has low byte 0x41
    ASSERT_EQ(S_OK, buffer->put_Text(text.get()));
    BStr back;
    ASSERT_EQ(S_OK, buffer->get_Text(back.put()));
    EXPECT_EQ(text.view(), back.view());
    std::uint8_t b = 0xFF;
    // ByteAt gives the low byte of the character at that index; an index past the end yields 0
    // with S_OK, while a negative one fails.
    ASSERT_EQ(S_OK, buffer->ByteAt(2, &b));
    EXPECT_EQ(0x41, b);
    ASSERT_EQ(S_OK, buffer->ByteAt(100, &b));
    EXPECT_EQ(0, b);
    EXPECT_EQ(DISP_E_BADINDEX, buffer->ByteAt(-1, &b));
}

}  // namespace
}  // namespace rt_test
