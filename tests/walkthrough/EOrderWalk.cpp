// 订单管理 of the e-commerce orders: a waiting order is reviewed and picked by ticking it and
// pressing the steps, its express number is asked for, a stored order opens in its own form and
// is changed and saved, and 新建 enters a new order.

#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace eorder_walk
{

bool EOrderSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// The e-commerce order list: the menu shows several 订单管理 tiles, this page's is the one whose
// grid lists the shop orders.
HWND OpenEOrderPage(Walkthrough& w)
{
    for (size_t nth = 0; nth < 4; ++nth) {
        OpenNthTile(w, "订单管理", nth);
        // The page that opened shows its list's header: the e-commerce list's, or another's.
        std::vector<std::string> header;
        (void)w.WaitFor([&] {
            if (HWND grid = w.Grid())
                header = w.Header(grid);
            return !header.empty();
        });
        if (std::find(header.begin(), header.end(), "平台单号") != header.end())
            break;
    }
    HWND grid = w.Grid("EO2612280001");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr)
        ExpectIdle(w, grid);
    return grid;
}

// The success tip of a step, waited out before the next click.
void EOrderStepDone(Walkthrough& w)
{
    w.Expect("保存信息成功!");
    w.ExpectGone("保存信息成功!");
}

// Shows: the warehouse's e-commerce orders go through 审核, 拣货 and 打印 (express number) and are edited
TEST(EOrderWalk, AnOrderIsReviewedPickedGivenItsExpressNumberAndEdited)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("project3pl");
        HWND grid = OpenEOrderPage(w);
        ASSERT_NE(grid, nullptr);
        w.Expect("订单列表:");
        w.ExpectInRow(grid, RowOf(w, grid, "EO2612280001"), "待审核");
        const HWND page = w.Root(grid);
        w.SavePng(page, "eorder-page");
        walk_picture::ExpectButtonClear(w, page, "审核");
        walk_picture::ExpectButtonClear(w, page, "取消完成");

        // 审核 and then 拣货 on the ticked waiting order; neither asks.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "EO2612280001")].cells[6].Centre());
        w.TickRow(grid, RowOf(w, grid, "EO2612280001"));
        w.MarkCalls();
        w.Click("审核");
        const FakeCall review = w.ExpectCall("/api/reviewWMSEOrder");
        EXPECT_TRUE(EOrderSends(review, "\"id\":\"95001\"")) << review.json;
        EXPECT_TRUE(EOrderSends(review, "\"department_id\":\"12\"")) << review.json;
        w.ExpectInRow(grid, RowOf(w, grid, "EO2612280001"), "已审核");
        EOrderStepDone(w);
        w.MarkCalls();
        w.Click("拣货");
        const FakeCall pick = w.ExpectCall("/api/pickingWMSEOrder");
        EXPECT_TRUE(EOrderSends(pick, "\"id\":\"95001\"")) << pick.json;
        w.ExpectInRow(grid, RowOf(w, grid, "EO2612280001"), "已拣货");
        EOrderStepDone(w);

        // 打印 asks the service for the ticked order's express number.
        w.MarkCalls();
        w.Click("打印");
        const FakeCall express = w.ExpectCall("/api/getWMSEOrderExpress");
        EXPECT_TRUE(EOrderSends(express, "\"id\":\"95001\"")) << express.json;
        w.Expect("SF950010001");
        EOrderStepDone(w);
        w.SavePng(page, "eorder-page-stepped");

        // A stored order opens in its own window with its goods lines (a double click on its row); 修改,
        // 保存.
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "EO2612280003")].cells[6].Centre());
        HWND form = w.ExpectForm("订单信息");
        const FakeCall load = w.ExpectCall("/api/queryWMSEOrder");
        EXPECT_TRUE(EOrderSends(load, "\"rz_query_type\":\"goods\"")) << load.json;
        w.Expect("商品列表", form);
        HWND lines = w.Grid("HD-DT300");
        ASSERT_NE(lines, nullptr);
        w.ExpectInRow(lines, 0, "HD-DT150");
        w.SavePng(form, "eorder-form");
        walk_picture::ExpectBesideCaption(w, form, "卖家:", "秀洲家纺官方店");
        walk_picture::ExpectButtonClear(w, form, "修改");
        walk_picture::ExpectTextsInside(w, form);
        w.Click("修改", form);
        w.TypeInto("备注:", "周末送达");
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall update = w.ExpectCall("/api/updateWMSEOrder");
        EXPECT_TRUE(EOrderSends(update, "\"id\":\"95003\"")) << update.json;
        EXPECT_TRUE(EOrderSends(update, "\"remark\":\"周末送达\"")) << update.json;
        EXPECT_TRUE(EOrderSends(update, "\"iseq\":\"2\"")) << update.json;
        w.Expect("保存信息成功!");
        // The saved order keeps showing its goods lines.
        w.ExpectInRow(lines, 1, "HD-DT300");
        w.Click("退出", form);
        w.ExpectGone("商品列表");

        // 新建 opens an empty form in the user's department.
        w.Click("新建", page);
        HWND fresh = w.Root(w.Expect("下单日期:").window);
        w.TypeInto("卖家:", "恒达纺织旗舰店");
        w.MarkCalls();
        w.Click("保存", fresh);
        const FakeCall insert = w.ExpectCall("/api/insertWMSEOrder");
        EXPECT_TRUE(EOrderSends(insert, "\"seller\":\"恒达纺织旗舰店\"")) << insert.json;
        // The user's department, never an empty one.
        EXPECT_TRUE(EOrderSends(insert, "\"department_id\":\"")) << insert.json;
        EXPECT_FALSE(EOrderSends(insert, "\"department_id\":\"\"")) << insert.json;
        w.Click("退出", fresh);
    });
}

} // namespace eorder_walk
