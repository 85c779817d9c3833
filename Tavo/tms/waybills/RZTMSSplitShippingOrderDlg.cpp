/*
 * Takes a part out of one waybill and leaves the rest in the caller's row. SetParentRecord has to
 * come before OnInitDialog, because the form, the totals and an earlier split method are filled
 * from m_record, the dialog's own copy of the row. A change of the method combo refills the three
 * edits with the full quantities, and typing in the chosen method's edit rescales the other two.
 * ValidateForm reads the edits afresh, checks them against the row behind m_source and only then
 * writes the quantities to both records.
 */
#include "Tavo/tms/waybills/RZTMSSplitShippingOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/FormItem.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/CaptionedItem.h"
#include "Tavo/tms/waybills/WaybillSession.h"
#include "src/numbers/FixedPoint.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

constexpr int kSplitMargin = 10;

// Ties a method code to its waybill field and its two items, so that filling, enabling and
// following can loop over one table. A new method also needs a place in IsMethod,
// AddSplitQuantities and ValidateForm's checks.
struct SplitKind {
    const char* method;    // the split method's code
    const char* field;     // the waybill field
    const char* item;      // the split edit
    const char* totalItem; // the total beside it
    const char* caption;
};

// In the order the edits are filled: weight, piece, volume.
constexpr SplitKind kSplitKinds[] = {
    {"weight", "weight", "SPLIT_WEIGHT", "SPLIT_TOTAL_WEIGHT", "重量:"},
    {"piece", "piece", "SPLIT_PIECE", "SPLIT_TOTAL_PIECE", "件数:"},
    {"volume", "volume", "SPLIT_VOLUME", "SPLIT_TOTAL_VOLUME", "体积:"},
};

std::string TrimmedNumber(const std::string& text)
{
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    TrimNumberZeros(buffer.data());
    return buffer.data();
}

std::string FixedText(INT64 value, int decimals)
{
    return TrimmedNumber(FixedToString(value, decimals));
}

// Decimals of the proportional quantities, whatever the business options say.
int FollowDecimals(const char* field)
{
    return std::string(field) == "piece" ? 0 : 4;
}

constexpr UINT kShownNeverTyped = kFmtReadOnly;

// The cells fill rows 0 to 2. AddSplitWaybillFacts starts the quantities at pairs.RowTop(3), so a
// further row here has to raise that index as well.
constexpr FormField kSplitWaybillPairs[] = {
    {.name = "number", .fmt = kShownNeverTyped, .at = {0, 0}},
    {.name = "consignor_name", .fmt = kShownNeverTyped, .at = {0, 1}},
    {.name = "origin_station", .fmt = kShownNeverTyped, .at = {1, 0}},
    {.name = "dest_station", .fmt = kShownNeverTyped, .at = {1, 1}},
    {.name = "goods_name", .fmt = kShownNeverTyped, .at = {2, 0}},
    {.name = "package_name", .fmt = kShownNeverTyped, .at = {2, 1}},
};
constexpr FormField kSplitWaybillQuantities[] = {
    {.name = "piece", .fmt = kShownNeverTyped},
    {.name = "weight", .fmt = kShownNeverTyped},
    {.name = "volume", .fmt = kShownNeverTyped},
};

bool IsMethod(const CString& value)
{
    return value == "piece" || value == "weight" || value == "volume";
}

} // namespace

CRZTMSSplitShippingOrderDlg::CRZTMSSplitShippingOrderDlg(CWnd* pParentWnd)
    : CRZBaseDlg(kEmptyTemplate, pParentWnd)
{
    m_captionText = "拆单信息";
    m_tableName = "RZ_SHIPPING_ORDER";
    m_buttonMargin[3] = 50;
}

// The const is cast away because ValidateForm writes the remainder into the caller's row. The
// record passed in must therefore be a modifiable object that outlives the dialog's use of it.
// m_record is emptied first so that values of an earlier row do not mix with this one.
void CRZTMSSplitShippingOrderDlg::SetParentRecord(const CRZTable& record)
{
    m_record.ClearValues();
    m_record.MergeFrom(record);
    m_source = const_cast<CRZTable*>(&record);
}

BOOL CRZTMSSplitShippingOrderDlg::OnInitDialog()
{
    BuildForm();
    CRZBaseDlg::OnInitDialog();
    if (CControlItem* form = FindItem(m_tableName)) {
        for (CControlItem* item : form->GetChildren())
            item->SetValue(m_record.GetValue(item->name));
    }
    CControlItem* method = FindItem("SPLIT_TYPE");
    const CString earlier = m_record.GetValue("split_type");
    if (method != nullptr) {
        // A row already split by weight opens with "weight" chosen and the combo locked; an empty
        // method or "not" leaves the choice open. ValidateForm checks the same rule again against
        // the row.
        const bool fixed = !earlier.IsEmpty() && earlier != "not";
        method->SetValue(fixed ? earlier : CString("not"));
        if (fixed)
            item_windows::Enable(*method, FALSE);
        method->RefreshControl();
    }
    // Passing true makes the edits and OK follow the combo's present value: with "not" they stay
    // disabled until a method is chosen.
    FillSplitItems(true, &m_record);
    return TRUE;
}

// The measures the split form's parts share: a caption and half the room's value a cell.
struct SplitForm {
    int width;
    int captionWidth;
    int halfValue;
    const UITableDef* table;
};

void CRZTMSSplitShippingOrderDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const int width = RequestedWidthOr(*this, 500);
    const int captionWidth = FitLabelWidth(80);
    // With a width of 500 and a caption width of 80, halfValue is (500 - 44) / 2 - 80 = 148.
    const SplitForm split{.width = width,
                          .captionWidth = captionWidth,
                          .halfValue = (width - 44) / 2 - captionWidth,
                          .table = theTableContainer.FindUITable("ui_table_rz_shipping_order")};
    AddSplitWaybillFacts(split);
    AddSplitMethod(split);
    AddSplitQuantities(split);
    AddOkCancelButtons(true);
}

void CRZTMSSplitShippingOrderDlg::AddSplitWaybillFacts(const SplitForm& split)
{
    auto* form = new CControlItem;
    form->name = m_tableName;
    form->type = "container";
    form->db_type = "table";
    form->table_name = m_tableName;
    form->name_font_name = "微软雅黑";
    form->value_font_name = "微软雅黑";
    (void)AddHiddenField(*form, "id", CString(), HiddenOnReset::Cleared);
    // Two a row, then the three quantities in narrower cells; shown, never typed.
    const FormGrid pairs{.left = kSplitMargin,
                         .top = 10,
                         .captionWidth = split.captionWidth,
                         .valueWidth = split.halfValue,
                         .rowHeight = 35};
    PlaceFormCells(*this, *form, split.table, pairs, kSplitWaybillPairs);
    const FormGrid quantities{.left = kSplitMargin,
                              .top = pairs.RowTop(3),
                              .captionWidth = 60,
                              .valueWidth = (split.width - 44) / 3 - 60,
                              .rowHeight = 35};
    (void)PlaceFormFields(*this, *form, split.table, quantities, kSplitWaybillQuantities, 0);
    StyleFormItems(form);
    AddItem(form);
}

void CRZTMSSplitShippingOrderDlg::AddSplitMethod(const SplitForm& split)
{
    CControlItem* method = NewCaptionedItem("SPLIT_TYPE", "拆单方式:", "combo", "string");
    SetConstantLookup(method, "split_type", 0);
    method->default_value = "not";
    method->value = "not";
    // The value is the constant's code; the box and its entries show the constants' words.
    method->fmt |= kFmtCoded;
    ItemTextColor(*method) = kPaletteRedText;
    // These coordinates are fixed, not taken from the grids above: the method stands at 190 to 225
    // and AddSplitQuantities starts its rows at 225. A taller block of facts means moving both.
    method->name_rc.SetRect(kSplitMargin, 190, kSplitMargin + split.captionWidth, 225);
    method->value_rc.SetRect(kSplitMargin + split.captionWidth, 190,
                             kSplitMargin + split.captionWidth + split.halfValue, 225);
    AddItem(method);
}

void CRZTMSSplitShippingOrderDlg::AddSplitQuantities(const SplitForm& split)
{
    const int valueLeft = kSplitMargin + split.captionWidth;
    int rowTop = 225;
    // The rows run in another order than kSplitKinds, so each name is looked up in the table.
    // Every name listed here has to be the method of an entry, since kind is dereferenced right
    // after the search.
    for (const char* name : {"piece", "weight", "volume"}) {
        const SplitKind* kind = nullptr;
        for (const SplitKind& candidate : kSplitKinds) {
            if (std::string(candidate.method) == name)
                kind = &candidate;
        }
        CControlItem* edit = NewCaptionedItem(kind->item, kind->caption, "edit",
                                              std::string(name) == "piece" ? "int" : "float");
        edit->name_rc.SetRect(kSplitMargin, rowTop, valueLeft, rowTop + 35);
        edit->value_rc.SetRect(valueLeft, rowTop, valueLeft + split.halfValue, rowTop + 35);
        AddItem(edit);
        auto* total = new CControlItem;
        total->name = kind->totalItem;
        total->type = "text";
        total->name_font_size = 11;
        total->name_font_weight = 700;
        ItemTextColor(*total) = kPaletteMediumBlueText;
        total->name_rc.SetRect(valueLeft + split.halfValue + 4, rowTop, valueLeft + 2 * split.halfValue + 14,
                               rowTop + 35);
        AddItem(total);
        rowTop += 35;
    }
}

// Each call that finds the combo puts the record's full quantities back into the edits, so
// whatever was typed under another method is dropped. Without a record the edits and totals are
// emptied.
void CRZTMSSplitShippingOrderDlg::FillSplitItems(bool methodChosen, CRZTable* record)
{
    CControlItem* method = FindItem("SPLIT_TYPE");
    if (method == nullptr)
        return;
    if (methodChosen) {
        const CString value = method->GetValue();
        const BOOL on = !value.IsEmpty() && value != "not";
        for (const SplitKind& kind : kSplitKinds)
            EnableItemByName(kind.item, on);
        EnableItemById(kCmdOk, on);
    } else {
        method->SetValue("not");
        method->RefreshControl();
        for (const SplitKind& kind : kSplitKinds)
            EnableItemByName(kind.item, FALSE);
        item_windows::Enable(*method, record != nullptr ? TRUE : FALSE);
    }
    for (const SplitKind& kind : kSplitKinds) {
        CControlItem* edit = FindItem(kind.item);
        CControlItem* total = FindItem(kind.totalItem);
        const std::string shown =
            record != nullptr ? TrimmedNumber(record->GetValue(kind.field).str()) : std::string();
        if (edit != nullptr)
            edit->SetValue(shown.c_str());
        if (total != nullptr) {
            total->displayname = record != nullptr ? ("/" + shown).c_str() : "";
            RepaintItem(total);
        }
    }
}

// Scales the other two quantities by typed / total of the chosen one. For a waybill of 10 pieces
// and a weight of 250, typing 4 pieces gives a ratio of 0.4 and a weight of 100. Each call starts
// from the record's totals, not from the followers' edits, so rounding does not build up over
// successive changes.
void CRZTMSSplitShippingOrderDlg::FollowChosenQuantity(const CRZTable& record)
{
    const CControlItem* method = FindItem("SPLIT_TYPE");
    const CString chosen = method != nullptr ? method->GetValue() : CString();
    const SplitKind* typed = nullptr;
    for (const SplitKind& kind : kSplitKinds) {
        if (chosen == kind.method)
            typed = &kind;
    }
    const CControlItem* entered = typed != nullptr ? FindItem(typed->item) : nullptr;
    if (entered == nullptr)
        return;
    const double total = std::strtod(record.GetValue(typed->field).str().c_str(), nullptr);
    // A total of zero or less gives no usable ratio; the followers then keep what they show.
    if (total <= 0)
        return;
    const double ratio = std::strtod(entered->GetValue().str().c_str(), nullptr) / total;
    for (const SplitKind& kind : kSplitKinds) {
        // Comparing addresses works because typed points into this same table.
        CControlItem* edit = &kind == typed ? nullptr : FindItem(kind.item);
        if (edit == nullptr)
            continue;
        char printed[64];
        std::snprintf(printed, sizeof printed, "%f",
                      std::strtod(record.GetValue(kind.field).str().c_str(), nullptr) * ratio);
        const int decimals = FollowDecimals(kind.field);
        edit->SetValue(FixedText(ParseFixedPoint(printed, decimals), decimals).c_str());
    }
}

void CRZTMSSplitShippingOrderDlg::OnItemChanged(int /*code*/, int id)
{
    CControlItem* method = FindItemById(id);
    if (method == nullptr || method->name != "SPLIT_TYPE")
        return;
    const CString value = method->GetValue();
    // The refill has to come first: it sets the chosen edit to its full total, so the ratio
    // computed next is 1 and the other two start at their full quantities. With "not" no entry
    // matches and nothing is scaled.
    FillSplitItems(IsMethod(value), &m_record);
    FollowChosenQuantity(m_record);
}

void CRZTMSSplitShippingOrderDlg::OnItemModified(int /*code*/, int id)
{
    const CControlItem* edited = FindItemById(id);
    const CControlItem* method = FindItem("SPLIT_TYPE");
    if (edited == nullptr || method == nullptr)
        return;
    const CString chosen = method->GetValue();
    for (const SplitKind& kind : kSplitKinds) {
        // All three edits are enabled, but only the chosen method's edit drives the others. A
        // weight corrected by hand under "piece" leaves the pieces and the volume alone, and lasts
        // until the pieces are typed again.
        if (edited->name == kind.item && chosen == kind.method)
            FollowChosenQuantity(m_record);
    }
}

BOOL CRZTMSSplitShippingOrderDlg::ValidateForm()
{
    const CControlItem* methodItem = FindItem("SPLIT_TYPE");
    const CString chosen = methodItem != nullptr ? methodItem->GetValue() : CString();
    if (chosen.IsEmpty()) {
        ShowWarning("   请选择拆单方式后再拆单!");
        return FALSE;
    }
    if (!IsMethod(chosen)) {
        ShowWarning("   选择拆单方式错误!");
        return FALSE;
    }
    CRZTable scratch;
    CRZTable& source = m_source != nullptr ? *m_source : scratch;
    // Written before the checks below, so the row keeps it even if this attempt is refused. It is
    // filled only while empty, so a value once recorded is not overwritten here.
    if (source.GetValue("old_split_type").IsEmpty())
        source.SetValue("old_split_type", source.GetValue("split_type"));
    const CString earlier = source.GetValue("split_type");
    // The first split fixes the method: a row with "weight" accepts only "weight" again, while a
    // row with nothing or "not" takes whichever was chosen.
    const CString inForce = earlier.IsEmpty() || earlier == "not" ? chosen : earlier;
    if (chosen != inForce) {
        ShowWarning("    拆单方式不能改变，请选择之前的拆单方式进行拆单!");
        return FALSE;
    }

    // The edits are parsed with the session's decimals, which may differ from the four that
    // FollowDecimals uses. Part and total get the same decimals, so they compare and subtract as
    // INT64 values without floating-point error.
    const int weightDecimals = waybill_session::WeightDecimals();
    const int volumeDecimals = waybill_session::VolumeDecimals();
    const auto text = [this](const char* name) {
        const CControlItem* item = FindItem(name);
        return item != nullptr ? item->GetValue().str() : std::string();
    };
    // strtoll stops at the first character that does not fit a whole number: "3.7" counts as 3 and
    // an empty edit as 0.
    const INT64 piece = std::strtoll(text("SPLIT_PIECE").c_str(), nullptr, 10);
    const INT64 weight = ParseFixedPoint(text("SPLIT_WEIGHT"), weightDecimals);
    const INT64 volume = ParseFixedPoint(text("SPLIT_VOLUME"), volumeDecimals);
    const INT64 totalPiece = std::strtoll(source.GetValue("piece").str().c_str(), nullptr, 10);
    const INT64 totalWeight = ParseFixedPoint(source.GetValue("weight").str(), weightDecimals);
    const INT64 totalVolume = ParseFixedPoint(source.GetValue("volume").str(), volumeDecimals);
    const struct {
        INT64 split;
        INT64 total;
        const char* over;
        const char* negative;
    } checks[] = {
        {piece, totalPiece, "    您输入的【件数】超出了库存量,请重新输入!",
         "    您输入的【件数】不能小于0,请重新输入!"},
        {weight, totalWeight, "    您输入的【重量】超出了库存量,请重新输入!",
         "    您输入的【重量】不能小于0,请重新输入!"},
        {volume, totalVolume, "    您输入的【体积】超出了库存量,请重新输入!",
         "    您输入的【体积】不能小于0,请重新输入!"},
    };
    for (const auto& check : checks) {
        if (check.split > check.total) {
            ShowWarning(check.over);
            return FALSE;
        }
    }
    // A negative part would load less than nothing and leave more than the waybill; an empty
    // one loads nothing at all.
    for (const auto& check : checks) {
        if (check.split < 0) {
            ShowWarning(check.negative);
            return FALSE;
        }
    }
    if (piece == 0 && weight == 0 && volume == 0) {
        ShowWarning("    拆单的件数、重量和体积不能都为0,请重新输入!");
        return FALSE;
    }

    // One quantity left over is enough to keep the row: taking 10 of 10 pieces but 100 of 250 in
    // weight still leaves a remainder.
    const bool remains = piece < totalPiece || weight < totalWeight || volume < totalVolume;
    source.SetValue("split_type", chosen);
    if (remains) {
        // The merge brings the row's fields, including both split method fields, into m_record. It
        // has to precede the quantities set below, which the row's totals would otherwise
        // overwrite.
        m_record.MergeFrom(source);
    } else {
        // With nothing left over the row's quantities are not touched, and GetSourceRecord returns
        // null from here on.
        m_source = nullptr;
    }
    m_record.SetValue("weight", FixedText(weight, weightDecimals).c_str());
    m_record.SetValue("volume", FixedText(volume, volumeDecimals).c_str());
    m_record.SetValue("piece", std::to_string(piece).c_str());
    if (remains) {
        // After taking 4 of 10 pieces and 100 of 250 in weight the row keeps 6 and 150, the totals
        // that a next split of it is checked against.
        source.SetValue("weight", FixedText(totalWeight - weight, weightDecimals).c_str());
        source.SetValue("volume", FixedText(totalVolume - volume, volumeDecimals).c_str());
        source.SetValue("piece", std::to_string(totalPiece - piece).c_str());
    }
    return TRUE;
}
