#include "Tavo/finance/feesetup/RZFeeNameDlg.h"

#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/text/StrUtil.h"

#include <algorithm>

namespace
{

} // namespace

CRZFeeNameDlg::CRZFeeNameDlg(CWnd* pParentWnd) : CFeeSetupEditorDlg(pParentWnd)
{
    SetUpRecordEditor(*this, "费用信息", kTable, "/api/queryFeeName", "/api/insertFeeName",
                      "/api/updateFeeName");
    m_buttonMargin[3] = 50;
}

BOOL CRZFeeNameDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (!m_editNew && IsPositiveIntString(m_record.GetValue("id").str()))
        ReloadRecord(CString());
    UpdateButtons();
    return TRUE;
}

void CRZFeeNameDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 400);
    const int valueWidth = std::min(180, width - 2 * m_buttonMargin[0] - 100);
    // The caption and value columns stand in the middle of the editor.
    m_buttonMargin[0] = (width - valueWidth - 100) / 2;
    const int left = m_buttonMargin[0];
    int y = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 20;

    const UITableDef* table = theTableContainer.FindUITable("ui_fee_name");
    auto* form = NewFormItem(kTable, "table");
    CControlItem* id = form->AddItem("id", "", "", "id", "", 0);
    id->fmt |= kFmtNotPrinted;
    id->value = m_record.GetValue("id");
    const struct {
        const char* name;
        const char* caption;
        const char* kind;
    } fields[] = {
        {"fee_code", "代码:", "edit"}, {"fee_name", "名称:", "edit"}, {"fee_type", "类型:", "combo"}};
    for (const auto& field : fields) {
        auto* item = new CControlItem;
        item->name = field.name;
        (void)ApplyColumnDef(item, table, field.kind, left, y, 80, valueWidth, 30, true);
        item->type = field.kind;
        item->displayname = field.caption;
        item->namealign = kAlignRight;
        item->fmt |= kFmtFramed;
        if (item->type == ControlKind::Combo)
            item->fmt |= kFmtReadOnly;
        if (!form->AddChild(item))
            delete item;
        y += 40;
    }
    AddItem(form);
    StyleFormItems(form);
    if (m_editNew)
        AddSaveExitButtons(true);
    else
        AddEditExitButtons(true, false);
}
