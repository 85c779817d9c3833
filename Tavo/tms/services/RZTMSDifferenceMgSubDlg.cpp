#include "Tavo/tms/services/RZTMSDifferenceMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"

namespace
{

// Enabled by the transport base's rules over the acting rows' states; 8 px more before 审核
// whether or not the buttons before it are there.
const ToolButtonDef kDifferenceTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "rz_difference_new", .padded = true},
    {.id = kCmdInvalidateEntry, .caption = "作废", .right = "rz_difference_invalid", .padded = true},
    {.id = kCmdDelete, .caption = "删除", .right = "rz_difference_delete", .padded = true, .roomAfter = 8},
    {.id = kCmdVerify, .caption = "审核", .right = "rz_difference_verify", .padded = true},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "rz_difference_unverify", .padded = true},
};

const QueryFieldDef kDifferenceBar[] = {
    {.name = "po_number", .caption = "订单单号:", .ownField = true, .length = 16},
};

const ApiPathDef kDifferencePaths[] = {
    {kPathMainQuery, "/api/queryRZDifference"},   {kPathInvalidate, "/api/invalidRZDifference"},
    {kPathDelete, "/api/deleteRZDifference"},     {kPathVerify, "/api/verifyRZDifference"},
    {kPathUnverify, "/api/unverifyRZDifference"},
};

constexpr const char* kDifferenceEvents[] = {"rz_difference"};

// A taller query row; the list shows the layout's columns under no caption of its own.
const ListPageDef kDifferencePage{.table = "RZ_DIFFERENCE",
                                  .mainList = CRZTMSDifferenceMgSubDlg::kList,
                                  .uiTable = "ui_table_rz_difference",
                                  .caption = "",
                                  .profileSection = "/tms/difference_mg",
                                  .paths = kDifferencePaths,
                                  .events = kDifferenceEvents,
                                  .tools = kDifferenceTools,
                                  .queryFields = kDifferenceBar,
                                  // The Excel button stands in the caption row.
                                  .excel = {.kind = 1},
                                  .bar = {.captionWidth = 80, .rowHeight = 40, .branchCaptionLess = 20},
                                  .combos = {.branch = true},
                                  .flatGrid = false,
                                  .baseButtonRules = true,
                                  .dateCaption = "入仓日期从",
                                  .captionRow = {.listGap = 5, .captionless = true, .excelOnRow = true},
                                  .toolRow = {.centred = true},
                                  .paletteGridLines = false};

} // namespace

CRZTMSDifferenceMgSubDlg::CRZTMSDifferenceMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kDifferencePage)
{
}

void CRZTMSDifferenceMgSubDlg::OnNew(int /*code*/, int /*id*/)
{
    EditDifference(1);
}

void CRZTMSDifferenceMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    EditDifference(3);
}

template <>
const PageRegistration kPageRegistration<CRZTMSDifferenceMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 218,
                                       .keys = "rz_difference_mg",
                                       .title = "差异记录",
                                       .className = "CRZTMSDifferenceMgSubDlg",
                                       .tile = {.icon = 343, .iconColor = kPaletteDodgerBlue3Tile}};
    RegisterPage<CRZTMSDifferenceMgSubDlg>(kRow);
}};
