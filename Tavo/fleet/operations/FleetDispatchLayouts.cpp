// The two built-in layouts of the dispatch order form: rows of fields on a twelve-column grid,
// the goods list and the tracking text, as tables read by one placing loop.

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/operations/RZFleetDispatchDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/fleet/operations/FleetDispatchGrid.h"
#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>
#include <tuple>
#include <vector>

namespace
{

constexpr UINT kFormItemFlag = kFmtUnscaled;
// The tracking text's box ends this far above the small buttons over the bar.
constexpr int kTrackButtonsGap = 4;

// Every field of the form is framed; a field's span is its caption's column and its value's.
const FormField kPartyRows[] = {
    {.name = "consignor_name", .kind = "combo", .span = 6, .fmt = kFmtAltValueRect, .at = {0, 0}},
    {.name = "consignee_name", .kind = "combo", .span = 6, .fmt = kFmtAltValueRect, .at = {0, 6}},
    {.name = "consignor_contact", .kind = "combo", .span = 6, .at = {1, 0}},
    {.name = "consignee_contact", .kind = "combo", .span = 6, .fmt = kFmtColumnList, .at = {1, 6}},
    {.name = "consignor_phone", .kind = "combo", .span = 6, .at = {2, 0}},
    {.name = "consignee_phone", .kind = "combo", .span = 6, .at = {2, 6}},
    {.name = "consignor_address", .kind = "combo", .span = 6, .at = {3, 0}},
    {.name = "consignee_address", .kind = "combo", .span = 6, .at = {3, 6}},
};

// The rows below the goods list; the vehicle is required in the first layout only.
std::vector<FormField> PaymentRows(bool layoutB)
{
    const FieldColour vehicle = layoutB ? FieldColour::Plain : FieldColour::Required;
    // Five rows of four fields, so PlaceGridRows returns five steps below the first.
    // AddPaymentRows finds total_fee by name; renamed, it would lose its colour and components
    // without any error.
    return {
        {.name = "settlement_type",
         .kind = "combo",
         .span = 3,
         .fmt = kFmtReadOnly,
         .colour = FieldColour::Required,
         .at = {0, 0}},
        {.name = "prepay_type", .kind = "combo", .span = 3, .fmt = kFmtReadOnly, .at = {0, 3}},
        {.name = "info_fee", .span = 3, .at = {0, 6}},
        {.name = "rebate", .span = 3, .at = {0, 9}},
        {.name = "prepay", .span = 3, .at = {1, 0}},
        {.name = "receipt_pay", .span = 3, .at = {1, 3}},
        {.name = "collect", .span = 3, .at = {1, 6}},
        {.name = "monthly", .span = 3, .at = {1, 9}},
        {.name = "oil_card", .span = 3, .at = {2, 0}},
        {.name = "total_fee", .span = 3, .fmt = kFmtReadOnly, .at = {2, 3}},
        {.name = "receipt_type",
         .kind = "combo",
         .span = 3,
         .fmt = layoutB ? 0u : kFmtComboEmptyEntry,
         .at = {2, 6}},
        {.name = "number_of_receipt", .span = 3, .at = {2, 9}},
        {.name = "vehicle_source", .kind = "combo", .span = 3, .fmt = kFmtReadOnly, .at = {3, 0}},
        {.name = "carrier_name", .kind = "combo", .span = 3, .at = {3, 3}},
        {.name = "carrier_contact", .span = 3, .at = {3, 6}},
        {.name = "carrier_phone", .span = 3, .at = {3, 9}},
        {.name = "vehicle_number", .kind = "combo", .span = 3, .colour = vehicle, .at = {4, 0}},
        {.name = "trailer_number", .kind = "combo", .span = 3, .at = {4, 3}},
        {.name = "driver_name", .kind = "combo", .span = 3, .at = {4, 6}},
        {.name = "driver_phone", .span = 3, .at = {4, 9}},
    };
}

// Layout A's driver pay rows; the first field is the unit-price combo, placed on its own.
const FormField kDriverRowsA[] = {
    {.name = "r_weight", .span = 3, .at = {0, 3}},
    {.name = "r_freight", .span = 3, .at = {0, 6}},
    {.name = "r_lift_fee", .span = 3, .at = {0, 9}},
    {.name = "r_advanced_fee", .span = 3, .at = {1, 0}},
    {.name = "r_total_fee", .span = 3, .fmt = kFmtReadOnly, .at = {1, 3}},
    {.name = "salesman", .kind = "combo", .span = 3, .at = {1, 6}},
    {.name = "stuff_1", .span = 3, .fmt = kFmtReadOnly, .at = {1, 9}},
};

// Layout B has this single row in place of layout A's two. It has no r_total_fee, so r_freight
// stands here without a total.
const FormField kCoPilotRowB[] = {
    {.name = "co_pilot_name", .kind = "combo", .span = 3, .at = {0, 0}},
    {.name = "co_pilot_phone", .span = 3, .at = {0, 3}},
    {.name = "r_freight", .span = 3, .at = {0, 6}},
    {.name = "salesman", .kind = "combo", .span = 3, .at = {0, 9}},
};

const FormField kRemarkRow[] = {{.name = "remark", .kind = "combo", .span = 12}};

// The combos that keep the rows of their look-ups: the carrier, the vehicles and the crew.
constexpr std::string_view kLookupCombos[] = {"carrier_name", "vehicle_number", "trailer_number",
                                              "driver_name", "co_pilot_name"};

// AddPaymentRows goes through these names twice, first to make a money field of each, then to list
// each under total_fee, so a component added here gets both.
const char* const kTotalComponents[] = {"freight",     "lift_fee",     "advanced_fee",
                                        "pickup_fee",  "delivery_fee", "delay_unloading_fee",
                                        "overtime_pay"};

CControlItem* NewItem(const char* name)
{
    auto* item = new CControlItem;
    item->name = name;
    return item;
}

// Adds the item, or deletes it when the root already has one of its name.
CControlItem* Adopt(CControlItem* root, CControlItem* item)
{
    if (root->AddChild(item))
        return item;
    delete item;
    return nullptr;
}

// Names the fields whose captions are right-aligned; BuildGridLayout centres the captions of the
// other children, the tracking text apart.
bool IsHeaderField(std::string_view name)
{
    return name == "supplier" || name == "origin_station" || name == "dest_station" || name == "number" ||
           name == "dispatch_time";
}

} // namespace

// Any code but d1, an empty one included, gives the second layout, so an unknown code still yields
// a form.
CControlItem* CRZFleetDispatchDlg::BuildLayoutByCode(const CString& layoutCode, BOOL printMode)
{
    return layoutCode == "d1" ? BuildLayoutD1(printMode) : BuildLayoutAlt(printMode);
}

CControlItem* CRZFleetDispatchDlg::BuildLayoutD1(BOOL printMode)
{
    return BuildGridLayout(printMode, false);
}

CControlItem* CRZFleetDispatchDlg::BuildLayoutAlt(BOOL printMode)
{
    return BuildGridLayout(printMode, true);
}

// Makes the item the form's fields hang from. It is named kTable, the name by which the record
// methods find the form again, and it already holds the id when the placing methods start.
CControlItem* CRZFleetDispatchDlg::MakeRoot(const FleetDispatchGrid& grid, BOOL printMode) const
{
    auto* root = NewItem(kTable);
    root->table_name = kTable;
    root->db_type = "table";
    root->type = "note";
    root->alias = "d";
    root->name_rc.SetRect(0, 0, grid.width, 0);
    root->value_rc.SetRect(0, 0, grid.width, grid.height);
    root->bk_color = m_backgroundColor;
    root->text_color = m_textColor;
    root->name_font_name = "微软雅黑";
    root->value_font_name = "微软雅黑";
    root->namealign = kAlignCenter;
    root->valuealign = kAlignCenter;
    root->owner = const_cast<CRZFleetDispatchDlg*>(this);
    if (!printMode)
        root->fmt |= kFormItemFlag;
    // The id goes with every save: an order that has one is updated, not inserted again.
    auto* id = NewItem("id");
    id->db_type = "id";
    (void)Adopt(root, id);
    return root;
}

// Builds the form from top to bottom, with y running down it: the methods that place rows return
// the y below them, where the next part starts. At the default 1100 by 720, layout A has rows of
// 27: the title ends at 64, the parties start at 91, the goods list at 199, the payments at 334,
// the driver rows at 469, the remark at 523 and the tracking text at 550.
CControlItem* CRZFleetDispatchDlg::BuildGridLayout(BOOL printMode, bool layoutB)
{
    if (printMode)
        SetDialogSize(kPrintWidth, kPrintHeight);
    // Printing ignores the requested size and uses the print constants. On screen a width or
    // height that is not positive falls back to 1100 or 720, each on its own.
    const int width = printMode ? kPrintWidth : (m_requestedWidth > 0 ? m_requestedWidth : 1100);
    const int height = printMode ? kPrintHeight : (m_requestedHeight > 0 ? m_requestedHeight : 720);
    const FleetDispatchGrid grid = MakeFleetDispatchGrid(width, height, layoutB);
    m_formLeft = grid.left;
    const UITableDef* table = theTableContainer.FindUITable(kUITable);
    CControlItem* root = MakeRoot(grid, printMode);

    CSize station;
    MeasureText("发站:", station);
    CControlItem* title = AddGridTitle(root, grid, layoutB);
    int y = title->name_rc.bottom;
    AddHeaderRow(root, table, grid, y, station.cx + 8);
    y = AddPartyRows(root, table, grid, y + grid.step);
    AddGoodsList(root, table, grid, y, layoutB);
    // The goods list is allotted five steps, whatever it holds; a change here has to go with the
    // height AddGoodsList gives it.
    y = AddPaymentRows(root, table, grid, y + 5 * grid.step, layoutB);
    y = AddDriverRows(root, table, grid, y, layoutB);
    (void)PlaceGridRows(root, table, grid, kRemarkRow, y);
    CControlItem* track = AddTrackInfo(root, grid, y + grid.step, layoutB, printMode);

    // Runs after the fields are added, so the alignment here overrides what placing them has set,
    // and a field added later would miss it. The tracking text is passed over to keep its stacked
    // caption.
    for (CControlItem* item : root->GetChildren()) {
        item->fmt |= kFormItemFlag;
        if (item != track)
            item->namealign = IsHeaderField(item->name.str()) ? kAlignRight : kAlignCenter;
    }
    root->displayname.Empty();
    // AddGridTitle fills the title's value but no caption, so an empty caption is taken from
    // DefaultTitle, converted from UTF-8 to GBK.
    if (title->displayname.IsEmpty())
        title->displayname = platform::Utf8ToGbkString(DefaultTitle().str()).c_str();
    return root;
}

// Makes one field in its grid cell and returns it, or null when the root already has a child of
// that name. The result of ApplyColumnDef is ignored, so the field is added whatever that call
// reports.
CControlItem* CRZFleetDispatchDlg::PlaceGridField(CControlItem* root, const UITableDef* table,
                                                  const FormGrid& grid, const FormField& field)
{
    CControlItem* item = NewItem(field.name);
    (void)ApplyColumnDef(item, table, field.kind, grid.CellLeft(field.at.column), grid.RowTop(field.at.row),
                         grid.captionWidth, grid.ValueWidth(field.span), grid.FieldHeight(), false);
    // Combined with or, after ApplyColumnDef, so flags the column def has set stay.
    item->fmt |= kFmtFramed | field.fmt;
    if (field.colour == FieldColour::Required)
        item->value_color = kPaletteRequiredCaption;
    if (std::find(std::begin(kLookupCombos), std::end(kLookupCombos), field.name) != std::end(kLookupCombos))
        GetOrAddTableContainer(*item);
    return Adopt(root, item);
}

// Places the fields and returns the y below the lowest row. The row count comes from the highest
// row index, not from the number of fields, so their order is free and a cell may be left empty:
// the eight party fields end in row 3 and give y plus four steps. An empty span gives y back.
int CRZFleetDispatchDlg::PlaceGridRows(CControlItem* root, const UITableDef* table,
                                       const FleetDispatchGrid& grid, std::span<const FormField> fields,
                                       int y)
{
    const FormGrid cells = DispatchFormGrid(grid, y);
    int rows = 0;
    for (const FormField& field : fields) {
        (void)PlaceGridField(root, table, cells, field);
        rows = std::max(rows, field.at.row + 1);
    }
    return cells.RowTop(rows);
}

CControlItem* CRZFleetDispatchDlg::AddGridTitle(CControlItem* root, const FleetDispatchGrid& grid,
                                                bool layoutB)
{
    // The title line, two rows high.
    CControlItem* title = NewItem("title");
    title->type = "text";
    // Layout B's two rows are a pixel taller each: with a row of 27 the title is 56 high, against
    // 54 in layout A.
    const int titleHeight = layoutB ? 2 * grid.row + 2 : 2 * grid.row;
    title->name_rc.SetRect(grid.left, grid.top, grid.width - grid.left, grid.top + titleHeight);
    title->value_rc = title->name_rc;
    title->name_font_name = title->value_font_name = "微软雅黑";
    title->name_font_size = title->value_font_size = 18;
    title->name_font_weight = title->value_font_weight = 600;
    title->namealign = kAlignCenter;
    title->value = m_record.GetValue("title");
    (void)Adopt(root, title);
    return title;
}

int CRZFleetDispatchDlg::AddPartyRows(CControlItem* root, const UITableDef* table,
                                      const FleetDispatchGrid& grid, int y)
{
    y = PlaceGridRows(root, table, grid, kPartyRows, y);
    if (CControlItem* contact = root->FindItemSz("consignee_contact"))
        contact->length = 32;
    // The history buttons sit in the last column of each party's name.
    for (const auto& [name, command, column] :
         {std::tuple{"consignor_name", 1987, 5}, std::tuple{"consignee_name", 1423, 11}}) {
        CControlItem* party = root->FindItemSz(name);
        if (party == nullptr)
            continue;
        // Ends the value where the button begins; both names carry kFmtAltValueRect to go with
        // this rectangle. Columns 5 and 11 are the last of the left and the right half. At the
        // default width the left button starts at 22 + 5 * 88 = 462.
        party->alt_value_rc.SetRect(party->value_rc.left, party->value_rc.top, grid.ColumnX(column),
                                    party->value_rc.bottom);
        // The button is looked up by its command first, so building the layout again does not add
        // a second one. It is centred in the field: in a row of 27 it starts 2 pixels down.
        if (FindItemById(command) == nullptr)
            AddButtonItem("small_button", "发货历史", command, grid.ColumnX(column),
                          party->value_rc.top + (party->value_rc.Height() - 22) / 2, 70, 22);
    }
    return y;
}

int CRZFleetDispatchDlg::AddPaymentRows(CControlItem* root, const UITableDef* table,
                                        const FleetDispatchGrid& grid, int y, bool layoutB)
{
    // The vector PaymentRows returns lives only until this call ends, which is enough, as
    // PlaceGridRows keeps no view of it.
    y = PlaceGridRows(root, table, grid, PaymentRows(layoutB), y);
    // The total's caption colour differs between the layouts.
    if (CControlItem* total = root->FindItemSz("total_fee"))
        total->value_color = layoutB ? kPaletteEmphasisCaption : kPaletteMutedCaption;
    // The total's components at form level, right after it.
    for (const char* component : kTotalComponents) {
        CControlItem* hidden = NewItem(component);
        hidden->db_type = "money";
        (void)Adopt(root, hidden);
    }
    if (CControlItem* total = root->FindItemSz("total_fee")) {
        for (const char* component : kTotalComponents)
            (void)total->AddItem(component, nullptr, nullptr, "money", nullptr, 0);
    }
    return y;
}

int CRZFleetDispatchDlg::AddDriverRows(CControlItem* root, const UITableDef* table,
                                       const FleetDispatchGrid& grid, int y, bool layoutB)
{
    // Layout B is done after one row. The unit-price combo, is_chartered, r_price and r_total_fee
    // are made for layout A only, so code that looks them up has to accept null.
    if (layoutB)
        return PlaceGridRows(root, table, grid, kCoPilotRowB, y);
    // Fills the cell at row 0, column 0 that kDriverRowsA leaves free: one caption column and two
    // value columns, as wide as a span of 3.
    CControlItem* unitPrice = NewItem("chartered_or_r_price");
    (void)ApplyColumnDef(unitPrice, table, "combo", grid.ColumnX(0), y, grid.column, 2 * grid.column,
                         grid.itemHeight, false);
    unitPrice->displayname = "司机单价";
    unitPrice->db_type = "float";
    unitPrice->length = 12;
    unitPrice->fmt |= kFmtFramed;
    (void)unitPrice->AddItem("0", "输入单价", "0", nullptr, nullptr, 0);
    (void)unitPrice->AddItem("1", "包车", "1", nullptr, nullptr, 0);
    (void)Adopt(root, unitPrice);
    // The combo's two choices have fields of their own, a flag for the charter and a number for
    // the price; neither is given a place on the grid.
    for (const auto& [name, kind] : {std::pair{"is_chartered", "bool"}, std::pair{"r_price", "float"}}) {
        CControlItem* hidden = NewItem(name);
        hidden->db_type = kind;
        hidden->fmt |= kFmtTransparent | kFmtFramed;
        (void)Adopt(root, hidden);
    }
    y = PlaceGridRows(root, table, grid, kDriverRowsA, y);
    if (CControlItem* total = root->FindItemSz("r_total_fee")) {
        total->value_color = kPaletteMutedCaption;
        // These three are visible fields of kDriverRowsA, so no extra ones are made for them as is
        // done for total_fee.
        for (const char* component : {"r_freight", "r_lift_fee", "r_advanced_fee"})
            (void)total->AddItem(component, nullptr, nullptr, "money", nullptr, 0);
    }
    return y;
}

CControlItem* CRZFleetDispatchDlg::AddTrackInfo(CControlItem* root, const FleetDispatchGrid& grid, int y,
                                                bool layoutB, BOOL printMode)
{
    CControlItem* track = NewItem("track_info");
    track->type = "edit";
    // The line breaks between the characters stack the caption in its strip of 30 pixels.
    track->displayname = "运\n输\n跟\n踪";
    // With a row of 27, layout A asks for 71 pixels and layout B for 84. On screen, from y 550,
    // small buttons at 600 leave 46, which is then the height; at 570 they would leave 16, and the
    // height stays at 27. Printing takes what the layout asks for.
    int trackHeight = layoutB ? 3 * grid.row + 3 : 3 * grid.row - 10;
    // The rows' heights are whole pixels of the dialog's height, so the three rows may reach the
    // small buttons above the bar; a dialog too low for them still keeps a row of the text.
    if (!printMode)
        trackHeight =
            std::max(grid.row, std::min(trackHeight, SmallButtonsTop(grid.height) - kTrackButtonsGap - y));
    track->name_rc.SetRect(grid.left, y, grid.left + 30, y + trackHeight);
    track->value_rc.SetRect(grid.left + 30, y, grid.ColumnX(12), y + trackHeight);
    track->namealign = kAlignMultiLine | kAlignCenter | kAlignVertical;
    track->valuealign = kAlignTop | kAlignMultiLine | kAlignLeft;
    track->fmt |= kFmtTransparent | kFmtReadOnly | kFmtFramed;
    track->name_font_size = track->value_font_size = 9;
    track->name_font_weight = 400;
    track->value_font_weight = 600;
    (void)Adopt(root, track);
    return track;
}
