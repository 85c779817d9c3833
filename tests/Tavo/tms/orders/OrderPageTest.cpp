// 订单管理 on the sample orders: the buttons and the row menu by the census of the acting rows, the
// state actions, 审核, 取消审核 and 作废 of what they may take, translation on the service, the
// button row by rights and account, and a data event on long lists touching one row.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/orders/OrderPageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

// One set of ticked orders and the button states it must give. Only the ids in buttons are
// compared, so a case names just the ones it is about; what goes into the failure message.
struct CensusCase {
    const char* what;
    std::vector<const char*> ticked;
    std::map<int, std::string> buttons;
};

// 66007 rejected, 66008 rejected and invalid, 66005 done, 66006 done and verified, 66001 waiting.
const CensusCase kCensusCases[] = {
    // The invalid one counts as invalid, not as rejected: one each leaves 作废 grey.
    {"a rejected row beside an invalid one offers only 删除",
     {"DD26121007", "DD26121008"},
     {{kCmdInvalidate, "off"}, {kCmdDelete, "on"}}},
    {"a rejected row that is invalid offers only 删除",
     {"DD26121008"},
     {{kCmdInvalidate, "off"}, {kCmdDelete, "on"}}},
    {"a rejected row offers only 作废", {"DD26121007"}, {{kCmdInvalidate, "on"}, {kCmdDelete, "off"}}},
    {"an unverified order in any state offers 审核",
     {"DD26121001"},
     {{kCmdVerify, "on"}, {kCmdUnverify, "off"}}},
    {"a verified order offers 取消审核", {"DD26121006"}, {{kCmdVerify, "off"}, {kCmdUnverify, "on"}}},
};

class CustomerOrderCensus : public CustomerOrderPageTest, public ::testing::WithParamInterface<CensusCase>
{
};

TEST_P(CustomerOrderCensus, ButtonsFollowTheTickedRows)
{
    GrantAll();
    auto page = OpenOrders();
    const CensusCase& c = GetParam();
    Tick(*page, c.ticked);
    for (const auto& [id, state] : c.buttons)
        EXPECT_EQ(ButtonState(*page, id), state) << c.what << ", button " << id;
    // These two stay enabled in every case of the table, whatever the state of the ticked rows.
    EXPECT_EQ(ButtonState(*page, 1900), "on");
    EXPECT_EQ(ButtonState(*page, 1344), "on");
    page->DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Orders, CustomerOrderCensus, ::testing::ValuesIn(kCensusCases));

// The ticked row stays the same throughout and only the current row moves, so a change in the two
// buttons can come from the current row alone.
TEST_F(CustomerOrderPageTest, TheStockButtonsFollowTheCurrentRowNotTheTickedOnes)
{
    GrantAll();
    auto page = OpenOrders();
    // 66004 is an accepted purchase, 66003 a sales order under way.
    MakeCurrent(*page, "DD26121004");
    // Ticks the order that would give the opposite states: if ticks decided, 1552 would be off and
    // 1553 on here.
    Tick(*page, {"DD26121003"});
    EXPECT_EQ(ButtonState(*page, 1552), "on");
    EXPECT_EQ(ButtonState(*page, 1553), "off");
    MakeCurrent(*page, "DD26121003");
    EXPECT_EQ(ButtonState(*page, 1552), "off");
    EXPECT_EQ(ButtonState(*page, 1553), "on");
    page->DestroyWindow();
}

TEST_F(CustomerOrderPageTest, TheMenuGreysEntriesByStateAndRight)
{
    GrantAll();
    auto page = OpenOrders();
    MakeCurrent(*page, "DD26121002"); // accepted, unverified
    // Nothing is ticked, so the entries follow the current row. An id the menu lacks reads as an
    // empty string from the map and fails either comparison.
    std::map<UINT, std::string> menu = MenuStates(*page);
    EXPECT_EQ(menu[32920], "grey");
    EXPECT_EQ(menu[32921], "on");
    EXPECT_EQ(menu[32927], "on");
    EXPECT_EQ(menu[32928], "grey");
    EXPECT_EQ(menu[32931], "on");
    EXPECT_EQ(menu[33075], "on");
    EXPECT_EQ(menu[32935], "on");
    // An empty verified flag counts as unverified for 审核, but the fee entries need "0".
    RecordOf(*page, "DD26121002")->SetValue("is_verified", "");
    // MenuStates returns a snapshot, so the menu has to be built again after the record changes.
    menu = MenuStates(*page);
    EXPECT_EQ(menu[32929], "on");
    EXPECT_EQ(menu[33075], "grey");
    EXPECT_EQ(menu[32935], "grey");
    // Without its right an entry stays, grey.
    MakeCurrent(*page, "DD26121005"); // done
    // Rights are read when the menu is built, not kept from when the page opened: clearing them
    // now is enough to grey 32928, while 32775 needs none of them.
    env.rights.Clear();
    menu = MenuStates(*page);
    EXPECT_EQ(menu[32928], "grey");
    EXPECT_EQ(menu[32775], "on");
    page->DestroyWindow();
}

TEST_F(CustomerOrderPageTest, StateActionsPostOnlyRowsInTheirStatesWithTheirBranch)
{
    GrantAll();
    auto page = OpenOrders();
    // A ticked row acts, not the current one.
    MakeCurrent(*page, "DD26121009");
    Tick(*page, {"DD26121001", "DD26121002"});
    page->OnCommandId(0, 32920);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/acceptRZOrder").empty(); }, 5000));
    // Of the two ticked orders only 66001 is still waiting; 66002 is already accepted and is left
    // out without any message.
    EXPECT_EQ(SentIds("/api/acceptRZOrder"), std::vector<std::string>({"66001"}));
    EXPECT_NE(fake.CallsTo("/api/acceptRZOrder").back().json.find(R"("department_id":"7")"),
              std::string::npos);
    // Nothing in the state: nothing is sent, nothing asked.
    Tick(*page, {"DD26121005"});
    page->OnCommandId(0, 32921);
    // The wait comes before the check: without it the list could be empty only because a post had
    // not gone out yet.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/unacceptRZOrder").empty());
    // 完成 takes accepted and doing orders.
    Tick(*page, {"DD26121002", "DD26121003", "DD26121005"});
    page->OnCommandId(0, 32927);
    ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo("/api/doneRZOrder").empty(); }, 5000));
    // The compare includes the order of sending, which is not that of ticking: 66002 was ticked
    // first but goes second. 66005 is already done and drops out.
    EXPECT_EQ(SentIds("/api/doneRZOrder"), std::vector<std::string>({"66003", "66002"}));
    page->DestroyWindow();
}

TEST_F(CustomerOrderPageTest, RowsWithoutAPositiveIdAreNeverSent)
{
    GrantAll();
    // Three ids that are no positive number (zero, empty, and digits with a letter after them)
    // beside one good row, 31. N2 is done, so its state already keeps it out of the 完成 post; the
    // 审核 post is where its id is what counts.
    fake.ServePath("/api/queryRZOrder", [](const CAPPParamItem&) {
        return std::string(
            R"({"code":"0","items":[)"
            R"({"id":"0","number":"N0","order_state":"accepted","is_verified":"0"},)"
            R"({"id":"","number":"N1","order_state":"accepted","is_verified":"0"},)"
            R"({"id":"12x","number":"N2","order_state":"done","is_verified":"0"},)"
            R"({"id":"31","number":"N3","order_state":"accepted","is_verified":"0","department_id":"0"}]})");
    });
    // Success with no items, so the answers bring no row data back to the page.
    for (const char* path : {"/api/doneRZOrder", "/api/verifyRZOrder", "/api/translateRZOrder"})
        fake.ServePath(path, [](const CAPPParamItem&) { return std::string(R"({"code":"0","items":[]})"); });
    auto page = OpenOrders(4);
    Tick(*page, {"N0", "N1", "N2", "N3"});
    for (const int command : {32927, 32929, 32931})
        page->OnCommandId(0, command);
    // The three posts may reach the service in any order.
    ASSERT_TRUE(platform::test::PumpUntil(
        [&] {
            return !fake.CallsTo("/api/doneRZOrder").empty() && !fake.CallsTo("/api/verifyRZOrder").empty() &&
                   !fake.CallsTo("/api/translateRZOrder").empty();
        },
        5000));
    // The kept row's own branch is "0", and the post must carry no branch at all: the session's 7
    // does not step in for it.
    for (const char* path : {"/api/doneRZOrder", "/api/verifyRZOrder", "/api/translateRZOrder"}) {
        EXPECT_EQ(SentIds(path), std::vector<std::string>({"31"})) << path;
        // A branch that is no positive id stays out.
        EXPECT_EQ(fake.CallsTo(path).back().json.find("department_id"), std::string::npos) << path;
    }
    page->DestroyWindow();
}

TEST_F(CustomerOrderPageTest, BatchInvalidateSendsOnlyTheRejectedRowsAfterTheQuestion)
{
    GrantAll();
    auto page = OpenOrders();
    // Offered for the rejected row, it sends that one and none of the others ticked with it.
    Tick(*page, {"DD26121007", "DD26121002", "DD26121003"});
    ASSERT_EQ(ButtonState(*page, 1450), "on");
    // The answer is queued first because the question is modal: OnCommandId does not return until
    // the box is closed.
    AnswerQuestion(true);
    page->OnCommandId(0, 1450);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/invalidRZOrder").empty(); }, 5000));
    // The question counts the rows that will be sent, not the ticked ones: three are ticked, one
    // is rejected, so it says 1.
    EXPECT_EQ(questions, std::vector<std::string>({"您确认要【作废】所选的1条记录吗？"}));
    EXPECT_EQ(SentIds("/api/invalidRZOrder"), std::vector<std::string>({"66007"}));
    page->DestroyWindow();
}

TEST_F(CustomerOrderPageTest, UnverifyOfTheCurrentRowSendsItWithTheSessionsBranch)
{
    GrantAll();
    // Only env changes; the session object keeps the fixture's 7. The 12 expected in the post
    // therefore shows which of the two the command reads.
    env.departmentId = "12";
    auto page = OpenOrders();
    // A verified order: the service unverifies no other.
    MakeCurrent(*page, "DD26121011");
    page->OnCommandId(0, 1544);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return !fake.CallsTo("/api/unverifyRZOrder").empty(); }, 5000));
    const std::string json = fake.CallsTo("/api/unverifyRZOrder").back().json;
    EXPECT_NE(json.find(R"("id":"66011")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("department_id":"12")"), std::string::npos) << json;
    page->DestroyWindow();
}

// A key or a post gives the command whatever the current row's state: a row the step does not
// take is not sent, so the service has nothing to refuse and no box shows.
TEST_F(CustomerOrderPageTest, VerificationOfACurrentRowInTheWrongStateSendsNothing)
{
    GrantAll();
    // Each command meets an order already in the state it leads to: 取消审核 on one not verified, 审核
    // on one verified.
    const struct {
        int command;
        const char* number;
        const char* path;
    } cases[] = {{kCmdUnverify, "DD26121001", "/api/unverifyRZOrder"},
                 {kCmdVerify, "DD26121011", "/api/verifyRZOrder"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto page = OpenOrders();
        MakeCurrent(*page, c.number);
        std::vector<std::string> boxes;
        // Catches a box that should not appear: its text is kept for the failure message, in UTF-8
        // for a warning, and it is cancelled so that a modal loop cannot hold up the test.
        platform::test::PushModalAction([&boxes](HWND box) {
            const auto* warning = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box));
            boxes.push_back(warning != nullptr ? platform::GbkToUtf8String(warning->m_text.str()) : "a box");
            if (auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(box)))
                dialog->EndDialog(IDCANCEL);
        });
        page->OnCommandId(0, c.command);
        ASSERT_TRUE(WaitUntilDone());
        // When all goes well no box used the queued action, so it is still waiting. It refers to
        // boxes, which ends with this pass of the loop, and would otherwise answer a box of the
        // next pass.
        platform::test::ClearModalScript();
        EXPECT_TRUE(fake.CallsTo(c.path).empty());
        EXPECT_EQ(boxes, std::vector<std::string>());
        page->DestroyWindow();
    }
}

TEST_F(CustomerOrderPageTest, ButtonsShareOneWidthAndFeeButtonsNeedTheCompanysOwnAccount)
{
    GrantAll();
    // Fee buttons need both conditions: a company account and a session that is online. Each of
    // the last two cases breaks just one of them.
    const struct {
        const char* account;
        bool offline;
        bool feeButtons;
    } cases[] = {{"company", false, true}, {"custom", false, false}, {"company", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account + std::string(c.offline ? " offline" : ""));
        env.userType = c.account;
        env.offline = c.offline;
        // The buttons are laid out without regard to the rows, so the page is opened without
        // waiting for any.
        auto page = OpenOrders(-1);
        const CControlItem* add = page->FindItemById(kCmdNew);
        const CControlItem* invalid = page->FindItemById(kCmdInvalidate);
        ASSERT_NE(add, nullptr);
        ASSERT_NE(invalid, nullptr);
        const int w = add->name_rc.Width();
        // 作废 is a fifth wider, in whole pixels: a width of 72 gives 72 + 14 = 86.
        EXPECT_EQ(invalid->name_rc.Width(), w + w / 5);
        for (const int id : {1903, 1548, 1544, 1344, 1552, 1553})
            EXPECT_EQ(page->FindItemById(id)->name_rc.Width(), w) << id;
        // Without the account the buttons are not on the page at all, rather than greyed.
        EXPECT_EQ(page->FindItemById(1577) != nullptr, c.feeButtons);
        EXPECT_EQ(page->FindItemById(kCmdAdd) != nullptr, c.feeButtons);
        page->DestroyWindow();
    }
}

TEST_F(CustomerOrderPageTest, AnOrderEventCostsOneRowOnLongLists)
{
    // Two lengths, ten times apart, with the same expected cost: work that grew with the list
    // would show in the counter.
    for (const int count : {400, 4000}) {
        SCOPED_TRACE(count);
        // Answers both queries the page makes. Without an id it gives the whole list as
        // waiting_accept; with an id it gives that one row as accepted, so the new state in the
        // grid proves that the row was fetched again.
        fake.ServePath("/api/queryRZOrder", [count](const CAPPParamItem& params) {
            CAPPParamItem reply;
            reply.AddChild("code", "0");
            CAPPParamItem* items = reply.AddArray("items");
            const std::string wanted = params.GetChildValue("id");
            for (int i = 0; i < count; ++i) {
                const std::string id = std::to_string(700000 + i);
                if (!wanted.empty() && wanted != id)
                    continue;
                CAPPParamItem* row = items->AddObject("item");
                row->AddChild("id", id);
                row->AddChild("number", "DD" + id);
                row->AddChild("order_state", wanted.empty() ? "waiting_accept" : "accepted");
            }
            reply.AddObject("sum")->AddChild("total_rows", std::to_string(wanted.empty() ? count : 1));
            return reply.ToJson();
        });
        auto page = OpenOrders(count);
        // Taken after the list has loaded, so the difference below counts only the work the event
        // causes.
        const long long formatted = page->RowsFormatted();
        // A row in the middle of the list: 700200 of 400, 702000 of 4000.
        const std::string changed = std::to_string(700000 + count / 2);
        CAPPParamItem event;
        // The event carries the id and no new values, so the page has to ask the service for the
        // row.
        event.AddArray("items")->AddObject("item")->AddChild("id", changed);
        page->DeliverDataEvent("rz_order", 2, &event);
        ASSERT_TRUE(platform::test::PumpUntil(
            [&] { return RecordOf(*page, ("DD" + changed).c_str())->GetValue("order_state") == "accepted"; },
            10000));
        // Formatting the whole list again would add 400 or 4000 here instead of 1.
        EXPECT_EQ(page->RowsFormatted() - formatted, 1);
        // The row is updated in place, neither added a second time nor dropped.
        EXPECT_EQ(Grid(*page)->GetItemCount(), count);
        page->DestroyWindow();
    }
}

} // namespace
