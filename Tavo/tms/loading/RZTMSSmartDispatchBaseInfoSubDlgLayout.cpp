// The two forms of the dispatch header, built from the registry's captions: the dispatch form
// (dispatch bills and transport records) and the transport-order form.

#include "Tavo/tms/loading/RZTMSSmartDispatchBaseInfoSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "src/dates/DateTime.h"

#include <algorithm>
#include <initializer_list>

namespace
{

enum Marker : unsigned {
    kRequiredField = 0x1,
    kReadOnlyMarker = 0x2,
    kCodeList = 0x4,
    kNoColon = 0x8,
    kOwnList = 0x10,
};

enum class FieldWidth { One, Half, Full, Plus40, Oil };

struct HeaderField {
    const char* name;
    const char* kind;
    FieldWidth width;
    unsigned markers;
    // Columns of the drop list, joined by "|"; empty for none.
    const char* columns = "";
};

struct HeaderRow {
    int y; // from the top margin
    std::initializer_list<HeaderField> fields;
};

constexpr int kHeaderRowHeight = 28;
constexpr const char* kVehicleTypeColumns = "name|spec|max_weight|max_volume";

} // namespace

int CRZTMSSmartDispatchBaseInfoSubDlg::ValueWidth(int captionWidth) const
{
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 540;
    return std::min((width - 2 * m_leftMargin - 30) / 3 - captionWidth, 160);
}

namespace
{

struct FormBuilder {
    CRZTMSSmartDispatchBaseInfoSubDlg& dialog;
    CControlItem* form;
    const UITableDef* layout;
    int captionWidth;
    int valueWidth;
    int left;

    [[nodiscard]] int ValueWidthOf(FieldWidth width) const
    {
        switch (width) {
        case FieldWidth::Half:
            return valueWidth + (valueWidth + captionWidth) / 2;
        case FieldWidth::Full:
            return 3 * valueWidth + 2 * captionWidth;
        case FieldWidth::Plus40:
            return valueWidth + 40;
        case FieldWidth::Oil:
            return valueWidth + 74;
        case FieldWidth::One:
        default:
            return valueWidth;
        }
    }

    // One field from x on row y; the next x.
    int Place(const HeaderField& entry, int x, int y)
    {
        CControlItem* item = form->FindItemSz(entry.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = entry.name;
        }
        const int next =
            dialog.ApplyColumnDef(item, layout, entry.kind, x, y, captionWidth, ValueWidthOf(entry.width),
                                  kHeaderRowHeight, (entry.markers & kNoColon) == 0);
        if ((entry.markers & kRequiredField) != 0)
            item->value_color = kPaletteRequiredCaption;
        if ((entry.markers & kReadOnlyMarker) != 0)
            item->fmt |= kFmtReadOnly;
        if ((entry.markers & kCodeList) != 0)
            item->fmt |= kFmtCoded;
        if (*entry.columns != '\0') {
            item->fmt |= kFmtColumnList;
            item->default_value = entry.columns;
        }
        if (made && !form->AddChild(item)) {
            delete item;
            return next;
        }
        if ((entry.markers & kOwnList) != 0)
            (void)dialog.GetOrAddTableContainer(*item);
        return next;
    }

    void PlaceRows(std::initializer_list<HeaderRow> rows, int top)
    {
        for (const HeaderRow& row : rows) {
            int x = left;
            for (const HeaderField& field : row.fields)
                x = Place(field, x, top + row.y);
        }
    }

    void Summands(const char* total, std::initializer_list<const char*> parts)
    {
        CControlItem* item = form->FindItemSz(total);
        if (item == nullptr || item->GetChildCount() != 0)
            return;
        for (const char* part : parts) {
            auto* child = new CControlItem;
            child->name = part;
            item->AddChild(child);
        }
    }
};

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
    dialog.AddItem(form);
    return form;
}

void AddFeeTitle(CMyDialog& dialog, int left, int y, int width)
{
    if (dialog.FindItem("fee_group") != nullptr)
        return;
    CControlItem* title = MakeTitleBar("fee_group", "费用信息", left, y, width, kHeaderRowHeight);
    title->name_font_size = 11;
    title->name_font_weight = 800;
    title->value_color = kPaletteOrangeRedValueText;
    title->namealign = kAlignBottom | kAlignLeft;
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

void CRZTMSSmartDispatchBaseInfoSubDlg::BuildDispatchLayout()
{
    CControlItem* form = MakeHeaderForm(*this, m_tableName);
    AddDepartmentItem(form);
    const int left = 80;
    FormBuilder build{
        *this,       form, theTableContainer.FindUITable("ui_table_rz_tms_dispatch"), left, ValueWidth(left),
        m_leftMargin};
    const int top = m_topMargin;
    build.PlaceRows(
        {{0,
          {{"dispatch_station_name", "combo", FieldWidth::Half, kRequiredField | kOwnList},
           {"dest_station_name", "combo", FieldWidth::Half, kRequiredField | kOwnList}}},
         {28,
          {{"number", "edit", FieldWidth::Half, 0},
           {"batch_number", "edit", FieldWidth::Half, kReadOnlyMarker}}},
         {56, {{"loading_time", "datetime", FieldWidth::Half, 0}}},
         {84,
          {{"carrier_name", "combo", FieldWidth::Half, kOwnList},
           {"vehicle_number", "edit", FieldWidth::Half, 0}}},
         {112, {{"vehicle_type", "combo", FieldWidth::Plus40, kOwnList, kVehicleTypeColumns}}},
         {140, {{"max_weight", "edit", FieldWidth::Half, 0}, {"max_volume", "edit", FieldWidth::Half, 0}}},
         {168,
          {{"driver_name", "combo", FieldWidth::Half, kOwnList},
           {"driver_phone", "edit", FieldWidth::Half, 0}}},
         {196,
          {{"copilot_name", "combo", FieldWidth::Half, kNoColon | kOwnList},
           {"copilot_phone", "edit", FieldWidth::Half, kNoColon}}},
         {224,
          {{"suppercargo_name", "combo", FieldWidth::Half, kNoColon | kOwnList},
           {"suppercargo_phone", "edit", FieldWidth::Half, kNoColon}}},
         {252, {{"remark", "edit", FieldWidth::Full, 0}}}},
        top);
    AddFeeTitle(*this, m_leftMargin, top + 289, 3 * build.valueWidth + 240);
    const int fees = top + 326;
    build.PlaceRows(
        {{0,
          {{"freight", "edit", FieldWidth::One, 0},
           {"point_fee", "edit", FieldWidth::One, 0},
           {"forklift_fee", "edit", FieldWidth::One, 0}}},
         {28,
          {{"loading_fee", "edit", FieldWidth::One, 0},
           {"warehouse_in_fee", "edit", FieldWidth::One, 0},
           {"other_fee", "edit", FieldWidth::One, 0}}},
         {56,
          {{"total_fee", "edit", FieldWidth::One, kReadOnlyMarker},
           {"settlement_type", "combo", FieldWidth::One, kReadOnlyMarker | kCodeList}}},
         {84,
          {{"prepay", "edit", FieldWidth::One, 0},
           {"receipt_pay", "edit", FieldWidth::One, 0},
           {"monthly", "edit", FieldWidth::One, 0}}},
         {112, {{"collect", "edit", FieldWidth::One, 0}, {"oil_card", "edit", FieldWidth::One, 0}}}},
        fees);
    build.Summands("total_fee",
                   {"freight", "point_fee", "forklift_fee", "loading_fee", "warehouse_in_fee", "other_fee"});
    if (CControlItem* total = form->FindItemSz("total_fee"))
        total->text_color = kPaletteRed250Text;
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
    const int height = top + 544;
    SetDialogSize(m_requestedWidth, height);
    AddEditButtons(true, false);
    m_initialHeight = height + m_bottomReserve;
}

namespace
{

// The transport order's header rows from top: the trip, the vehicle, the driver and the consignee.
void PlaceTransportOrderHeader(FormBuilder& build, const char* dispatchKind, int top)
{
    build.PlaceRows(
        {{0, {{"number", "edit", FieldWidth::Half, 0}, {"requirement", "edit", FieldWidth::Half, 0}}},
         {28,
          {{"dispatch_time", dispatchKind, FieldWidth::Half, 0},
           {"expect_arrived_time", "date", FieldWidth::Half, 0}}},
         {56,
          {{"transport_type", "combo", FieldWidth::Half, kReadOnlyMarker | kCodeList},
           {"out_type", "combo", FieldWidth::Half, kReadOnlyMarker | kCodeList}}},
         {84,
          {{"vehicle_number", "edit", FieldWidth::Half, kReadOnlyMarker},
           {"vehicle_license", "edit", FieldWidth::Half, 0}}},
         {112, {{"vehicle_type", "combo", FieldWidth::Plus40, kOwnList, kVehicleTypeColumns}}},
         {140, {{"max_weight", "edit", FieldWidth::Half, 0}, {"max_volume", "edit", FieldWidth::Half, 0}}},
         {168, {{"vehicle_company", "edit", FieldWidth::Full, 0}}},
         {196,
          {{"driver_name", "combo", FieldWidth::Half, kOwnList},
           {"driver_idnumber", "edit", FieldWidth::Half, 0}}},
         {224,
          {{"driving_license", "edit", FieldWidth::Half, 0}, {"driver_phone", "edit", FieldWidth::Half, 0}}},
         {252,
          {{"suppercargo_name", "edit", FieldWidth::Half, 0},
           {"suppercargo_phone", "edit", FieldWidth::Half, 0}}},
         {280,
          {{"consignee_name", "edit", FieldWidth::Half, 0},
           {"consignee_phone", "edit", FieldWidth::Half, 0}}},
         {308, {{"consignee_address", "combo", FieldWidth::Full, kOwnList}}},
         {336, {{"remark", "edit", FieldWidth::Full, 0}}}},
        top);
}

// The trip's costs and deposits from top, three rows under every way of paying.
void PlaceTripCosts(FormBuilder& build, int top)
{
    build.PlaceRows({{0,
                      {{"detention_fee", "edit", FieldWidth::One, 0},
                       {"forklift_fee", "edit", FieldWidth::One, 0},
                       {"loading_fee", "edit", FieldWidth::One, 0}}},
                     {28,
                      {{"landing_fee", "edit", FieldWidth::One, 0},
                       {"consumable_value", "edit", FieldWidth::One, 0},
                       {"consumable_deposit", "edit", FieldWidth::One, 0}}},
                     {56, {{"deposit", "edit", FieldWidth::One, 0}}}},
                    top);
}

// The fees from feeTop of an order paid the usual ways, with the oil card and its 添加油卡 on the
// third row; the freight is their sum.
void PlaceTransportOrderFees(FormBuilder& build, int feeTop)
{
    build.PlaceRows({{0,
                      {{"prepay", "edit", FieldWidth::One, 0},
                       {"receipt_pay", "edit", FieldWidth::One, 0},
                       {"collect", "edit", FieldWidth::One, 0}}},
                     {28,
                      {{"monthly", "edit", FieldWidth::One, 0},
                       {"collect_card", "edit", FieldWidth::One, 0},
                       {"other_fee", "edit", FieldWidth::One, 0}}}},
                    feeTop);
    const int x =
        build.Place({"oil_card_number", "combo", FieldWidth::Oil, kOwnList, "number|company|balance"},
                    build.left, feeTop + 56);
    (void)build.dialog.AddButtonItem("small_button", "添加油卡", kCmdOilCard, x + 4, feeTop + 56 + 3, 70, 22);
    (void)build.Place({"oil_card", "edit", FieldWidth::One, 0}, x + 4 + build.valueWidth - 4, feeTop + 56);
    build.PlaceRows({{84,
                      {{"freight", "edit", FieldWidth::One, kReadOnlyMarker},
                       {"advance_oil", "edit", FieldWidth::One, 0}}}},
                    feeTop);
    PlaceTripCosts(build, feeTop + 112);
    build.Summands("freight",
                   {"prepay", "collect", "collect_card", "receipt_pay", "monthly", "oil_card", "other_fee"});
}

// The fees from feeTop of an order paid in advance: the advance is cash and oil card together.
void PlaceAdvanceFees(FormBuilder& build, int feeTop)
{
    build.PlaceRows(
        {{0, {{"freight", "edit", FieldWidth::One, 0}, {"advance_pay", "edit", FieldWidth::One, 0}}}},
        feeTop);
    if (build.dialog.FindItem("advance_pay_notice") == nullptr) {
        const int x = build.left + build.captionWidth + build.valueWidth;
        build.dialog
            .AddTextItem(x, feeTop + 28, build.captionWidth + build.valueWidth, kHeaderRowHeight,
                         "advance_pay_notice", "=预付现金+油卡")
            ->type = "static";
    }
    int x = build.left + 2 * (build.captionWidth + build.valueWidth);
    x = build.Place({"oil_card_number", "combo", FieldWidth::One, kOwnList, "number|company|balance"}, x,
                    feeTop + 28);
    x = build.Place({"oil_company", "combo", FieldWidth::One, 0}, x + 4, feeTop + 28);
    (void)build.Place({"oil_card", "edit", FieldWidth::One, 0}, x, feeTop + 28);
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
    const char* dispatchKind = session.dispatchingHasTime ? "datetime" : "date";
    PlaceTransportOrderHeader(build, dispatchKind, top);
    if (CControlItem* address = form->FindItemSz("consignee_address")) {
        address->fmt |= kFmtColumnList;
        address->table_descr_item_name = "address";
    }
    if (CControlItem* type = form->FindItemSz("transport_type");
        type != nullptr && type->GetChildCount() == 0) {
        type->AddItem("ltll", "零担", nullptr, nullptr, nullptr, 0);
        type->AddItem("throuth", "直送", nullptr, nullptr, nullptr, 0);
        type->value = m_record.GetValue("transport_type");
    }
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
    const int height = top + (session.ltllAdvance ? 628 : 684);
    SetDialogSize(m_requestedWidth, height);
    AddEditButtons(true, false);
    m_initialHeight = height + m_bottomReserve;
}
