// The transport editor with its windows against the fake service: a new transport dispatched
// from a T order takes it as its first line, more T orders come through the real goods picker,
// the freight typed on the form is shared exactly by the stored share type, and the save sends
// the lines with their order; an unsaved line goes without a question.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/tms/dispatch/DispatchCreators.h"
#include "Tavo/tms/dispatch/RZTMSTransportDlg.h"
#include "Tavo/tms/goodspicker/GoodsPickerCreators.h"
#include "Tavo/tms/goodspicker/StowageAddGoodsSubDlg.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceTOrderChain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Tests reach the service only through the fake's recorded calls, which pile up within a test, so
// a check looks at the last call or at the growth of the count. A test that opened an editor calls
// DestroyWindow on it before the owning unique_ptr lets the object go.
class TransportEditorTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        // The base fixture comes first: env and login, which the lines below change, are set up
        // with it.
        TOrderPageTest::SetUp();
        // The form's fields are the program's windows: a save sends what its combos show.
        itemWindows.Install();
        env.departmentId = "12";
        login->departmentId = "12";
        // The editor is made by its class name in CreateDialogByName, and the add command opens
        // the picker, so both sets of creators are registered before a test opens anything.
        RegisterGoodsPickerCreators();
        RegisterDispatchCreators();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp. Clearing the script drops answers a test pushed
        // but did not use, such as the spare IDOK of the kept-line test, which would otherwise
        // answer a box in a later test.
        itemWindows.Restore();
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Opens a new transport, waits for its fee share query and for pending work, and hands the
    // editor to the caller. The first line is not awaited here, so callers pump until the grid
    // holds one row. Null, with the failure reported, when the dialog made is of another class.
    std::unique_ptr<CRZTMSTransportDlg> OpenNew(const char* orderId)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 740;
        args.newRecord = true;
        // Mode 15 together with t_t "m" makes the order be asked for in the stock "m_state"; the
        // other pairs are listed in the leg tests below.
        args.mode = 15;
        args.SetField("t_t", "m");
        // With a null orderId the field is left out altogether, not set to an empty value.
        if (orderId != nullptr)
            args.SetField("order_id", orderId);
        // The factory returns the base type. Ownership moves to the derived pointer only after the
        // cast has succeeded; on a failed cast `made` still holds the dialog and frees it on
        // return.
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransportDlg", args);
        auto* editor = dynamic_cast<CRZTMSTransportDlg*>(made.get());
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<CRZTMSTransportDlg> owned(editor);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The query is awaited first because WaitUntilDone could find nothing to wait for if the
        // request had not yet been sent.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryFeeShareType").empty(); },
                                              10000));
        EXPECT_TRUE(WaitUntilDone());
        return owned;
    }
    // A new transport of T order 88101 saved, its line carrying the id the service gave it; null
    // (with the failure reported) when the save does not come back.
    std::unique_ptr<CRZTMSTransportDlg> SavedWithItsFirstLine()
    {
        auto editor = OpenNew("88101");
        if (!editor)
            return nullptr;
        EXPECT_TRUE(platform::test::PumpUntil([&] { return Lines(*editor)->GetItemCount() == 1; }, 10000));
        editor->SetItemValue(CRZTMSTransportDlg::kTable, "supplier", "Acme");
        editor->UpdateButtons();
        // Command 1901 is the save; its reply arrives later, through the message pump.
        editor->OnCommandId(0, 1901);
        CMyListCtrl* grid = Lines(*editor);
        // Looks the row up anew at each poll, so no record pointer is kept across a refill of the
        // grid. Anything but exactly one row, or a row without a record, reads as an empty id.
        const auto lineId = [&] {
            const CRZTable* line = grid->GetItemCount() == 1 ? grid->GetItemData(grid->GetRowId(0)) : nullptr;
            return line != nullptr ? line->GetValue("id") : CString();
        };
        // Both conditions are needed: m_editNew at 0 shows that the transport is no longer new,
        // but only a filled id shows that the line has taken the one the service gave it.
        if (!platform::test::PumpUntil([&] { return editor->m_editNew == 0 && !lineId().IsEmpty(); },
                                       10000)) {
            ADD_FAILURE() << "the transport was not saved with its line";
            // The window is closed here because the caller gets null and has no editor left to
            // close.
            editor->DestroyWindow();
            return nullptr;
        }
        return editor;
    }
    static CMyListCtrl* Lines(CRZTMSTransportDlg& editor) { return ListGridOfLines(editor); }
    static CMyListCtrl* ListGridOfLines(CRZTMSTransportDlg& editor)
    {
        // Gives null when the form has no such item or when its window is not a CMyListCtrl.
        CControlItem* list = editor.FindItemIn("", CRZTMSTransportDlg::kLines);
        return list != nullptr ? dynamic_cast<CMyListCtrl*>(list->window) : nullptr;
    }
    // The texts of one column from top to bottom. Cells are addressed by row id, so each position
    // is first turned into its id; a null grid gives an empty list.
    static std::vector<std::string> Cells(CMyListCtrl* grid, const char* column)
    {
        std::vector<std::string> cells;
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos)
            cells.push_back(grid->GetItemTextByName(grid->GetRowId(pos), column).str());
        return cells;
    }
    // Picks every offered T order in the picker that the add command opens.
    void PickEverything(size_t offered)
    {
        // Must be called before the command that opens the picker: the command does not return
        // until the modal picker closes, and this action is what closes it. `offered` is captured
        // by value because the action runs after this function has returned.
        platform::test::PushModalAction([offered](HWND window) {
            auto* picker = dynamic_cast<CStowageAddGoodsSubDlg*>(CWnd::FromHandle(window));
            ASSERT_NE(picker, nullptr);
            // The grid is filled by a reply, so adding everything before the expected count is
            // there would pick too few. Command 1946 then adds all rows and 1911 is the OK.
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] {
                    return picker->StockGrid() &&
                           picker->StockGrid()->GetItemCount() == static_cast<int>(offered);
                },
                20000));
            picker->OnCommandId(0, 1946);
            picker->OnCommandId(0, 1911);
        });
    }
    // Installed in SetUp and restored in TearDown, so the form's fields have windows for exactly
    // the length of one test.
    ItemWindowsScope itemWindows;
};

TEST_F(TransportEditorTest, ATransportDispatchedFromATOrderTakesItAsItsFirstLine)
{
    auto editor = OpenNew("88101");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Lines(*editor)->GetItemCount() == 1; }, 10000));
    // The last order query is the one the opening editor sent for its first line.
    const std::string sent = fake.CallsTo("/api/queryRZTOrder").back().json;
    for (const char* part : {R"("stock":"m_state")", R"("tos":"w|d")", R"("id":"88101")"})
        EXPECT_NE(sent.find(part), std::string::npos) << part << " in " << sent;
    const CRZTable* line = Lines(*editor)->GetRowRecord(0);
    EXPECT_EQ(line->GetValue("order_id"), "88101");
    // The T order's own id goes into order_id; the line's id stays empty until the service has
    // stored the line.
    EXPECT_EQ(line->GetValue("id"), "");
    EXPECT_EQ(line->GetValue("r_piece"), "12");
    EXPECT_EQ(line->GetValue("r_weight"), "10.20");
    const std::string shares = fake.CallsTo("/api/queryFeeShareType").back().json;
    EXPECT_NE(shares.find(R"("table_name":"RZ_TRANSPORT")"), std::string::npos) << shares;
    editor->DestroyWindow();
}

// A transport dispatched from a T order for a leg asks for that order in the leg's own stock:
// the delivery leg by "d_state", a box leg by its box state, no stock for a transport of no leg.
TEST_F(TransportEditorTest, ATOrderDispatchedForALegIsAskedForInThatLegsStock)
{
    // One way of opening the editor and the stock condition it must lead to. Neither field decides
    // alone: "p" gives p_state in mode 15 but pbox_state in mode 18.
    struct Leg {
        int mode;
        const char* tt;
        const char* stock; // empty: no stock condition
    };
    for (const Leg& leg : {Leg{15, "d", "d_state"}, Leg{19, "d", "dbox_state"}, Leg{15, "p", "p_state"},
                           Leg{18, "p", "pbox_state"}, Leg{15, "m", "m_state"}, Leg{0, "", ""}}) {
        SCOPED_TRACE(std::string(leg.tt) + " " + std::to_string(leg.mode));
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 740;
        args.newRecord = true;
        args.mode = leg.mode;
        args.SetField("t_t", leg.tt);
        args.SetField("order_id", "88101");
        // The calls of the earlier legs are still recorded, so the count is taken before each
        // opening and must grow by exactly one.
        const size_t asked = fake.CallsTo("/api/queryRZTOrder").size();
        // Here `made` keeps the ownership and `editor` only points into it; the window is
        // destroyed at the end of the pass, before `made` frees the dialog.
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransportDlg", args);
        auto* editor = dynamic_cast<CRZTMSTransportDlg*>(made.get());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        ASSERT_TRUE(platform::test::PumpUntil([&] { return Lines(*editor)->GetItemCount() == 1; }, 10000));
        ASSERT_EQ(fake.CallsTo("/api/queryRZTOrder").size(), asked + 1);
        const std::string sent = fake.CallsTo("/api/queryRZTOrder").back().json;
        // For a transport of no leg the key itself must be absent; a "stock" sent with an empty
        // value would fail too.
        if (*leg.stock != '\0')
            EXPECT_NE(sent.find(std::string(R"("stock":")") + leg.stock + "\""), std::string::npos) << sent;
        else
            EXPECT_EQ(sent.find(R"("stock")"), std::string::npos) << sent;
        EXPECT_NE(sent.find(R"("id":"88101")"), std::string::npos) << sent;
        EXPECT_EQ(Lines(*editor)->GetRowRecord(0)->GetValue("order_id"), "88101");
        editor->DestroyWindow();
    }
}

TEST_F(TransportEditorTest, PickedTOrdersShareTheTypedFreightExactlyAndAreSavedInOrder)
{
    auto editor = OpenNew("88101");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Lines(*editor)->GetItemCount() == 1; }, 10000));
    editor->SetItemValue(CRZTMSTransportDlg::kTable, "supplier", "Acme");
    editor->UpdateButtons();
    // The 13 orders offered and the first line from order 88101 make the 14 lines expected below.
    PickEverything(13);
    // Command 1912 opens the picker modally, so when it returns the picked lines are already in
    // the grid and can be counted without pumping.
    editor->OnCommandId(0, 1912);
    CMyListCtrl* grid = Lines(*editor);
    ASSERT_EQ(grid->GetItemCount(), 14);
    // The freight is shared by weight (the stored type): whole yuan but the last line.
    CControlItem* freight = editor->FindItemIn(CRZTMSTransportDlg::kTable, "r_freight");
    freight->SetValue("1000");
    editor->ShareFee("r_freight");
    EXPECT_TRUE(WaitUntilDone());
    const auto shares = Cells(grid, "r_freight");
    // The shares are summed as whole cents to keep the check free of floating-point rounding: "12"
    // parses to 1200, and 1200 % 100 is 0, a whole yuan.
    INT64 cents = 0;
    for (size_t i = 0; i < shares.size(); ++i) {
        const INT64 share = ParseFixedPoint(shares[i].c_str(), 2);
        // Only the last line may hold a part of a yuan, since it takes what the truncated shares
        // before it leave over.
        if (i + 1 < shares.size()) {
            EXPECT_EQ(share % 100, 0) << i;
        }
        cents += share;
    }
    // 1000 yuan are 100000 cents; a single cent lost or added by the sharing fails here.
    EXPECT_EQ(cents, 100000);
    // 10.20 of 802.55 tons: trunc(1000 x 1020 / 80255) = 12 yuan.
    EXPECT_EQ(shares.front(), "12");

    editor->OnCommandId(0, 1901);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/v1/transport/insert").empty(); }, 10000));
    CAPPParamItem request;
    const std::string json = fake.CallsTo("/api/v1/transport/insert").back().json;
    ASSERT_TRUE(ParseJsonText(&request, json.c_str(), static_cast<int>(json.size())));
    // The body nests the transport as items, then item, with its lines as an array under kLines.
    const CAPPParamItem* item = request.FindChild("items")->FindChild("item");
    ASSERT_NE(item, nullptr);
    const CAPPParamItem* lines = item->FindChild(CRZTMSTransportDlg::kLines);
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->children.size(), 14u);
    EXPECT_EQ(lines->children[0]->GetChildValue("order_id"), "88101");
    // An unsaved line is sent without any id key, not with an empty one.
    EXPECT_EQ(lines->children[0]->FindChild("id"), nullptr);
    // iseq counts from 1 in the order of the grid, so the child at index 13 carries "14".
    EXPECT_EQ(lines->children[13]->GetChildValue("iseq"), "14");
    EXPECT_EQ(lines->children[0]->GetChildValue("r_freight"), "12");
    // The caption is read only once the editor has left its new state, when the saved transport's
    // number is in it.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return editor->m_editNew == 0; }, 10000));
    EXPECT_EQ(editor->GetCaptionText(), "运输节点信息【YS2612190001】");
    editor->DestroyWindow();
}

TEST_F(TransportEditorTest, AnUnsavedLineOfANewTransportGoesWithoutAQuestion)
{
    auto editor = OpenNew("88101");
    ASSERT_TRUE(editor);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return Lines(*editor)->GetItemCount() == 1; }, 10000));
    // Command 1903 deletes the current line, so a row has to be selected first.
    Lines(*editor)->SetCurSel(0);
    editor->OnCommandId(0, 1903);
    // No answer was scripted, and the line is gone as soon as the command returns. The table's
    // records are checked as well as the grid, because a record left behind the removed row could
    // still be saved.
    EXPECT_EQ(Lines(*editor)->GetItemCount(), 0);
    EXPECT_TRUE(editor->FindTableContainer(CRZTMSTransportDlg::kLines)->Records().empty());
    editor->DestroyWindow();
}

TEST_F(TransportEditorTest, ASavedLineKeptAtItsQuestionLeavesTheTransportUnchanged)
{
    auto editor = SavedWithItsFirstLine();
    ASSERT_TRUE(editor);
    CMyListCtrl* grid = Lines(*editor);
    // Taken after the first save, so that only an update caused by the refused delete would change
    // the count.
    const size_t updates = fake.CallsTo("/api/v1/transport/update").size();

    // 否 at the question: the line stays, nothing is shared again, modified or saved. (A box a
    // save would raise is answered, so that a save shows as a failure, not a hang.)
    grid->SetCurSel(0);
    platform::test::PushModalAnswer(IDNO);
    platform::test::PushModalAnswer(IDOK);
    editor->OnCommandId(0, 1903);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(grid->GetItemCount(), 1);
    // The refusal must leave no trace: the editor is not marked as modified, no update is sent,
    // and the record carries no is_deleted mark that a later save would pass on.
    EXPECT_EQ(editor->m_editModify, 0);
    EXPECT_EQ(fake.CallsTo("/api/v1/transport/update").size(), updates);
    EXPECT_EQ(grid->GetItemData(grid->GetRowId(0))->GetValue("is_deleted"), "");
    editor->DestroyWindow();
}

// The last stored line deleted at its question: the save tells the service that no line is
// left, and the service's transport holds none; without the empty line list it kept the line.
TEST_F(TransportEditorTest, TheLastSavedLineDeletedLeavesTheTransportWithoutLines)
{
    auto editor = SavedWithItsFirstLine();
    ASSERT_TRUE(editor);
    CMyListCtrl* grid = Lines(*editor);
    const std::string transportId = editor->m_record.GetValue("id").str();
    // Shows that the service really stored the line; otherwise the empty result after the delete
    // would prove nothing.
    ASSERT_EQ(fake.RecordStore().Query(kTransportLineRecords, {{"transport_id", {transportId}}}).size(), 1u);
    const size_t updates = fake.CallsTo("/api/v1/transport/update").size();

    grid->SetCurSel(0);
    platform::test::PushModalAnswer(IDOK); // 是
    editor->OnCommandId(0, 1903);
    // No save command is given: confirming the delete of a stored line sends the update by itself,
    // and exactly one is expected.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return fake.CallsTo("/api/v1/transport/update").size() == updates + 1; }, 10000));
    EXPECT_TRUE(WaitUntilDone());
    const std::string body = fake.CallsTo("/api/v1/transport/update").back().json;
    // The line list must be present and empty. Leaving the key out would not tell the service that
    // the last line is gone.
    EXPECT_NE(body.find(std::string("\"") + CRZTMSTransportDlg::kLines + "\":[]"), std::string::npos) << body;
    EXPECT_TRUE(fake.RecordStore().Query(kTransportLineRecords, {{"transport_id", {transportId}}}).empty());
    EXPECT_EQ(grid->GetItemCount(), 0);
    editor->DestroyWindow();
}

} // namespace

namespace
{

// Adds to the editor's fixture the rights for the line actions and a saved transport to run them
// on.
class TransportLineActionsTest : public TransportEditorTest
{
  protected:
    void SetUp() override
    {
        TransportEditorTest::SetUp();
        // The rights come in pairs, an action and its undoing, and are granted before an editor is
        // opened, so a button that is off in these tests is off because of the line's state.
        for (const char* right : {"tms_dispatch_arrived", "tms_dispatch_unarrived", "tms_dispatch_cancel",
                                  "tms_dispatch_uncancel", "tms_dispatch_reject", "tms_dispatch_unreject"})
            env.Grant(right);
    }
    // A saved transport of one line, its line current.
    std::unique_ptr<CRZTMSTransportDlg> SavedTransport()
    {
        auto editor = OpenNew("88101");
        if (!editor)
            return nullptr;
        EXPECT_TRUE(platform::test::PumpUntil([&] { return Lines(*editor)->GetItemCount() == 1; }, 10000));
        editor->SetItemValue(CRZTMSTransportDlg::kTable, "supplier", "Acme");
        editor->OnCommandId(0, 1901);
        EXPECT_TRUE(platform::test::PumpUntil([&] { return editor->m_editNew == 0; }, 10000));
        // The row is awaited again after the save, before it is selected, in case the reply
        // refills the grid.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return Lines(*editor)->GetItemCount() == 1; }, 10000));
        // The line actions and the state of their buttons depend on the current line, so the row
        // is selected before UpdateButtons.
        Lines(*editor)->SetCurSel(0);
        editor->UpdateButtons();
        return editor;
    }
    static bool ButtonOn(CRZTMSTransportDlg& editor, int id)
    {
        const CControlItem* button = editor.FindItemById(id);
        // A missing button or one without a window counts as off.
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
};

TEST_F(TransportLineActionsTest, EachActionPostsTheLinesInItsStatesAndTheButtonsFollowTheReply)
{
    auto editor = SavedTransport();
    ASSERT_TRUE(editor);
    const CString lineId = Lines(*editor)->GetRowRecord(0)->GetValue("id");
    ASSERT_FALSE(lineId.IsEmpty());
    // The steps build on each other: the one line goes from working to arrived, back to working,
    // then to cancelled and back to working. 1922 is tried while the line is working and 1599
    // while it is arrived, where they have nothing to act on, so their order cannot be changed
    // freely.
    const struct {
        int command;
        const char* path;  // null: nothing qualifies, nothing is sent
        const char* state; // the line's state after the reply
        bool arrivedOn, unarrivedOn;
    } steps[] = {
        {1922, nullptr, "working", true, false},
        {kCmdConfirmArrival, "/api/v1/transport/order/arrived", "arrived", false, true},
        {1599, nullptr, "arrived", false, true},
        {kCmdCancelArrival, "/api/v1/transport/order/unarrived", "working", true, false},
        {kCmdRunEmpty, "/api/v1/transport/order/cancel", "cancelled", false, false},
        {kCmdCancelRunEmpty, "/api/v1/transport/order/uncancel", "working", true, false},
    };
    EXPECT_TRUE(ButtonOn(*editor, 1921));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.command);
        // Counts calls to every path, so a step without a path proves that no request of any kind
        // was sent.
        const size_t calls = fake.Calls().size();
        editor->OnCommandId(0, step.command);
        if (step.path == nullptr) {
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.Calls().size(), calls);
        } else {
            // Each path stands in the table once, so a total of one call is this step's own.
            ASSERT_TRUE(
                platform::test::PumpUntil([&] { return fake.CallsTo(step.path).size() == 1; }, 10000));
            const std::string sent = fake.CallsTo(step.path).back().json;
            EXPECT_NE(sent.find(R"("id":")" + lineId.str() + "\""), std::string::npos) << sent;
            // Having sent the request is not enough: the buttons may be checked only when the line
            // shows the state from the reply. The row count is tested first so that row 0 is not
            // read while the grid is empty.
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] {
                    return Lines(*editor)->GetItemCount() == 1 &&
                           Lines(*editor)->GetRowRecord(0)->GetValue("t_s") == step.state;
                },
                10000));
        }
        // The selection may not survive the refreshed row, so it is set again before the buttons
        // are worked out.
        Lines(*editor)->SetCurSel(0);
        editor->UpdateButtons();
        // Both arrival buttons are off for a cancelled line; otherwise exactly one of them is on.
        EXPECT_EQ(ButtonOn(*editor, 1921), step.arrivedOn);
        EXPECT_EQ(ButtonOn(*editor, 1922), step.unarrivedOn);
    }
    editor->DestroyWindow();
}

TEST_F(TransportLineActionsTest, ARejectCarriesItsRemarkAndAClosedPromptSendsNothing)
{
    auto editor = SavedTransport();
    ASSERT_TRUE(editor);
    // The closed prompt comes first, while the count of rejects is still 0; the confirmed one then
    // raises it to 1.
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed);
        platform::test::PushModalAction([confirmed](HWND window) {
            auto* prompt = dynamic_cast<CInputNameDlg*>(CWnd::FromHandle(window));
            ASSERT_NE(prompt, nullptr);
            EXPECT_EQ(prompt->GetCaptionText(), "拒收备注");
            // The remark is filled in on both passes, so only the way the prompt ends decides
            // whether anything is sent.
            prompt->m_value = "外箱破损";
            prompt->EndDialog(confirmed ? IDOK : IDCANCEL);
        });
        editor->OnCommandId(0, 1384);
        // Lets a request that was wrongly started reach the fake before the calls are counted;
        // without it the 0 of the first pass could be read too early.
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(fake.CallsTo("/api/v1/transport/order/reject").size(), confirmed ? 1u : 0u);
    }
    const std::string sent = fake.CallsTo("/api/v1/transport/order/reject").back().json;
    // The remark is converted from GBK to UTF-8 for the comparison, since the request body holds
    // it in UTF-8.
    EXPECT_NE(sent.find(R"("reject_remark":")" + platform::GbkToUtf8String("外箱破损") + "\""),
              std::string::npos)
        << sent;
    editor->DestroyWindow();
}

TEST_F(TransportEditorTest, EachLegTakesItsOwnStockThroughThePickerAndSavesItsLinesInOrder)
{
    struct Leg {
        int mode;
        const char* tt;
        const char* stock; // what the picker asks the T orders' stock by
    };
    for (const Leg& leg : {Leg{15, "m", "m_state"}, Leg{15, "p", "p_state"}, Leg{15, "d", "d_state"},
                           Leg{18, "p", "pbox_state"}, Leg{19, "d", "dbox_state"}}) {
        SCOPED_TRACE(leg.mode);
        // The runs of the earlier legs have arrived: the orders are free for the next one.
        for (const FakeRecordStore::Record& line :
             fake.RecordStore().Query(kTransportLineRecords, {{"t_s", {"working"}}}))
            (void)fake.RecordStore().Update(kTransportLineRecords, line.at("id"),
                                            FakeRecordStore::Record{{"t_s", "arrived"}});
        // No order_id is set, so the transport starts without a line and the grid must end up with
        // exactly what the picker offers.
        DialogOpenArgs args;
        args.owner = &host;
        args.width = 1200;
        args.height = 740;
        args.newRecord = true;
        args.mode = leg.mode;
        args.SetField("t_t", leg.tt);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("CRZTMSTransportDlg", args);
        auto* editor = dynamic_cast<CRZTMSTransportDlg*>(made.get());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryFeeShareType").empty(); },
                                              10000));
        editor->SetItemValue(CRZTMSTransportDlg::kTable, "supplier", "Acme");
        editor->UpdateButtons();
        // The real picker: whatever it offers is added whole, then OK.
        int offered = 0;
        // How many orders a leg is offered is not fixed, so the action reports the number back.
        // Capturing by reference works because the action runs inside the add command below, while
        // `offered` is still in scope.
        platform::test::PushModalAction([&offered](HWND window) {
            auto* picker = dynamic_cast<CStowageAddGoodsSubDlg*>(CWnd::FromHandle(window));
            ASSERT_NE(picker, nullptr);
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return picker->StockGrid() && picker->StockGrid()->GetItemCount() > 0; }, 20000));
            offered = picker->StockGrid()->GetItemCount();
            picker->OnCommandId(0, 1946);
            picker->OnCommandId(0, 1911);
        });
        const size_t asked = fake.CallsTo("/api/queryRZTOrder").size();
        editor->OnCommandId(0, 1912);
        // The picker has closed by now, so its stock query is already recorded and the last one
        // can be examined.
        ASSERT_GT(fake.CallsTo("/api/queryRZTOrder").size(), asked);
        const std::string query = fake.CallsTo("/api/queryRZTOrder").back().json;
        EXPECT_NE(query.find(std::string(R"("stock":")") + leg.stock + "\""), std::string::npos) << query;
        EXPECT_NE(query.find(R"("tos":"w|d")"), std::string::npos) << query;
        CMyListCtrl* grid = Lines(*editor);
        ASSERT_GT(offered, 0);
        ASSERT_EQ(grid->GetItemCount(), offered);
        // Picked rows become new lines: each names its T order by a positive number and has no id
        // of its own yet.
        for (int pos = 0; pos < offered; ++pos) {
            const CRZTable* line = grid->GetRowRecord(pos);
            EXPECT_TRUE(IsPositiveIntString(line->GetValue("order_id").str())) << pos;
            EXPECT_EQ(line->GetValue("id"), "") << pos;
        }
        editor->OnCommandId(0, 1901);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                // Inserts of earlier legs stay recorded, so the last one must carry this leg's
                // t_t. That is enough to tell them apart because neighbouring legs in the list
                // differ in t_t: m, p, d, p, d.
                const auto calls = fake.CallsTo("/api/v1/transport/insert");
                return !calls.empty() &&
                       calls.back().json.find(std::string(R"("t_t":")") + leg.tt) != std::string::npos;
            },
            10000));
        CAPPParamItem request;
        const std::string json = fake.CallsTo("/api/v1/transport/insert").back().json;
        ASSERT_TRUE(ParseJsonText(&request, json.c_str(), static_cast<int>(json.size())));
        const CAPPParamItem* lines =
            request.FindChild("items")->FindChild("item")->FindChild(CRZTMSTransportDlg::kLines);
        ASSERT_NE(lines, nullptr) << json;
        ASSERT_EQ(lines->children.size(), static_cast<size_t>(offered));
        // The numbering starts at 1 for each transport: the first line sent has iseq "1", the last
        // one the number offered.
        for (size_t i = 0; i < lines->children.size(); ++i)
            EXPECT_EQ(lines->children[i]->GetChildValue("iseq"), std::to_string(i + 1)) << i;
        editor->DestroyWindow();
    }
}

TEST_F(TransportEditorTest, ThePrintPageHoldsTheFormTheLinesAndTheSignatures)
{
    // The layout is built from an editor whose window was never created, so there is nothing to
    // destroy at the end.
    CRZTMSTransportDlg editor(&host);
    // The caller owns the returned page, and the items found in it below live only as long as it
    // does.
    std::unique_ptr<CControlItem> page(editor.BuildPrintLayout("transport", 0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->value_rc, CRect(0, 0, 2100, 1400));
    const CControlItem* lines = page->FindItemSz(CRZTMSTransportDlg::kLines);
    ASSERT_NE(lines, nullptr);
    EXPECT_FALSE(lines->GetChildren().empty());
    // Whole rows of 70 fit between the list's top and the page's bottom margin.
    EXPECT_EQ(lines->value_rc.Height() % 70, 0);
    EXPECT_LE(lines->value_rc.bottom, 1400 - 100);
    const CControlItem* bar = page->FindItemSz("bottom_bar");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->FindItemSz("op_name"), nullptr);
    EXPECT_EQ(bar->FindItemSz("op_name")->displayname, "制单人：");
    EXPECT_EQ(bar->FindItemSz("driver_name")->displayname, "送货人：");
    // Choices print as plain text.
    EXPECT_EQ(page->FindItemSz("supplier")->type, "edit");
    // A layout name the editor does not know gives null, so there is no page to free here.
    EXPECT_EQ(editor.BuildPrintLayout("transfer", 0), nullptr);
}

} // namespace
