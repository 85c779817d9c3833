// The waybill receipt list: its two modes, the receipt buttons and verbs by receipt state, the
// batch over ticked rows, and the request each verb posts.
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/UserSettings.h"
#include "Tavo/framework/lists/RZReceiptMgSubDlg.h"
#include "Tavo/tms/services/RZTMSShippingOrderReceiptMgSubDlg.h"
#include "platform/base/CodePage.h"
#include "platform/system/Profile.h"
#include "src/system/Log.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace
{

// Drives the waybill receipt page against a fake service: a test opens the page on eight sample
// rows, picks rows by waybill number through ticks or the current row, sends a command, and reads
// back the fields that were posted. Ticked rows and the current row take different routes: a batch
// uses its own dialog and filters rows by state, while a single receipt uses another dialog.
// Answers to modal boxes are queued before the command, since the command runs synchronously and
// would otherwise wait in the box. Later tests call the page's path, eligibility and query-type
// methods directly to check their rules as tables.
constexpr int kReceiptRows = 8;

// Helpers shared by the receipt tests. They name rows by waybill number rather than by position,
// so a test does not depend on where the list shows a row.
class ReceiptList : public TmsListPageTest
{
  protected:
    // The mode flag is set before Create, so the toolbar, the columns and the first query are
    // already those of the wanted mode. The caller owns the page. A failed expectation here is
    // only reported, and the page is returned all the same.
    std::unique_ptr<CRZTMSShippingOrderReceiptMgSubDlg> OpenReceiptPage(bool centre = false)
    {
        auto page = std::make_unique<CRZTMSShippingOrderReceiptMgSubDlg>(&host);
        page->m_dcMode = centre ? 1 : 0;
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The rows arrive from the service after Create has returned, so messages are pumped until
        // all eight are in the grid, for ten seconds at most. The wait after it lets the remaining
        // work finish before a test starts counting posts.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl() != nullptr &&
                       page->GetMainListControl()->GetItemCount() == kReceiptRows;
            },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Returns the row id that the grid's data and tick calls take, not the position in the list.
    // The result is 0 when there is no grid or no row has the number.
    static int Row(CRZReceiptMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("number") == number)
                return rowId;
        }
        return 0;
    }
    // Earlier ticks are cleared first, so exactly the named rows are ticked afterwards. An empty
    // list leaves nothing ticked, which makes the next command act on the current row. The current
    // row itself is not touched here.
    static void TickRows(CRZReceiptMgSubDlg& page, const std::vector<const char*>& numbers)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* number : numbers)
            grid->SetCheck(Row(page, number), 0, 1);
        page.UpdateButtons();
    }
    // SetCurSel takes a position, so the row id is turned into an index first; a null number
    // passes -1 and clears the selection. Pending events are handled before UpdateButtons, so the
    // buttons are worked out from the new selection.
    static void Current(CRZReceiptMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->SetCurSel(number != nullptr ? grid->GetRowIndex(Row(page, number)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // False has three causes: the page has no such button, the button has no window, or the window
    // is disabled. A test about row states must therefore grant the button's right first, or a
    // missing button would pass as a disabled one.
    static bool Enabled(CRZReceiptMgSubDlg& page, int id)
    {
        CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // The ids of the receipts the last post to the path carried.
    std::vector<std::string> SentIds(const std::string& path)
    {
        std::vector<std::string> ids;
        // Each field is a "name=value" text. Only one that begins with "id=" counts, so
        // "department_id=12" is passed over, while "id=61001" gives "61001" once its first three
        // characters are dropped.
        for (const auto& item : ItemsSentTo(path))
            for (const std::string& field : item)
                if (field.rfind("id=", 0) == 0)
                    ids.push_back(field.substr(3));
        return ids;
    }
    void GrantAll(std::initializer_list<const char*> rights)
    {
        for (const char* right : rights)
            tms.Grant(right);
    }
    // The batch dialog ends with OK and this remark and date.
    void AcceptBatchDialog()
    {
        // The values are set after ApplyDialogOpenArgs, so they replace whatever the page passed
        // under the same names. The entry in opened keeps a plain pointer taken before ownership
        // moves on, so it can be followed only while the dialog exists.
        RegisterDialogCreator("CReceiptBatchRecvDlg", [this](const DialogOpenArgs& args) {
            auto dialog = std::make_unique<CRecordingEditor>();
            ApplyDialogOpenArgs(*dialog, args);
            dialog->m_record.SetValue("remark", "batch");
            dialog->m_record.SetValue("op_date", "2026-12-18 10:00:00");
            dialog->m_record.SetValue("receipt_number", "R88");
            opened.push_back({"CReceiptBatchRecvDlg", args, dialog.get()});
            return std::unique_ptr<CMyDialog>(std::move(dialog));
        });
        recorded.emplace_back("CReceiptBatchRecvDlg");
        // This is queued ahead of the command and closes one dialog with OK. A test that opens the
        // batch dialog again has to queue another answer, although the creator stays registered.
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    }
};

// One user in one mode. The ids in absent must be missing from the page altogether; a button that
// is present but disabled fails the case.
struct ToolbarCase {
    const char* name;
    bool centre;
    std::vector<const char*> rights;
    std::vector<int> shown;
    std::vector<int> absent;
};

// Adds nothing of its own: it joins the page helpers to the table of toolbar cases.
class ReceiptToolbar : public ReceiptList, public ::testing::WithParamInterface<ToolbarCase>
{
};

} // namespace

// The rights are granted before the page is opened, because the buttons are looked up straight
// after opening with no refresh in between.
TEST_P(ReceiptToolbar, ShowsTheButtonsOfTheModeThatTheUserMayUse)
{
    const ToolbarCase& c = GetParam();
    for (const char* right : c.rights)
        tms.Grant(right);
    auto page = OpenReceiptPage(c.centre);
    for (const int id : c.shown)
        EXPECT_NE(page->FindItemById(id), nullptr) << id;
    for (const int id : c.absent)
        EXPECT_EQ(page->FindItemById(id), nullptr) << id;
}

// The two centre cases show a combined condition: with the signing right alone 1458 and 1386 are
// missing, and adding the sending right brings both. The lambda uses each case name as the test's
// suffix, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Modes, ReceiptToolbar,
    ::testing::Values(
        ToolbarCase{"BranchWithoutRights", false, {}, {1353, 1346}, {1923, 1924, 1925, 1464, 1458, 1386}},
        ToolbarCase{"BranchSigner",
                    false,
                    {"rz_s_order_receipt_signed", "rz_s_order_receipt_recved"},
                    {1923, 1925, 1353, 1346},
                    {1924, 1926, 1458}},
        ToolbarCase{
            "CentreSignerOnly", true, {"dc_s_order_receipt_signed"}, {1923, 1353, 1346}, {1386, 1458, 1925}},
        ToolbarCase{"CentreSignerAndSender",
                    true,
                    {"dc_s_order_receipt_signed", "dc_s_order_receipt_sent"},
                    {1923, 1458, 1386},
                    {1387, 1925}}),
    [](const ::testing::TestParamInfo<ToolbarCase>& info) { return std::string(info.param.name); });

TEST_F(ReceiptList, EachModeShowsItsOwnColumnsAndAsksItsOwnPath)
{
    auto branch = OpenReceiptPage(false);
    CMyListCtrl* grid = branch->GetMainListControl();
    for (const char* column : {"dest_station", "number_of_recved", "number_of_returned"})
        EXPECT_NE(grid->FindColumnByName(column), nullptr) << column;
    EXPECT_EQ(grid->FindColumnByName("v_collection"), nullptr);
    const auto branchQuery = fake.CallsTo("/api/queryRZSOrderReceipt");
    ASSERT_FALSE(branchQuery.empty());
    // The body of the first query is parsed back into named values. The parse result is dropped
    // because a body that cannot be read fails the two comparisons that follow.
    CAPPParamItem params;
    (void)ParseJsonText(&params, branchQuery.front().json.c_str(),
                        static_cast<int>(branchQuery.front().json.size()));
    EXPECT_EQ(params.GetChildValue("site_type"), "origin");
    EXPECT_EQ(params.GetChildValue("time_type"), "accept_date");

    // The picture goes to the folder named by the environment variable when it is set, so it can
    // be looked at later; otherwise it goes to the test's own folder.
    const char* folder = std::getenv("TAVO_SHOT_DIR");
    const std::string path =
        (folder != nullptr ? std::string(folder) + "/" : store.Folder()) + "receipt_list.png";
    EXPECT_TRUE(platform::test::RenderWindow(branch->GetSafeHwnd()).SavePng(path.c_str())) << path;
    // The branch page is closed before the centre page is opened on the same host, so only one of
    // them is live at a time.
    branch->DestroyWindow();

    auto centre = OpenReceiptPage(true);
    grid = centre->GetMainListControl();
    for (const char* column : {"number_of_sent", "collect", "v_collect", "collection_fee", "v_collection"})
        EXPECT_NE(grid->FindColumnByName(column), nullptr) << column;
    EXPECT_EQ(grid->FindColumnByName("number_of_returned"), nullptr);
    EXPECT_FALSE(fake.CallsTo("/api/queryDCSOrderReceipt").empty());
}

// A receipt command reaches the page from a key or a post as well as from its button: without
// the rights that show the button it neither asks nor opens its dialog; with them the same
// command goes on to its question or its dialog.
TEST_F(ReceiptList, ReceiptCommandsNeedTheRightsOfTheirButtons)
{
    struct Case {
        bool centre;
        int command;
        std::vector<const char*> rights;
    };
    const Case cases[] = {
        {false, kCmdSignReceipt, {"rz_s_order_receipt_signed"}},
        {false, kCmdUnsignReceipt, {"rz_s_order_receipt_unsigned"}},
        {false, kCmdRecoverReceipt, {"rz_s_order_receipt_recved"}},
        {false, kCmdCancelReturnReceipt, {"rz_s_order_receipt_unreturned"}},
        {true, kCmdSignReceipt, {"dc_s_order_receipt_signed"}},
        {true, kCmdSendReceipt, {"dc_s_order_receipt_sent"}},
        {true, kCmdSignSendReceipt, {"dc_s_order_receipt_signed", "dc_s_order_receipt_sent"}},
    };
    // This creator fills in nothing and records nothing: the test only counts whether a box or
    // dialog came up, and each one is declined.
    RegisterDialogCreator("CReceiptBatchRecvDlg", [](const DialogOpenArgs& args) {
        auto dialog = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*dialog, args);
        return std::unique_ptr<CMyDialog>(std::move(dialog));
    });
    recorded.emplace_back("CReceiptBatchRecvDlg");
    // What the command showed: the boxes it asked with and the dialogs it opened, each declined.
    const auto run = [&](CRZTMSShippingOrderReceiptMgSubDlg& page, int command) {
        int shown = 0;
        // Two answers are queued so that a command that shows a second box does not hang on it.
        // Both hold a reference to the local counter, so the unused ones must be cleared before
        // the lambda returns, which also keeps them from answering a box of the next run.
        for (int box = 0; box < 2; ++box)
            platform::test::PushModalAction([&shown](HWND modal) {
                ++shown;
                static_cast<CDialog*>(CWnd::FromHandle(modal))->EndDialog(IDCANCEL);
            });
        page.SendMessage(WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
        platform::test::ClearModalScript();
        return shown;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + (c.centre ? " at a centre" : " at a branch"));
        tms.rights.Clear();
        // One of two rights is not enough where the button needs both.
        if (c.rights.size() > 1)
            tms.Grant(c.rights.front());
        auto page = OpenReceiptPage(c.centre);
        // The rows are in different states so that the commands find something to act on. For
        // example, the first can be signed, 0003 is signed and can be unsigned or received, and
        // 0007 is returned and can have its return cancelled. Without such a row, a count of 0
        // would say nothing about rights.
        TickRows(*page, {"HZ2612170001", "HZ2612170003", "HZ2612170006", "HZ2612170007"});
        EXPECT_EQ(run(*page, c.command), 0);
        // The missing rights are granted while the same page stays open, and the second run must
        // then show a box. So the command has to look at the rights when it arrives, not only when
        // the toolbar was built.
        for (const char* right : c.rights)
            tms.Grant(right);
        EXPECT_GT(run(*page, c.command), 0);
        EXPECT_TRUE(WaitUntilDone());
        page->DestroyWindow();
    }
}

TEST_F(ReceiptList, ButtonsFollowTheStatesOfTheTickedRowsOrTheCurrentRow)
{
    // With all these rights granted, a disabled button can only be due to the state of the rows,
    // not to a button left out of the toolbar.
    GrantAll({"rz_s_order_receipt_signed", "rz_s_order_receipt_unsigned", "rz_s_order_receipt_recved",
              "rz_s_order_receipt_unrecved", "rz_s_order_receipt_returned", "rz_s_order_receipt_unreturned",
              "rz_s_order_receipt_verify", "rz_s_order_receipt_unverify"});
    auto page = OpenReceiptPage();
    struct ButtonCase {
        std::vector<const char*> ticked;
        const char* current;
        std::vector<int> enabled;
        std::vector<int> disabled;
    };
    // The first four cases tick nothing and use the current row; the last ticks two rows and has
    // no current row. There 1923 comes from the waiting row and 1928 from the returned one, so a
    // button is enabled as soon as one ticked row admits its action, not only when all of them do.
    const ButtonCase cases[] = {
        // An empty state is a waiting receipt for the buttons.
        {{}, "HZ2612170002", {1923, 1464}, {1924, 1925, 1926, 1927, 1928, 1465}},
        {{}, "HZ2612170003", {1924, 1925, 1464}, {1923, 1926, 1927, 1928}},
        {{}, "HZ2612170006", {1926, 1927}, {1923, 1924, 1925, 1928}},
        // A verified row enables only unverify among the receipt buttons.
        {{}, "HZ2612170008", {1465}, {1923, 1924, 1925, 1926, 1927, 1928, 1464}},
        {{"HZ2612170001", "HZ2612170007"}, nullptr, {1923, 1928, 1464}, {1924, 1925, 1926, 1927, 1465}},
    };
    for (const ButtonCase& c : cases) {
        Current(*page, c.current);
        TickRows(*page, c.ticked);
        for (const int id : c.enabled)
            EXPECT_TRUE(Enabled(*page, id)) << id << " " << (c.current ? c.current : "ticked");
        for (const int id : c.disabled)
            EXPECT_FALSE(Enabled(*page, id)) << id << " " << (c.current ? c.current : "ticked");
    }
}

TEST_F(ReceiptList, ABatchSendsOnlyTheRowsTheActionAdmits)
{
    tms.Grant("rz_s_order_receipt_signed");
    tms.Grant("rz_s_order_receipt_unsigned");
    auto page = OpenReceiptPage();
    // Of these three only 0001, id 61001, can be signed: 0003 is signed already and 0007 is
    // returned. The post must carry the one id and leave the other two out without failing the
    // batch.
    TickRows(*page, {"HZ2612170001", "HZ2612170003", "HZ2612170007"});
    AcceptBatchDialog();
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1923, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/signedRZSOrderReceipt"));
    EXPECT_EQ(SentIds("/api/signedRZSOrderReceipt"), (std::vector<std::string>{"61001"}));
    const SentItems sent = ItemsSentTo("/api/signedRZSOrderReceipt");
    ASSERT_EQ(sent.size(), 1u);
    // The whole list is compared, so both the set of fields and their order are fixed. The signer
    // fields are sent even when they are empty, and the remark, date and receipt number are the
    // ones AcceptBatchDialog filled in.
    EXPECT_EQ(sent[0],
              (std::vector<std::string>{"department_id=12", "number_of_op=2", "op_date=2026-12-18 10:00:00",
                                        "receipt_signer=", "receipt_signer_idnumber=", "remark=batch",
                                        "receipt_number=R88", "id=61001"}));
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.mode, 1);

    // The service's answer moved the first row to "signed": cancel sign on the same ticks asks
    // first and sends both signed rows, not the returned one.
    AnswerQuestion(true);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1924, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/unsignedRZSOrderReceipt"));
    EXPECT_EQ(questions.back(), "您确认要进行批量【取消】回单【签收】吗？");
    EXPECT_EQ(SentIds("/api/unsignedRZSOrderReceipt"), (std::vector<std::string>{"61001", "61003"}));
}

TEST_F(ReceiptList, ASignersIdentityNumberGoesOnlyWithTheSigningItWasTypedFor)
{
    tms.Grant("rz_s_order_receipt_signed");
    tms.Grant("rz_s_order_receipt_recved");
    tms.Grant("rz_s_order_receipt_unrecved");
    tms.Grant("rz_s_order_receipt_unsigned");
    auto page = OpenReceiptPage();
    // One receipt signed alone, with the signer's identity number typed in the signing dialog.
    RegisterDialogCreator("CReceiptSignedDlg", [](const DialogOpenArgs& args) {
        auto dialog = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*dialog, args);
        dialog->m_record.SetValue("receipt_signer", "张海燕");
        dialog->m_record.SetValue("receipt_signer_idnumber", "330106199001011234");
        dialog->m_record.SetValue("number_of_op", "1");
        return std::unique_ptr<CMyDialog>(std::move(dialog));
    });
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    // With no ticks the sign command takes the current row and opens CReceiptSignedDlg. With ticks
    // the same command opens CReceiptBatchRecvDlg, so this line decides which of the two dialogs
    // is used.
    TickRows(*page, {});
    Current(*page, "HZ2612170001");
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1923, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/signedRZSOrderReceipt"));
    const SentItems signedItems = ItemsSentTo("/api/signedRZSOrderReceipt");
    ASSERT_EQ(signedItems.size(), 1u);
    // The number must really have gone out with the first signing. Without this check, its absence
    // from the later posts would prove nothing.
    EXPECT_NE(
        std::find(signedItems[0].begin(), signedItems[0].end(), "receipt_signer_idnumber=330106199001011234"),
        signedItems[0].end());

    // The next action, on ticked rows and its own dialog, sends no signer of the first.
    EXPECT_TRUE(WaitUntilDone());
    TickRows(*page, {"HZ2612170001"});
    AcceptBatchDialog();
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1925, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/recvedRZSOrderReceipt"));
    for (const auto& item : ItemsSentTo("/api/recvedRZSOrderReceipt")) {
        // The text ends at the equals sign and is compared as a whole, so the field must be
        // present and empty. A field that is left out fails just as one with a leftover number
        // does.
        EXPECT_NE(std::find(item.begin(), item.end(), "receipt_signer_idnumber="), item.end());
        EXPECT_NE(std::find(item.begin(), item.end(), "receipt_signer="), item.end());
    }
    // Nor does the cancel of the current row.
    TickRows(*page, {});
    Current(*page, "HZ2612170001");
    // No answer is queued here: cancelling on the current row is expected to post without asking.
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1926, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/unrecvedRZSOrderReceipt"));
    for (const auto& item : ItemsSentTo("/api/unrecvedRZSOrderReceipt"))
        EXPECT_NE(std::find(item.begin(), item.end(), "receipt_signer_idnumber="), item.end());
}

// After one receipt is signed with its signer's identity number, a batch and an undo on other
// receipts start from cleared values: none of their rows carries the first signer or number.
TEST_F(ReceiptList, ABatchAndAnUndoOnOtherReceiptsCarryNoEarlierSigner)
{
    tms.Grant("rz_s_order_receipt_signed");
    tms.Grant("rz_s_order_receipt_recved");
    tms.Grant("rz_s_order_receipt_unrecved");
    tms.Grant("rz_s_order_receipt_unsigned");
    auto page = OpenReceiptPage();
    RegisterDialogCreator("CReceiptSignedDlg", [](const DialogOpenArgs& args) {
        auto dialog = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*dialog, args);
        dialog->m_record.SetValue("receipt_signer", "张海燕");
        dialog->m_record.SetValue("receipt_signer_idnumber", "330106199001011234");
        dialog->m_record.SetValue("number_of_op", "1");
        return std::unique_ptr<CMyDialog>(std::move(dialog));
    });
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    TickRows(*page, {});
    Current(*page, "HZ2612170001");
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1923, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/signedRZSOrderReceipt"));
    EXPECT_TRUE(WaitUntilDone());

    // Every field is searched for the number and the name as substrings, so a signer carried under
    // an unexpected field name is caught too. The name is converted from GBK first because the
    // recorded fields are UTF-8; the unconverted bytes would never match.
    const auto carriesNoSigner = [](const SentItems& items) {
        for (const auto& item : items) {
            for (const std::string& field : item) {
                EXPECT_EQ(field.find("330106199001011234"), std::string::npos) << field;
                EXPECT_EQ(field.find(platform::GbkToUtf8String("张海燕")), std::string::npos) << field;
            }
        }
    };
    // 收回 of the ticked other receipts, through its own dialog (61003 stays signed for the undo
    // below: a received receipt is no longer signed, and the service refuses to unsign it).
    TickRows(*page, {"HZ2612170004", "HZ2612170005"});
    AcceptBatchDialog();
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1925, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/recvedRZSOrderReceipt"));
    const std::vector<std::string> received = SentIds("/api/recvedRZSOrderReceipt");
    // The check for leftover signers passes on an empty list, so there must be at least one posted
    // row before it means anything. The first receipt, 61001, must not be among them, since it is
    // no longer ticked.
    ASSERT_FALSE(received.empty());
    EXPECT_EQ(std::find(received.begin(), received.end(), "61001"), received.end());
    carriesNoSigner(ItemsSentTo("/api/recvedRZSOrderReceipt"));

    // 取消签收 of another signed receipt, the current row.
    EXPECT_TRUE(WaitUntilDone());
    TickRows(*page, {});
    Current(*page, "HZ2612170003");
    AnswerQuestion(true);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1924, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/unsignedRZSOrderReceipt"));
    // The exact list shows two things: the undo took the current row only, and there is a posted
    // row for the signer check below to look at.
    EXPECT_EQ(SentIds("/api/unsignedRZSOrderReceipt"), (std::vector<std::string>{"61003"}));
    carriesNoSigner(ItemsSentTo("/api/unsignedRZSOrderReceipt"));
}

// With the log at its most talkative, a signing whose reply echoes the signer leaves the
// signer's identity number out of tavo.log, while the request itself is logged.
TEST_F(ReceiptList, ASignersIdentityNumberIsNeverWrittenToTheLog)
{
    TempDir logFolder;
    // The threshold is shared by the whole program, so its old value is kept and put back after
    // the log is closed.
    const int threshold = LogThreshold.load();
    LogThreshold = 4;
    ASSERT_EQ(theLog.Open(logFolder.File("tavo.log").c_str()), 0);
    tms.Grant("rz_s_order_receipt_signed");
    auto page = OpenReceiptPage();
    RegisterDialogCreator("CReceiptSignedDlg", [](const DialogOpenArgs& args) {
        auto dialog = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*dialog, args);
        dialog->m_record.SetValue("receipt_signer", "张海燕");
        dialog->m_record.SetValue("receipt_signer_idnumber", "330106199001011234");
        dialog->m_record.SetValue("number_of_op", "1");
        return std::unique_ptr<CMyDialog>(std::move(dialog));
    });
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    TickRows(*page, {});
    Current(*page, "HZ2612170001");
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1923, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/signedRZSOrderReceipt"));
    const SentItems sent = ItemsSentTo("/api/signedRZSOrderReceipt");
    ASSERT_EQ(sent.size(), 1u);
    // The number was part of the request, so it had a real chance to reach the log.
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "receipt_signer_idnumber=330106199001011234"),
              sent[0].end());
    // The echoed row reached the grid, so its reply was read and logged.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            const CRZTable* row = page->GetMainListControl()->GetItemData(Row(*page, "HZ2612170001"));
            return row != nullptr && row->GetValue("receipt_state") == "signed";
        },
        5000));
    // Work still running could write more lines, so it is finished first. The log is then closed
    // before the file is read, so that the text searched below is complete.
    EXPECT_TRUE(WaitUntilDone());
    theLog.Close();
    LogThreshold = threshold;
    std::ifstream in(logFolder.File("tavo.log"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    // The request's path must be in the log; otherwise an empty or unwritten log would satisfy the
    // check for the number. If that check fails, the message shows only the first 4000 characters.
    EXPECT_NE(log.find("/api/signedRZSOrderReceipt"), std::string::npos);
    EXPECT_EQ(log.find("330106199001011234"), std::string::npos) << log.substr(0, 4000);
}

TEST_F(ReceiptList, ATickedRowWithoutAProperIdDropsTheWholeBatch)
{
    auto page = OpenReceiptPage();
    // Both rows are ticked while their ids are still good, and the second id is emptied afterwards
    // in the grid's own record. The first row could be signed on its own, yet it must not be sent
    // either: one bad id stops the whole batch.
    TickRows(*page, {"HZ2612170001", "HZ2612170003"});
    page->GetMainListControl()->GetItemData(Row(*page, "HZ2612170003"))->SetValue("id", "");
    // Both batch routes are called directly, so neither the toolbar nor a command's check of
    // rights can be what stops the posts.
    page->VerifyReceipts(0);
    page->RunBatchAction(CRZReceiptMgSubDlg::kSign, 0);
    // Posts may leave after the calls have returned, so the work is finished before checking that
    // none was made.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/verifyRZSOrderReceipt").empty());
    EXPECT_TRUE(fake.CallsTo("/api/signedRZSOrderReceipt").empty());
}

TEST_F(ReceiptList, CancelOfTheCurrentRowGoesWithoutQuestionOrFilter)
{
    auto page = OpenReceiptPage();
    Current(*page, "HZ2612170004");
    // Cancel hand-in of a ticked row is not admitted without the distribution-centre flag...
    TickRows(*page, {"HZ2612170004"});
    // A yes is ready in case the page asks, so that the missing post is due to the row being
    // filtered out and not to a declined question.
    AnswerQuestion(true);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1365, BN_CLICKED), 0);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/unhandedReceipt").empty());
    // ...but the current row alone goes as it is.
    TickRows(*page, {});
    page->SendMessage(WM_COMMAND, MAKEWPARAM(1365, BN_CLICKED), 0);
    ASSERT_TRUE(AwaitPost("/api/unhandedReceipt"));
    EXPECT_EQ(SentIds("/api/unhandedReceipt"), (std::vector<std::string>{"61004"}));
}

TEST_F(ReceiptList, PathsFollowTheReceiptKindAndTheDistributionCentreFlag)
{
    auto page = OpenReceiptPage();
    struct PathCase {
        const char* kind;
        int centre;
        int action;
        int undo;
        const char* path;
    };
    // The centre flag does not move every action: signing switches from the RZS to the DCS path,
    // but receiving stays on the RZS path with the flag set, and sending uses the DCS path without
    // it. An empty path means that this kind of receipt has no such action.
    const PathCase cases[] = {
        {"rz_receipt", 0, CRZReceiptMgSubDlg::kSign, 0, "/api/signedRZSOrderReceipt"},
        {"rz_receipt", 1, CRZReceiptMgSubDlg::kSign, 0, "/api/signedDCSOrderReceipt"},
        {"rz_receipt", 1, CRZReceiptMgSubDlg::kSign, 1, "/api/unsignedDCSOrderReceipt"},
        {"rz_receipt", 1, CRZReceiptMgSubDlg::kReceive, 0, "/api/recvedRZSOrderReceipt"},
        {"rz_receipt", 0, CRZReceiptMgSubDlg::kSend, 0, "/api/sentDCSOrderReceipt"},
        {"rz_receipt", 0, CRZReceiptMgSubDlg::kHandIn, 1, "/api/unhandedReceipt"},
        {"t_receipt", 0, CRZReceiptMgSubDlg::kSend, 0, ""},
        {"transfer", 0, CRZReceiptMgSubDlg::kReturn, 0, ""},
        {"disp_receipt", 0, CRZReceiptMgSubDlg::kHandIn, 0, ""},
        {"disp_receipt", 0, CRZReceiptMgSubDlg::kSignSend, 1, "/api/unsignedSentDispatchReceipt"},
    };
    for (const PathCase& c : cases) {
        // The kind and the flag are changed on one open page between calls, so the path has to be
        // worked out from their present values each time. With flag 1, sign and undo 1 the result
        // is "/api/unsignedDCSOrderReceipt".
        page->m_attachmentType = c.kind;
        page->m_dcMode = c.centre;
        EXPECT_EQ(page->ReceiptActionPath(c.action, c.undo), c.path) << c.kind << " " << c.action;
    }
}

TEST_F(ReceiptList, EligibilityFollowsTheReceiptStates)
{
    auto page = OpenReceiptPage();
    using R = CRZReceiptMgSubDlg;
    struct EligibleCase {
        const char* state;
        int centre;
        int action;
        int undo;
        bool admitted;
    };
    // An undo of 1 asks whether the action may be cancelled. The same state can give different
    // answers by mode: a signed receipt may be received at a branch but not at a centre, and a
    // hand-in may be cancelled only with the centre flag. This filter is not the button rule: it
    // admits cancelling receipt of a signed row, for which the toolbar test expects 1926 disabled.
    const EligibleCase cases[] = {
        {"", 0, R::kSign, 0, true},           {"waiting", 0, R::kSign, 1, false},
        {"signed", 0, R::kReceive, 0, true},  {"signed", 0, R::kReceive, 1, true},
        {"signed", 1, R::kReceive, 0, false}, {"handin", 0, R::kHandIn, 1, false},
        {"handin", 1, R::kHandIn, 1, true},   {"sent", 1, R::kSignSend, 1, true},
        {"sent", 0, R::kSend, 1, false},      {"recved", 0, R::kReturn, 0, true},
        {"returned", 0, R::kReturn, 1, true}, {"returned", 0, R::kSign, 0, false},
    };
    for (const EligibleCase& c : cases) {
        // The record holds nothing but the state, so the verdict depends only on the state, the
        // mode, the action and the undo flag.
        CRZTable record;
        record.SetValue("receipt_state", c.state);
        page->m_dcMode = c.centre;
        EXPECT_EQ(page->IsRowEligible(&record, c.action, c.undo), c.admitted)
            << c.state << " " << c.action << " " << c.undo << " " << c.centre;
    }
}

TEST_F(ReceiptList, TheQueryTypeNamesThePartsTheGridShows)
{
    auto page = OpenReceiptPage();
    CAPPParamItem params;
    // The stored type is emptied so that the answer comes from the columns of the grid.
    page->m_queryType = "";
    page->AddQueryType(&params);
    // The grid shows collection and fee columns of the waybill, and no transport columns.
    const std::string sent = params.GetChildValue("rz_query_type");
    EXPECT_EQ(sent.find("transport"), std::string::npos);
    CControlItem* list = page->FindItem("receipt_mg_table");
    ASSERT_NE(list, nullptr);
    (void)list->AddItem("t_number", "车次", "", "string", "", 16);
    // The dispatch part is asked for after two changes: a column named t_number in the list and
    // this business kind. A fresh parameter set is used, so nothing of the first answer can be
    // left in it.
    tms.businessKind = "IWD";
    CAPPParamItem again;
    page->AddQueryType(&again);
    const std::string withDispatch = again.GetChildValue("rz_query_type");
    // The word has eight letters, so the last eight characters are compared: the dispatch part
    // must come at the end of the type, not just somewhere in it.
    EXPECT_EQ(withDispatch.substr(withDispatch.size() - 8), "dispatch");
}

// The sample environment with the service's own address, which uploads go to without a file host.
class ReceiptUploadEnvironment : public TmsEnvironment
{
  public:
    // The upload address expected below is this text followed by "/api/uploadfile".
    CString GetServerAddress() const override { return "http://10.0.0.5:8080"; }
};

TEST_F(ReceiptList, PictureCommandsOpenTheCameraTheSourceDialogAndTheFolderUpload)
{
    ReceiptUploadEnvironment withServer;
    // The replacement environment gets the fixture's client, so the page's requests still reach
    // the fake service. It has to be in place before the page is opened.
    withServer.client = &client;
    InstallDialogEnvironment(&withServer);
    // Settings are kept under the test's own folder, so no receipt source is stored yet and the
    // first picture command takes source 0.
    platform::SetConfigFolder(store.File("config/"));
    RegisterFormTemplate(447);
    RecordDialogs({"CRZHighSpeedScannerDlg", "CSetReceiptSourceDlg", "CBatchUploadFileDlg"});
    auto page = OpenReceiptPage();
    Current(*page, "HZ2612170004");

    // Source 0 (nothing stored): the camera window on the current row, with the page's type.
    EXPECT_EQ(page->OnCommandId(0, 1346), 1);
    ASSERT_EQ(OpenedNames(), (std::vector<std::string>{"CRZHighSpeedScannerDlg"}));
    // The camera window does not block: the command has returned, no modal answer was queued, and
    // the window still exists. That is what lets it follow the list while the user moves through
    // the rows.
    CMyDialog* camera = opened[0].dialog;
    EXPECT_NE(camera->GetSafeHwnd(), nullptr);
    EXPECT_EQ(opened[0].args.GetField("number"), "HZ2612170004");
    EXPECT_EQ(opened[0].args.GetField("attachment_type"), "rz_receipt");
    // It follows the page's current row.
    Current(*page, "HZ2612170001");
    // The page is told of the change by a direct call with the list's id, and it passes the new
    // row on to the camera's record.
    page->OnItemChanged(0, page->FindItem(page->m_mainListName)->id);
    EXPECT_EQ(camera->m_record.GetValue("number"), "HZ2612170001");

    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    EXPECT_EQ(page->OnCommandId(0, 1353), 1);
    EXPECT_EQ(OpenedNames().back(), "CSetReceiptSourceDlg");

    // Source 1: the menu; 批量上传 asks for a folder and uploads it by waybill numbers.
    ASSERT_TRUE(WriteUserSettingDword("Settings", "receipt_source", 1));
    // All three answers are queued before the command, in the order the page asks: the menu
    // choice, the folder, then the upload dialog, which is closed with OK.
    platform::test::PushMenuAnswer(33164);
    platform::test::PushFileAnswer({store.File("")});
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    page->OnCommandId(0, 1346);
    // The upload dialog can open after the command has returned, so messages are pumped until it
    // is the last one opened, for up to twenty seconds.
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return OpenedNames().back() == "CBatchUploadFileDlg"; }, 20000))
        << OpenedNames().back();
    const DialogOpenArgs& upload = opened.back().args;
    EXPECT_EQ(upload.GetField("folder"), CString(store.File("").c_str()));
    EXPECT_EQ(upload.GetField("attachment_type"), "rz_receipt");
    // The upload is not tied to the current row: no order id is passed, and the files are to be
    // matched by waybill number.
    EXPECT_FALSE(upload.HasField("order_id"));
    EXPECT_EQ(upload.GetField("upload_url"), "http://10.0.0.5:8080/api/uploadfile");
    EXPECT_EQ(upload.GetField("file_kind"), "image");
    // The page is closed while its environment is still installed. The fixture's environment must
    // be put back before the test returns, because the replacement is a local object and the
    // installed pointer would outlive it.
    page->DestroyWindow();
    platform::SetConfigFolder("");
    InstallDialogEnvironment(&tms);
}
