/*
 * Lets the user pick an export template from a combo filled by a query. The caller puts the
 * layout's code into the record before opening, and reads the chosen id from it afterwards. The
 * answer to the query decides whether the user is asked at all: only two or more templates leave
 * the dialog open.
 */
#include "Tavo/framework/lists/SelectExpTempDlg.h"

#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/params/ParamItem.h"

CSelectExpTempDlg::CSelectExpTempDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "选择导出模板";
    m_buttonMargin[3] = 50;
}

BOOL CSelectExpTempDlg::OnInitDialog()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    auto* combo = new CControlItem;
    combo->name = "name";
    combo->displayname = "模板名称:";
    combo->type = "combo";
    combo->db_type = "string";
    combo->table_name = "EXP_TEMP";
    combo->table_descr_item_name = "name";
    combo->fmt |= kFmtReadOnly | kFmtFramed;
    combo->namealign = kAlignRight;
    combo->name_rc.SetRect(left, 40, left + 80, 72);
    combo->value_rc.SetRect(left + 80, 40, m_requestedWidth - left - 20, 72);
    AddItem(combo);
    // The combo needs its record container before the query goes out under the same name, as
    // OnQueryFinished looks for the templates there.
    GetOrAddTableContainer(*combo);
    AddOkCancelButtons(false);
    CRZBaseDlg::OnInitDialog();
    CAPPParamItem params;
    params.AddChild("code", m_record.GetValue("code").str());
    SendQuery("/api/queryExpTemp", "name", &params, 0, 20, 1);
    RecalcLayout();
    return TRUE;
}

void CSelectExpTempDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code != 0)
        return;
    const CRZTableContainer* templates = FindTableContainer("name");
    if (templates == nullptr || templates->Records().empty()) {
        // With no templates the dialog still ends as accepted, and the record's id is left as the
        // caller had it. CDialog's own OnOK is named, so no override of it runs.
        CDialog::OnOK();
    } else if (templates->Records().size() == 1) {
        m_record.SetValue("id", templates->Records().front()->GetValue("id"));
        CDialog::OnOK();
    }
}

BOOL CSelectExpTempDlg::ValidateForm()
{
    const CControlItem* combo = FindItem("name");
    const CRZTable* chosen = combo != nullptr ? item_windows::GetSelectedRecord(*combo) : nullptr;
    // Without a chosen template the form does not pass and the record is not changed.
    if (chosen == nullptr)
        return FALSE;
    m_record.SetValue("id", chosen->GetValue("id"));
    return TRUE;
}
