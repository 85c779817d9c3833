// The monthly journal against the fake service's ledger: the journal list without its balance,
// transfer, photos and printing, 新建 and 查看 taken without effect, 会计科目 picked only, and a
// 网点 of one department at a time whose change asks both look-ups again; the journal list
// itself keeps 全部.

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/journals/RZFinanceJournalMonthlySubDlg.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/ListPageSample.h"
#include "tests/Tavo/finance/PageShot.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/support/FakeServiceAccountSets.h"
#include "tests/support/FakeServiceJournals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The program's item windows, numbering the controls of each dialog.
class CMonthlyTestWindows : public CItemWindowsContext
{
  public:
    // Post-increment: the control gets the dialog's current number and the counter moves on, so
    // two controls of one dialog do not share an id.
    int TakeNextControlId(CMyDialog& owner) override { return owner.m_nextControlId++; }
    // The delta is added to the dialog's running total, so a negative one takes back changes
    // counted before.
    void ChangeModifiedCount(CMyDialog& owner, int delta) override { owner.m_pendingChanges += delta; }
};

// A user of two departments who may see them all.
class MonthlyEnvironment : public StatementEnvironment
{
  public:
    UINT GetPrivilegeMask() const override { return 0x80000000U; }
};

// Fixture that opens pages under its own environment in place of the base's session. Rights are
// therefore granted on env, and a right given to session would not be seen by a page while env is
// installed.
class JournalMonthlyTest : public ListPageSampleTest
{
  protected:
    static void SetUpTestSuite()
    {
        // The container is global and outlives the suite, so definitions already loaded by another
        // suite are reused. Clear comes first so that loading starts from an empty container.
        if (theTableContainer.FindUITable("ui_table_rz_journal") == nullptr) {
            theTableContainer.Clear();
            theTableContainer.LoadDefinitions();
        }
    }
    void SetUp() override
    {
        // The item windows go in before the base set-up and before a page is created, because
        // creating a page numbers its controls through them.
        itemWindows.Install(&windows);
        ListPageSampleTest::SetUp();
        // This has to follow the base's SetUp, whose environment it replaces. The installed
        // pointer is to a member of the fixture.
        InstallDialogEnvironment(&env);
        env.client = &client;
        for (const char* right : {"rz_finance_journal_new", "rz_finance_journal_invalid",
                                  "rz_finance_journal_verify", "rz_finance_journal_unverify",
                                  "rz_finance_account_set_mg", "rz_journal_transfer", "journal_pic"})
            env.Grant(right);
    }
    void TearDown() override
    {
        // Puts session back before env is destroyed with the fixture, so the base's tear-down and
        // later code do not reach a dead environment.
        InstallDialogEnvironment(&session);
        ListPageSampleTest::TearDown();
    }
    // Creates the page as a child of host, sizes it, then pumps messages until the ledger's rows
    // are in the grid. The EXPECTs do not stop the test, so a page that failed to fill is still
    // returned.
    template <class Page> std::unique_ptr<Page> OpenPage()
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() >= 6; },
            10000));
        // Rows in the grid do not mean the look-ups are answered. Waiting here gives the tests a
        // settled call count to compare against.
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Lists the names in grid order. A page without a grid gives an empty list, and an index
    // without a column is passed over.
    static std::vector<std::string> ColumnNames(CMyDialog& page)
    {
        std::vector<std::string> names;
        CMyListCtrl* grid = page.GetMainListControl();
        for (int index = 0; grid != nullptr && index < grid->GetColumnCount(); ++index)
            if (const ColumnInfo* column = grid->GetColumn(index))
                names.push_back(column->Name().str());
        return names;
    }

    ItemWindowsScope itemWindows;
    CMonthlyTestWindows windows;
    MonthlyEnvironment env;
};

TEST_F(JournalMonthlyTest, TheToolbarColumnsAndStartLeaveOutTheDailyParts)
{
    auto page = OpenPage<CRZFinanceJournalMonthlySubDlg>();
    std::vector<int> shown;
    // Ids found are kept in the order probed, so the one comparison below proves both sides: 1564,
    // 1346 and 1998 must be missing and the other six present.
    for (const int id : {1900, 1564, 1944, 1450, 1548, 1544, 1427, 1346, 1998})
        if (page->FindItemById(id) != nullptr)
            shown.push_back(id);
    EXPECT_EQ(shown, (std::vector<int>{1900, 1944, 1450, 1548, 1544, 1427}));
    EXPECT_EQ(page->FindItem("show_select_only"), nullptr);
    const CControlItem* list = page->FindItem(CRZFinanceJournalMgSubDlg::kList);
    ASSERT_NE(list, nullptr);
    // No 只显选中: 新建 follows the list's caption.
    EXPECT_EQ(page->FindItemById(kCmdNew)->name_rc.left, list->value_rc.left + 10 + 110);
    // A distance between two buttons, 14 in all, so it holds wherever the row of buttons begins.
    EXPECT_EQ(page->FindItemById(kCmdAccountSets)->name_rc.left -
                  page->FindItemById(kCmdUnverify)->name_rc.right,
              6 + 8);

    EXPECT_EQ(page->m_pageBar.m_sidePanel.FindItem(CRZFinanceJournalMgSubDlg::kBalance), nullptr);
    // An empty call list means something here because OpenPage waited for the page's requests to
    // end. The accounting items asked for in the next check show that look-ups did go out.
    EXPECT_TRUE(fake.CallsTo("/api/queryRZJournalBalance").empty());
    EXPECT_FALSE(fake.CallsTo("/api/queryRZAccountingItem").empty());
    EXPECT_TRUE(page->m_attachmentType.IsEmpty());

    const std::vector<std::string> names = ColumnNames(*page);
    for (const char* daily : {"target", "s_number", "receipt_count", "rest", "advanced", "oil_card"})
        EXPECT_EQ(std::count(names.begin(), names.end(), daily), 0) << daily;
    // A count of exactly 1 also catches a column added twice; the names found are printed on
    // failure.
    for (const char* kept : {"keep_date", "number", "in", "out", "op_name"})
        EXPECT_EQ(std::count(names.begin(), names.end(), kept), 1)
            << kept << " in " << testing::PrintToString(names);
    // The accounting item is picked from its list, never typed.
    const CControlItem* item = page->FindItemIn(page->m_queryContainerName, "accounting_item_code");
    ASSERT_NE(item, nullptr);
    EXPECT_NE(item->fmt & 0x200, 0u);
    // The host is shown first, since a child window is not visible while its parent is hidden and
    // the picture needs a painted page.
    host.ShowWindow(SW_SHOW);
    page->ShowWindow(SW_SHOW);
    EXPECT_TRUE(WaitUntilDone());
    ShootPage(page->m_hWnd, "monthly-journal");
}

TEST_F(JournalMonthlyTest, NewAndViewAreTakenAndDoNothing)
{
    auto page = OpenPage<CRZFinanceJournalMonthlySubDlg>();
    CMyListCtrl* grid = page->GetMainListControl();
    // A current row gives 查看 a voucher to act on, so doing nothing cannot be put down to an empty
    // selection.
    grid->SetCurSel(0);
    platform::test::ProcessEvents();
    page->UpdateButtons();
    int modals = 0;
    // One closing action for each of the two commands. Should a dialog open, it is counted and
    // cancelled instead of holding the test in its modal loop.
    for (int n = 0; n < 2; ++n)
        platform::test::PushModalAction([&modals](HWND box) {
            ++modals;
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
        });
    // Counts calls to every path, so a request of any kind from either command would show.
    const size_t before = fake.Calls().size();
    // The return value 1 tells that the page took the command, as opposed to passing it on
    // unhandled.
    for (const int id : {1900, 1944})
        EXPECT_EQ(page->OnCommandId(0, id), 1) << id;
    EXPECT_TRUE(WaitUntilDone());
    // Both actions are expected to be left over. They capture a local counter by reference and
    // must be gone before the test returns.
    platform::test::ClearModalScript();
    EXPECT_EQ(modals, 0);
    EXPECT_EQ(fake.Calls().size(), before);
}

TEST_F(JournalMonthlyTest, TheDepartmentIsOneAtATimeAndItsChangeAsksBothLookupsAgain)
{
    // The monthly page has to come first: the check further down that no balance was asked looks
    // at all calls of the test, and the plain journal does ask for balances.
    const struct {
        bool monthly;
        bool everyDepartment;
    } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monthly ? "monthly" : "journal");
        std::unique_ptr<CRZFinanceJournalMgSubDlg> page;
        if (c.monthly)
            page = OpenPage<CRZFinanceJournalMonthlySubDlg>();
        else
            page = OpenPage<CRZFinanceJournalMgSubDlg>();
        CControlItem* department = page->FindItemIn(page->m_queryContainerName, "department_id");
        ASSERT_NE(department, nullptr);
        CMyComboBox* box = item_windows::LiveComboOf(department);
        ASSERT_NE(box, nullptr);
        bool every = false;
        for (int index = 0; index < box->GetCount(); ++index)
            every = every || std::string(box->GetItemText(index)) == "全部";
        EXPECT_EQ(every, c.everyDepartment);
        // The plain journal is here for its department list alone; what follows is the monthly
        // page's rule.
        if (!c.monthly) {
            page->DestroyWindow();
            continue;
        }
        // The account sets can be asked on either of two paths, so their counts are summed and the
        // test does not depend on which one the user's rights lead to.
        const size_t sets =
            fake.CallsTo("/api/queryRZAccountSet").size() + fake.CallsTo("/api/queryRZUserAccountSet").size();
        const size_t items = fake.CallsTo("/api/queryRZAccountingItem").size();
        const size_t lists = fake.CallsTo("/api/queryRZJournal").size();
        // Picked as a user picks it: the box tells the page.
        (void)box->SelectCode("15", TRUE);
        // The two lookups travel apart: either may reach the service first.
        const auto accountSets = [&] {
            return fake.CallsTo("/api/queryRZAccountSet").size() +
                   fake.CallsTo("/api/queryRZUserAccountSet").size();
        };
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                // Equality, not at least: a look-up sent twice before both have been seen leaves
                // the condition false until the time-out.
                return fake.CallsTo("/api/queryRZAccountingItem").size() == items + 1 &&
                       accountSets() == sets + 1;
            },
            5000));
        EXPECT_EQ(page->m_record.GetValue("department_id"), "15");
        EXPECT_TRUE(fake.CallsTo("/api/queryRZJournalBalance").empty());
        EXPECT_TRUE(WaitUntilDone());
        // Changing the department refreshes the look-ups and leaves the journal list alone. The
        // wait before it lets a stray list query arrive and be counted.
        EXPECT_EQ(fake.CallsTo("/api/queryRZJournal").size(), lists);
        page->DestroyWindow();
    }
}

} // namespace
