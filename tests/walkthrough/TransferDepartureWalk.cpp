// The dispatcher's company records when a transfer order leaves: 外包记录 shows 发车 and 取消发车;
// a loaded order departs at the time the departure dialog takes and is on its way, and calling
// it back makes it loaded again. Only the loaded order goes, never the one already on its way.

#include "tests/walkthrough/TransferListWalkSteps.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace transfer_departure_walk
{

// The items of a posted request, parsed.
std::vector<std::map<std::string, std::string>> SentItems(const FakeCall& call)
{
    CAPPParamItem sent;
    std::vector<std::map<std::string, std::string>> items;
    if (!ParseJsonText(&sent, call.json.c_str(), static_cast<int>(call.json.size())))
        return items;
    if (const CAPPParamItem* list = sent.FindChild("items"))
        for (const auto& item : list->children) {
            std::map<std::string, std::string> fields;
            for (const auto& field : item->children)
                fields[field->name] = field->value;
            items.push_back(fields);
        }
    return items;
}

bool ToolOn(Walkthrough& w, HWND page, const std::string& caption)
{
    return w.Enabled(w.Expect(caption, page));
}

// Shows: the dispatcher's 外包记录 departs a loaded transfer order by 发车 and calls it back by 取消发车
TEST(TransferDepartureWalk, TheDispatcherDepartsALoadedTransferOrderAndCallsItBack)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher", "demo123");
        w.OpenTile("外包记录");
        HWND grid = w.Grid("ZZ2612170001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 4);
        HWND page = w.Root(grid);
        w.ExpectInRow(grid, RowOf(w, grid, "ZZ2612170001"), "已装车");
        w.ExpectInRow(grid, RowOf(w, grid, "ZZ2612170002"), "运输中");
        w.SavePng(page, "transfer-departure-list");

        // The loaded order and the one on its way ticked: 发车 takes the loaded one alone.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "ZZ2612170001"));
        w.TickRow(grid, RowOf(w, grid, "ZZ2612170002"));
        EXPECT_TRUE(ToolOn(w, page, "发车"));
        w.MarkCalls();
        w.Click("发车", page);
        HWND departure = w.Root(w.Expect("发车时间:").window);
        ASSERT_NE(departure, page);
        w.SavePng(departure, "transfer-departure-dialog");
        w.Click("确定", departure);
        const FakeCall departed = w.ExpectCall("/api/departRZTransportOrder");
        const auto items = SentItems(departed);
        ASSERT_EQ(items.size(), 1u) << departed.json;
        EXPECT_EQ(items[0].at("id"), "75001");
        EXPECT_EQ(items[0].at("dispatch_time").rfind("20", 0), 0u) << departed.json;
        w.ExpectInRow(grid, RowOf(w, grid, "ZZ2612170001"), "运输中");

        // Called back, the order is loaded again.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "ZZ2612170002"));
        ClickOrder(w, grid, "ZZ2612170001");
        w.MarkCalls();
        w.Click("取消发车", page);
        const FakeCall undeparted = w.ExpectCall("/api/undepartRZTransportOrder");
        EXPECT_EQ(SentItems(undeparted), (std::vector<std::map<std::string, std::string>>{{{"id", "75001"}}}))
            << undeparted.json;
        w.ExpectInRow(grid, RowOf(w, grid, "ZZ2612170001"), "已装车");
    });
}

// Shows: 发车 of an order another desk has already departed is refused, and the service's reason shows
TEST(TransferDepartureWalk, DepartingAnOrderAlreadyOnItsWayShowsTheServicesRefusal)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        w.LogIn("dispatcher", "demo123");
        w.OpenTile("外包记录");
        HWND grid = w.Grid("ZZ2612170001");
        ASSERT_NE(grid, nullptr);
        HWND page = w.Root(grid);
        w.ExpectInRow(grid, RowOf(w, grid, "ZZ2612170001"), "已装车");
        // Meanwhile another desk departs it: the list still shows it loaded.
        FakeRecordStore& store = w.Service().RecordStore();
        ASSERT_TRUE(store.Update(kTransferOrderRecords, "75001",
                                 FakeRecordStore::Record{{"transfer_order_state", "working"},
                                                         {"dispatch_time", "2026-12-19 08:00:00"}}));
        ClickOrder(w, grid, "ZZ2612170001");
        w.MarkCalls();
        w.Click("发车", page);
        HWND departure = w.Root(w.Expect("发车时间:").window);
        w.Click("确定", departure);
        (void)w.ExpectCall("/api/departRZTransportOrder");
        const Spot refused = w.Expect("【中转单ZZ2612170001当前状态不能进行该操作】");
        ASSERT_TRUE(refused);
        HWND box = w.Root(refused.window);
        w.SavePng(box, "transfer-departure-refused");
        w.Click("确定", box);
        // The refusal changed nothing: the departure the other desk made stands.
        EXPECT_EQ(store.Find(kTransferOrderRecords, "75001")->at("dispatch_time"), "2026-12-19 08:00:00");
    });
}

} // namespace transfer_departure_walk
