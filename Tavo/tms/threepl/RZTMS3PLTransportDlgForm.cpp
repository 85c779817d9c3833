// The 3PL transport editor's form: the title band, the run's fields in five rows, the order
// grid, the per-order buttons under it, the notice and the bottom buttons.

#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/threepl/RZTMS3PLTransportDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/ItemColors.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{

// BuildForm computes the top of the order grid from this same constant, so header rows and grid
// move together when it changes.
constexpr int kRunRowHeight = 30;
constexpr int kRunLeft = 60;

// Captions for the run's fields that the transport layout does not describe.
const std::pair<const char*, const char*> kRunOwnCaptions[] = {{"statement_number", "对账单号"},
                                                               {"making_time", "制单时间"},
                                                               {"batch_number", "批次号"},
                                                               {"origin", "起运地"},
                                                               {"dest", "目的地"},
                                                               {"number", "单号"},
                                                               {"project_name", "项目名称"},
                                                               {"project_type", "项目类型"},
                                                               {"supplier", "供应商"},
                                                               {"carrier_name", "承运商"},
                                                               {"out_type", "运输方式"},
                                                               {"od_type", "业务形式"},
                                                               {"driver_name", "司机"},
                                                               {"vehicle_number", "车牌"},
                                                               {"vehicle_type", "车型"},
                                                               {"driver_phone", "司机电话"},
                                                               {"r_freight", "运费"},
                                                               {"r_other_fee", "其它费用"},
                                                               {"remark", "备注"}};

// The fields whose captions end with a colon.
constexpr const char* kRunColonFields[] = {"statement_number", "making_time",  "batch_number",
                                           "origin",           "dest",         "number",
                                           "project_name",     "project_type", "supplier"};

} // namespace

// The measures of the header's rows: the first row's cells a fifth of the width with captions
// of five characters at least, the others' fifths with 70 px captions.
struct CRZTMS3PLTransportDlg::HeaderForm {
    // Set by BuildHeader before the first field is placed; PlaceRunField uses it without a null
    // test.
    CControlItem* form = nullptr;
    // May be null; PlaceRunField then treats every field as not described by the layout.
    const UITableDef* table = nullptr;
    int width = 0;
    // The first row's caption and value widths add up to a fifth of the usable width; a wider
    // caption takes its extra pixels from the value.
    int firstCaption = 0;
    int firstValue = 0;
    int cellValue = 0;
    int rowHeight = kRunRowHeight;
};

CControlItem* CRZTMS3PLTransportDlg::PlaceRunField(const HeaderForm& layout, int& x, const char* name,
                                                   const char* kind, int y, int captionWidth, int valueWidth)
{
    // The caption of the table above is set first, then ApplyColumnDef applies the layout's column
    // to the item.
    auto* item = new CControlItem;
    item->name = name;
    for (const auto& [field, caption] : kRunOwnCaptions) {
        if (item->name == field)
            item->displayname = caption;
    }
    const bool colon = std::any_of(std::begin(kRunColonFields), std::end(kRunColonFields),
                                   [&](const char* colonField) { return item->name == colonField; });
    // The colon is added in one of two ways, never both: here for a field the layout does not
    // know, or through the last argument of ApplyColumnDef for one it describes.
    const bool described = layout.table != nullptr && layout.table->FindColumn(name) != nullptr;
    if (!described && colon)
        item->displayname += ":";
    // x is the caller's variable and moves on, so the order of the calls is the order of the
    // fields in the row.
    x = ApplyColumnDef(item, layout.table, kind, x, y, captionWidth, valueWidth, layout.rowHeight,
                       colon && described);
    // The record's value becomes the field's default; a caller that wants something else there has
    // to set it after this call.
    item->default_value = m_record.GetValue(name);
    layout.form->AddChild(item);
    return item;
}

CControlItem* CRZTMS3PLTransportDlg::BuildHeader(int width)
{
    HeaderForm layout;
    layout.table = theTableContainer.FindUITable("ui_table_transport");
    layout.width = width;
    CSize five;
    MeasureText("五个字宽度", five);
    // At width 1200 a fifth is (1200 - 44) / 5 = 231 and a third of that, 1156 / 15 = 77, goes to
    // the caption, leaving 154 for the value. If the five measured characters plus 4 px need more
    // than 77, the caption grows and the value shrinks.
    layout.firstCaption = std::max((width - 44) / 15, static_cast<int>(five.cx) + 4);
    layout.firstValue = (width - 44) / 5 - layout.firstCaption;
    // The later rows divide the width without its 60 px sides: at 1200 that is 1080 / 5 = 216 per
    // cell, 70 for the caption and 146 for the value.
    layout.cellValue = (width - 120) / 5 - 70;

    auto* form = new CControlItem;
    // OnItemModified shares the freight only when the changed field's parent has this name.
    form->name = kTable;
    form->type = "note";
    form->db_type = "table";
    form->value_font_name = "微软雅黑";
    form->bk_color = kPaletteRunFormBack;
    layout.form = form;

    form->AddChild(MakeTitleBand(CRect(20, 10, width - 20, 70)));
    AddHeaderFirstRow(layout);
    AddHeaderCarriageRows(layout, 70 + layout.rowHeight);

    AddHiddenFields(*form, {"id", "op", "op_name", "t_s"});
    StyleFormFields(*form, kPaletteRunFormBack);
    // Done after StyleFormFields, so that the colour of the required fields is the last one set.
    for (const char* required : {"project_name", "project_type", "supplier"}) {
        if (CControlItem* field = form->FindItemSz(required))
            field->value_color = kPaletteRequiredCaption;
    }
    return form;
}

void CRZTMS3PLTransportDlg::AddHeaderFirstRow(const HeaderForm& layout)
{
    const int captionWidth = layout.firstCaption;
    const int valueWidth = layout.firstValue;
    int x = kRunLeft;
    CControlItem* statement =
        PlaceRunField(layout, x, "statement_number", "edit", 40, captionWidth, valueWidth);
    statement->fmt |= kFmtReadOnly;
    // The field is created in either case and merely hidden for a run that is not reconciled.
    statement->visible = m_record.GetValue("is_reconciled") == "1" ? 1 : 0;

    // Row 1: making time, batch, origin and destination with the share button, the number at
    // the right end.
    const int y = 70;
    // Back to the left edge, because placing the statement number moved x on.
    x = kRunLeft;
    CControlItem* making = PlaceRunField(layout, x, "making_time", "datetime", y, captionWidth,
                                         captionWidth / 2 + valueWidth + 20);
    if (making->default_value.IsEmpty())
        making->default_value = m_record.GetValue("making_time");
    PlaceRunField(layout, x, "batch_number", "edit", y, captionWidth, valueWidth - 40)->fmt |= kFmtReadOnly;
    CControlItem* origin = PlaceRunField(layout, x, "origin", "combo", y, captionWidth - 30, valueWidth - 40);
    // Field values are kept as the service sends them (UTF-8), as the session's names are.
    if (origin->default_value.IsEmpty() && theSession != nullptr)
        origin->default_value = theSession->departmentName;
    PlaceRunField(layout, x, "dest", "combo", y, captionWidth - 30, valueWidth - 40);
    // The button sits behind the destination at the x left by that field and does not move x
    // itself.
    CControlItem* shares = AddButtonItem("small_button", "费用分摊", kCmdShareFees, x + 4, y + 4, 70, 22);
    ItemFaceColor(*shares) = kPaletteButtonFace;
    // The number is placed from the right: at width 1200 with a caption of 77 and a value of 114
    // it starts at 949 and ends at 1140, 60 px from the edge. By the field widths alone the share
    // button ends at 936, so wider fields in this row would soon run into the number.
    x = layout.width - 60 - captionWidth - (valueWidth - 40);
    PlaceRunField(layout, x, "number", "edit", y, captionWidth, valueWidth - 40);
}

void CRZTMS3PLTransportDlg::AddHeaderCarriageRows(const HeaderForm& layout, int y)
{
    constexpr int captionWidth = 70;
    const int valueWidth = layout.cellValue;
    // A wide field fills two cells: at width 1200 its caption and value take 70 + 362 = 432, twice
    // 216. Each of the three rows therefore adds up to five cells.
    const int wideValue = captionWidth + 2 * valueWidth;
    // y is captured by reference, so raising y below moves the fields placed afterwards to the
    // next row; captured by value, all rows would land on one line.
    const auto place = [&](int& x, const char* name, const char* kind, int width) {
        return PlaceRunField(layout, x, name, kind, y, captionWidth, width);
    };
    // Row 2: the project, its type, the supplier and the carrier.
    int x = kRunLeft;
    place(x, "project_name", "combo", valueWidth)->valuealign |= kAlignRequired;
    place(x, "project_type", "combo", valueWidth)->valuealign |= kAlignRequired;
    place(x, "supplier", "combo", wideValue)->valuealign |= kAlignRequired;
    // For own carriage the carrier is fixed text, which PresetNewRecord fills with the
    // department's title on a new run. The choice is made once while building, and out_type is
    // read-only in the form.
    const bool ownCarriage = m_record.GetValue("out_type") == "self";
    CControlItem* carrier = place(x, "carrier_name", ownCarriage ? "edit" : "combo", valueWidth);
    if (ownCarriage)
        carrier->fmt |= kFmtReadOnly;

    // Row 3: the kind of carriage, the business form, driver and vehicle, the vehicle type.
    y += layout.rowHeight;
    x = kRunLeft;
    place(x, "out_type", "edit", valueWidth)->fmt |= kFmtReadOnly;
    place(x, "od_type", "combo", valueWidth)->fmt |= kFmtReadOnly;
    // The setting decides which of the two fields comes first and gets the multi-column list; the
    // other one follows as an ordinary combo.
    const bool driverFirst = DialogEnvironment().GetOrderFormOptions().dispatchType == "driver";
    // A multi-column drop list names its columns in the default value.
    CControlItem* first = place(x, driverFirst ? "driver_name" : "vehicle_number", "combo", valueWidth);
    first->fmt |= kFmtColumnList;
    // Replaces the record's value that PlaceRunField put there, so it has to come after the call.
    first->default_value = driverFirst ? "driver_name|vehicle_number" : "vehicle_number|driver_name";
    place(x, driverFirst ? "vehicle_number" : "driver_name", "combo", valueWidth);
    CControlItem* vehicleType = place(x, "vehicle_type", "combo", valueWidth);
    vehicleType->fmt |= kFmtColumnList;
    vehicleType->default_value = "name|spec|max_weight|max_volume";
    // Looked up by name, because the vehicle number may be either the first or the second of the
    // two fields.
    if (CControlItem* vehicle = layout.form->FindItemSz("vehicle_number"))
        vehicle->fmt |= kFmtUpperCase;

    // Row 4: the driver's phone, the fees and the remark.
    y += layout.rowHeight;
    x = kRunLeft;
    place(x, "driver_phone", "edit", valueWidth);
    // The name has to equal kSharedFee, or a change here would no longer be shared over the
    // orders.
    place(x, "r_freight", "edit", valueWidth);
    place(x, "r_other_fee", "edit", valueWidth);
    place(x, "remark", "edit", wideValue);
}

void CRZTMS3PLTransportDlg::BuildForm()
{
    UseRequestedSizeForLayout();
    const auto [width, height] = RequestedSizeOr(*this, 1200, 740);
    CControlItem* form = BuildHeader(width);
    AddItem(form);
    AdoptChildren(form);
    AddDepartmentItem(form);

    // The last header row starts at 70 + 3 * 30 = 160 and is 30 high, so the grid begins at 190. A
    // further row in the header needs this factor raised as well.
    const int top = 70 + 4 * kRunRowHeight;
    // The grid leaves room under it for its row buttons and, below them, the notice.
    CControlItem* orders = AddRowsGridItem("ui_table_transport_relate_order",
                                           CRect(kRunLeft, top, width - kRunLeft, height - 30 - 50 - 70));
    PlaceLayoutButtonsAt(width - 104, 14, false);
    for (const char* name :
         {"project_name", "project_type", "driver_name", "vehicle_number", "vehicle_type"}) {
        // Runs after the form has been added, since the fields are looked up in it; a field that
        // is not found is skipped.
        if (CControlItem* field = FormField(name))
            (void)GetOrAddTableContainer(*field);
    }
    AddRowButtons(*orders);
    AddHolderItem(kShareHolder);
    if (CControlItem* notice = AddTextItem(50, height - 118, width - 60 - 50, 30, "static_notice",
                                           "【运费】为在货物列表的【运费】栏分别输入的运费的合计！")) {
        notice->value_color = kPaletteMarkedCaption;
        notice->SetFontSpec("微软雅黑", 12, 600, TRUE, FALSE);
    }
    AddBottomButtons(width, height);
}
