// 盘点 of the purchase-sales-stock ledger against the fake service's stock: the check view and,
// with 查询全部, the emptied locations too; 修改库存 by right, enabled by the current row, opening
// the count of that row under its own stock id with its batch and pallet as the new ones.

#include "tests/Tavo/pss/PssPageSample.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/pss/stock/RZPSSInventoryTakeSubDlg.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace
{

using PssTakingTab = CRZPSSInventoryTakeSubDlg;

} // namespace

// Opens the stock-taking page on the fake stock and catches what it hands to the count dialog. The
// arguments of the latest opening land in opened, which stays empty as long as no dialog was asked
// for, so a test can prove both that one opened and that none did.
class PssStockTakingTest : public PssPageTest
{
  protected:
    void SetUp() override
    {
        PssPageTest::SetUp();
        // The count dialog of the warehouse folder, as a recording stand-in.
        RegisterDialogCreator("CWarehouseModifyStockDlg", [this](const DialogOpenArgs& args) {
            opened = args;
            return std::unique_ptr<CMyDialog>(new CRecordingEditor);
        });
    }
    void TearDown() override
    {
        // The registered creator holds a pointer to this fixture, so it is replaced before the
        // fixture goes away; a later opening would otherwise write into a destroyed object.
        RegisterDialogCreator("CWarehouseModifyStockDlg", {});
        PssPageTest::TearDown();
    }
    // Waits until the list holds exactly the given number of rows. A wrong count is reported, with
    // -1 standing for a missing list, but the page is still returned; null comes back only when
    // the page could not be made.
    std::unique_ptr<PssTakingTab> Open(int rows)
    {
        auto page = Make<PssTakingTab>("CRZPSSInventoryTakeSubDlg", {}, CRZMainClientSubDlg::kTemplate);
        if (!page)
            return nullptr;
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == rows; },
            10000))
            << (page->GetMainListControl() ? page->GetMainListControl()->GetItemCount() : -1);
        return page;
    }
    // Selects the row whose record has this id. A null or unknown id leaves the index at -1, which
    // clears the current row. The buttons are updated explicitly so that their state can be
    // checked right afterwards.
    static void MakeCurrent(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        int index = -1;
        for (int pos = 0; id && pos < grid->GetItemCount(); ++pos) {
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == id)
                index = pos;
        }
        grid->SetCurSel(index);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }

    std::optional<DialogOpenArgs> opened;
};

TEST_F(PssStockTakingTest, TheCheckViewListsEmptiedLocationsOnlyWhenAllIsTicked)
{
    auto page = Open(16);
    ASSERT_TRUE(page);
    const auto first = fake.CallsTo("/api/v1/pss/lc/stock/query");
    // Opening sends exactly one query, so the first body is the one made with the box unticked.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NE(first[0].json.find(R"("rz_query_type":"check")"), std::string::npos) << first[0].json;
    // Unticked whenever the page opens.
    ASSERT_NE(page->FindItem("query_all"), nullptr);
    EXPECT_EQ(page->FindItem("query_all")->GetValue(), "0");
    page->FindItem("query_all")->SetValue("1");
    // The tick takes effect with the next query, which is asked for here; the one emptied location
    // brings the 16 rows to 17.
    page->QueryList(0, 1, 0, nullptr, nullptr);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 17; }, 10000));
    EXPECT_NE(fake.CallsTo("/api/v1/pss/lc/stock/query").back().json.find(R"("rz_query_type":"check|all")"),
              std::string::npos);
    page->DestroyWindow();
}

TEST_F(PssStockTakingTest, ModifyStockNeedsItsRightAndACurrentRow)
{
    auto bare = Open(16);
    ASSERT_TRUE(bare);
    // Without the right the button is not on the page at all, while the 查询全部 box does not depend
    // on it. The command is then sent directly with a row selected, to show that it is refused
    // even when no button is involved.
    EXPECT_EQ(bare->FindItemById(kCmdModifyStock), nullptr);
    EXPECT_NE(bare->FindItem("query_all"), nullptr);
    MakeCurrent(*bare, "95101");
    (void)bare->OnCommandId(0, kCmdModifyStock);
    EXPECT_FALSE(opened.has_value());
    bare->DestroyWindow();

    pss.Grant("pss_moving");
    auto page = Open(16);
    ASSERT_TRUE(page);
    ASSERT_NE(page->FindItemById(kCmdModifyStock), nullptr);
    // With the right but no current row the button exists yet is disabled, and the command sent
    // past it still opens nothing.
    MakeCurrent(*page, nullptr);
    EXPECT_FALSE(IsEnabled(*page, kCmdModifyStock));
    (void)page->OnCommandId(0, kCmdModifyStock);
    EXPECT_FALSE(opened.has_value());
    MakeCurrent(*page, "95102");
    EXPECT_TRUE(IsEnabled(*page, kCmdModifyStock));
    page->DestroyWindow();
}

TEST_F(PssStockTakingTest, TheCountOpensOnTheRowUnderItsOwnStockIdWithItsBatchAndPallet)
{
    pss.Grant("pss_moving");
    auto page = Open(16);
    ASSERT_TRUE(page);
    MakeCurrent(*page, "95102");
    // Queued before the command, because the dialog runs modally inside OnCommandId and the call
    // returns only once something closes it.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
    (void)page->OnCommandId(0, kCmdModifyStock);
    ASSERT_TRUE(opened.has_value());
    // Only the lowest option bit is checked; the others may have any value.
    EXPECT_EQ(opened->options & 1u, 1u);
    // The row's id travels as pss_goods_stock_id alone: the wms field must be absent and the plain
    // id empty.
    EXPECT_EQ(opened->GetField("pss_goods_stock_id"), "95102");
    EXPECT_FALSE(opened->HasField("wms_goods_stock_id"));
    EXPECT_EQ(opened->GetField("id"), "");
    EXPECT_EQ(opened->GetField("new_batch"), "B20261205");
    EXPECT_EQ(opened->GetField("new_pallet_number"), "P0102");
    EXPECT_EQ(opened->GetField("number"), "ZT-1001");

    // A row without a stock id of its own opens nothing and says why.
    opened.reset();
    // The record of the current row is changed in place, so the selection stays and only the id
    // differs; "0" counts as no id. The arguments of the first opening were dropped just before,
    // or the check below would see them.
    page->GetCurrentRecord(page->FindItem(PssTakingTab::kList))->SetValue("id", "0");
    const std::vector<std::string> warnings =
        WarningsOf([&] { (void)page->OnCommandId(0, kCmdModifyStock); });
    EXPECT_FALSE(opened.has_value());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("库存记录不存在"), std::string::npos);
    page->DestroyWindow();
}
