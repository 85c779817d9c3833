// The month summary page: configuration, the query bar, the grid with its export button, the
// day headers taken from the reply's first row, and the export menu.

#include "Tavo/tms/threepl/RZTMS3PLOrderDaySummaryMgSubDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/OwnerDrawnMenu.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <mutex>
#include <string>

namespace
{

constexpr int kSummaryX = 10;
constexpr int kSummaryY = 8;
constexpr int kSummaryBar = 32;
constexpr int kSummaryListY = kSummaryY + 45 + kListCaptionHeight;
// Totals only: no tick boxes, no sequence column, no filter row.
constexpr UINT kSummaryListFormat = kFmtNumeric;

void RegisterSummaryExportMenu()
{
    static std::once_flag once;
    std::call_once(once, [] {
        MenuResourceItem popup;
        popup.flags = MF_POPUP;
        popup.text = "export";
        popup.items = {{MF_STRING, kCmdMenuServerExport, "从后台导出", {}},
                       {MF_STRING, static_cast<UINT>(kCmdMenuSummaryLineExport), "MR后台导出", {}},
                       {MF_SEPARATOR, 0, "", {}},
                       {MF_STRING, kCmdMenuExportPage, "导出当前页", {}}};
        RegisterMenuResource(kCmdSummaryExportMenu, {popup});
    });
}

} // namespace

CRZTMS3PLOrderDaySummaryMgSubDlg::CRZTMS3PLOrderDaySummaryMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_3PL_ORDER";
    m_mainListName = kList;
    m_profileSection = "/tms/3pl_order_day_summary_mg";
    m_pagingMode = 0;
    m_pageSize = kChunkRows;
    m_apiPaths[kPathMainQuery] = "/api/query3PLOrderDaySummary";
    m_apiPaths[kPathExport] = "/api/export3PLOrder";
}

BOOL CRZTMS3PLOrderDaySummaryMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    QueryProjectUsers("project_name");
    UpdateButtons();
    return TRUE;
}

void CRZTMS3PLOrderDaySummaryMgSubDlg::OnLayout()
{
    const int W = FitLabelWidth(80);
    const int V = FitDateWidth(100);
    const int h = kSummaryBar;
    const int y = kSummaryY;
    CControlItem* bar = ListQueryBar(*this);
    const bool firstPass = bar->FindItemSz("project_name") == nullptr;
    int x = kSummaryX + AddDateRange(bar, "结算日期从", W, V, kSummaryX, y, h, false);
    for (const auto& [name, caption] : {std::pair{"project_name", "项目:"}, std::pair{"project_type", "类型:"}}) {
        CControlItem* item = bar->FindItemSz(name);
        if (item == nullptr) {
            item = bar->AddItem(name, caption, "", "string", "combo", 16);
            // Pick-only, showing the project name of the lookup rows.
            item->fmt |= kFmtReadOnly;
            item->table_descr_item_name = "project_name";
        }
        item->name_rc.SetRect(x, y, x + W / 2, y + h);
        item->value_rc.SetRect(x + W / 2, y, x + W / 2 + V, y + h);
        x += W / 2 + V;
    }
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    AddQueryButtons(x + 8, y, h);

    CControlItem* list = PlaceTmsPageGrid(*this,
                                          {kList, "RZ_3PL_ORDER", "ui_table_3pl_order_day_summary", "费用统计:",
                                           kSummaryListFormat},
                                          kSummaryX, kSummaryListY);
    list->name_rc.SetRect(kSummaryX, kSummaryListY - kListCaptionHeight, kSummaryX + 120, kSummaryListY);
    AddExcelButtons(list, 1, list->value_rc.top - 2, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0,
                    GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CRZTMS3PLOrderDaySummaryMgSubDlg::ApplyDayHeaders(const CAPPParamItem& header)
{
    CMyListCtrl* grid = ListGridOf(FindItem(kList));
    for (int day = 0; day < kDays; ++day) {
        const std::string column = "day" + std::to_string(day);
        // Server text, shown as it is: only the header changes, the column keeps its caption.
        m_dayHeaders[static_cast<size_t>(day)] =
            platform::Utf8ToGbkString(header.GetChildValue(column.c_str())).c_str();
        if (grid != nullptr)
            grid->SetHeaderCaption(column.c_str(), m_dayHeaders[static_cast<size_t>(day)].GetString());
    }
}

void CRZTMS3PLOrderDaySummaryMgSubDlg::FillListFromReply(CControlItem* list, CAPPParamItem* rows, int offset)
{
    if (list != nullptr && rows != nullptr && offset == 0 && list->name == kList) {
        // The first row of a fresh result names the day columns and is no summary line.
        const auto first = std::find_if(rows->children.begin(), rows->children.end(),
                                        [](const auto& row) { return row->name == "item"; });
        if (first != rows->children.end()) {
            ApplyDayHeaders(**first);
            rows->children.erase(first);
        }
    }
    CRZMainClientSubDlg::FillListFromReply(list, rows, offset);
}

void CRZTMS3PLOrderDaySummaryMgSubDlg::ShowExportMenu(int /*code*/, int /*id*/)
{
    CControlItem* button = FindItemById(kCmdExportWorkbook);
    if (button == nullptr || button->window == nullptr || button->window->GetSafeHwnd() == nullptr)
        return;
    RegisterSummaryExportMenu();
    CRect rect;
    button->window->GetWindowRect(&rect);
    CMenu menu;
    if (!menu.LoadMenu(kCmdSummaryExportMenu))
        return;
    TrackOwnerDrawnMenu(menu.GetSubMenu(0), rect.left, rect.bottom + 1, this);
    menu.DestroyMenu();
}

int CRZTMS3PLOrderDaySummaryMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdMenuSummaryLineExport) {
        // The summary per line, prepared by the service and fetched through the progress dialog.
        QueryList(1, 0, 0, "line", nullptr);
        return 1;
    }
    return CRZMainClientSubDlg::OnCommandId(code, id);
}
