// The expiry dialog: the two date fields of the stock row, its reload by id and the save.

#include "Tavo/wms/fees/stock/SetExpiredDateDlg.h"

#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/text/StrUtil.h"

CSetExpiredDateDlg::CSetExpiredDateDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "过期设置";
    m_tableName = "WMS_GOODS_STOCK";
    m_apiPaths[kPathMainQuery] = "/api/queryWMSStock";
    m_apiPaths[kPathUpdate] = "/api/setGoodsExpired";
    m_buttonMargin[3] = 50;
}

BOOL CSetExpiredDateDlg::OnInitDialog()
{
    // Taken before the reload is sent, because OnQueryFinished needs the opener's id when the
    // reply leaves the form without one.
    m_openerId = m_record.GetValue("id");
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    ReloadRecord(CString());
    return TRUE;
}

void CSetExpiredDateDlg::OnQueryFinished(int code, const char* tag)
{
    // The base class handles the reply first; the check below then judges the id that the form is
    // left with.
    CRZBaseDlg::OnQueryFinished(code, tag);
    CControlItem* id = FindItemIn(m_tableName, "id");
    // If the opener gave "57" and the form's id is now empty, both the form and m_record get "57"
    // again. The two must agree, and UpdateButtons reads the form's copy to decide on saving.
    if (id != nullptr && !IsPositiveIntString(id->GetValue().str())) {
        id->SetValue(m_openerId);
        m_record.SetValue("id", m_openerId);
    }
    UpdateButtons();
}

// The base class sets the buttons first and this only ever switches saving off, so a reason the
// base had for disabling it still holds.
void CSetExpiredDateDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    const CControlItem* id = FindItemIn(m_tableName, "id");
    if (id == nullptr || !IsPositiveIntString(id->GetValue().str()))
        EnableItemById(kCmdSave, FALSE);
}

void CSetExpiredDateDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    // The form is built once; a later call stops here and adds no second set of fields.
    if (FindItem(m_tableName) != nullptr)
        return;
    const int width = RequestedWidthOr(*this, 320);
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_wms_goods_stock");
    auto* form = new CControlItem;
    form->name = m_tableName;
    form->table_name = m_tableName;
    form->ui_table = "ui_table_wms_goods_stock";
    form->type = "container";
    form->db_type = "table";
    // The row's id goes with the dates; the form keeps it the opener gave until the row is read.
    auto* id = new CControlItem;
    id->name = "id";
    id->db_type = "id";
    id->value = m_record.GetValue("id");
    // A child the form refuses still belongs to this function and is deleted here; an accepted one
    // is left to the form.
    if (!form->AddChild(id))
        delete id;
    AddItem(form);
    int y = 10;
    // The two fields start at y 10 and y 42. At the default width of 320 each gets 320 - 110 = 210
    // for its value.
    for (const char* name : {"production_date", "expiry_date"}) {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, layout, "date", 10, y, 70, width - 110, 30, true);
        if (!form->AddChild(item))
            delete item;
        y += 32;
    }
    StyleFormItems(form);
    AddSaveExitButtons(true);
}
