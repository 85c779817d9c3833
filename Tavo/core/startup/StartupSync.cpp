// The chain of steps after an online login: WM_API_NOTIFY codes, the requests each step sends and
// the dispatch of the main dialog's replies by tag to the handlers the main dialog shows.
#include "Tavo/core/startup/StartupSync.h"
#include "Tavo/controls/WindowMessages.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/core/ReplyRouting.h"
#include "Tavo/core/TavoDlg.h"
#include "Tavo/framework/dialog/ApiEntryPoints.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/store/LogisticsDB.h"
#include "Tavo/store/StoreTransaction.h"
#include "platform/base/CodePage.h"
#include "src/http/ResultCodes.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"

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
    // No request carries this tag today; its reply would start an update like a login offer.
    {"get_app_version", &CTavoDlg::OnAppVersionReply},
    // Nothing sends these requests today; their handlers are complete for when something does.
    {"get_super_data", &CTavoDlg::OnSuperDataReply},
    {"init_wms_customer", &CTavoDlg::OnWmsCustomerReply},
    // The heartbeat's own handler decides what its "401" means.
    {kHeartbeatTag, &CTavoDlg::OnHeartbeatReply},
    {"get_consignor_name", &CTavoDlg::OnConsignorNameReply},
    {"get_consignor_contact", &CTavoDlg::OnConsignorContactReply},
    {"get_consignee_name", &CTavoDlg::OnConsigneeNameReply},
    {"get_consignee_contact", &CTavoDlg::OnConsigneeContactReply},
    {"get_deleted_consignor_name", &CTavoDlg::OnDeletedConsignorNameReply},
    {"get_deleted_consignor_contact", &CTavoDlg::OnDeletedConsignorContactReply},
    {"get_deleted_consignee_name", &CTavoDlg::OnDeletedConsigneeNameReply},
    {"get_deleted_consignee_contact", &CTavoDlg::OnDeletedConsigneeContactReply},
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
    // The error table has no text for the client's own codes; these are its network texts.
    static constexpr NetworkText kNetworkTexts[] = {
        {kHttpFailed, 804}, {kHttpTimedOut, 408}, {kHttpTooLong, 803}};
    for (const NetworkText& entry : kNetworkTexts) {
        if (entry.code == code)
            return CMyDialog::GetErrorText(entry.textCode);
    }
    return CMyDialog::GetErrorText(code);
}

CString ReplyFailureText(const CAPPParamItem* reply)
{
    // A reply without any code could not be read: the client's code for that is -1.
    if (reply == nullptr || reply->FindChild("code") == nullptr)
        return ReplyErrorText(kHttpFailed);
    if (reply->FindChild("http_status") != nullptr)
        return CString(platform::Utf8ToGbkString(reply->GetChildValue("msg")).c_str());
    return ReplyErrorText(ReplyNumber(reply, "code"));
}

CString StepFailureText(const char* prefix, const CAPPParamItem* reply)
{
    CString text = prefix;
    text += ReplyFailureText(reply);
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

void SendChainQuery(CStartupSync& sync, const char* path, const char* tag,
                    std::initializer_list<Param> params, int offset, int rows)
{
    CAPPParamItem tree;
    for (const Param& param : params)
        tree.AddChild(param.name, param.value.str());
    sync.SendQuery(path, tag, &tree, offset, rows);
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

CStartupSync::CStartupSync(CTavoDlg& owner, CSession& session, CApiGateway& api)
    : m_owner(owner), m_session(session), m_api(api)
{
}

bool CStartupSync::OnStep(WPARAM code)
{
    switch (code) {
    case kApiReplyQueued:
        // A failed request's reply carries its code to its handler, which reports it.
        DispatchMainReply();
        return true;
    case kSyncPrepareMainUI:
        PrepareMainUI();
        return true;
    case kSyncNextUserUITable:
        m_owner.GetLoginDlg().SetStatusText("正在获取用户界面...");
        m_owner.RequestNextUserUITable();
        return true;
    case kSyncNextPrintTemplate:
        m_owner.GetLoginDlg().SetStatusText("正在获取打印模板...");
        m_owner.RequestNextPrintTemplate();
        return true;
    case kSyncNextUITable:
        m_owner.RequestNextUITable();
        return true;
    case kApiLoggedIn:
        m_owner.ShowWindow(SW_SHOW);
        SendChainQuery(*this, "/api/queryGlobalParams", "get_global_params",
                       {{"offset", "0"},
                        {"rows", "1000"},
                        {"department_id", m_session.departmentId},
                        {"rz_query_type", "super"}},
                       0, 1000);
        return true;
    case kSyncUserUITableVersions:
        RequestUserUITableVersions();
        return true;
    case kSyncPrintTemplateVersions:
        RequestPrintTemplateVersions();
        return true;
    case kSyncPrinterSetup:
        m_owner.GetLoginDlg().SetStatusText("正在获取打印设置...");
        RequestPrinterSetup();
        return true;
    case kSyncFinished:
        m_session.syncFinishedMark = true;
        PostStep(kSyncUploadOffline);
        return true;
    case kSyncUploadOffline:
        m_owner.UploadOfflineWaybills();
        return true;
    default:
        return false;
    }
}

void CStartupSync::PostStep(WPARAM code)
{
    m_owner.PostMessage(WM_API_NOTIFY, code, 0);
}

void CStartupSync::SendQuery(const char* path, const char* tag, CAPPParamItem* params, int offset, int rows)
{
    (void)m_api.Query(MainDialogRequest(path, tag), params, offset, rows);
}

void CStartupSync::DispatchMainReply()
{
    std::unique_ptr<CAPPParamItem> reply = m_owner.PopMainReply();
    if (!reply)
        return;
    const std::string tag = reply->GetChildValue("tag");
    for (const TagHandler& entry : kReplyHandlers) {
        if (entry.tag == tag) {
            (m_owner.*entry.handler)(reply.get());
            break;
        }
    }
}

void CStartupSync::StopChain(const CString& text)
{
    (void)ShowWarningDlg(text, &m_owner);
    // The chain does not go on; the user may log in again, which runs it from the start.
    m_session.loggedInMark = false;
    m_session.syncFinishedMark = false;
    m_owner.SetLoginState(kLoginNone);
    m_owner.ShowLoginFailure(text);
}

void CStartupSync::ShowStepFailure(const char* prefix, const CAPPParamItem* reply)
{
    (void)ShowWarningDlg(StepFailureText(prefix, reply), &m_owner);
}

void CStartupSync::PrepareMainUI()
{
    m_owner.DestroyUploadDialog();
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
    m_owner.BuildMainUI();
}

// --- Requests of the chain ------------------------------------------------------------------

void CStartupSync::RequestUITableVersions()
{
    SendChainQuery(*this, "/api/queryUITableVersion", "get_ui_table_version",
                   {{"department_id", m_session.departmentId}}, 0, 50);
}

void CStartupSync::RequestUserUITableVersions()
{
    SendChainQuery(*this, "/api/queryUITableUserVersion", "get_ui_table_user_version",
                   {{"department_id", m_session.departmentId}, {"username", m_session.userName}}, 0, 50);
}

void CStartupSync::RequestPrintTemplateVersions(int offset)
{
    SendChainQuery(*this, "/api/queryBillTempVersion", "get_print_temp_version",
                   {{"department_id", m_session.GetDepartmentIds()}}, offset,
                   static_cast<int>(kPrintTemplateVersionPage));
}

void CStartupSync::RequestPrinterSetup()
{
    SendChainQuery(*this, "/api/querySetupPrinter", "get_setup_printer",
                   {{"department_id", m_session.GetDepartmentIds()}}, 0, 200);
}

void CStartupSync::RequestOrderFeeItems()
{
    SendChainQuery(*this, "/api/queryOrderFeeItem", "get_order_fee_item",
                   {{"is_disabled", "0"}, {"is_deactive", "0"}}, 0, 2000);
}

void CStartupSync::RequestOrderRFees()
{
    SendChainQuery(*this, "/api/queryOrderRFee", "get_order_r_fee",
                   {{"is_disabled", "0"}, {"is_deactive", "0"}}, 0, 2000);
}

void CStartupSync::RequestFeeNames()
{
    SendChainQuery(*this, "/api/queryFeeName", "get_fee_name", {{"is_deactive", "0"}}, 0, 100);
}

void CStartupSync::RequestFeeItems()
{
    SendChainQuery(*this, "/api/queryFeeItem", "get_fee_items",
                   {{"department_id", m_session.workingDepartmentId}}, 0, 200);
}

void CStartupSync::RequestPermission()
{
    SendChainQuery(*this, "/api/queryUserPermission", "get_permission",
                   {{"department_id", m_session.departmentId}, {"username", m_session.userName}}, 0, 2000);
}

void CStartupSync::RequestParamsSetting()
{
    SendChainQuery(*this, "/api/queryParamsSetting", "get_params_setting",
                   {{"department_id", m_session.workingDepartmentId}}, 0, 200);
}

void CStartupSync::RequestRegions(int offset, int rows)
{
    SendChainQuery(*this, "/api/queryRegion", "get_region", {{"department_id", m_session.departmentId}},
                   offset, rows);
}

void CStartupSync::RequestOriginStations(int offset, int rows)
{
    SendChainQuery(
        *this, "/api/queryHistory", "get_departure",
        {{"order_type", "shipping"}, {"type", "origin_station"}, {"department_id", m_session.departmentId}},
        offset, rows);
}

void CStartupSync::RequestDestStations(int offset, int rows)
{
    SendChainQuery(
        *this, "/api/queryHistory", "get_destination",
        {{"order_type", "shipping"}, {"type", "dest_station"}, {"department_id", m_session.departmentId}},
        offset, rows);
}

void CStartupSync::RequestViaStations(int offset, int rows)
{
    SendChainQuery(
        *this, "/api/queryHistory", "get_via_station",
        {{"order_type", "shipping"}, {"type", "via_station"}, {"department_id", m_session.departmentId}},
        offset, rows);
}

void CStartupSync::RequestGoodsNames(int offset, int rows)
{
    const CString department = HistoryDepartment(m_session);
    if (department.IsEmpty())
        return;
    SendChainQuery(
        *this, "/api/queryMemory", "get_goods_name",
        {{"department_id", department}, {"table_name", "RZ_SHIPPING_ORDER"}, {"type", "goods_name"}}, offset,
        rows);
}

void CStartupSync::RequestPackageNames(int offset, int rows)
{
    const CString department = HistoryDepartment(m_session);
    if (department.IsEmpty())
        return;
    SendChainQuery(
        *this, "/api/queryMemory", "get_package_name",
        {{"department_id", department}, {"table_name", "RZ_SHIPPING_ORDER"}, {"type", "package_name"}},
        offset, rows);
}

void CStartupSync::RequestWarehouseNames(int offset, int rows)
{
    SendChainQuery(*this, "/api/queryMemory", "get_warehouse_name",
                   {{"department_id", m_session.departmentId},
                    {"table_name", "RZ_SHIPPING_ORDER"},
                    {"type", "warehouse_name"}},
                   offset, rows);
}

void CStartupSync::RequestVehicleTypes(int offset, int rows)
{
    SendChainQuery(*this, "/api/queryVehicleType", "get_vehicle_type", {}, offset, rows);
}

void CStartupSync::RefreshPrintTemplate(const CString& departmentId, const CString& templateId)
{
    SendChainQuery(*this, "/api/queryBillTemp", "update_print_bill_temp",
                   {{"id", templateId}, {"department_id", departmentId}}, 0, 1);
}

bool RunLocalBatch(const char* what, const std::function<bool()>& writes)
{
    CStoreTransaction unit(theLogisticsDB);
    if (!unit.IsOpen()) {
        theLog.Write(kLogError, "%s,%d\n %s: the local store could not begin", "Tavo", __LINE__, what);
        return false;
    }
    if (!writes()) {
        unit.Rollback();
        theLog.Write(kLogError, "%s,%d\n %s: a write failed, rolled back", "Tavo", __LINE__, what);
        return false;
    }
    if (!unit.Commit()) {
        theLog.Write(kLogError, "%s,%d\n %s: commit failed, rolled back", "Tavo", __LINE__, what);
        return false;
    }
    return true;
}
