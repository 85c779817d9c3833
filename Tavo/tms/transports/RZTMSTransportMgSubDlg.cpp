// The transport list: configuration, the query bar, the grid with its tool buttons and their
// enabling by the acting rows' states.

#include "Tavo/tms/transports/RZTMSTransportMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/lists/querybar/QueryRowFit.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <algorithm>
#include <iterator>

BEGIN_MESSAGE_MAP(CRZTMSTransportMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr int kTransportPageX = 10;
constexpr int kTransportPageY = 8;
// The page's own columns (the defaults below), tick boxes and a totals row.
constexpr UINT kTransportListFormat = kFmtOwnColumns | kFmtListCheckBoxes | kFmtNumeric;

constexpr const char* kTransportDefaultColumns[] = {
    "making_time",    "t_number",     "t_s",          "disp_time",    "arrived_time", "t_t",
    "b_t",            "supplier",     "vehicle_number", "vehicle_type", "driver_name", "driver_phone",
    "total_piece",    "total_weight", "total_volume", "r_freight",    "r_other_fee",  "r_total_fee",
    "project_name",   "project_type", "customer_name", "remark",      "batch_number"};

// 发车 and 审核 stand a little apart from the buttons before them.
constexpr ListToolbarButton kTransportTools[] = {{kCmdNew, "新建", "transport_new"},
                                                 {kCmdInvalidate, "作废", "transport_invalid"},
                                                 {kCmdDelete, "删除", "transport_delete"},
                                                 {kCmdDepart, "发车", "transport_depart", 8},
                                                 {kCmdUndepart, "取消发车", "transport_undepart"},
                                                 {kCmdTrack, "运输跟踪", "track_new"},
                                                 {kCmdConfirmArrival, "到货确认", "transport_arrived"},
                                                 {kCmdCancelArrival, "取消到货", "transport_unarrived"},
                                                 {kCmdVerify, "审核", "transport_verify", 24},
                                                 {kCmdUnverify, "取消审核", "transport_unverify"}};

} // namespace

CRZTMSTransportMgSubDlg::CRZTMSTransportMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = kTable;
    m_mainListName = kList;
    m_stateField = "t_s";
    m_keyColumn = "t_number";
    m_profileSection = "/tms/transport_mg";
    m_apiPaths[kPathMainQuery] = "/api/v1/transport/query";
    m_apiPaths[kPathInvalidate] = "/api/v1/transport/invalid";
    m_apiPaths[kPathDelete] = "/api/v1/transport/delete";
    m_apiPaths[kPathVerify] = "/api/v1/transport/verify";
    m_apiPaths[kPathUnverify] = "/api/v1/transport/unverify";
    m_arrivalPath = "/api/v1/transport/arrived";
    m_cancelArrivalPath = "/api/v1/transport/unarrived";
    m_pagingMode = 1;
}

BOOL CRZTMSTransportMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("rz_transport", GetDialogId());
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    QuerySupplierNameCondition();
    if (DialogEnvironment().IsProjectEnabled())
        QueryProjectUsers("project_name");
    UpdateButtons();
    return TRUE;
}

void CRZTMSTransportMgSubDlg::OnLayout()
{
    const int L = FitLabelWidth(80);
    const int F = FitDateWidth(100);
    const int h = m_queryItemHeight - 8;
    const int y = kTransportPageY;

    CControlItem* bar = ListQueryBar(*this);
    const UITableDef* fields = theTableContainer.FindUITable(kBarLayout);
    const bool firstPass = bar->FindItemSz("supplier") == nullptr;
    bool styled = false;
    // Compact, each caption takes only its own text's room and the combos are `shrink` narrower.
    const auto placeRow = [&](bool compact, int shrink) {
        const auto caption = [&](const char* name, int width) {
            const CControlItem* column = fields != nullptr ? fields->FindColumn(name) : nullptr;
            if (!compact || column == nullptr)
                return width;
            return static_cast<int>(MeasureQueryBarText(column->displayname + ":", true).cx) + 4;
        };
        int x = kTransportPageX + AddDateRange(bar, "派车时间从:", L, F, kTransportPageX, y, h, false);
        if (DialogEnvironment().IsProjectEnabled())
            x = AddProjectCombo(bar, x, y, h);
        const struct {
            const char* name;
            int captionWidth;
        } combos[] = {{"supplier", L - 20}, {"t_s", L}, {"b_t", L}};
        for (const auto& combo : combos) {
            CControlItem* item = bar->FindItemSz(combo.name);
            const bool made = item == nullptr;
            if (made) {
                item = new CControlItem;
                item->name = combo.name;
            }
            const int next = ApplyColumnDef(item, fields, "combo", x, y, caption(combo.name, combo.captionWidth),
                                            std::max(60, F - shrink), h, true);
            if (made && !bar->AddChild(item)) {
                delete item;
                continue;
            }
            x = next;
        }
        if (firstPass && !styled) {
            StyleFormItems(bar);
            styled = true;
        }
        MakeItemWindow(bar);
        return x;
    };
    const FittedQueryRow row = FitQueryRow(*this, 3, y, h, placeRow, 0, true);

    // The list, its caption row and the buttons in it follow the query row's last line down.
    const int listY = y + m_queryItemHeight + kListCaptionHeight + row.drop;
    CControlItem* list =
        PlaceTmsPageGrid(*this, {kList, kTable, kLayout, "运输记录:", kTransportListFormat}, kTransportPageX, listY);
    list->name_rc.SetRect(kTransportPageX, listY - kListCaptionHeight, kTransportPageX + 90, listY);
    // The Excel buttons stand in the caption row left of the layout buttons; the page's buttons,
    // 10 px after the grid's caption, end short of them.
    AddExcelButtons(list, 1, listY, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
    (void)PlaceFittedListToolbar(*this, *list, list->value_rc.left + 100, ListToolbarRight(*this, *list),
                                 kTransportTools, std::size(kTransportTools));
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSTransportMgSubDlg::BuildListColumns(CControlItem* list)
{
    const CString named = list != nullptr && !list->ui_table.IsEmpty() ? list->ui_table : CString(kLayout);
    const UITableDef* layout = theTableContainer.FindUITable(named.str());
    if (layout == nullptr)
        return;
    for (const char* name : kTransportDefaultColumns)
        (void)AddTableItem(list, layout, name);
}

void CRZTMSTransportMgSubDlg::UpdateButtons()
{
    CMyListCtrl* grid = GridOfList(FindItem(kList));
    if (grid == nullptr)
        return;
    CRZTMSMainClientSubDlg::UpdateButtons();
    int invalid = 0, loaded = 0, working = 0, arrived = 0, verified = 0;
    const int considered = CountSelectedByState(invalid, loaded, working, arrived, verified);
    const auto enable = [this](int id, bool on) {
        if (FindItemById(id) != nullptr)
            EnableItemById(id, on ? TRUE : FALSE);
    };
    enable(kCmdInvalidate, working + loaded > 0);
    enable(kCmdDelete, invalid > 0);
    enable(kCmdDepart, loaded > 0);
    enable(kCmdUndepart, working > 0);
    enable(kCmdTrack, considered > 0);
    enable(kCmdConfirmArrival, working > 0);
    enable(kCmdCancelArrival, arrived > 0);
    enable(kCmdVerify, verified < considered);
    enable(kCmdUnverify, verified > 0);
}
