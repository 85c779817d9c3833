// The charge list on the fake service's sample charges: every query asks for the waiting
// documents' charges; the buttons follow the ticked rows (or the current one) by their flags;
// 作废 and 重算费用 send only open charges after asking with their number; the adjustment opens
// on an unverified current row only; rows are painted by their flags unless colours are off.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/finance/charges/ChargeHarness.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

namespace
{

class ChargePageTest : public ChargeTest
{
};

TEST_F(ChargePageTest, EveryQueryCarriesTheWaitingStateBesidesItsFilters)
{
    auto page = OpenCharges();
    EXPECT_EQ(LastSent("/api/queryCharge", "shipping_order_state"), "waiting");
    page->FindItemIn(page->m_queryContainerName.str().c_str(), "fee_code")->SetValue("storage_fee");
    // Opening the page has already sent one query, so the wait below is for a call beyond this
    // count. Otherwise the checks could read the first query again.
    const size_t before = fake.CallsTo("/api/queryCharge").size();
    (void)page->OnCommandId(0, 1978);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryCharge").size() > before; }, 10000));
    EXPECT_EQ(LastSent("/api/queryCharge", "shipping_order_state"), "waiting");
    EXPECT_EQ(LastSent("/api/queryCharge", "fee_code"), "storage_fee");
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return page->GetMainListControl()->GetItemCount() == 3; }, 10000));
}

// Ticked rows decide the buttons and the current row stands in when none is ticked. With several
// ticked, one suitable row is enough: 88101 and 88102 together enable both verify and unverify.
// Removal is enabled in the one case whose row is invalid.
TEST_F(ChargePageTest, ButtonsFollowTheTickedRowsOrElseTheCurrentRow)
{
    auto page = OpenCharges();
    const struct {
        const char* what;
        std::initializer_list<const char*> ticked;
        const char* current;
        bool verify, unverify, invalidate, recalc, remove, adjust;
    } cases[] = {
        {"one open row current", {}, "88101", true, false, true, true, false, true},
        {"one verified row current", {}, "88102", false, true, false, false, false, false},
        {"a reconciled row current", {}, "88104", true, false, false, false, false, true},
        {"an invalid row current", {}, "88105", true, false, true, true, true, true},
        {"open and verified ticked", {"88101", "88102"}, "88103", true, true, true, true, false, true},
        // The adjustment goes by the current row, whatever is ticked.
        {"verified ticked, open current",
         {"88102", "88107"},
         "88101",
         false,
         true,
         false,
         false,
         false,
         true},
        {"open ticked, verified current", {"88101", "88103"}, "88102", true, false, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Current row first, ticks second: TickCharges clears the old ticks and works the buttons
        // out again once both are in place, so no case inherits state from the one before.
        MakeChargeCurrent(*page, c.current);
        TickCharges(*page, c.ticked);
        EXPECT_EQ(ButtonEnabled(*page, 1548), c.verify);
        EXPECT_EQ(ButtonEnabled(*page, 1544), c.unverify);
        EXPECT_EQ(ButtonEnabled(*page, 1450), c.invalidate);
        EXPECT_EQ(ButtonEnabled(*page, 1389), c.recalc);
        EXPECT_EQ(ButtonEnabled(*page, 1903), c.remove);
        EXPECT_EQ(ButtonEnabled(*page, 1374), c.adjust);
        // The command for a new charge does not depend on the rows, so it stays enabled in all the
        // cases.
        EXPECT_TRUE(ButtonEnabled(*page, 1900));
    }
}

TEST_F(ChargePageTest, InvalidationSendsOnlyOpenChargesAndAsksWithTheirNumber)
{
    auto page = OpenCharges();
    // Of these five, 88102 is verified, 88104 reconciled and 88105 already invalid. That leaves
    // 88101 and 88106, hence the 2 in the question.
    TickCharges(*page, {"88101", "88102", "88104", "88105", "88106"});
    // Queued before the command, because the question is asked while the command runs and needs
    // its answer waiting.
    AnswerQuestion(true);
    (void)page->OnCommandId(0, 1450);
    ASSERT_TRUE(AwaitPost("/api/invalidCharge"));
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0], "您确认要【作废】所选的2条记录吗？");
    EXPECT_EQ(IdsSentTo("/api/invalidCharge"), (std::vector<std::string>{"88101", "88106"}));
    // Read from the service's own store: the sent charge has changed there and the verified one,
    // though ticked, has not.
    EXPECT_EQ(StoredCharge(fake.RecordStore(), "88101").at("is_invalid"), "1");
    EXPECT_EQ(StoredCharge(fake.RecordStore(), "88102").at("is_invalid"), "0");

    // Nothing open among the ticked rows: no question, nothing sent.
    TickCharges(*page, {"88102", "88104"});
    (void)page->OnCommandId(0, 1450);
    // Waiting gives a request that should not exist the time to arrive, so the unchanged counts
    // below mean something. Both counts are still 1 from the first half of the test.
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_EQ(questions.size(), 1U);
    EXPECT_EQ(fake.CallsTo("/api/invalidCharge").size(), 1U);
}

// The button is enabled for an open current row, but the command itself reads the ticks and does
// not fall back to the current row.
TEST_F(ChargePageTest, RecalculationNeedsTickedRowsAndSendsOnlyOpenOnes)
{
    auto page = OpenCharges();
    // Only a current row: nothing is asked or sent.
    MakeChargeCurrent(*page, "88101");
    TickCharges(*page, {});
    (void)page->OnCommandId(0, 1389);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fake.CallsTo("/api/recalcCharge").empty());

    // Three open charges ticked: asked with 3, all three sent.
    TickCharges(*page, {"88101", "88103", "88106"});
    // The question is answered with no. It still names all 3 open charges, and the list of calls
    // stays empty afterwards.
    AnswerQuestion(false);
    (void)page->OnCommandId(0, 1389);
    EXPECT_TRUE(WaitUntilDone());
    ASSERT_EQ(questions.size(), 1U);
    EXPECT_EQ(questions[0], "您确认要对选择的3票费用做重算费用的操作吗?");
    EXPECT_TRUE(fake.CallsTo("/api/recalcCharge").empty());

    // Open beside verified and reconciled ones: only the open one goes.
    TickCharges(*page, {"88102", "88104", "88108"});
    // 88102 is verified and 88104 reconciled, so the question counts 1 and the request carries
    // 88108 alone.
    AnswerQuestion(true);
    (void)page->OnCommandId(0, 1389);
    ASSERT_TRUE(AwaitPost("/api/recalcCharge"));
    EXPECT_EQ(questions.back(), "您确认要对选择的1票费用做重算费用的操作吗?");
    EXPECT_EQ(IdsSentTo("/api/recalcCharge"), (std::vector<std::string>{"88108"}));
}

// The adjustment is decided by the current row in both halves: a verified one opens nothing, and
// an open one opens the dialog even while a verified row is ticked.
TEST_F(ChargePageTest, TheAdjustmentOpensOnAnUnverifiedCurrentRowWithItsIdAndBranch)
{
    // Registered before the command runs, so that the factory hands out the recorder in place of a
    // real modal dialog.
    RecordDialog("CRZAdjustFeeDlg");
    auto page = OpenCharges();
    MakeChargeCurrent(*page, "88102");
    (void)page->OnCommandId(0, 1374);
    EXPECT_TRUE(opened.empty());

    MakeChargeCurrent(*page, "88103");
    // The tick on a verified row is there to mislead: the dialog must still get 88103, the current
    // row.
    TickCharges(*page, {"88102"});
    (void)page->OnCommandId(0, 1374);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].args.GetField("id"), "88103");
    EXPECT_EQ(opened[0].args.GetField("department_id"), "7");
    EXPECT_EQ(opened[0].args.width, 400);
    EXPECT_EQ(opened[0].args.height, 440);
    // Set by the page on the dialog after the factory returned it, and read by the recorder in
    // DoModal.
    EXPECT_EQ(opened[0].editModify, 1);
}

TEST_F(ChargePageTest, NewAndActivatedRowsOpenTheChargeEditor)
{
    RecordDialog("CRZChargeDlg");
    // The new charge takes its warehouse name from the session. It goes through Utf8Text on both
    // sides, so the comparison is between texts in the same encoding.
    session.warehouseName = Utf8Text(u8"萧山一号仓");
    auto page = OpenCharges();
    (void)page->OnCommandId(0, 1900);
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_TRUE(opened[0].args.newRecord);
    EXPECT_FALSE(opened[0].args.HasField("id"));
    EXPECT_EQ(opened[0].args.GetField("warehouse_name"), Utf8Text(u8"萧山一号仓"));

    MakeChargeCurrent(*page, "88106");
    // Both arguments are zero and name no row, so the charge that opens has to come from the
    // current row, 88106.
    page->OnListActivate(0, 0);
    ASSERT_EQ(opened.size(), 2U);
    EXPECT_FALSE(opened[1].args.newRecord);
    EXPECT_EQ(opened[1].args.GetField("id"), "88106");
}

TEST_F(ChargePageTest, ACommandWithoutItsRightSendsNothing)
{
    // Rights are taken away before the page is opened, because the page leaves out the buttons of
    // missing rights when it is made.
    session.rights.children.clear();
    session.Grant("charge_verify");
    auto page = OpenCharges();
    // Null means the button is absent altogether, which ButtonEnabled could not tell from a
    // disabled one.
    EXPECT_EQ(page->FindItemById(kCmdInvalidate), nullptr);
    EXPECT_NE(page->FindItemById(kCmdVerify), nullptr);
    // 88101 is open and would qualify. The commands are then called directly, past the missing
    // buttons, so the handlers must refuse by themselves.
    TickCharges(*page, {"88101"});
    (void)page->OnCommandId(0, 1450);
    (void)page->OnCommandId(0, 1389);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(questions.empty());
    EXPECT_TRUE(fake.CallsTo("/api/invalidCharge").empty());
    EXPECT_TRUE(fake.CallsTo("/api/recalcCharge").empty());
}

TEST_F(ChargePageTest, RowsArePaintedByTheirFlagsUnlessColoursAreOff)
{
    auto page = OpenCharges();
    CMyListCtrl* grid = page->GetMainListControl();
    // A background of 0 stands for no colour of the row's own. 88101 is plain, 88102 verified,
    // 88104 reconciled and 88105 invalid, the last also with grey text.
    const struct {
        const char* id;
        COLORREF text;
        COLORREF back;
    } cases[] = {
        {"88101", RGB(10, 10, 10), 0},
        {"88102", RGB(10, 10, 10), RGB(220, 226, 241)},
        {"88104", RGB(10, 10, 10), RGB(204, 204, 204)},
        {"88105", RGB(128, 128, 128), RGB(250, 250, 250)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        RowInfo* row = grid->FindRow(RowOfCharge(*page, c.id));
        ASSERT_NE(row, nullptr);
        // This column has no background of its own, so the cell shows the colours of the row.
        const RowItem* fee = grid->FindCellByName(row, "fee_name");
        ASSERT_NE(fee, nullptr);
        EXPECT_EQ(fee->m_textColor, c.text);
        EXPECT_EQ(fee->m_bkColor, c.back);
        // A marked column keeps its own background on a valid row.
        if (const RowItem* adjust = grid->FindCellByName(row, "is_cleared");
            adjust && std::string(c.id) != "88105") {
            EXPECT_EQ(adjust->m_bkColor, RGB(135, 203, 250));
        }
    }
    // With row colours off the page paints nothing of its own.
    session.rowColoringOff = true;
    RowInfo* verified = grid->FindRow(RowOfCharge(*page, "88102"));
    ASSERT_NE(verified, nullptr);
    // A marker colour that no rule produces. Had the page painted the verified row, the cell would
    // show RGB(220, 226, 241) instead.
    grid->SetRowBkColor(RowOfCharge(*page, "88102"), RGB(1, 2, 3));
    CRZTable* record = grid->GetItemData(RowOfCharge(*page, "88102"));
    page->PaintRowState(grid, RowOfCharge(*page, "88102"), record);
    EXPECT_EQ(grid->FindCellByName(verified, "fee_name")->m_bkColor, RGB(1, 2, 3));
}

} // namespace
