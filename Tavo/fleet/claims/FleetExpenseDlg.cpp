#include "Tavo/fleet/claims/FleetExpenseDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/fleet/FleetRecordForm.h"
#include "Tavo/fleet/claims/FleetFeeAmount.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"
#include "src/text/StrUtil.h"

#include <string_view>

namespace
{

constexpr int kFeeCaptionX = 20;
constexpr int kFeeCaptionWidth = 70;
constexpr int kFeeRowHeight = 36;

// Top to bottom, one row each.
const FormField kFeeFields[] = {
    {.name = "op_date", .kind = "date"}, {.name = "fee_name", .kind = "combo"},
    {.name = "price", .length = 12},     {.name = "quantity", .length = 12},
    {.name = "amount", .length = 12},    {.name = "claimant", .kind = "combo"},
    {.name = "remark", .length = 255},   {.name = "op_name", .fmt = kFmtReadOnly, .length = 255},
};

} // namespace

CFleetExpenseDlg::CFleetExpenseDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    SetUpFleetRecordEditor(*this, "添加费用", kTable, "/api/queryExpense", "/api/insertExpense",
                           "/api/updateExpense");
}

std::unique_ptr<CMyDialog> CFleetExpenseDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto editor = std::make_unique<CFleetExpenseDlg>(args.owner);
    ApplyDialogOpenArgs(*editor, args);
    // The page's 新建 enters a management fee; a row it opens brings its own kind.
    editor->SetManageFee(args.newRecord && args.mode == 1);
    if (args.HasField("id"))
        editor->SetRecordId(args.GetField("id"));
    return editor;
}

void CFleetExpenseDlg::SetManageFee(bool on)
{
    m_manageFee = on;
    m_captionText = on ? "管理费录入" : "添加费用";
}

BOOL CFleetExpenseDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (m_editNew) {
        QueryLookups();
    } else {
        if (CControlItem* form = FindItem(kTable))
            item_windows::Enable(*form, FALSE);
        ReloadRecord("manage_fee");
    }
    UpdateButtons();
    return TRUE;
}

void CFleetExpenseDlg::QueryLookups()
{
    QueryFeeItems("fee_name", "1", CString());
    QueryEmployeesByPosition(CString(), "claimant", false);
}

void CFleetExpenseDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 320;
    const int valueWidth = width - 140;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_dispatch_expense");
    const CSession& session = SessionOrDefaults();
    CControlItem* form = NewFleetRecordForm(kTable, "de", m_record.GetValue("id"), session.departmentId);
    (void)form->AddItem("is_manage_fee", nullptr, m_manageFee ? "1" : "0", "bool", "id", 0);
    int y = 10;
    for (const FormField& field : kFeeFields) {
        const std::string_view name = field.name;
        auto* item = new CControlItem;
        item->name = field.name;
        (void)ApplyColumnDef(item, table, field.kind, kFeeCaptionX, y, kFeeCaptionWidth, valueWidth,
                             kFeeRowHeight - 4, true);
        y += kFeeRowHeight;
        if (field.length > 0)
            item->length = field.length;
        item->fmt |= field.fmt;
        UseFleetFormFaces(*item);
        if (name == "op_date") {
            item->value = GetDateAfterDays(0).c_str();
        } else if (name == "fee_name") {
            item->table_code_item_name = "fee_name";
            item->table_descr_item_name = "fee_name";
        } else if (name == "claimant") {
            item->table_code_item_name = "name";
            item->table_descr_item_name = "name";
        } else if (name == "op_name") {
            item->value = session.employeeName;
        }
        if (!form->AddChild(item)) {
            delete item;
            continue;
        }
        if (name == "fee_name")
            (void)form->AddItem("fee_type", nullptr, "", "string", "id", 0);
    }
    AddItem(form);
    for (const char* combo : {"fee_name", "claimant"})
        if (CControlItem* item = form->FindItemSz(combo))
            GetOrAddTableContainer(*item);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

void CFleetExpenseDlg::UpdateAmount()
{
    CControlItem* amount = FindItemIn(kTable, "amount");
    if (amount == nullptr)
        return;
    const CControlsContext::InputPrecisions digits = DialogEnvironment().GetInputPrecisions();
    const FleetFactor quantity{GetItemValue(kTable, "quantity").str(), digits.weight};
    const FleetFactor price{GetItemValue(kTable, "price").str(), DialogEnvironment().GetPriceDecimals()};
    INT64 value = 0;
    if (!FleetFeeAmount(quantity, price, GetFeeDecimals(), value)) {
        ShowWarning(kAmountOverflowMessage);
        return;
    }
    // A zero product (a factor still empty or 0) keeps what the amount shows.
    if (value == 0)
        return;
    amount->SetValue(FormatFixed(value));
    amount->SetModified(TRUE);
}

void CFleetExpenseDlg::OnItemModified(int code, int id)
{
    if (!m_editNew && !m_editModify)
        return;
    const CControlItem* item = FindItemById(id);
    if (item != nullptr && FindItemIn(kTable, item->name) == item &&
        (item->name == "price" || item->name == "quantity"))
        UpdateAmount();
    CRZBaseDlg::OnItemModified(code, id);
}

void CFleetExpenseDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "fee_name" && FindItemIn(kTable, "fee_name") == item) {
        const CRZTable* fee = item_windows::GetSelectedRecord(*item);
        if (fee != nullptr) {
            if (m_editNew)
                for (const char* field : {"price", "fee_type", "unit"})
                    SetItemValue(kTable, field, fee->GetValue(field));
        } else if (m_editModify) {
            SetItemValue(kTable, "fee_type", CString());
        } else if (m_editNew) {
            for (const char* field : {"price", "fee_type", "unit"})
                SetItemValue(kTable, field, CString());
        }
    }
    CRZBaseDlg::OnItemChanged(code, id);
}

void CFleetExpenseDlg::OnModify(int code, int id)
{
    CRZBaseDlg::OnModify(code, id);
    QueryLookups();
}
