// The transport order list against the fake service's sample orders: the buttons by right and
// option with their fixed room, the values rows show, enabling by the selected rows, the row
// menu by state and right, clearing interface errors, deleting only invalidated orders, the
// tracking pages through the shell and the invoicing record opened for viewing. The loaded
// goods list on the waybills loaded on them: taking them back to the warehouse, its columns
// and the reject remark as sent.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include "Tavo/controls/QueryDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/tms/transportlists/RZTMSTransportOrderGoodsMgSubDlg.h"
#include "Tavo/tms/transportlists/RZTMSTransportOrderMgSubDlg.h"
#include "platform/base/CodePage.h"
#include "platform/system/Shell.h"
#include "platform/windows/Menu.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

// GrantAll compares its exceptions with these names by text. An exception that is not spelled
// exactly as here withholds nothing, and the test then runs with the right still granted.
constexpr const char* kAllTransportRights[] = {
    "rz_transport_order_new",      "rz_transport_order_invalid",   "rz_transport_order_delete",
    "rz_transport_order_depart",   "rz_transport_order_undepart",  "track_new",
    "rz_transport_order_arrived",  "rz_transport_order_unarrived", "rz_transport_order_verify",
    "rz_transport_order_unverify", "rz_transport_order_import"};

// A global because the launcher handed to SetShellLauncher is a plain function pointer and can't
// capture the fixture. Nothing in TearDown empties it, so a test that counts entries has to clear
// it first.
std::vector<std::string> g_opened;

// Takes the place of the real shell launcher, so no browser starts during the test. Returning true
// tells the page that the launch worked.
bool RecordOpened(const std::vector<std::string>& argv)
{
    // The address is taken from the second argument. A launch with fewer arguments is still
    // recorded, as an empty string, so counting the entries also catches a malformed launch.
    g_opened.push_back(argv.size() > 1 ? argv[1] : std::string());
    return true;
}

class TransportOrderListTest : public TOrderPageTest
{
  protected:
    // The base set-up runs first, so the values below override whatever it puts into login and
    // env. A test that needs other options sets them before it opens a page.
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        login->transportOrderHasLoaded = true;
        env.webHost = "https://www.tavo56.com";
    }
    // Runs also when a failed ASSERT leaves a test half way, which is why the scripted answers and
    // the launcher are reset here as well as in some tests. The queued answers capture the
    // fixture, so they must not outlive it.
    void TearDown() override
    {
        platform::test::ClearModalScript();
        platform::SetShellLauncher(nullptr);
        TOrderPageTest::TearDown();
    }
    // Replaces the rights instead of adding to them: a right granted earlier in the test is gone
    // afterwards unless it is in the list above. Pages opened before the call are not refreshed
    // here, so the tests call it before OpenList.
    void GrantAll(const std::vector<const char*>& except = {})
    {
        env.rights.children.clear();
        for (const char* right : kAllTransportRights) {
            bool skipped = false;
            // The comparison goes through std::string because comparing two const char pointers
            // would compare addresses, not names.
            for (const char* left : except)
                skipped = skipped || std::string(left) == right;
            if (!skipped)
                env.Grant(right);
        }
    }
    // The transport orders the service holds from the start, the loading yard's morning truck
    // among them.
    static constexpr int kHeldOrders = 16;
    // The goods rows loaded on them, the morning truck's one among them.
    static constexpr int kLoadedGoods = 6;
    // Creates the page, gives it a fixed size and pumps messages until the list holds exactly the
    // given number of rows. A wrong count therefore shows up as a ten second wait and a failed
    // expectation. The caller owns the page and calls DestroyWindow on it before the pointer goes.
    template <typename Page = CRZTMSTransportOrderMgSubDlg>
    std::unique_ptr<Page> OpenList(int rows = kHeldOrders)
    {
        auto page = std::make_unique<Page>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 640);
        // The list control is tested for null because the predicate may run before the page has
        // one.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == rows; },
            10000));
        // Rows on screen don't mean that the page has finished its work. Waiting for the rest
        // keeps late requests from being counted as the effect of the command a test sends next.
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // The row whose field (the order's number by default) holds the text.
    static int RowOfOrder(CRZTMSMainClientSubDlg& page, const char* text, const char* field = "number")
    {
        // The result is a row id, not a position. The two are different numbers in this control,
        // so a caller that needs a position has to convert it with GetRowIndex.
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (const CRZTable* record = grid->GetItemData(rowId); record && record->GetValue(field) == text)
                return rowId;
        }
        // A miss fails the test but doesn't stop it, and the caller goes on with row id 0. Look
        // here first when a later expectation fails oddly.
        ADD_FAILURE() << "no row " << text;
        return 0;
    }
    // Returns the list's own record, not a copy. A test can change a value through it and the
    // page's next command sees the change, as the tracking test does with the id.
    static CRZTable* OrderOf(CRZTMSMainClientSubDlg& page, const char* number)
    {
        return page.GetMainListControl()->GetItemData(RowOfOrder(page, number));
    }
    // Makes one row current with no row ticked, the state in which commands fall back to the
    // current row. A null text leaves the list without a current row.
    static void Current(CRZTMSMainClientSubDlg& page, const char* text, const char* field = "number")
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // Ticks left by an earlier case would otherwise decide which rows the buttons and commands
        // look at.
        grid->UncheckAll();
        // SetCurSel takes a position, so the row id is converted first. The value -1 removes the
        // selection.
        grid->SetCurSel(text != nullptr ? grid->GetRowIndex(RowOfOrder(page, text, field)) : -1);
        // Messages raised by the new selection are handled before the buttons are brought up to
        // date, so the states read afterwards belong to the new row.
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // Ticks exactly the given rows, dropping earlier ticks. The current row is left where it was,
    // so a case that ticks rows also shows that the ticks win over a current row from the case
    // before.
    static void Tick(CRZTMSMainClientSubDlg& page, const std::vector<const char*>& texts,
                     const char* field = "number")
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        for (const char* text : texts)
            grid->SetCheck(RowOfOrder(page, text, field), 0, 1);
        page.UpdateButtons();
    }
    // Folds presence and enabling into one word, so a table of expectations can tell a button that
    // was not made from one that is greyed. An item that is described but has no window counts as
    // absent.
    static std::string State(CRZTMSMainClientSubDlg& page, int id)
    {
        const CControlItem* button = page.FindItemById(id);
        if (button == nullptr || button->window == nullptr)
            return "absent";
        return button->window->IsWindowEnabled() ? "on" : "off";
    }
    // The id must be on the page, as the result of the lookup is used without a test for null.
    static int Left(CRZTMSMainClientSubDlg& page, int id) { return page.FindItemById(id)->name_rc.left; }
    // Answers the next question: 1 是, 2 否; the question's text is kept.
    void Answer(int reply)
    {
        // The action is queued and runs when the next modal box opens, so Answer has to be called
        // before the command that asks. Answers are used in the order they were queued, and one
        // left over would meet a later box.
        platform::test::PushModalAction([this, reply](HWND box) {
            // Question boxes are recorded, while another kind of dialog is closed with the same
            // reply but leaves no text. That keeps the count in questions free of arrival or input
            // dialogs.
            if (auto* dialog = dynamic_cast<CQueryDlg*>(CWnd::FromHandle(box)))
                questions.push_back(dialog->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(reply);
        });
    }
    // Texts pile up over the whole test. A test that expects a certain count clears this first or
    // relies on no question having been asked so far.
    std::vector<std::string> questions;
};

TEST_F(TransportOrderListTest, TheButtonsFollowRightsAndTheDepartStepAndKeepTheRoomAfterDelete)
{
    GrantAll();
    auto page = OpenList();
    // The width of one button serves as the measure for the gaps below, which assumes that the
    // compared buttons are equally wide. Neighbours start w + 6 apart, and the fixed room adds
    // another 20.
    const int w = page->FindItemById(kCmdNew)->name_rc.Width();
    for (int id : {1900, 1450, 1903, 1451, 1452, 1910, 1921, 1922, 1548, 1544})
        EXPECT_NE(State(*page, id), "absent") << id;
    // The invoicing buttons belong to a switch that is off.
    for (int id : {1592, 1346, 1934})
        EXPECT_EQ(State(*page, id), "absent") << id;
    // 1451 directly follows 1903 here, so the distance includes the extra 20. The next pair, 1452
    // and 1910, has the plain gap of 6, which shows that the extra room occurs at one place and
    // not between all buttons.
    EXPECT_EQ(Left(*page, 1451) - Left(*page, 1903), w + 6 + 20);
    EXPECT_EQ(Left(*page, 1910) - Left(*page, 1452), w + 6);
    page->DestroyWindow();

    // Without the depart step 运输跟踪 takes the room after 删除.
    login->transportOrderHasLoaded = false;
    // A new page is opened because the option was changed after the first one had been built.
    auto plain = OpenList();
    EXPECT_EQ(State(*plain, 1451), "absent");
    EXPECT_EQ(State(*plain, 1452), "absent");
    EXPECT_EQ(Left(*plain, 1910) - Left(*plain, 1903), w + 6 + 20);
    plain->DestroyWindow();

    // Without the delete right the room after it stays.
    login->transportOrderHasLoaded = true;
    GrantAll({"rz_transport_order_delete", "rz_transport_order_import"});
    auto noDelete = OpenList();
    EXPECT_EQ(State(*noDelete, 1903), "absent");
    // With 1903 gone, 1450 is the left neighbour of 1451. The distance is still w + 6 + 20, so the
    // room belongs to the place in the row and not to the delete button itself.
    EXPECT_EQ(Left(*noDelete, 1451) - Left(*noDelete, 1450), w + 6 + 20);
    noDelete->DestroyWindow();
}

TEST_F(TransportOrderListTest, RowsShowOverdueDaysOnlyBeforeArrivalAndInvalidatedOrdersAsInvalid)
{
    GrantAll();
    auto page = OpenList();
    struct Case {
        const char* number;
        const char* daysOut;
        const char* state;
    };
    // The three loaded or working rows cover both sides of the boundary: -2 gives an empty text, 0
    // is shown as "0" and 3 as "3". A test for greater than zero in the page would fail on the
    // second row.
    const Case cases[] = {
        {"YS202612170001", "", "loaded"}, // -2 days: nothing shown
        {"YS202612170002", "0", "loaded"}, {"YS202612170003", "3", "working"},
        {"YS202612170005", "", "arrived"}, // arrived four days late: nothing shown
        {"YS202612170007", "", "invalid"}, // sent as loaded, but invalidated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The values are read from the list's record, so this checks what the page stored for the
        // row after loading, not the text drawn in a cell.
        const CRZTable* order = OrderOf(*page, c.number);
        EXPECT_EQ(order->GetValue("days_out"), c.daysOut);
        EXPECT_EQ(order->GetValue("transport_order_state"), c.state);
    }
    page->DestroyWindow();
}

TEST_F(TransportOrderListTest, ButtonsFollowTheSelectedRows)
{
    GrantAll();
    auto page = OpenList();
    // Samples: 0001, 0002 loaded; 0003, 0004, 0008 working; 0005, 0006 arrived and verified;
    // 0007 invalidated.
    struct Case {
        const char* name;
        std::vector<const char*> ticked; // none: the current row
        // Null here means that the case uses its ticked rows, so exactly one of the two ways of
        // selecting is used in a case.
        const char* current;
        std::map<int, std::string> states;
    };
    // For ticked rows one fitting row is enough to enable a button. In the mixed case 0002 is
    // loaded and turns depart on, 0006 is arrived and verified and turns cancel arrival and
    // unverify on, and 0007 is invalidated and turns delete on. None is working, so confirm
    // arrival stays off. Verify goes off only when no unverified row is left, as in the case
    // before.
    const Case cases[] = {
        {"a loaded row",
         {},
         "YS202612170001",
         {{kCmdDepart, "on"},
          {kCmdUndepart, "off"},
          {kCmdConfirmArrival, "off"},
          {kCmdCancelArrival, "off"},
          {kCmdDelete, "off"},
          {kCmdVerify, "on"},
          {kCmdUnverify, "off"},
          {kCmdTrack, "off"},
          {kCmdInvalidate, "on"},
          {kCmdNew, "on"}}},
        {"a working row",
         {},
         "YS202612170003",
         {{kCmdDepart, "off"},
          {kCmdUndepart, "on"},
          {kCmdConfirmArrival, "on"},
          {kCmdCancelArrival, "on"},
          {kCmdTrack, "off"}}},
        {"an arrived, verified row",
         {},
         "YS202612170005",
         {{kCmdConfirmArrival, "off"}, {kCmdCancelArrival, "on"}, {kCmdVerify, "off"}, {kCmdUnverify, "on"}}},
        {"an invalidated row", {}, "YS202612170007", {{kCmdDelete, "on"}, {kCmdDepart, "off"}}},
        {"all ticked rows verified",
         {"YS202612170005", "YS202612170006"},
         nullptr,
         {{kCmdVerify, "off"}, {kCmdUnverify, "on"}}},
        {"ticked rows of mixed states",
         {"YS202612170002", "YS202612170006", "YS202612170007"},
         nullptr,
         {{kCmdDepart, "on"},
          {kCmdCancelArrival, "on"},
          {kCmdDelete, "on"},
          {kCmdVerify, "on"},
          {kCmdUnverify, "on"},
          {kCmdConfirmArrival, "off"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.current != nullptr)
            Current(*page, c.current);
        else
            Tick(*page, c.ticked);
        // Buttons missing from a case's map are not checked, so a case states just what it is
        // about.
        for (const auto& [id, state] : c.states)
            EXPECT_EQ(State(*page, id), state) << id;
    }
    page->DestroyWindow();
}

TEST_F(TransportOrderListTest, TheRowMenuFollowsTheStateAndTheRightsOfItsButtons)
{
    struct Case {
        const char* name;
        const char* number;
        std::vector<const char*> withheld;
        std::map<UINT, std::string> entries;
    };
    // The menu follows looser rules than the buttons. For the loaded order 0001 the confirm
    // arrival, cancel arrival (32797) and delete entries are on, while the buttons of the same
    // actions are off in the test above. Sharing one enabling rule between button and menu would
    // break one of the two tests.
    const Case cases[] = {
        {"loaded: as in the menu",
         "YS202612170001",
         {},
         {{32801, "on"},
          {kCmdMenuDelete, "on"},
          {32793, "on"},
          {kCmdMenuConfirmArrival, "on"},
          {32797, "on"},
          {kCmdMenuClearApiError, "on"},
          {33183, "on"}}},
        {"invalid",
         "YS202612170007",
         {},
         {{kCmdMenuDelete, "on"},
          {32801, "grey"},
          {32793, "grey"},
          {kCmdMenuConfirmArrival, "grey"},
          {32797, "grey"}}},
        {"invalid without the delete right",
         "YS202612170007",
         {"rz_transport_order_delete"},
         {{kCmdMenuDelete, "grey"}}},
        {"arrived",
         "YS202612170005",
         {},
         {{32801, "grey"},
          {32793, "grey"},
          {kCmdMenuConfirmArrival, "grey"},
          {kCmdMenuDelete, "grey"},
          {32797, "on"}}},
        {"working",
         "YS202612170003",
         {},
         {{32797, "grey"}, {kCmdMenuDelete, "grey"}, {32801, "on"}, {kCmdMenuConfirmArrival, "on"}}},
        {"working without the invalidate right",
         "YS202612170003",
         {"rz_transport_order_invalid"},
         {{32801, "grey"}}},
        {"loaded without either right",
         "YS202612170001",
         {"rz_transport_order_invalid", "rz_transport_order_delete"},
         {{32801, "grey"}, {kCmdMenuDelete, "grey"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rights change from case to case, so they are set before a fresh page is opened
        // instead of reusing one page.
        GrantAll(c.withheld);
        auto page = OpenList();
        Current(*page, c.number);
        CMenu menu;
        ASSERT_TRUE(page->BuildRowMenu(menu));
        // BuildRowMenu puts the entries into a popup that is the first submenu of the menu it is
        // given.
        CMenu* popup = menu.GetSubMenu(0);
        std::map<UINT, std::string> entries;
        // Starting with true makes a separator at the very top fail too, as if another one stood
        // before it. A separator at the bottom is not noticed.
        bool lastWasSeparator = true;
        for (UINT pos = 0; pos < popup->GetMenuItemCount(); ++pos) {
            const bool separator = (popup->GetMenuState(pos, MF_BYPOSITION) & MF_SEPARATOR) != 0;
            EXPECT_FALSE(separator && lastWasSeparator) << "separators side by side at " << pos;
            lastWasSeparator = separator;
            const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
            // Separators have no command id and are left out of the map. The state is read by
            // command id, so an id used twice would show the state of its first entry.
            if (!separator)
                entries[id] = (popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) ? "grey" : "on";
        }
        // The receipt entries are the waybills', never the truck order's.
        for (UINT id : {32914u, 32916u, 33114u, 33115u, 32915u, 32917u})
            EXPECT_EQ(entries.count(id), 0u) << id;
        // The presence is asserted first because at() throws for a missing id. An expected entry
        // that is not in the menu therefore fails with its id and ends the test.
        for (const auto& [id, state] : c.entries) {
            ASSERT_TRUE(entries.count(id)) << id;
            EXPECT_EQ(entries.at(id), state) << id;
        }
        menu.DestroyMenu();
        page->DestroyWindow();
    }
}

TEST_F(TransportOrderListTest, ClearingInterfaceErrorsAsksForTheRowsInErrorAndSendsTheirOwnIds)
{
    GrantAll();
    auto page = OpenList();
    // A current row without an error asks nothing and sends nothing.
    Current(*page, "YS202612170001");
    // An answer is queued although no question is expected. If one did open, it would be closed
    // and recorded and the next expectation would fail, where an unanswered modal box would hang
    // the test.
    Answer(1);
    page->OnCommandId(0, 33181);
    EXPECT_TRUE(questions.empty());
    // The unused answer has to go: left in the queue, its 1 would be given to the next question in
    // place of the 2 meant for it.
    platform::test::ClearModalScript();

    // Three ticked rows, one in error: one order asked about; 否 sends nothing.
    Tick(*page, {"YS202612170001", "YS202612170002", "YS202612170003"});
    // The number in the question counts the rows in error, not the ticked ones. Of 0001, 0002 and
    // 0003 just one qualifies, so the text says 1.
    Answer(2);
    page->OnCommandId(0, 33181);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.back(), "您确认要对选择的1票运输单做清除接口错误操作吗？");
    EXPECT_TRUE(WaitUntilDone());
    // Checked after the page has gone quiet, so a request sent with a delay would still be caught.
    EXPECT_TRUE(fake.CallsTo("/api/clearTransportOrderIFError").empty());

    // 0008's error was raised under its own transport order id; 0003 has none, so its id goes.
    Tick(*page, {"YS202612170003", "YS202612170008"});
    Answer(1);
    page->OnCommandId(0, 33181);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/clearTransportOrderIFError").empty(); }, 10000));
    EXPECT_EQ(questions.back(), "您确认要对选择的2票运输单做清除接口错误操作吗？");
    // The row of 0008 has the id 71008, but its error carries 71108, and that is the id the
    // service must get. 0003 falls back on its row id 71003. The last check makes sure that 71008
    // is not sent beside 71108.
    const std::string sent = fake.CallsTo("/api/clearTransportOrderIFError").back().json;
    EXPECT_NE(sent.find(R"({"id":"71003"})"), std::string::npos) << sent;
    EXPECT_NE(sent.find(R"({"id":"71108"})"), std::string::npos) << sent;
    EXPECT_EQ(sent.find(R"("71008")"), std::string::npos) << sent;
    page->DestroyWindow();
}

TEST_F(TransportOrderListTest, DeleteSendsOnlyTheInvalidatedOrdersOfTheSelection)
{
    // The menu's 删除 needs the button's right: without it nothing is asked or sent.
    GrantAll({"rz_transport_order_delete"});
    auto plain = OpenList();
    Current(*plain, "YS202612170007");
    Answer(1);
    plain->OnCommandId(0, 32803);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fake.CallsTo("/api/deleteRZTransportOrder").empty());
    plain->DestroyWindow();
    // The first half expects no question, so its queued answer is still there and would otherwise
    // be taken by the delete below.
    platform::test::ClearModalScript();

    GrantAll();
    auto page = OpenList();
    Tick(*page, {"YS202612170001", "YS202612170007"});
    Answer(1);
    // Both orders are ticked and the button is enabled by 0007 alone. The command has to filter
    // again: 71007 is sent and the valid order 71001 is not, although it was ticked.
    page->OnCommandId(0, 1903);
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] { return !fake.CallsTo("/api/deleteRZTransportOrder").empty(); }, 10000));
    const std::string sent = fake.CallsTo("/api/deleteRZTransportOrder").back().json;
    EXPECT_NE(sent.find(R"("71007")"), std::string::npos) << sent;
    EXPECT_EQ(sent.find(R"("71001")"), std::string::npos) << sent;
    // One row leaves the list after the reply, from 16 to 15, without the test reloading the page.
    EXPECT_TRUE(platform::test::PumpUntil(
        [&] { return page->GetMainListControl()->GetItemCount() == kHeldOrders - 1; }, 10000));
    page->DestroyWindow();
}

// Each state command, from its button or its row-menu entry, posts the current order with its
// right; without the right nothing is asked, opened or sent. The stand-in keeps the states, so
// each case takes an order no earlier case has moved.
TEST_F(TransportOrderListTest, EachStateCommandPostsTheOrderOnlyWithItsRight)
{
    // From here on the harness notes the arrival dialog in opened, which lets the cases without
    // the right show that no dialog was reached.
    RecordDialogs({"CArrivedConfirmDlg"});
    unloadingPoints = {"Wenzhou"}; // chosen in the arrival dialog
    struct Case {
        int id;
        const char* right;
        const char* number;
        const char* path;
        const char* sent;
    };
    // 0005 is used twice, first to be unverified and then to have its arrival cancelled, so the
    // later case works on an order that is no longer verified. Keep that in mind when changing the
    // order of the cases.
    const Case cases[] = {
        {kCmdDepart, "rz_transport_order_depart", "YS202612170001", "/api/departRZTransportOrder", "71001"},
        {kCmdUndepart, "rz_transport_order_undepart", "YS202612170008", "/api/undepartRZTransportOrder",
         "71008"},
        {kCmdConfirmArrival, "rz_transport_order_arrived", "YS202612170003", "/api/arrivedRZTransportOrder",
         "71003"},
        {kCmdMenuConfirmArrival, "rz_transport_order_arrived", "YS202612170004",
         "/api/arrivedRZTransportOrder", "71004"},
        {kCmdVerify, "rz_transport_order_verify", "YS202612170002", "/api/verifyRZTransportOrder", "71002"},
        {kCmdUnverify, "rz_transport_order_unverify", "YS202612170005", "/api/unverifyRZTransportOrder",
         "71005"},
        {kCmdCancelArrival, "rz_transport_order_unarrived", "YS202612170005",
         "/api/unarrivedRZTransportOrder", "71005"},
        {32797, "rz_transport_order_unarrived", "YS202612170006", "/api/unarrivedRZTransportOrder", "71006"},
    };
    for (const Case& c : cases) {
        // The run without the right comes first on purpose. The granted run changes the order's
        // state at the service, and afterwards a missing request could be due to that state and
        // not to the right.
        for (const bool granted : {false, true}) {
            SCOPED_TRACE(std::to_string(c.id) + (granted ? " with its right" : " without its right"));
            GrantAll(granted ? std::vector<const char*>{} : std::vector<const char*>{c.right});
            auto page = OpenList();
            Current(*page, c.number);
            // Counted anew for each run because two cases can post to the same path, such as the
            // button and the menu entry for arrival. The expectation is one request more, not one
            // in total.
            const size_t before = fake.CallsTo(c.path).size();
            const size_t dialogs = opened.size();
            questions.clear();
            // The commands open different numbers of boxes, a question or a dialog and perhaps
            // both. Three answers are queued for whatever comes, and the unused ones are cleared
            // at the end of the run.
            for (int answers = 0; answers < 3; ++answers)
                Answer(1);
            page->OnCommandId(0, c.id);
            if (granted) {
                ASSERT_TRUE(platform::test::PumpUntil(
                    [&] { return fake.CallsTo(c.path).size() == before + 1; }, 10000));
                const std::string sent = fake.CallsTo(c.path).back().json;
                // The quotes around the id are part of the search, so 71001 can't be found inside
                // a longer number.
                EXPECT_NE(sent.find(std::string("\"") + c.sent + "\""), std::string::npos) << sent;
            } else {
                // There is no event to wait for when nothing should happen, so the page is left to
                // finish before the counts are compared.
                EXPECT_TRUE(WaitUntilDone());
                EXPECT_EQ(fake.CallsTo(c.path).size(), before);
                EXPECT_TRUE(questions.empty());
                EXPECT_EQ(opened.size(), dialogs);
            }
            platform::test::ClearModalScript();
            page->DestroyWindow();
        }
    }
}

TEST_F(TransportOrderListTest, TrackingPagesOpenOnTheWebHostForAPositiveOrderIdOnly)
{
    GrantAll();
    platform::SetShellLauncher(&RecordOpened);
    g_opened.clear();
    auto page = OpenList();
    Current(*page, "YS202612170003");
    page->OnCommandId(0, 33183);
    page->OnCommandId(0, 33184);
    // Asserted, not just expected, because the two lines below index into the list.
    ASSERT_EQ(g_opened.size(), 2u);
    EXPECT_EQ(g_opened[0], "https://www.tavo56.com/track/tracking.html?track_id=71003");
    EXPECT_EQ(g_opened[1], "https://www.tavo56.com/track/tracking.html?current=1&track_id=71003");
    // An id that is not a positive number, no current row or a host that is no web address
    // opens nothing.
    OrderOf(*page, "YS202612170003")->SetValue("id", "7&x=1");
    // The id "7&x=1" starts with a digit, so converting its leading number would give a positive
    // 7. It must be refused as a whole, or the rest would become a further parameter of the
    // address.
    page->OnCommandId(0, 33183);
    Current(*page, nullptr);
    page->OnCommandId(0, 33184);
    // 0001 has a proper id and is the current row again, so the host is the one thing left that
    // can stop the launch. The host is changed with the page open, which requires it to be looked
    // up when the command runs.
    Current(*page, "YS202612170001");
    env.webHost = "file:///etc";
    page->OnCommandId(0, 33183);
    // The count is still 2 from the first pair of commands, so one check covers the three refused
    // attempts.
    EXPECT_EQ(g_opened.size(), 2u);
    page->DestroyWindow();
}

TEST_F(TransportOrderListTest, TheInvoiceRecordOpensForViewingOnly)
{
    GrantAll();
    // This local list hides the harness's member of the same name inside the test.
    std::vector<DialogOpenArgs> opened;
    // The creator notes the arguments and returns null, so no dialog is built or shown and no
    // modal answer is needed.
    RegisterDialogCreator("CInvoiceOrderDlg",
                          [&opened](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              opened.push_back(args);
                              return nullptr;
                          });
    auto page = OpenList();
    Current(*page, "YS202612170004");
    const size_t calls = fake.Calls().size();
    page->OnCommandId(0, 33161);
    // The creator refers to a local variable, so it is removed before the test can end. It stands
    // ahead of the ASSERT because a failure there would return at once.
    RegisterDialogCreator("CInvoiceOrderDlg", {});
    ASSERT_EQ(opened.size(), 1u);
    // 3 is the mode the page must pass for viewing. The other checks pin the order's id and the
    // dialog's size.
    EXPECT_EQ(opened[0].mode, 3);
    EXPECT_EQ(opened[0].GetField("id"), "71004");
    EXPECT_EQ(opened[0].GetField("throuth"), "1");
    EXPECT_EQ(opened[0].width, 600);
    EXPECT_EQ(opened[0].height, 640);
    EXPECT_TRUE(WaitUntilDone());
    // The count from before the command is unchanged, so opening the record asks nothing of the
    // service by itself.
    EXPECT_EQ(fake.Calls().size(), calls);
    page->DestroyWindow();
}

TEST_F(TransportOrderListTest, AnOrderEventFormatsOnlyTheChangedRowOnLongLists)
{
    for (const int count : {10000, 100000}) {
        SCOPED_TRACE(count);
        // Replaces the service's answer for the query with generated rows. Without an id the whole
        // list is returned as loaded, and with an id just that row is returned, as working. The
        // changed state thus reveals that the row was queried again.
        fake.ServePath("/api/queryRZTransportOrder", [count](const CAPPParamItem& params) {
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* items = reply.AddArray("items");
            const std::string wanted = params.GetChildValue("id");
            for (int i = 0; i < count; ++i) {
                const std::string id = std::to_string(500000 + i);
                if (!wanted.empty() && wanted != id)
                    continue;
                CAPPParamItem* row = items->AddObject("item");
                row->AddChild("id", id);
                row->AddChild("number", "YS" + id);
                row->AddChild("transport_order_state", wanted.empty() ? "loaded" : "working");
            }
            // The total agrees with the number of rows in the same reply: count for the full
            // query, 1 for the query by id.
            reply.AddObject("sum")->AddChild("total_rows", std::to_string(wanted.empty() ? count : 1));
            return reply.ToJson();
        });
        auto page = std::make_unique<CRZTMSTransportOrderMgSubDlg>(&host);
        // Set before Create so that the first query already uses it and the whole list arrives as
        // one page.
        page->m_pageSize = count;
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 640);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == count; }, 120000));
        // Taken after loading, which formats rows itself. Only the growth from here on is
        // measured.
        const long long formatted = page->RowsFormatted();
        // A row from the middle of the list. For 10000 rows the id is 500000 + 5000 = 505000 and
        // the number YS505000.
        const std::string changed = std::to_string(500000 + count / 2);
        CAPPParamItem event;
        event.AddArray("items")->AddObject("item")->AddChild("id", changed);
        // The event carries the id and no new values, so the page has to fetch the row to learn
        // its state.
        page->DeliverDataEvent("rz_transport_order", 2, &event);
        // RowOfOrder fails the test on a miss, so polling with it also requires that the row stays
        // in the list while it is being refreshed.
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                return OrderOf(*page, ("YS" + changed).c_str())->GetValue("transport_order_state") ==
                       "working";
            },
            30000));
        // Exactly one row may be formatted, whatever the length of the list. Rebuilding the list
        // after an event would add 10000 or 100000 here.
        EXPECT_EQ(page->RowsFormatted() - formatted, 1);
        // The fetched row replaces the old one in place; it is neither added a second time nor
        // lost.
        EXPECT_EQ(page->GetMainListControl()->GetItemCount(), count);
        page->DestroyWindow();
    }
}

// Loaded goods: 920011-920013 on 71001 (loaded), 920021 on 71002 (loaded, owing its collect amounts),
// 920041 on 71004 (working).
TEST_F(TransportOrderListTest, LoadedWaybillsGoBackToTheWarehouseWithAQuestionOnlyForTwoOrMoreTicked)
{
    // Granted once for the whole loop, as the cases share one page.
    env.Grant("transport_order_relate_goods_delete");
    auto page = OpenList<CRZTMSTransportOrderGoodsMgSubDlg>(kLoadedGoods);
    struct Case {
        const char* name;
        std::vector<const char*> ticked; // none: the current row
        const char* current;
        const char* question; // none asked
        std::vector<const char*> sent;
    };
    // The cases use up rows of the same list, so their order and their ids belong together: 920012
    // goes first, then 920013, then 920011 with 920041. A new case must not pick a row that an
    // earlier one has sent.
    const Case cases[] = {
        {"the current row goes without a question", {}, "920012", nullptr, {"920012"}},
        {"one ticked row goes without a question", {"920013"}, nullptr, nullptr, {"920013"}},
        {"two ticked rows, in any state, after the question",
         {"920011", "920041"},
         nullptr,
         "您确认要把您选中的2条运单从车上返仓吗?",
         {"920011", "920041"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        questions.clear();
        if (c.current != nullptr)
            Current(*page, c.current, "id");
        else
            Tick(*page, c.ticked, "id");
        EXPECT_EQ(State(*page, 1903), "on");
        const size_t before = fake.CallsTo("/api/deleteRZTransportOrderRelateGoods").size();
        // In the two cases without a question this answer should stay unused. If a question did
        // open, it would be refused, no request would follow and the wait below would fail.
        Answer(2); // 否 to a question: the rows stay
        page->OnCommandId(0, 1903);
        // The case with a question runs the command twice: refused first, with the request count
        // unchanged, then accepted. The rows are still ticked for the second run.
        if (c.question != nullptr) {
            ASSERT_EQ(questions.size(), 1u);
            EXPECT_EQ(questions.back(), c.question);
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo("/api/deleteRZTransportOrderRelateGoods").size(), before);
            Answer(1);
            page->OnCommandId(0, 1903);
        }
        // Removes the refusal left over from a case that asked nothing, so it can't meet the
        // question of a later case.
        platform::test::ClearModalScript();
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return fake.CallsTo("/api/deleteRZTransportOrderRelateGoods").size() == before + 1; },
            10000));
        const std::string sent = fake.CallsTo("/api/deleteRZTransportOrderRelateGoods").back().json;
        for (const char* id : c.sent)
            EXPECT_NE(sent.find(std::string("\"") + id + "\""), std::string::npos) << sent;
        // The service's reply takes the sent rows off the list; the first two cases' rows went,
        // and the waybill never chosen stays.
        if (c.question == nullptr)
            continue;
        // Beside it only the morning truck's row, never ticked, is left.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl()->GetItemCount() == kLoadedGoods - 4; }, 10000));
        // Four rows were sent over the three cases, so 6 - 4 = 2 remain. The count alone could
        // hide a wrong row being removed, hence the search for 920021.
        CMyListCtrl* left = page->GetMainListControl();
        bool stays = false;
        for (int pos = 0; pos < left->GetItemCount(); ++pos)
            stays = stays || left->GetItemData(left->GetRowId(pos))->GetValue("id") == "920021";
        EXPECT_TRUE(stays);
    }
    page->DestroyWindow();

    // Without the right there is no 删除, and the command sends nothing.
    env.rights.children.clear();
    // A count of 0 is already met by a list that has no rows yet, so this call says nothing about
    // what the service returns. Just the missing button is checked here.
    auto plain = OpenList<CRZTMSTransportOrderGoodsMgSubDlg>(0);
    EXPECT_EQ(State(*plain, 1903), "absent");
    plain->DestroyWindow();
}

TEST_F(TransportOrderListTest, LoadedGoodsColumnsFollowTheProvinceOption)
{
    for (bool provinces : {false, true}) {
        SCOPED_TRACE(provinces);
        // Set before the page is opened, and a new page is opened for each value, so that the
        // columns are built under the option being tested.
        login->tOrderWithProvinceCityCounty = provinces;
        auto page = OpenList<CRZTMSTransportOrderGoodsMgSubDlg>(kLoadedGoods);
        const CControlItem* list = page->FindItem(CRZTMSTransportOrderGoodsMgSubDlg::kList);
        ASSERT_NE(list, nullptr);
        // The two groups of columns exclude each other: with the option on the province and county
        // columns exist and the stations don't, and the other way round. Comparing with the flag
        // checks both directions in one line.
        for (const char* place : {"consignor_province", "consignee_county"})
            EXPECT_EQ(list->FindItemSz(place) != nullptr, provinces) << place;
        for (const char* station : {"origin_station", "dest_station"})
            EXPECT_EQ(list->FindItemSz(station) != nullptr, !provinces) << station;
        EXPECT_NE(list->FindItemSz("t_number"), nullptr);
        page->DestroyWindow();
    }
}

TEST_F(TransportOrderListTest, ARejectSendsItsRemarkAsUtf8ForTheWorkingRowsOnly)
{
    auto page = OpenList<CRZTMSTransportOrderGoodsMgSubDlg>(kLoadedGoods);
    Tick(*page, {"920011", "920041"}, "id");
    // Cancelled at the remark: nothing goes.
    platform::test::PushModalAnswer(IDCANCEL);
    // The remark is asked for inside the command, so the queued cancel has been used up when this
    // returns.
    page->OnCommandId(0, 1384);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/transport/reject").empty());
    // The input box holds GBK text while the request carries UTF-8. The remark is converted for
    // the box here, and the unconverted bytes are looked for in the request below.
    const std::string remark = platform::Utf8ToGbkString(reinterpret_cast<const char*>(u8"外包装破损"));
    platform::test::PushModalAction([&remark](HWND box) {
        auto* prompt = dynamic_cast<CInputNameDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(prompt, nullptr);
        prompt->m_value = remark.c_str();
        prompt->EndDialog(IDOK);
    });
    page->OnCommandId(0, 1384);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/v1/transport/reject").empty(); }, 20000));
    const std::string sent = fake.CallsTo("/api/v1/transport/reject").back().json;
    // The key is searched together with the start of its value. A remark sent in GBK, or converted
    // twice, would have other bytes and not be found.
    EXPECT_NE(sent.find(std::string(R"("reject_remark":")") + reinterpret_cast<const char*>(u8"外包装破损")),
              std::string::npos)
        << sent;
    // Both rows were ticked, but 920011 is loaded and 920041 is working. The loaded one is dropped
    // silently while the working one is sent.
    EXPECT_NE(sent.find(R"("920041")"), std::string::npos) << sent;
    EXPECT_EQ(sent.find(R"("920011")"), std::string::npos) << sent;
    page->DestroyWindow();
}

// The row menu of a loaded waybill's collect and collected amounts, by what each amount owes;
// its write-off opens on the waybill, and closing one amount posts the waybill's id.
TEST_F(TransportOrderListTest, TheWriteOffMenuFollowsEachAmountAndActsOnTheWaybill)
{
    auto page = OpenList<CRZTMSTransportOrderGoodsMgSubDlg>(kLoadedGoods);
    // The pointer is kept for the whole test. The steps after the menu cases rely on it too, so
    // the page has to update this record in place when the service replies.
    CRZTable* row = page->GetMainListControl()->GetItemData(RowOfOrder(*page, "920011", "id"));
    ASSERT_NE(row, nullptr);
    struct Case {
        const char* name;
        std::map<const char*, const char*> values; // set on the row 920011 before the menu
        std::map<UINT, std::string> entries;       // "absent" for an entry not in the menu
    };
    // A closed amount swaps its entries. With collect at 350 and open, 32816 and 32800 can be
    // used; once closed, both disappear and 32988 takes their place. Closing the waybill itself
    // outranks the amount: with the same 350, 32816 is grey and 32800 is gone. A monthly amount of
    // 100 greys 32981, the entry that would reopen the collected amount.
    const Case cases[] = {
        {"nothing owed",
         {},
         {{32816, "grey"},
          {32800, "absent"},
          {32988, "absent"},
          {32842, "grey"},
          {32813, "absent"},
          {32981, "absent"}}},
        {"collect owed",
         {{"collect", "350"}},
         {{32816, "on"}, {32800, "on"}, {32988, "absent"}, {32842, "grey"}}},
        {"collect closed",
         {{"collect", "350"}, {"is_collect_closed", "1"}},
         {{32816, "absent"}, {32800, "absent"}, {32988, "on"}}},
        {"collected amount closed on a monthly waybill",
         {{"collection_fee", "80"}, {"is_collection_fee_closed", "1"}, {"monthly", "100"}},
         {{32842, "absent"}, {32813, "absent"}, {32981, "grey"}}},
        {"the waybill closed",
         {{"collect", "350"}, {"collection_fee", "80"}, {"is_closed", "1"}},
         {{32816, "grey"},
          {32800, "absent"},
          {32988, "absent"},
          {32842, "grey"},
          {32813, "absent"},
          {32981, "absent"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one record, so amounts and flags go back to "0" before a case sets its
        // own. Without this the 350 of one case would still be owed in the next.
        for (const char* field : {"collect", "collection_fee", "monthly"})
            row->SetValue(field, "0");
        for (const char* field : {"is_collect_closed", "is_collection_fee_closed", "is_closed"})
            row->SetValue(field, "0");
        for (const auto& [field, value] : c.values)
            row->SetValue(field, value);
        Current(*page, "920011", "id");
        CMenu menu;
        ASSERT_TRUE(page->BuildRowMenu(menu));
        CMenu* popup = menu.GetSubMenu(0);
        std::map<UINT, std::string> entries;
        for (UINT pos = 0; pos < popup->GetMenuItemCount(); ++pos) {
            const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
            if (id != 0)
                entries[id] = (popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) ? "grey" : "on";
        }
        // A missing id reads as "absent", so entries that must not be in the menu are checked in
        // the same loop as the greyed ones.
        for (const auto& [id, state] : c.entries)
            EXPECT_EQ(entries.count(id) ? entries.at(id) : "absent", state) << id;
        menu.DestroyMenu();
    }

    // The write-off of the collect amount is the waybill's, under the login branch; the service
    // holds the waybill with its collect amount open and its collection closed.
    row->SetValue("is_closed", "0");
    row->SetValue("is_collect_closed", "0");
    row->SetValue("collect", "350");
    // The service's record is set to match the values in the row. The collected amount is stored
    // as closed because the last part of the test reopens it.
    CAPPParamItem waybill;
    for (const auto& [field, value] :
         {std::pair{"collect", "350"}, std::pair{"is_collect_closed", "0"}, std::pair{"collection_fee", "80"},
          std::pair{"is_collection_fee_closed", "1"}})
        waybill.AddChild(field, value);
    // 61311 is the waybill that the goods row 920011 stands for. The two ids are kept apart
    // through the rest of the test.
    ASSERT_TRUE(fake.RecordStore().Update(kWaybillRecords, "61311", waybill));
    Current(*page, "920011", "id");
    std::vector<DialogOpenArgs> opened;
    // As no dialog is built, the arguments are all that comes of the command. The creator is taken
    // out again before the checks, since it refers to the local list.
    RegisterDialogCreator("CRZFinanceVerificationDlg",
                          [&opened](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              opened.push_back(args);
                              return nullptr;
                          });
    page->OnCommandId(0, 32816);
    RegisterDialogCreator("CRZFinanceVerificationDlg", {});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].GetField("table_name"), "RZ_SHIPPING_ORDER");
    EXPECT_EQ(opened[0].GetField("fee_type"), "collect");
    // The order is named by the waybill's id, not by the 920011 of the row the menu was opened on.
    EXPECT_EQ(opened[0].GetField("order_id"), "61311");
    EXPECT_EQ(opened[0].GetField("department_id"), env.GetLoginDepartmentId());

    // 到付结清 takes a remark and posts the waybill's collect amount, the remark as UTF-8.
    const std::string remark = platform::Utf8ToGbkString(reinterpret_cast<const char*>(u8"司机已交款"));
    platform::test::PushModalAction([&remark](HWND box) {
        auto* prompt = dynamic_cast<CInputNameDlg*>(CWnd::FromHandle(box));
        ASSERT_NE(prompt, nullptr);
        prompt->m_value = remark.c_str();
        prompt->EndDialog(IDOK);
    });
    page->OnCommandId(0, 32800);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/closeFee").empty(); }, 20000));
    const std::string sent = fake.CallsTo("/api/closeFee").back().json;
    // The parts are searched one by one, so the order of the fields in the request doesn't matter.
    for (const std::string& part :
         {std::string(R"("fee_type":"collect")"), std::string(R"("id":"61311")"),
          std::string(R"("table_name":"RZ_SHIPPING_ORDER")"),
          std::string(R"("closed_remark":")") + reinterpret_cast<const char*>(u8"司机已交款")})
        EXPECT_NE(sent.find(part), std::string::npos) << part << " not in " << sent;
    // Posting the id of the goods row as well would aim at the wrong record, so it must not occur
    // anywhere in the request.
    EXPECT_EQ(sent.find("920011"), std::string::npos) << sent;
    // The reply names the waybill: the row loaded with it shows the amount settled, and no row
    // is added for the waybill's id.
    ASSERT_TRUE(platform::test::PumpUntil([&] { return row->GetValue("is_collect_closed") == "1"; }, 10000));
    EXPECT_EQ(page->GetMainListControl()->GetItemCount(), kLoadedGoods);
    // The reply is keyed by 61311, and copying it whole into the row would overwrite this id. The
    // row has to take over the values and keep its own id.
    EXPECT_EQ(row->GetValue("id"), "920011");

    // 取消代收货款结清 asks first; 否 sends nothing.
    row->SetValue("collection_fee", "80");
    // Changed in the record and not by a reload, to put the row into the state in which 32981
    // applies.
    row->SetValue("is_collection_fee_closed", "1");
    Answer(2);
    page->OnCommandId(0, 32981);
    // This is the first question of the whole test. The remark box before it is another dialog
    // class and was answered by its own action, so it left no entry.
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/uncloseFee").empty());
    Answer(1);
    page->OnCommandId(0, 32981);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/uncloseFee").empty(); }, 10000));
    const std::string reopened = fake.CallsTo("/api/uncloseFee").back().json;
    EXPECT_NE(reopened.find(R"("fee_type":"collection_fee")"), std::string::npos) << reopened;
    EXPECT_NE(reopened.find(R"("id":"61311")"), std::string::npos) << reopened;
    page->DestroyWindow();
}

// 放空, 取消放空 and 取消拒收, from their commands or row-menu entries, post only the ticked waybills
// in the state each undoes or takes.
TEST_F(TransportOrderListTest, EachTransportStateActionPostsOnlyTheWaybillsInItsState)
{
    auto page = OpenList<CRZTMSTransportOrderGoodsMgSubDlg>(kLoadedGoods);
    // The ids come in pairs, a command and its menu entry, that post to the same path and take the
    // same state.
    const struct {
        int id;
        const char* state; // the state of the waybill it takes
        const char* path;
    } cases[] = {
        {kCmdRunEmpty, "working", "/api/v1/transport/cancel"},
        {33071, "working", "/api/v1/transport/cancel"},
        {kCmdCancelRunEmpty, "cancelled", "/api/v1/transport/uncancel"},
        {33072, "cancelled", "/api/v1/transport/uncancel"},
        {kCmdUnreject, "rejected", "/api/v1/transport/unreject"},
        {33070, "rejected", "/api/v1/transport/unreject"},
    };
    CMyListCtrl* grid = page->GetMainListControl();
    // Both records are fetched once and used in each round, so they have to stay in the list while
    // the replies come in.
    CRZTable* taken = grid->GetItemData(RowOfOrder(*page, "920011", "id"));
    CRZTable* left = grid->GetItemData(RowOfOrder(*page, "920012", "id"));
    ASSERT_TRUE(taken && left);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The state is written into the list's record and not to the service, so the command has
        // to choose by what the row holds. It is set again in each round because a reply may have
        // changed it.
        taken->SetValue("transport_order_state", c.state);
        // The second row needs a state the action does not take. That is "working" for the
        // cancelled and rejected cases, but where "working" is the state wanted it becomes
        // "arrived".
        left->SetValue("transport_order_state", std::string(c.state) == "working" ? "arrived" : "working");
        Tick(*page, {"920011", "920012"}, "id");
        const size_t before = fake.CallsTo(c.path).size();
        page->OnCommandId(0, c.id);
        ASSERT_TRUE(
            platform::test::PumpUntil([&] { return fake.CallsTo(c.path).size() == before + 1; }, 10000));
        const std::string sent = fake.CallsTo(c.path).back().json;
        EXPECT_NE(sent.find(R"("920011")"), std::string::npos) << sent;
        // 920012 was ticked together with the other row, so its absence shows that the command
        // filters by state and doesn't send the ticked rows as they are.
        EXPECT_EQ(sent.find(R"("920012")"), std::string::npos) << sent;
    }
    page->DestroyWindow();
}

} // namespace
