#pragma once
// The one reader of the pinyin table: the reading of a character, and the pinyin spelling of a
// text in code page 936, for searching names by Latin letters.

#include <string>
#include <string_view>

// The syllable ("Bei") of the double-byte character lead, trail; of several readings the
// alphabetically first; the empty text when the table does not list the character.
[[nodiscard]] std::string_view PinyinSyllableOf(unsigned char lead, unsigned char trail);

// Each double-byte character becomes its syllable ("北京" -> "BeiJing"); single-byte characters
// pass through; a lead byte followed by a byte below 0x80 becomes "-"; characters the table
// lacks leave no trace.
[[nodiscard]] std::string GetPinyinSpelling(const char* text);
