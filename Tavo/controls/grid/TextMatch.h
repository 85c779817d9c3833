#pragma once
// Matching of typed text against choices held as GBK text: case folding that leaves the bytes
// of double-byte characters alone, containment only at character boundaries, and the pinyin
// initials of Chinese characters, so that "bj" finds "北京".

#include "platform/base/CString.h"

// ASCII letters lower-cased; the two bytes of each double-byte character kept as they are.
[[nodiscard]] CString GbkLower(const CString& text);
// The text with each Chinese character replaced by the lower-case initial of its reading;
// other characters lower-cased as by GbkLower, characters without a reading kept.
[[nodiscard]] CString PinyinInitials(const CString& text);
// Whether `needle` occurs in `haystack` starting on a character boundary.
[[nodiscard]] bool GbkContains(const CString& haystack, const CString& needle);
// The filter rule of typed text: the lower-cased filter is found in the lower-cased text or,
// for a filter of plain ASCII, in the text's pinyin initials.
[[nodiscard]] bool MatchesTypedFilter(const CString& text, const CString& lowerFilter);
