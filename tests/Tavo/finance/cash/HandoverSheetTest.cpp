// The cash hand-over sheet against the fake service's book: a new sheet's receipts and their
// exact total, saved rows told from fresh ones by where they came from (only the sheet's own
// detail rows send an "id"), mixed removal, an update that always carries its rows, the buttons
// by state and user, the 4000-row cap, the close posted once whatever becomes of its reply, the
// row colours and the print page.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/cash/RZHandoverDlg.h"
#include "Tavo/finance/cash/RZHandoverMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceCashChain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

// The receipt picker as the sheet opens it: what it was told, and the receipts it hands back.
class RecordingReceiptPicker : public CRZBaseDlg
{
  public:
    RecordingReceiptPicker() : CRZBaseDlg(kEmptyTemplate, nullptr) {}
    // The picked receipts are a member of the dialog, so they can still be read through this
    // override after EndDialog, for as long as the dialog object lives.
    CRZTableContainer* GetMainTableContainer() override { return &chosen; }
    CRZTableContainer chosen;
};

// The write-off information form: the values it hands back in its record.
class FilledWriteOffForm : public CRZBaseDlg
{
  public:
    FilledWriteOffForm() : CRZBaseDlg(kEmptyTemplate, nullptr) {}
};

using Fields = std::map<std::string, std::string>;

// Boxes are answered from a queue of modal actions, so an answer must be queued before the command
// that opens its box. A command that may open fewer boxes than were queued for is followed by
// ClearModalScript, which keeps leftovers from answering a later box.
class HandoverSheetTest : public ListPageSampleTest
{
  protected:
    // The definitions are shared by the whole process and are loaded once, unless another suite
    // has already brought the cash table in.
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable("ui_cash_s_order") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        ListPageSampleTest::SetUp();
        // The sheet's fields are the program's windows: what a save sends of a combo is what it shows.
        itemWindows.Install();
    }
    void TearDown() override
    {
        // The item windows are put back before the base fixture takes its own parts down, the
        // reverse of the order in SetUp.
        itemWindows.Restore();
        // The creators registered by the tests capture the fixture or a test's local variable.
        // Replacing them with empty ones keeps a later test from calling into an object that is
        // gone.
        for (const char* name : {"CStowageAddGoodsSubDlg", "CSelectAccountSetAndVerificationInfoDlg"})
            RegisterDialogCreator(name, {});
        ListPageSampleTest::TearDown();
    }
    static void Settle() { EXPECT_TRUE(WaitUntilDone()); }

    // A new sheet (null) or a stored one, as its openers make it, with its rows in.
    std::unique_ptr<CRZHandoverDlg> OpenSheet(const char* id, size_t rows)
    {
        // Whether the sheet is new or stored must be settled before Create. The rows argument has
        // to be the exact number expected: the wait below accepts neither fewer nor more.
        auto sheet = std::make_unique<CRZHandoverDlg>(&host);
        if (id == nullptr)
            sheet->m_editNew = 1;
        else
            sheet->m_record.SetValue("id", id);
        sheet->SetDialogSize(1200, 720);
        EXPECT_TRUE(sheet->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                // The container may not exist on the first tries. A stored sheet must also show
                // its number, so that both its rows and its own fields are in; a new sheet has no
                // such number to wait for.
                CRZTableContainer* records = sheet->FindTableContainer(CRZHandoverDlg::kList);
                return records != nullptr && records->Records().size() == rows &&
                       (id == nullptr || !sheet->GetItemValue(CRZHandoverDlg::kTable, "ho_number").IsEmpty());
            },
            10000));
        Settle();
        return sheet;
    }
    // An absent button counts as disabled, so where its presence matters a test has to look it up
    // itself.
    static bool Enabled(CMyDialog& dialog, int id)
    {
        CControlItem* button = dialog.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    static std::string Value(CRZHandoverDlg& sheet, const char* name)
    {
        return sheet.GetItemValue(CRZHandoverDlg::kTable, name).str();
    }
    // An amount as shown or stored (the zeros after the point as the fee setting shows them), in
    // cents; -1 when it is no amount.
    static long long Cents(const std::string& text)
    {
        INT64 cents = 0;
        // Comparing in cents makes "388.5" and "388.50" equal, both 38850, so the tests do not
        // depend on how many zeros are shown. An empty text gives -1, not 0, so a missing amount
        // cannot pass for a total of zero.
        return !text.empty() && ParseFixedPointChecked(text.c_str(), 2, cents) ? cents : -1;
    }
    // The receiver picked in 接收人 as the user picks it: the entry that shows the name, once
    // the staff are in; the sheet keeps the entry's account.
    static void PickRecipient(CRZHandoverDlg& sheet, const char8_t* name, const char* account)
    {
        // An ASSERT that fails in here leaves only this helper; the test that called it goes on
        // with no receiver picked.
        CControlItem* recipient = sheet.FindItemIn(CRZHandoverDlg::kTable, "recipient_name");
        ASSERT_NE(recipient, nullptr);
        auto* box = dynamic_cast<CMyComboBox*>(recipient->window);
        ASSERT_NE(box, nullptr);
        // The name is turned from UTF-8 into GBK before it is looked up among the entries. The
        // lookup is repeated because the entries may arrive after the sheet is shown, and the
        // successful try also makes the selection.
        const std::string shown = platform::Utf8ToGbkString(Utf8Text(name));
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return box->SelectString(shown.c_str(), TRUE) >= 0; }, 10000))
            << "no entry " << Utf8Text(name) << " among " << box->GetCount();
        // Windows sends no CBN_SELCHANGE for a selection made by code, so the sheet is told of the
        // change by hand. Without this call it would not take over the entry's account.
        sheet.OnItemChanged(CBN_SELCHANGE, recipient->id);
        EXPECT_EQ(Value(sheet, "recipient"), account);
    }
    static CMyListCtrl* Grid(CRZHandoverDlg& sheet)
    {
        return dynamic_cast<CMyListCtrl*>(sheet.FindItem(CRZHandoverDlg::kList)->window);
    }
    // The grid row showing the receipt (by its "cash_id", else its own id).
    static int RowOfReceipt(CRZHandoverDlg& sheet, const char* cash)
    {
        CMyListCtrl* grid = Grid(sheet);
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
            // A row's "id" counts as the receipt's only while "cash_id" is empty. On a stored
            // sheet "id" is that of the detail row, such as 88001, and "cash_id" is the receipt's,
            // such as 9705.
            if (record != nullptr &&
                (record->GetValue("cash_id") == cash ||
                 (record->GetValue("cash_id").IsEmpty() && record->GetValue("id") == cash)))
                return grid->GetRowId(pos);
        }
        // The result is a row id, not a position; 0 means that the receipt is not on the sheet.
        return 0;
    }
    // The picker hands back these receipts (as mode 20 does: "cash_id", no "id").
    void PickReceipts(std::vector<Fields> receipts)
    {
        // The opening arguments are kept before they are applied, so a test can check the mode and
        // the receipts already loaded after the picker has closed.
        RegisterDialogCreator("CStowageAddGoodsSubDlg", [this](const DialogOpenArgs& args) {
            pickerArgs = args;
            auto picker = std::make_unique<RecordingReceiptPicker>();
            ApplyDialogOpenArgs(*picker, args);
            return std::unique_ptr<CMyDialog>(std::move(picker));
        });
        // The receipts are captured by value because the action runs later, when the sheet opens
        // the picker and this helper has long returned.
        platform::test::PushModalAction([receipts](HWND box) {
            // The cast is unchecked: the picker must be the next modal box to open after this
            // action was queued. A warning that came first would be treated as a picker.
            auto* picker = static_cast<RecordingReceiptPicker*>(CWnd::FromHandle(box));
            for (const Fields& fields : receipts) {
                // The record is created here and handed to the picker's container; the test does
                // not delete it.
                auto* record = new CRZTable;
                for (const auto& [name, value] : fields)
                    record->SetValue(name.c_str(), value.c_str());
                picker->chosen.AddTable(record);
            }
            picker->EndDialog(IDOK);
        });
    }
    // The write-off form comes back with these values.
    void FillWriteOff(const Fields& values)
    {
        // Only the arguments are kept, not applied to the form: the size asked for is checked from
        // them at the end of the closing test.
        RegisterDialogCreator("CSelectAccountSetAndVerificationInfoDlg", [this](const DialogOpenArgs& args) {
            writeOffArgs = args;
            return std::unique_ptr<CMyDialog>(std::make_unique<FilledWriteOffForm>());
        });
        platform::test::PushModalAction([values](HWND box) {
            // As with the picker, the cast relies on the form being the next box to open, so
            // FillWriteOff comes before CatchWarnings where a test needs both.
            auto* form = static_cast<FilledWriteOffForm*>(CWnd::FromHandle(box));
            for (const auto& [name, value] : values)
                form->m_record.SetValue(name.c_str(), value.c_str());
            form->EndDialog(IDOK);
        });
    }
    void CatchWarnings(int count)
    {
        // One action answers one box. Count is the largest number of boxes expected; what is left
        // over is cleared by the test.
        for (int i = 0; i < count; ++i)
            platform::test::PushModalAction([this](HWND box) {
                // Only a warning dialog's text is recorded. Another kind of box is still closed
                // with IDOK, so it does not block the test, but it does not add to the warnings.
                if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                    warnings.push_back(dialog->m_text.str());
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
            });
    }
    // The detail items of the last request to the path, each as its fields.
    std::vector<Fields> DetailSentTo(const std::string& path, bool* hasNode = nullptr)
    {
        // An empty result has three causes: no request, no detail node, or a node without rows.
        // hasNode tells the last two apart; it is left untouched when there was no request at all,
        // so the caller has to give it a value first.
        std::vector<Fields> lines;
        const auto calls = fake.CallsTo(path);
        if (calls.empty())
            return lines;
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        const CAPPParamItem* items = params.FindChild("items");
        const CAPPParamItem* detail = items != nullptr && !items->children.empty()
                                          ? items->children.front()->FindChild(CRZHandoverDlg::kList)
                                          : nullptr;
        if (hasNode != nullptr)
            *hasNode = detail != nullptr;
        if (detail == nullptr)
            return lines;
        for (const auto& line : detail->children) {
            Fields fields;
            // The map sorts the fields by name, so their order in the request is lost here. The
            // closing test, which checks the order, reads the request itself.
            for (const auto& field : line->children)
                fields[field->name] = field->value;
            lines.push_back(fields);
        }
        return lines;
    }
    std::map<std::string, std::string> StoredSheet(const std::string& id)
    {
        // An unknown sheet gives an empty record. The tests then read it with at(), which throws
        // on a missing field, so a sheet that was not stored fails the test instead of passing as
        // blank.
        return fake.RecordStore().Find(kCashHandOverRecords, id).value_or(FakeRecordStore::Record{});
    }

    ItemWindowsScope itemWindows;
    DialogOpenArgs pickerArgs;
    DialogOpenArgs writeOffArgs;
    // The texts pile up over a whole test; a test that counts them a second time clears them
    // first.
    std::vector<std::string> warnings;
};

// One sheet is followed through its life: new with two receipts, refused without a receiver,
// inserted, read back, given a third receipt and updated. The steps build on each other, so their
// order matters.
TEST_F(HandoverSheetTest, ANewSheetListsTheUsersWaitingReceiptsAndSavesThemByReceiptOnly)
{
    auto sheet = OpenSheet(nullptr, 2);
    const auto asked = fake.CallsTo("/api/queryRZCash");
    ASSERT_FALSE(asked.empty());
    for (const char* part : {R"("cash_status":"waiting")", R"("op":"demo")", R"("rz_query_type":"handover")"})
        EXPECT_NE(asked.back().json.find(part), std::string::npos) << part << " in " << asked.back().json;
    // 120.00 + 155.00; the draft is the user's own.
    EXPECT_EQ(Cents(Value(*sheet, "amount")), 27500);
    EXPECT_EQ(Value(*sheet, "handover_status"), "draft");
    // An unsaved sheet cannot be submitted yet; the same button is checked again, and is on, once
    // the sheet has been saved and read back.
    EXPECT_FALSE(Enabled(*sheet, kCmdHandOver));

    // The receiver is required.
    CatchWarnings(1);
    (void)sheet->OnCommandId(0, kCmdSave);
    platform::test::ClearModalScript();
    ASSERT_EQ(warnings.size(), 1U);
    EXPECT_EQ(warnings[0], std::string("【接收人:】的内容不能为空，请输入正确内容后再保存!"));
    EXPECT_TRUE(fake.CallsTo("/api/insertHandOver").empty());

    PickRecipient(*sheet, u8"赵海涛", "zhaoht");
    (void)sheet->OnCommandId(0, kCmdSave);
    // Two waits are needed: the first for the request to reach the service, the second for the
    // sheet to have handled the reply, after which its new id can be read.
    ASSERT_TRUE(AwaitPost("/api/insertHandOver"));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !sheet->IsPostInFlight(); }, 10000));
    Settle();
    // The receipts' own ids are no detail rows: each goes by its receipt only.
    const std::vector<Fields> sent = DetailSentTo("/api/insertHandOver");
    ASSERT_EQ(sent.size(), 2U);
    // The whole set of fields is compared, so an "id" sent along would fail here. The rows are
    // numbered from 1 in the order listed.
    EXPECT_EQ(sent[0], (Fields{{"cash_id", "9701"}, {"iseq", "1"}}));
    EXPECT_EQ(sent[1], (Fields{{"cash_id", "9702"}, {"iseq", "2"}}));
    // The new sheet had no id when it was sent; the one read here is the number the service gave
    // it.
    const std::string id = sheet->m_record.GetValue("id").str();
    ASSERT_TRUE(IsPositiveIntString(id)) << id;
    EXPECT_EQ(HandOverSheetReceipts(fake.RecordStore(), id), (std::vector<std::string>{"9701", "9702"}));
    EXPECT_EQ(Cents(StoredSheet(id).at("amount")), 27500);

    // Saved, the sheet reads back its own rows, and they now go by their ids; a receipt added
    // later is numbered after them.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return sheet->IsSavedRow(*Grid(*sheet)->GetItemData(RowOfReceipt(*sheet, "9701"))); }, 10000));
    EXPECT_TRUE(Enabled(*sheet, kCmdHandOver));
    (void)sheet->OnCommandId(0, kCmdModify);
    // The picker's answer is queued before the add command, because the box opens and closes
    // within that command.
    PickReceipts({{{"cash_id", "9709"}, {"cash_number", "SK2610200009"}, {"amount", "66.60"}}});
    (void)sheet->OnCommandId(0, kCmdAdd);
    platform::test::ClearModalScript();
    EXPECT_EQ(pickerArgs.mode, 20);
    // The receipts on the sheet are refused in the picker.
    EXPECT_EQ(pickerArgs.GetField("loaded_ids"), "9701,9702");
    // 275.00 on the sheet and 66.60 for the new receipt make 341.60.
    EXPECT_EQ(Cents(Value(*sheet, "amount")), 34160);
    warnings.clear();
    // No warning is expected here. Should one come, this answers it so the test does not hang, and
    // the loop below reports its text as a failure.
    CatchWarnings(1);
    PickRecipient(*sheet, u8"赵海涛", "zhaoht");
    (void)sheet->OnCommandId(0, kCmdSave);
    (void)AwaitPost("/api/updateHandOver");
    platform::test::ClearModalScript();
    for (const std::string& warning : warnings)
        ADD_FAILURE() << platform::GbkToUtf8String(warning);
    ASSERT_EQ(fake.CallsTo("/api/updateHandOver").size(), 1U)
        << fake.CallsTo("/api/insertHandOver").back().json;
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !sheet->IsPostInFlight(); }, 10000));
    const std::vector<Fields> updated = DetailSentTo("/api/updateHandOver");
    ASSERT_EQ(updated.size(), 3U);
    // Rows read back from the service carry their own id beside the receipt's. The added row,
    // third in the list, has only its receipt and the number 3, which is how the service tells
    // that it is new.
    EXPECT_TRUE(IsPositiveIntString(updated[0].at("id")));
    EXPECT_EQ(updated[0].at("cash_id"), "9701");
    EXPECT_EQ(updated[2], (Fields{{"cash_id", "9709"}, {"iseq", "3"}}));
    EXPECT_EQ(HandOverSheetReceipts(fake.RecordStore(), id),
              (std::vector<std::string>{"9701", "9702", "9709"}));
    EXPECT_EQ(Cents(StoredSheet(id).at("amount")), 34160);
    sheet->DestroyWindow();
}

TEST_F(HandoverSheetTest, EachReceiptIsRoundedBeforeItIsAddedAndAnEmptySheetTotalsZero)
{
    // 10.005 counts as 10.01, so with 20 the total is 30.01. A negative amount is taken off:
    // 1999.99 + 0.01 - 100.00 = 1900.00. With no receipts the field must show a zero, not stay
    // blank.
    const struct {
        std::vector<const char*> amounts;
        const char* total;
    } cases[] = {
        {{"10.005", "20"}, "30.01"},
        {{"0.01", "0.01", "0.01"}, "0.03"},
        {{"1999.99", "0.01", "-100.00"}, "1900.00"},
        {{}, "0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        // The handler refers to the case of this turn of the loop, so it is served anew in each
        // turn.
        fake.ServePath("/api/queryRZCash", [&c](const CAPPParamItem&) {
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* items = reply.AddArray("items");
            int id = 9901;
            for (const char* amount : c.amounts) {
                CAPPParamItem* row = items->AddObject("item");
                row->AddChild("id", std::to_string(id++));
                row->AddChild("amount", amount);
            }
            reply.AddChild("offset", "0");
            reply.AddChild("rows", std::to_string(c.amounts.size()));
            return reply.ToJson();
        });
        // For the empty case the wait is over as soon as the record container exists, since zero
        // rows are expected; it is Settle in OpenSheet that then waits for outstanding work.
        auto sheet = OpenSheet(nullptr, c.amounts.size());
        EXPECT_EQ(Cents(Value(*sheet, "amount")), Cents(c.total));
        sheet->DestroyWindow();
    }
}

TEST_F(HandoverSheetTest, MixedRemovalDropsFreshRowsAtOnceAndAsksTheServiceOnlyForTheSheetsOwnRows)
{
    // demo's draft 7301 holds 9705 (300.00) and 9706 (88.50) as detail rows 88001 and 88002.
    auto sheet = OpenSheet("7301", 2);
    EXPECT_EQ(Cents(Value(*sheet, "amount")), 38850);
    (void)sheet->OnCommandId(0, kCmdModify);
    PickReceipts({{{"cash_id", "9709"}, {"amount", "66.60"}}});
    (void)sheet->OnCommandId(0, kCmdAdd);
    platform::test::ClearModalScript();
    // The two stored receipts make 388.50; the added 66.60 brings the sheet to 455.10.
    EXPECT_EQ(Cents(Value(*sheet, "amount")), 45510);

    CMyListCtrl* grid = Grid(*sheet);
    // All three rows are ticked: two that the service knows as detail rows, and 9709, which exists
    // only in this window.
    for (const char* cash : {"9705", "9706", "9709"})
        grid->SetCheck(RowOfReceipt(*sheet, cash), 0, 1);
    // The answer is queued before the delete command, which asks its question while it runs.
    AnswerQuestion(true);
    (void)sheet->OnCommandId(0, kCmdDelete);
    platform::test::ClearModalScript();
    ASSERT_EQ(questions.size(), 1U);
    // Three rows are ticked but the question speaks of two: the fresh one is not stored anywhere,
    // so it leaves without being counted.
    EXPECT_EQ(questions[0], std::string("    您真的要删除选中的【2条】的记录吗?  删除后将不能恢复!"));
    ASSERT_TRUE(AwaitPost("/api/deleteHandOverDetail"));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !sheet->IsPostInFlight(); }, 10000));
    Settle();
    // The detail rows' own ids, under the sheet's: never the receipts'.
    const std::vector<Fields> removed = DetailSentTo("/api/deleteHandOverDetail");
    // The comparison is exact, so 9709 must not turn up in the request in any form.
    EXPECT_EQ(removed, (std::vector<Fields>{{{"id", "88001"}}, {{"id", "88002"}}}));
    EXPECT_NE(fake.CallsTo("/api/deleteHandOverDetail").back().json.find(R"("id":"7301")"),
              std::string::npos);
    EXPECT_EQ(grid->GetItemCount(), 0);
    EXPECT_TRUE(HandOverSheetReceipts(fake.RecordStore(), "7301").empty());
    // The amount follows what the sheet lists now.
    EXPECT_EQ(Cents(Value(*sheet, "amount")), 0);

    // Emptied, the sheet is saved with an empty set of rows, which the service keeps as such.
    ASSERT_TRUE(Enabled(*sheet, kCmdSave));
    PickRecipient(*sheet, u8"赵海涛", "zhaoht");
    (void)sheet->OnCommandId(0, kCmdSave);
    ASSERT_TRUE(AwaitPost("/api/updateHandOver"));
    // An empty list of rows and a missing one look the same in the returned vector. The flag shows
    // that the node was sent, and so that the request states "no rows" outright.
    bool hasNode = false;
    EXPECT_TRUE(DetailSentTo("/api/updateHandOver", &hasNode).empty());
    EXPECT_TRUE(hasNode);
    EXPECT_EQ(Cents(StoredSheet("7301").at("amount")), 0);
    sheet->DestroyWindow();
}

TEST_F(HandoverSheetTest, RowsOfANewSheetLeaveWithoutAQuestionOrARequest)
{
    // A new sheet's rows have an "id" too, but it is the receipt's. Taking it for a stored row's
    // would bring up the question and a request that this test rules out.
    auto sheet = OpenSheet(nullptr, 2);
    CMyListCtrl* grid = Grid(*sheet);
    // Ticked, then the current one alone.
    grid->SetCheck(RowOfReceipt(*sheet, "9701"), 0, 1);
    (void)sheet->OnCommandId(0, kCmdDelete);
    // 9701 has left, so position 0 is now 9702. With nothing ticked any more, the delete command
    // falls back to this current row.
    grid->SetCurSel(0);
    platform::test::ProcessEvents();
    (void)sheet->OnCommandId(0, kCmdDelete);
    Settle();
    EXPECT_EQ(grid->GetItemCount(), 0);
    // No answer was queued for a question, as none may be asked.
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fake.CallsTo("/api/deleteHandOverDetail").empty());
    EXPECT_EQ(Cents(Value(*sheet, "amount")), 0);
    sheet->DestroyWindow();
}

TEST_F(HandoverSheetTest, TheServiceTakesNoRowOfAnotherSheet)
{
    // The requests are written by hand and given straight to the service's answering function,
    // because the sheet itself does not send another sheet's rows. This pins down the service
    // rules that the other tests lean on.
    const struct {
        const char* path;
        const char* json;
        const char8_t* refusal;
    } cases[] = {
        // 88003 is 7302's row.
        {"/api/updateHandOver",
         R"({"items":[{"id":"7301","RZ_HANDOVER_DETAIL":[{"id":"88003","cash_id":"9707"}]}]})",
         u8"交接明细不属于本交接单！"},
        {"/api/deleteHandOverDetail", R"({"items":[{"id":"7301","RZ_HANDOVER_DETAIL":[{"id":"88003"}]}]})",
         u8"交接明细不属于本交接单！"},
        // A new sheet has no rows of its own yet.
        {"/api/insertHandOver",
         R"({"items":[{"id":"","RZ_HANDOVER_DETAIL":[{"id":"88001","cash_id":"9705"}]}]})",
         u8"交接明细不属于本交接单！"},
        // 9707 is on 7302.
        {"/api/insertHandOver", R"({"items":[{"id":"","RZ_HANDOVER_DETAIL":[{"cash_id":"9707"}]}]})",
         u8"收款记录已在其他交接单中！"},
    };
    for (const auto& c : cases) {
        CAPPParamItem params;
        (void)ParseJsonText(&params, c.json, static_cast<int>(std::string(c.json).size()));
        ASSERT_NE(params.FindChild("items"), nullptr) << c.json;
        // The refusal is looked for as UTF-8 text inside the whole answer, and the answer is
        // printed when it is not found.
        const std::string answer = CashChainAnswer(fake, c.path, params);
        EXPECT_NE(answer.find(Utf8Text(c.refusal)), std::string::npos) << c.path << " " << answer;
    }
    // A refused request must also change nothing: both sheets keep their receipts, and neither of
    // the refused inserts has left a new sheet behind the five.
    EXPECT_EQ(HandOverSheetReceipts(fake.RecordStore(), "7301"), (std::vector<std::string>{"9705", "9706"}));
    EXPECT_EQ(HandOverSheetReceipts(fake.RecordStore(), "7302"), (std::vector<std::string>{"9707"}));
    EXPECT_EQ(fake.RecordStore().Query(kCashHandOverRecords, {}).size(), 5U);
}

TEST_F(HandoverSheetTest, TheButtonsFollowTheSheetsStateAndWhetherTheUserSubmittedOrReceivesIt)
{
    // 7301 demo's draft for 赵海涛, 7302 林芳's sheet waiting for demo, 7303 closed, 7304
    // invalidated, 7305 waiting between 赵海涛 and 林芳.
    const struct {
        // Submitting goes with the draft's owner and closing with the receiver of a waiting sheet,
        // while taking back and invalidating go with its submitter. Adding follows the draft
        // alone, so it is on in both rows for 7301. On 7305 demo is neither side and is left with
        // modify only.
        const char* sheet;
        const char* user;
        bool close, modify, submit, unsubmit, invalidate, add;
    } cases[] = {
        {"7301", "demo", false, true, true, false, true, true},
        {"7301", "zhaoht", false, true, false, false, false, true},
        {"7302", "demo", true, true, false, false, false, false},
        {"7302", "linfang", false, true, false, true, true, false},
        {"7303", "demo", false, false, false, false, false, false},
        {"7304", "demo", false, false, false, false, false, false},
        {"7305", "demo", false, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        const std::string label = std::string(c.sheet) + " as " + c.user;
        SCOPED_TRACE(label);
        // The user is changed before the sheet is opened, so the sheet is loaded and its buttons
        // are set for that user.
        session.userName = c.user;
        // 7301 holds two receipts and the other sheets used here hold one; OpenSheet needs the
        // exact number.
        auto sheet = OpenSheet(c.sheet, std::string(c.sheet) == "7301" ? 2 : 1);
        sheet->UpdateButtons();
        EXPECT_EQ(Enabled(*sheet, kCmdDone), c.close) << label;
        EXPECT_EQ(Enabled(*sheet, kCmdModify), c.modify) << label;
        EXPECT_EQ(Enabled(*sheet, kCmdHandOver), c.submit) << label;
        EXPECT_EQ(Enabled(*sheet, kCmdCancelHandOver), c.unsubmit) << label;
        EXPECT_EQ(Enabled(*sheet, kCmdInvalidateForm), c.invalidate) << label;
        EXPECT_EQ(Enabled(*sheet, kCmdAdd), c.add) << label;
        // Nothing changed: nothing to save; printing and leaving always.
        EXPECT_FALSE(Enabled(*sheet, kCmdSave)) << label;
        EXPECT_TRUE(Enabled(*sheet, kCmdPrintList)) << label;
        EXPECT_TRUE(Enabled(*sheet, kCmdExit)) << label;
        sheet->DestroyWindow();
    }
}

TEST_F(HandoverSheetTest, TheListPagesButtonsFollowTheCurrentSheetAndTheUser)
{
    // All six rights are granted, so the differences between the cases come from the sheet's state
    // and the user alone.
    for (const char* right : {"rz_handover_insert", "rz_handover_submit", "rz_handover_unsubmit",
                              "rz_handover_close", "rz_handover_invalid", "rz_handover_delete"})
        session.Grant(right);
    // The list is stricter than the sheet's own window in one place: for 林芳 on 7302 invalidating
    // is off here, though it is on inside the sheet. Deleting is on only for the invalidated 7304.
    const struct {
        const char* user;
        const char* current;
        bool submit, takeBack, close, invalidate, remove;
    } cases[] = {
        {"demo", nullptr, false, false, false, false, false},
        {"demo", "7301", true, false, false, true, false},
        {"zhaoht", "7301", false, false, false, false, false},
        {"demo", "7302", false, false, true, false, false},
        {"linfang", "7302", false, true, false, false, false},
        {"linfang", "7305", false, false, true, false, false},
        {"demo", "7303", false, false, false, false, false},
        {"demo", "7304", false, false, false, false, true},
    };
    for (const auto& c : cases) {
        session.userName = c.user;
        auto page = std::make_unique<CRZHandoverMgSubDlg>(&host);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // The book holds five sheets. Selecting before all of them are listed could miss the one
        // the case is about.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 5; },
            10000));
        CMyListCtrl* grid = page->GetMainListControl();
        // Without a current sheet the loop does not run and -1 is passed on, which leaves no row
        // current.
        int at = -1;
        for (int pos = 0; c.current != nullptr && pos < grid->GetItemCount(); ++pos)
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == c.current)
                at = pos;
        grid->SetCurSel(at);
        // Pending messages from the change of row are worked off first, so that the button check
        // sees the new current row.
        platform::test::ProcessEvents();
        page->UpdateButtons();
        const std::string label = std::string(c.user) + " on " + (c.current ? c.current : "none");
        EXPECT_TRUE(Enabled(*page, kCmdNew)) << label;
        EXPECT_EQ(Enabled(*page, kCmdHandOver), c.submit) << label;
        EXPECT_EQ(Enabled(*page, kCmdTakeBack), c.takeBack) << label;
        EXPECT_EQ(Enabled(*page, kCmdDone), c.close) << label;
        EXPECT_EQ(Enabled(*page, kCmdInvalidateEntry), c.invalidate) << label;
        EXPECT_EQ(Enabled(*page, kCmdDelete), c.remove) << label;
        // Every query carries the hidden condition.
        EXPECT_NE(fake.CallsTo("/api/queryHandOver").back().json.find(R"("shipping_order_state":"waiting")"),
                  std::string::npos);
        page->DestroyWindow();
    }
}

TEST_F(HandoverSheetTest, AtTheRowCapTheTotalStillRunsWithAWarningAndTheSheetIsNotSaved)
{
    // The service holds more waiting receipts than the sheet lists: 4,100 of 1.01 each.
    fake.ServePath("/api/queryRZCash", [](const CAPPParamItem& params) {
        // The handler honours the page asked for, so the sheet has to fetch the receipts page by
        // page as it would from the real list.
        const int offset = std::atoi(params.GetChildValue("offset").c_str());
        const int rows = std::atoi(params.GetChildValue("rows").c_str());
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        int sent = 0;
        // The last page may be short: asked for 500 rows from 4000 on, this sends the 100 that
        // remain, and past 4100 it sends none.
        for (int n = offset; n < 4100 && n < offset + rows; ++n, ++sent) {
            CAPPParamItem* row = items->AddObject("item");
            row->AddChild("id", std::to_string(200000 + n));
            row->AddChild("amount", "1.01");
        }
        reply.AddChild("offset", std::to_string(offset));
        reply.AddChild("rows", std::to_string(sent));
        return reply.ToJson();
    });
    // The warning comes while the rows are loading, so its answer is queued before the sheet is
    // created.
    CatchWarnings(1);
    // OpenSheet is not used here, since this load is finished by the cap and its warning, and both
    // are waited for together below.
    auto sheet = std::make_unique<CRZHandoverDlg>(&host);
    sheet->m_editNew = 1;
    sheet->SetDialogSize(1200, 720);
    ASSERT_TRUE(sheet->Create(CRZBaseDlg::kEmptyTemplate, &host));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return sheet->IsCapped() && !warnings.empty(); }, 60000));
    platform::test::ClearModalScript();
    EXPECT_EQ(sheet->FindTableContainer(CRZHandoverDlg::kList)->Records().size(), 4000U);
    // 4000 rows of 1.01 make 4040.00. The 100 receipts past the cap are not part of the total.
    EXPECT_EQ(Cents(Value(*sheet, "amount")), 404000);
    EXPECT_FALSE(Enabled(*sheet, kCmdSave));
    warnings.clear();
    // A receiver is picked so that the refusal below cannot be the one about a missing receiver;
    // what stops the save is the cap.
    PickRecipient(*sheet, u8"赵海涛", "zhaoht");
    CatchWarnings(1);
    (void)sheet->OnCommandId(0, kCmdSave);
    platform::test::ClearModalScript();
    EXPECT_EQ(warnings.size(), 1U);
    EXPECT_TRUE(fake.CallsTo("/api/insertHandOver").empty());
    sheet->DestroyWindow();
}

TEST_F(HandoverSheetTest, AClosingIsBookedOnceWhateverBecomesOfTheReply)
{
    // In three of the cases the closing is booked but the sheet gets no usable answer, so it
    // cannot know the outcome from the reply.
    const struct {
        const char* label;
        std::optional<FakeFault> fault; // none: the service answers
        bool secondClick;
    } cases[] = {
        {"double click", std::nullopt, true},
        {"reply lost after booking", FakeFault::CutConnection, false},
        {"malformed reply", FakeFault::Malformed, false},
        {"time-out", FakeFault::GatewayPage, false},
    };
    for (const auto& c : cases) {
        // Each case closes 林芳's sheet anew: it waits again, its receipt on its way.
        ASSERT_TRUE(fake.RecordStore().Update(
            kCashHandOverRecords, "7302",
            FakeRecordStore::Record{{"handover_status", "waiting"}, {"closed_date", ""}}));
        // Both records are set back. The case before has closed the sheet, and a closed sheet
        // would not offer the button again.
        ASSERT_TRUE(fake.RecordStore().Update(kCashReceiptRecords, "9707",
                                              FakeRecordStore::Record{{"cash_status", "working"}}));
        fake.ClearFailures();
        // The failure is set for one call only, so a further post would be answered normally and
        // show up in the count below.
        if (c.fault)
            fake.FailPath("/api/closeHandOver", *c.fault, 1);
        const size_t before = fake.CallsTo("/api/closeHandOver").size();
        const size_t reads = fake.CallsTo("/api/queryHandOver").size();
        // 林芳's sheet waits for demo.
        auto sheet = OpenSheet("7302", 1);
        ASSERT_TRUE(Enabled(*sheet, kCmdDone)) << c.label;
        // The form's answer is queued ahead of the warnings because the closing command opens the
        // form first.
        FillWriteOff({{"accounting_voucher", "记-1207"},
                      {"op_time", "2026-12-29 10:00:00"},
                      {"remark", "现金已收"},
                      {"is_closed", "1"},
                      {"closed_remark", ""},
                      {"account_set_id", "801"}});
        // Room for two warnings; the double click case may bring none, and the leftovers are
        // cleared at the end of the case.
        CatchWarnings(2);
        (void)sheet->OnCommandId(0, kCmdDone);
        if (c.secondClick) {
            // The button is already off, so the second click is given as a command. It must be
            // refused by the sheet itself while the first post is under way.
            EXPECT_TRUE(sheet->IsPostInFlight()) << c.label;
            EXPECT_FALSE(Enabled(*sheet, kCmdDone)) << c.label;
            (void)sheet->OnCommandId(0, kCmdDone);
        }
        ASSERT_TRUE(AwaitPost("/api/closeHandOver", before + 1)) << c.label;
        // The post being over is not enough. After a lost or unreadable reply the outcome stays
        // unknown until the sheet has been looked up, and only then do its fields say whether it
        // was closed.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return !sheet->IsPostInFlight() && !sheet->IsOutcomeUnknown(); }, 10000))
            << c.label;
        Settle();
        // Whatever the reply, the sheet is closed and says so; pressed again, nothing more goes.
        EXPECT_EQ(StoredSheet("7302").at("handover_status"), "done") << c.label;
        EXPECT_EQ(sheet->m_record.GetValue("handover_status"), "done") << c.label;
        EXPECT_FALSE(Enabled(*sheet, kCmdDone)) << c.label;
        (void)sheet->OnCommandId(0, kCmdDone);
        Settle();
        platform::test::ClearModalScript();
        EXPECT_EQ(fake.CallsTo("/api/closeHandOver").size(), before + 1) << c.label;
        // One read came with opening the sheet. At least one more must follow the failed reply, as
        // the sheet learns its true state only from the service.
        if (c.fault) {
            EXPECT_GE(fake.CallsTo("/api/queryHandOver").size(), reads + 2) << c.label << ": read again";
        }
        sheet->DestroyWindow();
    }
    // The close request, field by field in its order, with the form's write-off date twice.
    const auto calls = fake.CallsTo("/api/closeHandOver");
    // The last request is read directly, not through DetailSentTo, because a vector of
    // "name=value" keeps the order of the fields.
    CAPPParamItem params;
    (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
    std::vector<std::string> fields;
    for (const auto& field : params.FindChild("items")->children.front()->children)
        fields.push_back(field->name + "=" + field->value);
    // The form's fields go out under other names: "is_closed" becomes "is_prepay_closed" and
    // "closed_remark" becomes "prepay_closed_remark". Its one date fills both "prepay_closed_date"
    // and "op_time". "department_id" and "id" are not values of the form.
    EXPECT_EQ(fields, (std::vector<std::string>{
                          "department_id=12", "id=7302", "accounting_voucher=记-1207", "is_prepay_closed=1",
                          "prepay_closed_remark=", "remark=现金已收", "account_set_id=801",
                          "prepay_closed_date=2026-12-29 10:00:00", "op_time=2026-12-29 10:00:00"}));
    EXPECT_EQ(writeOffArgs.width, 400);
    EXPECT_EQ(writeOffArgs.height, 400);
}

TEST_F(HandoverSheetTest, RowsAreColouredByTheirStateAndTheMoneyColumnsUnlessColoursAreOff)
{
    // The four receipts cover one state each: invalidated, closed, prepaid, and to be collected.
    // The first two are prepaid as well, so their grey shows that state comes before the prepaid
    // colour.
    fake.ServePath("/api/queryRZCash", [](const CAPPParamItem&) {
        return std::string(R"({"code":"0","offset":"0","rows":"4","items":[)"
                           R"({"id":"9901","amount":"1.00","settlement_type":"prepay","is_invalid":"1"},)"
                           R"({"id":"9902","amount":"2.00","settlement_type":"prepay","is_closed":"1"},)"
                           R"({"id":"9903","amount":"3.00","settlement_type":"prepay"},)"
                           R"({"id":"9904","amount":"4.00","settlement_type":"collect"}]})");
    });
    // The setting is changed before the sheet is opened, and a new sheet is opened for each value.
    for (const bool off : {false, true}) {
        SCOPED_TRACE(off);
        session.rowColoringOff = off;
        auto sheet = OpenSheet(nullptr, 4);
        CMyListCtrl* grid = Grid(*sheet);
        // The receipt is turned into a row id, the id into the row, and the row into its cell by
        // column name, so the check does not depend on the order of rows or columns.
        const auto cell = [&](const char* receipt, const char* column) {
            return grid->FindCellByName(grid->FindRow(RowOfReceipt(*sheet, receipt)), column);
        };
        ASSERT_NE(cell("9901", "settlement_type"), nullptr);
        // Invalidated and closed rows keep their greys even with colours off. Only the prepaid row
        // changes: its green background goes and its text becomes blue.
        const struct {
            const char* receipt;
            COLORREF text, back;
        } rows[] = {
            {"9901", RGB(128, 128, 128), RGB(250, 250, 250)},
            {"9902", RGB(96, 96, 96), RGB(204, 204, 204)},
            {"9903", off ? RGB(0, 0, 200) : RGB(10, 10, 10), off ? 0 : RGB(152, 245, 152)},
        };
        for (const auto& r : rows) {
            // A column without a colour of its own shows the row's.
            const RowItem* plain = cell(r.receipt, "amount");
            ASSERT_NE(plain, nullptr);
            EXPECT_EQ(plain->m_bkColor, r.back) << r.receipt;
            EXPECT_EQ(plain->m_textColor, r.text) << r.receipt;
            // The settlement column takes its own on every row, unless colours are off.
            EXPECT_EQ(cell(r.receipt, "settlement_type")->m_bkColor, off ? r.back : RGB(135, 206, 250))
                << r.receipt;
        }
        // A receipt to be collected has no row colour, with the setting either way; 0 stands for a
        // background that was not set.
        EXPECT_EQ(cell("9904", "amount")->m_bkColor, 0U);
        sheet->DestroyWindow();
    }
}

TEST_F(HandoverSheetTest, ThePrintPageCarriesTheSheetsCellsAndItsGridAsShown)
{
    auto sheet = OpenSheet("7301", 2);
    // The layout comes back as a plain pointer that the caller owns, hence the unique_ptr around
    // it.
    std::unique_ptr<CControlItem> page(sheet->BuildPrintLayout(CRZHandoverDlg::kPrintType, 0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name, "RZ_HANDOVER");
    const CControlItem* title = page->FindItemSz("title");
    ASSERT_NE(title, nullptr);
    const std::string caption = title->displayname.str();
    // Only the end of the title is compared; what stands before it is left open. A title shorter
    // than the expected ending would make substr throw, which also fails the test.
    EXPECT_EQ(caption.substr(caption.size() - std::string("交接单").size()), "交接单");
    for (const char* name : {"ho_number", "submit_date", "amount"})
        EXPECT_NE(page->FindItemSz(name), nullptr) << name;
    EXPECT_EQ(page->FindItemSz("ho_number")->displayname, "单　　号:");
    const CControlItem* bar = page->FindItemSz("bottom_bar");
    ASSERT_NE(bar, nullptr);
    // The two names are looked up inside the bottom bar and not on the page, so they must sit in
    // that bar.
    EXPECT_EQ(bar->FindItemSz("op_name")->displayname, "提交人:");
    EXPECT_EQ(bar->FindItemSz("recipient")->displayname, "接收人:");
    const CControlItem* table = page->FindItemSz(CRZHandoverDlg::kList);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->table_name, "RZ_CASH");
    EXPECT_EQ(table->ui_table, "ui_cash_s_order");
    // The columns fill the table's width.
    ASSERT_GT(table->GetChildCount(), 0);
    // The last column's right edge is measured against the width of the table's value area; a gap
    // or an overhang would show here.
    EXPECT_EQ(table->GetChild(table->GetChildCount() - 1)->name_rc.right, table->value_rc.Width());
    sheet->DestroyWindow();
}

TEST_F(HandoverSheetTest, ASheetCommandWithoutItsRightDoesNothingFromAKeyOrAPost)
{
    // The user holds the two other rights in each case, so it is the one missing right that stops
    // the command, not a lack of rights altogether.
    const char* const rights[] = {"rz_handover_submit", "rz_handover_unsubmit", "rz_handover_close"};
    const struct {
        int command;
        const char* right; // the one right the user lacks
        const char* user;
        const char* current; // a sheet the command acts on for that user
        const char* path;
    } cases[] = {
        {kCmdHandOver, "rz_handover_submit", "demo", "7301", "/api/submitHandOver"},
        {kCmdTakeBack, "rz_handover_unsubmit", "linfang", "7302", "/api/unsubmitHandOver"},
        {kCmdDone, "rz_handover_close", "demo", "7302", "/api/closeHandOver"},
    };
    // This is declared outside the loop and is not reset: once the form has been asked for, the
    // later cases fail as well.
    bool writeOffAsked = false;
    // Being asked for the form is itself the failure, so the creator only notes it and returns no
    // dialog.
    RegisterDialogCreator("CSelectAccountSetAndVerificationInfoDlg", [&writeOffAsked](const DialogOpenArgs&) {
        writeOffAsked = true;
        return std::unique_ptr<CMyDialog>();
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // The rights of the case before are dropped first; otherwise the missing right would still
        // be held from then.
        session.rights.Clear();
        for (const char* right : rights)
            if (std::string(right) != c.right)
                session.Grant(right);
        session.userName = c.user;
        auto page = std::make_unique<CRZHandoverMgSubDlg>(&host);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 5; },
            10000));
        // Without the right the button is not made, so the command can only come from elsewhere.
        EXPECT_EQ(page->FindItemById(c.command), nullptr);
        CMyListCtrl* grid = page->GetMainListControl();
        // The sheet made current is one the command would act on for this user, so the refusal
        // cannot come from the wrong row or from no row.
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (grid->GetItemData(grid->GetRowId(pos))->GetValue("id") == c.current)
                grid->SetCurSel(pos);
        platform::test::ProcessEvents();
        // The command is given directly, as a key or a posted message would bring it. It returns 1
        // although it does nothing.
        EXPECT_EQ(page->OnCommandId(0, c.command), 1);
        // Outstanding work is let run out first, so a request sent late would still be seen by the
        // checks below.
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_FALSE(writeOffAsked);
        EXPECT_TRUE(fake.CallsTo(c.path).empty());
        page->DestroyWindow();
    }
}

} // namespace
