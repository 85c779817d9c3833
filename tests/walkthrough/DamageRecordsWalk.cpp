// Cargo damage: 货损登记 on a waybill enters a damage record for it; on 货损记录 a record opens
// locked in its form, a verified repair is carried out from the row menu after a question, and
// the state chosen in the query bar is asked for by its code.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace damage_records_walk
{

bool SentDamage(const FakeCall& call, const char* field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

HWND OpenDamagePage(Walkthrough& w)
{
    w.LogIn("dispatcher");
    OpenFarTile(w, "货损记录");
    HWND grid = w.Grid("托运单号");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr)
        w.ExpectRows(grid, 8);
    return grid;
}

// Shows: 货损登记 on a waybill saves a damage record for it, without the carrier's share
TEST(DamageRecordsWalk, ADamageRegisteredOnAWaybillIsSavedForItWithoutTheCarriersShare)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenWaybills(w);
        const size_t row = RowOf(w, grid, "HZ2612170004");
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre(), platform::test::MouseButton::Right);
        w.ChooseMenuItem("货损登记");
        HWND form = w.ExpectWindow("货物信息");
        // A waybill's damage: the customer is paid, the carrier's share is not asked.
        w.Expect("HZ2612170004", form);
        w.Expect("客户赔款:", form);
        EXPECT_FALSE(w.Find("承运商赔款:", form));
        w.Expect("demo", form);
        w.TypeInto("破损件数:", "2");
        w.TypeInto("备注:", "卸车时两箱压坏");
        w.SavePng(form, "damage-registered");
        // What the picture shows: the typed count beside its caption, the buttons clear, every
        // text inside the form.
        walk_picture::ExpectBesideCaption(w, form, "破损件数:", "2");
        for (const char* button : {"保存", "退出"})
            walk_picture::ExpectButtonClear(w, form, button);
        walk_picture::ExpectTextsInside(w, form);
        w.MarkCalls();
        w.Click("保存", form);
        const FakeCall saved = w.ExpectCall("/api/insertRZDamaged");
        for (const char* field :
             {R"("order_type":"shipping_order")", R"("order_id":"61004")", R"("shipping_order_id":"61004")",
              R"("order_number":"HZ2612170004")", R"("damaged_piece":2)", R"("remark":"卸车时两箱压坏")"})
            EXPECT_TRUE(SentDamage(saved, field)) << field << "\n" << saved.json;
        w.Click("退出", form);
    });
}

// Shows: 货损记录 opens a record locked; 修复 of a verified one is carried out after its question
TEST(DamageRecordsWalk, AVerifiedRepairOpensLockedAndIsCarriedOutAfterAQuestion)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenDamagePage(w);
        const size_t row = RowOf(w, grid, "HZ2612160115");
        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        // Enter opens the record in its form, locked until 修改.
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[row].cells.back().Centre());
        HWND form = w.ExpectWindow("货物信息");
        const FakeCall read = w.ExpectCall("/api/queryRZDamaged");
        EXPECT_TRUE(SentDamage(read, R"("id":"7302")")) << read.json;
        w.Expect("T2612160021", form);
        w.Expect("修复反仓", form);
        w.SavePng(form, "damage-opened");
        w.Click("退出", form);

        w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
        w.MarkCalls();
        w.Click("修复");
        HWND process = w.ExpectWindow("货损处理");
        w.ExpectCall("/api/queryRZDamaged");
        w.Expect("T2612160021", process);
        w.SavePng(process, "damage-process");
        w.Click("修复", process);
        HWND question = w.Root(w.Expect("您确认要对该破损物品做【修复反仓】操作吗？").window);
        w.Click("是", question);
        const FakeCall repaired = w.ExpectCall("/api/repairRZDamaged");
        EXPECT_TRUE(SentDamage(repaired, R"("id":"7302")")) << repaired.json;
        EXPECT_TRUE(SentDamage(repaired, R"("department_id":"12")")) << repaired.json;
        w.Click("取消", process);
    });
}

// Shows: 货损记录 asks for the state chosen in 状态 by its code, with the typed 供应商单号
TEST(DamageRecordsWalk, TheStateChosenInTheQueryBarIsAskedForByItsCode)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenDamagePage(w);
        HWND page = w.Root(grid);
        w.ChooseFromDropDown(page, "状态:", "已审核");
        w.TypeInto("供应商单号:", "CY03101");
        w.MarkCalls();
        w.Click("查询", page);
        const FakeCall asked = w.ExpectCall("/api/queryRZDamaged");
        EXPECT_TRUE(SentDamage(asked, R"("damaged_state":"verified")")) << asked.json;
        EXPECT_TRUE(SentDamage(asked, R"("carrier_number":"CY03101")")) << asked.json;
    });
}

} // namespace damage_records_walk
