#include "Tavo/finance/invoices/RZAdjustFeeDlg.h"

#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/text/StrUtil.h"

#include <string_view>

namespace
{

constexpr int kRowHeight = 34;

struct AdjustField {
    const char* name;
    const char* caption; // when the charge layout lacks the column
    bool editable;
};

const AdjustField kAdjustFields[] = {
    {"charge_no", "费用编号", false},     {"customer_name", "客户名称", false}, {"fee_name", "费用名称", false},
    {"base_charge", "基础费", false},     {"surcharge", "附加费", false},       {"total_fee", "费用合计", false},
    {"charge_adjust", "调整金额", true},  {"adjust_remark", "调整原因", true},
};

} // namespace

CRZAdjustFeeDlg::CRZAdjustFeeDlg(CWnd* pParentWnd) : CInvoiceBookingDlg(pParentWnd)
{
    SetUpRecordEditor(*this, "费用调整", kTable, "/api/queryCharge", "/api/adjustCharge",
                      "/api/adjustCharge");
    m_buttonMargin[3] = 50;
}

BOOL CRZAdjustFeeDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (CControlItem* form = FindItem(kTable)) {
        item_windows::Enable(*form, m_editNew != 0 || m_editModify != 0 ? TRUE : FALSE);
        // The charge itself is shown, never changed here.
        for (const AdjustField& field : kAdjustFields)
            if (!field.editable)
                item_windows::EnableItem(*form, field.name, FALSE);
    }
    if (IsPositiveIntString(m_record.GetValue("id").str()))
        ReloadRecord(CString());
    if (CControlItem* adjust = FindItemIn(kTable, "charge_adjust"); adjust != nullptr && adjust->window != nullptr)
        adjust->window->SetFocus();
    UpdateButtons();
    return TRUE;
}

void CRZAdjustFeeDlg::BuildForm()
{
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 400;
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int top = (m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10) + 34;
    const UITableDef* layout = theTableContainer.FindUITable("ui_charge_list");

    auto* form = NewFormItem(kTable, "table");
    auto* id = new CControlItem;
    id->name = "id";
    id->type = "id";
    id->db_type = "id";
    id->fmt |= kFmtNotPrinted;
    id->value = m_record.GetValue("id");
    if (!form->AddChild(id))
        delete id;
    int y = top;
    for (const AdjustField& field : kAdjustFields) {
        auto* item = new CControlItem;
        item->name = field.name;
        (void)ApplyColumnDef(item, layout, "edit", side, y, 90, width - 2 * side - 110, kRowHeight - 6, true);
        if (item->displayname.IsEmpty())
            item->displayname = CString(field.caption) + ":";
        item->namealign = kAlignRight;
        if (!field.editable)
            item->fmt |= kFmtReadOnly;
        if (!form->AddChild(item)) {
            delete item;
            continue;
        }
        y += kRowHeight;
    }
    AddItem(form);
    StyleFormItems(form);
    AddSaveExitButtons(true);
}

void CRZAdjustFeeDlg::UpdateButtons()
{
    CInvoiceBookingDlg::UpdateButtons();
    // An adjustment names its charge: without a positive id there is nothing to adjust.
    if (!IsPositiveIntString(GetItemValue(kTable, "id").str()))
        EnableItemById(kCmdSave, FALSE);
}

void CRZAdjustFeeDlg::SaveForm(int code, int id)
{
    if (!IsPositiveIntString(GetItemValue(kTable, "id").str()))
        return;
    CInvoiceBookingDlg::SaveForm(code, id);
}
