// The truck and transfer statement lists against the fake service: the three transfer pages
// with their own lists and hidden type, the buttons by right and by the ticked rows' states,
// the batch state actions after their question, and the editor opened as new (with the page's
// type) or for the current row with the row's department.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/statements/StatementListHarness.h"

#include "Tavo/finance/transport/RZFinanceTransferOrderStatementMgSubDlg.h"
#include "Tavo/finance/transport/RZFinanceTransportOrderStatementMgSubDlg.h"
#include "tests/support/StoreStatements.h"

#include <algorithm>
#include <iterator>

namespace
{

// Answers HostPageId with an id fixed at construction, so a test chooses which page it opens. One
// page class serves several pages: 192, 193 and 253 all create the transfer list, and the id
// decides which list and which fixed type it gets.
template <class Page> class CHostedStatementList : public Page
{
  public:
    CHostedStatementList(CWnd* parent, int pageId) : Page(parent), m_pageId(pageId) {}

  protected:
    int HostPageId() const override { return m_pageId; }

  private:
    int m_pageId;
};

using CTransferList = CHostedStatementList<CRZFinanceTransferOrderStatementMgSubDlg>;
using CTruckList = CHostedStatementList<CRZFinanceTransportOrderStatementMgSubDlg>;

class TransportStatementListTest : public StatementListTest
{
  protected:
    // Every statement of the table the service holds: the list pages' samples and the
    // write-off's agreed ones.
    size_t Stored(const char* table) { return fake.Statements().Ids(table).size(); }
    // Creates the page under the test's host and waits until its list holds exactly `rows` rows. A
    // wrong count is reported after ten seconds, but the page is still returned, because these
    // checks do not stop the test; what follows then works on whatever the list holds.
    template <class Page> std::unique_ptr<Page> OpenList(int pageId, size_t rows)
    {
        auto page = std::make_unique<Page>(&host, pageId);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl() &&
                       static_cast<size_t>(page->GetMainListControl()->GetItemCount()) == rows;
            },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Gives the out_type conditions of the latest call to `path`, as name=value. The other
    // parameters are dropped, so an empty result means that no type was sent. A path that was
    // never called gives the same empty result, so callers first wait for the call.
    std::vector<std::string> QuerySent(const std::string& path)
    {
        std::vector<std::string> out;
        const auto calls = fake.CallsTo(path);
        if (calls.empty())
            return out;
        CAPPParamItem params;
        (void)ParseJsonText(&params, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
        for (const auto& child : params.children)
            if (child->name == "out_type")
                out.push_back(child->name + "=" + child->value);
        return out;
    }
    // The next modal window ends at once, as the recorded editors do not close themselves.
    static void EndNextModal()
    {
        // One action serves one window. Where a test expects no window to open, the action is left
        // over and has to be dropped with ClearModalScript, or it would end some later window.
        platform::test::PushModalAction(
            [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL); });
    }
};

TEST_F(TransportStatementListTest, EachTransferPageShowsItsOwnStatementsUnderItsOwnList)
{
    GrantAll("rz_transfer_order_statement_");
    struct Case {
        int pageId;
        const char* list;
        const char* caption;
        size_t rows;
        std::vector<std::string> condition;
    };
    // Page 253 has no type condition and shows every transfer statement the service stores, so its
    // count is read from the store; the typed pages have fixed sample counts.
    const Case cases[] = {
        {192, "rz_transfer_order_out_statement_table", "外包记录:", 3, {"out_type=outsource"}},
        {193, "rz_transfer_order_self_statement_table", "自营记录:", 2, {"out_type=self"}},
        {253,
         "ui_table_transfer_order_statement_mg_table",
         "对账单列表:",
         Stored("RZ_TRANSFER_ORDER_STATEMENT"),
         {}},
    };
    const char* const path = "/api/queryRZTransferOrderStatement";
    // The stand-in has taken the page's next query: the rows the list holds may be the last ones.
    const auto queryTaken = [&](size_t before) {
        return platform::test::PumpUntil([&] { return fake.CallsTo(path).size() > before; }, 10000);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pageId);
        // Taken before the page is created, because creating it already sends a query; read later,
        // the count would include that query and the wait for a further one would run out.
        size_t before = fake.CallsTo(path).size();
        auto page = OpenList<CTransferList>(c.pageId, c.rows);
        EXPECT_EQ(page->m_mainListName, CString(c.list));
        EXPECT_EQ(page->FindItem(c.list)->displayname, CString(c.caption));
        ASSERT_TRUE(queryTaken(before));
        EXPECT_EQ(QuerySent(path), c.condition);
        // 清除 empties the fields; the page's own condition has no field and stays.
        before = fake.CallsTo(path).size();
        page->SendMessage(WM_COMMAND, 1565, 0);
        page->SendMessage(WM_COMMAND, 1978, 0);
        ASSERT_TRUE(queryTaken(before));
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return static_cast<size_t>(page->GetMainListControl()->GetItemCount()) == c.rows; },
            10000));
        EXPECT_EQ(QuerySent(path), c.condition);
        // No number field on these pages, a carrier combo filled from the carriers.
        EXPECT_EQ(page->FindItemIn(page->m_queryContainerName, "number"), nullptr);
        EXPECT_NE(page->FindItemIn(page->m_queryContainerName, "carrier_name"), nullptr);
        page->DestroyWindow();
    }
    EXPECT_FALSE(fake.CallsTo("/api/queryRZCarrier").empty());
}

TEST_F(TransportStatementListTest, ButtonsComeWithTheirRightsAndViewAlways)
{
    struct Case {
        std::vector<const char*> rights;
        std::vector<int> shown;
        std::vector<int> absent;
    };
    const Case cases[] = {
        {{}, {1944}, {1900, 1545, 1450, 1548, 1501, 1455}},
        {{"rz_transfer_order_statement_new"}, {1900, 1545, 1944}, {1450, 1548}},
        {{"rz_transfer_order_statement_verify", "rz_transfer_order_statement_close"},
         {1548, 1455, 1944},
         {1900, 1545}},
    };
    for (const Case& c : cases) {
        // Grant adds to what is there. Without clearing, the rights of one case would carry over:
        // the new right of the second case would bring 1900 into the third, where it is expected
        // absent.
        tms.rights.children.clear();
        for (const char* right : c.rights)
            tms.Grant(right);
        auto page = OpenList<CTransferList>(253, Stored("RZ_TRANSFER_ORDER_STATEMENT"));
        for (const int id : c.shown)
            EXPECT_NE(page->FindItemById(id), nullptr) << id;
        for (const int id : c.absent)
            EXPECT_EQ(page->FindItemById(id), nullptr) << id;
        // 新建 posted without its right opens nothing.
        RecordDialogs({"CRZFinanceTransferOrderStatementDlg"});
        // The editor is asked for directly, past the button, to show that the right is checked on
        // opening too. The action is queued for the case where a window opens and cleared for the
        // cases where none does.
        EndNextModal();
        page->OpenStatementEditor(1);
        platform::test::ClearModalScript();
        // Looks at the first right alone, so a new case that grants creation has to list that
        // right first. The emptiness test comes first because the first case has no element to
        // read.
        const bool mayCreate =
            !c.rights.empty() && std::string(c.rights[0]) == "rz_transfer_order_statement_new";
        EXPECT_EQ(opened.size(), mayCreate ? 1U : 0U);
        opened.clear();
        page->DestroyWindow();
    }
}

TEST_F(TransportStatementListTest, TheBatchActionsFollowTheTickedStatementsStates)
{
    GrantAll("rz_transport_order_statement_");
    auto page = OpenList<CTruckList>(252, Stored("RZ_TRANSPORT_ORDER_STATEMENT"));
    struct Case {
        // The arrays behind these lists live as long as `cases`, because they are written in its
        // initialiser. A Case copied out to outlive the table would point at dead storage.
        std::initializer_list<const char*> ticked;
        std::vector<int> on;
        std::vector<int> off;
    };
    // 81001 is a waiting statement and 81002 a verified one, so 1548 is on for the first and off
    // for the second. Ids listed on neither side are not checked for that row, such as 1506 for
    // 81003.
    const Case cases[] = {
        {{"81001"}, {1548, 1450}, {1544, 1357, 1358, 1506}},
        {{"81002"}, {1544, 1357}, {1548, 1358}},
        {{"81003"}, {1358}, {1548, 1357}},
        {{"81004"}, {1358, 1506}, {1548}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(*c.ticked.begin());
        Tick(*page, c.ticked);
        for (const int id : c.on)
            EXPECT_TRUE(IsEnabled(*page, id)) << id;
        for (const int id : c.off)
            EXPECT_FALSE(IsEnabled(*page, id)) << id;
    }
    // 审核 over a waiting and a verified statement posts the waiting one.
    Tick(*page, {"81001", "81002"});
    page->SendMessage(WM_COMMAND, 1548, 0);
    ASSERT_TRUE(AwaitPost("/api/verifyRZTransportOrderStatement"));
    // Both rows are ticked, yet 81002 is already verified and is left out of the request, so a
    // mixed selection is not refused as a whole.
    EXPECT_EQ(SentIds("/api/verifyRZTransportOrderStatement"), (std::vector<std::string>{"81001"}));
    EXPECT_EQ(fake.Statements().Field("RZ_TRANSPORT_ORDER_STATEMENT", "81001", "statement_state"),
              "verified");
}

TEST_F(TransportStatementListTest, TheEditorOpensNewWithThePagesTypeOrForTheCurrentRowWithItsDepartment)
{
    GrantAll("rz_transfer_order_statement_");
    RecordDialogs({"CRZFinanceTransferOrderStatementDlg"});
    auto page = OpenList<CTransferList>(192, 3);
    // Queued before the command is sent: a modal editor opened by the command keeps SendMessage
    // from returning until it ends, so an action pushed afterwards would come too late.
    EndNextModal();
    page->SendMessage(WM_COMMAND, 1900, 0);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_TRUE(opened[0].args.newRecord);
    EXPECT_EQ(opened[0].args.GetField("out_type"), CString("outsource"));
    MakeCurrent(*page, "82002");
    EndNextModal();
    page->SendMessage(WM_COMMAND, 1944, 0);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_EQ(opened[1].args.GetField("id"), CString("82002"));
    EXPECT_EQ(opened[1].args.GetField("department_id"), CString("12"));
    // The expected width goes through the page's own fitting, so the check also holds on a screen
    // too small for 1200 by 700.
    EXPECT_EQ(opened[1].args.width, page->FitSizeToScreen(1200, 700).cx);
    // Enter without a current row opens nothing.
    MakeCurrent(*page, nullptr);
    EndNextModal();
    page->OnListActivate(29, page->FindItem(page->m_mainListName)->id);
    EXPECT_EQ(opened.size(), 2U);
    platform::test::ClearModalScript();
}

TEST_F(TransportStatementListTest, TheTruckListHasANumberFieldAndIgnoresDepartmentSwitches)
{
    GrantAll("rz_transport_order_statement_");
    auto page = OpenList<CTruckList>(252, Stored("RZ_TRANSPORT_ORDER_STATEMENT"));
    EXPECT_EQ(page->m_mainListName, CString("ui_table_transport_order_statement_mg_table"));
    EXPECT_NE(page->FindItemIn(page->m_queryContainerName, "number"), nullptr);
    EXPECT_EQ(page->FindItem("department_id"), nullptr);
    EXPECT_NE(page->FindItemById(kCmdNew), nullptr);
    EXPECT_EQ(page->FindItemById(kCmdBatchCreate), nullptr);
}

// Each state verb over the ticked statement reaches the service, which moves it on; 删除 takes
// an invalidated statement away. Truck and transfer statements alike, a question answered where
// one is asked.
TEST_F(TransportStatementListTest, EachStateVerbOfTheTickedStatementReachesTheService)
{
    GrantAll("rz_transport_order_statement_");
    GrantAll("rz_transfer_order_statement_");
    struct Case {
        int command;
        const char* verb;
        const char* id;
        const char* field; // of the stored statement; null: the statement is gone
        const char* value;
    };
    // The order matters, as later cases start from the state earlier ones leave. 81001 is verified
    // first and then done; 81002 is taken back from verified to waiting and then invalidated. In
    // the transfer table, 82001 is verified in the first case and taken back in the fourth.
    const Case truck[] = {
        {kCmdVerify, "verify", "81001", "statement_state", "verified"},
        {kCmdDone, "done", "81001", "statement_state", "done"},
        {kCmdUndone, "undone", "81003", "statement_state", "verified"},
        {kCmdUnverify, "unverify", "81002", "statement_state", "waiting"},
        {kCmdInvalidate, "invalid", "81002", "is_invalid", "1"},
        {kCmdDelete, "delete", "81005", nullptr, nullptr},
    };
    const Case transfer[] = {
        {kCmdVerify, "verify", "82001", "statement_state", "verified"},
        {kCmdDone, "done", "82002", "statement_state", "done"},
        {kCmdUndone, "undone", "82004", "statement_state", "verified"},
        {kCmdUnverify, "unverify", "82001", "statement_state", "waiting"},
        {kCmdInvalidate, "invalid", "82003", "is_invalid", "1"},
    };
    // Runs one table of cases on an open page. The stored table and the name in the path are given
    // apart because they are spelled differently: verify with RZTransportOrderStatement becomes
    // /api/verifyRZTransportOrderStatement.
    const auto run = [this](CMyDialog& page, const char* table, const char* entity, const Case* cases,
                            size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const Case& c = cases[i];
            const std::string path = std::string("/api/") + c.verb + entity;
            SCOPED_TRACE(path);
            const size_t before = fake.CallsTo(path).size();
            Tick(page, {c.id});
            // An answer is queued for every verb, whether or not it asks; clearing after the post
            // drops an unused one, so that it cannot answer the next case's question.
            AnswerQuestion(true);
            page.SendMessage(WM_COMMAND, c.command, 0);
            ASSERT_TRUE(AwaitPost(path, before + 1));
            platform::test::ClearModalScript();
            EXPECT_EQ(SentIds(path), std::vector<std::string>{c.id});
            const auto ids = fake.Statements().Ids(table);
            const bool kept = std::find(ids.begin(), ids.end(), c.id) != ids.end();
            if (c.field == nullptr)
                EXPECT_FALSE(kept);
            else
                EXPECT_EQ(fake.Statements().Field(table, c.id, c.field), c.value);
        }
    };
    {
        auto page = OpenList<CTruckList>(252, Stored("RZ_TRANSPORT_ORDER_STATEMENT"));
        run(*page, "RZ_TRANSPORT_ORDER_STATEMENT", "RZTransportOrderStatement", truck, std::size(truck));
    }
    {
        auto page = OpenList<CTransferList>(253, Stored("RZ_TRANSFER_ORDER_STATEMENT"));
        run(*page, "RZ_TRANSFER_ORDER_STATEMENT", "RZTransferOrderStatement", transfer, std::size(transfer));
    }
}

} // namespace
