// The stock-in order list as the program opens it: its query, query bar and default columns,
// the buttons the rights and options offer, its own state actions with their questions, the
// warehouse-wide jobs, the storage-fee job in the progress dialog and the order editor.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/forms/RZProgressDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <gtest/gtest.h>

namespace
{

using WmsStockInListTest = WmsStockOrderListTest;

// The rights of the stock-in state actions, which a keeper who runs them holds.
constexpr const char* kStateActionRights[] = {"wms_order_in", "wms_order_unin", "wms_order_in_pwv_calc"};

// What a recording editor was opened with.
DialogOpenArgs g_editorArgs;
// Openings since the last RegisterRecordingEditor; g_editorArgs holds only the latest one's
// arguments.
int g_editorOpens = 0;

// Puts a recording editor under the class name and restarts the count. The creator writes to the
// globals above and stays registered after the test body ends, so a test that uses it registers
// nullptr under the same name when it is done.
void RegisterRecordingEditor(const char* className)
{
    g_editorOpens = 0;
    RegisterDialogCreator(className, [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        g_editorArgs = args;
        ++g_editorOpens;
        // Queued before the dialog is handed back, so the answer is already waiting when the
        // editor goes modal and the command that opened it can return.
        platform::test::PushModalAnswer(IDCANCEL);
        return std::make_unique<CRecordingEditor>();
    });
}

// Reads one member of the posted body through the program's own JSON parser, so a check does not
// depend on the order or spacing of the text.
std::string Param(const FakeCall& call, const char* name)
{
    CAPPParamItem params;
    (void)ParseJsonText(&params, call.json.c_str(), static_cast<int>(call.json.size()));
    return params.GetChildValue(name);
}

TEST_F(WmsStockInListTest, QueriesStockInOrdersWithItsQueryBarAndDefaultColumns)
{
    auto page = OpenStockPage("CRZWMSOrderInMgSubDlg");
    ASSERT_TRUE(page);
    // The page sends this query by itself on opening; the test gives no command. The first call is
    // the one checked, so later refreshes would not disturb the result.
    const auto queries = fake.CallsTo("/api/v1/wms/in/query");
    ASSERT_FALSE(queries.empty());
    EXPECT_EQ(Param(queries.front(), "order_type"), "in");
    EXPECT_EQ(Param(queries.front(), "time_type"), "making_time");

    const CControlItem* bar = page->FindItem("query_condition");
    ASSERT_NE(bar, nullptr);
    const CControlItem* customer = bar->FindItemSz("customer_name");
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->table_name, "RZ_CUSTOMER");
    const CControlItem* state = bar->FindItemSz("wms_order_state");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->table_name, "RZ_CONSTANT");
    EXPECT_EQ(state->table_type_item_value, "wms_in_order_state");
    EXPECT_EQ(bar->FindItemSz("note_number")->length, 16);
    const CControlItem* timeType = bar->FindItemSz("time_type");
    ASSERT_NE(timeType, nullptr);
    // The bar offers two kinds of date. The second, index 1, is captioned "stock-in date from:",
    // while the query above starts with making_time.
    ASSERT_EQ(timeType->GetChildCount(), 2);
    EXPECT_EQ(timeType->GetChild(1)->displayname, "入库日期从:");

    // The default columns in the page's order after the sequence column, each from the UI table;
    // the stock-in UI table has no "p_quantity", which is passed over.
    std::vector<std::string> columns;
    // Collects the names as they stand in the grid, so the comparison below fixes the order as
    // well as the set: a column added, dropped or moved on the page has to be changed here too.
    for (const CControlItem* column : page->FindItem("wms_order_in_mg_table")->GetChildren())
        columns.push_back(column->name.str());
    EXPECT_EQ(columns,
              (std::vector<std::string>{"seq", "making_time", "op_time", "note_number", "warehouse_name",
                                        "order_type", "wms_type", "wms_order_state", "is_putaway",
                                        "customer_name", "delivery_type", "quantity", "total_piece",
                                        "total_weight", "total_volume", "remark", "created_time"}));
    // Child 0 is the sequence column, so child 1 is making_time. Its caption is compared with the
    // UI table's rather than with a literal, so rewording the table does not break the test.
    EXPECT_EQ(page->FindItem("wms_order_in_mg_table")->GetChild(1)->displayname,
              theTableContainer.FindUITable("ui_table_wms_order_in")->FindColumn("making_time")->displayname);
    // The customer list of the bar comes from the service.
    EXPECT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/queryRZCustomer").empty(); }, 5000));
}

TEST_F(WmsStockInListTest, ButtonsFollowRightsTheInOutOptionAndTheAccount)
{
    // The buttons looked at; one outside this list is not checked here. The expected lists below
    // keep the same order, because vectors compare element by element.
    const std::initializer_list<int> all = {1554, 1900, 1450, 1903, 1687, 1688, 1552, 1587,
                                            1548, 1544, 1389, 1695, 1689, 1628, 1564};
    // One login: the in-out option, the account type and the rights held, with the buttons
    // expected from them.
    struct Case {
        const char* name;
        const char* inOutType;
        const char* account;
        std::vector<const char*> rights;
        std::vector<int> shown;
    };
    // 1554 (ASN) needs option 1 or 2 and 1900 (new) needs option 0 or 2, both with the insert
    // right. 1628 and 1564 come with the company account instead: the "every right" row is a
    // "custom" account and does not get them.
    const Case cases[] = {
        {"option 2 offers ASN and new", "2", "company", {"wms_order_in_insert"}, {1554, 1900, 1628, 1564}},
        {"option 1 offers ASN only", "1", "company", {"wms_order_in_insert"}, {1554, 1628, 1564}},
        {"option 0 offers new only", "0", "custom", {"wms_order_in_insert"}, {1900}},
        {"an empty option is 0", "", "custom", {"wms_order_in_insert"}, {1900}},
        {"option 3 offers neither", "3", "custom", {"wms_order_in_insert"}, {}},
        {"no insert right", "2", "custom", {}, {}},
        {"every right",
         "0",
         "custom",
         {"wms_order_in_insert", "wms_order_in_invalid", "wms_order_in_delete", "wms_order_in_break",
          "wms_order_in_unbreak", "wms_order_in", "wms_order_unin", "wms_order_in_verify",
          "wms_order_in_unverify", "wms_order_in_charge_calc", "wms_order_in_storage_calc",
          "wms_order_in_pwv_calc"},
         {1900, 1450, 1903, 1687, 1688, 1552, 1587, 1548, 1544, 1389, 1695, 1689}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the rights of the case before must go first. Rights,
        // option and account are all set before the page is opened.
        wms.rights.Clear();
        for (const char* right : c.rights)
            wms.Grant(right);
        wms.inOutType = c.inOutType;
        wms.userType = c.account;
        auto page = OpenStockPage("CRZWMSOrderInMgSubDlg", false);
        EXPECT_EQ(ButtonsShown(*page, all), c.shown);
        // A customer's own login has no customer filter.
        EXPECT_EQ(page->FindItemIn("query_condition", "customer_name") != nullptr,
                  std::string(c.account) != "custom");
        // Closes this case's page before the next case changes the rights and opens its own.
        page->DestroyWindow();
    }
}

TEST_F(WmsStockInListTest, ButtonRowWidthsAndGaps)
{
    for (const char* right :
         {"wms_order_in_break", "wms_order_in", "wms_order_in_unverify", "wms_order_in_charge_calc"})
        wms.Grant(right);
    // Option 3 offers neither ASN nor new, which leaves the row to the buttons of the four rights
    // granted above.
    wms.inOutType = "3";
    auto page = OpenStockPage("CRZWMSOrderInMgSubDlg", false);
    const CControlItem* breakButton = page->FindItemById(kCmdSuspend);
    const CControlItem* stockIn = page->FindItemById(kCmdStockIn);
    const CControlItem* unverify = page->FindItemById(kCmdUnverify);
    const CControlItem* charge = page->FindItemById(kCmdCalculateFees);
    ASSERT_TRUE(breakButton && stockIn && unverify && charge);
    const int b = breakButton->name_rc.Width();
    EXPECT_GE(b, 60);
    // A fifth wider than the plain button, in whole pixels: a width of 60 gives 60 + 12 = 72.
    EXPECT_EQ(unverify->name_rc.Width(), b + b / 5);
    // The plain gap is measured between two shown buttons instead of being written down, so only
    // the extra 8 px is fixed: a gap of 6 would make the one before the charge button 14.
    const int gap = stockIn->name_rc.left - breakButton->name_rc.right;
    // 8 px more before 计算入库费, shown or not.
    EXPECT_EQ(charge->name_rc.left - unverify->name_rc.right, gap + 8);
    // The buttons stand above the list, in its caption row.
    const CControlItem* list = page->FindItem("wms_order_in_mg_table");
    // The + 1 lets the button's bottom edge touch the top of the list but not reach below it.
    EXPECT_LT(breakButton->name_rc.bottom, list->value_rc.top + 1);
}

TEST_F(WmsStockInListTest, StateActionsAskTheirQuestionAndPostTheQualifyingOrders)
{
    for (const char* right : kStateActionRights)
        wms.Grant(right);
    auto page = OpenStockPage("CRZWMSOrderInMgSubDlg");
    ASSERT_TRUE(page);
    // The orders ticked and the current one (null for none), with the question and the posted
    // items that must follow.
    struct Case {
        const char* name;
        int command;
        const char* path;
        std::initializer_list<const char*> ticked;
        const char* current;
        const char* question;
        SentItems sent;
    };
    // The number in the question counts the orders that qualify, not those ticked: the first row
    // ticks three, asks about 1 and sends only 71001. In the undo row the verified order 0016
    // drops out of three, leaving 2. With nothing ticked, the question names the current order by
    // its note number instead of a count.
    const Case cases[] = {
        {"stock-in takes the ticked waiting order",
         kCmdStockIn,
         "/api/v1/wms/batch/in",
         {"RK202612170001", "RK202612170002", "RK202612170006"},
         nullptr,
         "您确认要对选择的1单入库单做【入库】操作吗？",
         Ids({"71001"})},
        {"a ticked order wins over the current one",
         kCmdStockIn,
         "/api/v1/wms/batch/in",
         {"RK202612170003"},
         "RK202612170010",
         "您确认要对选择的1单入库单做【入库】操作吗？",
         Ids({"71003"})},
        {"the current waiting order alone",
         kCmdStockIn,
         "/api/v1/wms/batch/in",
         {},
         "RK202612170011",
         "您确认要对单号为RK202612170011的入库单做【入库】操作吗？",
         Ids({"71011"})},
        {"undo takes done unverified ticked orders",
         kCmdCancelStockIn,
         "/api/v1/wms/in/unin",
         {"RK202612170009", "RK202612170016", "RK202612170012"},
         nullptr,
         "您确认要对选择的2单入库单做【取消入库】操作吗？",
         Ids({"71009", "71012"})},
        {"weight and volume of any ticked order",
         1689,
         "/api/calcWMSOrderInPWV",
         {"RK202612170004", "RK202612170005"},
         nullptr,
         "您确认要对选择的2的入库单做【重新重量体积】操作吗？",
         Ids({"71004", "71005"})},
    };
    // All cases run on one page and one fake service, and an action can change the state of the
    // order it takes. No order is therefore used in two rows; a new row needs one that is still
    // untouched.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(*page, c.ticked, c.current);
        EXPECT_EQ(Run(*page, c.command, c.path), c.sent);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions.back(), c.question);
    }
    // Undo takes the current order in any state: the service then refuses to undo a waiting
    // order, and the page shows its words.
    {
        // Done step by step because two boxes open here, first the question and then the service's
        // warning. Their answers are queued in that order.
        Choose(*page, {}, "RK202612170013");
        questions.clear();
        AnswerQuestion(true);
        std::vector<std::string> warnings;
        platform::test::PushModalAction([&warnings](HWND box) {
            auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
            warnings.push_back(dialog->m_text.str());
            dialog->EndDialog(IDOK);
        });
        page->OnCommandId(0, 1587);
        // The undo case of the table has already posted to this path once, so this waits for the
        // second post.
        ASSERT_TRUE(AwaitPost("/api/v1/wms/in/unin", 2));
        EXPECT_EQ(ItemsSentTo("/api/v1/wms/in/unin"), Ids({"71013"}));
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions.back(), "您确认要对单号为RK202612170013的入库单做【取消入库】操作吗？");
        // The post being recorded does not mean that its answer has been handled. The warning
        // opens later, so events are pumped until the queued action has read its text.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !warnings.empty(); }, 20000));
        // The service's sentence says that the current state of this stock-in order does not allow
        // the operation.
        EXPECT_EQ(warnings[0], "【入库单RK202612170013当前状态不能进行该操作】");
        // The refused order keeps its state in the row.
        EXPECT_EQ(RecordOf(*page, "RK202612170013")->GetValue("wms_order_state"), "waiting");
    }
    // The service's answer reaches the row.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return RecordOf(*page, "RK202612170001")->GetValue("wms_order_state") == "done"; }, 5000));

    // Done but verified orders ticked: nothing is asked or sent.
    Choose(*page, {"RK202612170016", "RK202612170019"});
    ExpectNothing(*page, 1587, "/api/v1/wms/in/unin");
    // No order ticked and none current.
    Choose(*page, {});
    ExpectNothing(*page, 1552, "/api/v1/wms/batch/in");
    // A refused question sends nothing.
    Choose(*page, {"RK202612170020"});
    AnswerQuestion(false);
    page->OnCommandId(0, 1552);
    // Waits for pending work to end first, so that a post sent in spite of the refusal would be
    // counted below.
    EXPECT_TRUE(WaitUntilDone());
    // The three stock-in rows of the table made one post each. The command without an order and
    // the refused question added none.
    EXPECT_EQ(fake.CallsTo("/api/v1/wms/batch/in").size(), 3u);
}

TEST_F(WmsStockInListTest, AnActionWhoseButtonTheUserIsNotShownRunsFromNoKeyOrPost)
{
    // The rights of the other actions but not the one tried, on an order the action would take;
    // the in-out option shows ASN orders alone.
    wms.inOutType = "1";
    auto page = OpenStockPage("CRZWMSOrderInMgSubDlg");
    ASSERT_TRUE(page);
    // Each row pairs an action with the right it needs and an order in a state that it accepts, so
    // that the missing right is what stops it.
    const struct {
        int command;
        const char* right;
        const char* path;
        const char* order;
    } cases[] = {
        {kCmdStockIn, "wms_order_in", "/api/v1/wms/batch/in", "RK202612170011"},
        {kCmdCancelStockIn, "wms_order_unin", "/api/v1/wms/in/unin", "RK202612170009"},
        {1689, "wms_order_in_pwv_calc", "/api/calcWMSOrderInPWV", "RK202612170004"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.right);
        // Without this, the right tried now would still be held from the pass before: the first
        // pass grants wms_order_unin, which the second tries to do without.
        wms.rights.children.clear();
        // The comparison is between pointers, not texts. It works because c refers to an element
        // of this same array, so its own entry holds the identical pointer.
        for (const auto& other : cases)
            if (other.right != c.right)
                wms.Grant(other.right);
        Choose(*page, {}, c.order);
        ExpectNothing(*page, c.command, c.path);
    }
    page->DestroyWindow();

    // 新建 is hidden by the option whatever the rights: neither F5's command nor a post opens an
    // editor, while ASN入库 does. (A customer's own account: a new order needs no customer picker.)
    RegisterRecordingEditor("CRZWMSOrderInDlg");
    wms.userType = "custom";
    wms.customerId = "3001";
    wms.Grant("wms_order_in_insert");
    auto asnOnly = OpenStockPage("CRZWMSOrderInMgSubDlg");
    ASSERT_TRUE(asnOnly);
    asnOnly->OnCommandId(0, kCmdNew);
    // Nothing opened for the new-order command. The ASN command below then raises the count to 1,
    // which shows that the recorder was in place and the zero means something.
    EXPECT_EQ(g_editorOpens, 0);
    asnOnly->OnCommandId(0, kCmdAsnOrder);
    EXPECT_EQ(g_editorOpens, 1);
    RegisterDialogCreator("CRZWMSOrderInDlg", nullptr);
    asnOnly->DestroyWindow();
}

TEST_F(WmsStockInListTest, WarehouseJobsPostTheSessionWarehouseWithoutAQuestion)
{
    // The session is a company account's (the warehouse keeper's), and so is the signature: the
    // service refuses warehouse-wide jobs to any other.
    PointAtFake(client, fake, "storekeeper", "demo123");
    client.SetSessionId(FakeService::SessionId("storekeeper"));
    auto page = OpenStockPage("CRZWMSOrderInMgSubDlg");
    // Both jobs run on one page, so the questions are cleared in each pass and the post is awaited
    // by its own path.
    for (const auto& [command, path] : {std::pair{1628, "/api/completeWMSOrderIn"},
                                        std::pair{kCmdInternalTransfer, "/api/v1/wms/in/to/asn"}}) {
        SCOPED_TRACE(path);
        questions.clear();
        page->OnCommandId(0, command);
        ASSERT_TRUE(AwaitPost(path));
        EXPECT_TRUE(questions.empty());
        const auto calls = fake.CallsTo(path);
        EXPECT_EQ(Param(calls.back(), "warehouse_id"), "301");
        // The body names the warehouse and no orders. The raw text is searched, so "items"
        // anywhere in it would fail the check.
        EXPECT_EQ(calls.back().json.find("items"), std::string::npos);
        EXPECT_EQ(calls.back().userName, "storekeeper");
    }
}

TEST_F(WmsStockInListTest, TheServiceRefusesWarehouseJobsToAnAccountThatIsNotTheCompanys)
{
    // An administrator's login, as the signature says: the service answers 403 and the page
    // shows the service's own words.
    PointAtFake(client, fake, "demo", "demo123");
    auto page = OpenStockPage("CRZWMSOrderInMgSubDlg");
    std::vector<std::string> warnings;
    // Queued before the command, so the action is ready when the warning opens; it keeps the text
    // and closes the box.
    platform::test::PushModalAction([&warnings](HWND box) {
        auto* dialog = static_cast<CWarningDlg*>(CWnd::FromHandle(box));
        warnings.push_back(dialog->m_text.str());
        dialog->EndDialog(IDOK);
    });
    page->OnCommandId(0, 1628);
    ASSERT_TRUE(AwaitPost("/api/completeWMSOrderIn"));
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !warnings.empty(); }, 20000));
    EXPECT_EQ(warnings[0], "【no right for warehouse jobs】");
    // The fake service records a refused call too, so the caller's name can be checked after the
    // 403.
    EXPECT_EQ(fake.CallsTo("/api/completeWMSOrderIn").back().userName, "demo");
}

TEST_F(WmsStockInListTest, StorageFeesOfTheWarehouseRunAsALongJob)
{
    auto page = OpenStockPage("CRZWMSOrderInMgSubDlg");
    // Set before the job starts, so the progress dialog's polling waits for the test to move the
    // clock instead of running on real time.
    platform::test::UseManualClock(true);
    AnswerQuestion(true);
    std::string caption;
    // Runs while the progress dialog is modal, that is, inside the OnCommandId call below. An
    // ASSERT that fails in here leaves only the lambda, not the test.
    platform::test::PushModalAction([&](HWND box) {
        auto* progress = dynamic_cast<CRZProgressDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(progress, nullptr);
        caption = progress->GetCaptionText().str();
        // The clock moves only once 35 has been shown, so the step to 100 has to come from the
        // poll that the 3000 ms release.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return progress->GetProgress() == 35; }, 20000));
        platform::test::AdvanceClock(3000); // the poll
        ASSERT_TRUE(platform::test::PumpUntil([&] { return progress->GetProgress() == 100; }, 5000));
    });
    page->OnCommandId(0, 1399);
    // Real time is back before the first ASSERT of the test body that could return early, so a
    // failure there does not leave the manual clock on for later tests.
    platform::test::UseManualClock(false);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.back(), "您确认要重新计算所有入库单的存储费吗？");
    EXPECT_EQ(caption, "正在处理，请稍后...");
    const auto started = fake.CallsTo("/api/v1/wms/in/storage/calc");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(Param(started.back(), "warehouse_id"), "301");
    const auto polls = fake.CallsTo("/api/queryLongTime");
    ASSERT_FALSE(polls.empty());
    // The tag that the polls carry ends in 301, the warehouse id sent when the job was started.
    EXPECT_EQ(Param(polls.front(), "long_tag"), "wms-storage-301");

    // Answered no: no job starts.
    questions.clear();
    AnswerQuestion(false);
    page->OnCommandId(0, 1399);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(questions.size(), 1u);
    // Still the one call from the first half; the refusal added none.
    EXPECT_EQ(fake.CallsTo("/api/v1/wms/in/storage/calc").size(), 1u);
}

TEST_F(WmsStockInListTest, OrdersOpenInTheStockInEditor)
{
    RegisterRecordingEditor("CRZWMSOrderInDlg");
    wms.userType = "custom";
    wms.customerId = "3001";
    wms.Grant("wms_order_in_insert");
    auto page = OpenStockPage("CRZWMSOrderInMgSubDlg");
    // A way to open the editor and the fields it must be given; an empty id marks an order that
    // does not exist yet.
    struct Case {
        const char* name;
        int command; // 0: Enter in the grid, -1: modify
        const char* wmsType;
        const char* billType;
        const char* id;
    };
    // New orders carry wms type it1 and bill type D, or A when made from an advance notice. The
    // other three rows are different ways to the same order, so they expect equal fields, with its
    // id and an empty wms type.
    const Case cases[] = {
        {"new order", kCmdNew, "it1", "D", ""},
        {"new order from an advance notice", 1554, "it1", "A", ""},
        {"the current order", kCmdView, "", "normal", "71002"},
        {"Enter on the current order", 0, "", "normal", "71002"},
        {"modify the current order", -1, "", "normal", "71002"},
    };
    // Chosen once for all rows: the two new-order rows expect no id from it, and it must still be
    // current after their editors have closed.
    Choose(*page, {}, "RK202612170002");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = g_editorOpens;
        if (c.command > 0)
            page->OnCommandId(0, c.command);
        else if (c.command == 0)
            page->OnListActivate(0, 0);
        else
            page->OnModify(0, 1938);
        // Stops here if no editor opened. The arguments would otherwise be those of the row
        // before, and the last three rows expect the same values, so the checks below could pass
        // on old data.
        ASSERT_EQ(g_editorOpens, before + 1);
        EXPECT_EQ(g_editorArgs.GetField("order_type"), "in");
        EXPECT_EQ(g_editorArgs.GetField("wms_type"), c.wmsType);
        EXPECT_EQ(g_editorArgs.GetField("bill_type"), c.billType);
        EXPECT_EQ(g_editorArgs.GetField("id"), c.id);
    }
    RegisterDialogCreator("CRZWMSOrderInDlg", nullptr);
}

} // namespace

namespace
{

TEST_F(WmsStockInListTest, PageRendersItsBarButtonsAndOrders)
{
    // These rights put several state buttons in the row, so the picture shows more than the list
    // alone.
    for (const char* right : {"wms_order_in_insert", "wms_order_in", "wms_order_unin", "wms_order_in_verify",
                              "wms_order_in_break", "wms_order_in_charge_calc"})
        wms.Grant(right);
    auto page = OpenStockPage("CRZWMSOrderInMgSubDlg");
    const platform::test::Snapshot shot = RenderStockPage(*page, "wms_order_in_list.png");
    EXPECT_EQ(shot.width, 1180);
    // The list area holds drawn rows, not an empty background.
    const CRect list = page->FindItem("wms_order_in_mg_table")->value_rc;
    // Counts the pixels that are not white in a band from 30 to 200 px below the list's top. The
    // bar of 1000 is low on purpose of telling drawn rows from an empty area, without tying the
    // test to exact fonts or colours.
    EXPECT_GT(
        shot.CountDifferent(RECT{list.left, list.top + 30, list.right, list.top + 200}, RGB(255, 255, 255)),
        1000);
}

} // namespace
