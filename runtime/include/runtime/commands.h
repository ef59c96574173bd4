// Commands as the runtime keeps them: the command item, its transactions with their
// request and reply data items, and its response codes.
#pragma once

#include "runtime/variables.h"

namespace rt {

// Keeps a reference to each transaction added to it in entries.
class TransactionListObject : public RuntimeObject<hart::TransactionList> {
public:
    TransactionListObject() : RuntimeObject("TransactionList") {}
    HRESULT Add(hart::Transaction** Item) override;
    std::vector<ComPtr<hart::Transaction>> entries;
};

class ResponseCodeListObject : public RuntimeObject<hart::ResponseCodeList> {
public:
    ResponseCodeListObject() : RuntimeObject("ResponseCodeList") {}
    HRESULT Add(hart::ResponseCode** Item) override;
    std::vector<ComPtr<hart::ResponseCode>> entries;
};

// Through ItemObject it takes its registration reference and gives a handle of itself. Once a
// reference is put, the trace names it by that reference's name.
class CommandItemObject : public ItemObject<hart::CommandItem> {
public:
    CommandItemObject();

    HRESULT put_Number(std::int32_t Number) override;
    HRESULT put_Operation(std::int32_t Operation) override;
    HRESULT get_Transactions(hart::TransactionList** out) override;
    HRESULT get_ResponseCodes(hart::ResponseCodeList** out) override;
    // Only the response code list can be replaced. The transaction list has no putref, so it is
    // reached through get_Transactions alone.
    HRESULT putref_ResponseCodes(hart::ResponseCodeList* List) override;

    // Each stays empty until its put_ call, and the JSON view leaves out attributes never put.
    std::optional<std::int32_t> number, operation;
    ComPtr<hart::TransactionList> transactions;  // the command's own list, starts empty
    ComPtr<hart::ResponseCodeList> responseCodes;  // null until put
};

class TransactionObject : public RuntimeObject<hart::Transaction> {
public:
    TransactionObject() : RuntimeObject("Transaction") {}
    HRESULT put_Number(std::int32_t Number) override;
    HRESULT get_Request(hart::DataItemList** out) override;
    HRESULT putref_Request(hart::DataItemList* List) override;
    HRESULT get_Reply(hart::DataItemList** out) override;
    HRESULT putref_Reply(hart::DataItemList* List) override;

    std::optional<std::int32_t> number;
    ComPtr<hart::DataItemList> request, reply;  // null until put
};

class DataItemListObject : public RuntimeObject<hart::DataItemList> {
public:
    DataItemListObject() : RuntimeObject("DataItemList") {}
    HRESULT Add(hart::DataItem** Item, std::int32_t* Before, std::int32_t* After) override;
    // Follows OrderedList rules. With 2 entries, Before=1 inserts at the front and After=2
    // appends. Both nonzero gives E_INVALIDARG, and Before=3 gives DISP_E_BADINDEX. On an empty
    // list Before=1 is accepted, since the bound is max(size, 1).
    OrderedList<hart::DataItem> list;
};

class DataItemObject : public RuntimeObject<hart::DataItem> {
public:
    DataItemObject() : RuntimeObject("DataItem") {}
    // Kind and Reference arrive by pointer, unlike Mask, Constant and the flags, which arrive by
    // value.
    HRESULT put_Kind(std::int32_t* Kind) override;
    HRESULT putref_Reference(hart::ItemRef** Ref) override;
    HRESULT put_Mask(std::int32_t Mask) override;
    HRESULT put_Constant(VARIANT Value) override;
    HRESULT put_IsInfo(VARIANT_BOOL Value) override;
    HRESULT put_IsIndex(VARIANT_BOOL Value) override;

    std::optional<std::int32_t> dataKind, mask;
    RefAttr<hart::ItemRef> reference;  // holding null: put as Nothing
    // Holds the VARIANT given to put_Constant; the JSON view renders it as {"vt", "value"}.
    std::optional<Variant> constant;
    std::optional<bool> isInfo, isIndex;
};

class ResponseCodeObject : public RuntimeObject<hart::ResponseCode> {
public:
    ResponseCodeObject() : RuntimeObject("ResponseCode") {}
    HRESULT put_Code(std::int32_t Code) override;
    HRESULT put_Type(std::int32_t Type) override;
    HRESULT put_Description(BSTR Description) override;
    HRESULT put_Help(BSTR Help) override;

    // Each stays empty until its put_ call. Description and Help are held as UTF-16 text taken
    // from their BSTRs.
    std::optional<std::int32_t> code, codeType;
    std::optional<std::u16string> descriptionText, help;
};

}  // namespace rt
