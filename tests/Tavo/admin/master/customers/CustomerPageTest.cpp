// 客户管理 against the stand-in: its buttons by right and by the selected row, the rows its batch
// commands take (ticked rows, else the current one; SMS ticked rows only, with only plain mobile
// numbers), the settlement branch, the storage-fee job, clean-up requests refused by the
// service, deleting without invalidating first, and the row colours.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include "Tavo/admin/master/customers/RZCustomerMgSubDlg.h"
#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

// Unlike the carrier and city fixtures, this one grants nothing by itself. A test calls GrantAll
// before opening the page, or runs without these rights.
constexpr const char* kAllCustomerRights[] = {
    "rz_customer_new",      "rz_customer_delete", "rz_customer_sdp", "wms_rate_mg",
    "customer_tms_rate_mg", "recalc_storage_fee", "cleanup_insert",  "cleanup_mg",
    "customer_transfer",    "customer_if_set",    "order_if_mg",
};

std::string CustomerUtf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// Commands on this page can act on ticked rows, on the current row or on either, so the fixture
// sets the two separately: TickCodes for ticks, Current for the selection. ChooseInNextDialog and
// KeepWarning queue what happens to the next modal box and must be called before the command that
// opens it. Posted then turns the recorded requests into lists that can be compared.
class CustomerPageTest : public TmsListPageTest
{
  protected:
    static void SetUpTestSuite()
    {
        if (theTableContainer.FindUITable(CRZCustomerMgSubDlg::kUITable) == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    // Adds to the rights already held and removes none, so a test that goes through several sets
    // of rights has to clear them itself.
    void GrantAll()
    {
        for (const char* right : kAllCustomerRights)
            tms.Grant(right);
    }
    std::unique_ptr<CRZCustomerMgSubDlg> OpenCustomers()
    {
        auto page = std::make_unique<CRZCustomerMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // Every customer the stand-in holds, the warehouse's and those the invoices name among them.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == HeldCustomers(); }, 10000));
        return page;
    }
    // Counted in the fake's store and not written as a number, so customers added there for other
    // pages do not break these tests. It is asked again on each poll and follows deletions too.
    int HeldCustomers() { return static_cast<int>(fake.RecordStore().Query(kCustomerRecords, {}).size()); }
    // Row ids are looked up by code at each use and not kept, since a reload may replace the rows.
    // A result of 0 means the customer is not listed, which is how the delete test sees it gone.
    static int RowOfCode(CMyDialog& page, const char* code)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("code") == code)
                return rowId;
        }
        return 0;
    }
    // Moves the selection only and leaves the ticks alone, so tests can make one customer current
    // while others are ticked. Null means no current row.
    static void Current(CRZCustomerMgSubDlg& page, const char* code)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->SetCurSel(code != nullptr ? grid->GetRowIndex(RowOfCode(page, code)) : -1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // Replaces the earlier ticks instead of adding to them; the selection is not changed by this
    // helper.
    static void TickCodes(CRZCustomerMgSubDlg& page, std::initializer_list<const char*> codes)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* code : codes)
            grid->SetCheck(RowOfCode(page, code), 0, 1);
    }
    // Tells whether the button exists at all, which depends on rights. Enabled adds whether it can
    // be pressed, which depends on the row.
    static bool Shown(CMyDialog& page, int id) { return page.FindItemById(id) != nullptr; }
    static bool Enabled(CMyDialog& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    // The next recorded picker or SMS dialog closes with OK, holding these values.
    void ChooseInNextDialog(const char* name, std::vector<std::pair<const char*, std::string>> values)
    {
        recorded.emplace_back(name);
        // The creator runs later, when the command opens the dialog, so the values are captured by
        // copy. The name is kept as a bare pointer and should be a string literal, as in the calls
        // below.
        RegisterDialogCreator(name, [this, name, values](const DialogOpenArgs& args) {
            auto dialog = std::make_unique<CRecordingEditor>();
            ApplyDialogOpenArgs(*dialog, args);
            for (const auto& [field, value] : values)
                dialog->m_record.SetValue(field, value.c_str());
            // The stored pointer does not own the dialog; ownership goes to the caller with the
            // return value. Use it only while the dialog is open; the open arguments beside it are
            // kept separately.
            opened.push_back({name, args, dialog.get()});
            return std::unique_ptr<CMyDialog>(std::move(dialog));
        });
        platform::test::PushModalAnswer(IDOK);
    }
    // The items of every post to the path, as "name=value" lists.
    std::vector<SentItems> Posted(const std::string& path)
    {
        // One entry per request in the order sent, so back() is the latest. An item with id 3101
        // and warehouse_id 21 becomes {"id=3101", "warehouse_id=21"}. Field order is kept, so an
        // equality check covers the order as well. A request without items still adds an empty
        // entry and keeps the count right.
        std::vector<SentItems> posts;
        for (const FakeCall& call : fake.CallsTo(path)) {
            CAPPParamItem params;
            (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
            SentItems sent;
            if (const CAPPParamItem* items = params.FindChild("items"))
                for (const auto& item : items->children) {
                    std::vector<std::string> fields;
                    for (const auto& field : item->children)
                        fields.push_back(field->name + "=" + field->value);
                    sent.push_back(fields);
                }
            posts.push_back(sent);
        }
        return posts;
    }
    // Keeps the next warning's text (UTF-8) and closes it.
    void KeepWarning(std::string& warning)
    {
        // Ends the box even if it is not a warning, so the modal loop cannot hang; the text then
        // stays empty and the caller's wait fails. The string is held by reference and must live
        // until the box has been shown.
        platform::test::PushModalAction([&warning](HWND box) {
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = platform::GbkToUtf8String(shown->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }
};

TEST_F(CustomerPageTest, ButtonsExistByRightAndNeedASelectedRowWhereTheyActOnIt)
{
    struct Case {
        bool granted;
        std::vector<int> shown;
        std::vector<int> absent;
    };
    // Between them the two cases cover all fourteen buttons: two shown and twelve absent without
    // rights, then all fourteen with them.
    const Case cases[] = {
        // 发送短信 and 导入收货信息 belong to every user; every other button to its right.
        {false, {1929, 1654}, {1900, 1903, 1353, 1568, 1659, 1389, 1773, 1673, 1354, 1770, 1672, 1378}},
        {true, {1900, 1903, 1353, 1929, 1568, 1659, 1654, 1389, 1773, 1673, 1354, 1770, 1672, 1378}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.granted);
        tms.rights.children.clear();
        if (c.granted)
            GrantAll();
        auto page = OpenCustomers();
        for (int id : c.shown)
            EXPECT_TRUE(Shown(*page, id)) << id;
        for (int id : c.absent)
            EXPECT_FALSE(Shown(*page, id)) << id;
        // The checks below need buttons that exist, and without rights Enabled would be false for
        // a missing one too.
        if (!c.granted)
            continue;
        Current(*page, nullptr);
        for (int id : {1903, 1568, 1672})
            EXPECT_FALSE(Enabled(*page, id)) << id;
        // This button stays usable without a current row, while the three above need one.
        EXPECT_TRUE(Enabled(*page, 1353));
        Current(*page, "KH002");
        for (int id : {1903, 1568, 1672, 1353})
            EXPECT_TRUE(Enabled(*page, id)) << id;
    }
}

TEST_F(CustomerPageTest, SettlementBranchGoesToTheTickedRowsElseTheCurrentOne)
{
    GrantAll();
    auto page = OpenCustomers();
    const std::string branch = CustomerUtf8(u8"义乌分部");

    // Three ticked and another current: exactly the three ticked.
    Current(*page, "KH004");
    // KH004 is current but not ticked, so its id, 3104 or any other, must not appear in the post:
    // ticks take the place of the current row and are not added to it.
    TickCodes(*page, {"KH001", "KH002", "KH003"});
    ChooseInNextDialog("CSelectDepartmentDlg", {{"department_name", branch}});
    (void)page->OnCommandId(0, kCmdSettlementBranch);
    ASSERT_TRUE(AwaitPost("/api/sdpRZCustomer"));
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].args.mode, 1);
    EXPECT_EQ(Posted("/api/sdpRZCustomer").back(), (SentItems{{"id=3101", "s_dp_name=" + branch},
                                                              {"id=3102", "s_dp_name=" + branch},
                                                              {"id=3103", "s_dp_name=" + branch}}));
    // The rows show the branch the service stored.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] {
            // The row is looked up again on each poll, since the refreshed list may hold new
            // records in place of the old ones.
            return page->GetMainListControl()
                       ->GetItemData(RowOfCode(*page, "KH001"))
                       ->GetValue("s_dp_name") == branch.c_str();
        },
        5000));

    // Nothing ticked and no current row: the picker still opens, nothing is posted.
    page->GetMainListControl()->UncheckAll();
    Current(*page, nullptr);
    ChooseInNextDialog("CSelectDepartmentDlg", {{"department_name", branch}});
    (void)page->OnCommandId(0, kCmdSettlementBranch);
    EXPECT_TRUE(WaitUntilDone());
    // The second entry proves that the picker did open, so the unchanged post count comes from
    // having no rows and not from a command that did nothing.
    EXPECT_EQ(opened.size(), 2U);
    EXPECT_EQ(fake.CallsTo("/api/sdpRZCustomer").size(), 1U);
}

// Runs without the page fixture, as the check is a static function that needs no window.
TEST(CustomerSmsNumbers, OnlyElevenPlainDigitsReceiveAnSms)
{
    // Length alone is not enough: "1380013,800" and "0571-867012" are both 11 characters long and
    // must fail. The comma matters most, because accepted numbers are joined with commas in one
    // field and a stored comma would split a number in two. Full-width digits do not count as
    // digits either.
    const struct {
        const char* number;
        bool accepted;
    } cases[] = {
        {"13805718821", true},
        {"1380571882", false},
        {"138057188210", false},
        {"1380013,800", false},
        {"0571-867012", false},
        {"1380571882a", false},
        {"", false},
        {"１３８０５７１８８２", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CRZCustomerMgSubDlg::IsSmsNumber(c.number), c.accepted) << c.number;
}

TEST_F(CustomerPageTest, SmsGoesToTheTickedCustomersOnlyOnTheirFirstPlainNumber)
{
    GrantAll();
    auto page = OpenCustomers();
    CMyListCtrl* grid = page->GetMainListControl();
    // A mobile of ten digits falls back to an 11-digit phone; a hostile stored text with a comma
    // and a landline leave their customer out.
    grid->GetItemData(RowOfCode(*page, "KH001"))->SetValue("mobile", "1380571882");
    // These values are set on the grid's own records and not in the fake's store, so they show
    // that the numbers are taken from the rows on the page.
    grid->GetItemData(RowOfCode(*page, "KH001"))->SetValue("phone", "13905710001");
    grid->GetItemData(RowOfCode(*page, "KH003"))->SetValue("mobile", "1380013,800");
    const std::string text = CustomerUtf8(u8"新春快乐，顺远物流祝您生意兴隆");

    // No tick: the current row is not used and nothing is sent.
    Current(*page, "KH002");
    // With KH002 current and nothing ticked, falling back to the current row would send a message
    // here. This command must not do so, unlike the settlement branch.
    grid->UncheckAll();
    ChooseInNextDialog("CSendSMSDlg", {{"sms_type", "festival"}, {"sms_content", text}});
    page->SendOrderSMS();
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/sendRZSMS").empty());

    TickCodes(*page, {"KH001", "KH002", "KH003"});
    ChooseInNextDialog("CSendSMSDlg", {{"sms_type", "festival"}, {"sms_content", text}});
    page->SendOrderSMS();
    ASSERT_TRUE(AwaitPost("/api/sendRZSMS"));
    // KH001's ten-digit mobile is passed over for its phone 13905710001, KH002 gives its mobile
    // 13957912240, and KH003 has no usable number. The two numbers travel in one item of one
    // request, in row order.
    EXPECT_EQ(Posted("/api/sendRZSMS").back(),
              (SentItems{{"sms_type=festival", "department_id=" + tms.departmentId.str(),
                          "mobile=13905710001,13957912240", "content=" + text}}));

    // Only customers without a usable number ticked: nothing is sent.
    TickCodes(*page, {"KH003"});
    ChooseInNextDialog("CSendSMSDlg", {{"sms_type", "marketing"}, {"sms_content", text}});
    page->SendOrderSMS();
    EXPECT_TRUE(WaitUntilDone());
    // The count is still that of the earlier send, so a ticked customer without a usable number
    // does not lead to a request with an empty list.
    EXPECT_EQ(fake.CallsTo("/api/sendRZSMS").size(), 1U);
}

TEST_F(CustomerPageTest, StorageFeesRunAsAJobForTheTickedCustomersAfterTheQuestion)
{
    GrantAll();
    // Set before the page opens; it is expected in each item of the job request, next to the
    // customer's id.
    tms.warehouseId = "21";
    auto page = OpenCustomers();
    Current(*page, "KH004");
    TickCodes(*page, {"KH001", "KH003"});
    // The first round answers no. Nothing may be sent, and the button must remain usable for the
    // second round.
    AnswerQuestion(false);
    (void)page->OnCommandId(0, kCmdCalculateFees);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/recalcStorageFee").empty());
    EXPECT_TRUE(Enabled(*page, kCmdCalculateFees));
    // An ASSERT, because the next line reads the first entry and there must be one.
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0], "您确认要对所选择的客户重新计算存储费吗？");

    AnswerQuestion(true);
    (void)page->OnCommandId(0, kCmdCalculateFees);
    ASSERT_TRUE(AwaitPost("/api/recalcStorageFee"));
    // KH004 is current but missing from the items, so the ticks alone decide for whom the fees are
    // calculated.
    EXPECT_EQ(Posted("/api/recalcStorageFee").back(),
              (SentItems{{"id=3101", "warehouse_id=21"}, {"id=3103", "warehouse_id=21"}}));
    // The progress dialog followed the job to its end and gave the button back.
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryLongTime").empty(); }, 10000));
    // Polled because the button comes back only when the job has been followed to its end, some
    // time after the post.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return Enabled(*page, kCmdCalculateFees); }, 10000));
}

TEST_F(CustomerPageTest, CleanUpAndDeleteAreTheServicesToRefuse)
{
    GrantAll();
    auto page = OpenCustomers();
    Current(*page, "KH003");
    (void)page->OnCommandId(0, kCmdCleanStock);
    ASSERT_TRUE(AwaitPost("/api/v1/cleanup/insert"));
    (void)page->OnCommandId(0, kCmdCleanGoods);
    // Both clean-ups go to the same path, so this waits for two posts. Waiting for one would be
    // satisfied by the request already sent above.
    ASSERT_TRUE(AwaitPost("/api/v1/cleanup/insert", 2));
    EXPECT_EQ(Posted("/api/v1/cleanup/insert"),
              (std::vector<SentItems>{{{"clean_type=I", "customer_id=3103"}},
                                      {{"clean_type=G", "customer_id=3103"}}}));

    // With the right the customer goes without having been invalidated first.
    Current(*page, "KH004");
    AnswerQuestion(true);
    // An extra OK for a further box, should one follow the question. If none does, it remains in
    // the script, which is why the script is cleared before the refusal is tried.
    platform::test::PushModalAnswer(IDOK);
    (void)page->OnCommandId(0, kCmdDelete);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return RowOfCode(*page, "KH004") == 0; }, 10000));
    platform::test::ClearModalScript();

    // Without it the service refuses: its words are shown, the customer stays.
    fake.WithholdRight("rz_customer_delete");
    // The client still holds the right from GrantAll, so the button works and the request reaches
    // the service, which turns it down.
    Current(*page, "KH003");
    std::string warning;
    AnswerQuestion(true);
    // Queued after the answer, in the order the boxes appear: first the question, then the
    // service's refusal.
    KeepWarning(warning);
    (void)page->OnCommandId(0, kCmdDelete);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !warning.empty(); }, 10000));
    EXPECT_NE(warning.find(CustomerUtf8(u8"没有该操作的权限")), std::string::npos) << warning;
    EXPECT_NE(RowOfCode(*page, "KH003"), 0);
    // The request did go out for KH003, so the row survived because of the service's answer and
    // not because the page held the command back.
    EXPECT_EQ(Posted("/api/deleteRZCustomer").back(), (SentItems{{"id=3103"}}));
}

TEST_F(CustomerPageTest, TheOrderInterfaceIsAskedForTheCurrentCustomerOnly)
{
    GrantAll();
    auto page = OpenCustomers();

    // No current row: nothing is sent, though rows are ticked.
    Current(*page, nullptr);
    // The ticks are there to tempt the command: with no current row it must not fall back to them,
    // the reverse of the SMS rule.
    TickCodes(*page, {"KH001", "KH002"});
    (void)page->OnCommandId(0, kCmdOrderInterface);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/insertOrderIF").empty());

    // The current customer alone, whatever is ticked, with nothing asked first.
    Current(*page, "KH003");
    (void)page->OnCommandId(0, kCmdOrderInterface);
    ASSERT_TRUE(AwaitPost("/api/insertOrderIF"));
    EXPECT_EQ(Posted("/api/insertOrderIF").back(), (SentItems{{"customer_id=3103"}}));
    // No question may be shown, so no answer was queued for one.
    EXPECT_TRUE(questions.empty());
    // The service's answer is told as a success.
    EXPECT_TRUE(platform::test::PumpUntil([&] { return page->m_statusText == "保存信息成功!"; }, 10000));

    // Without the right the service refuses: its words are shown and the row stays as it was.
    fake.WithholdRight("order_if_mg");
    Current(*page, "KH002");
    // Taken before the command, so that the row can be compared after the refusal without writing
    // the customer's name into the test.
    const CString before =
        page->GetMainListControl()->GetItemData(RowOfCode(*page, "KH002"))->GetValue("name");
    std::string warning;
    KeepWarning(warning);
    (void)page->OnCommandId(0, kCmdOrderInterface);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !warning.empty(); }, 10000));
    EXPECT_NE(warning.find(CustomerUtf8(u8"没有该操作的权限")), std::string::npos) << warning;
    EXPECT_EQ(Posted("/api/insertOrderIF").back(), (SentItems{{"customer_id=3102"}}));
    EXPECT_EQ(page->GetMainListControl()->GetItemData(RowOfCode(*page, "KH002"))->GetValue("name"), before);
    EXPECT_EQ(page->GetMainListControl()->GetItemCount(), HeldCustomers());
}

TEST_F(CustomerPageTest, NoButtonCoversAnotherWhenTheRowReachesTheLayoutTools)
{
    GrantAll();
    // This right is not among the customer rights and is added for the layout tools, which are
    // looked up by name below.
    tms.Grant("ui_table_user_mg");
    // A page narrow enough that the fourteen buttons reach under 调整界面, and a wide one.
    for (const int width : {1300, 1850}) {
        SCOPED_TRACE(width);
        auto page = OpenCustomers();
        page->MoveWindow(0, 0, width, 620);
        platform::test::ProcessEvents();
        std::vector<const CControlItem*> buttons;
        // Only items with a live window that is shown are compared; a hidden item may keep an old
        // position that overlaps another without disturbing anyone.
        for (const CControlItem* item : page->GetItems())
            if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr && item->visible != 0 &&
                (item->name == "adjust_ui" || item->name == "lock_adjust_ui" ||
                 (item->id >= kCmdSettlementBranch && item->id <= 1933)))
                buttons.push_back(item);
        // Guards the comparison itself: if the filter matched few or no buttons, the loops below
        // would find no overlap and pass without having checked the row.
        ASSERT_GE(buttons.size(), 19U);
        // The two layout tools stay side by side.
        const CControlItem* adjust = page->FindToolItem("adjust_ui", CRZCustomerMgSubDlg::kList);
        const CControlItem* lock = page->FindToolItem("lock_adjust_ui", CRZCustomerMgSubDlg::kList);
        ASSERT_TRUE(adjust != nullptr && lock != nullptr);
        EXPECT_EQ(adjust->name_rc.top, lock->name_rc.top);
        EXPECT_LT(adjust->name_rc.right, lock->name_rc.left);
        // Compares each pair once by starting the inner loop after the outer index; 19 buttons
        // make 171 pairs.
        for (size_t a = 0; a < buttons.size(); ++a) {
            CRect on;
            buttons[a]->window->GetWindowRect(&on);
            for (size_t b = a + 1; b < buttons.size(); ++b) {
                CRect other;
                buttons[b]->window->GetWindowRect(&other);
                CRect both;
                // IntersectRect reports true only for a non-empty common area. A button ending at
                // x 100 beside one starting at 100 therefore passes, and one starting at 99 on the
                // same row fails. Both rectangles are in screen coordinates, so they can be
                // compared directly.
                EXPECT_FALSE(both.IntersectRect(&on, &other))
                    << platform::GbkToUtf8String(buttons[a]->displayname.str()) << " and "
                    << platform::GbkToUtf8String(buttons[b]->displayname.str());
            }
        }
    }
}

TEST_F(CustomerPageTest, RowsTakeTheColoursOfTheirFirstMatchingRule)
{
    auto page = OpenCustomers();
    CMyListCtrl* grid = page->GetMainListControl();
    // Two customers match more than one rule and fix the order: KH002 shows that virtual comes
    // before an expired rate, KH003 that an expired rate comes before switched off. Reordering the
    // rules would change their colours, while KH001 and KH004 would look the same.
    const struct {
        const char* code;
        COLORREF text;
        COLORREF back;
    } cases[] = {
        {"KH001", RGB(10, 10, 10), 0},                     // plain
        {"KH002", RGB(10, 10, 10), RGB(152, 245, 152)},    // virtual, though its rate ran out
        {"KH003", RGB(255, 255, 255), RGB(240, 16, 16)},   // rate ran out, though switched off
        {"KH004", RGB(128, 128, 128), RGB(250, 250, 250)}, // switched off
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        RowInfo* row = grid->FindRow(RowOfCode(*page, c.code));
        ASSERT_NE(row, nullptr);
        const RowItem* name = grid->FindCellByName(row, "name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->m_textColor, c.text);
        EXPECT_EQ(name->m_bkColor, c.back);
        // The marked columns keep their own backgrounds whatever the row.
        if (const RowItem* branch = grid->FindCellByName(row, "s_dp_name")) {
            // Checked only if the column is in the grid. The values are the same for all four
            // customers, so a row's own colour must not spread into this cell, not even the white
            // text of KH003.
            EXPECT_EQ(branch->m_bkColor, RGB(220, 226, 241));
            EXPECT_EQ(branch->m_textColor, RGB(10, 10, 10));
        }
        if (const RowItem* virtualCell = grid->FindCellByName(row, "is_virtual")) {
            EXPECT_EQ(virtualCell->m_bkColor, RGB(155, 200, 150));
        }
    }
}

} // namespace
