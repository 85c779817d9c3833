// The automation probe: where the spreadsheet program starts, it is shown with a new workbook
// whose A1 reads "Hello Excel"; where it cannot, the user is told and nothing is started.

#include <gtest/gtest.h>

#include <string>

#include "Tavo/excel/ExcelProbe.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/WinUser.h"
#include "platform/workbook/WorkbookAutomation.h"

namespace
{

class ExcelProbeTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        platform::test::EnsureApplication();
        platform::test::ClearModalScript();
        platform::test::ClearMessageBoxLog();
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        platform::test::SetSpreadsheetProgramInstalled(true);
    }
};

} // namespace

TEST_F(ExcelProbeTest, StartedProgramIsShownWithHelloExcelInA1)
{
    platform::test::SetSpreadsheetProgramInstalled(true);
    ProbeExcelAutomation();
    EXPECT_TRUE(platform::test::MessageBoxLog().empty());
    const auto program = platform::test::LastStartedSpreadsheetProgram();
    ASSERT_NE(program, nullptr);
    EXPECT_TRUE(program->visible);
    ASSERT_EQ(program->workbooks.size(), 1U);
    const CWorkbook book(program->workbooks[0], platform::WorkbookError::None);
    const CWorksheet first = book.GetWorksheet(1);
    EXPECT_EQ(first.GetCells().GetItem(1, 1).GetText(), u"Hello Excel");
    // A1 alone is written.
    EXPECT_EQ(first.GetUsedRange().GetRows().GetCount(), 1);
    EXPECT_EQ(first.GetUsedRange().GetColumns().GetCount(), 1);
}

TEST_F(ExcelProbeTest, ProgramThatCannotStartIsToldAndNothingIsWritten)
{
    platform::test::SetSpreadsheetProgramInstalled(false);
    platform::test::PushModalAnswer(IDOK);
    ProbeExcelAutomation();
    const auto boxes = platform::test::MessageBoxLog();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].text, "无法启动Excel");
    EXPECT_EQ(platform::test::LastStartedSpreadsheetProgram(), nullptr);
}
