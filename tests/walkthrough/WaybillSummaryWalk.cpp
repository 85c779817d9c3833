// The waybill side pages as a branch uses it: 运单汇总 lists the waybills with their legs' costs and
// opens one in the waybill view; 货物信息维护 opens a goods record, saves a new one and verifies a
// row; 异常记录 enters an exception and opens a stored one; and the customer unpaid statement's
// row lists the consignor's open waybills, whose double click opens the waybill editor that
// stays after the list is closed.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace waybill_summary_walk
{

bool WaybillSideSends(const FakeCall& call, const std::string& gbkText)
{
    return call.json.find(platform::GbkToUtf8String(gbkText)) != std::string::npos;
}

size_t WaybillSideRowOf(Walkthrough& w, HWND grid, const std::string& text)
{
    const std::vector<GridRow> rows = w.ExpectRows(grid, 1);
    for (size_t row = 0; row < rows.size(); ++row)
        for (const Spot& cell : rows[row].cells)
            if (cell.text == text)
                return row;
    ADD_FAILURE() << "no row " << platform::GbkToUtf8String(text);
    return 0;
}

// Whether the row shows the text, the grid scrolled sideways a page at a time as a person brings
// the columns right of what shows into sight.
bool ShowsOnceScrolledRight(Walkthrough& w, HWND grid, size_t row, const std::string& text)
{
    for (int page = 0; page < 8; ++page) {
        const std::vector<GridRow> rows = w.Rows(grid);
        if (row < rows.size() && rows[row].Has(text))
            return true;
        if (!w.PanGrid(grid))
            return false;
    }
    return false;
}

void ClickWaybillSideCell(Walkthrough& w, HWND grid, const std::string& text)
{
    if (const Spot cell = w.ExpectCell(grid, text))
        w.ClickAt(cell.Centre());
}

// Shows: 运单汇总 lists the stored waybills with the truck each is on, and 查看 opens one
TEST(WaybillSummaryWalk, TheSummaryListsTheLegsCostsAndOpensAWaybillInItsView)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        OpenFarTile(w, "运单汇总");
        const FakeCall query = w.ExpectCall("/api/querySOrderSummary");
        EXPECT_TRUE(WaybillSideSends(query, "\"rz_start_date\"")) << query.json;
        HWND grid = w.Grid("HZ2612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 40);
        const HWND top = w.Root(grid);
        // The waybill on its truck shows the truck's number and driver further right.
        const size_t onTruck = WaybillSideRowOf(w, grid, "HZ2612170001");
        EXPECT_TRUE(ShowsOnceScrolledRight(w, grid, onTruck, "YS202612170001"));
        w.ExpectInRow(grid, onTruck, "王建国");
        w.SavePng(top, "waybill-summary-legs");
        (void)w.PanGrid(grid, true);
        w.Expect("查看", top);
        // The demo may make outsourced and own transfers, so the page offers no second transfer.
        EXPECT_FALSE(w.Find("二次中转", top));
        w.SavePng(top, "waybill-summary");

        ClickWaybillSideCell(w, grid, "HZ2612170003");
        w.MarkCalls();
        w.Click("查看", top);
        const HWND view = w.ExpectWindow("托运单信息");
        ASSERT_NE(view, nullptr);
        w.Expect("HZ2612170003", view);
        w.Expect("绍兴永盛化纤厂", view);
        w.SavePng(view, "waybill-summary-view");
    });
}

// Shows: 货物信息维护 opens a record, enters a new one and verifies a row
TEST(WaybillSummaryWalk, TheGoodsMasterOpensARecordSavesANewOneAndVerifiesARow)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        w.MarkCalls();
        OpenFarTile(w, "货物信息维护");
        (void)w.ExpectCall("/api/queryCargo");
        HWND grid = w.Grid("HD-0001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        const HWND top = w.Root(grid);
        for (const char* button : {"新建", "审核", "取消审核", "作废", "删除", "下家报价", "下家货物数据"})
            w.Expect(button, top);

        // A stored record opens read-only by its id.
        w.MarkCalls();
        const size_t row = WaybillSideRowOf(w, grid, "HR-1001");
        w.DoubleClickAt(w.Rows(grid)[row].cells.back().Centre());
        HWND form = w.ExpectWindow("货物信息");
        const FakeCall read = w.ExpectCall("/api/queryCargo");
        EXPECT_TRUE(WaybillSideSends(read, "\"id\":\"5203\"")) << read.json;
        w.Expect("电冰箱", form);
        w.Expect("重量单位为【吨】", form);
        w.SavePng(form, "goods-master-form");
        w.Click("退出", form);

        // A new record: customer and serial are all it needs.
        w.MarkCalls();
        w.Click("新建", top);
        form = w.ExpectWindow("货物信息");
        (void)w.ExpectCall("/api/queryRZCustomer");
        w.TypeInto("物料编码:", "RF-5001");
        w.TypeInto("名称:", "运动鞋");
        // The customer is a combo: typed into, then left for the caption beside it.
        const Spot customer = w.Expect("客户名称:", form);
        w.ClickAt(POINT{customer.box.right + 80, (customer.box.top + customer.box.bottom) / 2});
        w.Type("温州瑞丰鞋业");
        w.Click("规格:", form);
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall saved = w.ExpectCall("/api/insertCargo");
        EXPECT_TRUE(WaybillSideSends(saved, "\"serial\":\"RF-5001\"")) << saved.json;
        EXPECT_TRUE(WaybillSideSends(saved, "温州瑞丰鞋业")) << saved.json;
        w.Click("退出", form);

        // 审核 on a ticked row goes without a question; the service decides.
        w.TickRow(grid, WaybillSideRowOf(w, grid, "HD-0002"));
        w.MarkCalls();
        w.Click("审核", top);
        const FakeCall verified = w.ExpectCall("/api/verifyCargo");
        EXPECT_TRUE(WaybillSideSends(verified, "\"id\":\"5202\"")) << verified.json;
    });
}

// Shows: 异常记录 enters an exception; a stored one opens locked until 修改
TEST(WaybillSummaryWalk, AnExceptionIsEnteredAndAStoredOneOpensLockedUntilModify)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        OpenFarTile(w, "异常记录");
        (void)w.ExpectCall("/api/queryRZException");
        HWND grid = w.Grid("EX2612160001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        const HWND top = w.Root(grid);
        w.SavePng(top, "exception-list");

        w.MarkCalls();
        w.Click("新建", top);
        HWND form = w.ExpectWindow("异常信息");
        w.Expect("上传照片", form);
        EXPECT_FALSE(w.Find("修改", form));
        w.TypeInto("单号:", "EX2612280001");
        w.TypeInto("反馈人:", "赵丽");
        w.TypeInto("托运单号:", "HZ2612180012");
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall inserted = w.ExpectCall("/api/insertRZException");
        EXPECT_TRUE(WaybillSideSends(inserted, "\"number\":\"EX2612280001\"")) << inserted.json;
        EXPECT_TRUE(WaybillSideSends(inserted, "\"s_number\":\"HZ2612180012\"")) << inserted.json;
        w.SavePng(form, "exception-new");
        w.Click("退出", form);
        // The list shows the stored exception among the samples.
        (void)w.ExpectCell(grid, "EX2612280001");

        w.MarkCalls();
        const size_t row = WaybillSideRowOf(w, grid, "EX2612170003");
        w.DoubleClickAt(w.Rows(grid)[row].cells.back().Centre());
        form = w.ExpectWindow("异常信息");
        const FakeCall read = w.ExpectCall("/api/queryRZException");
        EXPECT_TRUE(WaybillSideSends(read, "\"id\":\"7403\"")) << read.json;
        w.Expect("南京顺达货运", form);
        w.Click("修改", form);
        w.TypeInto("处理结果:", "已通知收货人，承运商承担延误费");
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall updated = w.ExpectCall("/api/updateRZException");
        EXPECT_TRUE(WaybillSideSends(updated, "\"id\":\"7403\"")) << updated.json;
        w.SavePng(form, "exception-stored");
        w.Click("退出", form);
    });
}

// Shows: 客户未付运费报表 lists a consignor's open waybills; the editor opened stays when the list closes
TEST(WaybillSummaryWalk, TheUnpaidStatementListsAConsignorsOpenWaybillsAndItsEditorOutlivesTheList)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "财务报表");
        const HWND top = w.Root(w.Expect("统计日期:").window);
        const Spot node = w.TreeNode(top, "客户未付运费报表");
        ASSERT_TRUE(node);
        w.ClickAt(node.Centre());
        HWND sheet = w.Grid("杭州华联电器有限公司");
        ASSERT_NE(sheet, nullptr);
        w.MarkCalls();
        ClickWaybillSideCell(w, sheet, "杭州华联电器有限公司");
        w.Key(VK_RETURN);
        const HWND list = w.ExpectWindow("托运单查询结果");
        ASSERT_NE(list, nullptr);
        const FakeCall query = w.ExpectCall("/api/queryRZSOrderUnpayFee");
        EXPECT_TRUE(WaybillSideSends(query, "杭州华联电器有限公司")) << query.json;
        EXPECT_TRUE(WaybillSideSends(query, "\"rz_query_type\":\"fee|finance\"")) << query.json;
        HWND grid = w.Grid("HZ2612180012");
        ASSERT_NE(grid, nullptr);
        // The waybill whose monthly fee is verified in full is not open.
        w.ExpectRows(grid, 2);
        EXPECT_FALSE(w.Find("HZ2612170020", list));
        w.SavePng(list, "waybill-query-results");

        w.MarkCalls();
        const size_t row = WaybillSideRowOf(w, grid, "HZ2612180012");
        w.DoubleClickAt(w.Rows(grid)[row].cells.back().Centre());
        (void)w.ExpectCall("/api/queryRZSOrder");
        w.Expect("运单信息【HZ2612180012】");
        // Closing the list ends the drill-down; the editor stays, a window of its own.
        w.Click("×", list);
        w.ExpectGone("运单列表:");
        w.Expect("运单信息【HZ2612180012】");
        w.Click("退出");
        w.ExpectGone("运单信息【HZ2612180012】");
    });
}

// Shows: 专线管理 lists the lines and deletes the current one
TEST(WaybillSummaryWalk, TheLinePageListsTheLinesAndDeletesTheCurrentOne)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.MarkCalls();
        OpenFarTile(w, "专线管理");
        (void)w.ExpectCall("/api/queryLine");
        HWND grid = w.Grid("沪杭专线物流有限公司");
        ASSERT_NE(grid, nullptr);
        // The five sample lines and 杭州—成都, the one the line form opens.
        w.ExpectRows(grid, 6);
        const HWND top = w.Root(grid);
        w.Expect("新建", top);
        w.SavePng(top, "line-list");

        ClickWaybillSideCell(w, grid, "宁杭快运有限公司");
        w.MarkCalls();
        w.Click("删除", top);
        const HWND question = w.Root(w.Expect("删除").window);
        (void)question;
        w.Click("是");
        const FakeCall removed = w.ExpectCall("/api/deleteLine");
        EXPECT_TRUE(WaybillSideSends(removed, "\"id\":\"3302\"")) << removed.json;
    });
}

} // namespace waybill_summary_walk
