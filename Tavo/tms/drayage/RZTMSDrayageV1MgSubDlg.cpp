#include "Tavo/tms/drayage/RZTMSDrayageV1MgSubDlg.h"
#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"

#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/framework/forms/InputDateDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/system/SysTime.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cctype>
#include <string>
#include <vector>

namespace
{

constexpr const char* kV1PageColumns[] = {"dispatch_time",   "number",
                                          "do_number",       "department_name",
                                          "is_reconciled",   "carrier_name",
                                          "vehicle_number",  "driver_name",
                                          "transport_type",  "drayage_order_state",
                                          "consignee_name",  "consignee_contact",
                                          "consignee_phone", "goods_name",
                                          "r_piece",         "package_name",
                                          "r_weight",        "r_volume",
                                          "d_total_fee",     "collection_fee",
                                          "collect_freight", "d_freight_fee",
                                          "d_forklift_fee",  "d_unloading_fee",
                                          "d_loading_fee",   "d_warehouse_in_fee",
                                          "d_other_fee",     "d_damaged_fee",
                                          "c_collect",       "c_collection_fee",
                                          "remark"};

// 作废 of lines goes through the invalidation slot to the service's delete of lines; the room
// before the departure and arrival group stays whether the company has a loaded step or not.
// 发车 and 取消发车 stay enabled; the buttons of a line's state follow the acting rows' states.
const ToolButtonDef kV1LineTools[] = {
    {.id = kCmdInvalidate,
     .caption = "作废",
     .right = "v1_drayage_delete",
     .handler = PageCommand(&CRZTMSDrayageV1MgSubDlg::InvalidateLines),
     .enable = ToolEnable::WhenActingState,
     .value = "working|loaded",
     .roomAfter = 8},
    {.id = kCmdDepart,
     .caption = "发车",
     .right = "rz_drayage_order_depart",
     .shownWhen = DrayageHasLoadedStep},
    {.id = kCmdUndepart,
     .caption = "取消发车",
     .right = "rz_drayage_order_undepart",
     .shownWhen = DrayageHasLoadedStep},
    {.id = kCmdConfirmArrival,
     .caption = "到货确认",
     .right = "v1_drayage_arrived",
     .enable = ToolEnable::WhenActingState,
     .value = "working"},
    {.id = kCmdCancelArrival,
     .caption = "取消到货",
     .right = "v1_drayage_unarrived",
     .enable = ToolEnable::WhenActingState,
     .value = "arrived",
     .roomAfter = 8},
    {.id = kCmdRunEmpty, .caption = "放空", .right = "v1_drayage_cancel"},
    {.id = kCmdCancelRunEmpty, .caption = "取消放空", .right = "v1_drayage_uncancel"},
    {.id = kCmdReject, .caption = "拒收", .right = "v1_drayage_reject"},
    {.id = kCmdUnreject, .caption = "取消拒收", .right = "v1_drayage_unreject", .roomAfter = 16},
    {.id = kCmdVerify,
     .caption = "审核",
     .right = "v1_drayage_verify",
     .enable = ToolEnable::WhenActingFieldNot,
     .field = "is_verified",
     .value = "1"},
    {.id = kCmdUnverify,
     .caption = "取消审核",
     .right = "v1_drayage_unverify",
     .enable = ToolEnable::WhenActingField,
     .field = "is_verified",
     .value = "1"},
    {.id = kCmdSetUnloadTime,
     .caption = "修改卸货时间",
     .right = "rz_drayage_unload_time_set",
     .handler = PageCommand(&CRZTMSDrayageV1MgSubDlg::SetUnloadTime)},
};

constexpr ApiPathDef kV1LinePaths[] = {{kPathMainQuery, "/api/v1/queryRZDrayage"},
                                       {kPathInvalidate, "/api/v1/deleteRZDrayage"},
                                       {kPathVerify, "/api/v1/verifyRZDrayage"},
                                       {kPathUnverify, "/api/v1/unverifyRZDrayage"},
                                       {kPathDriverLookup, "/api/queryRZDrayageOrderDriver"},
                                       {kPathVehicleLookup, "/api/queryRZDrayageOrderVehicle"}};

constexpr const char* kV1LineEvents[] = {"rz_drayage_order", "event_department_changed"};

constexpr QueryFieldDef kV1LineBar[] = {DrayageNumberField("运单单号:", true), kDriverQueryField,
                                        kDrayageStateField};

// The branch choice offers 全部 and is left out in the distribution centre's mode.
constexpr ListPageDef V1LineDef()
{
    ListPageDef def = DrayageListForm({.table = "RZ_DRAYAGE_ORDER_RELATE_GOODS",
                                       .mainList = CRZTMSDrayageV1MgSubDlg::kList,
                                       .uiTable = CRZTMSDrayageV1MgSubDlg::kUiTable,
                                       .caption = "短驳记录:",
                                       .profileSection = "/tms/v1_drayage_order_mg",
                                       .paths = kV1LinePaths,
                                       .events = kV1LineEvents,
                                       .tools = kV1LineTools,
                                       .queryFields = kV1LineBar,
                                       .columns = kV1PageColumns,
                                       .dateCaption = "派车时间从:"});
    def.combos.allBranchesEntry = true;
    def.combos.noBranchInCentre = true;
    return def;
}

const DrayageListVariant kV1Lines = {
    .def = V1LineDef(),
    .attachmentType = nullptr,
    .printType = "drayage_list",
    .queryWords = "fee|sum",
    .arrivalPath = "/api/v1/arrivedRZDrayage",
    .cancelArrivalPath = "/api/v1/unarrivedRZDrayage",
    .showSelectedCheck = true,
    .rowsAreLines = true,
    .rowActions = {"/api/v1/cancelRZDrayage", "/api/v1/uncancelRZDrayage", "/api/v1/rejectRZDrayage",
                   "/api/v1/unrejectRZDrayage", "working"},
};

// A moment exactly as the service stores it ("2026-12-18 09:30:00"), naming a time that exists.
bool IsUnloadMomentText(const std::string& text)
{
    static constexpr char kShape[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() != sizeof(kShape) - 1)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i])
            return false;
    }
    const auto number = [&text](size_t at, size_t length) { return std::stoi(text.substr(at, length)); };
    const int year = number(0, 4);
    const int month = number(5, 2);
    const int day = number(8, 2);
    return year >= 1970 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           number(11, 2) <= 23 && number(14, 2) <= 59 && number(17, 2) <= 59;
}

} // namespace

CRZTMSDrayageV1MgSubDlg::CRZTMSDrayageV1MgSubDlg(CWnd* pParentWnd)
    : CRZTMSDrayageListPage(pParentWnd, kV1Lines)
{
}

void CRZTMSDrayageV1MgSubDlg::InvalidateLines()
{
    // Only the lines the button was enabled for: a checked arrived or invalid line stays.
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    (void)ForEachActingRow(*this, FindItem(kList), [&](const CRZTable& record, bool) {
        const CString line = record.GetValue("id");
        const CString state = record.GetValue(m_stateField);
        if (record.GetValue("is_invalid") == "1" || !IsPositiveIntString(line.str()) ||
            (state != "working" && state != "loaded"))
            return;
        items->AddChild("item", "")->AddChild("id", line.str());
    });
    if (items->children.empty())
        return;
    CString question;
    question.Format("您确认要【作废】所选的%d条记录吗？", static_cast<int>(items->children.size()));
    if (AskYesNo(question) == 1)
        PostSave(m_apiPaths[kPathInvalidate], m_mainListName, &request, 0);
}

void CRZTMSDrayageV1MgSubDlg::SetUnloadTime()
{
    std::vector<CString> ids;
    CollectSelectedIds(ids);
    if (ids.empty())
        return;
    CInputDateDlg dialog(this);
    dialog.m_prompt = "卸货时间";
    dialog.m_withTime = true;
    dialog.SetDialogSize(380, 300);
    dialog.m_record.SetValue("input_date", FormatTime(GetWallClockTime()).c_str());
    if (dialog.DoModal() != IDOK)
        return;
    // The field's text goes out as the time of every line: it has to be one.
    if (!IsUnloadMomentText(dialog.m_result)) {
        ShowWarning("卸货时间不正确，请按“年-月-日 时:分:秒”输入");
        return;
    }
    CAPPParamItem request;
    CAPPParamItem* items = request.AddChild("items", "");
    for (const CString& line : ids) {
        CAPPParamItem* item = items->AddChild("item", "");
        item->AddChild("id", line.str());
        item->AddChild("unload_time", dialog.m_result);
    }
    PostSave("/api/setUnloadTime", m_tableName, &request, 0);
}

template <>
const PageRegistration kPageRegistration<CRZTMSDrayageV1MgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 302,
                                       .keys = "v1_drayage_mg",
                                       .className = "CRZTMSDrayageV1MgSubDlg",
                                       .tile = {.icon = 346, .iconColor = kPaletteSeaGreenTile}};
    RegisterPageWithOpenArgs<CRZTMSDrayageV1MgSubDlg>(kRow);
}};
