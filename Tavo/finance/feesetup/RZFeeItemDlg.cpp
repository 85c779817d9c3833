#include "Tavo/finance/feesetup/RZFeeItemDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

CRZFeeItemDlg::CRZFeeItemDlg(CWnd* pParentWnd) : CFeeSetupEditorDlg(pParentWnd)
{
    SetUpRecordEditor(*this, "新建费用类型", kTable, "/api/queryFeeItem", "/api/insertFeeItem",
                      "/api/updateFeeItem");
    m_buttonMargin[1] = 20;
    m_buttonMargin[3] = 50;
}

BOOL CRZFeeItemDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    UpdateButtons();
    return TRUE;
}

void CRZFeeItemDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 380);
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int valueWidth = width - 2 * side - 130;
    int y = m_buttonMargin[1] + 40;

    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_fee_item");
    auto* form = NewFormItem(kTable, "table");
    const struct {
        const char* name;
        CString value;
    } hidden[] = {
        {"id", m_record.GetValue("id")},
        {"department_id", DialogEnvironment().GetCurrentDepartmentId()},
        {"expense_type_id", m_record.GetValue("expense_type_id")},
    };
    for (const auto& field : hidden) {
        CControlItem* item = form->AddItem(field.name, "", "", "id", "", 0);
        item->fmt |= kFmtNotPrinted;
        item->value = field.value;
    }
    for (const char* name : {"fee_type", "fee_name", "unit", "price"}) {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, table, "edit", side, y, 90, valueWidth, 30, true);
        item->type = "edit";
        item->namealign = kAlignRight;
        item->fmt |= kFmtFramed;
        if (CString(name) == "fee_type")
            item->value = m_record.GetValue("fee_type");
        if (!form->AddChild(item))
            delete item;
        y += 40;
    }
    AddItem(form);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}
