// 增减款, the other fees, against the fake service: the page's buttons by right (no 删除 and no
// 核销), its bar and list from the registered layout, the row colours of lost and invalidated
// fees, invalidation and verification posted to their paths, and a row opening its empty
// detail dialog; its tab page hosts the list.

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/otherfees/RZOtherFeeDlg.h"
#include "Tavo/finance/otherfees/RZOtherFeeMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/Tavo/finance/PageShot.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Opens the list page on six sample fees, drives it by command ids and direct calls, and checks
// the grid, its colours and what the fake service was sent. OpenFees returns only after the rows
// have arrived, and the tests that need rights grant them before calling it. RowOfFee and
// MakeCurrent then find a fee by its id, so no test depends on the order of the rows. The table
// definitions are shared by the whole process and loaded only if the page's layout is missing.
class OtherFeeTest : public ListPageSampleTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable(CRZOtherFeeMgSubDlg::kLayout) == nullptr) {
            // The container is emptied first so that the definitions load into a clean one, not on
            // top of what another suite left there.
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void TearDown() override
    {
        // The detail test registers a creator that refers to its own local vector, so it must not
        // outlive that test.
        RegisterDialogCreator("CRZOtherFeeDlg", {});
        ListPageSampleTest::TearDown();
    }
    std::unique_ptr<CRZOtherFeeMgSubDlg> OpenFees()
    {
        auto page = std::make_unique<CRZOtherFeeMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The grid may not exist yet when pumping starts, so it is tested before its rows are
        // counted. EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 6; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Returns the grid's row id, which is not the same as a position: positions are walked and
    // GetRowId turns each into an id. A fee that is not found gives 0.
    static int RowOfFee(CRZOtherFeeMgSubDlg& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
                record && record->GetValue("id") == id)
                return grid->GetRowId(pos);
        return 0;
    }
    static void MakeCurrent(CRZOtherFeeMgSubDlg& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // SetCurSel takes a position, so the row id is turned back with GetRowIndex.
        grid->SetCurSel(grid->GetRowIndex(RowOfFee(page, id)));
        platform::test::ProcessEvents();
    }
};

TEST_F(OtherFeeTest, ButtonsFollowTheRightsWithoutDeleteOrWriteOff)
{
    // The delete and verification rights are granted too, so a missing button cannot be explained
    // by a missing right.
    for (const char* right : {"rz_other_fee_invalid", "rz_other_fee_delete", "rz_other_fee_verify",
                              "rz_other_fee_unverify", "rz_other_fee_verification"})
        session.Grant(right);
    auto page = OpenFees();
    std::vector<int> shown;
    // The found ids are kept in the order of this list, which the comparison relies on. 1903 and
    // 1501 are asked for only to show that the page does not have them.
    for (const int id : {1977, 1903, 1548, 1544, 1501})
        if (page->FindItemById(id) != nullptr)
            shown.push_back(id);
    EXPECT_EQ(shown, (std::vector<int>{1977, 1548, 1544}));
    const CControlItem* list = page->FindItem(CRZOtherFeeMgSubDlg::kList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->displayname, "增减款列表:");
    EXPECT_EQ(list->ui_table, "ui_table_rz_other_fee");
    EXPECT_FALSE(fake.CallsTo("/api/queryOtherFee").empty());
    // The bar's items take the registered layout's captions, 单号 its own.
    const struct {
        const char* name;
        const char* caption;
    } bar[] = {{"order_type", "单据类型:"},
               {"number", "单号"},
               {"fee_type", "增减类型:"},
               {"fee_name", "费用名称:"}};
    for (const auto& entry : bar) {
        SCOPED_TRACE(entry.name);
        const CControlItem* item = page->FindItemIn(page->m_queryContainerName, entry.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->displayname, entry.caption);
    }
    CMyListCtrl* grid = page->GetMainListControl();
    EXPECT_NE(grid->FindColumnByName("amount"), nullptr);
    EXPECT_NE(grid->FindColumnByName("balance"), nullptr);
    // The host is shown as well as the page, since a child window is not visible while its parent
    // is hidden.
    host.ShowWindow(SW_SHOW);
    page->ShowWindow(SW_SHOW);
    EXPECT_TRUE(WaitUntilDone());
    ShootPage(page->m_hWnd, "other-fee-list");
}

TEST_F(OtherFeeTest, LostFeesAreGreyAndOthersColourTheirMoneyCells)
{
    auto page = OpenFees();
    CMyListCtrl* grid = page->GetMainListControl();
    auto cell = [&](const char* id, const char* column) {
        return grid->FindRow(RowOfFee(*page, id))->Cell(grid->FindColumnByName(column)->m_index);
    };
    // Calls the page's row formatting directly, so the colours come from the record as it is at
    // that moment and not from an earlier paint.
    auto format = [&](const char* id) {
        const int rowId = RowOfFee(*page, id);
        page->FormatRow(grid, rowId, grid->GetItemData(rowId));
    };
    // 99203 is lost, 99204 invalidated, 99201 neither.
    const struct {
        const char* id;
        const char* column;
        COLORREF background;
    } cases[] = {
        {"99203", "amount", RGB(192, 192, 192)},         {"99203", "is_lost", RGB(192, 192, 192)},
        {"99204", "remark", RGB(250, 250, 250)},         {"99204", "amount", RGB(204, 255, 153)},
        {"99201", "amount", RGB(204, 255, 153)},         {"99201", "balance", RGB(255, 204, 204)},
        {"99201", "other_fee_type", RGB(255, 255, 170)}, {"99201", "is_lost", RGB(135, 206, 250)},
    };
    // The grey of the lost 99203 covers its money cell too. In the invalidated 99204 a plain cell
    // such as remark takes the row's 250 shade, while amount keeps the same money colour as in
    // 99201.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.column);
        format(c.id);
        EXPECT_EQ(cell(c.id, c.column)->m_bkColor, c.background);
    }
    // A lost fee that is also invalidated stays grey, its cells uncoloured.
    grid->GetItemData(RowOfFee(*page, "99203"))->SetValue("is_invalid", "1");
    // Formatted again after the record was changed, as the colours are worked out only during
    // formatting. The lost state must win over the invalid one.
    format("99203");
    EXPECT_EQ(cell("99203", "balance")->m_bkColor, RGB(192, 192, 192));
    // Without background colours nothing is painted.
    session.rowColoringOff = true;
    // An odd colour is put on the row as a marker. If formatting painted anything, the amount cell
    // would no longer hold RGB(1, 2, 3).
    grid->SetRowBkColor(RowOfFee(*page, "99201"), RGB(1, 2, 3));
    format("99201");
    EXPECT_EQ(cell("99201", "amount")->m_bkColor, RGB(1, 2, 3));
}

TEST_F(OtherFeeTest, InvalidateAndVerifyPostTheirRowsAndTheServiceKeepsThem)
{
    for (const char* right : {"rz_other_fee_invalid", "rz_other_fee_verify", "rz_other_fee_unverify"})
        session.Grant(right);
    auto page = OpenFees();
    MakeCurrent(*page, "99205");
    // The answer is prepared before the command, because the question comes up while the command
    // runs.
    AnswerQuestion(true);
    (void)page->OnCommandId(0, 1977);
    ASSERT_TRUE(AwaitPost("/api/invalidOtherFee"));
    EXPECT_EQ(ItemsSentTo("/api/invalidOtherFee").size(), 1u);
    EXPECT_NE(fake.CallsTo("/api/invalidOtherFee").back().json.find("99205"), std::string::npos);

    CMyListCtrl* grid = page->GetMainListControl();
    // Verification is expected to take the checked rows, where invalidation took the current one.
    // Clearing the checks first leaves exactly 99201 and 99206 marked.
    grid->UncheckAll();
    grid->SetCheck(RowOfFee(*page, "99201"), 0, 1);
    grid->SetCheck(RowOfFee(*page, "99206"), 0, 1);
    AnswerQuestion(true);
    (void)page->OnCommandId(0, 1548);
    ASSERT_TRUE(AwaitPost("/api/verifyOtherFee"));
    const std::string sent = fake.CallsTo("/api/verifyOtherFee").back().json;
    EXPECT_NE(sent.find("99201"), std::string::npos) << sent;
    EXPECT_NE(sent.find("99206"), std::string::npos) << sent;
    // Queried again, the list shows what the service kept.
    (void)page->OnCommandId(0, 1978);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            // The rows are looked up again at each try, since the new query can replace the
            // records. The null checks cover a moment when a fee is not in the list.
            const CRZTable* fee = grid->GetItemData(RowOfFee(*page, "99206"));
            const CRZTable* invalid = grid->GetItemData(RowOfFee(*page, "99205"));
            return fee && invalid && fee->GetValue("is_verified") == "1" &&
                   invalid->GetValue("is_invalid") == "1";
        },
        5000));
}

TEST_F(OtherFeeTest, ARowOpensItsEmptyDetailDialogAndThePageHostsTheList)
{
    std::vector<DialogOpenArgs> opened;
    // Stands in for the usual creator to keep a copy of the arguments, so it has to apply them to
    // the dialog itself.
    RegisterDialogCreator("CRZOtherFeeDlg",
                          [&opened](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              opened.push_back(args);
                              auto dialog = std::make_unique<CRZOtherFeeDlg>(args.owner);
                              ApplyDialogOpenArgs(*dialog, args);
                              return dialog;
                          });
    auto page = OpenFees();
    MakeCurrent(*page, "99202");
    // Queued before the row is activated, because the modal dialog holds up that call until it is
    // closed. This action closes it from inside.
    platform::test::PushModalAction([](HWND box) {
        auto* dialog = dynamic_cast<CRZOtherFeeDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(dialog, nullptr);
        // Nothing of a form: no items of its own.
        EXPECT_TRUE(dialog->GetItems().empty());
        dialog->EndDialog(IDCANCEL);
    });
    page->OnListActivate(0, page->FindItem(CRZOtherFeeMgSubDlg::kList)->id);
    // Drops whatever is left of the script, so that an action which never ran cannot reach a later
    // dialog.
    platform::test::ClearModalScript();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].GetField("id"), "99202");
    EXPECT_FALSE(opened[0].newRecord);
    EXPECT_EQ(opened[0].width, 500);
    EXPECT_EQ(opened[0].height, 480);
}

} // namespace
