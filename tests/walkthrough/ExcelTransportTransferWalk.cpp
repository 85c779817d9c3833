// EXCEL导入 on 发车记录 and 外包记录: the page's own template kind chosen, a workbook read and
// sent. Transport orders gather their rows by number into one order with its waybill lines;
// transfer orders go one a row with the users' payment words as codes and the shipper filled in.
// Sheets that break the pages' rules show their message and send nothing.

#include "tests/walkthrough/SampleWorkbook.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeImportRecords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace excel_transport_transfer_walk
{

const SampleSheet kTransportHeadings = {
    {"运输单号", "车牌", "司机", "发车时间", "运输状态", "到货时间", "收货单位", "货物名称"}};

SampleSheet TransportSheet(const std::vector<std::vector<std::string>>& rows)
{
    SampleSheet sheet = kTransportHeadings;
    sheet.insert(sheet.end(), rows.begin(), rows.end());
    return sheet;
}

const SampleSheet kTransfers = {
    {"托运单号", "承运商", "承运商单号", "结算方式", "运费", "货物名称", "件数"},
    {"YD2612180001", "顺达物流", "SD88001", "现付", "1,200.50", "布匹", "20"},
    {"YD2612180002", "顺达物流", "SD88002", "月结", "860", "电器配件", "6"},
};

std::string Wire(const char* gbk)
{
    return platform::GbkToUtf8String(gbk);
}

// EXCEL导入 on the page of the grid: the template list asked for the page's kind, the template
// double-clicked and the workbook picked; returns the import dialog.
HWND OpenImport(Walkthrough& w, HWND grid, const std::string& kind, const char* templateName,
                const std::string& workbook, const char* caption)
{
    w.MarkCalls();
    w.Click("EXCEL导入", w.Root(grid));
    HWND chooser = w.ExpectWindow("模板选择");
    const FakeCall list = w.ExpectCall("/api/queryTemp");
    EXPECT_NE(list.json.find(R"("type":")" + kind + "\""), std::string::npos) << list.json;
    platform::test::PushFileAnswer({workbook});
    w.DoubleClick(templateName, chooser);
    return w.ExpectWindow(caption);
}

// The dialog's question whether to stop the import; its box.
HWND ExpectStopQuestion(Walkthrough& w)
{
    if (const Spot asked = ExpectTextHolding(w, "是否停止导入？"))
        return w.Root(asked.window);
    ADD_FAILURE() << "no question whether to stop the import";
    return nullptr;
}

// A refused sheet: its message shows and is answered; 开始 stays off, and the dialog, which
// still holds its reading, asks before it closes. Nothing was sent.
void ExpectRefused(Walkthrough& w, HWND dialog, const char* message, const char* path)
{
    const size_t before = w.Service().CallsTo(path).size();
    w.Expect(message);
    w.Click("确定");
    w.Click("开始", dialog);
    w.Click("×", dialog);
    HWND question = ExpectStopQuestion(w);
    ASSERT_NE(question, nullptr);
    w.Click("是", question);
    w.ExpectGone("待导入数据列表:");
    EXPECT_EQ(w.Service().CallsTo(path).size(), before) << message;
}

// Shows: 发车记录 → EXCEL导入: rows of one number become one transport order with its waybill lines
TEST(ExcelTransportTransferWalk, TransportRowsOfOneNumberGoUpAsOneOrderWithItsWaybillLines)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    const std::string good =
        WriteSampleXls(walk, "transports.xls",
                       TransportSheet({{"YS2612280001", "浙A12345", "王建国", "2026-12-18 08:30:00", "运输中",
                                        "", "杭州恒达纺织有限公司", "布匹"},
                                       {"YS2612280001", "浙A12345", "王建国", "2026-12-18 08:30:00", "运输中",
                                        "", "宁波海润电器有限公司", "电器配件"},
                                       {"YS2612280002", "浙B52Q80", "陈志强", "2026-12-17 07:10:00", "已到达",
                                        "2026/12/19 14:00:00", "绍兴永盛化纤厂", "化纤"}}));
    const std::string noPlate = WriteWalkFile(
        walk, "transports-no-plate.xlsx",
        SampleXlsxOf(TransportSheet({{"YS2612280003", "浙A12345", "王建国", "2026-12-18 08:30:00", "运输中",
                                      "", "杭州恒达纺织有限公司", "布匹"},
                                     {"YS2612280004", "  ", "陈志强", "2026-12-18 09:00:00", "运输中", "",
                                      "宁波海润电器有限公司", "电器配件"}})));
    const std::string noArrival =
        WriteSampleXls(walk, "transports-no-arrival.xls",
                       TransportSheet({{"YS2612280005", "浙B52Q80", "陈志强", "2026-12-17 07:10:00", "已到达",
                                        "", "绍兴永盛化纤厂", "化纤"}}));
    walk.Run([&](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("发车记录");
        HWND grid = w.Grid("YS202612170001");
        ASSERT_NE(grid, nullptr);

        HWND dialog = OpenImport(w, grid, "transport_order", "运输单导入模板", good, "运输单导入");
        // Three rows, two orders: the second row of YS2612280001 became a line of the first.
        w.Expect("共读取2条记录", dialog);
        w.SavePng(dialog, "excel-transport-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        const FakeCall sent = w.ExpectCall("/api/importRZTransportOrder");
        EXPECT_NE(sent.json.find(R"("is_import":"1")"), std::string::npos) << sent.json;
        EXPECT_NE(sent.json.find(R"("RZ_TRANSPORT_ORDER_RELATE_GOODS":[)"), std::string::npos) << sent.json;
        w.Expect("导入成功！");
        w.Click("确定");
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0].at("number"), "YS2612280001");
        EXPECT_EQ(received[0].at("vehicle_number"), Wire("浙A12345"));
        // The state as the clerk writes it goes as its code; its lines keep the sheet's order.
        EXPECT_EQ(received[0].at("transport_order_state"), "working");
        EXPECT_EQ(received[0].at("RZ_TRANSPORT_ORDER_RELATE_GOODS"), "2");
        EXPECT_EQ(received[0].at("goods"), Wire("布匹|电器配件"));
        EXPECT_EQ(received[1].at("number"), "YS2612280002");
        EXPECT_EQ(received[1].at("transport_order_state"), "arrived");
        // The arrival is checked on a normalised copy; the order keeps it as written.
        EXPECT_EQ(received[1].at("arrived_time"), "2026/12/19 14:00:00");
        EXPECT_EQ(received[1].at("RZ_TRANSPORT_ORDER_RELATE_GOODS"), "1");
        w.Click("×", dialog);
        w.ExpectGone("待导入数据列表:");

        dialog = OpenImport(w, grid, "transport_order", "运输单导入模板", noPlate, "运输单导入");
        ExpectRefused(w, dialog, "【车牌】不能为空，请把为空的填写后再导入！", "/api/importRZTransportOrder");
        dialog = OpenImport(w, grid, "transport_order", "运输单导入模板", noArrival, "运输单导入");
        ExpectRefused(w, dialog, "【到货时间】不能为空，请把为空的填写后再导入！",
                      "/api/importRZTransportOrder");
        EXPECT_EQ(w.Service().Imports().Received().size(), 2u) << "the refused sheets sent no row";
    });
}

// Shows: 外包记录 → EXCEL导入 reads one transfer order a row, with the branch as shipper
TEST(ExcelTransportTransferWalk, TransferRowsGoUpOneOrderEachWithCodesAndTheShipperFilledIn)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    const std::string good = WriteWalkFile(walk, "transfers.xlsx", SampleXlsxOf(kTransfers));
    SampleSheet withoutCarrier = kTransfers;
    withoutCarrier[2][1] = "";
    const std::string bad = WriteSampleXls(walk, "transfers-no-carrier.xls", withoutCarrier);
    walk.Run([&](Walkthrough& w) {
        w.LogIn("dispatcher");
        w.OpenTile("外包记录");
        HWND grid = w.Grid("ZZ2612170001");
        ASSERT_NE(grid, nullptr);

        HWND dialog = OpenImport(w, grid, "temp_transfer_order", "中转单导入模板", good, "中转单导入");
        w.Expect("共读取2条记录", dialog);
        w.SavePng(dialog, "excel-transfer-read");
        w.MarkCalls();
        w.Click("开始", dialog);
        const FakeCall sent = w.ExpectCall("/api/insertRZTransferOrder");
        EXPECT_NE(sent.json.find(R"("is_import":"1")"), std::string::npos) << sent.json;
        w.Expect("导入成功！");
        w.Click("确定");
        const auto received = w.Service().Imports().Received();
        ASSERT_EQ(received.size(), 2u);
        EXPECT_EQ(received[0].at("s_number"), "YD2612180001");
        EXPECT_EQ(received[0].at("carrier_name"), Wire("顺达物流"));
        EXPECT_EQ(received[0].at("settlement_type"), "prepay");
        EXPECT_EQ(received[1].at("settlement_type"), "monthly");
        // Amounts lose their thousands marks.
        EXPECT_EQ(received[0].at("freight"), "1200.50");
        // No shipper column and no title on the department: each order names the user's
        // department by its name, as the transfer editor does.
        for (const auto& row : received) {
            ASSERT_EQ(row.count("shipper_name"), 1u);
            EXPECT_EQ(row.at("shipper_name"), Wire("杭州总部"));
        }
        EXPECT_EQ(w.Service().Imports().Created().size(), 2u);
        w.Click("×", dialog);
        w.ExpectGone("待导入数据列表:");

        dialog = OpenImport(w, grid, "temp_transfer_order", "中转单导入模板", bad, "中转单导入");
        ExpectRefused(w, dialog, "缺少承运商，请修改正确后再导入！", "/api/insertRZTransferOrder");
        EXPECT_EQ(w.Service().Imports().Received().size(), 2u) << "the refused sheet sent no row";
    });
}

} // namespace excel_transport_transfer_walk
