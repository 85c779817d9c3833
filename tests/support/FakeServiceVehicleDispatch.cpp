#include "tests/support/FakeServiceVehicleDispatch.h"

#include "tests/support/FakeService.h"

#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace
{

constexpr const char* kBillPrefix = "/api/v1/tms/dispatch/";
constexpr const char* kBillLines = "RZ_TMS_DISPATCH_RELATE_GOODS";

struct BillShelf {
    std::mutex mutex;
    std::vector<std::unique_ptr<CAPPParamItem>> bills; // newest first
    int nextBill = 6301;
    int nextLine = 931001;
};

// The branch's sample bills, as the service starts with them.
void SeedBills(BillShelf& shelf)
{
    const std::string text = FakeService::FixtureText("tms_dispatch_bills.json");
    CAPPParamItem parsed;
    (void)ParseJsonText(&parsed, text.c_str(), static_cast<int>(text.size()));
    if (const CAPPParamItem* items = parsed.FindChild("items")) {
        for (const auto& item : items->children) {
            auto bill = std::make_unique<CAPPParamItem>();
            bill->CopyFrom(item.get());
            bill->name = "item";
            shelf.bills.push_back(std::move(bill));
        }
    }
}

BillShelf& BillShelfOf()
{
    static BillShelf shelf;
    static std::once_flag seeded;
    std::call_once(seeded, [] { SeedBills(shelf); });
    return shelf;
}

CAPPParamItem* FindBill(BillShelf& shelf, const std::string& id)
{
    for (auto& bill : shelf.bills)
        if (bill->GetChildValue("id") == id)
            return bill.get();
    return nullptr;
}

std::string BillRows(const std::vector<const CAPPParamItem*>& rows, bool withLines, int offset, int total)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const CAPPParamItem* row : rows) {
        CAPPParamItem* copy = items->AddObject("item");
        copy->CopyFrom(row);
        copy->name = "item";
        if (!withLines)
            copy->RemoveChildren(kBillLines);
    }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(rows.size()));
    reply.AddChild("total", std::to_string(total));
    return reply.ToJson();
}

// The list page's query: filtered by state, number, carrier, driver and plate, paged.
std::string ListBills(BillShelf& shelf, const CAPPParamItem& params)
{
    std::vector<const CAPPParamItem*> matching;
    for (const auto& bill : shelf.bills) {
        bool keep = true;
        for (const char* field : {"transport_state", "number", "carrier_name", "driver_name", "vehicle_number"}) {
            const std::string wanted = params.GetChildValue(field);
            if (!wanted.empty() && bill->GetChildValue(field).find(wanted) == std::string::npos)
                keep = false;
        }
        if (keep)
            matching.push_back(bill.get());
    }
    const int offset = std::max(0, std::atoi(params.GetChildValue("offset").c_str()));
    const std::string rowsText = params.GetChildValue("rows");
    const int count = rowsText.empty() ? 40 : std::max(1, std::atoi(rowsText.c_str()));
    std::vector<const CAPPParamItem*> page;
    for (int n = offset; n < static_cast<int>(matching.size()) && n < offset + count; ++n)
        page.push_back(matching[static_cast<size_t>(n)]);
    return BillRows(page, false, offset, static_cast<int>(matching.size()));
}

// The waybill of that id among the sample stock and the store's sample waybills; null when none.
const CAPPParamItem* FindSampleWaybill(const CAPPParamItem& node, const std::string& id)
{
    if (node.GetChildValue("id") == id && !node.GetChildValue("number").empty())
        return &node;
    for (const auto& child : node.children)
        if (const CAPPParamItem* found = FindSampleWaybill(*child, id))
            return found;
    return nullptr;
}

// A new line shows its waybill's own fields, as the service joins them.
void JoinWaybillFields(CAPPParamItem& line)
{
    static const CAPPParamItem* const samples = [] {
        auto* parsed = new CAPPParamItem;
        for (const char* fixture : {"api_queryRZSOrderInventory.json", "api_queryRZSOrder_origin.json"}) {
            const std::string text = FakeService::FixtureText(fixture);
            CAPPParamItem* one = parsed->AddObject("fixture");
            (void)ParseJsonText(one, text.c_str(), static_cast<int>(text.size()));
        }
        return parsed;
    }();
    const CAPPParamItem* waybill = FindSampleWaybill(*samples, line.GetChildValue("shipping_order_id"));
    if (waybill == nullptr)
        return;
    for (const char* field : {"number", "consignee_name", "consignee_contact", "dest_station", "goods_name",
                              "package_name", "piece", "weight", "volume", "total_fee"})
        if (line.GetChildValue(field).empty())
            line.SetChildValue(field, waybill->GetChildValue(field));
}

// A bill as sent: a new one gets its id and number, its lines their ids and the line texts of
// their waybills; the line set replaces the stored one exactly, an empty set included.
std::string SaveBill(BillShelf& shelf, const CAPPParamItem& params, bool insert)
{
    const CAPPParamItem* items = params.FindChild("items");
    const CAPPParamItem* item = items != nullptr ? items->FindChild("item") : nullptr;
    if (item == nullptr)
        return R"({"code":"400","msg":"没有单据"})";
    CAPPParamItem* stored = insert ? nullptr : FindBill(shelf, item->GetChildValue("id"));
    if (!insert && stored == nullptr)
        return R"({"code":"404","msg":"派车单不存在"})";
    auto bill = std::make_unique<CAPPParamItem>();
    if (stored != nullptr)
        bill->CopyFrom(stored);
    else
        bill->AddChild("transport_state", "loaded");
    bill->name = "item";
    for (const auto& field : item->children) {
        if (field->name == kBillLines)
            continue;
        bill->SetChildValue(field->name, field->value);
    }
    if (insert) {
        const int serial = shelf.nextBill++;
        bill->SetChildValue("id", std::to_string(serial));
        bill->SetChildValue("number", "PC261219" + std::to_string(serial - 6300 + 10000).substr(1));
        bill->SetChildValue("transport_state", "loaded");
    }
    // Lines kept before, by id, for the waybill fields a save does not carry.
    std::map<std::string, const CAPPParamItem*> before;
    if (const CAPPParamItem* old = stored != nullptr ? stored->FindChild(kBillLines) : nullptr)
        for (const auto& line : old->children)
            before[line->GetChildValue("id")] = line.get();
    if (const CAPPParamItem* sent = item->FindChild(kBillLines)) {
        auto lines = std::make_unique<CAPPParamItem>();
        lines->name = kBillLines;
        lines->type = "array";
        for (const auto& line : sent->children) {
            CAPPParamItem* kept = lines->AddObject("item");
            const auto old = before.find(line->GetChildValue("id"));
            if (old != before.end())
                kept->CopyFrom(old->second);
            kept->name = "item";
            for (const auto& field : line->children)
                kept->SetChildValue(field->name, field->value);
            if (kept->GetChildValue("id").empty())
                kept->SetChildValue("id", std::to_string(shelf.nextLine++));
            JoinWaybillFields(*kept);
            if (kept->GetChildValue("transport_state").empty())
                kept->SetChildValue("transport_state", bill->GetChildValue("transport_state"));
        }
        bill->RemoveChildren(kBillLines);
        bill->AppendChild(lines.release());
    }
    int piece = 0;
    if (const CAPPParamItem* lines = bill->FindChild(kBillLines)) {
        for (const auto& line : lines->children)
            piece += std::atoi(line->GetChildValue("r_piece").c_str());
        bill->SetChildValue("total_orders", std::to_string(lines->children.size()));
    }
    bill->SetChildValue("total_piece", std::to_string(piece));
    CAPPParamItem* saved = bill.get();
    if (stored != nullptr) {
        for (auto& slot : shelf.bills)
            if (slot.get() == stored)
                slot = std::move(bill);
    } else {
        shelf.bills.insert(shelf.bills.begin(), std::move(bill));
    }
    return BillRows({saved}, true, 0, 1);
}

// A bill action: the state a bill must be in and the change it makes.
struct BillChange {
    const char* verb;
    const char* field;
    const char* from; // null: any state
    const char* to;   // null: the bill goes
};
constexpr BillChange kBillChanges[] = {
    {"depart", "transport_state", "loaded", "working"},     {"undepart", "transport_state", "working", "loaded"},
    {"arrived", "transport_state", "working", "arrived"},   {"unarrived", "transport_state", "arrived", "working"},
    {"cancel", "transport_state", "working", "cancelled"},  {"uncancel", "transport_state", "cancelled", "working"},
    {"reject", "transport_state", "working", "rejected"},   {"unreject", "transport_state", "rejected", "working"},
    {"back", "transport_state", "working", "back"},         {"unback", "transport_state", "back", "working"},
    {"verify", "is_verified", nullptr, "1"},                {"unverify", "is_verified", nullptr, "0"},
    {"invalid", "is_invalid", nullptr, "1"},                {"delete", "is_deleted", nullptr, nullptr},
};

std::string ChangeBills(BillShelf& shelf, const BillChange& change, const CAPPParamItem& params)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有单据"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        CAPPParamItem* bill = FindBill(shelf, id);
        if (bill == nullptr)
            continue;
        if (change.from != nullptr && bill->GetChildValue(change.field) != change.from)
            return R"({"code":"409","msg":"派车单状态已改变"})";
        if (change.to == nullptr) {
            CAPPParamItem* row = changed->AddObject("item");
            row->AddChild("id", id);
            row->AddChild("is_deleted", "1");
            shelf.bills.erase(std::remove_if(shelf.bills.begin(), shelf.bills.end(),
                                             [bill](const auto& kept) { return kept.get() == bill; }),
                              shelf.bills.end());
            continue;
        }
        bill->SetChildValue(change.field, change.to);
        for (const char* kept : {"arrived_time", "dispatch_time", "reject_remark", "back_remark"}) {
            if (!posted->GetChildValue(kept).empty())
                bill->SetChildValue(kept, posted->GetChildValue(kept));
        }
        CAPPParamItem* row = changed->AddObject("item");
        row->CopyFrom(bill);
        row->name = "item";
        row->RemoveChildren(kBillLines);
    }
    return reply.ToJson();
}

// A cargo line action: the posted lines in their new state, wherever they are kept.
std::string MoveCargoLines(BillShelf& shelf, const CAPPParamItem& params, const char* state)
{
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr || items->children.empty())
        return R"({"code":"400","msg":"没有单据"})";
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* changed = reply.AddArray("items");
    for (const auto& posted : items->children) {
        const std::string id = posted->GetChildValue("id");
        for (auto& bill : shelf.bills) {
            CAPPParamItem* lines = bill->FindChild(kBillLines);
            for (size_t i = 0; lines != nullptr && i < lines->children.size(); ++i) {
                CAPPParamItem* line = lines->children[i].get();
                if (line->GetChildValue("id") != id)
                    continue;
                line->SetChildValue("transport_state", state);
                if (!posted->GetChildValue("reject_remark").empty())
                    line->SetChildValue("reject_remark", posted->GetChildValue("reject_remark"));
                CAPPParamItem* row = changed->AddObject("item");
                row->CopyFrom(line);
                row->name = "item";
            }
        }
    }
    return reply.ToJson();
}

// The drivers and plates of the bills, for the list page's condition combos.
std::string BillLookup(BillShelf& shelf, const char* field)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    std::vector<std::string> seen;
    for (const auto& bill : shelf.bills) {
        const std::string value = bill->GetChildValue(field);
        if (value.empty() || std::find(seen.begin(), seen.end(), value) != seen.end())
            continue;
        seen.push_back(value);
        CAPPParamItem* item = items->AddObject("item");
        item->AddChild("id", std::to_string(seen.size()));
        item->AddChild(field, value);
    }
    reply.AddChild("offset", "0");
    reply.AddChild("rows", std::to_string(seen.size()));
    return reply.ToJson();
}

} // namespace

void ResetDispatchBills()
{
    BillShelf& shelf = BillShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    const BillShelf fresh;
    shelf.bills.clear();
    shelf.nextBill = fresh.nextBill;
    shelf.nextLine = fresh.nextLine;
    SeedBills(shelf);
}

std::string VehicleDispatchAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path.rfind(kBillPrefix, 0) != 0)
        return {};
    const std::string verb = path.substr(std::string(kBillPrefix).size());
    BillShelf& shelf = BillShelfOf();
    std::lock_guard<std::mutex> lock(shelf.mutex);
    // The dispatch-order pickers ask for their operations' bills, answered from the fixtures.
    if (verb == "query" && params.GetChildValue("rz_query_type") == "operation")
        return {};
    if (verb == "query") {
        const std::string id = params.GetChildValue("id");
        if (id.empty())
            return ListBills(shelf, params);
        const CAPPParamItem* bill = FindBill(shelf, id);
        return bill != nullptr ? BillRows({bill}, true, 0, 1) : BillRows({}, true, 0, 0);
    }
    if (verb == "insert" || verb == "update")
        return SaveBill(shelf, params, verb == "insert");
    if (verb == "driver/query")
        return BillLookup(shelf, "driver_name");
    if (verb == "vehicle/query")
        return BillLookup(shelf, "vehicle_number");
    const struct {
        const char* verb;
        const char* state;
    } cargo[] = {{"cargo/arrived", "arrived"},
                 {"cargo/unarrived", "working"},
                 {"cargo/reject", "rejected"},
                 {"cargo/unreject", "working"}};
    for (const auto& action : cargo)
        if (verb == action.verb)
            return MoveCargoLines(shelf, params, action.state);
    for (const BillChange& change : kBillChanges)
        if (verb == change.verb)
            return ChangeBills(shelf, change, params);
    return {};
}
