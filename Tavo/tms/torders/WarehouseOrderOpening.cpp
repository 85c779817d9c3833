/*
 * Turns an order of the TMS, or just a customer picked by the user, into a new stock-in or
 * stock-out order in a modal editor. The direction selects the editor and its type codes, then the
 * fields are gathered in one DialogOpenArgs from the copied row or from the picker's choice.
 * Cancelling the picker, or choosing an entry without an id, ends the call before an editor opens.
 */
#include "Tavo/tms/torders/WarehouseOrderOpening.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

struct WarehouseEditorKind {
    const char* editor;
    const char* orderType;
    const char* wmsType;
};

// Editor class, order type and WMS type belong together; picking a whole entry keeps them from
// being mixed.
constexpr WarehouseEditorKind kWarehouseStockIn = {"CRZWMSOrderInDlg", "in", "it1"};
constexpr WarehouseEditorKind kWarehouseStockOut = {"CRZWMSOrderOutDlg", "out", "ot1"};

constexpr const char* kWarehouseWrongCustomer = "客户信息选择错误，请选择正确的客户！";

} // namespace

void OpenWarehouseOrderFrom(CMyDialog& owner, const WarehouseOrderSource& source)
{
    const WarehouseEditorKind& kind = source.stockIn ? kWarehouseStockIn : kWarehouseStockOut;
    // The row's values are copied before any box opens: a reply meanwhile may replace the row.
    CRZTable row;
    // Without a source order the row stays empty, and the code below tests source.order before
    // relying on it.
    if (source.order != nullptr)
        row.CopyFrom(*source.order);
    DialogOpenArgs args;
    args.owner = &owner;
    // An order that lacks a customer takes this path too, so its id and the fields in
    // source.copied are not handed on.
    if (source.order == nullptr || row.GetValue("customer_name").IsEmpty()) {
        DialogOpenArgs picker = SizedOpenArgs(&owner, 700, 520);
        CRZTable chosen;
        if (OpenDialogModal("CWarehouseSelectCustomDlg", picker, &chosen) != IDOK)
            return;
        // IDOK alone does not prove that a customer was chosen; the id does.
        if (chosen.GetValue("id").IsEmpty()) {
            owner.ShowWarning(kWarehouseWrongCustomer);
            return;
        }
        args.SetField("customer_name", chosen.GetValue("name"));
        args.SetField("customer_id", chosen.GetValue("id"));
    } else {
        args.SetField("order_id", row.GetValue("id"));
        args.SetField("customer_name", row.GetValue("customer_name"));
        args.SetField("customer_id", row.GetValue("customer_id"));
        for (const char* field : source.copied)
            args.SetField(field, row.GetValue(field));
    }
    // Number and remark are passed on even when the customer had to be picked, as long as there is
    // an order.
    if (source.order != nullptr) {
        // numberField names the field to read; the editor receives it as "order_number" whatever
        // it was called in the row.
        args.SetField("order_number", row.GetValue(source.numberField));
        args.SetField("remark", row.GetValue("remark"));
    }
    args.SetField("order_type", kind.orderType);
    args.SetField("wms_type", kind.wmsType);
    args.SetField("bill_type", "O");
    args.SetField("is_batch", "1");
    args.newRecord = true;
    // 1200 by 760 is the wanted size; the editor opens with what FitSizeToScreen returns for it.
    const CSize size = owner.FitSizeToScreen(1200, 760);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal(kind.editor, args);
}
