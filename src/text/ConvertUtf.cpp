// The checked UTF-16/UTF-8 converters (RFC 2781 and RFC 3629), with their diagnostic lines.

#include "src/text/Encoding.h"

#include <cstdint>
#include <cstdio>

namespace
{

constexpr std::uint32_t kReplacement = 0xFFFD;

// Continuation bytes that follow each lead byte (0xF8 and up would be 5- and 6-byte forms).
int TrailingBytes(unsigned char lead)
{
    if (lead < 0xC0)
        return 0;
    if (lead < 0xE0)
        return 1;
    if (lead < 0xF0)
        return 2;
    if (lead < 0xF8)
        return 3;
    if (lead < 0xFC)
        return 4;
    return 5;
}

constexpr std::uint32_t kOffsets[6] = {0x00000000u, 0x00003080u, 0x000E2080u,
                                       0x03C82080u, 0xFA082080u, 0x82082080u};

// Prints a line for every rule of RFC 3629 the sequence breaks; the caller goes on anyway.
void ReportIllegalUtf8(const unsigned char* source, int length)
{
    if (length > 4)
        std::printf("ERR, isLegalUTF8 1: length=%d\n", length);
    if (length == 4 && (source[3] < 0x80 || source[3] > 0xBF))
        std::printf("ERR, isLegalUTF8 2: length=%d, a=%x\n", length, source[3]);
    if (length >= 3 && length <= 4 && (source[2] < 0x80 || source[2] > 0xBF))
        std::printf("ERR, isLegalUTF8 3: length=%d, a=%x\n", length, source[2]);
    if (length >= 2 && length <= 4) {
        const unsigned char a = source[1];
        if (a > 0xBF)
            std::printf("ERR, isLegalUTF8 4: length=%d, a=%x\n", length, a);
        switch (source[0]) {
        case 0xE0:
            if (a < 0xA0)
                std::printf("ERR, isLegalUTF8 1: source=%x, a=%x\n", source[0], a);
            break;
        case 0xED:
            if (a > 0x9F)
                std::printf("ERR, isLegalUTF8 2: source=%x, a=%x\n", source[0], a);
            break;
        case 0xF0:
            if (a < 0x90)
                std::printf("ERR, isLegalUTF8 3: source=%x, a=%x\n", source[0], a);
            break;
        case 0xF4:
            if (a > 0x8F)
                std::printf("ERR, isLegalUTF8 4: source=%x, a=%x\n", source[0], a);
            break;
        default:
            if (a < 0x80)
                std::printf("ERR, isLegalUTF8 5: source=%x, a=%x\n", source[0], a);
            break;
        }
    }
    if (source[0] >= 0x80 && source[0] < 0xC2)
        std::printf("ERR, isLegalUTF8: source=%x\n", source[0]);
    if (source[0] > 0xF4)
        std::printf("ERR, isLegalUTF8: source=%x above f4\n", source[0]);
}

} // namespace

int Utf16_To_Utf8(const unsigned short* source, unsigned char* target, int targetSize, int lenient)
{
    if (source == nullptr || target == nullptr) {
        std::printf("ERR, Utf16_To_Utf8: source=%p, targetStart=%p\n", static_cast<const void*>(source),
                    static_cast<void*>(target));
        return kUtfNullArgument;
    }
    unsigned char* const targetEnd = target + (targetSize > 0 ? targetSize : 0);
    while (*source != 0) {
        std::uint32_t cp = *source++;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            const std::uint32_t next = *source;
            if (next == 0)
                return kUtfSourceExhausted;
            if (next >= 0xDC00 && next <= 0xDFFF) {
                cp = ((cp - 0xD800) << 10) + (next - 0xDC00) + 0x10000;
                ++source;
            } else if (lenient == 0) {
                return kUtfSourceIllegal;
            }
        } else if (cp >= 0xDC00 && cp <= 0xDFFF && lenient == 0) {
            return kUtfSourceIllegal;
        }
        int bytes = 0;
        if (cp < 0x80) {
            bytes = 1;
        } else if (cp < 0x800) {
            bytes = 2;
        } else if (cp < 0x10000) {
            bytes = 3;
        } else if (cp < 0x110000) {
            bytes = 4;
        } else {
            cp = kReplacement;
            bytes = 3;
        }
        if (targetEnd - target < bytes)
            return kUtfTargetExhausted;
        static constexpr unsigned char kFirstMark[5] = {0x00, 0x00, 0xC0, 0xE0, 0xF0};
        for (int k = bytes - 1; k > 0; --k) {
            target[k] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
            cp >>= 6;
        }
        target[0] = static_cast<unsigned char>(cp | kFirstMark[bytes]);
        target += bytes;
    }
    return kUtfConversionOk;
}

int Utf8_To_Utf16(const unsigned char* source, unsigned short* target, int targetSize, int lenient)
{
    if (source == nullptr || target == nullptr) {
        std::printf("ERR, Utf8_To_Utf16: source=%p, targetStart=%p\n", static_cast<const void*>(source),
                    static_cast<void*>(target));
        return kUtfNullArgument;
    }
    const unsigned char* sourceEnd = source;
    while (*sourceEnd != 0)
        ++sourceEnd;
    unsigned short* const targetEnd = target + (targetSize > 0 ? targetSize / 2 : 0);
    while (source < sourceEnd) {
        const unsigned char* start = source;
        const int extra = TrailingBytes(*source);
        if (extra >= sourceEnd - source) {
            std::printf("ERR, Utf8_To_Utf16----sourceExhausted: source=%p, extraBytesToRead=%d, "
                        "sourceEnd=%p\n",
                        static_cast<const void*>(start), extra, static_cast<const void*>(sourceEnd));
            return kUtfSourceExhausted;
        }
        ReportIllegalUtf8(source, extra + 1);
        std::uint32_t cp = 0;
        for (int k = 0; k <= extra; ++k) {
            if (k > 0)
                cp <<= 6;
            cp += *source++;
        }
        cp -= kOffsets[extra];
        if (target >= targetEnd) {
            std::printf("ERR, Utf8_To_Utf16----target >= targetEnd: source=%p, extraBytesToRead=%d\n",
                        static_cast<const void*>(start), extra);
            return kUtfTargetExhausted;
        }
        if (cp <= 0xFFFF) {
            if (cp >= 0xD800 && cp <= 0xDFFF) {
                if (lenient == 0) {
                    std::printf("ERR, Utf8_To_Utf16----ch >= UNI_SUR_HIGH_START && ch <= "
                                "UNI_SUR_LOW_END: source=%p, extraBytesToRead=%d\n",
                                static_cast<const void*>(start), extra);
                    return kUtfSourceIllegal;
                }
                cp = kReplacement;
            }
            *target++ = static_cast<unsigned short>(cp);
        } else if (cp > 0x10FFFF) {
            if (lenient == 0) {
                std::printf("ERR, Utf8_To_Utf16----ch > UNI_MAX_UTF16: source=%p, extraBytesToRead=%d\n",
                            static_cast<const void*>(start), extra);
                return kUtfSourceIllegal;
            }
            *target++ = static_cast<unsigned short>(kReplacement);
        } else {
            if (target + 1 >= targetEnd) {
                std::printf("ERR, Utf8_To_Utf16----target + 1 >= targetEnd: source=%p, "
                            "extraBytesToRead=%d\n",
                            static_cast<const void*>(start), extra);
                return kUtfTargetExhausted;
            }
            cp -= 0x10000;
            *target++ = static_cast<unsigned short>(0xD800 + (cp >> 10));
            *target++ = static_cast<unsigned short>(0xDC00 + (cp & 0x3FF));
        }
    }
    return kUtfConversionOk;
}
