/*
 * Shows a waybill's summary above the fields of one charge change and works out the amount from
 * rate and quantity as they are typed. MakeForOpener fixes the direction in m_increase before the
 * window exists, since captions and the stored fee_type depend on it. OnInitDialog then builds
 * both containers, fills the hidden keys of a new change and sends one query: the waybill for a
 * new change, the change itself for a stored one. Later edits pass through OnItemModified, which
 * uses ChangeAmountText and leaves the amount alone when the product doesn't fit.
 */
#include "Tavo/tms/support/ShippingOrderInDecreaseFeeDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/RecordPaths.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <utility>
#include <vector>

namespace
{

constexpr const char* kChangeTable = "RZ_SHIPPING_ORDER_CHANGE";
constexpr const char* kWaybillSummary = "RZ_SHIPPING_ORDER";
// Row height and caption width are shared by the summary and the change fields, which keeps the
// columns of both blocks in line.
constexpr int kChangeRow = 30;
constexpr int kChangeCaption = 90;

CControlItem* NewFormContainer(const char* name)
{
    CControlItem* form = NewFormItem(name, "container");
    return form;
}

// The waybill the change is made to, shown only.
constexpr FormField kWaybillSummaryFields[] = {
    {.name = "number", .fmt = kFmtReadOnly, .at = {0, 0}},
    {.name = "shipping_order_state", .fmt = kFmtReadOnly, .at = {0, 1}},
    {.name = "accept_date", .span = 2, .fmt = kFmtReadOnly, .at = {1, 0}},
    {.name = "consignor_name", .span = 2, .fmt = kFmtReadOnly, .at = {2, 0}},
    {.name = "consignee_name", .span = 2, .fmt = kFmtReadOnly, .at = {3, 0}},
    {.name = "goods_name", .fmt = kFmtReadOnly, .at = {4, 0}},
    {.name = "piece", .fmt = kFmtReadOnly, .at = {4, 1}},
    {.name = "weight", .fmt = kFmtReadOnly, .at = {5, 0}},
    {.name = "volume", .fmt = kFmtReadOnly, .at = {5, 1}},
    {.name = "remark", .span = 2, .fmt = kFmtReadOnly, .at = {6, 0}},
};

} // namespace

// Works in scaled integers, so no binary rounding enters the amount. Rate "1.5" becomes 1500 and
// quantity "3" becomes 3000000; their product 4500000000, read with 3 + 6 = 9 decimals, is
// 4.500000000 and ends as "4.5". The 64-bit limit puts the largest product near 9.2 billion.
std::optional<std::string> ChangeAmountText(const std::string& rate, const std::string& quantity)
{
    INT64 product = 0;
    if (!FixedCheckedMul(ParseFixedPoint(rate, 3), ParseFixedPoint(quantity, 6), product))
        return std::nullopt;
    // Zero gives an empty text, which clears the amount field; that differs from nullopt, where
    // the caller keeps the old amount.
    if (product == 0)
        return std::string();
    const std::string fixed = FixedToString(product, 9);
    // Trimming edits a character buffer in place, so the text is copied into a writable one with
    // its own terminator.
    std::vector<char> text(fixed.begin(), fixed.end());
    text.push_back('\0');
    TrimNumberZeros(text.data());
    std::string trimmed = text.data();
    // A fraction may arrive without its leading zero: ".5" becomes "0.5" here, and "-.5" becomes
    // "-0.5" in the next step, where the zero goes behind the sign.
    if (!trimmed.empty() && trimmed.front() == '.')
        trimmed.insert(trimmed.begin(), '0');
    if (trimmed.size() > 1 && trimmed[0] == '-' && trimmed[1] == '.')
        trimmed.insert(trimmed.begin() + 1, '0');
    return trimmed;
}

CShippingOrderInDecreaseFeeDlg::CShippingOrderInDecreaseFeeDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_tableName = kChangeTable;
    TakeRecordPaths(*this, {.query = "/api/querySOrderChange",
                            .insert = "/api/insertSOrderChange",
                            .update = "/api/updateSOrderChange"});
    m_buttonMargin[3] = 50;
}

std::unique_ptr<CMyDialog> CShippingOrderInDecreaseFeeDlg::MakeForOpener(const DialogOpenArgs& args)
{
    auto dialog = MakeWithOpenArgs<CShippingOrderInDecreaseFeeDlg>(args);
    // Any mode other than 0 counts as an increase and is stored as 1.
    dialog->m_increase = args.mode != 0 ? 1 : 0;
    // An id makes this a view of a stored change; without one the record id isn't set here, and
    // OnInitDialog goes by m_editNew.
    if (args.HasField("id"))
        dialog->SetRecordId(args.GetField("id"));
    return dialog;
}

void CShippingOrderInDecreaseFeeDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 500);
    m_buttonMargin[0] = 10;
    const int top = m_buttonMargin[1];
    // Two caption/value cells a row; a wide field takes both.
    const FormGrid grid{.left = m_buttonMargin[0],
                        .top = top + 20,
                        .captionWidth = kChangeCaption,
                        .valueWidth = (width - 40) / 2 - kChangeCaption,
                        .rowHeight = kChangeRow};

    CControlItem* summary = NewFormContainer(kWaybillSummary);
    AddItem(summary);
    // The definition may be missing, which is why the caption loop below tests the pointer before
    // it looks for a column.
    const UITableDef* waybill = theTableContainer.FindUITable("ui_table_rz_shipping_order");
    PlaceFormCells(*this, *summary, waybill, grid, kWaybillSummaryFields);
    for (const auto& [name, caption] :
         {std::pair{"consignee_name", "收货单位:"}, {"goods_name", "货物名称:"}}) {
        CControlItem* item = summary->FindItemSz(name);
        // The fixed captions step in only where the table definition has no such column; a defined
        // column keeps the caption it was given.
        if (item != nullptr && (waybill == nullptr || waybill->FindColumn(name) == nullptr))
            item->displayname = caption;
    }
    if (CControlItem* state = summary->FindItemSz("shipping_order_state")) {
        // The flag is added with OR, so the read-only flag from the field table stays.
        state->fmt |= kFmtCoded;
        state->value_font_size = 11;
        state->value_font_weight = 800;
        state->text_color = kPaletteRed254Text;
    }
    StyleFormItems(summary);
    // The summary has seven rows of 30 starting at top + 20. With rows set directly under each
    // other they end at top + 230, which leaves 15 before the change fields; another summary row
    // needs this offset raised.
    AddChangeFields(grid, top + 245);
    AddEditExitButtons(true, false);
}

void CShippingOrderInDecreaseFeeDlg::AddChangeFields(const FormGrid& grid, int top)
{
    CControlItem* change = NewFormContainer(kChangeTable);
    AddItem(change);
    const UITableDef* changes = theTableContainer.FindUITable("ui_rz_s_order_change");
    // These three have no rectangle or caption. They hold the keys and the direction of the
    // change, and OnInitDialog fills the last two for a new one.
    for (const auto& [name, kind] :
         {std::pair{"id", "id"}, {"shipping_order_id", "id"}, {"fee_type", "string"}}) {
        auto* hidden = new CControlItem;
        hidden->name = name;
        hidden->db_type = kind;
        // The container owns a child only once it has accepted it; a refused item is still ours to
        // free.
        if (!change->AddChild(hidden))
            delete hidden;
    }
    // Makes one visible field from the column definition and hands it to the container. The result
    // is null when the container refuses it, so callers that adjust the field must test it first.
    const auto field = [&](const char* name, const char* kind, int x, int y, int valueWidth) {
        auto* item = new CControlItem;
        item->name = name;
        (void)ApplyColumnDef(item, changes, kind, x, y, kChangeCaption, valueWidth, kChangeRow, true);
        // Set after the column definition is applied, so the control is of the kind asked for
        // here.
        item->type = kind;
        if (!change->AddChild(item)) {
            delete item;
            return static_cast<CControlItem*>(nullptr);
        }
        return item;
    };
    if (CControlItem* contract = field("is_contract", "checkbox", grid.left, top, grid.valueWidth)) {
        // The box draws with its caption, no colon, over the value column.
        contract->db_type = "bool";
        if (contract->displayname.Right(1) == ":")
            contract->displayname = contract->displayname.Left(contract->displayname.GetLength() - 1);
        const int boxLeft = grid.left + kChangeCaption;
        contract->name_rc.SetRect(boxLeft, top, boxLeft + grid.valueWidth, top + kChangeRow);
        // The value part gets no width, since its left and right edges are equal. With left 10 and
        // a value width of 140 the caption part covers 100 to 240 and the value part is empty at
        // 240.
        contract->value_rc.SetRect(boxLeft + grid.valueWidth, top, boxLeft + grid.valueWidth,
                                   top + kChangeRow);
    }
    (void)field("charge_qty", "edit", grid.CellLeft(1), top, grid.valueWidth);
    (void)field("charge_rate", "edit", grid.left, top + kChangeRow, grid.valueWidth);
    if (CControlItem* amount = field("amount", "edit", grid.CellLeft(1), top + kChangeRow, grid.valueWidth)) {
        // Type, length and caption are set after the column definition has been applied, so these
        // values win over the definition's.
        amount->db_type = "money";
        amount->length = 12;
        amount->displayname = m_increase != 0 ? "增款:" : "减款:";
    }
    // The remark takes a row of its own, its value reaching over both cells.
    if (CControlItem* remark = field("remark", "edit", grid.left, top + 2 * kChangeRow, grid.ValueWidth(2))) {
        remark->db_type = "string";
        remark->length = 255;
        remark->displayname = m_increase != 0 ? "增款备注:" : "减款备注:";
    }
    StyleFormItems(change);
}

BOOL CShippingOrderInDecreaseFeeDlg::OnInitDialog()
{
    // The fields must exist before SetItemValue can fill the hidden ones below.
    BuildForm();
    const bool newRecord = m_editNew != 0;
    if (newRecord) {
        m_captionText = m_increase != 0 ? "运单增款录入" : "运单减款录入";
        SetItemValue(kChangeTable, "fee_type", m_increase != 0 ? "increase" : "decrease");
        SetItemValue(kChangeTable, "shipping_order_id", m_record.GetValue("shipping_order_id"));
    } else {
        m_captionText = "运单增减款信息";
    }
    CRZBaseDlg::OnInitDialog();
    SetWindowText(m_captionText);
    UpdateButtons();
    RecalcLayout();

    CAPPParamItem params;
    params.AddChild("department_id", DialogEnvironment().GetCurrentDepartmentId().str());
    if (newRecord) {
        // The same parameter name carries two different keys: the waybill's id here, the change's
        // own id in the query further down.
        params.AddChild("id", m_record.GetValue("shipping_order_id").str());
        SendQuery("/api/queryRZSOrder", kWaybillSummary, &params, 0, 1, 1);
        if (const CControlItem* amount = FindItemIn(kChangeTable, "amount");
            amount != nullptr && amount->window)
            amount->window->SetFocus();
        // FALSE tells Windows that the focus was set here; with TRUE the dialog manager would move
        // it to its own first control.
        return FALSE;
    }
    params.AddChild("id", m_record.GetValue("id").str());
    SendQuery(m_apiPaths[kPathMainQuery], kChangeTable, &params, 0, 1, 1);
    return TRUE;
}

void CShippingOrderInDecreaseFeeDlg::UpdateButtons()
{
    CRZBaseDlg::UpdateButtons();
    // The lock comes after the base class has set its buttons and returns at once, so that neither
    // rule below can enable Save or Modify again.
    if (m_record.GetValue("is_verified") == "1") {
        EnableItemById(kCmdSave, FALSE);
        EnableItemById(kCmdModify, FALSE);
        return;
    }
    // A stored, unverified change that was just opened has Modify on and Save off; the first
    // pending change turns Save on.
    EnableItemById(kCmdSave, m_pendingChanges > 0 || m_editNew != 0 ? TRUE : FALSE);
    EnableItemById(kCmdModify, m_editNew == 0 && m_editModify == 0 ? TRUE : FALSE);
}

void CShippingOrderInDecreaseFeeDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    // Only rate and quantity start the calculation. The amount isn't in this test, so setting it
    // below can't start another round, and an amount typed by hand stays until one of the two
    // changes.
    if (item != nullptr && (item->name == "charge_rate" || item->name == "charge_qty")) {
        const auto text = [this](const char* name) {
            const CControlItem* field = FindItemIn(kChangeTable, name);
            return field != nullptr ? std::string(field->GetText().str()) : std::string();
        };
        const std::optional<std::string> amount = ChangeAmountText(text("charge_rate"), text("charge_qty"));
        // A wrapped product would post a wrong amount; the one shown stays.
        if (amount.has_value())
            SetItemValue(kChangeTable, "amount", amount->c_str());
        else
            ShowWarning("单价乘数量超出金额范围，请重新输入!");
    }
    CRZBaseDlg::OnItemModified(code, id);
}
