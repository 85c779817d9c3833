// 油卡管理 from the fleet group: the stand-in's cards in every state, coloured by state, their
// passwords masked; a card in use recharged with an exact amount, the new balance listed; on
// 操作记录 a recharge refunded, a refund of nothing refused first.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fuel_card_walk
{

// Shows: 油卡管理 lists cards in every state; a recharge and its refund are posted to the cent
TEST(FuelCardWalk, ACardIsRechargedAndItsRechargeRefunded)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr");
        OpenFarTile(w, "油卡管理");
        w.Expect("1000113300012345679");
        HWND grid = w.Grid("1000113300012345679");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 8);
        w.Expect("操作记录");
        // The password shows masked, never as the service holds it.
        w.Expect("******", w.Root(grid));
        EXPECT_FALSE(w.Find("860317"));
        w.SavePng(w.Root(grid), "fuel-card-list");
        // The picture: each card's row lies on the colour of its state, a lost card's on grey
        // whatever its state.
        {
            const HWND page = w.Root(grid);
            const platform::test::Snapshot shot = w.Render(page);
            const RECT frame = WindowRectOf(w, page);
            const RECT list = WindowRectOf(w, grid);
            const struct {
                const char* number;
                COLORREF colour;
            } rows[] = {{"1000113300012345678", RGB(153, 255, 153)},
                        {"9030012200098765432", RGB(180, 91, 62)},
                        {"9030012200098765433", RGB(250, 235, 215)},
                        {"1000113300012340002", RGB(192, 192, 192)}};
            for (const auto& row : rows) {
                const Spot number = w.Expect(row.number, page);
                int coloured = 0;
                for (int y = number.box.top; y < number.box.bottom; ++y)
                    for (int x = list.left; x < list.right; x += 2)
                        coloured += shot.Pixel(x - frame.left, y - frame.top) == row.colour ? 1 : 0;
                EXPECT_GT(coloured, 200) << row.number;
            }
        }

        // A lost card offers only the undoing of its loss among the card operations.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "1000113300012340002");
        EXPECT_TRUE(w.Enabled(w.Expect("取消挂失")));
        EXPECT_FALSE(w.Enabled(w.Expect("充值")));
        EXPECT_FALSE(w.Enabled(w.Expect("领用")));

        // A card in use, recharged: the amount goes as typed, the plate as UTF-8.
        FleetClickRow(w, grid, "1000113300012345679");
        EXPECT_TRUE(w.Enabled(w.Expect("充值")));
        EXPECT_FALSE(w.Enabled(w.Expect("领用")));
        w.Click("充值");
        HWND recharge = w.Root(w.Expect("充值金额:").window);
        w.Expect("油卡充值", recharge);
        w.Expect("1000113300012345679", recharge);
        w.TypeInto("充值金额:", "0");
        w.Click("保存", recharge);
        const Spot zero = w.Expect("【充值】金额不能为0，请重新输入后再保存！");
        w.Click("确定", w.Root(zero.window));
        w.ExpectGone("【充值】金额不能为0，请重新输入后再保存！");
        w.TypeInto("充值金额:", "300.50");
        w.MarkCalls();
        w.Click("保存", recharge);
        const FakeCall charged = w.ExpectCall("/api/rechargeOilCard");
        EXPECT_NE(charged.json.find(R"("id":"7102")"), std::string::npos) << charged.json;
        EXPECT_NE(charged.json.find(R"("recharge_amount":"300.50")"), std::string::npos) << charged.json;
        EXPECT_NE(charged.json.find(FleetUtf8(u8R"("vehicle_number":"浙A3K821")")), std::string::npos)
            << charged.json;
        // A recorded operation closes its dialog.
        w.ExpectGone("充值金额:");
        w.ExpectInRow(grid, RowOf(w, grid, "1000113300012345679"), "2161");

        // The recharge on 操作记录, refunded through the refund dialog.
        FleetOpenTab(w, w.Root(grid), "油卡记录", "操作记录");
        w.Expect("2026-12-01");
        HWND operations = w.Grid("2026-12-01");
        ASSERT_NE(operations, nullptr);
        ExpectIdle(w, operations);
        FleetClickRow(w, operations, "2026-12-01");
        EXPECT_TRUE(w.Enabled(w.Expect("返款")));
        w.Click("返款");
        HWND refund = w.Root(w.Expect("返款金额:").window);
        w.TypeInto("返款金额:", "0");
        w.Click("确定", refund);
        const Spot wrong = w.Expect("输入金额错误！");
        w.Click("确定", w.Root(wrong.window));
        w.ExpectGone("输入金额错误！");
        EXPECT_TRUE(w.Service().CallsTo("/api/refundOilCard").empty());
        w.Click("返款");
        refund = w.Root(w.Expect("返款金额:").window);
        w.TypeInto("返款金额:", "120");
        w.SavePng(refund, "fuel-card-refund");
        w.MarkCalls();
        w.Click("确定", refund);
        const FakeCall refunded = w.ExpectCall("/api/refundOilCard");
        EXPECT_NE(refunded.json.find(R"("id":"7303")"), std::string::npos) << refunded.json;
        EXPECT_NE(refunded.json.find(R"("refund":"120")"), std::string::npos) << refunded.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.SavePng(w.Root(operations), "fuel-card-operations");
    });
}

} // namespace fuel_card_walk
