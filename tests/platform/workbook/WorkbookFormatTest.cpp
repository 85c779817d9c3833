// The shown text of numbers through number formats, as a Chinese-locale spreadsheet shows them.

#include <gtest/gtest.h>

#include "platform/base/CodePage.h"
#include "platform/workbook/WorkbookFormat.h"
#include "tests/platform/workbook/WorkbookFixtures.h"

using fixtures::Utf8;

namespace
{

// `value` put through the format `code` must give exactly the text `shown`.
struct FormatCase {
    double value;
    std::u16string code;
    std::u16string shown;
};

} // namespace

TEST(WorkbookFormat, RendersNumbersThroughTheirFormats)
{
    // Dates are day counts with the time as a fraction: 45356 is 2024-03-05, and .75 is 18:00.
    // Under [h] whole days turn into hours, so 1.5 gives 36. A trailing comma divides by a
    // thousand: 1234567 becomes 1234.567 and shows as 1234.6. A second section takes negative
    // numbers and brings its own sign, hence (5) and not -(5). A negative number has no date and
    // fills with hashes.
    const FormatCase cases[] = {
        {1200, u"General", u"1200"},
        {13812345678.0, u"General", u"13812345678"}, // a phone number keeps every digit
        {0.1 + 0.2, u"General", u"0.3"},
        {1.0 / 3, u"General", u"0.333333333333333"}, // the 15 digits a spreadsheet keeps
        {-2.5, u"General", u"-2.5"},
        {1e20, u"General", u"1E+20"},
        // Amounts show in full up to 15 significant digits, then in the exponent form.
        {1234567890.12, u"General", u"1234567890.12"},
        {99999999999.99, u"General", u"99999999999.99"},
        {-123456789012.345, u"General", u"-123456789012.345"},
        {0.0001234567890123456, u"General", u"0.000123456789012346"},
        {123456789012345678.0, u"General", u"1.23456789012346E+17"},
        {1200.5, u"#,##0.00", u"1,200.50"},
        {1234567, u"#,##0", u"1,234,567"},
        {0.85, u"0%", u"85%"},
        {0.12345, u"0.00%", u"12.35%"},
        {2.675, u"0.00", u"2.68"}, // rounded as shown, not as stored
        {5, u"0.00", u"5.00"},
        {5, u"#.##", u"5."},
        {-5, u"#,##0;(#,##0)", u"(5)"},
        {-5, u"0.00", u"-5.00"},
        {0, u"0;-0;\"零\"", u"零"},
        {12345, u"0.00E+00", u"1.23E+04"},
        {1.5, u"# ?/?", u"1 1/2"},
        {5551234, u"000-0000", u"555-1234"},
        {1234567, u"0.0,", u"1234.6"},
        {99.5, u"[$¥-804]#,##0.00", u"¥99.50"},
        {12, u"0\"件\"", u"12件"},
        {150, u"[>=100]\"多\";\"少\"", u"多"},
        {45356, u"yyyy/m/d", u"2024/3/5"},
        {45356.5, u"yyyy/m/d h:mm", u"2024/3/5 12:00"},
        {45356.75, u"h:mm AM/PM", u"6:00 PM"},
        {45356.25, u"上午/下午h\"时\"mm\"分\"", u"上午6时00分"},
        {45356, u"yyyy\"年\"m\"月\"d\"日\"", u"2024年3月5日"},
        {45356, u"yy-mm-dd", u"24-03-05"},
        {45356.5104166667, u"hh:mm:ss", u"12:15:00"},
        {1.5, u"[h]:mm:ss", u"36:00:00"},
        {60, u"yyyy-mm-dd", u"1900-02-29"}, // the 1900 system's day that never was
        {61, u"yyyy-mm-dd", u"1900-03-01"},
        {45356, u"mmm d, yyyy", u"Mar 5, 2024"},
        {-1, u"yyyy-mm-dd", u"########"},
    };
    // EXPECT lets the remaining cases run after one fails, and the message names the value and its
    // format.
    for (const FormatCase& c : cases)
        EXPECT_EQ(Utf8(platform::FormatNumberText(c.value, c.code, false)), Utf8(c.shown))
            << c.value << " as " << Utf8(c.code);
}

// Each percent sign multiplies by 100. Two of them take 1e305 to 1e309, past the largest double of
// about 1.8e308, so the error text must appear instead of an infinity.
TEST(WorkbookFormat, ANumberPercentsCarryPastTheRangeShowsTheNumberError)
{
    for (const char16_t* code : {u"0%%", u"0.00E+00%%%", u"#,##0%%%%"})
        EXPECT_EQ(platform::FormatNumberText(1e305, code, false), u"#NUM!") << Utf8(code);
    // A single sign gives 1e302, which still fits, so large numbers as such are not refused.
    EXPECT_EQ(platform::FormatNumberText(1e300, u"0.00E+00%", false), u"1.00E+302%");
}

// Formats given only by their number must resolve to year-first or Chinese dates.
TEST(WorkbookFormat, BuiltInDatesTakeTheChineseForms)
{
    EXPECT_EQ(Utf8(platform::FormatNumberText(45356, platform::BuiltInFormatCode(14), false)), "2024/3/5");
    EXPECT_EQ(Utf8(platform::FormatNumberText(45356.5, platform::BuiltInFormatCode(22), false)),
              "2024/3/5 12:00");
    EXPECT_EQ(Utf8(platform::FormatNumberText(45356, platform::BuiltInFormatCode(31), false)),
              Utf8(u"2024年3月5日"));
    EXPECT_EQ(Utf8(platform::FormatNumberText(45356, platform::BuiltInFormatCode(58), false)),
              Utf8(u"3月5日"));
    EXPECT_EQ(Utf8(platform::FormatNumberText(1200, platform::BuiltInFormatCode(3), false)), "1,200");
    // Number 99 comes out without grouping or decimals, just as General shows 1200.
    EXPECT_EQ(Utf8(platform::FormatNumberText(1200, platform::BuiltInFormatCode(99), false)), "1200");
}

// The same date is 1,462 lower here than in the 1900 system: 45356 - 43894. Day 0 is itself a
// date, the first of January 1904.
TEST(WorkbookFormat, The1904SystemCountsFromItsOwnStart)
{
    // 2024-03-05 is day 43894 from 1904-01-01.
    EXPECT_EQ(Utf8(platform::FormatNumberText(43894, u"yyyy/m/d", true)), "2024/3/5");
    EXPECT_EQ(Utf8(platform::FormatNumberText(0, u"yyyy/m/d", true)), "1904/1/1");
}

TEST(WorkbookFormat, CellsOfOtherKindsShowTheirWords)
{
    // The first five checks use the model as constructed, before it is given any formats or texts.
    platform::WorkbookModel model;
    using Cell = platform::WorkbookCell;
    EXPECT_EQ(Utf8(platform::WorkbookCellText(Cell{Cell::Bool, 1, 0}, model)), "TRUE");
    EXPECT_EQ(Utf8(platform::WorkbookCellText(Cell{Cell::Bool, 0, 0}, model)), "FALSE");
    // The cell's value is the error's code, not a number to show: 0x2A is #N/A.
    EXPECT_EQ(Utf8(platform::WorkbookCellText(Cell{Cell::Error, 0x2A, 0}, model)), "#N/A");
    EXPECT_EQ(Utf8(platform::WorkbookCellText(Cell{Cell::Error, 0x07, 0}, model)), "#DIV/0!");
    EXPECT_EQ(Utf8(platform::WorkbookCellText(Cell{Cell::Blank, 0, 0}, model)), "");
    // The lookup takes two steps: a cell's third value indexes xfFormats, and the number found
    // there is the key into `formats`. Index 1 leads to 100 and so to the prefixed format.
    model.xfFormats = {0, 100};
    model.formats[100] = u"\"编号:\"@";
    // The cell carries only the number AddText returns, so the text must be added to the same
    // model that WorkbookCellText is given.
    const int a1 = model.AddText(u"A1");
    EXPECT_EQ(Utf8(platform::WorkbookCellText(Cell{Cell::Text, 0, 1, a1}, model)), Utf8(u"编号:A1"));
    // Index 0 leads to format 0, so the same text appears without the prefix.
    EXPECT_EQ(Utf8(platform::WorkbookCellText(Cell{Cell::Text, 0, 0, a1}, model)), "A1");
}
