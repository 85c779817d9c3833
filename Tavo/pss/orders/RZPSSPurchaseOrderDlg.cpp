#include "Tavo/pss/orders/RZPSSPurchaseOrderDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/pss/common/PssOrderEditor.h"
#include "Tavo/pss/common/PssOrderState.h"
#include "Tavo/pss/orders/PurchaseOrderRules.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdio>

namespace
{

const PssOrderEditorTable kPurchaseOrderEditor = {
    "采购订单",
    CRZPSSPurchaseOrderDlg::kTable,
    CRZPSSPurchaseOrderDlg::kGoodsList,
    "pss_p_order",
    "/api/queryPSSPOrder",
    "/api/insertPSSPOrder",
    "/api/updatePSSPOrder",
    "/api/deletePSSPOrderGoodsList",
};

} // namespace

BEGIN_MESSAGE_MAP(CRZPSSPurchaseOrderDlg, CRZBaseDlg)
ON_WM_TIMER()
END_MESSAGE_MAP()

CRZPSSPurchaseOrderDlg::CRZPSSPurchaseOrderDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpPssOrderEditor(*this, kPurchaseOrderEditor);
}

CRZPSSPurchaseOrderDlg::~CRZPSSPurchaseOrderDlg() = default;

std::unique_ptr<CMyDialog> CRZPSSPurchaseOrderDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return MakePssOrderEditor<CRZPSSPurchaseOrderDlg>(args);
}

void CRZPSSPurchaseOrderDlg::ApplyNewOrderDefaults()
{
    ApplyPssNewOrderDefaults(*this, "p_in_time", "i_type");
}

BOOL CRZPSSPurchaseOrderDlg::OnInitDialog()
{
    if (m_editNew)
        ApplyNewOrderDefaults();
    else
        PreparePssOrderStamps(*this);
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    StartPssOrderEditor(*this, "returner");
    UpdateButtons();
    return TRUE;
}

CControlItem* CRZPSSPurchaseOrderDlg::GoodsList() const
{
    return FindItemIn(m_tableName, kGoodsList);
}

CMyListCtrl* CRZPSSPurchaseOrderDlg::GoodsGrid() const
{
    return GridOfList(GoodsList());
}

CString CRZPSSPurchaseOrderDlg::EffectiveState() const
{
    return pss_state::EffectiveState(m_record);
}

PurchaseOrderSituation CRZPSSPurchaseOrderDlg::Situation() const
{
    PurchaseOrderSituation s;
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
    s.mayCreate = HasPermission("pss_p_order_new");
    s.mayUpdate = HasPermission("pss_p_order_update");
    return s;
}

void CRZPSSPurchaseOrderDlg::UpdateButtons()
{
    const PurchaseOrderButtons b = PurchaseOrderButtonStates(Situation());
    const struct {
        int id;
        bool on;
    } states[] = {
        {kCmdPrintGoodsLabels, b.goodsLabels},
        {kCmdPrintPalletLabels, b.palletLabels},
        {kCmdCopyNew, b.copyLine},
        {kCmdDeleteRow, b.deleteLine},
        {kCmdAdd, b.addLine},
        {kCmdModify, b.modify},
        {kCmdSave, b.save},
        {kCmdStockIn, b.stockIn},
    };
    for (const auto& state : states) {
        if (FindItemById(state.id) != nullptr)
            EnableItemById(state.id, state.on ? TRUE : FALSE);
    }
}

int CRZPSSPurchaseOrderDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdAdd:
        AddGoodsFromPicker();
        return 1;
    case kCmdCopyNew:
        CopyGoodsLine();
        return 1;
    case kCmdDeleteRow:
    case kCmdDelete:
        DeleteGoodsLine();
        return 1;
    case kCmdPrintReceivingNote:
        PrintOrder("pss_receiving_order");
        return 1;
    case kCmdPrint:
        PrintOrder("pss_p_order");
        return 1;
    case kCmdPrintDeliveryNote:
        PrintOrder("wms_delivery_order");
        return 1;
    case kCmdPrintWaybill:
        PrintOrder("wms_shipping_order");
        return 1;
    case kCmdPrintGoodsLabels:
    case kCmdPrintPalletLabels:
    case kCmdPrintTrackingCode:
        PrintWmsLabels(id);
        return 1;
    case kCmdStockIn:
        StockIn();
        return 1;
    case kCmdChangeStockInTime:
        ModifyStockInTime();
        return 1;
    case kCmdExit:
        PostMessage(WM_CLOSE, 0, 0);
        return 1;
    default:
        // Past the base form's own command table, as this editor replaces it.
        return CMyDialog::OnCommandId(code, id);
    }
}

void CRZPSSPurchaseOrderDlg::PrintOrder(const char* printType)
{
    if (m_editNew || !IsPositiveIntString(m_record.GetValue("id").str())) {
        (void)ShowWarning("该采购订单还没有保存，请先保存后再打印!");
        return;
    }
    PrintPreview(printType, CString());
}

void CRZPSSPurchaseOrderDlg::OnQueryData(CAPPParamItem* reply)
{
    const std::string tag = reply != nullptr ? reply->GetChildValue("tag") : std::string();
    if (tag == "search_wms_location") {
        FillLocationDropDown(reply);
        return;
    }
    if (tag == "search_wms_goods") {
        const std::string code = reply->GetChildValue("code");
        if (code != "0") {
            CString text("查询信息失败，");
            text += GetErrorText(std::atoi(code.c_str()));
            ShowBusyText(text.str().c_str(), 0);
        }
        return;
    }
    CRZBaseDlg::OnQueryData(reply);
    UpdateButtons();
}
