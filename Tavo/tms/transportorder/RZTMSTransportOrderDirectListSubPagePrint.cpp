// 大车直送's own print layout of the truck's goods (货物清单): the order's two header rows, a copy
// of the truck goods list and the signature bar, in tenths of a millimetre on an A4 page.

#include "Tavo/tms/transportorder/RZTMSTransportOrderDirectListSubPage.h"

#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/transportorder/TransportOrderPrintFields.h"

#include <memory>

namespace
{

// One cell of a printed header row: the field's name, the value type handed to AddPrintField, and
// the caption in front of it.
struct TruckPrintCell {
    const char* name;
    const char* dbType;
    const char* caption;
};

constexpr TruckPrintCell kTruckPrintRoute[] = {
    {"number", "string", "单　　号:"},
    {"dispatch_station_name", "string", "起运地:"},
    {"dest_station_name", "string", "目的地:"},
    {"dispatch_time", "string", "发车时间:"},
    {"expect_arrived_time", "string", "到达时间:"},
};

constexpr TruckPrintCell kTruckPrintTruck[] = {
    {"vehicle_number", "string", "车号"}, {"driver_name", "string", "司机"},
    {"driver_phone", "string", "电话"},   {"freight", "float", "运费"},
    {"prepay", "float", "已付"},          {"receipt_pay", "float", "回付"},
    {"collect", "float", "到付"},         {"oil_card", "float", "油卡"},
};

// A row of cells sharing the width between the margins: each caption a third of its cell.
template <size_t N>
void AddPrintRow(CControlItem* root, const TruckPrintCell (&cells)[N], int left, int right, int top,
                 int bottom)
{
    // The integer division leaves a rest, which the last cell takes by ending at right. Upright,
    // the eight truck cells share 2000 - 100 = 1900 units: 237 for each of the first seven, and
    // 241 for the last, from 1759 to 2000.
    const int cell = (right - left) / static_cast<int>(N);
    for (size_t i = 0; i < N; ++i) {
        const int x = left + static_cast<int>(i) * cell;
        const int end = i + 1 == N ? right : x + cell;
        (void)transport_print::AddPrintField(root, cells[i].name, "edit", cells[i].dbType, cells[i].caption,
                                             CRect(x, top, x + cell / 3, bottom),
                                             CRect(x + cell / 3, top, end, bottom), 0x200,
                                             transport_print::kRightName);
    }
}

} // namespace

CControlItem* CRZTMSTransportOrderDirectListSubPage::BuildPrintLayout(const CString& /*printType*/,
                                                                      int landscape)
{
    // Any landscape value other than 0 swaps the two sides.
    const int width = landscape ? 2970 : 2100;
    const int height = landscape ? 2100 : 2970;
    // The unique_ptr owns the tree while it is being built; release hands it to the caller at the
    // two returns.
    std::unique_ptr<CControlItem> root = transport_print::NewPrintRoot(kTable, width, height);
    transport_print::AddPrintTitle(root.get(), "货物清单", width - 100);
    AddPrintRow(root.get(), kTruckPrintRoute, 100, width - 100, 190, 260);
    AddPrintRow(root.get(), kTruckPrintTruck, 100, width - 100, 260, 330);

    // A page without the truck list still prints its title, header rows and signature bar.
    if (const CControlItem* goods = FindItem(kTruckList)) {
        auto* list = new CControlItem;
        // The copy comes first, because the table names and rectangles set afterwards have to
        // replace those copied from the screen list.
        list->CopyFrom(goods);
        list->table_name = "SHIPPING_ORDER";
        list->ui_table = "SHIPPING_ORDER";
        list->name_rc.SetRect(100, 330, 100, 330);
        // Starts where the second header row ends, at 330, and stops where the signature bar
        // begins, at height - 100. Moving one edge means moving its neighbour.
        list->value_rc.SetRect(100, 330, width - 100, height - 100);
        // A refused child has not passed to the root, so it is deleted here.
        if (!root->AddChild(list))
            delete list;
    }

    auto* bar = new CControlItem;
    bar->name = "bottom_bar";
    bar->type = "container";
    bar->value_rc.SetRect(100, height - 100, width - 100, height - 30);
    // With the bar refused there is nothing to hang the signature fields on, and the layout is
    // returned without them. Once accepted, bar belongs to the root and stays valid for the call
    // below.
    if (!root->AddChild(bar)) {
        delete bar;
        return root.release();
    }
    transport_print::AddSignatureFields(bar, width, height, "打印日期: ");
    return root.release();
}
