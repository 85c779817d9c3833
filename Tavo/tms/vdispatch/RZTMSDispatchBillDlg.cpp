// The dispatch bill editor: configuration, opening, replies by tag, the bottom and line buttons'
// states, the caption, edit mode, the header's reactions, the combo sources, the line state
// actions and the save with its lines.

#include "Tavo/tms/vdispatch/RZTMSDispatchBillDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

constexpr UINT kLookupRestartPeriod = 200;

// The line state actions: the states a line must be in and the path.
const struct {
    int id;
    const char* states;
    const char* path;
} kCargoLineActions[] = {{kCmdConfirmArrival, "working", "/api/v1/tms/dispatch/cargo/arrived"},
                         {kCmdCancelArrival, "arrived", "/api/v1/tms/dispatch/cargo/unarrived"},
                         {kCmdReject, "working|arrived", "/api/v1/tms/dispatch/cargo/reject"},
                         {kCmdUnreject, "rejected", "/api/v1/tms/dispatch/cargo/unreject"}};

CString DispatchNowText()
{
    char now[32];
    GetNowText(now);
    return now;
}

} // namespace

CRZTMSDispatchBillDlg::CRZTMSDispatchBillDlg(CWnd* pParentWnd) : CRZTMSRowsFeeEditorDlg(pParentWnd, kTable, kLines, kRowsShape)
{
    m_tableName = kTable;
    m_mainListName = kLines;
    m_captionText = "派车单";
    m_stateField = "transport_state";
    m_apiPaths[kPathMainQuery] = "/api/v1/tms/dispatch/query";
    m_apiPaths[kPathInsert] = "/api/v1/tms/dispatch/insert";
    m_apiPaths[kPathUpdate] = "/api/v1/tms/dispatch/update";
    m_apiPaths[kPathInvalidate] = "/api/v1/tms/dispatch/invalid";
    // Never posted: its presence lets lines be deleted.
    m_apiPaths[kPathDelete] = "/api/v1/tms/dispatch/cargo/delete";
    m_printType = "tms_dispatch";
    m_queryType = "order";
    m_captionStyle = 4;
    m_buttonMargin[3] = 50;
    m_verifiedStampX = 24;
    m_verifiedStampY = 14;
    m_reconciledStampX = 92;
    m_reconciledStampY = 14;
    m_closedStampX = 160;
    m_closedStampY = 14;
    m_itemFrameColor = kPaletteGrey153ItemFrame;
    if (theSession != nullptr)
        m_record.SetValue("department_id", theSession->departmentId);
}

BOOL CRZTMSDispatchBillDlg::OnInitDialog()
{
    if (m_editNew) {
        m_record.SetValue("transport_state", "draft");
        m_record.SetValue("dispatch_time", DispatchNowText());
    }
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    ModifyStyleEx(0, WS_EX_APPWINDOW);
    StyleRowsGrid();
    CControlItem* form = FindItem(kTable);
    if (m_editNew) {
        if (form != nullptr) {
            item_windows::Enable(*form, TRUE);
            item_windows::SetValuesFromRecord(*form, &m_record);
        }
        LoadLookups();
        if (IsPositiveIntString(m_record.GetValue("shipping_order_id").str()))
            QueryFirstStockLine();
    } else {
        m_verifiedStampOn = m_reconciledStampOn = m_closedStampOn = 1;
        if (form != nullptr)
            item_windows::Enable(*form, FALSE);
        ReloadRecord(kReloadQueryType);
    }
    // The statement number shows for a reconciled bill only.
    if (CControlItem* number = FormField("statement_number"))
        item_windows::Show(*number, m_record.GetValue("is_reconciled") == "1" ? TRUE : FALSE);
    RecreateBrushes();
    UpdateButtons();
    UpdateCaption();
    SetTimer(kLookupTimer, kLookupRestartPeriod, nullptr);
    CenterWindow();
    QueryFeeShareTypes();
    return TRUE;
}

void CRZTMSDispatchBillDlg::QueryFirstStockLine()
{
    CAPPParamItem params;
    params.AddChild("id", m_record.GetValue("shipping_order_id").str());
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("shipping_order_state", "waiting");
    params.AddChild("rz_query_type", "receipt|delivery|fee");
    (void)SendQuery("/api/queryRZSOrderInventory", kLines, &params, 0, 1, kFlagQuiet);
}

void CRZTMSDispatchBillDlg::LoadLookups()
{
    for (const char* station : {"dispatch_station_name", "dest_station_name"})
        FillAddressBookCombo(station, "dispatch", station, nullptr, CString(), kFlagQuiet);
    QueryVehicleTypes("vehicle_type", FALSE);
    if (DialogEnvironment().GetOrderFormOptions().dispatchType == "driver")
        QueryVehicleDrivers("dispatch", "driver_name");
    else
        QueryDrivers("driver", "driver_name");
    QueryVehicles("vehicle_number", "dispatch", "0", "");
    QueryEmployeesByPosition("driver", "copilot_name", false);
    QueryEmployeesByPosition("supercargo", "suppercargo_name", false);
    QueryCarriers("carrier_name");
}

void CRZTMSDispatchBillDlg::OnQueryFinished(int code, const char* tag)
{
    // Replies with an error leave the form as it is.
    if (code != 0 || tag == nullptr)
        return;
    const CString name = tag;
    if (name == kLines) {
        if (m_editNew)
            SumRowFeesToHeader();
    } else if (name == kTable) {
        UpdateCaption();
        UpdateButtons();
    } else if (name == kShareHolder && Editable()) {
        ApplyFeeShareTypes();
        ShareAllFees();
    }
}

int CRZTMSDispatchBillDlg::OnCommandId(int code, int id)
{
    for (const auto& action : kCargoLineActions) {
        if (action.id == id) {
            RunRowAction(id, action.path, action.states, "transport_state");
            return 1;
        }
    }
    switch (id) {
    case kCmdShareFees:
        OpenTotalFeeShareSettings();
        return 1;
    case kCmdPrint:
        PrintCurrentRecord(code, id);
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZTMSDispatchBillDlg::OpenTotalFeeShareSettings()
{
    const CControlItem* total = FormField("total_fee");
    if (total == nullptr)
        return;
    std::string fees;
    for (const CControlItem* part : total->GetChildren())
        fees += (fees.empty() ? "" : ",") + part->name.str();
    OpenShareSettings(fees.c_str());
}

void CRZTMSDispatchBillDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    if (Editable() && item != nullptr && item->type == "edit" && item->parent != nullptr &&
        item->parent->name == kTable) {
        for (const char* part : kTotalFeeParts) {
            if (item->name == part) {
                RecalcTotal();
                ShareFee(part);
                break;
            }
        }
    }
    if (Editable())
        CRZBaseDlg::OnItemModified(code, id);
}

void CRZTMSDispatchBillDlg::OnItemChanged(int code, int id)
{
    if (!Editable()) {
        UpdateButtons();
        return;
    }
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "driver_name" && m_editNew) {
        OnDriverSelected(item, FALSE);
        return;
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

void CRZTMSDispatchBillDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    CMyListCtrl* grid = RowsGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    const CRZTable* line = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    const CString state = line != nullptr ? line->GetValue("transport_state") : CString();
    const auto enable = [&](int command, bool on) {
        if (FindItemById(command) != nullptr)
            EnableItemById(command, on ? TRUE : FALSE);
    };
    enable(kCmdReject, line != nullptr && state == "working");
    enable(kCmdConfirmArrival, line != nullptr && state == "working");
    enable(kCmdUnreject, line != nullptr && state == "rejected");
    enable(kCmdCancelArrival, line != nullptr && state == "arrived");
}

void CRZTMSDispatchBillDlg::UpdateCaption()
{
    if (m_editNew) {
        m_captionText = "新建派车单";
    } else {
        const CString number = m_record.GetValue("number");
        // The number is server text: it is shown, never used as a format.
        m_captionText = number.IsEmpty() ? CString("派车单信息")
                                         : CString("派车单信息【") +
                                               platform::Utf8ToGbkString(number.str()).c_str() + "】";
    }
    CRZBaseDlg::UpdateCaption();
}
