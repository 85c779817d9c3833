// The text and version entry points of the store: code-page conversion into a caller's buffer
// or text, and version numbers and names.

#include "Tavo/store/EntryPoints.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(EntryPointText, WideTextBecomesGbkAndNullEmptiesIt)
{
    // The text starts non-empty, so the conversion has to replace what is there instead of adding
    // to it, and the null call has a real value to clear.
    CString text = "旧";
    WideToText(u"运单 A-12", text);
    EXPECT_EQ(text, CString("运单 A-12"));
    WideToText(nullptr, text);
    EXPECT_TRUE(text.IsEmpty());
}

TEST(EntryPointText, BufferTakesOnlyTextThatFitsWithItsTerminator)
{
    // With room for 1023 elements, the boundary lies between 1021 characters, which are converted,
    // and 1022, which leave the buffer untouched.
    struct Case {
        int characters;
        bool converted;
    } cases[] = {{1021, true}, {1022, false}, {1023, false}};
    for (const Case& c : cases) {
        std::string text;
        // Mixing wide and single-byte characters makes the byte length exceed the character count:
        // 1021 characters are well over 1023 bytes yet must convert, so the limit counts UTF-16
        // elements.
        for (int i = 0; i < c.characters; ++i)
            text += (i % 2 == 0) ? "货" : "a";
        char16_t buffer[1023] = {};
        GbkToWideBuffer(text.c_str(), buffer, 1023);
        EXPECT_EQ(buffer[0] != 0, c.converted) << c.characters;
        if (c.converted) {
            EXPECT_EQ(buffer[0], u'货');
            EXPECT_EQ(buffer[c.characters], u'\0');
        }
    }
}

TEST(EntryPointText, VersionTextsSplitAndNamesFollowTheTable)
{
    int numbers[4] = {-1, -1, -1, -1};
    EXPECT_EQ(ParseVersionNumbers("3.12.0.457", numbers, 4), 4);
    EXPECT_EQ(numbers[1], 12);
    EXPECT_EQ(numbers[3], 457);
    int two[2] = {};
    EXPECT_EQ(ParseVersionNumbers("1.2.3.4.5", two, 2), 2); // never past the caller's room
    EXPECT_EQ(two[1], 2);

    struct Case {
        DWORD major, minor;
        // Major and minor must both match: 10.1 and 6.4 get an empty name, not that of the nearest
        // version.
        const char* name;
    } cases[] = {{10, 0, "WINDOWS_10"}, {6, 3, "WINDOWS_8.1"}, {6, 1, "WINDOWS_7"},
                 {5, 1, "WINDOWS_XP"},  {10, 1, ""},           {6, 4, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(GetWindowsVersionName(c.major, c.minor), CString(c.name)) << c.major << "." << c.minor;

    // The sevens show whether a failed read writes to the caller's array.
    int version[4] = {7, 7, 7, 7};
    EXPECT_TRUE(GetFileVersionText("/no/such/file.dll", version).IsEmpty());
    EXPECT_EQ(version[0], 7);
}

} // namespace
