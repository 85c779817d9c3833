// The warehouse order editor's prints: a saved order goes to the print preview of one of its
// goods pages under the print type of the command; the built-in notes come from the editors.

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/wms/orders/RZWMSOrderDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/wms/orders/RZWMSOrderListSubDlg.h"
#include "Tavo/wms/orders/WmsOrderNotes.h"
#include "src/text/StrUtil.h"

// Prints an order through one of its goods pages and supplies the table name, title and maker for
// the notes. PrintNote first turns away an order with unsaved changes, then runs the check of
// planned quantities, and only then chooses page and print type by the command.
WmsNoteContext CRZWMSOrderDlg::NoteContext() const
{
    const CDialogEnvironment::WmsEditorOptions options = DialogEnvironment().GetWmsEditorOptions();
    WmsNoteContext context;
    context.tableName = m_tableName;
    context.title = options.formTitle;
    context.maker = options.employeeName;
    return context;
}

void CRZWMSOrderDlg::PrintNote(int commandId)
{
    const CRZWMSOrderListSubDlg* goodsList = GetPage(kGoodsListPage);
    // Besides a new order, a record without a positive id or an edited field on the form or the
    // goods list counts as unsaved.
    const bool unsaved = m_editNew || !IsPositiveIntString(m_record.GetValue("id").str()) ||
                         ModifiedItemCount(*this) > 0 || (goodsList && ModifiedItemCount(*goodsList) > 0);
    if (unsaved) {
        ShowWarning(m_record.GetValue("order_type") == "in" ? "该入库单还没有保存，请先保存后再打印!"
                                                            : "该出库单还没有保存，请先保存后再打印!");
        return;
    }
    // A failed check ends the print here without a further message.
    if (!CheckPlannedQuantities())
        return;
    CRZWMSOrderListSubDlg* items = GetPage(kGoodsItemPage);
    CRZWMSOrderListSubDlg* list = GetPage(kGoodsListPage);
    CRZWMSOrderListSubDlg* page = nullptr;
    CString printType;
    switch (commandId) {
    case kCmdPrintDeliveryNote:
        // The item page is preferred and the list steps in; kCmdPrint prefers them the other way
        // round, and other commands use the list alone.
        page = items ? items : list;
        printType = "wms_delivery_order";
        break;
    case kCmdPrintReceivingNote:
        page = items ? items : list;
        printType = "wms_receiving_order";
        break;
    case kCmdPrint:
        page = list ? list : items;
        printType = m_printType;
        break;
    default:
        page = list;
        printType = "wms_shipping_order";
        break;
    }
    // With neither page there is nothing to print from, and the command does nothing.
    if (page)
        page->PrintPreview(printType, "");
}
