// A fleet manager's day by clicks alone, on the stand-in's one set of books: a vehicle entered at
// 车辆管理 with its driver waits on 派车, goes out on a dispatch order of 批量派车, is refuelled on
// 加油记录, has an accident entered at 事故管理 and a violation at 违章管理, and once 派车记录
// confirms its arrival it waits on 派车 again; the run's fuel is claimed for the vehicle at
// 报销记录, and the day ends with a freight order of the fleet's 派车记录 for the vehicle, its
// parking fee booked and listed at 报销记录, and its receipt signed at 回单管理. Each later page
// shows what the earlier ones entered; each body the service received is checked field by field,
// and the store's records after each step.

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceFleetChain.h"
#include "tests/support/FakeServiceFleetClaimChain.h"
#include "tests/support/FakeServiceFleetDispatchChain.h"
#include "tests/support/FakeServiceFleetViolationChain.h"
#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fleet_manager_day_walk
{

const std::string kPlate = "浙A1F990";
const std::u8string kPlateWire = u8"浙A1F990";

std::string Wire(const std::u8string& text)
{
    return std::string(text.begin(), text.end());
}

// The one item of a body as the service received it.
std::unique_ptr<CAPPParamItem> ItemOf(const FakeCall& call)
{
    CAPPParamItem body;
    (void)ParseJsonText(&body, call.json.c_str(), static_cast<int>(call.json.size()));
    auto item = std::make_unique<CAPPParamItem>();
    const CAPPParamItem* items = body.FindChild("items");
    EXPECT_TRUE(items != nullptr && items->children.size() == 1) << call.json;
    if (items != nullptr && !items->children.empty())
        item->CopyFrom(items->children.front().get());
    return item;
}

std::optional<FakeRecordStore::Record> VehicleOfPlate(Walkthrough& w)
{
    const auto found =
        w.Service().RecordStore().Query(kVehicleRecords, {{"vehicle_number", {Wire(kPlateWire)}}});
    if (found.empty())
        return std::nullopt;
    return found.front();
}

std::string VehicleState(Walkthrough& w)
{
    const auto vehicle = VehicleOfPlate(w);
    return vehicle ? vehicle->at("vehicle_state") : "(none)";
}

// A tile of the operations group, at the menu's top: the wheel brings the menu back up from the
// fleet group further down, where the day began.
void OpenOperationsTile(Walkthrough& w, const std::string& caption)
{
    const Spot menuTab = w.Expect("三");
    w.Click("三");
    const POINT menu{menuTab.box.left + 300, menuTab.box.bottom + 300};
    for (int notch = 0; notch < 40 && !w.Find("运营中心"); ++notch)
        w.Wheel(menu, 120);
    w.Click(caption);
}

// A tile of the menu wherever an earlier step left the menu scrolled: the wheel finds it below or
// above, and the click lands where it shows.
void OpenTileWhereverTheMenuStands(Walkthrough& w, const std::string& caption)
{
    const Spot menuTab = w.Expect("三");
    w.Click("三");
    const Spot tile = w.ScrollTo(caption, POINT{menuTab.box.left + 300, menuTab.box.bottom + 300}, 200);
    ASSERT_TRUE(tile);
    w.ClickAt(tile.Centre());
}

// 车辆管理: the new vehicle saved, then its driver on the 司机信息 page.
void EnterTheVehicle(Walkthrough& w)
{
    OpenFarTile(w, "车辆管理");
    w.Expect("浙A3K821");
    HWND grid = w.Grid("浙A3K821");
    ASSERT_NE(grid, nullptr);
    ExpectIdle(w, grid);
    w.Click("新建");
    HWND editor = w.Root(w.Expect("车辆资质").window);
    w.TypeInto("车牌号码:", kPlate, editor);
    w.TypeInto("线路:", "杭州-南京", editor);
    w.MarkCalls();
    w.Click("保存", editor);
    const auto vehicle = ItemOf(w.ExpectCall("/api/insertVehicle"));
    EXPECT_EQ(vehicle->GetChildValue("vehicle_number"), Wire(kPlateWire));
    EXPECT_EQ(vehicle->GetChildValue("line"), FleetUtf8(u8"杭州-南京"));
    EXPECT_TRUE(vehicle->GetChildValue("id").empty());
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
    ASSERT_TRUE(VehicleOfPlate(w).has_value());
    const std::string id = VehicleOfPlate(w)->at("id");
    EXPECT_EQ(id, "8201");

    FleetOpenTab(w, editor, "基础信息", "司机信息");
    w.TypeInto("司机姓名:", "吴国平");
    w.TypeInto("司机电话:", "13858001234");
    w.MarkCalls();
    w.Click("保存", editor);
    const auto driver = ItemOf(w.ExpectCall("/api/updateVehicleDriver"));
    EXPECT_EQ(driver->GetChildValue("vehicle_id"), id);
    EXPECT_EQ(driver->GetChildValue("driver_name"), FleetUtf8(u8"吴国平"));
    EXPECT_EQ(driver->GetChildValue("driver_phone"), "13858001234");
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
    w.Click("退出", editor);
    w.ExpectGone("车辆信息");
    w.Expect(kPlate);
    w.SavePng(w.Root(grid), "fleet-day-vehicle");
    // Entered, it waits for dispatch with its driver.
    const auto stored = VehicleOfPlate(w);
    EXPECT_EQ(stored->at("vehicle_state"), "waiting");
    EXPECT_EQ(stored->at("driver_name"), FleetUtf8(u8"吴国平"));
    EXPECT_EQ(stored->at("line"), FleetUtf8(u8"杭州-南京"));
}

// 派车: the new vehicle waits; ticked and sent out by 批量派车, it waits no longer.
void DispatchTheVehicle(Walkthrough& w)
{
    OpenOperationsTile(w, "派车");
    w.Expect("待派车辆列表:");
    w.Expect(kPlate);
    HWND grid = w.Grid(kPlate);
    ASSERT_NE(grid, nullptr);
    w.ExpectRows(grid, 6);
    const size_t row = RowOf(w, grid, kPlate);
    w.ExpectInRow(grid, row, "吴国平");
    w.ExpectInRow(grid, row, "杭州-南京");
    w.SavePng(w.Root(grid), "fleet-day-waiting");
    ExpectIdle(w, grid);
    w.TickRow(grid, row);
    w.MarkCalls();
    w.Click("批量派车");
    const auto sent = ItemOf(w.ExpectCall("/api/insertRZDispatch"));
    EXPECT_EQ(sent->GetChildValue("vehicle_number"), Wire(kPlateWire));
    EXPECT_EQ(sent->GetChildValue("iseq"), std::to_string(row + 1));
    EXPECT_EQ(sent->GetChildValue("d_type"), "1");
    // The department fleetmgr signed in to, 杭州总部.
    EXPECT_EQ(sent->GetChildValue("department_id"), "7");
    w.ExpectCall("/api/queryVehicle");
    w.ExpectGone(kPlate);
    EXPECT_EQ(VehicleState(w), "working");
    const auto orders =
        w.Service().RecordStore().Query(kSimpleDispatchRecords, {{"vehicle_number", {Wire(kPlateWire)}}});
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders.front().at("number"), "PD2612190001");
    EXPECT_EQ(orders.front().at("dispatch_state"), "working");
    EXPECT_EQ(orders.front().at("driver_name"), FleetUtf8(u8"吴国平"));
    EXPECT_EQ(orders.front().at("driver_mobile"), "13858001234");
    EXPECT_EQ(orders.front().at("department_id"), "7");
}

// 加油记录: the vehicle's refuelling, its driver taken from the vehicle.
void EnterTheRefuelling(Walkthrough& w)
{
    // The menu stands where 派车 left it; on a screen less tall the tile lies out of sight.
    OpenTileWhereverTheMenuStands(w, "加油记录");
    w.Expect("中石化萧山服务区");
    HWND grid = w.Grid("中石化萧山服务区");
    ASSERT_NE(grid, nullptr);
    w.ExpectRows(grid, 4);
    ExpectIdle(w, grid);
    w.Click("新建");
    HWND editor = w.ExpectWindow("加油记录");
    w.ChooseFromDropDown(editor, "油卡卡号:", "1000113300012345678");
    w.ChooseFromDropDown(editor, "车牌:", kPlate);
    w.Expect("吴国平", editor);
    w.TypeInto("油量(升):", "120");
    w.TypeInto("单价:", "7.5");
    w.Expect("900", editor);
    w.TypeInto("加油站:", "中石化下沙加油站");
    w.MarkCalls();
    w.Click("保存", editor);
    const auto fuel = ItemOf(w.ExpectCall("/api/insertFuelList"));
    EXPECT_EQ(fuel->GetChildValue("card_number"), "1000113300012345678");
    EXPECT_EQ(fuel->GetChildValue("vehicle_number"), Wire(kPlateWire));
    EXPECT_EQ(fuel->GetChildValue("driver_name"), FleetUtf8(u8"吴国平"));
    EXPECT_EQ(fuel->GetChildValue("quantity"), "120");
    EXPECT_EQ(fuel->GetChildValue("price"), "7.5");
    EXPECT_EQ(fuel->GetChildValue("amount"), "900");
    EXPECT_EQ(fuel->GetChildValue("gas_station"), FleetUtf8(u8"中石化下沙加油站"));
    EXPECT_EQ(fuel->GetChildValue("fuel_time").size(), 19u);
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
    w.Click("退出", editor);
    w.ExpectGone("油量(升):");
    w.ExpectRows(grid, 5);
    const size_t row = RowOf(w, grid, kPlate);
    w.ExpectInRow(grid, row, "900");
    w.ExpectInRow(grid, row, "吴国平");
    w.SavePng(w.Root(grid), "fleet-day-fuel");
    // The record names the vehicle and its department, the one the vehicle was entered in.
    const auto stored =
        w.Service().RecordStore().Query(kFuelRecords, {{"vehicle_number", {Wire(kPlateWire)}}});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().at("vehicle_id"), VehicleOfPlate(w)->at("id"));
    EXPECT_EQ(stored.front().at("department_id"), VehicleOfPlate(w)->at("department_id"));
    EXPECT_EQ(stored.front().at("department_name"), FleetUtf8(u8"杭州总部"));
    EXPECT_EQ(stored.front().at("amount"), "900");
}

// 事故管理: an accident of the vehicle, its plate typed, listed at once and kept waiting for its check.
void EnterTheAccident(Walkthrough& w)
{
    OpenFarTile(w, "事故管理");
    w.Expect("G60沪昆高速杭州段K152");
    HWND grid = w.Grid("G60沪昆高速杭州段K152");
    ASSERT_NE(grid, nullptr);
    w.ExpectRows(grid, 4);
    ExpectIdle(w, grid);
    w.ExpectEnabled("新建", w.Root(grid));
    w.Click("新建", w.Root(grid));
    HWND editor = w.ExpectWindow("事故信息");
    w.TypeInto("事故地点:", "杭州湾跨海大桥南岸");
    w.TypeInto("车牌:", kPlate);
    w.TypeInto("定损金额:", "3600");
    w.MarkCalls();
    w.Click("保存", editor);
    const FakeCall savedCall = w.ExpectCall("/api/insertAccident");
    const auto accident = ItemOf(savedCall);
    EXPECT_EQ(accident->GetChildValue("vehicle_number"), Wire(kPlateWire));
    EXPECT_EQ(accident->GetChildValue("accident_address"), FleetUtf8(u8"杭州湾跨海大桥南岸"));
    EXPECT_EQ(accident->GetChildValue("assess_value"), "3600") << savedCall.json;
    EXPECT_EQ(accident->GetChildValue("accident_time").size(), 19u) << savedCall.json;
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
    w.Click("退出", editor);
    w.ExpectGone("事故地点:");
    w.ExpectRows(grid, 5);
    const size_t row = RowOf(w, grid, "杭州湾跨海大桥南岸");
    w.ExpectInRow(grid, row, kPlate);
    w.ExpectInRow(grid, row, "3600");
    w.SavePng(w.Root(grid), "fleet-day-accident");
    const auto stored =
        w.Service().RecordStore().Query(kAccidentRecords, {{"vehicle_number", {Wire(kPlateWire)}}});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().at("accident_state"), "waiting");
    EXPECT_EQ(stored.front().at("accident_address"), FleetUtf8(u8"杭州湾跨海大桥南岸"));
    EXPECT_EQ(stored.front().at("accident_time"), accident->GetChildValue("accident_time"));
}

// 违章管理: a violation of the vehicle, its plate typed; the service takes the driver from the
// register, and the list shows both.
void EnterTheViolation(Walkthrough& w)
{
    OpenTileWhereverTheMenuStands(w, "违章管理");
    w.Expect("3301061234567801");
    HWND grid = w.Grid("3301061234567801");
    ASSERT_NE(grid, nullptr);
    w.ExpectRows(grid, 4);
    ExpectIdle(w, grid);
    w.ExpectEnabled("新建", w.Root(grid));
    w.Click("新建", w.Root(grid));
    HWND editor = w.ExpectWindow("违章信息");
    w.TypeInto("处罚决定书号:", "3301061234567899");
    w.TypeInto("车牌:", kPlate);
    w.TypeInto("罚款:", "200");
    w.MarkCalls();
    w.Click("保存", editor);
    const FakeCall savedCall = w.ExpectCall("/api/insertViolation");
    const auto sent = ItemOf(savedCall);
    EXPECT_EQ(sent->GetChildValue("notice_number"), "3301061234567899") << savedCall.json;
    EXPECT_EQ(sent->GetChildValue("vehicle_number"), Wire(kPlateWire)) << savedCall.json;
    EXPECT_EQ(sent->GetChildValue("fine"), "200") << savedCall.json;
    EXPECT_TRUE(sent->GetChildValue("id").empty()) << savedCall.json;
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
    w.Click("退出", editor);
    w.ExpectGone("处罚决定书号:");
    w.ExpectRows(grid, 5);
    const size_t row = RowOf(w, grid, "3301061234567899");
    w.ExpectInRow(grid, row, kPlate);
    w.ExpectInRow(grid, row, "吴国平");
    w.ExpectInRow(grid, row, "200");
    w.SavePng(w.Root(grid), "fleet-day-violation");
    const auto stored =
        w.Service().RecordStore().Query(kViolationRecords, {{"notice_number", {"3301061234567899"}}});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().at("vehicle_id"), VehicleOfPlate(w)->at("id"));
    EXPECT_EQ(stored.front().at("driver_name"), FleetUtf8(u8"吴国平"));
    EXPECT_EQ(stored.front().at("is_verified"), "0");
    EXPECT_EQ(stored.front().at("total_fee"), "200.00");
}

// 派车记录: the vehicle's order arrives, and on 派车 the vehicle waits again.
void EndTheRun(Walkthrough& w)
{
    OpenOperationsTile(w, "派车记录");
    w.Expect("派车单列表:");
    w.Expect("PD2612190001");
    HWND grid = w.Grid("PD2612190001");
    ASSERT_NE(grid, nullptr);
    w.ExpectRows(grid, 5);
    size_t row = RowOf(w, grid, "PD2612190001");
    w.ExpectInRow(grid, row, kPlate);
    w.ExpectInRow(grid, row, "吴国平");
    w.ExpectInRow(grid, row, "运输中");
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[row].cells[3].Centre());
    w.ExpectEnabled("到货确认", w.Root(grid));
    w.MarkCalls();
    w.Click("到货确认", w.Root(grid));
    HWND arrival = w.Root(w.Expect("到货日期:").window);
    w.Click("确定", arrival);
    const FakeCall arrivedCall = w.ExpectCall("/api/arrivedRZDispatch");
    const auto arrived = ItemOf(arrivedCall);
    const auto order =
        w.Service().RecordStore().Query(kSimpleDispatchRecords, {{"number", {"PD2612190001"}}});
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(arrived->GetChildValue("id"), order.front().at("id"));
    EXPECT_EQ(arrived->GetChildValue("arrived_time").size(), 19u) << arrivedCall.json;
    EXPECT_EQ(order.front().at("dispatch_state"), "arrived");
    EXPECT_EQ(order.front().at("arrived_time"), arrived->GetChildValue("arrived_time"));
    EXPECT_EQ(VehicleState(w), "waiting");
    row = RowOf(w, grid, "PD2612190001");
    w.ExpectInRow(grid, row, "已到达");
    w.SavePng(w.Root(grid), "fleet-day-arrived");

    // 派车 asked again lists the vehicle back.
    w.Click("派车");
    HWND waiting = w.Root(w.Expect("待派车辆列表:").window);
    w.MarkCalls();
    w.Click("查询", waiting);
    w.ExpectCall("/api/queryVehicle");
    w.Expect(kPlate);
    HWND list = w.Grid(kPlate);
    ASSERT_NE(list, nullptr);
    w.ExpectRows(list, 6);
    w.SavePng(w.Root(list), "fleet-day-back");
}

// 报销记录: the run's diesel claimed for the vehicle, listed, and read back by its editor.
void ClaimTheRun(Walkthrough& w)
{
    OpenFarTile(w, "报销记录");
    w.Expect("YY2612180001");
    HWND list = w.Grid("YY2612180001");
    ASSERT_NE(list, nullptr);
    w.ExpectRows(list, 4);
    ExpectIdle(w, list);
    w.ExpectEnabled("新建", w.Root(list));
    w.Click("新建", w.Root(list));
    HWND claim = w.ExpectWindow("运营费用");
    w.Expect("停车费", claim);
    HWND lines = nullptr;
    ASSERT_TRUE(w.WaitFor([&] {
        lines = w.Grid("停车费");
        return lines != nullptr && w.Root(lines) == claim;
    }));
    w.ChooseFromDropDown(claim, "车牌:", kPlate);
    w.TypeInto("升数:", "120");
    w.TypeInto("备注:", "杭州-南京油费");
    FleetTypeCell(w, lines, "柴油", "单价", "7.5");
    FleetTypeCell(w, lines, "柴油", "数量", "120");
    w.ExpectInRow(lines, RowOf(w, lines, "柴油"), "900");
    w.MarkCalls();
    w.Click("保存", claim);
    const FakeCall savedCall = w.ExpectCall("/api/insertOperation");
    const auto sent = ItemOf(savedCall);
    EXPECT_TRUE(sent->GetChildValue("id").empty()) << savedCall.json;
    EXPECT_EQ(sent->GetChildValue("vehicle_number"), Wire(kPlateWire)) << savedCall.json;
    EXPECT_EQ(sent->GetChildValue("litre"), "120") << savedCall.json;
    EXPECT_EQ(sent->GetChildValue("remark"), FleetUtf8(u8"杭州-南京油费")) << savedCall.json;
    EXPECT_EQ(sent->GetChildValue("amount"), "900") << savedCall.json;
    EXPECT_EQ(sent->GetChildValue("op_date").size(), 10u) << savedCall.json;
    EXPECT_EQ(sent->FindChild("DISPATCH"), nullptr) << savedCall.json;
    const CAPPParamItem* sentLines = sent->FindChild("DISPATCH_EXPENSE");
    ASSERT_TRUE(sentLines != nullptr && sentLines->children.size() == 1) << savedCall.json;
    const CAPPParamItem& line = *sentLines->children.front();
    EXPECT_EQ(line.GetChildValue("fee_type"), "fuel_fee");
    EXPECT_EQ(line.GetChildValue("fee_name"), FleetUtf8(u8"柴油"));
    EXPECT_EQ(line.GetChildValue("price"), "7.5");
    EXPECT_EQ(line.GetChildValue("quantity"), "120");
    EXPECT_EQ(line.GetChildValue("amount"), "900");
    EXPECT_EQ(line.GetChildValue("op_date"), sent->GetChildValue("op_date"));
    EXPECT_EQ(line.GetChildValue("iseq"), "1");
    EXPECT_TRUE(line.GetChildValue("id").empty());
    w.Expect("保存信息成功!");
    w.Key(VK_RETURN);
    w.Expect("YY2612190001", claim);
    w.Click("退出", claim);
    w.ExpectGone("费用录入:");

    // The list shows the claim as the service stored it, and its editor reads it back.
    w.MarkCalls();
    w.Click("查询", w.Root(list));
    w.ExpectCall("/api/queryOperation");
    w.Expect("YY2612190001");
    w.ExpectRows(list, 5);
    const size_t row = RowOf(w, list, "YY2612190001");
    w.ExpectInRow(list, row, kPlate);
    w.ExpectInRow(list, row, "900");
    w.ExpectInRow(list, row, "120");
    w.ExpectInRow(list, row, "杭州-南京油费");
    w.ExpectInRow(list, row, "杭州总部");
    w.SavePng(w.Root(list), "fleet-day-claim");
    const auto stored = w.Service().RecordStore().Query(kFleetClaimRecords, {{"number", {"YY2612190001"}}});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().at("vehicle_number"), Wire(kPlateWire));
    EXPECT_EQ(stored.front().at("vehicle_id"), VehicleOfPlate(w)->at("id"));
    EXPECT_EQ(stored.front().at("amount"), "900.00");
    EXPECT_EQ(stored.front().at("is_invalid"), "0");
    ExpectIdle(w, list);
    w.DoubleClickAt(w.Rows(list)[RowOf(w, list, "YY2612190001")].cells[2].Centre());
    HWND reread = w.ExpectWindow("运营费用");
    w.Expect("YY2612190001", reread);
    w.Expect(kPlate, reread);
    w.Expect("柴油", reread);
    HWND storedLines = nullptr;
    ASSERT_TRUE(w.WaitFor([&] {
        storedLines = w.Grid("柴油");
        return storedLines != nullptr && w.Root(storedLines) == reread;
    }));
    w.ExpectRows(storedLines, 1);
    w.ExpectInRow(storedLines, 0, "7.5");
    w.ExpectInRow(storedLines, 0, "900");
    w.SavePng(reread, "fleet-day-claim-read-back");
    w.Click("退出", reread);
    w.ExpectGone("费用录入:");
}

// The fleet group's 派车记录, the one on the row of 派车明细 (the operations group's lists the
// simple dispatch orders).
void OpenFreightOrders(Walkthrough& w)
{
    const Spot menuTab = w.Expect("三");
    w.Click("三");
    const POINT menu{menuTab.box.left + 300, menuTab.box.bottom + 300};
    ASSERT_TRUE(w.ScrollTo("派车明细", menu, 200));
    const Spot row = w.Expect("派车明细");
    for (const Spot& spot : w.Texts()) {
        if (spot.text == "派车记录" && std::abs(spot.Centre().y - row.Centre().y) < 8) {
            w.ClickAt(spot.Centre());
            return;
        }
    }
    ADD_FAILURE() << "no 派车记录 tile beside 派车明细";
}

// 派车记录 of the fleet: a freight order for the vehicle, with one receipt to bring back; the
// order takes the vehicle's driver and is listed.
void WriteTheFreightOrder(Walkthrough& w)
{
    OpenFreightOrders(w);
    w.Expect("PC2612180001");
    HWND grid = w.Grid("PC2612180001");
    ASSERT_NE(grid, nullptr);
    w.ExpectRows(grid, 8);
    ExpectIdle(w, grid);
    w.ExpectEnabled("新建", w.Root(grid));
    w.Click("新建", w.Root(grid));
    HWND editor = w.ExpectForm("新建派车单");
    w.SavePng(editor, "fleet-day-freight-order-new");
    w.TypeInto("到站:", "南京");
    w.TypeInto("客户名称", "杭州天禾电器有限公司");
    w.ChooseFromDropDown(editor, "结算方式", "月结");
    w.TypeInto("车牌", kPlate);
    w.TypeInto("回单份数", "1");
    w.MarkCalls();
    w.Click("保存", editor);
    const FakeCall savedCall = w.ExpectCall("/api/insertDispatch");
    const auto sent = ItemOf(savedCall);
    EXPECT_TRUE(sent->GetChildValue("id").empty()) << savedCall.json;
    EXPECT_EQ(sent->GetChildValue("vehicle_number"), Wire(kPlateWire)) << savedCall.json;
    EXPECT_EQ(sent->GetChildValue("dest_station"), FleetUtf8(u8"南京")) << savedCall.json;
    EXPECT_EQ(sent->GetChildValue("consignor_name"), FleetUtf8(u8"杭州天禾电器有限公司")) << savedCall.json;
    EXPECT_EQ(sent->GetChildValue("number_of_receipt"), "1") << savedCall.json;
    EXPECT_EQ(sent->GetChildValue("settlement_type"), "monthly") << savedCall.json;
    w.Expect("派车单信息－【PC2612190001】");
    w.SavePng(editor, "fleet-day-freight-order");
    w.Click("退出", editor);
    w.ExpectGone("派车单信息－【PC2612190001】");
    w.MarkCalls();
    w.Click("查询", w.Root(grid));
    w.ExpectCall("/api/queryDispatch");
    w.Expect("PC2612190001");
    w.ExpectRows(grid, 9);
    const size_t row = RowOf(w, grid, "PC2612190001");
    // The plate and driver columns stand further right than the window: the store holds them.
    w.ExpectInRow(grid, row, "南京");
    w.ExpectInRow(grid, row, "杭州天禾电器有限公司");
    w.ExpectInRow(grid, row, "月结");
    w.SavePng(w.Root(grid), "fleet-day-freight-orders");
    const auto stored =
        w.Service().RecordStore().Query(kFleetDispatchRecords, {{"number", {"PC2612190001"}}});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().at("dispatch_state"), "waiting");
    EXPECT_EQ(stored.front().at("vehicle_id"), VehicleOfPlate(w)->at("id"));
    EXPECT_EQ(stored.front().at("driver_name"), FleetUtf8(u8"吴国平"));
    EXPECT_EQ(stored.front().at("department_name"), FleetUtf8(u8"杭州总部"));
}

// 费用录入 of the freight order, from its row menu: a parking fee booked against the order, and
// 报销记录's list of expenses shows it with the order's number and vehicle.
void BookTheOrdersParking(Walkthrough& w)
{
    HWND grid = w.Grid("PC2612190001");
    ASSERT_NE(grid, nullptr);
    ExpectIdle(w, grid);
    w.RightClick("PC2612190001", grid);
    w.ChooseMenuItem("√  费用录入");
    HWND claim = w.Root(w.Expect("费用录入:").window);
    w.Expect("停车费", claim);
    HWND lines = nullptr;
    ASSERT_TRUE(w.WaitFor([&] {
        lines = w.Grid("停车费");
        return lines != nullptr && w.Root(lines) == claim;
    }));
    FleetTypeCell(w, lines, "停车费", "数量", "3");
    w.ExpectInRow(lines, RowOf(w, lines, "停车费"), "30");
    w.MarkCalls();
    w.Click("保存", claim);
    const FakeCall savedCall = w.ExpectCall("/api/insertExpense");
    const auto sent = ItemOf(savedCall);
    const auto order = w.Service().RecordStore().Query(kFleetDispatchRecords, {{"number", {"PC2612190001"}}});
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(sent->GetChildValue("dispatch_id"), order.front().at("id")) << savedCall.json;
    EXPECT_EQ(sent->GetChildValue("amount"), "30") << savedCall.json;
    EXPECT_EQ(sent->GetChildValue("fee_name"), FleetUtf8(u8"停车费")) << savedCall.json;
    w.ExpectGone("费用录入:");
    const auto stored =
        w.Service().RecordStore().Query(kFleetClaimLineRecords, {{"dispatch_id", {order.front().at("id")}}});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().at("number"), "PC2612190001");
    EXPECT_EQ(stored.front().at("vehicle_number"), Wire(kPlateWire));
    EXPECT_EQ(stored.front().at("n_amount"), "30.00");

    OpenFarTile(w, "报销记录");
    const Spot first = w.Expect("运营费");
    for (const Spot& spot : w.Texts()) {
        if (spot.text == "报销记录" && spot.box.top == first.box.top) {
            w.ClickAt(spot.Centre());
            break;
        }
    }
    w.Expect("BX2612180001");
    HWND expenses = w.Grid("BX2612180001");
    ASSERT_NE(expenses, nullptr);
    // The page was opened at the claim, before the fee: asked again, it lists it.
    ExpectIdle(w, expenses);
    w.MarkCalls();
    w.Click("查询", w.Root(expenses));
    w.ExpectCall("/api/queryExpense");
    w.Expect("停车费", w.Root(expenses));
    const size_t row = RowOf(w, expenses, "停车费");
    w.ExpectInRow(expenses, row, "PC2612190001");
    w.ExpectInRow(expenses, row, kPlate);
    w.ExpectInRow(expenses, row, "30");
    w.ExpectInRow(expenses, row, "吴国平");
    w.ExpectInRow(expenses, row, "杭州总部");
    w.SavePng(w.Root(expenses), "fleet-day-freight-order-expense");
}

// 回单管理 of the fleet: the order's receipt waits to be signed; signed, it shows so and the order
// keeps the signer.
void SignTheReceipt(Walkthrough& w)
{
    OpenTileWhereverTheMenuStands(w, "回单管理");
    w.Expect("回单信息表:");
    w.Expect("PC2612190001");
    HWND grid = w.Grid("PC2612190001");
    ASSERT_NE(grid, nullptr);
    w.ExpectRows(grid, 5);
    ExpectIdle(w, grid);
    FleetClickRow(w, grid, "PC2612190001");
    w.MarkCalls();
    w.Click("签收", w.Root(grid));
    HWND dialog = w.ExpectWindow("回单签收");
    w.TypeInto("签收人:", "何伟");
    w.Click("确定", dialog);
    const FakeCall signedCall = w.ExpectCall("/api/signedDispatchReceipt");
    const auto sign = ItemOf(signedCall);
    const auto order = w.Service().RecordStore().Query(kFleetDispatchRecords, {{"number", {"PC2612190001"}}});
    ASSERT_EQ(order.size(), 1u);
    EXPECT_EQ(sign->GetChildValue("id"), order.front().at("id")) << signedCall.json;
    EXPECT_EQ(sign->GetChildValue("receipt_signer"), FleetUtf8(u8"何伟")) << signedCall.json;
    w.ExpectInRow(grid, RowOf(w, grid, "PC2612190001"), "已签收");
    w.ExpectInRow(grid, RowOf(w, grid, "PC2612190001"), "何伟");
    w.SavePng(w.Root(grid), "fleet-day-receipt-signed");
    EXPECT_EQ(order.front().at("receipt_state"), "signed");
    EXPECT_EQ(order.front().at("receipt_signer"), FleetUtf8(u8"何伟"));
}

// Shows: a fleet manager's day: a vehicle entered at 车辆管理 waits on 派车, goes out by 批量派车, is refuelled on 加油记录, has an accident on 事故管理 and a violation on 违章管理, arrives on 派车记录, waits again, its fuel is claimed at 报销记录, a freight order of 派车记录 names it, its parking fee is listed at 报销记录 and 回单管理 signs its receipt
TEST(FleetManagerDayWalk, TheVehicleEnteredAtTheStartIsDispatchedRefuelledWaitsAgainAndItsRunIsClaimed)
{
    UseWalkScreen(1600, 1000);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("fleetmgr", "demo123");
        EnterTheVehicle(w);
        DispatchTheVehicle(w);
        EnterTheRefuelling(w);
        EnterTheAccident(w);
        EnterTheViolation(w);
        EndTheRun(w);
        ClaimTheRun(w);
        WriteTheFreightOrder(w);
        BookTheOrdersParking(w);
        SignTheReceipt(w);
    });
}

} // namespace fleet_manager_day_walk
