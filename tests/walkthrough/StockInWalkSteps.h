#pragma once
// Steps the stock-in walkthroughs share: the sample stock-in orders with the first of the kind
// whose goods are put away item by item, and that order's editor opened from 入库单.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeRecordTables.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The sample stock-in orders, with RK202612170001 of the bill kind whose goods are put away
// item by item (its editor then shows the goods items with 上架).
inline void ServeItemisedStockIn(Walkthrough& walk)
{
    std::ifstream file(std::string(TAVO_FIXTURES_DIR) + "api_v1_wms_in_query.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string listed = text.str();
    // The first order of the sample is RK202612170001.
    const std::string normal = "\"bill_type\":\"normal\"";
    listed.replace(listed.find(normal), normal.size(), "\"bill_type\":\"A\"");
    walk.Service().ServePath("/api/v1/wms/in/query", [listed](const CAPPParamItem& params) {
        const std::string id = params.GetChildValue("id");
        if (id.empty())
            return listed;
        CAPPParamItem orders;
        (void)ParseJsonText(&orders, listed.c_str(), static_cast<int>(listed.size()));
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        if (const CAPPParamItem* all = orders.FindChild("items")) {
            for (const auto& order : all->children) {
                if (order->GetChildValue("id") != id)
                    continue;
                items->AppendCopy(order.get());
            }
        }
        reply.AddChild("offset", "0");
        reply.AddChild("rows", std::to_string(items->children.size()));
        return reply.ToJson();
    });
}

// Logs in, opens 入库单 and the stored order's editor by a double click on its row; returns the
// editor's window.
inline HWND OpenStockInEditor(Walkthrough& w, const std::string& number)
{
    w.LogIn("storekeeper");
    OpenFarTile(w, "入库单");
    HWND orders = w.Grid(number);
    if (orders == nullptr) {
        ADD_FAILURE() << "入库单 does not list " << number;
        return nullptr;
    }
    ExpectIdle(w, orders);
    w.DoubleClickAt(w.Rows(orders)[RowOf(w, orders, number)].cells[3].Centre());
    return w.Root(w.Expect("杭州顺远物流有限公司【入库单】").window);
}

// The number the service gave the stock-in order saved in the demo's warehouse; empty while
// there is none.
inline std::string SavedStockInNumber(Walkthrough& w)
{
    // Beside the warehouse's sample orders, numbered by their own rule: the one of the day's.
    std::vector<std::string> saved;
    for (const FakeRecordStore::Record& order :
         w.Service().RecordStore().Query(kStockInOrderRecords, {{"warehouse_id", {"301"}}}))
        if (order.at("note_number").find(FakeRecordStore::kServiceDay) == 2)
            saved.push_back(order.at("note_number"));
    return saved.size() == 1 ? saved.front() : std::string();
}
