#include "Tavo/pss/sales/RZPSSSalesOrderDlg.h"

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/lists/ActingRows.h"
#include "Tavo/pss/common/PssOrderState.h"
#include "Tavo/pss/sales/SalesOrderRules.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/CodePage.h"
#include "platform/SysTime.h"
#include "src/ParamItem.h"
#include "src/StrUtil.h"

#include <cstdio>
#include <cstdlib>

namespace
{

CString SalesNowText()
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.wYear, now.wMonth, now.wDay,
                  now.wHour, now.wMinute, now.wSecond);
    return text;
}

} // namespace

CRZPSSSalesOrderDlg::CRZPSSSalesOrderDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "销售订单";
    m_tableName = kTable;
    m_mainListName = kGoodsList;
    m_printType = "pss_s_order";
    m_stateField = "pss_state";
    m_apiPaths[0] = "/api/queryPSSSOrder";
    m_apiPaths[2] = "/api/insertPSSSOrder";
    m_apiPaths[4] = "/api/updatePSSSOrder";
    // Path 9 deletes goods lines, never orders.
    m_apiPaths[9] = "/api/deletePSSSOrderGoodsList";
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 8;
    m_buttonMargin[3] = 50;
    m_verifiedStampX = 120;
    m_verifiedStampY = 8;
    m_reconciledStampX = 188;
    m_reconciledStampY = 8;
    m_closedStampX = 256;
    m_closedStampY = 8;
}

CRZPSSSalesOrderDlg::~CRZPSSSalesOrderDlg() = default;

std::unique_ptr<CMyDialog> CRZPSSSalesOrderDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = std::make_unique<CRZPSSSalesOrderDlg>(args.owner);
    ApplyDialogOpenArgs(*editor, args);
    if (!args.newRecord && args.HasField("id"))
        editor->SetRecordId(args.GetField("id").str().c_str());
    if (args.width > 0 && args.height > 0)
        editor->SetDialogSize(args.width, args.height);
    return editor;
}

void CRZPSSSalesOrderDlg::ApplyNewOrderDefaults()
{
    const CString now = SalesNowText();
    m_record.SetValue("making_time", now);
    m_record.SetValue("p_out_time", now);
    const CDialogEnvironment& session = DialogEnvironment();
    const CString warehouseId = session.GetCurrentWarehouseId();
    m_record.SetValue("warehouse_id", warehouseId);
    m_record.SetValue("warehouse_name", session.GetCurrentWarehouseName());
    if (theSession != nullptr) {
        if (const CAPPParamItem* warehouse = theSession->FindWarehouse(warehouseId))
            m_record.SetValue("warehouse_name", warehouse->GetChildValue("name").c_str());
    }
    m_record.SetValue("pss_state", "1");
    m_record.SetValue("o_type", "1");
    m_record.SetValue("op", session.GetLoginName());
    // Record values are UTF-8: the employee's name as the service gave it, else the typed login.
    if (theSession != nullptr)
        m_record.SetValue("op_name",
                          theSession->employeeName.IsEmpty()
                              ? CString(platform::GbkToUtf8String(theSession->userName.str()).c_str())
                              : theSession->employeeName);
}

BOOL CRZPSSSalesOrderDlg::OnInitDialog()
{
    if (m_editNew) {
        ApplyNewOrderDefaults();
    } else {
        m_verifiedStampOn = 1;
        m_reconciledStampOn = 1;
        m_closedStampOn = 1;
    }
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    CControlItem* form = FindItem(m_tableName);
    if (!m_editNew && IsPositiveIntString(m_record.GetValue("id").str())) {
        ReloadRecord("all");
        if (form != nullptr)
            item_windows::Enable(*form, FALSE);
    } else {
        ShowRecordInForm();
        const bool drivers = theSession != nullptr && theSession->dispatchType == "driver";
        if (drivers)
            QueryVehicleDrivers(CString(), "driver_name");
        else
            QueryVehicles("vehicle_number", CString(), CString(), CString());
    }
    QueryEmployeesByPosition(CString(), "receiver", false);
    UpdateButtons();
    return TRUE;
}

CControlItem* CRZPSSSalesOrderDlg::GoodsList() const
{
    return FindItemIn(m_tableName, kGoodsList);
}

CMyListCtrl* CRZPSSSalesOrderDlg::GoodsGrid() const
{
    return GridOfList(GoodsList());
}

CString CRZPSSSalesOrderDlg::EffectiveState() const
{
    return pss_state::EffectiveState(m_record);
}

SalesOrderSituation CRZPSSSalesOrderDlg::Situation() const
{
    SalesOrderSituation s;
    s.state = EffectiveState();
    s.editMode = m_editModify != 0;
    s.newMode = m_editNew != 0;
    s.pendingChanges = m_pendingChanges;
    if (const CControlItem* form = FindItem(m_tableName))
        s.pendingChanges += form->modified_count;
    s.savedId = IsPositiveIntString(m_record.GetValue("id").str());
    const CMyListCtrl* grid = GoodsGrid();
    s.hasGrid = grid != nullptr;
    s.hasLines = grid != nullptr && grid->GetItemCount() > 0;
    s.lineSelected = grid != nullptr && grid->GetSelectedItem() != 0;
    return s;
}

void CRZPSSSalesOrderDlg::UpdateButtons()
{
    const SalesOrderButtons b = SalesOrderButtonStates(Situation());
    const struct {
        int id;
        bool on;
    } states[] = {
        {kGoodsLabels, b.goodsLabels}, {kPalletLabels, b.palletLabels}, {kCopyLine, b.copyLine},
        {kDeleteLine, b.deleteLine},   {kAddLine, b.addLine},           {kModify, b.modify},
        {kSave, b.save},               {kStockOut, b.stockOut},
    };
    for (const auto& state : states) {
        if (FindItemById(state.id) != nullptr)
            EnableItemById(state.id, state.on ? TRUE : FALSE);
    }
}

int CRZPSSSalesOrderDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kGoodsLabels:
    case kPalletLabels:
        PrintWmsLabels(id);
        return 1;
    case kPrintDelivery:
        PrintOrder("pss_delivery_order");
        return 1;
    case kPrintOutNote:
        PrintOrder("pss_s_order");
        return 1;
    case kDeleteLine:
        DeleteGoodsLine();
        return 1;
    case kStockOut:
        StockOut();
        return 1;
    case kCopyLine:
        CopyGoodsLine();
        return 1;
    case kAddLine:
        AddGoodsFromStock();
        return 1;
    case kExit:
        PostMessage(WM_CLOSE, 0, 0);
        return 1;
    case IDC_FORM_CANCEL:
        // Esc reloads the form from the stored order; the editor stays open.
        CMyDialog::CancelForm(code, id);
        UpdateButtons();
        return 1;
    default:
        // Past the detail dialogs' command table, as this editor replaces it.
        return CMyDialog::OnCommandId(code, id);
    }
}

void CRZPSSSalesOrderDlg::PrintOrder(const char* printType)
{
    if (m_editNew || !IsPositiveIntString(m_record.GetValue("id").str())) {
        (void)ShowWarning("该销售订单还没有保存，请先保存后再打印!");
        return;
    }
    PrintPreview(printType, CString());
}

void CRZPSSSalesOrderDlg::OnQueryData(CAPPParamItem* reply)
{
    CRZBaseDlg::OnQueryData(reply);
    UpdateButtons();
}
