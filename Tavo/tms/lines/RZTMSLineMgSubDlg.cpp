#include "Tavo/tms/lines/RZTMSLineMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/TmsCaptionRowForm.h"

namespace
{

const QueryFieldDef kLineBar[] = {
    {.name = "origin", .caption = "发站:", .ownField = true, .length = 16},
    {.name = "dest", .caption = "到站:", .ownField = true, .length = 32, .doubleValue = true},
};

const ToolButtonDef kLineTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "line_new", .padded = true},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "line_delete",
     .enable = ToolEnable::WithRow,
     .padded = true},
};

const ApiPathDef kLinePaths[] = {{kPathMainQuery, "/api/queryLine"}, {kPathDelete, "/api/deleteLine"}};

const char* const kLineEvents[] = {"line"};

constexpr ListPageDef kLinePage = TmsCaptionRowForm({
    .table = "LINE",
    .mainList = CRZTMSLineMgSubDlg::kMainList,
    .uiTable = "ui_table_line",
    .caption = "线路列表:",
    .profileSection = "/tms/line_mg",
    .paths = kLinePaths,
    .events = kLineEvents,
    .tools = kLineTools,
    .queryFields = kLineBar,
    .excel = {.kind = 1},
    .bar = {.captionWidth = 60, .branchCaptionLess = 20},
    .combos = {.branch = true},
    .paged = false,
    .deleteInvalidOnly = false,
    .baseButtonRules = true,
    .captionRow = {.width = 100, .excelOnRow = true},
    .ticks = false,
});

} // namespace

CRZTMSLineMgSubDlg::CRZTMSLineMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd, kLinePage)
{
    // The transport pages are paged; the lines are few.
    m_pagingMode = 0;
}

void CRZTMSLineMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    OpenLineDlg(1);
}

int CRZTMSLineMgSubDlg::OnCommandId(int code, int id)
{
    if (id == kCmdNew) {
        OnNew(code, id);
        return 1;
    }
    return CRZTMSMainClientSubDlg::OnCommandId(code, id);
}

template <>
const PageRegistration kPageRegistration<CRZTMSLineMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 228,
                                       .keys = "line_mg",
                                       .title = "专线管理",
                                       .className = "CRZTMSLineMgSubDlg",
                                       .tile = {.icon = 407, .iconColor = kPaletteCoral2Tile}};
    RegisterPage<CRZTMSLineMgSubDlg>(kRow);
}};
