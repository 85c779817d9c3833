// The freight entry of a T-order leg: its form (designed or built in), the T order read once,
// the total of the leg's fees, and the save as one transport with one line.

#include "Tavo/tms/torders/RZTMSTransportSimpleDlg.h"

#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/framework/print/PrintTemplateLimits.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/orders/OrderFeeCells.h"
#include "src/dates/DateTime.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace
{

// BuildDefaultLayout also takes this off both sides of the dialog width before it shares the rest
// among four columns.
constexpr int kSimpleLeft = 10;
constexpr int kSimpleFieldHeight = 28;
// A designed form keeps to this many pixels on each side, whatever its template says.
constexpr int kSimpleMaxSide = 4000;

// How a cell of the built-in form is made.
enum SimpleCellFlags : unsigned {
    kCellAligned = 1u,  // caption aligned left
    kCellReadOnly = 2u, // shown, never typed
    kCellNoColon = 4u,  // caption without ":"
    kCellWide = 8u,     // value L + 2V: the cell spans two
};

// kind goes to ApplyColumnDef as the control to make; caption, where given, replaces the caption
// that the column definition supplies.
struct SimpleCell {
    const char* name;
    const char* kind;
    unsigned flags;
    const char* caption; // null: the UI table's
};

// A row that needs fewer than four entries is padded with a null name, which PlaceSimpleRows
// skips. A row with one wide cell holds three entries: 2 + 1 + 1 columns.
struct SimpleRow {
    int y;
    SimpleCell cells[4];
};

constexpr unsigned kA = kCellAligned;
constexpr unsigned kAR = kCellAligned | kCellReadOnly;

// Rows stand 35 pixels apart, so fields 28 high leave a gap of 7. All cells are read-only, since
// the values come from the order query in OnNew.
constexpr SimpleRow kOrderRows[] = {
    {10,
     {{"order_number", "edit", kCellReadOnly, nullptr},
      {"order_type", "edit", kCellReadOnly, nullptr},
      {"origin_station", "edit", kCellReadOnly, nullptr},
      {"dest_station", "edit", kCellReadOnly, nullptr}}},
    {45,
     {{"customer_name", "edit", kCellReadOnly | kCellWide, nullptr},
      {"origin_address", "edit", kCellReadOnly, nullptr},
      {"dest_address", "edit", kCellReadOnly, nullptr},
      {nullptr, nullptr, 0, nullptr}}},
    {80,
     {{"goods_name", "edit", kAR, nullptr},
      {"piece", "edit", kAR, nullptr},
      {"weight", "edit", kAR, nullptr},
      {"volume", "edit", kAR, nullptr}}},
};

// The 35-pixel step runs on from here through kLineRows: 132, 167, then 202 to 552. Adding a row
// means moving every y below it.
constexpr SimpleRow kTransportRows[] = {
    {132,
     {{"making_time", "datetime", 0, nullptr},
      {"supplier_number", "edit", kA, nullptr},
      {"supplier", "combo", kA, nullptr},
      {"supplier_phone", "edit", kA, nullptr}}},
    {167,
     {{"vehicle_number", "combo", kA | kCellNoColon, nullptr},
      {"vehicle_type", "combo", kA | kCellNoColon, nullptr},
      {"driver_name", "combo", kA | kCellNoColon, nullptr},
      {"driver_phone", "edit", kA | kCellNoColon, nullptr}}},
};

// The first row repeats the order's goods under captions of its own; OnQueryFinished fills it from
// the order group. r_total_fee is read-only because it is calculated from the fees around it.
constexpr SimpleRow kLineRows[] = {
    {202,
     {{"goods_name", "edit", kAR | kCellNoColon, "货物名称"},
      {"r_piece", "edit", kAR | kCellNoColon, "件数"},
      {"r_weight", "edit", kAR | kCellNoColon, "重量"},
      {"r_volume", "edit", kAR | kCellNoColon, "体积"}}},
    {237,
     {{"r_price_type", "combo", kAR, nullptr},
      {"r_price", "edit", kA, nullptr},
      {"r_freight", "edit", kA, nullptr},
      {"r_pickup_fee", "edit", kA, nullptr}}},
    {272,
     {{"r_delivery_fee", "edit", kA, nullptr},
      {"r_point_fee", "edit", kA, nullptr},
      {"r_unloading_fee", "edit", kA, nullptr},
      {"r_warehouse_in_fee", "edit", kA, nullptr}}},
    {307,
     {{"r_forklift_fee", "edit", kA, nullptr},
      {"r_upstairs_fee", "edit", kA, nullptr},
      {"r_enter_door_fee", "edit", kA, nullptr},
      {"r_advanced_fee", "edit", kA, nullptr}}},
    {342,
     {{"r_storage_fee", "edit", kA, nullptr},
      {"r_insurance", "edit", kA, nullptr},
      {"r_customs_fee", "edit", kA, nullptr},
      {"r_pallet_fee", "edit", kA, nullptr}}},
    {377,
     {{"r_road_fee", "edit", kA, nullptr},
      {"r_unstuffing_fee", "edit", kA, nullptr},
      {"r_in_fee", "edit", kA, nullptr},
      {"r_out_fee", "edit", kA, nullptr}}},
    {412,
     {{"r_packing_fee", "edit", kA, nullptr},
      {"r_process_fee", "edit", kA, nullptr},
      {"r_materials_fee", "edit", kA, nullptr},
      {"r_labeling_fee", "edit", kA, nullptr}}},
    {447,
     {{"r_sorting_fee", "edit", kA, nullptr},
      {"r_palletizing_fee", "edit", kA, nullptr},
      {"r_manage_fee", "edit", kA, nullptr},
      {"r_express_fee", "edit", kA, nullptr}}},
    {482,
     {{"r_other_fee", "edit", kA, nullptr},
      {"r_other_fee_remark", "edit", kA | kCellWide, nullptr},
      {"r_total_fee", "edit", kAR, nullptr},
      {nullptr, nullptr, 0, nullptr}}},
    {517,
     {{"r_settlement_type", "combo", kA, nullptr},
      {"r_prepay_type", "combo", kA, nullptr},
      {"r_prepay", "edit", kA, nullptr},
      {"r_receipt_pay", "edit", kA, nullptr}}},
    {552,
     {{"r_collect", "edit", kA, nullptr},
      {"r_monthly", "edit", kA, nullptr},
      {"r_oil_card", "edit", kA, nullptr},
      {"r_rebate", "edit", kA, nullptr}}},
};

// Money fields of the line that are shares or totals of the leg's fees, not fees.
constexpr std::string_view kSimpleNotFees[] = {"r_total_fee", "v_r_total_fee", "r_collection_fee",
                                               "r_prepay",    "r_receipt_pay", "r_collect",
                                               "r_monthly",   "r_oil_card",    "r_rebate"};

// The caller owns the group until a parent's AddChild accepts it, and must delete it when refused.
CControlItem* MakeSimpleGroup(const char* name, const char* layout)
{
    auto* group = new CControlItem;
    group->name = name;
    group->alias = name;
    group->table_name = name;
    group->ui_table = layout;
    group->type = "table";
    group->db_type = "table";
    return group;
}

// The item of that name anywhere below the item: the groups nest, and an item's own search stops
// at a group.
CControlItem* FindSimpleItem(CControlItem* from, const char* name)
{
    // Accepting null lets callers pass the result of another lookup straight in.
    if (from == nullptr)
        return nullptr;
    // Depth first, and the first match wins. Some names occur twice, such as goods_name in both
    // the order and the line group, so a search for a field should start at its own group, not at
    // the root.
    for (CControlItem* child : from->GetChildren()) {
        if (child->name == name)
            return child;
        if (CControlItem* inner = FindSimpleItem(child, name))
            return inner;
    }
    return nullptr;
}

} // namespace

CRZTMSTransportSimpleDlg::CRZTMSTransportSimpleDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "订单运费录入";
    // The dialog's own table is the transport. Only the insert path is set here, in keeping with a
    // form that creates a leg and never updates one.
    m_tableName = kTransportGroup;
    m_apiPaths[kPathInsert] = "/api/v1/transport/insert";
    m_buttonMargin[3] = 50;
}

namespace
{

// A cell's caption and value widths; a wide cell's value takes two cells less its caption.
struct SimpleCellWidths {
    // caption plus value is the width of one column, and the same pair serves all three groups so
    // that their columns line up.
    int caption;
    int value;
};

// The rows' cells into the group, each defined by the layout's column of its name.
template <size_t Rows>
void PlaceSimpleRows(CMyDialog& dialog, CControlItem& group, const char* layoutName,
                     const SimpleRow (&rows)[Rows], const SimpleCellWidths& widths)
{
    const UITableDef* layout = theTableContainer.FindUITable(layoutName);
    const int cell = widths.caption + widths.value;
    for (const SimpleRow& row : rows) {
        int x = kSimpleLeft;
        for (const SimpleCell& entry : row.cells) {
            if (entry.name == nullptr)
                continue;
            // With caption 70 and value 200 a cell is 270 wide. A wide one gets a value of 70 + 2
            // * 200 = 470, which with its caption makes 540, exactly two cells, so the cells after
            // it stay in column.
            const bool wide = (entry.flags & kCellWide) != 0;
            auto* item = new CControlItem;
            item->name = entry.name;
            (void)dialog.ApplyColumnDef(item, layout, entry.kind, x, row.y, widths.caption,
                                        wide ? widths.caption + 2 * widths.value : widths.value,
                                        kSimpleFieldHeight, (entry.flags & kCellNoColon) == 0);
            // The entry's caption and flags are applied after the column definition, so they have
            // the last word over what it set.
            if (entry.caption != nullptr)
                item->displayname = entry.caption;
            if ((entry.flags & kCellAligned) != 0)
                item->namealign = kAlignRight;
            if ((entry.flags & kCellReadOnly) != 0)
                item->fmt |= kFmtReadOnly;
            // A refused item is still ours to delete. x is not advanced then, so the next cell
            // moves into the free place.
            if (!group.AddChild(item)) {
                delete item;
                continue;
            }
            x += wide ? 2 * cell : cell;
        }
    }
}

} // namespace

// Builds the tree root > order, root > transport > line. Each group is filled first and attached
// afterwards, and whatever a parent refuses is deleted here, so the returned root owns everything
// that is left.
CControlItem* CRZTMSTransportSimpleDlg::BuildDefaultLayout()
{
    const int dialogWidth = RequestedWidthOr(*this, 1100);
    CSize five(0, 0);
    MeasureText("五个字标签", five);
    // The caption is as wide as a five-character sample plus 4 pixels, but never under 70: a
    // measured 60 gives 70, a measured 80 gives 84.
    const int left = std::max(70, static_cast<int>(five.cx) + 4);
    // At width 1100 with caption 70 this is (1100 - 20) / 4 - 70 = 200. A wider caption narrows
    // the value by the same amount, so four cells still fit the dialog.
    const int valueWidth = (dialogWidth - 2 * kSimpleLeft) / 4 - left;

    auto* root = new CControlItem;
    root->name = kRoot;
    root->type = "table";
    root->db_type = "table";

    const SimpleCellWidths widths{.caption = left, .value = valueWidth};

    CControlItem* order = MakeSimpleGroup(kOrderGroup, "ui_table_rz_t_order");
    UseOrderMoneyFormLook(*order, 11);
    (void)AddHiddenField(*order, "id", m_record.GetValue("order_id"), HiddenOnReset::KeepsValue);
    PlaceSimpleRows(*this, *order, "ui_table_rz_t_order", kOrderRows, widths);
    if (!root->AddChild(order))
        delete order;

    CControlItem* transport = MakeSimpleGroup(kTransportGroup, "ui_table_transport");
    (void)AddHiddenField(*transport, "department_id", DialogEnvironment().GetLoginDepartmentId(),
                         HiddenOnReset::KeepsValue);
    (void)AddHiddenField(*transport, "t_t", m_record.GetValue("t_t"), HiddenOnReset::KeepsValue, "string");
    PlaceSimpleRows(*this, *transport, "ui_table_transport", kTransportRows, widths);
    if (CControlItem* making = FindSimpleItem(transport, "making_time")) {
        // The time is taken when the layout is built, not when the leg is saved; value and default
        // hold the same text.
        making->value = GetNowString().c_str();
        making->default_value = making->value;
        making->namealign = kAlignLeft;
        making->valuealign = kAlignLeft;
    }
    if (CControlItem* vehicle = FindSimpleItem(transport, "vehicle_number")) {
        vehicle->fmt |= kFmtColumnList | kFmtUpperCase;
        vehicle->fmt2 |= kFmt2LookupCombo;
        vehicle->default_value = "vehicle_number|driver_name";
    }
    if (CControlItem* type = FindSimpleItem(transport, "vehicle_type"))
        type->fmt |= kFmtUpperCase;

    CControlItem* line = MakeSimpleGroup(kLineGroup, "ui_table_rz_t_order_expense");
    (void)AddHiddenField(*line, "order_id", m_record.GetValue("order_id"), HiddenOnReset::KeepsValue);
    PlaceSimpleRows(*this, *line, "ui_table_rz_t_order_expense", kLineRows, widths);
    // The line hangs under the transport, not beside it: OnSaveItems looks for it inside the
    // posted transport, and ShowRowInForm looks for it below the transport group.
    if (!transport->AddChild(line))
        delete line;
    if (!root->AddChild(transport))
        delete transport;
    return root;
}

// Loads or builds the form, hands it to the dialog and only then adds what works on the finished
// items: styles, the total's parts, the lookup containers and the buttons.
void CRZTMSTransportSimpleDlg::LoadLayout()
{
    UseRequestedSizeForLayout();
    CControlItem* form = LoadPrintTemplate(kDesignedType);
    // A designed form without items is no form: the built-in one stands.
    if (form != nullptr && form->GetChildCount() == 0) {
        // Resetting the pointer sends an empty design down the same path as a missing one.
        delete form;
        form = nullptr;
    }
    if (form != nullptr) {
        (void)ClampScreenForm(form, kSimpleMaxSide);
        // Later steps reach the form through FindItem(kRoot), so a form without a name has to take
        // this one.
        if (form->name.IsEmpty())
            form->name = kRoot;
    } else {
        form = BuildDefaultLayout();
    }
    // Must come before BuildTotalFormula, which finds the form through the dialog and not through
    // this pointer.
    AddItem(form);
    // A designed form may leave groups out; those are passed over.
    for (const char* name : {kOrderGroup, kTransportGroup, kLineGroup})
        if (CControlItem* group = FindSimpleItem(form, name))
            StyleFormItems(group);
    BuildTotalFormula();
    for (const char* name : {"vehicle_number", "vehicle_type", "driver_name"})
        if (CControlItem* item = FindSimpleItem(form, name))
            GetOrAddTableContainer(*item);
    AddSaveExitButtons(true);
}

// The children of r_total_fee are the list of fields it sums. OnItemModified uses the same list to
// decide whether an edit affects the total.
void CRZTMSTransportSimpleDlg::BuildTotalFormula()
{
    CControlItem* line = FindSimpleItem(FindItem(kRoot), kLineGroup);
    CControlItem* total = line != nullptr ? line->FindItemSz("r_total_fee") : nullptr;
    // A designed form without the line group or without a total field has nothing to add up.
    if (total == nullptr)
        return;
    // Cleared first, so parts that came with a design, or from an earlier call, are not counted
    // twice.
    total->DeleteChildren();
    for (const CControlItem* field : line->GetChildren()) {
        if (field->db_type != ValueKind::Money)
            continue;
        const std::string name = field->name.str();
        // Payment shares divide the same money again: with a freight of 1000 of which 400 is
        // prepaid, counting r_prepay would give 1400. A new money column counts as a fee unless it
        // is named in kSimpleNotFees.
        if (std::find(std::begin(kSimpleNotFees), std::end(kSimpleNotFees), std::string_view(name)) !=
            std::end(kSimpleNotFees))
            continue;
        // The part carries only the field's name and type; the amount stays in the line's own
        // field.
        auto* part = new CControlItem;
        part->name = field->name;
        part->db_type = "money";
        if (!total->AddChild(part))
            delete part;
    }
}

BOOL CRZTMSTransportSimpleDlg::OnInitDialog()
{
    // The designed forms are the login department's.
    if (m_record.GetValue("department_id").IsEmpty())
        m_record.SetValue("department_id", DialogEnvironment().GetLoginDepartmentId());
    // The items must exist before the base class initialises the dialog, and OnNew comes last
    // because it writes values into them.
    LoadLayout();
    CRZBaseDlg::OnInitDialog();
    OnNew(0, 0);
    return TRUE;
}

// Starts an empty leg for the order whose order_id the record holds. The order itself arrives
// later, in OnQueryFinished.
void CRZTMSTransportSimpleDlg::OnNew(int /*code*/, int /*id*/)
{
    m_editNew = 1;
    // Only the leg's id is cleared; order_id stays in the record, since the lines below still need
    // it.
    m_record.SetValue("id", "");
    const CString orderId = m_record.GetValue("order_id");
    if (!orderId.IsEmpty()) {
        SetItemValue(kLineGroup, "order_id", orderId);
        CAPPParamItem params;
        params.AddChild("id", orderId.str());
        params.AddChild("department_id", DialogEnvironment().GetLoginDepartmentId().str());
        // The group name is the query's tag, by which OnQueryFinished recognises this answer.
        // Without an order_id no query is sent and the order part stays unfilled.
        SendQuery("/api/queryRZTOrder", kOrderGroup, &params, 0, 1, 0);
    }
    if (CControlItem* transport = FindSimpleItem(FindItem(kRoot), kTransportGroup))
        item_windows::Enable(*transport, TRUE);
    for (const char* name : {"id", "business_type", "supplier", "total_cost"})
        SetItemValue(kTransportGroup, name, "");
    QuerySuppliers("supplier");
    QueryVehicleTypes("vehicle_type", FALSE);
    // m_legSent is not reset here, so once a leg has been sent this call leaves the save button
    // off.
    UpdateButtons();
}

void CRZTMSTransportSimpleDlg::OnQueryFinished(int code, const char* tag)
{
    // The base class goes first, because the copying below reads the order group's values once the
    // answer is in them.
    CRZBaseDlg::OnQueryFinished(code, tag);
    // A failed query or an answer with another tag stops here. The null test has to precede the
    // string_view, which cannot be built from a null pointer.
    if (code != 0 || tag == nullptr || std::string_view(tag) != kOrderGroup)
        return;
    CControlItem* root = FindItem(kRoot);
    CControlItem* order = root != nullptr ? root->FindItemSz(kOrderGroup) : nullptr;
    CControlItem* line = FindSimpleItem(root, kLineGroup);
    if (order == nullptr || line == nullptr)
        return;
    static constexpr const char* kCopied[][2] = {
        {"goods_name", "goods_name"}, {"piece", "r_piece"}, {"weight", "r_weight"}, {"volume", "r_volume"}};
    // Goods go from the order to the line under the line's names: an order weight of 1200 is shown
    // in r_weight as 1200. A field missing on either side of a designed form is skipped.
    for (const auto& pair : kCopied) {
        const CControlItem* from = order->FindItemSz(pair[0]);
        CControlItem* to = line->FindItemSz(pair[1]);
        if (from != nullptr && to != nullptr)
            to->ShowValue(from->GetValue());
    }
}

// Reshapes the request: the line, collected as a single object inside the first item, becomes the
// one element of an array with the same name.
void CRZTMSTransportSimpleDlg::OnSaveItems(CAPPParamItem* request)
{
    CAPPParamItem* items = request != nullptr ? request->FindChild("items") : nullptr;
    CAPPParamItem* first =
        items != nullptr && !items->children.empty() ? items->children.front().get() : nullptr;
    CAPPParamItem* line = first != nullptr ? first->FindChild(kLineGroup) : nullptr;
    if (line == nullptr)
        return;
    // The node is taken out before AddArray, as object and array share a name. It is moved, not
    // copied, and belongs to the array after AppendChild.
    first->DetachChild(line);
    // ShowRowInForm looks for the element under this same name when the saved leg comes back.
    line->name = "item";
    CAPPParamItem* lines = first->AddArray(kLineGroup);
    lines->AppendChild(line);
    // Set while the request is being put together, not when the answer arrives, so a second click
    // during the wait is stopped too. OnSaveFinished takes it back if the service refuses.
    m_legSent = true;
}

void CRZTMSTransportSimpleDlg::SaveForm(int code, int id)
{
    // The dialog has no update path: a leg the service took is never posted again.
    if (m_legSent)
        return;
    // The flag is not set here: a save that ends before OnSaveItems is reached leaves the form
    // free to be saved again.
    CRZBaseDlg::SaveForm(code, id);
}

void CRZTMSTransportSimpleDlg::OnSaveFinished(int code, const char* tag, const char* api)
{
    // A refused leg may be corrected and sent again.
    if (code != 0)
        m_legSent = false;
    CRZBaseDlg::OnSaveFinished(code, tag, api);
    // Has to follow the change of m_legSent above, which decides whether the save button stays
    // off.
    UpdateButtons();
}

void CRZTMSTransportSimpleDlg::UpdateButtons()
{
    // The base class sets the buttons first, so that switching save off below is the last word.
    CRZBaseDlg::UpdateButtons();
    if (m_legSent)
        EnableItemById(kCmdSave, FALSE);
}

void CRZTMSTransportSimpleDlg::OnItemModified(int code, int id)
{
    CRZBaseDlg::OnItemModified(code, id);
    // The order-form base sums r_total_fee only beside a total_fee, which this form has not.
    CControlItem* line = FindSimpleItem(FindItem(kRoot), kLineGroup);
    CControlItem* total = line != nullptr ? line->FindItemSz("r_total_fee") : nullptr;
    const CControlItem* changed = FindItemById(id);
    if (total == nullptr || changed == nullptr)
        return;
    const CControlItem* part = total->FindItemSz(changed->name.str().c_str());
    // Only a direct part of the total, edited in the line group, triggers a new sum. A change of
    // r_freight does if it is a money field; r_prepay is no part and does not, nor does a field of
    // the same name in another group.
    if (part != nullptr && part->parent == total && changed->FindOwningTable() == line)
        CalcRTax(total);
}

// Shows a saved transport together with its line, in three steps: copy the line out of the row,
// let the base class fill the form, then fill the line group from the copy.
void CRZTMSTransportSimpleDlg::ShowRowInForm(CControlItem* form, CAPPParamItem* row)
{
    std::unique_ptr<CAPPParamItem> line;
    if (form != nullptr && row != nullptr && form->name == kTransportGroup) {
        if (const CAPPParamItem* lines = row->FindChild(kLineGroup)) {
            const CAPPParamItem* first = lines->FindChild("item");
            line = std::make_unique<CAPPParamItem>();
            // Takes the list's first element, or the node itself when it has no "item" child and
            // so holds the fields directly. The copy does not depend on what the base class does
            // with the row.
            line->CopyFrom(first != nullptr ? first : lines);
        }
    }
    CRZBaseDlg::ShowRowInForm(form, row);
    // Comes after the base call, so the line's values are written last and are not overwritten by
    // it.
    if (line != nullptr)
        if (CControlItem* group = FindSimpleItem(form, kLineGroup))
            group->SetValuesFromParams(line.get());
}
