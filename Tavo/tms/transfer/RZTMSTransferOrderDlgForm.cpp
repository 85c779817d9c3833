// The transfer order's form: the department's designed form or the built-in layout, completed
// with required marks, hidden fields, defaults, record lists, the small button row, the bottom
// bar and the command buttons; the same layout builder draws the printed transfer order.

#include "Tavo/tms/transfer/RZTMSTransferOrderDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/framework/print/PrintTemplateLimits.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/CaptionedItem.h"
#include "Tavo/tms/EditorBottomBar.h"
#include "Tavo/tms/transfer/TransferTexts.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{

// The largest side of a designed form's rectangles, in pixels.
constexpr int kDesignedFormMaxSide = 4000;

// The built-in layout on screen: its rows' height where the dialog holds them all, the rows of
// the order and of the waybill under it, and the waybill's band between the two.
constexpr int kScreenRowHeight = 30;
// Counts row heights, not numbered rows: the title takes two, rows 1 to 13 take thirteen, and the
// waybill's lines take five, which makes 20. Adding a line to the order or to the waybill means
// raising this number, or the last row slides under the small buttons.
constexpr int kScreenRows = 20;
// Taken off the available room before it is divided into rows, because the band keeps this height
// even when the rows shrink.
constexpr int kWaybillBandHeight = 24;

// Gives the form a session to read even when no global one is set. The fallback is one static
// object shared by all callers, so its fields must only be read here; a write would show up in
// every later fallback.
CSession& TransferFormSession()
{
    static CSession empty;
    return theSession != nullptr ? *theSession : empty;
}

// How wide a field is: label plus a quarter, a sixth, a double sixth, or a quarter and a label.
enum class TransferSlot { Quarter, Sixth, Double, QuarterWide, Option };

// One entry of the built-in layout. AddTransferFields walks the entries in order and places each
// to the right of the one before, so an entry's position in the table decides its x position and
// its rank among the form's children.
struct TransferFieldDef {
    // Entries of the same row must stand together and rows must ascend. A change of row sends x
    // back to the left margin, and the jump over row 3 triggers the stations.
    int row;
    // Serves as the item's name, the key for its default in the record, and the name the special
    // cases in AddTransferFields compare with.
    const char* name;
    const char* caption; // null keeps the column's caption
    const char* kind;
    TransferSlot slot;
    // Added with OR to the format the column definition gives, so an entry can set bits but can't
    // clear any.
    UINT fmt;
    COLORREF captionColor; // 0: none of its own
};

// Rows 2 to 13 of the built-in layout, in the order of the form's children. Rows 3 (stations)
// and the row-11 check box are placed by hand.
const TransferFieldDef kTransferFields[] = {
    {2, "carrier_number", "承运商单号", "edit", TransferSlot::Quarter, 0x1000, 0},
    {2, "carrier_name", "承运单位", "combo", TransferSlot::Quarter, 0x1004, kPaletteRequiredCaption},
    {2, "carrier_phone", "承运商电话", "edit", TransferSlot::Quarter, 0x1000, 0},
    {2, "query_phone", "查货电话", "edit", TransferSlot::Quarter, 0x1000, 0},
    {4, "shipper_name", nullptr, "edit", TransferSlot::Double, 0x1000, 0},
    {4, "shipper_contact", nullptr, "edit", TransferSlot::Sixth, 0x1000, 0},
    {4, "shipper_phone", nullptr, "edit", TransferSlot::Sixth, 0x1000, 0},
    {4, "shipper_address", nullptr, "edit", TransferSlot::Double, 0x1000, 0},
    {5, "consignee_name", "收货单位", "edit", TransferSlot::Double, 0x1000, 0},
    {5, "consignee_contact", "联系人", "edit", TransferSlot::Sixth, 0x1000, 0},
    {5, "consignee_phone", "联系电话", "edit", TransferSlot::Sixth, 0x1000, 0},
    {5, "consignee_address", "收货地址", "edit", TransferSlot::Double, 0x1000, 0},
    {6, "goods_name", "货物名称", "edit", TransferSlot::Sixth, 0x1000, 0},
    {6, "package_name", "包　　装", "edit", TransferSlot::Sixth, 0x1000, 0},
    {6, "r_piece", "件　　数", "edit", TransferSlot::Sixth, 0x1000, 0},
    {6, "r_weight", "重　　量", "edit", TransferSlot::Sixth, 0x1000, 0},
    {6, "r_volume", "体　　积", "edit", TransferSlot::Sixth, 0x1000, 0},
    {6, "pickup_type", nullptr, "combo", TransferSlot::Sixth, 0x1200, 0},
    {7, "delivery_type", nullptr, "combo", TransferSlot::Sixth, 0x1200, 0},
    {7, "price_type", "计价方式", "combo", TransferSlot::Sixth, 0x1200, 0},
    {7, "price", "单　　价", "edit", TransferSlot::Sixth, 0x1000, 0},
    {7, "freight", "运　　费", "edit", TransferSlot::Sixth, 0x1000, 0},
    {7, "delivery_fee", "送 货 费", "edit", TransferSlot::Sixth, 0x1000, 0},
    {7, "forklift_fee", "叉 车 费", "edit", TransferSlot::Sixth, 0x1000, 0},
    {8, "loading_fee", "装卸费", "edit", TransferSlot::Sixth, 0x1000, 0},
    {8, "warehousing_in_fee", "进 仓 费", "edit", TransferSlot::Sixth, 0x1000, 0},
    {8, "advanced_fee", "代 垫 费", "edit", TransferSlot::Sixth, 0x1000, 0},
    {8, "total_fee", "费用合计", "edit", TransferSlot::Sixth, 0x1200, kPaletteMutedCaption},
    {8, "settlement_type", "结算方式", "combo", TransferSlot::Sixth, 0x1202, kPaletteRequiredCaption},
    {8, "prepay", "现　　付", "edit", TransferSlot::Sixth, 0x1000, 0},
    {9, "receipt_pay", "回　　付", "edit", TransferSlot::Sixth, 0x1000, 0},
    {9, "collect", "到　　付", "edit", TransferSlot::Sixth, 0x1000, 0},
    {9, "monthly", "月　　结", "edit", TransferSlot::Sixth, 0x1000, 0},
    {9, "oil_card_number", nullptr, "combo", TransferSlot::Double, 0x41000, 0},
    {9, "oil_card", nullptr, "edit", TransferSlot::Sixth, 0x1000, 0},
    {10, "card", "打　　卡", "edit", TransferSlot::Sixth, 0x1000, 0},
    {10, "owed", "欠　　付", "edit", TransferSlot::Sixth, 0x1000, 0},
    {10, "tax_rate", "税　　率", "combo", TransferSlot::Sixth, 0x1000, 0},
    {10, "tax_amount", "税　　额", "edit", TransferSlot::Sixth, 0x1000, 0},
    {10, "damaged_fee", "货损赔款", "edit", TransferSlot::Sixth, 0x1000, 0},
    {10, "c_collection_fee", "代收货款", "edit", TransferSlot::Sixth, 0x1200, 0},
    {11, "c_collect", "到付(代收)", "edit", TransferSlot::Sixth, 0x1200, 0},
    {11, "is_delivery", nullptr, "checkbox", TransferSlot::Sixth, 0, 0},
    {11, "receipt_type", "回单类型", "combo", TransferSlot::Sixth, 0x1208, 0},
    {11, "number_of_receipt", "回单份数", "edit", TransferSlot::Sixth, 0x1000, 0},
    {11, "s_total_fee", "运单收入", "edit", TransferSlot::Sixth, 0x1200, 0},
    {11, "gross_profit", "毛　　利", "edit", TransferSlot::Sixth, 0x1200, kPaletteMarkedCaption},
    {12, "is_warehousing_in_fee", nullptr, "combo", TransferSlot::Option, 0x1200, 0},
    {12, "warehousing_in_fee_rate", nullptr, "edit", TransferSlot::Option, 0x1000, 0},
    {12, "is_advanced_fee", nullptr, "combo", TransferSlot::Option, 0x1200, 0},
    {12, "advanced_fee_rate", nullptr, "edit", TransferSlot::Option, 0x1000, 0},
    {13, "back", "返　　款", "edit", TransferSlot::Sixth, 0x1200, kPaletteMutedCaption},
};

// The fees that make up the total.
constexpr const char* kTransferTotalParts[] = {"freight",      "delivery_fee",  "forklift_fee",
                                               "loading_fee",  "unloading_fee", "warehousing_in_fee",
                                               "advanced_fee", "enter_door_fee"};

// One read-only cell of the waybill block. The entry carries no kind and no default:
// AddTransferWaybill makes each cell an edit and doesn't read the order's record for it.
struct TransferWaybillDef {
    const char* name;
    const char* caption;
    // Used directly as an index into the widths array of AddTransferWaybill, so a new slot number
    // needs an element there as well.
    int slot; // 0 quarter, 1 half, 2 double quarter, 3 quarter - 40, 4 quarter + 40
};

// Each line has room for six cells. Shorter lines are filled up with null names by the language's
// zero initialisation, and the loop in AddTransferWaybill stops at the first of them.
const TransferWaybillDef kTransferWaybillRows[5][6] = {
    {{"number", "托运单号", 0},
     {"goods_name", "货物名称", 0},
     {"piece", "件数", 1},
     {"weight", "重量", 1},
     {"volume", "体积", 1},
     {"rebate", "回扣", 1}},
    {{"consignor_name", "发货单位", 2},
     {"consignor_contact", "联系人", 3},
     {"consignor_phone", "联系电话", 4}},
    {{"remark", "备　　注", 2}, {"delivery_type", "送货方式", 3}, {"split_type", "拆单方式", 4}},
    {{"consignee_name", "收货单位", 2},
     {"consignee_contact", "联 系 人", 3},
     {"consignee_phone", "联系电话", 4}},
    {{"consignee_address", "收货地址", 2}, {"settlement_type", "结算方式", 3}, {"total_fee", "费用合计", 4}},
};

// Makes an empty table item that the caller must attach to a tree or delete. BuildLayout uses it
// for both the order and the waybill, so the two share fonts and centring.
CControlItem* TransferContainer(const char* name)
{
    auto* item = new CControlItem;
    item->name = name;
    item->db_type = "table";
    item->type = "note";
    item->SetFontSpec("微软雅黑", 9, 400, TRUE, FALSE);
    item->SetFontSpec("微软雅黑", 11, 800, FALSE, FALSE);
    item->namealign = kAlignCenter;
    item->valuealign = kAlignCenter;
    return item;
}

// Finds or creates, and so never returns null. An item that is already there comes back untouched,
// even if it is visible or has another database type; only a newly made one is hidden. Calling it
// twice with the same name therefore adds no duplicate.
CControlItem* TransferHiddenItem(CControlItem* form, const char* name, const char* dbType)
{
    if (CControlItem* found = form->FindItemSz(name))
        return found;
    auto* item = new CControlItem;
    item->name = name;
    item->db_type = dbType;
    item->visible = 0;
    form->AddChild(item);
    return item;
}

void SetLookup(CControlItem* item, const char* table, const char* key, const char* display,
               const char* filterName, const char* filterValue)
{
    // The last two fields narrow a shared lookup table to one group. For the tax rate, RZ_CONSTANT
    // is limited to rows whose type is tax_rate, with code as the key and descr as the text.
    item->table_name = table;
    item->table_code_item_name = key;
    item->table_descr_item_name = display;
    item->table_type_item_name = filterName;
    item->table_type_item_value = filterValue;
}

} // namespace

// The measures of the form, on screen or on the printed page, and where its fields go.
struct CRZTMSTransferOrderDlg::TransferForm {
    // Points into the tree BuildLayout is building and is not owned here. It must be set before
    // the first PlaceTransferField call, which adds its item to it.
    CControlItem* form = nullptr;
    const UITableDef* table = nullptr;
    bool printMode = false;
    int width = 0;
    int height = 0;
    int margin = 0;
    int top = 0;
    int rowHeight = 0;
    // Both cell values below are computed from this, so it has to be set first.
    int captionWidth = 0;
    // A quarter's and a sixth's value: the row's width in four or six cells less the caption.
    int quarterValue = 0;
    // Kept as a fraction so that rounding doesn't add up across a row. With a width of 1010 and
    // margins of 20, a sixth is 970 / 6 - 70 = 91.67: a single one gets 91 pixels, but a double
    // one gets 253 rather than 252.
    double sixthValue = 0;

    // The added one makes room for the title, which starts at top and is two rows high. With top
    // 10 and 30-pixel rows the title covers 10 to 70, and row 1 starts at 10 + 2 * 30 = 70.
    [[nodiscard]] int RowTop(int row) const { return top + (row + 1) * rowHeight; }
    // Returns the width of the value alone; the caption comes on top. At width 1000, margin 20 and
    // caption 70 the results are 170 for a quarter, 90 for a sixth and 250 for a double, so a
    // double with its caption fills exactly two sixth cells of 160.
    [[nodiscard]] int Width(TransferSlot slot) const
    {
        switch (slot) {
        case TransferSlot::Quarter:
            return quarterValue;
        case TransferSlot::Sixth:
            return static_cast<int>(sixthValue);
        case TransferSlot::Double:
            return static_cast<int>(2 * sixthValue + captionWidth);
        case TransferSlot::QuarterWide:
            return quarterValue + captionWidth;
        // These fields have a caption of 120 instead of captionWidth. AddTransferFields passes the
        // same 120 as the caption width, and the two must stay equal for four such fields to fill
        // the row.
        case TransferSlot::Option:
            return (width - 2 * margin) / 4 - 120;
        }
        // Reached only by a value outside the enumeration, as the switch handles each enumerator.
        return quarterValue;
    }
};

// Creates one field, lets the column definition fill it in, then adds it to the form. The result
// pairs the item, for further changes by the caller, with the x where the next field starts.
// Callers chain that x from field to field, so widths don't have to be added up by hand.
std::pair<CControlItem*, int> CRZTMSTransferOrderDlg::PlaceTransferField(const TransferForm& layout,
                                                                         const char* name, const char* kind,
                                                                         int x, int y, int captionWidth,
                                                                         int valueWidth, const char* caption,
                                                                         bool colon)
{
    auto* item = new CControlItem;
    item->name = name;
    const int next =
        ApplyColumnDef(item, layout.table, kind, x, y, captionWidth, valueWidth, layout.rowHeight, colon);
    // Has to follow ApplyColumnDef: a null caption leaves what the column definition set, and a
    // given one replaces it.
    if (caption != nullptr)
        item->displayname = caption;
    if (colon)
        item->namealign = kAlignRight;
    // The record is looked up under the field's own name. Callers that want another default, such
    // as the stations or the oil card, overwrite it after this method returns.
    item->default_value = m_record.GetValue(name);
    layout.form->AddChild(item);
    return std::pair{item, next};
}

// Builds a frame holding two containers, the order and the waybill. The caller owns the returned
// tree: BuildForm hands it to the dialog, while NoteUnsentTemplateItems deletes it after comparing
// names. The measures must be complete and layout.form set before the heading and the fields are
// placed.
CControlItem* CRZTMSTransferOrderDlg::BuildLayout(BOOL printMode, BOOL landscape)
{
    TransferForm layout;
    layout.printMode = printMode != FALSE;
    if (printMode) {
        // Printing works with fixed page measures and ignores the dialog's size. All positions are
        // derived from these few numbers, so the same placing code serves both outputs.
        layout.width = landscape ? 2970 : 2100;
        layout.height = landscape ? 2100 : 1400;
        layout.margin = landscape ? 80 : 40;
        layout.top = 80;
        layout.rowHeight = 80;
        layout.captionWidth = 150;
    } else {
        // The fallbacks 1000 and 720 must match those in AddSmallButtons and AddButtonsAndUnits.
        // Otherwise the fields and the buttons would be laid out for two different dialog sizes.
        layout.width = RequestedWidthOr(*this, 1000);
        layout.height = RequestedHeightOr(*this, 720);
        layout.margin = 20;
        layout.top = 10;
        // The rows give up a pixel or two where the dialog is too short for them and the small
        // button row under them, which would otherwise lie over the last row's captions.
        const int rowsRoom = SmallButtonsLowestTop(layout.height) - 2 - layout.top - kWaybillBandHeight;
        // Integer division rounds down, so the 20 rows never need more than the room. With 590
        // pixels the rows become 29 high and take 580; with 600 or more they stay at 30.
        layout.rowHeight = std::min(kScreenRowHeight, rowsRoom / kScreenRows);
        layout.captionWidth = 70;
    }
    // For a width of 1000 this gives 960 / 4 - 70 = 170, and the next line gives 960 / 6 - 70 =
    // 90.
    layout.quarterValue = (layout.width - 2 * layout.margin) / 4 - layout.captionWidth;
    layout.sixthValue = (layout.width - 2 * layout.margin) / 6.0 - layout.captionWidth;
    layout.table = theTableContainer.FindUITable("ui_table_rz_transfer_order");

    // The frame covers the whole area, with the caption and value rectangles equal. BuildForm
    // later searches below it for the two containers by name.
    auto* root = new CControlItem;
    root->name = "TABLE_FRAME";
    root->db_type = "table";
    root->type = "note";
    root->name_rc.SetRect(0, 0, layout.width, layout.height);
    root->value_rc = root->name_rc;
    if (!printMode)
        root->fmt = kFmtUnscaled;
    root->SetOwner(this);
    CControlItem* form = TransferContainer(kTable);
    form->SetOwner(this);
    root->AddChild(form);
    // From here on PlaceTransferField has a form to add to; the heading and field calls below
    // depend on it.
    layout.form = form;

    AddTransferHeading(layout);
    AddTransferFields(layout);
    // Added in both modes but filled only on screen, so a printed order carries an empty waybill
    // container.
    CControlItem* waybill = TransferContainer(kWaybillTable);
    waybill->SetOwner(this);
    root->AddChild(waybill);
    if (!printMode)
        AddTransferWaybill(layout, *waybill);
    return root;
}

void CRZTMSTransferOrderDlg::AddTransferHeading(const TransferForm& layout)
{
    CSession& session = TransferFormSession();
    CControlItem* form = layout.form;
    const int margin = layout.margin;
    // Row 0: the title, the hidden keys, the transit-date delta and the statement number.
    auto* title = new CControlItem;
    // BuildForm, CompleteStationsAndColours and AlignFormItems find the title by this name.
    title->name = "title";
    title->type = "text";
    title->db_type = "string";
    title->name_rc.SetRect(margin, layout.top, layout.width - margin, layout.top + 2 * layout.rowHeight);
    title->value_rc = title->name_rc;
    title->SetFontSpec("微软雅黑", 18, 600, TRUE, FALSE);
    title->SetFontSpec("微软雅黑", 18, 600, FALSE, FALSE);
    title->namealign = kAlignCenter;
    // Always non-empty because of the fixed text, so the title fallback in
    // CompleteStationsAndColours leaves the built-in form alone.
    title->value = session.departmentTitle + Utf8Text("货物【中转单】");
    form->AddChild(title);
    // The hidden items carry values without taking a place in any row, which is why they need no
    // rectangles.
    TransferHiddenItem(form, "id", "id");
    TransferHiddenItem(form, "shipping_order_id", "id");
    TransferHiddenItem(form, "split_type", "string");
    CControlItem* state = TransferHiddenItem(form, "rz_transfer_order_tate", "string");
    SetLookup(state, "RZ_CONSTANT", "code", "descr", "type", "transfer_order_state");
    state->fmt |= kFmtCoded;
    state->default_value = m_record.GetValue("rz_transfer_order_tate");
    if (!layout.printMode) {
        // The transit-date delta exists only while a new order is being entered.
        // NoteUnsentTemplateItems builds this same layout, so the set of known names also differs
        // between new and existing orders.
        if (m_editNew) {
            auto [delta, next] = PlaceTransferField(layout, "transit_date_delta", "edit", 90, 0, 140, 50,
                                                    "中转时间浮动(天):", false);
            (void)next;
            // Sets the rectangles again to get a height of 24 instead of a full row. The
            // horizontal edges stay as requested above: 90 + 140 = 230 and 230 + 50 = 280.
            delta->name_rc.SetRect(90, 0, 230, 24);
            delta->value_rc.SetRect(230, 0, 280, 24);
            delta->db_type = "int";
            delta->length = 4;
            delta->namealign = kAlignRight;
            delta->valuealign = kAlignCenter;
        }
        // Sits in the lower half of the title's band, which is the same height as RowTop(0).
        // Nothing follows it in that row, so the next x is dropped.
        auto [statement, next] =
            PlaceTransferField(layout, "statement_number", "edit", margin, layout.top + layout.rowHeight,
                               layout.captionWidth, layout.quarterValue, nullptr, true);
        (void)next;
        statement->fmt |= kFmtReadOnly;
    }

    // Row 1: dispatch and expected arrival times, the number against the right margin.
    const int captionWidth = layout.captionWidth;
    const int quarterValue = layout.quarterValue;
    const int rowTop = layout.RowTop(1);
    // With a time of day the dispatch field needs more space and gets one caption width extra, 240
    // instead of 170 at the default size. The expected arrival starts at the x returned, so it
    // moves right by itself.
    const bool dispatchWithTime = session.transferHasTime;
    auto [dispatch, afterDispatch] = PlaceTransferField(
        layout, "dispatch_time", dispatchWithTime ? "datetime" : "date", margin, rowTop, captionWidth,
        dispatchWithTime ? quarterValue + captionWidth : quarterValue, nullptr, true);
    // Runs after the field is placed, since placing it has already written the record's value as
    // the default. CompleteHiddenState repeats the call, which also covers designed forms.
    SetDispatchTimeDefault(dispatch);
    (void)PlaceTransferField(layout, "expect_arrived_time", session.preTimeHasTime ? "datetime" : "date",
                             afterDispatch, rowTop, captionWidth, quarterValue, "预到时间:", false);
    // The number is placed from the right edge: at width 1000 it starts at 1000 - 20 - 70 - 100 =
    // 810, so its value ends at 980, on the margin.
    const int numberWidth = layout.printMode ? quarterValue / 2 : 100;
    auto [number, afterNumber] =
        PlaceTransferField(layout, "number", "edit", layout.width - margin - captionWidth - numberWidth,
                           rowTop, captionWidth, numberWidth, "单　　号:", false);
    (void)afterNumber;
    number->namealign = kAlignRight;
    number->valuealign = kAlignRight;
}

// Places row 3 from left to right, each field starting where the one before ended. Both variants
// fill the row: three sixth cells and two quarters give 3 * 160 + 2 * 240 = 960, and four quarters
// give 960 too.
void CRZTMSTransferOrderDlg::AddTransferStations(const TransferForm& layout, int y)
{
    // Row 3: the stations, in sixths with a station type, or in quarters without one.
    CSession& session = TransferFormSession();
    const int captionWidth = layout.captionWidth;
    const int sixth = layout.Width(TransferSlot::Sixth);
    const int quarter = layout.quarterValue;
    int at = layout.margin;
    const CString outType = m_record.GetValue("out_type");
    // Only an order that is neither outsourced nor self-run starts with the department as its
    // dispatch station; for the other two the default is blank. CompleteForm applies the same test
    // to designed forms.
    const bool ownDefault = outType != "outsource" && outType != "self";
    if (!session.transferNoSiteName) {
        auto [dispatchStation, afterDispatch] = PlaceTransferField(
            layout, "dispatch_station_name", "combo", at, y, captionWidth, sixth, nullptr, false);
        dispatchStation->fmt |= kFmtComboBadge | kFmtFramed;
        dispatchStation->default_value = ownDefault ? session.departmentName : CString();
        auto [type, afterType] = PlaceTransferField(layout, "dest_station_type", "combo", afterDispatch, y,
                                                    captionWidth, sixth, "到站类型", false);
        // The station type is shown as a decoded text and can't be typed over; its default is the
        // fixed code set below, not the record's value.
        type->fmt |= kFmtCoded | kFmtReadOnly | kFmtFramed;
        type->value_color = kPaletteRequiredCaption;
        type->default_value = "carrier";
        auto [dest, afterDest] = PlaceTransferField(layout, "dest_station_name", "combo", afterType, y,
                                                    captionWidth, sixth, nullptr, false);
        dest->fmt |= kFmtComboBadge | kFmtFramed;
        at = afterDest;
    } else {
        auto [dispatchStation, afterDispatch] = PlaceTransferField(
            layout, "dispatch_station_name", "combo", at, y, captionWidth, quarter, nullptr, false);
        dispatchStation->fmt |= kFmtFramed;
        dispatchStation->default_value = ownDefault ? session.departmentName : CString();
        // This edit kind lasts only in the printed layout. On the dialog's form CompleteLookups
        // turns dest_station_name into a combo whichever branch placed it.
        auto [dest, afterDest] = PlaceTransferField(layout, "dest_station_name", "edit", afterDispatch, y,
                                                    captionWidth, quarter, nullptr, false);
        dest->fmt |= kFmtFramed;
        at = afterDest;
    }
    auto [phone, afterPhone] = PlaceTransferField(layout, "dest_station_phone", "edit", at, y, captionWidth,
                                                  quarter, "到站电话", false);
    phone->fmt |= kFmtFramed;
    auto [mobile, afterMobile] = PlaceTransferField(layout, "dest_station_mobile", "edit", afterPhone, y,
                                                    captionWidth, quarter, "到站手机", false);
    (void)afterMobile;
    mobile->fmt |= kFmtFramed;
    // Fills in a type only where the column definition supplied none, so a defined type is kept.
    if (mobile->db_type.IsEmpty())
        mobile->db_type = "string";
}

// Walks the field table and fixes up single fields by name. The remark ends row 13 and is five
// sixth cells long: after the one cell for back it starts at x 180, its caption runs to 250, and
// its value of 4 * 160 + 90 = 730 ends at 980, the right margin.
void CRZTMSTransferOrderDlg::AddTransferFields(const TransferForm& layout)
{
    const int rowHeight = layout.rowHeight;
    // Lower than any row in the table, so the first entry counts as a change of row.
    int row = -1;
    int x = layout.margin;
    for (const TransferFieldDef& entry : kTransferFields) {
        if (entry.row != row) {
            // True once, when the table goes from row 2 to row 4. The stations are added at that
            // moment so that they come between the two rows among the form's children as well as
            // on the screen.
            if (row < 3 && entry.row > 3)
                AddTransferStations(layout, layout.RowTop(3));
            row = entry.row;
            x = layout.margin;
        }
        const int rowTop = layout.RowTop(row);
        // An option field trades value width for caption width: 120 + 120 instead of 70 + 170 at
        // the default size, the same cell of 240.
        const int captionWidth = entry.slot == TransferSlot::Option ? 120 : layout.captionWidth;
        auto [item, next] = PlaceTransferField(layout, entry.name, entry.kind, x, rowTop, captionWidth,
                                               layout.Width(entry.slot), entry.caption, false);
        item->fmt |= entry.fmt;
        if (entry.captionColor != 0)
            item->value_color = entry.captionColor;
        const std::string name = entry.name;
        if (entry.slot == TransferSlot::Option || name == "s_total_fee" || name == "gross_profit")
            item->namealign = kAlignLeft;
        if (name == "carrier_name") {
            item->table_code_item_name = "id";
            item->table_descr_item_name = "name";
        } else if (name == "total_fee") {
            // Each part becomes a child that has a name and nothing else. Some of the names, such
            // as unloading_fee, have no field in the built-in layout but still belong to the sum.
            for (const char* part : kTransferTotalParts) {
                auto* child = new CControlItem;
                child->name = part;
                item->AddChild(child);
            }
        } else if (name == "oil_card_number") {
            // Replaces the record's value with a list of names separated by bars, so this default
            // must not be read as a starting value.
            item->default_value = "number|company|balance";
        } else if (name == "is_delivery") {
            // The caption rectangle takes over nearly the whole cell and the value rectangle
            // shrinks to zero width at its right edge. With x at 180 the caption runs from 190 to
            // 340.
            item->name_rc.SetRect(x + 10, rowTop, x + layout.Width(TransferSlot::Sixth) + layout.captionWidth,
                                  rowTop + rowHeight);
            item->value_rc.SetRect(item->name_rc.right, rowTop, item->name_rc.right, rowTop + rowHeight);
            // Depends on the transport type, not on the order's stored is_delivery value; any type
            // other than transfer gives an empty default.
            item->default_value = m_record.GetValue("transport_type") == "transfer" ? "1" : "";
        } else if (name == "back") {
            // Drops the default that PlaceTransferField took from the record.
            item->default_value.Empty();
        } else if (name.find("_type") != std::string::npos && entry.fmt == (kFmtFramed | kFmtReadOnly)) {
            // The format is compared for equality, so an entry with any further bit besides these
            // two doesn't get the centred value.
            item->valuealign = kAlignCenter;
        }
        // Kept outside the special cases, so the next field starts where the column definition
        // ended this one, even if its rectangles were changed afterwards.
        x = next;
    }
    // Row 13 ends with the remark, to the right margin.
    auto [remark, afterRemark] = PlaceTransferField(
        layout, "remark", "edit", x, layout.RowTop(13), layout.captionWidth,
        static_cast<int>(4 * (layout.sixthValue + layout.captionWidth) + layout.sixthValue), "备　　注",
        false);
    (void)afterRemark;
    remark->fmt |= kFmtFramed;
}

// Fills the waybill container with a band and five lines of read-only cells. The cells take their
// definitions from the shipping order's table, not from the transfer order's, although some names
// occur in both.
void CRZTMSTransferOrderDlg::AddTransferWaybill(const TransferForm& layout, CControlItem& waybill)
{
    const int margin = layout.margin;
    const int captionWidth = layout.captionWidth;
    const int quarter = layout.quarterValue;
    // Row 14 is the first row below the order's last one. With 30-pixel rows the band starts at 10
    // + 15 * 30 = 460, and the lines start at 484.
    const int bandTop = layout.RowTop(14);
    const UITableDef* waybillTable = theTableContainer.FindUITable("ui_table_rz_shipping_order");
    CControlItem* band = NewCaptionedItem("shipping_order_info", "托运单信息", "text", "string");
    band->value = Utf8Text("托运单信息");
    band->name_rc.SetRect(margin, bandTop, layout.width - margin, bandTop + kWaybillBandHeight);
    band->value_rc = band->name_rc;
    band->bk_color = kPaletteGainsboroBack;
    band->SetFontSpec("微软雅黑", 10, 800, TRUE, FALSE);
    band->namealign = kAlignLeft;
    band->fmt = kFmtReadOnly | kFmtFramed;
    waybill.AddChild(band);
    // The widths by the rows' slot numbers; a half is a narrow caption and three fifths of its cell.
    const int half = (quarter + captionWidth) / 2;
    // At the default size half is 120, so the array holds 170, 72, 410, 130 and 210. The first
    // line adds up to 2 * 240 + 4 * 120 = 960 and the others to 480 + 200 + 280 = 960, so the
    // lines end at the same edge.
    const int widths[] = {quarter, half * 3 / 5, 2 * quarter + captionWidth, quarter - 40, quarter + 40};
    for (int k = 0; k < 5; ++k) {
        const int y = bandTop + kWaybillBandHeight + k * layout.rowHeight;
        int at = margin;
        for (const TransferWaybillDef& entry : kTransferWaybillRows[k]) {
            // A null name marks the unused rest of a short line.
            if (entry.name == nullptr)
                break;
            auto* item = new CControlItem;
            item->name = entry.name;
            // For a half cell the caption gets what the value leaves, 120 - 72 = 48. Subtracting,
            // instead of taking two fifths, keeps the sum exact when the division rounds.
            const int label = entry.slot == 1 ? half - half * 3 / 5 : captionWidth;
            at = ApplyColumnDef(item, waybillTable, "edit", at, y, label, widths[entry.slot],
                                layout.rowHeight, false);
            // Set after ApplyColumnDef so that the table's caption wins over the column's.
            item->displayname = entry.caption;
            item->fmt |= kFmtReadOnly | kFmtFramed;
            if (std::string(entry.name) == "split_type")
                item->value_color = kPaletteMarkedCaption;
            if (std::string(entry.name) == "settlement_type")
                item->fmt |= kFmtCoded | kFmtReadOnly | kFmtFramed;
            waybill.AddChild(item);
        }
    }
}

CControlItem* CRZTMSTransferOrderDlg::BuildPrintLayout(const CString& printType, int landscape)
{
    // Null tells the caller that there is no built-in page for this print type. Otherwise the
    // result is a new tree, as from BuildLayout.
    return printType == kPrintType ? BuildLayout(TRUE, landscape) : nullptr;
}

// Gives the direct children of one container a common look; nested items, such as the parts under
// total_fee, are not visited. It replaces alignments set earlier by the layout or by a designer,
// except on the transit-date delta.
void CRZTMSTransferOrderDlg::AlignFormItems(CControlItem* container)
{
    // A designed form need not have a waybill container, and BuildForm passes on whatever its
    // search returned.
    if (container == nullptr)
        return;
    for (CControlItem* child : container->GetChildren()) {
        const std::string name = child->name.str();
        if (name == "title") {
            child->namealign = kAlignMiddle | kAlignCenter;
        } else if (name == "transit_date_delta") {
        } else {
            child->name_font_size = 0;
            child->value_font_size = 0;
            // Only an unframed number is set to the right. A framed one falls through to the
            // general case and gets a centred caption and a left-aligned value, unless it is plain
            // text.
            if (name == "number" && (child->fmt & kFmtFramed) == 0) {
                child->namealign = kAlignRight;
                child->valuealign = kAlignRight;
            } else if (name == "expect_arrived_time" || name == "expect_service_time" ||
                       name == "statement_number" || name == "dispatch_time") {
                child->namealign = kAlignLeft;
                child->valuealign = kAlignLeft;
            } else if (child->type != ControlKind::Text) {
                if (!child->name.IsEmpty())
                    child->namealign = kAlignCenter;
                child->valuealign = kAlignLeft;
            }
        }
        // A colour of the item's own is kept. Where the container's colour is taken over, the
        // transparent bit has to go as well, so that the item no longer counts as transparent.
        if (!child->bk_color.IsSet()) {
            child->bk_color = container->bk_color;
            child->fmt &= ~kFmtTransparent;
        }
    }
}

// Brings a designed form and the built-in one to the same state. It may add items, so it has to
// run after NoteUnsentTemplateItems has looked at what the designer supplied.
void CRZTMSTransferOrderDlg::CompleteForm(CControlItem* form)
{
    const CString outType = m_record.GetValue("out_type");
    // An order handed out to a carrier or a driver of its own leaves from no station of ours.
    const bool handedOut = outType == "outsource" || outType == "self";
    CompleteStationsAndColours(form, outType, handedOut);
    CompleteHiddenState(form);
    CompleteLookups(form, handedOut);
}

void CRZTMSTransferOrderDlg::CompleteStationsAndColours(CControlItem* form, const CString& outType,
                                                        bool handedOut)
{
    CSession& session = TransferFormSession();
    const auto field = [form](const char* name) { return form->FindItemSz(name); };
    // A title text written by the designer stays; only a blank one is replaced.
    if (CControlItem* title = field("title"); title != nullptr && title->value.IsEmpty())
        title->value = session.departmentTitle + Utf8Text("货物【" + KindWord() + "】");
    CControlItem* dispatchStation = PlaceHiddenItem(form, "dispatch_station_name", "string");
    dispatchStation->value_color = kPaletteRequiredCaption;
    dispatchStation->table_descr_item_name = "dispatch_station_name";
    // For a handed-out order the value is cleared along with the default, as a text from the
    // template would otherwise remain. In the other case only the default changes and a value
    // already present stays.
    if (handedOut) {
        dispatchStation->default_value.Empty();
        dispatchStation->value.Empty();
    } else {
        dispatchStation->default_value = session.departmentName;
    }
    if (outType == "outsource") {
        if (CControlItem* vehicle = field("vehicle_number"))
            vehicle->value_color = kPaletteBlackValueText;
    }
    PlaceHiddenItem(form, "dest_station_name", "string")->value_color = kPaletteRequiredCaption;
    for (const char* name : {"delivery_fee", "pickup_fee", "freight"})
        if (CControlItem* item = field(name))
            item->value_color = kPaletteMarkedCaption;
    // Applies to a real check box only. The format is assigned, not combined, so a frame or any
    // other bit from the layout is lost on purpose of this line.
    if (CControlItem* delivery = field("is_delivery");
        delivery != nullptr && delivery->type == ControlKind::Checkbox)
        delivery->fmt = kFmtTransparent;
    PlaceHiddenItem(form, "out_type", "string");
    if (CControlItem* tax = field("tax_rate"))
        SetLookup(tax, "RZ_CONSTANT", "code", "descr", "type", "tax_rate");
    // The empty entry makes sense in a drop-down only, so a designed edit field is left as it is.
    if (CControlItem* receipt = field("receipt_type");
        receipt != nullptr && receipt->type == ControlKind::Combo)
        receipt->fmt |= kFmtComboEmptyEntry;
}

void CRZTMSTransferOrderDlg::CompleteHiddenState(CControlItem* form)
{
    CControlItem* transport = PlaceHiddenItem(form, "transport_type", "string");
    transport->default_value = m_record.GetValue("transport_type");
    // The value is set as well as the default, because a hidden field has no control that would
    // take the default over.
    transport->value = transport->default_value;
    if (CControlItem* time = form->FindItemSz("dispatch_time"))
        SetDispatchTimeDefault(time);
    // If the designer placed the state field, its lookup and format are kept. The draft default
    // further down is set in both cases.
    if (form->FindItemSz("transfer_order_state") == nullptr) {
        CControlItem* state = PlaceHiddenItem(form, "transfer_order_state", "string");
        SetLookup(state, "RZ_CONSTANT", "code", "descr", "type", "transfer_order_state");
        state->fmt = kFmtCoded;
    }
    // Can't be null here: the block above has just added the item if it was absent.
    CControlItem* state = form->FindItemSz("transfer_order_state");
    state->default_value = "draft";
    // A hidden item has no control to show its default: a new order starts in it.
    if (m_editNew && state->value.IsEmpty())
        state->value = state->default_value;
    PlaceHiddenItem(form, "shipping_order_id", "id");
    PlaceHiddenItem(form, "split_type", "string");
    // Written on each build from the dialog's mode, so a value from a template doesn't survive.
    PlaceHiddenItem(form, "is_dest", "bool")->value = m_dcMode ? "1" : "0";
    PlaceHiddenItem(form, "carrier_company_id", "id");
    PlaceHiddenItem(form, "carrier_department_id", "id");
    PlaceHiddenItem(form, "department_id", "id")->value = m_record.GetValue("department_id");
}

void CRZTMSTransferOrderDlg::CompleteLookups(CControlItem* form, bool handedOut)
{
    const auto field = [form](const char* name) { return form->FindItemSz(name); };
    if (CControlItem* card = field("oil_card_number"))
        (void)GetOrAddTableContainer(*card);
    // Replaces the record's values that the built-in layout put in as defaults.
    for (const char* name : {"pickup_type", "delivery_type"})
        if (CControlItem* item = field(name))
            item->default_value = "delivery";
    if (CControlItem* carrier = field("carrier_name")) {
        // Forced to a combo even where the designer chose a plain edit, since the settings that
        // follow are those of a lookup.
        carrier->type = "combo";
        carrier->table_code_item_name = "id";
        carrier->table_descr_item_name = "name";
        carrier->fmt |= kFmtColumnList;
        carrier->fmt2 |= kFmt2LookupCombo;
        // A list of names separated by bars instead of a starting value, as with the destination
        // station below.
        carrier->default_value = "name|carrier_name|carrier_phone";
        carrier->value_color = kPaletteRequiredCaption;
        (void)GetOrAddTableContainer(*carrier);
    }
    if (CControlItem* settlement = field("settlement_type")) {
        settlement->value_color = kPaletteRequiredCaption;
        const CString last = GetConfigValue("ts_st");
        // The configured value comes first, and monthly serves when none is stored. Either way the
        // default taken from the record is replaced.
        settlement->default_value = last.IsEmpty() ? CString("monthly") : last;
    }
    // Unlike the carrier and the destination, the dispatch station is not forced to be a combo; a
    // designed edit gets no lookup table.
    if (CControlItem* dispatchStation = field("dispatch_station_name");
        dispatchStation != nullptr && dispatchStation->type == ControlKind::Combo)
        (void)GetOrAddTableContainer(*dispatchStation);
    if (CControlItem* dest = field("dest_station_name")) {
        dest->type = "combo";
        dest->fmt |= kFmtColumnList;
        dest->table_descr_item_name = "dest_station_name";
        // A handed-out order gets an empty list here. The field is still a combo with its own
        // table container.
        dest->default_value =
            handedOut ? CString() : CString("dest_station_name|dest_station_phone|dest_station_mobile");
        (void)GetOrAddTableContainer(*dest);
    }
}

CControlItem* CRZTMSTransferOrderDlg::PlaceHiddenItem(CControlItem* form, const char* name,
                                                      const char* dbType)
{
    // A field the code itself relies on must be sent even if the designer's form brought it along,
    // so its name leaves the unsent set. This works only after NoteUnsentTemplateItems has filled
    // that set.
    m_unsentNames.erase(name);
    return TransferHiddenItem(form, name, dbType);
}

void CRZTMSTransferOrderDlg::NoteUnsentTemplateItems(const CControlItem& form)
{
    // A designer can add any key to the form; only the order's own columns and what the
    // built-in form has travel to the service.
    const std::unique_ptr<CControlItem> builtIn(BuildLayout(FALSE, FALSE));
    // Either search may find nothing. Each null then counts as knowing no names, so with both
    // missing every field of the form would be noted as unsent.
    const CControlItem* builtInForm = builtIn->FindItemSz(kTable);
    const CControlItem* columns = theTableContainer.FindTable(kTable);
    for (const CControlItem* item : form.GetChildren()) {
        const std::string name = item->name.str();
        // One match is enough, in the built-in form or among the table's columns.
        const bool known = (builtInForm != nullptr && builtInForm->FindItemSz(name.c_str()) != nullptr) ||
                           (columns != nullptr && columns->FindItemSz(name.c_str()) != nullptr);
        if (!known)
            m_unsentNames.insert(name);
    }
}

CSize CRZTMSTransferOrderDlg::SmallButtonSize()
{
    // Starting sizes that MeasureButtonText receives as variables and may change. The whole row
    // uses the size measured for this one caption, and BuildLayout reserves room with the same
    // height.
    int w = 64;
    int h = 22;
    MeasureButtonText("small_button", "短信通知", w, h, nullptr);
    return {w, h};
}

int CRZTMSTransferOrderDlg::SmallButtonsLowestTop(int formHeight)
{
    // The same formula as y in AddButtonsAndUnits, where the command buttons stand. If the two
    // drift apart, the small buttons no longer keep their gap of four pixels above the bar.
    const int barTop = formHeight - kCaptionBand - kButtonBand + (kButtonBand - 30) / 2;
    return barTop - 4 - SmallButtonSize().cy;
}

// Places the small row under the lower of the two containers, so it must run once the fields are
// in place. The two pixels left above the row are the same two BuildLayout subtracts when it works
// out the row height.
void CRZTMSTransferOrderDlg::AddSmallButtons(CControlItem* form, CControlItem* waybill)
{
    const auto [width, height] = RequestedSizeOr(*this, 1000, 720);
    const auto [w, h] = SmallButtonSize();
    int bottom = std::max(CControlItem::MaxBottom(form, 0), CControlItem::MaxBottom(waybill, 0));
    // Under the form, ending clear of 保存 and 打印 however tall the font makes the buttons.
    const int y = std::min(SmallButtonsLowestTop(height), bottom + 2);
    // Returns the x after the damage buttons, so the row closes up however many of them were
    // added.
    int x = AddDamageButtons(20, y, w, h);
    AddButtonItem("small_button", "短信通知", kCmdSendSms, x, y, w, h)->name = "send_sms";
    x += w + 8;
    // Splitting is offered on new orders only; being last in the row, its absence leaves no gap.
    if (m_editNew)
        AddButtonItem("small_button", "拆单", kCmdSplitLine, x, y, w, h)->name = "separate_bill";
    PlaceEditorBottomBar(*form, width, height - kCaptionBand - kButtonBand + 13);
}

// Lays out the command buttons from left to right, moving x only for buttons that are really
// added. With all permissions they start at 29, 110, 191, 312 and 393; with none, printing moves
// to 29. The unit boxes at the top come last and need the form to be in the dialog already.
void CRZTMSTransferOrderDlg::AddButtonsAndUnits()
{
    const auto [width, height] = RequestedSizeOr(*this, 1000, 720);
    const int m = 20;
    const int y = height - kCaptionBand - kButtonBand + (kButtonBand - 30) / 2;
    int x = m + 9;
    // Either permission, for new orders or for updates, brings the two save buttons; the modify
    // button needs the update one.
    bool saving = HasPermission("rz_transfer_order_new");
    if (HasPermission("rz_transfer_order_update")) {
        AddButtonItem("alter_button", "修改", kCmdModify, x, y, 72, 30);
        x += 81;
        saving = true;
    }
    if (saving) {
        AddButtonItem("save_button", "保存", kCmdSave, x, y, 72, 30);
        AddButtonItem("save_button", "保存并退出", kCmdSaveAndExit, x + 81, y, 108, 30);
        x += 202;
    }
    if (HasPermission("rz_transfer_order_invalid")) {
        AddButtonItem("invalid_button", "作废", kCmdInvalidateForm, x, y, 72, 30);
        x += 81;
    }
    if (CControlItem* print = AddButtonItem("print_button", "打印", kCmdPrintList, x, y, 72, 30))
        print->fmt |= kFmtUnscaled;
    // Measured from the right edge, independent of x: at width 1000 it covers 904 to 976.
    AddButtonItem("exit_button", "退出", kCmdExit, width - m - 76, y, 72, 30);

    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return;
    CSession& session = TransferFormSession();
    // One unit box, with its horizontal edges in dialog pixels; the vertical ones are the same for
    // both and fixed in the loop.
    struct Unit {
        const char* name;
        const char* caption;
        int captionLeft, valueLeft, valueRight;
        const char* filter;
        UINT namealign;
        // Used as the default. It is the session's unit, or t and m^3 where the session has none.
        CString fallback;
    };
    const Unit units[] = {
        {"unit_of_weight", "重量:", width - 340, width - 300, width - 240, "weight", 0x20000000,
         session.unitOfWeight.IsEmpty() ? CString("t") : session.unitOfWeight},
        {"unit_of_volume", "体积:", width - 240, width - 200, width - 140, "volume", 0x20100000,
         session.unitOfVolume.IsEmpty() ? CString("m^3") : session.unitOfVolume},
    };
    for (const Unit& unit : units) {
        // Takes over a unit field from a designed form if there is one. Its place, lookup and kind
        // are then overwritten, so the designer's settings for it don't count, but its value is
        // kept.
        CControlItem* item = PlaceHiddenItem(form, unit.name, "string");
        // PlaceHiddenItem creates the item hidden, and here it has to be seen.
        item->visible = 1;
        item->db_type = "string";
        item->displayname = unit.caption;
        item->name_rc.SetRect(unit.captionLeft, 0, unit.valueLeft, 28);
        item->value_rc.SetRect(unit.valueLeft, 0, unit.valueRight, 28);
        SetLookup(item, "RZ_CONSTANT", "code", "descr", "type", unit.filter);
        item->namealign = unit.namealign;
        item->default_value = unit.fallback;
        item->type = "edit";
        item->fmt |= kFmtCoded | kFmtTransparent | kFmtReadOnly | kFmtUnscaled;
        item->value_color = kPaletteBlueValueText;
    }
}

// Chooses a designed or a built-in form, hands it to the dialog and completes it. The order
// matters: old names are replaced before unsent ones are noted, unsent ones are noted before
// CompleteForm adds items, and the small buttons wait until the form's extent is known.
void CRZTMSTransferOrderDlg::BuildForm()
{
    // The returned tree belongs to this method until AddItem, which is why the rejected ones are
    // deleted here.
    CControlItem* root = LoadPrintTemplate(kFormType);
    if (root != nullptr && root->GetChildren().empty()) {
        delete root;
        root = nullptr;
    }
    // A designed form without the transfer fields cannot be completed: the built-in one serves.
    if (root != nullptr && root->FindItemSz(kTable) == nullptr) {
        delete root;
        root = nullptr;
    }
    // Cleared for both kinds of form, so names from an earlier build don't linger when the
    // built-in one is used.
    m_unsentNames.clear();
    if (root == nullptr) {
        root = BuildLayout(FALSE, FALSE);
    } else {
        // The designed form is outside input: its rectangles are held on the screen before any
        // of them becomes a window (its fonts were held by the template loader).
        (void)ClampScreenForm(root, kDesignedFormMaxSide);
        // Not null, as a tree without this container was rejected above.
        CControlItem* form = root->FindItemSz(kTable);
        const std::pair<const char*, const char*> renames[] = {{"back_money", "back"},
                                                               {"collect_freight", "c_collect"},
                                                               {"collection_fee", "c_collection_fee"},
                                                               {"shipping_order_total_fee", "s_total_fee"}};
        for (const auto& [old, fresh] : renames) {
            CControlItem* item = form->FindItemSz(old);
            // Renames only while the new name is free. A form with both back_money and back keeps
            // the two as they are, and no name occurs twice.
            if (item != nullptr && form->FindItemSz(fresh) == nullptr) {
                item->name = fresh;
                item->db_type = "money";
            }
        }
        if (CControlItem* settlement = form->FindItemSz("settlement_type"))
            settlement->table_type_item_value = "transfer_settlement_type";
        // After the renames, so that a field such as back_money is judged by its new name, which
        // the built-in form knows.
        NoteUnsentTemplateItems(*form);
    }
    // The title counts as fixed when it carries a default. The built-in title sets only a value,
    // which gives 0.
    if (const CControlItem* title = root->FindItemSz("title"))
        m_titleFixed = title->default_value.IsEmpty() ? 0 : 1;
    root->bk_color = kPaletteTransferFormBack;
    // Every item repaints through the editor when its value changes, those added later too.
    root->SetOwner(this);
    // From here the tree is reached through the dialog's FindItem.
    AddItem(root);
    CControlItem* form = FindItem(kTable);
    if (form == nullptr)
        return;
    // Before CompleteForm, so that the items added there and the unit boxes keep the alignment
    // they are given.
    AlignFormItems(form);
    CompleteForm(form);
    CControlItem* waybill = FindItem(kWaybillTable);
    AddSmallButtons(form, waybill);
    AlignFormItems(waybill);
    root->SetOwner(this);
    // Right of the volume's unit box, which ends 140 px before the form's right edge.
    if (CControlItem* box = AddCheckBox("remark_from_sorder", "从运单获取备注",
                                        RequestedWidthOr(*this, 1000) - 136, 2, 132, 22))
        box->default_value = GetConfigValue("remark_from_sorder");
    AddButtonsAndUnits();
}
