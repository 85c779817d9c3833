#pragma once
// The master and finance schema: constants, cash, cities and clean-up; customers with their
// address books, contracts, goods names, interfaces and bills; carriers with their contracts,
// interfaces and quotations; drayage orders with their views and statements; distribution fees,
// quotations and statements; 3PL orders; damages, department privileges, regions, station
// addresses and dispatches; account sets, accounting items and approvals. The registration
// order names these; the steps that need code are members of CTableContainer (the drayage order
// with its write-off groups, the locked distribution-fee tables, the loops of the day summary
// and of the quotation import, the distribution-fee layout and the fee-name columns of the
// customer bills).

struct TableSpec;
struct UITableRecipe;

// Cash, cities, clean-up and the constants.
extern const TableSpec kCashAccountTable;
extern const TableSpec kCashTable;
extern const TableSpec kRzCityTable;
extern const TableSpec kCleanupTable;
extern const TableSpec kConstantTable;
extern const UITableRecipe kCashAccountUITable;
extern const UITableRecipe kCashUITable;
extern const UITableRecipe kCashShippingOrderUITable;
extern const UITableRecipe kConstantUITable;

// Customers, their address books, contracts, goods names and interfaces.
extern const TableSpec kCustomerTable;
extern const UITableRecipe kCustomerUITable;
extern const TableSpec kCustomerConsigneeAddressTable;
extern const TableSpec kCustomerConsigneeContactTable;
extern const TableSpec kCustomerConsigneeNameTable;
extern const TableSpec kCustomerConsigneePhoneTable;
extern const TableSpec kCustomerConsignorAddressTable;
extern const TableSpec kCustomerConsignorContactTable;
extern const TableSpec kCustomerConsignorNameTable;
extern const TableSpec kCustomerConsignorPhoneTable;
extern const UITableRecipe kCustomerConsigneeAddressUITable;
extern const UITableRecipe kCustomerConsigneeContactUITable;
extern const UITableRecipe kCustomerConsigneeNameUITable;
extern const UITableRecipe kCustomerConsigneePhoneUITable;
extern const UITableRecipe kCustomerConsignorAddressUITable;
extern const UITableRecipe kCustomerConsignorContactUITable;
extern const UITableRecipe kCustomerConsignorNameUITable;
extern const UITableRecipe kCustomerConsignorPhoneUITable;
extern const TableSpec kCustomerContractTable;
extern const TableSpec kCustomerContractItemTable;
extern const TableSpec kCustomerGoodsNameTable;
extern const TableSpec kCustomerIfTable;
extern const UITableRecipe kCustomerContractUITable;
extern const UITableRecipe kCustomerContractItemUITable;
extern const UITableRecipe kCustomerGoodsNameUITable;
extern const UITableRecipe kCustomerIfUITable;

// Customer bills; the order and goods detail layouts are members (fee-name columns).
extern const TableSpec kCustomerBillTable;
extern const UITableRecipe kCustomerBillUITable;
extern const UITableRecipe kCustomerBillFeeUITable;

// Carriers, their contracts, interfaces and quotations.
extern const TableSpec kCarrierTable;
extern const UITableRecipe kCarrierUITable;
extern const TableSpec kCarrierContractTable;
extern const TableSpec kCarrierContractItemTable;
extern const UITableRecipe kCarrierContractUITable;
extern const UITableRecipe kCarrierContractItemUITable;
extern const TableSpec kCarrierIfTable;
extern const TableSpec kCarrierQuotationTable;
extern const TableSpec kCarrierQuotationRangeTable;
extern const UITableRecipe kCarrierIfUITable;
extern const UITableRecipe kCarrierQuotationRangeUITable;

// Drayage orders, their views and statements, and the driver fees.
extern const UITableRecipe kDrayageOrderUITable;
extern const UITableRecipe kDrayageOrderUnpayUITable;
extern const UITableRecipe kDrayagePayableUITable;
extern const TableSpec kDrayageOrderStatementTable;
extern const UITableRecipe kDrayageOrderGoodsListUITable;
extern const UITableRecipe kDrayageOrderPayableUITable;
extern const UITableRecipe kDrayageOrderRelateGoodsUITable;
extern const UITableRecipe kDrayageOrderStatementItemUITable;
extern const UITableRecipe kDrayageOrderStatementUITable;
extern const TableSpec kDrayageStatementTable;
extern const TableSpec kDriverFeeTable;
extern const UITableRecipe kDrayageStatementUITable;
extern const UITableRecipe kDrayageUnpayUITable;

// Distribution fees, quotations and statements. The two fee tables register under the lock.
extern const TableSpec kDistributionFeeTable;
extern const TableSpec kDistributionFeeSimpleTable;
extern const UITableRecipe kDistributionInfoUITable;
extern const UITableRecipe kDistributionFeeInfoUITable;
extern const TableSpec kDistributionQuotationTable;
extern const TableSpec kDistributionQuotationRangeTable;
extern const TableSpec kDistributionStatementTable;
extern const UITableRecipe kDistributionQuotationUITable;
extern const UITableRecipe kDistributionQuotationRangeUITable;
extern const UITableRecipe kDistributionStatementUITable;
extern const UITableRecipe kDistributionStatementItemUITable;

// 3PL orders.
extern const TableSpec kThirdPartyOrderTable;
extern const UITableRecipe kThirdPartyOrderUITable;

// Damages, department privileges, regions, station addresses and dispatches.
extern const TableSpec kDamagedTable;
extern const TableSpec kDepartmentPrivilegeTable;
extern const TableSpec kDestRegionTable;
extern const TableSpec kDestStationAddressTable;
extern const TableSpec kRzDispatchTable;
extern const UITableRecipe kDamagedUITable;
extern const UITableRecipe kDepartmentPrivilegeUITable;
extern const UITableRecipe kDestRegionUITable;

// Account sets, accounting items and approvals.
extern const TableSpec kAccountSetTable;
extern const TableSpec kAccountingItemTable;
extern const TableSpec kApprovalTable;
extern const TableSpec kApproveAuthTable;
extern const TableSpec kApproveListTable;
extern const UITableRecipe kAccountingItemUITable;
extern const UITableRecipe kApprovalUITable;
extern const UITableRecipe kApproveAuthUITable;
extern const UITableRecipe kApproveListUITable;
