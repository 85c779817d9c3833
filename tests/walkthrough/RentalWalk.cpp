// 仓库管理 and 续费管理 of the 仓库出租 tiles: the stand-in's rentable warehouses coloured by
// state; a warehouse entered; a stored one changed and switched off; a free one rented out; rent collected
// for a rented one; a lease stopped after its question; and on 续费管理 the renewals not yet settled settled,
// a payment entered from a renewal row and one verified.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rental_walk
{

bool Sent(const FakeCall& call, const char8_t* field)
{
    return call.json.find(FleetUtf8(field)) != std::string::npos;
}

void SavedAndClosed(Walkthrough& w, HWND editor, const char* title)
{
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
    w.Click("退出", editor);
    w.ExpectGone(title);
}

// Shows: 仓库出租's 仓库管理 enters, changes, switches off, rents out, collects rent and stops a lease
TEST(RentalWalk, WarehousesAreEnteredRentedOutPaidForAndReleased)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenNthTile(w, "仓库管理", 0);
        (void)w.ExpectCall("/api/queryRWarehouse");
        w.Expect("萧山临港一号库");
        HWND grid = w.Grid("萧山临港一号库");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        w.Expect("仓库信息：");
        w.Expect("已出租");
        w.SavePng(w.Root(grid), "rental-list");

        // A new warehouse: its own fields only.
        w.Click("新建");
        HWND editor = w.Root(w.Expect("仓库信息", nullptr).window);
        EXPECT_FALSE(w.Find("承租人:", editor));
        w.TypeInto("编码:", "RW-005");
        w.TypeInto("名称:", "九堡电商仓");
        w.TypeInto("联系电话:", "0571-86012345");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertRWarehouse");
        EXPECT_TRUE(Sent(inserted, u8R"("name":"九堡电商仓")")) << inserted.json;
        EXPECT_TRUE(Sent(inserted, u8R"("phone":"0571-86012345")")) << inserted.json;
        SavedAndClosed(w, editor, "仓库信息");

        // A stored warehouse opens locked with its lease read-only; 修改 opens its own fields.
        FleetClickRow(w, grid, "余杭仓前冷库");
        w.Key(VK_RETURN);
        editor = w.Root(w.Expect("承租人:").window);
        w.Expect("RW-003", editor);
        w.SavePng(editor, "rental-stored");
        w.Click("修改", editor);
        w.TypeInto("联系人:", "沈建国");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall updated = w.ExpectCall("/api/updateRWarehouse");
        EXPECT_TRUE(Sent(updated, u8R"("contact":"沈建国")")) << updated.json;
        EXPECT_TRUE(Sent(updated, u8R"("id":"5103")")) << updated.json;
        SavedAndClosed(w, editor, "承租人:");

        // The stopped warehouse is switched off after its question.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "余杭仓前冷库");
        w.MarkCalls();
        w.Click("停用");
        w.Click("是", w.Root(w.Expect("您确认要【禁用】所选的1条记录吗？").window));
        const FakeCall disabled = w.ExpectCall("/api/disableRWarehouse");
        EXPECT_TRUE(Sent(disabled, u8R"("id":"5103")")) << disabled.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);

        // The free warehouse rented out: the lease is entered, the warehouse stays as it is.
        ExpectIdle(w, grid);
        FleetClickRow(w, grid, "下沙保税二号库");
        w.Click("出租");
        editor = w.Root(w.Expect("承租人:").window);
        w.Expect("RW-002", editor);
        w.TypeInto("承租人:", "杭州顺丰速运有限公司");
        w.TypeInto("租金:", "32400.00");
        w.SavePng(editor, "rental-rent-out");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall rented = w.ExpectCall("/api/rentRWarehouse");
        EXPECT_TRUE(Sent(rented, u8R"("lessee":"杭州顺丰速运有限公司")")) << rented.json;
        EXPECT_TRUE(Sent(rented, u8R"("id":"5102")")) << rented.json;
        SavedAndClosed(w, editor, "承租人:");

        // Rent collected for the rented warehouse: its code, lessee and terms come along.
        FleetClickRow(w, grid, "萧山临港一号库");
        w.Click("收租");
        editor = w.Root(w.Expect("续租信息").window);
        w.Expect("RW-001", editor);
        w.Expect("杭州鲜丰水果股份有限公司", editor);
        w.TypeInto("租金:", "21600.00");
        w.SavePng(editor, "rental-renewal");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall paid = w.ExpectCall("/api/insertRRenew");
        EXPECT_TRUE(Sent(paid, u8R"("rw_id":"5101")")) << paid.json;
        EXPECT_TRUE(Sent(paid, u8R"("rent":"21600")")) << paid.json;
        EXPECT_TRUE(Sent(paid, u8R"("price_type":"2")")) << paid.json;
        SavedAndClosed(w, editor, "续租信息");

        // The lease of 滨江物联网仓 ends after its question.
        FleetClickRow(w, grid, "滨江物联网仓");
        w.MarkCalls();
        w.Click("停止出租");
        w.Click("是", w.Root(w.Expect("您确认要停止出租该仓库吗？").window));
        const FakeCall released = w.ExpectCall("/api/unrentRWarehouse");
        EXPECT_TRUE(Sent(released, u8R"("id":"5104")")) << released.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
    });
}

// Shows: 续费管理 settles renewals, takes a payment from a renewal row and verifies it
TEST(RentalWalk, RenewalsAreSettledPaidForFromTheirRowAndVerified)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, "续费管理");
        (void)w.ExpectCall("/api/queryRRenew");
        w.Expect("客户合同明细：");
        HWND renewals = w.Grid("2026-07-01");
        ASSERT_NE(renewals, nullptr);
        ASSERT_GE(w.Rows(renewals).size(), 3u);
        for (size_t row = 0; row < 3; ++row) {
            w.TickRow(renewals, row);
            w.ExpectTicked(renewals, row);
        }
        w.SavePng(w.Root(renewals), "rental-renewals");
        w.MarkCalls();
        w.Click("结清");
        w.Click("是", w.Root(w.Expect("您确认要对所选中的记录做结清操作吗？").window));
        const FakeCall settled = w.ExpectCall("/api/closeRRenew");
        EXPECT_FALSE(Sent(settled, u8R"("id":"5301")")) << "already settled: " << settled.json;
        EXPECT_TRUE(Sent(settled, u8R"("id":"5302")")) << settled.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);

        // A new payment started from a renewal row belongs to that renewal's warehouse.
        ExpectIdle(w, renewals);
        FleetClickRow(w, renewals, "滨江物联网仓");
        w.Click("新建");
        HWND editor = w.Root(w.Expect("续租信息").window);
        w.Expect("RW-004", editor);
        w.TypeInto("租金:", "162000.00");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall paid = w.ExpectCall("/api/insertRRenew");
        EXPECT_TRUE(Sent(paid, u8R"("rw_id":"5104")")) << paid.json;
        SavedAndClosed(w, editor, "续租信息");

        // The unverified payment is verified, without a question.
        ExpectIdle(w, renewals);
        FleetClickRow(w, renewals, "滨江物联网仓");
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verified = w.ExpectCall("/api/verifyRRenew");
        EXPECT_TRUE(Sent(verified, u8R"("id":"5303")")) << verified.json;
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
    });
}

} // namespace rental_walk
