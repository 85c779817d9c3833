// The two forms of the dispatch header, built from the registry's captions: the dispatch form
// (dispatch bills and transport records) and the transport-order form.

#include "Tavo/tms/loading/RZTMSSmartDispatchBaseInfoSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <span>

namespace
{

// A row of the header from the top of its band: its fields side by side, the captions with a colon
// unless the row says otherwise.
struct HeaderRow {
    // Offsets count from the top handed to PlaceRows or PlaceHalfAgainRows, so a whole band moves
    // by changing that one argument.
    int y;
    // An initializer_list does not own its elements: the fields live only as long as the call
    // expression that spells the rows out, so a HeaderRow must not be stored for later use.
    std::initializer_list<FormField> fields;
    CaptionColon colon = CaptionColon::Added;
};

// The row tables below write their offsets out as multiples of this height (0, 28, 56 and so on).
// Changing the constant alone would alter the cells' height but leave the rows where they are.
constexpr int kHeaderRowHeight = 28;
// Column names separated by bars, handed over as the field's defaultValue together with
// kFmtColumnList; the oil card combos use the same form.
constexpr const char* kVehicleTypeColumns = "name|spec|max_weight|max_volume";
// The combos that keep the rows of their own look-up.
constexpr const char* kOwnListCombos[] = {"dispatch_station_name", "dest_station_name", "carrier_name",
                                          "vehicle_type",          "driver_name",       "copilot_name",
                                          "suppercargo_name",      "consignee_address", "oil_card_number"};

} // namespace

// Splits the width into three columns after both margins and 30 pixels of slack, then takes the
// caption off. A width of 540 with no margin gives 510 / 3 = 170 per column, so a caption of 80
// leaves a value of 90. From a width of 750 on, the cap of 160 holds for that caption.
int CRZTMSSmartDispatchBaseInfoSubDlg::ValueWidth(int captionWidth) const
{
    const int width = RequestedWidthOr(*this, 540);
    return std::min((width - 2 * m_leftMargin - 30) / 3 - captionWidth, 160);
}

namespace
{

// Carries the measures shared by all rows of one form, so that the row tables name only fields and
// offsets. It owns neither the dialog nor the form and is meant to live for one layout build. Both
// pointers and widths have to be final before the first row is placed.
struct FormBuilder {
    CRZTMSSmartDispatchBaseInfoSubDlg& dialog;
    CControlItem* form;
    const UITableDef* layout;
    int captionWidth;
    int valueWidth;
    int left;

    // The value widths of a field and a half (the header band's), of three cells less a caption,
    // and of the oil card beside its button.
    [[nodiscard]] int HalfAgain() const { return valueWidth + (valueWidth + captionWidth) / 2; }
    // Two cells of HalfAgain and one of FullRow both end where three plain cells end. With a value
    // of 90 and a caption of 80, three cells take 510; two of 80 + 175 take 510, and one of 80 +
    // 430 does too.
    [[nodiscard]] int FullRow() const { return 3 * valueWidth + 2 * captionWidth; }
    // The extra 74 is the room for the 70-pixel button and the 4-pixel gap before it.
    [[nodiscard]] int OilCardWidth() const { return valueWidth + 74; }
    // The vehicle type picked from its list, which shows the type's measures too.
    [[nodiscard]] FormField VehicleType() const
    {
        // The width of its own overrides the half-again width of the band in which both forms
        // place this row.
        return {.name = "vehicle_type",
                .kind = "combo",
                .fmt = kFmtColumnList,
                .defaultValue = kVehicleTypeColumns,
                .valueWidth = valueWidth + 40};
    }

    // The fields from x on row y, each value rowValueWidth wide unless it has its own; the next x.
    int Place(std::initializer_list<FormField> fields, int x, int y, int rowValueWidth,
              CaptionColon colon = CaptionColon::Added)
    {
        // The row's value width is a parameter rather than the member, because the header band
        // passes HalfAgain() through the same grid.
        const FormGrid grid{.left = left,
                            .captionWidth = captionWidth,
                            .valueWidth = rowValueWidth,
                            .rowHeight = kHeaderRowHeight};
        const std::span<const FormField> placed(fields.begin(), fields.size());
        const int next = PlaceFormFieldsAlong(dialog, *form, layout, grid, placed, x, y, colon);
        ColourFormFields(*form, placed);
        // Runs after placing, since the items can only be found by name once they are on the form.
        // A field that yielded no item is skipped.
        for (const FormField& field : placed)
            if (CControlItem* item = form->FindItemSz(field.name); item != nullptr && HasOwnList(*item))
                (void)dialog.GetOrAddTableContainer(*item);
        return next;
    }
    int Place(std::initializer_list<FormField> fields, int x, int y)
    {
        return Place(fields, x, y, valueWidth);
    }

    // Rows of cells; of a field and a half each in the header band.
    void PlaceRows(std::initializer_list<HeaderRow> rows, int top)
    {
        // Every row starts again at the left edge, so the next x is of no use and is dropped.
        for (const HeaderRow& row : rows)
            (void)Place(row.fields, left, top + row.y, valueWidth, row.colon);
    }
    void PlaceHalfAgainRows(std::initializer_list<HeaderRow> rows, int top)
    {
        // A field with a valueWidth of its own, such as remark, is not affected by the band's
        // wider default.
        for (const HeaderRow& row : rows)
            (void)Place(row.fields, left, top + row.y, HalfAgain(), row.colon);
    }

    // The type is checked as well as the name, because one name can be placed differently in the
    // two forms: suppercargo_name is asked for as a combo in the dispatch form and without a kind
    // in the transport order.
    [[nodiscard]] static bool HasOwnList(const CControlItem& item)
    {
        return item.type == ControlKind::Combo &&
               std::find_if(std::begin(kOwnListCombos), std::end(kOwnListCombos),
                            [&](const char* name) { return item.name == name; }) != std::end(kOwnListCombos);
    }

    // Records which fields make up a total as child items bearing the parts' names; no adding up
    // is done at this point. The total has to be placed on the form before this call, otherwise
    // nothing is recorded.
    void Summands(const char* total, std::initializer_list<const char*> parts)
    {
        CControlItem* item = form->FindItemSz(total);
        // Existing children mean the parts were recorded by an earlier build, and adding them
        // again would list each part twice.
        if (item == nullptr || item->GetChildCount() != 0)
            return;
        for (const char* part : parts) {
            auto* child = new CControlItem;
            child->name = part;
            item->AddChild(child);
        }
    }
};

// Finds the form by table name or makes it, so a repeated build works on the same form instead of
// adding a second one under that name.
CControlItem* MakeHeaderForm(CMyDialog& dialog, const CString& tableName)
{
    CControlItem* form = dialog.FindItem(tableName);
    if (form != nullptr)
        return form;
    form = new CControlItem;
    form->name = tableName;
    form->type = "table";
    form->db_type = "table";
    form->EnableNameIndex(TRUE);
    form->value_font_name = "微软雅黑";
    form->valuealign = kAlignCenter;
    form->AddItem("id", "", "", "id", "", 0);
    // The dialog has the form before any field is placed; from then on Form() finds it under the
    // same table name.
    dialog.AddItem(form);
    return form;
}

// The callers pass three value widths plus three captions: 240 is 3 * 80 for the dispatch form and
// 222 is 3 * 74 for the transport order, so the band ends with the third column.
void AddFeeTitle(CMyDialog& dialog, int left, int y, int width)
{
    // A band that already exists keeps the position and width of its first build.
    if (dialog.FindItem("fee_group") != nullptr)
        return;
    CControlItem* title = MakeTitleBar("fee_group", "费用信息", left, y, width, kHeaderRowHeight);
    title->name_font_size = 11;
    title->name_font_weight = 800;
    title->value_color = kPaletteOrangeRedValueText;
    title->namealign = kAlignBottom | kAlignLeft;
    // Added to the flags rather than assigned, so whatever MakeTitleBar set stays in place.
    title->fmt |= kFmtTransparent;
    title->line_color = kPaletteGrey192Line;
    title->bk_color = kPaletteGrey200Back;
    dialog.AddItem(title);
}

} // namespace

CControlItem* CRZTMSSmartDispatchBaseInfoSubDlg::Form() const
{
    return FindItem(m_tableName);
}

// Places the rows first and adjusts single items afterwards, because the defaults and colours are
// set on items looked up by name. Styling, size and buttons come last, when the form is complete.
void CRZTMSSmartDispatchBaseInfoSubDlg::BuildDispatchLayout()
{
    CControlItem* form = MakeHeaderForm(*this, m_tableName);
    AddDepartmentItem(form);
    // The caption width; it goes both into the builder and into ValueWidth, and the two must agree
    // for the columns to fit.
    const int left = 80;
    FormBuilder build{
        *this,       form, theTableContainer.FindUITable("ui_table_rz_tms_dispatch"), left, ValueWidth(left),
        m_leftMargin};
    const int top = m_topMargin;
    build.PlaceHalfAgainRows(
        {{0,
          {{.name = "dispatch_station_name", .kind = "combo", .colour = FieldColour::RequiredValue},
           {.name = "dest_station_name", .kind = "combo", .colour = FieldColour::RequiredValue}}},
         {28, {{.name = "number"}, {.name = "batch_number", .fmt = kFmtReadOnly}}},
         {56, {{.name = "loading_time", .kind = "datetime"}}},
         {84, {{.name = "carrier_name", .kind = "combo"}, {.name = "vehicle_number"}}},
         {112, {build.VehicleType()}},
         {140, {{.name = "max_weight"}, {.name = "max_volume"}}},
         {168, {{.name = "driver_name", .kind = "combo"}, {.name = "driver_phone"}}},
         {196, {{.name = "copilot_name", .kind = "combo"}, {.name = "copilot_phone"}}, CaptionColon::Left},
         {224,
          {{.name = "suppercargo_name", .kind = "combo"}, {.name = "suppercargo_phone"}},
          CaptionColon::Left},
         {252, {{.name = "remark", .valueWidth = build.FullRow()}}}},
        top);
    // The ten header rows end at 280 (252 + 28); the title follows after a gap of 9.
    AddFeeTitle(*this, m_leftMargin, top + 289, 3 * build.valueWidth + 240);
    // The title's 289 plus its height of 28 and another gap of 9.
    const int fees = top + 326;
    build.PlaceRows({{0, {{.name = "freight"}, {.name = "point_fee"}, {.name = "forklift_fee"}}},
                     {28, {{.name = "loading_fee"}, {.name = "warehouse_in_fee"}, {.name = "other_fee"}}},
                     {56,
                      {{.name = "total_fee", .fmt = kFmtReadOnly},
                       {.name = "settlement_type", .kind = "combo", .fmt = kFmtReadOnly | kFmtCoded}}},
                     {84, {{.name = "prepay"}, {.name = "receipt_pay"}, {.name = "monthly"}}},
                     {112, {{.name = "collect"}, {.name = "oil_card"}}}},
                    fees);
    // The six charges make the total. The fields for ways of paying, such as prepay and monthly,
    // are not among its parts.
    build.Summands("total_fee",
                   {"freight", "point_fee", "forklift_fee", "loading_fee", "warehouse_in_fee", "other_fee"});
    if (CControlItem* total = form->FindItemSz("total_fee"))
        total->text_color = kPaletteRed250Text;
    // The field is read-only, so its value comes from the code. Both the default and the current
    // value are set, which means that each build puts "monthly" back into it.
    if (CControlItem* settlement = form->FindItemSz("settlement_type")) {
        settlement->table_type_item_value = "transfer_settlement_type";
        settlement->value_color = kPaletteMutedCaption;
        settlement->default_value = "monthly";
        settlement->value = "monthly";
    }
    if (CControlItem* origin = form->FindItemSz("dispatch_station_name"))
        origin->default_value = SessionOrDefaults().departmentName;
    if (CControlItem* loading = form->FindItemSz("loading_time"))
        loading->default_value = GetDateTimeAfter(0, 0).c_str();
    StyleFormItems(form);
    // The last fee row ends at 326 + 112 + 28 = 466, which leaves 78 pixels below it. A further
    // row has to raise this number by 28.
    const int height = top + 544;
    SetDialogSize(m_requestedWidth, height);
    AddEditButtons(true, false);
    // The reserve is added only to the remembered height, not to the size just set: with the
    // initial margins of 10 and 50 the dialog is set to 554 and 604 is kept.
    m_initialHeight = height + m_bottomReserve;
}

namespace
{

// The transport order's header rows from top: the trip, the vehicle, the driver and the consignee.
void PlaceTransportOrderHeader(FormBuilder& build, const char* dispatchKind, int top)
{
    // Thirteen rows of 28 end at 364, and the offsets of the fee title and the fees in
    // BuildTransportOrderLayout build on that end.
    build.PlaceHalfAgainRows(
        {{0, {{.name = "number"}, {.name = "requirement"}}},
         {28,
          {{.name = "dispatch_time", .kind = dispatchKind}, {.name = "expect_arrived_time", .kind = "date"}}},
         {56,
          {{.name = "transport_type", .kind = "combo", .fmt = kFmtReadOnly | kFmtCoded},
           {.name = "out_type", .kind = "combo", .fmt = kFmtReadOnly | kFmtCoded}}},
         {84, {{.name = "vehicle_number", .fmt = kFmtReadOnly}, {.name = "vehicle_license"}}},
         {112, {build.VehicleType()}},
         {140, {{.name = "max_weight"}, {.name = "max_volume"}}},
         {168, {{.name = "vehicle_company", .valueWidth = build.FullRow()}}},
         {196, {{.name = "driver_name", .kind = "combo"}, {.name = "driver_idnumber"}}},
         {224, {{.name = "driving_license"}, {.name = "driver_phone"}}},
         {252, {{.name = "suppercargo_name"}, {.name = "suppercargo_phone"}}},
         {280, {{.name = "consignee_name"}, {.name = "consignee_phone"}}},
         {308, {{.name = "consignee_address", .kind = "combo", .valueWidth = build.FullRow()}}},
         {336, {{.name = "remark", .valueWidth = build.FullRow()}}}},
        top);
}

// The trip's costs and deposits from top, three rows under every way of paying.
void PlaceTripCosts(FormBuilder& build, int top)
{
    build.PlaceRows(
        {{0, {{.name = "detention_fee"}, {.name = "forklift_fee"}, {.name = "loading_fee"}}},
         {28, {{.name = "landing_fee"}, {.name = "consumable_value"}, {.name = "consumable_deposit"}}},
         {56, {{.name = "deposit"}}}},
        top);
}

// The fees from feeTop of an order paid the usual ways, with the oil card and its 添加油卡 on the
// third row; the freight is their sum.
void PlaceTransportOrderFees(FormBuilder& build, int feeTop)
{
    // The third row is placed by hand below, since a button stands between its cells and PlaceRows
    // knows only fields.
    build.PlaceRows({{0, {{.name = "prepay"}, {.name = "receipt_pay"}, {.name = "collect"}}},
                     {28, {{.name = "monthly"}, {.name = "collect_card"}, {.name = "other_fee"}}}},
                    feeTop);
    // The returned x is where the button group starts. With a caption of 74 and a value of 96 from
    // the left edge 0, the card ends at 244, the button takes 248 to 318, and oil_card starts at
    // 340, exactly the third column (2 * 170).
    const int x = build.Place({{.name = "oil_card_number",
                                .kind = "combo",
                                .fmt = kFmtColumnList,
                                .defaultValue = "number|company|balance",
                                .valueWidth = build.OilCardWidth()}},
                              build.left, feeTop + 56);
    (void)build.dialog.AddButtonItem("small_button", "添加油卡", kCmdOilCard, x + 4, feeTop + 56 + 3, 70, 22);
    (void)build.Place({{.name = "oil_card"}}, x + 4 + build.valueWidth - 4, feeTop + 56);
    // The freight is read-only because Summands below gives it parts; ChooseOilCards is what fills
    // advance_oil.
    build.PlaceRows({{84, {{.name = "freight", .fmt = kFmtReadOnly}, {.name = "advance_oil"}}}}, feeTop);
    PlaceTripCosts(build, feeTop + 112);
    // Unlike the dispatch form's total, this one is made of the ways of paying, so a new way of
    // paying has to be added to the list as well.
    build.Summands("freight",
                   {"prepay", "collect", "collect_card", "receipt_pay", "monthly", "oil_card", "other_fee"});
}

// The fees from feeTop of an order paid in advance: the advance is cash and oil card together.
void PlaceAdvanceFees(FormBuilder& build, int feeTop)
{
    // The freight can be typed in this variant: it is placed without the read-only flag and is
    // given no summands.
    build.PlaceRows({{0, {{.name = "freight"}, {.name = "advance_pay"}}}}, feeTop);
    if (build.dialog.FindItem("advance_pay_notice") == nullptr) {
        // The notice stands in the second column, directly under advance_pay, the field it
        // explains.
        const int x = build.left + build.captionWidth + build.valueWidth;
        build.dialog
            .AddTextItem(x, feeTop + 28, build.captionWidth + build.valueWidth, kHeaderRowHeight,
                         "advance_pay_notice", "=预付现金+油卡")
            ->type = "static";
    }
    // The card's cells begin in the third column, as the notice takes the second on the same row.
    int x = build.left + 2 * (build.captionWidth + build.valueWidth);
    x = build.Place({{.name = "oil_card_number",
                      .kind = "combo",
                      .fmt = kFmtColumnList,
                      .defaultValue = "number|company|balance"}},
                    x, feeTop + 28);
    x = build.Place({{.name = "oil_company", .kind = "combo"}}, x + 4, feeTop + 28);
    (void)build.Place({{.name = "oil_card"}}, x, feeTop + 28);
    // Two rows precede the trip costs in this variant and four in the other, hence 56 against 112.
    PlaceTripCosts(build, feeTop + 56);
}

} // namespace

void CRZTMSSmartDispatchBaseInfoSubDlg::BuildTransportOrderLayout()
{
    CControlItem* form = MakeHeaderForm(*this, m_tableName);
    AddDepartmentItem(form);
    const int left = 74;
    FormBuilder build{*this,
                      form,
                      theTableContainer.FindUITable("ui_table_rz_transport_order"),
                      left,
                      ValueWidth(left),
                      m_leftMargin};
    const int top = m_topMargin;
    const CSession& session = SessionOrDefaults();
    // The session setting decides whether a time is entered with the dispatch date; the expected
    // arrival stays a plain date either way.
    const char* dispatchKind = session.dispatchingHasTime ? "datetime" : "date";
    PlaceTransportOrderHeader(build, dispatchKind, top);
    if (CControlItem* address = form->FindItemSz("consignee_address")) {
        address->fmt |= kFmtColumnList;
        address->table_descr_item_name = "address";
    }
    // The entries are added once only. The codes are the stored values and must keep their
    // spelling; "ltll" is also what the loading goods pane writes into its record.
    if (CControlItem* type = form->FindItemSz("transport_type");
        type != nullptr && type->GetChildCount() == 0) {
        type->AddItem("ltll", "零担", nullptr, nullptr, nullptr, 0);
        type->AddItem("throuth", "直送", nullptr, nullptr, nullptr, 0);
        type->value = m_record.GetValue("transport_type");
    }
    // Taken once, so that both dates get the same moment as their default.
    const CString now = GetDateTimeAfter(0, 0).c_str();
    for (const char* name : {"dispatch_time", "expect_arrived_time"})
        if (CControlItem* date = form->FindItemSz(name))
            date->default_value = now;
    AddFeeTitle(*this, m_leftMargin, top + 373, 3 * build.valueWidth + 222);
    const int feeTop = top + 410;
    if (session.ltllAdvance)
        PlaceAdvanceFees(build, feeTop);
    else
        PlaceTransportOrderFees(build, feeTop);
    if (CControlItem* freight = form->FindItemSz("freight"))
        freight->value_color = kPaletteFreightText;
    StyleFormItems(form);
    // The 56 pixels between the two heights are the two extra fee rows of the usual ways of
    // paying. Both variants leave 78 pixels under their last row: 410 + 140 = 550 of 628, and 410
    // + 196 = 606 of 684.
    const int height = top + (session.ltllAdvance ? 628 : 684);
    SetDialogSize(m_requestedWidth, height);
    AddEditButtons(true, false);
    m_initialHeight = height + m_bottomReserve;
}
