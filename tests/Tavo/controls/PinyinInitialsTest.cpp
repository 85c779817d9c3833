// The initials a combo filter matches and the "_sx" initials stored with a record come from one
// reading of each character, so a name found by its initials in a list is found in a combo too.

#include "Tavo/controls/grid/TextMatch.h"
#include "src/text/PinyinSpelling.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The "_sx" form of a name: the capital letters of its spelling, lower-cased.
std::string StoredInitials(const char* name)
{
    std::string initials;
    for (const char c : GetPinyinSpelling(name)) {
        if (c >= 'A' && c <= 'Z')
            initials += static_cast<char>(c | 0x20);
    }
    return initials;
}

TEST(PinyinInitials, ComboFilterAndStoredInitialsAgreeOnEveryCharacter)
{
    int read = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x80; trail <= 0xFE; ++trail) {
            const char text[3] = {static_cast<char>(lead), static_cast<char>(trail), '\0'};
            const std::string stored = StoredInitials(text);
            const CString filtered = PinyinInitials(text);
            if (stored.empty()) {
                EXPECT_EQ(filtered, CString(text)) << lead << " " << trail; // kept as it is
                continue;
            }
            ++read;
            ASSERT_EQ(filtered, CString(stored.c_str())) << lead << " " << trail;
        }
    }
    EXPECT_GT(read, 13000); // the characters whose second byte is 0x80 or above
}

TEST(PinyinInitials, CharactersWithSeveralReadingsTakeTheAlphabeticallyFirst)
{
    struct Case {
        const char* name; // code page 936
        const char* spelling;
        const char* initials;
    } cases[] = {
        {"银行", "YinHang", "yh"},   {"长沙", "ChangSha", "cs"}, {"单据", "ChanJu", "cj"},
        {"重庆", "ChongQing", "cq"}, {"广州", "AnZhou", "az"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPinyinSpelling(c.name), c.spelling) << c.spelling;
        EXPECT_EQ(StoredInitials(c.name), c.initials) << c.spelling;
        EXPECT_TRUE(MatchesTypedFilter(c.name, c.initials)) << c.spelling;
    }
    EXPECT_FALSE(MatchesTypedFilter("银行", "yx"));
}

} // namespace
