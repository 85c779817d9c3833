// 费率列表 against the stand-in's warehouse rates: the row and cell colours (and the company
// option that switches the cells off), the buttons by right, and which rate form each command
// opens in which mode.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/admin/master/quotations/RZRateMgSubDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class RatePageTest : public TmsListPageTest
{
  protected:
    // The definitions are global and may already be loaded by another suite, so the work is done
    // only when this page's table is absent.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable(CRZRateMgSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    std::unique_ptr<CRZRateMgSubDlg> OpenRates()
    {
        auto page = std::make_unique<CRZRateMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // Any number of rows will do here, because the tests work on whichever rate comes first.
        EXPECT_TRUE(
            platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() > 0; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
};

TEST_F(RatePageTest, DisabledRatesAreGreyedAndTheKindCellsColouredUnlessSwitchedOff)
{
    auto page = OpenRates();
    CMyListCtrl* grid = page->GetMainListControl();
    const int rowId = grid->GetRowId(0);
    CRZTable* record = grid->GetItemData(rowId);
    ASSERT_NE(record, nullptr);
    // Row two is a disabled rate: grey text 0x606060 on 0xCCCCCC, while its kind cell keeps
    // 0x9999FF. Row three switches the cell colours off, so the kind cell falls back to the row's
    // 0xCCCCCC. A COLORREF holds blue, green, red from high to low, which makes 0x9999FF a light
    // red.
    const struct {
        const char* disabled;
        bool coloursOff;
        COLORREF text;
        COLORREF back;
        COLORREF kindCell;
    } cases[] = {
        {"0", false, page->m_textColor, 0, 0x9999FF},
        {"1", false, 0x606060, 0xCCCCCC, 0x9999FF},
        {"1", true, 0x606060, 0xCCCCCC, 0xCCCCCC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.disabled) + (c.coloursOff ? " off" : ""));
        record->SetValue("is_disabled", c.disabled);
        // The option has to be set before the row is formatted, since cells painted earlier keep
        // their colours.
        tms.rowColoringOff = c.coloursOff;
        // As the list paints a rate it receives; the row's colour resets every cell first.
        page->FormatRow(grid, rowId, record);
        RowInfo* row = grid->FindRow(rowId);
        ASSERT_NE(row, nullptr);
        const RowItem* customer = grid->FindCellByName(row, "customer_name");
        ASSERT_NE(customer, nullptr);
        EXPECT_EQ(customer->m_textColor, c.text);
        EXPECT_EQ(customer->m_bkColor, c.back);
        // The kind cell is read apart from the customer cell, because it is the one that may
        // differ from its row.
        const RowItem* method = grid->FindCellByName(row, "c_type");
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(method->m_bkColor, c.kindCell);
    }
    tms.rowColoringOff = false;
}

TEST_F(RatePageTest, CommandsOpenTheRateFormInTheirModes)
{
    RecordDialogs({"CRZWMSRateOldDlg", "CRZWMSRateDlg"});
    for (const char* right : {"wms_rate_new", "wms_rate_delete"})
        tms.Grant(right);
    auto page = OpenRates();
    for (int id : {1900, 1903})
        EXPECT_NE(page->FindItemById(id), nullptr) << id;
    // The rights for these two were not granted, so their buttons must not have been created.
    for (int id : {1670, 1671})
        EXPECT_EQ(page->FindItemById(id), nullptr) << "not held: " << id;
    for (int id : {1402, 1933})
        EXPECT_NE(page->FindItemById(id), nullptr) << id;
    CMyListCtrl* grid = page->GetMainListControl();
    grid->SetCurSel(0);
    platform::test::ProcessEvents();
    // Copied as a string, so the expected id no longer depends on the grid's record when the forms
    // are checked.
    const std::string current = grid->GetItemData(grid->GetRowId(0))->GetValue("id").str();
    // These two are accepted with 1 on this page but open no form, so they must leave the opened
    // list empty.
    for (int id : {1609, 1912})
        EXPECT_EQ(page->OnCommandId(0, id), 1) << id;
    EXPECT_TRUE(opened.empty());
    // One cancel for each of the four openings that follow.
    for (int n = 0; n < 4; ++n)
        platform::test::PushModalAnswer(IDCANCEL);
    page->OnCommandId(0, 1900);
    page->OnCommandId(0, 1944);
    page->OnModify(0, 1938);
    page->OnListActivate(0, 0);
    ASSERT_EQ(opened.size(), 4u);
    // In calling order: 1900 opens mode 1, 1944 mode 3, 1938 mode 2, and activating a row mode 3
    // again. Only the first is a new record, so only the other three carry the current rate's id.
    const int modes[] = {1, 3, 2, 3};
    for (size_t n = 0; n < opened.size(); ++n) {
        EXPECT_EQ(opened[n].args.mode, modes[n]) << n;
        EXPECT_EQ(opened[n].args.newRecord, n == 0) << n;
        if (n > 0) {
            EXPECT_EQ(opened[n].args.GetField("id"), current.c_str()) << n;
        }
    }
}

TEST_F(RatePageTest, ACommandWhoseButtonIsHiddenDoesNothingFromAKeyOrAPost)
{
    RecordDialogs({"CRZWMSRateOldDlg", "CRZWMSRateDlg"});
    const char* const rights[] = {"wms_rate_new", "wms_rate_delete", "wms_rate_disable", "wms_rate_enable"};
    const struct {
        int command;
        const char* right; // the one right the user lacks
        const char* path;  // what the command would send; null: it opens the rate form
    } cases[] = {
        {1900, "wms_rate_new", nullptr},
        {1903, "wms_rate_delete", "/api/deleteWMSRate"},
        {1670, "wms_rate_disable", "/api/disableWMSRate"},
        {1671, "wms_rate_enable", "/api/enableWMSRate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        tms.rights.Clear();
        // Three of the four rights are granted in each case. If the command still acted, the
        // missing one would be the sole right that could have stopped it.
        for (const char* right : rights)
            if (std::string(right) != c.right)
                tms.Grant(right);
        auto page = OpenRates();
        EXPECT_EQ(page->FindItemById(c.command), nullptr);
        CMyListCtrl* grid = page->GetMainListControl();
        // The row is made current and ticked as well, so the command has all it needs apart from
        // the right and cannot be idle for want of a target.
        grid->SetCurSel(0);
        grid->SetCheck(grid->GetRowId(0), 0, 1);
        platform::test::ProcessEvents();
        opened.clear();
        // Nothing is asked either: an unscripted question fails the test at once.
        EXPECT_EQ(page->OnCommandId(0, c.command), 1);
        // Pending work is finished first, so a request sent late would already be in the call
        // list.
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_TRUE(opened.empty());
        // The service's record is not cleared between cases, but each path belongs to a single
        // case, so an empty list still proves the point.
        if (c.path != nullptr) {
            EXPECT_TRUE(fake.CallsTo(c.path).empty());
        }
        page->DestroyWindow();
    }
}

} // namespace
