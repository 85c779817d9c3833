#include "Tavo/admin/approvals/RZApprovalInfoDlg.h"

#include "Tavo/admin/RecordEditorForm.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/InputNameDlg.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <iterator>

namespace
{

struct ApprovedDocument {
    const char* type;
    const char* dialog;
    int width;
    int height;
};

const ApprovedDocument kApprovedDocuments[] = {
    {"t_order", "CRZFinanceTOrderStatementDlg", 1200, 700},
    {"t_order_expense", "CRZFinanceTOrderExpenseStatementDlg", 1200, 700},
    {"expense", "CRZExpenseDlg", 1000, 700},
    {"wms_bill", "CRZWMSBillListDlg", 1200, 700},
};

// A date and time as wide as one can draw, and the room an edit keeps inside its frame.
constexpr const char* kWidestDateTime = "2088-08-28 08:08:08";
constexpr int kValueTextInset = 8;

// The request's fields shown, two to a row in this order, the remarks across both.
constexpr FormField kApprovalFields[] = {
    {.name = "approve_type"},
    {.name = "approve_state"},
    {.name = "op_name"},
    {.name = "submit_time"},
    {.name = "submit_remark", .span = 2},
    {.name = "my_state"},
    {.name = "username"},
    {.name = "approved_time"},
    {.name = "approve_remark", .span = 2},
};
constexpr int kApprovalCellsPerRow = 2;

} // namespace

CRZApprovalInfoDlg::CRZApprovalInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "审批申请信息";
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/queryApproveList";
    m_apiPaths[kPathInsert] = "/api/insertApproveList";
    m_apiPaths[kPathApprove] = "/api/approveApprove";
    m_apiPaths[kPathReject] = "/api/rejectApprove";
    m_buttonMargin[3] = 50;
}

bool CRZApprovalInfoDlg::IsApplication() const
{
    return m_editNew && !IsPositiveIntString(m_record.GetValue("id").str()) &&
           IsPositiveIntString(m_record.GetValue("order_id").str()) &&
           !m_record.GetValue("approve_type").IsEmpty();
}

void CRZApprovalInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    if (FindItem(kTable) != nullptr)
        return;
    m_application = IsApplication();
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_approve_list");
    auto* form = NewFormItem(kTable, "table");
    AddRecordIdKey(*form, m_record);
    for (const char* hidden : {"approve_type_code", "bill_id", "bill_type", "bill_value", "table_name"})
        (void)form->AddItem(hidden, "", "", "string", "", 0);
    if (m_application) {
        // What is applied for travels with the request; the service ties it to the document.
        if (CControlItem* order = form->AddItem("order_id", "", "", "id", "id", 0))
            order->value = m_record.GetValue("order_id");
        if (CControlItem* department = form->AddItem("department_id", "", "", "id", "id", 0))
            department->value = DialogEnvironment().GetCurrentDepartmentId();
    }
    const int width = RequestedWidthOr(*this, 600);
    const int cell = (width - 2 * 20) / 2;
    // Two to a row while a half row holds a date and time whole (the approvals page's 600 px);
    // narrower (a goods record's application at 400 px), one to a row across the form.
    CSize stamp;
    MeasureTextExact(kWidestDateTime, stamp);
    const bool oneToARow = cell - 80 < stamp.cx + kValueTextInset;
    int rows = 0;
    int flowRow = 0;
    int flowColumn = 0;
    for (const FormField& field : kApprovalFields) {
        // A field across the row starts a row of its own.
        if (flowColumn + field.span > kApprovalCellsPerRow) {
            ++flowRow;
            flowColumn = 0;
        }
        auto* item = new CControlItem;
        item->name = field.name;
        const int row = oneToARow ? rows : flowRow;
        const int column = oneToARow ? 0 : flowColumn;
        rows = row + 1;
        (void)ApplyColumnDef(item, table, field.kind, 20 + column * cell, m_buttonMargin[1] + 20 + row * 34,
                             80, field.span > 1 || oneToARow ? 2 * cell - 80 : cell - 80, 32, true);
        flowColumn += field.span;
        // The applicant writes the remark; everything else is the service's.
        const bool typed = m_application && item->name == "submit_remark";
        if (!typed)
            item->fmt |= kFmtReadOnly;
        if (m_application && item->name == "approve_type")
            item->value = m_record.GetValue("approve_type");
        if (!form->AddChild(item))
            delete item;
    }
    AddItem(form);
    StyleFormItems(form);
    if (m_application) {
        AddSaveExitButtons(true);
        return;
    }
    const int y = m_buttonMargin[1] + 20 + rows * 34 + 10;
    (void)AddButtonItem("small_button", "查看详情", kCmdView, 20, y, 80, 26);
    (void)AddButtonItem("small_button", "批准", kCmdApprove, 110, y, 70, 26);
    (void)AddButtonItem("small_button", "驳回", kCmdReject, 190, y, 70, 26);
}

BOOL CRZApprovalInfoDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* form = FindItem(kTable))
        item_windows::Enable(*form, FALSE);
    if (m_application) {
        if (CControlItem* remark = FindItemIn(kTable, "submit_remark"))
            item_windows::Enable(*remark, TRUE);
        UpdateButtons();
        return TRUE;
    }
    QueryRecord();
    UpdateButtons();
    return TRUE;
}

void CRZApprovalInfoDlg::QueryRecord()
{
    const CString id = m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    CAPPParamItem params;
    params.AddChild("id", id.str());
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)SendQuery(m_apiPaths[kPathMainQuery], kTable, &params, 0, 1, kFlagQuiet);
}

void CRZApprovalInfoDlg::UpdateButtons()
{
    if (m_application) {
        CRZBaseDlg::UpdateButtons();
        return;
    }
    // The request as a whole decides: the service refuses a user who is not its approver.
    const bool waiting = GetItemValue(kTable, "approve_state") == "1";
    EnableItemById(kCmdApprove, waiting ? TRUE : FALSE);
    EnableItemById(kCmdReject, waiting ? TRUE : FALSE);
    EnableItemById(kCmdView, IsPositiveIntString(GetItemValue(kTable, "bill_id").str()) ? TRUE : FALSE);
}

int CRZApprovalInfoDlg::OnCommandId(int code, int id)
{
    switch (id) {
    case kCmdView:
        OpenDocument();
        return 1;
    case kCmdApprove:
        Decide(18);
        return 1;
    case kCmdReject:
        Decide(20);
        return 1;
    default:
        return CRZBaseDlg::OnCommandId(code, id);
    }
}

void CRZApprovalInfoDlg::Decide(int pathIndex)
{
    const CString id = GetItemValue(kTable, "id");
    if (!IsPositiveIntString(id.str()))
        return;
    CInputNameDlg prompt(this);
    prompt.m_captionText = "审批意见";
    prompt.m_label = "审批意见";
    prompt.m_lengthLimit = 128;
    prompt.SetDialogSize(500, 320);
    if (prompt.DoModal() != 1)
        return;
    CAPPParamItem params;
    CAPPParamItem* item = params.AddChild("items", "")->AddObject("item");
    item->AddChild("id", id.str());
    if (!prompt.m_value.empty())
        item->AddChild("approve_remark", platform::GbkToUtf8String(prompt.m_value));
    item->AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    (void)PostSave(m_apiPaths[pathIndex], kTable, &params, 0);
}

void CRZApprovalInfoDlg::OpenDocument()
{
    const CString type = GetItemValue(kTable, "approve_type");
    const CString billId = GetItemValue(kTable, "bill_id");
    for (const ApprovedDocument& document : kApprovedDocuments) {
        if (type != document.type)
            continue;
        DialogOpenArgs args = FittedOpenArgs(*this, document.width, document.height);
        args.SetField("id", billId);
        if (type == "wms_bill")
            args.SetField("bill_type", GetItemValue(kTable, "bill_value"));
        (void)OpenDialogModal(document.dialog, args);
        return;
    }
}
