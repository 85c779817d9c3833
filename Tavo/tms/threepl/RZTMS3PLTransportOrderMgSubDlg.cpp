#include "Tavo/tms/threepl/RZTMS3PLTransportOrderMgSubDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"

#include <algorithm>

namespace
{

constexpr int kTransportX = 10;
constexpr int kTransportY = 8;
constexpr int kTransportBar = 32;
constexpr int kTransportListY = kTransportY + 45 + kListCaptionHeight;
// Its own columns, totals and the filter row; no check boxes.
constexpr UINT kTransportListFormat = kFmtListFilterRow | kFmtOwnColumns | kFmtNumeric;

constexpr const char* kTransportColumns[] = {
    "disp_time",      "number",         "t_s",         "is_verified", "update_count", "damaged_count",
    "transport_type", "vehicle_number", "driver_name", "driver_phone", "t_piece",     "t_weight",
    "t_volume",       "t_orders",       "remark",      "batch_number"};

constexpr ListToolbarButton kTransportButtons[] = {
    {kCmdInvalidateEntry, "作废", "transport_invalid"},
    {kCmdDelete, "删除", "transport_delete"},
    {kCmdConfirmArrival, "到货确认", "transport_arrived", 8},
    {kCmdCancelArrival, "取消到货", "transport_unarrived"},
    {kCmdVerify, "审核", "transport_verify", 24},
    {kCmdUnverify, "取消审核", "transport_unverify"},
};

} // namespace

CRZTMS3PLTransportOrderMgSubDlg::CRZTMS3PLTransportOrderMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_TRANSPORT";
    m_mainListName = kList;
    m_stateField = "t_s";
    m_profileSection = "/tms/transport_mg";
    m_pagingMode = 1;
    m_apiPaths[kPathMainQuery] = "/api/v1/transport/query";
    m_apiPaths[kPathInvalidate] = "/api/v1/transport/invalid";
    m_apiPaths[kPathDelete] = "/api/v1/transport/delete";
    m_apiPaths[kPathVerify] = "/api/v1/transport/verify";
    m_apiPaths[kPathUnverify] = "/api/v1/transport/unverify";
}

BOOL CRZTMS3PLTransportOrderMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_transport", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    UpdateButtons();
    return TRUE;
}

void CRZTMS3PLTransportOrderMgSubDlg::OnLayout()
{
    CSize measured;
    MeasureText("派车时间从:", measured);
    const int L = std::max(80, static_cast<int>(measured.cx) + 4);
    MeasureTextExact("2017-07-21", measured);
    const int F = std::max(100, static_cast<int>(measured.cx) + 24);
    const int h = kTransportBar;
    const int y = kTransportY;
    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("number") == nullptr;
    int x = kTransportX + AddDateRange(bar, "派车时间从", L, F, kTransportX, y, h, false);
    const auto place = [&](CControlItem* item, int captionWidth, int valueWidth) {
        item->name_rc.SetRect(x, y, x + captionWidth, y + h);
        item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + h);
        x += captionWidth + valueWidth;
    };
    const struct {
        const char* name;
        const char* caption;
        const char* kind;
        int captionWidth;
        int valueWidth;
    } items[] = {{"number", "单号:", "edit", L / 2, F},
                 {"driver_name", "司机:", "combo", L - 20, F * 3 / 2},
                 {"vehicle_number", "车牌:", "combo", L - 20, F},
                 {"transport_order_state", "状态:", "combo", L - 30, F}};
    for (const auto& entry : items) {
        CControlItem* item = bar->FindItemSz(entry.name);
        if (item == nullptr) {
            item = bar->AddItem(entry.name, entry.caption, "", "string", entry.kind, 32);
            const std::string name = entry.name;
            if (name == "driver_name" || name == "vehicle_number") {
                item->table_code_item_name = "id";
                item->table_descr_item_name = entry.name;
            } else if (name == "transport_order_state") {
                // The state filter offers the delivery states, sent under this name.
                item->fmt |= kFmtReadOnly | kFmtCoded;
                item->table_name = "RZ_CONSTANT";
                item->table_code_item_name = "code";
                item->table_descr_item_name = "descr";
                item->table_type_item_name = "type";
                item->table_type_item_value = "delivery_order_state";
            }
        }
        place(item, entry.captionWidth, entry.valueWidth);
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, y, h);

    CControlItem* list = PlaceTmsPageGrid(
        *this, {kList, "RZ_TRANSPORT", "ui_table_transport", "运输记录:", kTransportListFormat}, kTransportX,
        kTransportListY);
    list->name_rc.SetRect(kTransportX, kTransportListY - kListCaptionHeight, kTransportX + 120, kTransportListY);
    (void)PlaceListToolbar(*this, *list, list->value_rc.left + 10 + 100, kTransportButtons,
                           std::size(kTransportButtons));
    AddExcelButtons(list, 1, list->value_rc.top - 2, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZTMS3PLTransportOrderMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_transport");
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* column : kTransportColumns)
        (void)AddTableItem(list, layout, column);
}

void CRZTMS3PLTransportOrderMgSubDlg::UpdateButtons()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    const CString state = row != nullptr ? row->GetValue("t_s") : CString();
    const bool invalid = row != nullptr && row->GetValue("is_invalid") == "1";
    const bool verified = row != nullptr && row->GetValue("is_verified") == "1";
    EnableItemById(kCmdInvalidateEntry,
                   row != nullptr && !invalid && (state == "working" || state == "loaded"));
    EnableItemById(kCmdDelete, invalid);
    // This page has no arrival paths: its arrival buttons show for their rights and stay off.
    EnableItemById(kCmdConfirmArrival, FALSE);
    EnableItemById(kCmdCancelArrival, FALSE);
    EnableItemById(kCmdVerify, row != nullptr && !verified);
    EnableItemById(kCmdUnverify, verified);
}

int CRZTMS3PLTransportOrderMgSubDlg::OnCommandId(int code, int id)
{
    // The arrival of a 3PL transport is confirmed in its editor: the buttons start nothing here,
    // whatever sends their commands.
    if (id == kCmdConfirmArrival || id == kCmdCancelArrival)
        return 1;
    return CRZMainClientSubDlg::OnCommandId(code, id);
}
