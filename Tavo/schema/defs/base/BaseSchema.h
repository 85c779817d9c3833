#pragma once
// The base table schema: fees, fleet dispatch orders and their notes, customer orders with
// their charges, expenses and statements, receivable and payable fee lines, departments,
// employees, accounts, the company, the journal, expense claims, invoices, cash hand-overs,
// fleet tables, projects, oil prices and customer quotations; order interfaces, exceptions,
// lines, templates, settlement items, cities, customer sites, reports, containers, goods
// transactions, insurance and shipments. The registration order names
// these; the steps that need code are members of CTableContainer (DefineFleetDispatchUI,
// DefineOrder, DefineOrderStatementUI, DefineQuotationTemp).

struct TableSpec;
struct UITableRecipe;

// Fee names and fee types.
extern const TableSpec kFeeNameTable;
extern const TableSpec kFeeItemTable;
extern const UITableRecipe kFeeNameUITable;
extern const UITableRecipe kFeeItemUITable;

// Fleet dispatch orders, their board notes and driver certifications.
extern const TableSpec kDispatchTable;
extern const TableSpec kDispatchNoteTable;
extern const TableSpec kDriverCertifyTable;
extern const UITableRecipe kDispatchNoteUITable;
extern const UITableRecipe kDriverCertifyUITable;

// Customer orders, their charges, expenses and statements.
extern const TableSpec kOrderFeeTable;
extern const TableSpec kOrderExpenseTable;
extern const TableSpec kOrderStatementTable;
extern const UITableRecipe kOrderUITable;
extern const UITableRecipe kOrderProfitUITable;
extern const UITableRecipe kOrderExpenseUITable;
extern const UITableRecipe kOrderExpenseSingleUITable;
extern const UITableRecipe kOrderStatementItemUITable;

// Receivable charges and payable fee lines.
extern const TableSpec kChargeListTable;
extern const TableSpec kExpenseListTable;
extern const UITableRecipe kChargeListUITable;
extern const UITableRecipe kExpenseListUITable;

// Departments, employees, accounts, the company and its bills.
extern const TableSpec kDepartmentTable;
extern const TableSpec kEmployeeTable;
extern const TableSpec kAccountTable;
extern const TableSpec kCompanyTable;
extern const TableSpec kBillTable;
extern const UITableRecipe kDepartmentUITable;
extern const UITableRecipe kEmployeeUITable;
extern const UITableRecipe kAccountUITable;

// The journal and expense claims.
extern const TableSpec kJournalTable;
extern const TableSpec kExpenseTypeTable;
extern const TableSpec kExpenseTable;
extern const TableSpec kExpenseItemTable;
extern const UITableRecipe kJournalUITable;
extern const UITableRecipe kExpenseTypeUITable;
extern const UITableRecipe kExpenseUITable;
extern const UITableRecipe kExpenseItemUITable;
// The other fees booked against documents.
extern const UITableRecipe kOtherFeeUITable;

// Invoices, cash hand-overs and cash hand-over sheets.
extern const TableSpec kInvoiceTable;
extern const TableSpec kHandOverTable;
extern const TableSpec kHandoverSheetTable;
extern const UITableRecipe kInvoiceUITable;
extern const UITableRecipe kHandOverOrderUITable;
extern const UITableRecipe kHandoverSheetUITable;

// Fleet expense claims, accidents, equipment, fleets, operation costs and refuelling.
extern const TableSpec kDispatchExpenseTable;
extern const TableSpec kAccidentTable;
extern const TableSpec kEquipmentTable;
extern const TableSpec kFleetTable;
extern const TableSpec kFleetOperationTable;
extern const TableSpec kFuelListTable;
extern const UITableRecipe kDispatchExpenseUITable;
extern const UITableRecipe kAccidentUITable;
extern const UITableRecipe kFleetOperationUITable;
extern const UITableRecipe kFuelListUITable;

// Projects, oil prices and customer quotations.
extern const TableSpec kProjectTable;
extern const TableSpec kProjectRelateUserTable;
extern const TableSpec kProjectRelateSupplierTable;
extern const TableSpec kOilPriceTable;
extern const TableSpec kOilLinkTable;
extern const TableSpec kQuotationTable;
extern const TableSpec kQuotationRangeTable;
extern const UITableRecipe kOilPriceUITable;

// Order interfaces, exceptions, fee sharing, lines, location devices, list layouts kept as
// tables, and the service's goods and package name lists.
extern const TableSpec kOrderIfTable;
extern const TableSpec kExceptionTable;
extern const TableSpec kFeeShareTypeTable;
extern const TableSpec kRzLineTable;
extern const TableSpec kLocationDeviceTable;
extern const TableSpec kLoadingPointTable;
extern const TableSpec kLeaveTable;
extern const TableSpec kGoodsNameTable;
extern const TableSpec kPackageNameTable;
extern const UITableRecipe kOrderIfUITable;
extern const UITableRecipe kExceptionUITable;
extern const UITableRecipe kFeeShareTypeUITable;
extern const UITableRecipe kGoodsNameUITable;
extern const UITableRecipe kPackageNameUITable;

// Query and import templates, settlement items, notices, call records, cities, customer sites
// and quotations, unloading places and the destination station's reports.
extern const TableSpec kQueryTempTable;
extern const TableSpec kQueryTempItemTable;
extern const TableSpec kImportTempTable;
extern const TableSpec kImportTempItemTable;
extern const TableSpec kSettlementItemTable;
extern const TableSpec kBlackboardTable;
extern const TableSpec kCallRecordTable;
extern const TableSpec kCityTable;
extern const TableSpec kCustomCustomTable;
extern const TableSpec kCustomSiteTable;
extern const TableSpec kCustomQuotationTable;
extern const TableSpec kDestAddressTable;
extern const TableSpec kDestExpenseYearReportTable;
extern const TableSpec kDestInOutSummaryReportTable;
extern const UITableRecipe kQueryTempUITable;
extern const UITableRecipe kQueryTempItemUITable;
extern const UITableRecipe kImportTempUITable;
extern const UITableRecipe kSettlementItemUITable;

// Containers, goods transactions, goods classes, insurance products and invoices.
extern const TableSpec kContainerInfoTable;
extern const TableSpec kGoodsTransactionTable;
extern const TableSpec kGoodsTransactionOfferTable;
extern const TableSpec kItemClassTable;
extern const TableSpec kInsuranceProductTable;
extern const TableSpec kInvoiceRecordTable;
extern const TableSpec kInvoiceRelateOrderTable;

// Shipments and the whole waybill as one column set.
extern const TableSpec kShipmentTable;
extern const UITableRecipe kShipmentUITable;
extern const UITableRecipe kShipmentGoodsListUITable;
extern const UITableRecipe kShipmentRGoodsUITable;
extern const UITableRecipe kShippingOrderBaseUITable;
