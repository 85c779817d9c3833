// The distribution-fee page's own print layout, 按车分流费清单, used when the user has no print
// template of its type: the order's header rows, the page's grid and the signature bar, in
// tenths of a millimetre on an A4 page.

#include "Tavo/tms/transportorder/RZTMSTransportOrderDistributionSubPage.h"
#include "Tavo/tms/transportorder/TransportOrderPrintFields.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/store/EntryPoints.h"
#include "src/numbers/FixedPoint.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using transport_print::AddPrintField;
using transport_print::kRightName;

// An amount in hundredths as the layout prints it.
CString PrintedHundredths(INT64 amount)
{
    // TrimNumberZeros edits a C string in place, so the text is copied into a writable buffer that
    // ends in its own null. The CString made by the return takes its copy before the buffer is
    // destroyed.
    std::string text = FixedToString(amount, 2);
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    TrimNumberZeros(buffer.data());
    return buffer.data();
}

} // namespace

// The measures the print layout's parts share, in tenths of a millimetre.
struct DistributionPrintForm {
    // BuildPrintLayout fills these once and the other parts only read them, so the rows agree on
    // their edges. Portrait gives width 2100, rightEdge 2000, sixth 316, feeCaption 95 and
    // feeValue 142; landscape gives 2970, 2870, 461, 138 and 207.
    int pageWidth;
    int height;
    int portraitInset; // the header cells are narrower by it on a portrait page
    int sixth;         // a header cell: a sixth of the room
    int rightEdge;
    int feeCaption; // the fee row's cells: two fifths of an eighth caption, three fifths value
    int feeValue;
    // When set, the driver row is left out, the vehicle number moves into the header row and the
    // grid starts 70 higher.
    bool noDriverFee;
    bool settlement;
};

// Builds the tree from the top of the page down and hands it over as a raw pointer that the caller
// has to own. Both config switches count as on only for the exact text "true"; an empty or
// different value means off.
CControlItem* CRZTMSTransportOrderDistributionSubPage::BuildPrintLayout(const CString& /*printType*/,
                                                                        int landscape)
{
    const int pageWidth = landscape ? 2970 : 2100;
    // Kept as a double so that rounding down happens once, in the casts below. Portrait gives
    // 237.5 and a caption of 95; a whole-number 237 would give 94.
    const double eighth = (pageWidth - 200) / 8.0;
    const DistributionPrintForm print{.pageWidth = pageWidth,
                                      .height = landscape ? 2100 : 2970,
                                      .portraitInset = landscape ? 0 : 40,
                                      .sixth = (pageWidth - 204) / 6,
                                      .rightEdge = pageWidth - 100,
                                      .feeCaption = static_cast<int>(2 * eighth / 5),
                                      .feeValue = static_cast<int>(3 * eighth / 5),
                                      .noDriverFee = GetConfigValue("not_print_driver_fee") == "true",
                                      .settlement = GetConfigValue("print_distribution_fee") == "true"};
    // The unique_ptr holds the tree while it is being filled; both returns release it to the
    // caller.
    std::unique_ptr<CControlItem> root = transport_print::NewPrintRoot(kTable, print.pageWidth, print.height);
    root->namealign = kAlignCenter;
    root->valuealign = kAlignCenter;
    transport_print::AddPrintTitle(root.get(), "按车分流费清单", print.rightEdge);
    AddPrintHeaderRow(*root, print);
    // The header row ends at 260. The grid starts there directly, or at 330 when the driver row
    // stands between them.
    const int top = print.noDriverFee ? 260 : AddPrintDriverRow(*root, print);
    AddPrintGrid(*root, print, top);
    // The signatures, and the settlement under them.
    auto* bar = new CControlItem;
    bar->name = "bottom_bar";
    bar->value_rc.SetRect(100, print.height - 100, print.rightEdge, print.height - 30);
    // The root owns the bar only once AddChild accepts it. A refused bar is deleted here, and the
    // page is returned without signatures or settlement.
    if (!root->AddChild(bar)) {
        delete bar;
        return root.release();
    }
    transport_print::AddSignatureFields(bar, print.pageWidth, print.height, "打印日期:");
    if (print.settlement)
        AddPrintSettlement(*bar, print);
    // The grid is looked up again because AddPrintGrid reports nothing back and adds no table when
    // the page has no goods list.
    if (CControlItem* table = root->FindItemSz(kGoodsList))
        FitColumnDefsToListWidth(table);
    return root.release();
}

// Lays the row out from both ends: number, optional vehicle number and the two stations run from
// the left through x, while the two times are measured back from the right. What the left cells
// lose through the inset on portrait, the time cells gain.
void CRZTMSTransportOrderDistributionSubPage::AddPrintHeaderRow(CControlItem& root,
                                                                const DistributionPrintForm& print)
{
    const int inset = print.portraitInset;
    const int sixth = print.sixth;
    // This is the right edge of the number cell and the left edge of whatever follows: 100 + 316 -
    // 40 = 376 on portrait, 561 on landscape.
    int x = 100 + sixth - inset;
    (void)AddPrintField(&root, "number", "edit", "string", "单　号:", CRect(100, 190, 260 - inset, 260),
                        CRect(260 - inset, 190, x, 260), 0x280, kAlignLeft);
    // The driver row already shows the vehicle number, so it appears here only when that row is
    // left out.
    if (print.noDriverFee) {
        (void)AddPrintField(&root, "vehicle_number", "edit", "string",
                            "车　号:", CRect(x, 190, x + 160 - inset, 260),
                            CRect(x + 160 - inset, 190, x + sixth - inset, 260), 0x200, kAlignLeft);
        x += sixth - inset;
    }
    for (const auto& [name, caption] :
         {std::pair{"dispatch_station_name", "起运地:"}, std::pair{"dest_station_name", "目的地:"}}) {
        (void)AddPrintField(&root, name, "edit", "string", caption, CRect(x, 190, x + 160, 260),
                            CRect(x + 160, 190, x + sixth, 260), 0x200, kRightName);
        x += sixth;
    }
    // The two times stand at the right end of the row.
    const int dispatchLeft = print.pageWidth - 2 * (sixth + inset + 50);
    // Portrait puts dispatchLeft at 2100 - 2 * 406 = 1288 and arrivalLeft at 1644, with the
    // arrival cell ending at 2000. With a vehicle number the stations end at 1284, so the row has
    // just 4 units to spare; widening a left cell makes them overlap.
    const int arrivalLeft = dispatchLeft + sixth + inset;
    (void)AddPrintField(&root, "dispatch_time", "edit", "string",
                        "发车时间:", CRect(dispatchLeft, 190, dispatchLeft + 160, 260),
                        CRect(dispatchLeft + 160, 190, dispatchLeft + sixth + inset, 260), 0x200, kRightName);
    (void)AddPrintField(&root, "expect_arrived_time", "edit", "string",
                        "到达时间:", CRect(arrivalLeft, 190, arrivalLeft + 160, 260),
                        CRect(arrivalLeft + 160, 190, print.rightEdge, 260), 0x200, kRightName);
}

// Places eight caption and value pairs side by side, each starting where the one before ended, and
// returns the row's bottom as the top for the grid.
int CRZTMSTransportOrderDistributionSubPage::AddPrintDriverRow(CControlItem& root,
                                                               const DistributionPrintForm& print)
{
    const int value = print.feeValue;
    const struct {
        const char* name;
        const char* dbType;
        const char* caption;
        int width; // 0: to the right edge
    } fees[] = {
        {"vehicle_number", "string", "车号", value + 20}, {"driver_name", "string", "司机", value},
        {"driver_phone", "string", "电话", value + 70},   {"freight", "float", "运费", value - 10},
        {"prepay", "float", "已付", value - 10},          {"receipt_pay", "float", "回付", value - 10},
        {"collect", "float", "到付", value - 10},         {"oil_card", "float", "油卡", 0}};
    int x = 100;
    bool first = true;
    for (const auto& fee : fees) {
        // The last field has width 0 and takes what is left, which also absorbs the rounding of
        // the other cells. On portrait the first seven end at 1809, leaving 191 for the oil card;
        // larger widths in the table above shrink that rest.
        const int end = fee.width > 0 ? x + print.feeCaption + fee.width : print.rightEdge;
        (void)AddPrintField(
            &root, fee.name, "edit", fee.dbType, fee.caption, CRect(x, 260, x + print.feeCaption, 330),
            CRect(x + print.feeCaption, 260, end, 330), 0x1200, first ? kAlignLeft : kAlignCenter);
        first = false;
        x = end;
    }
    return 330;
}

// Prints the list with the columns the page itself shows, by copying its item. Without that item
// nothing is added.
void CRZTMSTransportOrderDistributionSubPage::AddPrintGrid(CControlItem& root,
                                                           const DistributionPrintForm& print, int top)
{
    CControlItem* grid = FindItem(kGoodsList);
    if (grid == nullptr)
        return;
    auto* table = new CControlItem;
    // The changes below go to the copy, so the list on the page keeps its own table, type and
    // rectangles.
    table->CopyFrom(grid);
    table->table_name = "RZ_SHIPPING_ORDER";
    table->ui_table = "ui_table_rz_shipping_order";
    table->displayname = ":";
    table->type = "list";
    table->db_type = "table";
    table->fmt |= kFmtNumeric | kFmtFramed;
    table->grid_color = grid->grid_color;
    table->name_rc.SetRect(100, top, 100, top);
    // The table's bottom edge is the top edge of the signature bar, so the two have to be changed
    // together.
    table->value_rc.SetRect(100, top, print.rightEdge, print.height - 100);
    table->namealign = kAlignLeft;
    // Shifts each heading so that its top is 0, keeping its height and its horizontal place.
    for (CControlItem* column : table->GetChildren())
        column->name_rc.OffsetRect(0, -column->name_rc.top);
    // The columns are aligned only when the root has taken the table; a refused one is deleted and
    // must not be touched again.
    if (!root.AddChild(table))
        delete table;
    else
        AlignListColumns(table);
}

// Adds four amounts to the bar, all worked out in whole hundredths so that no floating-point
// rounding gets into the sums. The figures come from the rows in the grid at that moment, not from
// a new query.
void CRZTMSTransportOrderDistributionSubPage::AddPrintSettlement(CControlItem& bar,
                                                                 const DistributionPrintForm& print)
{
    CMyListCtrl* shown = FeeGrid();
    if (shown == nullptr)
        return;
    INT64 collect = 0;
    // Goes by position and translates to a row id, since GetItemData is asked by id. A row without
    // a record adds nothing.
    for (int pos = 0; pos < shown->GetItemCount(); ++pos)
        if (const CRZTable* record = shown->GetItemData(shown->GetRowId(pos)))
            collect += ParseFixedPoint(record->GetValue("collect").str(), 2);
    const INT64 fees = ParseFixedPoint(shown->GetColumnTotal("r_total_fee"), 2);
    const CControlItem* loading = FindItemIn(kTable, "loading_fee");
    // An absent loading_fee item counts as zero.
    const INT64 unloading = loading != nullptr ? ParseFixedPoint(loading->GetValue().str(), 2) : 0;
    const int pageWidth = print.pageWidth;
    // The first three cells have fixed places up to 1315, while the last is tied to the right
    // edge. On portrait it starts at 1595, so it stays clear of them.
    const struct {
        const char* name;
        const char* caption;
        int nameX, valueX, end;
        CString amount;
    } sums[] = {{"collect_sum", "到付:", 100, 280, 505, PrintedHundredths(collect)},
                {"r_total_fee_sum", "分流费:", 505, 685, 910, PrintedHundredths(fees)},
                {"unloading_fee_sum", "卸货费:", 910, 1090, 1315, PrintedHundredths(unloading)},
                {"payable_fee", "合计:", pageWidth - 505, pageWidth - 325, pageWidth - 100,
                 PrintedHundredths(fees + unloading - collect)}};
    for (const auto& sum : sums)
        if (CControlItem* item = AddPrintField(
                &bar, sum.name, "edit", "money", sum.caption,
                CRect(sum.nameX, print.height - 30, sum.valueX, print.height + 40),
                CRect(sum.valueX, print.height - 30, sum.end, print.height + 40), 0x280, kRightName)) {
            item->valuealign = kAlignLeft;
            item->value = sum.amount;
        }
}
