// The command item scheme: how every command function fills its CommandItem, in one fixed
// order, so that a command function states only what the DD says:
//
//   describeCommand(Kernel, ComponentModel, Obj)
//       .number(1)
//       .operation(hart::OperationRead)
//       .transaction(0)
//       .request({})
//       .reply({
//           member({u"dynamic_variables", 0, {u"DIGITAL_VALUE"}}, at(DdSourcePath::Universal, 793, 116)),
//           member({u"dynamic_variables", 0, {u"DIGITAL_UNITS"}}, at(DdSourcePath::Universal, 793, 78)),
//           variable(u"device_status"),
//           variable(u"response_code"),
//       })
//       .responseCodes({{0, hart::ResponseSuccess}, {6, hart::ResponseMiscError}});
//
// Each call makes its runtime calls at once, in the order written. Request and reply items
// are inserted at the front of their list (Before 1, After 0), so they are stated from the
// last wire position to the first and the list ends in wire order. `reply` completes the
// transaction: only then is it appended to CommandItem.Transactions. A failing runtime
// call throws ComError and ends the description; what was set before stays set.
#pragma once

#include "core/item_function.h"
#include "core/member_reference.h"
#include "core/reference_error.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace dm {

// One request or reply data item as the DD states it.
struct DataItemEntry {
    enum class Form { Variable, Constant, Member };

    // The item's bit mask within its bytes (reference items; 0 = the whole item).
    constexpr DataItemEntry mask(std::int32_t bits) const {
        DataItemEntry s = *this;
        s.bitMask = bits;
        return s;
    }
    // The INFO qualifier (DataItem.IsInfo True).
    constexpr DataItemEntry info() const {
        DataItemEntry s = *this;
        s.isInfo = true;
        return s;
    }
    // The INDEX qualifier (DataItem.IsIndex True, set after IsInfo).
    constexpr DataItemEntry index() const {
        DataItemEntry s = *this;
        s.isIndex = true;
        return s;
    }

    Form form = Form::Variable;
    std::u16string_view variableName;          // Variable
    std::int16_t constantValue = 0;            // Constant, put as VT_I2
    MemberPath path{u"", 0, {}};               // Member
    ReferenceSites sites{};                    // Member: where its checks stand
    std::int32_t bitMask = 0;
    bool isInfo = false;
    bool isIndex = false;
};

// A plain reference to a variable by its DD name; nothing is looked up.
constexpr DataItemEntry variable(std::u16string_view name) {
    DataItemEntry s;
    s.form = DataItemEntry::Form::Variable;
    s.variableName = name;
    return s;
}

// A constant data item (DataItem.Constant, a VT_I2 VARIANT); no reference, mask or qualifier.
constexpr DataItemEntry constant(std::int16_t value) {
    DataItemEntry s;
    s.form = DataItemEntry::Form::Constant;
    s.constantValue = value;
    return s;
}

// A member reference array[index].M1[.M2], resolved through Kernel while the item is made;
// each failed check is reported at its site and the item is still added, with no reference.
constexpr DataItemEntry member(const MemberPath& path, const ReferenceSites& sites) {
    DataItemEntry s;
    s.form = DataItemEntry::Form::Member;
    s.path = path;
    s.sites = sites;
    return s;
}

// One response code of a command. Without a description it takes the standard response
// text of its code (standardResponseText).
struct ResponseEntry {
    std::int32_t code;
    hart::ResponseCodeType type;
    std::u16string_view description = {};
};

// The standard response texts of the universal commands, as multi-language texts.
// Unknown codes give a null view.
std::u16string_view standardResponseText(std::int32_t code);

class CommandScheme {
public:
    CommandScheme(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel, CommandItemPtr& Obj);

    // CommandItem.Number: the HART command number.
    CommandScheme& number(std::int32_t commandNumber);
    // CommandItem.Operation.
    CommandScheme& operation(hart::CommandOperation op);
    // A new Transaction with its Transaction.Number.
    CommandScheme& transaction(std::int32_t transactionNumber);
    // A new DataItemList set as Transaction.Request (also when `items` is empty), then the
    // request items, each inserted at the front: state them last wire position first.
    CommandScheme& request(std::initializer_list<DataItemEntry> items);
    // A new DataItemList set as Transaction.Reply, the reply items last to first, then the
    // transaction appended to CommandItem.Transactions.
    CommandScheme& reply(std::initializer_list<DataItemEntry> items);
    // A new ResponseCodeList set as CommandItem.ResponseCodes, then each code appended in
    // the order given, with its type, description and an empty help text.
    CommandScheme& responseCodes(std::initializer_list<ResponseEntry> codes);
    // The same, with a fixed run of codes (a device's own response-code set) appended
    // after `codes`, in one list.
    CommandScheme& responseCodes(std::initializer_list<ResponseEntry> codes, std::span<const ResponseEntry> then);

private:
    enum class Side { Request, Reply };
    void insert(Side side, const DataItemEntry& entry);
    void addResponseCode(const ResponseEntry& entry);
    ComPtr<hart::DataItemList> list(Side side);

    const KernelPtr& Kernel_;
    const ComponentModelPtr& ComponentModel_;
    CommandItemPtr& Obj_;
    ComPtr<hart::Transaction> transaction_;
    bool requestSet_ = false;
};

inline CommandScheme describeCommand(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                     CommandItemPtr& Obj) {
    return CommandScheme(Kernel, ComponentModel, Obj);
}

}  // namespace dm
