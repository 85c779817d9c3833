#include "Tavo/finance/accountingitems/AccountingItemPick.h"

#include "Tavo/framework/pickers/SelectAccountingItemDlg.h"

bool PickAccountingItem(CMyDialog& owner, const CString& departmentId, PickedAccountingItem& picked)
{
    CSelectAccountingItemDlg picker(&owner);
    const CSize size = owner.FitSizeToScreen(700, 520);
    picker.SetDialogSize(size.cx, size.cy);
    picker.m_record.SetValue("department_id", departmentId);
    const INT_PTR answer = picker.DoModal();
    if (picker.GetSafeHwnd())
        picker.DestroyWindow();
    if (answer != IDOK)
        return false;
    picked = {picker.item_code, picker.item_name, picker.item_dir};
    return true;
}
