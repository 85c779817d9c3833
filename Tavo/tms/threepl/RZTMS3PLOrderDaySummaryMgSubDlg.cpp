// The month summary page: its def, the day headers taken from the reply's first row, and the
// export menu.

#include "Tavo/tms/threepl/RZTMS3PLOrderDaySummaryMgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/OwnerDrawnMenu.h"
#include "Tavo/framework/dialog/PopupMenuRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/TmsCaptionRowForm.h"
#include "platform/base/CodePage.h"
#include "platform/windows/Menu.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <string>

namespace
{

void RegisterSummaryExportMenu()
{
    RegisterPopupMenuRows(kCmdSummaryExportMenu, "export",
                          {{kCmdMenuServerExport, "从后台导出"},
                           {static_cast<UINT>(kCmdMenuSummaryLineExport), "MR后台导出"},
                           kPopupMenuSeparator,
                           {kCmdMenuExportPage, "导出当前页"}});
}

// Pick-only, showing the project name of the lookup rows.
constexpr QueryFieldDef ProjectChoice(const char* name, const char* caption)
{
    return {.name = name,
            .caption = caption,
            .kind = "combo",
            .halfCaption = true,
            .lookupShown = "project_name",
            .readOnly = true,
            .ownField = true,
            .length = 16};
}

const QueryFieldDef kSummaryBar[] = {ProjectChoice("project_name", "项目:"),
                                     ProjectChoice("project_type", "类型:")};

const ApiPathDef kSummaryPaths[] = {{kPathMainQuery, "/api/query3PLOrderDaySummary"},
                                    {kPathExport, "/api/export3PLOrder"}};

const char* const kSummaryEvents[] = {"event_department_changed"};

// Totals only: no tick boxes, no sequence column, no filter row; the Excel button opens the
// export menu.
constexpr ListPageDef kSummaryPage = TmsCaptionRowForm({
    .table = "RZ_3PL_ORDER",
    .mainList = CRZTMS3PLOrderDaySummaryMgSubDlg::kList,
    .uiTable = "ui_table_3pl_order_day_summary",
    .caption = "费用统计:",
    .profileSection = "/tms/3pl_order_day_summary_mg",
    .paths = kSummaryPaths,
    .events = kSummaryEvents,
    .excel = {.kind = 1},
    .paged = false,
    .baseButtonRules = true,
    .dateCaption = "结算日期从",
    .captionRow = {.excelOnRow = true, .excelLift = 2},
    .ticks = false,
    .listFlags = kFmtNumeric,
});

} // namespace

CRZTMS3PLOrderDaySummaryMgSubDlg::CRZTMS3PLOrderDaySummaryMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kSummaryPage)
{
    m_pageSize = kChunkRows;
}

BOOL CRZTMS3PLOrderDaySummaryMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    QueryProjectUsers("project_name");
    UpdateButtons();
    return TRUE;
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

template <>
const PageRegistration kPageRegistration<CRZTMS3PLOrderDaySummaryMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {
        .id = 155,
        .keys = "3pl_order_mg",
        .title = "月项目汇总",
        .width = 100,
        .className = "CRZTMS3PLOrderDaySummaryMgSubDlg",
        .tile = {.icon = 459, .iconColor = kPaletteGoldenrodTile, .keys = "3pl_order_day_summary"}};
    RegisterPage<CRZTMS3PLOrderDaySummaryMgSubDlg>(kRow);
}};
