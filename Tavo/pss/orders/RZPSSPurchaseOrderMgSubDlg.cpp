#include "Tavo/pss/orders/RZPSSPurchaseOrderMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/lists/ActingRows.h"
#include "Tavo/pss/common/PssOrderList.h"
#include "Tavo/pss/common/PssOrderState.h"
#include "Tavo/pss/common/PssPageParts.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/CodePage.h"
#include "src/ParamItem.h"

#include <iterator>

namespace
{

constexpr int kPoListLeft = 4;
constexpr int kPoListTop = 45 + 28;
constexpr const char* kPoListLayout = "ui_pss_p_order";

constexpr const char* kPoListColumns[] = {
    "making_time",   "in_time",          "order_number",   "i_type",    "warehouse_name", "pss_state",
    "supplier_name", "supplier_contact", "supplier_phone", "total_fee", "remark",         "created_time",
};

const PssToolButton kPoListButtons[] = {
    {kCmdNew, "新建", "pss_p_order_new", 0, false},
    {kCmdInvalidateEntry, "作废", "pss_p_order_invalid", 0, false},
    {kCmdDelete, "删除", "pss_p_order_delete", 0, false},
    {kCmdSubmit, "申请审批", "pss_p_order_submit", 8, false},
    {CRZPSSPurchaseOrderMgSubDlg::kUnsubmit, "取消申请", "pss_p_order_unsubmit", 0, false},
    {kCmdApprove, "审批", "pss_p_order_approve", 0, false},
    {CRZPSSPurchaseOrderMgSubDlg::kUnapprove, "取消审批", "pss_p_order_unapprove", 0, false},
    {kCmdStockIn, "入库", "pss_p_order_in", 0, false},
    {kCmdCancelStockIn, "取消入库", "pss_p_order_unin", 0, false},
    {kCmdVerify, "审核", "pss_p_order_verify", 0, false},
    {kCmdUnverify, "取消审核", "pss_p_order_unverify", 0, true},
    {kCmdUploadPictures, "上传照片", "wms_io_pic", 8, false},
};

struct PoApprovalStep {
    int command;
    const char* state;
    const char* path;
    const char* word;
};
constexpr PoApprovalStep kPoApprovalSteps[] = {
    {kCmdSubmit, "1", "/api/submitPSSPOrder", "申请审批"},
    {CRZPSSPurchaseOrderMgSubDlg::kUnsubmit, "2", "/api/unsubmitPSSPOrder", "取消申请"},
    {kCmdApprove, "2", "/api/approvePSSPOrder", "批准"},
    {CRZPSSPurchaseOrderMgSubDlg::kUnapprove, "3", "/api/unapprovePSSPOrder", "取消批准"},
};

} // namespace

PurchaseListButtons PurchaseListButtonStates(const CString& s)
{
    PurchaseListButtons b;
    if (s.IsEmpty())
        return b;
    if (s == "invalid") {
        b.remove = true;
        return b;
    }
    if (s == "verified") {
        b.unverify = true;
        return b;
    }
    b.invalidate = s == "1" || s == "2" || s == "6";
    b.submit = s == "1";
    b.unsubmit = s == "2";
    b.approve = s == "2";
    b.unapprove = s == "3";
    b.stockIn = s == "3" || s == "6";
    b.unstockIn = s == "4" || s == "7";
    b.verify = s != "1";
    return b;
}

CRZPSSPurchaseOrderMgSubDlg::CRZPSSPurchaseOrderMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "PSS_P_ORDER";
    m_mainListName = kList;
    m_stateField = "pss_state";
    m_keyColumn = "order_number";
    // The service keeps these orders among the warehouse orders; their photos go with them.
    m_attachmentType = "wms_order";
    m_profileSection = "/pss_p_order_mg";
    m_apiPaths[kPathMainQuery] = "/api/queryPSSPOrder";
    m_apiPaths[kPathUpdate] = "/api/updatePSSPOrder";
    m_apiPaths[kPathInvalidate] = "/api/invalidPSSPOrder";
    m_apiPaths[kPathDelete] = "/api/deletePSSPOrder";
    m_apiPaths[kPathVerify] = "/api/verifyPSSPOrder";
    m_apiPaths[kPathUnverify] = "/api/unverifyPSSPOrder";
    m_buttonMargin[0] = kPoListLeft;
    m_buttonMargin[1] = 0;
}

std::unique_ptr<CMyDialog> CRZPSSPurchaseOrderMgSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return std::make_unique<CRZPSSPurchaseOrderMgSubDlg>(args.owner);
}

BOOL CRZPSSPurchaseOrderMgSubDlg::OnInitDialog()
{
    CRZMainClientSubDlg::OnInitDialog();
    if (CMyListCtrl* grid = GetMainListControl()) {
        grid->m_flat = 1;
        grid->SetEditable(false);
        grid->Redraw();
    }
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZPSSPurchaseOrderMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kPoListLayout);
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* column : kPoListColumns) {
        if (layout->FindColumn(column) != nullptr)
            (void)AddTableItem(list, layout, column);
    }
}

void CRZPSSPurchaseOrderMgSubDlg::OnLayout()
{
    const PssBarUnits units = MeasurePssBar(*this, 80);
    CControlItem* bar = PssQueryBar(*this);
    if (bar->FindItemSz("order_type") == nullptr) {
        // Always "in": the purchase orders are the stock-in notes; the item has no window.
        CControlItem* kind = bar->AddItem("order_type", "", "in", "string", "", 16);
        kind->value = "in";
        kind->default_value = "in";
    }
    const int rowHeight = kPssBarHeight - 8;
    int x = kPoListLeft + AddDateRange(bar, "制单日期从:", units.caption, units.value, kPoListLeft,
                                       kPssBarTop + 4, rowHeight, false);
    (void)PlacePssBarItem(*this, *bar, "order_number", "单号:", "edit", 16, x, kPssBarTop, units.caption / 2,
                          units.value);
    const bool made = bar->FindItemSz("supplier_name") == nullptr;
    CControlItem* supplier = PlacePssBarItem(*this, *bar, "supplier_name", "供应商:", "combo", 64, x,
                                             kPssBarTop, units.caption - 20, units.value / 2 + units.value);
    if (supplier != nullptr && made) {
        supplier->table_code_item_name = "id";
        supplier->table_descr_item_name = "name";
        (void)supplier->AddItem("", "", "", "", "", 0);
    }
    CControlItem* state = bar->FindItemSz("pss_state");
    if (state == nullptr) {
        state = bar->AddItem("pss_state", "状态:", "", "string", "combo", 64);
        state->namealign = kAlignRight;
        state->fmt |= kFmtCoded;
        state->table_name = "RZ_CONSTANT";
        state->table_code_item_name = "code";
        state->table_descr_item_name = "descr";
        state->table_type_item_name = "type";
        state->table_type_item_value = "order_state";
        (void)state->AddItem("", "全部", "", "", "", 0);
    }
    (void)PlacePssBarItem(*this, *bar, "pss_state", "状态:", "combo", 64, x, kPssBarTop, units.caption / 2,
                          units.value - 20);
    MakePssBarWindows(*this, *bar);
    AddQueryButtons(x + 8, kPssBarTop, kPssBarHeight);

    CControlItem* list = PlacePssList(*this, kList, "订单列表:", kPoListLayout, kPoListLeft, kPoListTop,
                                      0x20 | 0x100 | 0x10 | 0x20000000);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, kPoListTop, 0, 1402, 1402, 0, GetSafeHwnd() != nullptr);
    AddActionButtons(list);
    CRZMainClientSubDlg::OnLayout();
}

void CRZPSSPurchaseOrderMgSubDlg::AddActionButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    (void)PlacePssToolButtons(*this, list->name_rc.right + 10, kPoListTop - kPssCaptionRow, kPoListButtons,
                              std::size(kPoListButtons));
}

int CRZPSSPurchaseOrderMgSubDlg::OnCommandId(int code, int id)
{
    for (const PoApprovalStep& step : kPoApprovalSteps) {
        if (step.command == id) {
            RunBatchAction(step.state, step.path, step.word);
            return 1;
        }
    }
    switch (id) {
    case kCmdNew:
        OpenPssOrderDlg(1, "purchase");
        return 1;
    case kCmdView:
        OpenPssOrderDlg(3, "purchase");
        return 1;
    case kCmdStockIn:
        PostStockIn(false);
        return 1;
    case kCmdCancelStockIn:
        PostStockIn(true);
        return 1;
    case kCmdChangeStockInTime:
    case kCmdAdd:
        return 1;
    case kCmdVerify: {
        CString text;
        VerifySelected(text);
        return 1;
    }
    case kCmdUnverify:
        UnverifySelected();
        return 1;
    case kCmdInvalidateEntry:
        InvalidateCurrent(code, id);
        return 1;
    case kCmdDelete:
        DeleteRecord(code, id);
        return 1;
    case kCmdUploadPictures:
        UploadPhotos(code, id);
        return 1;
    default:
        return CRZMainClientSubDlg::OnCommandId(code, id);
    }
}

void CRZPSSPurchaseOrderMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenPssOrderDlg(3, "purchase");
}

void CRZPSSPurchaseOrderMgSubDlg::OnModify(int /*code*/, int /*id*/)
{
    OpenPssOrderDlg(2, "purchase");
}

void CRZPSSPurchaseOrderMgSubDlg::PostStockIn(bool reverse)
{
    static const PssStockMove move = {"的入库单做【入库】操作吗？", "的入库单做【取消入库】操作吗？",
                                      "/api/inPSSPOrder", "/api/uninPSSPOrder"};
    PostPssStockMove(*this, kList, move, reverse);
}

void CRZPSSPurchaseOrderMgSubDlg::UpdateButtons()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    const PurchaseListButtons b =
        PurchaseListButtonStates(row != nullptr ? pss_state::EffectiveState(*row) : CString());
    const PssButtonState states[] = {
        {kCmdInvalidateEntry, b.invalidate},
        {kCmdDelete, b.remove},
        {kCmdSubmit, b.submit},
        {kUnsubmit, b.unsubmit},
        {kCmdApprove, b.approve},
        {kUnapprove, b.unapprove},
        {kCmdStockIn, b.stockIn},
        {kCmdCancelStockIn, b.unstockIn},
        {kCmdVerify, b.verify},
        {kCmdUnverify, b.unverify},
        {kCmdUploadPictures, row != nullptr},
    };
    EnablePssButtons(*this, states, std::size(states));
}
