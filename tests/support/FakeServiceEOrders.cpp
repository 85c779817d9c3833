// The service's e-commerce orders on the record store: sixty sample orders of online shops
// spread over the seven workflow states (a few invalidated), each with its goods lines kept
// apart under it; list and record queries, saves (a saved order's lines are the lines it was
// saved with), invalidation, deletion of invalid orders, the twelve workflow steps (each takes
// only orders in its own state, as the service checks) and express numbers. A request naming an
// order the store lacks, or a step its state does not allow, is refused whole.

#include "tests/support/FakeServiceEOrders.h"

#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeService.h"
#include "tests/support/FakeServiceMasterDataStore.h"
#include "tests/support/StoreReplies.h"

#include "src/params/ParamItem.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

// The cast lets u8 literals serve as const char* where C++20 gives them type char8_t. The prefix
// is pasted on, so the argument has to be a string literal itself, not a variable. It is undefined
// again at the end so that it does not leak into other sources of the same unity batch.
#define U8(text) reinterpret_cast<const char*>(u8##text)

// A named namespace: the support files are compiled in unity batches.
namespace e_orders
{

using EOrderFields = std::map<std::string, std::string>;
using store_replies::Field;

constexpr int kEOrderCount = 60;
constexpr int kEOrderFirstId = 95001;
// In workflow order: a sample takes its state by index n % 7, and EOrderSample ties the wave
// number to that index, so reordering these changes which samples have one.
const char* const kEOrderStates[] = {"wr", "rv", "pc", "vf", "pk", "wo", "sv"};
constexpr const char* kGoodsList = "WMS_E_ORDER_GOODS_LIST";

// New orders are numbered on above the samples; a new one waits for review.
const StoreTable kEOrderRecords = {"wms_e_order", "电商订单", nullptr, "order_number", "EO",
                                   "wos",         "wr",       {},      95901};
// A line belongs to its order through e_order_id alone; PutEOrder and KeepGoods both find an
// order's lines by it.
const StoreTable kEOrderGoodsRecords = {
    "wms_e_order_goods", "电商订单商品", nullptr, nullptr, "", nullptr, nullptr, {"e_order_id"}, 970001};

// One workflow step: a request to path moves an order whose wos equals from to the state to.
struct EOrderStepRule {
    const char* path;
    const char* from;
    const char* to;
};

// Each pair is a step and its reverse, and each moves an order one place along kEOrderStates. An
// order in "vf" can thus go on to "pk" or back to "pc", but packing one still in "rv" is refused.
constexpr EOrderStepRule kEOrderStepRules[] = {
    {"/api/reviewWMSEOrder", "wr", "rv"},  {"/api/unreviewWMSEOrder", "rv", "wr"},
    {"/api/pickingWMSEOrder", "rv", "pc"}, {"/api/unpickingWMSEOrder", "pc", "rv"},
    {"/api/verifyWMSEOrder", "pc", "vf"},  {"/api/unverifyWMSEOrder", "vf", "pc"},
    {"/api/packingWMSEOrder", "vf", "pk"}, {"/api/unpackingWMSEOrder", "pk", "vf"},
    {"/api/outWMSEOrder", "pk", "wo"},     {"/api/unoutWMSEOrder", "wo", "pk"},
    {"/api/doneWMSEOrder", "wo", "sv"},    {"/api/undoneWMSEOrder", "sv", "wo"},
};

const char* const kEOrderSellers[] = {U8("恒达纺织旗舰店"), U8("柯桥布业专营店"), U8("秀洲家纺官方店")};
// The columns are name, phone, province and city, read by position in EOrderSample. Sellers and
// consignees are both picked by n % 3, so a given seller's samples share one consignee.
const char* const kEOrderConsignees[][4] = {
    {U8("张丽"), "13805710001", U8("浙江省"), U8("杭州市")},
    {U8("王强"), "13905720002", U8("江苏省"), U8("苏州市")},
    {U8("陈静"), "13605730003", U8("上海市"), U8("上海市")},
};

std::string EOrderText(const char* format, int n)
{
    // snprintf cuts longer text off at 47 characters. The format must take exactly one int.
    char text[48];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Sample order n (0 to 59) as the service keeps it.
EOrderFields EOrderSample(int n)
{
    const char* const* consignee = kEOrderConsignees[n % 3];
    // Everything varies by n alone, so tests can rely on fixed values. Sample 12 has id 95013,
    // number EO2612280013, state "wo" (12 % 7 = 5) and total 300.00, and is invalid because 12 %
    // 13 = 12. The other invalid samples are 25, 38 and 51, in "pk", "vf" and "pc".
    EOrderFields order = {
        {"id", std::to_string(kEOrderFirstId + n)},
        {"department_id", "12"},
        {"warehouse_name", U8("杭州下沙一号仓")},
        {"order_number", EOrderText("EO26122800%02d", n + 1)},
        {"pf_number", EOrderText("TB2026122810%04d", n + 1)},
        {"po_time", EOrderText("2026-12-2%d 09:30:00", 1 + n % 7)},
        {"order_type", "normal"},
        {"wos", kEOrderStates[n % 7]},
        {"is_invalid", n % 13 == 12 ? "1" : "0"},
        {"sm_state", "n"},
        {"orders", "1"},
        {"sku_number", "2"},
        {"piece", std::to_string(2 + n % 5)},
        {"weight", EOrderText("%d.5", 1 + n % 4)},
        {"total_fee", EOrderText("%d.00", 120 + 15 * n)},
        {"freight", "12.00"},
        {"seller", kEOrderSellers[n % 3]},
        {"seller_code", EOrderText("S%03d", 1 + n % 3)},
        {"consignee_name", consignee[0]},
        {"consignee_phone", consignee[1]},
        {"consignee_province", consignee[2]},
        {"consignee_city", consignee[3]},
        {"consignee_address", U8("文一西路969号")},
        {"express", "SF"},
        {"express_name", U8("顺丰速运")},
    };
    // Only samples from "pc" onward have a wave; in "wr" and "rv" the field is absent, not empty.
    // Each run of seven samples shares a number: samples 2 to 6 are in WV261228001.
    if (n % 7 >= 2)
        order["wave_number"] = EOrderText("WV2612280%02d", 1 + n / 7);
    return order;
}

// The two goods lines every sample order holds.
std::vector<EOrderFields> EOrderSampleGoods(int n, const std::string& orderNumber)
{
    // The columns are number, name, spec and quantity. Line ids advance by two per order, so a
    // third row here would collide with the next order's first id.
    static const char* const kLines[][4] = {
        {"HD-DT150", U8("涤纶长丝150D"), "150D/48F", "2"},
        {"HD-DT300", U8("涤纶长丝300D"), "300D/96F", "1"},
    };
    std::vector<EOrderFields> lines;
    for (const auto& line : kLines)
        lines.push_back({{"id", std::to_string(970001 + 2 * n + static_cast<int>(lines.size()))},
                         {"e_order_id", std::to_string(kEOrderFirstId + n)},
                         {"origin_number", orderNumber},
                         {"number", line[0]},
                         {"name", line[1]},
                         {"spec", line[2]},
                         {"quantity", line[3]},
                         {"batch", "20261201"}});
    return lines;
}

// An order is listed only if it passes all five filters. Being invalid does not exclude it here.
bool EOrderMatches(const EOrderFields& order, const CAPPParamItem& params)
{
    for (const char* contains : {"order_number", "pf_number", "seller"})
        if (!store_replies::Matches(order, params, contains, false))
            return false;
    // A wave's orders are asked for by its number, exactly; so is a state.
    return store_replies::Matches(order, params, "wave_number") &&
           store_replies::Matches(order, params, "wos");
}

// The order as the service answers it, with its goods lines when asked.
void PutEOrder(FakeRecordStore& store, CAPPParamItem& items, const EOrderFields& order, bool withGoods)
{
    CAPPParamItem* item = items.AddObject("item");
    store.WriteRecord(order, *item);
    if (!withGoods)
        return;
    // The array is added before the lines are looked up, so an order without lines answers with an
    // empty list, while a request without goods gets no list at all.
    CAPPParamItem* lines = item->AddArray(kGoodsList);
    for (const EOrderFields& line : store.Query(kEOrderGoodsRecords, {{"e_order_id", {Field(order, "id")}}}))
        store.WriteRecord(line, *lines->AddObject("item"));
}

std::string EOrdersReply(FakeRecordStore& store, const std::vector<EOrderFields>& orders, bool withGoods)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    CAPPParamItem* items = reply.AddArray("items");
    for (const EOrderFields& order : orders)
        PutEOrder(store, *items, order, withGoods);
    return reply.ToJson();
}

std::string EOrderQuery(FakeRecordStore& store, const CAPPParamItem& params)
{
    // An id takes precedence over the other filters, which are then ignored. An unknown id is not
    // an error: the reply has code "0", no items and total "0".
    const std::string id = params.GetChildValue("id");
    if (!id.empty()) {
        CAPPParamItem reply;
        reply.AddChild("code", "0");
        CAPPParamItem* items = reply.AddArray("items");
        if (const std::optional<EOrderFields> order = store.Find(kEOrderRecords, id))
            PutEOrder(store, *items, *order, params.GetChildValue("rz_query_type") == "goods");
        reply.AddChild("total", std::to_string(items->children.size()));
        return reply.ToJson();
    }
    // The store is asked for all orders and the filters are applied here, so ListOf receives only
    // the matches.
    std::vector<EOrderFields> shown;
    for (EOrderFields& order : store.Query(kEOrderRecords, {}))
        if (EOrderMatches(order, params))
            shown.push_back(std::move(order));
    return store_replies::ListOf(store, shown, params);
}

// The lines sent are the order's lines: a line sent with the id of one of the order's lines
// changes it, one without an id is added, and a held line not sent is gone. An order saved
// without a list keeps its own.
void KeepGoods(FakeRecordStore& store, const std::string& id, const CAPPParamItem& sent)
{
    // A missing list and an empty one differ: a missing one returns here, while an empty one goes
    // on with nothing kept, and the last loop removes every line of the order.
    const CAPPParamItem* lines = sent.FindChild(kGoodsList);
    if (lines == nullptr)
        return;
    std::set<std::string> kept;
    for (const auto& line : lines->children) {
        EOrderFields fields = store_replies::FieldsOf(*line);
        const std::string lineId = fields["id"];
        fields.erase("id");
        // Set over whatever the request sent, so a line cannot be saved under a different order.
        fields["e_order_id"] = id;
        const std::optional<EOrderFields> held =
            lineId.empty() ? std::nullopt : store.Find(kEOrderGoodsRecords, lineId);
        if (held && Field(*held, "e_order_id") == id) {
            (void)store.Update(kEOrderGoodsRecords, lineId, fields);
            kept.insert(lineId);
        } else if (const std::optional<EOrderFields> made =
                       store.Insert(kEOrderGoodsRecords, *store_replies::NodeOf(fields))) {
            // The new id has to be noted too, or the loop below would remove the line just added.
            kept.insert(Field(*made, "id"));
        }
    }
    for (const EOrderFields& held : store.Query(kEOrderGoodsRecords, {{"e_order_id", {id}}}))
        if (kept.count(Field(held, "id")) == 0)
            (void)store.Remove(kEOrderGoodsRecords, Field(held, "id"));
}

std::string EOrderSave(FakeRecordStore& store, const CAPPParamItem& params, bool insert)
{
    const std::vector<const CAPPParamItem*> sent = store_replies::ItemsOf(params);
    // All ids are checked before the first write, so an update naming one unknown order changes
    // none of the others, even those listed before it.
    if (!insert)
        for (const CAPPParamItem* item : sent) {
            const std::string id = item->GetChildValue("id");
            if (id.empty())
                return FakeRecordStore::MissingField(kEOrderRecords, "id");
            if (!store.Find(kEOrderRecords, id))
                return FakeRecordStore::UnknownRecord(kEOrderRecords, id);
        }
    std::vector<EOrderFields> saved;
    for (const CAPPParamItem* item : sent) {
        EOrderFields fields = store_replies::FieldsOf(*item);
        std::string id = fields["id"];
        fields.erase("id");
        if (insert) {
            // The service numbers a new order and starts it waiting for review, in force.
            fields.erase("order_number");
            // With the state left out, the table's starting state "wr" applies, whatever the
            // request sent.
            fields.erase("wos");
            fields["is_invalid"] = "0";
            std::string refusal;
            const std::optional<EOrderFields> made =
                store.Insert(kEOrderRecords, *store_replies::NodeOf(fields), &refusal);
            if (!made)
                return refusal;
            // The store assigns the id, so the order has to be inserted before its lines can be
            // attached to it.
            id = Field(*made, "id");
        } else {
            (void)store.Update(kEOrderRecords, id, fields);
        }
        KeepGoods(store, id, *item);
        // Read back from the store, so the reply also carries fields the request left out. The
        // order was just written or checked above, so it is expected to be found.
        saved.push_back(*store.Find(kEOrderRecords, id));
    }
    return EOrdersReply(store, saved, true);
}

} // namespace e_orders

void SeedEOrders(FakeRecordStore& store)
{
    using namespace e_orders;
    // Both lists are built in full and then handed over table by table: 60 orders and 120 lines,
    // each line carrying its order's number as origin_number.
    std::vector<EOrderFields> orders;
    std::vector<EOrderFields> lines;
    for (int n = 0; n < kEOrderCount; ++n) {
        orders.push_back(EOrderSample(n));
        for (EOrderFields& line : EOrderSampleGoods(n, orders.back()["order_number"]))
            lines.push_back(std::move(line));
    }
    master_store::Adopt(store, kEOrderRecords, orders);
    master_store::Adopt(store, kEOrderGoodsRecords, lines);
}

std::string FakeService::EOrderAnswer(const std::string& path, const CAPPParamItem& params)
{
    using namespace e_orders;
    // An empty answer means the path is not one of these orders' paths; a path that passes this
    // test but matches no branch below ends in the same empty answer.
    if (path.find("WMSEOrder") == std::string::npos)
        return {};
    FakeRecordStore& store = *m_records;
    if (path == "/api/queryWMSEOrder")
        return EOrderQuery(store, params);
    // This comes after the query, which sends filters rather than items; every other path needs at
    // least one item.
    if (store_replies::ItemsOf(params).empty())
        return FakeRecordStore::MissingField(kEOrderRecords, "items");
    if (path == "/api/insertWMSEOrder" || path == "/api/updateWMSEOrder")
        return EOrderSave(store, params, path == "/api/insertWMSEOrder");
    if (path == "/api/invalidWMSEOrder")
        return master_store::ChangeAll(
            store, kEOrderRecords, params,
            [](const EOrderFields&, const CAPPParamItem&) {
                return EOrderFields{{"is_invalid", "1"}};
            },
            [](const EOrderFields& held) {
                // An empty string lets the change through, and other text is the refusal.
                // Invalidating twice is refused, while the workflow state is not looked at.
                return Field(held, "is_invalid") != "1" ? std::string()
                                                        : master_store::OutOfOrder(kEOrderRecords, held);
            });
    if (path == "/api/deleteWMSEOrder")
        return master_store::RemoveAll(store, kEOrderRecords, params, [](const EOrderFields& held) {
            // The reverse condition: an order has to be invalidated before it can be deleted.
            return Field(held, "is_invalid") == "1" ? std::string()
                                                    : master_store::OutOfOrder(kEOrderRecords, held);
        });
    if (path == "/api/getWMSEOrderExpress")
        return master_store::ChangeAll(
            store, kEOrderRecords, params, [](const EOrderFields& held, const CAPPParamItem&) {
                // Built from the id alone, so asking again gives the same number: order 95001 gets
                // SF950010001.
                return EOrderFields{{"express_number", "SF" + Field(held, "id") + "0001"}};
            });
    for (const EOrderStepRule& rule : kEOrderStepRules) {
        if (path != rule.path)
            continue;
        return master_store::ChangeAll(
            store, kEOrderRecords, params,
            [&rule](const EOrderFields&, const CAPPParamItem&) {
                return EOrderFields{{"wos", rule.to}};
            },
            [&rule](const EOrderFields& held) {
                // The state must match and the order be in force. Verifying sample order 95003
                // moves it from "pc" to "vf"; verifying it again is refused, since it is no longer
                // in "pc".
                return Field(held, "wos") == rule.from && Field(held, "is_invalid") != "1"
                           ? std::string()
                           : master_store::OutOfOrder(kEOrderRecords, held);
            });
    }
    return {};
}

#undef U8
