// 智能调度: trucks picked from the vehicle master, waiting waybills loaded onto them by unloading
// point with the weight and volume bars following, the truck's dispatch header saved, and goods
// taken off again.

#include "tests/walkthrough/LoadingWalkSteps.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"

#include "platform/base/CodePage.h"
#include "tests/support/FakeLoadingYard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace loading_walk
{

using namespace loading_steps;

// How much of a fill bar's length shows its colour, read along its middle: the bar across the
// vehicle pane under its label (重量 or 体积, the pane's two labels 45 pixels apart).
double BarFill(Walkthrough& w, HWND page, const std::string& label, COLORREF colour)
{
    Spot caption;
    const std::vector<Spot> texts = w.Texts();
    for (const Spot& weight : texts)
        for (const Spot& volume : texts)
            if (weight.text == "重量" && volume.text == "体积" && weight.window == volume.window &&
                volume.box.top - weight.box.top == 45)
                caption = label == "重量" ? weight : volume;
    if (!caption) {
        ADD_FAILURE() << "no fill bar labels";
        return -1;
    }
    const RECT pane = WindowRectOf(w, caption.window);
    const RECT frame = WindowRectOf(w, page);
    const platform::test::Snapshot shown = w.Render(page);
    const int y = caption.box.bottom + 10 - frame.top;
    int filled = 0;
    for (int x = pane.left; x < pane.right; ++x)
        filled += shown.Pixel(x - frame.left, y) == colour ? 1 : 0;
    return static_cast<double>(filled) / (pane.right - pane.left);
}

// Shows: 智能调度 loads waiting waybills onto a picked truck by unloading point, its weight and volume bars filling; F2 saves the order
TEST(LoadingWorkbenchWalk, PicksATruckAndLoadsWaitingWaybillsByUnloadingPoint)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        const Workbench bench = OpenWorkbench(w);
        ASSERT_NE(bench.page, nullptr);
        // The truck already loaded today is listed; nothing is current yet.
        w.Expect("浙A6L820");
        EXPECT_FALSE(ButtonEnabledById(w, bench.page, 1912));
        EXPECT_FALSE(ButtonEnabledById(w, bench.page, 1903));
        EXPECT_TRUE(ButtonEnabledById(w, bench.page, 1475));
        w.SavePng(w.Root(bench.waiting), "loading-workbench");

        // A truck from the vehicle master gets a transport order of its own, the store's newest.
        const size_t held = w.Service().Loading().Documents("RZ_TRANSPORT_ORDER").size();
        w.MarkCalls();
        ClickButton(w, bench.page, 1475);
        HWND picker = w.Root(w.Expect("车辆信息列表:").window);
        HWND trucks = w.Grid("浙A5T302");
        // The register's vehicles, the five carriers' trucks first, the branch's own after them.
        w.ExpectInRow(trucks, 0, "浙A5T302");
        w.ExpectInRow(trucks, 4, "浙A9P251");
        w.ExpectInRow(trucks, 5, "浙A3K729");
        w.TickRow(trucks, RowOf(w, trucks, "浙A5T302"));
        w.SavePng(picker, "loading-vehicle-picker");
        w.Click("确定", picker);
        const FakeCall insert = w.ExpectCall("/api/insertRZTransportOrder");
        for (const char* field : {"\"transport_type\":\"ltll\"", "\"transport_order_state\":\"loaded\"",
                                  "\"settlement_type\":\"monthly\"", "\"loading_time\""})
            EXPECT_NE(insert.json.find(field), std::string::npos) << field << insert.json;
        EXPECT_EQ(insert.json.find("\"id\""), std::string::npos) << insert.json;
        const std::vector<std::string> orders = w.Service().Loading().Documents("RZ_TRANSPORT_ORDER");
        ASSERT_EQ(orders.size(), held + 1);
        const std::string truckOrder = orders.back();

        // The new truck becomes current when its row is clicked; its goods tab has only 全部.
        w.Click("浙A5T302");
        w.Expect("全部");
        ExpectEnabled(w, bench.page, 1903);

        // An unloading point chosen through the station picker becomes the truck's.
        const HWND stations = PickUnloadingStation(w, "宁波北仑网点");
        w.SavePng(stations, "loading-station-picker");
        w.Click("确定", stations);
        w.ExpectGone("卸货点:");
        w.Expect("宁波北仑网点");

        // The selected waybill goes onto the truck, to that point.
        w.MarkCalls();
        ChooseRowOf(w, bench.waiting, "HZ2612180101");
        ExpectEnabled(w, bench.page, 1912);
        ClickButton(w, bench.page, 1912);
        const FakeCall single = w.ExpectCall("/api/insertRZTransportOrderRelateGoods");
        for (const std::string& field :
             {std::string("\"shipping_order_id\":\"65001\""), "\"transport_order_id\":\"" + truckOrder + "\"",
              std::string("\"iseq\":\"1\""), std::string("\"r_weight\":\"1200\"")})
            EXPECT_NE(single.json.find(field), std::string::npos) << field << single.json;
        w.ExpectGone("HZ2612180101", bench.waiting);
        HWND goods = w.Grid("HZ2612180101");
        ASSERT_NE(goods, nullptr);
        w.ExpectRows(goods, 1);
        // 1200 kg on the 10 t truck fills 12 % of the weight bar, 4.2 of its 40 m3 10 % of the
        // volume bar, along their length.
        EXPECT_TRUE(w.WaitFor([&] {
            return std::abs(BarFill(w, bench.page, "重量", RGB(0, 200, 0)) - 0.12) < 0.015;
        })) << BarFill(w, bench.page, "重量", RGB(0, 200, 0));
        EXPECT_TRUE(w.WaitFor([&] {
            return std::abs(BarFill(w, bench.page, "体积", RGB(0, 0, 200)) - 0.10) < 0.015;
        })) << BarFill(w, bench.page, "体积", RGB(0, 0, 200));
        w.SavePng(w.Root(bench.waiting), "loading-bars-one-waybill");

        // Two ticked waybills go in one request, each once, numbered on.
        w.MarkCalls();
        w.TickRow(bench.waiting, RowOf(w, bench.waiting, "HZ2612180102"));
        w.TickRow(bench.waiting, RowOf(w, bench.waiting, "HZ2612180106"));
        ClickButton(w, bench.page, 1946);
        const FakeCall ticked = w.ExpectCall("/api/insertRZTransportOrderRelateGoods");
        EXPECT_NE(ticked.json.find("\"iseq\":\"2\""), std::string::npos) << ticked.json;
        EXPECT_NE(ticked.json.find("\"iseq\":\"3\""), std::string::npos) << ticked.json;
        w.ExpectRows(goods, 3);
        w.ExpectGone("HZ2612180102", bench.waiting);
        EXPECT_EQ(w.Service().Loading().GoodsOf(truckOrder),
                  (std::vector<std::string>{"65001", "65002", "65006"}));
        w.SavePng(w.Root(bench.waiting), "loading-three-waybills");

        // Taken off again, the waybill waits once more.
        w.MarkCalls();
        ChooseRowOf(w, goods, "HZ2612180106");
        ClickButton(w, bench.page, 1947);
        (void)w.ExpectCall("/api/deleteRZTransportOrderRelateGoods");
        w.ExpectRows(goods, 2);
        w.Expect("HZ2612180106", bench.waiting);
        EXPECT_EQ(w.Service().Loading().GoodsOf(truckOrder), (std::vector<std::string>{"65001", "65002"}));

        // The truck's transport order in 基本信息: a requirement typed and saved (F2, as the form's
        // 保存 stands below the pane) on its update path.
        w.Click("基本信息");
        w.Expect("浙A5T302");
        w.TypeInto("运输要求:", "轻装轻卸");
        // A driver's name typed into 司机 is looked up among the line's drivers once the typing
        // pauses.
        w.MarkCalls();
        w.TypeInto("司机:", "王建");
        const FakeCall drivers = w.ExpectCall("/api/queryVehicleDriver");
        EXPECT_NE(drivers.json.find("\"driver_name\":\"" + platform::GbkToUtf8String("王建") + "\""),
                  std::string::npos)
            << drivers.json;
        EXPECT_NE(drivers.json.find("\"vehicle_business_type\":\"line\""), std::string::npos) << drivers.json;
        // The names that hold what was typed drop down once the answer is in; a click beside the
        // field closes them.
        w.Expect("王建军");
        w.Click("司机:");
        w.ExpectGone("王建军");
        // 添加油卡: the fleet's stored single cards on hold or taken back; the two ticked give their
        // numbers and their balances added (500.00 and 312.00).
        w.MarkCalls();
        EXPECT_TRUE(w.Enabled(w.Expect("添加油卡")));
        w.Click("添加油卡");
        HWND cardPicker = w.Root(w.Expect("油卡信息列表:").window);
        HWND cards = w.Grid("1000113300012345678");
        w.ExpectRows(cards, 2);
        w.TickRow(cards, 0);
        w.TickRow(cards, 1);
        w.SavePng(cardPicker, "loading-oil-card-picker");
        w.Click("确定", cardPicker);
        w.Expect("1000113300012345678/9030012200098765432");
        w.Expect("812");
        w.SavePng(w.Root(bench.waiting), "loading-oil-cards");
        w.SavePng(w.Root(bench.waiting), "loading-dispatch-header");
        w.MarkCalls();
        w.Key(VK_F1 + 1);
        const FakeCall update = w.ExpectCall("/api/updateRZTransportOrder");
        EXPECT_NE(update.json.find("\"id\":\"" + truckOrder + "\""), std::string::npos) << update.json;
        EXPECT_NE(update.json.find(platform::GbkToUtf8String("轻装轻卸")), std::string::npos) << update.json;
        // The writer escapes the slash.
        EXPECT_NE(update.json.find("\"oil_card_number\":\"1000113300012345678\\/9030012200098765432\""),
                  std::string::npos)
            << update.json;
        EXPECT_NE(update.json.find("\"advance_oil\":\"812\""), std::string::npos) << update.json;
        EXPECT_EQ(w.Service().Loading().DocumentField(truckOrder, "requirement"),
                  platform::GbkToUtf8String("轻装轻卸"));
    });
}

// Fault: the save's "保存信息成功!" showed for a second in the screen's top-left corner, where
// nobody looked; F2 seemed only to grey the form.
// Shows: 智能调度: F2 saves the truck's 基本信息 and says "保存信息成功!" over the middle of the form it saved
TEST(LoadingWorkbenchWalk, F2SavesTheTrucksOrderAndSaysSoOverTheMiddleOfTheWindow)
{
    UseWalkScreen(1366, 768);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        const Workbench bench = OpenWorkbench(w);
        ASSERT_NE(bench.page, nullptr);
        w.Click("浙A6L820");
        w.Click("基本信息");
        w.Expect("浙A6L820");
        // The truck's order arrives after its plate shows; typed before, the reply would overwrite it.
        EXPECT_TRUE(w.WaitUntilDone());
        w.TypeInto("运输要求:", "轻装");
        w.MarkCalls();
        w.Key(VK_F1 + 1);
        const FakeCall update = w.ExpectCall("/api/updateRZTransportOrder");
        EXPECT_NE(update.json.find(platform::GbkToUtf8String("轻装")), std::string::npos) << update.json;
        const Spot tip = w.Expect("保存信息成功!");
        // Over the form that saved, where the user typed: the notice speaks for it.
        const RECT form = WindowRectOf(w, w.Expect("运输要求:").window);
        const POINT middle = tip.Centre();
        EXPECT_NEAR(middle.x, (form.left + form.right) / 2, (form.right - form.left) / 8);
        EXPECT_NEAR(middle.y, (form.top + form.bottom) / 2, (form.bottom - form.top) / 8);
        w.SavePng(w.Root(tip.window), "loading-saved-tip");
        w.SavePng(w.Root(bench.waiting), "loading-saved");
    });
}

// Fault: a name typed into 司机 was searched among the customers as well; that answer holds no
// driver, and when it came in after the drivers' it emptied their drop-down.
// Shows: 智能调度 基本信息: a name typed into 司机 is asked for among the line's drivers only, and they stay dropped down when a slow answer comes in last
TEST(LoadingWorkbenchWalk, ANameTypedIntoTheDriverIsAskedForAmongTheLinesDriversOnly)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        const Workbench bench = OpenWorkbench(w);
        ASSERT_NE(bench.page, nullptr);
        w.Click("浙A6L820");
        w.Click("基本信息");
        w.Expect("浙A6L820");
        // The truck's order and the header's drop lists are in before the typing.
        EXPECT_TRUE(w.WaitUntilDone());
        // A customer search, were one sent, would answer after everything sent behind it.
        w.Service().HoldAnswers("/api/queryRZCustomer");
        const size_t before = w.Service().Calls().size();
        w.TypeInto("司机:", "王建");
        w.Expect("王建军");
        w.Service().ReleaseAnswers();
        ASSERT_TRUE(w.WaitUntilDone());
        // Every answer is in: the drivers holding the name are still dropped down.
        EXPECT_TRUE(w.Find("王建军")) << "the drivers' drop-down was emptied";
        // The typed name went out once, to the drivers' lookup.
        const std::string typed = platform::GbkToUtf8String("王建");
        std::vector<FakeCall> asked;
        std::string paths;
        const std::vector<FakeCall> calls = w.Service().Calls();
        for (size_t i = before; i < calls.size(); ++i)
            if (calls[i].json.find(typed) != std::string::npos) {
                asked.push_back(calls[i]);
                paths += " " + calls[i].path;
            }
        ASSERT_EQ(asked.size(), 1u) << paths;
        EXPECT_EQ(asked[0].path, "/api/queryVehicleDriver");
        EXPECT_NE(asked[0].json.find("\"driver_name\":\"" + typed + "\""), std::string::npos)
            << asked[0].json;
        EXPECT_NE(asked[0].json.find("\"vehicle_business_type\":\"line\""), std::string::npos)
            << asked[0].json;
    });
}

// Shows: 智能调度: an unloading point's tab is as wide as its name
TEST(LoadingWorkbenchWalk, AnUnloadingPointsTabIsAsWideAsItsName)
{
    UseWalkScreen();
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        const Workbench bench = OpenWorkbench(w);
        ASSERT_NE(bench.page, nullptr);
        w.Click("浙A6L820");
        w.Expect("全部");
        AddUnloadingStation(w, "义乌国际商贸城网点");
        AddUnloadingStation(w, "宁波北仑网点");
        HWND page = w.Root(bench.waiting);
        w.SavePng(page, "loading-long-unloading-point");
        // The long name shows whole on its tab, and the next tab starts after it.
        walk_picture::ExpectTextWhole(w, page, "义乌国际商贸城网点");
        walk_picture::ExpectTextWhole(w, page, "宁波北仑网点");
        const RECT wide = WindowRectOf(w, w.Expect("义乌国际商贸城网点", page).window);
        const RECT next = WindowRectOf(w, w.Expect("宁波北仑网点", page).window);
        EXPECT_LE(wide.right, next.left);
        EXPECT_EQ(wide.top, next.top);
        // A short name keeps the usual tab width.
        const RECT all = WindowRectOf(w, w.Expect("全部", page).window);
        EXPECT_EQ(all.right - all.left, 100);
    });
}

// Two of the header's drop lists the page asks for as it opens, each once: the client's four
// workers wait on them and on the truck's order, one is left for the save.
const char* const kHeaderLists[] = {"/api/queryVehicleType", "/api/queryDepartment"};

// Fault: the truck's order, read again when its row was clicked, came in while 备注 was being typed
// and put the order's empty remark back: 温州专车 became 专车. The answers are let go in one order
// and then in the other: the truck's order last, and the drop lists last (a list filled after the
// order came must not show the order's fields again either).
// Shows: 智能调度 基本信息: 备注 typed while the header's drop lists and the truck's order are still on their way shows and is saved whole, whichever answer comes last
TEST(LoadingWorkbenchWalk, ARemarkTypedWhileTheListsLoadIsShownAndSavedWhole)
{
    const std::string order = "/api/queryRZTransportOrder";
    const struct {
        const char* what;
        std::vector<std::string> first; // the paths answered first; the others come last
    } orders[] = {{"the truck's order last", {kHeaderLists[0], kHeaderLists[1]}},
                  {"the drop lists last", {order}}};
    for (const auto& o : orders) {
        SCOPED_TRACE(o.what);
        UseWalkScreen(1366, 768);
        Walkthrough walk;
        walk.Run([&](Walkthrough& w) {
            w.LogIn("dispatcher");
            for (const char* path : kHeaderLists)
                w.Service().HoldAnswers(path);
            OpenFarTile(w, "智能调度");
            HWND waiting = w.Grid("HZ2612180101");
            ASSERT_NE(waiting, nullptr);
            w.Service().HoldAnswers(order);
            w.MarkCalls();
            w.Click("浙A6L820");
            (void)w.ExpectCall(order);
            w.Click("基本信息");
            w.TypeInto("备注:", "温州专车");
            const auto remark = [&] {
                return BoxRightOf(w, w.Root(waiting), w.Expect("备注:", w.Root(waiting))).text;
            };
            EXPECT_EQ(remark(), "温州专车");
            ASSERT_TRUE(w.WaitFor([&w] { return w.Service().HeldAnswerCount() == 3; }));
            for (const std::string& path : o.first)
                w.Service().ReleaseAnswersTo(path);
            const size_t last = 3 - o.first.size();
            ASSERT_TRUE(w.WaitUntilDoneBut(last));
            ASSERT_EQ(w.Service().HeldAnswerCount(), last);
            EXPECT_EQ(remark(), "温州专车");
            w.Service().ReleaseAnswers();
            ASSERT_TRUE(w.WaitUntilDone());
            // Every answer is in: the drop lists are filled and the remark is as typed.
            EXPECT_EQ(remark(), "温州专车");
            if (o.first.size() == 2)
                w.SavePng(w.Root(waiting), "loading-remark-typed-while-loading");
            w.MarkCalls();
            w.Key(VK_F1 + 1);
            const FakeCall update = w.ExpectCall("/api/updateRZTransportOrder");
            EXPECT_NE(update.json.find("\"remark\":\"" + platform::GbkToUtf8String("温州专车") + "\""),
                      std::string::npos)
                << update.json;
            EXPECT_NE(
                update.json.find("\"vehicle_number\":\"" + platform::GbkToUtf8String("浙A6L820") + "\""),
                std::string::npos)
                << update.json;
            w.Expect("保存信息成功!");
            EXPECT_EQ(w.Service().Loading().DocumentField("72001", "remark"),
                      platform::GbkToUtf8String("温州专车"));
        });
    }
}

// Fault: the vehicles' answers, come after the truck's order, put the first vehicle of their list
// into 车牌号码 over the truck's own plate, which the save then sent.
// Shows: 智能调度 基本信息 shows the clicked truck's plate whenever the vehicles' answers come, and saves it
TEST(LoadingWorkbenchWalk, TheTrucksPlateStaysWhenTheVehiclesAnswerLate)
{
    UseWalkScreen(1366, 768);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.Service().HoldAnswers("/api/queryVehicle");
        OpenFarTile(w, "智能调度");
        HWND waiting = w.Grid("HZ2612180101");
        ASSERT_NE(waiting, nullptr);
        w.MarkCalls();
        w.Click("浙A6L820");
        (void)w.ExpectCall("/api/queryRZTransportOrder");
        w.Click("基本信息");
        const auto plate = [&] {
            return BoxRightOf(w, w.Root(waiting), w.Expect("车牌号码:", w.Root(waiting))).text;
        };
        EXPECT_TRUE(w.WaitFor([&] { return plate() == "浙A6L820"; })) << plate();
        w.Service().ReleaseAnswers();
        ASSERT_TRUE(w.WaitUntilDone());
        EXPECT_EQ(plate(), "浙A6L820");
        // A remark makes the truck's order one to save.
        w.TypeInto("备注:", "温州专车");
        w.MarkCalls();
        w.Key(VK_F1 + 1);
        const FakeCall update = w.ExpectCall("/api/updateRZTransportOrder");
        for (const char* field :
             {"\"vehicle_number\":\"浙A6L820\"", "\"remark\":\"温州专车\"", "\"driver_name\":\"吴天明\""})
            EXPECT_NE(update.json.find(platform::GbkToUtf8String(field)), std::string::npos) << field << "\n"
                                                                                             << update.json;
        w.Expect("保存信息成功!");
        EXPECT_EQ(w.Service().Loading().DocumentField("72001", "vehicle_number"),
                  platform::GbkToUtf8String("浙A6L820"));
    });
}

} // namespace loading_walk
