/*
 * Spells code page 936 text in pinyin by looking up byte pairs in an index built from the syllable
 * table on the first call and reused afterwards.
 */
#include "Tavo/framework/PinyinSpelling.h"

#include "Tavo/framework/PinyinTable.h"

#include <cstring>
#include <unordered_map>

namespace
{

// Character code -> index of the first syllable entry that lists it, built once.
const std::unordered_map<unsigned, int>& SyllableIndex()
{
    static const std::unordered_map<unsigned, int> index = [] {
        std::unordered_map<unsigned, int> built;
        for (int entry = 0; kPinyinSyllables[entry].syllable[0] != '\0'; ++entry) {
            const auto* chars = reinterpret_cast<const unsigned char*>(kPinyinSyllables[entry].characters);
            // Stops at the terminator or at an unpaired last byte. emplace keeps the first entry,
            // so a character listed under several syllables gets the earliest in the table.
            for (size_t at = 0; chars[at] && chars[at + 1]; at += 2)
                built.emplace((chars[at] << 8) | chars[at + 1], entry);
        }
        return built;
    }();
    return index;
}

} // namespace

std::string GetPinyinSpelling(const char* text)
{
    std::string spelling;
    if (!text)
        return spelling;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const size_t length = std::strlen(text);
    const auto& index = SyllableIndex();
    for (size_t at = 0; at < length;) {
        const unsigned a = bytes[at];
        const unsigned b = bytes[at + 1]; // the terminator at the end
        // Bytes B1 B1 give the key 0xB1B1. As b is not the terminator here, stepping by two cannot
        // pass the end, and a pair without an entry is skipped whole.
        if (a >= 0x80 && b >= 0x80) {
            if (auto found = index.find((a << 8) | b); found != index.end())
                spelling += kPinyinSyllables[found->second].syllable;
            at += 2;
            continue;
        }
        if (a < 0x81 || a > 0xFE || b < 0x40)
            spelling += static_cast<char>(a);
        else
            spelling += '-';
        ++at;
    }
    return spelling;
}
