#include "Tavo/pss/sales/RZPSSSalesOrderDlg.h"

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/dialog/ActingRows.h"
#include "Tavo/pss/common/PssOrderEditor.h"
#include "Tavo/pss/common/PssOrderState.h"
#include "Tavo/pss/sales/SalesOrderRules.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "platform/base/CodePage.h"
#include "platform/system/SysTime.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <cstdio>
#include <cstdlib>

namespace
{

const PssOrderEditorTable kSalesOrderEditor = {
    "销售订单",
    CRZPSSSalesOrderDlg::kTable,
    CRZPSSSalesOrderDlg::kGoodsList,
    "pss_s_order",
    "/api/queryPSSSOrder",
    "/api/insertPSSSOrder",
    "/api/updatePSSSOrder",
    "/api/deletePSSSOrderGoodsList",
};

} // namespace

CRZPSSSalesOrderDlg::CRZPSSSalesOrderDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpPssOrderEditor(*this, kSalesOrderEditor);
}

CRZPSSSalesOrderDlg::~CRZPSSSalesOrderDlg() = default;

std::unique_ptr<CMyDialog> CRZPSSSalesOrderDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return MakePssOrderEditor<CRZPSSSalesOrderDlg>(args);
}

void CRZPSSSalesOrderDlg::ApplyNewOrderDefaults()
{
    ApplyPssNewOrderDefaults(*this, "p_out_time", "o_type");
}

BOOL CRZPSSSalesOrderDlg::OnInitDialog()
{
    if (m_editNew)
        ApplyNewOrderDefaults();
    else
        PreparePssOrderStamps(*this);
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    StartPssOrderEditor(*this, "receiver");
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
        {kCmdPrintGoodsLabels, b.goodsLabels},
        {kCmdPrintPalletLabels, b.palletLabels},
        {kCmdCopyNew, b.copyLine},
        {kCmdDeleteRow, b.deleteLine},
        {kCmdAdd, b.addLine},
        {kCmdModify, b.modify},
        {kCmdSave, b.save},
        {kCmdStockOut, b.stockOut},
    };
    for (const auto& state : states) {
        if (FindItemById(state.id) != nullptr)
            EnableItemById(state.id, state.on ? TRUE : FALSE);
    }
}

int CRZPSSSalesOrderDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdPrintGoodsLabels:
    case kCmdPrintPalletLabels:
        PrintWmsLabels(id);
        return 1;
    case kCmdPrintDeliveryNote:
        PrintOrder("pss_delivery_order");
        return 1;
    case kCmdPrint:
        PrintOrder("pss_s_order");
        return 1;
    case kCmdDeleteRow:
        DeleteGoodsLine();
        return 1;
    case kCmdStockOut:
        StockOut();
        return 1;
    case kCmdCopyNew:
        CopyGoodsLine();
        return 1;
    case kCmdAdd:
        AddGoodsFromStock();
        return 1;
    case kCmdExit:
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
