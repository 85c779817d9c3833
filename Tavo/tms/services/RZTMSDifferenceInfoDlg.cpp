#include "Tavo/tms/services/RZTMSDifferenceInfoDlg.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/FittedOpenArgs.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/dialog/SizedOpenArgs.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/RecordPaths.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

constexpr int kDifferenceCaption = 90;
constexpr int kDifferenceRow = 32;

// One row of the form: the left field, the right one (null: the left is wide).
struct DifferenceRow {
    const char* left;
    const char* leftKind;
    const char* right;
    const char* rightKind;
};

constexpr DifferenceRow kDifferenceRows[] = {
    {"accept_date", "date", "number", "edit"},
    {"entry_date", "date", "goods_barcode", "edit"},
    {"po_number", "edit", nullptr, nullptr},
    {"customer_name", "edit", nullptr, nullptr},
    {"goods_name", "edit", nullptr, nullptr},
    {"list_amount", "edit", "recved_amount", "edit"},
    {"diff_amount", "edit", "reject_amount", "edit"},
    {"reject_reason", "edit", nullptr, nullptr},
    {"returned_date", "edit", "second_entry_date", "edit"},
    {"second_entry_number", "edit", nullptr, nullptr},
    {"remark", "edit", nullptr, nullptr},
};

// Fields that start with today's date until a loaded record replaces it.
constexpr const char* kDifferenceDatedFields[] = {"accept_date", "entry_date", "returned_date",
                                                  "second_entry_date"};

} // namespace

CRZTMSDifferenceInfoDlg::CRZTMSDifferenceInfoDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "差异信息";
    m_tableName = kTable;
    TakeRecordPaths(*this, {.query = "/api/queryRZDifference",
                            .insert = "/api/insertRZDifference",
                            .update = "/api/updateRZDifference"});
    m_buttonMargin[3] = 50;
}

BOOL CRZTMSDifferenceInfoDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (!m_editNew && !m_editModify) {
        if (CControlItem* form = FindItem(m_tableName))
            item_windows::Enable(*form, FALSE);
    }
    ReloadRecord(CString());
    const CString waybillId = m_record.GetValue("shipping_order_id");
    if (!waybillId.IsEmpty()) {
        CAPPParamItem params;
        params.AddChild("department_id", m_record.GetValue("department_id").str());
        params.AddChild("id", waybillId.str());
        (void)SendQuery("/api/queryRZSOrder", m_tableName, &params, 0, 1, 0);
    }
    return TRUE;
}

void CRZTMSDifferenceInfoDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 500);
    const int margin = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    const int v = (width - 2 * margin - 10) / 2 - kDifferenceCaption;
    const int wide = 2 * v + kDifferenceCaption;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_difference");

    CControlItem* form = NewFormItem(m_tableName, "container");
    AddItem(form);
    (void)AddHiddenField(*form, "id", CString(), HiddenOnReset::Cleared);
    (void)AddHiddenField(*form, "department_id", m_record.GetValue("department_id"),
                         HiddenOnReset::KeepsValue);
    const auto field = [&](const char* name, const char* kind, int x, int y, int valueWidth) {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, table, kind, x, y, kDifferenceCaption, valueWidth, kDifferenceRow - 4,
                             true);
        if (!form->AddChild(item))
            delete item;
    };
    int y = m_buttonMargin[1] > 0 ? m_buttonMargin[1] : 10;
    const int rightX = margin + kDifferenceCaption + v + 10;
    for (const DifferenceRow& row : kDifferenceRows) {
        if (row.right != nullptr) {
            field(row.left, row.leftKind, margin, y, v);
            field(row.right, row.rightKind, rightX, y, v);
        } else if (std::string(row.left) == "po_number") {
            field(row.left, row.leftKind, margin, y, wide - 74);
            const int right = margin + kDifferenceCaption + wide;
            CControlItem* button =
                AddButtonItem("small_button", "更新单号", kCmdOrderNumbers, right - 70, y + 5, 70, 22);
            button->name = "add_po_number";
        } else {
            field(row.left, row.leftKind, margin, y, wide);
        }
        y += kDifferenceRow;
    }
    const CString today = FormatDateOffset(0);
    for (const char* name : kDifferenceDatedFields) {
        if (CControlItem* dated = form->FindItemSz(name)) {
            dated->value = today;
            dated->default_value = today;
        }
    }
    StyleFormItems(form);
    if (HasPermission("rz_difference_update"))
        AddEditExitButtons(true, false);
    else
        AddOkButton(true, false);
}

int CRZTMSDifferenceInfoDlg::OnCommandId(int code, int id)
{
    if (id == kCmdOrderNumbers) {
        EditOrderNumbers();
        return 1;
    }
    return CRZBaseDlg::OnCommandId(code, id);
}

void CRZTMSDifferenceInfoDlg::EditOrderNumbers()
{
    CControlItem* numbers = FindItemIn(m_tableName, "po_number");
    if (numbers == nullptr)
        return;
    DialogOpenArgs args = SizedOpenArgs(this, 360, 500);
    args.SetField("order_numbers", numbers->GetValue());
    CRZTable result;
    if (OpenDialogModal("CRZOrderNumberInfoDlg", args, &result) == IDOK) {
        numbers->SetValue(result.GetValue("order_numbers"));
        numbers->RefreshControl();
    }
}

void CRZTMSDifferenceInfoDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    // A record being entered takes the waybill's order numbers and consignor; a stored one
    // keeps its own.
    if (code != 0 || !m_editNew)
        return;
    SetItemValue(m_tableName, "po_number", m_record.GetValue("order_numbers"));
    SetItemValue(m_tableName, "customer_name", m_record.GetValue("consignor_name"));
}
