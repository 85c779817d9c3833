// 运单管理's 查看: the waybill detail view shows the chosen waybill read-only with its transport
// legs, receipts, write-offs and statement, and a leg opens its document.

#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace
{

// Shows: 运单管理's row menu 查看 shows a waybill with its legs, receipts, write-offs and statement
TEST(WaybillDetailWalk, TheRowMenuShowsAWaybillWithItsLegsReceiptsAndWriteOffs)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        const size_t row = RowOf(w, grid, "HZ2612170004");
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.MarkCalls();
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("查看");
        HWND view = w.ExpectWindow("托运单信息");
        const FakeCall query = w.ExpectCall("/api/queryRZSOrder");
        EXPECT_NE(query.json.find(R"("id":"61004")"), std::string::npos) << query.json;
        EXPECT_NE(query.json.find("drayage_fee|transit_fee|distribution|settlement"), std::string::npos)
            << query.json;
        w.Expect("HZ2612170004", view);
        for (const char* text : {"运输信息", "YS202612170001", "ZZ2612170001", "PS2612180001"})
            w.Expect(text, view);
        w.SavePng(view, "waybill-detail-view");
        // What the picture shows: the waybill's values beside their captions.
        const std::pair<const char*, const char*> shown[] = {{"发  站:", "杭州"},
                                                             {"收货单位:", "南京鼓楼五金商行"},
                                                             {"结算方式:", "现付"},
                                                             {"代收货款:", "1500"},
                                                             {"费用合计:", "225"}};
        for (const auto& [caption, value] : shown)
            walk_picture::ExpectBesideCaption(w, view, caption, value);
        // The wheel brings the receipts, the write-offs and the statement up.
        const POINT over = w.Expect("运输信息", view).Centre();
        for (const char* text : {"回单签收信息", "电子回单3份", "回单收回信息", "回单返厂信息",
                                 "运单核销信息", "运单对账信息", "DZ2612001"})
            w.ScrollTo(text, over, 30);
        w.SavePng(view, "waybill-detail-finance");
    });
}

} // namespace
