#pragma once
// The first steps of a day that starts with a new waybill, as the walkthroughs of whole days
// share them: 开单 enters it from 运单管理 and 受理 accepts it there.

#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillEditorSteps.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <string>

namespace waybill_day_steps
{

// The day's waybill: who sends it to whom, and the number and id the stand-in gives it.
struct DayWaybill {
    const char* consignor;
    const char* consignee;
    const char* number;
    const char* id;
};

// 开单: the day's waybill typed in and saved from 运单管理, settled on the spot or, with its fee,
// monthly; returns 运单管理's grid.
inline HWND EnterTheWaybill(Walkthrough& w, const DayWaybill& waybill, const char* monthly = nullptr)
{
    using namespace waybill_editor_steps;
    HWND grid = OpenWaybills(w);
    HWND editor = OpenNewWaybill(w);
    w.TypeInto("到  站:", "宁波");
    w.TypeInto("发货单位:", waybill.consignor);
    w.Key(VK_TAB);
    w.TypeInto("收货单位:", waybill.consignee);
    w.Key(VK_TAB);
    TypeIntoGoodsCell(w, editor, "货物名称", "棉布");
    Choose(w, editor, "送货方式:", "送货");
    // The freight first: the settlement chosen then puts the whole fee on its own field.
    if (monthly != nullptr)
        TypeIntoGoodsCell(w, editor, "运费金额", monthly);
    Choose(w, editor, "结算方式:", monthly != nullptr ? "月结" : "现付");
    w.MarkCalls();
    w.Click("保存", editor);
    const FakeCall insert = w.ExpectCall("/api/insertRZSOrder");
    EXPECT_NE(insert.json.find(platform::GbkToUtf8String(waybill.consignee)), std::string::npos)
        << insert.json;
    if (monthly != nullptr) {
        EXPECT_NE(insert.json.find(std::string(R"("monthly":")") + monthly), std::string::npos)
            << insert.json;
    }
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
    w.Expect(std::string("运单信息【") + waybill.number + "】");
    w.Click("退出", editor);
    return grid;
}

// 运单管理's 受理 from the row menu of the day's waybill.
inline void AcceptTheWaybill(Walkthrough& w, HWND grid, const DayWaybill& waybill)
{
    const size_t row = RowOf(w, grid, waybill.number);
    w.ExpectInRow(grid, row, "待受理");
    w.MarkCalls();
    w.ClickAt(w.Rows(grid)[row].cells.front().Centre());
    w.ClickAt(w.Rows(grid)[row].cells.front().Centre(), platform::test::MouseButton::Right);
    w.ChooseMenuItem("受理");
    const FakeCall accept = w.ExpectCall("/api/acceptRZSOrder");
    EXPECT_NE(accept.json.find(std::string(R"("id":")") + waybill.id + "\""), std::string::npos)
        << accept.json;
    w.ExpectInRow(grid, RowOf(w, grid, waybill.number), "待发运");
}

} // namespace waybill_day_steps
