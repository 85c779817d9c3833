#include "Tavo/tms/services/ReceiptSignedDlg.h"

#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <string>

namespace
{

constexpr const char* kReceiptForm = "RZ_SHIPPING_ORDER";
constexpr const char* kSignedFieldsTable = "ui_table_rz_shipping_order";
constexpr int kSignedRowHeight = 30;

// What each step asks under which column of the waybill table; a null count caption takes the
// column's own.
struct SignedStep {
    int step;
    const char* title;
    const char* dateColumn;
    const char* dateCaption;
    const char* countColumn;
    const char* countCaption;
    const char* remarkColumn;
    bool signer;
};

constexpr SignedStep kSignedSteps[] = {
    {1, "回单签收", "receipt_signed_date", "签收日期:", "number_of_signed",
     "签收份数:", "receipt_signed_remark", true},
    {2, "回单收回", "receipt_recved_date", "收回日期:", "number_of_recved",
     "收回份数:", "receipt_recved_remark", false},
    {3, "回单返厂", "receipt_returned_date", "返厂日期:", "number_of_returned", nullptr,
     "receipt_returned_remark", false},
    {4, "回单发出", "receipt_sent_date", "发出日期:", "number_of_sent", "发出份数:", "receipt_sent_remark",
     false},
    {5, "回单签发", "receipt_signed_date", "签发日期:", "number_of_signed",
     "签发份数:", "receipt_signed_remark", true},
    {7, "回单交回", "receipt_handed_date", "交回日期:", "number_of_handed",
     "交回份数:", "receipt_handed_remark", false},
};

const SignedStep* StepOf(int step)
{
    for (const SignedStep& entry : kSignedSteps)
        if (entry.step == step)
            return &entry;
    return nullptr;
}

constexpr const char* kPaymentAmounts[] = {"n_receipt_pay", "n_collection_fee", "n_collect_freight"};
constexpr const char* kRecordResults[] = {
    "receipt_signer",           "receipt_signer_idnumber",  "op_date",
    "receipt_remark",           "receipt_number",           "n_receipt_pay",
    "n_collection_fee",         "n_collect_freight",        "is_receipt_pay_closed",
    "is_collection_fee_closed", "is_collect_freight_closed"};

} // namespace

CReceiptSignedDlg::CReceiptSignedDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = kReceiptForm;
    m_buttonMargin[0] = 10;
    m_buttonMargin[1] = 10;
    m_buttonMargin[3] = 50;
    m_editModify = 1;
}

void CReceiptSignedDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 600);
    const int q = (width - 40) / 4;
    const int k = q - q / 4 - 20;
    const int v = q + q / 4 + 20;
    const UITableDef* table = theTableContainer.FindUITable(kSignedFieldsTable);
    const SignedStep* step = StepOf(m_step);
    if (step != nullptr)
        m_captionText = step->title;

    CControlItem* form = NewFormItem(kReceiptForm, "container");
    AddItem(form);

    // A field looked up as a column, then renamed; the caption given replaces the column's.
    const auto field = [&](const char* column, const char* name, const char* kind, const char* caption, int x,
                           int y, int valueWidth) {
        auto* item = new CControlItem;
        item->name = column;
        (void)ApplyColumnDef(item, table, kind, x, y, k, valueWidth, kSignedRowHeight, true);
        item->name = name;
        item->type = kind;
        if (caption != nullptr)
            item->displayname = caption;
        if (!form->AddChild(item)) {
            delete item;
            return static_cast<CControlItem*>(nullptr);
        }
        return item;
    };
    const int left = 10;
    const int right = left + k + v;
    int y = 30;
    if (CControlItem* number = field("number", "number", "edit", "单号:", left, y, v))
        number->fmt |= kFmtReadOnly;
    if (CControlItem* descr = field("receipt_descr", "receipt_descr", "edit", "回单要求:", right, y, v))
        descr->fmt |= kFmtReadOnly;
    y += kSignedRowHeight;
    if (step != nullptr) {
        if (CControlItem* date =
                field(step->dateColumn, "op_date", "datetime", step->dateCaption, left, y, v)) {
            date->db_type = "string";
            date->value = date->default_value = FormatDateTimeOffset(0).c_str();
        }
        (void)field(step->countColumn, "number_of_op", "edit", step->countCaption, right, y, v);
        y += kSignedRowHeight;
        if (step->signer) {
            (void)field("receipt_signer", "receipt_signer", "edit", "签收人:", left, y, v);
            (void)field("receipt_signer_idnumber", "receipt_signer_idnumber", "edit", "身份证号:", right, y,
                        v);
            y += kSignedRowHeight;
        }
        (void)field(step->remarkColumn, "receipt_remark", "edit", "备注:", left, y, 2 * v + k);
        y += kSignedRowHeight;
    }
    if (CControlItem* number = field("receipt_number", "receipt_number", "edit", nullptr, left, y, v);
        number != nullptr && m_step != 1)
        number->fmt |= kFmtReadOnly;
    StyleFormItems(form);
    AddOkCancelButtons(true);
}

BOOL CReceiptSignedDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    // The step is known only now: the window took the constructor's caption.
    SetWindowText(m_captionText);
    for (const char* amount : kPaymentAmounts)
        m_record.SetValue(amount, "");
    for (const char* closed :
         {"is_receipt_pay_closed", "is_collection_fee_closed", "is_collect_freight_closed"})
        m_record.SetValue(closed, "0");
    if (CControlItem* form = FindItem(kReceiptForm))
        item_windows::SetValuesFromRecord(*form, &m_record);
    SetItemValue(kReceiptForm, "number_of_op", m_record.GetValue("number_of_receipt"));
    ResetItemStates();
    UpdateButtons();
    if (m_step == 2 && m_transferOrder != 0 && HasPermission("rz_transfer_order_verification_new")) {
        m_apiPaths[kPathMainQuery] = "/api/queryRZTransferOrder";
        ReloadRecord("fee|finance");
    }
    if (const CControlItem* count = FindItemIn(kReceiptForm, "number_of_op");
        count != nullptr && count->window != nullptr)
        count->window->SetFocus();
    return FALSE;
}

void CReceiptSignedDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    if (code != 0 || tag == nullptr || m_tableName != tag)
        return;
    const CString now = FormatDateTimeOffset(0).c_str();
    for (const char* amount : kPaymentAmounts)
        m_record.SetValue(amount, "");
    m_record.SetValue("op_date", now);
    SetItemValue(kReceiptForm, "op_date", now);
    for (const char* amount : kPaymentAmounts)
        SetItemValue(kReceiptForm, amount, "");
}

int CReceiptSignedDlg::OnCommandId(int code, int id)
{
    if (id == kCmdOk) {
        const auto value = [this](const char* name) {
            const CControlItem* item = FindItemIn(kReceiptForm, name);
            return item != nullptr ? item->GetValue() : CString();
        };
        m_count = value("number_of_op");
        m_signer = value("receipt_signer");
        m_signerIdNumber = value("receipt_signer_idnumber");
        m_opDate = value("op_date");
        m_remark = value("receipt_remark");
        for (const char* name : kRecordResults)
            m_record.SetValue(name, GetItemValue(kReceiptForm, name));
        // The list reads the step's texts from the record as well.
        m_record.SetValue("remark", m_remark);
        m_record.SetValue("number_of_op", m_count);
    }
    return CRZBaseDlg::OnCommandId(code, id);
}
