#include "Tavo/admin/master/basicdata/RZSuperDataDlg.h"

#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <string>

namespace
{

constexpr int kSuperDataCaption = 90;
constexpr int kSuperDataRow = 40;

} // namespace

CRZSuperDataDlg::CRZSuperDataDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "基础数据信息";
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/querySuperData";
    m_apiPaths[kPathUpdate] = "/api/updateSuperData";
    m_buttonMargin[3] = 50;
}

BOOL CRZSuperDataDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    ReloadRecord(CString());
    return TRUE;
}

void CRZSuperDataDlg::BuildForm()
{
    if (FindItem(kTable) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 780;
    const int margin = m_buttonMargin[0];
    const int valueWidth = width - 2 * margin - 130;
    const UITableDef* table = theTableContainer.FindUITable("ui_super_data");
    auto* form = NewFormItem(kTable, "table");
    AddItem(form);
    if (CControlItem* key = form->AddItem("id", "", "", "id", "id", 0))
        key->value = m_record.GetValue("id");
    int y = m_buttonMargin[1] + kSuperDataRow;
    for (const char* name : {"sdt_name", "sdt_descr", "sd_name", "descr"}) {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, table, "edit", margin, y, kSuperDataCaption, valueWidth,
                             kSuperDataRow - 10, true);
        // Only the description is the company's to change.
        if (std::string(name) != "descr")
            item->fmt |= kFmtReadOnly;
        if (!form->AddChild(item)) {
            delete item;
            continue;
        }
        y += kSuperDataRow;
    }
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}
