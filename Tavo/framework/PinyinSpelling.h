#pragma once
// The pinyin spelling of a name in code page 936, for searching names by Latin letters.

#include <string>

// Each double-byte character becomes its syllable ("北京" -> "BeiJing"); single-byte characters
// pass through; a lead byte followed by a byte below 0x80 becomes "-"; characters the table
// lacks leave no trace.
[[nodiscard]] std::string GetPinyinSpelling(const char* text);
