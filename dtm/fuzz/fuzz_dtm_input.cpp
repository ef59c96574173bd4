// One fuzz target over every reader of outside input in the entry library. The first
// byte picks the reader; the rest is its input.
#include "cfdt12bo.h"
#include "merge.h"
#include "persistence_format.h"
#include "platform/stream.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t which = data[0] % 4;
    const std::span<const std::uint8_t> input(data + 1, size - 1);
    switch (which) {
    case 0: {  // the property-set stream
        ComPtr<IStream> stream;
        if (FAILED(CreateStreamOnBytes(input, stream.put()))) return 0;
        std::array<dtm::StreamedProperty, dtm::PropertySet.size()> values;
        dtm::ReadPropertyStream(stream.get(), &values);
        break;
    }
    case 1: {  // the Import prefix strings
        ComPtr<IStream> stream;
        if (FAILED(CreateStreamOnBytes(input, stream.put()))) return 0;
        BStr a, b;
        if (SUCCEEDED(dtm::ReadCountedString(stream.get(), &a))) dtm::ReadCountedString(stream.get(), &b);
        break;
    }
    case 2: {  // NibbleText
        std::u16string text(input.size() / 2, u'\0');
        for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char16_t>(input[2 * i] | (input[2 * i + 1] << 8));
        dtm::NibbleBytes(text);
        break;
    }
    default: {  // the device-type XML: the sub device type scan and the catalogue splice
        const std::string text(input.begin(), input.end());
        const auto half = text.size() / 2;
        std::string merged = text.substr(0, half);
        dtm::SpliceDeviceTypes(merged, std::string_view(text).substr(half));
        dtm::FindLastSubstring(0, text, dtm::DeviceTypeClosingTag);
        std::u16string wide(text.begin(), text.end());
        auto object = make_com<dtm::CFDT12BO>();
        object->GetSubDeviceType(BStr(wide).get());
        break;
    }
    }
    return 0;
}
