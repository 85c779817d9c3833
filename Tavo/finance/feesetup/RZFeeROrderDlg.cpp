/*
 * Edits one fee of an order type. BuildForm lays out the items from m_record, and OnInitDialog
 * then shows the record's values in them. A new row whose order type is known gets its combo
 * entries at once, while a record with an id is queried again and gets them in OnQueryFinished.
 * Choosing a fee code copies that entry's fee name into the form, and OnSaveItems puts the two
 * column codes into the request.
 */
#include "Tavo/finance/feesetup/RZFeeROrderDlg.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/finance/feesetup/OrderFeeCodes.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/RecordEditorSetUp.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <string>

namespace
{

// Gives null for a missing item, an item of another kind and a window that is no CMyComboBox, so
// callers test a single pointer. The window handle may still be missing, which they check
// themselves.
CMyComboBox* OrderFeeCombo(CControlItem* item)
{
    return item != nullptr && item->type == ControlKind::Combo ? dynamic_cast<CMyComboBox*>(item->window)
                                                               : nullptr;
}

// The code of the entry chosen in the combo; empty when none is.
std::string ChosenOrderFeeCode(CControlItem* item)
{
    CMyComboBox* box = OrderFeeCombo(item);
    if (box == nullptr || !box->GetSafeHwnd())
        return {};
    const int index = box->GetCurSel();
    const char* code = index >= 0 ? box->GetItemCode(index) : nullptr;
    // An entry without a code gives null, and building a std::string from null is undefined, so it
    // turns into an empty text.
    return code != nullptr ? code : "";
}

} // namespace

CRZFeeROrderDlg::CRZFeeROrderDlg(CWnd* pParentWnd) : CFeeSetupEditorDlg(pParentWnd)
{
    SetUpRecordEditor(*this, "费用配置", kTable, "/api/queryOrderRFee", "/api/insertOrderRFee",
                      "/api/updateOrderRFee");
    m_buttonMargin[3] = 50;
}

BOOL CRZFeeROrderDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    UpdateCaption();
    if (CControlItem* form = FindItem(kTable))
        for (CControlItem* item : form->GetChildren())
            if (const CString value = m_record.GetValue(item->name); !value.IsEmpty())
                item->ShowValue(value);
    // A new row without an id has no reload to wait for, so its choices are loaded here. They
    // depend on the order type and are left out while that is empty.
    if (m_editNew && !m_record.GetValue("order_name").IsEmpty()) {
        LoadCodeChoices();
        QueryFeeNames("fee_code");
    }
    if (IsPositiveIntString(m_record.GetValue("id").str()))
        ReloadRecord(CString());
    UpdateButtons();
    return TRUE;
}

void CRZFeeROrderDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 400);
    const int side = m_buttonMargin[0] > 0 ? m_buttonMargin[0] : 10;
    // Both side margins and 200 more come off the width: at a width of 400 and a side margin of 10
    // the value gets 400 - 20 - 200 = 180.
    const int valueWidth = width - 2 * side - 200;
    int y = m_buttonMargin[1] + 20;

    const UITableDef* table = theTableContainer.FindUITable("ui_order_f_fee");
    auto* form = NewFormItem(kTable, "table");
    for (const auto& [name, kind] :
         {std::pair{"id", "id"}, std::pair{"order_name_id", "id"}, std::pair{"order_name", "string"}}) {
        CControlItem* hidden = form->AddItem(name, "", "", kind, "", 0);
        hidden->fmt |= kFmtNotPrinted;
        hidden->value = m_record.GetValue(name);
    }
    const bool fresh = m_editNew != 0;
    // A fee code can be picked only while the row is new. For a stored one the field is a plain
    // edit and carries the same flag as the other three.
    const struct {
        const char* name;
        const char* kind;
        unsigned fmt;
    } fields[] = {
        {"fee_code", fresh ? "combo" : "edit", fresh ? 0U : 0x200U},
        {"fee_name", "edit", 0x200U},
        {"fee_qty_code", "combo", 0x200U},
        {"fee_ctl_code", "combo", 0x200U},
    };
    for (const auto& field : fields) {
        auto* item = new CControlItem;
        item->name = field.name;
        (void)ApplyColumnDef(item, table, field.kind, side, y, 90, valueWidth, 30, true);
        // Set after ApplyColumnDef, so the kind from the list above holds whatever the column
        // definition says.
        item->type = field.kind;
        item->namealign = kAlignRight;
        item->fmt |= field.fmt;
        // The fee names' entries show and keep their codes.
        if (std::string(field.name) == "fee_code" && fresh) {
            item->table_code_item_name = "fee_code";
            item->table_descr_item_name = "fee_code";
        }
        // The form owns the item once AddChild succeeds; after a refusal it still belongs to this
        // loop and is freed here.
        if (!form->AddChild(item))
            delete item;
        y += 38;
    }
    AddItem(form);
    // The fee names' entries keep their records there, so a choice can fill the fee's name.
    if (CControlItem* code = form->FindItemSz("fee_code"); code != nullptr && fresh)
        GetOrAddTableContainer(*code);
    StyleFormItems(form);
    AddEditExitButtons(true, false);
}

void CRZFeeROrderDlg::LoadCodeChoices()
{
    const OrderFeeCodeChoices choices = OrderFeeCodesOf(m_record.GetValue("order_name").str());
    const auto fill = [this](const char* name, const std::vector<OrderFeeCode>& codes) {
        CMyComboBox* box = OrderFeeCombo(FindItemIn(kTable, name));
        if (box == nullptr || !box->GetSafeHwnd())
            return;
        for (const OrderFeeCode& code : codes)
            (void)box->AddItem(code.text.c_str(), code.code.c_str(), nullptr, FALSE);
    };
    fill("fee_qty_code", choices.quantities);
    fill("fee_ctl_code", choices.controls);
}

void CRZFeeROrderDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item != nullptr && item->name == "fee_code") {
        CMyComboBox* box = OrderFeeCombo(item);
        const int index = box != nullptr && box->GetSafeHwnd() ? box->GetCurSel() : -1;
        // The entry's item data is the fee name's record. Without a selection the index is
        // negative and the name stays as it was.
        const auto* picked = index >= 0 ? static_cast<const CRZTable*>(box->GetItemData(index)) : nullptr;
        if (picked != nullptr)
            if (CControlItem* name = FindItemIn(kTable, "fee_name"))
                name->ShowValue(picked->GetValue("fee_name"));
    }
    CFeeSetupEditorDlg::OnItemChanged(code, id);
}

void CRZFeeROrderDlg::OnQueryFinished(int code, const char* tag)
{
    CFeeSetupEditorDlg::OnQueryFinished(code, tag);
    // Only a successful reply tagged with this dialog's own table goes on; a null tag is ruled out
    // before the comparison.
    if (code != 0 || tag == nullptr || m_tableName != tag)
        return;
    LoadCodeChoices();
    // Again now that the combos hold their codes, so they select the stored ones.
    if (CControlItem* form = FindItem(kTable))
        for (CControlItem* item : form->GetChildren())
            if (const CString value = m_record.GetValue(item->name); !value.IsEmpty())
                item->ShowValue(value);
}

void CRZFeeROrderDlg::OnSaveItems(CAPPParamItem* request)
{
    CAPPParamItem* items = request != nullptr ? request->FindChild("items") : nullptr;
    // The codes go into the first row under items; a request without such a row is left as it is.
    CAPPParamItem* first =
        items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    if (first == nullptr)
        return;
    for (const char* name : {"fee_ctl_code", "fee_qty_code"}) {
        const std::string chosen = ChosenOrderFeeCode(FindItemIn(kTable, name));
        // Without a chosen entry the stored code stays as it was loaded.
        first->SetChildValue(name, chosen.empty() ? m_record.GetValue(name).str() : chosen);
    }
}
