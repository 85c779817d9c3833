#include "Tavo/tms/services/RZOrderNoteDlg.h"

#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/RecordPaths.h"
#include "Tavo/tms/services/OrderNoteKinds.h"

namespace
{

constexpr int kNoteMargin = 20;
constexpr int kNoteCaption = 60;
constexpr int kNoteLevelWidth = 200;
// Pick-only combo.
constexpr UINT kNoteLevelFlags = kFmtCoded | kFmtReadOnly | kFmtFramed;
// Multi-line text in which Enter starts a new line instead of moving on.
constexpr UINT kNoteRemarkFlags = kFmtFramed | kFmtEnterBreaksLine;

} // namespace

CRZOrderNoteDlg::CRZOrderNoteDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "看板信息";
    m_buttonMargin[1] = 10;
    m_buttonMargin[3] = 50;
}

void CRZOrderNoteDlg::ApplyNoteKind()
{
    const OrderNoteKind* kind = FindOrderNoteKind(m_tableName.str().c_str());
    if (kind == nullptr)
        return;
    TakeRecordPaths(*this,
                    {.query = kind->queryPath, .insert = kind->insertPath, .update = kind->updatePath});
}

void CRZOrderNoteDlg::SaveForm(int code, int id)
{
    if (m_apiPaths[kPathInsert].IsEmpty())
        return;
    CRZBaseDlg::SaveForm(code, id);
}

BOOL CRZOrderNoteDlg::OnInitDialog()
{
    ApplyNoteKind();
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    UpdateButtons();
    return TRUE;
}

void CRZOrderNoteDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    m_buttonMargin[0] = kNoteMargin;
    const int width = RequestedWidthOr(*this, 500);
    const int top = m_buttonMargin[1];
    const int rowHeight = FitTextHeight(40);
    const int valueWidth = width - 2 * kNoteMargin - 80;
    const OrderNoteKind* kind = FindOrderNoteKind(m_tableName.str().c_str());
    const UITableDef* table = kind != nullptr ? theTableContainer.FindUITable(kind->formUITable) : nullptr;

    CControlItem* form = NewFormItem(m_tableName, "container");
    AddItem(form);

    const auto addHidden = [&](const char* name, const CString& value) {
        auto* hidden = new CControlItem;
        hidden->name = name;
        hidden->db_type = "id";
        hidden->value = value;
        if (!form->AddChild(hidden))
            delete hidden;
    };
    if (kind != nullptr)
        addHidden(kind->ownerField, m_record.GetValue(kind->ownerField));
    addHidden("id", CString());
    AddDepartmentItem(form);

    auto* level = new CControlItem;
    level->name = "level";
    (void)ApplyColumnDef(level, table, "combo", kNoteMargin, top, kNoteCaption, kNoteLevelWidth, rowHeight,
                         true);
    level->fmt |= kNoteLevelFlags;
    level->namealign = kAlignRight;
    level->value = "2";
    level->default_value = "2";
    if (!form->AddChild(level))
        delete level;

    auto* remark = new CControlItem;
    remark->name = "remark";
    (void)ApplyColumnDef(remark, table, "edit", kNoteMargin, top + rowHeight, kNoteCaption, valueWidth,
                         6 * rowHeight, true);
    if (const CControlItem* column = table != nullptr ? table->FindColumn("remark") : nullptr)
        remark->length = column->length;
    remark->fmt |= kNoteRemarkFlags;
    remark->valuealign = kAlignMultiLine;
    remark->namealign = kAlignTop | kAlignRight;
    if (!form->AddChild(remark))
        delete remark;

    StyleFormItems(form);
    AddSaveExitButtons(true);
}
