/*
 * Fills a CommandItem in call order. Number and operation go straight onto the item, while each
 * transaction is built in transaction_ and joins the item only when reply() completes it.
 * requestSet_ enforces the order transaction, request, reply, and a call out of that order throws
 * E_UNEXPECTED. Response codes get a list of their own, and each code takes either its own text or
 * the standard text for its number.
 */
#include "core/command_scheme.h"

#include "core/runtime_calls.h"

#include <utility>

namespace dm {

namespace {

struct StandardResponse {
    std::int32_t code;
    std::u16string_view text;
};

// English, then "|fr|", "|de|", "|kt|" where the text has them; accented letters stand as "?".
constexpr StandardResponse StandardResponses[] = {
    {0, u"No specific error|fr|Pas d'erreur sp?cifique|de|Kein spez.Fehler|kt|tokuteino era-ha arimasenn"},
    {2, u"Invalid selection|fr|Mauvaise s?lection|de|Ung?ltige Wahl|kt|mukouna senntakudesu"},
    {5, u"Too few data bytes received|fr|Trop peu d'octets re?us|de|Zu wenig Datenbytes empfang"
        u"|kt|tadasiku tuusinnsaremasenndesita"},
    {6, u"Field device specific error|fr|Erreur sp?cifique instrument|de|Feldger?te-spez.Fehler"
        u"|kt|fwi-rudodebaisu era-"},
    {7, u"In write protect mode|fr|En mode protection d'?criture|de|Schreibschutz aktiv|kt|kakikomikinnsi mo-do"},
    {8, u"Update fail|fr|La mise ? jour a ?chou?|de|Fehlerbehebung|kt|altupude-toni siltupaisimasita"},
    {14, u"Dynamic Variables Returned for Device Variables"},
    {16, u"Access restricted|fr|Acc?s limit?|de|Zugriff eingeschr|kt|siyouseigennsareteimasu"},
    {30, u"Command Response Truncated"},
    {32, u"Busy"},
    {33, u"Delayed response initiated"},
    {34, u"Delayed response running"},
    {35, u"Delayed response dead"},
    {36, u"Delayed response conflict"},
};

}  // namespace

// Linear scan of the table. An unknown code gives a default view whose data() is null, which
// addResponseCode treats as no text; for example, code 14 gives its English-only text and code 3
// gives null.
std::u16string_view standardResponseText(std::int32_t code) {
    for (const auto& r : StandardResponses)
        if (r.code == code) return r.text;
    return {};
}

CommandScheme::CommandScheme(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, CommandItemPtr& Obj)
    : Kernel_(Kernel), ComponentModel_(ComponentModel), Obj_(Obj) {
    // A null Obj fails here at once, so later calls dereference Obj_ without checking it.
    required(Obj_);
}

CommandScheme& CommandScheme::number(std::int32_t commandNumber) {
    check(Obj_->put_Number(commandNumber));
    return *this;
}

CommandScheme& CommandScheme::operation(hart::CommandOperation op) {
    check(Obj_->put_Operation(op));
    return *this;
}

CommandScheme& CommandScheme::transaction(std::int32_t transactionNumber) {
    // Starting a transaction drops any unfinished one and clears requestSet_, so reply() needs a
    // new request() first.
    transaction_ = create<hart::Transaction>(hart::CLSID_Transaction);
    requestSet_ = false;
    check(transaction_->put_Number(transactionNumber));
    return *this;
}

CommandScheme& CommandScheme::request(std::initializer_list<DataItemEntry> items) {
    // A command function states transaction, request, reply in this order.
    if (!transaction_ || requestSet_) throw ComError(E_UNEXPECTED);
    // The list is put on the transaction before any item, because insert() finds it again through
    // list().
    auto requestList = create<hart::DataItemList>(hart::CLSID_DataItemList);
    check(transaction_->putref_Request(requestList.get()));
    requestSet_ = true;
    for (const auto& entry : items) insert(Side::Request, entry);
    return *this;
}

CommandScheme& CommandScheme::reply(std::initializer_list<DataItemEntry> items) {
    // After a reply, transaction_ is null, so a second reply throws until transaction() is called
    // again.
    if (!transaction_ || !requestSet_) throw ComError(E_UNEXPECTED);
    auto replyList = create<hart::DataItemList>(hart::CLSID_DataItemList);
    check(transaction_->putref_Reply(replyList.get()));
    for (const auto& entry : items) insert(Side::Reply, entry);

    // The transaction joins the command only now, with all its items in place.
    ComPtr<hart::TransactionList> transactions;
    check(Obj_->get_Transactions(transactions.put()));
    check(required(transactions)->Add(transaction_.addr()));
    transaction_ = nullptr;
    return *this;
}

CommandScheme& CommandScheme::responseCodes(std::initializer_list<ResponseEntry> codes) {
    auto codeList = create<hart::ResponseCodeList>(hart::CLSID_ResponseCodeList);
    check(Obj_->putref_ResponseCodes(codeList.get()));
    for (const auto& entry : codes) addResponseCode(entry);
    return *this;
}

CommandScheme& CommandScheme::responseCodes(std::initializer_list<ResponseEntry> codes,
                                            std::span<const ResponseEntry> then) {
    // The first overload replaces the list, and the extra codes are then appended to that same
    // list after `codes`.
    responseCodes(codes);
    for (const auto& entry : then) addResponseCode(entry);
    return *this;
}

void CommandScheme::addResponseCode(const ResponseEntry& entry) {
    // A description counts as given only when its data pointer is non-null. An explicit u"" keeps
    // an empty text, while the default {} falls back to the standard text.
    auto description = entry.description.data() ? entry.description : standardResponseText(entry.code);
    if (!description.data()) throw ComError(E_UNEXPECTED);  // a code without a text of its own or a standard one
    auto code = create<hart::ResponseCode>(hart::CLSID_ResponseCode);
    check(code->put_Code(entry.code));
    check(code->put_Type(entry.type));
    check(code->put_Description(BStr(description).get()));
    check(code->put_Help(BStr(u"").get()));
    ComPtr<hart::ResponseCodeList> current;
    // The list is fetched from the item on each add, so codes always go to the list the item
    // currently holds.
    check(Obj_->get_ResponseCodes(current.put()));
    check(required(current)->Add(code.addr()));
}

ComPtr<hart::DataItemList> CommandScheme::list(Side side) {
    ComPtr<hart::DataItemList> items;
    check(side == Side::Request ? transaction_->get_Request(items.put()) : transaction_->get_Reply(items.put()));
    return required(items);
}

void CommandScheme::insert(Side side, const DataItemEntry& entry) {
    auto item = create<hart::DataItem>(hart::CLSID_DataItem);
    if (entry.form == DataItemEntry::Form::Constant) {
        std::int32_t kind = hart::DataItemConstant;
        check(item->put_Kind(&kind));
        check(item->put_Constant(Variant::i2(entry.constantValue)));
    } else {
        std::int32_t kind = hart::DataItemReference;
        check(item->put_Kind(&kind));
        // A Variable entry gets a fresh reference by name; a Member entry is resolved through
        // Kernel at this moment, with its checks reported at entry.sites.
        ItemRefPtr ref = entry.form == DataItemEntry::Form::Variable
                             ? makeItemRef(entry.variableName, hart::ItemKindVariable)
                             : resolveMemberReference(Kernel_, ComponentModel_, entry.path, entry.sites);
        check(item->putref_Reference(ref.addr()));
        // Mask is put on every reference item, 0 included; the qualifiers are put only when set,
        // IsInfo before IsIndex.
        check(item->put_Mask(entry.bitMask));
        if (entry.isInfo) check(item->put_IsInfo(VARIANT_TRUE));
        if (entry.isIndex) check(item->put_IsIndex(VARIANT_TRUE));
    }
    // Before 1 with After 0 inserts at the front, so entries stated as C, B, A end up listed as A,
    // B, C.
    std::int32_t before = 1, after = 0;
    check(list(side)->Add(item.addr(), &before, &after));
}

}  // namespace dm
