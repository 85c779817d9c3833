// The write-off list base on a sample page: its query options, row display, buttons, closing of
// whole documents, the batch dialogs it opens, the fee-kind commands and the data events.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/WriteOffPageSample.h"

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <gtest/gtest.h>

#include <cstdlib>

// The sample's own entry is looked up before the base's map, so kOwnBatchCommand reaches
// OnOwnBatch while other commands fall through to the base.
BEGIN_MESSAGE_MAP(CSampleWriteOffPage, CRZFinanceVerificationSubDlg)
ON_COMMAND(kOwnBatchCommand, OnOwnBatch)
END_MESSAGE_MAP()

namespace
{

// Every dialog the write-off pages open through the seam.
const std::initializer_list<const char*> kOpenedByWriteOffs = {
    "CRZFinanceVerificationDlg",
    "CRZTMSVerificationListDlg",
    "CRZTMSFinanceShippingOrderBatchVerificationDlg",
    "CRZTMSFinanceTransportOrderBatchVerificationDlg",
    "CRZTMSFinanceTransferOrderBatchVerificationDlg",
    "CRZTMSFinanceDrayageOrderBatchVerificationDlg",
    "CRZFinanceDrayageV1BatchVerificationDlg",
    "CRZTMSFinanceDistributionBatchVerificationDlg",
    "CRZTMSFinanceDispatchBatchVerificationDlg",
    "CRZFinanceWMSOrderPBatchVeificationDlg",
    "CRZTMSFinanceTOrderBatchVerificationDlg",
    "CRZTMSFinanceTOrderExpenseBatchVerificationDlg",
    "CRZTMSFinanceTransportExpenseBatchVerificationDlg",
    "CRZFinanceDispatchExpenseBatchVerificationDlg",
};

// The session of these pages, which also records the event subscriptions.
class WriteOffEnvironment : public TmsEnvironment
{
  public:
    // Only records the name and dialog id and reports success; no event arrives through it, so
    // tests call OnDataEvent themselves.
    bool SubscribeDataEvent(const CString& name, UINT dialogId) override
    {
        subscribed.emplace_back(name.str(), dialogId);
        return true;
    }
    std::vector<std::pair<std::string, UINT>> subscribed;
};

class WriteOffListTest : public WriteOffPageTest
{
  protected:
    void SetUp() override
    {
        WriteOffPageTest::SetUp();
        // Installed after the base SetUp and before a test creates a page, so that the page's
        // subscriptions and rights go to this environment. It shares the fixture's client, and the
        // dialogs listed above are recorded instead of shown.
        InstallDialogEnvironment(&writeOffs);
        writeOffs.client = &client;
        RecordDialogs(kOpenedByWriteOffs);
    }
    // A parameter of the last list query.
    std::string LastQueryValue(const char* name)
    {
        // Parses the JSON of the newest call. Before the first call the parameters stay empty.
        CAPPParamItem params;
        const auto calls = fake.CallsTo("/api/queryRZFinanceVerification");
        if (!calls.empty())
            (void)ParseJsonText(&params, calls.back().json.c_str(),
                                static_cast<int>(calls.back().json.size()));
        return params.GetChildValue(name);
    }
    // Tests take this count before an action and wait for it to grow, which shows a new query
    // without depending on how many came before.
    size_t QueryCount() { return fake.CallsTo("/api/queryRZFinanceVerification").size(); }

    WriteOffEnvironment writeOffs;
};

TEST_F(WriteOffListTest, QueriesSendTheWriteOffOptions)
{
    struct Case {
        const char* table;
        const char* extraColumn; // null: none
        const char* words;
        const char* siteType;
    };
    // An extra column adds a word to the page's "fee|finance": vehicle_number adds "transport",
    // v_remark adds its own name. The last case has the same vehicle_number on a transfer order
    // and gets neither the extra word nor a site type, so both depend on the table.
    const Case cases[] = {
        {"RZ_SHIPPING_ORDER", nullptr, "fee|finance", "origin"},
        {"RZ_SHIPPING_ORDER", "vehicle_number", "fee|finance|transport", "origin"},
        {"RZ_SHIPPING_ORDER", "v_remark", "fee|finance|v_remark", "origin"},
        {"RZ_TRANSFER_ORDER", "vehicle_number", "fee|finance", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + (c.extraColumn ? c.extraColumn : "-"));
        auto page = std::make_unique<CSampleWriteOffPage>(&host, c.table);
        // The list keeps the columns given here rather than a layout's.
        page->list->ui_table = "";
        if (c.extraColumn) {
            // The column is handed to the list and not deleted here. It has to be there before
            // Create, since the query sent on opening already reflects the columns.
            auto* column = new CControlItem;
            column->name = c.extraColumn;
            column->db_type = "string";
            page->list->AddChild(column);
        }
        // Taken before Create, because opening the page is what sends the query.
        const size_t before = QueryCount();
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        ASSERT_TRUE(platform::test::PumpUntil([&] { return QueryCount() > before; }, 10000));
        EXPECT_EQ(LastQueryValue("rz_query_type"), c.words);
        EXPECT_EQ(LastQueryValue("site_type"), c.siteType);
        page->DestroyWindow();
    }
}

TEST_F(WriteOffListTest, SubscribesToItsEventOnceAndOnlyWithAName)
{
    auto page = std::make_unique<CSampleWriteOffPage>(&host, "RZ_SHIPPING_ORDER");
    // Set before Create, as the page subscribes while it is being created.
    page->event_name = "rz_shipping_order";
    ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
    ASSERT_EQ(writeOffs.subscribed.size(), 1u);
    EXPECT_EQ(writeOffs.subscribed[0],
              (std::pair<std::string, UINT>{"rz_shipping_order", page->GetDialogId()}));
    page->DestroyWindow();
    // This page leaves event_name unset, so the count must stay at the one subscription of the
    // first page.
    auto silent = std::make_unique<CSampleWriteOffPage>(&host, "RZ_T_ORDER");
    ASSERT_TRUE(silent->Create(CRZMainClientSubDlg::kTemplate, &host));
    EXPECT_EQ(writeOffs.subscribed.size(), 1u);
    silent->DestroyWindow();
}

TEST_F(WriteOffListTest, RowsShowTidiedVouchersRebatesAndWarehouseStates)
{
    auto page = OpenWriteOffPage("WMS_ORDER");
    struct Case {
        const char* number;
        const char* voucher;
        const char* rebateClosed;
        const char* wmsState;
    };
    // The third row shows that empty values stay empty, and the second that a rebate flag of 1 is
    // kept.
    const Case cases[] = {
        {"HX2612170001", "PZ01,PZ02", "", "done_in"},
        {"HX2612170002", "PZ03,", "1", ""},
        {"HX2612170004", "", "", ""},
        {"HX2612170005", "PZ04,PZ05", "", "waiting_out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const CRZTable* record = page->RecordOf(c.number);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetValue("accounting_voucher"), c.voucher);
        EXPECT_EQ(record->GetValue("is_rebate_closed"), c.rebateClosed);
        EXPECT_EQ(record->GetValue("wms_order_state"), c.wmsState);
    }
    // The voucher rule on its own: doubled commas go, a single one at the end stays.
    const std::pair<const char*, const char*> vouchers[] = {
        {"a,,b", "a,b"}, {"a,,,b", "a,b"}, {"a,,", "a"}, {",,", ""}, {",", ""}, {"a,", "a,"}, {"a", "a"}};
    // FormatRecord gets a record with no field but the voucher, so it has to cope without the
    // others. A lone "," ends up empty although "a," keeps its comma, and "a,,," style runs shrink
    // as a whole: "a,,,b" gives "a,b", not "a,,b".
    for (const auto& [given, shown] : vouchers) {
        CAPPParamItem row;
        row.AddChild("accounting_voucher", given);
        page->FormatRecord(&row);
        EXPECT_EQ(row.GetChildValue("accounting_voucher"), shown) << given;
    }
    page->DestroyWindow();
}

TEST_F(WriteOffListTest, ButtonsActByTableAndAreAlwaysConsumed)
{
    auto page = OpenWriteOffPage("RZ_SHIPPING_ORDER");
    struct Case {
        const char* table;
        int id;
        const char* dialog; // null: no dialog
        const char* fee;
        int rowMenus;
        int batchMenus;
    };
    // The table decides what a button does. Write-off opens the dialog at once for the warehouse
    // and expense tables, with "total_fee" or "amount" as the fee, but shows the row menu for a
    // shipping order. Button 1810 opens a dialog for a transport order and does nothing visible
    // for a shipping order. Batch write-off likewise shows a menu for shipping orders and goes
    // straight to a dialog for the others listed.
    const Case cases[] = {
        {"WMS_ORDER", kCmdWriteOff, "CRZFinanceVerificationDlg", "total_fee", 0, 0},
        {"RZ_EXPENSE", kCmdWriteOff, "CRZFinanceVerificationDlg", "amount", 0, 0},
        {"DISPATCH_EXPENSE", kCmdWriteOff, "CRZFinanceVerificationDlg", "amount", 0, 0},
        {"RZ_SHIPPING_ORDER", kCmdWriteOff, nullptr, nullptr, 1, 0},
        {"RZ_TRANSPORT_ORDER", 1810, "CRZFinanceVerificationDlg", "collect", 0, 0},
        {"RZ_SHIPPING_ORDER", 1810, nullptr, nullptr, 0, 0},
        {"RZ_SHIPPING_ORDER", 1811, nullptr, nullptr, 0, 0},
        {"RZ_SHIPPING_ORDER", kCmdBatchWriteOff, nullptr, nullptr, 0, 1},
        {"RZ_T_ORDER", kCmdBatchWriteOff, "CRZTMSFinanceTOrderBatchVerificationDlg", "", 0, 0},
        {"DISPATCH_EXPENSE", kCmdBatchWriteOff, "CRZFinanceDispatchExpenseBatchVerificationDlg", "", 0, 0},
        {"RZ_SHIPPING_ORDER", kCmdSettle, "CRZFinanceVerificationDlg", "closed", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.id));
        // A batch dialog makes the page read its rows again; the row is made current afresh.
        EXPECT_TRUE(WaitUntilDone());
        Current(*page, "HX2612170002");
        // The table is swapped on the open page, which works because the page looks at m_tableName
        // when the command arrives.
        page->m_tableName = c.table;
        opened.clear();
        page->menuAt.clear();
        page->batchMenus = 0;
        // The answers are queued before the command, since a modal dialog or menu would otherwise
        // wait for a user. 2 is IDCANCEL, and 0 means that no menu item was chosen.
        platform::test::PushModalAnswer(2);
        platform::test::PushMenuAnswer(0);
        // The result is 1 even where nothing opens, as for 1810 on a shipping order: the button
        // counts as handled.
        EXPECT_EQ(page->OnCommandId(30, c.id), 1);
        // A case that opens no dialog or menu leaves its answer unused; it must not reach the next
        // case.
        platform::test::ClearModalScript();
        EXPECT_EQ(static_cast<int>(page->menuAt.size()), c.rowMenus);
        EXPECT_EQ(page->batchMenus, c.batchMenus);
        if (!c.dialog) {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        // Asserted rather than expected, because the lines below index the first entry.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].name, c.dialog);
        EXPECT_EQ(opened[0].args.GetField("fee_type"), c.fee);
    }
    // Menu commands are left to the message map; other ids go to the transport base.
    EXPECT_EQ(page->OnCommandId(30, 32816), 0);
    EXPECT_EQ(page->OnCommandId(30, 33260), 0);
    page->DestroyWindow();
}

TEST_F(WriteOffListTest, WholeDocumentsCloseAndReopenOverTheTickedRows)
{
    auto page = OpenWriteOffPage("RZ_SHIPPING_ORDER");
    // Closing the ticked rows asks for a remark and sends the rows not closed yet.
    TickRows(*page, {"HX2612170001", "HX2612170003", "HX2612170004"});
    // The prompt's answer must be waiting before the button is pressed. The text is GBK here and
    // expected as UTF-8 in the request.
    AnswerPrompt("月底结清");
    EXPECT_EQ(page->OnCommandId(30, 1502), 1);
    ASSERT_TRUE(AwaitPost("/api/closeRZShippingOrder"));
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(
        ItemsSentTo("/api/closeRZShippingOrder"),
        (SentItems{
            {"id=70001", "closed_remark=" + platform::GbkToUtf8String("月底结清"), "department_id=12"},
            {"id=70003", "closed_remark=" + platform::GbkToUtf8String("月底结清"), "department_id=12"}}));

    // Reopening asks the question with the count and sends the closed rows only; the service's
    // answer closed the first row meanwhile.
    TickRows(*page, {"HX2612170001", "HX2612170002", "HX2612170004"});
    AnswerQuestion(true);
    page->OnCommandId(30, 1503);
    ASSERT_TRUE(AwaitPost("/api/uncloseRZShippingOrder"));
    ASSERT_EQ(questions.size(), 1u);
    // The question says 3 although two items are sent: it counts the ticked rows, and 70002 is
    // dropped afterwards because it is not closed.
    EXPECT_EQ(questions[0], "您确认要【取消结清】选中的3单吗？");
    // Reopening sends no remark. The two items carry different departments, 12 and 15, so the
    // value follows the row and not the session.
    EXPECT_EQ(ItemsSentTo("/api/uncloseRZShippingOrder"),
              (SentItems{{"id=70001", "department_id=12"}, {"id=70004", "department_id=15"}}));

    // Closed rows only: the request still goes, without items; an empty remark is sent.
    TickRows(*page, {"HX2612170003"});
    AnswerPrompt("");
    page->OnCommandId(30, 1502);
    // Waits for the second post to this path, as the first one was made at the start of the test.
    ASSERT_TRUE(AwaitPost("/api/closeRZShippingOrder", 2));
    EXPECT_TRUE(ItemsSentTo("/api/closeRZShippingOrder").empty());

    // No and Cancel send nothing; nor does a page without its close path.
    AnswerQuestion(false);
    page->OnCommandId(30, 1503);
    // With an empty path the close button is pressed without a prompt answer queued, and no
    // request may follow.
    page->m_apiPaths[kPathClose] = "";
    TickRows(*page, {"HX2612170001"});
    page->OnCommandId(30, 1502);
    // Lets pending work finish before counting, so that a request sent late would still be seen.
    // The counts must stay at the one reopening and two closings made above.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/uncloseRZShippingOrder").size(), 1u);
    EXPECT_EQ(fake.CallsTo("/api/closeRZShippingOrder").size(), 2u);
    page->DestroyWindow();
}

TEST_F(WriteOffListTest, TheDistributionListClosesUnderTheSessionsDepartment)
{
    auto page = OpenWriteOffPage("RZ_DISTRIBUTION_FEE");
    // Changed after the page has loaded, so the department is read when the rows are closed. Row
    // 70001, which goes out with 12 on the shipping list, now carries 15 like the other one.
    writeOffs.departmentId = "15";
    TickRows(*page, {"HX2612170001", "HX2612170002"});
    AnswerPrompt("");
    page->OnCommandId(30, 1502);
    ASSERT_TRUE(AwaitPost("/api/closeRZShippingOrder"));
    EXPECT_EQ(ItemsSentTo("/api/closeRZShippingOrder"),
              (SentItems{{"id=70001", "closed_remark=", "department_id=15"},
                         {"id=70002", "closed_remark=", "department_id=15"}}));
    page->DestroyWindow();
}

TEST_F(WriteOffListTest, BatchDialogsOpenByTableWithTheirHandOverAndThePageQueriesAgain)
{
    auto page = OpenWriteOffPage("RZ_SHIPPING_ORDER");
    struct Case {
        const char* table;
        const char* dialog;
        std::vector<std::pair<const char*, const char*>> fields;
        int dcMode;
    };
    // The fields are compared in order and as a whole, so an additional field would fail the case
    // too. The page's department filter is handed over for shipping orders only, and the last two
    // tables open no dialog.
    const Case cases[] = {
        {"RZ_SHIPPING_ORDER",
         "CRZTMSFinanceShippingOrderBatchVerificationDlg",
         {{"fee_type", ""}, {"fee_name", ""}, {"department_id", "12"}},
         0},
        {"RZ_TRANSFER_ORDER",
         "CRZTMSFinanceTransferOrderBatchVerificationDlg",
         {{"fee_type", ""}, {"fee_name", ""}},
         0},
        {"RZ_DISTRIBUTION_FEE",
         "CRZTMSFinanceDistributionBatchVerificationDlg",
         {{"fee_type", ""}, {"fee_name", ""}},
         1},
        {"RZ_DRAYAGE_ORDER_RELATE_GOODS",
         "CRZFinanceDrayageV1BatchVerificationDlg",
         {{"fee_type", ""}, {"fee_name", ""}},
         0},
        {"RZ_TMS_DISPATCH", nullptr, {}, 0},
        {"RZ_EXPENSE", nullptr, {}, 0},
    };
    page->SetItemValue("query_condition", "department_id", "12");
    // The page is in this mode for all the cases, yet just the distribution dialog is expected to
    // receive it; the others get 0.
    page->m_dcMode = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        page->m_tableName = c.table;
        opened.clear();
        // Counted before the dialog opens, so that the query sent after it closes can be
        // recognised.
        const size_t queries = QueryCount();
        platform::test::PushModalAnswer(2);
        // The first argument reaches the dialog unchanged as its mode.
        page->OpenBatchVerification(1775, CString(), CString());
        platform::test::ClearModalScript();
        if (!c.dialog) {
            EXPECT_TRUE(opened.empty());
            continue;
        }
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].name, c.dialog);
        EXPECT_EQ(opened[0].args.mode, 1775);
        // The expected size is computed by the page on the same screen, so the check does not
        // depend on the resolution of the machine.
        const CSize size = page->FitSizeToScreen(1400, 800);
        EXPECT_EQ(opened[0].args.width, size.cx);
        EXPECT_EQ(opened[0].args.height, size.cy);
        EXPECT_EQ(opened[0].args.dcMode, c.dcMode);
        // Both sides are copied into pairs of std::string, so that the comparison looks at the
        // text and not at pointers.
        std::vector<std::pair<std::string, std::string>> fields, expected;
        for (const auto& [name, value] : opened[0].args.fields)
            fields.emplace_back(name.str(), value.str());
        for (const auto& [name, value] : c.fields)
            expected.emplace_back(name, value);
        EXPECT_EQ(fields, expected);
        // Whatever the dialog wrote off, the page reads its rows again.
        EXPECT_TRUE(platform::test::PumpUntil([&] { return QueryCount() > queries; }, 10000));
    }
    page->DestroyWindow();
}

TEST_F(WriteOffListTest, TransferBatchesKnowTheirTabFromTheHost)
{
    // The host's dialog id selects the type: 195 gives "outsource", 194 gives "self". With 0 the
    // host keeps the id it was built with, which stands for a page outside these tabs.
    for (const auto& [tab, outType] :
         {std::pair{195u, "outsource"}, std::pair{194u, "self"}, std::pair{0u, ""}}) {
        SCOPED_TRACE(tab);
        CMyDialog tabHost{kHostTemplate, nullptr};
        if (tab != 0)
            tabHost.m_dialogId = tab;
        ASSERT_TRUE(tabHost.Create(kHostTemplate));
        auto page = std::make_unique<CSampleWriteOffPage>(&tabHost, "RZ_TRANSFER_ORDER");
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &tabHost));
        opened.clear();
        platform::test::PushModalAnswer(2);
        page->OpenBatchVerification(1774, CString(), CString());
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].args.GetField("out_type"), outType);
        // An absent field also reads as empty, so the third case needs this check to show that
        // out_type was left out altogether.
        EXPECT_EQ(opened[0].args.HasField("out_type"), tab != 0);
        platform::test::ClearModalScript();
        // The page goes before its host, which is its parent window.
        page->DestroyWindow();
        tabHost.DestroyWindow();
    }
}

TEST_F(WriteOffListTest, RightButtonNeedsTheTablesRight)
{
    auto page = OpenWriteOffPage("RZ_SHIPPING_ORDER");
    Current(*page, "HX2612170002");
    struct Case {
        const char* table;
        const char* right; // granted before the click, null: none
        int menus;
    };
    // Rights stay granted for the rest of the loop, so the case without a right comes before the
    // one that grants it. The WMS_ORDER case without its right also shows that the shipping and
    // drayage rights granted earlier do not help there. RZ_DRAYAGE_ORDER goes by the right named
    // after its goods table.
    const Case cases[] = {
        {"DISPATCH_EXPENSE", nullptr, 0},
        {"RZ_SHIPPING_ORDER", nullptr, 0},
        {"RZ_SHIPPING_ORDER", "rz_shipping_order_verification_new", 1},
        {"RZ_DRAYAGE_ORDER", "rz_drayage_order_relate_goods_verification_new", 1},
        {"WMS_ORDER", nullptr, 0},
        {"WMS_ORDER", "wms_order_verification", 1},
        {"RZ_TMS_DISPATCH", nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        page->m_tableName = c.table;
        if (c.right)
            writeOffs.Grant(c.right);
        // Emptied for each case, so the size afterwards is the number of menus this one click
        // asked for.
        page->menuAt.clear();
        platform::test::PushMenuAnswer(0);
        page->OnRightClick(0, 0);
        EXPECT_EQ(static_cast<int>(page->menuAt.size()), c.menus);
        platform::test::ClearModalScript();
    }
    page->DestroyWindow();
}

TEST_F(WriteOffListTest, DispatchBillPagesHearOnlyTheirOwnTable)
{
    auto page = OpenWriteOffPage("RZ_TMS_DISPATCH");
    page->event_name = "dispatch";
    // Builds the event's parameters: one changed row, 70002, which is among the rows shown, and
    // the table it belongs to.
    auto event = [](CAPPParamItem& params, const char* table) {
        params.AddArray("items")->AddObject("item")->AddChild("id", "70002");
        params.AddChild("table_name", table);
    };
    const size_t before = QueryCount();
    CAPPParamItem other;
    event(other, "DISPATCH");
    // The event name fits the page, and only the table differs, so it is the table that makes the
    // page ignore it.
    page->OnDataEvent("dispatch", 2, &other);
    // Gives a wrongly started query time to arrive before the count is compared.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(QueryCount(), before);
    CAPPParamItem own;
    event(own, "RZ_TMS_DISPATCH");
    page->OnDataEvent("dispatch", 2, &own);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return QueryCount() > before; }, 10000));
    page->DestroyWindow();
}

TEST_F(WriteOffListTest, APageShowsItsWriteOffRows)
{
    auto page = OpenWriteOffPage("RZ_SHIPPING_ORDER");
    Current(*page, "HX2612170002");
    page->Invalidate(TRUE);
    const platform::test::Snapshot shot = platform::test::RenderWindow(page->GetSafeHwnd());
    // Setting this variable to a path keeps the picture for inspection; the test's result does not
    // depend on it.
    if (const char* keep = std::getenv("TAVO_KEEP_WRITE_OFF_PNG"))
        (void)shot.SavePng(keep);
    ASSERT_GT(shot.width, 0);
    // The rows' text shows in the grid below the buttons.
    const COLORREF background = shot.Pixel(1170, 600);
    // The background is sampled near the lower right corner of the 1180 by 620 page, away from the
    // five rows. One differing pixel in the row area is enough, so the check does not hang on
    // fonts or colours.
    EXPECT_GT(shot.CountDifferent(CRect(4, 110, 600, 220), background), 0);
    page->DestroyWindow();
}

} // namespace
