// The goods of the vehicles: loads sent under their own tags and kept until the reply brings
// the server's rows, removals, and what a failed load gives back.

#include "Tavo/tms/loading/RZTMSSmartDispatchVehicleSubDlg.h"

#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchLoadingInfoSubDlg.h"
#include "Tavo/tms/loading/RZTMSSmartDispatchSubDlg.h"
#include "Tavo/tms/loading/RelateGoodsItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdio>
#include <set>

namespace
{

constexpr const char* kNoWaybillId = "没有发现运单ID，数据错误！";
constexpr const char* kNoUnloadingPoint =
    "您还没有添加/选择【卸货网点】，请在最左边添加或选择需要卸货的卸货网点！";

} // namespace

int CRZTMSSmartDispatchVehicleSubDlg::PostLoad(std::vector<std::unique_ptr<CRZTable>>& records)
{
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    PendingGoodsRequest request;
    request.vehicleId = m_current->GetId();
    for (std::unique_ptr<CRZTable>& record : records) {
        // One sequence number and one unloading point per item, both on the record it keeps.
        record->SetValue("dest_station_name", m_current->m_unloadingPoint);
        record->SetValue("iseq", CString(std::to_string(m_current->m_nextSeq++).c_str()));
        CAPPParamItem* item = BuildRelateGoodsItem(*record);
        item->AddChild(m_goodsKey.str(), request.vehicleId.str());
        items->AppendChild(item);
        request.goods[record->GetValue("shipping_order_id").str()] = std::move(record);
    }
    char tag[32];
    std::snprintf(tag, sizeof(tag), "tag_%lu", m_tagCounter++);
    m_pending[tag] = std::move(request);
    (void)PostSave(m_goodsInsertPath, tag, &params, kFlagQuiet);
    return 1;
}

int CRZTMSSmartDispatchVehicleSubDlg::AddGoodsList(std::vector<CRZTable*>& records)
{
    if (!CanLoad())
        return 0;
    // Every record is checked before anything goes out.
    for (const CRZTable* record : records) {
        if (!IsPositiveIntString(record->GetValue("shipping_order_id").str())) {
            (void)ShowWarning(kNoWaybillId);
            return 0;
        }
    }
    std::vector<std::unique_ptr<CRZTable>> sending;
    std::set<std::string> ids;
    std::vector<CRZTable*> kept;
    for (CRZTable* record : records) {
        // A waybill goes once per request; a repeated one stays the caller's.
        if (ids.insert(record->GetValue("shipping_order_id").str()).second)
            sending.emplace_back(record);
        else
            kept.push_back(record);
    }
    records = std::move(kept);
    if (sending.empty())
        return 1;
    return PostLoad(sending);
}

bool CRZTMSSmartDispatchVehicleSubDlg::AddGoods(CRZTable* record)
{
    if (!CanLoad() || record == nullptr)
        return false;
    // Only the transport orders load by unloading point; the other documents need none. A load
    // that goes nowhere says where the point is chosen rather than leaving the user guessing.
    if (m_tableName == "RZ_TRANSPORT_ORDER" && m_current->m_unloadingPoint.IsEmpty()) {
        (void)ShowWarning(kNoUnloadingPoint);
        return false;
    }
    if (!IsPositiveIntString(record->GetValue("shipping_order_id").str())) {
        (void)ShowWarning(kNoWaybillId);
        return false;
    }
    std::vector<std::unique_ptr<CRZTable>> sending;
    sending.emplace_back(record);
    return PostLoad(sending) == 1;
}

void CRZTMSSmartDispatchVehicleSubDlg::ApplyLoadReply(const std::string& tag, CAPPParamItem* items)
{
    const auto found = m_pending.find(tag);
    if (found == m_pending.end())
        return;
    PendingGoodsRequest request = std::move(found->second);
    m_pending.erase(found);
    CDispatchVehicle* vehicle = FindVehicleById(request.vehicleId);
    if (vehicle == nullptr || !vehicle->IsSaved()) {
        // The vehicle went while the load was out: its waybills wait again once the server says so.
        for (const auto& [id, record] : request.goods)
            if (m_page != nullptr)
                m_page->RequeryWaybill(*record);
        return;
    }
    for (const auto& child : items->children) {
        if (child->name != "item")
            continue;
        const std::string waybill = child->GetChildValue("shipping_order_id");
        const auto sent = request.goods.find(waybill);
        if (!IsPositiveIntString(waybill) || sent == request.goods.end())
            continue;
        std::unique_ptr<CRZTable> record = std::move(sent->second);
        request.goods.erase(sent);
        record->LoadFromItem(child.get());
        vehicle->m_goods.AddTable(record.release());
    }
    // Sent goods the reply does not confirm are not on the vehicle: they go back to waiting.
    for (const auto& [id, record] : request.goods)
        if (m_page != nullptr)
            m_page->RequeryWaybill(*record);
    RecomputeLoaded(vehicle);
    // The goods list shows the new rows at once; the header keeps what is being typed.
    if (vehicle == m_current && m_info != nullptr)
        if (CRZTMSSmartDispatchLoadingGoodsSubDlg* goods = m_info->GoodsPane())
            goods->SetVehicle(vehicle);
}

void CRZTMSSmartDispatchVehicleSubDlg::GiveBackLoad(const std::string& tag)
{
    const auto found = m_pending.find(tag);
    if (found == m_pending.end())
        return;
    const PendingGoodsRequest request = std::move(found->second);
    m_pending.erase(found);
    for (const auto& [id, record] : request.goods)
        if (m_page != nullptr)
            m_page->RequeryWaybill(*record);
}

int CRZTMSSmartDispatchVehicleSubDlg::RemoveGoodsList(const std::vector<const CRZTable*>& records)
{
    if (m_current == nullptr)
        return 0;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    for (const CRZTable* record : records) {
        const CString id = record->GetValue("id");
        if (IsPositiveIntString(id.str()))
            items->AddObject("item")->AddChild("id", id.str());
    }
    if (!items->children.empty())
        (void)PostSave(m_goodsDeletePath, m_goodsTable, &params, kFlagQuiet);
    return 1;
}

int CRZTMSSmartDispatchVehicleSubDlg::RemoveGoods(const CRZTable* record)
{
    if (record == nullptr)
        return m_current != nullptr ? 1 : 0;
    return RemoveGoodsList({record});
}

void CRZTMSSmartDispatchVehicleSubDlg::ApplyRemovalReply(CAPPParamItem* items)
{
    std::set<CDispatchVehicle*> touched;
    for (const auto& child : items->children) {
        if (child->name != "item")
            continue;
        const CString id = child->GetChildValue("id").c_str();
        const CString owner = child->GetChildValue(m_goodsKey.str()).c_str();
        CDispatchVehicle* vehicle = IsPositiveIntString(owner.str()) ? FindVehicleById(owner) : nullptr;
        if (vehicle == nullptr || !vehicle->IsSaved())
            continue;
        touched.insert(vehicle);
        CRZTable* goods = vehicle->m_goods.FindTable("id", id);
        if (goods == nullptr)
            continue;
        vehicle->m_goods.DetachTable(goods);
        const std::unique_ptr<CRZTable> removed(goods);
        if (m_page != nullptr)
            m_page->RequeryWaybill(*removed);
    }
    for (CDispatchVehicle* vehicle : touched) {
        RecomputeLoaded(vehicle);
        if (vehicle == m_current) {
            if (m_info != nullptr)
                m_info->SetVehicle(vehicle);
            (void)UpdateFillBar("max_volume");
            (void)UpdateFillBar("max_weight");
        }
    }
}
