// The lookups of forms: each asks the server for the rows of one combo or list, named by its tag,
// as a quiet first page; the reply fills the item through the query path.

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

// Puts together the parameters of each query and hands them to SendQuery, so a caller supplies
// only the tag and a few filters. Many methods first look for the target item and leave without a
// request when it is missing. The department filter comes from one of three sources: the record
// alone, the record with the session as fallback, or the session alone. Optional filters pass
// through AddWhenSet, so an empty one is left out of the request. The shared state is m_record,
// m_tableName and the session, which are read here and not changed.
constexpr int kQuiet = 1;
// Quiet, and a combo that has the focus opens its drop list when the rows arrive.
constexpr int kQuietOpenDrop = 3;

// The tests run left to right, so a null item or a null window ends the check before it is used.
// GetSafeHwnd gives null until the window has been created, so an item without a live control
// counts as absent.
bool LookupItemHasWindow(const CControlItem* item)
{
    return item != nullptr && item->window != nullptr && item->window->GetSafeHwnd() != nullptr;
}

// Without a session the result is empty, and the callers here still send department_id, then with
// an empty value.
CString SessionDepartment()
{
    return DialogEnvironment().HasSession() ? DialogEnvironment().GetCurrentDepartmentId() : CString();
}

// Only a truly empty string is left out: "0" or a single blank counts as set and is sent.
void AddWhenSet(CAPPParamItem& params, const char* name, const CString& value)
{
    if (!value.IsEmpty())
        params.AddChild(name, value.str());
}

// A null item reads as empty text, and so does a box holding only blanks; AddWhenSet then sends no
// name filter.
CString Trimmed(const CControlItem* item)
{
    if (item == nullptr)
        return {};
    CString text = item->GetValue();
    text.Trim();
    return text;
}

} // namespace

// Searches only inside the item named by m_tableName, so a field elsewhere on the dialog is not
// found. Null means no table name, no form item or no such field in it.
CControlItem* CMyDialog::FindFormItem(const char* itemName) const
{
    const CControlItem* form = m_tableName.IsEmpty() ? nullptr : FindItem(m_tableName);
    return form != nullptr ? form->LookupItem(itemName, FALSE) : nullptr;
}

// The record's own department wins over the session's: a record with "12" in a session of "7" asks
// for 12, and a record with an empty department asks for 7.
CString CMyDialog::RecordOrSessionDepartment() const
{
    const CString own = m_record.GetValue("department_id");
    return IsPositiveIntString(own.str()) ? own : SessionDepartment();
}

// The 0 is the offset of the first row and rows is the page limit. The callers keep params on
// their own stack, so its address is good only for the length of this call.
void CMyDialog::SendLookup(const char* api, const char* tag, CAPPParamItem& params, int rows, int flags)
{
    SendQuery(api, tag, &params, 0, rows, flags);
}

void CMyDialog::QueryAccountSets(const char* tag)
{
    CAPPParamItem params;
    // The record's department goes out as it is, even when empty; there is no fallback to the
    // session as in RecordOrSessionDepartment.
    params.SetChildValue("department_id", m_record.GetValue("department_id").str());
    if (m_editNew)
        params.AddChild("is_stoped", "0");
    SendLookup("/api/queryRZAccountSet", tag, params, 50, kQuiet);
}

void CMyDialog::QueryAccountingItems(const char* tag)
{
    CAPPParamItem params;
    params.SetChildValue("department_id", m_record.GetValue("department_id").str());
    SendLookup("/api/queryRZAccountingItem", tag, params, 500, kQuiet);
}

// Sends nothing unless the form's item has a window and the user holds rz_carrier_query. The text
// already in the item, trimmed, narrows the search.
void CMyDialog::QueryCarriers(const char* tag)
{
    const CControlItem* item = FindFormItem(tag);
    if (!LookupItemHasWindow(item) || !HasPermission("rz_carrier_query"))
        return;
    CAPPParamItem params;
    AddWhenSet(params, "name", Trimmed(item));
    params.AddChild("department_id", RecordOrSessionDepartment().str());
    SendLookup("/api/queryRZCarrier", tag, params, 50, kQuiet);
}

void CMyDialog::QueryCities(const char* tag, const CString& departmentId, const CString& name)
{
    CAPPParamItem params;
    params.AddChild("department_id", departmentId.str());
    AddWhenSet(params, "name", name);
    SendLookup("/api/v1/city/query", tag, params, 500, kQuiet);
}

// The form must be on the dialog in any case. The tagged item is taken from the form when it has a
// window there, else from the whole dialog, where it only has to exist.
void CMyDialog::QueryCustomers(const char* tag, const CString& id, const CString& name)
{
    if (m_tableName.IsEmpty() || FindItem(m_tableName) == nullptr)
        return;
    const CControlItem* item = FindFormItem(tag);
    if (!LookupItemHasWindow(item)) {
        item = FindItem(tag);
        if (item == nullptr)
            return;
    }
    CAPPParamItem params;
    // An id of "15" sends id=15; an empty id sends rz_query_type=search instead, so the two never
    // travel together.
    if (IsPositiveIntString(id.str()))
        params.AddChild("id", id.str());
    else
        params.AddChild("rz_query_type", "search");
    AddWhenSet(params, "name", name);
    // The typed name goes too, after the argument's, as the service has always received it.
    if (CString(tag) == "customer_name")
        AddWhenSet(params, "name", item->GetValue());
    params.AddChild("department_id", RecordOrSessionDepartment().str());
    SendLookup("/api/queryRZCustomer", tag, params, 50, kQuiet);
}

// The session's department is used even when the record names another one.
void CMyDialog::QueryDepartments(const char* tag, const CString& state)
{
    CAPPParamItem params;
    params.AddChild("department_id", SessionDepartment().str());
    AddWhenSet(params, "department_state", state);
    SendLookup("/api/queryDepartment", tag, params, 500, kQuiet);
}

// A missing item does not stop this request, it only leaves out the name filter. The item's text
// is sent untrimmed.
void CMyDialog::QueryDepartmentsByType(const char* tag)
{
    const CControlItem* item = m_tableName.IsEmpty() ? FindItem(tag) : FindFormItem(tag);
    CAPPParamItem params;
    params.AddChild("department_id", SessionDepartment().str());
    params.AddChild("department_type", "site");
    if (item != nullptr)
        AddWhenSet(params, "name", item->GetValue());
    SendLookup("/api/queryDepartment", tag, params, 500, kQuiet);
}

void CMyDialog::QueryFeeNames(const char* tag)
{
    if (!LookupItemHasWindow(FindFormItem(tag)))
        return;
    CAPPParamItem params;
    SendLookup("/api/queryFeeName", tag, params, 200, kQuiet);
}

void CMyDialog::QueryRegions(const char* tag, const CString& level, const CString& name)
{
    CAPPParamItem params;
    AddWhenSet(params, "level", level);
    AddWhenSet(params, "name", name);
    SendLookup("/api/queryRegion", tag, params, 50, kQuiet);
}

// Sends nothing while offline, a check the other lookups here do not make themselves.
void CMyDialog::QueryOilCards(const char* tag, const CString& cardType, const CString& state)
{
    if (SessionIsOffline())
        return;
    CAPPParamItem params;
    params.SetChildValue("department_id", m_record.GetValue("department_id").str());
    AddWhenSet(params, "state", state);
    AddWhenSet(params, "oil_card_type", cardType);
    SendLookup("/api/queryOilCard", tag, params, 50, kQuiet);
}

void CMyDialog::QueryOrderFeeItems(const char* tag)
{
    if (!LookupItemHasWindow(FindFormItem(tag)))
        return;
    CAPPParamItem params;
    params.AddChild("department_id", RecordOrSessionDepartment().str());
    // The order_name field may be absent from the form; the empty string used then is dropped by
    // AddWhenSet.
    AddWhenSet(params, "order_name",
               FindFormItem("order_name") ? FindFormItem("order_name")->GetValue() : CString());
    SendLookup("/api/queryOrderFeeItem", tag, params, 50, kQuiet);
}

void CMyDialog::QueryOrderNames(const char* tag)
{
    // A table name whose item is not on the dialog falls back to the search of the whole dialog,
    // unlike in QueryDepartmentsByType.
    const CControlItem* item =
        !m_tableName.IsEmpty() && FindItem(m_tableName) ? FindFormItem(tag) : FindItem(tag);
    if (!LookupItemHasWindow(item))
        return;
    CAPPParamItem params;
    params.AddChild("department_id", RecordOrSessionDepartment().str());
    SendLookup("/api/queryOrderName", tag, params, 50, kQuiet);
}

void CMyDialog::QueryOrderRFees(const CString& orderName, const char* tag)
{
    if (!LookupItemHasWindow(FindFormItem(tag)))
        return;
    CAPPParamItem params;
    AddWhenSet(params, "order_name", orderName);
    SendLookup("/api/queryOrderRFee", tag, params, 200, kQuiet);
}

void CMyDialog::QueryProjects(const char* tag, const CString& customerName)
{
    if (!LookupItemHasWindow(FindFormItem(tag)))
        return;
    CAPPParamItem params;
    params.AddChild("rz_query_type", "project_name");
    params.AddChild("department_id", RecordOrSessionDepartment().str());
    AddWhenSet(params, "customer_name", customerName);
    params.AddChild("is_disabled", "0");
    SendLookup("/api/queryProject", tag, params, 100, kQuiet);
}

// The name is sent even when empty, and without is_disabled, so the request does not exclude
// disabled projects as QueryProjects does.
void CMyDialog::QueryProjectsByName(const CString& projectName, const char* tag)
{
    if (!LookupItemHasWindow(FindFormItem(tag)))
        return;
    CAPPParamItem params;
    params.AddChild("project_name", projectName.str());
    params.AddChild("department_id", RecordOrSessionDepartment().str());
    SendLookup("/api/queryProject", tag, params, 50, kQuiet);
}

void CMyDialog::QuerySalesmen()
{
    const CControlItem* item = FindFormItem("salesman");
    // Only a combo gets the rows; a salesman field of another kind causes no request.
    if (item == nullptr || item->type != ControlKind::Combo)
        return;
    CAPPParamItem params;
    params.SetChildValue("department_id", m_record.GetValue("department_id").str());
    params.AddChild("position", "salesman");
    SendLookup("/api/queryEmployee", "salesman", params, 50, kQuiet);
}

void CMyDialog::QuerySuppliers(const char* tag)
{
    const CControlItem* item = FindFormItem(tag);
    // The window is checked after this fallback, so the rule holds for whichever item was found.
    if (item == nullptr)
        item = FindItem(tag);
    if (!LookupItemHasWindow(item))
        return;
    CAPPParamItem params;
    AddWhenSet(params, "name", Trimmed(item));
    params.AddChild("department_id", RecordOrSessionDepartment().str());
    SendLookup("/api/queryRZSupplier", tag, params, 50, kQuiet);
}

void CMyDialog::QueryUserAccountSets(const char* tag)
{
    CAPPParamItem params;
    params.AddChild("is_stoped", "0");
    params.AddChild("username", DialogEnvironment().GetLoginName().str());
    SendLookup("/api/queryRZUserAccountSet", tag, params, 50, kQuiet);
}

// A null or empty itemName stands for "vehicle_type", which must then be on the form; a given name
// is not checked. ownTypes picks the service path, and only own types carry a department.
void CMyDialog::QueryVehicleTypes(const char* itemName, BOOL ownTypes)
{
    const bool unnamed = itemName == nullptr || *itemName == '\0';
    if (unnamed && FindFormItem("vehicle_type") == nullptr)
        return;
    CAPPParamItem params;
    if (ownTypes)
        params.SetChildValue("department_id", m_record.GetValue("department_id").str());
    SendLookup(ownTypes ? "/api/queryMyVehicleType" : "/api/queryVehicleType",
               unnamed ? "vehicle_type" : itemName, params, 100, kQuiet);
}

void CMyDialog::QueryItemClassify(const char* tag)
{
    CAPPParamItem params;
    SendLookup("/api/queryItemClassify", tag, params, 100, kQuiet);
}

// The caller's own object is changed: department_id is added to it before it is sent.
void CMyDialog::QueryWMSGoodsInventory(CAPPParamItem* params, const char* tag)
{
    if (params == nullptr)
        return;
    params->AddChild("department_id", SessionDepartment().str());
    SendQuery("/api/queryWMSGoodsInventory", tag, params, 0, 50, kQuietOpenDrop);
}

void CMyDialog::QueryWarehouses(const char* tag)
{
    if (!LookupItemHasWindow(FindFormItem(tag)))
        return;
    CAPPParamItem params;
    params.AddChild("department_id", RecordOrSessionDepartment().str());
    SendLookup("/api/queryWarehouse", tag, params, 50, kQuiet);
}

void CMyDialog::SearchWMSLocations(const CString& warehouseId, const CString& warehouseName,
                                   const CString& code, const char* tag)
{
    CAPPParamItem params;
    AddWhenSet(params, "code", code);
    // A location search needs a warehouse; with neither id nor name nothing is sent, even when a
    // code was given.
    if (!AddWarehouseKeys(params, warehouseId, warehouseName))
        return;
    params.AddChild("department_id", SessionDepartment().str());
    SendLookup("/api/searchWMSLocation", tag, params, 50, kQuietOpenDrop);
}

void CMyDialog::QueryWMSZones(const CString& warehouseId, const CString& warehouseName, const CString& zone,
                              const char* tag)
{
    CAPPParamItem params;
    AddWhenSet(params, "zone", zone);
    if (!AddWarehouseKeys(params, warehouseId, warehouseName))
        return;
    params.AddChild("department_id", SessionDepartment().str());
    SendLookup("/api/queryWMSZone", tag, params, 50, kQuietOpenDrop);
}

// Adds each key that is usable and reports whether there was one. Id "8" with name "A" sends both
// keys; an empty id with an empty name adds nothing and returns false, which makes the callers
// stop.
bool CMyDialog::AddWarehouseKeys(CAPPParamItem& params, const CString& warehouseId,
                                 const CString& warehouseName)
{
    bool added = false;
    if (IsPositiveIntString(warehouseId.str())) {
        params.AddChild("warehouse_id", warehouseId.str());
        added = true;
    }
    if (!warehouseName.IsEmpty()) {
        params.AddChild("warehouse_name", warehouseName.str());
        added = true;
    }
    return added;
}
