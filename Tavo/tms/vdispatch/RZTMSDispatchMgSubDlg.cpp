// The dispatch list: configuration, the query bar, the grid with its tool buttons, the default
// columns, button enabling from the acting rows, the row menu from the current row, and the
// page's own state actions.

#include "Tavo/tms/vdispatch/RZTMSDispatchMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <mutex>
#include <string>

namespace
{

constexpr int kDispatchPageX = 10;
constexpr int kDispatchPageY = 8;
constexpr int kDispatchRowHeight = 32;
constexpr int kDispatchListY = kDispatchPageY + 45 + kListCaptionHeight;

constexpr const char* kDispatchPageColumns[] = {
    "loading_time",     "dispatch_time",  "number",         "dispatch_station_name", "dest_station_name",
    "transport_state",  "is_reconciled",  "is_verified",    "update_count",          "damaged_count",
    "transport_type",   "vehicle_number", "driver_name",    "driver_phone",          "total_piece",
    "total_weight",     "total_volume",   "total_orders",   "settlement_type",       "total_fee",
    "prepay",           "receipt_pay",    "monthly",        "oil_card",              "collect",
    "collect_freight",  "collection_fee", "increase_fee",   "decrease_fee",          "d_damaged_fee",
    "d_freight",        "d_loading_fee",  "d_forklift_fee", "d_warehouse_in_fee",    "d_other_fee",
    "back",             "remark",         "batch_number"};

// The page's own state actions without a prompt: the state a bill must be in and the path.
struct DispatchBillAction {
    std::initializer_list<int> ids;
    const char* state;
    const char* path;
};
const DispatchBillAction kDispatchBillActions[] = {
    {{kCmdRunEmpty, kCmdMenuRunEmpty}, "working", "/api/v1/tms/dispatch/cancel"},
    {{kCmdCancelRunEmpty, kCmdMenuCancelRunEmpty}, "cancelled", "/api/v1/tms/dispatch/uncancel"},
    {{kCmdUnreject, kCmdMenuUnreject}, "rejected", "/api/v1/tms/dispatch/unreject"},
    {{kCmdMenuCancelReturn}, "back", "/api/v1/tms/dispatch/unback"}};

// The actions of the base that this page guards by a right, whichever way they are started.
const struct {
    std::initializer_list<int> ids;
    const char* right;
} kDispatchGuarded[] = {{{kCmdDepart, kCmdMenuDepart}, "tms_dispatch_depart"},
                        {{kCmdUndepart, kCmdMenuUndepart}, "tms_dispatch_undepart"},
                        {{kCmdConfirmArrival, kCmdMenuConfirmArrival}, "tms_dispatch_arrived"},
                        {{kCmdCancelArrival, kCmdMenuCancelArrival}, "tms_dispatch_unarrived"}};

// False when the command needs a right the user does not hold.
bool DispatchMayRun(int id)
{
    for (const auto& guarded : kDispatchGuarded) {
        if (std::find(guarded.ids.begin(), guarded.ids.end(), id) != guarded.ids.end())
            return HasPermission(guarded.right);
    }
    return true;
}

void RegisterDispatchMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const MenuResourceItem separator{MF_SEPARATOR, 0, "", {}};
        MenuResourceItem rows;
        rows.flags = MF_POPUP;
        rows.text = "dispatch_option";
        rows.items = {{MF_STRING, kCmdMenuView, "查看", {}},
                      {MF_STRING, kCmdMenuDepart, "发车", {}},
                      {MF_STRING, kCmdMenuUndepart, "取消发车", {}},
                      {MF_STRING, kCmdMenuConfirmArrival, "到货确认", {}},
                      {MF_STRING, kCmdMenuCancelArrival, "取消到货确认", {}},
                      separator,
                      {MF_STRING, kCmdMenuRunEmpty, "放空", {}},
                      {MF_STRING, kCmdMenuCancelRunEmpty, "取消放空", {}},
                      {MF_STRING, kCmdMenuReject, "拒收", {}},
                      {MF_STRING, kCmdMenuUnreject, "取消拒收", {}},
                      {MF_STRING, kCmdMenuReturnToFactory, "返仓", {}},
                      {MF_STRING, kCmdMenuCancelReturn, "取消返仓", {}}};
        RegisterMenuResource(CRZTMSDispatchMgSubDlg::kRowMenu, {std::move(rows)});
    });
}

} // namespace

CRZTMSDispatchMgSubDlg::CRZTMSDispatchMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_TMS_DISPATCH";
    m_mainListName = kList;
    m_stateField = "transport_state";
    m_apiPaths[kPathMainQuery] = "/api/v1/tms/dispatch/query";
    m_apiPaths[kPathInvalidate] = "/api/v1/tms/dispatch/invalid";
    m_apiPaths[kPathDelete] = "/api/v1/tms/dispatch/delete";
    m_apiPaths[kPathVerify] = "/api/v1/tms/dispatch/verify";
    m_apiPaths[kPathUnverify] = "/api/v1/tms/dispatch/unverify";
    m_apiPaths[kPathDriverLookup] = "/api/v1/tms/dispatch/driver/query";
    m_apiPaths[kPathVehicleLookup] = "/api/v1/tms/dispatch/vehicle/query";
    m_arrivalPath = "/api/v1/tms/dispatch/arrived";
    m_cancelArrivalPath = "/api/v1/tms/dispatch/unarrived";
    m_profileSection = "/tms/tms_dispatch_mg";
    m_queryType = "fee|sum";
    m_pagingMode = 1;
}

std::unique_ptr<CMyDialog> CRZTMSDispatchMgSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZTMSDispatchMgSubDlg>(args.owner);
    if (args.dcMode)
        page->m_dcMode = args.dcMode;
    return page;
}

void CRZTMSDispatchMgSubDlg::FormatRecord(CAPPParamItem* row)
{
    ++m_rowsFormatted;
    CRZTMSMainClientSubDlg::FormatRecord(row);
}

BOOL CRZTMSDispatchMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    for (const char* event : {"rz_tms_dispatch", "event_department_changed"})
        (void)DialogEnvironment().SubscribeDataEvent(event, GetDialogId());
    QueryDriverNameCondition();
    QueryVehicleNumberCondition();
    UpdateButtons();
    return TRUE;
}

void CRZTMSDispatchMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_rz_tms_dispatch");
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* column : kDispatchPageColumns)
        (void)AddTableItem(list, layout, column);
}

void CRZTMSDispatchMgSubDlg::OnLayout()
{
    CSize measured;
    MeasureText("装车时间从:", measured);
    const int L = std::max(80, static_cast<int>(measured.cx) + 4);
    MeasureTextExact("2017-07-21", measured);
    const int F = std::max(100, static_cast<int>(measured.cx) + 24);
    const int h = kDispatchRowHeight;
    const int y = kDispatchPageY;

    CControlItem* bar = ListQueryBar(*this);
    int x = kDispatchPageX + AddDateRange(bar, "装车时间从:", L, F, kDispatchPageX, y, h, false);
    const auto place = [&](CControlItem* item, int captionWidth, int valueWidth) {
        item->name_rc.SetRect(x, y, x + captionWidth, y + h);
        item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + h);
        x += captionWidth + valueWidth;
    };
    const bool firstPass = bar->FindItemSz("number") == nullptr;
    CControlItem* number = bar->FindItemSz("number");
    if (number == nullptr)
        number = bar->AddItem("number", "单号:", "", "string", "edit", 16);
    place(number, L / 2, F);
    CControlItem* carrier = bar->FindItemSz("carrier_name");
    if (carrier == nullptr)
        carrier = bar->AddItem("carrier_name", "承运商:", "", "string", "edit", 64);
    place(carrier, L, F + F / 2);
    for (const auto& [name, caption, display, wide] :
         {std::tuple{"driver_name", "司机:", "driver_name", true},
          std::tuple{"vehicle_number", "车牌:", "vehicle_number", false}}) {
        CControlItem* combo = bar->FindItemSz(name);
        if (combo == nullptr) {
            combo = bar->AddItem(name, caption, "", "string", "combo", 64);
            combo->table_code_item_name = "id";
            combo->table_descr_item_name = display;
            GetOrAddTableContainer(*combo);
        }
        place(combo, L - 20, wide ? F + F / 2 : F);
    }
    CControlItem* state = bar->FindItemSz("transport_state");
    if (state == nullptr) {
        state = bar->AddItem("transport_state", "状态:", "", "string", "combo", 32);
        state->table_name = "RZ_CONSTANT";
        state->table_code_item_name = "code";
        state->table_descr_item_name = "descr";
        state->table_type_item_name = "type";
        state->table_type_item_value = "transport_state";
        (void)state->AddItem("", "全部", "", "", "", 0);
    }
    place(state, L - 30, F);
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (CControlItem* department = AddDepartmentCombo(x, y, L - 20, F, h, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);

    CControlItem* list =
        PlaceListItem(kList, "ui_table_rz_tms_dispatch", m_tableName,
                      "派车记录:", kFmtOwnColumns | kFmtListCheckBoxes, kDispatchPageX, kDispatchListY);
    list->name_rc.SetRect(kDispatchPageX, kDispatchListY - kListCaptionHeight, kDispatchPageX + 120,
                          kDispatchListY);
    AddLayoutButtons(list, true);
    AddToolButtons(list);
    AddExcelButtons(list, 1, kDispatchListY - kListCaptionHeight, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    0, GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSDispatchMgSubDlg::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    const ListToolbarButton buttons[] = {{kCmdNew, "新建", "tms_dispatch_insert"},
                                         {kCmdInvalidateEntry, "作废", "tms_dispatch_invalid"},
                                         {kCmdDelete, "删除", "tms_dispatch_delete"},
                                         {kCmdDepart, "发车", "tms_dispatch_depart", 8},
                                         {kCmdUndepart, "取消发车", "tms_dispatch_undepart"},
                                         {kCmdConfirmArrival, "到货确认", "tms_dispatch_arrived"},
                                         {kCmdCancelArrival, "取消到货", "tms_dispatch_unarrived"},
                                         {kCmdVerify, "审核", "tms_dispatch_verify", 16},
                                         {kCmdUnverify, "取消审核", "tms_dispatch_unverify"}};
    m_toolsEnd = PlaceListToolbar(*this, *list, list->value_rc.left + 10 + 100, buttons, std::size(buttons));
}

CString CRZTMSDispatchMgSubDlg::RowState(const CRZTable& record)
{
    return record.GetValue("is_invalid") == "1" ? CString("invalid") : record.GetValue("transport_state");
}

CRZTMSDispatchMgSubDlg::Census CRZTMSDispatchMgSubDlg::TakeCensus() const
{
    Census census;
    (void)ForEachActingRow(*this, FindItem(kList), [&](const CRZTable& record, bool) {
        ++census.rows;
        const CString state = RowState(record);
        if (state == "working")
            ++census.working;
        else if (state == "loaded")
            ++census.loaded;
        else if (state == "arrived")
            ++census.arrived;
        else if (state == "invalid")
            ++census.invalid;
        census.verified += record.GetValue("is_verified") == "1";
    });
    return census;
}

void CRZTMSDispatchMgSubDlg::UpdateButtons()
{
    CControlItem* list = FindItem(kList);
    if (list == nullptr || GridOfList(list) == nullptr)
        return;
    const Census c = TakeCensus();
    const auto enable = [&](int id, bool on) {
        if (FindItemById(id) != nullptr)
            EnableItemById(id, on ? TRUE : FALSE);
    };
    enable(kCmdInvalidateEntry, c.working + c.loaded > 0);
    enable(kCmdDelete, c.invalid > 0);
    enable(kCmdDepart, c.loaded > 0);
    enable(kCmdUndepart, c.working > 0);
    enable(kCmdConfirmArrival, c.working > 0);
    enable(kCmdCancelArrival, c.arrived > 0);
    enable(kCmdVerify, c.verified < c.rows);
    enable(kCmdUnverify, c.verified > 0);
}

bool CRZTMSDispatchMgSubDlg::BuildRowMenu(CMenu& menu)
{
    RegisterDispatchMenu();
    if (!menu.LoadMenu(kRowMenu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return false;
    const CRZTable* row = CurrentRow();
    const CString state = row != nullptr ? RowState(*row) : CString();
    const struct {
        UINT id;
        const char* state;
    } entries[] = {{kCmdMenuDepart, "loaded"},
                   {kCmdMenuUndepart, "working"},
                   {kCmdMenuConfirmArrival, "working"},
                   {kCmdMenuCancelArrival, "arrived"},
                   {kCmdMenuRunEmpty, "working"},
                   {kCmdMenuCancelRunEmpty, "cancelled"},
                   {kCmdMenuReject, "working"},
                   {kCmdMenuUnreject, "rejected"},
                   {kCmdMenuReturnToFactory, "working"},
                   {kCmdMenuCancelReturn, "back"}};
    EnableMenuItem(popup, kCmdMenuView, MF_BYCOMMAND | (row != nullptr ? MF_ENABLED : MF_GRAYED));
    for (const auto& entry : entries) {
        const bool on = row != nullptr && state == entry.state && DispatchMayRun(static_cast<int>(entry.id));
        EnableMenuItem(popup, entry.id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    }
    return true;
}

void CRZTMSDispatchMgSubDlg::ShowContextMenu(int x, int y)
{
    CMenu menu;
    if (!BuildRowMenu(menu))
        return;
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, this);
    menu.DestroyMenu();
}

void CRZTMSDispatchMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    EditDispatchBill(3, 7);
}

void CRZTMSDispatchMgSubDlg::RejectRows()
{
    CInputNameDlg prompt(this);
    prompt.m_captionText = "拒收备注";
    prompt.m_label = "拒收备注";
    prompt.m_lengthLimit = 128;
    prompt.SetDialogSize(400, 320);
    if (prompt.DoModal() != IDOK)
        return;
    // The prompt holds GBK; the request carries UTF-8.
    PostRowsInStates("/api/v1/tms/dispatch/reject", "working", m_stateField, "reject_remark",
                     platform::GbkToUtf8String(prompt.m_value).c_str());
}

void CRZTMSDispatchMgSubDlg::SendBackRows()
{
    CInputNameDlg prompt(this);
    prompt.m_captionText = "返仓备注录入";
    prompt.m_label = "返仓备注";
    prompt.m_lengthLimit = 128;
    prompt.m_editNew = 1;
    prompt.SetDialogSize(400, 320);
    // The bills go back however the prompt was closed; only a confirmed text is their remark.
    const bool confirmed = prompt.DoModal() == IDOK;
    PostRowsInStates("/api/v1/tms/dispatch/back", "working", m_stateField, "back_remark",
                     confirmed ? CString(platform::GbkToUtf8String(prompt.m_value).c_str()) : CString());
}

int CRZTMSDispatchMgSubDlg::OnCommandId(int code, int id)
{
    // 发车, 取消发车, 到货确认 and 取消到货 need their right however they are started.
    if (!DispatchMayRun(id))
        return 1;
    for (const DispatchBillAction& action : kDispatchBillActions) {
        if (std::find(action.ids.begin(), action.ids.end(), id) != action.ids.end()) {
            PostRowsInStates(action.path, action.state, m_stateField, CString(), CString());
            return 1;
        }
    }
    switch (id) {
    case kCmdNew:
        EditDispatchBill(1, 7);
        return 1;
    case kCmdMenuView:
        EditDispatchBill(3, 7);
        return 1;
    case kCmdReject:
    case kCmdMenuReject:
        RejectRows();
        return 1;
    case kCmdMenuReturnToFactory:
        SendBackRows();
        return 1;
    case kCmdInvalidateEntry:
        InvalidateCurrent(code, id);
        return 1;
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}
