// The row commands of the order grids on a saved order's goods list against the fake service:
// deletes of saved and unsaved lines, copy, pick and unpick, locations for empty cells from the
// prompt, and the merged rows of the delivery and stock-out notes.

#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"

#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/store/EntryPoints.h"

#include <gtest/gtest.h>

namespace
{

class WmsOrderGridCommandsTest : public WmsGridTest
{
  protected:
    // The saved stock-out order 72001 with its three lines, made editable.
    std::unique_ptr<CRZWMSOrderDlg> OpenStockOut()
    {
        auto editor = OpenSavedOrder("CRZWMSOrderOutDlg",
                                     {{"id", "72001"}, {"order_type", "out"}, {"department_id", "12"}}, 3);
        if (!editor)
            return nullptr;
        editor->SetGridsEditable(TRUE);
        return editor;
    }
    static int RowWithId(CMyListCtrl& grid, const char* id)
    {
        for (int pos = 0; pos < grid.GetItemCount(); ++pos) {
            const CRZTable* record = grid.GetItemData(grid.GetRowId(pos));
            if (record && record->GetValue("id") == id)
                return grid.GetRowId(pos);
        }
        return 0;
    }
    static void Select(CMyListCtrl& grid, int rowId)
    {
        (void)grid.SetCurSel(grid.GetRowIndex(rowId));
        platform::test::ProcessEvents();
    }
};

TEST_F(WmsOrderGridCommandsTest, ASavedLineIsDeletedOnTheServiceAndAnUnsavedOneAtOnce)
{
    auto editor = OpenStockOut();
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsListSubDlg* list = GoodsList(*editor);
    CMyListCtrl* grid = list->GetMainListControl();
    CRZTableContainer* rows = list->GetRowsContainer();
    ASSERT_NE(rows, nullptr);

    // A new line goes without a question and without a request.
    const int added = AddLine(*list, {{"number", "HD-DT150"}, {"quantity", "1"}});
    Select(*grid, added);
    questions.clear();
    list->OnCommandId(0, 1449);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(grid->GetItemCount(), 3);
    EXPECT_EQ(rows->Records().size(), 3u);
    EXPECT_TRUE(fake.CallsTo("/api/v1/wms/out/list/delete").empty());

    // A saved line: asked, sent, and gone only with the service's answer.
    Select(*grid, RowWithId(*grid, "820012"));
    AnswerQuestion(false);
    list->OnCommandId(0, 1449);
    EXPECT_EQ(questions.back(), "您确认要【删除】该条记录吗？");
    EXPECT_TRUE(fake.CallsTo("/api/v1/wms/out/list/delete").empty());
    AnswerQuestion(true);
    list->OnCommandId(0, 1449);
    ASSERT_TRUE(AwaitPost("/api/v1/wms/out/list/delete"));
    EXPECT_EQ(ItemsSentTo("/api/v1/wms/out/list/delete"), SentItems({{"id=820012"}}));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 2; }, 5000));
    EXPECT_EQ(RowWithId(*grid, "820012"), 0);
}

TEST_F(WmsOrderGridCommandsTest, ACopiedLineKeepsItsGoodsAndUnsavedCellsButNoIdentityOrQuantities)
{
    auto editor = OpenStockOut();
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsListSubDlg* list = GoodsList(*editor);
    CMyListCtrl* grid = list->GetMainListControl();
    const int source = RowWithId(*grid, "820011");
    Select(*grid, source);
    // A remark typed but not saved yet comes along.
    (void)grid->SetItemTextByName(source, "remark", "轻放");
    list->OnCommandId(0, 1557);
    ASSERT_EQ(grid->GetItemCount(), 4);
    const CRZTable* copy = grid->GetItemData(grid->GetRowId(3));
    ASSERT_NE(copy, nullptr);
    for (const char* cleared : {"id", "quantity", "warehouse_location_code", "weight", "gross", "volume"})
        EXPECT_EQ(copy->GetValue(cleared), "") << cleared;
    EXPECT_EQ(copy->GetValue("number"), "HD-DT150");
    EXPECT_EQ(copy->GetValue("batch"), "20261201");
    // Records hold UTF-8, whatever the cells show.
    EXPECT_EQ(copy->GetValue("name").str(), Utf8Text(u8"涤纶长丝150D"));
    EXPECT_EQ(copy->GetValue("remark").str(), Utf8Text(u8"轻放"));
    EXPECT_EQ(grid->GetItemTextByName(grid->GetRowId(3), "name").str(), std::string("涤纶长丝150D"));
}

TEST_F(WmsOrderGridCommandsTest, PickAndUnpickAskAndSendTheSavedLine)
{
    auto editor = OpenStockOut();
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsListSubDlg* list = GoodsList(*editor);
    CMyListCtrl* grid = list->GetMainListControl();
    Select(*grid, RowWithId(*grid, "820013"));
    AnswerQuestion(true);
    list->OnCommandId(0, 1546);
    EXPECT_EQ(questions.back(), "您确认要对该条记录做【拣货】吗？");
    ASSERT_TRUE(AwaitPost("/api/v1/wms/goods/pick"));
    EXPECT_EQ(ItemsSentTo("/api/v1/wms/goods/pick"),
              SentItems({{"id=820013", "wms_order_id=72001", "picked_quantity=2"}}));
    AnswerQuestion(true);
    list->OnCommandId(0, 1538);
    EXPECT_EQ(questions.back(), "您确认要对该条记录做【取消拣货】吗？");
    ASSERT_TRUE(AwaitPost("/api/v1/wms/goods/unpick"));
    EXPECT_EQ(ItemsSentTo("/api/v1/wms/goods/unpick"), SentItems({{"id=820013"}}));

    // An unsaved line is neither picked nor asked about; nor is any line while edits wait.
    questions.clear();
    const int added = AddLine(*list, {{"number", "HD-DT150"}, {"quantity", "1"}});
    Select(*grid, added);
    list->OnCommandId(0, 1546);
    EXPECT_TRUE(questions.empty());
    Select(*grid, RowWithId(*grid, "820013"));
    list->FindItem(list->m_mainListName)->SetModified(TRUE);
    list->OnCommandId(0, 1546);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(fake.CallsTo("/api/v1/wms/goods/pick").size(), 1u);
}

TEST_F(WmsOrderGridCommandsTest, AnEnteredLocationFillsOnlyTheEmptyLocationCells)
{
    auto editor = OpenSavedOrder("CRZWMSOrderInDlg",
                                 {{"id", "71001"}, {"order_type", "in"}, {"department_id", "12"}}, 2);
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsListSubDlg* list = GoodsList(*editor);
    CMyListCtrl* grid = list->GetMainListControl();
    (void)AddLine(*list, {{"number", "HD-DT300"}, {"warehouse_location_code", "B-03-01"}});
    (void)AddLine(*list, {{"number", "HD-DT300"}});
    // The location typed into the prompt's own edit box.
    platform::test::PushModalAction([this](HWND box) {
        auto* prompt = static_cast<CInputNameDlg*>(CWnd::FromHandle(box));
        prompts.push_back(prompt->m_captionText.str());
        prompt->FindItem("input_value")->SetValue("C-09-01");
        prompt->ConfirmForm(0, 0);
    });
    list->OnCommandId(0, 1460);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts.back(), "输入库位");
    std::vector<std::string> codes;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        codes.push_back(grid->GetItemTextByName(grid->GetRowId(pos), "warehouse_location_code").str());
    EXPECT_EQ(codes, (std::vector<std::string>{"A-01-01", "C-09-01", "B-03-01", "C-09-01"}));
    // The records keep theirs until the order is saved.
    EXPECT_EQ(grid->GetItemData(grid->GetRowId(1))->GetValue("warehouse_location_code"), "");
    // Cancelled: nothing changes.
    platform::test::PushModalAnswer(IDCANCEL);
    (void)grid->SetItemTextByName(grid->GetRowId(1), "warehouse_location_code", "");
    list->OnCommandId(0, 1460);
    EXPECT_EQ(grid->GetItemTextByName(grid->GetRowId(1), "warehouse_location_code"), "");
}

TEST_F(WmsOrderGridCommandsTest, NotesPrintMergedRows)
{
    auto editor = OpenStockOut();
    ASSERT_TRUE(editor);
    CRZWMSOrderGoodsListSubDlg* list = GoodsList(*editor);
    CRZTableContainer* merged = list->FindTableContainer("WMS_ORDER_DELIVERY_GOODS_LIST");
    ASSERT_NE(merged, nullptr);
    const auto rowsOf = [&](const char* field) {
        std::vector<std::string> values;
        for (const CRZTable* record : merged->Records())
            values.push_back(record->GetValue(field).str());
        return values;
    };
    // Delivery note: by goods number, batch and production date.
    list->MergeRowsForPrint("wms_delivery_order");
    EXPECT_EQ(rowsOf("number"), (std::vector<std::string>{"HD-DT150", "HD-DT150", "HD-DT300"}));
    // Stock-out note, merge asked for: by goods, stock-in order and location.
    ASSERT_TRUE(SetConfigValue("merge_out_goods_and_wlc", "1"));
    list->MergeRowsForPrint("wms_out_order");
    EXPECT_EQ(rowsOf("quantity"), (std::vector<std::string>{"8", "2"}));
    EXPECT_EQ(rowsOf("batch"), (std::vector<std::string>{"20261201,20261203", "20261201"}));
    EXPECT_EQ(rowsOf("rest_stock"), (std::vector<std::string>{"4", "6"}));
    EXPECT_EQ(rowsOf("weight"), (std::vector<std::string>{"52", "18"}));
    // The goods list stays the main list; not asked to merge, the note prints its rows.
    EXPECT_EQ(list->m_mainListName, "WMS_ORDER_OUT_GOODS_LIST");
    ASSERT_TRUE(SetConfigValue("merge_out_goods_and_wlc", "0"));
    list->MergeRowsForPrint("wms_out_order");
    EXPECT_EQ(rowsOf("quantity"), (std::vector<std::string>{"8", "2"})); // the last merge stays
    // Rows of one delivery key add up.
    CMyListCtrl* grid = list->GetMainListControl();
    CRZTable* row = grid->GetItemData(RowWithId(*grid, "820012"));
    ASSERT_NE(row, nullptr);
    row->SetValue("batch", "20261201");
    list->MergeRowsForPrint("wms_delivery_order");
    EXPECT_EQ(rowsOf("quantity"), (std::vector<std::string>{"8", "2"}));
    EXPECT_EQ(rowsOf("piece"), (std::vector<std::string>{"8", "2"}));
}

} // namespace
