#pragma once
// Code-page conversion between GBK (code page 936, the program's text), UTF-8 and UTF-16.
// A byte sequence that is not valid in the source code page becomes a replacement character
// (U+FFFD, or '?' in GBK); the rest of the text always survives. GB18030 codes of characters
// GBK lacks read as those characters.

#include <string>
#include <string_view>

#include "platform/base/WinTypes.h"

#define CP_ACP 0u
#define CP_OEMCP 1u
#define CP_GBK 936u
#define CP_UTF8 65001u

// A length of -1 converts up to and including the terminator; a zero-sized destination asks for
// the size needed. Returns the number of units written (or needed), 0 on failure.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength, LPWSTR dest,
                        int destLength);
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength, LPSTR dest,
                        int destLength, LPCSTR defaultChar, LPBOOL usedDefaultChar);
UINT GetACP();
BOOL IsDBCSLeadByte(BYTE ch);

namespace platform
{

std::u16string GbkToUtf16String(std::string_view gbk);
std::string Utf16ToGbkString(std::u16string_view utf16);
std::string GbkToUtf8String(std::string_view gbk);
std::string Utf8ToGbkString(std::string_view utf8);
// The UTF-8 text in GBK, a character GBK has no code for written as its GB18030 code (which
// the conversions from GBK here read as that character): for a text that is shown, not sent,
// so that a name outside GBK draws as it is instead of as "?".
std::string Utf8ToGbkKeepingAll(std::string_view utf8);
// The UTF-8 text in GBK when that GBK text converts back to exactly the same bytes (always so
// for ASCII); false, with gbk unspecified, for a text the tables cannot carry both ways.
bool Utf8ToGbkReversible(std::string_view utf8, std::string& gbk);
std::u16string Utf8ToUtf16String(std::string_view utf8);
std::string Utf16ToUtf8String(std::u16string_view utf16);

} // namespace platform
