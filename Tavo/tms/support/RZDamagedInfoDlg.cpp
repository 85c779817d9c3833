#include "Tavo/tms/support/RZDamagedInfoDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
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
    auto dialog = MakeWithOpenArgs<CRZDamagedInfoDlg>(args);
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
    const FormField inFee{.name = "damaged_in_fee"};
    const FormField outFee{.name = "damaged_out_fee"};
    AddDamagedForm({
        {{.name = "order_number", .fmt = kFmtReadOnly}, {.name = "dispatch_time", .fmt = kFmtReadOnly}},
        {{.name = "number", .fmt = kFmtReadOnly}},
        {{.name = "carrier_name", .span = 2}},
        {{.name = "carrier_phone", .span = 2}},
        {{.name = "damaged_type", .kind = "combo", .fmt = kFmtReadOnly}, {.name = "damaged_piece"}},
        {{.name = "damaged_weight"}, {.name = "damaged_volume"}},
        {{.name = "resp_party", .kind = "combo"},
         {.name = "damaged_process", .kind = "combo", .fmt = kFmtReadOnly}},
        carrierPays ? DamagedRow{inFee, outFee} : DamagedRow{outFee},
        {{.name = "remark", .span = 2}},
        {{.name = "op_name", .span = 2, .fmt = kFmtReadOnly}},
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
