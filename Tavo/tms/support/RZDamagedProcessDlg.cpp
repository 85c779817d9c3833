#include "Tavo/tms/support/RZDamagedProcessDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "src/params/ParamItem.h"

namespace
{

constexpr DamagedHandling kDamagedHandlings[] = {
    {kCmdRepair, "修复", "/api/repairRZDamaged", "您确认要对该破损物品做【修复反仓】操作吗？"},
    {kCmdReturnToFactory, "返厂", "/api/backRZDamaged", "您确认要对该破损物品做【返厂】操作吗？"},
    {kCmdClaim, "理赔", "/api/claimRZDamaged", "您确认要对该破损物品做【理赔】操作吗？"},
};

constexpr int kProcessButtonWidth = 80;
constexpr int kProcessButtonHeight = 32;

} // namespace

const DamagedHandling* DamagedHandlingOfKind(int kind)
{
    return kind >= 1 && kind <= 3 ? &kDamagedHandlings[kind - 1] : nullptr;
}

int DamagedKindOfCommand(int command)
{
    for (int kind = 1; kind <= 3; ++kind)
        if (kDamagedHandlings[kind - 1].command == command)
            return kind;
    return 0;
}

CRZDamagedProcessDlg::CRZDamagedProcessDlg(CWnd* pParentWnd) : CRZDamagedFormDlg(pParentWnd)
{
    m_captionText = "货损处理";
}

std::unique_ptr<CMyDialog> CRZDamagedProcessDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CRZDamagedProcessDlg>(args);
    dialog->m_kind = args.mode;
    dialog->SetRecordId(args.GetField("id"));
    return dialog;
}

void CRZDamagedProcessDlg::BuildForm()
{
    AddDamagedForm({
        {{.name = "order_number", .fmt = kFmtReadOnly},
         {.name = "dispatch_time", .kind = "date", .fmt = kFmtReadOnly}},
        {{.name = "carrier_name", .span = 2}},
        {{.name = "carrier_phone", .span = 2}},
        {{.name = "damaged_type", .kind = "combo", .fmt = kFmtReadOnly}, {.name = "damaged_piece"}},
        {{.name = "damaged_weight"}, {.name = "damaged_volume"}},
        {{.name = "resp_party", .kind = "combo"},
         {.name = "damaged_process", .kind = "combo", .fmt = kFmtReadOnly}},
        {{.name = "damaged_in_fee", .fmt = kFmtReadOnly}, {.name = "damaged_out_fee", .fmt = kFmtReadOnly}},
        {{.name = "remark", .span = 2}},
        {{.name = "op_name", .span = 2, .fmt = kFmtReadOnly}},
    });
    const int width = RequestedWidthOr(*this, 400);
    const int x = (width - 200) / 2;
    const int bandTop = m_designRect.Height() - m_captionHeight - m_buttonMargin[2] - m_buttonMargin[3];
    const int y = bandTop + (m_buttonMargin[3] - kProcessButtonHeight) / 2;
    if (const DamagedHandling* handling = DamagedHandlingOfKind(m_kind)) {
        AddButtonItem("big_button", handling->caption, handling->command, x, y, kProcessButtonWidth,
                      kProcessButtonHeight);
        m_actionPath = handling->path;
    }
    AddButtonItem("big_button", "取消", kCmdExit, x + 120, y, kProcessButtonWidth, kProcessButtonHeight);
}

BOOL CRZDamagedProcessDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    SetWindowText(m_captionText);
    if (CControlItem* form = DamagedForm())
        item_windows::Enable(*form, FALSE);
    ReloadRecord(CString());
    UpdateButtons();
    return TRUE;
}

void CRZDamagedProcessDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    if (const DamagedHandling* handling = DamagedHandlingOfKind(m_kind))
        EnableItemById(handling->command, m_loaded && !m_done ? TRUE : FALSE);
}

void CRZDamagedProcessDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code == 0 && tag != nullptr && m_tableName == tag)
        m_loaded = true;
    UpdateButtons();
}

void CRZDamagedProcessDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    if (code == 0 && api != nullptr && m_actionPath == api)
        m_done = true;
    UpdateButtons();
}

int CRZDamagedProcessDlg::OnCommandId(int code, int id)
{
    const int kind = DamagedKindOfCommand(id);
    if (kind == 0)
        return CRZBaseDlg::OnCommandId(code, id);
    if (kind != m_kind || !m_loaded || m_done)
        return 1;
    if (AskYesNo(DamagedHandlingOfKind(kind)->question) != 1)
        return 1;
    CAPPParamItem request;
    CAPPParamItem* item = request.AddArray("items")->AddObject("item");
    item->AddChild("id", m_record.GetValue("id").str());
    item->AddChild("department_id", m_record.GetValue("department_id").str());
    PostSave(m_actionPath, m_tableName, &request, 0);
    return 1;
}
