/*
 * Gives the Windows type names fixed widths and pointer-sized message parameters, so that code
 * written for Windows keeps its structure layouts and message packing on a platform with other
 * native sizes. The packing macros build words, longs and message parameters from smaller parts,
 * and the matching extractors take them apart again. Text is narrow, while the wide names stand
 * for UTF-16.
 */
#pragma once
// The basic Windows types, handles and macros the program is written against.

#include <cstddef>
#include <cstdint>

// An int, so any nonzero value is true; test against FALSE or zero rather than comparing with
// TRUE.
typedef int BOOL;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
// Fixed at 32 bits, because a native long is 64 bits on many platforms and would change the layout
// of structures such as RECT.
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int INT;
typedef unsigned int UINT;
typedef short SHORT;
typedef unsigned short USHORT;
typedef char CHAR;
typedef unsigned char UCHAR;
typedef float FLOAT;
typedef double DOUBLE;
typedef int64_t INT64;
typedef uint64_t UINT64;
typedef int64_t LONGLONG;
typedef uint64_t ULONGLONG;
typedef int64_t __int64;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
typedef uintptr_t DWORD_PTR;
typedef size_t SIZE_T;
// Message parameters are as wide as a pointer because some messages carry addresses in them, such
// as the text of WM_SETTEXT.
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef DWORD COLORREF;
typedef WORD ATOM;

// wchar_t is 32 bits here; the UTF-16 forms of the API use char16_t.
typedef char16_t WCHAR;
typedef char TCHAR;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef char* LPTSTR;
typedef const char* LPCTSTR;
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
typedef void* LPVOID;
typedef const void* LPCVOID;
typedef BYTE* LPBYTE;
typedef BYTE* PBYTE;
typedef DWORD* LPDWORD;
typedef LONG* LPLONG;
typedef BOOL* LPBOOL;
typedef int* LPINT;
typedef WORD* LPWORD;

#define _T(x) x
#define TEXT(x) x

#define CONST const
#define WINAPI
#define CALLBACK
#define APIENTRY

#define MAX_PATH 260
#define INFINITE 0xFFFFFFFFu

typedef void* HANDLE;
// All bits set, not null, so a null test alone does not catch this value.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1)))

// Handles are opaque identifiers issued by the layer, never pointers to its objects.
#define TAVO_DECLARE_HANDLE(name)                                                                            \
    struct name##__;                                                                                         \
    typedef struct name##__* name
// Each name gets its own incomplete structure, so the compiler rejects an HDC passed as an HWND.
TAVO_DECLARE_HANDLE(HWND);
TAVO_DECLARE_HANDLE(HDC);
TAVO_DECLARE_HANDLE(HGDIOBJ);
TAVO_DECLARE_HANDLE(HFONT);
TAVO_DECLARE_HANDLE(HPEN);
TAVO_DECLARE_HANDLE(HBRUSH);
TAVO_DECLARE_HANDLE(HBITMAP);
TAVO_DECLARE_HANDLE(HRGN);
TAVO_DECLARE_HANDLE(HPALETTE);
TAVO_DECLARE_HANDLE(HICON);
TAVO_DECLARE_HANDLE(HMENU);
TAVO_DECLARE_HANDLE(HINSTANCE);
TAVO_DECLARE_HANDLE(HMONITOR);
TAVO_DECLARE_HANDLE(HKEY);
TAVO_DECLARE_HANDLE(HACCEL);
TAVO_DECLARE_HANDLE(HIMAGELIST);
// The same type as HICON, so overloads cannot tell a cursor from an icon.
typedef HICON HCURSOR;
typedef HINSTANCE HMODULE;
typedef HANDLE HGLOBAL;
#undef TAVO_DECLARE_HANDLE

// Red is in the lowest byte: RGB(1, 2, 3) is 0x00030201. Each part is cut to 8 bits, so 256
// becomes 0.
#define RGB(r, g, b)                                                                                         \
    (static_cast<COLORREF>((static_cast<BYTE>(r)) | (static_cast<DWORD>(static_cast<BYTE>(g)) << 8) |        \
                           (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(rgb) (static_cast<BYTE>((rgb)&0xFF))
#define GetGValue(rgb) (static_cast<BYTE>(((rgb) >> 8) & 0xFF))
#define GetBValue(rgb) (static_cast<BYTE>(((rgb) >> 16) & 0xFF))

#define LOWORD(l) (static_cast<WORD>(static_cast<DWORD_PTR>(l) & 0xFFFF))
#define HIWORD(l) (static_cast<WORD>((static_cast<DWORD_PTR>(l) >> 16) & 0xFFFF))
#define LOBYTE(w) (static_cast<BYTE>(static_cast<DWORD_PTR>(w) & 0xFF))
#define HIBYTE(w) (static_cast<BYTE>((static_cast<DWORD_PTR>(w) >> 8) & 0xFF))
#define MAKEWORD(a, b)                                                                                       \
    (static_cast<WORD>((static_cast<BYTE>(a)) | (static_cast<WORD>(static_cast<BYTE>(b)) << 8)))
// The first argument is the low word: MAKELONG(1, 2) is 0x00020001.
#define MAKELONG(a, b)                                                                                       \
    (static_cast<LONG>((static_cast<WORD>(a)) | (static_cast<DWORD>(static_cast<WORD>(b)) << 16)))
// The step through DWORD prevents sign extension: with a high word of 0x8000 the result is
// 0x80000000, not a 64-bit value with its upper half filled with ones.
#define MAKEWPARAM(l, h) (static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(l, h))))
#define MAKELPARAM(l, h) (static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(l, h))))
#define MAKELRESULT(l, h) (static_cast<LRESULT>(static_cast<DWORD>(MAKELONG(l, h))))
// Coordinates in an LPARAM are signed 16-bit values.
#define GET_X_LPARAM(lp) (static_cast<int>(static_cast<short>(LOWORD(lp))))
#define GET_Y_LPARAM(lp) (static_cast<int>(static_cast<short>(HIWORD(lp))))

#define UNREFERENCED_PARAMETER(p) ((void)(p))

// MulDiv rounds half away from zero and returns -1 on a zero divisor, as the system routine does.
inline int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    // The product is formed in 64 bits, so two large ints do not overflow before the division.
    long long product = static_cast<long long>(number) * numerator;
    // Half the divisor is added to the magnitude and the sign is put back last: MulDiv(5, 1, 2) is
    // (5 + 1) / 2 = 3, and MulDiv(-5, 1, 2) is -3.
    long long half = (denominator < 0 ? -denominator : denominator) / 2;
    bool negative = (product < 0) != (denominator < 0);
    long long magnitude = (product < 0 ? -product : product) + half;
    long long result = magnitude / (denominator < 0 ? -denominator : denominator);
    return static_cast<int>(negative ? -result : result);
}
