// The warehouse order list base against the fake service, continued: batch actions over the
// ticked orders with their questions, paths and bodies, the restore of the current order, the
// context menu by rights and order family, and the e-commerce order editors.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsPageSample.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "platform/windows/Menu.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

class WmsOrderListActionsTest : public WmsPageTest
{
  protected:
    // Runs the command with the ticked orders (none: the current one), answering Yes, and
    // returns what reached the path; the question asked lands in questions.
    SentItems Run(CSampleWmsPage& page, int command, const std::string& path,
                  std::initializer_list<const char*> ticked)
    {
        TickOrders(page, ticked);
        questions.clear();
        AnswerQuestion(true);
        const size_t before = fake.CallsTo(path).size();
        page.OnCommandId(0, command);
        if (!AwaitPost(path, before + 1)) {
            platform::test::ClearModalScript();
            return {};
        }
        return ItemsSentTo(path);
    }
    // The command neither asks nor sends anything to the path.
    void ExpectNothing(CSampleWmsPage& page, int command, const std::string& path)
    {
        questions.clear();
        AnswerQuestion(true);
        const size_t before = fake.CallsTo(path).size();
        page.OnCommandId(0, command);
        EXPECT_TRUE(WaitUntilDone());
        platform::test::ClearModalScript();
        EXPECT_TRUE(questions.empty());
        EXPECT_EQ(fake.CallsTo(path).size(), before);
    }
};

TEST_F(WmsOrderListActionsTest, BatchActionsAskTheirQuestionAndPostTheQualifyingOrders)
{
    // Stock-in samples: 01 03 waiting, 02 06 09 done, 04 working with an interface error, 05
    // break, 11 waiting with an interface error.
    auto in = OpenWmsPage("in");
    struct Case {
        const char* name;
        int command;
        const char* path;
        std::initializer_list<const char*> ticked;
        const char* question;
        SentItems sent;
    };
    const Case cases[] = {
        {"break takes waiting orders in display order",
         kCmdSuspend,
         "/api/v1/wms/in/break",
         {"RK202612170003", "RK202612170002", "RK202612170001"},
         "您是否确认要对所选入库单做【中止】操作？",
         Ids({"71001", "71003"})},
        {"unbreak takes broken orders",
         kCmdCancelSuspend,
         "/api/v1/wms/in/unbreak",
         {"RK202612170005", "RK202612170002"},
         "您是否确认要对所选入库单做【取消中止】操作？",
         Ids({"71005"})},
        {"handling fees of done orders, counted",
         kCmdCalculateFees,
         "/api/v1/wms/in/charge/calc",
         {"RK202612170002", "RK202612170006", "RK202612170001"},
         "您是否确认要对所选2票入库单做【计算入库费】操作？",
         Ids({"71002", "71006"})},
        {"storage fees of done orders",
         1695,
         "/api/v1/wms/in/storage/calc",
         {"RK202612170009", "RK202612170003"},
         "您是否确认要对所选入库单做【存储费计算】操作？",
         Ids({"71009"})},
        {"interface errors",
         kCmdMenuClearApiError,
         "/api/clearWMSOrderIFError",
         {"RK202612170004", "RK202612170011", "RK202612170001"},
         "您确认要对选择的2票进出库单做清除接口错误操作吗？",
         Ids({"71004", "71011"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(*in, c.command, c.path, c.ticked), c.sent);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions.back(), c.question);
    }
    // The reply's states reach the rows: the broken orders show as broken.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return in->RecordOf("RK202612170003")->GetValue("wms_order_state") == "break"; }, 5000));

    // Nothing ticked: the current done order alone, counted as one.
    in->Grid()->UncheckAll();
    MakeCurrentOrder(*in, "RK202612170002");
    EXPECT_EQ(Run(*in, 1389, "/api/v1/wms/in/charge/calc", {}), Ids({"71002"}));
    EXPECT_EQ(questions.back(), "您是否确认要对所选1票入库单做【计算入库费】操作？");
}

TEST_F(WmsOrderListActionsTest, StockOutTextsPathsAndReturnedExpressNumbers)
{
    // Stock-out samples: 01 waiting, 02 done with a returned express number ("2"), 07 draft
    // with one too.
    auto out = OpenWmsPage("out");
    EXPECT_EQ(Run(*out, 1687, "/api/v1/wms/out/break", {"CK202612170001"}), Ids({"72001"}));
    EXPECT_EQ(questions.back(), "您是否确认要对所选出库单做【中止】操作？");
    EXPECT_EQ(Run(*out, 1389, "/api/v1/wms/out/charge/calc", {"CK202612170002"}), Ids({"72002"}));
    EXPECT_EQ(questions.back(), "您是否确认要对所选1票出库单做【计算出库费】操作？");

    // "is_express" read as a number of at least 1; "if_err" compared whole.
    struct Flag {
        const char* express;
        bool cleared;
    };
    const Flag flags[] = {{"2", true},  {"  +3", true}, {"1x", true},  {"99999999999999999999999", true},
                          {"0", false}, {"", false},    {"-4", false}, {"abc", false},
                          {"00", false}};
    const char* numbers[] = {"CK202612170010", "CK202612170011", "CK202612170012",
                             "CK202612170013", "CK202612170014", "CK202612170015",
                             "CK202612170016", "CK202612170018", "CK202612170019"};
    SentItems expected;
    for (size_t i = 0; i < std::size(flags); ++i) {
        CRZTable* record = out->RecordOf(numbers[i]);
        record->SetValue("is_express", flags[i].express);
        // The service clears only what it holds as returned.
        ASSERT_TRUE(fake.RecordStore().Update(kStockOutOrderRecords, record->GetValue("id").str(),
                                              FakeRecordStore::Record{{"is_express", flags[i].express}}));
        if (flags[i].cleared)
            expected.push_back({"id=" + record->GetValue("id").str()});
    }
    EXPECT_EQ(Run(*out, 33213, "/api/clearWMSOrderIFExpress",
                  {numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5], numbers[6],
                   numbers[7], numbers[8]}),
              expected);
    EXPECT_EQ(questions.back(), "您确认要对选择的4票出库单回传快递单号做清除操作吗？");

    out->RecordOf("CK202612170020")->SetValue("if_err", "1 ");
    TickOrders(*out, {"CK202612170020"});
    ExpectNothing(*out, 33181, "/api/clearWMSOrderIFError");
}

TEST_F(WmsOrderListActionsTest, ActionsWithoutQualifyingOrdersOrTextsStaySilent)
{
    auto in = OpenWmsPage("in");
    // No tick and no current row.
    in->Grid()->UncheckAll();
    MakeCurrentOrder(*in, nullptr);
    ExpectNothing(*in, 1687, "/api/v1/wms/in/break");
    // Done and undone only on purchase and sales tables.
    in->m_apiPaths[kPathDone] = "/api/donePurchaseOrder";
    TickOrders(*in, {"RK202612170004"});
    ExpectNothing(*in, 1357, "/api/donePurchaseOrder");
    // No order passes the test.
    TickOrders(*in, {"RK202612170001"});
    ExpectNothing(*in, 1389, "/api/v1/wms/in/charge/calc");
    // A No keeps everything as it was.
    TickOrders(*in, {"RK202612170001"});
    AnswerQuestion(false);
    in->OnCommandId(0, 1687);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/wms/in/break").empty());

    auto out = OpenWmsPage("out");
    TickOrders(*out, {"CK202612170002"});
    ExpectNothing(*out, 1695, "/api/v1/wms/in/storage/calc");
}

TEST_F(WmsOrderListActionsTest, OtherFamiliesUseTheirTextsOrNone)
{
    auto sort = OpenWmsPage("sort");
    // The sample page lists stock-out orders under the sorting family; the stand-in holds no
    // sorting order of their ids, so the charge's answer is arranged.
    fake.ServePath("/api/v1/wms/sorting/charge/calc",
                   [](const CAPPParamItem&) { return std::string(R"({"code":"0","msg":"ok","items":[]})"); });
    EXPECT_EQ(Run(*sort, 1687, "/api/v1/wms/out/break", {"CK202612170001"}), Ids({"72001"}));
    EXPECT_EQ(questions.back(), "您是否确认要对所选出库单做【中止】操作？");
    EXPECT_EQ(Run(*sort, 1389, "/api/v1/wms/sorting/charge/calc", {"CK202612170002"}), Ids({"72002"}));
    EXPECT_EQ(questions.back(), "您是否确认要对所选分拣单做【计算费用】操作？");

    sort->orderKind = "";
    TickOrders(*sort, {"CK202612170002"});
    ExpectNothing(*sort, 1389, "/api/v1/wms/sorting/charge/calc");
}

TEST_F(WmsOrderListActionsTest, PurchaseOrdersAreDoneAndUndoneOnTheirPaths)
{
    auto page = OpenWmsPage("in");
    page->m_tableName = "WMS_PURCHASE_ORDER";
    page->m_apiPaths[kPathDone] = "/api/donePurchaseOrder";
    page->m_apiPaths[kPathUndone] = "/api/undonePurchaseOrder";
    // The sample page lists stock-in orders under a purchase table; the stand-in keeps no
    // purchase order of their ids, so the answers are arranged.
    for (const char* path : {"/api/donePurchaseOrder", "/api/undonePurchaseOrder"})
        fake.ServePath(
            path, [](const CAPPParamItem&) { return std::string(R"({"code":"0","msg":"ok","items":[]})"); });
    page->RecordOf("RK202612170001")->SetValue("wms_order_state", "verified");
    EXPECT_EQ(
        Run(*page, 1357, "/api/donePurchaseOrder", {"RK202612170001", "RK202612170002", "RK202612170004"}),
        Ids({"71001", "71004"}));
    EXPECT_EQ(questions.back(), "您是否确认要对所选订单做【完成】操作？");
    EXPECT_EQ(Run(*page, 1358, "/api/undonePurchaseOrder", {"RK202612170002", "RK202612170003"}),
              Ids({"71002"}));
    EXPECT_EQ(questions.back(), "您是否确认要对所选订单做【取消完成】操作？");
    // Without its path the action does nothing.
    page->m_apiPaths[kPathUndone] = "";
    TickOrders(*page, {"RK202612170006"});
    ExpectNothing(*page, 1358, "/api/undonePurchaseOrder");
}

TEST_F(WmsOrderListActionsTest, RestoreTakesOnlyTheCurrentInvalidOrder)
{
    auto in = OpenWmsPage("in");
    // 08 is invalid; three other rows are ticked and are ignored.
    TickOrders(*in, {"RK202612170001", "RK202612170002", "RK202612170013"});
    MakeCurrentOrder(*in, "RK202612170008");
    questions.clear();
    AnswerQuestion(true);
    in->OnCommandId(0, 33241);
    ASSERT_TRUE(AwaitPost("/api/v1/wms/in/uninvalid"));
    EXPECT_EQ(questions.back(), "您确认要对该单做【恢复】操作吗？");
    EXPECT_EQ(ItemsSentTo("/api/v1/wms/in/uninvalid"), Ids({"71008"}));
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return in->RecordOf("RK202612170008")->GetValue("is_invalid") == "0"; }, 5000));

    // An order invalid by state only is not restored, and nothing is asked.
    in->RecordOf("RK202612170013")->SetValue("wms_order_state", "invalid");
    MakeCurrentOrder(*in, "RK202612170013");
    ExpectNothing(*in, 33241, "/api/v1/wms/in/uninvalid");

    auto out = OpenWmsPage("out");
    MakeCurrentOrder(*out, "CK202612170008");
    AnswerQuestion(true);
    out->OnCommandId(0, 33241);
    ASSERT_TRUE(AwaitPost("/api/v1/wms/out/uninvalid"));
    EXPECT_EQ(ItemsSentTo("/api/v1/wms/out/uninvalid"), Ids({"72008"}));
}

// What the context menu shows of each entry: "-" absent, "grey", "on".
std::map<UINT, std::string> MenuStates(CSampleWmsPage& page)
{
    CMenu menu;
    EXPECT_TRUE(page.BuildContextMenu(menu));
    std::map<UINT, std::string> states;
    for (const UINT id :
         {32775u, 33241u, 33171u, 33182u, 33172u, 33177u, 33178u, 33179u, 33180u, 33181u, 33213u}) {
        const UINT state = menu.GetSubMenu(0)->GetMenuState(id, MF_BYCOMMAND);
        states[id] = state == static_cast<UINT>(-1) ? "-" : (state & MF_GRAYED) ? "grey" : "on";
    }
    menu.DestroyMenu();
    return states;
}

TEST_F(WmsOrderListActionsTest, ContextMenuFollowsRightsAndOrderFamily)
{
    auto in = OpenWmsPage("in");
    // No rights at all on the stock-in list.
    EXPECT_EQ(MenuStates(*in), (std::map<UINT, std::string>{{kCmdMenuView, "on"},
                                                            {33241, "grey"},
                                                            {33171, "grey"},
                                                            {33182, "on"},
                                                            {33172, "grey"},
                                                            {33177, "on"},
                                                            {33178, "on"},
                                                            {33179, "grey"},
                                                            {33180, "grey"},
                                                            {kCmdMenuClearApiError, "-"},
                                                            {33213, "-"}}));
    for (const char* right :
         {"wms_order_if_error_clear", "wms_order_if_express_clear", "wms_io_pic", "wms_order_in_uninvalid"})
        session.Grant(right);
    EXPECT_EQ(MenuStates(*in), (std::map<UINT, std::string>{{kCmdMenuView, "on"},
                                                            {33241, "on"},
                                                            {33171, "on"},
                                                            {33182, "on"},
                                                            {33172, "on"},
                                                            {33177, "on"},
                                                            {33178, "on"},
                                                            {33179, "grey"},
                                                            {33180, "grey"},
                                                            {kCmdMenuClearApiError, "on"},
                                                            {33213, "on"}}));
    // On the stock-out list the certificate stays grey and restore needs the stock-out right.
    auto out = OpenWmsPage("out");
    EXPECT_EQ(MenuStates(*out), (std::map<UINT, std::string>{{kCmdMenuView, "on"},
                                                             {33241, "grey"},
                                                             {33171, "on"},
                                                             {33182, "on"},
                                                             {33172, "grey"},
                                                             {33177, "grey"},
                                                             {33178, "grey"},
                                                             {33179, "on"},
                                                             {33180, "on"},
                                                             {kCmdMenuClearApiError, "on"},
                                                             {33213, "on"}}));
    session.Grant("wms_order_out_uninvalid");
    EXPECT_EQ(MenuStates(*out)[33241], "on");
}

TEST_F(WmsOrderListActionsTest, RightClickShowsTheMenuOnStockListsOnly)
{
    session.Grant("wms_order_if_error_clear");
    auto in = OpenWmsPage("in");
    TickOrders(*in, {"RK202612170004"});
    // The chosen entry comes back as a command.
    platform::test::PushMenuAnswer(33181);
    AnswerQuestion(true);
    in->OnRightClick(48, in->list->id);
    ASSERT_TRUE(AwaitPost("/api/clearWMSOrderIFError"));
    EXPECT_EQ(ItemsSentTo("/api/clearWMSOrderIFError"), Ids({"71004"}));

    auto sort = OpenWmsPage("sort");
    TickOrders(*sort, {"CK202612170004"});
    platform::test::PushMenuAnswer(33181);
    questions.clear();
    AnswerQuestion(true);
    sort->OnRightClick(48, sort->list->id);
    EXPECT_TRUE(WaitUntilDone());
    platform::test::ClearModalScript();
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(fake.CallsTo("/api/clearWMSOrderIFError").size(), 1u);
}

// An e-commerce order editor that counts the live ones.
class CEOrderFake : public CRecordingEditor
{
  public:
    CEOrderFake() { ++alive; }
    ~CEOrderFake() override { --alive; }
    static inline int alive = 0;
};

class WmsOrderEditorsTest : public WmsOrderListActionsTest
{
  protected:
    void SetUp() override
    {
        WmsOrderListActionsTest::SetUp();
        RegisterDialogCreator("CRZWMSEOrderDlg", [this](const DialogOpenArgs& args) {
            opened.push_back(args);
            auto editor = std::make_unique<CEOrderFake>();
            ApplyDialogOpenArgs(*editor, args);
            return std::unique_ptr<CMyDialog>(std::move(editor));
        });
    }
    void TearDown() override
    {
        RegisterDialogCreator("CRZWMSEOrderDlg", {});
        WmsOrderListActionsTest::TearDown();
    }
    std::vector<DialogOpenArgs> opened;
};

TEST_F(WmsOrderEditorsTest, OneEditorPerOrderAndNoneLeaked)
{
    {
        auto page = OpenWmsPage("in");
        // A new order twice: the unsaved one comes back instead of a second.
        page->OpenEOrderEditor(1);
        page->OpenEOrderEditor(1);
        ASSERT_EQ(page->GetOrderEditors().size(), 1u);
        EXPECT_EQ(opened.size(), 1u);
        EXPECT_TRUE(opened.back().newRecord);
        EXPECT_EQ(page->GetOrderEditors().front()->m_editNew, 1);

        // The current order twice: the open editor makes way for a fresh one.
        MakeCurrentOrder(*page, "RK202612170002");
        page->OpenEOrderEditor(3);
        page->OpenEOrderEditor(3);
        ASSERT_EQ(page->GetOrderEditors().size(), 2u);
        EXPECT_EQ(page->GetOrderEditors().back()->m_record.GetValue("id"), "71002");
        EXPECT_EQ(CEOrderFake::alive, 2);

        // A closed editor is dropped at the next open; a new order then opens afresh.
        page->GetOrderEditors().front()->DestroyWindow();
        page->OpenEOrderEditor(1);
        EXPECT_EQ(page->GetOrderEditors().size(), 2u);
        EXPECT_EQ(CEOrderFake::alive, 2);

        // Without a current row nothing opens.
        MakeCurrentOrder(*page, nullptr);
        page->OpenEOrderEditor(3);
        EXPECT_EQ(opened.size(), 4u);
    }
    EXPECT_EQ(CEOrderFake::alive, 0);
}

} // namespace
