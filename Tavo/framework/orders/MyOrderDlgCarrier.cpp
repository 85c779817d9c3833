// The partners of an entry form filled from a picked carrier, supplier or contract carrier: their
// phone, contact and address, the bank account or the driver and payee; and the goods-holder
// lookup that brings the quotation and fee goods of a goods name.

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"

namespace
{

// Statements whose carrier is a driver: a carrier pick fills the driver and payee fields.
bool IsDriverStatementTable(const CString& table)
{
    return table == "RZ_DRAYAGE_ORDER_STATEMENT" || table == "RZ_DRAYAGE_STATEMENT" ||
           table == "RZ_TRANSPORT_ORDER_STATEMENT";
}

// Phone, contact and address fields of a partner, with the record fields they take.
struct PartnerFields {
    const char* itemName;
    const char* fields[3];  // the form's phone, contact, address
    const char* sources[3]; // the record's
};

const PartnerFields kCarrierFields = {"carrier_name",
                                      {"carrier_phone", "carrier_contact", "carrier_address"},
                                      {"carrier_phone", "carrier_contact", "address"}};
const PartnerFields kContractCarrierFields = {"c_carrier_name",
                                              {"c_carrier_phone", "c_carrier_contact", "c_carrier_address"},
                                              {"carrier_phone", "carrier_contact", "address"}};
// Suppliers of transports and of supplier statements keep their own phone and contact; on every
// other form a supplier is a carrier record.
const PartnerFields kSupplierFields = {"supplier",
                                       {"supplier_phone", "supplier_contact", "supplier_address"},
                                       {"supplier_phone", "supplier_contact", "address"}};
const PartnerFields kCarrierAsSupplierFields = {"supplier",
                                                {"supplier_phone", "supplier_contact", "supplier_address"},
                                                {"carrier_phone", "carrier_contact", "address"}};

constexpr int kContractCarrierRows = 50;

void AddIfNotEmpty(CAPPParamItem& params, const char* name, const CString& value)
{
    if (!value.IsEmpty())
        params.AddChild(name, value.str());
}

} // namespace

void CMyOrderDlg::FillCarrierDetails(CControlItem* item)
{
    if (item == nullptr || item->window == nullptr || FindTableContainer(item->name) == nullptr)
        return;
    const CRZTable* record = item_windows::GetSelectedRecord(*item);
    const auto field = [record](const char* name) {
        return record != nullptr ? record->GetValue(name) : CString();
    };
    const CString& name = item->name;
    const PartnerFields* partner = nullptr;
    if (name == "carrier_name" && m_editNew) {
        partner = &kCarrierFields;
    } else if (name == "supplier" && m_editNew) {
        const bool ownFields = m_tableName == "RZ_TRANSPORT" || m_tableName == "RZ_SUPPLIER_STATEMENT";
        partner = ownFields ? &kSupplierFields : &kCarrierAsSupplierFields;
    } else if (name == "c_carrier_name" && (m_editNew || m_editModify)) {
        partner = &kContractCarrierFields;
    }
    if (partner != nullptr) {
        for (int i = 0; i < 3; ++i)
            SetItemValue(m_tableName, partner->fields[i], field(partner->sources[i]));
    }

    if (name == "carrier_name") {
        if (IsDriverStatementTable(m_tableName)) {
            FillDriverFields(record, FALSE, FALSE);
            return;
        }
        if (record == nullptr)
            return;
        // A new record takes the carrier's account as it is; a stored one keeps what the
        // carrier's record leaves empty.
        const struct {
            const char* item;
            const char* source;
        } bank[] = {{"bk_name", "bank_name"}, {"bk_number", "bank_number"}, {"bk_account", "bank_account"}};
        for (const auto& entry : bank) {
            CControlItem* target = FindItemIn(m_tableName, entry.item);
            const CString value = record->GetValue(entry.source);
            if (target != nullptr && (!value.IsEmpty() || m_editNew))
                target->SetValue(value);
        }
        return;
    }

    if (name == "supplier" && m_tableName == "RZ_3PL_ORDER" && (m_editNew || m_editModify) &&
        FindItemIn(m_tableName, "carrier_name") != nullptr) {
        // The contract carriers of the project that this supplier may carry for.
        CAPPParamItem params;
        for (const char* key : {"project_name", "project_type", "supplier"})
            AddIfNotEmpty(params, key, GetItemValue(m_tableName, key));
        if (!params.children.empty())
            (void)SendQuery("/api/queryCarrierContractCarrier", "carrier_name", &params, 0,
                            kContractCarrierRows, kFlagQuiet);
    }
}

void CMyOrderDlg::FillDriverFields(const CRZTable* record, BOOL withName, BOOL onlyEmpty)
{
    const struct {
        const char* item;
        const char* source;
    } fields[] = {{"driver_name", "driver_name"},
                  {"driver_idnumber", "idnumber"},
                  {"driver_phone", "driver_phone"},
                  {"driver_mobile", "driver_mobile"},
                  {"driver_address", "driver_address"},
                  {"driving_license", "driving_license"},
                  {"dr_bank", "dr_bank"},
                  {"dr_bk_number", "dr_bk_number"},
                  {"dr_bk_account", "dr_bk_account"},
                  {"vehicle_number", "vehicle_number"},
                  {"trailer_number", "trailer_number"},
                  {"vehicle_type", "vehicle_type"}};
    for (const auto& field : fields) {
        if (!withName && CString(field.item) == "driver_name")
            continue;
        CControlItem* item = FindItemIn(m_tableName, field.item);
        if (item == nullptr || (onlyEmpty && !item->GetValue().IsEmpty()))
            continue;
        item->SetValue(record != nullptr ? record->GetValue(field.source) : CString());
    }
}

void CMyOrderDlg::QueryGoodsHolder(const CString& goodsName)
{
    if (!m_editNew || !DialogEnvironment().GetOrderFormOptions().useMeter ||
        FindItem("goods_holder") == nullptr)
        return;
    const CString origin = GetItemValue(m_tableName, "origin_station");
    const CString destination = GetItemValue(m_tableName, "dest_station");
    const CString consignee = GetItemValue(m_tableName, "consignee_address");
    const CString consignor = GetItemValue(m_tableName, "consignor_name");
    if (origin.IsEmpty() || destination.IsEmpty() || consignor.IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild("origin_station", origin.str());
    params.AddChild("dest_station", destination.str());
    AddIfNotEmpty(params, "consignee_address", consignee);
    params.AddChild("consignor_name", consignor.str());
    params.AddChild("company_id", DialogEnvironment().GetCompanyId().str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("goods_name", goodsName.str());
    params.AddChild("rz_query_type", "quotation|fee");
    params.AddChild("strict", "1");
    (void)SendQuery("/api/queryRZSOrderGoodsList", "goods_holder", &params, 0, 1, kFlagQuiet);
}
