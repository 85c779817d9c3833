/*
 * Shows one free-text note of a consignor and sends it back when it is saved. The opener function
 * passes the consignor and the department; the dialog builds its form, asks for the note and
 * leaves the reply to the framework. The save posts the current text under the same two keys. A
 * successful save sets a flag that UpdateButtons reads on each later call, so the buttons stay
 * locked until the dialog closes.
 */
#include "Tavo/tms/waybills/ConsignorRemarkDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/CaptionedItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

namespace
{

constexpr int kRemarkCaption = 70;
constexpr int kRemarkNameRight = 320;
constexpr int kRemarkNameHeight = 30;
constexpr int kRemarkLength = 1024;
// Multi-line with a vertical scroll bar.

} // namespace

CConsignorRemarkDlg::CConsignorRemarkDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "发货人便签";
    m_tableName = kRemarkForm;
    m_apiPaths[kPathMainQuery] = "/api/queryConsignorRemark";
    m_apiPaths[kPathUpdate] = "/api/updateConsignorRemark";
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 10;
    m_buttonMargin[3] = 50;
    m_editNew = 0;
    m_editModify = 0;
}

BOOL CConsignorRemarkDlg::OnInitDialog()
{
    BuildForm();
    // The focus step below needs the note's window, so it comes after the base initialisation and
    // is skipped when there is no window.
    CRZBaseDlg::OnInitDialog();
    // View mode: the framework leaves the form read-only until 修改.
    if (CControlItem* remark = FindItemIn(kRemarkForm, "remark");
        remark != nullptr && remark->window != nullptr)
        remark->window->SetFocus();
    QueryRemark();
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CConsignorRemarkDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int left = m_buttonMargin[0];
    const int formTop = m_buttonMargin[1];
    const auto [width, height] = RequestedSizeOr(*this, 720, 480);

    CControlItem* form = NewFormItem(kRemarkForm, "container");
    AddItem(form);

    auto* department = new CControlItem;
    department->name = "department_id";
    department->db_type = "id";
    department->value = m_departmentId;
    // A child that the form refuses still belongs to this method and must be deleted here; the
    // same holds for the two items below.
    if (!form->AddChild(department))
        delete department;

    CControlItem* consignor = NewCaptionedItem("consignor_name", "发货单位:", "edit", "string");
    consignor->fmt |= kFmtReadOnly;
    consignor->value = m_consignorName;
    consignor->name_rc.SetRect(left, formTop, left + kRemarkCaption, formTop + kRemarkNameHeight);
    consignor->value_rc.SetRect(left + kRemarkCaption, formTop, left + kRemarkNameRight,
                                formTop + kRemarkNameHeight);
    if (!form->AddChild(consignor))
        delete consignor;

    auto* remark = new CControlItem;
    remark->name = "remark";
    remark->type = "edit";
    remark->db_type = "string";
    remark->length = kRemarkLength;
    remark->valuealign = kAlignMultiLine;
    const int top = formTop + kRemarkNameHeight + 8;
    remark->name_rc.SetRect(left, top, left, top);
    // The note takes the space that is left: at 720 by 480 it runs from x 10 to 710 and from y 48
    // down to 422 less the caption height, clear of the button row.
    remark->value_rc.SetRect(left, top, width - left, height - m_buttonMargin[3] - m_captionHeight - 8);
    if (!form->AddChild(remark))
        delete remark;

    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

void CConsignorRemarkDlg::QueryRemark()
{
    CAPPParamItem params;
    params.AddChild("consignor_name", m_consignorName.str());
    // The opener's department, not the record's: before a reply fills the record it holds
    // none, and a query without it would show (and a save then overwrite) another
    // department's note.
    params.AddChild("department_id", m_departmentId.str());
    SendQuery(m_apiPaths[kPathMainQuery], kRemarkForm, &params, 0, 1, kFlagQuiet);
}

void CConsignorRemarkDlg::SaveForm(int /*code*/, int /*id*/)
{
    // The save nests its fields in an items/item pair, while the query above sends them flat.
    CAPPParamItem request;
    CAPPParamItem* item = request.AddChild("items", "")->AddChild("item", "");
    item->AddChild("consignor_name", m_consignorName.str());
    item->AddChild("remark", GetItemValue(kRemarkForm, "remark").str());
    item->AddChild("department_id", m_departmentId.str());
    PostSave(m_apiPaths[kPathUpdate], kRemarkForm, &request, 0);
}

void CConsignorRemarkDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (code != 0)
        return;
    m_saved = true;
    UpdateButtons();
}

void CConsignorRemarkDlg::UpdateButtons()
{
    // The base sets its button states first and the lines below override them, so this order must
    // stay. m_saved is never cleared in this class.
    CRZBaseDlg::UpdateButtons();
    if (m_saved) {
        EnableItemById(kCmdSave, FALSE);
        EnableItemById(kCmdModify, FALSE);
        return;
    }
    // Once unlocked the note may be sent, also again after a refusal.
    if (m_editModify)
        EnableItemById(kCmdSave, TRUE);
}

void OpenConsignorRemark(CMyDialog& owner, const CString& consignor, const CString& formDepartment)
{
    if (consignor.IsEmpty())
        return;
    // A department text that is not a positive integer, such as an empty one, is replaced by the
    // login department, so the query and the save get a department to name.
    DialogOpenArgs args = FittedOpenArgs(owner, 720, 480);
    args.SetField("consignor_name", consignor);
    args.SetField("department_id", IsPositiveIntString(formDepartment.str())
                                       ? formDepartment
                                       : DialogEnvironment().GetLoginDepartmentId());
    (void)OpenDialogModal("CConsignorRemarkDlg", args);
}
