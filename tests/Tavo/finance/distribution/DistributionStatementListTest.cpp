// The distribution and v1 drayage statement lists against the fake service: both distribution
// tiles show the same statements with the station and the hidden condition in the query, the
// write-off entries open the statement write-off for the current row only, and the v1 list
// begins its commands with 只显选中 and opens its editor through the drayage statement opener.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/statements/StatementListHarness.h"
#include "tests/support/StoreStatements.h"

#include "Tavo/finance/distribution/RZFinanceDistributionStatementMgSubDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageV1StatementMgSubDlg.h"
#include "Tavo/finance/statements/RZFinanceVerificationStatementDlg.h"
#include "Tavo/finance/warehouse/RZFinanceWMSStatementMgSubDlg.h"

namespace
{

// Lets a test choose the page number that a list sees as its host's, so one page class can be
// opened as different tiles, such as 255 and 283.
template <class Page> class CHostedSettlementList : public Page
{
  public:
    // The page number is stored after the Page constructor has run, and a virtual call made inside
    // that constructor would not reach the override below. The number therefore counts from Create
    // onwards.
    CHostedSettlementList(CWnd* parent, int pageId) : Page(parent), m_pageId(pageId) {}

  protected:
    int HostPageId() const override { return m_pageId; }

  private:
    int m_pageId;
};

using CDistributionList = CHostedSettlementList<CRZFinanceDistributionStatementMgSubDlg>;
using CDrayageV1List = CHostedSettlementList<CRZFinanceDrayageV1StatementMgSubDlg>;
using CPurchaseList = CHostedSettlementList<CRZFinanceWMSPurchaseStatementMgSubDlg>;
using CSalesList = CHostedSettlementList<CRZFinanceWMSSalesStatementMgSubDlg>;

class SettlementListTest : public StatementListTest
{
  protected:
    // Every statement of the table the service holds: the list pages' samples and the
    // write-off's agreed ones.
    size_t Stored(const char* table) { return fake.Statements().Ids(table).size(); }
    template <class Page> std::unique_ptr<Page> OpenList(int pageId, size_t rows)
    {
        // The checks in this helper are EXPECT and not ASSERT, because gtest's fatal checks can
        // only be used in functions returning void and this one hands back the page.
        auto page = std::make_unique<Page>(&host, pageId);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        // Waits until the grid holds exactly the expected number of rows, so a wrong count fails
        // here after ten seconds. With rows at 0 an empty grid would satisfy it at once, leaving
        // the waiting to WaitUntilDone.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl() &&
                       static_cast<size_t>(page->GetMainListControl()->GetItemCount()) == rows;
            },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Has to be called before the command that opens the dialog, since the modal loop runs inside
    // SendMessage. One call covers one dialog.
    static void EndNextModal()
    {
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
    }
};

TEST_F(SettlementListTest, BothDistributionTilesShowTheSameStatementsAndQueryWithTheHiddenCondition)
{
    GrantAll("rz_distribution_statement_");
    for (const int pageId : {255, 283}) {
        SCOPED_TRACE(pageId);
        // The expected count is read from the service's own table, so both tiles are measured
        // against the same statements and samples can be added without touching this test.
        auto page = OpenList<CDistributionList>(pageId, Stored("RZ_DISTRIBUTION_STATEMENT"));
        EXPECT_EQ(page->m_mainListName, CString("ui_table_distribution_statement_mg_table"));
        EXPECT_NE(page->FindItemIn(page->m_queryContainerName, "station_name"), nullptr);
        EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "carrier_name"), nullptr);
        const auto calls = fake.CallsTo("/api/queryRZDistributionStatement");
        ASSERT_FALSE(calls.empty());
        // The hidden condition goes out under the name that the family declares as hiddenName,
        // shipping_order_state, although the user sees no such field in the query bar.
        EXPECT_NE(calls.back().json.find(R"("shipping_order_state":"waiting")"), std::string::npos);
        // The stations of the query bar are the company's departments.
        EXPECT_FALSE(fake.CallsTo("/api/queryDepartment").empty());
        // Ten ids, matching the ten buttons that the family's list declares.
        for (const int id : {1900, 1944, 1450, 1548, 1544, 1357, 1358, 1501, 1455, 1506})
            EXPECT_NE(page->FindItemById(id), nullptr) << id;
        page->DestroyWindow();
    }
}

TEST_F(SettlementListTest, AWriteOffEntryOpensTheStatementWriteOffForTheCurrentRowOnly)
{
    GrantAll("rz_distribution_statement_");
    auto page = OpenList<CDistributionList>(255, Stored("RZ_DISTRIBUTION_STATEMENT"));
    struct Seen {
        std::string table;
        int mode = 0;
        std::string id;
    };
    std::vector<Seen> seen;
    // Unlike a plain dismissal, this records the dialog before closing it, and nothing is recorded
    // for other boxes. The number of entries in seen is thus the number of write-off dialogs
    // opened so far.
    const auto press = [&](int command) {
        platform::test::PushModalAction([&](HWND box) {
            if (auto* dialog = dynamic_cast<CRZFinanceVerificationStatementDlg*>(CWnd::FromHandle(box)))
                seen.push_back(
                    {dialog->m_tableName.str(), dialog->m_mode, dialog->m_record.GetValue("id").str()});
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
        });
        page->SendMessage(WM_COMMAND, command, 0);
        platform::test::ClearModalScript();
    };
    // Takes the current row away, so the entry has no statement to open. This runs before the
    // positive case, while seen is still empty.
    MakeCurrent(*page, nullptr);
    press(32956);
    EXPECT_TRUE(seen.empty());
    MakeCurrent(*page, "83003");
    press(32958);
    press(32959); // a closing entry: nothing
    // Two commands were pressed and one dialog is expected: 32958 opened it and 32959 added none.
    // The check also protects the access to seen[0].
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].table, "RZ_DISTRIBUTION_STATEMENT");
    EXPECT_EQ(seen[0].mode, 32958);
    EXPECT_EQ(seen[0].id, "83003");
}

TEST_F(SettlementListTest, TheV1ListBeginsWithShowSelectedAndOpensItsEditorThroughTheOpener)
{
    GrantAll("v1_drayage_statement_");
    // Registers a recorder for the editor's class name, so an opening lands in opened with its
    // arguments and the real editor is not needed.
    RecordDialogs({"CRZFinanceDrayageV1StatementDlg"});
    auto page = OpenList<CDrayageV1List>(303, Stored("RZ_DRAYAGE_STATEMENT"));
    EXPECT_EQ(page->m_mainListName, CString("ui_table_drayage_statement_mg_table"));
    const CControlItem* check = page->FindItem("show_select_only");
    ASSERT_NE(check, nullptr);
    const CControlItem* first = page->FindItemById(kCmdNew);
    ASSERT_NE(first, nullptr);
    // Compares the right edge of the check box's label with the left edge of the first button,
    // which puts the check box before the commands without fixing any coordinates.
    EXPECT_LE(check->name_rc.right, first->value_rc.left);
    EXPECT_FALSE(fake.CallsTo("/api/v1/queryRZDrayageStatementCarrier").empty());
    EndNextModal();
    page->SendMessage(WM_COMMAND, 1900, 0);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_TRUE(opened[0].args.newRecord);
    // The wanted width of 1200 goes through the page's own fitting, so the test also holds on a
    // screen too small for it.
    EXPECT_EQ(opened[0].args.width, page->FitSizeToScreen(1200, 740).cx);
    MakeCurrent(*page, "85002");
    EndNextModal();
    // The edit command takes its id from the current row, so MakeCurrent has to come first; the
    // opener must then receive 85002.
    page->SendMessage(WM_COMMAND, 1944, 0);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[1].args.GetField("id"), CString("85002"));
    platform::test::ClearModalScript();
}

TEST_F(SettlementListTest, TheWarehouseListsHaveDeleteNoDepartmentAndTheServicesCounterparts)
{
    struct Case {
        int pageId;
        const char* stem;
        const char* party;
        const char* lookup;
        size_t rows;
    };
    // The two pages share their behaviour and differ in the rights' prefix, the party field and
    // the lookup. The row counts are literals here, so a new sample statement in the service means
    // changing them.
    const Case cases[] = {
        {289, "rz_purchase_statement_", "purchase_name", "/api/queryStatementPurchase", 2},
        {288, "rz_sales_statement_", "sales_name", "/api/queryStatementSales", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageId);
        GrantAll(c.stem);
        // The two page classes are unrelated templates, so the owner is held as their common
        // dialog base and cast to the list base for the list's own methods.
        std::unique_ptr<CMyDialog> page;
        if (c.pageId == 289)
            page = OpenList<CPurchaseList>(c.pageId, c.rows);
        else
            page = OpenList<CSalesList>(c.pageId, c.rows);
        CRZMainClientSubDlg* list = static_cast<CRZMainClientSubDlg*>(page.get());
        EXPECT_NE(list->FindItemById(kCmdDelete), nullptr);
        EXPECT_EQ(list->FindItem("department_id"), nullptr);
        EXPECT_NE(list->FindItemIn(list->m_queryContainerName, c.party), nullptr);
        EXPECT_FALSE(fake.CallsTo(c.lookup).empty());
        page->DestroyWindow();
    }
}

} // namespace
