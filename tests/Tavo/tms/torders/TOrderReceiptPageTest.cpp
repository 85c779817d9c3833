// The T-order receipt list against the stand-in: its buttons by right and by the receipt states
// of the considered rows, the steps in sequence with what each request carries, the single
// receipt found again after its dialog, verification by the rows' verified flag, and a signer's
// identity number kept out of the log.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/tms/torders/RZTMSTOrderReceiptMgSubDlg.h"
#include "src/system/Log.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{

constexpr int kTReceiptRows = 14;
constexpr const char* kEveryTReceiptRight[] = {
    "t_receipt_signed",   "t_receipt_unsigned", "t_receipt_recved",
    "t_receipt_unrecved", "t_receipt_returned", "t_receipt_unreturned",
    "t_receipt_verify",   "t_receipt_unverify", "t_receipt_upload"};

class TOrderReceiptPageTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "7";
    }
    void GrantEvery()
    {
        for (const char* right : kEveryTReceiptRight)
            env.Grant(right);
    }
    std::unique_ptr<CRZTMSTOrderReceiptMgSubDlg> OpenReceipts()
    {
        auto page = std::make_unique<CRZTMSTOrderReceiptMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl() &&
                       page->GetMainListControl()->GetItemCount() == kTReceiptRows;
            },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static int Row(CRZTMSTOrderReceiptMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId);
                record && record->GetValue("order_number") == number)
                return rowId;
        }
        ADD_FAILURE() << "no row " << number;
        return 0;
    }
    static void TickRows(CRZTMSTOrderReceiptMgSubDlg& page, const std::vector<const char*>& numbers)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* number : numbers)
            grid->SetCheck(Row(page, number), 0, 1);
        page.UpdateButtons();
    }
    static void Current(CRZTMSTOrderReceiptMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->SetCurSel(grid->GetRowIndex(Row(page, number)));
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static std::string State(CRZTMSTOrderReceiptMgSubDlg& page, int id)
    {
        CControlItem* button = page.FindItemById(id);
        if (button == nullptr || button->window == nullptr)
            return "absent";
        return button->window->IsWindowEnabled() ? "on" : "off";
    }
    std::vector<std::string> SentIds(const std::string& path)
    {
        std::vector<std::string> ids;
        for (const auto& item : ItemsSentTo(path))
            for (const std::string& field : item)
                if (field.rfind("id=", 0) == 0)
                    ids.push_back(field.substr(3));
        return ids;
    }
    // The dialog of the next step ends with OK and these values; during its run, during runs.
    void ConfirmDialog(const char* name, std::vector<std::pair<const char*, const char*>> values,
                       std::function<void()> during = {})
    {
        recorded.emplace_back(name);
        RegisterDialogCreator(name, [this, name, values](const DialogOpenArgs& args) {
            auto dialog = std::make_unique<CRecordingEditor>();
            ApplyDialogOpenArgs(*dialog, args);
            for (const auto& [field, value] : values)
                dialog->m_record.SetValue(field, value);
            opened.push_back({name, args, dialog.get()});
            return std::unique_ptr<CMyDialog>(std::move(dialog));
        });
        platform::test::PushModalAction([during](HWND box) {
            if (during)
                during();
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }
    void Press(CRZTMSTOrderReceiptMgSubDlg& page, int id)
    {
        page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }
};

} // namespace

TEST_F(TOrderReceiptPageTest, AsksForTheReceiptsWithTheirPartsAndShowsTheReceiptColumns)
{
    auto page = OpenReceipts();
    const auto calls = fake.CallsTo("/api/queryTReceipt");
    ASSERT_FALSE(calls.empty());
    EXPECT_NE(calls.front().json.find(R"("rz_query_type":"goods|receipt)"), std::string::npos)
        << calls.front().json;
    CMyListCtrl* grid = page->GetMainListControl();
    for (const char* column :
         {"order_time", "receipt_state", "number_of_signed", "receipt_signer", "consignee_name"})
        EXPECT_NE(grid->FindColumnByName(column), nullptr) << column;
    // The grid is read-only: receipts change only through their steps.
    EXPECT_EQ(page->FindItem(CRZTMSTOrderReceiptMgSubDlg::kMainList)->state & 0x4, 0u);
}

TEST_F(TOrderReceiptPageTest, ShowsTheStepsTheUserMayTakeAndAlwaysTheReceiptSource)
{
    struct RightCase {
        std::vector<const char*> rights;
        std::vector<int> shown;
        std::vector<int> absent;
    };
    const RightCase cases[] = {
        {{}, {1353}, {1923, 1924, 1925, 1926, 1927, 1928, 1548, 1544, 1346}},
        {{"t_receipt_recved", "t_receipt_upload"}, {1925, 1346, 1353}, {1923, 1926}},
    };
    for (const RightCase& c : cases) {
        env.rights.children.clear();
        for (const char* right : c.rights)
            env.Grant(right);
        auto page = OpenReceipts();
        for (int id : c.shown)
            EXPECT_NE(State(*page, id), "absent") << id;
        for (int id : c.absent)
            EXPECT_EQ(State(*page, id), "absent") << id;
        page->DestroyWindow();
    }
}

TEST_F(TOrderReceiptPageTest, ButtonsFollowTheReceiptStatesOfTheConsideredRows)
{
    GrantEvery();
    auto page = OpenReceipts();
    struct ButtonCase {
        std::vector<const char*> ticked;
        const char* current;
        std::vector<int> on;
        std::vector<int> off;
    };
    const ButtonCase cases[] = {
        // A waiting current row: of the steps, only 签收.
        {{}, "TO2612100101", {1923, 1346}, {1924, 1925, 1926, 1927, 1928}},
        // No receipt state counts as waiting.
        {{}, "TO2612100102", {1923}, {1924, 1925}},
        {{"TO2612100101", "TO2612100103", "TO2612100104"}, nullptr, {1923, 1924, 1925, 1926, 1927}, {1928}},
        // A verified receipt enables no step by itself.
        {{"TO2612110107"}, nullptr, {1346}, {1923, 1924, 1925, 1926, 1927, 1928}},
        // 审核 wants an order in the state "o"; 取消审核 a verified order.
        {{}, "TO2612100105", {1548}, {1544}},
        {{}, "TO2612110106", {1548, 1544}, {}},
        {{}, "TO2612100101", {}, {1548, 1544}},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.current != nullptr ? c.current : c.ticked.front());
        TickRows(*page, {});
        if (c.current != nullptr)
            Current(*page, c.current);
        TickRows(*page, c.ticked);
        for (int id : c.on)
            EXPECT_EQ(State(*page, id), "on") << id;
        for (int id : c.off)
            EXPECT_EQ(State(*page, id), "off") << id;
    }
}

TEST_F(TOrderReceiptPageTest, StepsInSequenceSendOnlyWhatTheirOwnDialogAskedFor)
{
    GrantEvery();
    auto page = OpenReceipts();
    // 签收 of the current waiting row, with the signer's identity number typed in.
    Current(*page, "TO2612100101");
    ConfirmDialog("CReceiptSignedDlg", {{"receipt_signer", "张海燕"},
                                        {"receipt_signer_idnumber", "330106199001011234"},
                                        {"receipt_number", "HD-001"},
                                        {"op_date", "2026-12-20 09:00:00"},
                                        {"number_of_op", ""},
                                        {"remark", "客户签字"}});
    Press(*page, 1923);
    ASSERT_TRUE(AwaitPost("/api/signedTReceipt"));
    SentItems sent = ItemsSentTo("/api/signedTReceipt");
    ASSERT_EQ(sent.size(), 1u);
    // A count left empty sends the order's own receipt count.
    EXPECT_EQ(sent[0],
              (std::vector<std::string>{"department_id=7", "number_of_op=2", "op_date=2026-12-20 09:00:00",
                                        "receipt_signer=张海燕", "receipt_signer_idnumber=330106199001011234",
                                        "remark=客户签字", "receipt_number=HD-001", "id=88101"}));
    EXPECT_EQ(opened.back().args.width, 600);

    // 回单收回 on ticked waiting, signed and recved rows: the batch dialog's remark and date,
    // no signer, and only the rows the step admits.
    TickRows(*page, {"TO2612100102", "TO2612100103", "TO2612100104"});
    ConfirmDialog("CReceiptBatchRecvDlg", {{"remark", "司机带回"}, {"op_date", "2026-12-21 10:00:00"}});
    Press(*page, 1925);
    ASSERT_TRUE(AwaitPost("/api/recvedTReceipt"));
    EXPECT_EQ(SentIds("/api/recvedTReceipt"), (std::vector<std::string>{"88102", "88103"}));
    for (const auto& item : ItemsSentTo("/api/recvedTReceipt")) {
        EXPECT_NE(std::find(item.begin(), item.end(), "receipt_signer_idnumber="), item.end());
        EXPECT_NE(std::find(item.begin(), item.end(), "receipt_signer="), item.end());
        EXPECT_NE(std::find(item.begin(), item.end(), "remark=司机带回"), item.end());
    }
    EXPECT_EQ(opened.back().args.width, 400);

    // 取消收回 on the same ticks asks, then sends only what was taken back: now all three.
    questions.clear();
    AnswerQuestion(true);
    Press(*page, 1926);
    ASSERT_TRUE(AwaitPost("/api/unrecvedTReceipt"));
    EXPECT_EQ(questions, (std::vector<std::string>{"您确认要进行批量【取消】回单【收回】吗？"}));
    EXPECT_EQ(SentIds("/api/unrecvedTReceipt"), (std::vector<std::string>{"88102", "88103", "88104"}));

    // 取消签收 of the current row goes at once, with nothing of the signing before it.
    TickRows(*page, {});
    Current(*page, "TO2612100101");
    questions.clear();
    Press(*page, 1924);
    ASSERT_TRUE(AwaitPost("/api/unsignedTReceipt"));
    EXPECT_TRUE(questions.empty());
    sent = ItemsSentTo("/api/unsignedTReceipt");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (std::vector<std::string>{"department_id=7", "number_of_op=2",
                                                 "op_date=", "receipt_signer=", "receipt_signer_idnumber=",
                                                 "remark=", "receipt_number=", "id=88101"}));
}

TEST_F(TOrderReceiptPageTest, ADeclinedQuestionOrDialogSendsNothing)
{
    GrantEvery();
    auto page = OpenReceipts();
    TickRows(*page, {"TO2612100103"});
    AnswerQuestion(false);
    Press(*page, 1924);
    recorded.emplace_back("CReceiptBatchRecvDlg");
    RegisterDialogCreator("CReceiptBatchRecvDlg", [](const DialogOpenArgs& args) {
        auto dialog = std::make_unique<CRecordingEditor>();
        ApplyDialogOpenArgs(*dialog, args);
        return std::unique_ptr<CMyDialog>(std::move(dialog));
    });
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
    Press(*page, 1925);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/unsignedTReceipt").empty());
    EXPECT_TRUE(fake.CallsTo("/api/recvedTReceipt").empty());
}

TEST_F(TOrderReceiptPageTest, TheSingleReceiptIsFoundAgainByItsIdAfterItsDialog)
{
    GrantEvery();
    auto page = OpenReceipts();
    CMyListCtrl* grid = page->GetMainListControl();
    // The list is queried again while the dialog is open, with the filter as it stands; the
    // dialog ends only once the refill has replaced every record (each old one carries a mark).
    const auto requery = [&](const char* number, int rows) {
        return [&page, grid, number, rows] {
            for (int pos = 0; pos < grid->GetItemCount(); ++pos)
                if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos)))
                    record->SetValue("before_refill", "1");
            page->SetItemValue(page->m_queryContainerName, "order_number", number);
            page->OnCommandId(0, 1978);
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] {
                    if (grid->GetItemCount() != rows)
                        return false;
                    for (int pos = 0; pos < rows; ++pos)
                        if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
                            record == nullptr || record->GetValue("before_refill") == "1")
                            return false;
                    return true;
                },
                10000));
        };
    };
    // Every record is a new one after the refill: the step goes for the row of the same id.
    Current(*page, "TO2612100101");
    ConfirmDialog("CReceiptSignedDlg", {{"receipt_number", "HD-002"}}, requery("", kTReceiptRows));
    Press(*page, 1923);
    ASSERT_TRUE(AwaitPost("/api/signedTReceipt"));
    SentItems sent = ItemsSentTo("/api/signedTReceipt");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].back(), "id=88101");
    EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), "receipt_number=HD-002"), sent[0].end());

    // The row is gone by the time the dialog ends: nothing is sent for it.
    Current(*page, "TO2612110110");
    ConfirmDialog("CReceiptSignedDlg", {{"receipt_number", "HD-003"}}, requery("TO2612100101", 1));
    Press(*page, 1923);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(grid->GetItemCount(), 1);
    EXPECT_EQ(fake.CallsTo("/api/signedTReceipt").size(), 1u);
}

TEST_F(TOrderReceiptPageTest, VerificationOfTickedRowsChoosesByTheVerifiedFlag)
{
    GrantEvery();
    auto page = OpenReceipts();
    // 88106 is verified, 88105 is not.
    TickRows(*page, {"TO2612100105", "TO2612110106"});
    Press(*page, 1548);
    ASSERT_TRUE(AwaitPost("/api/verifyTReceipt"));
    EXPECT_EQ(SentIds("/api/verifyTReceipt"), (std::vector<std::string>{"88105"}));
    TickRows(*page, {"TO2612100105", "TO2612110106"});
    Press(*page, 1544);
    ASSERT_TRUE(AwaitPost("/api/unverifyTReceipt"));
    // The answer verified 88105 meanwhile: both go back.
    EXPECT_EQ(SentIds("/api/unverifyTReceipt"), (std::vector<std::string>{"88105", "88106"}));
}

TEST_F(TOrderReceiptPageTest, ASignersIdentityNumberIsSentButNeverLogged)
{
    GrantEvery();
    TempDir folder;
    const std::string path = folder.Path() + "/tavo.log";
    const int threshold = LogThreshold.load();
    LogThreshold = 4;
    ASSERT_EQ(theLog.Open(path.c_str()), 0);
    auto page = OpenReceipts();
    Current(*page, "TO2612100101");
    ConfirmDialog("CReceiptSignedDlg", {{"receipt_signer", "张海燕"},
                                        {"receipt_signer_idnumber", "330106199001011234"},
                                        {"receipt_number", "HD-001"},
                                        {"op_date", "2026-12-20 09:00:00"},
                                        {"number_of_op", "2"},
                                        {"remark", "客户签字"}});
    Press(*page, 1923);
    ASSERT_TRUE(AwaitPost("/api/signedTReceipt"));
    // The next step on the same row, and the reply of both, go through the log too.
    questions.clear();
    Press(*page, 1924);
    ASSERT_TRUE(AwaitPost("/api/unsignedTReceipt"));
    EXPECT_TRUE(WaitUntilDone());
    theLog.Close();
    LogThreshold = threshold;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(fake.CallsTo("/api/signedTReceipt").front().json.find("330106199001011234"), std::string::npos);
    EXPECT_NE(text.str().find("signedTReceipt"), std::string::npos) << text.str();
    EXPECT_EQ(text.str().find("330106199001011234"), std::string::npos) << text.str();
    // Nor any shorter run of it that a log line could cut it to.
    EXPECT_EQ(text.str().find("19900101"), std::string::npos) << text.str();
}
