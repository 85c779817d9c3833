// The 3PL transport editor: configuration, opening, replies by tag, the row buttons' states, the
// caption, edit mode, the header's reactions, the combo sources, the order row actions and the
// save with its orders.

#include "Tavo/tms/threepl/RZTMS3PLTransportDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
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

constexpr UINT kRunLookupRestartPeriod = 200;
// The order row actions: the states a row must be in and the path.
const struct {
    int id;
    const char* states;
    const char* path;
} kRunOrderActions[] = {{kCmdConfirmArrival, "working", "/api/v1/transport/order/arrived"},
                        {kCmdCancelArrival, "arrived", "/api/v1/transport/order/unarrived"},
                        {kCmdRunEmpty, "working|arrived", "/api/v1/transport/order/cancel"},
                        {kCmdCancelRunEmpty, "cancelled", "/api/v1/transport/order/uncancel"},
                        {kCmdReject, "working|arrived", "/api/v1/transport/order/reject"},
                        {kCmdUnreject, "rejected", "/api/v1/transport/order/unreject"}};

CString RunNowText()
{
    char now[32];
    GetNowText(now);
    return now;
}

// The department's title as the session keeps it (UTF-8, as record values are).
CString RunDepartmentTitle()
{
    if (theSession == nullptr)
        return {};
    return theSession->departmentTitle.IsEmpty() ? theSession->departmentName : theSession->departmentTitle;
}

} // namespace

CRZTMS3PLTransportDlg::CRZTMS3PLTransportDlg(CWnd* pParentWnd) : CRZTMSRowsFeeEditorDlg(pParentWnd, kTable, kOrders, kRowsShape)
{
    m_tableName = kTable;
    m_mainListName = kOrders;
    m_captionText = "运输节点信息";
    m_stateField = "t_s";
    m_apiPaths[kPathMainQuery] = "/api/v1/transport/query";
    m_apiPaths[kPathInsert] = "/api/v1/transport/insert";
    m_apiPaths[kPathUpdate] = "/api/v1/transport/update";
    m_apiPaths[kPathInvalidate] = "/api/v1/transport/invalid";
    // Never posted: its presence lets order rows be deleted.
    m_apiPaths[kPathDelete] = "/api/v1/transport/order/delete";
    m_printType = "transport";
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

std::unique_ptr<CMyDialog> CRZTMS3PLTransportDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = std::make_unique<CRZTMS3PLTransportDlg>(args.owner);
    ApplyDialogOpenArgs(*editor, args);
    if (!args.newRecord && args.HasField("id"))
        editor->SetRecordId(args.GetField("id"));
    return editor;
}

BOOL CRZTMS3PLTransportDlg::OnInitDialog()
{
    if (m_editNew) {
        m_record.SetValue("making_time", RunNowText());
        if (m_record.GetValue("out_type") == "self")
            m_record.SetValue("carrier_name", RunDepartmentTitle());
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
    } else {
        m_verifiedStampOn = m_reconciledStampOn = m_closedStampOn = 1;
        if (form != nullptr)
            item_windows::Enable(*form, FALSE);
        ReloadRecord(kReloadQueryType);
    }
    ShowStatementNumber();
    RecreateBrushes();
    UpdateButtons();
    UpdateCaption();
    SetTimer(kLookupTimer, kRunLookupRestartPeriod, nullptr);
    CenterWindow();
    QueryFeeShareTypes();
    return TRUE;
}

void CRZTMS3PLTransportDlg::LoadLookups()
{
    for (const char* place : {"origin", "dest"})
        FillAddressBookCombo(place, "dispatch", place, nullptr, CString(), kFlagQuiet);
    QueryVehicleTypes("vehicle_type", FALSE);
    if (DialogEnvironment().GetOrderFormOptions().dispatchType == "driver")
        QueryVehicleDrivers("dispatch", "driver_name");
    else
        QueryDrivers("driver", "driver_name");
    QueryVehicles("vehicle_number", "dispatch", "0", "");
}

void CRZTMS3PLTransportDlg::OnQueryFinished(int code, const char* tag)
{
    // Replies with an error leave the form as it is.
    if (code != 0 || tag == nullptr)
        return;
    const CString name = tag;
    if (name == kOrders) {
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

int CRZTMS3PLTransportDlg::OnCommandId(int code, int id)
{
    for (const auto& action : kRunOrderActions) {
        if (action.id == id) {
            RunRowAction(id, action.path, action.states, "");
            return 1;
        }
    }
    if (id == kCmdShareFees) {
        OpenShareSettings(kSharedFee);
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}



void CRZTMS3PLTransportDlg::OnItemModified(int code, int id)
{
    if (!Editable())
        return;
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == kSharedFee && item->parent != nullptr && item->parent->name == kTable)
        ShareFee(kSharedFee);
    CRZBaseDlg::OnItemModified(code, id);
}

void CRZTMS3PLTransportDlg::OnItemChanged(int code, int id)
{
    if (!Editable()) {
        UpdateButtons();
        return;
    }
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "driver_name") {
        // Picking a driver fills the vehicle only on a new run.
        if (m_editNew)
            OnDriverSelected(item, FALSE);
        return;
    }
    CRZBaseDlg::OnItemChanged(code, id);
}


void CRZTMS3PLTransportDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    CMyListCtrl* grid = RowsGrid();
    const int rowId = grid != nullptr ? grid->GetSelectedItem() : 0;
    const CRZTable* order = rowId != 0 ? grid->GetItemData(rowId) : nullptr;
    const CString state = order != nullptr ? order->GetValue("t_s") : CString();
    const auto enable = [&](int command, bool on) {
        if (FindItemById(command) != nullptr)
            EnableItemById(command, on ? TRUE : FALSE);
    };
    enable(kCmdReject, order != nullptr && state == "working");
    enable(kCmdUnreject, order != nullptr && state == "rejected");
    enable(kCmdConfirmArrival, order != nullptr && state == "working");
    enable(kCmdCancelArrival, order != nullptr && state == "arrived");
    // Running empty follows no state here; without a current row it is off with the rest.
    if (order == nullptr) {
        enable(kCmdRunEmpty, false);
        enable(kCmdCancelRunEmpty, false);
    }
    ShowStatementNumber();
}

void CRZTMS3PLTransportDlg::UpdateCaption()
{
    const CString number = m_record.GetValue("number");
    // The number is server text: it is shown, never used as a format.
    m_captionText = m_editNew || number.IsEmpty()
                        ? CString("运输节点信息")
                        : CString("运输节点信息【") + platform::Utf8ToGbkString(number.str()).c_str() + "】";
    CRZBaseDlg::UpdateCaption();
}

