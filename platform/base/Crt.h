/*
 * Maps run-time names onto the C library through macros and inline wrappers, and declares the
 * functions that need code of their own. Templates beside the bounded functions take the size from
 * the array's type and pass it on. The _t names resolve to the char functions, so their lengths
 * and counts are in bytes.
 */
#pragma once
// The C run-time names of the Windows toolchain that the program calls, over the C library.

#include <cassert>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/base/WinTypes.h"

#define ZeroMemory(dest, len) std::memset((dest), 0, (len))
// The length comes before the fill value here, the reverse of memset's order.
#define FillMemory(dest, len, fill) std::memset((dest), (fill), (len))
#define CopyMemory(dest, src, len) std::memcpy((dest), (src), (len))
// Of the two copying macros, this is the one for ranges that may overlap; memcpy requires separate
// ones.
#define MoveMemory(dest, src, len) std::memmove((dest), (src), (len))

// Binding to an array reference makes a pointer argument fail to compile, where dividing sizeof
// values would quietly give a wrong count.
template <typename T, size_t N> constexpr size_t TavoCountOf(T (&)[N])
{
    return N;
}
#define _countof(a) TavoCountOf(a)

#define ASSERT(x) assert(x)
// The expression runs in every build and its result is dropped, whereas ASSERT does not evaluate
// its own under NDEBUG; a call with a needed effect belongs here.
#define VERIFY(x) ((void)(x))

inline int _stricmp(const char* a, const char* b)
{
    return strcasecmp(a, b);
}
inline int _strnicmp(const char* a, const char* b, size_t n)
{
    return strncasecmp(a, b, n);
}
inline int stricmp(const char* a, const char* b)
{
    return strcasecmp(a, b);
}
// Text without leading digits gives 0, and a value out of range is clamped to the nearest long
// long limit.
inline long long _atoi64(const char* s)
{
    return std::strtoll(s, nullptr, 10);
}
// The copy comes from malloc, so the caller releases it with free.
inline char* _strdup(const char* s)
{
    return strdup(s);
}

char* _i64toa(long long value, char* buffer, int radix);
char* _ui64toa(unsigned long long value, char* buffer, int radix);
char* _itoa(int value, char* buffer, int radix);
char* _ltoa(long value, char* buffer, int radix);
char* _ultoa(unsigned long value, char* buffer, int radix);
char* _strlwr(char* s);
char* _strupr(char* s);

// The bounded forms never write past the destination and always terminate it.
int sprintf_s(char* buffer, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int _snprintf(char* buffer, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
int _vsnprintf(char* buffer, size_t size, const char* format, va_list args);
int strcpy_s(char* dest, size_t size, const char* src);
int strcat_s(char* dest, size_t size, const char* src);
int strncpy_s(char* dest, size_t size, const char* src, size_t count);
template <size_t N>
int sprintf_s(char (&buffer)[N], const char* format, ...) __attribute__((format(printf, 2, 3)));
// A format string in second place selects this overload, a size the one above. It calls _vsnprintf
// because a va_list cannot be handed on to a function that takes "...".
template <size_t N> int sprintf_s(char (&buffer)[N], const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = _vsnprintf(buffer, N, format, args);
    va_end(args);
    return n;
}
// N counts the terminator, so a char[8] holds at most seven characters. A pointer destination has
// to use the form with a size.
template <size_t N> int strcpy_s(char (&dest)[N], const char* src)
{
    return strcpy_s(dest, N, src);
}
template <size_t N> int strcat_s(char (&dest)[N], const char* src)
{
    return strcat_s(dest, N, src);
}

#define _tcslen std::strlen
#define _tcscpy std::strcpy
// strncpy writes no terminator when the source has count characters or more, and pads with zeros
// when it is shorter.
#define _tcsncpy std::strncpy
#define _tcscat std::strcat
#define _tcscmp std::strcmp
#define _tcsncmp std::strncmp
#define _tcsicmp _stricmp
#define _tcsnicmp _strnicmp
#define _tcsstr std::strstr
#define _tcschr std::strchr
#define _tcsrchr std::strrchr
#define _ttoi std::atoi
#define _tstoi std::atoi
#define _ttol std::atol
#define _tstof std::atof
#define _ttoi64 _atoi64
#define _stprintf std::sprintf
// Cut text returns -1 here, not the length needed as the standard snprintf does.
#define _sntprintf _snprintf
#define _vsntprintf _vsnprintf
#define lstrlen(s) static_cast<int>(std::strlen(s))
// This expands to the bare name, which the preprocessor then expands again with the call's
// argument, so the result is an int too.
#define lstrlenA lstrlen
#define lstrcpy std::strcpy
#define lstrcmp std::strcmp
#define lstrcmpi _stricmp
