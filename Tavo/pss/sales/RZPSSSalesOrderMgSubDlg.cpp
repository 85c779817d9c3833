#include "Tavo/pss/sales/RZPSSSalesOrderMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/pss/common/PssOrderList.h"
#include "Tavo/pss/common/PssOrderState.h"
#include "Tavo/pss/common/PssPageParts.h"
#include "Tavo/pss/sales/SalesOrderRules.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/CodePage.h"
#include "src/ParamItem.h"

#include <iterator>

namespace
{

constexpr int kSoListLeft = 4;
constexpr int kSoListTop = 45 + 28;
constexpr const char* kSoListLayout = "ui_pss_s_order";

constexpr const char* kSoListColumns[] = {
    "making_time", "out_time", "order_number", "o_type", "warehouse_name",
    "pss_state",   "total_fee", "remark",      "created_time",
};

const PssToolButton kSoListButtons[] = {
    {kCmdNew, "新建", "pss_s_order_new", 0, false},
    {kCmdInvalidateEntry, "作废", "pss_s_order_invalid", 0, false},
    {kCmdDelete, "删除", "pss_s_order_delete", 0, false},
    {kCmdSubmit, "申请审批", "pss_s_order_submit", 8, false},
    {CRZPSSSalesOrderMgSubDlg::kUnsubmit, "取消申请", "pss_s_order_unsubmit", 0, false},
    {kCmdApprove, "审批", "pss_s_order_approve", 0, false},
    {CRZPSSSalesOrderMgSubDlg::kUnapprove, "取消审批", "pss_s_order_unapprove", 0, false},
    {kCmdStockOut, "出库", "pss_s_order_out", 0, false},
    {kCmdCancelStockOut, "取消出库", "pss_s_order_unout", 0, false},
    {kCmdVerify, "审核", "pss_s_order_verify", 0, false},
    {kCmdUnverify, "取消审核", "pss_s_order_unverify", 0, true},
    {kCmdUploadPictures, "上传照片", "wms_io_pic", 8, false},
};

struct SoApprovalStep {
    int command;
    const char* state;
    const char* path;
    const char* word;
};
constexpr SoApprovalStep kSoApprovalSteps[] = {
    {kCmdSubmit, "1", "/api/submitPSSSOrder", "申请审批"},
    {CRZPSSSalesOrderMgSubDlg::kUnsubmit, "2", "/api/unsubmitPSSSOrder", "取消申请"},
    {kCmdApprove, "2", "/api/approvePSSSOrder", "批准"},
    {CRZPSSSalesOrderMgSubDlg::kUnapprove, "3", "/api/unapprovePSSSOrder", "取消批准"},
};

} // namespace

CRZPSSSalesOrderMgSubDlg::CRZPSSSalesOrderMgSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd)
{
    m_tableName = "PSS_S_ORDER";
    m_mainListName = kList;
    m_stateField = "pss_state";
    m_keyColumn = "order_number";
    // The service keeps these orders among the warehouse orders; their photos go with them.
    m_attachmentType = "wms_order";
    m_profileSection = "/pss_s_order_mg";
    m_apiPaths[kPathMainQuery] = "/api/queryPSSSOrder";
    m_apiPaths[kPathUpdate] = "/api/updatePSSSOrder";
    m_apiPaths[kPathInvalidate] = "/api/invalidPSSSOrder";
    m_apiPaths[kPathDelete] = "/api/deletePSSSOrder";
    m_apiPaths[kPathVerify] = "/api/verifyPSSSOrder";
    m_apiPaths[kPathUnverify] = "/api/unverifyPSSSOrder";
    m_buttonMargin[0] = kSoListLeft;
    m_buttonMargin[1] = 0;
}

std::unique_ptr<CMyDialog> CRZPSSSalesOrderMgSubDlg::MakeForOpener(const DialogOpenArgs& args)
{
    return std::make_unique<CRZPSSSalesOrderMgSubDlg>(args.owner);
}

BOOL CRZPSSSalesOrderMgSubDlg::OnInitDialog()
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

void CRZPSSSalesOrderMgSubDlg::BuildListColumns(CControlItem* list)
{
    const UITableDef* layout = theTableContainer.FindUITable(kSoListLayout);
    if (list == nullptr || layout == nullptr)
        return;
    for (const char* column : kSoListColumns) {
        if (layout->FindColumn(column) != nullptr)
            (void)AddTableItem(list, layout, column);
    }
}

void CRZPSSSalesOrderMgSubDlg::OnLayout()
{
    const PssBarUnits units = MeasurePssBar(*this, 80);
    CControlItem* bar = PssQueryBar(*this);
    if (bar->FindItemSz("order_type") == nullptr) {
        // A condition the list always sends; the item has no window.
        CControlItem* kind = bar->AddItem("order_type", "", "in", "string", "", 16);
        kind->value = "in";
        kind->default_value = "in";
    }
    const int rowHeight = kPssBarHeight - 8;
    int x = kSoListLeft + AddDateRange(bar, "制单日期从:", units.caption, units.value, kSoListLeft,
                                       kPssBarTop + 4, rowHeight, false);
    (void)PlacePssBarItem(*this, *bar, "order_number", "单号:", "edit", 16, x, kPssBarTop, units.caption / 2,
                          units.value);
    const bool made = bar->FindItemSz("supplier_name") == nullptr;
    CControlItem* supplier = PlacePssBarItem(*this, *bar, "supplier_name", "供应商:", "combo", 64, x,
                                             kPssBarTop, units.caption - 20, units.value / 2 + units.value);
    if (supplier != nullptr && made) {
        supplier->table_code_item_name = "id";
        supplier->table_descr_item_name = "name";
        supplier->fmt |= kFmtComboEmptyEntry;
        (void)supplier->AddItem("", "", "", "", "", 0);
    }
    CControlItem* state = bar->FindItemSz("pss_state");
    if (state == nullptr) {
        state = bar->AddItem("pss_state", "状态:", "", "string", "combo", 64);
        state->namealign = kAlignRight;
        state->fmt |= 0x203;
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

    CControlItem* list = PlacePssList(*this, kList, "订单列表:", kSoListLayout, kSoListLeft, kSoListTop,
                                      0x20 | 0x100 | 0x10 | 0x20000000);
    AddLayoutButtons(list, true);
    AddExcelButtons(list, 1, kSoListTop, 0, 1402, 1933, 0, GetSafeHwnd() != nullptr);
    AddToolButtons(list);
    CRZMainClientSubDlg::OnLayout();
}

void CRZPSSSalesOrderMgSubDlg::AddToolButtons(CControlItem* list)
{
    if (list == nullptr)
        return;
    (void)PlacePssToolButtons(*this, list->name_rc.right + 10, kSoListTop - kPssCaptionRow, kSoListButtons,
                              std::size(kSoListButtons));
}

int CRZPSSSalesOrderMgSubDlg::OnCommandId(int code, int id)
{
    for (const SoApprovalStep& step : kSoApprovalSteps) {
        if (step.command == id) {
            RunBatchAction(step.state, step.path, step.word);
            return 1;
        }
    }
    switch (id) {
    case kCmdNew:
        OpenPssOrderDlg(1, "sales");
        return 1;
    case kCmdView:
        OpenPssOrderDlg(3, "sales");
        return 1;
    case kCmdStockOut:
        PostStockOut(false);
        return 1;
    case kCmdCancelStockOut:
        PostStockOut(true);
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

void CRZPSSSalesOrderMgSubDlg::OnListActivate(int /*code*/, int /*id*/)
{
    OpenPssOrderDlg(3, "sales");
}

void CRZPSSSalesOrderMgSubDlg::OnModify(int /*code*/, int /*id*/)
{
    OpenPssOrderDlg(2, "sales");
}

void CRZPSSSalesOrderMgSubDlg::PostStockOut(bool reverse)
{
    static const PssStockMove move = {"的出库单做【出库】操作吗？", "的出库单做【取消出库】操作吗？",
                                      "/api/outPSSSOrder", "/api/unoutPSSSOrder"};
    PostPssStockMove(*this, kList, move, reverse);
}

void CRZPSSSalesOrderMgSubDlg::UpdateButtons()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kList));
    const SalesListButtons b =
        SalesListButtonStates(row != nullptr ? pss_state::EffectiveState(*row) : CString());
    const PssButtonState states[] = {
        {kCmdInvalidateEntry, b.invalidate},
        {kCmdDelete, b.remove},
        {kCmdSubmit, b.submit},
        {kUnsubmit, b.unsubmit},
        {kCmdApprove, b.approve},
        {kUnapprove, b.unapprove},
        {kCmdStockOut, b.stockOut},
        {kCmdCancelStockOut, b.unstockOut},
        {kCmdVerify, b.verify},
        {kCmdUnverify, b.unverify},
        {kCmdUploadPictures, row != nullptr},
    };
    EnablePssButtons(*this, states, std::size(states));
}
