#include "Tavo/framework/pickers/SelectProvinceCityDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

constexpr int kMargin = 10;
constexpr int kRegionRowHeight = 30;
constexpr int kCaptionWidth = 70;

} // namespace

CSelectProvinceCityDlg::CSelectProvinceCityDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_editNew = 1;
    m_buttonMargin[3] = 50;
    m_captionText = "选择省市区";
    m_tableName = kTable;
}

BOOL CSelectProvinceCityDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    BuildUI();
    CRZBaseDlg::OnInitDialog();
    // The window's title reads the caption too, though the picker asks the service nothing.
    UpdateCaption();
    FillRegionCombos(FALSE);
    RecalcLayout();
    return TRUE;
}

void CSelectProvinceCityDlg::BuildUI()
{
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 320;
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 400;
    auto* form = new CControlItem;
    form->name = kTable;
    form->type = "note";
    form->db_type = "table";
    form->table_name = kTable;
    form->alias = "p";
    form->SetFontSpec("微软雅黑", 10, 400, TRUE, FALSE);
    form->SetFontSpec("微软雅黑", 11, 400, FALSE, FALSE);
    form->bk_color = m_backgroundColor;
    form->name_rc.SetRect(0, 0, width, height - m_buttonMargin[3] - m_captionHeight);
    form->value_rc = form->name_rc;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_department");
    int y = kMargin;
    for (const char* name : {"province", "city", "county"}) {
        auto* combo = new CControlItem;
        combo->name = name;
        (void)ApplyColumnDef(combo, table, "combo", kMargin, y, kCaptionWidth, width - 130, kRegionRowHeight,
                             true);
        combo->length = 32;
        combo->bk_color = m_backgroundColor;
        form->AddChild(combo);
        y += kRegionRowHeight;
    }
    AddItem(form);
    if (CControlItem* province = form->FindItemSz("province"))
        (void)GetOrAddTableContainer(*province);
    AddOkCancelButtons(true);
}

void CSelectProvinceCityDlg::OnItemChanged(int /*code*/, int id)
{
    const CControlItem* item = FindItemById(id);
    if (item == nullptr)
        return;
    // The fills below follow only a selected entry; a typed text refills nothing.
    if (item->name == "province")
        FillCityCombo(FALSE, "");
    else if (item->name == "city")
        FillCountyCombo(FALSE, "");
}

BOOL CSelectProvinceCityDlg::ValidateForm()
{
    const struct {
        const char* name;
        const char* warning;
    } levels[] = {
        {"province", "请选择正确的省!"}, {"city", "请选择正确的市!"}, {"county", "请选择正确的区!"}};
    CString region;
    for (const auto& level : levels) {
        const CString value = GetItemValue(kTable, level.name);
        if (value.IsEmpty()) {
            (void)ShowWarning(level.warning);
            return FALSE;
        }
        m_record.SetValue(level.name, value);
        region += region.IsEmpty() ? value : "-" + value;
    }
    m_record.SetValue("region", region);
    return TRUE;
}
