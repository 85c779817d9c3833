#include "Tavo/admin/master/routes/RZRegionDlg.h"

#include "Tavo/admin/RecordEditorForm.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <string>

namespace
{

constexpr EditorColumn kRegionColumn{
    .defaultWidth = 400, .captionWidth = 90, .valueInset = 130, .rowHeight = 38, .fieldHeight = 30};

constexpr FormField kRegionFields[] = {
    {.name = "type", .kind = "combo", .fmt = kFmtReadOnly},
    {.name = "province", .kind = "combo"},
    {.name = "city", .kind = "combo"},
    {.name = "county", .kind = "combo"},
    {.name = "dest_warehouse"},
    {.name = "address"},
};

} // namespace

CRZRegionDlg::CRZRegionDlg(CWnd* pParentWnd)
    : CRecordEditorDlg(pParentWnd, "配送区域", kTable, "/api/queryDestRegion", "/api/insertDestRegion",
                       "/api/updateDestRegion")
{
}

void CRZRegionDlg::BuildForm()
{
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const UITableDef* table = theTableContainer.FindUITable("ui_dest_region");
    auto* form = NewFormItem(kTable, "container");
    AddItem(form);
    (void)form->AddItem("id", "", "", "id", "id", 0);
    if (CControlItem* line = form->AddItem("line_id", "", "", "id", "id", 0))
        line->value = m_record.GetValue("line_id");
    (void)PlaceFormColumn(*this, *form, table, EditorColumnGrid(*this, kRegionColumn), kRegionFields, 0);
    if (CControlItem* warehouse = form->FindItemSz("dest_warehouse"))
        GetOrAddTableContainer(*warehouse);
    FinishRecordEditorForm(*this, form);
}

void CRZRegionDlg::EnableTypeFields(const CString& type)
{
    const std::string v = type.str();
    const bool province = v == "P" || v == "C" || v == "T" || v == "A";
    const bool city = v == "C" || v == "T" || v == "A";
    const bool county = v == "T" || v == "A";
    const auto open = [this](const char* name, bool on) { EnableItem(kTable, name, on ? TRUE : FALSE); };
    for (const char* name : {"province", "city", "county", "address"})
        open(name, false);
    open("dest_warehouse", v == "W");
    if (province) {
        open("province", true);
        FillProvinceComboNamed("province", "city");
    }
    if (city) {
        open("city", true);
        FillCityComboNamed("province", "city", "county", CString());
    }
    if (county) {
        open("county", true);
        FillCountyComboNamed("province", "city", "county", CString());
    }
    open("address", v == "A");
}

void CRZRegionDlg::OnItemChanged(int code, int id)
{
    if (CControlItem* item = FindItemById(id)) {
        if (item->name == "type") {
            EnableTypeFields(item->GetValue());
        } else if (item->name == "province") {
            FillCityComboNamed("province", "city", "county", CString());
        } else if (item->name == "city") {
            FillCountyComboNamed("province", "city", "county", CString());
        }
    }
    CRZBaseDlg::OnItemChanged(code, id);
}
