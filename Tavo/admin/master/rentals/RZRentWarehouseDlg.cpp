#include "Tavo/admin/master/rentals/RZRentWarehouseDlg.h"

#include "Tavo/admin/DialogItems.h"
#include "Tavo/admin/master/rentals/LeaseEditorRecord.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace
{

constexpr int kRentLabel = 86;
constexpr int kRentRow = 32;
constexpr int kRentUnit = 43;

// Rows 0 to 4 describe the warehouse, fixed while renting out; rows 5 to 10 its lease, changed
// only while renting out. A lease's dates are date controls and its price type a pick-only combo
// of the column's constants in rent mode, read-only edits otherwise. A field of span 2 takes the
// whole row.
const FormField kRentFields[] = {
    {.name = "code"},
    {.name = "name", .at = {0, 1}},
    {.name = "l", .at = {1, 0}},
    {.name = "w", .at = {1, 1}},
    {.name = "h", .at = {2, 0}},
    {.name = "area", .at = {2, 1}},
    {.name = "address", .span = 2, .at = {3, 0}},
    {.name = "contact", .at = {4, 0}},
    {.name = "phone", .at = {4, 1}},
    {.name = "lessee", .span = 2, .at = {5, 0}},
    {.name = "begin_date", .kind = "date", .at = {6, 0}},
    {.name = "end_date", .kind = "date", .at = {6, 1}},
    {.name = "renew_date", .kind = "date", .at = {7, 0}},
    {.name = "price_type", .kind = "combo", .at = {8, 0}},
    {.name = "price", .at = {8, 1}},
    {.name = "rent", .at = {9, 0}},
    {.name = "deposit", .at = {9, 1}},
    {.name = "remark", .span = 2, .at = {10, 0}},
};
constexpr int kRentWarehouseRows = 5;
// The row of the warehouse's code and name, in red.
constexpr int kRentKeyRow = 0;
// The dimensions, each with its unit after it.
constexpr std::string_view kRentMetres[] = {"l", "w", "h"};

// The "米" after a dimension: a text of the dialog, so that it is never saved with the form.
void PlaceMetres(CMyDialog& dialog, const char* field, int x, int y)
{
    const CString name = CString(field) + "_unit";
    CControlItem* unit = dialog.FindItem(name);
    if (unit == nullptr) {
        unit = NewTextItem(name, "text", "米");
        dialog.AddItem(unit);
    }
    unit->name_rc.SetRect(x + 4, y, x + kRentUnit, y + kRentRow);
    unit->value_rc = unit->name_rc;
}

} // namespace

CRZRentWarehouseDlg::CRZRentWarehouseDlg(CWnd* pParentWnd)
    : CRecordEditorDlg(pParentWnd, "仓库信息", kTable, "/api/queryRWarehouse", "/api/insertRWarehouse",
                       "/api/updateRWarehouse")
{
    m_buttonMargin[0] = 10;
}

std::unique_ptr<CMyDialog> CRZRentWarehouseDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = MakeWithOpenArgs<CRZRentWarehouseDlg>(args);
    editor->m_rentMode = args.mode != 0 ? 1 : 0;
    return editor;
}

BOOL CRZRentWarehouseDlg::OnInitDialog()
{
    // The lease is saved by its own path, whether or not the warehouse is stored yet.
    if (m_rentMode != 0) {
        m_apiPaths[kPathInsert] = "/api/rentRWarehouse";
        m_apiPaths[kPathUpdate] = "/api/rentRWarehouse";
    }
    return CRecordEditorDlg::OnInitDialog();
}

void CRZRentWarehouseDlg::ShowRecord()
{
    ShowLeaseRecord(*this, kTable);
}

void CRZRentWarehouseDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 520);
    const int left = m_buttonMargin[0];
    const int fieldWidth = (width - 20 - 20) / 2 - kRentLabel;
    const bool rent = m_rentMode != 0;
    const UITableDef* table = theTableContainer.FindUITable(kUITable);
    CControlItem* form = FindItem(kTable);
    const bool newForm = form == nullptr;
    if (newForm) {
        form = NewFormItem(kTable, "table");
        for (const char* hidden : {"id", "department_id"})
            (void)form->AddItem(hidden, "", m_record.GetValue(hidden).str().c_str(), "id", "id", 0);
    }
    // A new warehouse has no lease yet.
    const bool withLease = rent || m_editNew == 0;
    const int top = m_buttonMargin[1];
    const int second = left + kRentLabel + fieldWidth + 20;
    for (const FormField& field : kRentFields) {
        if (!withLease && field.at.row >= kRentWarehouseRows)
            break;
        CControlItem* item = form->FindItemSz(field.name);
        if (item == nullptr) {
            item = new CControlItem;
            item->name = field.name;
            if (!form->AddChild(item)) {
                delete item;
                continue;
            }
        }
        const bool locked = field.at.row < kRentWarehouseRows ? rent : !rent;
        const char* kind = rent ? field.kind : "edit";
        const bool metres =
            std::find(std::begin(kRentMetres), std::end(kRentMetres), field.name) != std::end(kRentMetres);
        const int x = field.at.column == 0 ? left : second;
        const int y = top + field.at.row * kRentRow;
        // A dimension leaves room in its column for its unit.
        const int valueWidth = field.span == 2 ? 2 * fieldWidth + kRentLabel : fieldWidth;
        const int width = metres ? valueWidth - kRentUnit : valueWidth;
        (void)ApplyColumnDef(item, table, kind, x, y, kRentLabel, width, kRentRow, true);
        // Phone numbers keep their leading zeros, dashes and extensions.
        if (item->name == "phone")
            item->db_type = "string";
        if (std::string_view(kind) == "combo" || locked)
            item->fmt |= kFmtReadOnly;
        if (field.at.row == kRentKeyRow)
            item->text_color = kPaletteRentKeyText;
        if (metres)
            PlaceMetres(*this, field.name, x + kRentLabel + width, y);
    }
    if (newForm)
        AddItem(form);
    StyleInfoItems(form);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}
