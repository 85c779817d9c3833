// The charge and expense lines of a WMS order, opened modally for a new line of the order or
// for an existing line.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "src/text/StrUtil.h"

namespace
{

// Opens the charge or expense dialog of a WMS order, both through one helper that differs only by
// dialog class and the charge flag. Mode 1 starts a new line, filled in advance from the order
// when one is given; every other mode opens an existing record by its id. The values travel as
// fields of the dialog arguments, with the order's type translated through a small code table.
struct OrderCodes {
    const char* type;
    const char* name; // "order_name"
    const char* code; // "order_type"; null: none
};

constexpr OrderCodes kWmsOrderCodes[] = {
    {"in", "WMS_ORDER_IN", "IN"},
    {"out", "WMS_ORDER_OUT", "OUT"},
    {"sort", "WMS_SORTING", "SORT"},
    {"transfer", "WMS_TRANSFER", nullptr},
};

void OpenWmsFeeLine(CMyDialog& dialog, const char* className, int mode, const CRZTable* order, bool charge)
{
    // Without an order, the current record of the main list supplies the id. Only the
    // existing-line branch uses it; a new line is filled in advance solely from an order passed
    // in.
    const CRZTable* source = order;
    if (!source && !dialog.m_mainListName.IsEmpty()) {
        if (CControlItem* list = dialog.FindItem(dialog.m_mainListName))
            source = dialog.GetCurrentRecord(list);
    }
    const CString id = source ? source->GetValue("id") : CString();
    DialogOpenArgs args;
    args.owner = &dialog;
    const CSize size = dialog.FitSizeToScreen(800, 600);
    args.width = size.cx;
    args.height = size.cy;
    if (mode != 1) {
        // No source or no valid id means there is no line to open, so the call ends without a
        // dialog.
        if (!IsPositiveIntString(id.str()))
            return;
        args.SetField("id", id);
        (void)OpenDialogModal(className, args);
        return;
    }
    args.newRecord = true;
    if (order) {
        // The line starts as a copy of the order, without the order's own id.
        for (const auto& [name, value] : order->Fields())
            args.SetField(name.c_str(), value);
        args.SetField("id", CString());
        if (charge) {
            args.SetField("bill_to_id", order->GetValue("customer_id"));
            args.SetField("bill_to_name", order->GetValue("customer_name"));
        }
        // The link back to the order is read from the order itself, because the id in args has
        // just been emptied.
        args.SetField("transaction_id", order->GetValue("id"));
        args.SetField("order_number", order->GetValue("note_number"));
        if (charge)
            args.SetField("charge_date", order->GetValue("op_time"));
        else
            args.SetField("order_id", order->GetValue("id"));
        args.SetField("transaction_type", "wms_order");
        // Read from the order, since args may get a new order_type in the loop. Type "in" gives
        // WMS_ORDER_IN and IN; "transfer" gets a name but keeps the copied order_type; an unlisted
        // type keeps both copied values.
        const CString type = order->GetValue("order_type");
        for (const OrderCodes& codes : kWmsOrderCodes) {
            if (type != codes.type)
                continue;
            args.SetField("order_name", codes.name);
            if (codes.code)
                args.SetField("order_type", codes.code);
        }
    }
    (void)OpenDialogModal(className, args);
}

} // namespace

void CMyDialog::OpenWmsOrderCharge(int mode, const CRZTable* order)
{
    OpenWmsFeeLine(*this, "CRZChargeDlg", mode, order, true);
}

void CMyDialog::OpenWmsOrderExpenseItem(int mode, const CRZTable* order)
{
    OpenWmsFeeLine(*this, "CRZExpenseItemDlg", mode, order, false);
}
