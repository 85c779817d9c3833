#include "Tavo/tms/support/RZDamagedInfoDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

CRZDamagedInfoDlg::CRZDamagedInfoDlg(CWnd* pParentWnd) : CRZDamagedFormDlg(pParentWnd)
{
    m_captionText = "货物信息";
    m_apiPaths[kPathInsert] = "/api/insertRZDamaged";
    m_apiPaths[kPathUpdate] = "/api/updateRZDamaged";
}

std::unique_ptr<CMyDialog> CRZDamagedInfoDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = std::make_unique<CRZDamagedInfoDlg>(args.owner);
    ApplyDialogOpenArgs(*dialog, args);
    if (!args.newRecord) {
        dialog->m_editModify = 0;
        dialog->SetRecordId(args.GetField("id"));
    }
    return dialog;
}

void CRZDamagedInfoDlg::BuildForm()
{
    // Only a damage entered for another document than a waybill shows what the carrier pays;
    // the choice is made before an opened record is read.
    const bool carrierPays = m_record.GetValue("order_type") != "shipping_order";
    const DamagedField inFee{"damaged_in_fee", "edit"};
    const DamagedField outFee{"damaged_out_fee", "edit"};
    AddDamagedForm({
        {{"order_number", "edit", true}, {"dispatch_time", "edit", true}},
        {{"number", "edit", true}, {}},
        {{"carrier_name", "edit", false, true}, {}},
        {{"carrier_phone", "edit", false, true}, {}},
        {{"damaged_type", "combo", true}, {"damaged_piece", "edit"}},
        {{"damaged_weight", "edit"}, {"damaged_volume", "edit"}},
        {{"resp_party", "combo"}, {"damaged_process", "combo", true}},
        {carrierPays ? inFee : outFee, carrierPays ? outFee : DamagedField{}},
        {{"remark", "edit", false, true}, {}},
        {{"op_name", "edit", true, true}, {}},
    });
    if (m_editNew != 0)
        AddSaveExitButtons(true);
    else
        AddEditExitButtons(true, false);
}

BOOL CRZDamagedInfoDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    SetWindowText(m_captionText);
    const CString id = m_record.GetValue("id");
    CControlItem* form = DamagedForm();
    if (IsPositiveIntString(id.str())) {
        CAPPParamItem params;
        params.AddChild("id", id.str());
        if (HasPermission("rz_damaged_3p_mg"))
            params.AddChild("rz_query_type", "3PL");
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        SendQuery(m_apiPaths[kPathMainQuery], m_tableName, &params, 0, 1, kFlagQuiet);
        if (form != nullptr)
            item_windows::Enable(*form, FALSE);
    } else if (form != nullptr) {
        item_windows::SetValuesFromRecord(*form, &m_record);
    }
    UpdateButtons();
    return TRUE;
}
