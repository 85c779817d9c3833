// 订单管理 of customer orders: an order entered on its full form is inserted once, then updated;
// a second 保存 while the first is out posts nothing; a customer found by part of its name asks
// for its own stations and consignees, a warehouse of the books brings its contact, and a weight
// unit chosen on one order stays for the next.

#include "tests/walkthrough/CustomerOrderWalkSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// Shows: a customer order typed on its form is saved, takes its number and is updated by the next save
TEST(CustomerOrderWalk, AnOrderEnteredOnItsFormIsInsertedThenUpdated)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND grid = OpenCustomerOrders(w);
        w.SavePng(w.Root(grid), "customer-order-list");
        w.Click("新建");
        HWND editor = w.ExpectWindow("新建订单");
        // A sales order shows the ship cells and their row.
        CustomerOrderChoose(w, editor, "订单类型:", 160, "销售订单");
        w.Expect("船名:", editor);
        w.Expect("技服联系人:", editor);
        CustomerOrderType(w, editor, "客户名称:", "杭州恒达纺织有限公司");
        w.Key(VK_TAB);
        CustomerOrderType(w, editor, "船名:", "浙海一号");
        // Freight by weight: the price times the gross weight, at the fee's precision.
        CustomerOrderChoose(w, editor, "计价方式:", 80, "按重量");
        CustomerOrderType(w, editor, "单价:", "3.5");
        CustomerOrderType(w, editor, "毛重:", "12.34");
        w.Expect("43.19", editor);
        CustomerOrderType(w, editor, "提货费:", "20");
        w.Key(VK_TAB);
        w.Expect("63.19", editor);
        // Each cargo quantity shows its unit right beside it, drawn in ink: pieces, the
        // volume in the default unit and both weights in the default weight unit.
        w.Expect("件", editor);
        w.Expect("立方米", editor);
        const Spot gross = CustomerOrderBoxBeside(w, editor, "毛重:");
        Spot unit;
        for (const Spot& s : w.Texts()) {
            const int middle = (s.box.top + s.box.bottom) / 2;
            if (s.text == "千克" && middle > gross.box.top && middle < gross.box.bottom &&
                s.box.left >= gross.box.right - 2 && s.box.left < gross.box.right + 20)
                unit = s;
        }
        ASSERT_TRUE(unit) << "no weight unit beside the gross weight";
        EXPECT_GT(CustomerOrderInk(w, editor, unit.box), 20);
        // The picture: five sections top to bottom, the lower half (fees, remarks) drawn.
        int lastTop = 0;
        for (const char* section : {"基础信息", "联系信息", "货物信息", "费用信息", "备注信息"}) {
            const Spot title = w.Expect(section, editor);
            EXPECT_GT(title.box.top, lastTop) << section;
            lastTop = title.box.top;
        }
        const RECT frame = WindowRectOf(w, editor);
        const RECT lower{frame.left + 2, (frame.top + frame.bottom) / 2, frame.right - 2, frame.bottom - 60};
        EXPECT_GT(CustomerOrderInk(w, editor, lower), 20000);
        w.SavePng(editor, "customer-order-editor");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertRZOrder");
        for (const std::string& part :
             {std::string(R"("order_type":"sales")"), std::string(R"("freight":"43.19")"),
              std::string(R"("total_fee":"63.19")"),
              R"("customer_name":")" + CustomerOrderWire("杭州恒达纺织有限公司"),
              R"("ship_name":")" + CustomerOrderWire("浙海一号")})
            EXPECT_NE(inserted.json.find(part), std::string::npos) << part << "\n" << inserted.json;
        EXPECT_EQ(inserted.json.find(R"("is_verified")"), std::string::npos) << inserted.json;
        // The saved order is edited again under the id the service gave it.
        w.Click("修改", editor);
        CustomerOrderType(w, editor, "备注:", "加急");
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall updated = w.ExpectCall("/api/updateRZOrder");
        EXPECT_NE(updated.json.find(R"("id":"66101")"), std::string::npos) << updated.json;
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZOrder").size(), 1u);
        w.Click("退出", editor);
        w.ExpectGone("新建订单");
    });
}

// Shows: a customer order's second 保存 while the first is out sends nothing
TEST(CustomerOrderWalk, ASecondSaveWhileTheFirstIsOutPostsNothing)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        OpenCustomerOrders(w);
        w.Click("新建");
        HWND editor = w.ExpectWindow("新建订单");
        CustomerOrderType(w, editor, "客户名称:", "宁波海天塑机集团");
        w.Key(VK_TAB);
        // The service takes its time with the first save: its answer is held back.
        w.Service().HoldAnswers("/api/insertRZOrder");
        w.Click("保存", editor);
        (void)w.ExpectCall("/api/insertRZOrder");
        w.Click("保存", editor);
        w.Key(VK_F1 + 1);
        // Done but for the held save: neither the button nor F2 sent another.
        ASSERT_TRUE(w.WaitUntilDoneBut(1));
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZOrder").size(), 1u);
        // Once the answer comes the order is saved (and may be changed), still once.
        w.Service().ReleaseAnswers();
        w.ExpectEnabled("修改", editor);
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_EQ(w.Service().CallsTo("/api/insertRZOrder").size(), 1u);
    });
}

// A saved order opened from the list, its remark changed after 修改 and saved: 下单日期 shows the
// date alone and was left so, and the order goes back with the time of day it was stored with.
// Shows: a customer order saved with its date left alone keeps its time of day
TEST(CustomerOrderWalk, ASavedOrderKeepsItsTimeOfDayWhileItsDateIsLeftAlone)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        HWND editor = OpenCustomerOrder(w, OpenCustomerOrders(w), "DD26121002");
        w.Click("修改", editor);
        CustomerOrderType(w, editor, "备注:", "周五前送达");
        w.Key(VK_TAB);
        w.SavePng(editor, "customer-order-time-of-day");
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall saved = w.ExpectCall("/api/updateRZOrder");
        for (const std::string& part :
             {std::string(R"("id":"66002")"), std::string(R"("po_time":"2026-12-10 09:07:00")"),
              R"("remark":")" + CustomerOrderWire("周五前送达") + "\""})
            EXPECT_NE(saved.json.find(part), std::string::npos) << part << "\n" << saved.json;
    });
}

// Every call to the path so far whose body holds each of the parts.
bool CustomerOrderAskedWith(Walkthrough& w, const char* path, const std::vector<std::string>& parts)
{
    for (const FakeCall& call : w.Service().CallsTo(path)) {
        bool all = true;
        for (const std::string& part : parts)
            all = all && call.json.find(part) != std::string::npos;
        if (all)
            return true;
    }
    return false;
}

// The unit's text drawn right beside the quantity's box, on its line.
bool CustomerOrderUnitBeside(Walkthrough& w, const Spot& box, const char* unit)
{
    for (const Spot& s : w.Texts()) {
        const int middle = (s.box.top + s.box.bottom) / 2;
        if (s.text == unit && middle > box.box.top && middle < box.box.bottom &&
            s.box.left >= box.box.right - 2 && s.box.left < box.box.right + 20)
            return true;
    }
    return false;
}

// Shows: a customer found by part of its name brings its stations and consignees; a weight unit stays
TEST(CustomerOrderWalk, ACustomerFoundByPartOfItsNameBringsItsBooksAndAChosenUnitStays)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        OpenCustomerOrders(w);
        w.Click("新建");
        HWND editor = w.ExpectWindow("新建订单");
        // Part of the name narrows the customers offered; the one picked asks for its own
        // stations and consignees by its id.
        w.MarkCalls();
        CustomerOrderType(w, editor, "客户名称:", "恒丰");
        w.Click("义乌市恒丰小商品贸易公司");
        ASSERT_TRUE(w.WaitUntil([&] {
            return CustomerOrderAskedWith(w, "/api/queryHistory",
                                          {R"("customer_id":"3102")", R"("type":"dest_station")"});
        }));
        // The books are asked one after another.
        for (const char* type : {"origin_station", "consignee_name", "goods_name"})
            EXPECT_TRUE(w.WaitUntil([&] {
                return CustomerOrderAskedWith(
                    w, "/api/queryHistory",
                    {R"("customer_id":"3102")", std::string(R"("type":")") + type + "\""});
            })) << type;
        // A warehouse of the books brings its contact, phone and address.
        CustomerOrderChoose(w, editor, "提货仓库:", 470, "义乌国际商贸城一号仓");
        w.Expect("吴海峰", editor);
        w.Expect("13957933021", editor);
        // 吨 chosen as the weight unit: the gross weight reads in tons and the order is saved so.
        CustomerOrderChoose(w, editor, "重量:", 60, "吨");
        const Spot gross = CustomerOrderBoxBeside(w, editor, "毛重:");
        EXPECT_TRUE(w.WaitFor([&] { return CustomerOrderUnitBeside(w, gross, "吨"); }))
            << "the gross weight is not in tons";
        CustomerOrderType(w, editor, "毛重:", "2.5");
        w.Key(VK_TAB);
        w.MarkCalls();
        w.Click("保存", editor);
        const FakeCall inserted = w.ExpectCall("/api/insertRZOrder");
        for (const std::string& part :
             {R"("customer_name":")" + CustomerOrderWire("义乌市恒丰小商品贸易公司") + "\"",
              std::string(R"("unit_of_weight":"t")"), std::string(R"("weight":2.5)"),
              R"("consignor_contact":")" + CustomerOrderWire("吴海峰") + "\""})
            EXPECT_NE(inserted.json.find(part), std::string::npos) << part << "\n" << inserted.json;
        w.Click("退出", editor);
        w.ExpectGone("新建订单");
        // The next new order starts in tons.
        w.Click("新建");
        HWND next = w.ExpectWindow("新建订单");
        EXPECT_TRUE(CustomerOrderUnitBeside(w, CustomerOrderBoxBeside(w, next, "毛重:"), "吨"))
            << "the next order's gross weight is not in tons";
        w.SavePng(next, "customer-order-editor-tons");
        w.Click("退出", next);
    });
}

} // namespace
