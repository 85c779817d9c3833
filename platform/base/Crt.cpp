/*
 * Renders integers as text in bases 2 to 36, changes ASCII letter case in place, and formats or
 * copies strings into buffers of a stated size. The integer functions all end in UnsignedToText,
 * and SignedToText decides before it whether a minus sign is due. The bounded printf forms share
 * _vsnprintf, and strcat_s finishes in strcpy_s, so the test for fitting text sits in one place
 * for each pair. Nothing is kept between calls.
 */
#include "platform/base/Crt.h"

#include <cctype>

namespace
{

// The buffer's size is not passed in, so the caller must provide the room: 65 bytes cover the
// longest result, 64 binary digits and the terminator.
char* UnsignedToText(unsigned long long value, char* buffer, int radix, bool negative)
{
    if (radix < 2 || radix > 36) {
        buffer[0] = '\0';
        return buffer;
    }
    char digits[72];
    int n = 0;
    // Digits come out lowest first and are copied back in reverse: 26 in base 16 stores 'a' then
    // '1' and reads "1a". Testing after the first pass makes zero print as "0".
    do {
        int d = static_cast<int>(value % static_cast<unsigned>(radix));
        digits[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
        value /= static_cast<unsigned>(radix);
    } while (value != 0);
    char* out = buffer;
    if (negative)
        *out++ = '-';
    while (n > 0)
        *out++ = digits[--n];
    *out = '\0';
    return buffer;
}

// Subtracting from unsigned zero gives the magnitude even of the lowest long long, whose plain
// negation would overflow.
char* SignedToText(long long value, char* buffer, int radix)
{
    // Only base 10 shows a sign; other bases print the two's complement bits, as the CRT does.
    if (radix == 10 && value < 0)
        return UnsignedToText(0ULL - static_cast<unsigned long long>(value), buffer, radix, true);
    return UnsignedToText(static_cast<unsigned long long>(value), buffer, radix, false);
}

} // namespace

char* _i64toa(long long value, char* buffer, int radix)
{
    return SignedToText(value, buffer, radix);
}

char* _ui64toa(unsigned long long value, char* buffer, int radix)
{
    return UnsignedToText(value, buffer, radix, false);
}

char* _itoa(int value, char* buffer, int radix)
{
    // Going through unsigned keeps the bits at the width of int: -1 in base 16 gives eight f's,
    // where widening to long long first would give sixteen.
    if (radix != 10 && value < 0)
        return UnsignedToText(static_cast<unsigned>(value), buffer, radix, false);
    return SignedToText(value, buffer, radix);
}

char* _ltoa(long value, char* buffer, int radix)
{
    if (radix != 10 && value < 0)
        return UnsignedToText(static_cast<unsigned long>(value), buffer, radix, false);
    return SignedToText(value, buffer, radix);
}

char* _ultoa(unsigned long value, char* buffer, int radix)
{
    return UnsignedToText(value, buffer, radix, false);
}

char* _strlwr(char* s)
{
    for (char* p = s; *p; ++p)
        if (*p >= 'A' && *p <= 'Z')
            *p = static_cast<char>(*p - 'A' + 'a');
    return s;
}

char* _strupr(char* s)
{
    for (char* p = s; *p; ++p)
        if (*p >= 'a' && *p <= 'z')
            *p = static_cast<char>(*p - 'a' + 'A');
    return s;
}

int _vsnprintf(char* buffer, size_t size, const char* format, va_list args)
{
    if (buffer == nullptr || size == 0)
        return -1;
    int n = std::vsnprintf(buffer, size, format, args);
    // vsnprintf returns the length the whole text needs, so a result of size or more means it was
    // cut: "abcd" into 4 bytes leaves "abc" and returns -1.
    return (n < 0 || static_cast<size_t>(n) >= size) ? -1 : n;
}

int sprintf_s(char* buffer, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = _vsnprintf(buffer, size, format, args);
    va_end(args);
    return n;
}

int _snprintf(char* buffer, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = _vsnprintf(buffer, size, format, args);
    va_end(args);
    return n;
}

int strcpy_s(char* dest, size_t size, const char* src)
{
    if (dest == nullptr || size == 0)
        return 22;
    size_t len = std::strlen(src);
    // The terminator needs a byte too: size 4 takes "abc", while "abcd" leaves an empty string and
    // returns 34.
    if (len >= size) {
        dest[0] = '\0';
        return 34;
    }
    std::memcpy(dest, src, len + 1);
    return 0;
}

int strcat_s(char* dest, size_t size, const char* src)
{
    if (dest == nullptr || size == 0)
        return 22;
    size_t have = strnlen(dest, size);
    // No terminator within size means there is no end to append at, and dest stays as it was.
    if (have == size)
        return 22;
    // Text that does not fit puts the terminator back where it already stood, so the old content
    // survives a 34.
    return strcpy_s(dest + have, size - have, src);
}

int strncpy_s(char* dest, size_t size, const char* src, size_t count)
{
    if (dest == nullptr || size == 0)
        return 22;
    // Reading stops at count, so src needs no terminator within that many characters. With size 4,
    // "abcdef" and count 3 give "abc"; count 4 gives an empty string and 34.
    size_t len = strnlen(src, count);
    if (len >= size) {
        dest[0] = '\0';
        return 34;
    }
    std::memcpy(dest, src, len);
    dest[len] = '\0';
    return 0;
}
