// The stand-in's transport chain on its one set of books: a waybill accepted at 运单管理 waits at
// the loading workbench, goes onto the truck's transport order there, and departs and arrives
// with it on 发车记录, each step in order.

#include "tests/support/FakeServiceTransportChain.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/tools/AskStandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace transport_chain_test
{

// The workbench's waiting list, as 智能调度 asks for it.
std::unique_ptr<CAPPParamItem> Waiting(FakeService& fake)
{
    return Ask(fake, "/api/queryRZSOrderInventory", R"({"department_id":"7","offset":"0","rows":"100"})");
}

// 发车记录's list.
std::unique_ptr<CAPPParamItem> DepartureRecords(FakeService& fake)
{
    return Ask(fake, "/api/queryRZTransportOrder",
               R"({"rz_query_type":"fee|finance","offset":"0","rows":"100"})");
}

// The freight the store holds on the waybill's distribution fee; empty when it holds none.
std::string StoredFreight(FakeService& fake, const std::string& waybill)
{
    const auto fee = fake.RecordStore().Find(kDistributionFeeRecords, waybill);
    return fee && fee->count("r_freight") != 0 ? fee->at("r_freight") : std::string();
}

std::string WaybillState(FakeService& fake, const std::string& id)
{
    const auto reply = Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin","id":")" + id + R"("})");
    const CAPPParamItem* row = RowOf(*reply, "id", id);
    return row != nullptr ? row->GetChildValue("shipping_order_state") : "(none)";
}

// A waybill saved at 开单 for department 7; its id.
std::string SaveWaybill(FakeService& fake)
{
    const auto saved = Ask(fake, "/api/insertRZSOrder",
                           R"({"items":[{"consignor_name":"杭州衡远","consignee_name":"宁波港","piece":"6",)"
                           R"("department_id":"7","weight":"300"}]})");
    return saved->FindChild("items")->children.front()->GetChildValue("id");
}

// A truck's transport order made in 智能调度; its id.
std::string NewTruckOrder(FakeService& fake)
{
    const auto made =
        Ask(fake, "/api/insertRZTransportOrder",
            R"({"items":[{"vehicle_number":"浙A5T302","department_id":"7","transport_order_state":"loaded",)"
            R"("transport_type":"ltll","loading_time":"2026-12-19 09:00:00"}]})");
    const CAPPParamItem* items = made->FindChild("items");
    return items != nullptr && !items->children.empty() ? items->children.front()->GetChildValue("id") : "";
}

TEST(FakeServiceTransportChain, AnAcceptedWaybillIsLoadedDepartsAndArrivesWithItsTruck)
{
    FakeService fake;
    const std::string waybill = SaveWaybill(fake);
    // Not yet accepted, it does not wait for loading.
    EXPECT_EQ(RowOf(*Waiting(fake), "id", waybill), nullptr);
    ASSERT_EQ(Ask(fake, "/api/acceptRZSOrder", Named(waybill))->GetChildValue("code"), "0");
    EXPECT_NE(RowOf(*Waiting(fake), "id", waybill), nullptr);

    const std::string order = NewTruckOrder(fake);
    ASSERT_FALSE(order.empty());
    const auto loaded = Ask(fake, "/api/insertRZTransportOrderRelateGoods",
                            R"({"items":[{"transport_order_id":")" + order + R"(","shipping_order_id":")" +
                                waybill + R"(","iseq":"1"}]})");
    ASSERT_EQ(loaded->GetChildValue("code"), "0");
    EXPECT_EQ(RowOf(*Waiting(fake), "id", waybill), nullptr);
    EXPECT_EQ(WaybillState(fake, waybill), "loading");

    // 发车记录 lists the truck's order under the store's number of the day, loaded, with the waybill.
    auto records = DepartureRecords(fake);
    const CAPPParamItem* row = RowOf(*records, "id", order);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChildValue("number"), "YS2612190001");
    EXPECT_EQ(row->GetChildValue("transport_order_state"), "loaded");
    EXPECT_EQ(LoadedWaybillIds(fake.RecordStore(), order), std::vector<std::string>{waybill});

    ASSERT_EQ(Ask(fake, "/api/departRZTransportOrder", Named(order))->GetChildValue("code"), "0");
    EXPECT_EQ(WaybillState(fake, waybill), "transit");
    ASSERT_EQ(Ask(fake, "/api/arrivedRZTransportOrder", Named(order))->GetChildValue("code"), "0");
    EXPECT_EQ(WaybillState(fake, waybill), "arrived");
    records = DepartureRecords(fake);
    EXPECT_EQ(RowOf(*records, "id", order)->GetChildValue("transport_order_state"), "arrived");
    // Its arrival undone, it is on its way again.
    ASSERT_EQ(Ask(fake, "/api/unarrivedRZTransportOrder", Named(order))->GetChildValue("code"), "0");
    EXPECT_EQ(WaybillState(fake, waybill), "transit");
}

// Fault: the arrival at 义乌国际商贸城网点 was tracked at the waybill's destination, and every
// waybill of the truck arrived with the first point.
TEST(FakeServiceTransportChain, ATruckArrivesPointByPointAndEachWaybillIsTrackedWhereItWasUnloaded)
{
    FakeService fake;
    const std::string yiwu = platform::GbkToUtf8String("义乌国际商贸城网点");
    const std::string beilun = platform::GbkToUtf8String("宁波北仑网点");
    const std::string order = NewTruckOrder(fake);
    ASSERT_FALSE(order.empty());
    std::vector<std::string> waybills;
    for (const std::string& point : {yiwu, beilun}) {
        const std::string waybill = SaveWaybill(fake);
        ASSERT_EQ(Ask(fake, "/api/acceptRZSOrder", Named(waybill))->GetChildValue("code"), "0");
        ASSERT_EQ(Ask(fake, "/api/insertRZTransportOrderRelateGoods",
                      R"({"items":[{"transport_order_id":")" + order + R"(","shipping_order_id":")" +
                          waybill + R"(","dest_station_name":")" + point + R"(","iseq":"1"}]})")
                      ->GetChildValue("code"),
                  "0");
        waybills.push_back(waybill);
    }
    ASSERT_EQ(Ask(fake, "/api/departRZTransportOrder", Named(order))->GetChildValue("code"), "0");
    const auto arriveAt = [&](const char* path, const std::string& point) {
        return Ask(fake, path,
                   R"({"items":[{"id":")" + order + R"(","dest_station_name":")" + point +
                       R"(","arrived_time":"2026-12-19 15:00:00"}]})")
            ->GetChildValue("code");
    };
    const auto pointsStill = [&](const char* state) {
        std::vector<std::string> names;
        const auto reply =
            Ask(fake, "/api/queryRZUnloadingPoint",
                R"({"id":")" + order + R"(","transport_order_state":")" + state + R"(","rows":"40"})");
        if (const CAPPParamItem* items = reply->FindChild("items"))
            for (const auto& item : items->children)
                names.push_back(item->GetChildValue("dest_station_name"));
        return names;
    };
    EXPECT_EQ(pointsStill("working"), (std::vector<std::string>{yiwu, beilun}));

    ASSERT_EQ(arriveAt("/api/arrivedRZTransportOrder", yiwu), "0");
    EXPECT_EQ(WaybillState(fake, waybills[0]), "arrived");
    EXPECT_EQ(WaybillState(fake, waybills[1]), "transit");
    const auto events = WaybillEvents(fake.RecordStore(), waybills[0]);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().at("op_type"), "arrive");
    EXPECT_EQ(events.back().at("site_name"), yiwu);
    // The truck is still on its way to its other point, which is the one left to confirm.
    EXPECT_EQ(RowOf(*DepartureRecords(fake), "id", order)->GetChildValue("transport_order_state"), "working");
    EXPECT_EQ(pointsStill("working"), std::vector<std::string>{beilun});
    EXPECT_EQ(pointsStill("arrived"), std::vector<std::string>{yiwu});
    // 运输明细 shows each waybill at its own point (目的网点) in its own state.
    const auto goods = Ask(fake, "/api/queryRZTransportOrderGoods", R"({"offset":"0","rows":"100"})");
    for (const auto& [waybill, point, state] :
         {std::tuple{waybills[0], yiwu, "arrived"}, std::tuple{waybills[1], beilun, "working"}}) {
        const CAPPParamItem* row = RowOf(*goods, "shipping_order_id", waybill);
        ASSERT_NE(row, nullptr) << waybill;
        EXPECT_EQ(row->GetChildValue("dest_station_name"), point);
        EXPECT_EQ(row->GetChildValue("transport_order_state"), state);
    }

    ASSERT_EQ(arriveAt("/api/arrivedRZTransportOrder", beilun), "0");
    EXPECT_EQ(WaybillEvents(fake.RecordStore(), waybills[1]).back().at("site_name"), beilun);
    EXPECT_EQ(RowOf(*DepartureRecords(fake), "id", order)->GetChildValue("transport_order_state"), "arrived");
    // The second point taken back: its waybill is on its way again, the first stays arrived.
    ASSERT_EQ(arriveAt("/api/unarrivedRZTransportOrder", beilun), "0");
    EXPECT_EQ(WaybillState(fake, waybills[0]), "arrived");
    EXPECT_EQ(WaybillState(fake, waybills[1]), "transit");
    EXPECT_EQ(RowOf(*DepartureRecords(fake), "id", order)->GetChildValue("transport_order_state"), "working");
}

TEST(FakeServiceTransportChain, AWaybillTakenOffItsTruckOrOnAVoidedOneWaitsAgain)
{
    FakeService fake;
    const std::string waybill = SaveWaybill(fake);
    ASSERT_EQ(Ask(fake, "/api/acceptRZSOrder", Named(waybill))->GetChildValue("code"), "0");
    const std::string order = NewTruckOrder(fake);
    const auto loaded = Ask(fake, "/api/insertRZTransportOrderRelateGoods",
                            R"({"items":[{"transport_order_id":")" + order + R"(","shipping_order_id":")" +
                                waybill + R"("}]})");
    const std::string goodsRow = loaded->FindChild("items")->children.front()->GetChildValue("id");
    ASSERT_EQ(Ask(fake, "/api/deleteRZTransportOrderRelateGoods", Named(goodsRow))->GetChildValue("code"),
              "0");
    EXPECT_EQ(WaybillState(fake, waybill), "waiting");
    EXPECT_NE(RowOf(*Waiting(fake), "id", waybill), nullptr);
    EXPECT_TRUE(LoadedWaybillIds(fake.RecordStore(), order).empty());

    (void)Ask(fake, "/api/insertRZTransportOrderRelateGoods",
              R"({"items":[{"transport_order_id":")" + order + R"(","shipping_order_id":")" + waybill +
                  R"("}]})");
    EXPECT_EQ(WaybillState(fake, waybill), "loading");
    ASSERT_EQ(Ask(fake, "/api/invalidRZTransportOrder", Named(order))->GetChildValue("code"), "0");
    EXPECT_EQ(WaybillState(fake, waybill), "waiting");
    EXPECT_NE(RowOf(*Waiting(fake), "id", waybill), nullptr);
}

struct OutOfOrderCase {
    const char* name;
    const char* path;
    const char* order; // a sample order and its state
    const char* state;
    const char* fits; // a sample order the step fits, and its state
    const char* fitState;
};

// 71001 and 71002 are loaded, 71003 and 71004 on their way, 71005 and 71006 arrived.
const OutOfOrderCase kOutOfOrder[] = {
    {"DepartingADepartedTruck", "/api/departRZTransportOrder", "71003", "working", "71002", "loaded"},
    {"DepartingAnArrivedTruck", "/api/departRZTransportOrder", "71005", "arrived", "71002", "loaded"},
    {"ArrivingATruckNotYetDeparted", "/api/arrivedRZTransportOrder", "71001", "loaded", "71004", "working"},
    {"UndepartingALoadedTruck", "/api/undepartRZTransportOrder", "71001", "loaded", "71004", "working"},
    {"UndoingTheArrivalOfATruckOnItsWay", "/api/unarrivedRZTransportOrder", "71003", "working", "71006",
     "arrived"},
};

class FakeServiceTransportStepOutOfOrder : public testing::TestWithParam<OutOfOrderCase>
{
};

TEST_P(FakeServiceTransportStepOutOfOrder, IsRefusedAndMovesNothing)
{
    const OutOfOrderCase& c = GetParam();
    FakeService fake;
    // Named with a truck the step fits: the whole request is refused, that truck too.
    const auto reply = Ask(
        fake, c.path, R"({"items":[{"id":")" + std::string(c.fits) + R"("},{"id":")" + c.order + R"("}]})");
    EXPECT_EQ(reply->GetChildValue("code"), "409");
    EXPECT_NE(reply->GetChildValue("msg").find("YS2026121700"), std::string::npos)
        << reply->GetChildValue("msg");
    const auto records = DepartureRecords(fake);
    EXPECT_EQ(RowOf(*records, "id", c.order)->GetChildValue("transport_order_state"), c.state);
    EXPECT_EQ(RowOf(*records, "id", c.fits)->GetChildValue("transport_order_state"), c.fitState);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FakeServiceTransportStepOutOfOrder, testing::ValuesIn(kOutOfOrder),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FakeServiceTransportChain, AWaybillNotYetAcceptedIsNotLoaded)
{
    FakeService fake;
    const std::string waybill = SaveWaybill(fake);
    const std::string order = NewTruckOrder(fake);
    const auto refused = Ask(fake, "/api/insertRZTransportOrderRelateGoods",
                             R"({"items":[{"transport_order_id":")" + order + R"(","shipping_order_id":")" +
                                 waybill + R"("}]})");
    EXPECT_EQ(refused->GetChildValue("code"), "409");
    EXPECT_EQ(WaybillState(fake, waybill), "waiting_accept");
    EXPECT_TRUE(LoadedWaybillIds(fake.RecordStore(), order).empty());
}

TEST(FakeServiceTransportChain, TheDistributionFeesOfALoadedWaybillAreStoredAndReadBackWithTheOrder)
{
    FakeService fake;
    const std::string waybill = SaveWaybill(fake);
    ASSERT_EQ(Ask(fake, "/api/acceptRZSOrder", Named(waybill))->GetChildValue("code"), "0");
    const std::string order = NewTruckOrder(fake);
    ASSERT_EQ(Ask(fake, "/api/insertRZTransportOrderRelateGoods",
                  R"({"items":[{"transport_order_id":")" + order + R"(","shipping_order_id":")" + waybill +
                      R"(","iseq":"1"}]})")
                  ->GetChildValue("code"),
              "0");
    const std::string fee =
        R"({"transport_order_id":")" + order + R"(","shipping_order_id":")" + waybill + R"(",)";
    const auto saved = Ask(fake, "/api/updateRZDistribution",
                           R"({"items":[)" + fee + R"("r_freight":"50.01","r_total_fee":"50.01"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    // Stored again, the waybill's fees are the last ones sent.
    ASSERT_EQ(Ask(fake, "/api/updateRZDistribution",
                  R"({"items":[)" + fee + R"("r_freight":"60","r_total_fee":"60"}]})")
                  ->GetChildValue("code"),
              "0");
    const auto read =
        Ask(fake, "/api/queryRZDistribution", R"({"transport_order_id":")" + order + R"(","offset":"0"})");
    const CAPPParamItem* row = RowOf(*read, "shipping_order_id", waybill);
    ASSERT_NE(row, nullptr) << read->ToJson();
    EXPECT_EQ(row->GetChildValue("r_freight"), "60");
    EXPECT_EQ(row->GetChildValue("r_total_fee"), "60");
    EXPECT_EQ(row->GetChildValue("transport_order_id"), order);

    // A row without its waybill, or of a waybill not on the order it names, is refused and
    // stores nothing of the request.
    struct Case {
        const char* name;
        std::string json;
        const char* code;
    };
    const Case refused[] = {
        {"without its waybill",
         R"({"items":[)" + fee + R"("r_freight":"1"},{"transport_order_id":")" + order +
             R"(","r_freight":"2"}]})",
         "400"},
        {"of a waybill not on the order",
         R"({"items":[)" + fee + R"("r_freight":"1"},{"transport_order_id":")" + order +
             R"(","shipping_order_id":"99999","r_freight":"2"}]})",
         "404"},
    };
    for (const Case& c : refused) {
        const auto answer = Ask(fake, "/api/updateRZDistribution", c.json);
        EXPECT_EQ(answer->GetChildValue("code"), c.code) << c.name << ": " << answer->ToJson();
        EXPECT_EQ(StoredFreight(fake, waybill), "60") << c.name;
    }
    // A new stand-in starts without them.
    FakeService second;
    EXPECT_EQ(StoredFreight(second, waybill), "");
}

// 到车记录's list, as the dispatcher's branch asks for it.
std::unique_ptr<CAPPParamItem> ArrivalRecords(FakeService& fake)
{
    return Ask(fake, "/api/queryInboundRZTransportOrder",
               R"({"department_id":"7","offset":"0","rows":"100"})");
}

// 运单管理's row of the waybill.
std::unique_ptr<CAPPParamItem> WaybillRow(FakeService& fake, const std::string& id)
{
    return Ask(fake, "/api/queryRZSOrder", R"({"site_type":"origin","id":")" + id + R"("})");
}

std::vector<std::string> Ids(const CAPPParamItem& reply)
{
    std::vector<std::string> ids;
    if (const CAPPParamItem* items = reply.FindChild("items"))
        for (const auto& item : items->children)
            ids.push_back(item->GetChildValue("id"));
    return ids;
}

TEST(FakeServiceTransportChain, TheWarehousesWaybillsAreTheStoresAndTheWaitingListIsTheStoresWaitingOnes)
{
    FakeService fake;
    // The warehouse's samples are waybills of 运单管理, numbered on a past day: the day's first
    // new waybill is still the day's first number.
    const auto sample = WaybillRow(fake, "65001");
    ASSERT_NE(RowOf(*sample, "id", "65001"), nullptr) << sample->ToJson();
    EXPECT_EQ(RowOf(*sample, "id", "65001")->GetChildValue("number"), "HZ2612180101");
    EXPECT_EQ(RowOf(*sample, "id", "65001")->GetChildValue("shipping_order_state"), "waiting");
    const std::string waybill = SaveWaybill(fake);
    EXPECT_EQ(RowOf(*WaybillRow(fake, waybill), "id", waybill)->GetChildValue("number"), "HZ2612190001");
    ASSERT_EQ(Ask(fake, "/api/acceptRZSOrder", Named(waybill))->GetChildValue("code"), "0");

    // The list is every waybill of the department the store holds waiting, the accepted one
    // last; the three on this morning's vehicles are loading, not waiting.
    std::vector<std::string> expected;
    for (int id = 65001; id <= 65009; ++id)
        expected.push_back(std::to_string(id));
    expected.push_back(waybill);
    EXPECT_EQ(Ids(*Waiting(fake)), expected);
    for (const char* onAVehicle : {"65010", "65011", "65012"})
        EXPECT_EQ(
            RowOf(*WaybillRow(fake, onAVehicle), "id", onAVehicle)->GetChildValue("shipping_order_state"),
            "loading")
            << onAVehicle;
    // A page of it, with the count of the whole list.
    const auto page =
        Ask(fake, "/api/queryRZSOrderInventory", R"({"department_id":"7","offset":"8","rows":"40"})");
    EXPECT_EQ(Ids(*page), (std::vector<std::string>{"65009", waybill}));
    EXPECT_EQ(page->GetChildValue("total"), "10");

    // Loaded onto a truck, a sample leaves the list and 运单管理 shows it loading on that truck's
    // order; taken off, it waits again.
    const std::string order = NewTruckOrder(fake);
    const auto loaded =
        Ask(fake, "/api/insertRZTransportOrderRelateGoods",
            R"({"items":[{"transport_order_id":")" + order + R"(","shipping_order_id":"65001"}]})");
    ASSERT_EQ(loaded->GetChildValue("code"), "0") << loaded->ToJson();
    EXPECT_EQ(RowOf(*Waiting(fake), "id", "65001"), nullptr);
    const auto moved = WaybillRow(fake, "65001");
    EXPECT_EQ(RowOf(*moved, "id", "65001")->GetChildValue("shipping_order_state"), "loading");
    EXPECT_EQ(RowOf(*moved, "id", "65001")->GetChildValue("transport_order_id"), order);
    // Loading it again, onto any vehicle, is out of order as any step its state does not allow.
    const auto again =
        Ask(fake, "/api/insertRZTransportOrderRelateGoods",
            R"({"items":[{"transport_order_id":")" + order + R"(","shipping_order_id":"65001"}]})");
    EXPECT_EQ(again->GetChildValue("code"), "409");
    EXPECT_EQ(again->GetChildValue("msg"),
              platform::GbkToUtf8String("运单HZ2612180101当前状态不能进行该操作"));
    const std::string goodsRow = loaded->FindChild("items")->children.front()->GetChildValue("id");
    ASSERT_EQ(Ask(fake, "/api/deleteRZTransportOrderRelateGoods", Named(goodsRow))->GetChildValue("code"),
              "0");
    EXPECT_EQ(RowOf(*WaybillRow(fake, "65001"), "id", "65001")->GetChildValue("shipping_order_state"),
              "waiting");
    EXPECT_EQ(Ids(*Waiting(fake)).front(), "65001");

    // A new stand-in starts from the samples.
    FakeService second;
    EXPECT_EQ(Ids(*Waiting(second)).size(), 9U);
}

// The stock as the stowage picker and 发地仓库 ask for it: the departure warehouse's waiting
// waybills, a page of them.
std::unique_ptr<CAPPParamItem> DepartureStock(FakeService& fake,
                                              const char* page = R"("offset":"0","rows":"40")")
{
    return Ask(fake, "/api/queryRZSOrderInventory",
               std::string(R"({"department_id":"7","rz_query_type":"fee","site_type":"origin",)") +
                   R"("shipping_order_state":"waiting","wms":"depart",)" + page + "}");
}

TEST(FakeServiceTransportChain, TheAcceptedWaybillStandsInTheDepartureStockUntilItIsLoaded)
{
    FakeService fake;
    // The warehouse's eight samples, in the order stored.
    std::vector<std::string> samples;
    for (int id = 64001; id <= 64008; ++id)
        samples.push_back(std::to_string(id));
    EXPECT_EQ(Ids(*DepartureStock(fake)), samples);

    // Saved at 开单 it waits to be accepted, outside the warehouse; accepted, it stands in it last.
    const std::string waybill = SaveWaybill(fake);
    EXPECT_EQ(Ids(*DepartureStock(fake)), samples);
    ASSERT_EQ(Ask(fake, "/api/acceptRZSOrder", Named(waybill))->GetChildValue("code"), "0");
    std::vector<std::string> stocked = samples;
    stocked.push_back(waybill);
    EXPECT_EQ(Ids(*DepartureStock(fake)), stocked);
    const auto page = DepartureStock(fake, R"("offset":"8","rows":"5")");
    EXPECT_EQ(Ids(*page), (std::vector<std::string>{waybill}));
    EXPECT_EQ(page->GetChildValue("total"), "9");
    const CAPPParamItem* row = RowOf(*page, "id", waybill);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChildValue("consignor_name"), "杭州衡远");
    EXPECT_EQ(row->GetChildValue("piece"), "6");

    // Loaded onto a truck it leaves the stock; taken off, it stands in it again.
    const std::string order = NewTruckOrder(fake);
    const auto loaded = Ask(fake, "/api/insertRZTransportOrderRelateGoods",
                            R"({"items":[{"transport_order_id":")" + order + R"(","shipping_order_id":")" +
                                waybill + R"("}]})");
    ASSERT_EQ(loaded->GetChildValue("code"), "0") << loaded->ToJson();
    EXPECT_EQ(Ids(*DepartureStock(fake)), samples);
    const std::string goodsRow = loaded->FindChild("items")->children.front()->GetChildValue("id");
    ASSERT_EQ(Ask(fake, "/api/deleteRZTransportOrderRelateGoods", Named(goodsRow))->GetChildValue("code"),
              "0");
    EXPECT_EQ(Ids(*DepartureStock(fake)), stocked);
}

std::string CodeOf(FakeService& fake, const std::string& path, const std::string& order)
{
    return Ask(fake, path, Named(order))->GetChildValue("code");
}

std::string StateOn(const CAPPParamItem& list, const std::string& order)
{
    const CAPPParamItem* row = RowOf(list, "id", order);
    return row != nullptr ? row->GetChildValue("transport_order_state") : "(not listed)";
}

TEST(FakeServiceTransportChain,
     ATruckSavedAtTheWorkbenchDepartsAndArrivesOnTheRecordsAndEachStepOutOfOrderIsRefused)
{
    FakeService fake;
    const std::string waybill = SaveWaybill(fake);
    ASSERT_EQ(Ask(fake, "/api/acceptRZSOrder", Named(waybill))->GetChildValue("code"), "0");
    const std::string order = NewTruckOrder(fake);
    ASSERT_EQ(Ask(fake, "/api/insertRZTransportOrderRelateGoods",
                  R"({"items":[{"transport_order_id":")" + order + R"(","shipping_order_id":")" + waybill +
                      R"("}]})")
                  ->GetChildValue("code"),
              "0");
    // Saved with F2 at the workbench: what it sent is the order's.
    const auto saved = Ask(fake, "/api/updateRZTransportOrder",
                           R"({"items":[{"id":")" + order +
                               R"(","requirement":"轻装轻卸",)"
                               R"("loading_time":"2026-12-19 09:00:00"}]})");
    ASSERT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();

    // Loaded: on 发车记录, not yet on 到车记录; it cannot arrive nor have its departure undone.
    EXPECT_EQ(StateOn(*DepartureRecords(fake), order), "loaded");
    EXPECT_EQ(RowOf(*DepartureRecords(fake), "id", order)->GetChildValue("requirement"), "轻装轻卸");
    EXPECT_EQ(StateOn(*ArrivalRecords(fake), order), "(not listed)");
    for (const char* early : {"/api/arrivedRZTransportOrder", "/api/arrivedInboundRZTransportOrder",
                              "/api/undepartRZTransportOrder", "/api/unarrivedRZTransportOrder"})
        EXPECT_EQ(CodeOf(fake, early, order), "409") << early;
    EXPECT_EQ(StateOn(*DepartureRecords(fake), order), "loaded");
    EXPECT_EQ(WaybillState(fake, waybill), "loading");

    // 发车: on its way, on both lists; departing again is refused.
    ASSERT_EQ(CodeOf(fake, "/api/departRZTransportOrder", order), "0");
    EXPECT_EQ(CodeOf(fake, "/api/departRZTransportOrder", order), "409");
    EXPECT_EQ(StateOn(*DepartureRecords(fake), order), "working");
    EXPECT_EQ(StateOn(*ArrivalRecords(fake), order), "working");
    EXPECT_EQ(WaybillState(fake, waybill), "transit");
    EXPECT_EQ(CodeOf(fake, "/api/unarrivedInboundRZTransportOrder", order), "409");

    // 到货确认 at 到车记录: arrived on both lists, its waybill with it; confirming again, on
    // either page, is refused.
    ASSERT_EQ(CodeOf(fake, "/api/arrivedInboundRZTransportOrder", order), "0");
    for (const char* again : {"/api/arrivedInboundRZTransportOrder", "/api/arrivedRZTransportOrder",
                              "/api/departRZTransportOrder", "/api/undepartRZTransportOrder"})
        EXPECT_EQ(CodeOf(fake, again, order), "409") << again;
    EXPECT_EQ(StateOn(*DepartureRecords(fake), order), "arrived");
    EXPECT_EQ(StateOn(*ArrivalRecords(fake), order), "arrived");
    EXPECT_EQ(WaybillState(fake, waybill), "arrived");

    // Undone step by step back to loaded, it leaves 到车记录 again.
    ASSERT_EQ(CodeOf(fake, "/api/unarrivedInboundRZTransportOrder", order), "0");
    ASSERT_EQ(CodeOf(fake, "/api/undepartRZTransportOrder", order), "0");
    EXPECT_EQ(StateOn(*ArrivalRecords(fake), order), "(not listed)");
    EXPECT_EQ(WaybillState(fake, waybill), "loading");
    // The other branches' trucks stay on 到车记录 beside it.
    EXPECT_NE(RowOf(*ArrivalRecords(fake), "id", "52001"), nullptr);
}

TEST(FakeServiceTransportChain, TheOtherBranchsTrucksComeInFromTheRecordsAndTheirArrivalIsKept)
{
    FakeService fake;
    // Its trucks on their way or arrived, in the order stored; the one still loading has not set
    // out, and none of them is on the branch's own 发车记录.
    EXPECT_EQ(Ids(*ArrivalRecords(fake)),
              (std::vector<std::string>{"52001", "52002", "52003", "52004", "52006"}));
    for (const char* truck : {"52001", "52005"})
        EXPECT_EQ(StateOn(*DepartureRecords(fake), truck), "(not listed)") << truck;
    const auto onTheWay =
        Ask(fake, "/api/queryInboundRZTransportOrder",
            R"({"department_id":"7","transport_order_state":"working","offset":"0","rows":"2"})");
    EXPECT_EQ(Ids(*onTheWay), (std::vector<std::string>{"52001", "52002"}));
    EXPECT_EQ(onTheWay->GetChildValue("total"), "3");

    // 到货确认 of one of them is kept: listed arrived with the time confirmed, and confirming it
    // again is out of order.
    const auto arrived = Ask(fake, "/api/arrivedInboundRZTransportOrder",
                             R"({"items":[{"id":"52001","arrived_time":"2026-12-19 10:30:00"}]})");
    ASSERT_EQ(arrived->GetChildValue("code"), "0") << arrived->ToJson();
    const auto listed = ArrivalRecords(fake);
    const CAPPParamItem* row = RowOf(*listed, "id", "52001");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetChildValue("transport_order_state"), "arrived");
    EXPECT_EQ(row->GetChildValue("arrived_time"), "2026-12-19 10:30:00");
    EXPECT_EQ(row->GetChildValue("vehicle_number"), platform::GbkToUtf8String("浙B52Q80"));
    const auto again = Ask(fake, "/api/arrivedInboundRZTransportOrder", Named("52001"));
    EXPECT_EQ(again->GetChildValue("code"), "409");
    EXPECT_EQ(again->GetChildValue("msg"),
              platform::GbkToUtf8String("运输单T261216011当前状态不能进行该操作"));

    // A new stand-in starts from the samples.
    FakeService second;
    EXPECT_EQ(StateOn(*ArrivalRecords(second), "52001"), "working");
}

// The transport-order list's refusals, each in the service's manner.
TEST(FakeServiceTransportChain, TheOrderListRefusesInTheServicesManner)
{
    struct Case {
        const char* name;
        const char* path;
        const char* json;
        const char* code;
    };
    const Case cases[] = {
        {"a loaded waybill not held", "/api/v1/transport/cancel", R"({"items":[{"id":"999999"}]})", "404"},
        {"a truck delivery of a loaded waybill not held", "/api/setTruckDelivery",
         R"({"items":[{"id":"920011"},{"id":"999999"}]})", "404"},
        {"no loaded waybill named", "/api/v1/transport/cancel", R"({})", "400"},
        {"a loaded waybill arriving before its truck left", "/api/arrivedRZTransportOrderRelateGoods",
         R"({"items":[{"id":"920011","arrived_time":"2026-12-19 10:00:00"}]})", "409"},
        {"an order deleted before it is invalidated", "/api/deleteRZTransportOrder",
         R"({"items":[{"id":"71001"}]})", "409"},
        {"an agreement of an order not held", "/api/updateRZTransportOrderProtocol",
         R"({"items":[{"id":"999999","consignee_name":"x"}]})", "404"},
    };
    FakeService fake;
    for (const Case& c : cases) {
        const auto answer = Ask(fake, c.path, c.json);
        EXPECT_EQ(answer->GetChildValue("code"), c.code) << c.name << ": " << answer->ToJson();
        EXPECT_FALSE(answer->GetChildValue("msg").empty()) << c.name;
    }
    // Nothing of them changed the order or its waybills.
    EXPECT_EQ(StateOn(*DepartureRecords(fake), "71001"), "loaded");
    EXPECT_EQ(LoadedWaybillIds(fake.RecordStore(), "71001").size(), 3U);
    EXPECT_EQ(fake.RecordStore().Find(kTransportOrderGoodsRecords, "920011")->at("is_truck_delivery"), "0");
}

// The editor's order with one waybill loaded; the order's reply.
std::unique_ptr<CAPPParamItem> EditorOrder(FakeService& fake, const std::string& waybill)
{
    return Ask(fake, "/api/insertRZTransportOrder",
               R"({"items":[{"vehicle_number":"浙A5T302","department_id":"7","transport_type":"ltll",)"
               R"("RZ_TRANSPORT_ORDER_RELATE_GOODS":[{"shipping_order_id":")" +
                   waybill + R"(","r_piece":"6"}]}]})");
}

TEST(FakeServiceTransportChain, AnOrdersGoodsRowsAreStoredRowsThatTakeTheStoresIdsAndKeepTheirMarks)
{
    FakeService fake;
    const std::string waybill = SaveWaybill(fake);
    const auto saved = EditorOrder(fake, waybill);
    const CAPPParamItem* order = saved->FindChild("items")->FindChild("item");
    ASSERT_NE(order, nullptr) << saved->ToJson();
    const CAPPParamItem* goods = order->FindChild("RZ_TRANSPORT_ORDER_RELATE_GOODS");
    ASSERT_NE(goods, nullptr) << saved->ToJson();
    ASSERT_EQ(goods->children.size(), 1U);
    // The row's id is the store's next goods id, not the waybill's.
    const std::string row = goods->children.front()->GetChildValue("id");
    EXPECT_EQ(row, "930001");
    EXPECT_EQ(goods->children.front()->GetChildValue("r_piece"), "6");
    EXPECT_EQ(LoadedWaybillIds(fake.RecordStore(), order->GetChildValue("id")),
              std::vector<std::string>{waybill});

    // A truck-delivery mark is the stored row's, read back with the order.
    EXPECT_EQ(Ask(fake, "/api/setTruckDelivery", Named(row))->GetChildValue("code"), "0");
    const auto read =
        Ask(fake, "/api/queryRZTransportOrder",
            R"({"id":")" + order->GetChildValue("id") + R"(","rz_query_type":"fee|goods|s_order|s_fee"})");
    const CAPPParamItem* readOrder = read->FindChild("items")->FindChild("item");
    ASSERT_NE(readOrder, nullptr) << read->ToJson();
    const CAPPParamItem* readGoods = readOrder->FindChild("RZ_TRANSPORT_ORDER_RELATE_GOODS");
    ASSERT_NE(readGoods, nullptr) << read->ToJson();
    EXPECT_EQ(readGoods->children.front()->GetChildValue("is_truck_delivery"), "1");

    // A second order's row takes the next id.
    const auto second = EditorOrder(fake, SaveWaybill(fake));
    EXPECT_EQ(second->FindChild("items")
                  ->FindChild("item")
                  ->FindChild("RZ_TRANSPORT_ORDER_RELATE_GOODS")
                  ->children.front()
                  ->GetChildValue("id"),
              "930002");
}

std::string Utf8(const char8_t* text)
{
    return reinterpret_cast<const char*>(text);
}

// The ids a batch write-off picker offers for the fee, with what each still owes.
std::vector<std::pair<std::string, std::string>>
Offered(FakeService& fake, const char* path, const std::string& fee, const std::string& party = {})
{
    const auto reply = Ask(fake, path,
                           R"({"rz_query_type":"fee|finance","is_closed":"0","fee_type":")" + fee + R"(",)" +
                               party + R"("offset":"0","rows":"100"})");
    std::vector<std::pair<std::string, std::string>> offered;
    if (const CAPPParamItem* items = reply->FindChild("items"))
        for (const auto& row : items->children)
            offered.emplace_back(row->GetChildValue("id"), row->GetChildValue("n_" + fee));
    return offered;
}

using Offers = std::vector<std::pair<std::string, std::string>>;

TEST(FakeServiceTransportChain, TheWriteOffPickersOfferTheStoredOrdersFeesUntilTheyAreWrittenOff)
{
    struct Case {
        const char* name;
        const char* picker;
        const char* writeOff;
        const char* fee;
        std::string party;
        Offers before;
        const char* written; // the document written off in full
        Offers after;
    };
    // The seeds: 71001 and the statements' 71101 carry an oil card; the transfer orders of
    // 顺达物流 are 75001 and 75004.
    const Case cases[] = {
        {"a truck's oil card",
         "/api/queryRZTransportOrderUnpayFee",
         "/api/insertRZTransportOrderVerification",
         "oil_card",
         "",
         {{"71001", "300.00"}, {"71101", "1000.00"}},
         "71001",
         {{"71101", "1000.00"}}},
        {"a carrier's prepaid freight",
         "/api/queryRZTransferOrderUnpayFee",
         "/api/insertRZTransferOrderVerification",
         "prepay",
         Utf8(u8R"("carrier_name":"顺达物流",)"),
         {{"75001", "355.00"}, {"75004", "415.00"}},
         "75001",
         {{"75004", "415.00"}}},
    };
    for (const Case& c : cases) {
        FakeService fake;
        EXPECT_EQ(Offered(fake, c.picker, c.fee, c.party), c.before) << c.name;
        const auto owed = std::find_if(c.before.begin(), c.before.end(),
                                       [&](const auto& offer) { return offer.first == c.written; });
        ASSERT_NE(owed, c.before.end()) << c.name;
        const auto booked =
            Ask(fake, c.writeOff,
                R"({"items":[{"bill_id":")" + std::string(c.written) + R"(","fee_type":")" + c.fee +
                    R"(","amount":")" + owed->second + R"(","payment_type":"cash"}]})");
        ASSERT_EQ(booked->GetChildValue("code"), "0") << c.name << ": " << booked->ToJson();
        EXPECT_EQ(Offered(fake, c.picker, c.fee, c.party), c.after) << c.name;
    }
}

TEST(FakeServiceTransportChain, AnOrderSavedWithAFeeIsOfferedByItsPickerAndAPickerWithoutItsFeeIsRefused)
{
    FakeService fake;
    const auto saved =
        Ask(fake, "/api/insertRZTransportOrder",
            Utf8(u8R"({"items":[{"vehicle_number":"浙A5T302","driver_name":"赵刚","department_id":"7",)"
                 u8R"("transport_type":"ltll","oil_card":"120.50"}]})"));
    const std::string id = saved->FindChild("items")->FindChild("item")->GetChildValue("id");
    EXPECT_EQ(
        Offered(fake, "/api/queryRZTransportOrderUnpayFee", "oil_card", Utf8(u8R"("driver_name":"赵刚",)")),
        (Offers{{id, "120.50"}}));
    const auto refused =
        Ask(fake, "/api/queryRZTransportOrderUnpayFee", R"({"rz_query_type":"fee|finance"})");
    EXPECT_EQ(refused->GetChildValue("code"), "400") << refused->ToJson();
}

TEST(FakeServiceTransportChain, AWaybillsCarrierIsStoredOnItAndAWaybillNotHeldRefusesTheRequest)
{
    FakeService fake;
    const auto refused =
        Ask(fake, "/api/setRZSOrderCarrier",
            R"({"items":[{"id":"61001","c_carrier_phone":"1"},{"id":"999999","c_carrier_phone":"2"}]})");
    EXPECT_EQ(refused->GetChildValue("code"), "404") << refused->ToJson();
    EXPECT_EQ(fake.RecordStore().Find(kWaybillRecords, "61001")->count("c_carrier_phone"), 0U);
    const auto saved = Ask(fake, "/api/setRZSOrderCarrier",
                           R"({"items":[{"id":"61001","c_carrier_phone":"0571-1","consignor_name":"x"}]})");
    EXPECT_EQ(saved->GetChildValue("code"), "0") << saved->ToJson();
    const auto waybill = fake.RecordStore().Find(kWaybillRecords, "61001");
    EXPECT_EQ(waybill->at("c_carrier_phone"), "0571-1");
    // Only the carrier is the form's to change.
    EXPECT_NE(waybill->at("consignor_name"), "x");
}

// The morning truck is on the books from the start: 发车记录 and 运输明细, asked before the
// workbench ever is, show it with the waybill it carries, and the workbench then reads the same
// truck, not a second one.
TEST(FakeServiceTransportChain, TheMorningTruckIsHeldBeforeTheWorkbenchIsAsked)
{
    FakeService fake;
    const auto records = DepartureRecords(fake);
    const CAPPParamItem* truck = RowOf(*records, "id", "72001");
    ASSERT_NE(truck, nullptr) << records->ToJson();
    EXPECT_EQ(truck->GetChildValue("number"), "YS202612190001");
    EXPECT_EQ(truck->GetChildValue("transport_order_state"), "loaded");
    const std::string held = records->GetChildValue("total");
    const auto goods = Ask(fake, "/api/queryRZTransportOrderGoods", R"({"offset":"0","rows":"100"})");
    const CAPPParamItem* carried = RowOf(*goods, "shipping_order_id", "65012");
    ASSERT_NE(carried, nullptr) << goods->ToJson();
    EXPECT_EQ(carried->GetChildValue("transport_order_id"), "72001");

    const auto loaded = Ask(fake, "/api/queryRZTransportOrder", R"({"id":"72001"})");
    const CAPPParamItem* onYard = RowOf(*loaded, "id", "72001");
    ASSERT_NE(onYard, nullptr) << loaded->ToJson();
    EXPECT_EQ(onYard->GetChildValue("vehicle_number"), truck->GetChildValue("vehicle_number"));
    EXPECT_EQ(DepartureRecords(fake)->GetChildValue("total"), held);
    EXPECT_EQ(fake.RecordStore().Query(kTransportOrderRecords, {{"number", {"YS202612190001"}}}).size(), 1u);
}

} // namespace transport_chain_test
