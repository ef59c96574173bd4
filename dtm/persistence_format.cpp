/*
 * Converts between byte buffers and the forms the entry object persists them in. NibbleText
 * spreads each byte over one UTF-16 unit. The counted-string helpers write and read a
 * little-endian 32-bit byte count followed by UTF-16LE text. ReadPropertyStream reads a version
 * word, then each entry of PropertySet in order, through ReadExact and ReadCountedString. Every
 * multi-byte number is assembled byte by byte, least significant first, so the format does not
 * depend on the host's byte order, and readers change their output only when the whole read
 * succeeds.
 */
#include "persistence_format.h"

#include <algorithm>

namespace dtm {

std::u16string NibbleText(std::span<const std::uint8_t> bytes) {
    std::u16string text;
    text.reserve(bytes.size() + 1);
    text.push_back(NibbleLeadUnit);
    for (const std::uint8_t b : bytes)
        text.push_back(static_cast<char16_t>(0x4000 | ((b & 0x0F) << 8) | (b & 0xF0) | 0x04));
    return text;
}

std::vector<std::uint8_t> NibbleBytes(std::u16string_view text) {
    std::vector<std::uint8_t> bytes;
    if (text.size() < 2) return bytes;
    bytes.reserve(text.size() - 1);
    for (const char16_t unit : text.substr(1))
        bytes.push_back(static_cast<std::uint8_t>((unit & 0xF0) | ((unit >> 8) & 0x0F)));
    return bytes;
}

HRESULT ReadExact(IStream* stream, void* data, ULONG count) {
    ULONG read = 0;
    const HRESULT h = stream->Read(data, count, &read);
    if (FAILED(h)) return h;
    // A short read that the stream reports as success still counts as a failure.
    return read == count ? S_OK : E_FAIL;
}

HRESULT WriteAll(IStream* stream, const void* data, ULONG count) {
    ULONG written = 0;
    const HRESULT h = stream->Write(data, count, &written);
    if (FAILED(h)) return h;
    // On a full write the stream's own success code is passed through, and that code need not be
    // S_OK.
    return written == count ? h : STG_E_MEDIUMFULL;
}

namespace {

// The bytes between the stream's position and its end, when the stream can tell.
std::optional<std::uint64_t> remainingBytes(IStream* stream) {
    std::uint64_t position = 0;
    STATSTG stat{};
    // Seeking by 0 from the current position reports the position without moving it.
    if (FAILED(stream->Seek(0, STREAM_SEEK_CUR, &position)) || FAILED(stream->Stat(&stat, STATFLAG_NONAME)))
        return std::nullopt;
    // A position past the end counts as nothing left.
    return stat.cbSize >= position ? stat.cbSize - position : 0;
}

}  // namespace

HRESULT WriteCountedString(IStream* stream, BSTR text) {
    const std::uint32_t units = text ? SysStringLen(text) : 0;
    // Example: "AB" gives units 2 and count 6, written as 41 00 42 00 00 00. An empty but non-null
    // string gives count 2, and the null string gives count 0 with no text following.
    const std::uint32_t count = text ? units * 2 + 2 : 0;
    const std::uint8_t countBytes[4] = {std::uint8_t(count), std::uint8_t(count >> 8), std::uint8_t(count >> 16),
                                        std::uint8_t(count >> 24)};
    HRESULT h = WriteAll(stream, countBytes, 4);
    if (h != S_OK || !count) return h;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(count);
    for (std::uint32_t i = 0; i <= units; ++i) {
        const char16_t unit = i < units ? text[i] : u'\0';
        bytes.push_back(static_cast<std::uint8_t>(unit));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return WriteAll(stream, bytes.data(), count);
}

HRESULT ReadCountedString(IStream* stream, BStr* out) {
    std::uint8_t countBytes[4];
    HRESULT h = ReadExact(stream, countBytes, 4);
    if (FAILED(h)) return h;
    const std::uint32_t count = countBytes[0] | (countBytes[1] << 8) | (countBytes[2] << 16) | (std::uint32_t(countBytes[3]) << 24);
    // A zero count reads back as the null string, matching what WriteCountedString writes for it.
    if (count == 0) {
        *out = BStr();
        return S_OK;
    }
    if (count % 2 || count < 2) return E_FAIL;
    // When the stream cannot tell its size this check is skipped, and the chunked read below is
    // the only bound.
    if (const auto remaining = remainingBytes(stream); remaining && count > *remaining) return E_FAIL;
    // Read in bounded chunks, so that a count the stream cannot tell about allocates no
    // more than the stream actually delivers.
    std::vector<std::uint8_t> bytes;
    constexpr std::uint32_t chunk = 64 * 1024;
    for (std::uint32_t done = 0; done < count;) {
        const std::uint32_t n = std::min(chunk, count - done);
        bytes.resize(done + n);
        if (FAILED(h = ReadExact(stream, bytes.data() + done, n))) return h;
        done += n;
    }
    // Zeros before the terminator are kept as part of the text.
    if (bytes[count - 1] != 0 || bytes[count - 2] != 0) return E_FAIL;
    // Example: count 6 gives two units, with the terminating zero dropped.
    std::u16string text((count - 2) / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    *out = BStr(text);
    return S_OK;
}

HRESULT ReadPropertyStream(IStream* stream, std::array<StreamedProperty, PropertySet.size()>* out) {
    std::uint8_t word[4];
    HRESULT h = ReadExact(stream, word, 4);
    if (FAILED(h)) return h;
    const std::uint32_t version = word[0] | (word[1] << 8) | (word[2] << 16) | (std::uint32_t(word[3]) << 24);
    // Versions below PropertyStreamVersion are read with the same layout.
    if (version > PropertyStreamVersion) return E_FAIL;
    std::array<StreamedProperty, PropertySet.size()> values;
    for (std::size_t i = 0; i < PropertySet.size(); ++i) {
        std::uint8_t type[2];
        if (FAILED(h = ReadExact(stream, type, 2))) return h;
        // The stored type is a 16-bit little-endian VARTYPE, and a mismatch at any position
        // rejects the whole stream.
        if (VARTYPE(type[0] | (type[1] << 8)) != PropertySet[i].type) return E_FAIL;
        if (PropertySet[i].type == VT_I4) {
            if (FAILED(h = ReadExact(stream, word, 4))) return h;
            values[i].number = static_cast<std::int32_t>(word[0] | (word[1] << 8) | (word[2] << 16) | (std::uint32_t(word[3]) << 24));
        } else if (FAILED(h = ReadCountedString(stream, &values[i].text))) {
            return h;
        }
    }
    *out = std::move(values);
    return S_OK;
}

}  // namespace dtm
