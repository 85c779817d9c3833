#include "Tavo/admin/master/rentals/RZRentWarehouseDlg.h"

#include "Tavo/admin/master/rentals/LeaseEditorRecord.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <iterator>
#include <string>

namespace
{

constexpr int kRentLabel = 86;
constexpr int kRentRow = 32;
constexpr int kRentUnit = 43;

// Who may change a field: the warehouse's own fields are fixed while renting out, the lease's
// fields only while renting out.
enum class RentLock { InRent, OutsideRent };

enum class RentControl {
    Edit,
    // Date controls in rent mode, read-only edits otherwise.
    Date,
    // A pick-only combo of the column's constants in rent mode, a read-only edit otherwise.
    Choice,
};

struct RentField {
    const char* name;
    RentLock lock;
    RentControl control = RentControl::Edit;
    bool metres = false;
};

struct RentRow {
    RentField left;
    RentField right;
    bool wide = false;
    // Red values.
    bool key = false;
};

constexpr RentField kNoField{nullptr, RentLock::InRent};

// Rows 1 to 5 describe the warehouse; rows 6 to 11 its lease.
const RentRow kRentRows[] = {
    {{"code", RentLock::InRent}, {"name", RentLock::InRent}, false, true},
    {{"l", RentLock::InRent, RentControl::Edit, true}, {"w", RentLock::InRent, RentControl::Edit, true}},
    {{"h", RentLock::InRent, RentControl::Edit, true}, {"area", RentLock::InRent}},
    {{"address", RentLock::InRent}, kNoField, true},
    {{"contact", RentLock::InRent}, {"phone", RentLock::InRent}},
    {{"lessee", RentLock::OutsideRent}, kNoField, true},
    {{"begin_date", RentLock::OutsideRent, RentControl::Date},
     {"end_date", RentLock::OutsideRent, RentControl::Date}},
    {{"renew_date", RentLock::OutsideRent, RentControl::Date}, kNoField},
    {{"price_type", RentLock::OutsideRent, RentControl::Choice}, {"price", RentLock::OutsideRent}},
    {{"rent", RentLock::OutsideRent}, {"deposit", RentLock::OutsideRent}},
    {{"remark", RentLock::OutsideRent}, kNoField, true},
};
constexpr int kRentWarehouseRows = 5;

// The "米" after a dimension: a text of the dialog, so that it is never saved with the form.
void PlaceMetres(CMyDialog& dialog, const char* field, int x, int y)
{
    const CString name = CString(field) + "_unit";
    CControlItem* unit = dialog.FindItem(name);
    if (unit == nullptr) {
        unit = new CControlItem;
        unit->name = name;
        unit->type = "text";
        unit->db_type = "string";
        unit->displayname = "米";
        dialog.AddItem(unit);
    }
    unit->name_rc.SetRect(x + 4, y, x + kRentUnit, y + kRentRow);
    unit->value_rc = unit->name_rc;
}

} // namespace

CRZRentWarehouseDlg::CRZRentWarehouseDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpRecordEditor(*this, "仓库信息", kTable, "/api/queryRWarehouse", "/api/insertRWarehouse",
                      "/api/updateRWarehouse");
    m_buttonMargin[0] = 10;
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CRZRentWarehouseDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = std::make_unique<CRZRentWarehouseDlg>(args.owner);
    ApplyDialogOpenArgs(*editor, args);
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
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    ShowLeaseRecord(*this, kTable);
    return TRUE;
}

void CRZRentWarehouseDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 520;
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
    const auto place = [&](const RentField& field, int x, int y, int valueWidth, bool key) {
        CControlItem* item = form->FindItemSz(field.name);
        if (item == nullptr) {
            item = new CControlItem;
            item->name = field.name;
            if (!form->AddChild(item)) {
                delete item;
                return;
            }
        }
        const bool locked = field.lock == RentLock::InRent ? rent : !rent;
        const char* kind = "edit";
        if (rent && field.control == RentControl::Date)
            kind = "date";
        else if (rent && field.control == RentControl::Choice)
            kind = "combo";
        // A dimension leaves room in its column for its unit.
        const int width = field.metres ? valueWidth - kRentUnit : valueWidth;
        (void)ApplyColumnDef(item, table, kind, x, y, kRentLabel, width, kRentRow, true);
        // Phone numbers keep their leading zeros, dashes and extensions.
        if (item->name == "phone")
            item->db_type = "string";
        if (std::string(kind) == "combo")
            item->fmt |= kFmtReadOnly;
        else if (locked)
            item->fmt |= kFmtReadOnly;
        if (key)
            item->text_color = kPaletteRentKeyText;
        if (field.metres)
            PlaceMetres(*this, field.name, x + kRentLabel + width, y);
    };
    // A new warehouse has no lease yet.
    const int rows = rent || m_editNew == 0 ? static_cast<int>(std::size(kRentRows)) : kRentWarehouseRows;
    const int top = m_buttonMargin[1];
    const int second = left + kRentLabel + fieldWidth + 20;
    for (int n = 0; n < rows; ++n) {
        const RentRow& row = kRentRows[n];
        const int y = top + n * kRentRow;
        place(row.left, left, y, row.wide ? 2 * fieldWidth + kRentLabel : fieldWidth, row.key);
        if (row.right.name != nullptr)
            place(row.right, second, y, fieldWidth, row.key);
    }
    if (newForm)
        AddItem(form);
    StyleInfoItems(form);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}
