#include "Tavo/finance/accountingitems/AccountingItemEditing.h"

#include "Tavo/finance/accountingitems/AccountingItemCode.h"
#include "Tavo/framework/dialog/MyDialog.h"

bool CheckAccountingItemCodeAndName(CMyDialog& editor, const char* table, const CString& parentCode)
{
    if (!IsAccountingItemCodeValid(editor.GetItemValue(table, "code").str(), parentCode.str())) {
        (void)editor.ShowWarning("输入的【科目代码】不正确，请输入正确的代码后再保存！");
        return false;
    }
    if (editor.GetItemValue(table, "name").IsEmpty()) {
        (void)editor.ShowWarning("输入的【科目名称】不正确，请输入正确的名称后再保存！");
        return false;
    }
    return true;
}
