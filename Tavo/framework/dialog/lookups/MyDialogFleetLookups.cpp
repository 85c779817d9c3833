// The lookups of the transport, fleet and finance forms: contract items, rates, employees, fee
// catalogues and vehicles, each a quiet first page for the item its tag names; and the re-query of
// the one record an editor shows. The service reads the parameters in the order they are added.

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr int kFleetLookupFlags = 1; // quiet, no busy pop-up; the reply goes by the tag
constexpr int kCatalogueRows = 50;
constexpr int kPeopleRows = 100;

CString FleetSessionDepartment()
{
    return DialogEnvironment().HasSession() ? DialogEnvironment().GetCurrentDepartmentId() : CString();
}

void AddIfSet(CAPPParamItem& params, const char* name, const CString& value)
{
    if (!value.IsEmpty())
        params.AddChild(name, value.str());
}

void AddIfPositiveId(CAPPParamItem& params, const char* name, const CString& value)
{
    if (IsPositiveIntString(value.str()))
        params.AddChild(name, value.str());
}

// The contract-item lookups differ only in their path and in the party's field name.
struct ContractItemArgs {
    const CString& itemName;
    const CString& projectName;
    const CString& projectType;
    const CString& partyName;
    const CString& bt;
    const CString& originAddress;
    const CString& destAddress;
    const CString& chargeType;
    const CString& priceType;
    const CString& priceMode;
    const CString& vehicleType;
};

void BuildContractItemParams(CAPPParamItem& params, const ContractItemArgs& args, const char* partyField,
                             const CString& recordDepartment)
{
    params.AddChild("item_name", args.itemName.str());
    params.AddChild("strict", "1");
    params.AddChild("department_id", recordDepartment.str());
    AddIfSet(params, "project_name", args.projectName);
    AddIfSet(params, partyField, args.partyName);
    AddIfSet(params, "b_t", args.bt);
    AddIfSet(params, "origin_address", args.originAddress);
    AddIfSet(params, "dest_address", args.destAddress);
    AddIfSet(params, "project_type", args.projectType);
    AddIfSet(params, "charge_type", args.chargeType);
    AddIfSet(params, "price_type", args.priceType);
    AddIfSet(params, "price_mode", args.priceMode);
    AddIfSet(params, "vehicle_type", args.vehicleType);
}

// The rate owner by id, else by its whole name; false when neither is given.
bool AddRateOwner(CAPPParamItem& params, const char* idField, const CString& ownerId, const char* nameField,
                  const CString& ownerName)
{
    if (IsPositiveIntString(ownerId.str())) {
        params.AddChild(idField, ownerId.str());
        return true;
    }
    if (ownerName.IsEmpty())
        return false;
    params.AddChild(nameField, ownerName.str());
    params.AddChild("strict", "1");
    return true;
}

void AddRoute(CAPPParamItem& params, const CString& originStation, const CString& destStation,
              const CString& originAddress, const CString& destAddress)
{
    AddIfSet(params, "origin_station", originStation);
    AddIfSet(params, "dest_station", destStation);
    AddIfSet(params, "origin_address", originAddress);
    AddIfSet(params, "dest_address", destAddress);
}

} // namespace

void CMyDialog::SendFleetLookup(const char* api, const char* tag, CAPPParamItem& params, int rows)
{
    SendQuery(api, tag, &params, 0, rows, kFleetLookupFlags);
}

void CMyDialog::SendSessionCatalogueLookup(const char* api, const char* tag)
{
    CAPPParamItem params;
    params.AddChild("department_id", FleetSessionDepartment().str());
    SendFleetLookup(api, tag, params, kCatalogueRows);
}

void CMyDialog::QueryCarrierContractItemParams(const char* tag, const CString& itemName,
                                               const CString& projectName, const CString& projectType,
                                               const CString& carrierName, const CString& bt,
                                               const CString& originAddress, const CString& destAddress,
                                               const CString& chargeType, const CString& priceType,
                                               const CString& priceMode, const CString& vehicleType)
{
    CAPPParamItem params;
    BuildContractItemParams(params,
                            {itemName, projectName, projectType, carrierName, bt, originAddress, destAddress,
                             chargeType, priceType, priceMode, vehicleType},
                            "carrier_name", m_record.GetValue("department_id"));
    SendFleetLookup("/api/v1/queryCarrierContractItemParams", tag, params, kCatalogueRows);
}

void CMyDialog::QueryCustomerContractItemParams(const char* tag, const CString& itemName,
                                                const CString& projectName, const CString& projectType,
                                                const CString& customerName, const CString& bt,
                                                const CString& originAddress, const CString& destAddress,
                                                const CString& chargeType, const CString& priceType,
                                                const CString& priceMode, const CString& vehicleType)
{
    CAPPParamItem params;
    BuildContractItemParams(params,
                            {itemName, projectName, projectType, customerName, bt, originAddress, destAddress,
                             chargeType, priceType, priceMode, vehicleType},
                            "customer_name", m_record.GetValue("department_id"));
    SendFleetLookup("/api/v1/queryCustomerContractItemParams", tag, params, kCatalogueRows);
}

void CMyDialog::QueryPartyTMSRate(const char* api, const char* tag, const char* idField,
                                  const CString& ownerId, const char* nameField, const CString& ownerName,
                                  const CString& originStation, const CString& destStation,
                                  const CString& originAddress, const CString& destAddress)
{
    CAPPParamItem params;
    if (!AddRateOwner(params, idField, ownerId, nameField, ownerName))
        return;
    AddRoute(params, originStation, destStation, originAddress, destAddress);
    params.AddChild("is_disabled", "0");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    SendFleetLookup(api, tag, params, kCatalogueRows);
}

void CMyDialog::QueryCustomerTMSRate(const char* tag, const CString& customerId, const CString& customerName,
                                     const CString& originStation, const CString& destStation,
                                     const CString& originAddress, const CString& destAddress)
{
    QueryPartyTMSRate("/api/queryCustomerTMSRate", tag, "customer_id", customerId, "customer_name",
                      customerName, originStation, destStation, originAddress, destAddress);
}

void CMyDialog::QuerySupplierTMSRate(const char* tag, const CString& supplierId, const CString& supplierName,
                                     const CString& originStation, const CString& destStation,
                                     const CString& originAddress, const CString& destAddress)
{
    QueryPartyTMSRate("/api/querySupplierTMSRate", tag, "supplier_id", supplierId, "supplier_name",
                      supplierName, originStation, destStation, originAddress, destAddress);
}

void CMyDialog::QueryProjectTMSRate(const char* tag, const CString& projectId, const CString& originStation,
                                    const CString& destStation, const CString& originAddress,
                                    const CString& destAddress)
{
    CAPPParamItem params;
    params.AddChild("project_id", projectId.str());
    params.AddChild("is_disabled", "0");
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    AddRoute(params, originStation, destStation, originAddress, destAddress);
    SendFleetLookup("/api/queryProjectTMSRate", tag, params, kCatalogueRows);
}

void CMyDialog::QueryDrivers(const CString& position, const char* tag)
{
    // Offline there is no service to ask, and the local store keeps no employees.
    if (SessionIsOffline())
        return;
    CAPPParamItem params;
    params.AddChild("job", "driver");
    AddIfSet(params, "position", position);
    params.SetChildValue("department_id", m_record.GetValue("department_id").str());
    SendFleetLookup("/api/queryEmployee", tag, params, kPeopleRows);
}

void CMyDialog::QueryEmployeesByPosition(const CString& position, const char* tag, bool withAccount)
{
    if (SessionIsOffline())
        return;
    CAPPParamItem params;
    AddIfSet(params, "position", position);
    if (withAccount)
        params.AddChild("rz_query_type", "account");
    params.SetChildValue("department_id", m_record.GetValue("department_id").str());
    SendFleetLookup("/api/queryEmployee", tag, params, kPeopleRows);
}

void CMyDialog::QueryFeeItems(const char* tag, const CString& expenseType, const CString& expenseTypeId)
{
    CAPPParamItem params;
    params.AddChild("department_id", FleetSessionDepartment().str());
    AddIfSet(params, "expense_type", expenseType);
    AddIfPositiveId(params, "expense_type_id", expenseTypeId);
    SendFleetLookup("/api/queryFeeItem", tag, params, kCatalogueRows);
}

void CMyDialog::QueryFeeNamesByType(const char* tag, const CString& feeType, const CString& feeGroup)
{
    CAPPParamItem params;
    AddIfSet(params, "fee_type", feeType);
    AddIfPositiveId(params, "fee_group", feeGroup);
    SendFleetLookup("/api/queryFeeName", tag, params, kCatalogueRows);
}

void CMyDialog::QueryFeeTypes(const char* tag)
{
    SendSessionCatalogueLookup("/api/queryFeeType", tag);
}

void CMyDialog::QueryVehicles(const char* tag, const CString& vehicleBusinessType, const CString& isTrailer,
                              const CString& company)
{
    CAPPParamItem params;
    AddIfSet(params, "vehicle_business_type", vehicleBusinessType);
    AddIfSet(params, "is_trailer", isTrailer);
    AddIfSet(params, "company", company);
    params.AddChild("rz_query_type", "driver");
    params.SetChildValue("department_id", m_record.GetValue("department_id").str());
    SendFleetLookup("/api/queryVehicle", tag, params, kPeopleRows);
}

void CMyDialog::QueryVehicleDrivers(const CString& vehicleBusinessType, const char* tag)
{
    CAPPParamItem params;
    AddIfSet(params, "vehicle_business_type", vehicleBusinessType);
    params.SetChildValue("department_id", m_record.GetValue("department_id").str());
    SendFleetLookup("/api/queryVehicleDriver", tag, params, kPeopleRows);
}

void CMyDialog::QueryVehicleBrands(const char* tag)
{
    SendSessionCatalogueLookup("/api/v1/VehicleBrand/query", tag);
}

void CMyDialog::QueryVehicleModels(const char* tag, const CString& brandId)
{
    CAPPParamItem params;
    AddIfPositiveId(params, "brand_id", brandId);
    params.AddChild("department_id", FleetSessionDepartment().str());
    SendFleetLookup("/api/v1/VehicleModel/query", tag, params, kCatalogueRows);
}

void CMyDialog::QueryVehicleMaintenanceClassify(const char* tag)
{
    SendSessionCatalogueLookup("/api/v1/VehicleMaintenanceClassify/query", tag);
}

void CMyDialog::QueryVehicleMaintenanceItems(const char* tag)
{
    SendSessionCatalogueLookup("/api/v1/VehicleMaintenanceItem/query", tag);
}

void CMyDialog::QueryVehicleParts(const char* tag, const CString& classifyId, const CString& classifyName)
{
    CAPPParamItem params;
    params.AddChild("department_id", FleetSessionDepartment().str());
    AddIfPositiveId(params, "classify_id", classifyId);
    AddIfSet(params, "classify_name", classifyName);
    SendFleetLookup("/api/v1/VehicleParts/query", tag, params, kCatalogueRows);
}

void CMyDialog::QueryVehiclePartsClassify(const char* tag)
{
    SendSessionCatalogueLookup("/api/v1/VehiclePartsClassify/query", tag);
}

void CMyDialog::ReloadRecord(const CString& queryType)
{
    const CString id = m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()) || m_apiPaths[kPathMainQuery].IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild("id", id.str());
    AddIfSet(params, "rz_query_type", queryType);
    for (const char* field : {"department_id", "shipping_order_state_id", "site_id"})
        AddIfPositiveId(params, field, m_record.GetValue(field));
    // The reply's single row goes to the record form, which bears the table's name.
    m_recordReplyDue = true;
    const bool local = KeepsRecordsLocally();
    if (SendQuery(m_apiPaths[kPathMainQuery], m_tableName, &params, 0, 1, kFleetLookupFlags) == 0 && !local &&
        GetSafeHwnd() != nullptr) {
        // The form stands empty until its record comes: it says that it waits.
        m_recordQueryOut = true;
        ShowQueryingPopup();
    }
}
