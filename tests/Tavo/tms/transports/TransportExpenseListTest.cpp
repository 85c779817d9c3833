// 费用报销 against the fake service's sample claims: the buttons by right and by the acting
// claims' flags, verification asking first and taking only the claims it may, a delete taking
// only the invalidated claims, the query without a query type, the row menu's closing
// entries by the claim, and the list opened over one transport's claims.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/tms/transports/RZTMSTransportExpenseMgSubDlg.h"
#include "platform/windows/Menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace
{

// Opens the claims list over the fake service's five sample claims and drives it by command id, as
// its buttons would. A test picks claims by ticks or by the current row, queues the answer to a
// coming question or dialog, issues the command, then compares what was asked and what reached the
// service. Rights are granted before the page is created, because they decide which buttons exist.
// The last test opens the list through its opener instead, narrowed to one transport.
constexpr const char* kClaimListRights[] = {"transport_expense_mg",       "transport_expense_invalid",
                                            "transport_expense_delete",   "transport_expense_verify",
                                            "transport_expense_unverify", "transport_expense_verification",
                                            "transport_expense_close"};

// Enabled reports in this order and the expected lists are compared as sequences, so they must be
// written in the same order.
constexpr int kClaimButtonIds[] = {1450, 1903, 1548, 1544, 1528, 1501};

class TransportExpenseListTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        for (const char* right : kClaimListRights)
            env.Grant(right);
    }
    // Puts an empty creator in place for the two write-off dialogs, the names one test passes to
    // RecordDialogs. It runs after every test, including those that end early.
    void TearDown() override
    {
        for (const char* name :
             {"CRZTMSFinanceTransportExpenseBatchVerificationDlg", "CRZFinanceVerificationDlg"})
            RegisterDialogCreator(name, {});
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    // Five rows mean that the opening query has been answered with all the sample claims; the row
    // lookups below depend on it. The second wait lets the remaining requests finish, so their
    // calls are already recorded when a test starts counting.
    std::unique_ptr<CRZTMSTransportExpenseMgSubDlg> OpenClaims()
    {
        auto page = std::make_unique<CRZTMSTransportExpenseMgSubDlg>(&host);
        EXPECT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 640);
        EXPECT_TRUE(platform::test::PumpUntil(
            [&] { return page->GetMainListControl() && page->GetMainListControl()->GetItemCount() == 5; },
            10000));
        EXPECT_TRUE(WaitUntilDone());
        return page;
    }
    // Finds a claim by its id and not by position, so the tests do not depend on the order of the
    // rows. A miss is recorded as a failure and returns 0.
    static int RowOfClaim(CRZTMSTransportExpenseMgSubDlg& page, const char* id)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        for (int pos = 0; grid && pos < grid->GetItemCount(); ++pos) {
            const int rowId = grid->GetRowId(pos);
            if (const CRZTable* record = grid->GetItemData(rowId); record && record->GetValue("id") == id)
                return rowId;
        }
        ADD_FAILURE() << "no claim " << id;
        return 0;
    }
    // Replaces the whole selection, which lets one page serve several cases in turn. The current
    // row is set by position, with -1 for none, while ticks are set by row id. Events are
    // processed before the buttons are refreshed, so the refresh sees the new selection.
    static void Choose(CRZTMSTransportExpenseMgSubDlg& page, const std::vector<const char*>& ticked,
                       const char* current)
    {
        CMyListCtrl* grid = page.GetMainListControl();
        grid->UncheckAll();
        grid->SetCurSel(current != nullptr ? grid->GetRowIndex(RowOfClaim(page, current)) : -1);
        for (const char* id : ticked)
            grid->SetCheck(RowOfClaim(page, id), 0, 1);
        platform::test::ProcessEvents();
        page.UpdateButtons();
    }
    // A button that was never created is left out just like a disabled one; a test that must tell
    // the two apart asks FindItemById itself.
    static std::vector<int> Enabled(CRZTMSTransportExpenseMgSubDlg& page)
    {
        std::vector<int> on;
        for (const int id : kClaimButtonIds) {
            const CControlItem* button = page.FindItemById(id);
            if (button != nullptr && button->window != nullptr && button->window->IsWindowEnabled())
                on.push_back(id);
        }
        return on;
    }
    std::vector<std::string> SentIds(const char* path)
    {
        std::vector<std::string> ids;
        for (const auto& fields : ItemsSentTo(path)) {
            for (const std::string& field : fields) {
                // Matches only at the start of the field: "id=88105" gives "88105", while
                // "transport_id=86102" is passed over.
                if (field.rfind("id=", 0) == 0)
                    ids.push_back(field.substr(3));
            }
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }
};

// The acting claims are the ticked ones or, without ticks, the current one. With an open and a
// verified claim ticked, both 1548 and 1544 are on, as each has a claim to work on, while 1501 is
// off because no row is current. A closed claim can still be verified but no longer written off
// one by one.
TEST_F(TransportExpenseListTest, ButtonsFollowTheActingClaims)
{
    auto page = OpenClaims();
    struct Case {
        const char* what;
        std::vector<const char*> ticked;
        const char* current;
        std::vector<int> on;
    };
    // 88101 open, 88102 verified, 88103 closed, 88104 invalidated, 88105 open.
    const Case cases[] = {
        {"nothing chosen", {}, nullptr, {1450, 1528}},
        {"an open claim", {}, "88101", {1450, 1548, 1528, 1501}},
        {"a verified claim", {}, "88102", {1450, 1544, 1528, 1501}},
        {"a closed claim", {}, "88103", {1450, 1548, 1528}},
        {"an invalidated claim", {}, "88104", {1450, 1903, 1528}},
        {"ticked open and verified", {"88101", "88102"}, nullptr, {1450, 1548, 1544, 1528}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(*page, c.ticked, c.current);
        std::vector<int> on = Enabled(*page);
        // 删除 over ticked rows is the list base's to decide; it is not part of this table.
        if (!c.ticked.empty())
            on.erase(std::remove(on.begin(), on.end(), 1903), on.end());
        EXPECT_EQ(on, c.on);
    }
}

// Rights are cut down before the page opens, and the five buttons are then expected to be absent,
// not merely disabled.
TEST_F(TransportExpenseListTest, WithoutTheWriteOffRightThereIsNoWriteOffAndCommandsAreRefused)
{
    env.rights.children.clear();
    env.Grant("transport_expense_mg");
    env.Grant("transport_expense_invalid");
    auto page = OpenClaims();
    for (const int id : {1903, 1548, 1544, 1528, 1501})
        EXPECT_EQ(page->FindItemById(id), nullptr) << id;
    EXPECT_NE(page->FindItemById(kCmdInvalidate), nullptr);
    // 88101 is open and could be verified by someone with the right, so a silent 1548 comes from
    // the right and not from the claim's state. Calling OnCommandId directly bypasses the missing
    // button and shows that the command checks for itself.
    Choose(*page, {}, "88101");
    for (const int id : {1548, 1544, 1903})
        page->OnCommandId(0, id);
    EXPECT_TRUE(WaitUntilDone());
    // A refusal has to come before the question, not after a Yes.
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fake.CallsTo("/api/verifyTransportExpense").empty());
}

TEST_F(TransportExpenseListTest, VerificationAsksAndTakesOnlyTheClaimsItMay)
{
    auto page = OpenClaims();
    // Without ticks 审核 takes the current claim.
    Choose(*page, {}, "88105");
    // The answer is queued first, because the question is put while the command runs.
    AnswerQuestion(true);
    page->OnCommandId(0, 1548);
    ASSERT_TRUE(AwaitPost("/api/verifyTransportExpense"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "您确认要【审核】所选的1条记录吗？");
    EXPECT_EQ(SentIds("/api/verifyTransportExpense"), (std::vector<std::string>{"88105"}));

    // Ticked: the verified claim is not verified again, the open one is.
    Choose(*page, {"88101", "88102"}, nullptr);
    AnswerQuestion(true);
    page->OnCommandId(0, 1548);
    // The count of 2 matters: the first post is already recorded, and waiting for just one would
    // return at once.
    ASSERT_TRUE(AwaitPost("/api/verifyTransportExpense", 2));
    ASSERT_EQ(questions.size(), 2u);
    // Two claims are ticked but the question says 1, so the number is taken after the claims that
    // cannot be verified are dropped.
    EXPECT_EQ(questions[1], "您确认要【审核】所选的1条记录吗？");
    const auto calls = fake.CallsTo("/api/verifyTransportExpense");
    // Only the last call's body is searched, since the same path already holds the first
    // verification.
    EXPECT_NE(calls.back().json.find(R"("id":"88101")"), std::string::npos) << calls.back().json;
    EXPECT_EQ(calls.back().json.find(R"("id":"88102")"), std::string::npos) << calls.back().json;

    // A No sends nothing.
    Choose(*page, {}, "88102");
    AnswerQuestion(false);
    page->OnCommandId(0, 1544);
    EXPECT_TRUE(WaitUntilDone());
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[2], "您确认要【取消审核】所选的1条记录吗？");
    EXPECT_TRUE(fake.CallsTo("/api/unverifyTransportExpense").empty());
}

// 88104 is invalidated and 88105 is open. Both are ticked, and the open one must be left out of
// the request without stopping the other's deletion.
TEST_F(TransportExpenseListTest, ADeleteOverTickedClaimsTakesOnlyTheInvalidatedOnes)
{
    auto page = OpenClaims();
    Choose(*page, {"88104", "88105"}, nullptr);
    AnswerQuestion(true);
    page->OnCommandId(0, 1903);
    ASSERT_TRUE(AwaitPost("/api/deleteTransportExpense"));
    EXPECT_EQ(SentIds("/api/deleteTransportExpense"), (std::vector<std::string>{"88104"}));
}

TEST_F(TransportExpenseListTest, TheQueryCarriesTheBarAndNoQueryType)
{
    auto page = OpenClaims();
    const auto calls = fake.CallsTo("/api/queryTransportExpense");
    ASSERT_FALSE(calls.empty());
    // The first call is the query the page sends by itself on opening, with the bar still at its
    // initial values.
    EXPECT_EQ(calls.front().json.find("rz_query_type"), std::string::npos) << calls.front().json;
    EXPECT_NE(calls.front().json.find(R"("rz_start_date")"), std::string::npos) << calls.front().json;
    // 全部 of the validity filter asks for every claim.
    EXPECT_EQ(calls.front().json.find("is_invalid"), std::string::npos) << calls.front().json;
    // The fee types and the claimants are asked for at opening.
    EXPECT_FALSE(fake.CallsTo("/api/queryFeeItem").empty());
    EXPECT_FALSE(fake.CallsTo("/api/queryEmployee").empty());
}

TEST_F(TransportExpenseListTest, QueryFieldsKeepTheirFrameAndRightCaptionsWhenLaidOutAgain)
{
    auto page = OpenClaims();
    const CControlItem* bar = page->FindItem(page->m_queryContainerName);
    ASSERT_NE(bar, nullptr);
    // The page opens 1500 wide, so going to 1340 first makes both passes a real change of size;
    // Windows sends no size message for an unchanged one.
    for (const int width : {1340, 1500}) {
        page->MoveWindow(0, 0, width, 640);
        for (const char* name : {"fee_type", "claimant", "is_invalid"}) {
            const CControlItem* field = bar->FindItemSz(name);
            ASSERT_NE(field, nullptr) << name;
            EXPECT_NE(field->fmt & kFmtFramed, 0u) << name << " at " << width;
            // Compared with the whole mask rather than with zero, so the check holds even if the
            // alignment takes more than one bit.
            EXPECT_EQ(field->namealign & kAlignRight, kAlignRight) << name << " at " << width;
        }
    }
    page->DestroyWindow();
}

// The dialogs are replaced by recorders, so the test sees which one was asked for and with which
// arguments. 1501 works on the current claim and passes its id as order_id; 1528 opens the batch
// dialog.
TEST_F(TransportExpenseListTest, WriteOffOpensForTheCurrentClaimsAmountAndTheBatchForTheTable)
{
    RecordDialogs({"CRZFinanceVerificationDlg", "CRZTMSFinanceTransportExpenseBatchVerificationDlg"});
    auto page = OpenClaims();
    Choose(*page, {}, "88105");
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnCommandId(0, 1501);
    // Stops the test unless exactly one dialog was recorded, which the reads of opened[0] rely on.
    ASSERT_EQ(OpenedNames(), (std::vector<std::string>{"CRZFinanceVerificationDlg"}));
    EXPECT_EQ(opened[0].args.GetField("table_name"), "RZ_TRANSPORT_EXPENSE");
    EXPECT_EQ(opened[0].args.GetField("fee_type"), "amount");
    EXPECT_EQ(opened[0].args.GetField("order_id"), "88105");
    platform::test::PushModalAnswer(IDCANCEL);
    page->OnCommandId(0, 1528);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].name, "CRZTMSFinanceTransportExpenseBatchVerificationDlg");
}

TEST_F(TransportExpenseListTest, TheRowMenuClosesOnlyWhatTheClaimAllows)
{
    auto page = OpenClaims();
    struct Case {
        const char* claim;
        bool close, reopen;
    };
    const Case cases[] = {{"88103", false, true}, {"88101", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claim);
        Choose(*page, {}, c.claim);
        CMenu menu;
        // The menu is built without being shown, so its entries can be read with no one to dismiss
        // it.
        ASSERT_TRUE(page->MakeVerifyMenu(menu));
        CMenu* popup = menu.GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        std::map<std::string, bool> offered;
        for (UINT pos = 0; pos < popup->GetMenuItemCount(); ++pos) {
            CString text;
            popup->GetMenuString(pos, text, MF_BYPOSITION);
            // An entry counts as offered when it is not grayed.
            offered[text.str()] = (popup->GetMenuState(pos, MF_BYPOSITION) & MF_GRAYED) == 0;
        }
        menu.DestroyMenu();
        // Looking up a text that is not in the map gives false, the same as a grayed entry. Each
        // of the two entries is expected to be on in one of the cases, so one that is missing or
        // renamed still fails.
        EXPECT_EQ(offered["整单结清"], c.close);
        EXPECT_EQ(offered["取消整单结清"], c.reopen);
    }
}

TEST_F(TransportExpenseListTest, OpenedForATransportItListsThatTransportsClaimsWhateverTheirDate)
{
    struct Case {
        const char* transport;
        const char* number;
        std::vector<std::string> claims;
    };
    // Together the three transports cover all five sample claims, each exactly once. The ids are
    // listed in ascending order because the rows shown are sorted before the comparison.
    const Case cases[] = {
        {"86102", "YS2612180002", {"88101", "88102"}},
        {"86104", "YS2612170004", {"88103"}},
        {"86105", "YS2612170005", {"88104", "88105"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transport);
        // Earlier passes leave their queries in the record; the count taken here proves that this
        // page sent one of its own.
        const size_t before = fake.CallsTo("/api/queryTransportExpense").size();
        DialogOpenArgs args;
        args.owner = &host;
        args.SetField("transport_id", c.transport);
        args.SetField("t_number", c.number);
        std::unique_ptr<CMyDialog> made = CRZTMSTransportExpenseMgSubDlg::MakeForOpener(args);
        // Only a view of the page; made keeps the ownership until the end of the pass.
        auto* page = dynamic_cast<CRZTMSTransportExpenseMgSubDlg*>(made.get());
        ASSERT_NE(page, nullptr);
        // Scope and caption are already set by the opener's arguments, before any window exists.
        EXPECT_TRUE(page->IsTransportScoped());
        EXPECT_EQ(page->m_captionText, CString("运输报销记录【") + c.number + "】");
        ASSERT_TRUE(page->Create(CRZMainClientSubDlg::kTemplate, &host));
        page->MoveWindow(0, 0, 1500, 640);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] {
                return page->GetMainListControl() &&
                       page->GetMainListControl()->GetItemCount() == static_cast<int>(c.claims.size());
            },
            10000));
        const auto calls = fake.CallsTo("/api/queryTransportExpense");
        ASSERT_GT(calls.size(), before);
        EXPECT_NE(calls.back().json.find(std::string(R"("transport_id":")") + c.transport + "\""),
                  std::string::npos)
            << calls.back().json;
        // No start date goes out, unlike in the plain list's opening query, so claims of any age
        // come back.
        EXPECT_EQ(calls.back().json.find("rz_start_date"), std::string::npos) << calls.back().json;
        std::vector<std::string> shown;
        CMyListCtrl* grid = page->GetMainListControl();
        for (int pos = 0; pos < grid->GetItemCount(); ++pos) {
            const CRZTable* record = grid->GetItemData(grid->GetRowId(pos));
            ASSERT_NE(record, nullptr);
            // The rows are checked as well as the request, so a claim of another transport would
            // be noticed even if the count happened to match.
            EXPECT_EQ(record->GetValue("transport_id"), c.transport);
            shown.emplace_back(record->GetValue("id").str());
        }
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.claims);
        page->DestroyWindow();
    }
}

} // namespace
