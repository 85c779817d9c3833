// The waybill management page's batch operations against the fake service: which ticked (or
// current) waybills each command takes, the questions it asks and the trees it posts.

#include "Tavo/controls/WarningDlg.h"
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/WaybillPageHarness.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

namespace
{

class WaybillBatchTest : public WaybillPageTest
{
  protected:
    // Runs the command with the ticked rows (or the current one) and returns what the path
    // received; nothing sent gives an empty list.
    SentItems Run(CRZTMSShippingOrderMgSubDlg& page, int command, std::initializer_list<const char*> ticked,
                  const char* current, const std::string& path)
    {
        Tick(page, {});
        MakeCurrent(page, current);
        Tick(page, ticked);
        const size_t before = fake.CallsTo(path).size();
        page.OnCommandId(0, command);
        if (!platform::test::PumpUntil([&] { return fake.CallsTo(path).size() > before; }, 1500))
            return {};
        EXPECT_TRUE(WaitUntilDone(client));
        return ItemsSentTo(path);
    }
    // True when the command sends nothing to the path.
    bool SendsNothing(CRZTMSShippingOrderMgSubDlg& page, int command,
                      std::initializer_list<const char*> ticked, const char* current, const std::string& path)
    {
        const size_t before = fake.CallsTo(path).size();
        (void)Run(page, command, ticked, current, path);
        return fake.CallsTo(path).size() == before;
    }
};

TEST_F(WaybillBatchTest, StateCommandsPostTheRowsInTheirStates)
{
    // The row menu offers 受理 to a user who may accept.
    env.Grant("rz_s_order_accept");
    auto page = OpenWaybillPage();
    struct Case {
        const char* name;
        int command;
        std::vector<const char*> ticked;
        const char* current;
        const char* path;
        SentItems expected;
    };
    // In order: each reply's states stand for the next command.
    const Case cases[] = {
        {"accept of a current row in another state sends nothing",
         1617,
         {},
         "HZ2612170001",
         "/api/acceptRZSOrder",
         {}},
        {"reject takes the ticked rows waiting for acceptance only",
         kCmdReject,
         {"HZ2612170001", "HZ2612170004", "HZ2612170008"},
         nullptr,
         "/api/rejectRZSOrder",
         {{"id=61004", "department_id=12"}}},
        {"un-accept takes waiting and waiting-for-pickup rows, never invalidated ones",
         1618,
         {"HZ2612170001", "HZ2612170003", "HZ2612170004", "HZ2612170008"},
         nullptr,
         "/api/unacceptRZSOrder",
         {{"id=61001", "department_id=12"}, {"id=61003", "department_id=12"}}},
        {"accept from the menu with nothing ticked: the current row",
         32920,
         {},
         "HZ2612170001",
         "/api/acceptRZSOrder",
         {{"id=61001", "department_id=12"}}},
        {"lock takes rows not locked",
         33203,
         {"HZ2612170001", "HZ2612170002"},
         nullptr,
         "/api/lockRZSOrder",
         {{"id=61001", "department_id=12"}}},
        {"unlock takes locked rows",
         33204,
         {"HZ2612170001", "HZ2612170002", "HZ2612170003"},
         nullptr,
         "/api/unlockRZSOrder",
         {{"id=61001", "department_id=12"}, {"id=61002", "department_id=12"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = fake.CallsTo(c.path).size();
        SentItems sent;
        Tick(*page, {});
        MakeCurrent(*page, c.current);
        CMyListCtrl* grid = Grid(*page);
        grid->UncheckAll();
        for (const char* number : c.ticked)
            grid->SetCheck(RowOf(*page, number), 0, 1);
        page->OnCommandId(0, c.command);
        if (platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() > before; }, 1500))
            sent = ItemsSentTo(c.path);
        EXPECT_EQ(sent, c.expected);
        EXPECT_TRUE(WaitUntilDone(client));
    }
    // The replies' rows update the grid.
    EXPECT_EQ(RecordOf(*page, "HZ2612170004")->GetValue("shipping_order_state"), "rejected");
    EXPECT_EQ(RecordOf(*page, "HZ2612170001")->GetValue("shipping_order_state"), "waiting");
    EXPECT_EQ(RecordOf(*page, "HZ2612170002")->GetValue("is_locked"), "0");
    // A row whose lock flag is empty is never locked.
    RecordOf(*page, "HZ2612170001")->SetValue("is_locked", "");
    EXPECT_TRUE(SendsNothing(*page, 33203, {"HZ2612170001"}, nullptr, "/api/lockRZSOrder"));
    page->DestroyWindow();
}

TEST_F(WaybillBatchTest, MarkingAsksWithTheWaybillNumberAndSendsTheJoinedWaybill)
{
    auto page = OpenWaybillPage();
    AnswerQuestion(true);
    EXPECT_EQ(Run(*page, 32780, {}, "HZ2612170001", "/api/markRZSOrder"), (SentItems{{"id=61001"}}));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "    标记托运单,单号为【HZ2612170001】,选择【是】标记托运单，【否】退出!");
    EXPECT_EQ(RecordOf(*page, "HZ2612170001")->GetValue("is_marked"), "1");

    // A marked row is not marked again, an unmarked one not unmarked: no question either.
    const size_t asked = questions.size();
    page->OnCommandId(0, 32780);
    MakeCurrent(*page, "HZ2612170002");
    page->OnCommandId(0, 32782);
    EXPECT_EQ(questions.size(), asked);

    // Unmarking a row of a joined list names its waybill; No sends nothing.
    RecordOf(*page, "HZ2612170011")->SetValue("is_marked", "2");
    AnswerQuestion(false);
    EXPECT_TRUE(SendsNothing(*page, 32782, {}, "HZ2612170011", "/api/unmarkRZSOrder"));
    AnswerQuestion(true);
    EXPECT_EQ(Run(*page, 32782, {}, "HZ2612170011", "/api/unmarkRZSOrder"), (SentItems{{"id=61009"}}));
    EXPECT_EQ(questions.back(), "    取消标记,单号为【HZ2612170011】,选择【是】取消标记，【否】退出!");
    page->DestroyWindow();
}

TEST_F(WaybillBatchTest, FleetAssignmentTakesRowsWithoutAFleetAndUnassignmentRowsWithOne)
{
    auto page = OpenWaybillPage();
    const std::initializer_list<const char*> ticked = {"HZ2612170001", "HZ2612170005", "HZ2612170012"};
    ScriptPicker("CFleetSelectDlg", {{"id", "33"}}, true);
    AnswerQuestion(true);
    EXPECT_EQ(Run(*page, 33238, ticked, nullptr, "/api/assignRZSOrder"),
              (SentItems{{"id=61001", "fleet_id=33"}}));
    EXPECT_EQ(questions.back(), "您确认要对1条订单进行【订单分配】操作吗？");
    EXPECT_EQ(opened.back().args.width, 400);
    EXPECT_EQ(RecordOf(*page, "HZ2612170001")->GetValue("fleet_id"), "33");

    AnswerQuestion(true);
    EXPECT_EQ(Run(*page, 33239, ticked, nullptr, "/api/unassignRZSOrder"),
              (SentItems{{"id=61001"}, {"id=61005"}, {"id=61012"}}));
    EXPECT_EQ(questions.back(), "您确认要对3条订单进行【取消分配】操作吗？");

    // A cancelled picker, or a fleet without a positive id, ends the command.
    const size_t asked = questions.size();
    ScriptPicker("CFleetSelectDlg", {{"id", "33"}}, false);
    EXPECT_TRUE(SendsNothing(*page, 33238, ticked, nullptr, "/api/assignRZSOrder"));
    ScriptPicker("CFleetSelectDlg", {{"id", "0"}}, true);
    page->OnCommandId(0, 33238);
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_EQ(fake.CallsTo("/api/assignRZSOrder").size(), 1u);
    EXPECT_EQ(questions.size(), asked);
    page->DestroyWindow();
}

TEST_F(WaybillBatchTest, ConsignorNameGoesOutAsUtf8AndTheQuestionOnlyQuotesIt)
{
    auto page = OpenWaybillPage();
    AnswerPrompt("杭州新恒达%s纺织");
    AnswerQuestion(true);
    const SentItems sent =
        Run(*page, 33212, {"HZ2612170001", "HZ2612170002"}, nullptr, "/api/updateRZSOrderConsignorName");
    const std::string utf8 = platform::GbkToUtf8String("杭州新恒达%s纺织");
    EXPECT_EQ(sent,
              (SentItems{{"id=61001", "consignor_name=" + utf8}, {"id=61002", "consignor_name=" + utf8}}));
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(questions.back(), "您确认要把选中的2票的发货单位修改为【杭州新恒达%s纺织】吗?");
    // An empty name asks nothing more.
    const size_t asked = questions.size();
    AnswerPrompt("");
    page->OnCommandId(0, 33212);
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_EQ(questions.size(), asked);
    page->DestroyWindow();
}

TEST_F(WaybillBatchTest, StateAndWarehouseGoToTheTickedRowsOnly)
{
    env.Grant("rz_s_order_state_set");
    env.Grant("rz_s_order_warehouse_set");
    auto page = OpenWaybillPage();
    const std::string department = env.GetLoginDepartmentId().str();
    ScriptPicker("CSelectConstantDlg", {{"code", "arrived"}}, true);
    EXPECT_TRUE(SendsNothing(*page, 1367, {}, "HZ2612170001", "/api/setRZSOrderState"));
    ASSERT_FALSE(opened.empty());
    // The picker's title is "选择" and the label it is handed.
    EXPECT_EQ(opened.back().args.GetField("label"), CString("运单状态"));
    EXPECT_EQ(opened.back().args.GetField("type"), CString("shipping_order_state"));

    ScriptPicker("CSelectConstantDlg", {{"code", "arrived"}}, true);
    EXPECT_EQ(Run(*page, 1367, {"HZ2612170001", "HZ2612170011"}, nullptr, "/api/setRZSOrderState"),
              (SentItems{{"id=61001", "shipping_order_state=arrived", "department_id=" + department},
                         {"id=61009", "shipping_order_state=arrived", "department_id=" + department}}));

    ScriptPicker("CSelectConstantDlg", {{"code", "dest"}}, true);
    EXPECT_EQ(Run(*page, 1369, {"HZ2612170008"}, nullptr, "/api/setRZSOrderWarehouse"),
              (SentItems{{"id=61008", "site_type=dest", "department_id=" + department}}));
    EXPECT_EQ(opened.back().args.GetField("label"), CString("仓库类型"));
    page->DestroyWindow();
}

TEST_F(WaybillBatchTest, InterfaceErrorsAreClearedForRowsThatHaveOne)
{
    // The row menu offers 清除接口错误 to a user who may clear them.
    env.Grant("s_order_if_error_clear");
    auto page = OpenWaybillPage();
    AnswerQuestion(true);
    EXPECT_EQ(Run(*page, 33181, {"HZ2612170001", "HZ2612170007", "HZ2612170011"}, nullptr,
                  "/api/clearSOrderIFError"),
              (SentItems{{"id=61007"}, {"id=61009"}}));
    EXPECT_EQ(questions.back(), "您确认要对选择的2票运单做清除接口错误操作吗？");
    const size_t asked = questions.size();
    EXPECT_TRUE(SendsNothing(*page, 33181, {}, "HZ2612170002", "/api/clearSOrderIFError"));
    EXPECT_EQ(questions.size(), asked);
    page->DestroyWindow();
}

TEST_F(WaybillBatchTest, RowDialogsOpenForTheCurrentWaybillOnly)
{
    RecordDialogs({"CRZTMSDistributionInfoDlg", "CShippingOrderInDecreaseFeeDlg", "CRZSetCarrierDlg",
                   "CRZTMSShippingOrderChangeListDlg"});
    // The row menu offers the fee changes to a user who may make them.
    env.Grant("s_order_change");
    auto page = OpenWaybillPage();
    MakeCurrent(*page, nullptr);
    page->OnCommandId(0, 33278);
    EXPECT_TRUE(opened.empty());
    MakeCurrent(*page, "HZ2612170003");
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnCommandId(0, 33278);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args.GetField("shipping_order_id"), CString("61003"));
    EXPECT_EQ(opened[0].args.GetField("department_id"), CString("12"));
    EXPECT_EQ(opened[0].args.width, 450);
    platform::test::PushModalAnswer(IDCANCEL);
    page->SendMessage(WM_COMMAND, 33021, 0);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].name, "CShippingOrderInDecreaseFeeDlg");
    EXPECT_TRUE(opened[1].args.newRecord);
    EXPECT_EQ(opened[1].args.mode, 0); // a decrease
    EXPECT_EQ(opened[1].args.GetField("shipping_order_id"), CString("61003"));
    page->DestroyWindow();
}

TEST_F(WaybillBatchTest, ButtonStatesFollowTheCurrentRowOrTheShownRows)
{
    for (const char* right :
         {"rz_s_order_invalid", "rz_s_order_delete", "rz_transfer_order_new", "rz_drayage_order_new"})
        env.Grant(right);
    auto page = OpenWaybillPage();
    for (const int id : {1548, 1544, 1617, 1618, 1384, 1813, 1815})
        AddToolButton(*page, id);
    struct Case {
        const char* name;
        std::vector<const char*> ticked;
        const char* current;
        std::vector<int> on;
        std::vector<int> off;
    };
    const Case cases[] = {
        {"no row", {}, nullptr, {1989, 1603}, {1450, 1903, 1909, 1813, 1815, 1548, 1544, 1617, 1618, 1384}},
        {"waiting", {}, "HZ2612170001", {1450, 1909, 1813, 1815, 1548}, {1903, 1544, 1617, 1618, 1384}},
        {"pickup needed", {}, "HZ2612170003", {1450}, {1909, 1903}},
        {"handed over", {}, "HZ2612170004", {1617, 1384}, {1450, 1618}},
        {"from a transfer", {}, "HZ2612170005", {1618}, {1617}},
        {"invalidated", {}, "HZ2612170008", {1903}, {1450, 1548, 1544, 1909}},
        {"verified", {}, "HZ2612170012", {1544}, {1548, 1450}},
        {"ticked rows count every shown row", {"HZ2612170012"}, "HZ2612170012", {1450, 1903, 1989}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tick(*page, {});
        MakeCurrent(*page, c.current);
        Tick(*page, c.ticked);
        for (const int id : c.on)
            EXPECT_TRUE(IsEnabled(*page, id)) << id;
        for (const int id : c.off)
            EXPECT_FALSE(IsEnabled(*page, id)) << id;
    }
    // The counts follow each row as it changes: with the invalidated waybills restored, 删除
    // goes off; with no row that 作废 could take, 作废 too.
    for (const char* number : {"HZ2612170008", "HZ2612130008"}) {
        CRZTable* invalid = RecordOf(*page, number);
        invalid->SetValue("is_invalid", "0");
        invalid->SetValue("shipping_order_state", "arrived");
        page->FormatRow(Grid(*page), RowOf(*page, number), invalid);
    }
    page->UpdateButtons();
    EXPECT_FALSE(IsEnabled(*page, 1903));
    EXPECT_TRUE(IsEnabled(*page, 1450));
    for (int pos = 0; pos < Grid(*page)->GetItemCount(); ++pos) {
        const int rowId = Grid(*page)->GetRowId(pos);
        CRZTable* record = Grid(*page)->GetItemData(rowId);
        record->SetValue("shipping_order_state", "arrived");
        page->FormatRow(Grid(*page), rowId, record);
    }
    page->UpdateButtons();
    EXPECT_FALSE(IsEnabled(*page, 1450));
    page->DestroyWindow();
}

// The rights of a branch operator who may do everything the menu offers on a normal page.
constexpr const char* kMenuRights[] = {
    "rz_s_order_view",      "rz_s_order_invalid",    "rz_s_order_uninvalid", "rz_s_order_verify",
    "rz_s_order_unverify",  "rz_cash_insert",        "rz_cash_query",        "rz_hand_over_mg",
    "rz_hand_over_insert",  "rz_difference_new",     "rz_s_order_accept",    "rz_s_order_unaccept",
    "rz_s_order_reject",    "rz_customer_untake",    "rz_drayage_mg",        "rz_delivery_2",
    "rz_transfer_order_mg", "rz_transfer_2",         "rz_damaged_insert",    "s_order_expense",
    "s_order_change",       "s_order_if_error_clear"};

TEST_F(WaybillBatchTest, RowMenuFollowsStateRightsAccountAndPage)
{
    for (const char* right : kMenuRights)
        env.Grant(right);
    auto page = OpenWaybillPage();
    const auto states = [&](const char* current) {
        MakeCurrent(*page, current);
        CMenu menu;
        EXPECT_TRUE(page->BuildContextMenu(menu));
        auto result = MenuStates(menu);
        menu.DestroyMenu();
        return result;
    };
    using States = std::map<UINT, std::string>;
    const auto expect = [](const States& shown, const States& wanted) {
        for (const auto& [id, state] : wanted) {
            auto found = shown.find(id);
            EXPECT_EQ(found == shown.end() ? std::string("gone") : found->second, state) << id;
        }
    };
    struct Case {
        const char* name;
        const char* current;
        States wanted;
    };
    const Case cases[] = {
        {"a waiting waybill",
         "HZ2612170001",
         {{kCmdMenuView, "on"},
          {kCmdMenuInvalidate, "on"},
          {32791, "grey"},
          {kCmdMenuVerify, "on"},
          {kCmdMenuUnverify, "grey"},
          {32920, "grey"},
          {32921, "grey"},
          {kCmdMenuSetMark, "on"},
          {kCmdMenuClearMark, "grey"},
          {32923, "on"},
          {32924, "grey"},
          {33081, "gone"},
          {33080, "gone"},
          {32886, "on"},
          {32887, "on"},
          {32888, "on"},
          {33185, "on"},
          {kCmdMenuClearApiError, "on"}}},
        {"handed over",
         "HZ2612170004",
         {{32920, "on"}, {kCmdMenuReject, "on"}, {kCmdMenuInvalidate, "grey"}}},
        {"from a transfer", "HZ2612170005", {{32921, "on"}, {32920, "grey"}}},
        {"invalidated", "HZ2612170008", {{32791, "on"}, {kCmdMenuInvalidate, "grey"}}},
        {"served and signed",
         "HZ2612170009",
         {{32924, "on"}, {32925, "on"}, {kCmdMenuVerify, "grey"}, {kCmdMenuUnverify, "on"}}},
        {"marked", "HZ2612170010", {{kCmdMenuClearMark, "on"}, {kCmdMenuSetMark, "grey"}}},
        {"pickup needed", "HZ2612170003", {{kCmdMenuInvalidate, "on"}, {33025, "on"}}},
        {"no current row",
         nullptr,
         {{kCmdMenuView, "grey"},
          {kCmdMenuInvalidate, "grey"},
          {32791, "grey"},
          {33022, "grey"},
          {33201, "grey"},
          {33082, "on"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect(states(c.current), c.wanted);
    }

    // A customer's login: no booking of collected freight, no carrier; 查看 and 二次提货 grey.
    env.userType = "custom";
    expect(states("HZ2612170001"), {{33185, "gone"},
                                    {33208, "gone"},
                                    {kCmdMenuView, "grey"},
                                    {32886, "grey"},
                                    {32887, "on"},
                                    {32888, "on"}});
    env.userType = "";
    // An IWD or 3PL company dispatches again instead.
    login->companyBusinessType = "3PL";
    expect(states("HZ2612170001"), {{32886, "gone"}, {32887, "gone"}, {32888, "gone"}, {33080, "on"}});
    login->companyBusinessType = "LTL";
    // A distribution-centre page greys everything but the second delivery and transfer and the
    // entries that follow the current row; its own removal rules stay.
    page->m_dcMode = 1;
    expect(states("HZ2612170001"), {{kCmdMenuView, "on"},
                                    {kCmdMenuVerify, "on"},
                                    {33022, "on"},
                                    {33201, "on"},
                                    {33120, "on"},
                                    {32887, "on"},
                                    {32888, "on"},
                                    {kCmdMenuInvalidate, "grey"},
                                    {kCmdMenuSetMark, "grey"},
                                    {33185, "grey"},
                                    {kCmdMenuUnverify, "grey"},
                                    {33080, "gone"}});
    expect(states(nullptr), {{kCmdMenuView, "grey"}, {kCmdMenuVerify, "grey"}, {32887, "on"}});
    page->m_dcMode = 0;

    // Without the rights: their entries are gone.
    env.rights.Clear();
    expect(states("HZ2612170001"), {{kCmdMenuVerify, "gone"},
                                    {kCmdMenuUnverify, "gone"},
                                    {33201, "gone"},
                                    {33082, "gone"},
                                    {33083, "gone"},
                                    {32924, "gone"},
                                    {kCmdMenuClearApiError, "gone"},
                                    {32887, "gone"},
                                    {33019, "gone"},
                                    {kCmdMenuView, "grey"},
                                    {kCmdMenuInvalidate, "grey"},
                                    {32923, "on"}});
    page->DestroyWindow();
}

// A row-menu command reached from a key or a post on a row whose menu greys or drops its entry
// asks nothing, opens nothing and sends nothing; on a row the menu offers it to, it runs.
TEST_F(WaybillBatchTest, ARowMenuCommandRunsOnlyWhereTheMenuOffersIt)
{
    for (const char* right : kMenuRights)
        env.Grant(right);
    RecordDialogs({"CRZTMSCustomerPickupDlg"});
    auto page = OpenWaybillPage();
    int boxes = 0;
    const struct {
        const char* row;
        int command;
        const char* withheld; // a right taken away for this case
        bool runs;
    } cases[] = {
        {"HZ2612170001", kCmdMenuCancelCustomerPickUp, nullptr, false}, // waiting
        {"HZ2612170004", kCmdMenuCancelCustomerPickUp, nullptr, false}, // waiting for acceptance
        {"HZ2612170008", kCmdMenuCancelCustomerPickUp, nullptr, false}, // invalidated
        {"HZ2612170009", kCmdMenuCancelCustomerPickUp, "rz_customer_untake", false},
        {"HZ2612170009", kCmdMenuCancelCustomerPickUp, nullptr, true}, // served and signed
        {"HZ2612170009", kCmdMenuCustomerPickUp, nullptr, false},
        {"HZ2612170001", kCmdMenuCustomerPickUp, nullptr, true},
        {"HZ2612170001", kCmdMenuPickUpInfo, nullptr, false},
        {"HZ2612170009", kCmdMenuPickUpInfo, nullptr, true},
        {"HZ2612170010", kCmdMenuSetMark, nullptr, false},
        {"HZ2612170001", kCmdMenuSetMark, nullptr, true},
        {"HZ2612170001", kCmdMenuClearApiError, "s_order_if_error_clear", false},
        {"HZ2612170001", kCmdMenuFastTransfer, nullptr, false}, // no menu offers it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.command));
        env.rights.Clear();
        for (const char* right : kMenuRights)
            if (c.withheld == nullptr || std::string(c.withheld) != right)
                env.Grant(right);
        MakeCurrent(*page, c.row);
        boxes = 0;
        opened.clear();
        platform::test::ClearModalScript();
        for (int i = 0; i < 4; ++i)
            platform::test::PushModalAction([&boxes](HWND box) {
                ++boxes;
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
            });
        const size_t sent = fake.Calls().size();
        page->OnCommandId(0, c.command);
        EXPECT_TRUE(WaitUntilDone(client));
        if (c.runs) {
            EXPECT_GT(boxes + static_cast<int>(opened.size()), 0);
        } else {
            EXPECT_EQ(boxes, 0);
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(fake.Calls().size(), sent);
        }
    }
    platform::test::ClearModalScript();
    page->DestroyWindow();
}

TEST_F(WaybillBatchTest, BatchMenuGreysLockingByRightsAndRows)
{
    env.Grant("rz_s_order_lock");
    env.Grant("rz_s_order_unlock");
    auto page = OpenWaybillPage();
    const auto states = [&] {
        CMenu menu;
        EXPECT_TRUE(page->BuildBatchMenu(menu));
        auto result = MenuStates(menu);
        menu.DestroyMenu();
        return result;
    };
    // The ticked rows count: one locked waybill can only be unlocked.
    Tick(*page, {"HZ2612170002"});
    auto shown = states();
    EXPECT_EQ(shown[33203], "grey");
    EXPECT_EQ(shown[33204], "on");
    Tick(*page, {"HZ2612170001", "HZ2612170002"});
    shown = states();
    EXPECT_EQ(shown[33203], "on");
    EXPECT_EQ(shown[33204], "on");
    EXPECT_EQ(shown[33194], "grey");
    EXPECT_EQ(shown.count(33212), 0u);
    Tick(*page, {});
    MakeCurrent(*page, "HZ2612170002"); // locked: only unlocking
    shown = states();
    EXPECT_EQ(shown[33203], "grey");
    EXPECT_EQ(shown[33204], "on");
    env.Grant("rz_s_order_update");
    env.Grant("rz_s_order_consignor_name_update");
    shown = states();
    EXPECT_EQ(shown[33194], "on");
    EXPECT_EQ(shown[33212], "on");
    page->DestroyWindow();
}

TEST_F(WaybillBatchTest, PrintingHandsTheTickedWaybillsWithModeAndTemplateToOneWindow)
{
    int made = 0;
    RegisterDialogCreator("CRZBatchPrintDlg", [this, &made](const DialogOpenArgs& args) {
        ++made;
        auto window = std::make_unique<CRecordingBatchPrint>();
        ApplyDialogOpenArgs(*window, args);
        batchPrint = window.get();
        batchPrintArgs = args;
        return std::unique_ptr<CMyDialog>(std::move(window));
    });
    auto page = OpenWaybillPage();
    Tick(*page, {"HZ2612170001", "HZ2612170003"});
    page->OnCommandId(0, 33192);
    ASSERT_NE(batchPrint, nullptr);
    EXPECT_EQ(batchPrintArgs.width, 720);
    EXPECT_TRUE(batchPrint->IsWindowVisible());
    ASSERT_EQ(batchPrint->jobs.size(), 1u);
    EXPECT_EQ(batchPrint->jobs[0].mode, CBatchPrintJobTarget::kPrint);
    ASSERT_EQ(batchPrint->jobs[0].documents.size(), 2u);
    const auto& first = batchPrint->jobs[0].documents[0];
    EXPECT_EQ(first.at("id"), "61001");
    EXPECT_EQ(first.at("number"), "HZ2612170001");
    EXPECT_EQ(first.at("name"), platform::GbkToUtf8String("标签"));
    EXPECT_EQ(first.at("print_type"), "s_order_label");
    EXPECT_EQ(first.at("temp_id"), "0");
    EXPECT_EQ(first.at("order_type"), "shipping_order");
    EXPECT_EQ(first.at("bill_type"), "s_order");

    // The PDF e-waybills go to the same window in their own mode.
    page->OnCommandId(0, 33276);
    ASSERT_EQ(batchPrint->jobs.size(), 2u);
    EXPECT_EQ(batchPrint->jobs[1].mode, CBatchPrintJobTarget::kPdfFiles);
    EXPECT_EQ(batchPrint->jobs[1].documents[0].at("print_type"), "s_order_temp");
    EXPECT_EQ(made, 1);
    // Without ticked rows nothing is queued, and the user is told to tick what should print;
    // the current row alone prints nothing.
    Tick(*page, {});
    MakeCurrent(*page, "HZ2612170001");
    batchPrint->ShowWindow(SW_HIDE);
    std::string warning;
    platform::test::PushModalAction([&](HWND box) {
        if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
            warning = shown->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
    page->OnCommandId(0, 33190);
    platform::test::ClearModalScript();
    EXPECT_EQ(warning, "请勾选需要打印的运单后再打印！");
    EXPECT_EQ(batchPrint->jobs.size(), 2u);
    EXPECT_FALSE(batchPrint->IsWindowVisible());

    // With templates per department: two in use ask which one; one is taken at once.
    env.multiTemplate = true;
    for (const char* id : {"501", "502"}) {
        CAPPParamItem row;
        row.AddChild("id", id);
        row.AddChild("company_id", "1001");
        row.AddChild("department_id", "12");
        row.AddChild("type", "s_order_label");
        row.AddChild("name", std::string("label ") + id);
        row.AddChild("version", "1");
        row.AddChild("is_used", "1");
        row.AddChild("content", "<item/>");
        ASSERT_TRUE(theLogisticsDB.SavePrintTemplate(&row));
    }
    Tick(*page, {"HZ2612170002"});
    ScriptPicker("CSelectPrintTempDlg", {{"id", "502"}}, false);
    page->OnCommandId(0, 33192);
    EXPECT_EQ(batchPrint->jobs.size(), 2u); // cancelled: nothing printed
    EXPECT_EQ(opened.back().args.GetField("print_type"), CString("s_order_label"));
    ScriptPicker("CSelectPrintTempDlg", {{"id", "502"}}, true);
    page->OnCommandId(0, 33192);
    ASSERT_EQ(batchPrint->jobs.size(), 3u);
    EXPECT_EQ(batchPrint->jobs[2].documents[0].at("temp_id"), "502");
    page->DestroyWindow();
}

} // namespace
