#include "Tavo/tms/tracking/RZTrackingListMgSubDlg.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/tracking/TrackingListPageLayout.h"
#include "platform/windows/MessageMap.h"

BEGIN_MESSAGE_MAP(CRZTrackingListMgSubDlg, CRZMainClientSubDlg)
END_MESSAGE_MAP()

namespace
{

constexpr TrackingQueryField kTrackingListFields[] = {
    {"number", "edit", 0}, {"vehicle_number", "combo", 0}, {"driver_name", "combo", 20}};

constexpr const char* kTrackingListColumns[] = {"op_time",      "number",  "t_number",          "vehicle_number",
                                                "driver_name",  "carrier_name", "consignee_contact", "op_type",
                                                "site_name",    "descr",   "op",                "op_name"};

} // namespace

CRZTrackingListMgSubDlg::CRZTrackingListMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_TRACKING_LIST";
    m_mainListName = kMainList;
    m_apiPaths[kPathMainQuery] = "/api/queryTrack";
    m_pagingMode = 1;
}

void CRZTrackingListMgSubDlg::OnLayout()
{
    CControlItem* list = PlaceTrackingList(
        *this, {kMainList, "RZ_TRACKING_LIST", kLayout, "跟踪记录:", "跟踪时间从:",
                kFmtListFilterRow | kFmtFramed | kFmtOwnColumns | kFmtListCheckBoxes | kFmtNumeric,
                kTrackingListFields});
    // The list holds the waybills' events only, whatever the bar says.
    if (CControlItem* bar = FindItem(m_queryContainerName); bar != nullptr && bar->FindItemSz("order_type") == nullptr)
        (void)bar->AddItem("order_type", "", "s_order", "string", "", 16);
    (void)AddShowSelectedOnlyCheck(list->name_rc.right + 10, list->name_rc.top + 4);
    CRZMainClientSubDlg::OnLayout();
}

void CRZTrackingListMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = list != nullptr ? theTableContainer.FindUITable(kLayout) : nullptr;
    if (layout == nullptr)
        return;
    for (const char* name : kTrackingListColumns)
        (void)AddTableItem(list, layout, name);
}
