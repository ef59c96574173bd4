/*
 * Builds one bit-enumeration entry for a variable's type from a Bit: the bit's mask as its value,
 * a description text, and, when the bit has status classes or outputs, a status-class set that
 * holds an output-class list. The nested objects are fetched back through the entry each time they
 * are used rather than kept locally. The finished entry is put on the variable's type under the
 * bit's mask.
 */
#include "core/bit_entry.h"

#include "core/runtime_calls.h"
#include "core/variable_scheme.h"

#include <algorithm>

namespace dm {

namespace {

// The bit's status set, read back through the entry each time.
ComPtr<hart::StatusClassSet> statusSetOf(const ComPtr<hart::BitEnumValue>& bit) {
    ComPtr<hart::StatusClassSet> set;
    check(bit->get_StatusClasses(set.put()));
    return required(set);
}

ComPtr<hart::OutputClassList> outputListOf(const ComPtr<hart::BitEnumValue>& bit) {
    ComPtr<hart::OutputClassList> list;
    check(statusSetOf(bit)->get_OutputClasses(list.put()));
    return required(list);
}

}  // namespace

void addBitEntry(const KernelPtr& Kernel, VariableItemPtr& Obj, const Bit& bit) {
    auto entry = create<hart::BitEnumValue>(hart::CLSID_BitEnumValue);
    check(entry->put_Value(bit.mask));
    {
        BStr description = descriptionText(Kernel, bit.description, bit.mask);
        check(entry->put_Description(description.get()));
    }
    check(entry->put_Help(BStr(u"").get()));
    check(entry->putref_Action(nullptr));
    check(entry->putref_ClassFlags(nullptr));

    // A bit with neither status classes nor outputs gets a null StatusClasses instead of an empty
    // set.
    if (!bit.status.empty() || !bit.outputs.empty()) {
        {
            auto set = create<hart::StatusClassSet>(hart::CLSID_StatusClassSet);
            check(entry->putref_StatusClasses(set.get()));
        }
        {
            auto list = create<hart::OutputClassList>(hart::CLSID_OutputClassList);
            check(statusSetOf(entry)->putref_OutputClasses(list.get()));
        }
        for (const auto& output : bit.outputs) {
            auto oc = create<hart::OutputClass>(hart::CLSID_OutputClass);
            check(oc->put_Kind(output.kind));
            // Both flags are written for each output class, false included, so manual and bad are
            // set explicitly either way.
            std::int32_t flag = hart::OutputManual;
            check(oc->put_Flag(&flag, output.manual ? VARIANT_TRUE : VARIANT_FALSE));
            flag = hart::OutputBad;
            check(oc->put_Flag(&flag, output.bad ? VARIANT_TRUE : VARIANT_FALSE));
            check(outputListOf(entry)->Add(oc.addr()));
        }
        // A sorted copy leaves bit.status as given while its flags are set in ascending order; a
        // duplicate just sets the same flag again.
        std::vector<hart::StatusClass> status = bit.status;
        std::sort(status.begin(), status.end());
        for (auto s : status) {
            std::int32_t index = s;
            check(statusSetOf(entry)->put_Flag(&index, VARIANT_TRUE));
        }
    } else {
        check(entry->putref_StatusClasses(nullptr));
    }

    check(typeOf(Obj)->putref_BitValue(bit.mask, entry.addr()));
}

}  // namespace dm
