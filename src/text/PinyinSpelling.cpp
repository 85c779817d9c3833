#include "src/text/PinyinSpelling.h"

#include "src/text/PinyinTable.h"

#include <cstring>
#include <unordered_map>

namespace
{

// Character code -> syllable, built once. The table lists a character under each of its
// readings in alphabetical order of the syllables, and the first one stays: this is the one
// place where the rule "the alphabetically first reading" is applied.
const std::unordered_map<unsigned, std::string_view>& SyllableIndex()
{
    static const std::unordered_map<unsigned, std::string_view> index = [] {
        std::unordered_map<unsigned, std::string_view> built;
        for (int pair = 0; pair + 1 < thePinyinTableSize; pair += 2) {
            const std::string_view syllable = thePinyinTable[pair];
            if (syllable.empty())
                break;
            const std::string_view codes = thePinyinTable[pair + 1];
            for (size_t at = 0; at + 1 < codes.size(); at += 2) {
                const unsigned code =
                    (static_cast<unsigned char>(codes[at]) << 8) | static_cast<unsigned char>(codes[at + 1]);
                built.emplace(code, syllable);
            }
        }
        return built;
    }();
    return index;
}

} // namespace

std::string_view PinyinSyllableOf(unsigned char lead, unsigned char trail)
{
    const auto& index = SyllableIndex();
    const auto found = index.find((static_cast<unsigned>(lead) << 8) | trail);
    return found != index.end() ? found->second : std::string_view();
}

std::string GetPinyinSpelling(const char* text)
{
    std::string spelling;
    if (!text)
        return spelling;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    const size_t length = std::strlen(text);
    for (size_t at = 0; at < length;) {
        const unsigned char a = bytes[at];
        const unsigned char b = bytes[at + 1]; // the terminator at the end
        if (a >= 0x80 && b >= 0x80) {
            spelling += PinyinSyllableOf(a, b);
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
