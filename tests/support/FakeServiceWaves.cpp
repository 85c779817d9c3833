// The service's picking waves on the record store: a wave is built from reviewed e-commerce
// orders of one warehouse; an order already in a wave, or a wave without warehouse or orders, is
// refused. The sample waves (the ones the sample orders name) and the waves built are listed;
// 执行, 取消执行, 完成 and 取消完成 take only valid waves in their own state, and what was picked
// and checked of their lines follows; 作废 takes only waiting ones, and only invalidated waves are
// deleted, all of a request or none. Each wave has its picking lines over three zones; the later
// sample waves have more than forty.

#include "tests/support/FakeService.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreGuardedSteps.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace
{

using Record = FakeRecordStore::Record;
using store_replies::Field;
using store_replies::Wire;

// A step of a wave and what its lines' picked ("p_quantity") or checked ("v_quantity")
// quantities become: the whole quantity, or nothing.
struct WaveStep {
    GuardedStep step;
    const char* lineField;
    bool whole;
};

const std::vector<WaveStep>& WaveSteps()
{
    static const std::vector<WaveStep> steps = {
        {{{"/api/doWMSWave", &kWmsWaveStates, {"w"}, "e"}, {{"is_invalid", "1", false}}}, "p_quantity", true},
        {{{"/api/undoWMSWave", &kWmsWaveStates, {"e"}, "w"}, {{"is_invalid", "1", false}}},
         "p_quantity",
         false},
        {{{"/api/doneWMSWave", &kWmsWaveStates, {"e"}, "d"}, {{"is_invalid", "1", false}}},
         "v_quantity",
         true},
        {{{"/api/undoneWMSWave", &kWmsWaveStates, {"d"}, "e"}, {{"is_invalid", "1", false}}},
         "v_quantity",
         false},
        {{{"/api/invalidWMSWave", &kWmsWaveInvalidations, {"0"}, "1"}, {{"wvs", "w"}}}, nullptr, false},
    };
    return steps;
}

const char* const kWaveZones[] = {"A区", "B区", "C区"};
const char* const kWaveGoods[][3] = {
    {"HD-DT150", "涤纶长丝150D", "150D/48F"},
    {"HD-DT300", "涤纶长丝300D", "300D/96F"},
    {"HD-NL070", "锦纶弹力丝70D", "70D/24F"},
    {"HD-CT040", "精梳棉纱40S", "40S/1"},
};

// The picking lines the service plans for a wave built: six, over the three zones by turns,
// shelf after shelf.
void PlanLines(FakeRecordStore& store, const Record& wave)
{
    for (int i = 0; i < 6; ++i) {
        const char* const* goods = kWaveGoods[i % 4];
        char location[24];
        std::snprintf(location, sizeof location, "%c-%02d-%02d", "ABC"[i % 3], 1 + i % 3, 1 + i / 3);
        CAPPParamItem line;
        line.AddChild("id", Field(wave, "id") + "-" + std::to_string(i + 1));
        line.AddChild("wave_id", Field(wave, "id"));
        line.AddChild("warehouse_name", Field(wave, "warehouse_name"));
        line.AddChild("region", Wire(kWaveZones[i % 3]));
        line.AddChild("warehouse_location_code", location);
        line.AddChild("number", goods[0]);
        line.AddChild("name", Wire(goods[1]));
        line.AddChild("goods_number", goods[0]);
        line.AddChild("spec", goods[2]);
        line.AddChild("wlc_number", "1");
        line.AddChild("quantity", std::to_string(2 + i % 5));
        line.AddChild("p_quantity", "0");
        line.AddChild("v_quantity", "0");
        (void)store.Insert(kWmsWaveLineRecords, line);
    }
}

std::string BuildWave(FakeRecordStore& store, const CAPPParamItem& params)
{
    const CAPPParamItem* wave = store_replies::FirstItem(params);
    const CAPPParamItem* orders = wave != nullptr ? wave->FindChild("WMS_E_ORDER") : nullptr;
    if (orders == nullptr || orders->children.empty())
        return FakeRecordStore::MissingField(kWmsWaveStates, "WMS_E_ORDER");
    if (wave->GetChildValue("warehouse_id").empty())
        return FakeRecordStore::MissingField(kWmsWaveStates, "warehouse_id");
    for (const auto& order : orders->children)
        if (!store.Query(kWmsWaveOrderRecords, {{"e_order_id", {order->GetChildValue("id")}}}, 0, 1).empty())
            return FakeRecordStore::Refusal("409", Wire("订单已在波次中"));
    CAPPParamItem fields;
    for (const char* field : {"department_id", "warehouse_id", "warehouse_name", "remark"})
        fields.AddChild(field, wave->GetChildValue(field));
    fields.AddChild("is_invalid", "0");
    fields.AddChild("created_time", "2026-12-28 10:00:00");
    std::string refusal;
    const auto built = store.Insert(kWmsWaveStates, fields, &refusal);
    if (!built)
        return refusal;
    for (const auto& order : orders->children) {
        CAPPParamItem member;
        member.AddChild("wave_id", Field(*built, "id"));
        member.AddChild("e_order_id", order->GetChildValue("id"));
        (void)store.Insert(kWmsWaveOrderRecords, member);
    }
    PlanLines(store, *built);
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* item = reply.AddArray("items")->AddObject("item");
    item->AddChild("id", Field(*built, "id"));
    item->AddChild("wave_number", Field(*built, "number"));
    item->AddChild("orders", std::to_string(orders->children.size()));
    item->AddChild("wvs", Field(*built, "wvs"));
    return reply.ToJson();
}

std::string ListWaves(FakeRecordStore& store, const CAPPParamItem& params)
{
    std::vector<Record> shown;
    for (const Record& wave : store.Query(kWmsWaveStates, {}))
        if (store_replies::Matches(wave, params, "number", false) &&
            store_replies::Matches(wave, params, "wvs"))
            shown.push_back(wave);
    return store_replies::ListOf(store, shown, params);
}

// The zones of a wave's lines: locations, kinds of goods and the quantity in each.
std::vector<Record> WaveZones(const std::vector<Record>& lines)
{
    std::vector<Record> zones;
    for (const char* name : kWaveZones) {
        const std::string zone = Wire(name);
        std::set<std::string> locations;
        std::set<std::string> goods;
        int quantity = 0;
        for (const Record& line : lines) {
            if (Field(line, "region") != zone)
                continue;
            locations.insert(Field(line, "warehouse_location_code"));
            goods.insert(Field(line, "goods_number"));
            quantity += std::atoi(Field(line, "quantity").c_str());
        }
        if (locations.empty())
            continue;
        zones.push_back({{"id", zone},
                         {"region", zone},
                         {"wlc_number", std::to_string(locations.size())},
                         {"sku_number", std::to_string(goods.size())},
                         {"quantity", std::to_string(quantity)}});
    }
    return zones;
}

std::string WaveLines(FakeRecordStore& store, const CAPPParamItem& params)
{
    // The goods tab names the wave by "wave_id", the task assignment by "id".
    std::string id = params.GetChildValue("wave_id");
    if (id.empty())
        id = params.GetChildValue("id");
    if (id.empty())
        return FakeRecordStore::MissingField(kWmsWaveStates, "wave_id");
    if (!store.Find(kWmsWaveStates, id))
        return FakeRecordStore::UnknownRecord(kWmsWaveStates, id);
    const std::vector<Record> lines = store.Query(kWmsWaveLineRecords, {{"wave_id", {id}}});
    if (params.GetChildValue("rz_query_type") == "zone")
        return store_replies::ListOf(store, WaveZones(lines), params);
    return store_replies::ListOf(store, lines, params);
}

std::string RunWaveStep(FakeRecordStore& store, const WaveStep& wave, const CAPPParamItem& params)
{
    const std::string applied = ApplyGuarded(store, wave.step, params);
    if (wave.lineField == nullptr || applied.find(R"("code":"0")") == std::string::npos)
        return applied;
    for (const std::string& id : store_replies::SentIds(params))
        for (const Record& line : store.Query(kWmsWaveLineRecords, {{"wave_id", {id}}}))
            (void)store.Update(kWmsWaveLineRecords, Field(line, "id"),
                               Record{{wave.lineField, wave.whole ? Field(line, "quantity") : "0"}});
    return applied;
}

// Invalidated waves go with their lines, all of those named or none; their orders may join
// another wave.
std::string DeleteWaves(FakeRecordStore& store, const CAPPParamItem& params)
{
    const std::vector<std::string> ids = store_replies::SentIds(params);
    if (ids.empty())
        return FakeRecordStore::MissingField(kWmsWaveStates, "id");
    for (const std::string& id : ids) {
        const auto held = store.Find(kWmsWaveStates, id);
        if (!held)
            return FakeRecordStore::UnknownRecord(kWmsWaveStates, id);
        if (Field(*held, "is_invalid") != "1")
            return FakeRecordStore::OutOfOrder(kWmsWaveStates, Field(*held, "number"));
    }
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const std::string& id : ids) {
        for (const StoreTable* owned : {&kWmsWaveLineRecords, &kWmsWaveOrderRecords})
            for (const Record& row : store.Query(*owned, {{"wave_id", {id}}}, 0, 0, nullptr, {"id"}))
                (void)store.Remove(*owned, Field(row, "id"));
        (void)store.Remove(kWmsWaveStates, id);
        CAPPParamItem* gone = items->AddObject("item");
        gone->AddChild("id", id);
        gone->AddChild("is_deleted", "1");
    }
    return reply.ToJson();
}

} // namespace

std::string FakeService::WaveAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path.find("WMSWave") == std::string::npos)
        return {};
    FakeRecordStore& store = RecordStore();
    if (path == "/api/insertWMSWave")
        return BuildWave(store, params);
    if (path == "/api/queryWMSWave")
        return ListWaves(store, params);
    if (path == "/api/queryWMSWaveGoods")
        return WaveLines(store, params);
    if (path == "/api/deleteWMSWave")
        return DeleteWaves(store, params);
    for (const WaveStep& wave : WaveSteps())
        if (path == wave.step.step.path)
            return RunWaveStep(store, wave, params);
    return {};
}
