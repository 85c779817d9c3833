/*
 * Supplies the fixed descriptions from which the purchase and sales statement editors and lists
 * are set up: server paths, tables, captions, sizes and print headings. The rows sit in an unnamed
 * namespace, so other code reaches them by reference through the accessor functions at the end. An
 * editor's type row leads to its variant through WarehouseStatementVariantOf, and the variant in
 * turn points at the print heading. Lists and editors are tied by plain strings, the editor's
 * class name and the statement event, so both sides must be changed together.
 */
#include "Tavo/finance/warehouse/WarehouseStatementFamily.h"
#include "Tavo/finance/partners/OrderExpenseColumns.h"
#include "Tavo/framework/dialog/Commands.h"

namespace
{

// Both editors check the supplier statement's keys, as they always have.
const StatementEditorType kPurchaseType = {
    .className = "CRZFinanceWMSPurchaseStatementDlg",
    .title = "供应商对账单",
    .printType = "purchase_statement",
    .headerTable = "WMS_PURCHASE_STATEMENT",
    .itemTable = "WMS_PURCHASE_STATEMENT_ITEM",
    .queryPath = "/api/queryPurchaseStatement",
    .insertPath = "/api/insertPurchaseStatement",
    .updatePath = "/api/updatePurchaseStatement",
    .invalidPath = "/api/invalidPurchaseStatement",
    .deleteItemPath = "/api/deletePurchaseStatementItem",
    .sourceKey = "order_expense_id",
    .itemQueryPath = "/api/queryPurchaseStatementItem",
    .itemQueryType = "order",
    .statementIdKey = "supplier_statement_id",
    .pickerKind = kCmdPickPurchaseExpenses,
    .documentEvent = "rz_order_expenses",
    .statementEvent = "wms_purchase_statement",
    .newCaption = "新建供应商对账单",
    .captionPrefix = "供应商对账单",
    .buttonRights = "rz_supplier_statement_",
    .headerUiTable = "ui_table_wms_purchase_statement",
    .gridUiTable = "ui_table_wms_purchase_statement_item",
    .gridColumns = kOrderExpenseStatementColumns,
    .pageWidth = 2800,
    .pageHeight = 2100,
    .printWord = "供应商",
    .printSignName = "supplier_sign",
    .printSignCaption = "供应商签章:",
    .documentEditor = nullptr,
    .documentWidth = 0,
    .documentWidthLargeFont = 0,
    .documentHeight = 0,
    .documentDepartment = false,
    .printBankLine = false,
};

// The sales twin of kPurchaseType. It shares the line key, the item query type, the grid columns,
// the rights stem and the page size with the purchase row, and differs in tables, paths, events,
// captions and picker. WarehouseStatementVariantOf knows this row by its address, so the object
// itself matters and not just its contents.
const StatementEditorType kSalesType = {
    .className = "CRZFinanceWMSSalesStatementDlg",
    .title = "客户对账单",
    .printType = "sales_statement",
    .headerTable = "WMS_SALES_STATEMENT",
    .itemTable = "WMS_SALES_STATEMENT_ITEM",
    .queryPath = "/api/querySalesStatement",
    .insertPath = "/api/insertSalesStatement",
    .updatePath = "/api/updateSalesStatement",
    .invalidPath = "/api/invalidSalesStatement",
    .deleteItemPath = "/api/deleteSalesStatementItem",
    .sourceKey = "order_expense_id",
    .itemQueryPath = "/api/querySalesStatementItem",
    .itemQueryType = "order",
    // The sales statement's lines answer to the same name.
    .statementIdKey = "supplier_statement_id",
    .pickerKind = kCmdPickSalesExpenses,
    .documentEvent = "rz_order_expenses",
    .statementEvent = "wms_sales_statement",
    .newCaption = "新建客户对账单",
    .captionPrefix = "客户对账单",
    .buttonRights = "rz_supplier_statement_",
    .headerUiTable = "ui_table_wms_sales_statement",
    .gridUiTable = "ui_table_wms_sales_statement_item",
    .gridColumns = kOrderExpenseStatementColumns,
    .pageWidth = 2800,
    .pageHeight = 2100,
    .printWord = "客户",
    .printSignName = "supplier_sign",
    .printSignCaption = "客户签章:",
    .documentEditor = nullptr,
    .documentWidth = 0,
    .documentWidthLargeFont = 0,
    .documentHeight = 0,
    .documentDepartment = false,
    .printBankLine = false,
};

// The two dates read as one period on paper, "账单周期:" with the start date and then "至" with the end
// date, so those two cells belong next to each other in this order.
const StatementHeadingCell kPurchaseHeading[] = {
    {"statement_start_date", "账单周期:", "string", 192, 0, kAlignLeft},
    {"statement_date", "至", "string", 192, 0, kAlignLeft},
    {"payable", "应付:", "money", 120, 0, kAlignRight},
    {"supplier_name", "供应商名称:", "string", 0, 0, kAlignCenter},
    {"supplier_phone", "供应商电话:", "string", 240, 0, kAlignRight},
    {"number", "单号:", "string", 240, 0, kAlignRight},
};
// Binds the same fields in the same order as the purchase heading, and only the captions of the
// counterpart's name and phone change to 客户. The supplier_ field names are therefore right for a
// customer too, and match partyField and phoneField in kSalesVariant.
const StatementHeadingCell kSalesHeading[] = {
    {"statement_start_date", "账单周期:", "string", 192, 0, kAlignLeft},
    {"statement_date", "至", "string", 192, 0, kAlignLeft},
    {"payable", "应付:", "money", 120, 0, kAlignRight},
    {"supplier_name", "客户名称:", "string", 0, 0, kAlignCenter},
    {"supplier_phone", "客户电话:", "string", 240, 0, kAlignRight},
    {"number", "单号:", "string", 240, 0, kAlignRight},
};

// printHeading is a span, which points at kPurchaseHeading without copying it. That works because
// the array has static storage; a heading built in a local array would leave the span dangling.
const WarehouseStatementVariant kPurchaseVariant = {
    .partyField = "supplier_name",
    .phoneField = "supplier_phone",
    .partyCaption = "供应商:",
    .phoneCaption = "供应商电话:",
    .titleBoxCaption = "对账单打印标题设置为供应商名称",
    .counterpartPath = "/api/queryStatementPurchase",
    .minLabelWidth = 80,
    .noticeLine = false,
    .printHeading = kPurchaseHeading,
};
// Here the title box goes without a caption (null), while the purchase variant gives it one. Code
// that reads titleBoxCaption has to allow for null before using it as text.
const WarehouseStatementVariant kSalesVariant = {
    .partyField = "supplier_name",
    .phoneField = "supplier_phone",
    .partyCaption = "客户:",
    .phoneCaption = "客户电话:",
    .titleBoxCaption = nullptr,
    .counterpartPath = "/api/queryStatementSales",
    .minLabelWidth = 80,
    .noticeLine = false,
    .printHeading = kSalesHeading,
};

// A table of one page. The list row below refers to it through .variants, so a further page is
// added as one more entry here. The page names its own layout table, which differs from the list's
// layoutUiTable.
constexpr StatementListVariant kPurchasePages[] = {
    {289, "rz_purchase_statement_mg", "ui_table_purchase_statement_mg_table", "对账单列表:", nullptr},
};
constexpr StatementListVariant kSalesPages[] = {
    {288, "rz_sales_statement_mg", "ui_table_sales_statement_mg_table", "对账单列表:", nullptr},
};

// The purchase list. editorClass must stay equal to kPurchaseType.className, and statementEvent to
// the editor's event, since nothing but the equal text joins them. insertPath is null here because
// the insert path stands in the editor's row. The list's party field is purchase_name, whereas the
// editor's is supplier_name, so renaming one does not carry over to the other.
const StatementListType kPurchaseList = {
    .className = "CRZFinanceWMSPurchaseStatementMgSubDlg",
    .serverTable = "WMS_PURCHASE_STATEMENT",
    .layoutUiTable = "ui_table_wms_purchase_statement",
    .queryPath = "/api/queryPurchaseStatement",
    .insertPath = nullptr,
    .invalidPath = "/api/invalidPurchaseStatement",
    .deletePath = "/api/deletePurchaseStatement",
    .verifyPath = "/api/verifyPurchaseStatement",
    .unverifyPath = "/api/unverifyPurchaseStatement",
    .donePath = "/api/donePurchaseStatement",
    .undonePath = "/api/undonePurchaseStatement",
    .counterpartPath = nullptr,
    .rightsStem = "rz_purchase_statement",
    .departmentEvent = true,
    .statementEvent = "wms_purchase_statement",
    .numberField = true,
    .departmentCombo = false,
    .editorClass = "CRZFinanceWMSPurchaseStatementDlg",
    .editorWidth = 1200,
    .editorHeight = 700,
    .buttons = kDeletableStatementRoundButtons,
    .variants = kPurchasePages,
    .partyField = "purchase_name",
    .partyCaption = "供应商名称:",
    .wideCaptions = true,
};

// The sales list, built like the purchase list with its own paths, rights stem and pages. Its
// class name, event and server table have to match kSalesType in the same way.
const StatementListType kSalesList = {
    .className = "CRZFinanceWMSSalesStatementMgSubDlg",
    .serverTable = "WMS_SALES_STATEMENT",
    .layoutUiTable = "ui_table_wms_sales_statement",
    .queryPath = "/api/querySalesStatement",
    .insertPath = nullptr,
    .invalidPath = "/api/invalidSalesStatement",
    .deletePath = "/api/deleteSalesStatement",
    .verifyPath = "/api/verifySalesStatement",
    .unverifyPath = "/api/unverifySalesStatement",
    .donePath = "/api/doneSalesStatement",
    .undonePath = "/api/undoneSalesStatement",
    .counterpartPath = nullptr,
    .rightsStem = "rz_sales_statement",
    .departmentEvent = true,
    .statementEvent = "wms_sales_statement",
    .numberField = true,
    .departmentCombo = false,
    .editorClass = "CRZFinanceWMSSalesStatementDlg",
    .editorWidth = 1200,
    .editorHeight = 700,
    .buttons = kDeletableStatementRoundButtons,
    .variants = kSalesPages,
    .partyField = "sales_name",
    .partyCaption = "客户名称:",
    .wideCaptions = true,
};

} // namespace

// Hands out the one static object, not a copy, so the reference stays valid while the program runs
// and keeps the address that identifies the type.
const StatementEditorType& WarehousePurchaseStatementType()
{
    return kPurchaseType;
}

const StatementEditorType& WarehouseSalesStatementType()
{
    return kSalesType;
}

// Picks the variant by the address of the type, not by its class name. The reference from
// WarehouseSalesStatementType() gives kSalesVariant; a copy of that same row has another address
// and gives kPurchaseVariant, as does every other type passed in. Callers must therefore pass on
// the reference they were given.
const WarehouseStatementVariant& WarehouseStatementVariantOf(const StatementEditorType& type)
{
    return &type == &kSalesType ? kSalesVariant : kPurchaseVariant;
}

const StatementListType& WarehousePurchaseStatementList()
{
    return kPurchaseList;
}

const StatementListType& WarehouseSalesStatementList()
{
    return kSalesList;
}
