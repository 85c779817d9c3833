#include "Tavo/admin/master/basicdata/RZSuperDataDlg.h"

#include "Tavo/admin/RecordEditorForm.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

constexpr int kSuperDataCaption = 90;
constexpr int kSuperDataRow = 40;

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

void CRZSuperDataDlg::ShowRecord()
{
    ReloadRecord(CString());
}

void CRZSuperDataDlg::BuildForm()
{
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 780;
    const int margin = m_buttonMargin[0];
    const UITableDef* table = theTableContainer.FindUITable("ui_super_data");
    CControlItem* form = AddRecordEditorForm(*this, kTable, "table");
    const FormGrid grid{.left = margin,
                        .top = m_buttonMargin[1],
                        .captionWidth = kSuperDataCaption,
                        .valueWidth = width - 2 * margin - 130,
                        .rowHeight = kSuperDataRow,
                        .fieldHeight = kSuperDataRow - 10};
    // The first row stays empty above the entry's fields.
    (void)PlaceFormColumn(*this, *form, table, grid, kSuperDataFields, 1);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}
