// The tab area and its page catalogue: pages opened under their command ids (hosted or their
// own host), one tab per id, rights with their any-of and offline forms, titles by the drayage
// option, settings a page has before its window exists, ids that open nothing, the tool-bar
// column; then the first tabs after login and the tabs remembered per user on a real tavo.db.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/DialogMap.h"
#include "Tavo/framework/lists/RZManageSubDlg.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/SqlStatement.h"
#include "Tavo/store/SqlText.h"
#include "Tavo/workspace/PageCatalogue.h"
#include "Tavo/workspace/RZMainTabSubDlg.h"
#include "Tavo/workspace/TileCatalogue.h"
#include "platform/windows/DialogTemplate.h"
#include "tests/Tavo/workspace/WorkspaceFixture.h"
#include "tests/support/TempDir.h"

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// What a page had when its window was made.
struct MadePage {
    // The name the creator was registered under, not the C++ type: many names share one recording
    // class.
    std::string className;
    std::string setting; // "name=value" of the setting handed, empty when none
    // Stays empty until the page's window is made, so a page that was constructed but never got a
    // window shows here.
    std::string settingAtInit;
    // The id the page carried at that moment; 0 means its window was never made.
    UINT pageId = 0;
};
// One entry for each recording page in the order of construction. It outlives the pages, so a test
// can still read it after the tab area is gone; SetUp empties it.
std::vector<MadePage> g_made;

// A page that notes what it was given and then behaves like its base. The setting is noted twice,
// on construction and when the window is made, which lets a test tell a setting that came in time
// from one that came late.
template <typename Base> class CRecordingPage : public Base
{
  public:
    CRecordingPage(const char* className, const DialogOpenArgs& args) : Base(kChildPageTemplateId, nullptr)
    {
        // An index and not a pointer: later pages push into the vector, which may move its
        // entries.
        m_index = g_made.size();
        MadePage made;
        made.className = className;
        // Each field overwrites the one before, so only the last is kept; the pages tested here
        // are handed one at most.
        for (const auto& [name, value] : args.fields)
            m_setting = name.str() + "=" + value.str();
        made.setting = m_setting;
        g_made.push_back(made);
    }
    BOOL OnInitDialog() override
    {
        // Written before the base class runs, so the entry shows the state the page had on
        // entering its own initialisation.
        g_made[m_index].settingAtInit = m_setting;
        g_made[m_index].pageId = this->GetDialogId();
        return Base::OnInitDialog();
    }
    std::string m_setting;
    size_t m_index = 0;
};

// Derived from the host class itself, so such a page stands in its tab directly and its
// m_hostedPage stays null. It notes its name and id but no setting.
class CRecordingSelfPage : public CRZManageSubDlg
{
  public:
    CRecordingSelfPage(const char* className, const DialogOpenArgs& args)
    {
        m_index = g_made.size();
        MadePage made;
        made.className = className;
        g_made.push_back(made);
        (void)args;
    }
    BOOL OnInitDialog() override
    {
        g_made[m_index].pageId = GetDialogId();
        return CRZManageSubDlg::OnInitDialog();
    }
    size_t m_index = 0;
};

using CRecordingHostedPage = CRecordingPage<CMyDialog>;

// Dialogs made by Picker use this template id, so a test that runs them registers a template under
// it first.
constexpr UINT kPickerTemplate = 7302;

// Classes whose pages are put inside a separate host page. Registering recording pages under these
// names lets the tab area go its usual way through the factory without building the real lists.
const char* const kHostedClasses[] = {
    "CRZTMSShippingOrderMgSubDlg",
    "CRZTMSTransferOrderMgSubDlg",
    "CRZWMSWarehouseMgSubDlg",
    "CRZWMSStorageFeeMgSubDlg",
    "CRZWMSStorageFeeDayMgSubDlg",
    "CRZTMSDrayageOrderMgSubDlg",
    "CRZTMSDrayageV1MgSubDlg",
    "CRZFleetExpenseSubDlg",
    "CRZTMSSmartDispatchSubDlg",
    "CRZFinanceVerificationDistributionSubDlg",
    "CRZCustomerMgSubDlg",
    "CRZRentWarehouseMgSubDlg",
    "CRZWMSOrderAllocMgSubDlg",
    "CRZDistributionQuotationMgSubDlg",
    "CRZMemoryMgSubDlg",
    "CRZFinanceStatementSubDlg",
    "CRZTMSOfflineShippingOrderMgSubDlg",
};
// Classes that are host pages themselves and are put into the tab as they are.
const char* const kSelfClasses[] = {
    "CRZWMSInventoryMgPage",
    "CRZFleetExpenseMgPage",
    "CRZSetupPrinterPage",
    "CRZSetupBusinessRulesPage",
};

// Drives a real tab area and a real database with recording pages behind the factory. Closing the
// area's window is what saves the tabs, so tests destroy the window first and read the rows
// afterwards, and a second Start in the same test sees what the first one left. The factory is
// shared by the whole process, so what SetUp registers is taken out again in TearDown.
class TabAreaTest : public WorkspaceFixture
{
  protected:
    void SetUp() override
    {
        // The base comes first: it provides the session and the store used below.
        WorkspaceFixture::SetUp();
        ASSERT_TRUE(store.Open());
        g_made.clear();
        for (const char* name : kHostedClasses)
            RegisterDialogCreator(name, [name](const DialogOpenArgs& args) {
                return std::unique_ptr<CMyDialog>(new CRecordingHostedPage(name, args));
            });
        for (const char* name : kSelfClasses)
            RegisterDialogCreator(name, [name](const DialogOpenArgs& args) {
                return std::unique_ptr<CMyDialog>(new CRecordingSelfPage(name, args));
            });
        // Without this mark no tabs are written on exit, and the tests of remembered tabs would
        // find nothing.
        session->loggedInMark = true;
    }
    void TearDown() override
    {
        // Destroying the area saves its tabs, which needs the session and the store, so it happens
        // before the base fixture closes them.
        if (area && area->GetSafeHwnd() != nullptr)
            area->DestroyWindow();
        area.reset();
        for (const char* name : kHostedClasses)
            RegisterDialogCreator(name, nullptr);
        for (const char* name : kSelfClasses)
            RegisterDialogCreator(name, nullptr);
        WorkspaceFixture::TearDown();
    }
    // The tab area of the main window, its window made (hidden) and placed.
    void Open()
    {
        // Makes the window only. Without InitTabs no first tabs are opened, which some tests want.
        area = std::make_unique<CRZMainTabSubDlg>();
        ASSERT_TRUE(area->Create(kChildPageTemplateId, &host));
        area->MoveWindow(0, 0, 1200, 800);
        area->ShowWindow(SW_SHOW);
    }
    void Start()
    {
        Open();
        // Opens the menu and home tabs and brings back the saved ones. Rights, user, offline mark
        // and drayage option must be set before this.
        area->InitTabs();
        ProcessEvents();
    }
    void Command(int id)
    {
        // The same message a menu tile sends. SendMessage returns only when the command is done,
        // so a modal box opens inside this call and its answer has to be queued beforehand.
        area->SendMessage(WM_MY_NOTIFY, NOTIFY_COMMAND, id);
        ProcessEvents();
    }
    std::vector<int> Tabs() const
    {
        std::vector<int> ids;
        // Follows the area's own chain, so the result is the order of the tabs and not that of the
        // ids.
        for (CRZTabItem* tab = area->GetFirstTab(); tab != nullptr; tab = tab->m_next)
            ids.push_back(tab->m_tabId);
        return ids;
    }
    int Selected() const
    {
        CRZTabItem* current = area->GetCurrentTab();
        // 0 stands for no selected tab.
        return current != nullptr ? current->m_tabId : 0;
    }
    CRZTabItem* Tab(int id) const { return area->FindTab(id); }
    // Writes rows as an earlier session would have left them. The sequence counts from 1 in the
    // order given: {219, 0, 331} becomes 1, 2 and 3. The table is not emptied first.
    static void SaveRows(const char* user, std::vector<int> ids, const char* current)
    {
        int seq = 1;
        for (int id : ids) {
            CSqlText insert("insert into USER_TAB(username,tab_id,seq) values(");
            insert.BindText(user)
                .Add(",")
                .BindText(std::to_string(id))
                .Add(",")
                .BindNumber(std::to_string(seq++))
                .Add(")");
            ASSERT_TRUE(theLogisticsDB.Execute(insert));
        }
        // A null leaves the stored selection as it is.
        if (current != nullptr) {
            ASSERT_TRUE(theLogisticsDB.SetUserConfig(user, "cur_tab", current));
        }
    }
    static std::vector<int> SavedRows(const char* user)
    {
        CAPPParamItem rows;
        (void)theLogisticsDB.GetUserTabs(user, &rows);
        std::vector<int> ids;
        // The ids are stored as text. Rows keep the order in which the store hands them out, so
        // comparing with a vector checks the order as well.
        for (const auto& row : rows.children)
            ids.push_back(std::atoi(row->value.c_str()));
        return ids;
    }

    TempDir dir;
    std::unique_ptr<CRZMainTabSubDlg> area;
};

// Each command must give one new page, selected, closable and titled, with the menu as the tab to
// go back to. Hosted and self-hosting pages differ only in what stands inside the tab.
TEST_F(TabAreaTest, PagesOpenUnderTheirIdsHostedOrAsTheirOwnHost)
{
    Grant({"rz_s_order_mg", "fleet_operating_cost_mg", "fleet_expense_mg", "wms_warehouse_mg",
           "wms_order_allc_mg", "memory_mg", "distribution_quotation_mg"});
    Start();
    struct Case {
        int id;
        const char* title;
        bool hosted;
        bool remembered;
    } cases[] = {
        {200, "运单管理", true, true}, {365, "报销记录", false, true}, {308, "报销管理", true, true},
        {110, "仓库管理", true, true}, {153, "调拨管理", true, true},  {231, "记忆维护", true, true},
        {273, "分流报价", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Command(c.id);
        CRZTabItem* tab = Tab(c.id);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(Selected(), c.id);
        EXPECT_EQ(tab->m_title, CString(c.title));
        EXPECT_EQ(tab->m_closable, 1);
        EXPECT_EQ(tab->m_returnTo, kMenuTabId);
        EXPECT_EQ(tab->m_remember, c.remembered ? 1 : 0);
        // Looking a dialog up by the command id must give the tab's outer page; other code finds a
        // page this way.
        EXPECT_EQ(FindDialog(static_cast<UINT>(c.id)), tab->m_page);
        auto* host = dynamic_cast<CRZManageSubDlg*>(tab->m_page);
        // Both kinds pass this cast, because a self-hosting page is derived from the host class
        // too. The next check tells them apart.
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(host->m_hostedPage != nullptr, c.hosted);
        if (c.hosted) {
            // The inner page must have an id of its own, or the lookup by the command id could
            // find it instead of its host.
            EXPECT_NE(host->m_hostedPage->GetDialogId(), static_cast<UINT>(c.id));
        }
    }
    // One page for each command: neither the host nor a repeated selection made a second one.
    EXPECT_EQ(g_made.size(), 7u);
}

// An id that already has a tab is brought to the front again, and its page is told once for each
// real change of selection.
TEST_F(TabAreaTest, ASecondCommandOnlySelectsAndTheShownPageHearsOfIt)
{
    Grant({"rz_s_order_mg", "rz_customer_mg"});
    Start();
    Command(200);
    Command(219);
    ASSERT_EQ(Selected(), 219);
    // Attached while 219 is in front, so the notice from the first opening of 200 is not counted.
    MessageRecorder page(Tab(200)->m_page->GetSafeHwnd());
    Command(200);
    Command(200);
    EXPECT_EQ(g_made.size(), 2u);
    EXPECT_EQ(Selected(), 200);
    EXPECT_TRUE(Tab(200)->m_page->IsWindowVisible());
    EXPECT_FALSE(Tab(219)->m_page->IsWindowVisible());
    int shown = 0;
    for (const MSG& msg : page.Messages(WM_MY_NOTIFY))
        shown += msg.wParam == NOTIFY_PAGE_SHOWN ? 1 : 0;
    // Two commands but one notice: the first brings 200 to the front, the second finds it there
    // already.
    EXPECT_EQ(shown, 1);
}

// For pages with several keys any one is enough, which the cases show by holding only the second
// or third. Offline gives 325 and 326 without a key, but 200 still asks for its own.
TEST_F(TabAreaTest, RightsDecideWithAnyOfKeysAndOfflineGrants)
{
    struct Case {
        const char* name;
        std::vector<const char*> rights;
        bool offline;
        int id;
        bool opens;
    } cases[] = {
        {"no key", {"rz_customer_mg"}, false, 200, false},
        {"third of three keys", {"wms_working_list"}, false, 104, true},
        {"none of three keys", {"wms_mg"}, false, 104, false},
        {"second of two keys", {"wms_fee_monthly_query"}, false, 119, true},
        {"day fee second key", {"wms_fee_day_query"}, false, 124, true},
        {"printer offline", {}, true, 325, true},
        {"rules offline", {}, true, 326, true},
        {"printer online without key", {}, false, 325, false},
        {"rules online without key", {}, false, 326, false},
        {"super data with its group's key only", {"basic_setting"}, false, 166, false},
        {"others still ask offline", {}, true, 200, false},
        {"report asks nothing", {}, false, 243, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grant({});
        for (const char* right : c.rights)
            session->rightsList->AddChild("item", "")->AddChild("name", right);
        session->offlineMark = c.offline;
        g_made.clear();
        // Without InitTabs, so the menu tab is opened by hand just below. It must be there,
        // because a refused command is expected to leave it selected.
        Open();
        (void)area->OpenMenuPage();
        Command(kMenuTabId);
        Command(c.id);
        EXPECT_EQ(Tab(c.id) != nullptr, c.opens);
        // A refused id must not move the selection either.
        EXPECT_EQ(Selected(), c.opens ? c.id : kMenuTabId);
        area->DestroyWindow();
    }
}

// Titles are taken when a tab opens, so the option is changed between two starts and not under
// open tabs.
TEST_F(TabAreaTest, DrayageTitlesFollowTheOptionWhenTheTabOpens)
{
    Grant({"rz_drayage_mg", "v1_drayage_mg"});
    for (const auto& [option, list, detail] :
         {std::tuple{"pickup", "提货记录", "提货明细"}, std::tuple{"", "短驳记录", "短驳明细"}}) {
        // Set before Start for a reason: the first round saves 210 and 302 on exit, and in the
        // second round they already come back during Start. They must find the new option by then.
        session->drayageType = option;
        Start();
        Command(210);
        Command(302);
        EXPECT_EQ(Tab(210)->m_title, CString(list));
        EXPECT_EQ(Tab(302)->m_title, CString(detail));
        area->DestroyWindow();
    }
}

// A list page reads its setting while its window is being made, so one handed over afterwards
// would be too late. Several ids share a class and differ only in this value.
TEST_F(TabAreaTest, PagesHaveTheirSettingBeforeTheirWindowExists)
{
    Grant({"rz_transfer_order_out", "rz_transfer_order_self", "rz_transfer_order_mg", "rz_tms_smart_dispatch",
           "rz_smart_transport_order", "transport_round_mg", "rz_distribution_verification_mg",
           "rz_distribution_in_verification_mg"});
    Start();
    // The map is sorted by id, and the commands are sent in that order. So the i-th entry made
    // belongs to the i-th id here: 190, 191, 205, 246 and so on.
    const std::map<int, std::string> expected = {
        {190, "ui_table=rz_transfer_order_out_mg_table"},
        {191, "ui_table=rz_transfer_order_self_mg_table"},
        {205, ""},
        {246, "server_table=RZ_TMS_DISPATCH"},
        {300, "server_table=RZ_TRANSPORT_ORDER"},
        {301, "server_table=RZ_TRANSPORT_ROUND"},
        {264, "direction=0"},
        {267, "direction=1"},
    };
    for (const auto& [id, setting] : expected)
        Command(id);
    // Guards the index below: with one page too few, g_made[i] would run past the end.
    ASSERT_EQ(g_made.size(), expected.size());
    size_t i = 0;
    for (const auto& [id, setting] : expected) {
        SCOPED_TRACE(id);
        EXPECT_EQ(g_made[i].setting, setting);
        EXPECT_EQ(g_made[i].settingAtInit, setting);
        ASSERT_NE(Tab(id), nullptr);
        ++i;
    }
    // 190, 191 and 205: three tabs of one class side by side.
    EXPECT_EQ(g_made[0].className, g_made[2].className);
}

// Some of these ids have a tile and some do not. In each case the tabs, the selection and the list
// of pages made must stay as they were.
TEST_F(TabAreaTest, IdsWithoutAPageOpenNothingAndNoClassIsLikeNoRight)
{
    Grant({"wms_report_form", "vehicle_location", "wms_purchase_order_mg", "rz_carrier_mg"});
    // 240's class taken out of the factory: a page whose class did not come is like no right.
    RegisterDialogCreator("CRZCarrierMgSubDlg", nullptr);
    Start();
    const std::vector<int> before = Tabs();
    for (int id : {102, 103, 106, 107, 115, 131, 225, 229, 223, 324, 113, 236, 99, 370, 215, 240}) {
        // A tile that opens nothing says so with its caption; other ids stay quiet.
        std::string warning;
        // Queued before the command, as the box runs inside it. An id that shows no box leaves the
        // action unused.
        platform::test::PushModalAction([&](HWND box) {
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warning = shown->m_text.str();
            // Closes whatever box came up, also one that is not a warning, so that the command can
            // return. The text then stays empty and the comparison below fails.
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
        Command(id);
        // Drops an action that was not used; otherwise it would answer the box of a later id.
        platform::test::ClearModalScript();
        EXPECT_EQ(Tabs(), before) << id;
        // The expected text depends on the catalogue: with a tile the box must name its caption,
        // without one there must be no box.
        const MenuTile* tile = FindMenuTile(id);
        if (tile != nullptr)
            EXPECT_EQ(warning, "【" + MenuTileCaption(*tile).str() + "】页面在本版本中暂不可用！") << id;
        else
            EXPECT_EQ(warning, "") << id;
    }
    EXPECT_TRUE(g_made.empty());
    EXPECT_EQ(Selected(), kMenuTabId);
}

// Which tiles open their page with the tile's own key, which need another key and which open
// nothing: kept as they are, and listed here so that a change to either table shows.
TEST_F(TabAreaTest, TilesWhosePageNeedsAnotherKeyOrOpensNothing)
{
    // Filled from the two tables alone, with no window involved. The key lists are compared as
    // whole strings, so the same keys in another order would count as different.
    std::map<int, std::pair<std::string, std::string>> otherKey; // id -> tile keys, page keys
    std::set<int> dead;
    for (const MenuGroup& group : MenuGroups()) {
        for (const MenuTile& tile : group.tiles) {
            const PageEntry* entry = FindPageEntry(tile.id);
            // No entry, or an entry that only selects a tab or only stands for a right: in none of
            // these cases does the tile's click make a page.
            if (entry == nullptr || entry->action == PageAction::SelectOnly ||
                entry->action == PageAction::RightOnly)
                dead.insert(tile.id);
            else if (std::string(tile.keys) != entry->keys)
                otherKey[tile.id] = {tile.keys, entry->keys};
        }
    }
    EXPECT_EQ(dead, (std::set<int>{102, 103, 106, 107, 115, 131, 225, 229, 236}));
    // Read as what shows the tile and what opens the page. For 244 a user holding only
    // "rz_finance_analysis" sees the tile, but the page asks for "tms_finance_analysis". For 243
    // the page asks for nothing.
    const std::map<int, std::pair<std::string, std::string>> expected = {
        {123, {"wms_area_fee_query", "wms_storage_fee_mg"}},
        {155, {"3pl_order_day_summary", "3pl_order_mg"}},
        {239, {"sms_mg", "vehicle_location"}},
        {242, {"location_device_mg", "vehicle_mg"}},
        {243, {"rz_finance_statement", ""}},
        {244, {"rz_finance_analysis", "tms_finance_analysis"}},
        {275, {"", "blue_page"}}, // the tile shows with its group, whose key is the page's
        {288, {"rz_purchase_statement_mg", "rz_sales_statement_mg"}},
        {289, {"rz_sales_statement_mg", "rz_purchase_statement_mg"}},
        {313, {"vehicle_brand_mg", "fuel_list_mg"}},
        {314, {"vehicle_model_mg", "fuel_list_mg"}},
        {315, {"vehicle_fault_code_mg", "fuel_list_mg"}},
    };
    // The whole map is compared, so a pair that has since become equal shows here just like a new
    // difference.
    EXPECT_EQ(otherKey, expected);
}

// The bar takes a fixed 67 px at the right, from y = 40 to the foot: 1200 - 67 = 1133, and 1000 -
// 67 = 933 after the resize.
TEST_F(TabAreaTest, ToolBarKeepsItsColumnOnlineAndOfflineThePagesTakeTheWidth)
{
    Grant({"welcome", "rz_s_order_mg"});
    Start();
    CRect rect;
    area->m_toolsBar.GetWindowRect(&rect);
    area->ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(1133, 40, 1200, 800));
    EXPECT_TRUE(area->m_toolsBar.IsWindowVisible());
    area->MoveWindow(0, 0, 1000, 700);
    area->m_toolsBar.GetWindowRect(&rect);
    area->ScreenToClient(&rect);
    EXPECT_EQ(rect, CRect(933, 40, 1000, 700));
    Command(200);
    Tab(200)->m_page->GetWindowRect(&rect);
    area->ScreenToClient(&rect);
    // The page must end where the bar begins, or it would lie under it.
    EXPECT_LE(rect.right, 933);
    // The bar is decided when the area is made, so the offline half of the test needs a new one.
    area->DestroyWindow();

    session->offlineMark = true;
    Start();
    // Offline the bar has no window at all, rather than a hidden one, and no width is kept free
    // for it.
    EXPECT_EQ(area->m_toolsBar.GetSafeHwnd(), nullptr);
    EXPECT_EQ(area->m_rightReserve, 0);
}

// The selection goes back to the tab noted as the return, the menu, and not to the neighbour 200,
// which stays open.
TEST_F(TabAreaTest, ClosingTheSelectedModuleTabReturnsToTheMenu)
{
    Grant({"welcome", "rz_s_order_mg", "rz_customer_mg"});
    Start();
    Command(200);
    Command(219);
    area->SendMessage(WM_MY_NOTIFY, NOTIFY_BUTTON_UP, 219); // the close mark of tab 219
    ProcessEvents();
    EXPECT_EQ(Tabs(), (std::vector<int>{100, 101, 200}));
    EXPECT_EQ(Selected(), kMenuTabId);
    // The menu and home tabs cannot be closed by the user, unlike module tabs.
    EXPECT_EQ(Tab(100)->m_closable, 0);
    EXPECT_EQ(Tab(101)->m_closable, 0);
    EXPECT_EQ(Tab(200)->m_face.m_closeIcons[0], 202u);
}

// A picker that closes at once as the script says, with the record given.
DialogCreator Picker(std::vector<std::pair<const char*, const char*>> record, int& opened)
{
    // The record is copied into the creator, but the counter is held by reference. The counter
    // must outlive the registration, so the test takes the creator out before it returns.
    return [record, &opened](const DialogOpenArgs& args) {
        // Counts each dialog made, also one that is cancelled afterwards.
        ++opened;
        auto dialog = std::make_unique<CMyDialog>(kPickerTemplate, args.owner);
        // Applied before the record is filled, so the arguments cannot overwrite the values the
        // picker is meant to return.
        ApplyDialogOpenArgs(*dialog, args);
        for (const auto& [name, value] : record)
            dialog->m_record.SetValue(name, value);
        return dialog;
    };
}

// The command asks for a bill type and then, for the express type, for a company. Only when both
// are confirmed is a designer made. The two designer ids each get a tab of their own.
TEST_F(TabAreaTest, BillDesignRunsItsPickersFirstAndOpensOneDesignerPerCommand)
{
    DialogTemplate t;
    t.id = kPickerTemplate;
    t.style = WS_POPUP;
    t.cx = 200;
    t.cy = 150;
    // Must be there before the first picker is made, since each one is built on this template.
    RegisterDialogTemplate(t);
    int types = 0;
    int companies = 0;
    RegisterDialogCreator("CRZSelectBillDesignTypeDlg",
                          Picker({{"code", "wms_express_order"}, {"name", "快递面单"}}, types));
    RegisterDialogCreator("CSelectExpressCompanyDlg",
                          Picker({{"code", "SF"}, {"name", "顺丰速运"}}, companies));
    std::vector<std::string> designers;
    // Notes what the designer was handed at creation, which shows which picker each value came
    // from.
    RegisterDialogCreator("CFormDesignSubDlg", [&](const DialogOpenArgs& args) {
        designers.push_back(args.GetField("bill_type").str() + "/" + args.GetField("express_name").str());
        return std::unique_ptr<CMyDialog>(new CRecordingSelfPage("CFormDesignSubDlg", args));
    });
    Grant({"bill_design"});
    Start();
    // Answers are used in the order they are queued: the first closes the type picker, the second
    // the company picker.
    PushModalAnswer(IDOK);
    PushModalAnswer(IDCANCEL); // the company picker is cancelled: nothing opens
    Command(330);
    EXPECT_EQ(Tab(330), nullptr);
    EXPECT_TRUE(designers.empty());

    PushModalAnswer(IDOK);
    PushModalAnswer(IDOK);
    Command(330);
    ASSERT_NE(Tab(330), nullptr);
    // The bill type is the company's code "SF" and not the chosen type "wms_express_order": for an
    // express bill the second picker's choice takes its place. One entry shows that the cancelled
    // round made no designer.
    EXPECT_EQ(designers, std::vector<std::string>{"SF/顺丰速运"});
    EXPECT_EQ(Tab(330)->m_title, CString("单据设计"));
    // Not remembered, so a restart does not run the pickers again without being asked.
    EXPECT_EQ(Tab(330)->m_remember, 0);
    Command(330); // open already: selected, no pickers
    // Two runs, one cancelled and one confirmed; the third command added none.
    EXPECT_EQ(types, 2);
    PushModalAnswer(IDOK);
    PushModalAnswer(IDOK);
    Command(331);
    // 331 opens beside 330 and does not replace it. There is no home tab, as the "welcome" right
    // is not held.
    EXPECT_EQ(Tabs(), (std::vector<int>{100, 330, 331}));
    EXPECT_EQ(Selected(), 331);
    // These creators refer to local variables of this test, and TearDown only takes out the names
    // in its two lists.
    for (const char* name : {"CRZSelectBillDesignTypeDlg", "CSelectExpressCompanyDlg", "CFormDesignSubDlg"})
        RegisterDialogCreator(name, nullptr);
    // Leaves no answer behind for a later modal box.
    ClearModalScript();
}

// ---- the first tabs after login and the remembered tabs ----

TEST_F(TabAreaTest, FirstStartShowsMenuAndHomeByTheWelcomeRightAndTheAccount)
{
    struct Case {
        const char* name;
        std::vector<const char*> rights;
        const char* accountType;
        std::vector<int> tabs;
        int selected;
    } cases[] = {
        {"welcome", {"welcome"}, "admin", {100, 101}, 101},
        {"no welcome", {}, "admin", {100}, 100},
        {"customer account", {"welcome"}, "custom", {100}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grant({});
        for (const char* right : c.rights)
            session->rightsList->AddChild("item", "")->AddChild("name", right);
        session->accountType = c.accountType;
        Start();
        EXPECT_EQ(Tabs(), c.tabs);
        EXPECT_EQ(Selected(), c.selected);
        // Destroyed in each round, as the next one makes a new area with other rights.
        area->DestroyWindow();
    }
}

// Saved rows pass the same rights check as a click. A row that cannot open is passed over without
// stopping the ones after it.
TEST_F(TabAreaTest, RestoreKeepsTheOrderSkipsWhatCannotOpenAndSelectsTheSavedTab)
{
    Grant({"welcome", "rz_s_order_mg", "fleet_operating_cost_mg", "bill_design", "rz_customer_mg"});
    // 0 and the bill designer are skipped, 999 is no command, 110 needs a right not held.
    SaveRows("demo", {219, 0, 331, 365, 999, 110, 200}, "365");
    Start();
    // Of the seven rows 219, 365 and 200 remain, in saved order, behind the menu and home tabs.
    // 331 is left out although its right is held.
    EXPECT_EQ(Tabs(), (std::vector<int>{100, 101, 219, 365, 200}));
    // The saved choice wins over the last tab restored, which is 200.
    EXPECT_EQ(Selected(), 365);
}

// The saved choice names a tab that is not there. The fallback goes to the home tab if it is open,
// else to the menu, and not to the restored 200.
TEST_F(TabAreaTest, SavedTabThatIsNotOpenFallsBackToHomeThenMenu)
{
    Grant({"welcome", "rz_s_order_mg"});
    SaveRows("demo", {200}, "777");
    Start();
    EXPECT_EQ(Selected(), kHomeTabId);
    // The home tab is selected here and is not a remembered one, so the saved "777" stays and the
    // second start meets the same missing tab.
    area->DestroyWindow();
    Grant({"rz_s_order_mg"});
    Start();
    EXPECT_EQ(Selected(), kMenuTabId);
}

// Opens more tabs than a short list would hold, closes the area, and checks the rows, the choice
// and the next start against one another.
TEST_F(TabAreaTest, ExitSavesEveryRememberedTabAndTheSelectedOne)
{
    Grant({"welcome", "rz_s_order_mg", "rz_customer_mg", "wms_warehouse_mg", "fleet_operating_cost_mg",
           "fleet_expense_mg", "wms_working_list", "wms_fee_monthly_query", "wms_fee_day_query",
           "rz_drayage_mg", "v1_drayage_mg", "rz_transfer_order_mg", "rz_tms_smart_dispatch"});
    // A choice from before, so that the "205" read later is known to have been written over it.
    ASSERT_TRUE(theLogisticsDB.SetUserConfig("demo", "cur_tab", "101"));
    Start();
    // Every one of the twelve is remembered, the eleventh and twelfth among them.
    const std::vector<int> remembered{200, 219, 110, 365, 308, 104, 119, 124, 210, 302, 205, 246};
    for (int id : {200, 219, 110, 365, 308, 104, 119, 124, 210, 302, 205, 246})
        Command(id);
    // Neither the first nor the last tab opened, so the saved choice cannot be right by mere
    // position.
    Command(205);
    // The save happens here; the rows are read only after it.
    area->DestroyWindow();
    EXPECT_EQ(SavedRows("demo"), remembered);
    EXPECT_EQ(theLogisticsDB.GetUserConfig("demo", "cur_tab"), CString("205"));

    // All of them come back, in their order, and the tab selected at exit is selected again.
    Start();
    // The menu and home tabs are not among the saved rows. They are opened at each start and stand
    // in front.
    std::vector<int> expected{100, 101};
    expected.insert(expected.end(), remembered.begin(), remembered.end());
    EXPECT_EQ(Tabs(), expected);
    EXPECT_EQ(Selected(), 205);
    // A tab that is not remembered (the home tab), selected at exit, leaves the earlier choice.
    Command(kHomeTabId);
    area->DestroyWindow();
    EXPECT_EQ(theLogisticsDB.GetUserConfig("demo", "cur_tab"), CString("205"));
}

// The titles depend on which tabs are already open, so the order of the cases matters.
TEST_F(TabAreaTest, TabsOfOneTitleCarryTheirGroupOrANumber)
{
    Grant({"wms_warehouse_mg", "rent_warehouse_mg", "rz_tms_smart_dispatch", "rz_smart_transport_order",
           "transport_round_mg", "rz_s_order_mg"});
    Start();
    struct Case {
        int id;
        const char* title;
    } cases[] = {
        {200, "运单管理"},                                 // no other tab of its title
        {110, "仓库管理"},                                 // the first of its title keeps it
        {162, "仓库管理(仓库出租)"},                       // another group
        {246, "智能调度"},           {300, "智能调度(2)"}, // the same group: numbered
        {301, "智能调度(3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Command(c.id);
        ASSERT_NE(Tab(c.id), nullptr);
        EXPECT_EQ(Tab(c.id)->m_title, CString(c.title));
    }
    // A title freed by a closed tab is given again.
    area->RemoveTabByPageId(300);
    // 246 stays open and keeps the plain title, so the next free name is the one with 2, although
    // 301 carried 3 before.
    area->RemoveTabByPageId(301);
    ProcessEvents();
    Command(301);
    EXPECT_EQ(Tab(301)->m_title, CString("智能调度(2)"));
}

// Rows are kept by user name. The name is changed only while no area is open, because the save on
// exit goes to whoever is named at that moment.
TEST_F(TabAreaTest, EveryUserGetsTheirOwnTabsBack)
{
    Grant({"welcome", "rz_s_order_mg", "rz_customer_mg"});
    Start();
    Command(200);
    area->DestroyWindow();
    session->userName = "lee";
    Start();
    Command(219);
    area->DestroyWindow();
    EXPECT_EQ(SavedRows("demo"), std::vector<int>{200});
    EXPECT_EQ(SavedRows("lee"), std::vector<int>{219});
    session->userName = "demo";
    Start();
    // 219 belongs to the other user and must not show here.
    EXPECT_EQ(Tabs(), (std::vector<int>{100, 101, 200}));
}

// Starts with one known row and closes the area under three conditions; the row must be there
// after each.
TEST_F(TabAreaTest, NothingIsWrittenBeforeLoginOrOfflineAndAFailedSaveKeepsTheOldRows)
{
    Grant({"welcome", "rz_s_order_mg", "rz_customer_mg", "fleet_operating_cost_mg"});
    SaveRows("demo", {219}, "219");
    session->loggedInMark = false;
    // An area with no tabs at all: if its exit wrote anything, the saved row would be replaced by
    // an empty list.
    Open();
    area->DestroyWindow();
    EXPECT_EQ(SavedRows("demo"), std::vector<int>{219});

    session->loggedInMark = true;
    session->offlineMark = true;
    Start();
    area->DestroyWindow();
    EXPECT_EQ(SavedRows("demo"), std::vector<int>{219});

    // The third row cannot be written: the whole save is undone.
    session->offlineMark = false;
    // Makes the store refuse the row with sequence 3. The first two go in, so only a save that is
    // undone as a whole can leave the old state.
    ASSERT_TRUE(theLogisticsDB.Execute(CSqlText("CREATE TRIGGER full_tabs BEFORE INSERT ON USER_TAB "
                                                "WHEN NEW.seq = 3 BEGIN SELECT RAISE(ABORT, 'full'); END")));
    Start();
    // 219 is already back from the saved row and is only selected, so the order is 219, 200, 365
    // and the refused third row is 365.
    for (int id : {200, 219, 365})
        Command(id);
    area->DestroyWindow();
    EXPECT_EQ(SavedRows("demo"), std::vector<int>{219});
    // The choice belongs to the same save: 365 was selected at exit, but "219" stays.
    EXPECT_EQ(theLogisticsDB.GetUserConfig("demo", "cur_tab"), CString("219"));
}

// The offline list opens by itself, but only if its class is in the factory. Without it the start
// must still succeed, with the menu alone.
TEST_F(TabAreaTest, OfflineStartOpensTheMenuAndTheOfflineWaybillsWhenTheyCanBeMade)
{
    session->offlineMark = true;
    // SetUp registers the class names of its list, so this one is taken out to get the first
    // state.
    RegisterDialogCreator(kOfflineWaybillClass, nullptr);
    Start();
    EXPECT_EQ(Tabs(), std::vector<int>{100});
    EXPECT_EQ(Selected(), kMenuTabId);
    area->DestroyWindow();

    RegisterDialogCreator(kOfflineWaybillClass, [](const DialogOpenArgs& args) {
        return std::unique_ptr<CMyDialog>(new CRecordingHostedPage(kOfflineWaybillClass, args));
    });
    Start();
    EXPECT_EQ(Tabs(), (std::vector<int>{100, 215}));
    EXPECT_EQ(Selected(), kOfflineWaybillTabId);
    EXPECT_EQ(Tab(215)->m_title, CString("运单管理"));
    // Like the menu and home tabs it can neither be closed nor remembered; it comes from the
    // offline start and not from saved rows.
    EXPECT_EQ(Tab(215)->m_closable, 0);
    EXPECT_EQ(Tab(215)->m_remember, 0);
    // The list stands in the tab's host page, which carries the tab's id.
    EXPECT_EQ(FindDialog(static_cast<UINT>(kOfflineWaybillTabId)), Tab(215)->m_page);
    auto* host = dynamic_cast<CRZManageSubDlg*>(Tab(215)->m_page);
    ASSERT_NE(host, nullptr);
    ASSERT_NE(host->m_hostedPage, nullptr);
    ASSERT_EQ(g_made.size(), 1u);
    EXPECT_EQ(g_made[0].className, kOfflineWaybillClass);
    // The page was not only made but has its window, so the list really stands in its host.
    EXPECT_NE(host->m_hostedPage->GetSafeHwnd(), nullptr);
}

} // namespace

// Pages no menu tile opens: the menu and the home page, which the tab area opens itself, and
// three that no account reaches (司机结算, 分流收对账, 联盟管理). A new page without a tile, or a
// tile lost, shows here.
TEST(PageCatalogueTest, PagesWithoutATileAreTheOnesOpenedFromElsewhereOrByNoOne)
{
    // Works on the two tables alone and needs neither session nor window, hence a plain test
    // without the fixture.
    std::set<int> tiled;
    for (const MenuGroup& group : MenuGroups())
        for (const MenuTile& tile : group.tiles)
            tiled.insert(tile.id);
    std::set<int> untiled;
    for (const PageEntry& entry : PageEntries())
        if (entry.action == PageAction::Open && tiled.count(entry.id) == 0)
            untiled.insert(entry.id);
    EXPECT_EQ(untiled, (std::set<int>{kMenuTabId, kHomeTabId, 235, 283, 284}));
}
