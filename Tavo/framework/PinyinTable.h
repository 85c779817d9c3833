#pragma once
// The pinyin syllable table: each toneless syllable (first letter upper case) with the two-byte
// code-page characters read with it, in alphabetical order of the syllables; an entry with
// empty texts ends it.

struct PinyinSyllable {
    const char* syllable;
    const char* characters;
};

extern const PinyinSyllable kPinyinSyllables[];
