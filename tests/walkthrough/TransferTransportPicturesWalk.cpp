// 中转记录 and 运输管理 as a user first sees them, opened from their tiles over the sample
// orders: pictures that read, a date beside the query bar's caption, the sample rows shown with
// their carriers and vehicles, every text inside the page and no button covered. On the claim
// form of a transport the driver, the vehicle and the claimant stand out in red.

#include "tests/walkthrough/PictureProperties.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace
{

// The first text right of the caption on the caption's line, in the caption's window.
Spot PicturesTextBeside(Walkthrough& w, HWND top, const std::string& caption)
{
    const Spot label = w.Expect(caption, top);
    const int mid = (label.box.top + label.box.bottom) / 2;
    Spot nearest;
    for (const Spot& s : w.Texts()) {
        if (w.Root(s.window) != w.Root(label.window) || s.box.left < label.box.right - 2 || s.box.top > mid ||
            s.box.bottom <= mid)
            continue;
        if (!nearest || s.box.left < nearest.box.left)
            nearest = s;
    }
    return nearest;
}

// The date box draws its year, month and day as texts of their own: the year comes first.
void ExpectDateBeside(Walkthrough& w, HWND top, const std::string& caption)
{
    const Spot date = PicturesTextBeside(w, top, caption);
    EXPECT_TRUE(date) << platform::GbkToUtf8String(caption) << " has nothing beside it";
    EXPECT_TRUE(std::regex_search(date.text, std::regex("^[0-9]{4}")))
        << platform::GbkToUtf8String(caption) << " shows [" << platform::GbkToUtf8String(date.text) << "]";
}

// Pixels of the text's box drawn in a strong red, and those drawn in another dark ink (the
// form's navy, say), as the picture shows them.
struct InkCount {
    int red = 0;
    int dark = 0;
};

InkCount InkOf(Walkthrough& w, const Spot& text)
{
    const HWND top = w.Root(text.window);
    const platform::test::Snapshot shot = w.Render(top);
    const RECT frame = WindowRectOf(w, top);
    InkCount ink;
    for (int y = text.box.top; y < text.box.bottom; ++y)
        for (int x = text.box.left; x < text.box.right; ++x) {
            const COLORREF c = shot.Pixel(x - frame.left, y - frame.top);
            const int r = GetRValue(c);
            const int g = GetGValue(c);
            const int b = GetBValue(c);
            const bool red = r > 160 && g < 110 && b < 110;
            ink.red += red ? 1 : 0;
            ink.dark += (!red && r + g + b < 3 * 140) ? 1 : 0;
        }
    return ink;
}

void ExpectButtonsClear(Walkthrough& w, HWND page, std::initializer_list<const char*> captions)
{
    for (const char* caption : captions) {
        EXPECT_TRUE(w.Find(caption, page)) << platform::GbkToUtf8String(caption);
        if (w.Find(caption, page))
            walk_picture::ExpectButtonClear(w, page, caption);
    }
}

// Shows: 中转记录 shows its sample orders readably
TEST(TransferTransportPicturesWalk, TheTransferRecordsShowTheirSampleOrdersReadably)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        // The one tile of all transfers stands where neither the outsourced nor the own
        // transfers have a page of their own.
        w.Service().WithholdRight("rz_transfer_order_out");
        w.Service().WithholdRight("rz_transfer_order_self");
        w.LogIn("dispatcher");
        w.MarkCalls();
        w.OpenTile("中转记录");
        (void)w.ExpectCall("/api/queryRZTransferOrder");
        HWND grid = w.Grid("ZZ2612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        ExpectIdle(w, grid);
        HWND page = w.Root(grid);
        w.SavePng(page, "transfer-records");

        ExpectReadablePicture(w, page, "transfer-records");
        w.Expect("中转记录", page);
        ExpectDateBeside(w, page, "中转时间从:");
        // Outsourced and own orders alike, each with its carrier.
        const struct {
            const char* number;
            const char* carrier;
        } rows[] = {{"ZZ2612170001", "顺达物流"}, {"ZZ2612170003", "华宇运输"}, {"ZZ2612170005", "远通快运"}};
        for (const auto& row : rows)
            w.ExpectInRow(grid, RowOf(w, grid, row.number), row.carrier);
        walk_picture::ExpectTextsInside(w, page);
        ExpectButtonsClear(w, page,
                           {"作废", "删除", "审核", "取消审核", "运输跟踪", "批量跟踪", "到货确认",
                            "取消到货", "费用计算", "费用录入", "费用保存", "回单管理", "打印", "查询",
                            "清除"});
    });
}

// Shows: 运输管理 shows its sample runs readably, and the claim form its red captions
TEST(TransferTransportPicturesWalk, TheTransportsShowTheirSampleRunsReadablyAndTheClaimFormItsRedCaptions)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        w.MarkCalls();
        w.OpenTile("运输管理");
        (void)w.ExpectCall("/api/v1/transport/query");
        HWND grid = w.Grid("YS2612180001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        ExpectIdle(w, grid);
        HWND page = w.Root(grid);
        w.SavePng(page, "transport-records");

        ExpectReadablePicture(w, page, "transport-records");
        w.Expect("运输记录:", page);
        ExpectDateBeside(w, page, "派车时间从:");
        w.ExpectInRow(grid, RowOf(w, grid, "YS2612180001"), "浙A·T6101");
        w.ExpectInRow(grid, RowOf(w, grid, "YS2612180002"), "浙A·T6102");
        walk_picture::ExpectTextsInside(w, page);
        ExpectButtonsClear(w, page,
                           {"新建", "作废", "删除", "发车", "取消发车", "运输跟踪", "到货确认", "取消到货",
                            "审核", "取消审核", "查询", "清除"});

        // The claim form of a transport: the driver, the vehicle and the claimant in red, the
        // transport's number in the form's plain ink.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "YS2612180002")].cells.back().Centre());
        ExpectIdle(w, grid);
        w.RightClick("YS2612180002", grid);
        w.ChooseMenuItem("√  添加报销");
        HWND claim = w.ExpectWindow("运输报销费用录入");
        ASSERT_NE(claim, nullptr);
        w.Expect("浙A·T6102", claim);
        ExpectIdle(w, claim);
        w.SavePng(claim, "transport-claim-captions");
        ExpectReadablePicture(w, claim, "transport-claim-captions");
        for (const char* caption : {"司机:", "车牌号码:", "报销人:"}) {
            const InkCount ink = InkOf(w, w.Expect(caption, claim));
            EXPECT_GT(ink.red, 20) << platform::GbkToUtf8String(caption) << " is not drawn red";
            EXPECT_LT(ink.dark, ink.red) << platform::GbkToUtf8String(caption);
        }
        const InkCount plain = InkOf(w, w.Expect("运输单号:", claim));
        EXPECT_GT(plain.dark, 20);
        EXPECT_EQ(plain.red, 0);
    });
}

} // namespace
