/*
 * Builds the write-off list of order expenses with a column set that is partly fixed and partly
 * read from the database table's definition. The constructor takes the page's definition, and
 * BuildListColumns then fills the grid in three passes: the fixed head, the money columns of the
 * expense table, and the fixed tail. The later passes look at what the list already holds, so the
 * order of the passes decides where a shared column stands.
 */
#include "Tavo/finance/writeofflists/RZFinanceVerificationTOrderExpenseMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/finance/writeofflists/WriteOffListPageDefs.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

// These columns are added without a duplicate check, so a name may stand here only once.
constexpr const char* kExpenseHead[] = {"incurred_date", "order_number", "update_count",   "tos",
                                        "customer_name", "supplier",     "statement_state"};
constexpr const char* kExpenseTail[] = {"goods_name",
                                        "package_name",
                                        "piece",
                                        "weight",
                                        "volume",
                                        "model",
                                        "spec",
                                        "delivery_type",
                                        "total_fee",
                                        "receipt_type",
                                        "vehicle_number",
                                        "driver_name",
                                        "driver_phone",
                                        "consignee_name",
                                        "consignee_contact",
                                        "consignee_phone",
                                        "consignee_address",
                                        "consignor_contact",
                                        "consignor_phone",
                                        "consignor_address",
                                        "remark"};

} // namespace

CRZFinanceVerificationTOrderExpenseMgSubDlg::CRZFinanceVerificationTOrderExpenseMgSubDlg(CWnd* pParentWnd)
    : CRZWriteOffListPage(pParentWnd, *FindWriteOffPageDef("CRZFinanceVerificationTOrderExpenseMgSubDlg"))
{
}

// The layout supplies the definitions of the named columns, while the money columns come straight
// from the table. A money column added to RZ_T_ORDER_EXPENSE therefore appears here without a
// change to this code.
void CRZFinanceVerificationTOrderExpenseMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(Def().columnSource);
    // Without a list or its layout nothing is added, not even the money columns.
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* column : kExpenseHead)
        (void)AddTableItem(list, layout, column);
    // Every money column of the expense table, as the table defines it.
    if (const CControlItem* table = theTableContainer.FindTable("RZ_T_ORDER_EXPENSE")) {
        for (const CControlItem* column : table->GetChildren()) {
            // The name check keeps a money column that the head already placed from appearing
            // twice.
            if (column->db_type == ValueKind::Money && list->FindItem(column->name) == nullptr)
                (void)AddItemFromColumn(list, column, 80);
        }
    }
    // A tail name may also be a money column of the table. If total_fee is one, the pass above has
    // placed it among the money columns, and it is skipped here instead of being repeated after
    // delivery_type.
    for (const char* column : kExpenseTail) {
        if (list->FindItemSz(column) == nullptr)
            (void)AddTableItem(list, layout, column);
    }
}

template <>
const PageRegistration kPageRegistration<CRZFinanceVerificationTOrderExpenseMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 293,
                                       .keys = "t_order_expense_v_mg",
                                       .title = "订单支出核销",
                                       .width = 120,
                                       .className = "CRZFinanceVerificationTOrderExpenseMgSubDlg",
                                       .tile = {.icon = 368, .iconColor = kPaletteCoral2Tile}};
    RegisterPage<CRZFinanceVerificationTOrderExpenseMgSubDlg>(kRow);
}};
