/*
 * Works out the quantities for splitting a waybill by piece, weight or volume: the amount typed
 * for the chosen type gives a ratio, and the other two amounts follow from it. Opening builds the
 * form and queries the waybill; the reply sets the split type and decides which controls are open.
 * A new type refills the editors, and typing in the driving editor recalculates the others. OK
 * copies the result to the members and the record. Lower-case items inside the form hold the
 * totals, while upper-case items placed on the dialog hold the split.
 */
#include "Tavo/tms/waybills/RZSplitShippingOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/CaptionedItem.h"
#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

constexpr int kSplitX = 40;
constexpr int kSplitCaption = 60;
constexpr int kSplitRow = 32;

// A quantity type: the waybill field (and form item) and its split editor.
struct SplitQuantity {
    // This one string is the code of the split type, the name of the form item with the total and
    // the field name in the record, so all three must stay equal.
    const char* type;
    const char* editor;
};

constexpr SplitQuantity kSplitQuantities[] = {
    {"piece", "SPLIT_PIECE"}, {"weight", "SPLIT_WEIGHT"}, {"volume", "SPLIT_VOLUME"}};

// Must accept the same types as kSplitQuantities lists. "not" and an empty type give false.
bool IsSplitQuantity(const CString& type)
{
    return type == "piece" || type == "weight" || type == "volume";
}

// The decimals each split quantity keeps: whole pieces, four decimals of weight and volume.
int SplitDecimals(const char* type)
{
    return std::string(type) == "piece" ? 0 : 4;
}

CString TrimmedQuantity(const CString& text)
{
    // TrimNumberZeros works in place on a C string, so the text is copied to a writable buffer
    // that ends in a zero byte.
    std::vector<char> buffer(text.str().begin(), text.str().end());
    buffer.push_back('\0');
    TrimNumberZeros(buffer.data());
    return CString(buffer.data());
}

} // namespace

CRZSplitShippingOrderDlg::CRZSplitShippingOrderDlg(CWnd* pParentWnd) : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "拆单";
    m_tableName = kTable;
    m_apiPaths[kPathMainQuery] = "/api/queryRZSOrder";
    m_buttonMargin[3] = 50;
}

BOOL CRZSplitShippingOrderDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    CAPPParamItem params;
    params.AddChild("department_id", m_record.GetValue("department_id").str());
    params.AddChild("id", m_record.GetValue("id").str());
    params.AddChild("rz_query_type", "fee");
    if (m_record.GetValue("transport_type") == "transfer_2")
        params.AddChild("wms", "transfer_2");
    (void)SendQuery(m_dcMode ? "/api/queryDCSOrderInventory" : "/api/queryRZSOrderInventory", kTable, &params,
                    0, 1, 1);
    // Without a record this locks the combo and the three editors, so nothing can be typed before
    // the totals are there. After a failed query OnQueryFinished returns before it would open
    // them.
    RefreshSplitEditors(false, nullptr);
    RecalcLayout();
    UpdateButtons();
    return TRUE;
}

void CRZSplitShippingOrderDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 320);
    // At a width of 320 this is 160: captions run from x 40 to 100 and values from 100 to 260,
    // with 60 left free on the right.
    const int v = width - 160;
    const UITableDef* table = theTableContainer.FindUITable("ui_table_rz_shipping_order");

    CControlItem* form = NewFormItem(kTable, "container");
    AddItem(form);
    (void)AddHiddenField(*form, "id", CString(), HiddenOnReset::Cleared);
    (void)form->AddItem("split_type", "", "", "string", "", 16);
    const struct {
        int y;
        const char* name;
        const char* caption;
    } facts[] = {{20, "number", "单号:"},          {52, "goods_name", "货物名称:"},
                 {84, "dest_station", "到　　站"}, {116, "piece", "件　　数"},
                 {148, "weight", "重　　量"},      {180, "volume", "体　　积"}};
    for (const auto& fact : facts) {
        auto* item = new CControlItem;
        item->name = fact.name;
        (void)ApplyColumnDef(item, table, "edit", kSplitX, fact.y, kSplitCaption, v, kSplitRow, false);
        // The caption and the read-only flag are set after the column definition is applied, so
        // they hold over whatever it brings.
        item->displayname = fact.caption;
        item->fmt |= kFmtReadOnly; // shown, never typed
        if (!form->AddChild(item))
            delete item;
    }
    StyleFormItems(form);
    // Taken once the form is styled, from a caption that UpdateButtons never recolours, so that
    // the red captions have a normal colour to return to.
    if (const CControlItem* number = form->FindItemSz("number"))
        m_normalCaption = number->text_color;

    // These items go on the dialog itself, not into the form, which is why they are looked up with
    // FindItem and the totals with FindItemIn.
    const auto place = [&](CControlItem* item, int top) {
        item->name_rc.SetRect(kSplitX, top, kSplitX + kSplitCaption, top + kSplitRow);
        item->value_rc.SetRect(kSplitX + kSplitCaption, top, kSplitX + kSplitCaption + v, top + kSplitRow);
        AddItem(item);
    };
    CControlItem* type = NewCaptionedItem("SPLIT_TYPE", "拆单方式:", "combo", "string");
    SetConstantLookup(type, "split_type", 0);
    type->default_value = "not";
    type->value = "not";
    // The value is the constant's code; the box shows its words ("不拆单", not "not").
    type->fmt |= kFmtReadOnly | kFmtCoded;
    place(type, 212);
    const struct {
        const char* name;
        const char* caption;
        const char* kind;
    } editors[] = {{"SPLIT_PIECE", "拆分件数:", "int"},
                   {"SPLIT_WEIGHT", "拆分重量:", "float"},
                   {"SPLIT_VOLUME", "拆分体积:", "float"}};
    // The editors follow the combo, which ends at 244, without a gap: their tops are 244, 276 and
    // 308.
    int top = 244;
    for (const auto& editor : editors) {
        CControlItem* item = NewCaptionedItem(editor.name, editor.caption, "edit", editor.kind);
        place(item, top);
        top += kSplitRow;
    }
    AddOkCancelButtons(true);
}

CString CRZSplitShippingOrderDlg::SplitType() const
{
    const CControlItem* type = FindItem("SPLIT_TYPE");
    return type != nullptr ? type->GetValue() : CString();
}

// Has three outcomes. Without a record everything is locked. With a record but not editable, the
// editors are locked and keep their text while the combo opens. With both, the editors are
// refilled from the record, or emptied and locked for a type that is not a quantity, and the combo
// is left alone.
void CRZSplitShippingOrderDlg::RefreshSplitEditors(bool editable, const CRZTable* record)
{
    CControlItem* combo = FindItem("SPLIT_TYPE");
    if (!editable || record == nullptr) {
        for (const SplitQuantity& quantity : kSplitQuantities)
            EnableItemByName(quantity.editor, FALSE);
        if (combo != nullptr)
            item_windows::Enable(*combo, record != nullptr ? TRUE : FALSE);
        return;
    }
    const CString type = SplitType();
    const bool quantities = IsSplitQuantity(type);
    for (const SplitQuantity& quantity : kSplitQuantities) {
        EnableItemByName(quantity.editor, quantities ? TRUE : FALSE);
        if (CControlItem* editor = FindItem(quantity.editor)) {
            editor->SetValue(quantities ? TrimmedQuantity(record->GetValue(quantity.type)) : CString());
            editor->RefreshControl();
        }
    }
    // The driving editor has just been given the whole amount, so the ratio is 1 as long as the
    // form's total agrees with the record.
    RecalcSplitQuantities();
}

// With type "piece", a total of 10 and 4 typed, the ratio is 0.4; a weight of 25.5 then becomes
// 10.2 and a volume of 3 becomes 1.2. The typed editor itself is never rewritten.
void CRZSplitShippingOrderDlg::RecalcSplitQuantities()
{
    const CString type = SplitType();
    const CControlItem* total = IsSplitQuantity(type) ? FindItemIn(kTable, type.str().c_str()) : nullptr;
    const SplitQuantity* driving = nullptr;
    // Keeps the address of the table's own entry; the loop below compares addresses to skip the
    // driving editor, so both loops must iterate by reference.
    for (const SplitQuantity& quantity : kSplitQuantities)
        if (type == quantity.type)
            driving = &quantity;
    const CControlItem* entered = driving != nullptr ? FindItem(driving->editor) : nullptr;
    if (total == nullptr || entered == nullptr)
        return;
    // Empty or non-numeric text reads as 0. The negated test below also turns away negative totals
    // and NaN.
    const double whole = std::strtod(total->GetValue().str().c_str(), nullptr);
    // Nothing to divide by: the typed value stays as it is.
    if (!(whole > 0))
        return;
    // An empty entry gives the ratio 0, which takes the other two amounts to zero.
    const double ratio = std::strtod(entered->GetValue().str().c_str(), nullptr) / whole;
    for (const SplitQuantity& quantity : kSplitQuantities) {
        CControlItem* editor = FindItem(quantity.editor);
        if (editor == nullptr || &quantity == driving)
            continue;
        // The amounts are scaled from the record's full values, not from what the editors show, so
        // repeated typing does not pile up rounding. The product is printed with six decimals and
        // then brought to the type's own number.
        char printed[64];
        std::snprintf(printed, sizeof(printed), "%f",
                      std::strtod(m_record.GetValue(quantity.type).str().c_str(), nullptr) * ratio);
        const int decimals = SplitDecimals(quantity.type);
        editor->SetValue(
            TrimmedQuantity(CString(FixedToString(ParseFixedPoint(printed, decimals), decimals).c_str())));
        editor->RefreshControl();
    }
}

void CRZSplitShippingOrderDlg::OnQueryFinished(int code, const char* tag)
{
    CRZBaseDlg::OnQueryFinished(code, tag);
    CControlItem* combo = FindItem("SPLIT_TYPE");
    if (code != 0 || FindItem(kTable) == nullptr || combo == nullptr)
        return;
    // Kept as the baseline: it decides below whether the type may be chosen, and OnItemChanged
    // compares later choices with it.
    m_loadedType = m_record.GetValue("split_type");
    combo->SetValue(m_loadedType);
    combo->RefreshControl();
    // A waybill split before keeps its type; its editors open on it.
    const bool earlier = m_loadedType != "not";
    if (earlier)
        item_windows::Enable(*combo, FALSE);
    // A loaded "weight" leaves the combo locked and opens the editors. A loaded "not" locks the
    // editors, and the combo is open for a choice.
    RefreshSplitEditors(earlier && IsSplitQuantity(m_loadedType), &m_record);
    if (!earlier)
        item_windows::Enable(*combo, TRUE);
    UpdateButtons();
}

void CRZSplitShippingOrderDlg::OnItemChanged(int code, int id)
{
    CControlItem* item = FindItemById(id);
    if (item == nullptr || item->name != "SPLIT_TYPE") {
        CRZBaseDlg::OnItemChanged(code, id);
        return;
    }
    // Choosing "not" locks the editors but does not empty them; OnCommandId drops their text
    // instead.
    RefreshSplitEditors(item->GetValue() != "not", &m_record);
    // Going back to the loaded type takes the modified mark off again.
    item->SetModified(item->GetValue() != m_loadedType ? TRUE : FALSE);
    UpdateButtons();
}

void CRZSplitShippingOrderDlg::OnItemModified(int code, int id)
{
    const CControlItem* item = FindItemById(id);
    const CString type = SplitType();
    // Only the editor of the chosen type drives the others. The amounts that the recalculation
    // writes belong to other types, so they cannot set it off again.
    for (const SplitQuantity& quantity : kSplitQuantities)
        if (item != nullptr && item->name == quantity.editor && type == quantity.type)
            RecalcSplitQuantities();
    CRZBaseDlg::OnItemModified(code, id);
}

void CRZSplitShippingOrderDlg::UpdateButtons()
{
    const CString type = SplitType();
    for (const SplitQuantity& quantity : kSplitQuantities) {
        // The caption of the total the type divides by is red; the others keep the normal colour.
        if (CControlItem* total = FindItemIn(kTable, quantity.type))
            total->text_color = type == quantity.type ? ItemColor(kPaletteRedText) : m_normalCaption;
    }
    EnableItemById(kCmdOk, TRUE);
    // The caption colours were changed only in the items, so the dialog has to be repainted to
    // show them.
    Invalidate();
}

int CRZSplitShippingOrderDlg::OnCommandId(int code, int id)
{
    // OK is handled here in full and does not reach the base class; other commands do.
    if (id != kCmdOk)
        return CRZBaseDlg::OnCommandId(code, id);
    const auto value = [this](const char* name) {
        const CControlItem* item = FindItem(name);
        return item != nullptr ? item->GetValue() : CString();
    };
    m_splitType = value("SPLIT_TYPE");
    // No split carries no quantities, whatever the editors still show.
    const bool quantities = m_splitType != "not";
    m_splitPiece = quantities ? value("SPLIT_PIECE") : CString();
    m_splitWeight = quantities ? value("SPLIT_WEIGHT") : CString();
    m_splitVolume = quantities ? value("SPLIT_VOLUME") : CString();
    // The opener can read the result from the members or from the record. For "not" the record
    // gets the type and three empty quantities.
    m_record.SetValue("SPLIT_TYPE", m_splitType);
    m_record.SetValue("SPLIT_PIECE", m_splitPiece);
    m_record.SetValue("SPLIT_WEIGHT", m_splitWeight);
    m_record.SetValue("SPLIT_VOLUME", m_splitVolume);
    EndDialog(IDOK);
    return 1;
}
