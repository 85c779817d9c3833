// The self-pickup dialog against the stand-in: title and buttons by mode (a cancel only shows
// the pickup), the waybill and receiver queries, the signing dated today, the receiver lookup
// held to one per timer tick, 保存 by modified items, and Esc that leaves the dialog open; a take
// posts the count signed and the collected amount, and the log holds no identity-card number.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/WaybillSidePageHarness.h"

#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/tms/distribution/CustomPickupDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace
{

// Opens the pickup dialog against a fake service, sets its fields and flags directly, and checks
// the buttons, the requests received and the parameters collected. OpenPickup prepares each dialog
// and waits for its waybill, LastSent decodes the newest request to a path, and Tick fires the
// receiver timer by hand. The fake's calls add up over all dialogs of a test, so lookup counts are
// running totals and not counts per dialog.
class CustomPickupDlgTest : public WaybillSidePageTest
{
  protected:
    // Mode flags and record go in before Create, because the waybill query takes its id and
    // department from the record. The checks are EXPECT and not ASSERT, since a fatal assertion
    // needs a void function; a dialog whose waybill never came is therefore still returned.
    std::unique_ptr<CCustomPickupDlg> OpenPickup(bool take, bool cancel)
    {
        auto dialog = std::make_unique<CCustomPickupDlg>(&host);
        dialog->m_editModify = take ? 1 : 0;
        dialog->m_cancelMode = cancel;
        dialog->m_record.SetValue("id", "64001");
        dialog->m_record.SetValue("department_id", "12");
        dialog->SetDialogSize(1000, 560);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        // The number is not among the values set above, so its appearance in the form shows that
        // the query's answer has been filled in.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return dialog->GetItemValue("DC_SHIPPING_ORDER", "number") == "HZ2612150021"; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return dialog;
    }
    // A path that was never called gives an empty item and not null, so callers can dereference
    // the result unchecked. The parse result is dropped; bad JSON shows up only in the values the
    // caller compares.
    std::unique_ptr<CAPPParamItem> LastSent(const char* path)
    {
        auto params = std::make_unique<CAPPParamItem>();
        const auto calls = fake.CallsTo(path);
        if (!calls.empty())
            (void)ParseJsonText(params.get(), calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params;
    }
    // SendMessage returns only after the window has handled WM_TIMER, so no test has to wait for
    // the real timer; the wait afterwards lets work started by the tick finish before requests are
    // counted.
    static void Tick(CCustomPickupDlg& dialog)
    {
        ::SendMessage(dialog.GetSafeHwnd(), WM_TIMER, CCustomPickupDlg::kReceiverTimer, 0);
        EXPECT_TRUE(WaitUntilDone());
    }
};

} // namespace

TEST_F(CustomPickupDlgTest, TitleAndButtonsFollowTheModeAndACancelOnlyShowsThePickup)
{
    struct ModeCase {
        bool take;
        bool cancel;
        const char* title;
        const char* save;
        const char* ok;
        bool formEnabled;
    };
    // Cancel outranks take: both cancel rows expect the same title, buttons and disabled fields,
    // whatever the take flag. Only take without cancel gets button 1901, and it starts off because
    // nothing has been modified yet.
    const ModeCase cases[] = {
        {false, false, "客户自提信息", "absent", "on", false},
        {true, false, "客户自提", "off", "absent", true},
        {true, true, "取消客户自提", "absent", "on", false},
        {false, true, "取消客户自提", "absent", "on", false},
    };
    for (const ModeCase& c : cases) {
        auto dialog = OpenPickup(c.take, c.cancel);
        EXPECT_EQ(dialog->m_captionText, CString(c.title)) << c.title;
        EXPECT_EQ(WaybillPageButton(*dialog, 1901), c.save) << c.title;
        EXPECT_EQ(WaybillPageButton(*dialog, 1911), c.ok) << c.title;
        // Only the presence of button 1936 is compared, not whether it is on or off.
        EXPECT_EQ(WaybillPageButton(*dialog, 1936) != "absent", c.take && !c.cancel) << c.title;
        // A shown pickup's fields take no input.
        for (const char* name : {"number_of_signed", "receipt_signer", "r_collection_fee"}) {
            const CControlItem* field = dialog->FindItemIn("DC_SHIPPING_ORDER", name);
            ASSERT_NE(field, nullptr) << name;
            // Bit 0x4 of the state is the enabled flag: set for the plain take, clear in the three
            // other modes.
            EXPECT_EQ((field->state & 0x4u) != 0, c.formEnabled) << c.title << " " << name;
        }
        dialog->DestroyWindow();
    }
}

TEST_F(CustomPickupDlgTest, ATakeQueriesTheWaybillAndTheReceiversAndDatesTheSigningToday)
{
    auto dialog = OpenPickup(true, false);
    const std::unique_ptr<CAPPParamItem> waybill = LastSent("/api/queryDCSOrder");
    EXPECT_EQ(waybill->GetChildValue("id"), "64001");
    EXPECT_EQ(waybill->GetChildValue("department_id"), "12");
    EXPECT_EQ(waybill->GetChildValue("rz_query_type"), "fee|receipt");
    EXPECT_EQ(waybill->GetChildValue("rows"), "1");
    // OpenPickup waits for the waybill only, so the receiver query needs its own wait before its
    // parameters are read.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryReceiver").empty(); }, 5000));
    const std::unique_ptr<CAPPParamItem> receivers = LastSent("/api/queryReceiver");
    EXPECT_EQ(receivers->GetChildValue("department_id"), "12");
    EXPECT_EQ(receivers->GetChildValue("rows"), "50");
    EXPECT_EQ(dialog->GetItemValue("DC_SHIPPING_ORDER", "receipt_signed_date"),
              CString(FormatDateOffset(0).c_str()));
    EXPECT_EQ(dialog->GetItemValue("DC_SHIPPING_ORDER", "receipt_require"),
              CString(Utf8Text(u8"签回单").c_str()));
    // A view queries the waybill only.
    const size_t lookups = fake.CallsTo("/api/queryReceiver").size();
    // The take dialog is still open and has already made its lookup, so the view is held to the
    // count taken just before it opened, not to zero.
    auto view = OpenPickup(false, false);
    EXPECT_EQ(fake.CallsTo("/api/queryReceiver").size(), lookups);
    view->DestroyWindow();
    dialog->DestroyWindow();
}

TEST_F(CustomPickupDlgTest, ReceiverEditsWithinATickCauseAtMostOneLookupAndOnlyForANewText)
{
    auto dialog = OpenPickup(true, false);
    // Opening a take makes one lookup by itself. It has to be counted before the first edit, or it
    // could land among the cases and shift every total below.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryReceiver").size() == 1; }, 5000));
    CControlItem* signer = dialog->FindItemIn("DC_SHIPPING_ORDER", "receipt_signer");
    ASSERT_NE(signer, nullptr);
    // The program numbers its controls; this session hands out none, so the signer gets one.
    if (signer->id == 0)
        signer->id = 24901;
    // OnItemModified is given only the id, so the id must lead back to this very control and not
    // to another one that already has it.
    ASSERT_EQ(dialog->FindItemById(signer->id), signer);
    struct EditCase {
        const char8_t* typed;
        int edits;
        size_t lookups;
    };
    // The last column is the total since the dialog opened, starting from 1: three edits raise it
    // to 2, the repeated text and the emptied field leave it at 2, and the new name makes it 3.
    const EditCase cases[] = {
        {u8"张", 3, 2},   // three edits before the tick: one lookup
        {u8"张", 1, 2},   // the text already looked up: none
        {u8"", 2, 2},     // an emptied field: none
        {u8"李娜", 1, 3}, // a new text: one
    };
    for (const EditCase& c : cases) {
        // As typed: the combo's own text.
        signer->SetValue(CString(Utf8Text(c.typed).c_str()));
        signer->RefreshControl();
        for (int n = 0; n < c.edits; ++n)
            dialog->OnItemModified(0, signer->id);
        // The second tick shows that an edit is used up by the first: a lookup repeated on every
        // tick would put the total one too high.
        Tick(*dialog);
        Tick(*dialog);
        EXPECT_EQ(fake.CallsTo("/api/queryReceiver").size(), c.lookups) << c.edits << " " << c.lookups;
    }
    dialog->DestroyWindow();
}

TEST_F(CustomPickupDlgTest, SaveFollowsTheModifiedItemsAndEscLeavesTheDialogOpen)
{
    auto dialog = OpenPickup(true, false);
    EXPECT_EQ(WaybillPageButton(*dialog, 1901), "off");
    // The dialog's count of modified items, whatever the edit mode.
    for (const int pending : {1, 0, 2}) {
        dialog->m_pendingChanges = pending;
        dialog->UpdateButtons();
        EXPECT_EQ(WaybillPageButton(*dialog, 1901), pending > 0 ? "on" : "off") << pending;
    }
    // The loop leaves two pending changes, so the button must stay on even with the edit flag at
    // 0; the count alone decides.
    dialog->m_editModify = 0;
    dialog->UpdateButtons();
    EXPECT_EQ(WaybillPageButton(*dialog, 1901), "on");
    dialog->m_pendingChanges = 0;

    // Visibility is compared with its value before the command, so the check holds whether or not
    // the test session shows the window.
    const BOOL shown = dialog->IsWindowVisible();
    EXPECT_EQ(dialog->OnCommandId(0, 1905), 1);
    EXPECT_TRUE(WaitUntilDone());
    ASSERT_NE(dialog->GetSafeHwnd(), nullptr);
    EXPECT_EQ(dialog->IsWindowVisible(), shown);
    dialog->DestroyWindow();
}

TEST_F(CustomPickupDlgTest, TheStateOfAnOfflineWaybillTravelsOnlyWithACancel)
{
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "take");
        // Both passes open a plain take and set the cancel flag afterwards. A dialog opened as a
        // cancel has no button 1901, and the on and off checks below would find it absent.
        auto dialog = OpenPickup(true, false);
        dialog->m_cancelMode = cancel;
        // This container plays the offline waybill's table, with a state of its own beside the
        // form's DC_SHIPPING_ORDER.
        auto* local = new CControlItem;
        local->name = "LOCAL_SHIPPING_ORDER";
        local->type = "container";
        local->db_type = "table";
        (void)local->AddItem("state", "", "arrived", "string", "edit", 0);
        dialog->AddItem(local);
        // Changes are faked so that the reset can be seen; with both counters at 0 from the start,
        // the checks after collecting would pass without proving anything.
        dialog->m_pendingChanges = 2;
        dialog->m_dirty = 1;
        dialog->UpdateButtons();
        ASSERT_EQ(WaybillPageButton(*dialog, 1901), "on");
        CAPPParamItem tree;
        dialog->CollectPickupParams(&tree, FALSE);
        // One node carries everything: on a cancel the state from LOCAL_SHIPPING_ORDER, with its
        // type, is expected under DC_SHIPPING_ORDER next to number and id.
        const CAPPParamItem* node = tree.FindChild("DC_SHIPPING_ORDER");
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->GetChildValue("number"), "HZ2612150021");
        EXPECT_EQ(node->GetChildValue("id"), "64001");
        const CAPPParamItem* state = node->FindChild("state");
        if (cancel) {
            ASSERT_NE(state, nullptr);
            EXPECT_EQ(state->value, "arrived");
            EXPECT_EQ(state->type, "string");
        } else {
            EXPECT_EQ(state, nullptr);
        }
        // Collected, the form counts as unchanged.
        EXPECT_EQ(dialog->m_dirty, 0);
        EXPECT_EQ(dialog->m_pendingChanges, 0);
        // UpdateButtons is not called here after collecting, so the collecting itself must have
        // switched the button off.
        EXPECT_EQ(WaybillPageButton(*dialog, 1901), "off");
        dialog->DestroyWindow();
    }
}

TEST_F(CustomPickupDlgTest, OnlyAnOfflineWaybillShowsItsRecordsState)
{
    auto dialog = OpenPickup(true, false);
    // The form gets an empty state field for the record's state to be shown in.
    CControlItem* state =
        dialog->FindItem("DC_SHIPPING_ORDER")->AddItem("state", "", "", "string", "edit", 0);
    ASSERT_NE(state, nullptr);
    const struct {
        const char* table;
        const char* recordState; // null: the record has no state
        const char* shown;
    } cases[] = {
        {"DC_SHIPPING_ORDER", "arrived", ""},
        {"LOCAL_SHIPPING_ORDER", nullptr, ""},
        {"LOCAL_SHIPPING_ORDER", "arrived", "arrived"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + (c.recordState ? " with a state" : " without a state"));
        // The field and the record's state are cleared on each pass, so that a value from an
        // earlier row cannot pass for the result of this one.
        state->value = "";
        dialog->m_tableName = c.table;
        dialog->m_record.RemoveValue("state");
        if (c.recordState != nullptr)
            dialog->m_record.SetValue("state", c.recordState);
        dialog->ShowLocalOrderState();
        EXPECT_EQ(state->value, c.shown);
    }
    dialog->m_tableName = "DC_SHIPPING_ORDER";
    dialog->DestroyWindow();
}

// Used for the failure message only; {"a=1", "b=2"} becomes "a=1; b=2; ".
std::string Joined(const std::vector<std::string>& fields)
{
    std::string text;
    for (const std::string& field : fields)
        text += field + "; ";
    return text;
}

TEST_F(CustomPickupDlgTest, ATakePostsTheCountSignedAndTheCollectedAmountAndLogsNoIdentityCard)
{
    TempDir folder;
    const std::string logPath = folder.Path() + "/tavo.log";
    // The threshold is global to the program, so it is kept here and put back once the log is
    // closed.
    const int threshold = LogThreshold.load();
    LogThreshold = 4;
    // The log opens before the dialog does, so the opening queries are covered as well as the
    // take.
    ASSERT_EQ(theLog.Open(logPath.c_str()), 0);
    auto dialog = OpenPickup(true, false);
    const std::string idNumber = "330106198807152419";
    for (const auto& [name, value] : {std::pair<const char*, std::string>{"number_of_signed", "2"},
                                      {"receipt_signer_idnumber", idNumber},
                                      {"r_collection_fee", "1280.00"},
                                      {"collection_remark", Utf8Text(u8"现金收讫")}}) {
        CControlItem* field = dialog->FindItemIn("DC_SHIPPING_ORDER", name);
        ASSERT_NE(field, nullptr) << name;
        field->SetValue(CString(value.c_str()));
        field->RefreshControl();
    }
    dialog->OnCommandId(0, 1901);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/takeDCSOrder").empty(); }, 5000));
    EXPECT_TRUE(WaitUntilDone());
    // Closed before it is read back, so that nothing written is still held in a buffer.
    theLog.Close();
    LogThreshold = threshold;

    // A take of the stored waybill, never an update of it.
    EXPECT_TRUE(fake.CallsTo("/api/updateDCSOrder").empty());
    const SentItems sent = ItemsSentTo("/api/takeDCSOrder");
    ASSERT_EQ(sent.size(), 1u);
    // Each field is searched for in the one item sent, so its order and any further fields do not
    // matter.
    for (const std::string& field :
         {std::string("id=64001"), std::string("department_id=12"), std::string("number=HZ2612150021"),
          std::string("number_of_signed=2"), "receipt_signer_idnumber=" + idNumber,
          std::string("r_collection_fee=1280.00"), "collection_remark=" + Utf8Text(u8"现金收讫"),
          "receipt_require=" + Utf8Text(u8"签回单")})
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), field), sent[0].end())
            << field << " in " << Joined(sent[0]);

    std::ifstream in(logPath);
    std::stringstream text;
    text << in.rdbuf();
    // The take must be found in the log first; in an empty log the missing identity number would
    // prove nothing.
    EXPECT_NE(text.str().find("/api/takeDCSOrder"), std::string::npos);
    EXPECT_EQ(text.str().find(idNumber), std::string::npos);
    dialog->DestroyWindow();
}
