// 过户管理 as warehouse staff use it: a new transfer for a picked customer, its stock lines picked,
// priced by the customer's transfer rate and put on top, a stock row refused the second time, a
// transfer to the same customer refused, the lines saved once; a stored transfer opened
// read-only with all its lines; and rows verified, invalidated and deleted from the list.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeServiceStockTransfers.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace stock_transfer_walk
{

bool TransferSends(const FakeCall& call, const std::string& fragment)
{
    return call.json.find(platform::GbkToUtf8String(fragment)) != std::string::npos;
}

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

HWND OpenTransferList(Walkthrough& w)
{
    w.LogIn("storekeeper");
    w.MarkCalls();
    OpenFarTile(w, "过户管理");
    (void)w.ExpectCall("/api/queryWMSTransfer");
    HWND grid = w.Grid("GH2612150001");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr) {
        w.ExpectRows(grid, 4);
        ExpectIdle(w, grid);
    }
    return grid;
}

// The stock picker of the form: the two rows ticked, then 确定.
void PickTwoStockRows(Walkthrough& w, HWND form)
{
    // 添加 waits for the customer's transfer rates.
    w.ExpectEnabled("添加", form);
    w.Click("添加", form);
    HWND picker = w.Root(w.Expect("选择出库商品和数量").window);
    HWND stock = w.Grid("B-02-07");
    ASSERT_NE(stock, nullptr);
    ExpectIdle(w, stock);
    w.TickRow(stock, RowOf(w, stock, "B-02-07"));
    w.TickRow(stock, RowOf(w, stock, "A-02-05"));
    w.Click("确定", picker);
    w.ExpectGone("选择出库商品和数量");
}

// Shows: 过户管理 prices picked stock by the transfer rate, refuses a repeated line and saves once
TEST(StockTransferWalk, ANewTransferIsPricedRefusesRepeatsAndSavesOnce)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTransferList(w);
        ASSERT_NE(grid, nullptr);
        w.SavePng(w.Root(grid), "transfer-list");
        w.Click("新建");
        // The customer's row in the picker, not one the list behind it may show.
        HWND customers = w.Grid("杭州恒达纺织有限公司", w.ExpectWindow("客户选择"));
        ASSERT_NE(customers, nullptr);
        w.ExpectRows(customers, 2);
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "杭州恒达纺织有限公司")].cells[1].Centre());
        HWND form = w.Root(w.Expect("杭州顺远物流有限公司过户单").window);
        // The source customer's rate rows come in chunks until a short one.
        EXPECT_TRUE(w.WaitUntil([&] { return w.Service().CallsTo("/api/queryWMSRate").size() >= 2; }));
        const FakeCall second = w.ExpectCall("/api/queryWMSRate");
        EXPECT_TRUE(TransferSends(second, R"("offset":"40")")) << second.json;
        (void)w.ExpectCall("/api/queryRZCustomer");

        PickTwoStockRows(w, form);
        HWND lines = w.Grid("HD-DT150");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 2);
        // The last picked leads; each line is priced by weight in tonnes at 6 a tonne.
        w.ExpectInRow(lines, 0, "HD-DT150");
        w.ExpectInRow(lines, 1, "SP-1003");
        w.SavePng(form, "transfer-picked");

        // The same stock rows again: refused, the lines stay two.
        PickTwoStockRows(w, form);
        const HWND refusal = w.Root(w.Expect("所选库存已在过户清单中，同一库存不能重复添加！").window);
        w.Click("确定", refusal);
        w.ExpectGone("所选库存已在过户清单中，同一库存不能重复添加！");
        w.ExpectRows(lines, 2);
        EXPECT_EQ(w.Rows(lines).size(), 2u);

        // To the source customer itself: refused with nothing sent.
        w.Click("保存", form);
        w.Click("确定", w.Root(w.Expect("【转入客户:】的内容不能为空，请输入正确内容后再保存!").window));
        w.ExpectGone("【转入客户:】的内容不能为空，请输入正确内容后再保存!");
        w.TypeInto("转入客户:", "杭州恒达纺织有限公司");
        w.Key(VK_TAB);
        w.Click("保存", form);
        const HWND same = w.Root(w.Expect("转入客户不能与转出客户相同，请重新选择转入客户！").window);
        w.Click("确定", same);
        w.ExpectGone("转入客户不能与转出客户相同，请重新选择转入客户！");
        EXPECT_TRUE(w.Service().CallsTo("/api/insertWMSTransfer").empty());

        // To another customer: the two lines go once.
        w.TypeInto("转入客户:", "宁波海润电器有限公司");
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall save = w.ExpectCall("/api/insertWMSTransfer");
        EXPECT_EQ(CountOf(save.json, "\"wms_gs_id\""), 2u) << save.json;
        for (const char* field :
             {R"("wms_gs_id":"8131")", R"("wms_gs_id":"8103")",
              "\"to_customer_name\":\"宁波海润电器有限公司\"", "\"customer_name\":\"杭州恒达纺织有限公司\""})
            EXPECT_TRUE(TransferSends(save, field)) << field << "\n" << save.json;
        // Priced by weight in tonnes at 6 a tonne: the stock rows give no weight unit, so 9 x 12.5
        // counts as 112.5 tonnes; the row without a weight costs nothing.
        EXPECT_TRUE(
            TransferSends(save, R"("weight":"112.5","volume":"0.54","transfer_fee":"675","total_fee":"675")"))
            << save.json;
        EXPECT_TRUE(TransferSends(save, R"("transfer_fee":"0","total_fee":"0")")) << save.json;
        // The top line goes first.
        EXPECT_LT(save.json.find("8131"), save.json.find("8103")) << save.json;
        w.Expect("保存信息成功!");
        EXPECT_TRUE(w.WaitUntil(
            [&] { return StockTransferBatchSize(w.Service().RecordStore(), "GH2612190001") == 2; }));
        // Saved once: the form takes no second save.
        EXPECT_FALSE(w.Enabled(w.Expect("保存", form)));
        EXPECT_FALSE(w.Enabled(w.Expect("添加", form)));
        w.Key(VK_F1 + 1); // F2
        EXPECT_EQ(w.Service().CallsTo("/api/insertWMSTransfer").size(), 1u);
        w.SavePng(form, "transfer-saved");
        w.Click("退出", form);
    });
}

// Shows: 过户管理 opens a stored transfer whole; rows are verified, voided and deleted
TEST(StockTransferWalk, AStoredTransferOpensWholeAndRowsAreVerifiedInvalidatedAndDeleted)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenTransferList(w);
        ASSERT_NE(grid, nullptr);

        // The large transfer opens read-only with all 45 lines, in chunks of 40.
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "GH2612100001")].cells.back().Centre());
        HWND form = w.Root(w.Expect("杭州顺远物流有限公司过户单").window);
        EXPECT_TRUE(w.WaitUntil([&] { return w.Service().CallsTo("/api/queryWMSTransfer").size() >= 4; }));
        const FakeCall chunk = w.ExpectCall("/api/queryWMSTransfer");
        EXPECT_TRUE(TransferSends(chunk, R"("batch_number":"GH2612100001")")) << chunk.json;
        EXPECT_TRUE(TransferSends(chunk, R"("offset":"40")")) << chunk.json;
        w.Expect("90", form); // 件数: 45 lines of 2
        EXPECT_EQ(w.Find("添加", form).window, nullptr);
        EXPECT_EQ(w.Find("保存", form).window, nullptr);
        w.SavePng(form, "transfer-stored");
        // Without a template of the user's, the transfer prints its own page.
        w.Click("打印", form);
        HWND preview = w.Root(w.Expect("选择打印机:").window);
        ASSERT_NE(preview, form);
        w.Expect("杭州恒达纺织有限公司", preview);
        w.SavePng(preview, "transfer-print");
        w.Click("×", preview);
        w.ExpectGone("选择打印机:");
        w.Click("退出", form);
        w.ExpectGone("杭州顺远物流有限公司过户单");

        // 审核 of the waiting line.
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "GH2612150001")].cells.back().Centre());
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verify = w.ExpectCall("/api/verifyWMSTransfer");
        EXPECT_TRUE(TransferSends(verify, R"("department_id")")) << verify.json;
        EXPECT_TRUE(w.WaitUntil(
            [&] { return StockTransferRow(w.Service().RecordStore(), "9501")["is_verified"] == "1"; }));

        // A valid line ticked, the verified line current: 作废 stays off.
        ExpectIdle(w, grid);
        size_t waiting = RowOf(w, grid, "HD-DT300");
        w.TickRow(grid, waiting);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "GH2612140001")].cells.back().Centre());
        EXPECT_FALSE(w.Enabled(w.Expect("作废")));
        w.TickRow(grid, waiting);

        // The invalidated line deleted after the question.
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "GH2612130001")].cells.back().Centre());
        EXPECT_TRUE(w.Enabled(w.Expect("删除")));
        w.MarkCalls();
        w.Click("删除");
        // The framework's question names the line's goods code.
        w.Click("是",
                w.Root(w.Expect("    您真的要删除单号为【HD-DT300】的记录吗?  删除后将不能恢复!").window));
        const FakeCall deleted = w.ExpectCall("/api/deleteWMSTransfer");
        EXPECT_TRUE(TransferSends(deleted, R"("id":"9504")")) << deleted.json;
        w.ExpectGone("GH2612130001", w.Root(grid));
        w.SavePng(w.Root(grid), "transfer-list-after");
    });
}

} // namespace stock_transfer_walk
