// The transport list: configuration, the query bar, the grid with its tool buttons and their
// enabling by the acting rows' states.

#include "Tavo/tms/transports/RZTMSTransportMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/ActingRows.h"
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
    "making_time",    "t_number",     "t_s",          "disp_time",    "arrived_time", "t_t",
    "b_t",            "supplier",     "vehicle_number", "vehicle_type", "driver_name", "driver_phone",
    "total_piece",    "total_weight", "total_volume", "r_freight",    "r_other_fee",  "r_total_fee",
    "project_name",   "project_type", "customer_name", "remark",      "batch_number"};

// 发车 and 审核 stand a little apart from the buttons before them, whether or not those show.
constexpr ToolButtonDef kTransportTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "transport_new"},
    {.id = kCmdInvalidate, .caption = "作废", .right = "transport_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "transport_delete", .roomAfter = 8},
    {.id = kCmdDepart, .caption = "发车", .right = "transport_depart"},
    {.id = kCmdUndepart, .caption = "取消发车", .right = "transport_undepart"},
    {.id = kCmdTrack, .caption = "运输跟踪", .right = "track_new"},
    {.id = kCmdConfirmArrival, .caption = "到货确认", .right = "transport_arrived"},
    {.id = kCmdCancelArrival, .caption = "取消到货", .right = "transport_unarrived", .roomAfter = 24},
    {.id = kCmdVerify, .caption = "审核", .right = "transport_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "transport_unverify"}};

constexpr ApiPathDef kTransportPaths[] = {{kPathMainQuery, "/api/v1/transport/query"},
                                          {kPathInvalidate, "/api/v1/transport/invalid"},
                                          {kPathDelete, "/api/v1/transport/delete"},
                                          {kPathVerify, "/api/v1/transport/verify"},
                                          {kPathUnverify, "/api/v1/transport/unverify"}};
constexpr const char* kTransportEvents[] = {"rz_transport", "event_department_changed"};

// The query row by dispatch time, project, supplier, state and kind, fitted to the page; the
// caption row 8 px under it with a caption 90 wide and the Excel button in it. The page places
// its own row of buttons; the transport rules enable them, and the page's own after them.
constexpr QueryFieldDef kTransportQueryFields[] = {{.name = "supplier", .kind = "combo", .captionLess = 20},
                                                   {.name = "t_s", .kind = "combo"},
                                                   {.name = "b_t", .kind = "combo"}};

const ListPageDef kTransportPage = TmsFittedRowForm({.table = CRZTMSTransportMgSubDlg::kTable,
                                                     .mainList = CRZTMSTransportMgSubDlg::kList,
                                                     .uiTable = CRZTMSTransportMgSubDlg::kLayout,
                                                     .caption = "运输记录:",
                                                     .stateField = "t_s",
                                                     .profileSection = "/tms/transport_mg",
                                                     .paths = kTransportPaths,
                                                     .events = kTransportEvents,
                                                     .tools = kTransportTools,
                                                     .queryFields = kTransportQueryFields,
                                                     .columns = kTransportDefaultColumns,
                                                     .dateCaption = "派车时间从:",
                                                     .listGap = 8,
                                                     .captionWidth = 90,
                                                     .projectCombo = true,
                                                     .supplierNames = true,
                                                     .queryUITable = CRZTMSTransportMgSubDlg::kBarLayout});

} // namespace

CRZTMSTransportMgSubDlg::CRZTMSTransportMgSubDlg(CWnd* pParentWnd)
    : CRZTMSMainClientSubDlg(pParentWnd, kTransportPage)
{
    m_keyColumn = "t_number";
    m_arrivalPath = "/api/v1/transport/arrived";
    m_cancelArrivalPath = "/api/v1/transport/unarrived";
}

BOOL CRZTMSTransportMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    if (DialogEnvironment().IsProjectEnabled())
        QueryProjectUsers("project_name");
    UpdateButtons();
    return TRUE;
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
