// The two built-in layouts of the dispatch order form: rows of fields on a twelve-column grid,
// the goods list and the tracking text, as tables read by one placing loop.

#include "Tavo/controls/Palette.h"
#include "Tavo/fleet/operations/RZFleetDispatchDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/fleet/operations/FleetDispatchGrid.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"

#include <span>
#include <string_view>
#include <tuple>
#include <vector>

namespace
{

constexpr UINT kFormItemFlag = kFmtUnscaled;

const DispatchGridRow kPartyRows[] = {
    {{"consignor_name", "combo", 0, 5, 0x4001000, 0, false},
     {"consignee_name", "combo", 6, 5, 0x4001000, 0, false}},
    {{"consignor_contact", "combo", 0, 5, 0x1000, 0, false},
     {"consignee_contact", "combo", 6, 5, 0x41000, 0, false}},
    {{"consignor_phone", "combo", 0, 5, 0x1000, 0, false},
     {"consignee_phone", "combo", 6, 5, 0x1000, 0, false}},
    {{"consignor_address", "combo", 0, 5, 0x1000, 0, false},
     {"consignee_address", "combo", 6, 5, 0x1000, 0, false}},
};

// The rows below the goods list; the total's caption colour differs between the layouts.
std::vector<DispatchGridRow> PaymentRows(bool layoutB)
{
    return {
        {{"settlement_type", "combo", 0, 2, 0x1200, kPaletteRequiredCaption, false},
         {"prepay_type", "combo", 3, 2, 0x1200, 0, false},
         {"info_fee", "edit", 6, 2, 0x1000, 0, false},
         {"rebate", "edit", 9, 2, 0x1000, 0, false}},
        {{"prepay", "edit", 0, 2, 0x1000, 0, false},
         {"receipt_pay", "edit", 3, 2, 0x1000, 0, false},
         {"collect", "edit", 6, 2, 0x1000, 0, false},
         {"monthly", "edit", 9, 2, 0x1000, 0, false}},
        {{"oil_card", "edit", 0, 2, 0x1000, 0, false},
         {"total_fee", "edit", 3, 2, 0x1200, layoutB ? kPaletteEmphasisCaption : kPaletteMutedCaption, false},
         {"receipt_type", "combo", 6, 2, layoutB ? 0x1000u : 0x1008u, 0, false},
         {"number_of_receipt", "edit", 9, 2, 0x1000, 0, false}},
        {{"vehicle_source", "combo", 0, 2, 0x1200, 0, false},
         {"carrier_name", "combo", 3, 2, 0x1000, 0, true},
         {"carrier_contact", "edit", 6, 2, 0x1000, 0, false},
         {"carrier_phone", "edit", 9, 2, 0x1000, 0, false}},
        {{"vehicle_number", "combo", 0, 2, 0x1000, layoutB ? 0 : kPaletteRequiredCaption, true},
         {"trailer_number", "combo", 3, 2, 0x1000, 0, true},
         {"driver_name", "combo", 6, 2, 0x1000, 0, true},
         {"driver_phone", "edit", 9, 2, 0x1000, 0, false}},
    };
}

// Layout A's driver pay rows; the first field is the unit-price combo, placed on its own.
const DispatchGridRow kDriverRowsA[] = {
    {{"r_weight", "edit", 3, 2, 0x1000, 0, false},
     {"r_freight", "edit", 6, 2, 0x1000, 0, false},
     {"r_lift_fee", "edit", 9, 2, 0x1000, 0, false}},
    {{"r_advanced_fee", "edit", 0, 2, 0x1000, 0, false},
     {"r_total_fee", "edit", 3, 2, 0x1200, kPaletteMutedCaption, false},
     {"salesman", "combo", 6, 2, 0x1000, 0, false},
     {"stuff_1", "edit", 9, 2, 0x1200, 0, false}},
};

const DispatchGridRow kCoPilotRowB = {
    {"co_pilot_name", "combo", 0, 2, 0x1000, 0, true},
    {"co_pilot_phone", "edit", 3, 2, 0x1000, 0, false},
    {"r_freight", "edit", 6, 2, 0x1000, 0, false},
    {"salesman", "combo", 9, 2, 0x1000, 0, false},
};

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

bool IsHeaderField(std::string_view name)
{
    return name == "supplier" || name == "origin_station" || name == "dest_station" || name == "number" ||
           name == "dispatch_time";
}

} // namespace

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

CControlItem* CRZFleetDispatchDlg::BuildGridLayout(BOOL printMode, bool layoutB)
{
    if (printMode)
        SetDialogSize(kPrintWidth, kPrintHeight);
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
    y = AddPaymentRows(root, table, grid, y + 5 * grid.step, layoutB);
    y = AddDriverRows(root, table, grid, y, layoutB);
    (void)PlaceGridField(root, table, grid, {"remark", "combo", 0, 11, 0x1000, 0, false}, y);
    CControlItem* track = AddTrackInfo(root, grid, y + grid.step, layoutB);

    for (CControlItem* item : root->GetChildren()) {
        item->fmt |= kFormItemFlag;
        if (item != track)
            item->namealign = IsHeaderField(item->name.str()) ? kAlignRight : kAlignCenter;
    }
    root->displayname.Empty();
    if (title->displayname.IsEmpty())
        title->displayname = platform::Utf8ToGbkString(DefaultTitle().str()).c_str();
    return root;
}

CControlItem* CRZFleetDispatchDlg::PlaceGridField(CControlItem* root, const UITableDef* table,
                                                  const FleetDispatchGrid& grid,
                                                  const DispatchGridField& field, int y)
{
    CControlItem* item = NewItem(field.name);
    (void)ApplyColumnDef(item, table, field.kind, grid.ColumnX(field.column), y, grid.column,
                         field.valueColumns * grid.column, grid.itemHeight, false);
    item->fmt |= field.fmt;
    if (field.captionColor != 0)
        item->value_color = field.captionColor;
    if (field.container)
        GetOrAddTableContainer(*item);
    return Adopt(root, item);
}

int CRZFleetDispatchDlg::PlaceGridRows(CControlItem* root, const UITableDef* table,
                                       const FleetDispatchGrid& grid, std::span<const DispatchGridRow> rows,
                                       int y)
{
    for (const DispatchGridRow& row : rows) {
        for (const DispatchGridField& field : row)
            (void)PlaceGridField(root, table, grid, field, y);
        y += grid.step;
    }
    return y;
}

CControlItem* CRZFleetDispatchDlg::AddGridTitle(CControlItem* root, const FleetDispatchGrid& grid,
                                                bool layoutB)
{
    // The title line, two rows high.
    CControlItem* title = NewItem("title");
    title->type = "text";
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
        party->alt_value_rc.SetRect(party->value_rc.left, party->value_rc.top, grid.ColumnX(column),
                                    party->value_rc.bottom);
        if (FindItemById(command) == nullptr)
            AddButtonItem("small_button", "发货历史", command, grid.ColumnX(column),
                          party->value_rc.top + (party->value_rc.Height() - 22) / 2, 70, 22);
    }
    return y;
}

int CRZFleetDispatchDlg::AddPaymentRows(CControlItem* root, const UITableDef* table,
                                        const FleetDispatchGrid& grid, int y, bool layoutB)
{
    y = PlaceGridRows(root, table, grid, PaymentRows(layoutB), y);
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
    if (layoutB)
        return PlaceGridRows(root, table, grid, std::span(&kCoPilotRowB, 1), y);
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
    for (const auto& [name, kind] : {std::pair{"is_chartered", "bool"}, std::pair{"r_price", "float"}}) {
        CControlItem* hidden = NewItem(name);
        hidden->db_type = kind;
        hidden->fmt |= kFmtTransparent | kFmtFramed;
        (void)Adopt(root, hidden);
    }
    y = PlaceGridRows(root, table, grid, kDriverRowsA, y);
    if (CControlItem* total = root->FindItemSz("r_total_fee")) {
        for (const char* component : {"r_freight", "r_lift_fee", "r_advanced_fee"})
            (void)total->AddItem(component, nullptr, nullptr, "money", nullptr, 0);
    }
    return y;
}

CControlItem* CRZFleetDispatchDlg::AddTrackInfo(CControlItem* root, const FleetDispatchGrid& grid, int y,
                                                bool layoutB)
{
    CControlItem* track = NewItem("track_info");
    track->type = "edit";
    track->displayname = "运\n输\n跟\n踪";
    const int trackHeight = layoutB ? 3 * grid.row + 3 : 3 * grid.row - 10;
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
