// Workbooks made to take the reader's memory or time are read within what their cells hold, or
// refused with a reason; what the reader holds is checked through its own count of it.

#include <gtest/gtest.h>

#include "platform/workbook/WorkbookFormat.h"
#include "platform/workbook/WorkbookReader.h"
#include "tests/platform/workbook/HostileWorkbooks.h"
#include "tests/platform/workbook/WorkbookFixtures.h"

using platform::WorkbookError;
using platform::WorkbookLimits;
using platform::WorkbookModel;

namespace
{

// What a sheet of `cells` cells and texts of `textUnits` characters may hold, with room for the
// containers' own small parts.
size_t Allowance(size_t cells, size_t textUnits)
{
    return cells * WorkbookLimits::kCellBytes + textUnits * sizeof(char16_t) + 4096;
}

} // namespace

TEST(WorkbookHostile, ManySheetsNamingOneTinyPartHoldOnlyWhatThePartHolds)
{
    for (size_t sheets : {size_t{256}, WorkbookLimits::kMaxSheets}) {
        SCOPED_TRACE(sheets);
        WorkbookModel model;
        ASSERT_EQ(platform::LoadWorkbook(hostile::SheetsNamingOnePart(sheets), model), WorkbookError::None);
        ASSERT_EQ(model.sheets.size(), sheets);
        size_t room = 0;
        for (const platform::WorkbookSheet& sheet : model.sheets) {
            ASSERT_EQ(sheet.cells.size(), 3u);
            EXPECT_EQ(fixtures::Utf8(platform::WorkbookCellText(*sheet.Find(0, 2), model)), "3");
            room += sheet.cells.capacity();
        }
        // Room for the claimed range would be millions of cells a sheet.
        EXPECT_LE(room, sheets * 2 * WorkbookLimits::kReservedCells);
        EXPECT_LE(model.heldBytes, Allowance(3 * sheets, 0));
    }
}

TEST(WorkbookHostile, AnXlsSharedStringIsHeldOnceHoweverManyCellsShowIt)
{
    constexpr size_t kLength = 30000, kCells = 20000;
    WorkbookModel model;
    ASSERT_EQ(platform::LoadWorkbook(hostile::SharedStringXls(kLength, kCells), model), WorkbookError::None);
    const platform::WorkbookSheet& sheet = model.sheets[0];
    ASSERT_EQ(sheet.cells.size(), kCells);
    EXPECT_EQ(model.sharedStrings.size(), 1u);
    for (size_t i : {size_t{0}, kCells / 2, kCells - 1}) {
        const platform::WorkbookCell* cell = sheet.Find(static_cast<int>(i / 200), static_cast<int>(i % 200));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(platform::WorkbookCellText(*cell, model), std::u16string(kLength, u'x'));
    }
    // A copy in every cell would be 1.2 GB.
    EXPECT_LE(model.heldBytes, Allowance(kCells, kLength));
}

TEST(WorkbookHostile, ACellHoldsAtMostWhatASpreadsheetCellHolds)
{
    struct Case {
        size_t length;
        WorkbookError expected;
    };
    // A million characters are cut to what a cell holds; a hundred million unpack to more than a
    // workbook may, and are refused before one is unpacked.
    const Case cases[] = {{1000000, WorkbookError::None}, {100000000, WorkbookError::OverLimit}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        WorkbookModel model;
        ASSERT_EQ(platform::LoadWorkbook(hostile::LongStringXlsx(c.length, 64), model), c.expected);
        if (c.expected != WorkbookError::None) {
            EXPECT_TRUE(model.sheets.empty());
            continue;
        }
        ASSERT_EQ(model.sheets[0].cells.size(), 64u);
        for (int column : {0, 63})
            EXPECT_EQ(platform::WorkbookCellText(*model.sheets[0].Find(0, column), model).size(),
                      WorkbookLimits::kMaxCellText);
        EXPECT_LE(model.heldBytes, Allowance(64, WorkbookLimits::kMaxCellText));
    }
}

TEST(WorkbookHostile, AFormatOfThirtyThousandZerosShowsEveryZero)
{
    constexpr size_t kZeros = 30000, kCells = 2000;
    WorkbookModel model;
    ASSERT_EQ(platform::LoadWorkbook(hostile::ZeroFormatXlsx(kZeros, kCells), model), WorkbookError::None);
    const std::u16string expected = std::u16string(kZeros - 1, u'0') + u"5";
    for (int row = 0; row < static_cast<int>(kCells); ++row)
        ASSERT_EQ(platform::WorkbookCellText(*model.sheets[0].Find(row, 0), model), expected) << row;
}

TEST(WorkbookHostile, LongFormatsShowWhatAShortOneWould)
{
    struct Case {
        double value;
        std::u16string code;
        std::u16string shown;
    };
    const std::u16string hashes(40000, u'#');
    const Case cases[] = {
        {1234567, hashes.substr(0, 39000) + u",##0", u"1,234,567"},
        {1234567, u"#,##0" + std::u16string(20000, u'0').insert(0, u"."),
         u"1,234,567." + std::u16string(20000, u'0')},
        {5551234, u"000-0000", u"555-1234"},
        {123456, u"00-00-00", u"12-34-56"},
        {7, u"0.00E+" + std::u16string(5000, u'0'), u"7.00E+" + std::u16string(5000, u'0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fixtures::Utf8(c.shown.substr(0, 40)));
        EXPECT_EQ(platform::FormatNumberText(c.value, c.code, false), c.shown);
    }
}

TEST(WorkbookHostile, MoreCellsThanAWorkbookMayHoldAreRefused)
{
    // Each blank cell is two bytes of the file; the reader holds it in far more.
    WorkbookModel model;
    model.sheets.emplace_back().name = u"untouched";
    const unsigned columns = static_cast<unsigned>(WorkbookLimits::kMaxCells / 65536 + 1);
    EXPECT_EQ(platform::LoadWorkbook(hostile::ManyBlankCellsXls(65536, columns), model),
              WorkbookError::OverLimit);
    ASSERT_EQ(model.sheets.size(), 1u);
    EXPECT_EQ(model.sheets[0].name, u"untouched");
}

TEST(WorkbookHostile, AFormatOfThirtyThousandZerosOverTenThousandCellsReadsWithinWhatItsCellsHold)
{
    // 78 KB of file: every cell read as the import reads it, each text made and let go.
    constexpr size_t kZeros = 30000, kCells = 10000;
    WorkbookModel model;
    ASSERT_EQ(platform::LoadWorkbook(hostile::ZeroFormatXlsx(kZeros, kCells), model), WorkbookError::None);
    ASSERT_EQ(model.sheets[0].cells.size(), kCells);
    // The format is held once, not once a cell.
    EXPECT_LE(model.heldBytes, Allowance(kCells, kZeros));
    const std::u16string expected = std::u16string(kZeros - 1, u'0') + u"5";
    size_t shown = 0;
    for (int row = 0; row < static_cast<int>(kCells); ++row) {
        const platform::WorkbookCell* cell = model.sheets[0].Find(row, 0);
        ASSERT_NE(cell, nullptr) << row;
        ASSERT_EQ(platform::WorkbookCellText(*cell, model), expected) << row;
        ++shown;
    }
    EXPECT_EQ(shown, kCells);
}

TEST(WorkbookHostile, AHundredMillionCharactersOverTenThousandCellsAreRefusedWithTheReason)
{
    WorkbookModel model;
    model.sheets.emplace_back().name = u"untouched";
    EXPECT_EQ(platform::LoadWorkbook(hostile::LongStringXlsx(100000000, 10000), model),
              WorkbookError::OverLimit);
    // Nothing of the file was kept, and what the user is told names the cause.
    ASSERT_EQ(model.sheets.size(), 1u);
    EXPECT_EQ(model.sheets[0].name, u"untouched");
    EXPECT_EQ(std::string(platform::WorkbookErrorText(WorkbookError::OverLimit)),
              reinterpret_cast<const char*>(u8"工作簿内容超出读取上限"));
}
