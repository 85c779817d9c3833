#include "Tavo/framework/pickers/SelectWarehouseDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"

CSelectWarehouseDlg::CSelectWarehouseDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择仓库";
    m_buttonMargin[3] = 50;
}

BOOL CSelectWarehouseDlg::OnInitDialog()
{
    BuildUI();
    CRZBaseDlg::OnInitDialog();
    FillWarehouseCombo(FindItem("name"));
    UpdateCaption();
    return TRUE;
}

void CSelectWarehouseDlg::BuildUI()
{
    UseRequestedSizeForLayout();
    const int margin = m_buttonMargin[0];
    auto* combo = new CControlItem;
    combo->name = "name";
    combo->displayname = "仓库名称:";
    combo->type = "combo";
    combo->db_type = "string";
    combo->table_name = "WAREHOUSE";
    combo->table_code_item_name = "id";
    combo->table_descr_item_name = "name";
    combo->fmt |= kFmtReadOnly | kFmtFramed;
    combo->namealign = kAlignRight;
    combo->value = DialogEnvironment().GetCurrentWarehouseName();
    combo->name_rc.SetRect(margin, 40, margin + 80, 72);
    combo->value_rc.SetRect(margin + 80, 40, m_requestedWidth - margin - 20, 72);
    AddItem(combo);
    GetOrAddTableContainer(*combo);
    AddOkCancelButtons(true);
}

bool CSelectWarehouseDlg::TakeChoice()
{
    CControlItem* combo = FindItem("name");
    auto* box = combo != nullptr ? dynamic_cast<CMyComboBox*>(combo->window) : nullptr;
    if (box == nullptr)
        return false;
    const int selected = box->GetCurSel();
    const char* code = selected >= 0 ? box->GetItemCode(selected) : nullptr;
    m_record.SetValue("warehouse_name", combo->GetValue());
    m_record.SetValue("warehouse_id", code != nullptr ? code : "");
    return code != nullptr && *code != '\0';
}

void CSelectWarehouseDlg::OnItemChanged(int code, int id)
{
    if (const CControlItem* item = FindItemById(id); item != nullptr && item->name == "name")
        (void)TakeChoice();
    CRZBaseDlg::OnItemChanged(code, id);
}

BOOL CSelectWarehouseDlg::ValidateForm()
{
    // The warehouse shown at the start counts as chosen too, not only one picked since.
    if (TakeChoice())
        return TRUE;
    ShowWarning("请选择一个仓库！");
    return FALSE;
}
