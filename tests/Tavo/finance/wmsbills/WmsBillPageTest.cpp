// The warehouse bills page on the fake service's sample bills: the toolbar by right, closed up
// from the left; a bill created through a scripted customer picker and the bill-type form; the
// state actions sending only the bills in the states they accept; and a command without its
// right sending nothing.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/wmsbills/WmsBillHarness.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/wmsbills/RZWMSBillMgSubDlg.h"
#include "Tavo/finance/wmsbills/SelectWMSBillTypeDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

// Drives the warehouse bill page and its bill-type form against a fake service, checking both what
// the page shows and the fields that reach the service. The fixture swaps the customer picker for
// a scripted one, sets rights through the harness and opens the page once its sample bills are
// loaded. A test then ticks or selects bills by id, fires a command, waits for the post and reads
// back what was sent. Rights are set before a page opens, and modal answers are queued before the
// command that needs them. The last test calls the period function alone, without a page.
const char* const kAllBillRights[] = {
    "wms_bill_new",   "wms_bill_invalid", "wms_bill_delete", "wms_bill_verify",   "wms_bill_unverify",
    "wms_bill_done",  "wms_bill_undone",  "wms_bill_submit", "wms_bill_unsubmit", "wms_bill_verification_new",
    "wms_bill_close", "wms_bill_unclose"};

// The customer picker as the page meets it through the seam: it chooses the customer a test set.
class CChoosingCustomerPicker : public CMyDialog
{
  public:
    CChoosingCustomerPicker(CWnd* owner, const CRZTable& choice, bool cancel)
        : CMyDialog(209, owner), m_cancel(cancel)
    {
        m_choice.CopyFrom(choice);
    }
    // Returns at once without showing a window. The record is filled on the cancel path too, so
    // only the return value tells the page that the user backed out.
    INT_PTR DoModal() override
    {
        m_record.CopyFrom(m_choice);
        return m_cancel ? IDCANCEL : IDOK;
    }
    CRZTable m_choice;
    bool m_cancel;
};

class WmsBillPageTest : public WmsBillTest
{
  protected:
    void SetUp() override
    {
        WmsBillTest::SetUp();
        // The creator reads customer and cancelPicker each time a picker opens, so a test can
        // change either one while the page is already up.
        RegisterDialogCreator("CWarehouseSelectCustomDlg", [this](const DialogOpenArgs& args) {
            ++pickerRuns;
            return std::unique_ptr<CMyDialog>(
                std::make_unique<CChoosingCustomerPicker>(args.owner, customer, cancelPicker));
        });
    }
    void TearDown() override
    {
        // The creator captured this fixture, so it is withdrawn before the fixture goes; a picker
        // opened in a later test would otherwise reach a destroyed object.
        RegisterDialogCreator("CWarehouseSelectCustomDlg", nullptr);
        WmsBillTest::TearDown();
    }
    void GrantAll()
    {
        for (const char* right : kAllBillRights)
            bills.Grant(right);
    }
    // Returns a page that is ready for commands: at least six rows are in the grid, one for each
    // sample bill, and the remaining work has finished. The checks are EXPECT because ASSERT
    // cannot be used in a function that returns a value, so a failed load still hands back the
    // page.
    std::unique_ptr<CRZWMSBillMgSubDlg> OpenBills()
    {
        auto page = std::make_unique<CRZWMSBillMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() >= 6; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Gives the row id, which SetCheck takes, not the position in the grid. An id that is not
    // listed gives 0.
    static int RowOfBill(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
                record && record->GetValue("id") == id)
                return grid->GetRowId(pos);
        return 0;
    }
    static void TickBills(CMyDialog& page, std::initializer_list<const char*> ids)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // Earlier ticks are dropped first, so exactly the given ids end up ticked; an empty list
        // leaves none.
        grid->UncheckAll();
        for (const char* id : ids)
            grid->SetCheck(RowOfBill(page, id), 0, 1);
        page.UpdateButtons();
    }
    static void MakeBillCurrent(CMyDialog& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // SetCurSel wants a position, so the row id is turned back into an index.
        grid->SetCurSel(grid->GetRowIndex(RowOfBill(page, id)));
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // Keeps the fields that start with "id=" and cuts those three characters: "id=73101" gives
    // "73101", while "customer_id=501" is passed over because the match must be at the start.
    std::vector<std::string> IdsSentTo(const std::string& path)
    {
        std::vector<std::string> ids;
        for (const auto& fields : ItemsSentTo(path))
            for (const std::string& field : fields)
                if (field.rfind("id=", 0) == 0)
                    ids.push_back(field.substr(3));
        return ids;
    }
    // Fills the bill-type form when it opens: the bill type and a remark (GBK), then OK.
    void ScriptBillTypeForm(const char* billType, const char* remark)
    {
        // The action waits in the queue and runs when the next modal window opens, so this has to
        // be called before the command that opens the form.
        platform::test::PushModalAction([this, billType, remark](HWND window) {
            auto* form = dynamic_cast<CSelectWMSBillTypeDlg*>(CWnd::FromHandle(window));
            ASSERT_NE(form, nullptr);
            // Read before anything is filled in, so it shows what the page handed to the form.
            formCustomer = form->GetItemValue("WMS_BILL", "customer_name").str();
            CControlItem* type = form->FindItemIn("WMS_BILL", "bill_type");
            type->SetValue(billType);
            // The value was set from code, so the form is told of the selection change by hand, as
            // a user's choice in the combo would do.
            form->OnItemChanged(CBN_SELCHANGE, type->id);
            form->FindItemIn("WMS_BILL", "remark")->SetValue(platform::GbkToUtf8String(remark).c_str());
            form->ConfirmForm(0, 1911);
        });
    }

    CRZTable customer;
    bool cancelPicker = false;
    int pickerRuns = 0;
    std::string formCustomer;
};

TEST_F(WmsBillPageTest, ButtonsMissingARightLeaveNoGap)
{
    GrantAll();
    auto all = OpenBills();
    // The first page, with all the listed rights, only supplies the left edge of the first button;
    // the second page is measured against it.
    const CControlItem* first = all->FindItemById(kCmdNew);
    ASSERT_NE(first, nullptr);
    const int start = first->value_rc.left;
    all->DestroyWindow();

    // The rights are rebuilt without the one for a new bill, and a fresh page is opened to lay its
    // toolbar out from them.
    bills.rights.Clear();
    for (const char* right : kAllBillRights)
        if (std::string(right) != "wms_bill_new")
            bills.Grant(right);
    auto page = OpenBills();
    EXPECT_EQ(page->FindItemById(kCmdNew), nullptr);
    const CControlItem* invalid = page->FindItemById(kCmdInvalidate);
    ASSERT_NE(invalid, nullptr);
    EXPECT_EQ(invalid->value_rc.left, start);
    // The approval settings button stays away although every other right in the list is granted.
    EXPECT_EQ(page->FindItemById(kCmdApprovalSettings), nullptr);
}

TEST_F(WmsBillPageTest, TheQueryFieldsKeepTheirFramesAndRightAlignedCaptionsWhenLaidOutAgain)
{
    // No right is granted here: the query fields are expected whatever the rights. The widths grow
    // and then return to 1180, so a flag lost on either change would show.
    auto page = OpenBills();
    // A resize, a font change or a department switch lays the page out again.
    for (const int width : {1180, 1340, 1180}) {
        SCOPED_TRACE(width);
        page->MoveWindow(0, 0, width, 620);
        page->RecalcLayout();
        for (const char* name : {"customer_name", "bill_type"}) {
            SCOPED_TRACE(name);
            const CControlItem* field = page->FindItemIn(page->m_queryContainerName, name);
            ASSERT_NE(field, nullptr);
            EXPECT_NE(field->fmt & kFmtFramed, 0U);
            EXPECT_NE(field->namealign & kAlignRight, 0U);
        }
    }
}

TEST_F(WmsBillPageTest, ANewBillCarriesTheCustomerPeriodTypeAndRemark)
{
    GrantAll();
    customer.SetValue("id", "501");
    customer.SetValue("name", platform::GbkToUtf8String("杭州恒达纺织有限公司").c_str());
    // The rate lookup and a chosen rate are walked (its list is a drop-down of the program).
    const struct {
        const char* billType;
    } cases[] = {{"1"}, {"2"}};
    auto page = OpenBills();
    for (const auto& c : cases) {
        // Calls from the earlier pass are still counted, so the wait is for one more than before;
        // on the second pass it waits for the second insert and cannot be satisfied by the first.
        const size_t inserts = fake.CallsTo("/api/insertWMSBill").size();
        ScriptBillTypeForm(c.billType, "十一月仓储");
        page->OnCommandId(BN_CLICKED, 1900);
        ASSERT_TRUE(AwaitPost("/api/insertWMSBill", inserts + 1)) << c.billType;
        EXPECT_EQ(formCustomer, platform::GbkToUtf8String("杭州恒达纺织有限公司"));
        const auto sent = ItemsSentTo("/api/insertWMSBill");
        ASSERT_EQ(sent.size(), 1u);
        const auto has = [&](const std::string& field) {
            return std::find(sent[0].begin(), sent[0].end(), field) != sent[0].end();
        };
        EXPECT_TRUE(has("customer_id=501"));
        EXPECT_TRUE(has("customer_name=" + platform::GbkToUtf8String("杭州恒达纺织有限公司")));
        EXPECT_TRUE(has(std::string("bill_type=") + c.billType));
        EXPECT_TRUE(has("remark=" + platform::GbkToUtf8String("十一月仓储")));
        EXPECT_TRUE(has("department_id=12"));
        // No rate chosen: none is sent.
        EXPECT_FALSE(std::any_of(sent[0].begin(), sent[0].end(),
                                 [](const std::string& f) { return f.rfind("wms_rate_id=", 0) == 0; }));
        for (const char* field : {"begin_date=", "end_date="})
            EXPECT_TRUE(std::any_of(sent[0].begin(), sent[0].end(), [field](const std::string& f) {
                // The value must be exactly ten characters, as in 2026-11-01: "begin_date=" has
                // 11, so the whole field has 21, and a date with a time behind it fails.
                return f.rfind(field, 0) == 0 && f.size() == std::string(field).size() + 10;
            })) << field;
    }
}

TEST_F(WmsBillPageTest, NoBillIsSentForACancelledPickerOrACustomerWithoutId)
{
    GrantAll();
    auto page = OpenBills();
    // The first run ends in a cancel; the second returns OK with a customer that has a name but no
    // id. Both must stop before the insert, and only the second may warn.
    cancelPicker = true;
    page->OnCommandId(BN_CLICKED, 1900);
    cancelPicker = false;
    customer.SetValue("name", "x");
    CatchWarning();
    page->OnCommandId(BN_CLICKED, 1900);
    // Pending work is finished first, so the check for no insert cannot pass merely because a post
    // was still on its way.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(pickerRuns, 2);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "客户信息选择错误，请选择正确的客户！");
    EXPECT_TRUE(fake.CallsTo("/api/insertWMSBill").empty());
}

TEST_F(WmsBillPageTest, ActionsSendOnlyTheBillsInTheStatesTheyAccept)
{
    GrantAll();
    // Each case ticks bills in several states and names the ones that may be sent. For verify,
    // 73101 waits, 73103 is verified and 73104 is done, so only 73101 goes out.
    const struct {
        int command;
        const char* path;
        std::vector<const char*> ticked;
        std::vector<std::string> sent;
    } cases[] = {
        // 73101 and 73102 wait, 73103 is verified, 73104 done, 73105 submitted, 73106 invalid.
        {kCmdVerify, "/api/verifyWMSBill", {"73101", "73103", "73104"}, {"73101"}},
        {kCmdInvalidate, "/api/invalidWMSBill", {"73102", "73103", "73104"}, {"73102"}},
        {kCmdDone, "/api/doneWMSBill", {"73101", "73103"}, {"73103"}},
        {kCmdClose, "/api/closeWMSBill", {"73103", "73104"}, {"73104"}},
    };
    for (const auto& c : cases) {
        // Each case starts from the sample states.
        for (const auto& [id, state] :
             {std::pair{"73101", "waiting"}, std::pair{"73102", "waiting"}, std::pair{"73103", "verified"},
              std::pair{"73104", "done"}, std::pair{"73105", "w_approve"}}) {
            PutBill(id, "statement_state", state);
            PutBill(id, "is_invalid", "0");
            PutBill(id, "is_closed", "0");
        }
        auto page = OpenBills();
        // TickBills takes a braced list and the case holds a vector, so it is used here only to
        // clear the grid, and the ticks are set one by one.
        TickBills(*page, {});
        for (const char* id : c.ticked)
            page->GetMainListControl()->SetCheck(RowOfBill(*page, id), 0, 1);
        page->UpdateButtons();
        const size_t before = fake.CallsTo(c.path).size();
        // Queued before the command, because the question is modal and has to be answered while
        // the command is running.
        AnswerQuestion(true);
        page->OnCommandId(BN_CLICKED, c.command);
        ASSERT_TRUE(AwaitPost(c.path, before + 1)) << c.path;
        EXPECT_EQ(IdsSentTo(c.path), c.sent) << c.path;
        // Drops an answer that was not used, so it cannot reply to a window in the next case.
        platform::test::ClearModalScript();
        page->DestroyWindow();
    }
}

TEST_F(WmsBillPageTest, VerifyWithoutTicksSendsTheCurrentBillAndNothingWithoutTheRight)
{
    GrantAll();
    auto page = OpenBills();
    // With no tick at all, the command falls back on the current row, which is made 73102 here.
    TickBills(*page, {});
    MakeBillCurrent(*page, "73102");
    page->OnCommandId(BN_CLICKED, 1548);
    ASSERT_TRUE(AwaitPost("/api/verifyWMSBill"));
    EXPECT_EQ(IdsSentTo("/api/verifyWMSBill"), std::vector<std::string>{"73102"});
    page->DestroyWindow();

    bills.rights.Clear();
    auto bare = OpenBills();
    MakeBillCurrent(*bare, "73101");
    // The commands are sent straight to the page, not through buttons, so the page itself has to
    // refuse them.
    bare->OnCommandId(BN_CLICKED, 1548);
    bare->OnCommandId(BN_CLICKED, 1900);
    EXPECT_TRUE(WaitUntilDone());
    // The one call is from the first half of the test. The picker count of 0 shows that the
    // new-bill command stopped before asking for a customer.
    EXPECT_EQ(fake.CallsTo("/api/verifyWMSBill").size(), 1u);
    EXPECT_EQ(pickerRuns, 0);
}

TEST(WmsBillTypeFormTest, TheDefaultPeriodIsTheWholeMonthBefore)
{
    // January steps back into December of the year before, and March 2028 ends its period on the
    // 29th because that February is in a leap year.
    const struct {
        int year;
        int month;
        const char* begin;
        const char* end;
    } cases[] = {{2027, 3, "2027-02-01", "2027-02-28"},
                 {2027, 1, "2026-12-01", "2026-12-31"},
                 {2028, 3, "2028-02-01", "2028-02-29"},
                 {2026, 12, "2026-11-01", "2026-11-30"}};
    for (const auto& c : cases) {
        const auto period = DefaultBillPeriod(c.year, c.month);
        EXPECT_EQ(period.first, c.begin) << c.year << "-" << c.month;
        EXPECT_EQ(period.second, c.end) << c.year << "-" << c.month;
    }
}

} // namespace
