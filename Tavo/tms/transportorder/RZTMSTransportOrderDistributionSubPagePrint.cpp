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
    std::string text = FixedToString(amount, 2);
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    TrimNumberZeros(buffer.data());
    return buffer.data();
}

} // namespace

CControlItem* CRZTMSTransportOrderDistributionSubPage::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    const int pageWidth = landscape ? 2970 : 2100;
    const int height = landscape ? 2100 : 2970;
    const int s = landscape ? 0 : 40;
    const int k = (pageWidth - 204) / 6;
    const int rightEdge = pageWidth - 100;
    const double u = (pageWidth - 200) / 8.0;
    const int n = static_cast<int>(2 * u / 5);
    const int v = static_cast<int>(3 * u / 5);
    const bool noDriverFee = GetConfigValue("not_print_driver_fee") == "true";
    const bool settlement = GetConfigValue("print_distribution_fee") == "true";

    std::unique_ptr<CControlItem> root = transport_print::NewPrintRoot(kTable, pageWidth, height);
    root->namealign = kAlignCenter;
    root->valuealign = kAlignCenter;
    transport_print::AddPrintTitle(root.get(), "按车分流费清单", rightEdge);
    // The first header row.
    int x = 100 + k - s;
    (void)AddPrintField(root.get(), "number", "edit", "string", "单　号:", CRect(100, 190, 260 - s, 260),
                        CRect(260 - s, 190, x, 260), 0x280, kAlignLeft);
    if (noDriverFee) {
        (void)AddPrintField(root.get(), "vehicle_number", "edit", "string", "车　号:", CRect(x, 190, x + 160 - s, 260),
                            CRect(x + 160 - s, 190, x + k - s, 260), 0x200, kAlignLeft);
        x += k - s;
    }
    for (const auto& [name, caption] : {std::pair{"dispatch_station_name", "起运地:"},
                                        std::pair{"dest_station_name", "目的地:"}}) {
        (void)AddPrintField(root.get(), name, "edit", "string", caption, CRect(x, 190, x + 160, 260),
                            CRect(x + 160, 190, x + k, 260), 0x200, kRightName);
        x += k;
    }
    const int d = pageWidth - 2 * (k + s + 50);
    const int e = d + k + s;
    (void)AddPrintField(root.get(), "dispatch_time", "edit", "string", "发车时间:", CRect(d, 190, d + 160, 260),
                        CRect(d + 160, 190, d + k + s, 260), 0x200, kRightName);
    (void)AddPrintField(root.get(), "expect_arrived_time", "edit", "string",
                        "到达时间:", CRect(e, 190, e + 160, 260), CRect(e + 160, 190, rightEdge, 260), 0x200,
                        kRightName);
    // The driver and his fees.
    int top = 260;
    if (!noDriverFee) {
        const struct {
            const char* name;
            const char* dbType;
            const char* caption;
            int width; // 0: to the right edge
        } fees[] = {{"vehicle_number", "string", "车号", v + 20}, {"driver_name", "string", "司机", v},
                    {"driver_phone", "string", "电话", v + 70},    {"freight", "float", "运费", v - 10},
                    {"prepay", "float", "已付", v - 10},           {"receipt_pay", "float", "回付", v - 10},
                    {"collect", "float", "到付", v - 10},          {"oil_card", "float", "油卡", 0}};
        x = 100;
        bool first = true;
        for (const auto& fee : fees) {
            const int end = fee.width > 0 ? x + n + fee.width : rightEdge;
            (void)AddPrintField(root.get(), fee.name, "edit", fee.dbType, fee.caption, CRect(x, 260, x + n, 330),
                                CRect(x + n, 260, end, 330), 0x1200, first ? kAlignLeft : kAlignCenter);
            first = false;
            x = end;
        }
        top = 330;
    }
    // The page's grid.
    CControlItem* grid = FindItem(kGoodsList);
    if (grid != nullptr) {
        auto* table = new CControlItem;
        table->CopyFrom(grid);
        table->table_name = "RZ_SHIPPING_ORDER";
        table->ui_table = "ui_table_rz_shipping_order";
        table->displayname = ":";
        table->type = "list";
        table->db_type = "table";
        table->fmt |= kFmtNumeric | kFmtFramed;
        table->grid_color = grid->grid_color;
        table->name_rc.SetRect(100, top, 100, top);
        table->value_rc.SetRect(100, top, rightEdge, height - 100);
        table->namealign = kAlignLeft;
        for (CControlItem* column : table->GetChildren())
            column->name_rc.OffsetRect(0, -column->name_rc.top);
        if (!root->AddChild(table))
            delete table;
        else
            AlignListColumns(table);
    }
    // The signatures, and the settlement under them.
    auto* bar = new CControlItem;
    bar->name = "bottom_bar";
    bar->value_rc.SetRect(100, height - 100, rightEdge, height - 30);
    if (!root->AddChild(bar)) {
        delete bar;
        return root.release();
    }
    transport_print::AddSignatureFields(bar, pageWidth, height, "打印日期:");
    CMyListCtrl* shown = FeeGrid();
    if (settlement && shown != nullptr) {
        INT64 collect = 0;
        for (int pos = 0; pos < shown->GetItemCount(); ++pos)
            if (const CRZTable* record = shown->GetItemData(shown->GetRowId(pos)))
                collect += ParseFixedPoint(record->GetValue("collect").str(), 2);
        const INT64 fees = ParseFixedPoint(shown->GetColumnTotal("r_total_fee"), 2);
        const CControlItem* loading = FindItemIn(kTable, "loading_fee");
        const INT64 unloading = loading != nullptr ? ParseFixedPoint(loading->GetValue().str(), 2) : 0;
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
            if (CControlItem* item =
                    AddPrintField(bar, sum.name, "edit", "money", sum.caption,
                                  CRect(sum.nameX, height - 30, sum.valueX, height + 40),
                                  CRect(sum.valueX, height - 30, sum.end, height + 40), 0x280, kRightName)) {
                item->valuealign = kAlignLeft;
                item->value = sum.amount;
            }
    }
    if (CControlItem* table = root->FindItemSz(kGoodsList))
        FitColumnDefsToListWidth(table);
    return root.release();
}
