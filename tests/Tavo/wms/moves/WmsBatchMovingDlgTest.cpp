// The batch stock move against the fake service: lines from the stock picker, copied lines that
// split one stock row, one location for all, the two type-ahead sources, and one move per dialog.

#include "tests/Tavo/wms/moves/WmsMoveSample.h"
#include "tests/Tavo/wms/orders/WmsRecordingPicker.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/wms/moves/RZWMSBatchMovingDlg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Opens the batch dialog with a scripted picker in place of the stock picker. The picker member is
// shared by SetUp, the dialog under test and the test body: tests change its records or result
// before sending the add command, and afterwards read how often it was opened and with which
// presets.
class WmsBatchMovingDlgTest : public WmsMoveTest
{
  protected:
    void SetUp() override
    {
        // The base goes first because it installs the session the dialog is opened in, with
        // warehouse 21 and single-warehouse mode; the presets and requests expected below rest on
        // it.
        WmsMoveTest::SetUp();
        // The script is registered before its rows are filled in, and tests shorten the rows later
        // still. What counts is its content when the add command opens the picker.
        RegisterRecordingPicker("CWarehouseAddGoodsForOutDlg", picker);
        // Three rows in the picker's order; the second names no goods.
        picker.records = {{{"id", "7301"},
                           {"number", "SP-1003"},
                           {"stock", "6"},
                           {"package_piece", "4"},
                           {"stock_meter", "piece"},
                           {"warehouse_location_code", "A-01-01"}},
                          {{"id", "7399"}, {"stock", "3"}},
                          {{"id", "7321"},
                           {"number", "DQ-2201"},
                           {"stock", "1.000"},
                           {"package_piece", "1"},
                           {"stock_meter", "piece"},
                           {"warehouse_location_code", "B-02-07"}}};
    }
    void TearDown() override
    {
        // The registered picker reports into this fixture's member, so the registration is
        // replaced before the fixture goes. The base is torn down last, the reverse of SetUp.
        RegisterDialogCreator("CWarehouseAddGoodsForOutDlg", nullptr);
        WmsMoveTest::TearDown();
    }
    // Creates the dialog by name, as the program does, and hands it over as its concrete type.
    // This function returns a value, so it cannot use ASSERT macros; it returns null on failure,
    // and each test has to assert the result before using it.
    std::unique_ptr<CRZWMSBatchMovingDlg> OpenBatch()
    {
        DialogOpenArgs args;
        args.width = 1200;
        args.height = 700;
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZWMSBatchMovingDlg", args);
        auto* dialog = dynamic_cast<CRZWMSBatchMovingDlg*>(made.get());
        EXPECT_NE(dialog, nullptr);
        // On a failed cast the first pointer still owns the dialog and frees it on return.
        // Ownership is released only after the cast has succeeded, so there is one owner at each
        // point.
        if (dialog == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZWMSBatchMovingDlg> owned(dialog);
        // A failed Create is recorded but the dialog is still returned, so a caller's null check
        // does not stop the test in that case.
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        PumpIdle();
        return owned;
    }
    // Walks the grid by position, top to bottom, and turns each position into a row id first,
    // because the records are looked up by row id. The result therefore shows the order on screen.
    static std::vector<std::string> StockIdsShown(CRZWMSBatchMovingDlg& dialog)
    {
        std::vector<std::string> ids;
        CMyListCtrl* grid = dialog.MoveGrid();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            ids.push_back(grid->GetItemData(grid->GetRowId(pos))->GetValue("wms_goods_stock_id").str());
        return ids;
    }

    PickerScript picker;
};

// The picker returns 7301, 7399 and 7321. 7399 has no number and is left out, and each remaining
// row goes in at the top, so 7321 ends above 7301.
TEST_F(WmsBatchMovingDlgTest, PickedRowsGoFirstInReverseOrderAndOnlyAStockOfOneStartsAsTheQuantity)
{
    auto dialog = OpenBatch();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->m_record.GetValue("warehouse_id"), "21");
    dialog->OnCommandId(0, kCmdAdd);
    EXPECT_EQ(picker.opened, 1);
    EXPECT_EQ(picker.presets["moving"], "1");
    EXPECT_EQ(picker.presets["warehouse_id"], "21");
    EXPECT_EQ(picker.presets.count("customer_name"), 0u);
    ASSERT_EQ(StockIdsShown(*dialog), (std::vector<std::string>{"7321", "7301"}));
    CMyListCtrl* grid = dialog->MoveGrid();
    const CRZTable* one = grid->GetItemData(grid->GetRowId(0));
    const CRZTable* six = grid->GetItemData(grid->GetRowId(1));
    // The picked row's id has become the line's wms_goods_stock_id; the line's own id stays blank.
    EXPECT_EQ(one->GetValue("id"), "");
    // The stock text is kept as it came, while the quantity beside it reads 1. The stock of one is
    // thus recognised by its value, since the text here is 1.000.
    EXPECT_EQ(one->GetValue("s_stock"), "1.000");
    EXPECT_EQ(grid->GetItemTextByName(grid->GetRowId(0), "quantity"), "1");
    EXPECT_TRUE(grid->GetItemTextByName(grid->GetRowId(1), "quantity").IsEmpty());
    EXPECT_EQ(six->GetValue("s_stock"), "6");
    // Picked again: the new rows above the old ones.
    picker.records.resize(1);
    // With one record left, 7301 is picked a second time. It is added as a line of its own and not
    // merged with the 7301 already there, which is what lets several lines draw on one stock row.
    dialog->OnCommandId(0, kCmdAdd);
    EXPECT_EQ(StockIdsShown(*dialog), (std::vector<std::string>{"7301", "7321", "7301"}));
    // A cancelled picker changes nothing.
    picker.result = IDCANCEL;
    dialog->OnCommandId(0, kCmdAdd);
    EXPECT_EQ(grid->GetItemCount(), 3);
    dialog->DestroyWindow();
}

// Six pieces of stock row 7301 are split into 2 and 3.5, so the lines together stay below the
// stock. Both must travel in one request, told apart by target, quantity and iseq.
TEST_F(WmsBatchMovingDlgTest, CopiedLinesSplitOneStockRowInOneRequestToTheDialogsWarehouse)
{
    picker.records.resize(1);
    auto dialog = OpenBatch();
    ASSERT_TRUE(dialog);
    dialog->OnCommandId(0, kCmdAdd);
    CMyListCtrl* grid = dialog->MoveGrid();
    const int first = grid->GetRowId(0);
    Type(*grid, first, "to_warehouse_location_code", "A-01-02");
    Type(*grid, first, "quantity", "2");
    (void)grid->SetCurSel(0);
    // The copy command works on the selected line, so the selection has to be set before it is
    // sent.
    dialog->OnCommandId(0, kCmdCopyNew);
    ASSERT_EQ(grid->GetItemCount(), 2);
    // The copy is found at position 1, below its source, unlike picked lines, which go in at the
    // top.
    const int copy = grid->GetRowId(1);
    // The copy keeps the stock row and loses the quantities and the target.
    EXPECT_EQ(grid->GetItemData(copy)->GetValue("wms_goods_stock_id"), "7301");
    EXPECT_TRUE(grid->GetItemTextByName(copy, "quantity").IsEmpty());
    EXPECT_TRUE(grid->GetItemTextByName(copy, "to_warehouse_location_code").IsEmpty());
    Type(*grid, copy, "to_warehouse_location_code", "B-03-01");
    Type(*grid, copy, "quantity", "3.5");
    dialog->SaveForm(0, 1901);
    // The request completes while messages are pumped, so the test waits for the dialog to note
    // the post before it reads what the service received.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog->HasPosted(); }, 5000));
    const auto sent = SentMoveItems();
    ASSERT_EQ(sent.size(), 2u);
    // The move time differs from run to run, so the expected text is taken from the form. The
    // warehouse name likewise comes from the dialog's record.
    const std::string opTime = "op_time=" + dialog->GetItemValue("WMS_MOVING_LIST", "op_time").str();
    const std::string warehouse = "warehouse_name=" + dialog->m_record.GetValue("warehouse_name").str();
    // Whole lists are compared, which fixes the order of the fields and also shows what is absent:
    // the empty remark is not sent at all. The iseq numbers start at 1.
    EXPECT_EQ(sent[0], (std::vector<std::string>{opTime, "department_id=12", "warehouse_id=21", warehouse,
                                                 "wms_goods_stock_id=7301", "number=SP-1003", "quantity=2",
                                                 "to_warehouse_location_code=A-01-02", "iseq=1"}));
    EXPECT_EQ(sent[1], (std::vector<std::string>{opTime, "department_id=12", "warehouse_id=21", warehouse,
                                                 "wms_goods_stock_id=7301", "number=SP-1003", "quantity=3.5",
                                                 "to_warehouse_location_code=B-03-01", "iseq=2"}));
    dialog->DestroyWindow();
}

// Two lines get one location, but a single item is sent: 7321 has quantity 1, while 7301 has a
// location and no quantity and is passed over. Passed-over lines stay in the grid, so it still
// holds two lines afterwards.
TEST_F(WmsBatchMovingDlgTest, OneLocationForAllLinesAndAfterTheMoveNothingMoreGoesOut)
{
    auto dialog = OpenBatch();
    ASSERT_TRUE(dialog);
    dialog->OnCommandId(0, kCmdAdd);
    CMyListCtrl* grid = dialog->MoveGrid();
    Type(*grid, grid->GetRowId(0), "to_warehouse_location_code", "A-01-02");
    // An empty 库位 changes nothing; a value overwrites every line, also one that had a location.
    dialog->OnCommandId(0, kCmdSetLocation);
    EXPECT_EQ(grid->GetItemTextByName(grid->GetRowId(0), "to_warehouse_location_code"), "A-01-02");
    EXPECT_TRUE(grid->GetItemTextByName(grid->GetRowId(1), "to_warehouse_location_code").IsEmpty());
    dialog->SetItemValue("WMS_MOVING_LIST", "warehouse_location_code", "C-01-01");
    dialog->OnCommandId(0, kCmdSetLocation);
    for (int pos = 0; pos < 2; ++pos)
        EXPECT_EQ(grid->GetItemTextByName(grid->GetRowId(pos), "to_warehouse_location_code"), "C-01-01");
    Type(*grid, grid->GetRowId(0), "quantity", "1");
    dialog->SaveForm(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return dialog->HasPosted(); }, 5000));
    ASSERT_EQ(SentMoveItems().size(), 1u);

    // 添加, 复制添加, 删除行 and 保存 after the move: the lines stay as sent, nothing goes out again.
    dialog->OnCommandId(0, kCmdAdd);
    EXPECT_EQ(picker.opened, 1);
    (void)grid->SetCurSel(0);
    dialog->OnCommandId(0, kCmdCopyNew);
    dialog->OnCommandId(0, kCmdDeleteRow);
    EXPECT_EQ(grid->GetItemCount(), 2);
    dialog->SaveForm(0, 1901);
    // A repeated request would arrive with a delay, so everything pending is finished before the
    // calls are counted.
    Settle();
    EXPECT_EQ(fake.CallsTo("/api/moveWarehouse").size(), 1u);
    dialog->DestroyWindow();
}

// The form field and the grid column both look up locations. The reply to the field's lookup has
// to reach the field's combo even while a grid cell is being edited.
TEST_F(WmsBatchMovingDlgTest, TheFieldsLookupFillsTheFieldWithCodesAndNeverTheGrid)
{
    // The clock is taken over before the dialog opens, so that its lookup timer runs on it.
    // TearDown gives the clock back.
    platform::test::UseManualClock(true);
    auto dialog = OpenBatch();
    ASSERT_TRUE(dialog);
    dialog->OnCommandId(0, kCmdAdd);
    CMyListCtrl* grid = dialog->MoveGrid();
    CControlItem* field = dialog->FindItemIn("WMS_MOVING_LIST", "warehouse_location_code");
    ASSERT_NE(field, nullptr);
    CMyComboBox* fieldCombo = item_windows::LiveComboOf(field);
    CMyComboBox* cellCombo =
        item_windows::LiveComboOf(dialog->FindItem("movming_list")->FindItemSz("to_warehouse_location_code"));
    ASSERT_NE(fieldCombo, nullptr);
    ASSERT_NE(cellCombo, nullptr);
    (void)grid->SetCurSel(0);
    // An open cell editor gives a misdirected reply somewhere to land; without it the empty cell
    // combo checked at the end would prove little.
    grid->EditFirstCell();
    field->SetValue("A-01");
    // The value was set from code, so the change is reported to the dialog by hand; this report is
    // what makes the lookup due.
    dialog->OnItemModified(0, field->id);
    platform::test::AdvanceClock(1000);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/searchWMSLocation").size() == 1; }, 5000));
    const std::string body = fake.CallsTo("/api/searchWMSLocation").front().json;
    EXPECT_NE(body.find("\"code\":\"A-01\""), std::string::npos) << body;
    EXPECT_NE(body.find("\"warehouse_id\":\"21\""), std::string::npos) << body;
    ASSERT_TRUE(platform::test::PumpUntil([&] { return fieldCombo->GetCount() > 0; }, 5000));
    // The entries show the codes the search answered with.
    for (int i = 0; i < fieldCombo->GetCount(); ++i)
        EXPECT_EQ(std::string(fieldCombo->GetItemText(i)).rfind("A-01", 0), 0u) << fieldCombo->GetItemText(i);
    EXPECT_EQ(cellCombo->GetCount(), 0);
    dialog->DestroyWindow();
}
