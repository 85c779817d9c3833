// The transfer order list against the fake service's sample orders: tool buttons by right and
// option with their fixed gaps, buttons by the acting rows' states, the row menu and the 回单管理
// drop-down by state, receipt state and end of the transfer, commands refused without their
// right (or, for departure, the waiting step) whichever way they come, and clearing interface
// errors.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/transferlists/RZTMSTransferOrderMgSubDlg.h"
#include "platform/windows/Menu.h"
#include "src/json/Json.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

// GrantAll hands out these rights. The import right is not among them, so a test that wants the
// import buttons grants it on top. The names are compared as text, and a misspelt exception would
// silently withhold nothing.
constexpr const char* kAllTransferRights[] = {"rz_transfer_order_invalid",
                                              "rz_transfer_order_delete",
                                              "rz_transfer_order_verify",
                                              "rz_transfer_order_unverify",
                                              "rz_transfer_order_depart",
                                              "rz_transfer_order_undepart",
                                              "track_new",
                                              "rz_transfer_order_arrived",
                                              "rz_transfer_order_unarrived",
                                              "transfer_order_freight_calc",
                                              "rz_transfer_order_fee_update",
                                              "rz_transfer_order_receipt_signed",
                                              "rz_transfer_order_receipt_unsigned",
                                              "rz_transfer_order_receipt_recved",
                                              "rz_transfer_order_receipt_unrecved",
                                              "receipt_handed",
                                              "receipt_unhanded",
                                              "rz_transfer_order_verification_new"};

// The fixture opens the list page against a fake service and lets a test choose which rows the
// page acts on, by making one current or ticking several. Tests set rights and options before
// opening a page, because a button ruled out by them is absent from it. They then write states
// straight into the rows' records, have the buttons or a menu worked out again, and look at the
// windows, the menu entries or the requests the fake service received.
class TransferOrderListTest : public TOrderPageTest
{
  protected:
    void TearDown() override
    {
        // Several tests queue answers for boxes that must not appear; those are still waiting at
        // the end and are removed here.
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Every right of the page but those left out, in place of what was granted before.
    void GrantAll(const std::vector<const char*>& except = {})
    {
        // Clearing first makes the result independent of earlier grants, so a test can call this
        // again to narrow the rights for its next page.
        env.rights.children.clear();
        for (const char* right : kAllTransferRights) {
            bool skipped = false;
            // The texts are compared through std::string, since comparing two const char pointers
            // would compare addresses.
            for (const char* left : except)
                skipped = skipped || std::string(left) == right;
            if (!skipped)
                env.Grant(right);
        }
    }
    std::unique_ptr<CRZTMSTransferOrderMgSubDlg> OpenList(int width = 1500)
    {
        // The width is a parameter because the tool row breaks into two lines on a narrow page;
        // the height plays no part in that test.
        auto page = std::make_unique<CRZTMSTransferOrderMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, width, 640);
        // The rows come with a reply after Create has returned, so the page is ready for a test
        // only once the six sample orders are in the grid. A timeout is recorded as a failure, yet
        // the page is still returned.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 6; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    static int RowOfOrder(CRZTMSTransferOrderMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            // Positions follow the order shown, while the records and ticks are reached by row id.
            // The loop walks positions and returns the id; a caller that needs the position turns
            // it back with GetRowIndex.
            const int rowId = grid->GetRowId(pos);
            if (const CRZTable* record = grid->GetItemData(rowId);
                record && record->GetValue("number") == number)
                return rowId;
        }
        // A number that is not in the list marks the test as failed without stopping it. The
        // caller goes on with id 0, so failures that follow may only be consequences of this one.
        ADD_FAILURE() << "no row " << number;
        return 0;
    }
    static CRZTable* OrderOf(CRZTMSTransferOrderMgSubDlg& page, const char* number)
    {
        // This is the grid's own record, so a SetValue on it changes what the page's rules read,
        // without any request. The buttons do not follow by that alone: call Current or Tick
        // afterwards.
        return page.GetMainListControl()->GetItemData(RowOfOrder(page, number));
    }
    static void Current(CRZTMSTransferOrderMgSubDlg& page, const char* number)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // Ticked rows take precedence over the current one, so leftover ticks would hide the row
        // chosen here.
        grid->UncheckAll();
        grid->SetCurSel(grid->GetRowIndex(RowOfOrder(page, number)));
        // Notices from the change of selection are worked off first, so the button states computed
        // next are the final ones.
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    static void Tick(CRZTMSTransferOrderMgSubDlg& page, const std::vector<const char*>& numbers)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        // Without the fourth argument that SetTick passes, the page is not relied on to hear of
        // these ticks, and the buttons are brought up to date once after the last of them.
        for (const char* number : numbers)
            grid->SetCheck(RowOfOrder(page, number), 0, 1);
        page.UpdateButtons();
    }
    static std::string State(CRZTMSTransferOrderMgSubDlg& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        // An item that was never added and an item without a window both count as absent, so the
        // tests need not know which way a button is left out.
        if (button == nullptr || button->window == nullptr)
            return "absent";
        return button->window->IsWindowEnabled() ? "on" : "off";
    }
    // A list of count working orders, ids from 810000 on; an order asked for by its id comes
    // back arrived.
    std::unique_ptr<CRZTMSTransferOrderMgSubDlg> OpenLongList(int count)
    {
        // The handler must be in place before the page is created, because creation leads to the
        // first query. It takes count by value, as it also answers requests made after this
        // function has returned.
        fake.ServePath("/api/queryRZTransferOrder", [count](const CAPPParamItem& params) {
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* items = reply.AddArray("items");
            // A query with an id asks for one order again after an event. The different state in
            // that reply, arrived instead of working, is how a test sees that the row was really
            // refreshed.
            const std::string wanted = params.GetChildValue("id");
            for (int i = 0; i < count; ++i) {
                const std::string id = std::to_string(810000 + i);
                if (!wanted.empty() && wanted != id)
                    continue;
                CAPPParamItem* row = items->AddObject("item");
                row->AddChild("id", id);
                row->AddChild("number", "ZZ" + id);
                row->AddChild("transfer_order_state", wanted.empty() ? "working" : "arrived");
                row->AddChild("is_verified", "0");
            }
            // The total agrees with the rows sent: the whole count for the list, 1 for a single
            // order.
            reply.AddObject("sum")->AddChild("total_rows", std::to_string(wanted.empty() ? count : 1));
            return reply.ToJson();
        });
        auto page = std::make_unique<CRZTMSTransferOrderMgSubDlg>(&host);
        // The page size has to be set before the first query, so that all the orders are asked for
        // on one page; the wait below is for exactly count rows.
        page->m_pageSize = count;
        if (!page->Create(CRZMainClientSubDlg::kTemplate, &host))
            return nullptr;
        page->MoveWindow(0, 0, 1500, 640);
        CMyListCtrl* grid = nullptr;
        // The wait is longer than for the sample orders because the list may have 4000 rows.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] {
                grid = page->GetMainListControl();
                return grid != nullptr && grid->GetItemCount() == count;
            },
            60000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // A click on the tick box of the row shown at that position.
    // The row ticked or unticked as a click on its box does: the grid tells the page by its
    // notice.
    static void SetTick(CMyListCtrl& grid, int rowId, bool ticked)
    {
        grid.SetCheck(rowId, 0, ticked ? 1 : 0, 1);
        // The notice is worked off before returning, so that a test can read the page's counters
        // and buttons directly afterwards.
        platform::test::ProcessEvents();
    }
    static void ClickHeaderTick(CMyListCtrl& grid)
    {
        // The point lies 4 px from the left edge, at half the header's height, which falls on the
        // tick box of the header.
        platform::test::Click(grid.m_hWnd, CPoint(4, grid.GetHeaderHeight() / 2));
        platform::test::ProcessEvents();
    }
    // Each entry of a menu as "on" or "grey"; absent entries are not in the map.
    static std::map<UINT, std::string> Entries(CMenu& menu)
    {
        std::map<UINT, std::string> states;
        CMenu* popup = menu.GetSubMenu(0);
        for (UINT pos = 0; popup && pos < popup->GetMenuItemCount(); ++pos) {
            const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
            // A separator has id 0, and GetMenuItemID gives -1 for an entry that opens a submenu.
            // Both are passed over, so entries inside nested menus do not appear in the map.
            if (id != 0 && id != static_cast<UINT>(-1))
                states[id] = (popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) ? "grey" : "on";
        }
        return states;
    }
};

TEST_F(TransferOrderListTest, ToolButtonsFollowRightsAndOptionsAndKeepTheirGaps)
{
    struct Case {
        const char* name;
        bool waitingStep;
        std::vector<const char*> withheld;
        std::vector<int> present;
        std::vector<int> absent;
    };
    const Case cases[] = {
        {"all rights, no waiting step",
         false,
         {},
         {1450, 1903, 1548, 1544, 1910, 1616, 1921, 1922, 1389, 1360, 1361, 1550, 1998},
         {1451, 1452}},
        {"the waiting step shows departure", true, {}, {1451, 1452}, {}},
        {"no receipt rights: no 回单管理, 打印 stays",
         false,
         {"rz_transfer_order_receipt_signed", "rz_transfer_order_receipt_unsigned",
          "rz_transfer_order_receipt_recved", "rz_transfer_order_receipt_unrecved"},
         {1998, 1389},
         {1550}},
        {"one receipt right is enough",
         false,
         {"rz_transfer_order_receipt_signed", "rz_transfer_order_receipt_unsigned",
          "rz_transfer_order_receipt_recved"},
         {1550},
         {}},
        {"no delete right", false, {"rz_transfer_order_delete"}, {1450}, {1903}},
    };
    // Rights and the waiting step are set before each page opens. A case names just the buttons it
    // is about; a button in neither list is not checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GrantAll(c.withheld);
        login->transferHasWaiting = c.waitingStep;
        auto page = OpenList();
        for (int id : c.present)
            EXPECT_NE(State(*page, id), "absent") << id;
        for (int id : c.absent)
            EXPECT_EQ(State(*page, id), "absent") << id;
        page->DestroyWindow();
    }

    // Without the waiting step the dispatch group's 20 px stay: 运输跟踪 follows 取消审核 by one
    // gap and the group's room; with it, by the two departure buttons besides.
    GrantAll();
    login->transferHasWaiting = false;
    auto plain = OpenList();
    const CControlItem* unverify = plain->FindItemById(kCmdUnverify);
    const CControlItem* track = plain->FindItemById(kCmdTrack);
    ASSERT_TRUE(unverify && track);
    // One button's width serves for the whole row. The distances are taken between left edges, so
    // each button passed adds w + 6, and a group's extra room comes on top.
    const int w = unverify->name_rc.Width();
    EXPECT_EQ(track->name_rc.left - unverify->name_rc.left, w + 6 + 20);
    // 8 px before 审核 stay without 作废 and 删除 too.
    const int verifyFromDelete =
        plain->FindItemById(kCmdVerify)->name_rc.left - plain->FindItemById(kCmdDelete)->name_rc.left;
    EXPECT_EQ(verifyFromDelete, w + 6 + 8);
    plain->DestroyWindow();
    login->transferHasWaiting = true;
    auto waiting = OpenList();
    // Three steps lie between the two left edges here: 取消审核 itself and the two departure buttons.
    // If w were 70, the distance would be 3 x 76 + 20 = 248, against 96 without the waiting step.
    EXPECT_EQ(waiting->FindItemById(kCmdTrack)->name_rc.left -
                  waiting->FindItemById(kCmdUnverify)->name_rc.left,
              3 * (w + 6) + 20);
    waiting->DestroyWindow();
}

TEST_F(TransferOrderListTest, ToolsFromTheFeeCalculationTakeASecondLineWhereOneWouldReachTheExcelButtons)
{
    GrantAll();
    struct Case {
        int width;
        bool twoLines;
    };
    const Case cases[] = {{1340, true}, {2000, false}};
    // Both list tops are kept outside the loop, since the last check compares the two widths. It
    // needs both cases to have run, and expects the narrow page's list 58 px lower.
    int oneLineListTop = 0;
    int twoLineListTop = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        auto page = OpenList(c.width);
        const CControlItem* list = page->FindItem(page->m_mainListName);
        const CControlItem* first = page->FindItemById(kCmdInvalidate);
        const CControlItem* calculate = page->FindItemById(kCmdCalculateFees);
        const CControlItem* cancelArrival = page->FindItemById(kCmdCancelArrival);
        const CControlItem* excel = page->FindItemById(kCmdExportWorkbook);
        ASSERT_TRUE(list && first && calculate && cancelArrival && excel);
        // On the narrow page the fee calculation begins the second line at the left, 28 px under
        // the first tool. On the wide one it follows 取消到货 on the same line.
        if (c.twoLines) {
            // The second line starts where the row does, before 只显选中, a caption row lower.
            EXPECT_EQ(calculate->name_rc.top, first->name_rc.top + 28);
            EXPECT_EQ(calculate->name_rc.left, list->value_rc.left + 100);
            EXPECT_EQ(page->FindItem("show_select_only")->name_rc.left, list->value_rc.left + 100);
            twoLineListTop = list->value_rc.top;
        } else {
            EXPECT_EQ(calculate->name_rc.top, first->name_rc.top);
            EXPECT_GT(calculate->name_rc.left, cancelArrival->name_rc.right);
            oneLineListTop = list->value_rc.top;
        }
        // No tool runs into the Excel buttons, and the list starts under every tool.
        for (const int id : {kCmdCancelArrival, kCmdPrintList}) {
            // Both lines are covered on the narrow page: 取消到货 stays on the first, while 打印 must
            // keep clear of the same Excel buttons and still end above the list.
            EXPECT_LT(page->FindItemById(id)->name_rc.right, excel->name_rc.left) << id;
            EXPECT_LE(page->FindItemById(id)->name_rc.bottom, list->value_rc.top) << id;
        }
        page->DestroyWindow();
    }
    // The narrow page's query row wraps once besides (30 px): the second line adds its 28.
    EXPECT_EQ(twoLineListTop - oneLineListTop, 30 + 28);
}

TEST_F(TransferOrderListTest, TheImportButtonsShowOnlyWithTheImportRight)
{
    struct Case {
        bool importRight;
        bool importShown;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.importRight);
        // Granting afresh also takes away the import right left over from the round before, which
        // the second case depends on.
        GrantAll();
        if (c.importRight)
            env.Grant("rz_transfer_order_import");
        auto page = OpenList();
        // Export does not depend on the import right, so its button must be there in both rounds.
        EXPECT_NE(State(*page, kCmdExportWorkbook), "absent");
        EXPECT_EQ(State(*page, kCmdImportWorkbook) != "absent", c.importShown);
        EXPECT_EQ(State(*page, kCmdImportTemplates) != "absent", c.importShown);
        page->DestroyWindow();
    }
}

TEST_F(TransferOrderListTest, EachVariantListsItsKindInItsOwnGridUnderItsCaption)
{
    GrantAll();
    struct Case {
        const char* grid;
        const char* list;
        const char* caption;
        const char* kind;
    };
    const Case cases[] = {
        {"", "rz_transfer_order_mg_table", "中转记录:", ""},
        {"rz_transfer_order_out_mg_table", "rz_transfer_order_out_mg_table", "外包记录:", "outsource"},
        {"rz_transfer_order_self_mg_table", "rz_transfer_order_self_mg_table", "自营记录:", "self"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // The calls of earlier variants stay recorded, so the count before opening is noted. Only
        // a larger count shows that this page has sent its own query.
        const size_t asked = fake.CallsTo("/api/queryRZTransferOrder").size();
        // An empty grid name selects the default table, rz_transfer_order_mg_table, as the first
        // case shows. OpenList is not used because it passes no grid name.
        auto page = std::make_unique<CRZTMSTransferOrderMgSubDlg>(&host, c.grid);
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 640);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/queryRZTransferOrder").size() > asked; }, 10000));
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_EQ(page->m_mainListName, CString(c.list));
        const CControlItem* list = page->FindItem(c.list);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->displayname, CString(c.caption));
        const auto queries = fake.CallsTo("/api/queryRZTransferOrder");
        // The last recorded query belongs to this page, as the wait above made sure. Its body is
        // parsed so that out_type is compared as a value, whatever its place in the text.
        CAPPParamItem sent;
        (void)ParseJsonText(&sent, queries.back().json.c_str(), static_cast<int>(queries.back().json.size()));
        EXPECT_EQ(sent.GetChildValue("out_type"), c.kind);
        page->DestroyWindow();
    }
}

TEST_F(TransferOrderListTest, ButtonsFollowTheStatesOfTheTickedRowsOrTheCurrentOne)
{
    GrantAll();
    auto page = OpenList();
    // Sample states: 0001 loaded, 0002 working, 0003 working and verified, 0004 arrived,
    // 0005 loaded, 0006 working.
    OrderOf(*page, "ZZ2612170001")->SetValue("transfer_order_state", "draft");
    // The samples have no draft and no accepted order, so two records are rewritten. These changes
    // stay for all the cases below; 0002, 0003, 0004 and 0006 keep their sample states.
    OrderOf(*page, "ZZ2612170005")->SetValue("transfer_order_state", "accepted");
    OrderOf(*page, "ZZ2612170005")->SetValue("is_verified", "1");
    struct Case {
        const char* name;
        std::vector<const char*> ticked; // none: the current row below
        const char* current;
        std::map<int, std::string> states;
    };
    // With several rows ticked, a button is on as soon as one row allows it. 0003 is verified and
    // 0004 is not, so 审核 is on for 0004, and 0004's arrived state alone turns 取消到货 on. 1616 needs
    // ticked rows: it stays off for a working row that is merely current.
    const Case cases[] = {
        {"a draft row",
         {},
         "ZZ2612170001",
         {{kCmdInvalidate, "on"},
          {kCmdDelete, "off"},
          {kCmdTrack, "off"},
          {kCmdConfirmArrival, "off"},
          {kCmdCancelArrival, "off"},
          {kCmdVerify, "off"},
          {kCmdUnverify, "off"},
          {1616, "off"}}},
        {"a working row current: no batch track",
         {},
         "ZZ2612170002",
         {{kCmdInvalidate, "on"},
          {kCmdTrack, "on"},
          {kCmdConfirmArrival, "on"},
          {kCmdCancelArrival, "off"},
          {kCmdVerify, "on"},
          {1616, "off"}}},
        {"an arrived row",
         {},
         "ZZ2612170004",
         {{kCmdInvalidate, "off"},
          {kCmdCancelArrival, "on"},
          {kCmdConfirmArrival, "off"},
          {kCmdVerify, "on"}}},
        {"every considered row verified",
         {"ZZ2612170003", "ZZ2612170005"},
         nullptr,
         {{kCmdVerify, "off"}, {kCmdUnverify, "on"}, {1616, "on"}, {kCmdConfirmArrival, "on"}}},
        {"one of them not verified",
         {"ZZ2612170003", "ZZ2612170004"},
         nullptr,
         {{kCmdVerify, "on"}, {kCmdCancelArrival, "on"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.current != nullptr)
            Current(*page, c.current);
        else
            Tick(*page, c.ticked);
        // Only the buttons a case names are compared; the others may have either state.
        for (const auto& [id, state] : c.states)
            EXPECT_EQ(State(*page, id), state) << id;
    }
    // An invalidated row can be deleted.
    OrderOf(*page, "ZZ2612170006")->SetValue("is_invalid", "1");
    // The flag is_invalid is enough by itself: this order's transfer_order_state is still working.
    Current(*page, "ZZ2612170006");
    EXPECT_EQ(State(*page, 1903), "on");
    page->DestroyWindow();
}

TEST_F(TransferOrderListTest, TheRowMenuFollowsStateReceiptAndEndOfTheTransfer)
{
    struct Case {
        const char* name;
        const char* state;
        const char* receipt;
        const char* siteType;
        std::map<UINT, std::string> entries;
    };
    // Where a signed receipt goes next depends on site_type. With origin, 32915 and 32916 are on
    // and 33114 is grey; with dest or no end at all, 33114 is on and 32915 grey. An arrived order
    // can still have its receipt handled, although its other entries named here are grey.
    const Case cases[] = {
        {"invalid",
         "invalid",
         "",
         "origin",
         {{kCmdMenuDelete, "on"},
          {32801, "grey"},
          {32793, "grey"},
          {kCmdMenuConfirmArrival, "grey"},
          {32797, "grey"},
          {32914, "on"}}},
        {"arrived",
         "arrived",
         "signed",
         "origin",
         {{32801, "grey"},
          {32793, "grey"},
          {kCmdMenuConfirmArrival, "grey"},
          {kCmdMenuDelete, "grey"},
          {32916, "on"},
          {32915, "on"},
          {33114, "grey"}}},
        {"working, signed at the destination",
         "working",
         "signed",
         "dest",
         {{32797, "grey"}, {kCmdMenuDelete, "grey"}, {32801, "on"}, {33114, "on"}, {32915, "grey"}}},
        {"signed without an end: handed in", "working", "signed", "", {{33114, "on"}, {32915, "grey"}}},
        {"handed in", "accepted", "handin", "origin", {{33115, "on"}, {32917, "grey"}, {32914, "grey"}}},
        {"received back", "accepted", "recved", "origin", {{32917, "on"}, {33115, "grey"}, {32916, "grey"}}},
    };
    GrantAll();
    auto page = OpenList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All the cases reuse one order and set the same three fields each time, so nothing of the
        // previous case remains.
        CRZTable* order = OrderOf(*page, "ZZ2612170002");
        order->SetValue("transfer_order_state", c.state);
        order->SetValue("receipt_state", c.receipt);
        order->SetValue("site_type", c.siteType);
        // The row is made current after its record was changed, so that the page works from the
        // new values.
        Current(*page, "ZZ2612170002");
        CMenu menu;
        ASSERT_TRUE(page->BuildRowMenu(menu));
        const auto entries = Entries(menu);
        for (const auto& [id, state] : c.entries) {
            // The entry has to exist before it is read, because at() throws for a missing key and
            // would hide which id was absent.
            ASSERT_TRUE(entries.count(id)) << id;
            EXPECT_EQ(entries.at(id), state) << id;
        }
        menu.DestroyMenu();
    }
    page->DestroyWindow();

    // Without the write-off right its four write-off entries are gone.
    GrantAll({"rz_transfer_order_verification_new"});
    auto plain = OpenList();
    Current(*plain, "ZZ2612170002");
    CMenu menu;
    ASSERT_TRUE(plain->BuildRowMenu(menu));
    const auto entries = Entries(menu);
    // Without the right these entries are left out of the menu altogether, not greyed, so the test
    // asks for their absence from the map.
    for (UINT id : {32816u, 32792u, 33127u, 32815u})
        EXPECT_EQ(entries.count(id), 0u) << id;
    // An entry that needs no write-off right is still there, which shows that the menu was filled
    // and the absences above mean something.
    EXPECT_EQ(entries.count(33181u), 1u);
    menu.DestroyMenu();
    plain->DestroyWindow();
}

TEST_F(TransferOrderListTest, TheReceiptDropDownCountsTheActingRowsButNoneWrittenOff)
{
    GrantAll();
    auto page = OpenList();
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::vector<std::pair<const char*, const char*>>>> rows;
        std::map<UINT, std::string> entries;
    };
    // The drop-down reads an empty site_type differently from the row menu: a signed receipt
    // without an end gets 32915 and 32916 here, and 33114 there. With two rows ticked the entries
    // add up: handin brings 33115, recved brings 32917, and 32914 stays grey because neither row
    // waits for a signature.
    const Case cases[] = {
        {"an empty state waits",
         {{"ZZ2612170001", {{"receipt_state", ""}}}},
         {{32914, "on"}, {32916, "grey"}, {32915, "grey"}, {32917, "grey"}}},
        {"written off: nothing counts",
         {{"ZZ2612170001", {{"receipt_state", ""}, {"is_receipt_verified", "1"}}}},
         {{32914, "grey"}}},
        {"signed elsewhere than the destination is received back",
         {{"ZZ2612170001", {{"receipt_state", "signed"}, {"site_type", ""}, {"is_receipt_verified", "0"}}}},
         {{32916, "on"}, {32915, "on"}, {33114, "grey"}}},
        {"signed at the destination is handed in",
         {{"ZZ2612170001", {{"receipt_state", "signed"}, {"site_type", "dest"}}}},
         {{33114, "on"}, {32915, "grey"}}},
        {"two rows ticked: each counts",
         {{"ZZ2612170001", {{"receipt_state", "handin"}}}, {"ZZ2612170002", {{"receipt_state", "recved"}}}},
         {{33115, "on"}, {32915, "on"}, {32917, "on"}, {32914, "grey"}}},
    };
    // The order of the cases matters, because they write into the same page's records. The second
    // one sets is_receipt_verified on 0001, and the third has to set it back to 0 before that row
    // counts again for the cases after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const char*> numbers;
        for (const auto& [number, fields] : c.rows) {
            numbers.push_back(number);
            for (const auto& [field, value] : fields)
                OrderOf(*page, number)->SetValue(field, value);
        }
        // A single order is tested as the current row and several as ticked rows, so both ways of
        // choosing the acting rows are covered.
        if (numbers.size() == 1) {
            Current(*page, numbers.front());
        } else {
            CMyListCtrl* grid = page->GetMainListControl();
            // The menu is built directly from the rows, so unlike in Tick the buttons need no
            // update here.
            grid->UncheckAll();
            for (const char* number : numbers)
                grid->SetCheck(RowOfOrder(*page, number), 0, 1);
        }
        CMenu menu;
        ASSERT_TRUE(page->BuildReceiptMenu(menu));
        const auto entries = Entries(menu);
        for (const auto& [id, state] : c.entries)
            EXPECT_EQ(entries.at(id), state) << id;
        menu.DestroyMenu();
    }
    page->DestroyWindow();
}

TEST_F(TransferOrderListTest, AMenuCommandWithoutItsRightSendsNothing)
{
    GrantAll({"rz_transfer_order_arrived", "rz_transfer_order_receipt_unrecved"});
    auto page = OpenList();
    Current(*page, "ZZ2612170006");
    // The order is working and its receipt recved, so its state would allow both the arrival and
    // the reversal. Only the missing rights can stop the commands.
    OrderOf(*page, "ZZ2612170006")->SetValue("receipt_state", "recved");
    // No question, dialog or box may show: any would be a command run.
    int shown = 0;
    // Each command gets an answer of its own. Should a box appear after all, it is cancelled and
    // counted, and the test fails instead of hanging.
    for (int i = 0; i < 3; ++i)
        platform::test::PushModalAction([&shown](HWND box) {
            ++shown;
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
        });
    // The commands go straight to the page, past greyed entries and missing buttons, so what is
    // tested is the check each command makes itself.
    for (int id : {32795, 1921, 32917})
        page->OnCommandId(0, id);
    // Checking that nothing was sent makes sense only when no work is pending, as a request could
    // otherwise still be on its way.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(fake.CallsTo("/api/arrivedRZTransferOrder").empty());
    EXPECT_TRUE(fake.CallsTo("/api/unrecvedRZTransferReceipt").empty());
    // With the right the same reversal goes at once for the current row.
    env.Grant("rz_transfer_order_receipt_unrecved");
    // The page was opened without this right, so the grant taking effect now shows that rights are
    // looked up when the command runs. The queued answers would cancel a question, so the request
    // arriving also shows that none was asked.
    page->OnCommandId(0, 32917);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/unrecvedRZTransferReceipt").empty(); }, 20000));
    EXPECT_NE(fake.CallsTo("/api/unrecvedRZTransferReceipt").back().json.find(R"("75006")"),
              std::string::npos);
    page->DestroyWindow();
}

// 发车 and 取消发车 belong to the waiting step of the business options: without it their buttons are
// not built, and their commands, from a key or a post, ask nothing and send nothing; with it 发车
// asks for the departure time.
TEST_F(TransferOrderListTest, DepartureWithoutTheWaitingStepRunsFromNoKeyNorPost)
{
    GrantAll();
    int opened = 0;
    RegisterDialogCreator("CArrivedConfirmDlg",
                          [&opened](const DialogOpenArgs&) -> std::unique_ptr<CMyDialog> {
                              ++opened;
                              return nullptr;
                          });
    for (const bool waitingStep : {false, true}) {
        SCOPED_TRACE(waitingStep ? "with the waiting step" : "without it");
        login->transferHasWaiting = waitingStep;
        auto page = OpenList();
        Current(*page, "ZZ2612170006");
        int asked = 0;
        // Both counters start from zero in each round, and the number of calls is taken only after
        // the list has loaded, so its own queries are not counted against the commands.
        opened = 0;
        for (int i = 0; i < 4; ++i)
            platform::test::PushModalAction([&asked](HWND box) {
                ++asked;
                static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDCANCEL);
            });
        const size_t sent = fake.Calls().size();
        for (const int id : {kCmdDepart, kCmdUndepart}) {
            page->OnCommandId(0, id);
            EXPECT_TRUE(WaitUntilDone()) << id;
        }
        if (waitingStep) {
            // Both commands run, but only 发车 opens this dialog, hence exactly one.
            EXPECT_EQ(opened, 1);
        } else {
            // Neither counter goes below zero, so a sum of 0 means that no box and no dialog
            // appeared.
            EXPECT_EQ(asked + opened, 0);
            EXPECT_EQ(fake.Calls().size(), sent);
        }
        platform::test::ClearModalScript();
        page->DestroyWindow();
    }
    // The creator refers to a local variable of this test, so it has to be taken out before the
    // test returns.
    RegisterDialogCreator("CArrivedConfirmDlg", {});
}

TEST_F(TransferOrderListTest, ClearingInterfaceErrorsCountsAndNamesOnlyTheRowsInError)
{
    GrantAll();
    auto page = OpenList();
    std::vector<std::string> questions;
    // 1 是, 2 否.
    const auto answer = [&](int reply) {
        // The reply is copied because the action runs after this helper has returned; questions
        // lives as long as the test and can be held by reference.
        platform::test::PushModalAction([&questions, reply](HWND box) {
            if (auto* dialog = dynamic_cast<CQueryDlg*>(CWnd::FromHandle(box)))
                questions.push_back(dialog->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(reply);
        });
    };
    // A current row without an error asks nothing and sends nothing.
    Current(*page, "ZZ2612170001");
    answer(1);
    page->OnCommandId(0, 33181);
    EXPECT_TRUE(questions.empty());
    // The unused 是 must go, or it would answer the next question in place of the 否 that is queued
    // for it.
    platform::test::ClearModalScript();

    // Of three ticked rows two are in error; one was raised under its transfer order's id.
    OrderOf(*page, "ZZ2612170002")->SetValue("if_err", "1");
    // 0005 is already in error in the samples and 0002 was just marked, so the question has to
    // speak of 2 orders although 3 are ticked.
    Tick(*page, {"ZZ2612170001", "ZZ2612170002", "ZZ2612170005"});
    answer(2);
    page->OnCommandId(0, 33181);
    // The size is asserted first, since back() on an empty vector is undefined.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.back(), "您确认要对选择的2票中转单做清除接口错误操作吗？");
    // After 否 all pending work is waited for, so the empty call list means that the request was
    // not sent, not that it was late.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/clearTSOrderIFError").empty());

    answer(1);
    page->OnCommandId(0, 33181);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/clearTSOrderIFError").empty(); }, 10000));
    const std::string sent = fake.CallsTo("/api/clearTSOrderIFError").back().json;
    EXPECT_NE(sent.find(R"("id":"75002")"), std::string::npos) << sent;
    // 0005 is sent under the id its error was raised under, 75105, and not under its row's id
    // 75005. 0002 goes by its own id, and 0001, ticked but without an error, is left out.
    EXPECT_NE(sent.find(R"("id":"75105")"), std::string::npos) << sent;
    EXPECT_EQ(sent.find(R"("id":"75005")"), std::string::npos) << sent;
    EXPECT_EQ(sent.find(R"("id":"75001")"), std::string::npos) << sent;
    page->DestroyWindow();
}

TEST_F(TransferOrderListTest, AnEventAndATickOfTheHeaderCostTheirOwnRowsOnLongLists)
{
    // The cost is measured by the page's own counters and not by time, so the result does not
    // depend on the machine. A list ten times as long must give the same count for a single event.
    for (const int count : {400, 4000}) {
        SCOPED_TRACE(count);
        auto page = OpenLongList(count);
        ASSERT_TRUE(page);
        CMyListCtrl* grid = page->GetMainListControl();

        // An event about one order marks that order's row again and no other.
        const long long marked = page->RowsMarked();
        // The order is taken from the middle of the list, 810200 of 400 or 812000 of 4000, so a
        // search that only does well at the start gains nothing.
        const std::string changed = std::to_string(810000 + count / 2);
        CAPPParamItem event;
        event.AddArray("items")->AddObject("item")->AddChild("id", changed);
        // The event carries nothing but the id. The page has to ask the service for the order,
        // whose reply says arrived, and so the wait below ends only when the reply has reached the
        // row.
        page->DeliverDataEvent("rz_transfer_order", 2, &event);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                return OrderOf(*page, ("ZZ" + changed).c_str())->GetValue("transfer_order_state") ==
                       "arrived";
            },
            10000));
        EXPECT_EQ(page->RowsMarked() - marked, 1);
        // The reply replaces the existing row; adding it as a new one would make the list longer.
        EXPECT_EQ(grid->GetItemCount(), count);

        // The header's tick box ticks every row: each is marked again and read by the button
        // rules once.
        const long long read = page->ActingRowsRead();
        // Both counters run on over the life of the page, so each check takes the difference from
        // a value noted just before.
        const long long markedBefore = page->RowsMarked();
        ClickHeaderTick(*grid);
        ASSERT_EQ(grid->GetCheckedCount(), count);
        EXPECT_EQ(page->ActingRowsRead() - read, count);
        EXPECT_EQ(page->RowsMarked() - markedBefore, count);
        page->DestroyWindow();
    }
}

TEST_F(TransferOrderListTest, ATickOrAChangeAmongManyTickedRowsCostsThatRowAlone)
{
    GrantAll();
    for (const int count : {400, 4000}) {
        SCOPED_TRACE(count);
        auto page = OpenLongList(count);
        ASSERT_TRUE(page);
        CMyListCtrl* grid = page->GetMainListControl();

        // Rows ticked one by one, as far as single ticks may go: each tick reads its own row,
        // however many are ticked before it.
        const int ticks = 150;
        // Reading all the ticked rows again at each tick would cost 1 + 2 + ... + 150 = 11325
        // readings; the check below allows 150.
        long long read = page->ActingRowsRead();
        for (int pos = 0; pos < ticks; ++pos)
            SetTick(*grid, grid->GetRowId(pos), true);
        ASSERT_EQ(grid->GetCheckedCount(), ticks);
        EXPECT_EQ(page->ActingRowsRead() - read, ticks);
        // All the ticked orders are working, so the arrival can be confirmed and there is none to
        // cancel.
        EXPECT_EQ(State(*page, 1921), "on");
        EXPECT_EQ(State(*page, 1922), "off");

        // Every row ticked by the header (unticked while only some rows are); one taken out again
        // costs no reading.
        ClickHeaderTick(*grid);
        ASSERT_EQ(grid->GetCheckedCount(), count);
        // The counter is noted again here, and every check from this point to the end of the round
        // counts from this value.
        read = page->ActingRowsRead();
        SetTick(*grid, grid->GetRowId(0), false);
        ASSERT_EQ(grid->GetCheckedCount(), count - 1);
        // The page must take the row's share out of what it already knows of the ticked rows,
        // without going through the remaining ones.
        EXPECT_EQ(page->ActingRowsRead() - read, 0);

        // An event turns a ticked order arrived: that row is read again and 取消到货 follows.
        const int changedRow = grid->GetRowId(1);
        // The row at position 0 has just been unticked, so the one at position 1 is used, which is
        // still ticked. Its number is ZZ followed by its id.
        const std::string changed = grid->GetItemData(changedRow)->GetValue("id").str();
        CAPPParamItem event;
        event.AddArray("items")->AddObject("item")->AddChild("id", changed);
        page->DeliverDataEvent("rz_transfer_order", 2, &event);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                return OrderOf(*page, ("ZZ" + changed).c_str())->GetValue("transfer_order_state") ==
                       "arrived";
            },
            10000));
        platform::test::ProcessEvents();
        page->UpdateButtons();
        // The total since the header click is 1: nothing for the row taken out and one reading for
        // the row that changed.
        EXPECT_EQ(page->ActingRowsRead() - read, 1);
        EXPECT_EQ(State(*page, 1922), "on");
        // Both buttons are on at once, because one ticked order has arrived while the others are
        // still working.
        EXPECT_EQ(State(*page, 1921), "on");

        // Unticked, the arrived order takes its part away: no ticked order has arrived.
        SetTick(*grid, changedRow, false);
        EXPECT_EQ(State(*page, 1922), "off");
        // The count is still 1, so taking the arrived order out was also done without reading a
        // row.
        EXPECT_EQ(page->ActingRowsRead() - read, 1);
        page->DestroyWindow();
    }
}

} // namespace
