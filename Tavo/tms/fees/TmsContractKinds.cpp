/*
 * Holds four contract kinds as constant records and hands them out by reference, so that shared
 * contract code can read names and paths from a kind instead of branching on it. Each accessor
 * returns one fixed kind, while FindTmsContractKind goes from a table name to one of the two TMS
 * kinds. The records live for the whole run, so callers may keep the references and pointers.
 */
#include "Tavo/tms/fees/TmsContractKinds.h"

#include <cstring>
#include <initializer_list>

namespace
{

// The values are matched to the fields of TmsContractKind by position. Nearly all are plain
// strings, so two swapped lines still compile: a field added to the struct needs its value at the
// same place in all four records.
constexpr TmsContractKind kTmsCustomerContract{
    "TMS_CUSTOMER_CONTRACT",
    "TMS_CUSTOMER_CONTRACT_ITEM",
    "客户合同信息",
    "/api/v1/queryCustomerContract",
    "/api/v1/insertCustomerContract",
    "/api/v1/updateCustomerContract",
    "/api/v1/deleteCustomerContract",
    "/api/v1/invalidCustomerContract",
    "/api/v1/queryCustomerContractItem",
    "/api/v1/insertCustomerContractItem",
    "/api/v1/updateCustomerContractItem",
    "tms_customer_contract_item",
    "tms_customer_contract_item",
    "ui_table_tms_customer_contract",
    "ui_table_tms_customer_contract_item",
    "tms_customer_contract",
    "tms_customer_contract",
    "customer_name",
    "ui_tms_customer_contract_mg_table",
    "客户合同：",
    "/pub/tms_customer_contract_mg",
    "ui_tms_customer_contract_item_mg_table",
    "客户合同明细：",
    "/pub/customer_contract_item_mg",
    "CustomerContract",
    "/api/v1/",
    nullptr,
    nullptr,
};

// The item grid is named carrier_contract_item, as in kCarrierContract, so that grid name alone
// does not tell the two carrier kinds apart. The import kind does differ:
// tms_carrier_contract_item here.
constexpr TmsContractKind kTmsCarrierContract{
    "TMS_CARRIER_CONTRACT",
    "TMS_CARRIER_CONTRACT_ITEM",
    "承运商合同信息",
    "/api/v1/queryCarrierContract",
    "/api/v1/insertCarrierContract",
    "/api/v1/updateCarrierContract",
    "/api/v1/deleteCarrierContract",
    "/api/v1/invalidCarrierContract",
    "/api/v1/queryCarrierContractItem",
    "/api/v1/insertCarrierContractItem",
    "/api/v1/updateCarrierContractItem",
    "carrier_contract_item",
    "tms_carrier_contract_item",
    "ui_table_tms_carrier_contract",
    "ui_table_tms_carrier_contract_item",
    "tms_carrier_contract",
    "tms_carrier_contract",
    "supplier",
    "ui_tms_carrier_contract_mg_table",
    "供应商合同：",
    "/pub/carrier_contract_mg",
    "ui_tms_carrier_contract_item_mg_table",
    "供应商合同明细：",
    "/pub/tms_carrier_contract_item_mg",
    "CarrierContract",
    "/api/v1/",
    nullptr,
    nullptr,
};

// Prefix, action and noun join to a path: "/api/" + "invalid" + "CustomerContract" gives the
// invalidPath above them. The party code field is set, but the restore path is null, so readers
// must test the two separately.
constexpr TmsContractKind kCustomerContract{
    "RZ_CUSTOMER_CONTRACT",
    "RZ_CUSTOMER_CONTRACT_ITEM",
    "客户合同信息",
    "/api/queryCustomerContract",
    "/api/insertCustomerContract",
    "/api/updateCustomerContract",
    "/api/deleteCustomerContract",
    "/api/invalidCustomerContract",
    "/api/queryCustomerContractItem",
    "/api/insertCustomerContractItem",
    "/api/updateCustomerContractItem",
    "customer_contract_item",
    "customer_contract_item",
    "ui_table_rz_customer_contract",
    "ui_table_rz_customer_contract_item",
    "customer_contract",
    "customer_contract",
    "customer_name",
    "ui_rz_customer_contract_mg_table",
    "客户合同：",
    "/pub/customer_contract_mg",
    "ui_rz_customer_contract_item_mg_table",
    "客户合同明细：",
    "/pub/customer_contract_item_mg",
    "CustomerContract",
    "/api/",
    "customer_code",
    nullptr,
};

// The one kind of the four with a restore path.
constexpr TmsContractKind kCarrierContract{
    "RZ_CARRIER_CONTRACT",
    "RZ_CARRIER_CONTRACT_ITEM",
    "承运商合同信息",
    "/api/queryCarrierContract",
    "/api/insertCarrierContract",
    "/api/updateCarrierContract",
    "/api/deleteCarrierContract",
    "/api/invalidCarrierContract",
    "/api/queryCarrierContractItem",
    "/api/insertCarrierContractItem",
    "/api/updateCarrierContractItem",
    "carrier_contract_item",
    "carrier_contract_item",
    "ui_table_rz_carrier_contract",
    "ui_table_rz_carrier_contract_item",
    "carrier_contract",
    "carrier_contract",
    "carrier_name",
    "ui_rz_carrier_contract_mg_table",
    "承运商合同：",
    "/pub/carrier_contract_mg",
    "ui_rz_carrier_contract_item_mg_table",
    "承运商合同明细：",
    "/pub/carrier_contract_item_mg",
    "CarrierContract",
    "/api/",
    "carrier_code",
    "/api/uninvalidCarrierContract",
};

} // namespace

const TmsContractKind& TmsCustomerContractKind()
{
    return kTmsCustomerContract;
}

const TmsContractKind& TmsCarrierContractKind()
{
    return kTmsCarrierContract;
}

const TmsContractKind& CustomerContractKind()
{
    return kCustomerContract;
}

const TmsContractKind& CarrierContractKind()
{
    return kCarrierContract;
}

// The comparison is exact, case included. "TMS_CARRIER_CONTRACT_ITEM" fails both tests of the
// customer kind and matches the carrier kind's item table; "RZ_CARRIER_CONTRACT" gives null, as
// the master-data kinds are not searched.
const TmsContractKind* FindTmsContractKind(const char* table)
{
    if (table == nullptr)
        return nullptr;
    for (const TmsContractKind* kind : {&kTmsCustomerContract, &kTmsCarrierContract}) {
        if (std::strcmp(table, kind->table) == 0 || std::strcmp(table, kind->itemTable) == 0)
            return kind;
    }
    return nullptr;
}
