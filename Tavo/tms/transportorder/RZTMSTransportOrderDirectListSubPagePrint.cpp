// 大车直送's own print layout of the truck's goods (货物清单): the order's two header rows, a copy
// of the truck goods list and the signature bar, in tenths of a millimetre on an A4 page.

#include "Tavo/tms/transportorder/RZTMSTransportOrderDirectListSubPage.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/dialog/DateOffsets.h"
#include "Tavo/framework/dialog/MyDialogShared.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/transportorder/TransportOrderPrintFields.h"
#include "platform/CodePage.h"

#include <memory>

namespace
{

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
    {"vehicle_number", "string", "车号"}, {"driver_name", "string", "司机"},  {"driver_phone", "string", "电话"},
    {"freight", "float", "运费"},        {"prepay", "float", "已付"},        {"receipt_pay", "float", "回付"},
    {"collect", "float", "到付"},        {"oil_card", "float", "油卡"},
};

// A row of cells sharing the width between the margins: each caption a third of its cell.
template <size_t N>
void AddPrintRow(CControlItem* root, const TruckPrintCell (&cells)[N], int left, int right, int top, int bottom)
{
    const int cell = (right - left) / static_cast<int>(N);
    for (size_t i = 0; i < N; ++i) {
        const int x = left + static_cast<int>(i) * cell;
        const int end = i + 1 == N ? right : x + cell;
        (void)transport_print::AddPrintField(root, cells[i].name, "edit", cells[i].dbType, cells[i].caption,
                                             CRect(x, top, x + cell / 3, bottom), CRect(x + cell / 3, top, end, bottom),
                                             0x200, transport_print::kRightName);
    }
}

} // namespace

CControlItem* CRZTMSTransportOrderDirectListSubPage::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    const int W = landscape ? 2970 : 2100;
    const int H = landscape ? 2100 : 2970;
    const CSession& session = SessionOrDefaults();

    auto root = std::make_unique<CControlItem>();
    root->name = kTable;
    root->type = "note";
    root->db_type = "table";
    root->name_rc.SetRect(0, 0, W, 0);
    root->value_rc.SetRect(0, 0, W, H);
    root->SetFontSpec("微软雅黑", 9, 400, TRUE, FALSE);
    root->SetFontSpec("微软雅黑", 9, 400, FALSE, FALSE);
    root->bk_color = RGB(240, 240, 240);
    root->text_color = RGB(16, 16, 16);

    // The session holds the department's title in UTF-8.
    const CString department = session.departmentTitle.IsEmpty() ? session.departmentName : session.departmentTitle;
    const CString title = CString(platform::Utf8ToGbkString(department.str()).c_str()) + "货物清单";
    if (CControlItem* heading = transport_print::AddPrintField(root.get(), "title", "text", "", title,
                                                               CRect(100, 50, W - 100, 190), CRect(), 0,
                                                               transport_print::kCentred)) {
        heading->SetFontSpec("微软雅黑", 18, 600, TRUE, FALSE);
        heading->SetFontSpec("微软雅黑", 18, 600, FALSE, FALSE);
    }
    AddPrintRow(root.get(), kTruckPrintRoute, 100, W - 100, 190, 260);
    AddPrintRow(root.get(), kTruckPrintTruck, 100, W - 100, 260, 330);

    if (const CControlItem* goods = FindItem(kTruckList)) {
        auto* list = new CControlItem;
        list->CopyFrom(goods);
        list->table_name = "SHIPPING_ORDER";
        list->ui_table = "SHIPPING_ORDER";
        list->name_rc.SetRect(100, 330, 100, 330);
        list->value_rc.SetRect(100, 330, W - 100, H - 100);
        if (!root->AddChild(list))
            delete list;
    }

    auto* bar = new CControlItem;
    bar->name = "bottom_bar";
    bar->type = "container";
    bar->value_rc.SetRect(100, H - 100, W - 100, H - 30);
    if (!root->AddChild(bar)) {
        delete bar;
        return root.release();
    }
    (void)transport_print::AddPrintField(bar, "custom_sign", "text", "", "客户签章:", CRect(100, H - 100, 280, H - 30),
                                         CRect(), 0x280, transport_print::kRightName);
    (void)transport_print::AddPrintField(bar, "brokerage", "text", "", "经手人:", CRect(505, H - 100, 685, H - 30),
                                         CRect(), 0x280, transport_print::kRightName);
    if (CControlItem* lister = transport_print::AddPrintField(bar, "lister", "edit", "string", "制表人:",
                                                              CRect(910, H - 100, 1090, H - 30),
                                                              CRect(1090, H - 100, 1315, H - 30), 0x280,
                                                              transport_print::kRightName))
        lister->value = session.employeeName;
    if (CControlItem* date = transport_print::AddPrintField(bar, "print_date", "edit", "string", "打印日期: ",
                                                            CRect(W - 505, H - 100, W - 325, H - 30),
                                                            CRect(W - 325, H - 100, W - 100, H - 30), 0x280,
                                                            transport_print::kRightName))
        date->value = FormatDateOffset(0).c_str();
    return root.release();
}
