// The cash hand-over list page: one query row, the read-only grid with its filter row, the
// action buttons by right and the sheet editor of a row.

#include "Tavo/finance/cash/RZHandoverMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/finance/cash/HandoverButtons.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdlib>
#include <string_view>

namespace
{

constexpr int kBarX = 10;
constexpr int kBarY = 8;
constexpr int kBarRow = 30;
constexpr int kCaptionBand = 30;
// The grid's filter row and tick boxes in the sequence cells.
constexpr UINT kListFlags = kFmtListFilterRow | kFmtListCheckBoxes;
constexpr const char* kLayout = "ui_handover";

struct HandoverButton {
    int id;
    const char* caption;
    const char* right;
};

const HandoverButton kButtons[] = {
    {kCmdNew, "新建", "rz_handover_insert"},
    {kCmdHandOver, "提交", "rz_handover_submit"},
    {kCmdTakeBack, "撤回", "rz_handover_unsubmit"},
    {kCmdDone, "结账", "rz_handover_close"},
    {kCmdInvalidateEntry, "作废", "rz_handover_invalid"},
    {kCmdDelete, "删除", "rz_handover_delete"},
};

} // namespace

CRZHandoverMgSubDlg::CRZHandoverMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_HANDOVER";
    m_mainListName = kList;
    m_stateField = "handover_status";
    m_apiPaths[kPathMainQuery] = "/api/queryHandOver";
    m_apiPaths[kPathInvalidate] = "/api/invalidHandOver";
    m_apiPaths[kPathDelete] = "/api/deleteHandOver";
}

BOOL CRZHandoverMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl())
        grid->SetEditable(false);
    UpdateButtons();
    return TRUE;
}

void CRZHandoverMgSubDlg::OnLayout()
{
    TakeClientSizeAsRequested();
    const int c = FitLabelWidth(80);
    const int f = FitDateWidth(100);
    AddQueryBar(c, f, kBarRow);

    const int listY = kBarY + kBarRow + 7 + kCaptionBand;
    CControlItem* list = PlaceListItem(kList, kLayout, m_tableName, "费用表:", kListFlags, kBarX, listY);
    list->name_rc.SetRect(kBarX, listY - kCaptionBand, kBarX + 100, listY);
    AddLayoutButtons(list, HasPermission("ui_table_user_mg"));
    AddActionButtons(list);
    AddExcelButtons(list, 1, listY - kCaptionBand, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZHandoverMgSubDlg::AddQueryBar(int c, int f, int h)
{
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "table";
        bar->db_type = "table";
        ItemFaceColor(*bar) = kPaletteFace;
        // Goes with every query of the list, as the service expects.
        CControlItem* waiting = bar->AddItem("shipping_order_state", "", "", "string", "", 0);
        waiting->value = "waiting";
        waiting->fmt |= kFmtNotPrinted;
        AddItem(bar);
    }
    const int y = kBarY;
    int x = kBarX;
    x += AddDateRange(bar, "制单日期从:", c, f, x, y, h, false);
    const bool firstPass = bar->FindItemSz("op_name") == nullptr;
    for (const char* name : {"op_name", "handover_status"}) {
        const bool state = std::string_view(name) == "handover_status";
        const int width = state ? f / 2 + 16 : f;
        CControlItem* item = bar->FindItemSz(name);
        if (item == nullptr) {
            item = new CControlItem;
            item->name = name;
            if (!bar->AddChild(item)) {
                delete item;
                continue;
            }
            (void)ApplyColumnDef(item, layout, "combo", x, y, c, width, h, true);
            item->type = "combo";
            item->namealign = kAlignRight;
            // The states start with an empty entry: no filter.
            if (state)
                item->fmt |= 0x8 | 0x2 | 0x200;
        }
        item->name_rc.SetRect(x, y, x + c, y + h);
        item->value_rc.SetRect(x + c, y, x + c + width, y + h);
        x += c + width;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (CControlItem* submitter = bar->FindItemSz("op_name"); submitter != nullptr && firstPass)
        GetOrAddTableContainer(*submitter);
    if (CControlItem* department = AddDepartmentCombo(x, y, c - 20, f, h, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);
}

void CRZHandoverMgSubDlg::AddActionButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    int w = 60;
    int h = 22;
    (void)MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    const int top = list->name_rc.top + (list->name_rc.Height() - h) / 2;
    // After the list's caption, which the row would otherwise cover.
    int x = list->value_rc.left + 10 + 100;
    for (const HandoverButton& button : kButtons) {
        if (!HasPermission(button.right))
            continue;
        CControlItem* item = FindItemById(button.id);
        if (item == nullptr)
            item = AddButtonItem("small_button", button.caption, button.id, x, top, w, h);
        item->name_rc.SetRect(x, top, x + w, top + h);
        item->value_rc = item->name_rc;
        MakeItemWindow(item);
        if (item->window != nullptr)
            item->window->MoveWindow(x, top, w, h);
        x += w + 6;
    }
}

void CRZHandoverMgSubDlg::UpdateButtons()
{
    const HandoverListButtons on = HandoverListButtonsFor(GetCurrentRecord(FindItem(m_mainListName)), HandoverLoginUser());
    const bool busy = m_postInFlight || m_outcomeUnknown;
    const struct {
        int id;
        bool enable;
    } states[] = {
        {kCmdNew, true},
        {kCmdHandOver, on.submit && !busy},
        {kCmdTakeBack, on.takeBack && !busy},
        {kCmdDone, on.close && !busy},
        {kCmdInvalidateEntry, on.invalidate && !busy},
        {kCmdDelete, on.remove && !busy},
    };
    for (const auto& state : states) {
        if (FindItemById(state.id) != nullptr)
            EnableItemById(state.id, state.enable ? TRUE : FALSE);
    }
}

void CRZHandoverMgSubDlg::OnListActivate(int /*code*/, int listId)
{
    const CControlItem* list = FindItemById(listId);
    if (list != nullptr && list->name == kList && list->window != nullptr)
        OpenHandoverDlg(3);
}

CString CRZHandoverMgSubDlg::CurrentSheetId() const
{
    const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
    if (row == nullptr || !IsPositiveIntString(row->GetValue("id").str()))
        return {};
    return row->GetValue("id");
}

int CRZHandoverMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdNew:
        if (HasPermission("rz_handover_insert"))
            OpenHandoverDlg(1);
        return 1;
    case kCmdHandOver:
        PostSheetAction("/api/submitHandOver", "draft");
        return 1;
    case kCmdTakeBack:
        PostSheetAction("/api/unsubmitHandOver", "waiting");
        return 1;
    case kCmdDone:
        CloseCurrent();
        return 1;
    case kCmdInvalidateEntry:
    case kCmdDelete:
        if (m_postInFlight || m_outcomeUnknown)
            return 1;
        return CRZMainClientSubDlg::OnCommandId(code, id);
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZHandoverMgSubDlg::PostSheetAction(const char* api, const char* fromState)
{
    const CString id = CurrentSheetId();
    const CRZTable* row = GetCurrentRecord(FindItem(m_mainListName));
    if (id.IsEmpty() || row == nullptr || row->GetValue("handover_status") != fromState)
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    item->AddChild("id", id.str());
    (void)PostSave(api, kList, &params, 0);
}

void CRZHandoverMgSubDlg::CloseCurrent()
{
    const CString id = CurrentSheetId();
    if (id.IsEmpty() || m_postInFlight || m_outcomeUnknown)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.width = 400;
    args.height = 400;
    args.newRecord = true;
    CRZTable info;
    if (OpenDialogModal("CSelectAccountSetAndVerificationInfoDlg", args, &info) != IDOK)
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    const CString writtenOff = info.GetValue("op_time");
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    item->AddChild("id", id.str());
    item->AddChild("accounting_voucher", info.GetValue("accounting_voucher").str());
    item->AddChild("is_prepay_closed", info.GetValue("is_closed").str());
    item->AddChild("prepay_closed_remark", info.GetValue("closed_remark").str());
    item->AddChild("remark", info.GetValue("remark").str());
    item->AddChild("account_set_id", info.GetValue("account_set_id").str());
    item->AddChild("prepay_closed_date", writtenOff.str());
    item->AddChild("op_time", writtenOff.str());
    (void)PostSave("/api/closeHandOver", kList, &params, 0);
}

int CRZHandoverMgSubDlg::PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags)
{
    if (m_postInFlight || m_outcomeUnknown)
        return 1;
    const int posted = CRZMainClientSubDlg::PostSave(api, tag, params, flags);
    if (posted == 0) {
        m_postInFlight = true;
        UpdateButtons();
    }
    return posted;
}

void CRZHandoverMgSubDlg::OnSaveReply(CAPPParamItem* reply)
{
    const std::string code = GetParamValue(reply, "code");
    m_answered = code == "0" || (std::atoi(code.c_str()) > 0 && reply != nullptr && reply->FindChild("msg") != nullptr);
    CRZMainClientSubDlg::OnSaveReply(reply);
}

void CRZHandoverMgSubDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    const bool ours = m_postInFlight;
    m_postInFlight = false;
    CRZMainClientSubDlg::OnSaveFinished(code, tag, api);
    if (ours && !m_answered) {
        // The list is read again before anything more is sent.
        m_outcomeUnknown = true;
        OnQuery(0, 0);
    }
    UpdateButtons();
}

void CRZHandoverMgSubDlg::OnQueryFinished(int code, const char* tag)
{
    CRZMainClientSubDlg::OnQueryFinished(code, tag);
    if (code == 0 && tag != nullptr && CString(tag) == kList)
        m_outcomeUnknown = false;
    UpdateButtons();
}
