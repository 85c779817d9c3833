// The read-only waybill information opened from a row or for a given waybill.

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "src/text/StrUtil.h"

void CMyDialog::ShowShippingOrderInfo(const CString& id)
{
    CString waybill = id;
    CString department;
    // A usable id from the caller wins, and then no department is sent; otherwise the current row
    // supplies both.
    if (!IsPositiveIntString(waybill.str())) {
        const CRZTable* row = m_mainListName.IsEmpty() ? nullptr : GetCurrentRecord(FindItem(m_mainListName));
        if (!row)
            return;
        waybill = row->GetValue("shipping_order_id");
        // A row that refers to a waybill names it in shipping_order_id; failing that, the row's
        // own id is taken as the waybill's.
        if (!IsPositiveIntString(waybill.str()))
            waybill = row->GetValue("id");
        department = row->GetValue("department_id");
    }
    if (!IsPositiveIntString(waybill.str()))
        return;
    DialogOpenArgs args = FittedOpenArgs(*this, 1024, 800);
    args.SetField("id", waybill);
    if (!department.IsEmpty())
        args.SetField("department_id", department);
    args.dcMode = m_dcMode;
    (void)OpenDialogModal("CShippingOrderInfoDlg", args);
}
