#pragma once
// The base table schema: fees, fleet dispatch orders and their notes, customer orders with
// their charges, expenses and statements, receivable and payable fee lines, departments,
// employees, accounts, the company, the journal, expense claims, invoices, cash hand-overs,
// fleet tables, projects, oil prices and customer quotations. The registration order names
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
