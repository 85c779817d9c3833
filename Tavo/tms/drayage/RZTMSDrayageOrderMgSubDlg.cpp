#include "Tavo/tms/drayage/RZTMSDrayageOrderMgSubDlg.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"

namespace
{

constexpr const char* kDrayageRunColumns[] = {
    "dispatch_time",  "depart_time",     "number",       "department_name", "drayage_order_state",
    "is_reconciled",  "is_verified",     "update_count", "damaged_count",   "pic_count",
    "transport_type", "vehicle_number",  "driver_name",  "driver_phone",    "total_piece",
    "total_weight",   "total_volume",    "total_orders", "settlement_type", "total_fee",
    "prepay",         "receipt_pay",     "monthly",      "oil_card",        "collect",
    "c_collect",      "c_collection_fee", "increase_fee", "decrease_fee",   "d_damaged_fee",
    "d_freight",      "d_loading_fee",   "d_forklift_fee", "d_warehouse_in_fee", "d_other_fee",
    "back",           "remark",          "batch_number"};

using RunStep = DrayageListButton::Step;
constexpr DrayageListButton kDrayageRunButtons[] = {
    {{kCmdInvalidate, "作废", "rz_drayage_order_invalid"}},
    {{kCmdDelete, "删除", "rz_drayage_order_delete"}},
    {{kCmdDepart, "发车", "rz_drayage_order_depart", 8}, RunStep::LoadedOnly},
    {{kCmdUndepart, "取消发车", "rz_drayage_order_undepart"}, RunStep::LoadedOnly},
    {{kCmdConfirmArrival, "到货确认", "rz_drayage_order_arrived", 8}, RunStep::GapWithoutLoaded},
    {{kCmdCancelArrival, "取消到货", "rz_drayage_order_unarrived"}},
    {{kCmdRunEmpty, "放空", "rz_drayage_order_cancel", 8}},
    {{kCmdCancelRunEmpty, "取消放空", "rz_drayage_order_uncancel"}},
    {{kCmdReject, "拒收", "rz_drayage_order_reject"}},
    {{kCmdUnreject, "取消拒收", "rz_drayage_order_unreject"}},
    {{kCmdVerify, "审核", "rz_drayage_order_verify", 16}},
    {{kCmdUnverify, "取消审核", "rz_drayage_order_unverify"}},
};

constexpr DrayageListVariant kDrayageRuns = {
    .table = "RZ_DRAYAGE_ORDER",
    .list = CRZTMSDrayageOrderMgSubDlg::kList,
    .uiTable = "ui_table_rz_drayage_order",
    .columns = kDrayageRunColumns,
    .profileSection = "/tms/drayage_order_mg",
    .attachmentType = "drayage",
    .printType = nullptr,
    .queryPath = "/api/queryRZDrayageOrder",
    .invalidPath = "/api/invalidRZDrayageOrder",
    .deletePath = "/api/deleteRZDrayageOrder",
    .verifyPath = "/api/verifyRZDrayageOrder",
    .unverifyPath = "/api/unverifyRZDrayageOrder",
    .arrivalPath = "/api/arrivedRZDrayageOrder",
    .cancelArrivalPath = "/api/unarrivedRZDrayageOrder",
    .numberCaption = "单号:",
    .wideNumberCaption = false,
    .departmentWithAll = false,
    .excelBeforeButtons = true,
    .departureByCensus = true,
    .rowsAreLines = false,
    .buttons = kDrayageRunButtons,
    .rowActions = {"/api/cancelRZDrayageOrder", "/api/uncancelRZDrayageOrder", "/api/rejectRZDrayageOrder",
                   "/api/unrejectRZDrayageOrder"},
};

} // namespace

CRZTMSDrayageOrderMgSubDlg::CRZTMSDrayageOrderMgSubDlg(CWnd* pParentWnd)
    : CRZTMSDrayageListPage(pParentWnd, kDrayageRuns)
{
}

std::unique_ptr<CMyDialog> CRZTMSDrayageOrderMgSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZTMSDrayageOrderMgSubDlg>(args.owner);
    if (args.dcMode)
        page->m_dcMode = args.dcMode;
    return page;
}

BOOL CRZTMSDrayageOrderMgSubDlg::OnInitDialog()
{
    // The path is settled once, before the first query.
    if (m_dcMode)
        m_apiPaths[kPathMainQuery] = "/api/queryDCDrayageOrder";
    else if (HasPermission("v2_drayage_order_query"))
        m_apiPaths[kPathMainQuery] = "/api/v2/queryRZDrayageOrder";
    return CRZTMSDrayageListPage::OnInitDialog();
}

CRZTMSDrayageOrderMgSubDlg::Census CRZTMSDrayageOrderMgSubDlg::TakeCensus() const
{
    return TakeDrayageCensus(*this, FindItem(kList), m_stateField);
}

void CRZTMSDrayageOrderMgSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row != nullptr)
        ++m_rowsFormatted;
    CRZTMSDrayageListPage::FormatRecord(row);
}
