#include "tests/support/FakeServiceDrayage.h"

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace
{

struct DrayageShelf {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<CAPPParamItem>> runs;
    int nextRun = 90001;
    int nextLine = 91001;
};

constexpr const char* kDrayageLines = "RZ_DRAYAGE_ORDER_RELATE_GOODS";

// The service starts with the sample runs of the branch and their lines.
void SeedRuns(DrayageShelf& shelf)
{
    const std::string text = FakeService::FixtureText("drayage_orders.json");
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, text.c_str(), static_cast<int>(text.size()));
    const CAPPParamItem* items = parsed.FindChild("items");
    for (size_t i = 0; items != nullptr && i < items->children.size(); ++i) {
        auto run = std::make_unique<CAPPParamItem>();
        run->CopyFrom(items->children[i].get());
        run->name = "item";
        const std::string id = run->GetChildValue("id");
        shelf.runs[id] = std::move(run);
    }
}

DrayageShelf& DrayageShelfOf()
{
    static DrayageShelf shelf;
    static std::once_flag seeded;
    std::call_once(seeded, [] { SeedRuns(shelf); });
    return shelf;
}

std::string DrayageRows(const std::vector<const CAPPParamItem*>& rows)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const CAPPParamItem* row : rows) {
        CAPPParamItem* copy = items->AddObject("item");
        copy->CopyFrom(row);
        copy->name = "item";
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(rows.size()));
    reply.AddChild("total", std::to_string(rows.size()));
    return reply.ToJson();
}

// A waybill of the samples as the stock row a drayage line starts from.
std::unique_ptr<CAPPParamItem> DrayageStockRow(const std::string& id)
{
    for (const char* fixture : {"api_queryRZSOrder_origin.json", "api_queryRZSOrder.json", "api_queryRZSOrderInventory.json"}) {
        const std::string text = FakeService::FixtureText(fixture);
        CAPPParamItem parsed;
        (void)ParseJsonText(&parsed, text.c_str(), static_cast<int>(text.size()));
        const CAPPParamItem* items = parsed.FindChild("items");
        for (size_t i = 0; items != nullptr && i < items->children.size(); ++i) {
            const CAPPParamItem* item = items->children[i].get();
            if (item->GetChildValue("id") != id)
                continue;
            auto row = std::make_unique<CAPPParamItem>();
            row->CopyFrom(item);
            row->name = "item";
            row->SetChildValue("shipping_order_id", id);
            row->RemoveChildren("id");
            for (const auto& [field, value] : {std::pair{"piece", "4"}, std::pair{"weight", "60"},
                                               std::pair{"volume", "0.5"}}) {
                if (row->GetChildValue(field).empty())
                    row->SetChildValue(field, value);
            }
            if (row->GetChildValue("unit_of_weight").empty())
                row->SetChildValue("unit_of_weight", "kg");
            if (row->GetChildValue("unit_of_volume").empty())
                row->SetChildValue("unit_of_volume", "m3");
            row->SetChildValue("split_type", "not");
            row->SetChildValue("site_type", "origin");
            return row;
        }
    }
    return nullptr;
}

bool IsDrayageStockQuery(const std::string& path, const CAPPParamItem& params)
{
    if (path != "/api/queryRZSOrderInventory" && path != "/api/queryDCSOrderInventory")
        return false;
    const std::string kind = params.GetChildValue("rz_query_type");
    return kind == "fee|pickup" || kind == "receipt|delivery|fee" || kind == "pickup|fee";
}

bool IsPath(const std::string& path, const char* name)
{
    return path == std::string("/api/") + name || path == std::string("/api/v1/") + name;
}

// The run as stored: its lines get ids, lines the update no longer carries are gone.
std::string SaveRun(DrayageShelf& shelf, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* item = items != nullptr ? items->FindChild("item") : nullptr;
    if (item == nullptr)
        return R"({"code":"400","msg":"没有单据"})";
    std::string id = item->GetChildValue("id");
    if (insert) {
        id = std::to_string(shelf.nextRun++);
    } else if (shelf.runs.find(id) == shelf.runs.end()) {
        return R"({"code":"404","msg":"no such drayage order"})";
    }
    auto run = std::make_unique<CAPPParamItem>();
    run->CopyFrom(item);
    run->name = "item";
    run->SetChildValue("id", id);
    const std::string kind = run->GetChildValue("transport_type");
    const char* prefix = kind.rfind("pickup", 0) == 0 ? "TH" : kind == "transport" ? "ZK" : "SH";
    if (insert)
        run->SetChildValue("number", std::string(prefix) + "2612190" + std::to_string(shelf.nextRun - 90001));
    else
        run->SetChildValue("number", shelf.runs[id]->GetChildValue("number"));
    if (CAPPParamItem* lines = run->FindChild(kDrayageLines)) {
        for (auto& line : lines->children) {
            if (line->GetChildValue("id").empty())
                line->SetChildValue("id", std::to_string(shelf.nextLine++));
            if (line->GetChildValue("drayage_order_state").empty())
                line->SetChildValue("drayage_order_state", run->GetChildValue("drayage_order_state"));
            if (std::unique_ptr<CAPPParamItem> stock = DrayageStockRow(line->GetChildValue("shipping_order_id"))) {
                for (const char* shown : {"number", "consignor_name", "consignor_contact", "consignee_name",
                                          "consignee_contact", "goods_name", "package_name", "piece", "weight",
                                          "volume"})
                    line->SetChildValue(shown, stock->GetChildValue(shown));
            }
        }
    }
    shelf.runs[id] = std::move(run);
    return DrayageRows({shelf.runs[id].get()});
}

// The lines of the posted ids in their new state, wherever they are kept.
std::string SetLineState(DrayageShelf& shelf, const CAPPParamItem& params, const char* state)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有单据"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        for (auto& [runId, run] : shelf.runs) {
            CAPPParamItem* lines = run->FindChild(kDrayageLines);
            for (size_t i = 0; lines != nullptr && i < lines->children.size(); ++i) {
                if (lines->children[i]->GetChildValue("id") == id)
                    lines->children[i]->SetChildValue("drayage_order_state", state);
            }
        }
        CAPPParamItem* row = changed->AddObject("item");
        row->AddChild("id", id);
        row->AddChild("drayage_order_state", state);
    }
    return reply.ToJson();
}

bool IsRunListQuery(const std::string& path)
{
    return path == "/api/queryRZDrayageOrder" || path == "/api/v2/queryRZDrayageOrder" ||
           path == "/api/queryDCDrayageOrder";
}

// The runs of a list page, newest first, without their lines.
std::string RunList(DrayageShelf& shelf, const CAPPParamItem& params)
{
    std::vector<std::unique_ptr<CAPPParamItem>> rows;
    const std::string state = params.GetChildValue("drayage_order_state");
    const std::string number = params.GetChildValue("number");
    for (auto found = shelf.runs.rbegin(); found != shelf.runs.rend(); ++found) {
        const CAPPParamItem& run = *found->second;
        if (!state.empty() && run.GetChildValue("drayage_order_state") != state)
            continue;
        if (!number.empty() && run.GetChildValue("number").find(number) == std::string::npos)
            continue;
        auto row = std::make_unique<CAPPParamItem>();
        row->CopyFrom(&run);
        row->RemoveChildren(kDrayageLines);
        rows.push_back(std::move(row));
    }
    std::vector<const CAPPParamItem*> shown;
    for (const auto& row : rows)
        shown.push_back(row.get());
    // A number the branch's runs do not carry is looked up among the other samples.
    if (shown.empty() && !number.empty())
        return {};
    return DrayageRows(shown);
}

// The runs' actions: what each sets on the posted runs; null value: the runs go.
struct DrayageRunChange {
    const char* path;
    const char* field;
    const char* value;
};
constexpr DrayageRunChange kDrayageRunChanges[] = {
    {"/api/cancelRZDrayageOrder", "drayage_order_state", "cancelled"},
    {"/api/uncancelRZDrayageOrder", "drayage_order_state", "working"},
    {"/api/rejectRZDrayageOrder", "drayage_order_state", "rejected"},
    {"/api/unrejectRZDrayageOrder", "drayage_order_state", "working"},
    {"/api/departRZDrayageOrder", "drayage_order_state", "working"},
    {"/api/undepartRZDrayageOrder", "drayage_order_state", "loaded"},
    {"/api/arrivedRZDrayageOrder", "drayage_order_state", "arrived"},
    {"/api/unarrivedRZDrayageOrder", "drayage_order_state", "working"},
    {"/api/verifyRZDrayageOrder", "is_verified", "1"},
    {"/api/unverifyRZDrayageOrder", "is_verified", "0"},
    {"/api/deleteRZDrayageOrder", "is_deleted", nullptr},
};

std::string ChangeRuns(DrayageShelf& shelf, const DrayageRunChange& change, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有单据"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        auto found = shelf.runs.find(id);
        if (found == shelf.runs.end())
            continue;
        CAPPParamItem* row = changed->AddObject("item");
        if (change.value == nullptr) {
            row->AddChild("id", id);
            row->AddChild("is_deleted", "1");
            shelf.runs.erase(found);
            continue;
        }
        found->second->SetChildValue(change.field, change.value);
        // A line travels with its run: the run's departure, arrival or return moves its lines.
        if (CAPPParamItem* lines = found->second->FindChild(kDrayageLines);
            lines != nullptr && std::string(change.field) == "drayage_order_state") {
            for (auto& line : lines->children)
                line->SetChildValue(change.field, change.value);
        }
        // The time a departure is sent with is the run's 发车时间; its 派车时间 stays.
        const std::pair<const char*, const char*> stamps[] = {{"arrived_time", "arrived_time"},
                                                              {"dispatch_time", "depart_time"}};
        for (const auto& [sent, kept] : stamps) {
            if (!posted->GetChildValue(sent).empty())
                found->second->SetChildValue(kept, posted->GetChildValue(sent));
        }
        row->CopyFrom(found->second.get());
        row->name = "item";
        row->RemoveChildren(kDrayageLines);
    }
    return reply.ToJson();
}

} // namespace

void ResetDrayageRuns()
{
    DrayageShelf& shelf = DrayageShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    const DrayageShelf fresh;
    shelf.runs.clear();
    shelf.nextRun = fresh.nextRun;
    shelf.nextLine = fresh.nextLine;
    SeedRuns(shelf);
}

std::string DrayageAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (IsDrayageStockQuery(path, params)) {
        std::unique_ptr<CAPPParamItem> row = DrayageStockRow(params.GetChildValue("id"));
        return row != nullptr ? DrayageRows({row.get()}) : DrayageRows({});
    }
    DrayageShelf& shelf = DrayageShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    if (IsPath(path, "insertRZDrayageOrder"))
        return SaveRun(shelf, params, true);
    if (IsPath(path, "updateRZDrayageOrder"))
        return SaveRun(shelf, params, false);
    if (IsRunListQuery(path) && params.GetChildValue("id").empty())
        return RunList(shelf, params);
    for (const DrayageRunChange& change : kDrayageRunChanges)
        if (path == change.path)
            return ChangeRuns(shelf, change, params);
    if (IsPath(path, "queryRZDrayageOrder") && !params.GetChildValue("id").empty()) {
        auto found = shelf.runs.find(params.GetChildValue("id"));
        return found != shelf.runs.end() ? DrayageRows({found->second.get()}) : std::string();
    }
    if (IsPath(path, "invalidRZDrayageOrder") || path == "/api/v1/deleteRZDrayage") {
        const CAPPParamItem* items = params.FindChild("items");
        std::vector<const CAPPParamItem*> changed;
        std::vector<std::string> ids;
        if (items != nullptr)
            for (const auto& item : items->children)
                ids.push_back(item->GetChildValue("id"));
        else
            ids.push_back(params.GetChildValue("id"));
        for (const std::string& id : ids) {
            auto found = shelf.runs.find(id);
            if (found != shelf.runs.end()) {
                found->second->SetChildValue("is_invalid", "1");
                changed.push_back(found->second.get());
                continue;
            }
            // The per-goods list invalidates single lines by their own ids.
            for (auto& [runId, run] : shelf.runs) {
                CAPPParamItem* lines = run->FindChild(kDrayageLines);
                for (size_t i = 0; lines != nullptr && i < lines->children.size(); ++i) {
                    if (lines->children[i]->GetChildValue("id") != id)
                        continue;
                    lines->children[i]->SetChildValue("is_invalid", "1");
                    changed.push_back(lines->children[i].get());
                }
            }
        }
        return changed.empty() ? std::string() : DrayageRows(changed);
    }
    const struct {
        const char* path;
        const char* state;
    } lineActions[] = {{"/api/cancelRZDrayageOrderRelateGoods", "cancelled"},
                       {"/api/uncancelRZDrayageOrderRelateGoods", "working"},
                       {"/api/rejectRZDrayageOrderRelateGoods", "rejected"},
                       {"/api/unrejectRZDrayageOrderRelateGoods", "working"}};
    for (const auto& action : lineActions)
        if (path == action.path)
            return SetLineState(shelf, params, action.state);
    return {};
}

void VisitDrayageLines(const std::function<void(const CAPPParamItem& run, CAPPParamItem& line)>& visit)
{
    DrayageShelf& shelf = DrayageShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    for (auto& [runId, run] : shelf.runs) {
        CAPPParamItem* lines = run->FindChild(kDrayageLines);
        for (size_t i = 0; lines != nullptr && i < lines->children.size(); ++i)
            visit(*run, *lines->children[i]);
    }
}
