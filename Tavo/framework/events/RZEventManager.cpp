/*
 * Keeps the data-change events by name and passes a published change on to the dialogs subscribed
 * to it. The names have to be registered before anything subscribes or publishes, because an
 * unknown name is refused and no event is made on demand. Registered items stay until the manager
 * is destroyed. m_lock guards the map and the changes made by Subscribe and Unsubscribe; Publish
 * holds it just long enough to copy the receiver ids and delivers without it.
 */
#include "Tavo/framework/events/RZEventManager.h"

CRZEventManager* theEventManager = nullptr;

namespace
{

// In registration order; "wms_goods" appears twice and keeps one item.
const char* const kEventNames[] = {
    "wms_goods_classify",
    "rz_line",
    "rz_dest_region",
    "rz_exception",
    "rz_customer_bill",
    "wms_moving_task",
    "wms_count_task",
    "order_r_fee",
    "expense_list",
    "charge_list",
    "fee_name",
    "wms_sorting",
    "pss_goods",
    "rz_drayage_statement",
    "rz_dest_transport_order",
    "rz_drayage_order_relate_goods",
    "rz_expense_type",
    "wms_bill",
    "rz_fee_item",
    "rz_expense",
    "wms_goods",
    "wms_transfer",
    "wms_rate",
    "tms_rate",
    "rz_approve_list",
    "rz_transport_expense",
    "rz_t_order_expense",
    "rz_t_order_statement",
    "rz_t_supplier_statement",
    "rz_t_order",
    "mes_e_bom",
    "mes_production_plan",
    "rz_order_statement",
    "event_mday_changed",
    "wms_purchase_order",
    "wms_in_order",
    "wms_out_order",
    "wms_picking_order",
    "wms_sales_order",
    "wms_location",
    "wms_goods",
    "wms_warehouse",
    "wms_receiving_order",
    "wms_goods_stock_modify_list",
    "employee",
    "account",
    "wms_goods_stock",
    "rz_report_duty",
    "rz_loading_point",
    "rz_unloading_point",
    "dispatch",
    "vehicle_info",
    "rz_vehicle",
    "rz_shipping_order",
    "rz_transport_order",
    "rz_transfer_order",
    "rz_drayage_order",
    "event_department_changed",
    kNewWaybillsEvent,
    "rz_accounting_item",
    "rz_journal",
    "rz_account_set",
    "rz_drayage_order_statement",
    "rz_shipping_order_statement",
    "rz_transfer_order_statement",
    "rz_transport_order_statement",
    "rz_distribution_statement",
    "rz_damaged",
    "rz_tracking_list",
    "rz_difference",
    "rz_order",
    "rz_carrier",
    "dc_shipping_order",
    "rz_distribution_fee",
    "rz_distribution_fee_in",
    "rz_location_device",
    "rz_quotation",
    "rz_carrier_quotation",
    "rz_distribution_quotation",
    "rz_other_fee",
    "rz_oil_card",
    "warehouse",
    "fleet_operation",
    "dispatch_expense",
    "violation",
    "accident",
    "fuel_list",
    "rz_verification_list",
    "vehicle_brand",
    "vehicle_model",
    "vehicle_fault_code",
    "vehicle_parts",
    "vehicle_parts_classify",
    "vehicle_maintenance_classify",
    "vehicle_maintenance_item",
    "vehicle_maintenance_order",
    "vehicle_maintenance_order_item",
    "tyre",
    "tyre_info",
    "tyre_in_list",
    "rz_supplier_statement",
    "wms_order",
    "rz_customer",
    "rz_tms_dispatch",
    "rz_supplier",
    "rz_shipping_order_goods",
    "rz_settlement_item",
    "rz_3pl_order",
    "rz_transport",
    "rz_customer_contract",
    "rz_carrier_contract",
    "rz_customer_contract_item",
    "rz_carrier_contract_item",
    "tms_customer_contract",
    "tms_carrier_contract",
    "tms_customer_contract_item",
    "tms_carrier_contract_item",
    "rz_oil_price",
    "line",
    "wms_sales_statement",
    "wms_purchase_statement",
    "rz_project",
    "rz_project_relate_user",
    "wms_front",
    "wms_e_order",
    "wms_warehouse_relate_user",
    "rz_city",
    "wms_transport_statement",
    "mes_m_bom",
    "pss_p_order",
    "pss_s_order",
};

} // namespace

// The map owns the items, so a pointer obtained from FindEvent must not be used after this.
CRZEventManager::~CRZEventManager()
{
    CLockGuard guard(m_lock);
    m_items.clear();
}

// A name that is already there keeps its item. Replacing it would lose its subscribers and leave
// dangling a pointer that Publish may be using outside the lock.
void CRZEventManager::RegisterEvent(const CString& name)
{
    CLockGuard guard(m_lock);
    std::string key(name.GetString(), name.GetLength());
    if (m_items.count(key) == 0)
        m_items.emplace(std::move(key), std::make_unique<CRZEventItem>(name));
}

// The lock is taken anew for each name inside RegisterEvent, not held across the loop.
void CRZEventManager::RegisterAllEvents()
{
    for (const char* name : kEventNames)
        RegisterEvent(name);
}

CRZEventItem* CRZEventManager::FindEvent(const CString& name)
{
    CLockGuard guard(m_lock);
    return FindItem(name);
}

// Takes no lock itself: FindEvent, Subscribe, Unsubscribe and Publish hold m_lock when they call
// it. The key is built as in RegisterEvent, and the two must stay alike for names to match.
CRZEventItem* CRZEventManager::FindItem(const CString& name) const
{
    const auto it = m_items.find(std::string(name.GetString(), name.GetLength()));
    return it == m_items.end() ? nullptr : it->second.get();
}

size_t CRZEventManager::GetEventCount()
{
    CLockGuard guard(m_lock);
    return m_items.size();
}

// False means the name was never registered; subscribing the same dialog again still returns true.
bool CRZEventManager::Subscribe(const CString& name, UINT dialogId)
{
    CLockGuard guard(m_lock);
    CRZEventItem* item = FindItem(name);
    if (!item)
        return false;
    item->AddSubscriber(dialogId);
    return true;
}

// An unknown name is ignored, and an event that loses its last subscriber stays registered.
void CRZEventManager::Unsubscribe(const CString& name, UINT dialogId)
{
    CLockGuard guard(m_lock);
    if (CRZEventItem* item = FindItem(name))
        item->RemoveSubscriber(dialogId);
}

// The result tells whether the event exists, not whether a dialog received it: an event without
// subscribers, or one that Notify holds back for its size, also returns true.
bool CRZEventManager::Publish(const CString& name, int code, UINT senderId, CAPPParamItem* params)
{
    CRZEventItem* item = nullptr;
    std::vector<UINT> receivers;
    {
        // The ids are copied under the lock so that a receiver may subscribe or unsubscribe during
        // delivery. Such a change counts from the next Publish; a dialog that unsubscribes
        // meanwhile but stays open still gets this event.
        CLockGuard guard(m_lock);
        item = FindItem(name);
        if (!item)
            return false;
        receivers = item->GetSubscriberIds();
    }
    // Items are never removed once registered, so the item outlives the unlocked delivery.
    item->Notify(receivers, senderId, code, params);
    return true;
}
