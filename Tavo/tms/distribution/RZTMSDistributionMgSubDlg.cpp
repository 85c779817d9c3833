// The distribution list: configuration, query bar and buttons, default and editable columns.

#include "Tavo/tms/distribution/RZTMSDistributionMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/distribution/DistributionPageParts.h"

namespace
{

constexpr const char* kDistributionColumns[] = {
    "accept_date",     "number",          "origin_station",  "dest_station",    "dest_station_name",
    "shipping_order_state", "receipt_state", "consignee_name", "consignee_contact", "consignee_phone",
    "goods_name",      "package_name",    "piece",           "weight",          "volume",
    "vehicle_number",  "driver_name",     "driver_phone",    "carrier_name",    "carrier_phone",
    "arrived_time",    "d_remark",        "d_total_fee",     "d_delivery_fee",  "ts_total_fee",
    "d_freight",       "d_forklift_fee",  "d_loading_fee",   "d_warehouse_in_fee", "d_other_fee",
    "d_damaged_fee",   "collect_freight", "collection_fee",  "remark"};

constexpr const char* kDistributionEditedColumns[] = {
    "r_total_fee",    "r_freight",     "r_forklift_fee",  "r_loading_fee",  "r_warehouse_in_fee",
    "r_other_fee",    "r_delivery_fee", "r_transit_fee",  "r_damaged_fee",  "r_collect_freight",
    "r_collection_fee", "r_remark"};

} // namespace

CRZTMSDistributionMgSubDlg::CRZTMSDistributionMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_DISTRIBUTION_FEE";
    m_mainListName = kList;
    m_stateField = "shipping_order_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZDistributionList";
    m_profileSection = "/tms/distribution_mg";
    m_queryType = "fee";
    m_pagingMode = 1;
}

std::unique_ptr<CMyDialog> CRZTMSDistributionMgSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZTMSDistributionMgSubDlg>(args.owner);
    if (args.dcMode)
        page->m_dcMode = args.dcMode;
    return page;
}

BOOL CRZTMSDistributionMgSubDlg::OnInitDialog()
{
    CRZTMSMainClientSubDlg::OnInitDialog();
    (void)DialogEnvironment().SubscribeDataEvent("event_department_changed", GetDialogId());
    // Cells open for typing in fee-entry mode only, so that every typed fee is in a marked row
    // that 费用保存 sends.
    if (CMyListCtrl* grid = GetMainListControl())
        grid->SetEditable(false);
    UpdateButtons();
    return TRUE;
}

void CRZTMSDistributionMgSubDlg::OnLayout()
{
    CControlItem* list = PlaceDistributionPage(*this, kList, "rz_distribution_info", "分流记录:", false);
    const ListToolbarButton buttons[] = {{kCmdView, "查看", nullptr},
                                         {kCmdEnterFees, "费用录入", "rz_distribution_fee_update", 8},
                                         {kCmdSaveFees, "费用保存", "rz_distribution_fee_update"}};
    (void)PlaceDistributionToolbar(*this, *list, buttons, std::size(buttons));
    AddExcelButtons(list, 1, list->value_rc.top - kListCaptionHeight, 0, kCmdExportWorkbook,
                    kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSDistributionMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable("rz_distribution_info");
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* column : kDistributionColumns)
        (void)AddTableItem(list, layout, column);
}

void CRZTMSDistributionMgSubDlg::SetupEditableColumns(CControlItem* list)
{
    CRZTMSMainClientSubDlg::SetupEditableColumns(list);
    if (list == nullptr)
        return;
    for (CControlItem* column : list->GetChildren()) {
        for (const char* edited : kDistributionEditedColumns)
            if (column->name == edited)
                column->type = "edit";
    }
}
