// 报销申请: the branch's claims listed from their tile; 类型管理 shows the expense types; 提交 of a new claim
// with its remark, 撤回 of a waiting one; 作废 over ticked claims asks with the number still the claimant's
// and sends only those; 删除 of an invalidated one; a new claim made for its expense type starts with the
// type's fee items, takes quantities typed in the grid and is saved with its lines numbered and its amount
// their total; a stored claim opened by a double click; an approved one opens locked.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceClaimChain.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <string>

namespace claim_list_walk
{

bool ClaimWalkSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

std::string ClaimWalkU8(const std::string& gbk)
{
    return platform::GbkToUtf8String(gbk);
}

// Types into a cell in place: the first press selects the row, the second opens the editor.
void ClaimTypeCell(Walkthrough& w, HWND grid, const std::string& rowText, const std::string& heading,
                   const std::string& text)
{
    ExpectIdle(w, grid);
    const Spot head = w.Expect(heading, grid);
    const GridRow row = w.Rows(grid)[RowOf(w, grid, rowText)];
    const POINT cell{(head.box.left + head.box.right) / 2, row.top + 8};
    w.ClickAt(cell);
    w.LetDoubleClickTimePass();
    w.ClickAt(cell);
    w.Type(text);
    w.Key(VK_RETURN);
}

// A field of the claim (or line) the store holds; "(none)" when it holds none.
std::string StoredField(FakeService& fake, const StoreTable& table, const char* id, const char* field)
{
    const auto record = fake.RecordStore().Find(table, id);
    if (!record)
        return "(none)";
    const auto value = record->find(field);
    return value != record->end() ? value->second : std::string();
}

// The claims entered since the day began: the store numbers them from 9601 on.
size_t ClaimsEntered(FakeService& fake)
{
    size_t entered = 0;
    for (const auto& claim : fake.RecordStore().Query(kClaimRecords, {}))
        entered += std::atoi(claim.at("id").c_str()) >= 9601 ? 1 : 0;
    return entered;
}

// Shows: 报销申请 submits, withdraws, voids and deletes claims and enters a new one from its type
TEST(ClaimListWalk, ClaimsAreSubmittedWithdrawnInvalidatedDeletedEnteredAndOpened)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    // The administrator, who also keeps the claims' types.
    walk.Service().GrantRight("expense_type_mg");
    walk.Run([](Walkthrough& w) {
        w.LogIn("sysadmin");
        w.MarkCalls();
        OpenFarTile(w, "报销申请");
        const FakeCall listed = w.ExpectCall("/api/v1/queryExpense");
        EXPECT_TRUE(ClaimWalkSends(listed, "\"shipping_order_state\":\"waiting\"")) << listed.json;
        HWND grid = w.Grid("BX2612200001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ExpectRows(grid, 7);
        w.ExpectInRow(grid, RowOf(w, grid, "BX2612200001"), "上海客户拜访");
        w.SavePng(w.Root(grid), "claims-list");

        // 类型管理: the expense types in their manager.
        w.MarkCalls();
        w.Click("类型管理", w.Root(grid));
        const HWND manager = w.ExpectWindow("报销类型管理");
        w.ExpectCall("/api/queryExpenseType");
        w.Expect("过路过桥费", manager);
        w.Key(VK_ESCAPE);
        w.ExpectGone("报销类型管理");
        ExpectIdle(w, grid);

        // 提交 of a new claim, with the remark asked for.
        w.TickRow(grid, RowOf(w, grid, "BX2612200001"));
        w.MarkCalls();
        w.Click("提交", w.Root(grid));
        const HWND prompt = w.Root(w.Expect("申请说明").window);
        w.TypeIntoBox(w.EditBoxes(prompt).front(), "请审批");
        w.Click("确定", prompt);
        const FakeCall submitted = w.ExpectCall("/api/v1/submitExpense");
        EXPECT_TRUE(ClaimWalkSends(submitted, "\"id\":\"9501\"")) << submitted.json;
        EXPECT_TRUE(ClaimWalkSends(submitted, "请审批")) << submitted.json;
        EXPECT_TRUE(w.WaitUntil(
            [&] { return StoredField(w.Service(), kClaimRecords, "9501", "approve_state") == "1"; }));
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "BX2612200001"));

        // 撤回 of the waiting fuel claim.
        w.TickRow(grid, RowOf(w, grid, "BX2612200002"));
        w.MarkCalls();
        w.Click("撤回", w.Root(grid));
        const FakeCall withdrawn = w.ExpectCall("/api/v1/unsubmitExpense");
        EXPECT_TRUE(ClaimWalkSends(withdrawn, "\"id\":\"9502\"")) << withdrawn.json;
        EXPECT_TRUE(w.WaitUntil(
            [&] { return StoredField(w.Service(), kClaimRecords, "9502", "approve_state") == "0"; }));
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "BX2612200002"));

        // 作废 over a withdrawn, a waiting, an approved and a rejected claim: two go.
        for (const char* number : {"BX2612200002", "BX2612200001", "BX2612200003", "BX2612200005"})
            w.TickRow(grid, RowOf(w, grid, number));
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("作废", w.Root(grid));
        const HWND box = w.Root(w.Expect("您确认要【作废】所选的2条记录吗？").window);
        w.Click("是", box);
        const FakeCall invalid = w.ExpectCall("/api/v1/invalidExpense");
        EXPECT_TRUE(ClaimWalkSends(invalid, "\"id\":\"9502\"")) << invalid.json;
        EXPECT_TRUE(ClaimWalkSends(invalid, "\"id\":\"9505\"")) << invalid.json;
        EXPECT_FALSE(ClaimWalkSends(invalid, "\"id\":\"9501\"")) << invalid.json;
        EXPECT_FALSE(ClaimWalkSends(invalid, "\"id\":\"9503\"")) << invalid.json;
        EXPECT_TRUE(w.WaitUntil(
            [&] { return StoredField(w.Service(), kClaimRecords, "9505", "is_invalid") == "1"; }));
        EXPECT_EQ(StoredField(w.Service(), kClaimRecords, "9503", "is_invalid"), "0");
        ExpectIdle(w, grid);
        for (const char* number : {"BX2612200002", "BX2612200001", "BX2612200003", "BX2612200005"})
            w.TickRow(grid, RowOf(w, grid, number));

        // 删除 of the invalidated fuel claim after the framework's question.
        w.TickRow(grid, RowOf(w, grid, "BX2612200006"));
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("删除", w.Root(grid));
        w.Click("是", w.Root(w.Expect("是").window));
        const FakeCall removed = w.ExpectCall("/api/v1/deleteExpense");
        EXPECT_TRUE(ClaimWalkSends(removed, "\"id\":\"9506\"")) << removed.json;
        EXPECT_TRUE(
            w.WaitUntil([&] { return StoredField(w.Service(), kClaimRecords, "9506", "id") == "(none)"; }));
        ExpectIdle(w, grid);

        // 新建: the type first, then the claim with the type's fee items as its lines.
        w.MarkCalls();
        w.Click("新建", w.Root(grid));
        const HWND picker = w.ExpectWindow("选择报销类型");
        HWND types = w.Grid("差旅费");
        ASSERT_NE(types, nullptr);
        w.ClickAt(w.Rows(types)[RowOf(w, types, "差旅费")].cells.back().Centre());
        w.Click("确定", picker);
        const HWND editor = w.ExpectWindow("报销信息");
        const FakeCall fees = w.ExpectCall("/api/queryFeeItem");
        EXPECT_TRUE(ClaimWalkSends(fees, "\"expense_type\":\"travel\"")) << fees.json;
        EXPECT_TRUE(ClaimWalkSends(fees, "\"expense_type_id\":\"7301\"")) << fees.json;
        w.Expect("差旅费", editor);
        HWND lines = w.Grid("市内交通费");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 3);
        // 添加: a fee ticked in the chooser joins the lines.
        w.Click("添加", editor);
        const HWND chooser = w.ExpectWindow("费用类型选择");
        HWND chooserFees = nullptr;
        (void)w.WaitFor([&] {
            for (const Spot& spot : w.Texts())
                if (spot.text == "住宿费" && w.Root(spot.window) == chooser)
                    chooserFees = spot.window;
            return chooserFees != nullptr;
        });
        ASSERT_NE(chooserFees, nullptr);
        w.TickRow(chooserFees, RowOf(w, chooserFees, "住宿费"));
        w.Click("确定", chooser);
        w.ExpectGone("费用类型选择");
        w.ExpectRows(lines, 4);
        w.TypeInto("标题:", "北京展会");
        ClaimTypeCell(w, lines, "高铁票", "数量", "2");
        w.ExpectInRow(lines, RowOf(w, lines, "高铁票"), "1106");
        ClaimTypeCell(w, lines, "住宿费", "数量", "3");
        w.ExpectInRow(lines, RowOf(w, lines, "住宿费"), "1050");
        w.Expect("2156", editor);
        w.SavePng(editor, "claim-editor-new");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/v1/insertExpense");
        for (const char* field :
             {"北京展会", "\"expense_type\":\"travel\"", "\"expense_type_id\":\"7301\"", "\"amount\":\"2156",
              "\"iseq\":\"1\"", "\"iseq\":\"2\"", "高铁票", "住宿费"})
            EXPECT_TRUE(ClaimWalkSends(saved, field)) << field << "\n" << saved.json;
        // The fee without an amount is not sent, and no line carries a fee item's key.
        EXPECT_FALSE(ClaimWalkSends(saved, "市内交通费")) << saved.json;
        EXPECT_FALSE(ClaimWalkSends(saved, "\"iseq\":\"3\"")) << saved.json;
        EXPECT_FALSE(ClaimWalkSends(saved, "\"id\":\"990")) << saved.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        const FakeCall reread = w.ExpectCall("/api/v1/queryExpenseItem");
        EXPECT_TRUE(ClaimWalkSends(reread, "\"expense_id\":\"9601\"")) << reread.json;
        EXPECT_EQ(ClaimsEntered(w.Service()), 1u);
        EXPECT_EQ(StoredField(w.Service(), kClaimRecords, "9601", "amount"), "2156");
        EXPECT_EQ(w.Service().RecordStore().Query(kClaimLineRecords, {{"expense_id", {"9601"}}}).size(), 2u);
        w.Key(VK_ESCAPE);
        w.ExpectGone("报销信息");
        // The saved claim reaches the list by its change event.
        w.Expect("BX2612190001", w.Root(grid));
        w.SavePng(w.Root(grid), "claims-after-insert");

        // An approved claim by a double click: read by its id with its lines, locked.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "BX2612200007")].cells[2].Centre());
        const HWND opened = w.ExpectWindow("报销信息");
        const FakeCall read = w.ExpectCall("/api/v1/queryExpense");
        EXPECT_TRUE(ClaimWalkSends(read, "\"id\":\"9507\"")) << read.json;
        w.ExpectCall("/api/v1/queryExpenseItem");
        w.Expect("高速通行费", opened);
        w.Expect("沪宁高速", opened);
        EXPECT_FALSE(w.Enabled(w.Expect("修改", opened)));
        EXPECT_FALSE(w.Enabled(w.Expect("添加", opened)));
        w.SavePng(opened, "claim-editor-approved");
        w.Key(VK_ESCAPE);
        w.ExpectGone("报销信息");
    });
}

} // namespace claim_list_walk
