/*
 * Builds the editor of one city: a centred column of four text fields described by the layout
 * table, plus a hidden branch id. The base class gets the paths for query, insert and update, and
 * ShowRecord asks for the stored record unless the city is new.
 */
#include "Tavo/admin/master/cities/RZCityDlg.h"

#include "Tavo/admin/RecordEditorForm.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>

namespace
{

constexpr int kCityCaption = 100;
constexpr int kCityRow = 40;
constexpr int kCityWidestValue = 180;

} // namespace

CRZCityDlg::CRZCityDlg(CWnd* pParentWnd)
    : CRecordEditorDlg(pParentWnd, "到站信息", kTable, "/api/v1/city/query", "/api/v1/city/insert",
                       "/api/v1/city/update")
{
}

void CRZCityDlg::ShowRecord()
{
    // A new city has no stored record to fetch, so only its buttons are brought up to date.
    if (m_editNew == 0)
        ReloadRecord(CString());
    CRZBaseDlg::UpdateButtons();
}

void CRZCityDlg::BuildForm()
{
    // Unlike a form that is laid out again, this one is built once and a later call changes
    // nothing.
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 480);
    // The captions and values sit centred in the dialog.
    const int valueWidth = std::min(kCityWidestValue, width - 2 * m_buttonMargin[0] - kCityCaption);
    const int left = (width - valueWidth - kCityCaption) / 2;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_city");

    CControlItem* form = AddRecordEditorForm(*this, kTable, "table");
    if (CControlItem* department = form->AddItem("department_id", "", "", "id", "id", 0))
        department->value = DialogEnvironment().GetCurrentDepartmentId();
    int y = m_buttonMargin[1];
    for (const char* name : {"name", "initial", "via", "lseq"}) {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, table, "edit", left, y, kCityCaption, valueWidth, kCityRow - 10, true);
        // A refused item still belongs to this loop and is deleted here. y stays as it is, so the
        // next field takes the place and no gap appears.
        if (!form->AddChild(item)) {
            delete item;
            continue;
        }
        y += kCityRow;
    }
    FinishRecordEditorForm(*this, form);
}
