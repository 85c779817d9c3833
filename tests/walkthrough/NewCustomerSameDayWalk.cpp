// A customer entered on 客户管理 is one the branch ships for at once: part of its name typed into
// 开单's 发货单位 drops it among the consignors, and its pick fills the contact it was entered
// with; the list as drawn is read, not the answer.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillEditorSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace new_customer_same_day_walk
{

using namespace waybill_editor_steps;

// Shows: 客户管理 enters 温州瓯江鞋业有限公司; 开单 then offers it under 发货单位 once "瓯江" is typed
TEST(NewCustomerSameDayWalk, ACustomerEnteredIsOfferedAsTheWaybillsConsignor)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "客户管理");
        HWND customers = w.Grid("杭州天禾电器有限公司");
        ASSERT_NE(customers, nullptr);
        w.Click("新建");
        HWND editor = w.Root(w.Expect("新建客户信息").window);
        w.TypeInto("客户名称:", "温州瓯江鞋业有限公司");
        w.TypeInto("客户代码:", "KH005");
        w.TypeInto("联系人:", "林海");
        w.Click("保存", editor);
        w.Expect("保存信息成功!");
        w.Key(VK_RETURN);
        w.Click("退出", editor);
        w.ExpectGone("新建客户信息");

        OpenFarTile(w, "运单管理");
        ASSERT_NE(w.Grid("托运单号"), nullptr);
        HWND waybill = OpenNewWaybill(w);
        w.TypeInto("发货单位:", "瓯江");
        // The drop-down of 发货单位: the entry on a window of its own, apart from the box's text.
        const Spot typed = w.Expect("瓯江", waybill);
        const Spot offered = w.Expect("温州瓯江鞋业有限公司");
        EXPECT_NE(offered.window, typed.window);
        w.SavePng(waybill, "new-customer-consignor");
        w.ClickAt(offered.Centre());
        // The pick fills the consignor's contact the customer was entered with.
        w.Expect("林海", waybill);
        w.Click("退出", waybill);
        w.Click("是", w.Root(w.Expect(kDropUnsavedWaybill).window));
        w.ExpectGone("运单录入");
    });
}

} // namespace new_customer_same_day_walk
