#include "Tavo/admin/master/rentals/RZRentRenewDlg.h"

#include "Tavo/admin/master/rentals/LeaseEditorRecord.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <string>
#include <string_view>

namespace
{

constexpr int kRenewLabel = 86;
constexpr int kRenewRow = 32;

// The warehouse's code, name and lessee are shown as handed over, never typed.
const FormField kRenewFields[] = {
    {.name = "code", .fmt = kFmtReadOnly},
    {.name = "name", .fmt = kFmtReadOnly},
    {.name = "lessee", .fmt = kFmtReadOnly},
    {.name = "begin_date", .kind = "date"},
    {.name = "end_date", .kind = "date"},
    {.name = "area"},
    {.name = "price_type", .kind = "combo"},
    {.name = "price"},
    {.name = "rent"},
    {.name = "remark"},
};

// The fields that name the warehouse stand out.
bool IsRenewKey(const FormField& field)
{
    return std::string_view(field.name) == "code" || std::string_view(field.name) == "name";
}

} // namespace

CRZRentRenewDlg::CRZRentRenewDlg(CWnd* pParentWnd)
    : CRecordEditorDlg(pParentWnd, "续租信息", kTable, "/api/queryRRenew", "/api/insertRRenew",
                       "/api/updateRRenew")
{
    m_buttonMargin[0] = 30;
}

void CRZRentRenewDlg::ShowRecord()
{
    ShowLeaseRecord(*this, kTable);
}

void CRZRentRenewDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 400);
    const int left = m_buttonMargin[0];
    const int fieldWidth = width - 60 - 106;
    const UITableDef* table = theTableContainer.FindUITable(kUITable);
    CControlItem* form = FindItem(kTable);
    const bool newForm = form == nullptr;
    if (newForm) {
        form = NewFormItem(kTable, "table");
        for (const char* hidden : {"id", "department_id", "rw_id"})
            (void)form->AddItem(hidden, "", m_record.GetValue(hidden).str().c_str(), "id", "id", 0);
    }
    int y = m_buttonMargin[1];
    for (const FormField& field : kRenewFields) {
        CControlItem* item = form->FindItemSz(field.name);
        if (item == nullptr) {
            item = new CControlItem;
            item->name = field.name;
            // What the opener handed over (the warehouse's terms) starts the form.
            item->value = m_record.GetValue(field.name);
            if (!form->AddChild(item)) {
                delete item;
                continue;
            }
        }
        (void)ApplyColumnDef(item, table, field.kind, left, y, kRenewLabel, fieldWidth, kRenewRow, true);
        item->fmt |= field.fmt;
        if (IsRenewKey(field))
            item->text_color = kPaletteRentKeyText;
        y += kRenewRow;
    }
    if (newForm)
        AddItem(form);
    StyleInfoItems(form);
    StyleFormItems(form);
    AddEditExitButtons(false, false);
}
