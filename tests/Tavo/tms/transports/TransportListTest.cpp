// 运输管理 against the fake service's sample transports: the buttons by the acting rows' states,
// commands and menu entries held to their buttons' rights however they come, the row menu's
// own rules, and the editor, expense-entry and expense-list openers.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/tms/transports/RZTMSTransportMgSubDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{

// Runs the real transport list page against the fake service and checks what it offers and what it
// lets through. SetUp grants the rights below before a page opens, and a test of missing rights
// clears them and grants its own set. Choose sets up the ticked rows and the current row, then has
// the page work out its buttons. EnabledButtons and MenuOffered read the result, and direct calls
// of OnCommandId stand for keys, menu entries and posted commands. Dialog creators registered by a
// test record the arguments instead of showing the real dialogs.
constexpr const char* kTransportListRights[] = {
    "transport_new", "transport_invalid", "transport_delete",    "transport_depart", "transport_undepart",
    "track_new",     "transport_arrived", "transport_unarrived", "transport_verify", "transport_unverify"};

// EnabledButtons reports in this order, and the tests compare whole vectors, so the expected lists
// must keep the same order.
constexpr int kTransportButtons[] = {1900, 1450, 1903, 1451, 1452, 1910, 1921, 1922, 1548, 1544};

// Fixture for the transport list page. It works on the base's own environment, so tests change
// rights through env.
class TransportListTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        for (const char* right : kTransportListRights)
            env.Grant(right);
    }
    void TearDown() override
    {
        // The tests register lambdas that capture their local vectors by reference. They must be
        // replaced with empty creators here, because those vectors are gone once the test body has
        // ended.
        for (const char* name :
             {"CRZTMSTransportDlg", "CRZTMSTransportExpenseInputDlg", "CRZTMSTransportExpenseMgSubDlg"})
            RegisterDialogCreator(name, {});
        TOrderPageTest::TearDown();
    }
    std::unique_ptr<CRZTMSTransportMgSubDlg> OpenList()
    {
        auto page = std::make_unique<CRZTMSTransportMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 640);
        // Ends at exactly eight rows, the number of sample transports. The wait after it covers
        // the remaining queries, so that a test counting calls later does not see late ones from
        // the opening.
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 8; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Gives the row id of a transport, which SetCheck takes directly and SetCurSel needs turned
    // into a row index. If the id is not found, the test is marked as failed and 0 comes back.
    static int RowOfTransport(CRZTMSTransportMgSubDlg& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (const CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("id") == id)
                return rowId;
        }
        ADD_FAILURE() << "no transport " << id;
        return 0;
    }
    // Sets ticks and current row independently, since the page treats them differently: ticked
    // rows act if there are any, otherwise the current row does. A null current means that no row
    // is current.
    static void Choose(CRZTMSTransportMgSubDlg& page, const std::vector<const char*>& ticked,
                       const char* current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        // Several cases run on one page, so the ticks of the previous case must be removed first.
        grid->UncheckAll();
        grid->SetCurSel(current != nullptr ? grid->GetRowIndex(RowOfTransport(page, current)) : -1);
        for (const char* id : ticked)
            grid->SetCheck(RowOfTransport(page, id), 0, 1);
        // Pending selection and tick notices are handled first; the direct update then makes sure
        // that the buttons match the final choice.
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // A button that was not built counts the same as a disabled one here. Tests that need the
    // difference look for the item itself.
    static std::vector<int> EnabledButtons(CRZTMSTransportMgSubDlg& page)
    {
        std::vector<int> on;
        for (const int id : kTransportButtons) {
            const CControlItem* button = page.FindItemById(id);
            if (button != nullptr && button->window != nullptr && button->window->IsWindowEnabled())
                on.push_back(id);
        }
        return on;
    }
    // Builds the row menu without showing it and maps each command id to whether it can be chosen.
    // Callers read the map with at(), which throws for an unknown id, so an entry must be present
    // even when it is greyed.
    static std::map<UINT, bool> MenuOffered(CRZTMSTransportMgSubDlg& page)
    {
        std::map<UINT, bool> offered;
        CMenu menu;
        if (!page.BuildRowMenu(menu))
            return offered;
        // The entries are in the first submenu; the outer menu only holds it.
        CMenu* popup = menu.GetSubMenu(0);
        for (UINT pos = 0; popup != nullptr && pos < popup->GetMenuItemCount(); ++pos) {
            const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
            // Separators have id 0 and are left out.
            if (id != 0)
                offered[id] = (popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) == 0;
        }
        menu.DestroyMenu();
        return offered;
    }
};

TEST_F(TransportListTest, ButtonsFollowTheEffectiveStatesOfTheActingRows)
{
    auto page = OpenList();
    struct Case {
        const char* what;
        std::vector<const char*> ticked; // none: the current row stands in
        const char* current;             // null: no current row
        std::vector<int> on;
    };
    // A button is on as soon as one acting row suits it. With 86102 and 86103 ticked, one verified
    // and one not, both 1548 and 1544 are on. With 86104 ticked over 86101 only the ticked row
    // counts, so 1450 and 1451 stay off although 86101 alone would enable them.
    const Case cases[] = {
        {"nothing chosen", {}, nullptr, {1900}},
        {"one loaded, unverified", {}, "86101", {1900, 1450, 1451, 1910, 1548}},
        // Invalidated on its way: it counts as invalid only.
        {"working but invalidated", {}, "86106", {1900, 1903, 1910, 1548}},
        {"two working, one verified",
         {"86102", "86103"},
         nullptr,
         {1900, 1450, 1452, 1910, 1921, 1548, 1544}},
        {"arrived, verified and not", {"86104", "86105"}, nullptr, {1900, 1910, 1922, 1548, 1544}},
        // Ticked rows decide; the current row plays no part.
        {"ticks over the current row", {"86104"}, "86101", {1900, 1910, 1922, 1544}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(*page, c.ticked, c.current);
        // The whole list is compared, so a button that is on without reason fails the case just as
        // a missing one does.
        EXPECT_EQ(EnabledButtons(*page), c.on);
    }
}

TEST_F(TransportListTest, ACommandWithoutItsRightIsRefusedHoweverItComes)
{
    // The rights are built again without departing and verifying, and before the page opens, since
    // its buttons depend on them.
    env.rights.children.clear();
    for (const char* right : kTransportListRights) {
        // Converted to std::string so that the texts are compared and not the pointers.
        if (std::string(right) != "transport_depart" && std::string(right) != "transport_verify")
            env.Grant(right);
    }
    auto page = OpenList();
    EXPECT_EQ(page->FindItemById(kCmdDepart), nullptr);
    EXPECT_EQ(page->FindItemById(kCmdVerify), nullptr);
    Choose(*page, {}, "86101");
    const std::map<UINT, bool> offered = MenuOffered(*page);
    // Unlike the buttons, which are missing altogether, the menu entries remain and are greyed.
    EXPECT_FALSE(offered.at(33068));
    EXPECT_FALSE(offered.at(32929));
    // An entry that is still offered shows that the grey above comes from the missing rights and
    // not from an unsuitable row.
    EXPECT_TRUE(offered.at(33069));
    // As keys, menu entries or posted commands would bring them.
    platform::test::PushModalAnswer(IDOK);
    // Both ways to each action: 1451 and 33068 for departing, 1548 and 32929 for verifying.
    for (const int id : {1451, 33068, 1548, 32929})
        page->OnCommandId(0, id);
    // Refused commands ask nothing, so the prepared answer is still there and has to be taken out.
    platform::test::ClearModalScript();
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/v1/transport/depart").empty());
    EXPECT_TRUE(fake.CallsTo("/api/v1/transport/verify").empty());
}

TEST_F(TransportListTest, TheRowMenuOffersInvalidationAndVerificationByTheRows)
{
    auto page = OpenList();
    struct Case {
        const char* what;
        std::vector<const char*> ticked;
        const char* current;
        // Whether entries 32778, 32929 and 32930 can be chosen, in this order.
        bool invalidate, verify, unverify;
    };
    // An invalidated transport can still be verified but not invalidated again. In the mixed case
    // the current 86101 alone would not offer 32930, so that entry comes from the ticked verified
    // row.
    const Case cases[] = {
        {"loaded, unverified", {}, "86101", true, true, false},
        {"arrived, verified", {}, "86104", false, false, true},
        {"invalidated", {}, "86106", false, true, false},
        {"mixed ticks, current loaded", {"86102", "86103"}, "86101", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(*page, c.ticked, c.current);
        const std::map<UINT, bool> offered = MenuOffered(*page);
        EXPECT_EQ(offered.at(32778), c.invalidate);
        EXPECT_EQ(offered.at(32929), c.verify);
        EXPECT_EQ(offered.at(32930), c.unverify);
        // These two entries stay available in all four cases, whatever the state of the rows.
        EXPECT_TRUE(offered.at(33098));
        EXPECT_TRUE(offered.at(32775));
    }
}

TEST_F(TransportListTest, CancellingArrivalOfTickedRowsAsksAboutAndSendsTheArrivedOnes)
{
    auto page = OpenList();
    // Two arrived transports and one still on its way. The last must be left out both of the
    // number in the question and of the request.
    Choose(*page, {"86104", "86105", "86102"}, nullptr);
    // Queued before the command, because the question is asked and answered inside OnCommandId.
    AnswerQuestion(true);
    page->OnCommandId(0, 1922);
    ASSERT_TRUE(AwaitPost("/api/v1/transport/unarrived"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], std::string("您确认要对选择的2票做【取消到货】操作吗？"));
    const SentItems sent = ItemsSentTo("/api/v1/transport/unarrived");
    ASSERT_EQ(sent.size(), 2u);
    // The fields of a sent item are "name=value" texts. Either arrived id is accepted for an item,
    // so the order in which the rows are sent does not matter.
    for (const auto& fields : sent) {
        const bool arrived = std::find(fields.begin(), fields.end(), "id=86104") != fields.end() ||
                             std::find(fields.begin(), fields.end(), "id=86105") != fields.end();
        EXPECT_TRUE(arrived);
    }
}

TEST_F(TransportListTest, NewViewAndExpenseEntryOpenTheirDialogsForTheRightTransport)
{
    std::vector<DialogOpenArgs> editors;
    std::vector<DialogOpenArgs> claims;
    // This creator hands back a recording editor, so the command finds a dialog to open. The one
    // for expense entry returns null: its arguments are kept, and nothing opens.
    RegisterDialogCreator("CRZTMSTransportDlg",
                          [&](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              editors.push_back(args);
                              return std::make_unique<CRecordingEditor>();
                          });
    RegisterDialogCreator("CRZTMSTransportExpenseInputDlg",
                          [&](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              claims.push_back(args);
                              return nullptr;
                          });
    auto page = OpenList();
    // Nothing opens without a current row.
    Choose(*page, {}, nullptr);
    page->OnCommandId(0, 33098);
    page->OnCommandId(0, 32775);
    EXPECT_TRUE(claims.empty());
    EXPECT_TRUE(editors.empty());

    // There is still no current row at this point, and a new transport can be opened all the same.
    page->OnCommandId(0, 1900);
    ASSERT_EQ(editors.size(), 1u);
    EXPECT_TRUE(editors[0].newRecord);
    EXPECT_EQ(editors[0].GetField("t_t"), "m");

    Choose(*page, {}, "86102");
    page->OnCommandId(0, 32775);
    ASSERT_EQ(editors.size(), 2u);
    EXPECT_FALSE(editors[1].newRecord);
    // The id passed is that of the transport, while newRecord is true because the claim itself is
    // new.
    page->OnCommandId(0, 33098);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].GetField("id"), "86102");
    EXPECT_TRUE(claims[0].newRecord);
    // No query follows the expense entry.
    const size_t queries = fake.CallsTo("/api/v1/transport/query").size();
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(fake.CallsTo("/api/v1/transport/query").size(), queries);
}

TEST_F(TransportListTest, ViewingClaimsOpensTheClaimsListOfTheCurrentTransportUnderItsRight)
{
    std::vector<DialogOpenArgs> lists;
    RegisterDialogCreator("CRZTMSTransportExpenseMgSubDlg",
                          [&](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
                              lists.push_back(args);
                              return nullptr;
                          });
    struct Case {
        const char* what;
        bool right;
        const char* current;
        bool offered;
        const char* opened; // the transport id handed, null when nothing opens
        const char* number;
    };
    // The menu entry follows the right alone, so it is offered even without a current row; the
    // command then looks at the row itself and opens nothing. The last case has a current row but
    // no right, so the entry is grey and the command is refused.
    const Case cases[] = {
        {"no current row", true, nullptr, true, nullptr, nullptr},
        {"a running transport", true, "86102", true, "86102", "YS2612180002"},
        {"an invalidated one still has its claims", true, "86106", true, "86106", "YS2612160006"},
        {"without the claims list's right", false, "86105", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same base rights, so that transport_expense_mg from an earlier
        // case does not carry over. The page is opened after this and sees the case's set.
        env.rights.children.clear();
        for (const char* right : kTransportListRights)
            env.Grant(right);
        if (c.right)
            env.Grant("transport_expense_mg");
        lists.clear();
        auto page = OpenList();
        Choose(*page, {}, c.current);
        EXPECT_EQ(MenuOffered(*page).at(33099), c.offered);
        page->OnCommandId(0, 33099);
        if (c.opened == nullptr) {
            EXPECT_TRUE(lists.empty());
            // Cases that open nothing end here, since the checks below need a recorded dialog.
            continue;
        }
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].GetField("transport_id"), c.opened);
        EXPECT_EQ(lists[0].GetField("t_number"), c.number);
        // The list belongs to the page it was opened from, not to the host window.
        EXPECT_EQ(lists[0].owner, page.get());
        EXPECT_FALSE(lists[0].newRecord);
    }
}

} // namespace
