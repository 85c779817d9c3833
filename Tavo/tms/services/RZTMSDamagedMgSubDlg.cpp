#include "Tavo/tms/services/RZTMSDamagedMgSubDlg.h"

#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/OwnerDrawnMenu.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <mutex>

namespace
{

constexpr int kDamagedX = 10;
constexpr int kDamagedY = 8;
constexpr int kDamagedRowHeight = 32;
constexpr int kDamagedListY = kDamagedY + 45 + kListCaptionHeight;

const ListToolbarButton kDamagedButtons[] = {
    {kCmdInvalidateEntry, "作废", "rz_damaged_invalid"},
    {kCmdDelete, "删除", "rz_damaged_delete"},
    {kCmdVerify, "审核", "rz_damaged_verify", 20},
    {kCmdUnverify, "取消审核", "rz_damaged_unverify"},
    {kCmdRepair, "修复", "rz_damaged_repair", 4},
    {kCmdCancelRepair, "取消修复", "rz_damaged_unrepair"},
    {kCmdReturnToFactory, "返厂", "rz_damaged_back"},
    {kCmdCancelReturn, "取消返厂", "rz_damaged_unback"},
    {kCmdClaim, "理赔", "rz_damaged_claim"},
    {kCmdCancelClaim, "取消理赔", "rz_damaged_unclaim"},
};

// Each toolbar command with the state and processing its record must have ("" any).
struct DamagedRule {
    int id;
    const char* state;
    const char* process;
};

constexpr DamagedRule kDamagedRules[] = {
    {kCmdInvalidateEntry, "waiting", ""},
    {kCmdDelete, "invalid", ""},
    {kCmdVerify, "waiting", ""},
    {kCmdUnverify, "verified", ""},
    {kCmdRepair, "verified", "repair"},
    {kCmdCancelRepair, "done", "repair"},
    {kCmdReturnToFactory, "verified", "back"},
    {kCmdCancelReturn, "done", "back"},
    {kCmdClaim, "verified", "claim"},
    {kCmdCancelClaim, "done", "claim"},
};

// The undo commands (toolbar and menu ids) with their path and action word.
struct DamagedUndo {
    int id;
    int menuId;
    const char* process;
    const char* path;
    const char* action;
};

constexpr DamagedUndo kDamagedUndos[] = {
    {kCmdCancelRepair, kCmdMenuCancelRepair, "repair", "/api/unrepairRZDamaged", "取消修复"},
    {kCmdCancelReturn, kCmdMenuCancelReturn, "back", "/api/unbackRZDamaged", "取消返厂"},
    {kCmdCancelClaim, kCmdMenuCancelClaim, "claim", "/api/unclaimRZDamaged", "取消理赔"},
};

// The processing commands (toolbar and menu ids) with the dialog's mode.
constexpr int kDamagedProcesses[][3] = {{kCmdRepair, kCmdMenuRepair, 1},
                                        {kCmdReturnToFactory, kCmdMenuReturnToFactory, 2},
                                        {kCmdClaim, kCmdMenuClaim, 3}};

constexpr const char* kDamagedTailColumns[] = {
    "order_number",     "order_type",       "origin_station",  "dest_station",     "goods_name",
    "package_name",     "damaged_type",     "damaged_piece",   "damaged_weight",   "damaged_volume",
    "damaged_state",    "damaged_process",  "damaged_in_fee",  "damaged_out_fee",  "carrier_name",
    "carrier_phone",    "consignor_name",   "consignee_name",  "consignee_contact", "consignee_phone",
    "consignee_address", "consignor_contact", "consignor_phone", "consignor_address", "remark"};

void RegisterDamagedMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        MenuResourceItem popup;
        popup.flags = MF_POPUP;
        popup.text = "damaged";
        popup.items = {{MF_STRING, kCmdMenuVerify, "审核", {}},
                       {MF_STRING, kCmdMenuUnverify, "取消审核", {}},
                       {MF_STRING, kCmdMenuRepair, "修复", {}},
                       {MF_STRING, kCmdMenuCancelRepair, "取消修复", {}},
                       {MF_STRING, kCmdMenuReturnToFactory, "返厂", {}},
                       {MF_STRING, kCmdMenuCancelReturn, "取消返厂", {}},
                       {MF_STRING, kCmdMenuClaim, "理赔", {}},
                       {MF_STRING, kCmdMenuCancelClaim, "取消理赔", {}},
                       {MF_SEPARATOR, 0, "", {}},
                       {MF_STRING, kCmdMenuUploadPhotos, "上传照片", {}}};
        RegisterMenuResource(CRZTMSDamagedMgSubDlg::kContextMenu, {std::move(popup)});
    });
}

} // namespace

CRZTMSDamagedMgSubDlg::CRZTMSDamagedMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_DAMAGED";
    m_mainListName = kList;
    m_stateField = "damaged_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZDamaged";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZDamaged";
    m_apiPaths[kPathDelete] = "/api/deleteRZDamaged";
    m_apiPaths[kPathVerify] = "/api/verifyRZDamaged";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZDamaged";
    m_profileSection = "/tms/damaged_mg";
    m_attachmentType = "damage";
    m_pagingMode = 1;
}

BOOL CRZTMSDamagedMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_damaged", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZTMSDamagedMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_rz_damaged");
    const auto add = [&](const char* column) { (void)AddTableItem(list, layout, column); };
    if (HasPermission("rz_damaged_3p_mg")) {
        add("order_time");
    } else {
        add("accept_date");
        add("number");
    }
    std::for_each(std::begin(kDamagedTailColumns), std::end(kDamagedTailColumns), add);
}

void CRZTMSDamagedMgSubDlg::OnLayout()
{
    const bool thirdParty = HasPermission("rz_damaged_3p_mg");
    if (thirdParty && !m_queryTypeMarked) {
        m_queryType = m_queryType.IsEmpty() ? CString("3PL") : m_queryType + "|3PL";
        m_queryTypeMarked = true;
    }
    const int w = FitLabelWidth(80);
    const int d = FitDateWidth(100);
    const int h = kDamagedRowHeight;
    const int y = kDamagedY;

    CControlItem* bar = ListQueryBar(*this);
    int x = kDamagedX + AddDateRange(bar, thirdParty ? "下单日期从:" : "受理日期从:", w, d, kDamagedX, y, h, false);
    const auto place = [&](CControlItem* item, int captionWidth, int valueWidth) {
        item->name_rc.SetRect(x, y, x + captionWidth, y + h);
        item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + h);
        x += captionWidth + valueWidth;
    };
    CControlItem* carrier = bar->FindItemSz("carrier_name");
    if (carrier == nullptr)
        carrier = bar->AddItem("carrier_name", "供应商:", "", "string", "edit", 64);
    place(carrier, w - 20, d * 3 / 2);
    CControlItem* state = bar->FindItemSz("damaged_state");
    if (state == nullptr) {
        state = bar->AddItem("damaged_state", "状态:", "", "string", "combo", 32);
        state->table_name = "RZ_CONSTANT";
        state->table_code_item_name = "code";
        state->table_descr_item_name = "descr";
        state->table_type_item_name = "type";
        state->table_type_item_value = "damaged_state";
    }
    place(state, w - 30, d);
    CControlItem* number = bar->FindItemSz("carrier_number");
    if (number == nullptr) {
        number = bar->AddItem("carrier_number", "供应商单号:", "", "string", "edit", 16);
        StyleFormItems(bar);
    }
    place(number, w + 30, d);
    MakeItemWindow(bar);
    if (CControlItem* department = AddDepartmentCombo(x, y, w - 20, d, h, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);

    // The page names the columns itself; check boxes in the sequence cells.
    CControlItem* list =
        PlaceListItem(kList, "ui_table_rz_damaged", m_tableName,
                      "货损记录:", kFmtOwnColumns | kFmtListCheckBoxes, kDamagedX, kDamagedListY);
    list->name_rc.SetRect(kDamagedX, kDamagedListY - kListCaptionHeight, kDamagedX + 100, kDamagedListY);
    AddLayoutButtons(list, true);
    // The Excel button stands in the caption row; the page's buttons end short of it.
    AddExcelButtons(list, 1, kDamagedListY, 0, kCmdExportWorkbook, kCmdExportWorkbook, kCmdImportWorkbook,
                    GetSafeHwnd() != nullptr);
    AddToolbarButtons(list);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSDamagedMgSubDlg::AddToolbarButtons(CControlItem* list)
{
    // The row starts 10 px after the list's caption, which it would otherwise cover.
    (void)PlaceFittedListToolbar(*this, *list, list->name_rc.right + 10, ListToolbarRight(*this, *list), kDamagedButtons,
                                 std::size(kDamagedButtons));
}

CString CRZTMSDamagedMgSubDlg::ShownState(const CRZTable& record)
{
    return record.GetValue("is_invalid") == "1" ? CString("invalid") : record.GetValue("damaged_state");
}

void CRZTMSDamagedMgSubDlg::UpdateButtons()
{
    CRZTMSMainClientSubDlg::UpdateButtons();
    CControlItem* list = FindItem(kList);
    const CRZTable* row = list != nullptr ? GetCurrentRecord(list) : nullptr;
    const CString state = row != nullptr ? ShownState(*row) : CString();
    const CString process = row != nullptr ? row->GetValue("damaged_process") : CString();
    for (const DamagedRule& rule : kDamagedRules) {
        const bool on = row != nullptr && state == rule.state && (*rule.process == '\0' || process == rule.process);
        EnableItemById(rule.id, on ? TRUE : FALSE);
    }
}

void CRZTMSDamagedMgSubDlg::PostDamagedRows(const char* path, const char* state, const char* process,
                                           const char* action)
{
    CAPPParamItem conditions;
    conditions.AddChild("damaged_state", state);
    if (process != nullptr)
        conditions.AddChild("damaged_process", process);
    CString question;
    question.Format("您确认要对%%d条货损记录进行【%s】操作吗？", action);
    PostRowsMatching(path, &conditions, nullptr, question);
}

int CRZTMSDamagedMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdVerify:
        PostDamagedRows(m_apiPaths[kPathVerify], "waiting", nullptr, "审核");
        return 1;
    case kCmdUnverify:
        PostDamagedRows(m_apiPaths[kPathUnverify], "verified", nullptr, "取消审核");
        return 1;
    case kCmdInvalidateEntry:
        PostDamagedRows(m_apiPaths[kPathInvalidate], "waiting", nullptr, "作废");
        return 1;
    default:
        break;
    }
    for (const DamagedUndo& undo : kDamagedUndos) {
        if (id == undo.id || id == undo.menuId) {
            PostDamagedRows(undo.path, "done", undo.process, undo.action);
            return 1;
        }
    }
    for (const auto& process : kDamagedProcesses) {
        if (id == process[0] || id == process[1]) {
            OpenProcessDialog(process[2]);
            return 1;
        }
    }
    return CRZTMSMainClientSubDlg::OnCommandId(code, id);
}

void CRZTMSDamagedMgSubDlg::OpenProcessDialog(int mode)
{
    const CRZTable* row = CurrentRow();
    if (row == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.mode = mode;
    args.width = 400;
    args.height = 500;
    args.dcMode = m_dcMode;
    args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal("CRZDamagedProcessDlg", args);
}

void CRZTMSDamagedMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    const CRZTable* row = CurrentRow();
    if (row == nullptr)
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.width = 480;
    args.height = 500;
    args.dcMode = m_dcMode;
    args.SetField("id", row->GetValue("id"));
    args.SetField("department_id", row->GetValue("department_id"));
    (void)OpenDialogModal("CRZDamagedInfoDlg", args);
}

bool CRZTMSDamagedMgSubDlg::BuildContextMenu(CMenu& menu)
{
    RegisterDamagedMenu();
    return menu.LoadMenu(kContextMenu) && menu.GetSubMenu(0) != nullptr;
}

void CRZTMSDamagedMgSubDlg::ShowContextMenu(int x, int y)
{
    CMenu menu;
    if (!BuildContextMenu(menu))
        return;
    TrackOwnerDrawnMenu(menu.GetSubMenu(0), x, y, this);
    menu.DestroyMenu();
}
