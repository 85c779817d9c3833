// 进出库费 from its tile, charged per order: the warehouse's stock-in and stock-out orders whose
// goods went in or out, with their fees, two ticked orders verified, a closed one reopened after
// its question, each step kept on the stored order, and the batch write-off and export menus
// under their buttons.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/GoodsWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace stock_order_fee_walk
{

bool FeeSends(const FakeCall& call, const std::string& gbkFragment)
{
    return call.json.find(platform::GbkToUtf8String(gbkFragment)) != std::string::npos;
}

// A flag of the stock-out order as the stand-in keeps it.
std::string StockOutFlag(Walkthrough& w, const std::string& id, const char* flag)
{
    const auto order = w.Service().RecordStore().Find(kStockOutOrderRecords, id);
    return order && order->count(flag) != 0 ? order->at(flag) : std::string();
}

std::vector<std::string> FeeMenuTexts(Walkthrough& w)
{
    std::vector<std::string> texts;
    for (const platform::test::MenuItemSpot& item : w.MenuItems())
        texts.push_back(item.text);
    return texts;
}

// Shows: 进出库费 verifies, reopens and writes off stock-order fees from their menus
TEST(StockOrderFeeWalk, OrderFeesAreVerifiedReopenedAndWrittenOffFromTheirMenus)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, "进出库费");
        const FakeCall listed = w.ExpectCall("/api/v1/wms/order/fee/query");
        EXPECT_TRUE(FeeSends(listed, R"("rz_start_date")")) << listed.json;
        HWND grid = w.Grid("RK202612170002");
        ASSERT_NE(grid, nullptr);
        // The 13 stock-in and 13 stock-out orders of the warehouse done this month.
        w.ExpectRows(grid, 26);
        const HWND page = w.Root(grid);
        w.ExpectInRow(grid, RowOf(w, grid, "RK202612170002"), "220");
        // Charged per order: no goods columns.
        for (const std::string& heading : w.Header(grid))
            EXPECT_NE(heading, "商品编码");
        for (const char* button : {"审核", "取消审核", "批量核销", "核销", "结清", "取消结清"})
            w.Expect(button, page);
        w.SavePng(page, "wms-in-out-fee");
        for (const char* button : {"审核", "批量核销", "结清", "导出EXCEL"})
            walk_picture::ExpectButtonClear(w, page, button);

        // Two ticked orders verified in one request.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "RK202612170002"));
        w.TickRow(grid, RowOf(w, grid, "CK202612170002"));
        w.MarkCalls();
        w.Click("审核", page);
        const FakeCall verified = w.ExpectCall("/api/v1/wms/order/verify");
        EXPECT_TRUE(FeeSends(verified, R"("id":"71002")")) << verified.json;
        EXPECT_TRUE(FeeSends(verified, R"("id":"72002")")) << verified.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return StockOutFlag(w, "72002", "is_verified") == "1"; }));

        // The closed order reopened after the question.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "RK202612170002"));
        w.TickRow(grid, RowOf(w, grid, "CK202612170002"));
        w.TickRow(grid, RowOf(w, grid, "CK202612170016"));
        const FakeCall reopened = MasterAnswerYes(w, grid, "取消结清", "您确认要【取消结清】选中的1单吗？",
                                                  "/api/v1/wms/order/unclose");
        EXPECT_TRUE(FeeSends(reopened, R"("id":"72016")")) << reopened.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return StockOutFlag(w, "72016", "is_closed") == "0"; }));

        // The batch write-off kinds under 批量核销, the detail export under 导出EXCEL.
        ExpectIdle(w, grid);
        w.Click("批量核销", page);
        const std::vector<std::string> kinds = FeeMenuTexts(w);
        // The page draws its items marked: √ before those that act.
        for (const char* kind : {"现付核销", "月结核销", "送货费"})
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), std::string("√  ") + kind), kinds.end())
                << platform::GbkToUtf8String(kind) << " among " << kinds.size();
        w.Key(VK_ESCAPE);
        ExpectIdle(w, grid);
        w.Click("导出EXCEL", page);
        const std::vector<std::string> exports = FeeMenuTexts(w);
        EXPECT_NE(std::find(exports.begin(), exports.end(), "后台导出明细"), exports.end());
        w.Key(VK_ESCAPE);
    });
}

} // namespace stock_order_fee_walk
