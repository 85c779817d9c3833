// 短驳明细 of the per-goods drayage account (demov1): its lines listed with the run's vehicle and
// number; a pickup line emptied and put back, lines given their unloading time, a delivery line
// arrived through the arrival dialog, and the list printed to PDF from its preview.

#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/QuestionSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace drayage_goods_v1_walk
{

// Shows: as demov1, 短驳明细 empties, verifies, voids and arrives lines, sets unloading time, prints to PDF
TEST(DrayageGoodsV1Walk, LinesAreEmptiedGivenTheirUnloadingTimeArrivedAndPrinted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("demov1", "demo123");
        w.OpenTile("短驳明细");
        HWND grid = w.Grid("HZ2612150021");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 5);
        const FakeCall query = w.ExpectCall("/api/v1/queryRZDrayage");
        EXPECT_NE(query.json.find(R"("rz_query_type":"fee|sum")"), std::string::npos) << query.json;
        HWND page = w.Root(grid);
        for (const char* shown : {"短驳记录:", "TH2612180001", "浙A12345", "运单单号:", "修改卸货时间"})
            w.Expect(shown, page);
        w.SavePng(page, "drayage_goods_v1");

        // The current pickup line on the road: 放空 posts it on the v1 path, 取消放空 puts it back.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "HZ2612150021")].cells[3].Centre());
        w.MarkCalls();
        w.Click("放空");
        const FakeCall emptied = w.ExpectCall("/api/v1/cancelRZDrayage");
        LetNoticeGo(w, "保存信息成功!");
        EXPECT_NE(emptied.json.find(R"("id":"92001")"), std::string::npos) << emptied.json;
        w.Expect("已放空", page);
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("取消放空");
        const FakeCall back = w.ExpectCall("/api/v1/uncancelRZDrayage");
        LetNoticeGo(w, "保存信息成功!");
        EXPECT_NE(back.json.find(R"("id":"92001")"), std::string::npos) << back.json;
        w.ExpectGone("已放空", page);

        // Two lines ticked get one unloading time, confirmed in the date dialog.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "HZ2612150021"));
        w.TickRow(grid, RowOf(w, grid, "HZ2612170023"));
        w.MarkCalls();
        w.Click("修改卸货时间");
        HWND asked = w.ExpectWindow("请输入卸货时间");
        ASSERT_NE(asked, nullptr);
        w.Expect("卸货时间:", asked);
        w.SavePng(asked, "drayage_goods_v1_unload_time");
        w.Click("确定", asked);
        const FakeCall unload = w.ExpectCall("/api/setUnloadTime");
        LetNoticeGo(w, "保存信息成功!");
        for (const char* id : {R"("id":"92001")", R"("id":"92003")"})
            EXPECT_NE(unload.json.find(id), std::string::npos) << unload.json;
        EXPECT_NE(unload.json.find(R"("unload_time":"20)"), std::string::npos) << unload.json;
        EXPECT_EQ(unload.json.find(R"("id":"92002")"), std::string::npos) << unload.json;

        // The delivery line arrives through the arrival dialog, with the time it confirms.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "HZ2612150021"));
        w.ExpectTicked(grid, RowOf(w, grid, "HZ2612150021"), false);
        w.TickRow(grid, RowOf(w, grid, "HZ2612170023"));
        w.ExpectTicked(grid, RowOf(w, grid, "HZ2612170023"), false);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "HZ2612170023")].cells[3].Centre());
        w.MarkCalls();
        w.Click("到货确认");
        HWND arrival = w.Root(w.Expect("到货日期:").window);
        w.SavePng(arrival, "drayage_goods_v1_arrival");
        w.Click("确定", arrival);
        const FakeCall arrived = w.ExpectCall("/api/v1/arrivedRZDrayage");
        LetNoticeGo(w, "保存信息成功!");
        EXPECT_NE(arrived.json.find(R"("id":"92003")"), std::string::npos) << arrived.json;
        EXPECT_NE(arrived.json.find(R"("arrived_time":"20)"), std::string::npos) << arrived.json;
        w.Expect("已到达", page);

        // The arrived line verified and unverified, without a question.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verified = w.ExpectCall("/api/v1/verifyRZDrayage");
        LetNoticeGo(w, "保存信息成功!");
        EXPECT_NE(verified.json.find(R"("id":"92003")"), std::string::npos) << verified.json;
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("取消审核");
        const FakeCall unverified = w.ExpectCall("/api/v1/unverifyRZDrayage");
        LetNoticeGo(w, "保存信息成功!");
        EXPECT_NE(unverified.json.find(R"("id":"92003")"), std::string::npos) << unverified.json;

        // The second pickup line invalidated after its question; the list shows it invalid.
        ExpectIdle(w, grid);
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "HZ2612160022")].cells[3].Centre());
        w.MarkCalls();
        w.Click("作废");
        w.Click("是", w.Root(w.Expect("您确认要【作废】所选的1条记录吗？").window));
        const FakeCall invalidated = w.ExpectCall("/api/v1/deleteRZDrayage");
        LetNoticeGo(w, "保存信息成功!");
        EXPECT_NE(invalidated.json.find(R"("id":"92002")"), std::string::npos) << invalidated.json;
        w.ExpectInRow(grid, RowOf(w, grid, "HZ2612160022"), "已作废");

        // 打印: the list in its preview, then a PDF where the user says.
        ExpectIdle(w, grid);
        w.Click("打印", page);
        const HWND preview = w.ExpectWindow("打印预览");
        ASSERT_NE(preview, nullptr);
        w.Expect("杭州总部短驳单列表", preview);
        w.SavePng(preview, "drayage_goods_v1_print");
        w.Click("打印", preview);
        (void)w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("drayage_list.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = PdfText(w, pdf);
        // The title, and the lines' consignees and states as the grid shows them.
        for (const char* shown :
             {"杭州总部短驳单列表", "苏州丝绸市场", "上海华联商贸有限公司", "运输中", "已到达"})
            EXPECT_NE(text.find(Utf8(shown)), std::string::npos) << Utf8(shown) << " not in " << text;
        w.Click("×", preview);
        w.ExpectGone("打印预览");
    });
}

// The same account's 配送中心 holds the per-goods list under 配送记录, outside the centre's form.
// Shows: as demov1, 配送中心 → 配送记录 holds the per-goods list
TEST(DrayageGoodsV1Walk, TheCentresDeliveryTabHoldsTheV1List)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("demov1", "demo123");
        w.OpenTile("配送中心");
        w.Click("配送记录");
        HWND grid = w.Grid("HZ2612150021");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 5);
        HWND page = w.Root(grid);
        for (const char* shown : {"短驳记录:", "修改卸货时间", "运单单号:"})
            w.Expect(shown, page);
        bool asked = false;
        for (const FakeCall& call : w.Service().CallsTo("/api/v1/queryRZDrayage"))
            asked = asked || call.json.find(R"("rz_query_type":"fee|sum")") != std::string::npos;
        EXPECT_TRUE(asked);
        EXPECT_TRUE(w.Service().CallsTo("/api/queryDCDrayageOrderRelateGoods").empty());
        w.SavePng(page, "drayage_goods_v1_centre");
    });
}

} // namespace drayage_goods_v1_walk
