#include "Tavo/admin/master/suppliers/RZSupplierInfoDlg.h"

#include "Tavo/admin/RecordEditorForm.h"
#include "Tavo/admin/master/PartnerEditorRecord.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <string>

namespace
{

constexpr int kSupplierRow = 34;
constexpr int kSupplierCaption = 120;

struct SupplierRow {
    int y;
    const char* first;
    const char* second = nullptr;
    bool wide = false;
};

const SupplierRow kSupplierRows[] = {
    {0, "bidnumber"},
    {.y = 34, .first = "name", .wide = true},
    {68, "supplier_type", "level"},
    {102, "supplier_phone", "fax"},
    {.y = 136, .first = "address", .wide = true},
    {190, "supplier_contact", "sex"},
    {224, "contact_job"},
    {278, "bank_number", "bank_account"},
    {312, "bank_name", "idnumber"},
    {.y = 366, .first = "remark", .wide = true},
};

bool IsSupplierCombo(const char* name)
{
    const std::string field = name;
    return field == "supplier_type" || field == "level" || field == "sex";
}

} // namespace

CRZSupplierInfoDlg::CRZSupplierInfoDlg(CWnd* pParentWnd)
    : CRecordEditorDlg(pParentWnd, "供应商信息", kTable, "/api/queryRZSupplier", "/api/insertRZSupplier",
                       "/api/updateRZSupplier")
{
}

void CRZSupplierInfoDlg::ShowRecord()
{
    ShowStoredPartner(*this, kTable);
}

void CRZSupplierInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 780);
    const int margin = m_buttonMargin[0];
    const int w = (width - 2 * margin - 40) / 2 - kSupplierCaption;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_supplier");
    CControlItem* form = FindItem(kTable);
    const bool newForm = form == nullptr;
    if (newForm) {
        form = NewFormItem(kTable, "table");
        AddRecordIdKey(*form, m_record);
        AddDepartmentItem(form);
    }
    const auto place = [&](const char* name, int x, int y, int valueWidth) {
        CControlItem* item = form->FindOrAddItem(name);
        if (item == nullptr)
            return;
        const bool combo = IsSupplierCombo(name);
        (void)ApplyColumnDef(item, table, combo ? "combo" : "edit", x, y, kSupplierCaption, valueWidth,
                             kSupplierRow, true);
        if (combo)
            item->fmt |= kFmtReadOnly;
    };
    const int top = m_buttonMargin[1];
    for (const SupplierRow& row : kSupplierRows) {
        place(row.first, margin, top + row.y, row.wide ? 2 * w + kSupplierCaption : w);
        if (row.second != nullptr)
            place(row.second, margin + kSupplierCaption + w, top + row.y, w);
    }
    if (newForm)
        AddItem(form);
    FinishRecordEditorForm(*this, form);
}
