#pragma once
// GBK to and from UTF-8 and UTF-16 through two tables taken from the system converter once per
// process. A reply's Chinese texts (names, addresses, remarks) go through here cell by cell, and a
// converter call for each cell costs more than the table look-ups. Each call converts the whole
// text or nothing: a text with a malformed sequence, or with a character the tables do not hold,
// returns false and is left to the system converter, which decides its replacements.

#include <string>
#include <string_view>

namespace platform::gbk_table
{

bool Utf8ToGbk(std::string_view utf8, std::string& gbk);
// As Utf8ToGbk, and false as well when the GBK text would not convert back to the same UTF-8.
bool Utf8ToGbkReversible(std::string_view utf8, std::string& gbk);
bool GbkToUtf8(std::string_view gbk, std::string& utf8);
bool Utf16ToGbk(std::u16string_view utf16, std::string& gbk);
bool GbkToUtf16(std::string_view gbk, std::u16string& utf16);

} // namespace platform::gbk_table
