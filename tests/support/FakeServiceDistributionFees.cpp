// The fake service's distribution fees of a transport order: one row per loaded waybill, its
// waybill fields with the fees last stored for it.

#include "tests/support/FakeTransportOrderBook.h"
#include "tests/support/FakeServiceTransportChain.h"

#include "src/params/ParamItem.h"

#include <cstdlib>

namespace
{

constexpr const char* kWaybillFields[] = {"shipping_order_id", "number",     "accept_date", "dest_station_name",
                                          "consignor_name",    "goods_name", "package_name", "piece",
                                          "weight",            "volume",     "collect"};

} // namespace

// Answered under the book's lock, taken by Answer.
std::string FakeService::TransportOrderBook::DistributionRows(const CAPPParamItem& params) const
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* items = reply.AddArray("items");
    const std::unique_ptr<CAPPParamItem> order = StoredTransportOrder(m_store, params.GetChildValue("transport_order_id"));
    const int offset = std::atoi(params.GetChildValue("offset").c_str());
    const CAPPParamItem* goods = order != nullptr ? order->FindChild(kTransportOrderGoods) : nullptr;
    if (goods != nullptr && offset == 0)
        for (const auto& row : goods->children) {
            const std::string waybill = row->GetChildValue("shipping_order_id");
            CAPPParamItem* fee = items->AddObject("item");
            fee->AddChild("id", "95" + waybill);
            for (const char* field : kWaybillFields)
                fee->AddChild(field, row->GetChildValue(field));
            fee->AddChild("dest_station_id", "7");
            fee->AddChild("transport_order_id", order->GetChildValue("id"));
            fee->AddChild("r_remark", "");
            if (const auto stored = m_distribution.find(waybill); stored != m_distribution.end())
                for (const auto& field : stored->second->children)
                    if (field->name != "id" && field->name != "shipping_order_id")
                        fee->SetChildValue(field->name, field->value);
        }
    reply.AddChild("offset", std::to_string(offset));
    reply.AddChild("rows", std::to_string(items->children.size()));
    reply.AddChild("total", std::to_string(items->children.size()));
    return reply.ToJson();
}

std::string FakeService::TransportOrderBook::StoreDistribution(const CAPPParamItem& params)
{
    CAPPParamItem reply;
    reply.AddChild("code", "0");
    reply.AddChild("msg", "ok");
    CAPPParamItem* answered = reply.AddArray("items");
    if (const CAPPParamItem* items = params.FindChild("items"))
        for (const auto& item : items->children) {
            auto stored = std::make_unique<CAPPParamItem>();
            stored->CopyFrom(item.get());
            stored->name = "item";
            CAPPParamItem* copy = answered->AddObject("item");
            copy->CopyFrom(item.get());
            copy->name = "item";
            m_distribution[item->GetChildValue("shipping_order_id")] = std::move(stored);
        }
    return reply.ToJson();
}

std::string FakeService::TransportOrderBook::DistributionField(const std::string& shippingOrderId,
                                                                const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_distribution.find(shippingOrderId);
    return found != m_distribution.end() ? found->second->GetChildValue(name) : std::string();
}
