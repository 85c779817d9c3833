#include "Tavo/admin/master/routes/RZLineDlg.h"

#include "Tavo/admin/RecordEditorForm.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

constexpr EditorColumn kLineColumn{
    .defaultWidth = 420, .captionWidth = 90, .valueInset = 110, .rowHeight = 34, .fieldHeight = 30};

constexpr FormField kLineFields[] = {{.name = "number"}, {.name = "name"}, {.name = "remark"}};

} // namespace

CRZLineDlg::CRZLineDlg(CWnd* pParentWnd)
    : CRecordEditorDlg(pParentWnd, "线路信息", kTable, "/api/queryRZLine", "/api/insertRZLine",
                       "/api/updateRZLine")
{
}

void CRZLineDlg::BuildForm()
{
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const UITableDef* table = theTableContainer.FindUITable("ui_rz_line");
    CControlItem* form = AddRecordEditorForm(*this, kTable, "container");
    (void)PlaceFormColumn(*this, *form, table, EditorColumnGrid(*this, kLineColumn), kLineFields, 0);
    if (CControlItem* name = form->FindItemSz("name"))
        GetOrAddTableContainer(*name);
    FinishRecordEditorForm(*this, form);
}
