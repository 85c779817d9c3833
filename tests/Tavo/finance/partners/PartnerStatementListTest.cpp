// The supplier and carrier statement lists against the fake service: their grids, query bars
// and counterpart lookups, the buttons by right (删除 only on the supplier list), the buttons by
// the ticked rows' states, the batch actions, and the editor opened as new (the carrier
// statement under the user's branches) or for the current row.

#include "tests/Tavo/finance/statements/StatementListHarness.h"

#include "Tavo/finance/partners/RZFinanceSupplierStatementMgSubDlg.h"
#include "Tavo/finance/partners/RZFinanceTMSDispatchStatementMgSubDlg.h"
#include "Tavo/finance/partners/RZFinanceTOrderExpenseStatementMgSubDlg.h"
#include "tests/support/FakePartnerStatementBook.h"

namespace
{

class PartnerStatementListTest : public StatementListTest
{
  protected:
    template <class Page> std::unique_ptr<Page> OpenList(size_t rows)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl() &&
                       static_cast<size_t>(page->GetMainListControl()->GetItemCount()) == rows;
            },
            10000));
        platform::test::PumpUntil([] { return false; }, 150);
        return page;
    }
    static void EndNextModal()
    {
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
    }
};

TEST_F(PartnerStatementListTest, EachListShowsItsStatementsUnderItsGridAndAsksForItsCounterparts)
{
    GrantAll("rz_supplier_statement_");
    GrantAll("rz_transfer_order_statement_");
    {
        auto page = OpenList<CRZFinanceSupplierStatementMgSubDlg>(4);
        // The supplier list shares its grid name, and so its page size, with the waybill statements.
        EXPECT_EQ(page->m_mainListName, CString("ui_table_shipping_order_statement_mg_table"));
        EXPECT_NE(page->FindItemIn(page->m_queryContainerName, "supplier_name"), nullptr);
        EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "carrier_name"), nullptr);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryStatementSupplier").empty(); },
                                              10000));
        page->DestroyWindow();
    }
    auto page = OpenList<CRZFinanceTMSDispatchStatementMgSubDlg>(3);
    EXPECT_EQ(page->m_mainListName, CString("ui_table_transfer_order_statement_mg_table"));
    EXPECT_NE(page->FindItemIn(page->m_queryContainerName, "number"), nullptr);
    EXPECT_NE(page->FindItemIn(page->m_queryContainerName, "carrier_name"), nullptr);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/v1/tms/dispatch/statement/carrier/query").empty(); }, 10000));
}

TEST_F(PartnerStatementListTest, ButtonsComeWithTheirRightsAndOnlyTheSupplierListDeletes)
{
    struct Case {
        bool supplier;
        std::vector<const char*> rights;
        std::vector<int> shown;
        std::vector<int> absent;
    };
    const Case cases[] = {
        {true, {}, {1944}, {1900, 1450, 1903, 1548, 1501, 1455, 1506}},
        {true, {"rz_supplier_statement_delete", "rz_supplier_statement_close"}, {1903, 1455, 1944}, {1900, 1450}},
        {false, {}, {1944}, {1900, 1450, 1548, 1501}},
        {false, {"rz_transfer_order_statement_new", "rz_transfer_order_statement_verify"}, {1900, 1548, 1944},
         {1903, 1450}},
        // The delete right of the transfer statement gives the carrier list no 删除.
        {false, {"rz_transfer_order_statement_delete"}, {1944}, {1903}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.supplier);
        tms.rights.children.clear();
        for (const char* right : c.rights)
            tms.Grant(right);
        std::unique_ptr<CMyDialog> page;
        if (c.supplier)
            page = OpenList<CRZFinanceSupplierStatementMgSubDlg>(4);
        else
            page = OpenList<CRZFinanceTMSDispatchStatementMgSubDlg>(3);
        for (const int id : c.shown)
            EXPECT_NE(page->FindItemById(id), nullptr) << id;
        for (const int id : c.absent)
            EXPECT_EQ(page->FindItemById(id), nullptr) << id;
        page->DestroyWindow();
    }
}

TEST_F(PartnerStatementListTest, TheBatchActionsFollowTheTickedStatementsStates)
{
    GrantAll("rz_supplier_statement_");
    auto page = OpenList<CRZFinanceSupplierStatementMgSubDlg>(4);
    struct Case {
        std::initializer_list<const char*> ticked;
        std::vector<int> on;
        std::vector<int> off;
    };
    const Case cases[] = {
        {{"83001"}, {1548, 1450}, {1544, 1357, 1358, 1903}},
        {{"83002"}, {1544, 1357}, {1548, 1358, 1903}},
        {{"83003"}, {1358, 1455}, {1548, 1357, 1506}},
        {{"83004"}, {1903}, {1358}},
        {{"83001", "83004"}, {1548, 1903}, {1358}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.ticked.begin());
        Tick(*page, c.ticked);
        for (const int id : c.on)
            EXPECT_TRUE(IsEnabled(*page, id)) << id;
        for (const int id : c.off)
            EXPECT_FALSE(IsEnabled(*page, id)) << id;
    }
    // 已对 over a verified and a waiting statement posts only the verified one.
    Tick(*page, {"83001", "83002"});
    page->SendMessage(WM_COMMAND, 1357, 0);
    ASSERT_TRUE(AwaitPost("/api/doneSupplierStatement"));
    EXPECT_EQ(SentIds("/api/doneSupplierStatement"), (std::vector<std::string>{"83002"}));
    EXPECT_EQ(fake.PartnerStatements().Field("RZ_SUPPLIER_STATEMENT", "83002", "statement_state"), "done");
}

TEST_F(PartnerStatementListTest, ANewCarrierStatementOpensUnderTheUsersBranchesAndASavedOneByItsRow)
{
    GrantAll("rz_transfer_order_statement_");
    login->departmentList = std::make_unique<CAPPParamItem>();
    for (const char* id : {"12", "9"})
        login->departmentList->AddObject("item")->AddChild("id", id);
    RecordDialogs({"CRZFinanceTMSDispatchStatementDlg"});
    auto page = OpenList<CRZFinanceTMSDispatchStatementMgSubDlg>(3);
    EndNextModal();
    page->SendMessage(WM_COMMAND, 1900, 0);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_TRUE(opened[0].args.newRecord);
    EXPECT_EQ(opened[0].args.GetField("department_id"), CString("12|9"));
    MakeCurrent(*page, "84002");
    EndNextModal();
    page->SendMessage(WM_COMMAND, 1944, 0);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[1].args.GetField("id"), CString("84002"));
    EXPECT_EQ(opened[1].args.width, page->FitSizeToScreen(1200, 700).cx);
    // Enter without a current row opens nothing.
    MakeCurrent(*page, nullptr);
    EndNextModal();
    page->OnListActivate(29, page->FindItem(page->m_mainListName)->id);
    EXPECT_EQ(opened.size(), 2U);
    platform::test::ClearModalScript();
}

TEST_F(PartnerStatementListTest, TheTOrderSupplierListCreatesInBatchesAndSubmitsForApproval)
{
    struct Case {
        std::vector<const char*> rights;
        std::vector<int> shown;
        std::vector<int> absent;
    };
    const Case cases[] = {
        {{}, {}, {1944, 1900, 1545, 1588, 1630}},
        {{"t_supplier_statement_new", "approve_auth_set"}, {1900, 1545, 1588}, {1944, 1630}},
        {{"t_supplier_statement_submit", "t_supplier_statement_unsubmit"}, {1630, 1631}, {1900, 1545, 1588}},
    };
    for (const Case& c : cases) {
        tms.rights.children.clear();
        for (const char* right : c.rights)
            tms.Grant(right);
        auto page = OpenList<CRZFinanceTOrderExpenseStatementMgSubDlg>(3);
        for (const int id : c.shown)
            EXPECT_NE(page->FindItemById(id), nullptr) << id;
        for (const int id : c.absent)
            EXPECT_EQ(page->FindItemById(id), nullptr) << id;
        page->DestroyWindow();
    }
    tms.Grant("t_supplier_statement_verify");
    auto page = OpenList<CRZFinanceTOrderExpenseStatementMgSubDlg>(3);
    Tick(*page, {"85001"});
    EXPECT_FALSE(IsEnabled(*page, 1630));
    Tick(*page, {"85003"});
    EXPECT_TRUE(IsEnabled(*page, 1631));
    EXPECT_FALSE(IsEnabled(*page, 1630));
    // 提交审批 over a waiting and a verified statement asks for the remark and sends the verified.
    Tick(*page, {"85001", "85002"});
    EXPECT_TRUE(IsEnabled(*page, 1630));
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    page->SendMessage(WM_COMMAND, 1630, 0);
    platform::test::ClearModalScript();
    ASSERT_TRUE(AwaitPost("/api/submitTSupplierStatement"));
    EXPECT_EQ(SentIds("/api/submitTSupplierStatement"), (std::vector<std::string>{"85002"}));
    EXPECT_EQ(fake.PartnerStatements().Field("RZ_T_SUPPLIER_STATEMENT", "85002", "statement_state"), "w_approve");
}

} // namespace
