#include "Tavo/finance/invoices/RZAdjustFeeDlg.h"

#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr int kAdjustRowHeight = 34;

// The charge is shown, the adjustment typed. A caption here stands where the charge layout lacks
// the column.
const FormField kAdjustFields[] = {
    {.name = "charge_no", .caption = "费用编号", .fmt = kFmtReadOnly},
    {.name = "customer_name", .caption = "客户名称", .fmt = kFmtReadOnly},
    {.name = "fee_name", .caption = "费用名称", .fmt = kFmtReadOnly},
    {.name = "base_charge", .caption = "基础费", .fmt = kFmtReadOnly},
    {.name = "surcharge", .caption = "附加费", .fmt = kFmtReadOnly},
    {.name = "total_fee", .caption = "费用合计", .fmt = kFmtReadOnly},
    {.name = "charge_adjust", .caption = "调整金额"},
    {.name = "adjust_remark", .caption = "调整原因"},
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
        for (const FormField& field : kAdjustFields)
            if ((field.fmt & kFmtReadOnly) != 0)
                item_windows::EnableItem(*form, field.name, FALSE);
    }
    if (IsPositiveIntString(m_record.GetValue("id").str()))
        ReloadRecord(CString());
    if (CControlItem* adjust = FindItemIn(kTable, "charge_adjust");
        adjust != nullptr && adjust->window != nullptr)
        adjust->window->SetFocus();
    UpdateButtons();
    return TRUE;
}

void CRZAdjustFeeDlg::BuildForm()
{
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 400);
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
    for (const FormField& field : kAdjustFields) {
        FormField laid = field;
        laid.caption = nullptr;
        CControlItem* item = PlaceFormField(*this, *form, layout, laid,
                                            {side, y, 90, width - 2 * side - 110, kAdjustRowHeight - 6});
        if (item == nullptr)
            continue;
        if (item->displayname.IsEmpty())
            item->displayname = CString(field.caption) + ":";
        y += kAdjustRowHeight;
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
