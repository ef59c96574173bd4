/*
 * Implements the COM methods of the command model. A command item owns a transaction list and may
 * be given a response code list. Each transaction holds request and reply data item lists, and
 * data items and response codes carry scalar fields. Every method passes its name, its body and
 * its arguments to call. List and reference properties move through give, append, putRef and the
 * list's add.
 */
#include "runtime/commands.h"

#include "attributes.h"

namespace rt {

// Item is both the element appended to entries and an argument passed on to call.
HRESULT TransactionListObject::Add(hart::Transaction** Item) {
    return call("Add", [&] { return append(entries, Item); }, Item);
}

HRESULT ResponseCodeListObject::Add(hart::ResponseCode** Item) {
    return call("Add", [&] { return append(entries, Item); }, Item);
}

// ---------------------------------------------------------------------------
// CommandItem
// ---------------------------------------------------------------------------
CommandItemObject::CommandItemObject() : ItemObject("CommandItem") {
    // A command starts with its own, empty transaction list.
    transactions = ComPtr<hart::TransactionList>(make_com<TransactionListObject>().get());
}

// Scalar setters only store the value; no range is checked, so any int32 is accepted.
HRESULT CommandItemObject::put_Number(std::int32_t Number) {
    return call("put_Number", [&] { number = Number; }, Number);
}
HRESULT CommandItemObject::put_Operation(std::int32_t Operation) {
    return call("put_Operation", [&] { operation = Operation; }, Operation);
}
// Returns the list created in the constructor; responseCodes, by contrast, is set only by
// putref_ResponseCodes.
HRESULT CommandItemObject::get_Transactions(hart::TransactionList** out) {
    return call("get_Transactions", [&] { return give(transactions, out); });
}
HRESULT CommandItemObject::get_ResponseCodes(hart::ResponseCodeList** out) {
    return call("get_ResponseCodes", [&] { return give(responseCodes, out); });
}
HRESULT CommandItemObject::putref_ResponseCodes(hart::ResponseCodeList* List) {
    // Stores the caller's list object itself, not a copy, so changes the caller makes to it later
    // show through get_ResponseCodes.
    return call("putref_ResponseCodes", [&] { responseCodes = ComPtr<hart::ResponseCodeList>(List); }, List);
}

// ---------------------------------------------------------------------------
// Transaction, DataItemList, DataItem, ResponseCode
// ---------------------------------------------------------------------------
HRESULT TransactionObject::put_Number(std::int32_t Number) {
    return call("put_Number", [&] { number = Number; }, Number);
}
HRESULT TransactionObject::get_Request(hart::DataItemList** out) {
    return call("get_Request", [&] { return give(request, out); });
}
HRESULT TransactionObject::putref_Request(hart::DataItemList* List) {
    // Request and reply are held the same way as response codes: the caller's list object is kept,
    // not copied.
    return call("putref_Request", [&] { request = ComPtr<hart::DataItemList>(List); }, List);
}
HRESULT TransactionObject::get_Reply(hart::DataItemList** out) {
    return call("get_Reply", [&] { return give(reply, out); });
}
HRESULT TransactionObject::putref_Reply(hart::DataItemList* List) {
    return call("putref_Reply", [&] { reply = ComPtr<hart::DataItemList>(List); }, List);
}

HRESULT DataItemListObject::Add(hart::DataItem** Item, std::int32_t* Before, std::int32_t* After) {
    // Before and After go unchanged to the list's add, together with Item.
    return call("Add", [&] { return list.add(Item, Before, After); }, Item, Before, After);
}

HRESULT DataItemObject::put_Kind(std::int32_t* Kind) {
    return call("put_Kind", [&] { return putValue(dataKind, Kind); }, Kind);
}
HRESULT DataItemObject::putref_Reference(hart::ItemRef** Ref) {
    return call(
        "putref_Reference",
        [&]() -> HRESULT {
            // A null Ref is refused with E_POINTER before it is dereferenced; only then is *Ref
            // stored via putRef.
            if (!Ref) return E_POINTER;
            putRef(reference, *Ref);
            return S_OK;
        },
        Ref);
}
HRESULT DataItemObject::put_Mask(std::int32_t Mask) {
    return call("put_Mask", [&] { mask = Mask; }, Mask);
}
HRESULT DataItemObject::put_Constant(VARIANT Value) {
    // Value is a by-value parameter, and putVariant reads the constant from its address.
    return call("put_Constant", [&] { return putVariant(constant, &Value); }, Value);
}
HRESULT DataItemObject::put_IsInfo(VARIANT_BOOL Value) {
    // Any nonzero VARIANT_BOOL counts as true, so both VARIANT_TRUE (-1) and 1 set isInfo; Bool
    // wraps the raw value for call.
    return call("put_IsInfo", [&] { isInfo = Value != VARIANT_FALSE; }, Bool{Value});
}
HRESULT DataItemObject::put_IsIndex(VARIANT_BOOL Value) {
    return call("put_IsIndex", [&] { isIndex = Value != VARIANT_FALSE; }, Bool{Value});
}

HRESULT ResponseCodeObject::put_Code(std::int32_t Code) {
    return call("put_Code", [&] { code = Code; }, Code);
}
HRESULT ResponseCodeObject::put_Type(std::int32_t Type) {
    return call("put_Type", [&] { codeType = Type; }, Type);
}
HRESULT ResponseCodeObject::put_Description(BSTR Description) {
    // The BSTR is converted by text before it is stored; put_Help fills help the same way.
    return call("put_Description", [&] { descriptionText = text(Description); }, Description);
}
HRESULT ResponseCodeObject::put_Help(BSTR Help) {
    return call("put_Help", [&] { help = text(Help); }, Help);
}

}  // namespace rt
