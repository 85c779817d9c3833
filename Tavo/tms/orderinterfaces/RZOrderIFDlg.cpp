/*
 * Shows one customer's order interface settings as a column of five fields with pairs of
 * checkboxes below. The constructor names the table and the service paths, and OnInitDialog then
 * builds the form, runs the base dialog's start-up, reloads the record and updates the buttons, in
 * that order. BuildLayout can work on a form that already exists: it looks items up before adding
 * them and does the one-time steps only for a new form.
 */
#include "Tavo/tms/orderinterfaces/RZOrderIFDlg.h"

#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/RecordPaths.h"

#include <utility>

namespace
{

constexpr int kOrderIFLeft = 20;
constexpr int kOrderIFTop = 10;
constexpr int kOrderIFCaption = 100;
constexpr int kOrderIFRow = 32;

constexpr FormField kOrderIFFields[] = {
    {.name = "customer_name", .fmt = kFmtReadOnly}, {.name = "appid"},    {.name = "appkey"},
    {.name = "is_disabled", .fmt = kFmtReadOnly},   {.name = "callback"},
};

// Two boxes a row; a null second leaves the row to the first.
constexpr const char* kOrderIFBoxes[][2] = {
    {"is_back_express", "is_back_track"},
    {"is_back_manual_track", "is_back_signed"},
    {"is_back_receipt", nullptr},
};

} // namespace

CRZOrderIFDlg::CRZOrderIFDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "订单接口配置";
    m_tableName = "RZ_ORDER_IF";
    // Only query, insert and update have paths here; no path for deleting is given.
    TakeRecordPaths(
        *this,
        {.query = "/api/queryOrderIF", .insert = "/api/insertOrderIF", .update = "/api/updateOrderIF"});
    // The same 20 is the form's left edge in BuildLayout, so the two should change together.
    m_buttonMargin[0] = kOrderIFLeft;
    m_buttonMargin[3] = 50;
}

BOOL CRZOrderIFDlg::OnInitDialog()
{
    // This runs before ReloadRecord, so the customer's name it puts in the form comes from what
    // m_record holds when the window opens.
    BuildLayout();
    CRZBaseDlg::OnInitDialog();
    ReloadRecord(CString());
    UpdateButtons();
    return TRUE;
}

void CRZOrderIFDlg::BuildLayout()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, kWidth);
    const int fieldWidth = width - 2 * kOrderIFLeft - 120;
    const UITableDef* table = theTableContainer.FindUITable("ui_order_if");
    CControlItem* form = FindItem(m_tableName);
    // Remembered because the form pointer is set either way below, and the later steps still need
    // to know which case this is.
    const bool newForm = form == nullptr;
    if (newForm) {
        form = NewFormItem(m_tableName, "table");
        (void)form->AddItem("id", "", "", "id", "id", 0);
    }
    const FormGrid grid{.left = kOrderIFLeft,
                        .top = kOrderIFTop,
                        .captionWidth = kOrderIFCaption,
                        .valueWidth = fieldWidth,
                        .rowHeight = kOrderIFRow};
    (void)PlaceFormColumn(*this, *form, table, grid, kOrderIFFields, 0);
    for (const FormField& field : kOrderIFFields)
        if (CControlItem* item = form->FindItemSz(field.name))
            item->namealign = kAlignRight;
    // The state shows its word and goes back as the code it came as: only 启用 and 停用 change it.
    if (CControlItem* state = form->FindItemSz("is_disabled"); state != nullptr) {
        state->db_type = "string";
        state->fmt |= kFmtCoded;
        // The choices are added only once. A record with code "1" then has the word 停用 to show.
        if (state->GetChildCount() == 0)
            for (const auto& [code, word] :
                 {std::pair<const char*, const char*>{"0", "启用"}, {"1", "停用"}, {"2", "作废"}})
                (void)state->AddItem(code, word, code, nullptr, nullptr, 0);
    }
    // An existing form keeps the customer it has.
    if (CControlItem* customer = form->FindItemSz("customer_name"); customer != nullptr && newForm) {
        customer->default_value = m_record.GetValue("customer_name");
        customer->value = customer->default_value;
    }
    // The boxes start at 10 + 192 = 202. The five fields of 32 end at 170, which leaves one row
    // free between them.
    int y = kOrderIFTop + 192;
    const int boxX = kOrderIFLeft + 20;
    const int boxWidth = fieldWidth - 40;
    for (const auto& pair : kOrderIFBoxes) {
        if (CControlItem* first = form->FindOrAddItem(pair[0]))
            (void)ApplyColumnDef(first, table, "checkbox", boxX, y, 0, boxWidth, kOrderIFRow, false);
        if (pair[1] != nullptr)
            if (CControlItem* second = form->FindOrAddItem(pair[1]))
                (void)ApplyColumnDef(second, table, "checkbox", boxX + boxWidth, y, 0, boxWidth, kOrderIFRow,
                                     false);
        y += kOrderIFRow;
    }
    // A new form joins the window only when its items are complete; one that was found is already
    // there and must not be added again.
    if (newForm)
        AddItem(form);
    StyleFormItems(form);
    AddEditButtons(true, false);
}
