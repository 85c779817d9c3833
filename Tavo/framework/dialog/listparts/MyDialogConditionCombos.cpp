// The name combos of a list page's query bar: each asks the server for the names that occur in
// the page's documents within the bar's period and department, so that only names that can
// match are offered. Also the statement period of the statement dialogs as query dates.

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/SharedLookups.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

namespace
{

// Paths of the page's name lookups in its table of API paths.
constexpr int kCustomerPath = 27;
constexpr int kCarrierPath = 28;
constexpr int kSupplierPath = 29;
constexpr int kDriverPath = 30;
constexpr int kVehiclePath = 31;
constexpr int kClaimantPath = 32;
// Consignor names are the longest lists.
constexpr int kConsignorRows = 500;
constexpr int kNameRows = 200;

} // namespace

CControlItem* CMyDialog::FindConditionCombo(const char* itemName) const
{
    CControlItem* item = FindItemIn(m_queryContainerName, itemName);
    return item != nullptr && item->type == ControlKind::Combo ? item : nullptr;
}

void CMyDialog::SendConditionLookup(const CString& path, const CString& tag, int rows, const char* extraName,
                                    const CString& extraValue, bool replaceExtra)
{
    CAPPParamItem params;
    if (const CString timeType = GetItemValue(m_queryContainerName, "time_type"); !timeType.IsEmpty())
        params.AddChild("time_type", timeType.str());
    // A bar without a complete period still asks, for every name.
    (void)AddDateConditions(&params, m_queryContainerName);
    AddDepartmentParam(&params);
    if (extraName != nullptr) {
        if (replaceExtra)
            params.SetChildValue(extraName, extraValue.str());
        else
            params.AddChild(extraName, extraValue.str());
    }
    // The tabs of one page ask alike as they open: one request serves them all.
    (void)SendSharedLookup(*this, path, tag, &params, rows, kFlagQuiet);
}

void CMyDialog::QueryConsignorNameCondition()
{
    if (FindConditionCombo("consignor_name") == nullptr)
        return;
    const char* table = m_tableName.IsEmpty() ? nullptr : "table_name";
    SendConditionLookup("/api/queryConsignorName", "consignor_name", kConsignorRows, table, m_tableName,
                        false);
}

void CMyDialog::QueryCustomerNameCondition()
{
    if (m_apiPaths[kCustomerPath].IsEmpty() || FindConditionCombo("customer_name") == nullptr)
        return;
    SendConditionLookup(m_apiPaths[kCustomerPath], "customer_name", kNameRows, "is_virtual", "0", true);
}

void CMyDialog::QueryCarrierNameCondition()
{
    if (m_apiPaths[kCarrierPath].IsEmpty() || FindConditionCombo("carrier_name") == nullptr)
        return;
    SendConditionLookup(m_apiPaths[kCarrierPath], "carrier_name", kNameRows, nullptr, CString(), false);
}

void CMyDialog::QuerySupplierNameCondition()
{
    if (m_apiPaths[kSupplierPath].IsEmpty())
        return;
    // "supplier_name" only stands in for a bar that has no "supplier" item at all.
    const CControlItem* item = FindItemIn(m_queryContainerName, "supplier");
    if (item == nullptr)
        item = FindItemIn(m_queryContainerName, "supplier_name");
    if (item == nullptr || item->type != ControlKind::Combo)
        return;
    SendConditionLookup(m_apiPaths[kSupplierPath], item->name, kNameRows, nullptr, CString(), false);
}

void CMyDialog::QueryDriverNameCondition()
{
    if (m_apiPaths[kDriverPath].IsEmpty() || FindConditionCombo("driver_name") == nullptr)
        return;
    SendConditionLookup(m_apiPaths[kDriverPath], "driver_name", kNameRows, nullptr, CString(), false);
}

void CMyDialog::QueryVehicleNumberCondition()
{
    if (m_apiPaths[kVehiclePath].IsEmpty() || FindConditionCombo("vehicle_number") == nullptr)
        return;
    SendConditionLookup(m_apiPaths[kVehiclePath], "vehicle_number", kNameRows, nullptr, CString(), false);
}

void CMyDialog::QueryClaimantCondition(const char* tag)
{
    if (m_apiPaths[kClaimantPath].IsEmpty())
        return;
    CString target = tag != nullptr ? tag : "";
    if (target.IsEmpty()) {
        if (FindConditionCombo("claimant") == nullptr)
            return;
        target = "claimant";
    }
    SendConditionLookup(m_apiPaths[kClaimantPath], target, kNameRows, nullptr, CString(), false);
}

void CMyDialog::AddDepartmentParam(CAPPParamItem* params)
{
    if (params == nullptr)
        return;
    CString department;
    if (!m_queryContainerName.IsEmpty())
        department = GetItemValue(m_queryContainerName, "department_id");
    if (department.IsEmpty())
        department = SessionValue(&CDialogEnvironment::GetCurrentDepartmentId);
    params->SetChildValue("department_id", department.str());
}

bool CMyDialog::AddStatementDateParams(CAPPParamItem* params)
{
    const CString start = GetItemValue(m_tableName, "statement_start_date");
    const CString stop = GetItemValue(m_tableName, "statement_date");
    if (start.IsEmpty() || stop.IsEmpty())
        return true;
    if (CompareDateStrings(start.str(), stop.str()) != 0)
        return false;
    if (params != nullptr) {
        // Appended as the statement pages have always sent them, even after the bar's dates.
        params->AddChild("rz_start_date", start.str());
        params->AddChild("rz_stop_date", stop.str());
    }
    return true;
}

void CMyDialog::ReloadConditionCombos(CControlItem* item)
{
    const CControlItem* bar = item != nullptr ? item->parent : nullptr;
    if (bar == nullptr)
        return;
    const auto holds = [bar](const char* name) { return bar->FindItemSz(name) != nullptr; };
    // One party list per bar: the first of these that the bar holds.
    if (holds("consignor_name"))
        QueryConsignorNameCondition();
    else if (holds("customer_name"))
        QueryCustomerNameCondition();
    else if (holds("carrier_name"))
        QueryCarrierNameCondition();
    else if (holds("supplier") || holds("supplier_name"))
        QuerySupplierNameCondition();
    if (holds("driver_name"))
        QueryDriverNameCondition();
    if (holds("vehicle_number"))
        QueryVehicleNumberCondition();
    if (holds("claimant"))
        QueryClaimantCondition("claimant");
}
