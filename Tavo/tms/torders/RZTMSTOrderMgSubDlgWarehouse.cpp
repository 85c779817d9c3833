// The T-order page's stock-in and stock-out orders: a purchase order goes into the warehouse, a
// sales order out of it, each as a new, prefilled order of the warehouse editors.

#include "Tavo/tms/torders/RZTMSTOrderMgSubDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"

namespace
{

struct WarehouseOrderKind {
    const char* editor;
    const char* tOrderType; // the T orders it is made from
    const char* legState;   // the warehouse leg state it continues, besides none
    const char* orderType;
    const char* wmsType;
    bool container; // the container's number and box go with it
};

constexpr WarehouseOrderKind kStockIn = {"CRZWMSOrderInDlg", "purchase", "si", "in", "it1", false};
constexpr WarehouseOrderKind kStockOut = {"CRZWMSOrderOutDlg", "sales", "so", "out", "ot1", true};

constexpr const char* kTOrderWrongCustomer = "客户信息选择错误，请选择正确的客户！";

} // namespace

void CRZTMSTOrderMgSubDlg::CreateWmsInOrder()
{
    CreateWarehouseOrder(true);
}

void CRZTMSTOrderMgSubDlg::CreateWmsOutOrder()
{
    CreateWarehouseOrder(false);
}

void CRZTMSTOrderMgSubDlg::CreateWarehouseOrder(bool stockIn)
{
    const WarehouseOrderKind& kind = stockIn ? kStockIn : kStockOut;
    // The row's values are copied before any box opens: a reply meanwhile may replace the row.
    CRZTable row;
    bool usable = false;
    if (const CRZTable* current = CurrentOrder()) {
        const CString leg = current->GetValue("w_state");
        usable = current->GetValue("order_type") == kind.tOrderType && (leg.IsEmpty() || leg == kind.legState);
        if (usable)
            row.CopyFrom(*current);
    }
    DialogOpenArgs args;
    args.owner = this;
    if (!usable || row.GetValue("customer_name").IsEmpty()) {
        DialogOpenArgs picker;
        picker.owner = this;
        picker.width = 700;
        picker.height = 520;
        CRZTable chosen;
        if (OpenDialogModal("CWarehouseSelectCustomDlg", picker, &chosen) != IDOK)
            return;
        if (chosen.GetValue("id").IsEmpty()) {
            ShowWarning(kTOrderWrongCustomer);
            return;
        }
        args.SetField("customer_name", chosen.GetValue("name"));
        args.SetField("customer_id", chosen.GetValue("id"));
    } else {
        args.SetField("order_id", row.GetValue("id"));
        args.SetField("customer_name", row.GetValue("customer_name"));
        args.SetField("customer_id", row.GetValue("customer_id"));
        if (kind.container) {
            args.SetField("container_no", row.GetValue("container_no"));
            args.SetField("box_type", row.GetValue("box_type"));
        }
    }
    if (usable) {
        args.SetField("order_number", row.GetValue("order_number"));
        args.SetField("remark", row.GetValue("remark"));
    }
    args.SetField("order_type", kind.orderType);
    args.SetField("wms_type", kind.wmsType);
    args.SetField("bill_type", "O");
    args.SetField("is_batch", "1");
    args.newRecord = true;
    const CSize size = FitSizeToScreen(1200, 760);
    args.width = size.cx;
    args.height = size.cy;
    (void)OpenDialogModal(kind.editor, args);
}
