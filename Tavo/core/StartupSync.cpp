// The chain of steps after an online login: WM_API_NOTIFY codes, the requests each step sends and
// the dispatch of the main dialog's replies by tag.
#include "Tavo/core/StartupSync.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/core/ReplyRouting.h"
#include "Tavo/core/TavoDlg.h"
#include "Tavo/framework/MyDialog.h"
#include "Tavo/schema/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/StoreTransaction.h"
#include "src/Log.h"
#include "src/ParamItem.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace
{

using ReplyHandler = void (CTavoDlg::*)(CAPPParamItem*);

struct TagHandler {
    std::string_view tag;
    ReplyHandler handler;
};

// Tags compare exactly: "Login" or "get_departure " reach no handler.
constexpr TagHandler kReplyHandlers[] = {
    {"login", &CTavoDlg::HandleLoginReply},
    {"get_global_params", &CTavoDlg::OnGlobalParamsReply},
    {"get_permission", &CTavoDlg::OnPermissionReply},
    {"get_ui_table_version", &CTavoDlg::OnUITableVersionReply},
    {"get_ui_table", &CTavoDlg::OnUITableReply},
    {"get_ui_table_user_version", &CTavoDlg::OnUserUITableVersionReply},
    {"get_ui_table_user", &CTavoDlg::OnUserUITableReply},
    {"get_print_temp_version", &CTavoDlg::OnPrintTemplateVersionReply},
    {"get_print_bill_temp", &CTavoDlg::OnPrintTemplateReply},
    {"update_print_bill_temp", &CTavoDlg::OnPrintTemplateRefreshReply},
    {"get_setup_printer", &CTavoDlg::OnPrinterSetupReply},
    {"get_order_fee_item", &CTavoDlg::OnOrderFeeItemReply},
    {"get_order_r_fee", &CTavoDlg::OnOrderRFeeReply},
    {"get_fee_name", &CTavoDlg::OnFeeNameReply},
    {"get_fee_items", &CTavoDlg::OnFeeItemReply},
    {"get_region", &CTavoDlg::OnRegionReply},
    {"get_vehicle_type", &CTavoDlg::OnVehicleTypeReply},
    {"get_params_setting", &CTavoDlg::OnParamsSettingReply},
    {"get_departure", &CTavoDlg::OnOriginStationReply},
    {"get_destination", &CTavoDlg::OnDestStationReply},
    {"get_via_station", &CTavoDlg::OnViaStationReply},
    {"get_goods_name", &CTavoDlg::OnGoodsNameReply},
    {"get_package_name", &CTavoDlg::OnPackageNameReply},
    {"get_warehouse_name", &CTavoDlg::OnWarehouseNameReply},
    {"switch_department", &CTavoDlg::OnSwitchDepartmentReply},
    {"new_order", &CTavoDlg::OnNewOrderReply},
};

// One chain request: its parameters in the order they are added.
struct Param {
    const char* name;
    CString value;
};

// Digits only, value at least 1.
bool IsPositiveDecimal(const CString& text)
{
    const std::string& digits = text.str();
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    return digits.find_first_not_of('0') != std::string::npos;
}

} // namespace

bool ReplySucceeded(const CAPPParamItem* reply)
{
    return reply != nullptr && reply->GetChildValue("code") == "0";
}

int ReplyNumber(const CAPPParamItem* reply, const char* name)
{
    return reply != nullptr ? std::atoi(reply->GetChildValue(name).c_str()) : 0;
}

CString ReplyErrorText(int code)
{
    struct NetworkText {
        int code;
        int textCode;
    };
    static constexpr NetworkText kNetworkTexts[] = {{-1, 804}, {-2, 408}, {-4, 803}};
    for (const NetworkText& entry : kNetworkTexts) {
        if (entry.code == code)
            return CMyDialog::GetErrorText(entry.textCode);
    }
    return CMyDialog::GetErrorText(code);
}

CString StepFailureText(const char* prefix, const CAPPParamItem* reply)
{
    // A reply without any code could not be read: the client's code for that is -1.
    const bool readable = reply != nullptr && reply->FindChild("code") != nullptr;
    CString text = prefix;
    text += ReplyErrorText(readable ? ReplyNumber(reply, "code") : -1);
    text += "!";
    return text;
}

APPRequestIdentity MainDialogRequest(const char* path, const char* tag)
{
    APPRequestIdentity request;
    request.apiPath = path;
    request.tag = tag;
    return request;
}

namespace
{

void SendChainQuery(CTavoDlg& dialog, const char* path, const char* tag, std::initializer_list<Param> params,
                    int offset, int rows)
{
    CAPPParamItem tree;
    for (const Param& param : params)
        tree.AddChild(param.name, param.value.str());
    (void)dialog.Query(MainDialogRequest(path, tag), &tree, offset, rows);
}

// The department of the goods and package histories: the session's when it is a positive
// number, else the first of the department list; empty when there is none.
CString HistoryDepartment(const CSession& session)
{
    if (IsPositiveDecimal(session.departmentId))
        return session.departmentId;
    if (session.departmentList && !session.departmentList->children.empty())
        return CString(session.departmentList->children.front()->GetChildValue("id"));
    return CString();
}

} // namespace

LRESULT CTavoDlg::OnApiMessage(WPARAM wParam, LPARAM lParam)
{
    switch (wParam) {
    case kApiReplyQueued:
        // A failed request's reply carries its code to its handler, which reports it.
        DispatchMainReply();
        break;
    case kSyncPrepareMainUI:
        PrepareMainUI();
        break;
    case kSyncNextUserUITable:
        m_loginDlg.SetStatusText("正在获取用户界面...");
        RequestNextUserUITable();
        break;
    case kSyncNextPrintTemplate:
        m_loginDlg.SetStatusText("正在获取打印模板...");
        RequestNextPrintTemplate();
        break;
    case kSyncNextUITable:
        RequestNextUITable();
        break;
    case kApiLoggedIn:
        ShowWindow(SW_SHOW);
        SendChainQuery(*this, "/api/queryGlobalParams", "get_global_params",
                       {{"offset", "0"}, {"rows", "1000"}, {"department_id", m_session.departmentId},
                        {"rz_query_type", "super"}},
                       0, 1000);
        break;
    case kSyncUserUITableVersions:
        RequestUserUITableVersions();
        break;
    case kSyncPrintTemplateVersions:
        RequestPrintTemplateVersions();
        break;
    case kSyncPrinterSetup:
        m_loginDlg.SetStatusText("正在获取打印设置...");
        RequestPrinterSetup();
        break;
    case kSyncFinished:
        m_session.syncFinishedMark = true;
        PostMessage(WM_API_NOTIFY, kSyncUploadOffline, 0);
        break;
    case kSyncUploadOffline:
        ShowUploadDialog();
        break;
    case kApiLoggedInAgain:
        RefreshDepartmentSelector();
        break;
    case kApiExportDownloaded:
        OnExportDownloaded(static_cast<int>(static_cast<unsigned long>(lParam) >> 16),
                           static_cast<int>(static_cast<short>(lParam & 0xFFFF)));
        break;
    case kApiShowMainWindow:
        DestroyUploadDialog();
        ShowMainWindow();
        break;
    default:
        break;
    }
    return 0;
}

void CTavoDlg::DispatchMainReply()
{
    std::unique_ptr<CAPPParamItem> reply = PopMainReply();
    if (!reply)
        return;
    const std::string tag = reply->GetChildValue("tag");
    for (const TagHandler& entry : kReplyHandlers) {
        if (entry.tag == tag) {
            (this->*entry.handler)(reply.get());
            break;
        }
    }
}

void CTavoDlg::StopChain(const CString& text)
{
    (void)ShowWarningDlg(text, this);
    // The chain does not go on; the user may log in again, which runs it from the start.
    m_session.loggedInMark = false;
    m_session.syncFinishedMark = false;
    SetLoginState(kLoginNone);
    ShowLoginFailure(text);
}

void CTavoDlg::ShowStepFailure(const char* prefix, const CAPPParamItem* reply)
{
    (void)ShowWarningDlg(StepFailureText(prefix, reply), this);
}

void CTavoDlg::PrepareMainUI()
{
    DestroyUploadDialog();
    theTableContainer.Clear();
    theTableContainer.LoadDefinitions();
    m_session.LoadConstants();
    // An offline session has no service to ask; its regions are what the store holds.
    if (theLogisticsDB.CountRows("RZ_REGION") > 0 || m_session.offlineMark)
        m_session.LoadRegions();
    else
        RequestRegions(0, 500);
    if (!m_session.offlineMark)
        RequestHistories();
    BuildMainUI();
}

// --- Requests of the chain ------------------------------------------------------------------

void CTavoDlg::RequestUITableVersions()
{
    SendChainQuery(*this, "/api/queryUITableVersion", "get_ui_table_version",
                   {{"department_id", m_session.departmentId}}, 0, 50);
}

void CTavoDlg::RequestUserUITableVersions()
{
    SendChainQuery(*this, "/api/queryUITableUserVersion", "get_ui_table_user_version",
                   {{"department_id", m_session.departmentId}, {"username", m_session.userName}}, 0, 50);
}

void CTavoDlg::RequestPrintTemplateVersions()
{
    SendChainQuery(*this, "/api/queryBillTempVersion", "get_print_temp_version",
                   {{"department_id", m_session.GetDepartmentIds()}}, 0, 200);
}

void CTavoDlg::RequestPrinterSetup()
{
    SendChainQuery(*this, "/api/querySetupPrinter", "get_setup_printer",
                   {{"department_id", m_session.GetDepartmentIds()}}, 0, 200);
}

void CTavoDlg::RequestOrderFeeItems()
{
    SendChainQuery(*this, "/api/queryOrderFeeItem", "get_order_fee_item",
                   {{"is_disabled", "0"}, {"is_deactive", "0"}}, 0, 2000);
}

void CTavoDlg::RequestOrderRFees()
{
    SendChainQuery(*this, "/api/queryOrderRFee", "get_order_r_fee", {{"is_disabled", "0"}, {"is_deactive", "0"}},
                   0, 2000);
}

void CTavoDlg::RequestFeeNames()
{
    SendChainQuery(*this, "/api/queryFeeName", "get_fee_name", {{"is_deactive", "0"}}, 0, 100);
}

void CTavoDlg::RequestFeeItems()
{
    SendChainQuery(*this, "/api/queryFeeItem", "get_fee_items",
                   {{"department_id", m_session.workingDepartmentId}}, 0, 200);
}

void CTavoDlg::RequestParamsSetting()
{
    SendChainQuery(*this, "/api/queryParamsSetting", "get_params_setting",
                   {{"department_id", m_session.workingDepartmentId}}, 0, 200);
}

void CTavoDlg::RequestRegions(int offset, int rows)
{
    SendChainQuery(*this, "/api/queryRegion", "get_region", {{"department_id", m_session.departmentId}},
                   offset, rows);
}

void CTavoDlg::RequestOriginStations(int offset, int rows)
{
    SendChainQuery(*this, "/api/queryHistory", "get_departure",
                   {{"order_type", "shipping"}, {"type", "origin_station"},
                    {"department_id", m_session.departmentId}},
                   offset, rows);
}

void CTavoDlg::RequestDestStations(int offset, int rows)
{
    SendChainQuery(*this, "/api/queryHistory", "get_destination",
                   {{"order_type", "shipping"}, {"type", "dest_station"}, {"department_id", m_session.departmentId}},
                   offset, rows);
}

void CTavoDlg::RequestViaStations(int offset, int rows)
{
    SendChainQuery(*this, "/api/queryHistory", "get_via_station",
                   {{"order_type", "shipping"}, {"type", "via_station"}, {"department_id", m_session.departmentId}},
                   offset, rows);
}

void CTavoDlg::RequestGoodsNames(int offset, int rows)
{
    const CString department = HistoryDepartment(m_session);
    if (department.IsEmpty())
        return;
    SendChainQuery(*this, "/api/queryMemory", "get_goods_name",
                   {{"department_id", department}, {"table_name", "RZ_SHIPPING_ORDER"}, {"type", "goods_name"}},
                   offset, rows);
}

void CTavoDlg::RequestPackageNames(int offset, int rows)
{
    const CString department = HistoryDepartment(m_session);
    if (department.IsEmpty())
        return;
    SendChainQuery(*this, "/api/queryMemory", "get_package_name",
                   {{"department_id", department}, {"table_name", "RZ_SHIPPING_ORDER"}, {"type", "package_name"}},
                   offset, rows);
}

void CTavoDlg::RequestWarehouseNames(int offset, int rows)
{
    SendChainQuery(*this, "/api/queryMemory", "get_warehouse_name",
                   {{"department_id", m_session.departmentId},
                    {"table_name", "RZ_SHIPPING_ORDER"},
                    {"type", "warehouse_name"}},
                   offset, rows);
}

void CTavoDlg::RequestVehicleTypes(int offset, int rows)
{
    SendChainQuery(*this, "/api/queryVehicleType", "get_vehicle_type", {}, offset, rows);
}

void CTavoDlg::RefreshPrintTemplate(const CString& departmentId, const CString& templateId)
{
    SendChainQuery(*this, "/api/queryBillTemp", "update_print_bill_temp",
                   {{"id", templateId}, {"department_id", departmentId}}, 0, 1);
}

bool RunLocalBatch(const char* what, const std::function<bool()>& writes)
{
    CStoreTransaction unit(theLogisticsDB);
    if (!unit.IsOpen()) {
        theLog.Write(1, "%s,%d\n %s: the local store could not begin", "Tavo", __LINE__, what);
        return false;
    }
    if (!writes()) {
        unit.Rollback();
        theLog.Write(1, "%s,%d\n %s: a write failed, rolled back", "Tavo", __LINE__, what);
        return false;
    }
    if (!unit.Commit()) {
        theLog.Write(1, "%s,%d\n %s: commit failed, rolled back", "Tavo", __LINE__, what);
        return false;
    }
    return true;
}
