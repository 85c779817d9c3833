// The warehouse bills page: query bar, toolbar by right, the creation of a bill and the bill
// dialog of a row.

#include "Tavo/finance/wmsbills/RZWMSBillMgSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include "Tavo/finance/wmsbills/RZWMSBillListDlg.h"
#include "Tavo/finance/wmsbills/SelectWMSBillTypeDlg.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <vector>

namespace
{

constexpr const char* kBillPageLayout = "ui_table_wms_bill";
constexpr int kBillButtonGap = 6;
// 导出EXCEL, EXCEL导入 and 模版管理, placed from the list's right end.
constexpr int kBillExcelButtons[] = {kCmdExportWorkbook, kCmdImportWorkbook, kCmdImportTemplates};

const ToolButtonDef kBillTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "wms_bill_new"},
    {.id = kCmdInvalidate, .caption = "作废", .right = "wms_bill_invalid"},
    {.id = kCmdDelete, .caption = "删除", .right = "wms_bill_delete"},
    {.id = kCmdVerify, .caption = "审核", .right = "wms_bill_verify"},
    {.id = kCmdUnverify, .caption = "取消审核", .right = "wms_bill_unverify"},
    {.id = kCmdDone, .caption = "已对", .right = "wms_bill_done"},
    {.id = kCmdUndone, .caption = "取消已对", .right = "wms_bill_undone"},
    {.id = kCmdSubmitForApproval, .caption = "提交审批", .right = "wms_bill_submit"},
    {.id = kCmdCancelSubmission, .caption = "取消提交", .right = "wms_bill_unsubmit"},
    {.id = kCmdWriteOff, .caption = "核销", .right = "wms_bill_verification_new"},
    {.id = kCmdClose, .caption = "结清", .right = "wms_bill_close"},
    {.id = kCmdUnclose, .caption = "取消结清", .right = "wms_bill_unclose"},
    {.id = kCmdApprovalSettings, .caption = "审批设置", .right = "approve_auth_set"},
};

const ApiPathDef kBillPaths[] = {
    {kPathMainQuery, "/api/queryWMSBill"},    {kPathInsert, "/api/insertWMSBill"},
    {kPathInvalidate, "/api/invalidWMSBill"}, {kPathDelete, "/api/deleteWMSBill"},
    {kPathVerify, "/api/verifyWMSBill"},      {kPathUnverify, "/api/unverifyWMSBill"},
    {kPathDone, "/api/doneWMSBill"},          {kPathUndone, "/api/undoneWMSBill"},
    {kPathSubmit, "/api/submitWMSBill"},      {kPathUnsubmit, "/api/unsubmitWMSBill"},
};

const char* const kBillEvents[] = {"wms_bill"};

// A customer's own account sees only its own bills.
constexpr QueryFieldDef kBillFields[] = {
    {.name = "customer_name",
     .kind = "combo",
     .lookupShown = "name",
     .captionMore = true,
     .notForCustomers = true},
    {.name = "bill_type", .kind = "combo"},
};

// The query row on the palette's face, the list 13 px under it below a caption row of 28.
constexpr CaptionBandForm kBillBand{32, 13, 28, false, true, 22};

// Check boxes in the sequence cells, the totals bar and the filter row, as the other statement
// lists have them; the list shows no caption, the toolbar stands at its left.
const ListPageDef kBillPage{
    .table = "WMS_BILL",
    .mainList = CRZWMSBillMgSubDlg::kMainList,
    .uiTable = kBillPageLayout,
    .caption = "仓储账单列表:",
    .stateField = "statement_state",
    .paths = kBillPaths,
    .events = kBillEvents,
    .tools = kBillTools,
    .queryFields = kBillFields,
    .bar = {.captionWidth = 80},
    .flatGrid = false,
    .dateCaption = "起始日期从",
    .captionRow = {.captionless = true, .excelOnRow = true},
    .paletteGridLines = false,
    .band = &kBillBand,
    .listFlags = kFmtNumeric | kFmtFramed | kFmtListFilterRow,
    .lookups = {.customers = true},
    .ownToolRow = true,
};

} // namespace

CRZWMSBillMgSubDlg::CRZWMSBillMgSubDlg(CWnd* pParentWnd)
    : CRZFinanceOrderStatementSubDlg(pParentWnd, kBillPage)
{
    m_closeRights[0] = "wms_bill_close";
    m_closeRights[1] = "wms_bill_unclose";
}

CRZWMSBillMgSubDlg::~CRZWMSBillMgSubDlg() = default;

void CRZWMSBillMgSubDlg::OnLayout()
{
    CRZFinanceOrderStatementSubDlg::OnLayout();
    // After the Excel buttons: the toolbar ends short of them.
    AddToolbarButtons();
}

void CRZWMSBillMgSubDlg::AddToolbarButtons()
{
    const CControlItem* list = FindItem(m_mainListName);
    if (list == nullptr)
        return;
    int w = 60;
    int h = 22;
    MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    w = std::max(w, 60);
    h = std::max(h, 22);
    int x = list->value_rc.left + 10;
    // Centred in the caption row over the list.
    const int top = list->value_rc.top - kBillBand.bandHeight + (kBillBand.bandHeight - h) / 2;
    std::vector<const ToolButtonDef*> shown;
    for (const ToolButtonDef& tool : kBillTools) {
        if (ToolShown(tool))
            shown.push_back(&tool);
    }
    // The row stops short of the Excel buttons at the list's right end; where the buttons at
    // their usual width would run under them, they narrow alike, each no narrower than its
    // caption.
    int right = list->value_rc.right;
    for (const int id : kBillExcelButtons) {
        if (const CControlItem* excel = FindItemById(id); excel != nullptr && excel->name_rc.left > x)
            right = std::min(right, static_cast<int>(excel->name_rc.left) - kBillButtonGap);
    }
    const int count = static_cast<int>(shown.size());
    if (count > 0 && x + count * (w + kBillButtonGap) - kBillButtonGap > right)
        w = std::max(1, (right - x + kBillButtonGap) / count - kBillButtonGap);
    for (const ToolButtonDef* button : shown) {
        // Its caption and a margin of 4 on each side, as the Excel buttons keep theirs.
        CSize caption;
        MeasureText(button->caption, caption);
        const int width = std::max(w, static_cast<int>(caption.cx) + 8);
        CControlItem* item = FindItemById(button->id);
        if (item == nullptr)
            item = AddButtonItem("small_button", button->caption, button->id, x, top, width, h);
        item->name_rc.SetRect(x, top, x + width, top + h);
        item->value_rc = item->name_rc;
        MakeItemWindow(item);
        if (item->window != nullptr)
            item->window->MoveWindow(x, top, width, h);
        x += width + kBillButtonGap;
    }
}

int CRZWMSBillMgSubDlg::OnCommandId(int code, int id)
{
    // A command reaches here from its button, the row menu or a post: the right is checked
    // again, so that nothing is sent for an action the user does not hold.
    if (ToolRefused(kBillTools, id))
        return 1;
    return CRZFinanceOrderStatementSubDlg::OnCommandId(code, id);
}

void CRZWMSBillMgSubDlg::OpenStatementEditor(int mode)
{
    if (mode == 1)
        CreateBill();
    else
        OpenCurrentBill();
}

void CRZWMSBillMgSubDlg::OpenCurrentBill()
{
    const CRZTable* row = GetCurrentRecord(FindItem(kMainList));
    if (row == nullptr)
        return;
    CRZWMSBillListDlg bill(this);
    const CSize size = FitSizeToScreen(1400, 760);
    bill.SetDialogSize(size.cx, size.cy);
    bill.m_record.SetValue("bill_type", row->GetValue("bill_type"));
    bill.m_record.SetValue("id", row->GetValue("id"));
    (void)bill.DoModal();
    if (bill.GetSafeHwnd())
        bill.DestroyWindow();
}

void CRZWMSBillMgSubDlg::CreateBill()
{
    if (!HasPermission("wms_bill_new"))
        return;
    DialogOpenArgs picker = SizedOpenArgs(this, 700, 520);
    CRZTable customer;
    if (OpenDialogModal("CWarehouseSelectCustomDlg", picker, &customer) != IDOK)
        return;
    const CString customerId = customer.GetValue("id");
    if (customerId.IsEmpty()) {
        (void)ShowWarning("客户信息选择错误，请选择正确的客户！");
        return;
    }
    CSelectWMSBillTypeDlg form(this);
    form.SetDialogSize(400, 450);
    form.m_record.SetValue("customer_name", customer.GetValue("name"));
    const INT_PTR answer = form.DoModal();
    if (form.GetSafeHwnd())
        form.DestroyWindow();
    if (answer != IDOK)
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddArray("items")->AddObject("item");
    item->AddChild("customer_id", customerId.str());
    item->AddChild("customer_name", customer.GetValue("name").str());
    for (const char* field : {"begin_date", "end_date", "bill_type", "warehouse_name"})
        item->AddChild(field, form.m_record.GetValue(field).str());
    const CString rateId = form.m_record.GetValue("wms_rate_id");
    if (IsPositiveIntString(rateId.str()))
        item->AddChild("wms_rate_id", rateId.str());
    item->AddChild("remark", form.m_record.GetValue("remark").str());
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    PostSave(m_apiPaths[kPathInsert], kMainList, &params, 0);
}

template <>
const PageRegistration kPageRegistration<CRZWMSBillMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 159,
                                       .keys = "wms_bill_mg",
                                       .title = "仓储账单",
                                       .className = "CRZWMSBillMgSubDlg",
                                       .tile = {.icon = 359, .iconColor = kPaletteDodgerBlue2Tile}};
    RegisterPage<CRZWMSBillMgSubDlg>(kRow);
}};
