// The built-in waybill form: title, stations, parties, goods list, payment rows, tracking and
// seals, sized from the dialog; the option "s_order_ui" picks the standard, "s2" or "s3" variant.

#include "Tavo/controls/Palette.h"
#include "Tavo/framework/items/ListItem.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/dialog/RequestedSize.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "Tavo/tms/waybills/WaybillEditorSession.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{

// AdaptDesignedLayout looks up the same UI table by a literal of its own, so a new name has to be
// entered in both places.
constexpr const char* kWaybillFormUITable = "ui_table_rz_shipping_order";

// One field of a row: its place from x, its caption and value widths; the captions given here
// replace the UI table's, an empty one keeps it.
struct WaybillFieldDef {
    // A null name ends the row: AddPaymentRows stops at the first such entry, so a gap in the
    // middle would hide the fields after it.
    const char* name;
    const char* kind;
    const char* caption;
    UINT flags;
    // Clears the default that Place took from the record, so the field starts blank.
    bool emptyDefault;
};

} // namespace

namespace
{

// What every row builder needs: the editor, the UI table, the root and the row height.
struct LayoutContext {
    CRZTMSShippingOrderDlg& dialog;
    const UITableDef* table;
    CControlItem* root;
    int rowHeight;

    // Creates a field and lets the UI table's column fill it in, then applies what the caller
    // wants different. The caption comes after ApplyColumnDef because it has to replace the
    // table's. The caller owns the item until it hands it to Append.
    CControlItem* Place(const char* name, const char* kind, int x, int y, int captionWidth, int valueWidth,
                        bool colon, const char* caption = nullptr) const
    {
        auto* item = new CControlItem;
        item->name = name;
        dialog.ApplyColumnDef(item, table, kind, x, y, captionWidth, valueWidth, rowHeight, colon);
        if (caption != nullptr && caption[0] != '\0')
            item->displayname = caption;
        if (colon)
            item->namealign = kAlignRight;
        // The record's value becomes the default. Row builders that want a blank or a fixed
        // default have to overwrite it after this call.
        item->default_value = dialog.GetRecordValue(name);
        return item;
    }
    void Append(CControlItem* item) const
    {
        // If the root refuses the item, it is deleted here so that it does not leak. The row
        // builders therefore read value_rc.right for the next position before they call Append,
        // not after.
        if (root->AddChild(item) == 0)
            delete item;
    }
};

// Makes an item that only carries data: it has a name and a database type but no rectangle, so it
// takes no room in the rows. Callers that want it seen add a kind and a rectangle.
CControlItem* Hidden(const char* name, const char* dbType)
{
    auto* item = new CControlItem;
    item->name = name;
    item->db_type = dbType;
    return item;
}

// The payment rows of the standard form, or of "s3".
struct WaybillPaymentRows {
    // Four rows of up to six fields. Entries left as {} have a null name, which marks the end of a
    // shorter row.
    WaybillFieldDef row[4][6];
};

// Returns the table for one variant. The distribution switch affects only the standard form, where
// it puts collect_freight in the place of insurance; "s3" keeps insurance either way.
WaybillPaymentRows PaymentRowsOf(bool s3, bool distribution)
{
    // Captions: a text of their own, or the UI table's (nullptr); flags added; empty default.
    const WaybillPaymentRows standard = {{
        {{"delivery_type", "combo", "送货方式", 0x1202, false},
         {"settlement_type", "combo", "结算方式", 0x1202, true},
         {"prepay_payment_type", "combo", "现付方式", 0x1202, true},
         {"rebate", "edit", "回　　扣", 0x1080, false},
         {"is_rebate_paid", "combo", "回扣已付", 0x1202, false},
         {"card", "edit", "打　　卡", 0x1080, false}},
        {{"prepay", "edit", "现　　付", 0x1080, false},
         {"collect", "edit", "到　　付", 0x1080, false},
         {"receipt_pay", "edit", "回　　付", 0x1080, false},
         {"monthly", "edit", "月　　结", 0x1080, false},
         {"owed", "edit", "欠　　付", 0x1080, false},
         {"advanced_fee", "edit", "代 垫 费", 0x1080, false}},
        {{"other_fee", "edit", "其他费", 0x1080, false},
         {"collection_fee", "edit", "代收货款", 0x1080, false},
         distribution ? WaybillFieldDef{"collect_freight", "edit", "代收运费", 0x1080, false}
                      : WaybillFieldDef{"insurance", "edit", "保 险 费", 0x1080, false},
         {"total_fee", "edit", "费用合计", 0x1080, false},
         {"receipt_type", "combo", "回单类型", 0x120a, true},
         {"number_of_receipt", "edit", "回单份数", 0x1000, true}},
        {{"remark", "combo", "备　　注", 0x1000, false}, {}, {}, {}, {}, {}},
    }};
    // This variant carries price type, price, freight and the pickup and delivery fees as fields
    // of the whole waybill, because AddGoodsList leaves those columns out of its grid.
    const WaybillPaymentRows variant3 = {{
        {{"delivery_type", "combo", "送货方式", 0x1202, false},
         {"price_type", "combo", nullptr, 0x1080, true},
         {"price", "edit", nullptr, 0x1080, false},
         {"freight", "edit", "运费金额", 0x1080, false},
         {"pickup_fee", "edit", nullptr, 0x1080, false},
         {"delivery_fee", "edit", nullptr, 0x1080, false}},
        {{"settlement_type", "combo", "结算方式", 0x1202, true},
         {"prepay_payment_type", "combo", "现付方式", 0x1202, true},
         {"rebate", "edit", "回　　扣", 0x1080, false},
         {"is_rebate_paid", "combo", "回扣已付", 0x1202, false},
         {"prepay", "edit", "现　　付", 0x1080, false},
         {"collect", "edit", "到　　付", 0x1080, false}},
        {{"receipt_pay", "edit", "回　　付", 0x1080, false},
         {"monthly", "edit", "月　　结", 0x1080, false},
         {"owed", "edit", "欠　　付", 0x1080, false},
         {"advanced_fee", "edit", "代 垫 费", 0x1080, false},
         {"other_fee", "edit", "其他费", 0x1080, false},
         {"collection_fee", "edit", "代收货款", 0x1080, false}},
        {{"insurance", "edit", "保 险 费", 0x1080, false},
         {"total_fee", "edit", "费用合计", 0x1080, false},
         {"receipt_type", "combo", "回单类型", 0x120a, true},
         {"number_of_receipt", "edit", "回单份数", 0x1000, true},
         {"remark", "combo", "备　　注", 0x1000, false},
         {}},
    }};
    return s3 ? variant3 : standard;
}

} // namespace

// Places the stations, the acceptance date and the waybill number, and returns the y of the next
// block. With the province option it uses two rows instead of one; AddTrackingAndSeals makes up
// for that with a box one row shorter. m_designRect must be set before the call.
int CRZTMSShippingOrderDlg::AddStationRows(CControlItem* root, int y, int rowHeight, int unit,
                                           bool /*canvas*/)
{
    CSession& session = WaybillSession();
    const LayoutContext at{*this, theTableContainer.FindUITable(kWaybillFormUITable), root, rowHeight};
    const int left = m_buttonMargin[0];
    // The station row's unit, six pixels narrower than the form's.
    const int captionUnit = unit - 6;
    const bool wide = DialogEnvironment().GetFontSize() < 2;
    const char* origin = wide ? "发  站:" : "发 站:";
    const char* via = wide ? "经  由:" : "经 由:";
    const char* dest = wide ? "到  站:" : "到 站:";
    // With a unit of 80 the caption unit is 74, which gives captions of 148 / 3 = 49 and values of
    // 74 + 37 = 111.
    const int captionWidth = 2 * captionUnit / 3;
    const int valueWidth = captionUnit + captionUnit / 2;
    int x = left;
    if (session.sOrderWithProvinceCityCounty) {
        for (const char* field : {"consignor_province", "consignor_city", "consignor_county"}) {
            // Only the field at the left margin gets a caption and a colon. The other two follow
            // with a caption width of 0, so that the three read as one address.
            const bool first = x == left;
            CControlItem* item = at.Place(field, "combo", x, y, first ? captionWidth : 0, valueWidth, first,
                                          first ? origin : nullptr);
            item->namealign = kAlignRight;
            x = item->value_rc.right;
            at.Append(item);
        }
        y += rowHeight;
        x = left;
        for (const char* field : {"consignee_province", "consignee_city", "consignee_county"}) {
            const bool first = x == left;
            if (std::string(field) == "consignee_county")
                x += 4;
            CControlItem* item = at.Place(field, "combo", x, y, first ? captionWidth : 0, valueWidth, first,
                                          first ? dest : nullptr);
            item->namealign = kAlignRight;
            x = item->value_rc.right;
            at.Append(item);
        }
    } else {
        CControlItem* item =
            at.Place("origin_station", "combo", x, y, captionWidth, valueWidth, true, origin);
        x = item->value_rc.right + 4;
        at.Append(item);
        // The "s2" form has no via station, so its destination moves left into the free place.
        if (session.sOrderUi != "s2") {
            item = at.Place("via_station", "combo", x, y, captionWidth, valueWidth, true, via);
            x = item->value_rc.right;
            at.Append(item);
        }
        x += 4;
        item = at.Place("dest_station", "combo", x, y, captionWidth, valueWidth, true, dest);
        x = item->value_rc.right;
        at.Append(item);
    }
    const bool withTime = session.acceptDateHasTime;
    CControlItem* accept = at.Place("accept_date", withTime ? "datetime" : "date", x, y, captionUnit,
                                    withTime ? 3 * unit - 18 : 2 * unit - 12, true, "受理时间:");
    accept->fmt |= kFmtTransparent;
    at.Append(accept);
    const int width = m_designRect.Width();
    // Measured from the right edge, so that the value ends at the right margin however far the
    // fields on the left reach.
    CControlItem* number = at.Place("number", "edit", width - (unit + unit / 2 + 20) - captionUnit - left, y,
                                    captionUnit, unit + unit / 2 + 20, true, "单  号:");
    number->valuealign = kAlignRight;
    number->fmt |= kFmtTransparent;
    at.Append(number);
    return y + rowHeight;
}

// Places the consignor on the left and the consignee on the right, six units each: one for the
// caption and five for the value. Returns the y below the block, which is three rows high in "s2"
// and four otherwise.
int CRZTMSShippingOrderDlg::AddPartyBlock(CControlItem* root, int y, int rowHeight, int unit, bool view)
{
    const LayoutContext at{*this, theTableContainer.FindUITable(kWaybillFormUITable), root, rowHeight};
    const bool s2 = WaybillSession().sOrderUi == "s2";
    struct Party {
        const char* field;
        const char* caption;
    };
    const Party consignor[] = {{"consignor_name", s2 ? "发 货 人" : "发货单位"},
                               {"consignor_contact", "联 系 人"},
                               {"consignor_phone", "电　　话"},
                               {"consignor_address", "发货地址"}};
    const Party consignee[] = {{"consignee_name", s2 ? "收 货 人" : "收货单位"},
                               {"consignee_contact", "联 系 人"},
                               {"consignee_phone", "电　　话"},
                               {"consignee_address", "收货地址"}};
    int rows = 0;
    for (int side = 0; side < 2; ++side) {
        const int x = m_buttonMargin[0] + side * 6 * unit;
        int row = y;
        // Counted afresh for each side. Both sides skip the same row, so the count left by the
        // second side is valid for the whole block.
        rows = 0;
        for (const Party& party : side == 0 ? consignor : consignee) {
            const std::string field = party.field;
            // The "s2" form has no contact rows, and the rows below move up.
            if (s2 && field.find("_contact") != std::string::npos)
                continue;
            CControlItem* item = at.Place(party.field, "combo", x, row, unit, 5 * unit, true);
            item->displayname = CString(party.caption) + ":";
            item->namealign = kAlignCenter;
            item->fmt |= kFmtFramed;
            if (field == "consignee_contact") {
                item->fmt |= kFmtColumnList;
                item->length = 32;
            }
            // The name fields give their last unit to the history button. With a unit of 80 the
            // text keeps 320 of its 400 pixels and the 72 pixel button fits in the rest. A view
            // gets neither the button nor the narrower rectangle.
            if (!view && field.find("_name") != std::string::npos) {
                item->fmt |= kFmtAltValueRect;
                item->alt_value_rc.SetRect(x + unit, row, x + 5 * unit, row + rowHeight);
                AddButtonItem("small_button", "发货历史",
                              side == 0 ? kCmdConsignorHistory : kCmdConsigneeHistory, x + 5 * unit,
                              row + (rowHeight - 22) / 2, 72, 22);
            }
            at.Append(item);
            row += rowHeight;
            ++rows;
        }
    }
    return y + rows * rowHeight;
}

// Builds the goods grid and returns the y below it. Columns are added and set up first; the list
// then goes to the root and to GetOrAddTableContainer in its finished form.
int CRZTMSShippingOrderDlg::AddGoodsList(CControlItem* root, int y, int rowHeight, int unit, int width,
                                         bool canvas)
{
    CSession& session = WaybillSession();
    const int left = m_buttonMargin[0];
    const int gridWidth = width - 2 * left;
    // Eleven columns share the row; the goods name takes two of them.
    const int columnWidth = (12 * unit - gridWidth / 24 - 20) / 11;
    const int height = (canvas ? 4 : 5) * rowHeight;
    CControlItem* list = NewListItem(kGoodsList, kGoodsList, "ui_table_rz_shipping_order_goods_list", "");
    list->alias = "l";
    // The caption rectangle has no height, so the grid begins right at y.
    list->name_rc.SetRect(left, y, left + unit, y);
    list->value_rc.SetRect(left, y, left + 12 * unit, y + height);
    list->line_color = kPaletteGrey210Line;
    list->fmt |= kFmtNumeric | kFmtReadOnly | kFmtFramed | kFmtListNoSorting | kFmtNoSequence;
    list->name_font_weight = 500;
    list->value_font_weight = 600;
    const bool plainNames = session.notMemoryGoodsNamePackage;
    struct Column {
        const char* name;
        const char* caption;
        int width;
        const char* kind;
        const char* dbType;
        int length;
        bool priced; // not in "s3"
    };
    const Column columns[] = {
        {"goods_name", "货物名称", 2 * columnWidth, plainNames ? "edit" : "combo", "string", 128, false},
        {"piece", "数量(件)", columnWidth, "edit", "float", 12, false},
        {"package_name", "包装", columnWidth + gridWidth / 24, plainNames ? "edit" : "combo", "string", 64,
         false},
        {"weight", "重量", columnWidth, "edit", "float", 12, false},
        {"volume", "体积", columnWidth, "edit", "float", 12, false},
        {"price_type", "计价方式", columnWidth, "combo", "string", 0, true},
        {"price", "单价", columnWidth, "edit", "float", 0, true},
        {"freight", "运费金额", columnWidth, "edit", "money", 12, true},
        {"pickup_fee", "提货费", columnWidth, "edit", "money", 12, true},
        {"delivery_fee", "送货费", columnWidth, "edit", "money", 12, true},
    };
    const bool s3 = session.sOrderUi == "s3";
    for (const Column& def : columns) {
        // In "s3" the prices belong to the whole waybill and stand in the payment rows instead.
        if (s3 && def.priced)
            continue;
        CControlItem* column = list->AddColumn(def.name, def.caption, def.dbType, def.width, def.length);
        if (column == nullptr)
            continue;
        column->type = def.kind;
        column->fmt |= kFmtColumnNoSorting;
        column->namealign = kAlignCenter;
        column->valuealign = kAlignCenter;
        const std::string name = def.name;
        // The length 12 also marks a column as numeric. Giving a number column another length
        // would drop the flag, and a text column of length 12 would gain it. The unit price has
        // length 0 and stays without it.
        if (def.length == 12)
            column->fmt |= kFmtNumeric;
        // The lookup belongs to the combo kind chosen in the table above. Plain edit columns get
        // no table.
        if (!plainNames && (name == "goods_name" || name == "package_name")) {
            column->table_name = name == "goods_name" ? "RZ_GOODS_NAME" : "RZ_PACKAGE_NAME";
            column->table_code_item_name = "id";
            column->table_descr_item_name = "name";
        }
        if (name == "price_type") {
            SetConstantLookup(column, "price_type", kFmtCoded | kFmtComboEmptyEntry | kFmtReadOnly);
        }
        if (name == "price")
            column->default_value = "0.0";
    }
    root->AddChild(list);
    GetOrAddTableContainer(*list);
    return y + height;
}

// Lays out the four payment rows from the table of the chosen variant. It returns a y four rows
// further down, whether or not a row is full.
int CRZTMSShippingOrderDlg::AddPaymentRows(CControlItem* root, int y, int rowHeight, int unit)
{
    CSession& session = WaybillSession();
    const LayoutContext at{*this, theTableContainer.FindUITable(kWaybillFormUITable), root, rowHeight};
    const int left = m_buttonMargin[0];
    // Captions give an eighth of a unit to their values.
    const int inset = unit / 8;
    const bool s3 = session.sOrderUi == "s3";
    const bool distribution = session.companyBusinessType == "DISTRIBUTION" && !s3;
    const WaybillPaymentRows rows = PaymentRowsOf(s3, distribution);
    for (int row = 0; row < 4; ++row) {
        int x = left;
        const int rowY = y + row * rowHeight;
        for (const WaybillFieldDef& def : rows.row[row]) {
            if (def.name == nullptr)
                break;
            const std::string name = def.name;
            // s3's first row after delivery_type stands without colons.
            const bool colon = !(s3 && row == 0 && name != "delivery_type");
            int valueWidth = unit + inset;
            if (name == "remark")
                valueWidth = left + 12 * unit - x - (unit - inset);
            CControlItem* item = at.Place(def.name, def.kind, x, rowY, unit - inset, valueWidth, colon);
            // A null caption keeps the text ApplyColumnDef took from the UI table. The colon is
            // added here because this assignment replaces the whole caption.
            if (def.caption != nullptr)
                item->displayname = CString(def.caption) + (colon ? ":" : "");
            item->namealign = kAlignCenter;
            item->valuealign = kAlignCenter;
            if (name == "remark" || name == "receipt_type")
                item->valuealign = kAlignLeft;
            item->fmt |= def.flags;
            if (def.emptyDefault)
                item->default_value.Empty();
            if (name == "collect_freight")
                item->db_type = "string";
            x = item->value_rc.right;
            if (name == "total_fee") {
                // The fee items are attached while the total is still ours. CompleteHiddenFields
                // later sees that the total exists and does not add them again.
                AddShippingOrderFeeItems(item);
                at.Append(item);
                const std::pair<const char*, const char*> hidden[] = {{"freight", "运费"},
                                                                      {"pickup_fee", "提货费"},
                                                                      {"delivery_fee", "送货费"},
                                                                      {"warehouse_in_fee", "进仓费"}};
                for (const auto& [field, caption] : hidden) {
                    // Parts of the total that the form does not show are added as hidden money
                    // fields. In "s3" freight, pickup and delivery fees already stand in the first
                    // row, so they are not added twice.
                    if (root->FindItemSz(field) != nullptr)
                        continue;
                    CControlItem* fee = Hidden(field, "money");
                    fee->displayname = caption;
                    at.Append(fee);
                }
                // The total has already been appended above; going on to the Append below would
                // add it a second time.
                continue;
            }
            at.Append(item);
        }
    }
    return y + 4 * rowHeight;
}

// The measures of the built-in form, on screen or on the printed page: its size, margins, the
// row height and the unit, a twelfth of the width inside the margins.
struct CRZTMSShippingOrderDlg::WaybillForm {
    CControlItem* root = nullptr;
    const UITableDef* table = nullptr;
    int width = 0;
    int height = 0;
    int top = 0;
    int left = 0;
    int rowHeight = 0;
    int unit = 0;
    int gridWidth = 0;
    // A view gets no history buttons, no date offset field and no tracking row with its seals.
    bool view = false;
    bool canvas = false;
    // Set when less than 425 pixels remain for the rows. The tracking box and the seals are then
    // left out.
    bool compact = false;
};

// Builds the whole form from top to bottom. Each block receives the y where the one before it
// ended, so an added or missing row moves what comes below. The measures are fixed first, and the
// caller receives a root it has to take over.
CControlItem* CRZTMSShippingOrderDlg::BuildLayout(BOOL view, BOOL canvas)
{
    const int savedLeft = m_buttonMargin[0];
    WaybillForm layout;
    layout.view = view != FALSE;
    layout.canvas = canvas != FALSE;
    layout.width = RequestedWidthOr(*this, 1024);
    layout.height = RequestedHeightOr(*this, 748) - m_buttonMargin[3] - m_captionHeight;
    layout.top = m_buttonMargin[1];
    // The room kept below the form for the print options and buttons.
    int footRoom = 120;
    if (canvas) {
        layout.width = 2100;
        layout.height = 1400;
        layout.top = 10;
        footRoom = 180;
        // The row builders read the left margin from this member, not from the layout struct, so
        // the page's margin has to be put there. The editor's value is restored before returning.
        m_buttonMargin[0] = 100;
        m_requestedWidth = 2100;
        m_requestedHeight = 1400;
    }
    layout.left = m_buttonMargin[0];
    // AddStationRows takes the form's width from here to place the waybill number, so this must
    // precede the blocks.
    m_designRect.SetRect(0, 0, layout.width, layout.height);
    const int room = layout.height - footRoom - layout.top;
    layout.compact = room < 425;
    // With a height of 658, a top of 10 and 120 kept free, room is 528 and a row 528 / 17 - 1 =
    // 30. Room of 424 is compact and gives 424 / 13 - 1 = 31, since fewer rows share it. Below 325
    // the height stays at 25.
    layout.rowHeight = room >= 425 ? room / 17 - 1 : (room >= 325 ? room / 13 - 1 : 25);
    // The full form stacks 21 rows; in the editor they end above the print options the toolbar
    // puts 28 pixels over its buttons (a taller window spread them into that row, both drawn on
    // one line).
    constexpr int kFullFormRows = 21;
    constexpr int kPrintOptionsRoom = 28;
    if (!canvas && !layout.compact)
        layout.rowHeight =
            std::min(layout.rowHeight, (layout.height - layout.top - kPrintOptionsRoom) / kFullFormRows);
    layout.gridWidth = layout.width - 2 * layout.left;
    layout.unit = layout.gridWidth / 12;
    layout.table = theTableContainer.FindUITable(kWaybillFormUITable);

    auto* root = new CControlItem;
    root->name = kTable;
    root->table_name = kTable;
    root->db_type = "table";
    root->alias = "s";
    root->type = "note";
    root->name_rc.SetRect(0, 0, layout.width, layout.height);
    root->value_rc.SetRect(0, 0, layout.width, layout.height);
    root->name_font_name = "微软雅黑";
    root->value_font_name = "微软雅黑";
    root->namealign = kAlignCenter;
    root->valuealign = kAlignCenter;
    root->owner = this;
    // Colours and the unscaled flag are for the screen only; the page is laid out in its own 2100
    // by 1400 measure.
    if (!canvas) {
        root->fmt |= kFmtUnscaled;
        ApplyItemColors(root);
    }
    layout.root = root;

    CControlItem* title = AddWaybillHeading(layout);
    const int rowHeight = layout.rowHeight;
    int y = AddStationRows(root, layout.top + 2 * rowHeight + rowHeight / 2, rowHeight, layout.unit,
                           layout.canvas);
    y = AddPartyBlock(root, y, rowHeight, layout.unit, layout.view);
    y = AddGoodsList(root, y, rowHeight, layout.unit, layout.width, layout.canvas);
    y = AddPaymentRows(root, y, rowHeight, layout.unit);
    if (!view && !layout.compact)
        y = AddTrackingAndSeals(layout, y);
    AddWaybillFoot(layout, y);
    // The value rectangle ends where the foot row begins, while name_rc still covers the full
    // height.
    root->value_rc.bottom = y;

    if (canvas) {
        root->SetFontSpec("微软雅黑", 11, 500, TRUE, TRUE);
        root->SetFontSpec("微软雅黑", 11, 500, FALSE, TRUE);
        // The title's larger font is set after the root's, so it is the one that lasts.
        title->SetFontSpec("微软雅黑", 18, 600, TRUE, FALSE);
        title->SetFontSpec("微软雅黑", 18, 600, FALSE, FALSE);
        m_buttonMargin[0] = savedLeft;
    }
    return root;
}

// Adds the title, the order references and the items without a place in the rows. It returns the
// title because BuildLayout still has to set its font for the page.
CControlItem* CRZTMSShippingOrderDlg::AddWaybillHeading(const WaybillForm& layout)
{
    const LayoutContext form{*this, layout.table, layout.root, layout.rowHeight};
    const int left = layout.left;
    const int unit = layout.unit;
    auto* title = new CControlItem;
    title->name = "title";
    title->type = "text";
    title->name_rc.SetRect(left, layout.top, layout.width - left, layout.top + 2 * layout.rowHeight);
    title->name_font_name = "微软雅黑";
    title->value_font_name = "微软雅黑";
    title->name_font_size = title->value_font_size = 18;
    title->name_font_weight = title->value_font_weight = 600;
    title->namealign = kAlignCenter;
    title->default_value = m_record.GetValue("title");
    title->displayname = ToGbk(m_record.GetValue("title"));
    form.Append(title);

    const int infoY = layout.top + 3 * layout.rowHeight / 2 + 6;
    // Without this permission the three order fields are not created at all, so later steps that
    // look for project_name find nothing.
    if (HasPermission("rz_order_mg")) {
        int x = left;
        for (const char* field : {"project_name", "project_code", "customer_number"}) {
            CControlItem* item = form.Place(field, "edit", x, infoY, unit, unit + unit / 2, true);
            x = item->value_rc.right;
            form.Append(item);
        }
    }
    CControlItem* global =
        form.Place("global_number", "edit", layout.width - (unit + unit / 2) - unit - left - 20, infoY, unit,
                   unit + unit / 2 + 20, true);
    global->valuealign = kAlignRight;
    global->name_font_size = 10;
    global->value_font_size = 12;
    global->value_font_weight = 600;
    global->text_color = kPaletteRedText;
    global->fmt |= kFmtReadOnly;
    form.Append(global);

    form.Append(Hidden("id", "id"));
    form.Append(Hidden("receipt_descr", "string"));
    CControlItem* qr = Hidden("weixin_qr_code", "string");
    qr->type = "qr_code";
    qr->value_rc.SetRect(12, 20, 92, 90);
    form.Append(qr);

    // The day offset for the acceptance date is an input of the editor, so neither a view nor a
    // printed page has it. It sits at fixed coordinates in the top strip, outside the row grid.
    if (!layout.view && !layout.canvas) {
        CControlItem* delta = Hidden("accept_date_delta", "int");
        delta->type = "edit";
        delta->length = 4;
        delta->displayname = "受理时间浮动(天):";
        delta->name_rc.SetRect(90, 0, 230, 24);
        delta->value_rc.SetRect(230, 0, 280, 24);
        delta->namealign = kAlignRight;
        delta->valuealign = kAlignCenter;
        delta->default_value = m_record.GetValue("accept_date_delta");
        form.Append(delta);
    }
    return title;
}

// Adds the tracking text with the two seal boxes to its right and returns the y below them.
// BuildLayout calls it only for a form that is neither a view nor compact.
int CRZTMSShippingOrderDlg::AddTrackingAndSeals(const WaybillForm& layout, int y)
{
    CSession& session = WaybillSession();
    const int rowHeight = layout.rowHeight;
    const int unit = layout.unit;
    const int left = layout.left;
    const LayoutContext form{*this, layout.table, layout.root, rowHeight};
    const bool s3 = session.sOrderUi == "s3";
    // With rows of 29 the box is 116 - 14 = 102 high, or 87 - 14 = 73 in "s3" and with the
    // province option.
    const int trackHeight = (s3 || session.sOrderWithProvinceCityCounty) ? 3 * rowHeight - rowHeight / 2
                                                                         : 4 * rowHeight - rowHeight / 2;
    // Place takes the height from its context, so the taller box needs a context of its own.
    const LayoutContext tall{*this, layout.table, layout.root, trackHeight};
    // The caption gives a 24th of the grid to the text. With a unit of 80 and a grid of 960 that
    // is 40 + 720 = 760, which is where the seal boxes begin: 960 - 200.
    CControlItem* track = tall.Place("track_info", "edit", left, y, unit - layout.gridWidth / 24,
                                     11 * unit - 200 + layout.gridWidth / 24, true);
    track->displayname = "运\n输\n跟\n踪:";
    track->db_type = "string";
    track->namealign = kAlignMultiLine | kAlignCenter | kAlignVertical;
    track->valuealign = kAlignTop | kAlignMultiLine | kAlignLeft;
    track->fmt |= kFmtTransparent | kFmtReadOnly | kFmtFramed;
    tall.Append(track);
    // The two seal boxes, 100 wide each, at the row's right end.
    const int sealsLeft = left + 12 * unit - 200;
    // The box named consignee_sign shows the carrier's caption and holds carrier_siger.
    // ShrinkTallForm looks the boxes up by these names, and CompleteSigners fills the signers.
    const std::pair<const char*, const char*> seals[] = {{"consignor_sign", "consignor_siger"},
                                                         {"consignee_sign", "carrier_siger"}};
    for (int i = 0; i < 2; ++i) {
        auto* sign = new CControlItem;
        sign->name = seals[i].first;
        sign->type = "text";
        sign->displayname = i == 0 ? "托运单位签章" : "承运单位签章";
        sign->value = ToUtf8(sign->displayname);
        sign->name_rc.SetRect(sealsLeft + 100 * i, y, sealsLeft + 100 * (i + 1), y + trackHeight);
        sign->namealign = kAlignTop | kAlignCenter;
        sign->fmt |= kFmtReadOnly | kFmtFramed;
        form.Append(sign);
        CControlItem* signer = Hidden(seals[i].second, "string");
        signer->type = "edit";
        // The signer shares the box's rectangle, so the name appears in the middle, below the
        // caption at the top.
        signer->value_rc.SetRect(sealsLeft + 100 * i, y, sealsLeft + 100 * (i + 1), y + trackHeight);
        signer->namealign = kAlignTop | kAlignCenter;
        signer->valuealign = kAlignMiddle | kAlignCenter;
        signer->fmt |= kFmtReadOnly;
        form.Append(signer);
    }
    return y + trackHeight;
}

// Adds the last row: three check boxes, the line of shortcut keys and the button for short hauls.
void CRZTMSShippingOrderDlg::AddWaybillFoot(const WaybillForm& layout, int y)
{
    const int unit = layout.unit;
    const int left = layout.left;
    const int rowHeight = layout.rowHeight;
    const LayoutContext form{*this, layout.table, layout.root, rowHeight};
    int x = left;
    const std::pair<const char*, int> boxes[] = {
        {"need_pickup", unit + unit / 4}, {"is_self_insurance", unit + unit / 4}, {"urgent", unit}};
    const char* boxCaptions[] = {"需要提货", "客户自保", "加急"};
    for (int i = 0; i < 3; ++i) {
        CControlItem* box = form.Place(boxes[i].first, "checkbox", x, y, boxes[i].second, 0, true);
        box->displayname = CString(boxCaptions[i]) + ":";
        // Replaces the record value set by Place, so the boxes start unticked. For the editor
        // CompleteForm later sets is_self_insurance to "1".
        box->default_value = "0";
        box->fmt |= kFmtTransparent | kFmtNotPrinted;
        box->namealign = kAlignLeft;
        box->value_color = kPaletteRequiredCaption;
        x = box->value_rc.right;
        form.Append(box);
    }
    const int dialogWidth = layout.canvas ? 2100 : layout.width;
    CControlItem* hint = AddTextItem(x + 20, y, dialogWidth - left - (x + 20), rowHeight, "f_key_info",
                                     "快捷键：F2(保存) F4(修改)  F5(新建)  F8(打印运单)  F9(打印)");
    hint->text_color = kPaletteGrey80Text;
    hint->value_color = kPaletteGrey80ValueText;
    hint->name_font_size = 10;
    hint->name_font_weight = 600;
    // AddTextItem has put the hint among the dialog's items. It is taken out there before the root
    // receives it, so that only one of them holds it.
    RemoveItem(hint);
    form.Append(hint);
    // The button stays with the dialog, not the root, and its right edge lines up with the right
    // margin.
    AddButtonItem("options_button", "短驳录入", kCmdDeliver, dialogWidth - left - 80,
                  y + (rowHeight - 22) / 2, 80, 22);
}
