// The distribution centre's stock pages against the fake service's centre waybills: which
// buttons each page builds for the rights held, and which the current waybill enables by its
// state, its department and whether it waits for a pickup first; which columns each grid shows.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/distribution/RZTMSDistributionHistorySubDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr const char* kStockRights[] = {
    "rz_dist_s_order_new", "dc_drayage_order_query", "dc_transfer_order_query", "dc_customer_take",
    "dc_customer_untake",  "rz_s_order_state_set",   "rz_s_order_warehouse_set"};
constexpr int kRowButtons[] = {1450, 1903, 1603, 1909, 1966, 1967, 1968};

class DistributionStockButtonsTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        env.departmentId = "7";
        login->departmentId = "7";
    }
    template <class Page> std::unique_ptr<Page> Open()
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 620);
        EXPECT_TRUE(
            platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() > 0; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static std::string State(CMyDialog& page, int id)
    {
        CControlItem* button = page.FindItemById(id);
        if (button == nullptr || button->window == nullptr)
            return "absent";
        return button->window->IsWindowEnabled() ? "on" : "off";
    }
    static std::map<int, std::string> States(CMyDialog& page)
    {
        std::map<int, std::string> states;
        for (int id : kRowButtons)
            states[id] = State(page, id);
        return states;
    }
};

TEST_F(DistributionStockButtonsTest, TheCurrentWaybillEnablesTheRowButtonsByStateAndDepartment)
{
    for (const char* right : kStockRights)
        env.Grant(right);
    std::unique_ptr<CRZTMSDistributionHistorySubDlg> page = Open<CRZTMSDistributionHistorySubDlg>();
    CMyListCtrl* grid = page->GetMainListControl();
    const struct {
        const char* what;
        const char* state; // nullptr: no current row
        const char* department;
        const char* needPickup;
        std::map<int, std::string> expected;
    } cases[] = {
        // clang-format off
        {"no current row", nullptr, "", "",
         {{kCmdInvalidate, "off"}, {kCmdDelete, "off"}, {1603, "on"}, {1909, "off"}, {kCmdCustomerPickUp, "off"}, {1967, "off"}, {1968, "off"}}},
        {"own, waiting", "waiting", "7", "0",
         {{kCmdInvalidate, "on"}, {kCmdDelete, "off"}, {1603, "on"}, {1909, "on"}, {kCmdCustomerPickUp, "on"}, {1967, "off"}, {1968, "off"}}},
        {"own, waiting for its pickup", "waiting", "7", "1",
         {{kCmdInvalidate, "off"}, {kCmdDelete, "off"}, {1603, "on"}, {1909, "on"}, {kCmdCustomerPickUp, "on"}, {1967, "off"}, {1968, "off"}}},
        {"own, picked up first", "waiting_pickup", "07", "1",
         {{kCmdInvalidate, "on"}, {kCmdDelete, "off"}, {1603, "on"}, {1909, "off"}, {kCmdCustomerPickUp, "off"}, {1967, "off"}, {1968, "off"}}},
        {"own, fetched by the customer", "served", "7", "0",
         {{kCmdInvalidate, "off"}, {kCmdDelete, "off"}, {1603, "on"}, {1909, "off"}, {kCmdCustomerPickUp, "off"}, {1967, "on"}, {1968, "on"}}},
        {"own, invalidated", "invalid", "7", "0",
         {{kCmdInvalidate, "off"}, {kCmdDelete, "on"}, {1603, "on"}, {1909, "off"}, {kCmdCustomerPickUp, "off"}, {1967, "off"}, {1968, "off"}}},
        {"another branch's, waiting", "waiting", "12", "0",
         {{kCmdInvalidate, "off"}, {kCmdDelete, "off"}, {1603, "on"}, {1909, "on"}, {kCmdCustomerPickUp, "on"}, {1967, "off"}, {1968, "off"}}},
        {"another branch's, invalidated", "invalid", "12", "0",
         {{kCmdInvalidate, "off"}, {kCmdDelete, "off"}, {1603, "on"}, {1909, "off"}, {kCmdCustomerPickUp, "off"}, {1967, "off"}, {1968, "off"}}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.state == nullptr) {
            grid->SetCurSel(-1);
        } else {
            grid->SetCurSel(0);
            CRZTable* row = grid->GetItemData(grid->GetRowId(0));
            ASSERT_NE(row, nullptr);
            row->SetValue("shipping_order_state", c.state);
            row->SetValue("department_id", c.department);
            row->SetValue("need_pickup", c.needPickup);
        }
        platform::test::ProcessEvents();
        page->UpdateButtons();
        EXPECT_EQ(States(*page), c.expected);
    }
    page->DestroyWindow();
}

TEST_F(DistributionStockButtonsTest, EachStockPageBuildsItsOwnButtonsForTheRightsHeld)
{
    const auto built = [this](CMyDialog& page) {
        std::map<int, bool> ids;
        for (int id : {1900, 1450, 1903, 1603, 1909, 1529, 1966, 1967, 1968, 1367, 1369})
            ids[id] = State(page, id) != "absent";
        return ids;
    };
    for (const char* right : kStockRights)
        env.Grant(right);
    {
        auto history = Open<CRZTMSDistributionHistorySubDlg>();
        for (const auto& [id, present] : built(*history))
            EXPECT_TRUE(present) << "history " << id;
        history->DestroyWindow();
    }
    {
        // No pickup undone nor shown on the delivery stock, whatever the rights.
        auto delivery = Open<CRZTMSDistributionDeliverySubDlg>();
        for (const auto& [id, present] : built(*delivery))
            EXPECT_EQ(present, id != 1967 && id != 1968) << "delivery " << id;
        delivery->DestroyWindow();
    }
    {
        auto selfPick = Open<CRZTMSDistributionSelfPickSubDlg>();
        for (const auto& [id, present] : built(*selfPick))
            EXPECT_EQ(present, id == kCmdCustomerPickUp || id == 1968) << "self-pick " << id;
        selfPick->DestroyWindow();
    }
}

TEST_F(DistributionStockButtonsTest, AButtonIsBuiltOnlyWithItsRight)
{
    // 自提信息 needs no right; every other button goes with the one it needs.
    const struct {
        const char* right;
        std::initializer_list<int> ids;
    } rights[] = {{"rz_dist_s_order_new", {1900, 1450, 1903}},
                  {"dc_drayage_order_query", {1603}},
                  {"dc_transfer_order_query", {1909, 1529}},
                  {"dc_customer_take", {1966}},
                  {"dc_customer_untake", {1967}},
                  {"rz_s_order_state_set", {1367}},
                  {"rz_s_order_warehouse_set", {1369}}};
    for (const auto& held : rights) {
        SCOPED_TRACE(held.right);
        env.rights.children.clear();
        env.Grant(held.right);
        auto page = Open<CRZTMSDistributionHistorySubDlg>();
        for (int id : {1900, 1450, 1903, 1603, 1909, 1529, 1966, 1967, 1367, 1369}) {
            const bool expected = std::find(held.ids.begin(), held.ids.end(), id) != held.ids.end();
            EXPECT_EQ(State(*page, id) != "absent", expected) << id;
        }
        EXPECT_NE(State(*page, 1968), "absent");
        page->DestroyWindow();
    }
}

} // namespace

namespace
{

// Where a button stands on the page, from its window.
CRect ButtonRect(CMyDialog& page, int id)
{
    CRect rect;
    CControlItem* button = page.FindItemById(id);
    if (button == nullptr || button->window == nullptr)
        return rect;
    button->window->GetWindowRect(&rect);
    page.ScreenToClient(&rect);
    return rect;
}

// 导出EXCEL stands in the row of the page's own buttons, right of the last of them and above the
// grid, never over the query bar.
TEST_F(DistributionStockButtonsTest, TheExportButtonStandsInTheButtonRowAboveTheGrid)
{
    for (const char* right : kStockRights)
        env.Grant(right);
    const auto check = [](CMyDialog& page, int lastButton, const char* what) {
        SCOPED_TRACE(what);
        const CRect first = ButtonRect(page, 1966);
        const CRect last = ButtonRect(page, lastButton);
        const CRect exported = ButtonRect(page, 1402);
        ASSERT_FALSE(first.IsRectEmpty());
        ASSERT_FALSE(exported.IsRectEmpty());
        CRect grid;
        page.GetMainListControl()->GetWindowRect(&grid);
        page.ScreenToClient(&grid);
        const CRect query = ButtonRect(page, 1978);
        // The row's buttons share one band: the export button's middle lies within the others'.
        const int middle = (exported.top + exported.bottom) / 2;
        EXPECT_GE(middle, first.top);
        EXPECT_LE(middle, first.bottom);
        EXPECT_GT(exported.left, last.right);
        EXPECT_LE(exported.bottom, grid.top);
        EXPECT_GE(exported.top, query.bottom);
    };
    {
        auto history = Open<CRZTMSDistributionHistorySubDlg>();
        check(*history, 1369, "history");
        history->DestroyWindow();
    }
    {
        auto delivery = Open<CRZTMSDistributionDeliverySubDlg>();
        check(*delivery, 1369, "delivery");
        delivery->DestroyWindow();
    }
    {
        auto selfPick = Open<CRZTMSDistributionSelfPickSubDlg>();
        check(*selfPick, 1968, "self-pick");
        selfPick->DestroyWindow();
    }
}

// A stock page's command reaches it from its button, a key or a post: without the right that
// builds the button no picker, question or request follows; with it the same command asks.
TEST_F(DistributionStockButtonsTest, ACommandWithoutTheRightOfItsButtonRunsNothing)
{
    auto page = Open<CRZTMSDistributionHistorySubDlg>();
    CMyListCtrl* grid = page->GetMainListControl();
    grid->SetCurSel(0);
    grid->SetCheck(grid->GetRowId(0), 0, 1);
    page->UpdateButtons();
    int pickers = 0;
    RegisterDialogCreator("CSelectConstantDlg",
                          [&pickers](const DialogOpenArgs&) -> std::unique_ptr<CMyDialog> {
                              ++pickers;
                              return nullptr;
                          });
    int shown = 0;
    for (int i = 0; i < 6; ++i)
        platform::test::PushModalAction([&shown](HWND box) {
            ++shown;
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
        });
    for (int id : {kCmdSetWarehouse, kCmdSetWaybillState, kCmdCustomerPickUp, kCmdDelete, kCmdInvalidate}) {
        page->OnCommandId(0, id);
        EXPECT_TRUE(WaitUntilDone()) << id;
    }
    EXPECT_EQ(shown + pickers, 0);
    EXPECT_TRUE(fake.CallsTo("/api/invalidRZSOrder").empty());
    EXPECT_TRUE(fake.CallsTo("/api/deleteRZSOrder").empty());
    env.Grant("rz_s_order_warehouse_set");
    page->OnCommandId(0, kCmdSetWarehouse);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(pickers, 1);
    platform::test::ClearModalScript();
    RegisterDialogCreator("CSelectConstantDlg", {});
    page->DestroyWindow();
}

// 取消自提 and 自提信息 are the history page's, and each stock page runs only the commands it
// builds a button for: from a key or a post, as the button's id or the row menu's, a command
// whose button the page does not show, by its rights or by its kind, asks nothing, opens nothing
// and sends nothing.
TEST_F(DistributionStockButtonsTest, AStockPageRunsNoCommandWhoseButtonItDoesNotShow)
{
    int opened = 0;
    for (const char* dialog : {"CSelectConstantDlg", "CRZTMSCustomerPickupDlg"})
        RegisterDialogCreator(dialog, [&opened](const DialogOpenArgs&) -> std::unique_ptr<CMyDialog> {
            ++opened;
            return nullptr;
        });
    int asked = 0;
    const auto answerEveryBox = [&asked] {
        platform::test::ClearModalScript();
        for (int i = 0; i < 8; ++i)
            platform::test::PushModalAction([&asked](HWND box) {
                ++asked;
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
            });
    };
    enum class Stock { History, Delivery, SelfPick };
    const struct {
        const char* what;
        Stock page;
        const char* withheld; // a right not granted; null: every stock right held
        std::initializer_list<int> commands;
        bool runs;
    } cases[] = {
        {"配送库 without the right of 取消自提",
         Stock::Delivery,
         "dc_customer_untake",
         {kCmdCancelCustomerPickUp, kCmdPickUpInfo, kCmdMenuCancelCustomerPickUp, kCmdMenuPickUpInfo},
         false},
        {"配送库 with every right",
         Stock::Delivery,
         nullptr,
         {kCmdCancelCustomerPickUp, kCmdPickUpInfo, kCmdMenuCancelCustomerPickUp, kCmdMenuPickUpInfo},
         false},
        {"自提库 with every right",
         Stock::SelfPick,
         nullptr,
         {kCmdInvalidate, kCmdDelete, kCmdSetWaybillState, kCmdSetWarehouse, kCmdCancelCustomerPickUp},
         false},
        {"历史记录 without the right of 取消自提",
         Stock::History,
         "dc_customer_untake",
         {kCmdCancelCustomerPickUp, kCmdMenuCancelCustomerPickUp},
         false},
        // The same command on the page that shows its button asks first.
        {"历史记录 with every right", Stock::History, nullptr, {kCmdCancelCustomerPickUp}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        env.rights.children.clear();
        for (const char* right : kStockRights)
            if (c.withheld == nullptr || std::string(c.withheld) != right)
                env.Grant(right);
        std::unique_ptr<CRZTMSDistributionHistorySubDlg> page;
        if (c.page == Stock::History)
            page = Open<CRZTMSDistributionHistorySubDlg>();
        else if (c.page == Stock::Delivery)
            page = Open<CRZTMSDistributionDeliverySubDlg>();
        else
            page = Open<CRZTMSDistributionSelfPickSubDlg>();
        CMyListCtrl* grid = page->GetMainListControl();
        grid->SetCurSel(0);
        CRZTable* row = grid->GetItemData(grid->GetRowId(0));
        ASSERT_NE(row, nullptr);
        // A waybill the customer fetched, of this branch: every command has a row to act on.
        row->SetValue("shipping_order_state", "served");
        row->SetValue("department_id", "7");
        page->UpdateButtons();
        asked = 0;
        opened = 0;
        answerEveryBox();
        const size_t sent = fake.Calls().size();
        for (const int id : c.commands) {
            page->OnCommandId(0, id);
            EXPECT_TRUE(WaitUntilDone()) << id;
        }
        if (c.runs) {
            EXPECT_EQ(asked, 1);
        } else {
            EXPECT_EQ(asked + opened, 0);
            EXPECT_EQ(fake.Calls().size(), sent);
        }
        page->DestroyWindow();
    }
    platform::test::ClearModalScript();
    for (const char* dialog : {"CSelectConstantDlg", "CRZTMSCustomerPickupDlg"})
        RegisterDialogCreator(dialog, {});
}

// 取消自提 and 客户自提 reach the history page from their buttons, a key, a post or the row
// menu's ids: the current waybill's state that greys the button refuses the command too, so a
// waybill not fetched is never taken back and one fetched is never fetched again.
TEST_F(DistributionStockButtonsTest, AWaybillsStateThatGreysAPickupButtonRefusesItsCommand)
{
    for (const char* right : kStockRights)
        env.Grant(right);
    int opened = 0;
    RegisterDialogCreator("CRZTMSCustomerPickupDlg",
                          [&opened](const DialogOpenArgs&) -> std::unique_ptr<CMyDialog> {
                              ++opened;
                              return nullptr;
                          });
    auto page = Open<CRZTMSDistributionHistorySubDlg>();
    CMyListCtrl* grid = page->GetMainListControl();
    grid->SetCurSel(0);
    CRZTable* row = grid->GetItemData(grid->GetRowId(0));
    ASSERT_NE(row, nullptr);
    row->SetValue("department_id", "7");
    const std::string id = row->GetValue("id").str();
    const struct {
        const char* state;
        int command;
        bool takesBack; // the question is asked and 取消自提 sent
        bool fetches;   // the pickup dialog opens
    } cases[] = {
        {"waiting", kCmdCancelCustomerPickUp, false, false},
        {"waiting", kCmdMenuCancelCustomerPickUp, false, false},
        {"waiting_pickup", kCmdCancelCustomerPickUp, false, false},
        {"invalid", kCmdMenuCancelCustomerPickUp, false, false},
        {"served", kCmdCustomerPickUp, false, false},
        {"served", kCmdMenuCustomerPickUp, false, false},
        {"waiting", kCmdCustomerPickUp, false, true},
        {"served", kCmdCancelCustomerPickUp, true, false},
        {"served", kCmdMenuCancelCustomerPickUp, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + std::to_string(c.command));
        row->SetValue("shipping_order_state", c.state);
        // The service holds the waybill at the centre in the same state, so a command let through
        // is taken rather than refused.
        (void)fake.RecordStore().Update(kWaybillRecords, id, FakeRecordStore::Record{{"dc_state", c.state}});
        page->UpdateButtons();
        int asked = 0;
        platform::test::ClearModalScript();
        platform::test::PushModalAction([&asked](HWND box) {
            ++asked;
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(1);
        });
        opened = 0;
        const size_t untaken = fake.CallsTo("/api/untakeDCSOrder").size();
        page->OnCommandId(0, c.command);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(asked, c.takesBack ? 1 : 0);
        EXPECT_EQ(opened, c.fetches ? 1 : 0);
        const std::vector<FakeCall> sent = fake.CallsTo("/api/untakeDCSOrder");
        ASSERT_EQ(sent.size(), untaken + (c.takesBack ? 1 : 0));
        if (c.takesBack) {
            CAPPParamItem body;
            (void)ParseJsonText(&body, sent.back().json.c_str(), 0);
            const CAPPParamItem* items = body.FindChild("items");
            ASSERT_NE(items, nullptr);
            ASSERT_EQ(items->children.size(), 1u);
            EXPECT_EQ(items->children.front()->GetChildValue("id"), id);
            EXPECT_EQ(items->children.front()->GetChildValue("department_id"), "7");
        }
    }
    platform::test::ClearModalScript();
    RegisterDialogCreator("CRZTMSCustomerPickupDlg", {});
    page->DestroyWindow();
}

// 历史记录 and 配送库 show their own default columns; 自提库 shows the columns of its layout in
// the layout's order, the ones the waybill list defines beyond the history's among them.
TEST_F(DistributionStockButtonsTest, TheSelfPickStockShowsItsLayoutsColumnsInTheirOrder)
{
    const auto columnsOf = [](CMyDialog& page) {
        std::vector<std::string> names;
        CMyListCtrl* grid = page.GetMainListControl();
        // The sequence column aside.
        for (int i = 0; i < grid->GetColumnCount(); ++i) {
            const ColumnInfo* column = grid->GetColumn(i);
            if (column != nullptr && !column->Name().IsEmpty() && column->Name() != "seq")
                names.push_back(column->Name().str());
        }
        return names;
    };
    // An operator's login under its name column's caption (op beside op_name) is shown once, as the name.
    const UITableDef* waybills = theTableContainer.FindUITable("ui_table_rz_shipping_order");
    const auto shownAsItsName = [waybills](const CControlItem& column) {
        const std::string name = column.name.str();
        const bool login = name == "op" || (name.size() > 3 && name.compare(name.size() - 3, 3, "_op") == 0);
        const CControlItem* named = login ? waybills->FindColumn(name + "_name") : nullptr;
        return named != nullptr && named->displayname == column.displayname;
    };
    std::vector<std::string> layout;
    for (const CControlItem* column : waybills->columns)
        if (!column->displayname.IsEmpty() && !shownAsItsName(*column))
            layout.push_back(column->name.str());
    ASSERT_GT(layout.size(), 3u);
    auto selfPick = Open<CRZTMSDistributionSelfPickSubDlg>();
    EXPECT_EQ(columnsOf(*selfPick), layout);
    selfPick->DestroyWindow();
    auto history = Open<CRZTMSDistributionHistorySubDlg>();
    const std::vector<std::string> own = columnsOf(*history);
    ASSERT_GE(own.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(own.begin(), own.begin() + 3),
              (std::vector<std::string>{"accept_date", "number", "note_count"}));
    history->DestroyWindow();
}

} // namespace
