// 外包记录: the outsourced transfer orders of the branch, asked for with their fixed condition;
// a row is verified, the freight of the query recalculated after its question, the 回单管理
// drop-down offers what the row's receipt allows and takes a receipt back, and Enter opens the
// transfer order in its editor.

#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

bool TransferListSent(const FakeCall& call, const char* part)
{
    return call.json.find(part) != std::string::npos;
}

// The entries of the open 回单管理 drop-down, separators left out. The page draws them itself,
// so they are known by their place: 回单签收, 取消签收, 回单交回, 取消交回, 回单收回, 取消收回.
std::vector<platform::test::MenuItemSpot> TransferReceiptEntries(Walkthrough& w)
{
    std::vector<platform::test::MenuItemSpot> items;
    (void)w.WaitFor([&] {
        items = w.MenuItems();
        return items.size() == 6u;
    });
    EXPECT_EQ(items.size(), 6u);
    items.resize(6);
    return items;
}

// Shows: 外包记录 lists transfer orders; 审核, 费用计算 and 取消收回 post them, Enter opens one
TEST(TransferListWalk, OutsourcedOrdersAreListedVerifiedRecalculatedAndTheirReceiptsTakenBack)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        w.OpenTile("外包记录");
        HWND grid = w.Grid("ZZ2612170001");
        ASSERT_NE(grid, nullptr);
        // Only the outsourced orders: the page asks with its fixed condition.
        w.ExpectRows(grid, 4);
        const FakeCall query = w.ExpectCall("/api/queryRZTransferOrder");
        EXPECT_TRUE(TransferListSent(query, R"("out_type":"outsource")")) << query.json;
        EXPECT_TRUE(TransferListSent(query, R"("rz_query_type":"fee|finance")")) << query.json;
        w.Expect("顺达物流");
        ExpectIdle(w, grid);
        w.SavePng(grid, "transfer-list");

        // An arrived order, not yet verified, is verified.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "ZZ2612170004")].cells.front().Centre());
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verify = w.ExpectCall("/api/verifyRZTransferOrder");
        EXPECT_TRUE(TransferListSent(verify, R"("75004")")) << verify.json;
        ExpectIdle(w, grid);

        // 费用计算 names the page's orders in its question and recalculates what the query selects.
        w.MarkCalls();
        w.Click("费用计算");
        HWND question = w.Root(w.Expect("您确认要对满足条件的外包记录进行费用重新计算吗？").window);
        w.Click("是", question);
        const FakeCall recalc = w.ExpectCall("/api/calcRZTransferOrderFreight");
        EXPECT_TRUE(TransferListSent(recalc, R"("out_type":"outsource")")) << recalc.json;
        EXPECT_TRUE(TransferListSent(recalc, R"("strict":"1")")) << recalc.json;
        ExpectIdle(w, grid);

        // A received-back receipt: the drop-down offers only its reversal, which goes at once.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "ZZ2612170006")].cells.front().Centre());
        w.Click("回单管理");
        const auto entries = TransferReceiptEntries(w);
        w.SavePng(w.Root(grid), "transfer-list-receipts");
        const bool expected[] = {false, false, false, false, false, true};
        for (size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(entries[i].enabled, expected[i]) << i;
        w.MarkCalls();
        const RECT unrecvBox = entries[5].box;
        w.ClickAt(POINT{(unrecvBox.left + unrecvBox.right) / 2, (unrecvBox.top + unrecvBox.bottom) / 2});
        const FakeCall unrecv = w.ExpectCall("/api/unrecvedRZTransferReceipt");
        EXPECT_TRUE(TransferListSent(unrecv, R"("75006")")) << unrecv.json;
        ExpectIdle(w, grid);

        // Enter opens the current order in the transfer editor, loaded by its id.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "ZZ2612170001")].cells.front().Centre());
        w.MarkCalls();
        w.Key(VK_RETURN);
        const FakeCall open = w.ExpectCall("/api/queryRZTransferOrder");
        EXPECT_TRUE(TransferListSent(open, R"("id":"75001")")) << open.json;
        w.ExpectWindow("外包单信息【ZZ2612170001】");
    });
}

} // namespace
