#include "Tavo/fleet/operations/RZFleetDispatchMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/fleet/operations/FleetDispatchListLayout.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <iterator>
#include <mutex>
#include <vector>

namespace
{

constexpr const char* kDispatchQueryWords[] = {"fee", "receipt", "finance", "goods"};

const ApiPathDef kDispatchPaths[] = {
    {kPathMainQuery, "/api/queryDispatch"},
    {kPathInvalidate, "/api/invalidDispatch"},
    {kPathDelete, "/api/deleteDispatch"},
    {kPathVerify, "/api/verifyDispatch"},
    {kPathUnverify, "/api/unverifyDispatch"},
    {kPathDriverLookup, "/api/queryDispatchDriver"},
    {kPathVehicleLookup, "/api/queryDispatchVehicle"},
};

const char* const kDispatchEvents[] = {"event_department_changed", "dispatch"};

const ListPageDef& DispatchPage()
{
    static const ListPageDef page = [] {
        ListPageDef def = FleetDispatchListDef("DISPATCH", CRZFleetDispatchMgSubDlg::kList,
                                               "/fleet/dispatch_mg", kDispatchPaths, kDispatchEvents);
        // The bar has no driver field, so the drivers' names are not asked for; the option stays
        // for a layout that adds one.
        def.lookups.consignors = def.lookups.vehicles = def.lookups.drivers = true;
        return def;
    }();
    return page;
}

void RegisterDispatchMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        MenuResourceItem popup;
        popup.flags = MF_POPUP;
        popup.text = "dispatch";
        popup.items = {{MF_STRING, kCmdMenuView, "查看", {}},
                       {MF_STRING, kCmdMenuVerify, "审核", {}},
                       {MF_STRING, kCmdMenuUnverify, "取消审核", {}},
                       {MF_STRING, kCmdMenuInvalidate, "作废", {}},
                       {MF_SEPARATOR, 0, "", {}},
                       {MF_STRING, kCmdMenuFleetExpenses, "费用录入", {}},
                       {MF_SEPARATOR, 0, "", {}},
                       {MF_STRING, kCmdMenuAddNote, "添加看板", {}},
                       {MF_STRING, kCmdMenuViewNotes, "查看看板", {}},
                       {MF_STRING, kCmdMenuManageNotes, "看板管理", {}}};
        RegisterMenuResource(CRZFleetDispatchMgSubDlg::kContextMenu, {std::move(popup)});
    });
}

} // namespace

CRZFleetDispatchMgSubDlg::CRZFleetDispatchMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, DispatchPage())
{
}

void CRZFleetDispatchMgSubDlg::BuildListColumns(CControlItem* list)
{
    AddFleetDispatchColumns(*this, list, true);
}

void CRZFleetDispatchMgSubDlg::AddQueryType(CAPPParamItem* params)
{
    AddFleetDispatchQueryType(*this, params, kDispatchQueryWords, std::size(kDispatchQueryWords));
}

void CRZFleetDispatchMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenFleetDispatchDlg(1);
}

void CRZFleetDispatchMgSubDlg::OnRightClick(int /*code*/, int /*listId*/)
{
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ShowContextMenu(cursor.x, cursor.y);
}

int CRZFleetDispatchMgSubDlg::OnCommandId(int code, int id)
{
    // The page runs some of its buttons' commands itself: their rights are checked here.
    if (ToolRefused(DispatchPage().tools, id))
        return 1;
    switch (id) {
    case kCmdNew:
        OnNew(code, id);
        return 1;
    case kCmdInvalidateEntry:
    case kCmdMenuInvalidate:
        InvalidateCurrent(code, id);
        return 1;
    case kCmdMenuFleetExpenses:
        EnterExpenses();
        return 1;
    case kCmdEditRemarks: {
        DialogOpenArgs args = FittedOpenArgs(*this, 600, 500);
        args.SetField("remark_type", "dispatch");
        (void)OpenDialogModal("CRemarkMgDlg", args);
        return 1;
    }
    case kCmdMenuManageNotes:
        // The menu keeps the entry; the notes are managed from the notes' own pages.
        return 1;
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZFleetDispatchMgSubDlg::EnterExpenses()
{
    const CRZTable* row = CurrentRow();
    if (row == nullptr)
        return;
    const CString id = row->GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    DialogOpenArgs args;
    args.owner = this;
    args.newRecord = true;
    args.mode = 1; // the dispatch-order mode: its items are saved with the order's id
    const CSize size = FitSizeToScreen(800, 700);
    args.width = size.cx;
    args.height = size.cy;
    args.SetField("dispatch_id", id);
    (void)OpenDialogModal("CFleetInputExpenseDlg", args);
}

void CRZFleetDispatchMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    ++m_rowsFormatted;
    CRZTMSMainClientSubDlg::FormatRow(grid, rowId, record);
}

bool CRZFleetDispatchMgSubDlg::BuildContextMenu(CMenu& menu)
{
    RegisterDispatchMenu();
    if (!menu.LoadMenu(kContextMenu) || menu.GetSubMenu(0) == nullptr)
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    const CRZTable* row = CurrentRow();
    const bool current = row != nullptr;
    const CString state = !current                             ? CString()
                          : row->GetValue("is_invalid") == "1" ? CString("invalid")
                                                               : row->GetValue("dispatch_state");
    const bool verified = current && row->GetValue("is_verified") == "1";
    const auto enable = [&](UINT command, bool on) {
        (void)popup->EnableMenuItem(command, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
    };
    enable(kCmdMenuView, current);
    enable(kCmdMenuInvalidate,
           HasPermission("dispatch_invalid") && (state == "waiting" || state == "working"));
    enable(kCmdMenuVerify, HasPermission("dispatch_verify") && current && state != "invalid" && !verified);
    enable(kCmdMenuUnverify, HasPermission("dispatch_unverify") && current && state != "invalid" && verified);
    return true;
}

void CRZFleetDispatchMgSubDlg::ShowContextMenu(int x, int y)
{
    CMenu menu;
    if (!BuildContextMenu(menu))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    // The page draws each item from the caption it is handed; they live through the tracking.
    const UINT count = popup->GetMenuItemCount();
    std::vector<CString> captions;
    captions.reserve(count);
    for (UINT pos = 0; pos < count; ++pos) {
        const UINT state = popup->GetMenuState(pos, MF_BYPOSITION);
        if ((state & MF_SEPARATOR) != 0)
            continue;
        CString text;
        (void)popup->GetMenuString(pos, text, MF_BYPOSITION);
        captions.push_back(text);
        (void)popup->ModifyMenu(pos, MF_BYPOSITION | MF_OWNERDRAW | (state & (MF_GRAYED | MF_DISABLED)),
                                popup->GetMenuItemID(static_cast<int>(pos)), captions.back().GetString());
    }
    (void)popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, x, y, this);
    menu.DestroyMenu();
}

template <>
const PageRegistration kPageRegistration<CRZFleetDispatchMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 305,
                                       .keys = "dispatch_mg",
                                       .title = "派车记录",
                                       .className = "CRZFleetDispatchMgSubDlg",
                                       .tile = {.icon = 393, .iconColor = kPaletteDeepSkyBlueTile}};
    RegisterPage<CRZFleetDispatchMgSubDlg>(kRow);
}};
