// The list of the waybills entered offline: answered from tavo.db, its toolbar, row colours
// and row menu, and no local waybill id reaching the service while the session is offline.
#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/core/lists/TmsListPageSample.h"

#include "Tavo/framework/dialog/ChildPageTemplate.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/tms/waybills/RZTMSOfflineShippingOrderMgSubDlg.h"
#include "platform/windows/Menu.h"

#include <cstdlib>

namespace
{

struct OfflineRow {
    const char* number;
    const char* acceptDate;
    const char* state;
    const char* inCount;
    const char* marked;
};

constexpr OfflineRow kOfflineRows[] = {
    {"HZ001", "2026-12-10 08:00:00", "waiting", "0", "0"},
    {"HZ002", "2026-12-11 08:00:00", "waiting_pickup", "2", "0"},
    {"HZ003", "2026-12-12 08:00:00", "waiting_pickup", "0", "1"},
    {"HZ004", "2026-12-13 08:00:00", "loaded", "0", "0"},
};

class OfflineWaybillList : public TmsListPageTest
{
  protected:
    void SetUp() override
    {
        TmsListPageTest::SetUp();
        tms.offline = true;
        for (const OfflineRow& row : kOfflineRows) {
            CAPPParamItem waybill;
            waybill.AddChild("company_id", "1001");
            waybill.AddChild("department_id", "12");
            waybill.AddChild("number", row.number);
            waybill.AddChild("accept_date", row.acceptDate);
            waybill.AddChild("consignor_name", "杭州顺远贸易商行");
            waybill.AddChild("dest_station", "广州");
            waybill.AddChild("total_fee", "96.5");
            ASSERT_EQ(theLogisticsDB.SaveLocalShippingOrder(&waybill), 0);
            CSqlText state("update RZ_SHIPPING_ORDER set shipping_order_state=");
            state.BindText(row.state).Add(" where number=").BindText(row.number);
            ASSERT_TRUE(theLogisticsDB.Execute(state));
        }
    }

    // The list in a tab's host page, as an offline session opens it.
    std::unique_ptr<CRZManageSubDlg> OpenOfflinePage()
    {
        auto page = std::make_unique<CRZManageSubDlg>();
        page->m_hostedPage = new CRZTMSOfflineShippingOrderMgSubDlg;
        EXPECT_TRUE(page->Create(kChildPageTemplateId, &host));
        page->MoveWindow(0, 0, 1180, 620);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                return List(*page).GetMainListControl() != nullptr &&
                       List(*page).GetMainListControl()->GetItemCount() == 4;
            },
            10000));
        EXPECT_TRUE(WaitUntilDone(client));
        // The loaded count and the mark come from the service; the local rows lack them.
        CMyListCtrl* grid = List(*page).GetMainListControl();
        for (const OfflineRow& row : kOfflineRows) {
            if (CRZTable* record = grid->GetItemData(RowOf(List(*page), row.number))) {
                record->SetValue("in_count", row.inCount);
                record->SetValue("is_marked", row.marked);
            }
        }
        return page;
    }
    static CRZTMSOfflineShippingOrderMgSubDlg& List(CRZManageSubDlg& page)
    {
        return *static_cast<CRZTMSOfflineShippingOrderMgSubDlg*>(page.m_hostedPage);
    }
    static int RowOf(CRZTMSOfflineShippingOrderMgSubDlg& list, const char* number)
    {
        CMyListCtrl* grid = list.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("number") == number)
                return rowId;
        }
        return 0;
    }
    static void MakeCurrentRow(CRZTMSOfflineShippingOrderMgSubDlg& list, const char* number)
    {
        CMyListCtrl* grid = list.GetMainListControl();
        grid->SetCurSel(grid->GetRowIndex(RowOf(list, number)));
        platform::test::ProcessEvents();
    }
    // Whether the row menu of the current row has the entry enabled.
    static bool MenuEnabled(CRZTMSOfflineShippingOrderMgSubDlg& list, UINT id)
    {
        CMenu menu;
        // Without a current row there is no menu to read: the case fails rather than the run.
        const bool built = list.BuildRowMenu(menu);
        EXPECT_TRUE(built);
        if (!built || menu.GetSubMenu(0) == nullptr)
            return false;
        const UINT state = menu.GetSubMenu(0)->GetMenuState(id, MF_BYCOMMAND);
        menu.DestroyMenu();
        return (state & MF_GRAYED) == 0;
    }
};

} // namespace

TEST_F(OfflineWaybillList, ListsTheLocalWaybillsNewestFirstWithoutAskingTheService)
{
    auto page = OpenOfflinePage();
    CRZTMSOfflineShippingOrderMgSubDlg& list = List(*page);
    CMyListCtrl* grid = list.GetMainListControl();
    std::vector<std::string> numbers;
    for (int pos = 0; pos < grid->GetItemCount(); ++pos)
        numbers.push_back(grid->GetItemData(grid->GetRowId(pos))->GetValue("number").str());
    EXPECT_EQ(numbers, (std::vector<std::string>{"HZ004", "HZ003", "HZ002", "HZ001"}));
    // Its toolbar: 开单, 作废, 删除 and 备注维护, and no other command button.
    for (const int id : {1900, 1450, 1903, 1576})
        EXPECT_NE(list.FindItemById(id), nullptr) << id;
    for (const int id : {1344, 1908, 1813, 1909, 2003})
        EXPECT_EQ(list.FindItemById(id), nullptr) << id;
    EXPECT_TRUE(fake.Calls().empty());

    const char* folder = std::getenv("TAVO_SHOT_DIR");
    const std::string path =
        (folder != nullptr ? std::string(folder) + "/" : store.Folder()) + "offline_list.png";
    EXPECT_TRUE(platform::test::RenderWindow(page->GetSafeHwnd()).SavePng(path.c_str())) << path;
}

TEST_F(OfflineWaybillList, MarkedRowsWinOverTickedRowsWhichWinOverTheStateColours)
{
    auto page = OpenOfflinePage();
    CRZTMSOfflineShippingOrderMgSubDlg& list = List(*page);
    CMyListCtrl* grid = list.GetMainListControl();
    struct ColourCase {
        const char* number;
        bool ticked;
        COLORREF text;
        COLORREF back;
    };
    const ColourCase cases[] = {{"HZ003", true, RGB(55, 255, 255), RGB(200, 0, 0)},
                                {"HZ003", false, RGB(55, 255, 255), RGB(200, 0, 0)},
                                {"HZ001", true, RGB(10, 10, 10), RGB(192, 255, 192)}};
    for (const ColourCase& c : cases) {
        const int rowId = RowOf(list, c.number);
        grid->SetCheck(rowId, 0, c.ticked ? 1 : 0);
        list.FormatRow(grid, rowId, grid->GetItemData(rowId));
        const RowItem* cell = grid->FindCellByName(grid->FindRow(rowId), "number");
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->m_textColor, c.text) << c.number;
        EXPECT_EQ(cell->m_bkColor, c.back) << c.number;
    }
}

struct MenuCase {
    const char* name;
    const char* number;
    bool offline;
    bool invalidRight;
    const char* userType;
    std::vector<UINT> enabled;
    std::vector<UINT> greyed;
};

class OfflineWaybillMenu : public OfflineWaybillList, public ::testing::WithParamInterface<MenuCase>
{
};

TEST_P(OfflineWaybillMenu, GreysTheEntriesTheRowAndTheSessionRuleOut)
{
    const MenuCase& c = GetParam();
    tms.offline = true;
    if (c.invalidRight)
        tms.Grant("rz_s_order_invalid");
    tms.userType = c.userType;
    auto page = OpenOfflinePage();
    CRZTMSOfflineShippingOrderMgSubDlg& list = List(*page);
    tms.offline = c.offline;
    MakeCurrentRow(list, c.number);
    for (const UINT id : c.enabled)
        EXPECT_TRUE(MenuEnabled(list, id)) << id;
    for (const UINT id : c.greyed)
        EXPECT_FALSE(MenuEnabled(list, id)) << id;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OfflineWaybillMenu,
    ::testing::Values(
        MenuCase{"WaitingPickupLoadedOnce",
                 "HZ002",
                 false,
                 true,
                 "",
                 {32775, 32780},
                 {32778, 32782, 32791, 32888}},
        MenuCase{"WaitingPickupNotLoaded", "HZ001", false, true, "", {32778, 32780}, {32782, 32791}},
        MenuCase{"WithoutTheRight", "HZ001", false, false, "", {32775}, {32778}},
        MenuCase{"OtherState", "HZ004", false, true, "", {32780}, {32778}},
        MenuCase{"MarkedRow", "HZ003", false, true, "", {32782, 32778}, {32780}},
        MenuCase{
            "CustomerAccount", "HZ001", false, true, "custom", {32775}, {32886, 32887, 32888, 33187, 33186}},
        // Offline, every entry that would send a local id to the service is greyed.
        MenuCase{"OfflineSession",
                 "HZ001",
                 true,
                 true,
                 "",
                 {32775, 32778, 33084},
                 {32780, 32929, 32930, 33201, 33171, 33182, 33022, 33027, 33029, 33120, 32920}}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST_F(OfflineWaybillList, MarkingAsksWithTheNumberAndPostsOnlyWithAConnection)
{
    auto page = OpenOfflinePage();
    CRZTMSOfflineShippingOrderMgSubDlg& list = List(*page);
    MakeCurrentRow(list, "HZ001");

    // Offline: the local id names another waybill on the service, so nothing is asked or sent.
    list.MarkCurrentOrder(false);
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_TRUE(fake.CallsTo("/api/markRZSOrder").empty());

    tms.offline = false;
    // With a connection the row stands for a waybill the service holds under the same id (the
    // store's samples have other ids): this service marks what it is sent.
    fake.ServePath("/api/markRZSOrder", [](const CAPPParamItem& params) {
        const CAPPParamItem* items = params.FindChild("items");
        const std::string id =
            items != nullptr && !items->children.empty() ? items->children[0]->GetChildValue("id") : "";
        return R"({"code":"0","msg":"ok","items":[{"id":")" + id + R"(","is_marked":"1"}]})";
    });
    AnswerQuestion(true);
    // The service's answer may bring a box of its own; it is closed as a user would.
    platform::test::PushModalAction(
        [](HWND box) { static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK); });
    list.MarkCurrentOrder(false);
    EXPECT_EQ(questions,
              (std::vector<std::string>{"    标记托运单,单号为【HZ001】,选择【是】标记托运单，【否】退出!"}));
    ASSERT_TRUE(AwaitPost("/api/markRZSOrder"));
    EXPECT_TRUE(WaitUntilDone(client));
    const SentItems sent = ItemsSentTo("/api/markRZSOrder");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), 1u);
    EXPECT_EQ(sent[0][0],
              "id=" +
                  List(*page).GetMainListControl()->GetItemData(RowOf(list, "HZ001"))->GetValue("id").str());
    // The answer marked the row: marking it again does nothing, without a question.
    const size_t questionsBefore = questions.size();
    list.MarkCurrentOrder(false);
    EXPECT_TRUE(WaitUntilDone(client));
    EXPECT_EQ(fake.CallsTo("/api/markRZSOrder").size(), 1u);
    EXPECT_EQ(questions.size(), questionsBefore);
}
