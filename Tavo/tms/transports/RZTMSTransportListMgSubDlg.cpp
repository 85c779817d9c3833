// The transport-line list: its def and variant row.

#include "Tavo/tms/transports/RZTMSTransportListMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/tms/DispatchLinesForm.h"

// Describes a list page almost wholly as compile-time data. The columns, query bar, tools, paths
// and events are gathered into one ListPageDef, which DispatchLinesForm completes; the variant
// points at that definition, and the constructor hands the variant to the CDispatchLinesPage base.
// The registration at the end makes the page known under its keys and class name. The message map
// adds no entries, so messages fall through to the base class's map.
BEGIN_MESSAGE_MAP(CRZTMSTransportListMgSubDlg, CDispatchLinesPage)
END_MESSAGE_MAP()

namespace
{

// The columns are joined in the order written: the page's own leading ones, the shared carried and
// money groups, the collection fields, then the shared order, station and party groups. Moving an
// argument moves its whole group.
constexpr auto kLineColumns =
    JoinColumns({"order_time", "order_number", "b_t", "disp_time", "t_number", "t_s", "t_t", "origin_address",
                 "dest_address", "supplier"},
                kDispatchLineCarriedColumns, kDispatchLineMoneyColumns,
                {"collect", "v_collect", "collection_fee", "v_collection_fee", "r_back"},
                kDispatchLineOrderColumns, kDispatchLineStations, kDispatchLineParties);

// The vehicle is sent by its id.
constexpr QueryFieldDef kTransportLineBar[] = {
    {.name = "t_number"},
    {.name = "supplier", .kind = "combo", .captionLess = 20},
    {.name = "vehicle_number",
     .kind = "combo",
     .captionLess = 20,
     .lookupKey = "id",
     .lookupShown = "vehicle_number"},
    {.name = "t_t", .kind = "combo"},
    {.name = "t_s", .kind = "combo", .captionLess = 30},
};

// The fee buttons go by the fee-entry mode (the transport base's rules).
constexpr ToolButtonDef kTransportLineTools[] = {
    {.id = kCmdEnterFees, .caption = "费用录入", .right = "transport_fee_update", .padded = true},
    {.id = kCmdSaveFees,
     .caption = "费用保存",
     .right = "transport_fee_update",
     .padded = true,
     .roomAfter = kRoomBeforeDamageTools},
    kRegisterDamageTool,
    kDamageListTool,
};

constexpr ApiPathDef kTransportLinePaths[] = {{kPathMainQuery, "/api/v1/transport/order/query"}};

// The only event named here is the department change; a further event has to be added to this
// array to be part of the definition.
constexpr const char* kTransportLineEvents[] = {"event_department_changed"};

// The definition refers to the arrays above by name, so they must stay at namespace scope and be
// declared first. The state field t_s is also one of the query bar's fields. kLineVariant keeps
// this object's address, which stays valid because the object has static storage.
constexpr ListPageDef kTransportLinePage = DispatchLinesForm({.table = CRZTMSTransportListMgSubDlg::kTable,
                                                              .mainList = CRZTMSTransportListMgSubDlg::kList,
                                                              .uiTable = CRZTMSTransportListMgSubDlg::kLayout,
                                                              .caption = "运输明细:",
                                                              .stateField = "t_s",
                                                              .profileSection = "/tms/transport_list_mg",
                                                              .paths = kTransportLinePaths,
                                                              .events = kTransportLineEvents,
                                                              .tools = kTransportLineTools,
                                                              .queryFields = kTransportLineBar,
                                                              .columns = kLineColumns,
                                                              .ticks = false,
                                                              .ownColumns = true});

// Every committed cell makes the total again, the supplier's number too.
constexpr DispatchLinesVariant kLineVariant{.page = &kTransportLinePage,
                                            .queryType = "order|fee|transport",
                                            .totalKeptBy = {},
                                            .dropRefilledSuppliers = true};

} // namespace

// The variant alone sets this page apart from others on the same base, so a change to its
// behaviour usually belongs in the definition above.
CRZTMSTransportListMgSubDlg::CRZTMSTransportListMgSubDlg(CWnd* pParentWnd)
    : CDispatchLinesPage(pParentWnd, kLineVariant)
{
}

template <>
const PageRegistration kPageRegistration<CRZTMSTransportListMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 156,
                                       .keys = "transport_list",
                                       .title = "运输明细",
                                       .className = "CRZTMSTransportListMgSubDlg",
                                       .tile = {.icon = 476, .iconColor = kPaletteSalmonTile}};
    // kRow is static, so it outlives this lambda and a reference to it remains valid after
    // registration.
    RegisterPageWithOpenArgs<CRZTMSTransportListMgSubDlg>(kRow);
}};
