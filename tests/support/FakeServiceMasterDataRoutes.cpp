// The stand-in's delivery routes and their regions on the record store: a Zhejiang trading
// company's lines (one stopped), the regions of each (a warehouse, a province, a city, a
// district, an address), and the commands on them: only stopped routes are deleted, a region
// belongs to a route the store holds. A command the account lacks the right for is refused.

#include "tests/support/FakeRecordTables.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterData.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

// A named namespace: the support files are compiled in unity batches.
namespace master_routes
{

using store_replies::Field;
using store_replies::Matches;
using Record = FakeRecordStore::Record;
using master_store::Utf8;

// Seeds delivery routes and their regions and answers the requests on both. Regions store only
// their route's id; the route's number, name and state are joined in when regions are listed, so a
// renamed or stopped route shows in its regions at once. Rights are tested first, then one lock
// covers the whole of a request, including the lookups of a route that a region save depends on.
// Writes go through the master_store helpers, and an empty string comes back for a path that is
// not handled here.
struct RouteSamples {
    std::vector<Record> lines;
    std::vector<Record> regions;
};

// A request's checks and writes go together.
std::mutex g_routeLock;

// Each region's line_id must be the id of one of the routes above it: 8201 and 8202 belong to
// 8101, 8205 to the stopped 8103.
RouteSamples SampleRoutes()
{
    RouteSamples books;
    books.lines = {
        {{"id", "8101"},
         {"number", "XL001"},
         {"name", Utf8(u8"杭州城西配送线")},
         {"is_deactive", "0"},
         {"op_name", Utf8(u8"王晓明")},
         {"remark", Utf8(u8"每日两班")},
         {"created_time", "2026-03-01 08:00:00"}},
        {{"id", "8102"},
         {"number", "XL002"},
         {"name", Utf8(u8"杭甬干线")},
         {"is_deactive", "0"},
         {"op_name", Utf8(u8"王晓明")},
         {"remark", ""},
         {"created_time", "2026-03-05 08:00:00"}},
        {{"id", "8103"},
         {"number", "XL003"},
         {"name", Utf8(u8"义乌小商品专线")},
         {"is_deactive", "1"},
         {"op_name", Utf8(u8"郑晓明")},
         {"remark", Utf8(u8"冬季停运")},
         {"created_time", "2026-04-12 08:00:00"}},
    };
    const auto region = [](const char* id, const char* line, const char* type, const char8_t* province,
                           const char8_t* city, const char8_t* county, const char8_t* warehouse,
                           const char8_t* address) {
        return Record{{"id", id},
                      {"line_id", line},
                      {"type", type},
                      {"province", Utf8(province)},
                      {"city", Utf8(city)},
                      {"county", Utf8(county)},
                      {"dest_warehouse", Utf8(warehouse)},
                      {"address", Utf8(address)}};
    };
    // A row fills only the fields its type uses and leaves the rest empty: the "C" row stops at
    // the city, the "T" row at the county, and the "W" row has a warehouse and no place names.
    books.regions = {
        region("8201", "8101", "T", u8"浙江省", u8"杭州市", u8"西湖区", u8"", u8""),
        region("8202", "8101", "A", u8"浙江省", u8"杭州市", u8"余杭区", u8"", u8"良渚街道好运路18号"),
        region("8203", "8102", "C", u8"浙江省", u8"宁波市", u8"", u8"", u8""),
        region("8204", "8102", "W", u8"", u8"", u8"", u8"北仑保税仓", u8""),
        region("8205", "8103", "P", u8"浙江省", u8"", u8"", u8"", u8""),
    };
    return books;
}

// Deleting a route and deleting a region share the right "line_delete", so withholding it blocks
// both. Saves of regions and updates of routes are not listed and pass without a right check here.
const std::pair<const char*, const char*> kRouteGuards[] = {
    {"/api/insertRZLine", "rz_line_new"},     {"/api/deleteRZLine", "line_delete"},
    {"/api/activeRZLine", "rz_line_active"},  {"/api/deactiveRZLine", "rz_line_deactive"},
    {"/api/deleteDestRegion", "line_delete"},
};

// A region with its route's number, name and state, as the region list shows it.
Record RegionWithLine(FakeRecordStore& store, const Record& region)
{
    // Works on a copy, so the joined fields are not written back to the store.
    Record shown = region;
    // A region whose route is not found is returned with its own fields alone. Otherwise the
    // route's values win over fields of the same name, remark included: 8201 is shown with number
    // "XL001".
    if (const std::optional<Record> line = store.Find(kRouteRecords, Field(region, "line_id")))
        for (const char* field : {"number", "name", "is_deactive", "remark"})
            shown[field] = Field(*line, field);
    return shown;
}

std::string SaveRegions(FakeRecordStore& store, const CAPPParamItem& params)
{
    // All items are checked before Save writes any, so one unknown route refuses the whole
    // request. A missing list is passed over here because Save refuses it itself.
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children) {
            const std::string line = item->GetChildValue("line_id");
            // An item without a line_id goes on to Save, which tests the table's required fields
            // for new records; an update may leave the route out.
            if (!line.empty() && !store.Find(kRouteRecords, line))
                return FakeRecordStore::UnknownRecord(kRouteRecords, line);
        }
    return master_store::Save(store, kDestRegionRecords, params);
}

} // namespace master_routes

void SeedMasterRoutes(FakeRecordStore& store)
{
    using namespace master_routes;
    const RouteSamples samples = SampleRoutes();
    master_store::Adopt(store, kRouteRecords, samples.lines);
    master_store::Adopt(store, kDestRegionRecords, samples.regions);
}

std::string MasterRouteAnswer(FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    using namespace master_routes;
    for (const auto& [guarded, right] : kRouteGuards)
        if (path == guarded && service.RightWithheld(right))
            return FakeRecordStore::Refusal("403", Utf8(u8"没有该操作的权限"));
    // Regions and routes share this lock, so a route found while saving a region cannot be deleted
    // by another route request before the region is stored.
    std::lock_guard<std::mutex> lock(g_routeLock);
    FakeRecordStore& store = service.RecordStore();
    if (path == "/api/queryRZLine")
        return master_store::List(store, kRouteRecords, params, [&params](const Record& row) {
            return Matches(row, params, "id") && Matches(row, params, "number", false) &&
                   Matches(row, params, "name", false) && Matches(row, params, "is_deactive");
        });
    // A new route starts active unless the request sends its own is_deactive; for an existing one
    // the defaults are not applied.
    if (path == "/api/insertRZLine" || path == "/api/updateRZLine")
        return master_store::Save(store, kRouteRecords, params,
                                  {{"is_deactive", "0"}, {"created_time", "2026-12-28 09:00:00"}});
    if (path == "/api/activeRZLine" || path == "/api/deactiveRZLine") {
        // Despite its name this serves both directions: "1" stops the routes, "0" starts them
        // again.
        const Record stopped{{"is_deactive", path == "/api/deactiveRZLine" ? "1" : "0"}};
        return master_store::ChangeAll(store, kRouteRecords, params,
                                       [&stopped](const Record&, const CAPPParamItem&) { return stopped; });
    }
    if (path == "/api/deleteRZLine")
        return master_store::RemoveAll(store, kRouteRecords, params, [](const Record& held) {
            // Sample 8103 can be deleted as it stands, while 8101 must be deactivated first. One
            // route still active refuses the whole request.
            return Field(held, "is_deactive") != "0"
                       ? std::string()
                       : FakeRecordStore::Refusal("400", Utf8(u8"线路未停用，不能删除"));
        });
    if (path == "/api/queryDestRegion") {
        std::vector<Record> shown;
        // The rows are joined before they are filtered, because number, name and is_deactive
        // belong to the route. The List helper would hand its filter the bare stored region,
        // without them.
        for (const Record& region : store.Query(kDestRegionRecords, {})) {
            Record row = RegionWithLine(store, region);
            if (Matches(row, params, "id") && Matches(row, params, "line_id") &&
                Matches(row, params, "number", false) && Matches(row, params, "name", false) &&
                Matches(row, params, "is_deactive"))
                shown.push_back(std::move(row));
        }
        return master_store::ListOf(store, shown, params);
    }
    if (path == "/api/insertDestRegion" || path == "/api/updateDestRegion")
        return SaveRegions(store, params);
    // No check is passed, so a region can be deleted while its route is still active.
    if (path == "/api/deleteDestRegion")
        return master_store::RemoveAll(store, kDestRegionRecords, params);
    return {};
}
