#include "Tavo/admin/master/routes/RZLineDlg.h"

#include "Tavo/admin/RecordEditorForm.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

constexpr int kLineCaption = 90;
constexpr int kLineRow = 34;

constexpr FormField kLineFields[] = {{.name = "number"}, {.name = "name"}, {.name = "remark"}};

} // namespace

CRZLineDlg::CRZLineDlg(CWnd* pParentWnd)
    : CRecordEditorDlg(pParentWnd, "线路信息", kTable, "/api/queryRZLine", "/api/insertRZLine",
                       "/api/updateRZLine")
{
}

void CRZLineDlg::ShowRecord()
{
    ReloadRecord(CString());
}

void CRZLineDlg::BuildForm()
{
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 420;
    const int margin = m_buttonMargin[0];
    const UITableDef* table = theTableContainer.FindUITable("ui_rz_line");
    CControlItem* form = AddRecordEditorForm(*this, kTable, "container");
    const FormGrid grid{.left = margin,
                        .top = m_buttonMargin[1],
                        .captionWidth = kLineCaption,
                        .valueWidth = width - 2 * margin - 110,
                        .rowHeight = kLineRow,
                        .fieldHeight = kLineRow - 4};
    (void)PlaceFormColumn(*this, *form, table, grid, kLineFields, 0);
    if (CControlItem* name = form->FindItemSz("name"))
        GetOrAddTableContainer(*name);
    FinishRecordEditorForm(*this, form);
}
