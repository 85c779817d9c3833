// The batch transfer dialog with its windows against the fake service: the caption and
// stations by kind, waybills added through the real picker (a second add refuses those already
// in), the totals shared by mode and again after a row goes, the settlement split, the save body
// with one order per row, one post however often 保存 is pressed, and what a reply leaves.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/RZTMSMainClientSubDlg.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/batchtransfer/BatchTransferCreators.h"
#include "Tavo/tms/batchtransfer/RZTMSTransferOrderBatchDlg.h"
#include "Tavo/tms/goodspicker/GoodsPickerCreators.h"
#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

// Drives the batch transfer dialog through its commands and compares the grid, the fields and the
// posted JSON with what is expected. A test opens the dialog by its registered name, loads
// waybills through the real picker, types or picks field values, fires a save command and reads
// back what the fake service received. Modal windows are answered from a script, so an answer has
// to be pushed before the command that shows its window. The stored settings outlive a dialog and
// steer the next one opened, which is why the fixture resets them.
class BatchTransferDialogTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "12";
        login->departmentId = "12";
        login->departmentName = platform::GbkToUtf8String("杭州总部").c_str();
        RegisterGoodsPickerCreators();
        RegisterBatchTransferCreators();
        // The saved orders stay out of the transfer shelf the list tests count.
        fake.ServePath(CRZTMSTransferOrderBatchDlg::kInsertPath, [](const CAPPParamItem& params) {
            // The reply echoes each posted order with an id counted up from 96001. A request
            // without items gets an empty list.
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* saved = reply.AddArray("items");
            if (const CAPPParamItem* items = params.FindChild("items")) {
                int id = 96001;
                for (const auto& item : items->children) {
                    CAPPParamItem* row = saved->AddObject("item");
                    // The name and id are written after the copy, so whatever the posted item
                    // carried under them doesn't survive.
                    row->CopyFrom(item.get());
                    row->name = "item";
                    row->SetChildValue("id", std::to_string(id++));
                }
            }
            return reply.ToJson();
        });
        // These settings are read when a dialog opens, so a tick left by one test would change the
        // stations, addresses or stock of the next.
        for (const char* box : {"use_c_carrier", "use_actual_value", "use_s_order_address",
                                "use_s_order_origin", "use_s_order_dest", "remark_from_sorder"})
            (void)SetConfigValue(box, "0");
    }
    void TearDown() override
    {
        // Answers that were pushed but never used are dropped here. They hold a pointer to this
        // fixture and must not run after it is gone.
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Any box that shows is answered and its text kept.
    void AnswerBoxes(int count)
    {
        for (int i = 0; i < count; ++i)
            platform::test::PushModalAction([this](HWND box) {
                // Only a CWarningDlg has its text kept. Another dialog is closed with OK just the
                // same but leaves nothing in boxes, so a wait on boxes would not end on it.
                if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                    boxes.push_back(dialog->m_text.str());
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
            });
    }
    std::unique_ptr<CRZTMSTransferOrderBatchDlg> Open(const char* outType, unsigned options = 0,
                                                      const char* destination = nullptr)
    {
        // A null outType or destination leaves that field out of the arguments altogether, which
        // is how the plain transfer kind is opened.
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 720;
        args.newRecord = true;
        args.options = options;
        if (outType != nullptr)
            args.SetField("out_type", outType);
        if (destination != nullptr)
            args.SetField("dest_warehouse", platform::GbkToUtf8String(destination).c_str());
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransferOrderBatchDlg", args);
        auto* dialog = dynamic_cast<CRZTMSTransferOrderBatchDlg*>(made.get());
        EXPECT_NE(dialog, nullptr);
        // The cast can fail while the factory's pointer still owns the object, so returning here
        // also destroys it. Callers check for null before going on.
        if (dialog == nullptr)
            return nullptr;
        (void)made.release();
        // The factory's pointer has let go just above, so there is one owner at a time. The
        // release comes after the cast, when the type is known to be right.
        std::unique_ptr<CRZTMSTransferOrderBatchDlg> owned(dialog);
        // EXPECT rather than ASSERT, because a gtest ASSERT returns without a value and can't be
        // used in a function that returns one.
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(WaitUntilDone());
        return owned;
    }
    // 添加 with the real picker: the first count waybills of its stock are loaded, then OK.
    void AddThroughPicker(CRZTMSTransferOrderBatchDlg& dialog, int count, int* offered = nullptr)
    {
        // The script goes in before the command, since the picker is modal and the command doesn't
        // return until it has closed. That also keeps the caller's offered pointer valid while the
        // action runs.
        platform::test::PushModalAction([count, offered](HWND window) {
            auto* picker = dynamic_cast<CStowageAddGoodsSubDlg*>(CWnd::FromHandle(window));
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(picker->mode, 6);
            // The picker's stock arrives after its window is up, so the rows have to be waited for
            // before they are counted or taken.
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] { return picker->StockGrid() && picker->StockGrid()->GetItemCount() > 0; }, 20000));
            EXPECT_TRUE(WaitUntilDone());
            // Counted before any row is taken, as the stock shrinks with each one added. A later
            // call can then be compared with an earlier one.
            if (offered != nullptr)
                *offered = picker->StockGrid()->GetItemCount();
            // Row 0 is taken each time because the next waybill moves up into its place. The count
            // is read again on each turn, so a stock smaller than asked for ends the loop early.
            for (int i = 0; i < count && picker->StockGrid()->GetItemCount() > 0; ++i) {
                picker->StockGrid()->SetCurSel(0);
                picker->AddCurrentRow();
            }
            picker->OnCommandId(0, 1911);
        });
        dialog.OnCommandId(0, 1912);
    }
    // Reads one column from top to bottom. Cells are looked up by row id, not position, so each
    // position is turned into its id first. Without a grid the result is empty.
    static std::vector<std::string> Cells(CRZTMSTransferOrderBatchDlg& dialog, const char* column)
    {
        std::vector<std::string> cells;
        CMyListCtrl* grid = dialog.Grid();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos)
            cells.push_back(grid->GetItemTextByName(grid->GetRowId(pos), column).str());
        return cells;
    }
    // Sets the value only and doesn't tell the dialog of a change, so nothing is shared or split
    // again until a Pick follows.
    static void Type(CRZTMSTransferOrderBatchDlg& dialog, const char* name, const char* value)
    {
        dialog.SetItemValue(CRZTMSTransferOrderBatchDlg::kTable, name,
                            platform::GbkToUtf8String(value).c_str());
    }
    // Sets the value as Type does, then reports the change as a user's choice would, which makes
    // the dialog act on it. A missing field fails the test but only leaves this function, not the
    // caller.
    static void Pick(CRZTMSTransferOrderBatchDlg& dialog, const char* name, const char* value)
    {
        CControlItem* item = dialog.Field(name);
        ASSERT_NE(item, nullptr) << name;
        Type(dialog, name, value);
        dialog.OnItemChanged(0, item->id);
    }
    // Fills what a save of the outsource kind needs. The settlement goes through Pick so that the
    // dialog reacts to it; a self order needs its vehicle typed as well.
    static void FillRequired(CRZTMSTransferOrderBatchDlg& dialog)
    {
        Type(dialog, "carrier_name", "浙江安吉物流有限公司");
        Type(dialog, "dispatch_station_name", "安吉物流杭州站");
        Type(dialog, "dest_station_name", "安吉物流宁波站");
        Type(dialog, "dest_station_phone", "0574-87651234");
        Pick(dialog, "settlement_type", "monthly");
    }
    // Parses the body of the latest save. At least one save must have been posted before, because
    // back() on an empty list is undefined.
    std::unique_ptr<CAPPParamItem> LastInsert()
    {
        auto sent = std::make_unique<CAPPParamItem>();
        const std::string json = fake.CallsTo(CRZTMSTransferOrderBatchDlg::kInsertPath).back().json;
        EXPECT_TRUE(ParseJsonText(sent.get(), json.c_str(), static_cast<int>(json.size())));
        return sent;
    }
    // Texts of the answered warning boxes, oldest first. Tests wait for it to fill, so it has to
    // be cleared before the next case waits again.
    std::vector<std::string> boxes;
};

TEST_F(BatchTransferDialogTest, TheKindNamesTheCaptionAndDecidesTheStationsAndTheVehicle)
{
    // The outsource case is given the same destination as the plain transfer, yet its station must
    // stay empty: only the plain transfer takes the stations over. Only the self kind has the
    // vehicle field and its option box.
    const struct {
        const char* outType;
        const char* destination;
        const char* caption;
        bool ownStation;
        bool vehicle;
        const char* dest;
    } cases[] = {{nullptr, "宁波仓", "批量中转单详情", true, false, "宁波仓"},
                 {"outsource", "宁波仓", "批量外包单详情", false, false, ""},
                 {"self", nullptr, "批量自营单详情", false, true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        auto dialog = Open(c.outType, 0, c.destination);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->GetCaptionText(), c.caption);
        EXPECT_EQ(dialog->FieldValue("dispatch_station_name").IsEmpty(), !c.ownStation);
        EXPECT_EQ(dialog->Field("vehicle_number") != nullptr, c.vehicle);
        EXPECT_EQ(dialog->FindItem("use_vehicle_number") != nullptr, c.vehicle);
        EXPECT_EQ(platform::Utf8ToGbkString(dialog->FieldValue("dest_station_name").str()), c.dest);
        EXPECT_EQ(dialog->FieldValue("shared_type"), "manual");
        dialog->DestroyWindow();
    }
}

TEST_F(BatchTransferDialogTest, AWaybillAlreadyInTheGridIsNeverAddedTwice)
{
    auto dialog = Open("outsource");
    ASSERT_TRUE(dialog);
    int firstOffer = 0;
    AddThroughPicker(*dialog, 2, &firstOffer);
    ASSERT_EQ(dialog->Grid()->GetItemCount(), 2);
    int secondOffer = 0;
    AddThroughPicker(*dialog, 2, &secondOffer);
    // The picker no longer offers the two already in, and nothing lands twice.
    EXPECT_EQ(secondOffer, firstOffer - 2);
    ASSERT_EQ(dialog->Grid()->GetItemCount(), 4);
    std::set<std::string> ids;
    // insert() reports false for an id already in the set, so a waybill that landed twice fails on
    // its second row.
    for (int pos = 0; pos < 4; ++pos)
        EXPECT_TRUE(
            ids.insert(dialog->Grid()->GetRowRecord(pos)->GetValue("shipping_order_id").str()).second);
    const CRZTable* first = dialog->Grid()->GetRowRecord(0);
    EXPECT_EQ(first->GetValue("s_number"), "HZ2612150021");
    EXPECT_EQ(first->GetValue("r_piece"), "3");
    EXPECT_EQ(first->GetValue("s_total_fee"), "180.00");
    dialog->DestroyWindow();
}

TEST_F(BatchTransferDialogTest, TotalsAreSharedByTheChosenModeAndAgainAfterARowGoes)
{
    auto dialog = Open("outsource");
    ASSERT_TRUE(dialog);
    AddThroughPicker(*dialog, 3);
    ASSERT_EQ(dialog->Grid()->GetItemCount(), 3);
    // Pieces 3, 5 and 7 of the sample stock.
    Type(*dialog, "freight", "100");
    // Type alone didn't share the freight; this choice does. With 15 pieces in all, 100 * 3 / 15 =
    // 20 and 100 * 5 / 15 = 33.3, cut to 33. The last row takes the remaining 47.00.
    Pick(*dialog, "shared_type", "r_piece");
    EXPECT_EQ(Cells(*dialog, "freight"), (std::vector<std::string>{"20", "33", "47.00"}));
    Pick(*dialog, "settlement_type", "collect");
    // The chosen settlement's column repeats each row's total fee and the others are emptied. The
    // choice is also kept in a setting.
    EXPECT_EQ(Cells(*dialog, "collect"), Cells(*dialog, "total_fee"));
    EXPECT_EQ(Cells(*dialog, "monthly"), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(GetConfigValue("ts_st"), "collect");

    // By bill each row counts the same: 100 / 3 is cut to 33 twice, and the last row takes 34.00.
    Pick(*dialog, "shared_type", "bill");
    EXPECT_EQ(Cells(*dialog, "freight"), (std::vector<std::string>{"33", "33", "34.00"}));
    // The remaining rows take the whole freight again.
    dialog->Grid()->SetCurSel(1);
    // Removes the current row, the middle one of three. The shares are worked out anew from the
    // typed 100 and not from the cells left over, so two rows get 50 each.
    dialog->OnCommandId(0, 1903);
    EXPECT_EQ(Cells(*dialog, "freight"), (std::vector<std::string>{"50", "50.00"}));

    // 手工输入 closes and zeroes the totals and empties the shared cells.
    Pick(*dialog, "shared_type", "manual");
    EXPECT_EQ(dialog->FieldValue("freight"), "0");
    EXPECT_EQ(Cells(*dialog, "freight"), (std::vector<std::string>{"", ""}));
    // Each row's total is then its own loading and advanced fees, still split.
    EXPECT_EQ(Cells(*dialog, "total_fee"), (std::vector<std::string>{"0.00", "0.00"}));
    // The settlement is still collect from the earlier choice, so its column follows the totals
    // down to 0.00 instead of going empty.
    EXPECT_EQ(Cells(*dialog, "collect"), (std::vector<std::string>{"0.00", "0.00"}));
    dialog->DestroyWindow();
}

TEST_F(BatchTransferDialogTest, TheSaveSendsOneOrderPerRowNumberedInGridOrder)
{
    UseProgramWindows();
    // The option flag alone turns transfer into transfer_2. The second case also takes the
    // destination from each waybill instead of the form.
    const struct {
        const char* what;
        unsigned options;
        bool destFromWaybill;
        const char* transportType;
    } cases[] = {{"first transfer", 0, false, "transfer"},
                 {"second transfer, stations from the waybills", CRZTMSMainClientSubDlg::kSecondTransfer,
                  true, "transfer_2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto dialog = Open("outsource", c.options);
        ASSERT_TRUE(dialog);
        AddThroughPicker(*dialog, 2);
        // Pushed once the picker has come and gone, so this answer is left for the box that
        // reports the save.
        AnswerBoxes(1);
        ASSERT_EQ(dialog->Grid()->GetItemCount(), 2);
        FillRequired(*dialog);
        Type(*dialog, "number", "PL-7");
        if (c.destFromWaybill) {
            // The tick is set both as the dialog's value and on the control itself. From then on
            // each order's station comes from its own row, although FillRequired has typed one
            // into the form.
            dialog->SetItemValue("", "use_s_order_dest", "1");
            dialog->FindItem("use_s_order_dest")->SetValue("1");
        }
        // Copied before the save, because a successful one empties the grid and the posted orders
        // could no longer be compared with their rows.
        std::vector<std::string> waybills, dests;
        for (int pos = 0; pos < 2; ++pos) {
            waybills.push_back(dialog->Grid()->GetRowRecord(pos)->GetValue("shipping_order_id").str());
            dests.push_back(dialog->Grid()->GetRowRecord(pos)->GetValue("dest_station").str());
        }
        // The fake keeps the calls of the earlier case too, so one post is told by the difference
        // and not by the total.
        const size_t before = fake.CallsTo(CRZTMSTransferOrderBatchDlg::kInsertPath).size();
        // Three presses with no wait between them: the second and third arrive while the first
        // save is still on its way and must do nothing. As the last one is the save that also
        // closes, the dialog staying open shows it was ignored.
        dialog->OnCommandId(0, 1901);
        dialog->OnCommandId(0, 1901);
        dialog->OnCommandId(0, 1466);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !boxes.empty(); }, 10000));
        EXPECT_EQ(boxes.back(), "批量中转成功！");
        boxes.clear();
        EXPECT_EQ(fake.CallsTo(CRZTMSTransferOrderBatchDlg::kInsertPath).size(), before + 1);
        const std::unique_ptr<CAPPParamItem> sent = LastInsert();
        const CAPPParamItem* items = sent->FindChild("items");
        ASSERT_NE(items, nullptr);
        ASSERT_EQ(items->children.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const CAPPParamItem* item = items->children[i].get();
            // Numbering starts at 1 and follows the grid: row 0 is sent as "1", row 1 as "2". The
            // list index i also picks the waybill the order must belong to.
            EXPECT_EQ(item->GetChildValue("iseq"), std::to_string(i + 1));
            EXPECT_EQ(item->GetChildValue("shipping_order_id"), waybills[i]);
            EXPECT_EQ(item->GetChildValue("transport_type"), c.transportType);
            EXPECT_EQ(item->GetChildValue("out_type"), "outsource");
            EXPECT_EQ(item->GetChildValue("number"), "PL-7");
            EXPECT_EQ(item->GetChildValue("department_id"), "12");
            // The phone typed for the destination station is sent as the consignee's phone. No
            // transfer_order_state goes along with a new order.
            EXPECT_EQ(item->GetChildValue("consignee_phone"), "0574-87651234");
            EXPECT_EQ(item->FindChild("transfer_order_state"), nullptr);
            EXPECT_EQ(item->GetChildValue("dest_station_name"),
                      c.destFromWaybill ? dests[i] : platform::GbkToUtf8String("安吉物流宁波站"));
        }
        // The form starts over empty; the saved waybills stay refused.
        EXPECT_EQ(dialog->Grid()->GetItemCount(), 0);
        // The dialog remembers waybills beyond the rows it shows. If this went by the grid alone,
        // the emptied form would let the same waybill be sent a second time.
        EXPECT_TRUE(dialog->HoldsWaybill(waybills[0].c_str()));
        // The in-flight mark must be cleared and the button enabled again, or the form that starts
        // over could never be saved.
        EXPECT_EQ(dialog->m_saveInFlight, 0);
        EXPECT_TRUE(dialog->FindItemById(kCmdSave)->window->IsWindowEnabled());
        dialog->DestroyWindow();
    }
}

TEST_F(BatchTransferDialogTest, AFailedSaveKeepsTheRowsAndAnEmptyGridPostsNothing)
{
    UseProgramWindows();
    auto dialog = Open("outsource");
    ASSERT_TRUE(dialog);
    FillRequired(*dialog);
    // Nothing to send: no request, and 保存 is back at once.
    dialog->OnCommandId(0, 1901);
    EXPECT_TRUE(WaitUntilDone());
    // The required fields are filled, so it is the missing rows alone that hold the request back.
    // The button must not stay disabled while waiting for a reply that never comes.
    EXPECT_TRUE(fake.CallsTo(CRZTMSTransferOrderBatchDlg::kInsertPath).empty());
    EXPECT_TRUE(dialog->FindItemById(kCmdSave)->window->IsWindowEnabled());

    AddThroughPicker(*dialog, 2);
    AnswerBoxes(1);
    fake.FailPath(CRZTMSTransferOrderBatchDlg::kInsertPath, FakeFault::ServiceError, 1);
    // Save and exit is used on purpose: after an error it must not close, since the rows would be
    // lost with the window. They stay in the grid and the button works again, so the user can
    // retry.
    dialog->OnCommandId(0, 1466);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !boxes.empty(); }, 10000));
    EXPECT_NE(boxes.back(), "批量中转成功！");
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(dialog->Grid()->GetItemCount(), 2);
    EXPECT_TRUE(IsWindow(dialog->GetSafeHwnd()));
    EXPECT_TRUE(dialog->FindItemById(kCmdSaveAndExit)->window->IsWindowEnabled());
    dialog->DestroyWindow();
}

} // namespace

namespace
{

// A contract carrier's stock of count waybills, one page at a time as the service pages.
std::string BatchCarrierStock(const CAPPParamItem& params, int count)
{
    // A missing offset or rows reads as 0 through atoi, and rows 0 gives an empty page.
    const int offset = std::atoi(params.GetChildValue("offset").c_str());
    const int rows = std::atoi(params.GetChildValue("rows").c_str());
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    // The page ends at the stock's end as well as at its own size: of 45 waybills, a request for
    // 20 from offset 40 gets the five from 40 to 44.
    for (int i = offset; i < count && i < offset + rows; ++i) {
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::to_string(70000 + i));
        item->AddChild("number", "HT" + std::to_string(900000 + i));
        item->AddChild("piece", "2");
        item->AddChild("actual_piece", "3");
        item->AddChild("c_carrier_name", params.GetChildValue("c_carrier_name"));
    }
    reply.AddChild("offset", std::to_string(offset));
    // Reports how many were really sent, which on the last page can be fewer than were asked for.
    reply.AddChild("rows", std::to_string(items->children.size()));
    return reply.ToJson();
}

TEST_F(BatchTransferDialogTest, AContractCarriersStockLoadsWholeUpToTheCapAndSaysSoThere)
{
    (void)SetConfigValue("use_c_carrier", "1");
    // The smaller stock must arrive whole. The larger one stops at the dialog's cap and brings up
    // one box that says so.
    const struct {
        int stock;
        int shown;
        bool capped;
    } cases[] = {{45, 45, false}, {4100, CRZTMSTransferOrderBatchDlg::kCarrierStockCap, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock);
        const int stock = c.stock;
        fake.ServePath("/api/queryRZSOrderInventory",
                       [stock](const CAPPParamItem& params) { return BatchCarrierStock(params, stock); });
        // Pushed before the dialog is created, because the stock loads on opening and the box can
        // show without any command from the test.
        if (c.capped)
            AnswerBoxes(1);
        // Built by hand instead of through Open: the carrier's name has to be in the arguments
        // from the start, and newRecord isn't set.
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 720;
        args.SetField("out_type", "outsource");
        args.SetField("c_carrier_name", platform::GbkToUtf8String("浙江安吉物流有限公司").c_str());
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransferOrderBatchDlg", args);
        std::unique_ptr<CRZTMSTransferOrderBatchDlg> dialog(
            dynamic_cast<CRZTMSTransferOrderBatchDlg*>(made.release()));
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // Loading takes many requests, so the wait is for the expected row count. The checks after
        // it run once the work is done and would catch rows arriving beyond the cap.
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return dialog->Grid()->GetItemCount() == c.shown; }, 60000))
            << dialog->Grid()->GetItemCount();
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(dialog->Grid()->GetItemCount(), c.shown);
        EXPECT_EQ(dialog->m_carrierStockCapped, c.capped);
        EXPECT_EQ(boxes.empty(), !c.capped);
        const std::string sent = fake.CallsTo("/api/queryRZSOrderInventory").front().json;
        EXPECT_NE(sent.find(R"("strict":"1")"), std::string::npos) << sent;
        EXPECT_NE(sent.find(R"("department_id":"12")"), std::string::npos) << sent;
        // Stock records become rows of new orders: the waybill's id and number move aside.
        const CRZTable* first = dialog->Grid()->GetRowRecord(0);
        // The record's own id has to be empty, since the order doesn't exist yet; the waybill's id
        // lives on in shipping_order_id, which is what HoldsWaybill goes by.
        EXPECT_EQ(first->GetValue("shipping_order_id"), "70000");
        EXPECT_EQ(first->GetValue("s_number"), "HT900000");
        EXPECT_TRUE(first->GetValue("id").IsEmpty());
        EXPECT_TRUE(dialog->HoldsWaybill("70000"));
        dialog->DestroyWindow();
        boxes.clear();
        fake.ServePath("/api/queryRZSOrderInventory", {});
    }
}

} // namespace

namespace
{

TEST_F(BatchTransferDialogTest, SaveAndExitClosesOnSuccessWithoutTheSuccessBox)
{
    UseProgramWindows();
    auto dialog = Open("self");
    ASSERT_TRUE(dialog);
    AddThroughPicker(*dialog, 1);
    // The answer is there for a box that should not come. If one did, its text would land in boxes
    // and fail the check below.
    AnswerBoxes(1);
    FillRequired(*dialog);
    Type(*dialog, "vehicle_number", "浙A12345");
    dialog->OnCommandId(0, 1466);
    // Only the window goes away. The dialog object is still owned here, so asking it for its
    // handle stays valid.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !IsWindow(dialog->GetSafeHwnd()); }, 10000));
    EXPECT_TRUE(boxes.empty());
    const std::string sent = fake.CallsTo(CRZTMSTransferOrderBatchDlg::kInsertPath).back().json;
    EXPECT_NE(sent.find(R"("out_type":"self")"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"("vehicle_number":")" + platform::GbkToUtf8String("浙A12345") + "\""),
              std::string::npos)
        << sent;
    platform::test::ClearModalScript();
}

} // namespace

namespace
{

TEST_F(BatchTransferDialogTest, TheOptionBoxesStartFromThisMachinesSettingsAndAreRememberedAsTheyAreRead)
{
    // The spelling differs by box: some are ticked by "1", others by "true". A null in the stored
    // columns means that turning the box must leave the setting as it was.
    const struct {
        const char* name;
        const char* ticked;   // the setting's value that ticks the box
        const char* storedOn; // the setting after ticking by hand; null: left as it was
        const char* storedOff;
    } cases[] = {{"use_c_carrier", "1", "1", "0"},
                 {"use_actual_value", "1", "1", "0"},
                 {"use_s_order_address", "1", "1", "0"},
                 {"use_s_order_origin", "1", "1", "0"},
                 {"use_s_order_dest", "1", "1", "0"},
                 // The transfer editor's own setting: this dialog reads it and never writes it.
                 {"remark_from_sorder", "1", nullptr, nullptr},
                 // Read as "true": the framework's memory of a check box writes what is read.
                 {"use_vehicle_number", "true", "true", "false"},
                 {"use_transport_mode", "true", "true", "false"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        // Any other value leaves the box empty: a "true" box is not ticked by "1".
        for (const char* setting : {c.ticked, std::string(c.ticked) == "1" ? "0" : "1"}) {
            SCOPED_TRACE(setting);
            ASSERT_TRUE(SetConfigValue(c.name, setting));
            auto dialog = Open("self");
            ASSERT_TRUE(dialog);
            CControlItem* box = dialog->FindItem(c.name);
            ASSERT_NE(box, nullptr);
            const bool ticked = std::string(setting) == c.ticked;
            // The control itself holds "1" or "0" whichever spelling the setting uses.
            EXPECT_EQ(box->GetValue(), ticked ? "1" : "0");
            const auto open = [&](const char* field) { return (dialog->Field(field)->state & 0x4) != 0; };
            // A field counts as required when it has the same colour as settlement_type, which
            // serves as the sample. No fixed colour is written down, so a change of colours
            // doesn't break the test.
            const auto required = [&](const char* field) {
                return dialog->Field(field)->value_color == dialog->Field("settlement_type")->value_color;
            };
            // What a ticked box does holds from the start, as after a tick by hand.
            if (name == "use_vehicle_number") {
                // The boxes work in opposite directions: ticking use_vehicle_number or
                // use_transport_mode makes a field required, while the use_s_order boxes close a
                // field or lift its requirement, as the waybill supplies the value.
                EXPECT_EQ(required("vehicle_number"), ticked);
            }
            if (name == "use_transport_mode") {
                EXPECT_EQ(required("transport_mode"), ticked);
            }
            if (name == "use_s_order_address") {
                EXPECT_EQ(open("shipper_address"), !ticked);
            }
            if (name == "use_s_order_origin") {
                EXPECT_EQ(required("dispatch_station_name"), !ticked);
            }
            if (name == "use_s_order_dest") {
                EXPECT_EQ(required("dest_station_name"), !ticked);
            }

            // The user turns the box over.
            box->SetValue(ticked ? "0" : "1");
            // The change is reported by hand after the value is set; the dialog stores the setting
            // and adjusts the fields in answer to it.
            dialog->OnItemModified(0, box->id);
            // A box that started ticked is now off, so the off value is expected, and the other
            // way round. With use_vehicle_number at "1" the box starts empty, and ticking it
            // stores "true".
            const char* stored = ticked ? c.storedOff : c.storedOn;
            EXPECT_EQ(GetConfigValue(c.name).str(), std::string(stored != nullptr ? stored : setting));
            if (name == "use_s_order_address") {
                // ticked still holds the state at opening, so after the turn the same checks
                // expect the reverse of those above.
                EXPECT_EQ(open("shipper_address"), ticked);
            }
            if (name == "use_s_order_dest") {
                EXPECT_EQ(required("dest_station_name"), ticked);
            }
            dialog->DestroyWindow();
        }
        (void)SetConfigValue(c.name, "0");
    }
}

TEST_F(BatchTransferDialogTest, EveryShareModeAddsUpToTheTotalAndLandsInTheChosenSettlementColumn)
{
    auto dialog = Open("outsource");
    ASSERT_TRUE(dialog);
    AddThroughPicker(*dialog, 3);
    ASSERT_EQ(dialog->Grid()->GetItemCount(), 3);
    Type(*dialog, "freight", "1000");
    // The sample stock: pieces 3, 5, 7; weights 45.5, 75.5, 105.5; volumes 0.30, 0.55, 0.80;
    // incomes 180, 225, 270. Whole units but on the last row, which takes the rest.
    const struct {
        // Weights add up to 226.5: 1000 * 45.5 / 226.5 = 200.9, cut to 200, then 333, and the last
        // row gets 467.00. By volume 1000 * 0.30 / 1.65 = 181.8 gives 181, and by income 1000 *
        // 180 / 675 = 266.7 gives 266.
        const char* mode;
        std::vector<std::string> freight;
    } modes[] = {{"bill", {"333", "333", "334.00"}},
                 {"r_piece", {"200", "333", "467.00"}},
                 {"r_weight", {"200", "333", "467.00"}},
                 {"r_volume", {"181", "333", "486.00"}},
                 {"s_total_fee", {"266", "333", "401.00"}}};
    const char* columns[] = {"prepay", "collect", "receipt_pay", "monthly"};
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.mode);
        Pick(*dialog, "shared_type", mode.mode);
        EXPECT_EQ(Cells(*dialog, "freight"), mode.freight);
        std::vector<std::string> totals;
        // total_fee shows two decimals where a freight share may be a whole number, so "333" is
        // expected as "333.00". No other fees are entered, which makes the total equal to the
        // freight.
        for (const std::string& share : mode.freight)
            totals.push_back(share.find('.') == std::string::npos ? share + ".00" : share);
        EXPECT_EQ(Cells(*dialog, "total_fee"), totals);
        // 欠付 has no column of its own: every settlement column stays empty.
        for (const char* settlement : {"prepay", "collect", "receipt_pay", "monthly", "owed"}) {
            SCOPED_TRACE(settlement);
            // Each choice must also empty the column filled by the one before, so all four columns
            // are checked after every change. The freight shares themselves don't depend on it.
            Pick(*dialog, "settlement_type", settlement);
            for (const char* column : columns)
                EXPECT_EQ(Cells(*dialog, column),
                          std::string(column) == settlement ? totals : std::vector<std::string>(3, ""))
                    << column;
        }
    }
    dialog->DestroyWindow();
}

} // namespace
