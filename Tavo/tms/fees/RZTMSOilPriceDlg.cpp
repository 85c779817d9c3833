#include "Tavo/tms/fees/RZTMSOilPriceDlg.h"

#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RecordIds.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/RecordPaths.h"

namespace
{

constexpr int kOilPriceCaption = 90;
constexpr int kOilPriceField = 160;
constexpr int kOilPriceRow = 40;

} // namespace

CRZTMSOilPriceDlg::CRZTMSOilPriceDlg(CWnd* owner) : CRZBaseDlg(kEmptyTemplate, owner)
{
    m_captionText = "油价信息";
    m_tableName = kTable;
    TakeRecordPaths(
        *this,
        {.query = "/api/queryOilPrice", .insert = "/api/insertOilPrice", .update = "/api/updateOilPrice"});
    m_buttonMargin[1] = 50;
    m_buttonMargin[3] = 50;
}

BOOL CRZTMSOilPriceDlg::OnInitDialog()
{
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    if (IsSavedRecordId(m_record.GetValue("id").str())) {
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, FALSE);
        ReloadRecord(CString());
    }
    QueryProjects("project_name", CString());
    return TRUE;
}

void CRZTMSOilPriceDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 400);
    m_buttonMargin[0] = (width - 270) / 2;
    const int x = m_buttonMargin[0];
    int y = m_buttonMargin[1];
    const UITableDef* table = theTableContainer.FindUITable("ui_table_oil_price");

    CControlItem* form = NewFormItem(m_tableName, "container");
    // Added first, so that the fields get their control ids as they join it.
    AddItem(form);
    (void)AddHiddenField(*form, "id", CString(), HiddenOnReset::Cleared);
    (void)AddHiddenField(*form, "department_id", DialogEnvironment().GetCurrentDepartmentId(),
                         HiddenOnReset::KeepsValue);
    const struct {
        const char* name;
        const char* kind;
    } fields[] = {
        {"project_name", "combo"}, {"project_type", "combo"}, {"adjust_date", "date"}, {"price", "edit"}};
    for (const auto& field : fields) {
        auto* item = new CControlItem;
        item->name = field.name;
        (void)ApplyColumnDef(item, table, field.kind, x, y, kOilPriceCaption, kOilPriceField,
                             kOilPriceRow - 8, true);
        if (!form->AddChild(item)) {
            delete item;
            continue;
        }
        y += kOilPriceRow;
    }
    if (CControlItem* type = form->FindItemSz("project_type"))
        type->fmt |= kFmtReadOnly;
    if (CControlItem* date = form->FindItemSz("adjust_date")) {
        date->value = FormatDateOffset(0);
        date->default_value = date->value;
    }
    for (const char* name : {"project_name", "project_type"})
        GetOrAddTableContainer(*form->FindItemSz(name));
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}
