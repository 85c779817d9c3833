#include "Tavo/tms/support/RZDamagedListDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/forms/ListDialogSetUp.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"
#include "Tavo/framework/pickers/PickerLists.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/support/RZDamagedProcessDlg.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

constexpr const char* kDamagedList = "ui_table_order_damaged_list";
constexpr const char* kDamagedUITable = "ui_table_rz_damaged";

struct DamagedAction {
    int id;
    const char* caption;
    const char* right;
    int gapBefore;
    const char* state;   // the row state that allows it
    const char* process; // and the handling, or null for any
};

constexpr DamagedAction kDamagedActions[] = {
    {kCmdInvalidateEntry, "作废", "rz_damaged_invalid", 0, "waiting", nullptr},
    {kCmdDelete, "删除", "rz_damaged_delete", 0, "invalid", nullptr},
    {kCmdVerify, "审核", "rz_damaged_verify", 20, "waiting", nullptr},
    {kCmdUnverify, "取消审核", "rz_damaged_unverify", 0, "verified", nullptr},
    {kCmdRepair, "修复", "rz_damaged_repair", 4, "verified", "repair"},
    {kCmdCancelRepair, "取消修复", "rz_damaged_unrepair", 0, "done", "repair"},
    {kCmdReturnToFactory, "返厂", "rz_damaged_back", 0, "verified", "back"},
    {kCmdCancelReturn, "取消返厂", "rz_damaged_unback", 0, "done", "back"},
    {kCmdClaim, "理赔", "rz_damaged_claim", 0, "verified", "claim"},
    {kCmdCancelClaim, "取消理赔", "rz_damaged_unclaim", 0, "done", "claim"},
};

struct DamagedListUndo {
    int command;
    const char* path;
    const char* question;
};

constexpr DamagedListUndo kDamagedListUndos[] = {
    {kCmdCancelRepair, "/api/unrepairRZDamaged", "您确认要对该条货损记录进行【取消修复】操作吗？"},
    {kCmdCancelReturn, "/api/unbackRZDamaged", "您确认要对该条货损记录进行【取消返厂】操作吗？"},
    {kCmdCancelClaim, "/api/unclaimRZDamaged", "您确认要对该条货损记录进行【取消理赔】操作吗？"},
};

constexpr const char* kDamagedColumns[] = {
    "order_number",      "order_type",      "origin_station",    "dest_station",    "goods_name",
    "package_name",      "damaged_type",    "damaged_piece",     "damaged_weight",  "damaged_volume",
    "damaged_state",     "damaged_process", "damaged_fee",       "carrier_name",    "carrier_phone",
    "consignor_name",    "consignee_name",  "consignee_contact", "consignee_phone", "consignee_address",
    "consignor_contact", "consignor_phone", "consignor_address", "remark"};

} // namespace

bool DamagedActionEnabled(int command, const CRZTable* row)
{
    if (row == nullptr)
        return false;
    const CString state =
        row->GetValue("is_invalid") == "1" ? CString("invalid") : row->GetValue("damaged_state");
    const CString process = row->GetValue("damaged_process");
    for (const DamagedAction& action : kDamagedActions)
        if (action.id == command)
            return state == action.state && (action.process == nullptr || process == action.process);
    return false;
}

CRZDamagedListDlg::CRZDamagedListDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpListDialog(*this, "货损信息表", "RZ_DAMAGED", kDamagedList, "/api/queryRZDamaged",
                    "/api/deleteRZDamaged");
    m_stateField = "damaged_state";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZDamaged";
    m_apiPaths[kPathVerify] = "/api/verifyRZDamaged";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZDamaged";
    m_buttonMargin[2] = 20;
}

const CRZTable* CRZDamagedListDlg::CurrentRow() const
{
    CControlItem* list = FindItem(kDamagedList);
    return list != nullptr && ListGridOf(list) != nullptr ? GetCurrentRecord(list) : nullptr;
}

void CRZDamagedListDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* table = theTableContainer.FindUITable(kDamagedUITable);
    if (table == nullptr)
        return;
    const auto add = [&](const char* column) {
        if (table->FindColumn(column) != nullptr)
            (void)AddTableItem(list, table, column);
    };
    if (HasPermission("rz_damaged_3p_mg")) {
        add("order_time");
    } else {
        add("accept_date");
        add("number");
    }
    for (const char* column : kDamagedColumns)
        add(column);
}

void CRZDamagedListDlg::AddActionButtons(CControlItem* list)
{
    CSize size = CaptionRowButtonSize(*this, false);
    size.cy = std::max<int>(size.cy, 24);
    // The list's caption shares the row: the buttons start after it, not over it.
    CSize caption(0, 0);
    MeasureItemCaption(list, caption);
    if (caption.cx > 0)
        list->name_rc.right = list->name_rc.left + caption.cx;
    std::vector<CaptionRowButton> row;
    for (const DamagedAction& action : kDamagedActions)
        row.push_back({action.id, action.caption, action.right, action.gapBefore});
    const int x = std::max<int>(list->value_rc.left + 10, list->name_rc.right + 8);
    (void)PlaceCaptionRowButtons(*this, x, list->value_rc.top - size.cy - 3, size, 8, row.data(), row.size());
}

void CRZDamagedListDlg::BuildForm()
{
    if (FindItem(kDamagedList) != nullptr)
        return;
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1200, 700);
    CControlItem* list = NewListItem(kDamagedList, m_tableName, kDamagedUITable, "货损记录:");
    const int left = m_buttonMargin[0];
    const int top = m_buttonMargin[1] + std::max(m_minHeightSmall, 28);
    list->name_rc.SetRect(left, top - 24, left + 100, top);
    list->value_rc.SetRect(left, top, width - left - 4, height - m_buttonMargin[2] - 30);
    BuildListColumns(list);
    AddPickerList(*this, list);
    AddLayoutButtons(list, true);
    AddActionButtons(list);
    AddExcelButtons(list, 1, top, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
}

BOOL CRZDamagedListDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    SetWindowText(m_captionText);
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    for (const char* field : {"order_id", "order_type", "shipping_order_id"})
        if (const CString value = m_record.GetValue(field); !value.IsEmpty())
            params.AddChild(field, value.str());
    if (HasPermission("rz_damaged_3p_mg"))
        params.AddChild("rz_query_type", "3PL");
    SendQuery(m_apiPaths[kPathMainQuery], kDamagedList, &params, 0, GetPageSize(), kFlagQuiet);
    UpdateButtons();
    return TRUE;
}

void CRZDamagedListDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    const CRZTable* row = CurrentRow();
    for (const DamagedAction& action : kDamagedActions)
        EnableItemById(action.id, DamagedActionEnabled(action.id, row) ? TRUE : FALSE);
}

void CRZDamagedListDlg::OnListSelChanged(int code, int listId)
{
    CRZBaseDlg::OnListSelChanged(code, listId);
    UpdateButtons();
}

void CRZDamagedListDlg::OnListActivate(int /*code*/, int /*listId*/)
{
    const CRZTable* row = CurrentRow();
    if (row == nullptr)
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 400, 500);
    args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal("CRZDamagedInfoDlg", args);
}

void CRZDamagedListDlg::OpenProcessDialog(int command)
{
    const CRZTable* row = CurrentRow();
    if (row == nullptr)
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 400, 500);
    args.mode = DamagedKindOfCommand(command);
    args.SetField("id", row->GetValue("id"));
    (void)OpenDialogModal("CRZDamagedProcessDlg", args);
}

void CRZDamagedListDlg::UndoProcess(int command)
{
    const CRZTable* row = CurrentRow();
    if (row == nullptr)
        return;
    const DamagedListUndo* undo = nullptr;
    for (const DamagedListUndo& entry : kDamagedListUndos)
        if (entry.command == command)
            undo = &entry;
    if (undo == nullptr || AskYesNo(undo->question) != 1)
        return;
    CAPPParamItem request;
    CAPPParamItem* item = request.AddArray("items")->AddObject("item");
    item->AddChild("id", row->GetValue("id").str());
    // The record's own branch: the list's context may be empty.
    item->AddChild("department_id", row->GetValue("department_id").str());
    PostSave(undo->path, kDamagedList, &request, 0);
}

int CRZDamagedListDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdRepair:
    case kCmdReturnToFactory:
    case kCmdClaim:
        OpenProcessDialog(id);
        return 1;
    case kCmdCancelRepair:
    case kCmdCancelReturn:
    case kCmdCancelClaim:
        UndoProcess(id);
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}
