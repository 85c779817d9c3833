#include "Tavo/tms/waybills/RZTMSOfflineShippingOrderMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/waybills/WaybillRowMenu.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace
{

constexpr const char* kOfflineUITable = "ui_table_rz_shipping_order";
constexpr const char* kOfflineList = "shipping_order_mg_table";
// The query row, its height, and the grid's caption row and top below it.
constexpr int kOfflineQueryX = 10;
constexpr int kOfflineQueryY = 8;
constexpr int kOfflineRowHeight = 32;
constexpr int kOfflineListCaptionY = kOfflineQueryY + 45;
constexpr int kOfflineListY = kOfflineListCaptionY + 28;

// Entries of the row menu that an offline page may keep enabled: they act on the local store or
// send no waybill id. Every other entry would hand a local id to the service.
constexpr UINT kLocalMenuEntries[] = {kCmdMenuView, kCmdMenuInvalidate, kCmdMenuEditRemarks};
// Entries a customer's account never uses here.
constexpr UINT kCustomerGreyed[] = {kCmdMenuSecondPickUp, kCmdMenuSecondDelivery, kCmdMenuSecondTransfer,
                                    kCmdMenuSecondSelfOperate, kCmdMenuSecondOutsource};

bool IsMarkedRecord(const CRZTable* record)
{
    return record != nullptr && std::atoi(record->GetValue("is_marked").GetString()) > 0;
}

void EnsureItemWindow(CMyDialog& page, CControlItem* item)
{
    if (item != nullptr && item->window == nullptr && page.GetSafeHwnd())
        page.CreateItem(item);
}

void GreyEntry(CMenu* menu, UINT id)
{
    menu->EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED);
}

} // namespace

CRZTMSOfflineShippingOrderMgSubDlg::CRZTMSOfflineShippingOrderMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_SHIPPING_ORDER";
    m_stateField = "shipping_order_state";
    m_mainListName = kOfflineList;
    m_apiPaths[kPathMainQuery] = "/api/queryRZSOrder";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZSOrder";
    m_apiPaths[kPathDelete] = "/api/deleteRZSOrder";
    m_apiPaths[kPathVerify] = "/api/verifyRZSOrder";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZSOrder";
    m_importKind = "temp_s_order";
    m_queryType = "fee|s_order";
    m_pagingMode = 1;
}

BOOL CRZTMSOfflineShippingOrderMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_shipping_order", GetDialogId());
    return TRUE;
}

void CRZTMSOfflineShippingOrderMgSubDlg::OnLayout()
{
    const int captionWidth = FitLabelWidth(80);
    const int fieldWidth = FitDateWidth(100);
    const UITableDef* table = theTableContainer.FindUITable(kOfflineUITable);
    const int h = kOfflineRowHeight;

    CControlItem* bar = ListQueryBar(*this);
    int x = kOfflineQueryX;
    x += AddDateRange(bar, "受理日期从:", captionWidth, fieldWidth, x, kOfflineQueryY, h, false);
    struct QueryField {
        const char* name;
        const char* kind;
        int valueWidth;
        UINT flags;
    };
    const QueryField fields[] = {{"number", "edit", fieldWidth, 0x1000},
                                 {"consignor_name", "combo", fieldWidth + fieldWidth / 2, 0x1008},
                                 {"shipping_order_state", "combo", fieldWidth, 0x1203},
                                 {"dest_station", "combo", fieldWidth, 0x1008}};
    const bool firstPass = bar->FindItemSz("dest_station") == nullptr;
    for (const QueryField& field : fields) {
        CControlItem* item = bar->FindItemSz(field.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = field.name;
        }
        const int next =
            ApplyColumnDef(item, table, field.kind, x, kOfflineQueryY, captionWidth, field.valueWidth, h, true);
        if (made) {
            item->fmt |= field.flags;
            ItemFaceColor(*item) = kPaletteFace;
            if (!bar->AddChild(item)) {
                delete item;
                continue;
            }
        }
        x = next;
    }
    if (firstPass)
        StyleFormItems(bar);
    EnsureItemWindow(*this, bar);
    AddQueryButtons(x + 8, kOfflineQueryY, h);

    CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = m_mainListName;
        list->ui_table = kOfflineUITable;
        list->table_name = m_tableName;
        list->displayname = "运单管理:";
        // Check boxes in the sequence cells.
        list->fmt |= kFmtListCheckBoxes;
        PlaceQueryItem(list, kOfflineQueryX, kOfflineListY);
        AddItem(list);
        EnsureItemWindow(*this, list);
        AlignListColumns(list);
        GetOrAddTableContainer(*list);
    }
    PlaceQueryItem(list, kOfflineQueryX, kOfflineListY);
    list->name_rc.SetRect(kOfflineQueryX, kOfflineListCaptionY, kOfflineQueryX + 100, kOfflineListY);
    AddLayoutButtons(list, true);
    AddToolbar(list);
    AddExcelButtons(list, 1, kOfflineListCaptionY, 0, kCmdExportWorkbook, kCmdExportWorkbook,
                    kCmdImportWorkbook, GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSOfflineShippingOrderMgSubDlg::AddToolbar(CControlItem* list)
{
    if (list == nullptr)
        return;
    const CSize size = CaptionRowButtonSize(*this, false);
    const int gap = std::max(4, static_cast<int>(size.cx) / 8);
    const int wide = static_cast<int>(size.cx) / 5;
    const int top = kOfflineListCaptionY + (kOfflineListY - kOfflineListCaptionY - static_cast<int>(size.cy)) / 2;
    const CaptionRowButton buttons[] = {{kCmdNew, "开单", nullptr},
                                        {kCmdInvalidate, "作废", nullptr, 0, wide},
                                        {kCmdDelete, "删除", nullptr},
                                        {kCmdEditRemarks, "备注维护", nullptr, 20}};
    (void)PlaceCaptionRowButtons(*this, list->value_rc.left + 10 + 100, top, size, gap, buttons, std::size(buttons));
}

bool CRZTMSOfflineShippingOrderMgSubDlg::ColorMarkedRow(CMyListCtrl* grid, int rowId, const CRZTable* record)
{
    if (grid == nullptr || !IsMarkedRecord(record))
        return false;
    grid->SetRowTextColor(rowId, kPaletteMarkedRowText);
    grid->SetRowBkColor(rowId, kPaletteMarkedRow);
    return true;
}

void CRZTMSOfflineShippingOrderMgSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr)
        return;
    MarkRowCounters(grid, rowId, record);
    if (ColorMarkedRow(grid, rowId, record))
        return;
    if (IsRowTicked(*grid, rowId)) {
        grid->SetRowTextColor(rowId, kPaletteText);
        grid->SetRowBkColor(rowId, kPaletteCheckedRow);
        return;
    }
    PaintRowState(grid, rowId, record);
}

bool CRZTMSOfflineShippingOrderMgSubDlg::BuildRowMenu(CMenu& menu)
{
    const CRZTable* record = GetCurrentRecord(FindItem(m_mainListName));
    if (record == nullptr)
        return false;
    RegisterWaybillRowMenu();
    if (!menu.LoadMenu(kWaybillRowMenu))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (popup == nullptr)
        return false;
    const CString state = record->GetValue(m_stateField);
    if (state.IsEmpty() || !HasPermission("rz_s_order_invalid") || !CanInvalidateWaybill(state, record))
        GreyEntry(popup, kCmdMenuInvalidate);
    GreyEntry(popup, kCmdMenuRestoreRecord);
    GreyEntry(popup, IsMarkedRecord(record) ? kCmdMenuSetMark : kCmdMenuClearMark);
    if (DialogEnvironment().GetUserType() == "custom") {
        for (const UINT id : kCustomerGreyed)
            GreyEntry(popup, id);
    }
    GreyEntry(popup, kCmdMenuSecondTransfer);
    if (DialogEnvironment().IsOffline()) {
        for (UINT pos = 0; pos < popup->GetMenuItemCount(); ++pos) {
            const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
            if (id != 0 && std::find(std::begin(kLocalMenuEntries), std::end(kLocalMenuEntries), id) ==
                               std::end(kLocalMenuEntries))
                GreyEntry(popup, id);
        }
    }
    return true;
}

void CRZTMSOfflineShippingOrderMgSubDlg::OnRightClick(int /*code*/, int /*listId*/)
{
    CMenu menu;
    if (!BuildRowMenu(menu))
        return;
    POINT cursor{};
    GetCursorPos(&cursor);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
    menu.DestroyMenu();
}

int CRZTMSOfflineShippingOrderMgSubDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdEditRemarks:
    case kCmdMenuEditRemarks: {
        const CSize size = FitSizeToScreen(400, 600);
        DialogOpenArgs args;
        args.owner = this;
        args.width = size.cx;
        args.height = size.cy;
        args.SetField("remark_type", "shipping_order");
        (void)OpenDialogModal("CRemarkMgDlg", args);
        return 1;
    }
    case kCmdMenuSetMark:
        MarkCurrentOrder(false);
        return 1;
    case kCmdMenuClearMark:
        MarkCurrentOrder(true);
        return 1;
    default:
        return CRZTMSMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZTMSOfflineShippingOrderMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenShippingOrderDlg(1, CString(), CString(), CString());
}

void CRZTMSOfflineShippingOrderMgSubDlg::MarkCurrentOrder(bool unmark)
{
    const CRZTable* record = GetCurrentRecord(FindItem(m_mainListName));
    if (record == nullptr)
        return;
    // A local waybill id names some other waybill on the service: nothing is sent offline.
    if (DialogEnvironment().IsOffline())
        return;
    if (IsMarkedRecord(record) != unmark)
        return;
    // The number is appended, never formatted: record text is no format.
    CString question = unmark ? "    取消标记," : "    标记托运单,";
    question += "单号为【";
    question += CString(platform::Utf8ToGbkString(record->GetValue("number").str()).c_str());
    question += "】,";
    question += unmark ? "选择【是】取消标记，【否】退出!" : "选择【是】标记托运单，【否】退出!";
    if (AskYesNo(question) != 1)
        return;
    CAPPParamItem params;
    CAPPParamItem* items = params.AddArray("items");
    items->AddObject("item")->AddChild("id", record->GetValue("id").str());
    (void)PostSave(unmark ? "/api/unmarkRZSOrder" : "/api/markRZSOrder", kOfflineList, &params, 0);
}
