// The device-type catalogue: GetInformation asks the business object of every registered
// runtime family for its document and splices their <fdt:DtmDeviceType elements into one.
#include "merge.h"

#include "cfdt12bo.h"
#include "platform/ansi.h"
#include "registry_lookup.h"

namespace dtm {

std::optional<std::size_t> FindSubstring(std::size_t start, std::string_view text, std::string_view pattern) {
    if (pattern.size() > text.size()) return std::nullopt;
    for (std::size_t i = start; i <= text.size() - pattern.size(); ++i)
        if (text.compare(i, pattern.size(), pattern) == 0) return i;
    return std::nullopt;
}

std::optional<std::size_t> FindLastSubstring(std::size_t endOffset, std::string_view text, std::string_view pattern) {
    if (pattern.size() > text.size() || endOffset > text.size() - pattern.size()) return std::nullopt;
    for (std::size_t i = text.size() - pattern.size() - endOffset + 1; i-- > 0;)
        if (text.compare(i, pattern.size(), pattern) == 0) return i;
    return std::nullopt;
}

std::optional<std::size_t> FindDeviceTypeElement(std::string_view answer) {
    // The opening tag carries no closing bracket so that attributes may follow it, but a
    // longer name that starts the same way (the <fdt:DtmDeviceTypes> wrapper of a
    // catalogue) is another element: splicing from it would nest a second wrapper.
    for (auto at = FindSubstring(0, answer, DeviceTypeOpeningTag); at;
         at = FindSubstring(*at + 1, answer, DeviceTypeOpeningTag)) {
        const std::size_t next = *at + DeviceTypeOpeningTag.size();
        if (next == answer.size()) return at;
        const char c = answer[next];
        if (c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n') return at;
    }
    return std::nullopt;
}

void SpliceDeviceTypes(std::string& merged, std::string_view answer) {
    const auto begin = FindDeviceTypeElement(answer);
    if (!begin) return;
    const auto end = FindLastSubstring(0, merged, DeviceTypeClosingTag);
    if (!end) return;
    merged.resize(*end + DeviceTypeClosingTag.size());
    merged.append(answer.substr(*begin));
}

HRESULT CFDT12BO::GetInformation(BSTR* result) {
    TraceMethod("GetInformation");
    if (!result) return E_POINTER;
    if (m_bReleased) {
        *result = SysAllocString(u"");
        return *result ? S_OK : E_OUTOFMEMORY;
    }
    return com_boundary([&] { return MergeDeviceTypeXml(result); });
}

bool CFDT12BO::CreateDTMInstanceEx(HKEY families, std::u16string_view familyName) noexcept {
    TraceMethod("CreateDTMInstanceEx");
    try {
        std::u16string progId;
        if (const RegKeyHolder family = OpenFamilyKey(families, familyName)) {
            progId = ReadFamilyProgId(family.get());
        } else {
            return HasInnerDtm();
        }
        m_FDTClassName = BStr(progId);
        DynCreateDTMInstance(true);
    } catch (...) {
    }
    return HasInnerDtm();
}

HRESULT CFDT12BO::MergeDeviceTypeXml(BSTR* result) {
    *result = nullptr;
    // The working inner object and the settings the probes overwrite are set aside and
    // restored however the merge ends. A working object that raises when it is attached
    // again fails the merge and stays detached.
    struct SetAside {
        CFDT12BO& self;
        OutsidePtr<IDtm> dtm;
        BStr fdtClassName, subDeviceType;
        VARIANT_BOOL environmentResult;
        bool restored = false;
        void restore() {
            restored = true;
            self.m_FDTClassName = std::move(fdtClassName);
            self.m_SubDeviceType = std::move(subDeviceType);
            self.m_EnvironmentResult = environmentResult;
            self.AttachDTMInstance(dtm.get());
        }
        ~SetAside() {
            if (restored) return;
            try {
                restore();
            } catch (...) {
            }
        }
    } setAside{*this, m_Dtm, BStr(m_FDTClassName), BStr(m_SubDeviceType), m_EnvironmentResult};

    // The answer of the last probe that failed, unless some probe succeeded.
    HRESULT failure = E_FAIL;
    bool answered = false;
    std::optional<std::string> merged;
    m_SubDeviceType = BStr(u"");
    DetachDTMInstance();

    if (const RegKeyHolder families = OpenDtmFamiliesKey()) {
        for (DWORD index = 0;; ++index) {
            const auto name = EnumFamilyName(families.get(), index);
            if (!name) break;
            if (!CreateDTMInstanceEx(families.get(), *name)) continue;
            // Only the text of a call that succeeded is merged: a failed call's out value
            // is not to be trusted. A raising call leaves the result code as it was.
            BStr answer;
            try {
                if (const OutsidePtr<IDtmInformation> information = m_DtmInformation) {
                    BStr given;
                    const HRESULT h = information->GetInformation(given.put());
                    if (SUCCEEDED(h)) {
                        answered = true;
                        answer = std::move(given);
                    } else {
                        failure = h;
                    }
                }
            } catch (...) {
            }
            try {
                if (const OutsidePtr<IInternalFDT12Util> util = m_InternalFDT12Util) util->PrepareForcedDestruction();
            } catch (...) {
            }
            DetachDTMInstance();
            const std::string text = ToAnsi(answer.view());
            if (text.empty()) continue;
            if (!merged)
                merged = text;
            else
                SpliceDeviceTypes(*merged, text);
        }
    }
    setAside.restore();
    // One family that answered makes the catalogue, empty or not; without one the call
    // fails with the last family's failure and an empty document.
    *result = BStr(answered && merged ? FromAnsi(*merged) : std::u16string()).detach();
    return answered ? S_OK : failure;
}

}  // namespace dtm
