// 打印 on a receipt page: the list goes to the print preview under the page's print type. With
// receipts ticked, the list first shows only those (as its "只显选中" box does), so that the
// paper holds exactly the ticked receipts in the order the list shows them.

#include "Tavo/framework/lists/RZReceiptMgSubDlg.h"

#include "Tavo/controls/MyCheckBox.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/schema/registry/ControlItem.h"

void CRZReceiptMgSubDlg::PrintReceiptList()
{
    CMyListCtrl* grid = GetMainListControl();
    CControlItem* box = FindItem("show_select_only");
    const bool narrowed = box != nullptr && box->GetValue() == "1";
    if (grid != nullptr && grid->GetCheckedCount() >= 1 && !narrowed) {
        if (box != nullptr) {
            box->value = "1";
            if (auto* check = dynamic_cast<CMyCheckBox*>(box->window);
                check != nullptr && check->GetSafeHwnd())
                check->SetCheck(TRUE, FALSE);
        }
        grid->ShowCheckedOnly(1);
    }
    PrintPreview(m_printType, CString());
}
