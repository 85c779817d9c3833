#include "Tavo/tms/drayage/RZTMSDrayageOrderMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/drayage/DrayageQueryFields.h"
#include "src/ParamItem.h"

#include <algorithm>
#include <string>

namespace
{

constexpr const char* kDrayagePageColumns[] = {
    "dispatch_time",  "depart_time",     "number",       "department_name", "drayage_order_state",
    "is_reconciled",  "is_verified",     "update_count", "damaged_count",   "pic_count",
    "transport_type", "vehicle_number",  "driver_name",  "driver_phone",    "total_piece",
    "total_weight",   "total_volume",    "total_orders", "settlement_type", "total_fee",
    "prepay",         "receipt_pay",     "monthly",      "oil_card",        "collect",
    "c_collect",      "c_collection_fee", "increase_fee", "decrease_fee",   "d_damaged_fee",
    "d_freight",      "d_loading_fee",   "d_forklift_fee", "d_warehouse_in_fee", "d_other_fee",
    "back",           "remark",          "batch_number"};

// The page's own run actions: the states a run must be in, and where it is posted.
struct DrayageRunAction {
    int id;
    const char* states;
    const char* path;
};
constexpr DrayageRunAction kDrayageRunActions[] = {
    {kCmdRunEmpty, "working", "/api/cancelRZDrayageOrder"},
    {kCmdCancelRunEmpty, "cancelled", "/api/uncancelRZDrayageOrder"},
    {kCmdReject, "working", "/api/rejectRZDrayageOrder"},
    {kCmdUnreject, "rejected", "/api/unrejectRZDrayageOrder"}};

} // namespace

CRZTMSDrayageOrderMgSubDlg::CRZTMSDrayageOrderMgSubDlg(CWnd* pParentWnd) : CRZTMSMainClientSubDlg(pParentWnd)
{
    m_tableName = "RZ_DRAYAGE_ORDER";
    m_mainListName = kList;
    m_stateField = "drayage_order_state";
    m_apiPaths[kPathMainQuery] = "/api/queryRZDrayageOrder";
    m_apiPaths[kPathInvalidate] = "/api/invalidRZDrayageOrder";
    m_apiPaths[kPathDelete] = "/api/deleteRZDrayageOrder";
    m_apiPaths[kPathVerify] = "/api/verifyRZDrayageOrder";
    m_apiPaths[kPathUnverify] = "/api/unverifyRZDrayageOrder";
    m_apiPaths[kPathDriverLookup] = "/api/queryRZDrayageOrderDriver";
    m_apiPaths[kPathVehicleLookup] = "/api/queryRZDrayageOrderVehicle";
    m_arrivalPath = "/api/arrivedRZDrayageOrder";
    m_cancelArrivalPath = "/api/unarrivedRZDrayageOrder";
    m_profileSection = "/tms/drayage_order_mg";
    m_queryType = "fee|sum";
    m_attachmentType = "drayage";
    m_pagingMode = 1;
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
    CRZTMSMainClientSubDlg::OnInitDialog();
    for (const char* event : {"rz_drayage_order", "event_department_changed"})
        (void)DialogEnvironment().SubscribeDataEvent(event, GetDialogId());
    QueryDriverNameCondition();
    QueryVehicleNumberCondition();
    UpdateButtons();
    return TRUE;
}

void CRZTMSDrayageOrderMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_rz_drayage_order");
    for (const char* column : kDrayagePageColumns)
        (void)AddTableItem(list, layout, column);
}

void CRZTMSDrayageOrderMgSubDlg::AddQueryType(CAPPParamItem* params)
{
    AddDrayageQueryWords(*this, kList, m_queryType, params);
}

void CRZTMSDrayageOrderMgSubDlg::OnLayout()
{
    const int L = FitLabelWidth(80);
    const int F = FitDateWidth(100);
    const int h = kDrayageRowHeight;
    const int y = kDrayagePageY;

    CControlItem* bar = TmsQueryBar(*this);
    int x = kDrayagePageX + AddDateRange(bar, "派车时间从:", L, F, kDrayagePageX, y, h, false);
    const auto place = [&](CControlItem* item, int captionWidth, int valueWidth) {
        item->name_rc.SetRect(x, y, x + captionWidth, y + h);
        item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + h);
        x += captionWidth + valueWidth;
    };
    const bool firstPass = bar->FindItemSz("number") == nullptr;
    CControlItem* number = bar->FindItemSz("number");
    if (number == nullptr)
        number = bar->AddItem("number", "单号:", "", "string", "edit", 16);
    place(number, L / 2, F);
    CControlItem* driver = DrayageDriverCombo(*this, *bar);
    place(driver, L - 20, F + F / 2);
    CControlItem* state = DrayageStateCombo(*bar, m_stateField.str().c_str());
    place(state, L - 30, F);
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (firstPass)
        FillDrayageStateCombo(*state);
    if (CControlItem* department = AddDepartmentCombo(x, y, L - 20, F, h, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, h);

    // The page names the columns itself; check boxes in the sequence cells.
    CControlItem* list = PlaceListItem(kList, "ui_table_rz_drayage_order", m_tableName, "短驳记录:", 0x100 | 0x20, kDrayagePageX,
                                       kDrayageListY);
    list->name_rc.SetRect(kDrayagePageX, kDrayageListY - kListCaptionHeight, kDrayagePageX + 120, kDrayageListY);
    AddLayoutButtons(list, true);
    // The Excel button stands in the caption row; the page's buttons end short of it.
    AddExcelButtons(list, 1, kDrayageListY, 0, 1402, 1402, 1933, GetSafeHwnd() != nullptr);
    AddDrayageButtons(list);
    CRZTMSMainClientSubDlg::OnLayout();
}

void CRZTMSDrayageOrderMgSubDlg::AddDrayageButtons(CControlItem* list)
{
    const bool loadedStep = theSession != nullptr && theSession->drayageHasLoaded;
    std::vector<ListToolbarButton> buttons = {{kCmdInvalidate, "作废", "rz_drayage_order_invalid"},
                                              {kCmdDelete, "删除", "rz_drayage_order_delete"}};
    // Runs depart from a loaded step only where the company has one; the gap stays either way.
    if (loadedStep) {
        buttons.push_back({kCmdDepart, "发车", "rz_drayage_order_depart", 8});
        buttons.push_back({kCmdUndepart, "取消发车", "rz_drayage_order_undepart"});
        buttons.push_back({kCmdConfirmArrival, "到货确认", "rz_drayage_order_arrived"});
    } else {
        buttons.push_back({kCmdConfirmArrival, "到货确认", "rz_drayage_order_arrived", 8});
    }
    buttons.push_back({kCmdCancelArrival, "取消到货", "rz_drayage_order_unarrived"});
    buttons.push_back({kCmdRunEmpty, "放空", "rz_drayage_order_cancel", 8});
    buttons.push_back({kCmdCancelRunEmpty, "取消放空", "rz_drayage_order_uncancel"});
    buttons.push_back({kCmdReject, "拒收", "rz_drayage_order_reject"});
    buttons.push_back({kCmdUnreject, "取消拒收", "rz_drayage_order_unreject"});
    buttons.push_back({kCmdVerify, "审核", "rz_drayage_order_verify", 16});
    buttons.push_back({kCmdUnverify, "取消审核", "rz_drayage_order_unverify"});
    // The check stands right of the grid's caption, which it would otherwise cover.
    const int x = AddShowSelectedOnlyCheck(list->value_rc.left + 90, list->name_rc.top);
    m_buttonRowEnd = PlaceFittedListToolbar(*this, *list, x, ListToolbarRight(*this, *list), buttons.data(),
                                            buttons.size());
}

CRZTMSDrayageOrderMgSubDlg::Census CRZTMSDrayageOrderMgSubDlg::TakeCensus() const
{
    return TakeDrayageCensus(*this, FindItem(kList), m_stateField);
}

void CRZTMSDrayageOrderMgSubDlg::UpdateButtons()
{
    CControlItem* list = FindItem(kList);
    if (list == nullptr || GridOfList(list) == nullptr)
        return;
    const Census c = TakeCensus();
    const auto enable = [&](int id, bool on) {
        if (FindItemById(id) != nullptr)
            EnableItemById(id, on ? TRUE : FALSE);
    };
    enable(1450, c.working + c.loaded > 0);
    enable(1451, c.loaded > 0);
    enable(1452, c.working > 0);
    enable(1903, c.invalid > 0);
    enable(1921, c.working > 0);
    enable(1922, c.arrived > 0);
    EnableDrayageRowButtons(*this, c);
    enable(1548, c.verified < c.rows);
    enable(1544, c.verified > 0);
}

void CRZTMSDrayageOrderMgSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row != nullptr)
        ++m_rowsFormatted;
    CRZTMSMainClientSubDlg::FormatRecord(row);
}

int CRZTMSDrayageOrderMgSubDlg::OnCommandId(int code, int id)
{
    for (const DrayageRunAction& action : kDrayageRunActions) {
        if (action.id == id) {
            PostRowsInStates(action.path, action.states, m_stateField, CString(), CString());
            return 1;
        }
    }
    return CRZTMSMainClientSubDlg::OnCommandId(code, id);
}
