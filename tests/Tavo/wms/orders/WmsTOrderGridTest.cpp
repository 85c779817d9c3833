// The transport orders of a batch stock-out order inside its editor on the fake service: the
// related T orders, adding from the scripted T-order picker with their "iseq", removing, the
// relations in a new order's save, and the buttons by state.

#include "tests/Tavo/wms/orders/WmsOrderGridSample.h"
#include "tests/Tavo/wms/orders/WmsRecordingPicker.h"

#include "Tavo/wms/orders/RZWMSOrderTOrderListSubDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// The tests drive the editor's T-order page by command id: 1628 runs the scripted picker and 1629
// removes the current row. The script is a fixture member because it is registered with the picker
// before the page runs it, and because its mode is read after the command has returned.
class WmsTOrderGridTest : public WmsGridTest
{
  protected:
    void SetUp() override
    {
        WmsGridTest::SetUp();
        // The T orders a batch order is made from, with their numbers: the test's own sample.
        fake.ServePath("/api/queryRZTOrder", [](const CAPPParamItem& params) {
            // The row set is narrowed by the id in the query, so an order made from T order 77001
            // gets just that row of the sample. The lambda captures nothing, and its answer
            // depends on the parameters alone.
            return FakeService::PagedFixture("tms_sample_torders.json", 0, 0,
                                             {{"id", params.GetChildValue("id")}});
        });
    }
    // Opens the editor and pumps messages for up to ten seconds until the T-order grid holds
    // exactly the given number of rows, since the list arrives asynchronously. A timeout only
    // records a failure and still returns the editor; null comes back only when the editor could
    // not be opened, so callers assert on the pointer before using it.
    std::unique_ptr<CRZWMSOrderDlg> OpenBatchOrder(GridFields fields, bool isNew, int rows,
                                                   const char* className = "CRZWMSOrderOutDlg")
    {
        auto editor = OpenEditor(className, fields, isNew);
        EXPECT_TRUE(editor);
        if (!editor)
            return nullptr;
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                CRZWMSOrderTOrderListSubDlg* page = TOrders(*editor);
                return page && page->GetMainListControl() &&
                       page->GetMainListControl()->GetItemCount() == rows;
            },
            10000));
        return editor;
    }
    // Gives null while the page does not exist or is of another type. The wait in OpenBatchOrder
    // relies on this, because it polls before the page is sure to be there.
    static CRZWMSOrderTOrderListSubDlg* TOrders(CRZWMSOrderDlg& editor)
    {
        return dynamic_cast<CRZWMSOrderTOrderListSubDlg*>(editor.GetPage(CRZWMSOrderDlg::kTOrderPage));
    }
    // Walks the rows by position and turns each position into a row id before reading the record,
    // so the numbers come back in the order the grid shows them.
    static std::vector<std::string> Seqs(CMyListCtrl& grid)
    {
        std::vector<std::string> seqs;
        for (int pos = 0; pos < grid.GetItemCount(); ++pos)
            seqs.push_back(grid.GetItemData(grid.GetRowId(pos))->GetValue("iseq").str());
        return seqs;
    }
    PickerScript picker;
};

TEST_F(WmsTOrderGridTest, ASavedOrderListsItsTOrdersAndRelatesMoreAtOnce)
{
    RegisterRecordingPicker("CStowageAddGoodsSubDlg", picker);
    // Two of the service's T orders and a row without an id of its own.
    picker.records = {
        {{"id", "88105"}, {"number", "TD2612170003"}, {"piece", "4"}, {"weight", "1.5"}, {"volume", "0.2"}},
        {{"id", "abc"}, {"number", "TD-BAD"}},
        {{"id", "88110"}, {"number", "TD2612170004"}, {"piece", "2"}}};
    auto editor = OpenBatchOrder(
        {{"id", "72001"}, {"order_type", "out"}, {"is_batch", "1"}, {"department_id", "12"}}, false, 2);
    ASSERT_TRUE(editor);
    CRZWMSOrderTOrderListSubDlg* page = TOrders(*editor);
    // The last relate query is the one looked at, and its body must name the saved order as a
    // quoted string, not as a bare number.
    const auto calls = fake.CallsTo("/api/v1/wms/order/relate/query");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.back().json.find("\"id\":\"72001\""), std::string::npos);
    // The buttons depend on the grids being editable and on the order's state, so both are set
    // before UpdateButtons is asked to work them out again.
    editor->SetGridsEditable(TRUE);
    editor->m_record.SetValue("wms_order_state", "waiting");
    page->UpdateButtons();
    EXPECT_TRUE(Enabled(*page, 1628));

    page->OnCommandId(0, 1628);
    EXPECT_EQ(picker.mode, 16);
    CMyListCtrl* grid = page->GetMainListControl();
    // Two rows were listed and the picker returned three, but the record with the id \"abc\" is
    // dropped, so the count is 2 + 2 = 4. The numbering goes on without a gap: the rows added get
    // 3 and 4.
    ASSERT_EQ(grid->GetItemCount(), 4);
    EXPECT_EQ(Seqs(*grid), (std::vector<std::string>{"1", "2", "3", "4"}));
    // Position 2 is the first added row. Its r_ fields start from the picked record's piece and
    // weight, while r_freight, which the record lacks, starts at 0.
    const CRZTable* added = grid->GetItemData(grid->GetRowId(2));
    EXPECT_EQ(added->GetValue("r_freight"), "0");
    EXPECT_EQ(added->GetValue("r_piece"), "4");
    EXPECT_EQ(added->GetValue("r_weight"), "1.5");
    ASSERT_TRUE(AwaitPost("/api/v1/wms/order/relate/insert"));
    EXPECT_EQ(ItemsSentTo("/api/v1/wms/order/relate/insert"),
              SentItems({{"id=88105", "wms_order_id=72001", "iseq=3"},
                         {"id=88110", "wms_order_id=72001", "iseq=4"}}));
    // Lets the work left over from the insert finish before the removal starts, so that the two
    // requests do not overlap in the checks below.
    PumpIdle();

    // Removing asks nothing, sends one delete, and the row goes with the answer.
    questions.clear();
    (void)grid->SetCurSel(grid->GetRowIndex(grid->GetRowId(0)));
    // The id is copied before the command because the record leaves the grid once the delete has
    // been answered, and the expected request is built from it afterwards.
    const std::string removed = grid->GetItemData(grid->GetRowId(0))->GetValue("id").str();
    page->OnCommandId(0, 1629);
    ASSERT_TRUE(AwaitPost("/api/v1/wms/order/relate/delete"));
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(ItemsSentTo("/api/v1/wms/order/relate/delete"),
              SentItems({{"id=" + removed, "wms_order_id=72001"}}));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == 3; }, 5000));
    RegisterDialogCreator("CStowageAddGoodsSubDlg", nullptr);
}

TEST_F(WmsTOrderGridTest, ANewOrderKeepsItsTOrdersForTheSaveWithTheirIds)
{
    RegisterRecordingPicker("CStowageAddGoodsSubDlg", picker);
    picker.records = {{{"id", "77003"}, {"number", "TD2612170003"}}};
    // Made from T order 77001: that T order is listed at once.
    auto editor = OpenBatchOrder(
        {{"order_type", "in"}, {"is_batch", "1"}, {"order_id", "77001"}, {"department_id", "12"}}, true, 1,
        "CRZWMSOrderInDlg");
    ASSERT_TRUE(editor);
    CRZWMSOrderTOrderListSubDlg* page = TOrders(*editor);
    page->OnCommandId(0, 1628);
    // A new order opens the same picker with mode 17, where the saved order of the test above
    // opened it with 16.
    EXPECT_EQ(picker.mode, 17);
    CMyListCtrl* grid = page->GetMainListControl();
    ASSERT_EQ(grid->GetItemCount(), 2);
    PumpIdle();
    // Idle time is pumped first so that a wrongly sent insert would have been recorded by now. The
    // new order has no id to relate to, so its relations wait for the save.
    EXPECT_TRUE(fake.CallsTo("/api/v1/wms/order/relate/insert").empty());

    CAPPParamItem order;
    (void)page->CollectForSave(&order);
    const CAPPParamItem* relations = order.FindChild("WMS_ORDER_RELATE_ORDER");
    ASSERT_NE(relations, nullptr);
    ASSERT_EQ(relations->children.size(), 2u);
    // Each relation carries an id field that is present but empty, which is why the node is
    // checked before its value. The iseq follows the position: index 0 gives 1 and index 1 gives
    // 2.
    for (size_t i = 0; i < 2; ++i) {
        const CAPPParamItem* item = relations->children[i].get();
        ASSERT_NE(item->FindChild("id"), nullptr);
        EXPECT_EQ(item->GetChildValue("id"), "");
        EXPECT_EQ(item->GetChildValue("iseq"), std::to_string(i + 1));
        // The T order is named even where the row brought no "order_id".
        EXPECT_EQ(item->GetChildValue("order_id"), i == 0 ? "77001" : "77003");
    }
    // Removing a row of a new order: at once, without a request.
    (void)grid->SetCurSel(1);
    page->OnCommandId(0, 1629);
    EXPECT_EQ(grid->GetItemCount(), 1);
    PumpIdle();
    EXPECT_TRUE(fake.CallsTo("/api/v1/wms/order/relate/delete").empty());
    RegisterDialogCreator("CStowageAddGoodsSubDlg", nullptr);
}

TEST_F(WmsTOrderGridTest, AddAndRemoveOnlyWhileADraftOrWaitingOrderIsEdited)
{
    auto editor = OpenBatchOrder(
        {{"id", "72001"}, {"order_type", "out"}, {"is_batch", "1"}, {"department_id", "12"}}, false, 2);
    ASSERT_TRUE(editor);
    CRZWMSOrderTOrderListSubDlg* page = TOrders(*editor);
    CMyListCtrl* grid = page->GetMainListControl();
    (void)grid->SetCurSel(0);
    struct Case {
        const char* state;
        int editModify;
        bool add;
        bool remove;
    };
    // Both conditions must hold: the page is in edit mode and the state is waiting or draft. The
    // third case fails on the mode alone and the fourth on the state alone. A row was made current
    // above, so removal is not refused for want of one.
    for (const Case& c : {Case{"waiting", 1, true, true}, Case{"draft", 1, true, true},
                          Case{"waiting", 0, false, false}, Case{"done", 1, false, false}}) {
        SCOPED_TRACE(std::string(c.state) + std::to_string(c.editModify));
        editor->m_record.SetValue("wms_order_state", c.state);
        page->m_editModify = c.editModify;
        page->UpdateButtons();
        EXPECT_EQ(Enabled(*page, 1628), c.add);
        EXPECT_EQ(Enabled(*page, 1629), c.remove);
    }
}

TEST_F(WmsTOrderGridTest, ANewOrderAsksTheGoodsRateOfEachTOrderNumberOnce)
{
    RegisterRecordingPicker("CStowageAddGoodsSubDlg", picker);
    picker.records = {{{"id", "77003"}, {"number", "TD2612170003"}},
                      {{"id", "77004"}, {"number", "TD2612170003"}},
                      {{"id", "77005"}, {"number", "TD2612170005"}}};
    // The numbers the goods-rate queries were sent for, sorted: the client's workers send them
    // side by side, so they may arrive in any order.
    const auto asked = [&] {
        // The list is rebuilt from the recorded calls on every use, so the waits below can poll
        // it. Only queries whose t is \"2\" count; other rate queries to the same path are passed
        // over.
        std::vector<std::string> numbers;
        for (const FakeCall& call : fake.CallsTo("/api/queryWMSRate")) {
            CAPPParamItem params;
            (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
            if (params.GetChildValue("t") == "2")
                numbers.push_back(params.GetChildValue("number"));
        }
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    };
    auto editor = OpenBatchOrder(
        {{"order_type", "in"}, {"is_batch", "1"}, {"order_id", "77001"}, {"department_id", "12"}}, true, 1,
        "CRZWMSOrderInDlg");
    ASSERT_TRUE(editor);
    CRZWMSOrderTOrderListSubDlg* page = TOrders(*editor);
    CMyListCtrl* grid = page->GetMainListControl();
    const std::string listed = grid->GetItemData(grid->GetRowId(0))->GetValue("number").str();
    ASSERT_TRUE(platform::test::PumpUntil([&] { return asked().size() == 1; }, 20000));
    EXPECT_EQ(asked(), std::vector<std::string>{listed});

    page->OnCommandId(0, 1628);
    ASSERT_EQ(grid->GetItemCount(), 4);
    // Waiting for at least three and then pumping idle gives a surplus query time to show up. The
    // picker returns three rows with two distinct numbers, so together with the listed row three
    // queries are expected, not four.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return asked().size() >= 3; }, 20000));
    PumpIdle();
    std::vector<std::string> expected{listed, "TD2612170003", "TD2612170005"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(asked(), expected);

    // A saved order shows what the server holds and asks nothing more for it.
    editor->m_editNew = 0;
    // Editor and page each hold their own m_editNew, so both are cleared before the page queries
    // again; the record also gets the id of a saved order. The count must then stay at three.
    page->m_editNew = 0;
    editor->m_record.SetValue("id", "72001");
    page->QueryForParentRecord();
    PumpIdle();
    EXPECT_EQ(asked().size(), 3u);
    RegisterDialogCreator("CStowageAddGoodsSubDlg", nullptr);
}

} // namespace
