// The call trace renders every call readably and in order; failure injection fails the
// chosen call or creation, and an operation failed at any step leaks nothing.
#include "support/runtime_fixture.h"

#include "platform/class_registry.h"

namespace rt_test {
namespace {

using TraceTest = RuntimeTest;

// A small operation in the way the data model works: create, put, insert, check each call.
HRESULT describeOneReplyItem(hart::Transaction* transaction) {
    // Each check ends the lambda at the first failed call, and the tests below expect com_boundary
    // to return that call's HRESULT.
    return com_boundary([&] {
        ComPtr<hart::DataItemList> list;
        // Creations are counted apart from member calls. The trace of this operation holds six
        // lines and none for CoCreateInstance, and failCreationAt(1) hits this list rather than
        // the item.
        check(CoCreateInstance(hart::CLSID_DataItemList, &list));
        check(transaction->putref_Reply(list.get()));
        ComPtr<hart::DataItem> item;
        check(CoCreateInstance(hart::CLSID_DataItem, &item));
        // put_Kind takes the kind by pointer, and the trace renders the pointed-to value, which
        // the first test expects as 0.
        std::int32_t kind = hart::DataItemConstant;
        check(item->put_Kind(&kind));
        check(item->put_Constant(Variant::i2(254)));
        check(item->put_IsInfo(VARIANT_TRUE));
        // Both are passed to Add by pointer and rendered as its last two arguments, ", 1, 0)".
        std::int32_t before = 1, after = 0;
        ComPtr<hart::DataItemList> reply;
        // This fifth traced call reads the list back through the transaction, and it is the one
        // line the first test leaves unchecked.
        check(transaction->get_Reply(reply.put()));
        check(reply->Add(item.addr(), &before, &after));
    });
}

TEST_F(TraceTest, RecordsEachCallWithRenderedArguments) {
    auto var = session->addVariable("device_id");
    BStr label(u"Device ID");
    ASSERT_EQ(S_OK, var->put_Label(label.get()));
    ASSERT_EQ(S_OK, var->put_Validity(VARIANT_FALSE));
    ComPtr<hart::Transaction> transaction;
    ASSERT_EQ(S_OK, CoCreateInstance(hart::CLSID_Transaction, &transaction));
    // Drops the label and validity puts above, so the lines start with the operation's first call.
    rt::trace().clear();
    ASSERT_EQ(S_OK, describeOneReplyItem(transaction.get()));

    const auto lines = rt::trace().lines();
    // The six are putref_Reply, put_Kind, put_Constant, put_IsInfo, get_Reply and Add; the two
    // creations are not traced.
    ASSERT_EQ(6u, lines.size());
    // rfind at position 0 tests a prefix, since objects render as their class name followed by '#'
    // and more.
    EXPECT_EQ(lines[0].rfind("Transaction#", 0), 0u);
    EXPECT_NE(lines[0].find(".putref_Reply(DataItemList#"), std::string::npos);
    EXPECT_NE(lines[1].find(".put_Kind(0)"), std::string::npos);
    EXPECT_NE(lines[2].find(".put_Constant(I2:254)"), std::string::npos);
    EXPECT_NE(lines[3].find(".put_IsInfo(True)"), std::string::npos);
    EXPECT_NE(lines[5].find(".Add(DataItem#"), std::string::npos);
    EXPECT_NE(lines[5].find(", 1, 0)"), std::string::npos);

    rt::trace().clear();
    BStr again(u"x");
    // With tracing off the call still succeeds but leaves no record, and once it is switched back
    // on the same call is recorded.
    rt::trace().enable(false);
    ASSERT_EQ(S_OK, var->put_Help(again.get()));
    EXPECT_TRUE(rt::trace().calls().empty());
    rt::trace().enable(true);
    ASSERT_EQ(S_OK, var->put_Help(again.get()));
    ASSERT_EQ(1u, rt::trace().calls().size());
    // A variable renders by its name in brackets, and a string argument renders in double quotes.
    EXPECT_EQ("VariableItem[device_id].put_Help(\"x\")", rt::trace().lines()[0]);
    EXPECT_EQ("VariableItem", rt::trace().calls()[0].kind);
}

TEST_F(TraceTest, EveryCallOfAnOperationCanBeFailedInTurnWithoutLeaks) {
    ComPtr<hart::Transaction> transaction;
    ASSERT_EQ(S_OK, CoCreateInstance(hart::CLSID_Transaction, &transaction));
    rt::faults().reset();
    ASSERT_EQ(S_OK, describeOneReplyItem(transaction.get()));
    // With no plan set the fault counter only counts. Six matches the six traced calls, so each n
    // below names one of them.
    const long calls = rt::faults().calls();
    ASSERT_EQ(6, calls);
    // Drops the reply list the successful run attached, so the baseline counts only objects that
    // outlive an operation.
    transaction->putref_Reply(nullptr);
    const long live = rt::LiveObjects();
    for (long n = 1; n <= calls; ++n) {
        rt::faults().reset();
        // Only the n-th counted call fails. For n = 6 the list and the item already exist and are
        // linked, and Add is refused.
        rt::faults().failCall(n, E_ACCESSDENIED);
        EXPECT_EQ(E_ACCESSDENIED, describeOneReplyItem(transaction.get())) << "call " << n;
        // The failed call is still recorded as the last one, with its failing result.
        EXPECT_EQ(FAILED(rt::trace().calls().back().result), true);
        // Releases whatever list this attempt attached before the object count is compared with
        // the baseline.
        transaction->putref_Reply(nullptr);
        EXPECT_EQ(live, rt::LiveObjects()) << "call " << n;
    }
}

TEST_F(TraceTest, MemberAndCreationPlansFireOnTheirMatchOnly) {
    ComPtr<hart::Transaction> transaction;
    ASSERT_EQ(S_OK, CoCreateInstance(hart::CLSID_Transaction, &transaction));

    rt::faults().failMember("put_Kind", E_OUTOFMEMORY, "ResponseCode");  // wrong class: never fires
    rt::faults().failMember("put_Constant", DISP_E_TYPEMISMATCH, "DataItem");
    // The class filter keeps the put_Kind plan from firing on DataItem, so only the put_Constant
    // plan applies.
    EXPECT_EQ(DISP_E_TYPEMISMATCH, describeOneReplyItem(transaction.get()));
    EXPECT_EQ(S_OK, describeOneReplyItem(transaction.get())) << "a plan fires once";

    rt::faults().reset();
    rt::faults().failCreation("DataItem", REGDB_E_CLASSNOTREG);
    EXPECT_EQ(REGDB_E_CLASSNOTREG, describeOneReplyItem(transaction.get()));
    rt::faults().reset();
    // Fails the first creation whatever its class, here the DataItemList. creations() counts that
    // refused attempt, and the operation stops before the item is made.
    rt::faults().failCreationAt(1, E_OUTOFMEMORY);
    EXPECT_EQ(E_OUTOFMEMORY, describeOneReplyItem(transaction.get()));
    EXPECT_EQ(1, rt::faults().creations());
}

}  // namespace
}  // namespace rt_test
