// The transport list: configuration, the query bar, the grid with its tool buttons.

#include "Tavo/tms/transports/RZTMSTransportMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/TmsFittedRowForm.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <vector>

BEGIN_MESSAGE_MAP(CRZTMSTransportMgSubDlg, CRZTMSMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr const char* kTransportDefaultColumns[] = {
    "making_time",   "t_number",     "t_s",         "disp_time",      "arrived_time",
    "t_t",           "b_t",          "supplier",    "vehicle_number", "vehicle_type",
    "driver_name",   "driver_phone", "total_piece", "total_weight",   "total_volume",
    "r_freight",     "r_other_fee",  "r_total_fee", "project_name",   "project_type",
    "customer_name", "remark",       "batch_number"};

// 发车 and 审核 stand a little apart from the buttons before them, whether or not those show. The
// transport rules enable the buttons, then each its own over the acting rows' states.
constexpr ToolButtonDef kTransportListTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "transport_new"},
    {.id = kCmdInvalidate,
     .caption = "作废",
     .right = "transport_invalid",
     .enable = ToolEnable::WhenActingState,
     .value = "working|loaded"},
    {.id = kCmdDelete,
     .caption = "删除",
     .right = "transport_delete",
     .enable = ToolEnable::WhenActingState,
     .value = "invalid",
     .roomAfter = 8},
    {.id = kCmdDepart,
     .caption = "发车",
     .right = "transport_depart",
     .enable = ToolEnable::WhenActingState,
     .value = "loaded"},
    {.id = kCmdUndepart,
     .caption = "取消发车",
     .right = "transport_undepart",
     .enable = ToolEnable::WhenActingState,
     .value = "working"},
    {.id = kCmdTrack, .caption = "运输跟踪", .right = "track_new", .enable = ToolEnable::WithActingRow},
    {.id = kCmdConfirmArrival,
     .caption = "到货确认",
     .right = "transport_arrived",
     .enable = ToolEnable::WhenActingState,
     .value = "working"},
    {.id = kCmdCancelArrival,
     .caption = "取消到货",
     .right = "transport_unarrived",
     .enable = ToolEnable::WhenActingState,
     .value = "arrived",
     .roomAfter = 24},
    {.id = kCmdVerify,
     .caption = "审核",
     .right = "transport_verify",
     .enable = ToolEnable::WhenActingFieldNot,
     .field = "is_verified",
     .value = "1"},
    {.id = kCmdUnverify,
     .caption = "取消审核",
     .right = "transport_unverify",
     .enable = ToolEnable::WhenActingField,
     .field = "is_verified",
     .value = "1"}};

constexpr ApiPathDef kTransportListPaths[] = {{kPathMainQuery, "/api/v1/transport/query"},
                                              {kPathInvalidate, "/api/v1/transport/invalid"},
                                              {kPathDelete, "/api/v1/transport/delete"},
                                              {kPathVerify, "/api/v1/transport/verify"},
                                              {kPathUnverify, "/api/v1/transport/unverify"}};
constexpr const char* kTransportListEvents[] = {"rz_transport", "event_department_changed"};

// The query row by dispatch time, project, supplier, state and kind, fitted to the page; the
// caption row 8 px under it with a caption 90 wide and the Excel button in it. The page places
// its own row of buttons.
constexpr QueryFieldDef kTransportQueryFields[] = {{.name = "supplier", .kind = "combo", .captionLess = 20},
                                                   {.name = "t_s", .kind = "combo"},
                                                   {.name = "b_t", .kind = "combo"}};

const ListPageDef kTransportListPage =
    TmsFittedRowForm({.table = CRZTMSTransportMgSubDlg::kTable,
                      .mainList = CRZTMSTransportMgSubDlg::kList,
                      .uiTable = CRZTMSTransportMgSubDlg::kLayout,
                      .caption = "运输记录:",
                      .stateField = "t_s",
                      .profileSection = "/tms/transport_mg",
                      .paths = kTransportListPaths,
                      .events = kTransportListEvents,
                      .tools = kTransportListTools,
                      .queryFields = kTransportQueryFields,
                      .columns = kTransportDefaultColumns,
                      .combos = {.project = true},
                      .dateCaption = "派车时间从:",
                      .captionRow = {.listGap = 8, .width = 90},
                      .lookups = {.suppliers = true, .projectUsers = true},
                      .queryUITable = CRZTMSTransportMgSubDlg::kBarLayout});

} // namespace

CRZTMSTransportMgSubDlg::CRZTMSTransportMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kTransportListPage)
{
    m_keyColumn = "t_number";
    m_arrivalPath = "/api/v1/transport/arrived";
    m_cancelArrivalPath = "/api/v1/transport/unarrived";
}

void CRZTMSTransportMgSubDlg::OnLayout()
{
    CRZTMSMainClientSubDlg::OnLayout();
    // The page's buttons, 10 px after the grid's caption, end short of the Excel and layout
    // buttons of the caption row.
    if (CControlItem* list = FindItem(kList)) {
        const std::vector<ListToolbarButton> tools = ShownToolbarButtons(Def()->tools);
        (void)PlaceFittedListToolbar(*this, *list, list->value_rc.left + 100, ListToolbarRight(*this, *list),
                                     tools.data(), tools.size());
    }
}

template <>
const PageRegistration kPageRegistration<CRZTMSTransportMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 148,
                                       .keys = "transport_mg",
                                       .title = "运输管理",
                                       .className = "CRZTMSTransportMgSubDlg",
                                       .tile = {.icon = 339, .iconColor = kPaletteDodgerBlue3Tile}};
    RegisterPageWithOpenArgs<CRZTMSTransportMgSubDlg>(kRow);
}};
