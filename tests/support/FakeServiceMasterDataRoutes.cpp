// The stand-in's delivery routes and their regions: a Zhejiang trading company's lines (one
// stopped), the regions of each (a warehouse, a province, a city, a district, an address), and
// the commands on them: only stopped routes are deleted. A command the account lacks the right
// for is refused.

#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataBook.h"
#include "tests/support/FakeServiceMasterDataBooks.h"

#include <mutex>
#include <utility>

namespace
{

using masterbook::Row;
using masterbook::Rows;
using masterbook::Text;

struct RouteBooks {
    Rows lines;
    Rows regions;
    int nextId = 8300;
};

std::mutex g_routeLock;

RouteBooks SampleRouteBooks()
{
    RouteBooks books;
    books.lines = {
        {{"id", "8101"}, {"number", "XL001"}, {"name", Text(u8"杭州城西配送线")}, {"is_deactive", "0"},
         {"op_name", Text(u8"王晓明")}, {"remark", Text(u8"每日两班")}, {"created_time", "2026-03-01 08:00:00"}},
        {{"id", "8102"}, {"number", "XL002"}, {"name", Text(u8"杭甬干线")}, {"is_deactive", "0"},
         {"op_name", Text(u8"王晓明")}, {"remark", ""}, {"created_time", "2026-03-05 08:00:00"}},
        {{"id", "8103"}, {"number", "XL003"}, {"name", Text(u8"义乌小商品专线")}, {"is_deactive", "1"},
         {"op_name", Text(u8"郑晓明")}, {"remark", Text(u8"冬季停运")}, {"created_time", "2026-04-12 08:00:00"}},
    };
    const auto region = [](const char* id, const char* line, const char* type, const char8_t* province,
                           const char8_t* city, const char8_t* county, const char8_t* warehouse,
                           const char8_t* address) {
        return Row{{"id", id},           {"line_id", line},          {"type", type},
                   {"province", Text(province)}, {"city", Text(city)}, {"county", Text(county)},
                   {"dest_warehouse", Text(warehouse)}, {"address", Text(address)}};
    };
    books.regions = {
        region("8201", "8101", "T", u8"浙江省", u8"杭州市", u8"西湖区", u8"", u8""),
        region("8202", "8101", "A", u8"浙江省", u8"杭州市", u8"余杭区", u8"", u8"良渚街道好运路18号"),
        region("8203", "8102", "C", u8"浙江省", u8"宁波市", u8"", u8"", u8""),
        region("8204", "8102", "W", u8"", u8"", u8"", u8"北仑保税仓", u8""),
        region("8205", "8103", "P", u8"浙江省", u8"", u8"", u8"", u8""),
    };
    return books;
}

RouteBooks& RouteBooksNow()
{
    static RouteBooks books = SampleRouteBooks();
    return books;
}

const std::pair<const char*, const char*> kRouteGuards[] = {
    {"/api/insertRZLine", "rz_line_new"},        {"/api/deleteRZLine", "line_delete"},
    {"/api/activeRZLine", "rz_line_active"},     {"/api/deactiveRZLine", "rz_line_deactive"},
    {"/api/deleteDestRegion", "line_delete"},
};

// A region row with its route's number, name and state, as the region list shows it.
Row RegionWithLine(const RouteBooks& books, const Row& region)
{
    Row shown = region;
    for (const Row& line : books.lines)
        if (masterbook::Field(line, "id") == masterbook::Field(region, "line_id"))
            for (const char* field : {"number", "name", "is_deactive", "remark"})
                shown[field] = masterbook::Field(line, field);
    return shown;
}

} // namespace

void ResetMasterDataRouteBooks()
{
    std::lock_guard<std::mutex> lock(g_routeLock);
    RouteBooksNow() = SampleRouteBooks();
}

std::string MasterRouteAnswer(const FakeService& service, const std::string& path, const CAPPParamItem& params)
{
    for (const auto& [guarded, right] : kRouteGuards)
        if (path == guarded && service.RightWithheld(right))
            return masterbook::Refusal("403", u8"没有该操作的权限");
    std::lock_guard<std::mutex> lock(g_routeLock);
    RouteBooks& books = RouteBooksNow();
    if (path == "/api/queryRZLine")
        return masterbook::Query(books.lines, params, [&params](const Row& row) {
            return masterbook::Matches(row, params, "id") && masterbook::Matches(row, params, "number", false) &&
                   masterbook::Matches(row, params, "name", false) && masterbook::Matches(row, params, "is_deactive");
        });
    if (path == "/api/insertRZLine" || path == "/api/updateRZLine")
        return masterbook::Save(books.lines, params, books.nextId, [](Row& row) {
            row["is_deactive"] = "0";
            row["created_time"] = "2026-12-28 09:00:00";
        });
    if (path == "/api/activeRZLine" || path == "/api/deactiveRZLine") {
        const std::string stopped = path == "/api/deactiveRZLine" ? "1" : "0";
        return masterbook::Change(books.lines, params, [&stopped](Row& row) {
            row["is_deactive"] = stopped;
            return true;
        });
    }
    if (path == "/api/deleteRZLine") {
        const CAPPParamItem* items = masterbook::SentItems(params);
        if (items != nullptr)
            for (const auto& item : items->children)
                if (const Row* row = masterbook::Find(books.lines, item->GetChildValue("id"));
                    row != nullptr && masterbook::Field(*row, "is_deactive") == "0")
                    return masterbook::Refusal("400", u8"线路未停用，不能删除");
        return masterbook::Remove(books.lines, params);
    }
    if (path == "/api/queryDestRegion") {
        Rows shown;
        for (const Row& region : books.regions) {
            Row row = RegionWithLine(books, region);
            if (masterbook::Matches(row, params, "id") && masterbook::Matches(row, params, "line_id") &&
                masterbook::Matches(row, params, "number", false) && masterbook::Matches(row, params, "name", false) &&
                masterbook::Matches(row, params, "is_deactive"))
                shown.push_back(std::move(row));
        }
        return masterbook::Query(shown, params, [](const Row&) { return true; });
    }
    if (path == "/api/insertDestRegion" || path == "/api/updateDestRegion") {
        const CAPPParamItem* sent = masterbook::SentItems(params);
        if (sent == nullptr || masterbook::Find(books.lines, sent->children.front()->GetChildValue("line_id")) == nullptr)
            return masterbook::Refusal("400", u8"线路不存在");
        return masterbook::Save(books.regions, params, books.nextId);
    }
    if (path == "/api/deleteDestRegion")
        return masterbook::Remove(books.regions, params);
    return {};
}
