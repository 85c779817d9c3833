#include "Tavo/tms/drayage/RZTMSDrayageV1MgSubDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/InputDateDlg.h"
#include "Tavo/framework/lists/ActingRows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/drayage/DrayageLineCensus.h"
#include "Tavo/tms/drayage/DrayageQueryFields.h"
#include "src/DateTime.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

#include <algorithm>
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

struct V1LineAction {
    int id;
    const char* state;
    const char* path;
};
constexpr V1LineAction kV1LineActions[] = {{kCmdRunEmpty, "working", "/api/v1/cancelRZDrayage"},
                                           {kCmdCancelRunEmpty, "cancelled", "/api/v1/uncancelRZDrayage"},
                                           {kCmdReject, "working", "/api/v1/rejectRZDrayage"},
                                           {kCmdUnreject, "rejected", "/api/v1/unrejectRZDrayage"}};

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

CRZTMSDrayageV1MgSubDlg::CRZTMSDrayageV1MgSubDlg(CWnd* pParentWnd) : CRZTMSDrayageLinesMgSubDlg(pParentWnd)
{
    m_tableName = "RZ_DRAYAGE_ORDER_RELATE_GOODS";
    m_mainListName = kList;
    m_stateField = "drayage_order_state";
    m_apiPaths[kPathMainQuery] = "/api/v1/queryRZDrayage";
    m_apiPaths[kPathInvalidate] = "/api/v1/deleteRZDrayage";
    m_apiPaths[kPathVerify] = "/api/v1/verifyRZDrayage";
    m_apiPaths[kPathUnverify] = "/api/v1/unverifyRZDrayage";
    m_apiPaths[kPathDriverLookup] = "/api/queryRZDrayageOrderDriver";
    m_apiPaths[kPathVehicleLookup] = "/api/queryRZDrayageOrderVehicle";
    m_arrivalPath = "/api/v1/arrivedRZDrayage";
    m_cancelArrivalPath = "/api/v1/unarrivedRZDrayage";
    m_printType = "drayage_list";
    m_profileSection = "/tms/v1_drayage_order_mg";
    m_queryType = "fee|sum";
    m_pagingMode = 1;
}

std::unique_ptr<CMyDialog> CRZTMSDrayageV1MgSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZTMSDrayageV1MgSubDlg>(args.owner);
    if (args.dcMode)
        page->m_dcMode = args.dcMode;
    return page;
}

BOOL CRZTMSDrayageV1MgSubDlg::OnInitDialog()
{
    CRZTMSDrayageLinesMgSubDlg::OnInitDialog();
    for (const char* event : {"rz_drayage_order", "event_department_changed"})
        (void)DialogEnvironment().SubscribeDataEvent(event, GetDialogId());
    QueryDriverNameCondition();
    QueryVehicleNumberCondition();
    UpdateButtons();
    return TRUE;
}

void CRZTMSDrayageV1MgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kUiTable);
    for (const char* column : kV1PageColumns)
        (void)AddTableItem(list, layout, column);
}

void CRZTMSDrayageV1MgSubDlg::AddQueryType(CAPPParamItem* params)
{
    AddDrayageQueryWords(*this, kList, m_queryType, params);
}

void CRZTMSDrayageV1MgSubDlg::OnLayout()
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
        number = bar->AddItem("number", "运单单号:", "", "string", "edit", 16);
    place(number, L, F);
    CControlItem* driver = DrayageDriverCombo(*this, *bar);
    place(driver, L - 20, F + F / 2);
    CControlItem* state = DrayageStateCombo(*bar, m_stateField.str().c_str());
    place(state, L - 30, F);
    if (firstPass)
        StyleFormItems(bar);
    MakeItemWindow(bar);
    if (firstPass)
        FillDrayageStateCombo(*state);
    if (!m_dcMode) {
        // With a 全部 entry: the lines of every branch the user may see.
        if (CControlItem* department = AddDepartmentCombo(x, y, L - 20, F, h, TRUE, FALSE))
            x = department->value_rc.right;
    }
    AddQueryButtons(x + 8, y, h);

    // The page names the columns itself; check boxes in the sequence cells.
    CControlItem* list = PlaceListItem(kList, kUiTable, m_tableName, "短驳记录:", 0x100 | 0x20, kDrayagePageX,
                                       kDrayageListY);
    list->name_rc.SetRect(kDrayagePageX, kDrayageListY - kListCaptionHeight, kDrayagePageX + 120, kDrayageListY);
    AddLayoutButtons(list, true);
    AddDrayageButtons(list);
    AddExcelButtons(list, 1, kDrayageListY - kListCaptionHeight, 0, 1402, 1402, 1933, GetSafeHwnd() != nullptr);
    CRZTMSDrayageLinesMgSubDlg::OnLayout();
}

void CRZTMSDrayageV1MgSubDlg::AddDrayageButtons(CControlItem* list)
{
    int w = 60;
    int h = 22;
    (void)MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    w = std::max(PadTextWidth(w), 60);
    h = std::max(h, 22);
    const bool loadedStep = theSession != nullptr && theSession->drayageHasLoaded;
    std::vector<ListToolbarButton> buttons = {{kCmdInvalidate, "作废", "v1_drayage_delete"}};
    // Lines depart with their runs only where the company has a loaded step; the gap stays.
    if (loadedStep) {
        buttons.push_back({kCmdDepart, "发车", "rz_drayage_order_depart", 8});
        buttons.push_back({kCmdUndepart, "取消发车", "rz_drayage_order_undepart"});
        buttons.push_back({kCmdConfirmArrival, "到货确认", "v1_drayage_arrived"});
    } else {
        buttons.push_back({kCmdConfirmArrival, "到货确认", "v1_drayage_arrived", 8});
    }
    buttons.push_back({kCmdCancelArrival, "取消到货", "v1_drayage_unarrived"});
    buttons.push_back({kCmdRunEmpty, "放空", "v1_drayage_cancel", 8});
    buttons.push_back({kCmdCancelRunEmpty, "取消放空", "v1_drayage_uncancel"});
    buttons.push_back({kCmdReject, "拒收", "v1_drayage_reject"});
    buttons.push_back({kCmdUnreject, "取消拒收", "v1_drayage_unreject"});
    buttons.push_back({kCmdVerify, "审核", "v1_drayage_verify", 16});
    buttons.push_back({kCmdUnverify, "取消审核", "v1_drayage_unverify"});
    buttons.push_back({1367, "修改卸货时间", "rz_drayage_unload_time_set", 0, w / 2});
    // The check stands right of the grid's caption, which it would otherwise cover.
    int x = AddShowSelectedOnlyCheck(list->value_rc.left + 90, list->name_rc.top);
    // 打印 keeps its place at the row's end, short of the layout tools, closer in when room is short.
    const int right = ListToolbarRight(*this, *list) - 10 - w;
    x = PlaceFittedListToolbar(*this, *list, x, right, buttons.data(), buttons.size()) + 20;
    x = std::min(x, right + 10);
    // 打印 needs no right.
    const int top = list->value_rc.top - kListCaptionHeight + (kListCaptionHeight - h) / 2;
    CControlItem* print = FindItemById(kCmdPrintList);
    if (print == nullptr)
        print = AddButtonItem("print_button", "打印", 1998, x, top, w, h);
    print->name_rc.SetRect(x, top, x + w, top + h);
    if (print->window != nullptr && print->window->GetSafeHwnd() != nullptr)
        print->window->MoveWindow(x, top, w, h, TRUE);
    MakeItemWindow(print);
}

void CRZTMSDrayageV1MgSubDlg::UpdateButtons()
{
    CControlItem* list = FindItem(kList);
    if (list == nullptr || GridOfList(list) == nullptr)
        return;
    const DrayageCensus c = TakeDrayageCensus(*this, list, m_stateField);
    const auto enable = [&](int id, bool on) {
        if (FindItemById(id) != nullptr)
            EnableItemById(id, on ? TRUE : FALSE);
    };
    enable(1450, c.working + c.loaded > 0);
    enable(1921, c.working > 0);
    enable(1922, c.arrived > 0);
    EnableDrayageRowButtons(*this, c);
    enable(1548, c.verified < c.rows);
    enable(1544, c.verified > 0);
}

int CRZTMSDrayageV1MgSubDlg::OnCommandId(int code, int id)
{
    for (const V1LineAction& action : kV1LineActions) {
        if (action.id == id) {
            PostRowsInStates(action.path, action.state, m_stateField, CString(), CString());
            return 1;
        }
    }
    switch (id) {
    case kCmdInvalidate:
        InvalidateLines();
        return 1;
    case 1367:
        SetUnloadTime();
        return 1;
    case kCmdPrintList:
        PrintPreview(m_printType, CString());
        return 1;
    default:
        return CRZTMSDrayageLinesMgSubDlg::OnCommandId(code, id);
    }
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
    dialog.m_record.SetValue("input_date", FormatTime(time(nullptr)).c_str());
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
