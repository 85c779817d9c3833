/*
 * Defines the waybill tracking list almost wholly as data: query fields, columns, query path and a
 * fixed filter are combined by TrackingListForm into one page definition. The constructor hands
 * that definition to CRZMainClientSubDlg, which supplies the behaviour. A registration at the end
 * makes the page known under its key, title and class name.
 */
#include "Tavo/tms/tracking/RZTrackingListMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/ApiSlots.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/tracking/TrackingListPageLayout.h"
#include "platform/windows/MessageMap.h"

// With no entries here, messages go on to the map of CRZMainClientSubDlg.
BEGIN_MESSAGE_MAP(CRZTrackingListMgSubDlg, CRZMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

// TrackingField makes each box 10 px narrower and turns the lookup table on where kind is "combo",
// here for the vehicle and the driver; "number" names no kind and gets none.
constexpr QueryFieldDef kTrackingListFields[] = {
    TrackingField({.name = "number"}),
    TrackingField({.name = "vehicle_number", .kind = "combo"}),
    TrackingField({.name = "driver_name", .kind = "combo", .captionLess = 20}),
};

// The definition below sets ownColumns along with this list. The number and the t_number are
// separate columns.
constexpr const char* kTrackingListColumns[] = {
    "op_time",           "number",  "t_number",  "vehicle_number", "driver_name", "carrier_name",
    "consignee_contact", "op_type", "site_name", "descr",          "op",          "op_name"};

// The path sits in the main query's slot.
constexpr ApiPathDef kTrackingListPaths[] = {{kPathMainQuery, "/api/queryTrack"}};
// The list holds the waybills' events only, whatever the bar says.
constexpr FixedQueryDef kWaybillTrackingQuery[] = {{"order_type", "s_order"}};

// 只显选中 10 px after the list's caption, 4 px under the caption row's top.
constexpr ListPageDef kTrackingListPage = TrackingListForm(
    {.table = "RZ_TRACKING_LIST",
     .mainList = CRZTrackingListMgSubDlg::kMainList,
     .uiTable = CRZTrackingListMgSubDlg::kLayout,
     .caption = "跟踪记录:",
     .paths = kTrackingListPaths,
     .queryFields = kTrackingListFields,
     .fixedQuery = kWaybillTrackingQuery,
     .columns = kTrackingListColumns,
     .dateCaption = "跟踪时间从:",
     .toolRow = {.drop = 4, .showSelectedCheck = true, .checkAfterCaption = true, .checkAtToolsTop = true},
     .ownColumns = true});

} // namespace

// The definition and the arrays it refers to have static storage, so they outlive every window
// built from them.
CRZTrackingListMgSubDlg::CRZTrackingListMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kTrackingListPage)
{
}

template <>
const PageRegistration kPageRegistration<CRZTrackingListMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 358,
                                       .keys = "rz_s_order_track_mg",
                                       .title = "跟踪记录",
                                       .className = "CRZTrackingListMgSubDlg",
                                       .tile = {.icon = 227, .iconColor = kPaletteIndianRedTile}};
    // kRow is static, so it stays valid after the lambda has returned.
    RegisterPageWithOpenArgs<CRZTrackingListMgSubDlg>(kRow);
}};
