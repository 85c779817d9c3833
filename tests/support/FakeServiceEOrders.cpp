// The service's e-commerce orders: sixty sample orders of online shops spread over the seven
// workflow states (a few invalidated), each with its goods lines; list and record queries, saves,
// invalidation, deletion of invalid orders, the twelve workflow steps (each takes only orders in
// its own state, as the service checks) and express numbers.

#include "tests/support/FakeService.h"

#include "src/params/ParamItem.h"

#include <cstdio>
#include <string>
#include <vector>

#define U8(text) reinterpret_cast<const char*>(u8##text)

namespace
{

using EOrderFields = std::map<std::string, std::string>;

constexpr int kEOrderCount = 60;
constexpr int kEOrderFirstId = 95001;
const char* const kEOrderStates[] = {"wr", "rv", "pc", "vf", "pk", "wo", "sv"};

struct EOrderStepRule {
    const char* path;
    const char* from;
    const char* to;
};

constexpr EOrderStepRule kEOrderStepRules[] = {
    {"/api/reviewWMSEOrder", "wr", "rv"},  {"/api/unreviewWMSEOrder", "rv", "wr"},
    {"/api/pickingWMSEOrder", "rv", "pc"}, {"/api/unpickingWMSEOrder", "pc", "rv"},
    {"/api/verifyWMSEOrder", "pc", "vf"},  {"/api/unverifyWMSEOrder", "vf", "pc"},
    {"/api/packingWMSEOrder", "vf", "pk"}, {"/api/unpackingWMSEOrder", "pk", "vf"},
    {"/api/outWMSEOrder", "pk", "wo"},     {"/api/unoutWMSEOrder", "wo", "pk"},
    {"/api/doneWMSEOrder", "wo", "sv"},    {"/api/undoneWMSEOrder", "sv", "wo"},
};

const char* const kEOrderSellers[] = {U8("恒达纺织旗舰店"), U8("柯桥布业专营店"), U8("秀洲家纺官方店")};
const char* const kEOrderConsignees[][4] = {
    {U8("张丽"), "13805710001", U8("浙江省"), U8("杭州市")},
    {U8("王强"), "13905720002", U8("江苏省"), U8("苏州市")},
    {U8("陈静"), "13605730003", U8("上海市"), U8("上海市")},
};

std::string EOrderText(const char* format, int n)
{
    char text[48];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Sample order n (0 to 59) as the service keeps it.
EOrderFields EOrderSample(int n)
{
    const char* const* consignee = kEOrderConsignees[n % 3];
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
    if (n % 7 >= 2)
        order["wave_number"] = EOrderText("WV2612280%02d", 1 + n / 7);
    return order;
}

void AddEOrderGoods(CAPPParamItem& order, const std::string& orderNumber)
{
    static const char* const kLines[][4] = {
        {"HD-DT150", U8("涤纶长丝150D"), "150D/48F", "2"},
        {"HD-DT300", U8("涤纶长丝300D"), "300D/96F", "1"},
    };
    CAPPParamItem* lines = order.AddArray("WMS_E_ORDER_GOODS_LIST");
    int seq = 0;
    for (const auto& line : kLines) {
        CAPPParamItem* item = lines->AddObject("item");
        item->AddChild("id", orderNumber + "-" + std::to_string(++seq));
        item->AddChild("origin_number", orderNumber);
        item->AddChild("number", line[0]);
        item->AddChild("name", line[1]);
        item->AddChild("spec", line[2]);
        item->AddChild("quantity", line[3]);
        item->AddChild("batch", "20261201");
    }
}

void PutEOrder(CAPPParamItem& items, const EOrderFields& order)
{
    CAPPParamItem* item = items.AddObject("item");
    for (const auto& [name, value] : order)
        item->AddChild(name, value);
}

bool EOrderMatches(const EOrderFields& order, const CAPPParamItem& params)
{
    for (const char* contains : {"order_number", "pf_number", "seller"}) {
        const std::string wanted = params.GetChildValue(contains);
        const auto found = order.find(contains);
        if (!wanted.empty() && (found == order.end() || found->second.find(wanted) == std::string::npos))
            return false;
    }
    // A wave's orders are asked for by its number, exactly.
    const std::string wave = params.GetChildValue("wave_number");
    if (!wave.empty()) {
        const auto found = order.find("wave_number");
        if (found == order.end() || found->second != wave)
            return false;
    }
    const std::string state = params.GetChildValue("wos");
    return state.empty() || order.at("wos") == state;
}

std::string EOrderRefusal(const char* message)
{
    return std::string(R"({"code":"400","msg":")") + message + R"("})";
}

} // namespace

std::string FakeService::EOrderAnswer(const std::string& path, const CAPPParamItem& params)
{
    if (path.find("WMSEOrder") == std::string::npos)
        return {};
    std::lock_guard<std::mutex> lock(m_stateMutex);
    // Every order as it stands now, samples first, then those inserted.
    std::vector<EOrderFields> orders;
    for (int n = 0; n < kEOrderCount; ++n)
        orders.push_back(EOrderSample(n));
    for (const std::string& id : m_eOrderInserted)
        orders.push_back({{"id", id}});
    std::map<std::string, EOrderFields*> byId;
    for (EOrderFields& order : orders) {
        for (const auto& [name, value] : m_eOrderEdits[order["id"]])
            order[name] = value;
        byId[order["id"]] = &order;
    }
    for (const std::string& id : m_eOrderDeleted)
        byId.erase(id);

    CAPPParamItem reply;
    reply.AddChild("code", "0");
    if (path == "/api/queryWMSEOrder") {
        CAPPParamItem* items = reply.AddArray("items");
        const std::string id = params.GetChildValue("id");
        if (!id.empty()) {
            const auto found = byId.find(id);
            if (found != byId.end()) {
                PutEOrder(*items, *found->second);
                if (params.GetChildValue("rz_query_type") == "goods")
                    AddEOrderGoods(*items->children.back(), (*found->second)["order_number"]);
            }
            reply.AddChild("total", std::to_string(items->children.size()));
            return reply.ToJson();
        }
        const int offset = std::atoi(params.GetChildValue("offset").c_str());
        int rows = std::atoi(params.GetChildValue("rows").c_str());
        if (rows <= 0)
            rows = 40;
        int total = 0;
        for (const EOrderFields& order : orders) {
            if (byId.count(order.at("id")) == 0 || !EOrderMatches(order, params))
                continue;
            if (total >= offset && total < offset + rows)
                PutEOrder(*items, order);
            ++total;
        }
        reply.AddChild("offset", std::to_string(offset));
        reply.AddChild("rows", std::to_string(items->children.size()));
        reply.AddChild("total", std::to_string(total));
        return reply.ToJson();
    }

    const CAPPParamItem* sent = params.FindChild("items");
    if (sent == nullptr || sent->children.empty())
        return EOrderRefusal("no items");
    CAPPParamItem* items = reply.AddArray("items");
    if (path == "/api/insertWMSEOrder" || path == "/api/updateWMSEOrder") {
        for (const auto& item : sent->children) {
            std::string id = item->GetChildValue("id");
            if (path == "/api/insertWMSEOrder") {
                id = std::to_string(kEOrderFirstId + 900 + static_cast<int>(m_eOrderInserted.size()));
                m_eOrderInserted.push_back(id);
                m_eOrderEdits[id] = {{"id", id},
                                     {"order_number", "EO26122899" + id.substr(id.size() - 2)},
                                     {"wos", "wr"},
                                     {"is_invalid", "0"}};
            } else if (byId.count(id) == 0) {
                return EOrderRefusal(U8("订单不存在"));
            }
            EOrderFields& edits = m_eOrderEdits[id];
            for (const auto& field : item->children) {
                if (field->children.empty() && field->name != "id")
                    edits[field->name] = field->value;
            }
            EOrderFields shown = byId.count(id) != 0 ? *byId[id] : EOrderFields{};
            for (const auto& [name, value] : edits)
                shown[name] = value;
            PutEOrder(*items, shown);
            // The saved order comes back with the goods lines it was saved with.
            if (const CAPPParamItem* lines = item->FindChild("WMS_E_ORDER_GOODS_LIST"))
                items->children.back()->AppendCopy(lines);
        }
        return reply.ToJson();
    }
    // The rest act on stored orders named by id.
    for (const auto& item : sent->children) {
        if (byId.count(item->GetChildValue("id")) == 0)
            return EOrderRefusal(U8("订单不存在"));
    }
    if (path == "/api/invalidWMSEOrder") {
        for (const auto& item : sent->children) {
            const std::string id = item->GetChildValue("id");
            m_eOrderEdits[id]["is_invalid"] = "1";
            (*byId[id])["is_invalid"] = "1";
            PutEOrder(*items, *byId[id]);
        }
        return reply.ToJson();
    }
    if (path == "/api/deleteWMSEOrder") {
        for (const auto& item : sent->children) {
            if ((*byId[item->GetChildValue("id")])["is_invalid"] != "1")
                return EOrderRefusal(U8("只能删除已作废的订单"));
        }
        for (const auto& item : sent->children) {
            m_eOrderDeleted.insert(item->GetChildValue("id"));
            CAPPParamItem* gone = items->AddObject("item");
            gone->AddChild("id", item->GetChildValue("id"));
            gone->AddChild("is_deleted", "1");
        }
        return reply.ToJson();
    }
    if (path == "/api/getWMSEOrderExpress") {
        for (const auto& item : sent->children) {
            const std::string id = item->GetChildValue("id");
            m_eOrderEdits[id]["express_number"] = "SF" + id + "0001";
            (*byId[id])["express_number"] = "SF" + id + "0001";
            PutEOrder(*items, *byId[id]);
        }
        return reply.ToJson();
    }
    for (const EOrderStepRule& rule : kEOrderStepRules) {
        if (path != rule.path)
            continue;
        for (const auto& item : sent->children) {
            const EOrderFields& order = *byId[item->GetChildValue("id")];
            if (order.at("wos") != rule.from || order.at("is_invalid") == "1")
                return EOrderRefusal(U8("订单状态已改变，请刷新后再试"));
        }
        for (const auto& item : sent->children) {
            const std::string id = item->GetChildValue("id");
            m_eOrderEdits[id]["wos"] = rule.to;
            (*byId[id])["wos"] = rule.to;
            PutEOrder(*items, *byId[id]);
        }
        return reply.ToJson();
    }
    return {};
}

#undef U8
