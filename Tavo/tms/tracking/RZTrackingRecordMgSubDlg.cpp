/*
 * Shows the track-fetch records as a list whose grid is disabled and opens a record's track page
 * in the browser. The page definition drives the base class, as in the tracking list, while three
 * overrides add the rest: one disables the grid once it exists, one marks two columns read-only,
 * and one turns the current record into an address and launches it. The address is built by
 * BuildTrackPageUrl, which returns an empty string when the host or the id does not qualify.
 */
#include "Tavo/tms/tracking/RZTrackingRecordMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/ApiSlots.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/tracking/TrackPageUrl.h"
#include "Tavo/tms/tracking/TrackingListPageLayout.h"
#include "platform/system/Shell.h"
#include "platform/windows/MessageMap.h"

BEGIN_MESSAGE_MAP(CRZTrackingRecordMgSubDlg, CRZMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

// The vehicle is a combo and so gets a lookup table from TrackingField; "t_number" does not.
constexpr QueryFieldDef kTrackingRecordFields[] = {
    TrackingField({.name = "t_number"}),
    TrackingField({.name = "vehicle_number", .kind = "combo"}),
};

constexpr ApiPathDef kTrackingRecordPaths[] = {{kPathMainQuery, "/api/queryTrackingRd"}};

// TrackingListForm keeps what is set here and adds the form shared with the tracking list, such as
// the filter row and the caption spacing.
constexpr ListPageDef kTrackingRecordPage =
    TrackingListForm({.table = "RZ_TRACKING_RD",
                      .mainList = CRZTrackingRecordMgSubDlg::kMainList,
                      .uiTable = CRZTrackingRecordMgSubDlg::kLayout,
                      .caption = "轨迹获取记录:",
                      .stateField = "status",
                      .paths = kTrackingRecordPaths,
                      .queryFields = kTrackingRecordFields,
                      .dateCaption = "开始时间:"});

} // namespace

CRZTrackingRecordMgSubDlg::CRZTrackingRecordMgSubDlg(CWnd* pParentWnd)
    : CRZMainClientSubDlg(pParentWnd, kTrackingRecordPage)
{
}

BOOL CRZTrackingRecordMgSubDlg::OnInitDialog()
{
    // The base runs first because the grid's window is needed below; while there is none, the
    // enabling step is skipped.
    CRZMainClientSubDlg::OnInitDialog();
    // A record of the service's: no cell is typed into.
    if (CControlItem* list = FindItem(m_mainListName); list != nullptr && list->window != nullptr)
        item_windows::Enable(*list, FALSE);
    // TRUE lets Windows set the initial focus.
    return TRUE;
}

void CRZTrackingRecordMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    if (list == nullptr)
        return;
    // Two columns get the edit type together with the read-only flag; the others keep the type and
    // flags they came with.
    for (CControlItem* column : list->GetChildren()) {
        if (column->name == "t_number" || column->name == "vehicle_number") {
            column->type = "edit";
            // The flag is added with |= so that the column's other format bits survive.
            column->fmt |= kFmtReadOnly;
        }
    }
}

void CRZTrackingRecordMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    // The current record decides which page opens; with no current row nothing happens.
    const CRZTable* record = GetCurrentRecord(FindItem(m_mainListName));
    if (record == nullptr)
        return;
    // The address depends on the configured web host and the record's transport_order_id. An id of
    // 42 ends it in "track_id=42", while "42a" yields an empty string and the browser stays
    // closed.
    const CString url =
        BuildTrackPageUrl(DialogEnvironment().GetHostUrl("web"), record->GetValue("transport_order_id"));
    // The result of ShellExecute is dropped, so a browser that fails to start brings no message
    // from here.
    if (!url.IsEmpty())
        (void)ShellExecute(m_hWnd, "open", url, nullptr, nullptr, SW_SHOWNORMAL);
}

template <>
const PageRegistration kPageRegistration<CRZTrackingRecordMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 360,
                                       .keys = "tracking_rd_mg",
                                       .title = "轨迹记录",
                                       .className = "CRZTrackingRecordMgSubDlg",
                                       .tile = {.icon = 227, .iconColor = kPaletteIndianRedTile}};
    RegisterPageWithOpenArgs<CRZTrackingRecordMgSubDlg>(kRow);
}};
