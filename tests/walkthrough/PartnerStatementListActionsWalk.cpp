// The partner statement lists' own commands as the dispatcher moves a month's statements on:
// on the T orders' 供应商对账 取消提交, 已对, 取消已对, 取消审核, 作废 and 删除 post the current statement
// and the list shows its new state; 结清 and 取消结清 go through the write-off dialog of the
// current statement; 批创建 makes one statement per chosen supplier or customer.

#include "platform/testing/TestSeams.h"
#include "tests/support/StoreStatements.h"
#include "tests/walkthrough/PartnerStatementTiles.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace partner_statement_list_actions_walk
{

constexpr const char* kTSupplier = "RZ_T_SUPPLIER_STATEMENT";

bool SendsId(const FakeCall& call, const std::string& id)
{
    return call.json.find(R"("id":")" + id + "\"") != std::string::npos;
}

// Makes the statement's row the current one, as a click on its last cell does.
void ChooseRow(Walkthrough& w, HWND grid, const std::string& number)
{
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, number)].cells.back().Centre());
}

// One command over the current statement (no row ticked: the commands follow the current row): what it posts
// and what the statement becomes.
struct Step {
    const char* number;
    const char* command;
    const char* path;
    const char* question; // the question answered 是 first; null when none is asked
    const char* id;
    const char* field;
    const char* value; // the field's value in the service's book afterwards
};

// Makes the statement's row current, runs the command and checks the request and the book.
void RunOnCurrent(Walkthrough& w, HWND grid, const char* table, const Step& step)
{
    SCOPED_TRACE(step.command);
    ChooseRow(w, grid, step.number);
    w.MarkCalls();
    w.Click(step.command, w.Root(grid));
    if (step.question != nullptr) {
        const Spot asked = w.Expect(step.question);
        w.Click("是", w.Root(asked.window));
    }
    const FakeCall call = w.ExpectCall(step.path);
    EXPECT_TRUE(SendsId(call, step.id)) << call.json;
    // Only that statement goes.
    EXPECT_EQ(call.json.find(R"("id":")", call.json.find(R"("id":")") + 1), std::string::npos) << call.json;
    EXPECT_TRUE(w.WaitUntil([&] {
        return w.Service().Statements().Field(table, step.id, step.field) == step.value;
    })) << step.field
        << " of " << step.id << " reads " << w.Service().Statements().Field(table, step.id, step.field);
    ExpectIdle(w, grid);
}

// The T orders' statements are the dispatcher's: its menu's one tile of the caption.
HWND OpenTOrderStatements(Walkthrough& w, const std::string& caption, const std::string& shown)
{
    w.LogIn("dispatcher");
    if (!OpenTileOfCaption(w, caption, 0))
        return nullptr;
    w.Expect(shown);
    const HWND grid = w.Grid(shown);
    ExpectIdle(w, grid);
    return grid;
}

// Shows: second 供应商对账: 取消提交, 已对, 取消已对, 取消审核, 作废 and 删除 move the statement
TEST(PartnerStatementListActionsWalk, TOrderSupplierStatementsMoveThroughTheirStatesByTheListsButtons)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenTOrderStatements(w, "供应商对账", "TG26121008");
        ASSERT_NE(grid, nullptr);
        // 85003 waits for approval, 85002 is verified, 85001 waits.
        const Step steps[] = {
            {"TG26121010", "取消提交", "/api/unsubmitTSupplierStatement", nullptr, "85003", "statement_state",
             "verified"},
            {"TG26121009", "已对", "/api/doneTSupplierStatement", nullptr, "85002", "statement_state",
             "done"},
            {"TG26121009", "取消已对", "/api/undoneTSupplierStatement", nullptr, "85002", "statement_state",
             "verified"},
            {"TG26121010", "取消审核", "/api/unverifyTSupplierStatement", nullptr, "85003", "statement_state",
             "waiting"},
            {"TG26121008", "作废", "/api/invalidTSupplierStatement", "您确认要【作废】所选的1条记录吗？",
             "85001", "is_invalid", "1"},
            {"TG26121008", "删除", "/api/deleteTSupplierStatement", nullptr, "85001", "id", ""},
        };
        for (const Step& step : steps) {
            if (std::string(step.command) == "删除") {
                // The list's own delete question names the statement's number.
                ChooseRow(w, grid, step.number);
                w.MarkCalls();
                w.Click(step.command, w.Root(grid));
                w.Click("是");
                const FakeCall call = w.ExpectCall(step.path);
                EXPECT_TRUE(SendsId(call, step.id)) << call.json;
                EXPECT_TRUE(w.WaitUntil(
                    [&] { return w.Service().Statements().Field(kTSupplier, step.id, "id").empty(); }));
                w.ExpectGone(step.number, w.Root(grid));
                continue;
            }
            RunOnCurrent(w, grid, kTSupplier, step);
        }
        w.ExpectInRow(grid, RowOf(w, grid, "TG26121010"), "待审核");
        w.SavePng(w.Root(grid), "torder-supplier-list-after-state-commands");
    });
}

// Shows: partner statement lists: a command acts on the ticked statement, not the current one
TEST(PartnerStatementListActionsWalk, ACommandActsOnTheTickedStatementNotOnTheCurrentOne)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenTOrderStatements(w, "供应商对账", "TG26121008");
        ASSERT_NE(grid, nullptr);
        // A click on a row's last cell makes it current; it ticks nothing.
        ChooseRow(w, grid, "TG26121008");
        w.ExpectTicked(grid, RowOf(w, grid, "TG26121008"), false);
        w.TickRow(grid, RowOf(w, grid, "TG26121008"));
        w.ExpectTicked(grid, RowOf(w, grid, "TG26121008"));
        // Another statement becomes current; the tick stays where it was.
        ChooseRow(w, grid, "TG26121010");
        w.ExpectTicked(grid, RowOf(w, grid, "TG26121010"), false);
        w.ExpectTicked(grid, RowOf(w, grid, "TG26121008"));
        w.SavePng(w.Root(grid), "torder-supplier-list-ticked-and-current");

        w.MarkCalls();
        w.Click("作废", w.Root(grid));
        const Spot asked = w.Expect("您确认要【作废】所选的1条记录吗？");
        w.Click("是", w.Root(asked.window));
        const FakeCall call = w.ExpectCall("/api/invalidTSupplierStatement");
        EXPECT_TRUE(SendsId(call, "85001")) << call.json;
        EXPECT_FALSE(SendsId(call, "85003")) << call.json;
        StoreStatements book = w.Service().Statements();
        EXPECT_TRUE(w.WaitUntil([&] { return book.Field(kTSupplier, "85001", "is_invalid") == "1"; }));
        EXPECT_NE(book.Field(kTSupplier, "85003", "is_invalid"), "1");
    });
}

// Shows: second 供应商对账: 结清 and 取消结清 close and reopen the current statement with its remark
TEST(PartnerStatementListActionsWalk, ATOrderSupplierStatementIsClosedAndReopenedInTheWriteOffOfTheCurrentRow)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        const HWND grid = OpenTOrderStatements(w, "供应商对账", "TG26121009");
        ASSERT_NE(grid, nullptr);
        RunOnCurrent(w, grid, kTSupplier,
                     {"TG26121009", "已对", "/api/doneTSupplierStatement", nullptr, "85002",
                      "statement_state", "done"});

        // 结清 on the done statement: the whole statement, with a remark.
        ChooseRow(w, grid, "TG26121009");
        w.MarkCalls();
        w.Click("结清", w.Root(grid));
        const HWND closing = w.ExpectWindow("【供应商对账】整单结清");
        const FakeCall read = w.ExpectCall("/api/queryTSupplierStatement");
        EXPECT_TRUE(SendsId(read, "85002")) << read.json;
        w.Expect("对账单【整单】结清", closing);
        w.Expect("TG26121009", closing);
        w.TypeInto("结清备注:", "12月费用已付清");
        w.SavePng(closing, "torder-supplier-close");
        w.MarkCalls();
        w.Click("保存", closing);
        const FakeCall closed = w.ExpectCall("/api/closeTSupplierStatement");
        EXPECT_TRUE(SendsId(closed, "85002")) << closed.json;
        EXPECT_TRUE(SendsText(closed, "12月费用已付清")) << closed.json;
        StoreStatements book = w.Service().Statements();
        EXPECT_TRUE(w.WaitUntil([&] { return book.Field(kTSupplier, "85002", "is_closed") == "1"; }));
        if (w.Window("【供应商对账】整单结清") != nullptr)
            w.Click("退出", closing);
        w.ExpectGone("【供应商对账】整单结清");

        // 取消结清 reopens it; 保存 clicked while the statement is still being read waits for it
        // and then goes with its id (it went with an empty one).
        ChooseRow(w, grid, "TG26121009");
        w.Service().HoldAnswers("/api/queryTSupplierStatement");
        w.MarkCalls();
        w.Click("取消结清", w.Root(grid));
        const HWND reopening = w.ExpectWindow("【供应商对账】取消结清");
        w.Expect("对账单【取消】结清", reopening);
        (void)w.ExpectCall("/api/queryTSupplierStatement");
        w.MarkCalls();
        w.Click("保存", reopening);
        ASSERT_TRUE(w.WaitUntilDoneBut(1));
        EXPECT_TRUE(w.Service().CallsTo("/api/uncloseTSupplierStatement").empty());
        w.Service().ReleaseAnswers();
        const FakeCall reopened = w.ExpectCall("/api/uncloseTSupplierStatement");
        EXPECT_TRUE(SendsId(reopened, "85002")) << reopened.json;
        EXPECT_TRUE(w.WaitUntil([&] { return book.Field(kTSupplier, "85002", "is_closed") == "0"; }));
        if (w.Window("【供应商对账】取消结清") != nullptr)
            w.Click("退出", reopening);
        w.ExpectGone("【供应商对账】取消结清");
    });
}

// Shows: partner statements' 批创建 makes one statement of the chosen party's open documents
TEST(PartnerStatementListActionsWalk, BatchCreationMakesOneStatementOfTheChosenPartysOpenDocuments)
{
    // The samples' day: the period these dialogs open on is the month of their documents.
    platform::test::PinnedWallClock clock(2026, 12, 19);
    const struct {
        const char* tile;
        const char* shown;
        const char* dialog;
        const char* party;
        const char* path;
        const char* partyField;
        const char* number; // the new statement's
        const char* amount; // its party's documents not yet on a statement
    } lists[] = {
        {"供应商对账", "TG26121008", "批量创建供应商对账单", "浙江通途运输有限公司",
         "/api/insertTSupplierStatement", "supplier_name", "TG2612190001", "1530"},
        // The customer's two sample orders on no statement (960) and its three T orders of the order page.
        {"客户对账", "TK26121011", "批量创建客户对账单", "杭州恒达纺织有限公司",
         "/api/insertRZTOrderStatement", "customer_name", "TK2612190001", "4522.92"},
    };
    for (const auto& list : lists) {
        SCOPED_TRACE(list.tile);
        Walkthrough walk(1600, 900);
        walk.Run([&list](Walkthrough& w) {
            const HWND grid = OpenTOrderStatements(w, list.tile, list.shown);
            ASSERT_NE(grid, nullptr);
            w.Click("批创建", w.Root(grid));
            const HWND dialog = w.ExpectWindow(list.dialog);
            w.Expect(list.party, dialog);
            w.DoubleClick(list.party, dialog);
            w.SavePng(dialog, std::string("partner-batch-") + list.partyField);
            w.MarkCalls();
            w.Click("确定", dialog);
            const FakeCall made = w.ExpectCall(list.path);
            EXPECT_NE(made.json.find(R"("is_batch":"1")"), std::string::npos) << made.json;
            EXPECT_TRUE(SendsText(made, std::string("\"") + list.partyField + "\":\"" + list.party + "\""))
                << made.json;
            EXPECT_NE(made.json.find(R"("statement_start_date":")"), std::string::npos) << made.json;
            // One statement: one item.
            EXPECT_EQ(made.json.find(R"("is_batch")", made.json.find(R"("is_batch")") + 1), std::string::npos)
                << made.json;
            // The list shows the new statement with what its documents come to.
            w.Expect(list.number);
            EXPECT_EQ(w.Service().Statements().Inserted(), 1);
            w.ExpectInRow(grid, RowOf(w, grid, list.number), list.amount);
        });
    }
}

} // namespace partner_statement_list_actions_walk
