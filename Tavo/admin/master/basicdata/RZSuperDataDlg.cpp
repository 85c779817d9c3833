#include "Tavo/admin/master/basicdata/RZSuperDataDlg.h"

#include "Tavo/admin/RecordEditorForm.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

constexpr EditorColumn kSuperDataColumn{
    .defaultWidth = 780, .captionWidth = 90, .valueInset = 130, .rowHeight = 40, .fieldHeight = 30};

// Only the description is the company's to change.
constexpr FormField kSuperDataFields[] = {
    {.name = "sdt_name", .fmt = kFmtReadOnly},
    {.name = "sdt_descr", .fmt = kFmtReadOnly},
    {.name = "sd_name", .fmt = kFmtReadOnly},
    {.name = "descr"},
};

} // namespace

// An entry is only ever changed here, never added.
CRZSuperDataDlg::CRZSuperDataDlg(CWnd* pParentWnd)
    : CRecordEditorDlg(pParentWnd, "基础数据信息", kTable, "/api/querySuperData", nullptr,
                       "/api/updateSuperData")
{
}

void CRZSuperDataDlg::BuildForm()
{
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const UITableDef* table = theTableContainer.FindUITable("ui_super_data");
    CControlItem* form = AddRecordEditorForm(*this, kTable, "table");
    // The first row stays empty above the entry's fields.
    (void)PlaceFormColumn(*this, *form, table, EditorColumnGrid(*this, kSuperDataColumn), kSuperDataFields,
                          1);
    FinishRecordEditorForm(*this, form);
}
