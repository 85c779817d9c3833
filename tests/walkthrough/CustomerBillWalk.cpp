// 客户账单: the bills listed from their tile; a waiting bill opened by a double click shows its
// header, its summary and its fee lines; a charge of the customer attached through 添加 and a
// line removed through 删除, each followed by the bill's new totals; the header changed after
// 修改 and saved; then 审核 over a waiting and a verified bill sends only the waiting one.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/WaybillWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"

#include "platform/CodePage.h"
#include "tests/support/FakeServiceCharges.h"
#include "tests/support/FakeStatementLedger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace customer_bill_walk
{

bool BillWalkSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

std::string BillWalkField(Walkthrough& w, const std::string& id, const std::string& field)
{
    return w.Service().Statements().Field("RZ_CUSTOMER_BILL", id, field);
}

// The lowest (or highest) text of that title: a tab below the export choice of its name, a
// bottom button below a grid column of its name.
void ClickEdgeText(Walkthrough& w, HWND bill, const std::string& title, bool lowest)
{
    w.Expect(title, bill);
    Spot found;
    for (const Spot& spot : w.Texts())
        if (spot.text == title && (!found || (lowest ? spot.box.top > found.box.top : spot.box.top < found.box.top)))
            found = spot;
    ASSERT_TRUE(found);
    w.ClickAt(found.Centre());
}

std::uintmax_t BillFileSize(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

void ClickLowest(Walkthrough& w, HWND bill, const std::string& title)
{
    ClickEdgeText(w, bill, title, true);
}

TEST(CustomerBillWalk, ABillIsOpenedGivenAChargeLosesALineAndIsSaved)
{
    ChargeBookReset();
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        w.MarkCalls();
        OpenFarTile(w, "客户账单");
        w.ExpectCall("/api/queryCustomerBill");
        HWND grid = w.Grid("ZD202612001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ExpectInRow(grid, RowOf(w, grid, "ZD202612002"), "宁波港城五金制品厂");
        w.SavePng(w.Root(grid), "customer-bill-list");

        // The waiting bill of 杭州天禾: 88101 (420) and 88106 (540) on it.
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "ZD202612001")].cells[2].Centre());
        const HWND bill = w.ExpectWindow("客户账单【ZD202612001】");
        const FakeCall header = w.ExpectCall("/api/queryCustomerBill");
        EXPECT_TRUE(BillWalkSends(header, "\"id\":\"76101\"")) << header.json;
        const FakeCall lines = w.ExpectCall("/api/queryCustomerBillItem");
        EXPECT_TRUE(BillWalkSends(lines, "\"customer_bill_id\":\"76101\"")) << lines.json;
        w.Expect("杭州天禾电器有限公司", bill);
        w.Expect("960", bill);
        w.Expect("杭州顺远物流有限公司仓储费账单", bill);
        w.SavePng(bill, "customer-bill-summary");

        ClickLowest(w, bill, "费用明细");
        HWND fees = w.Grid("SF2612101");
        ASSERT_NE(fees, nullptr);
        w.ExpectRows(fees, 2);

        // 添加: the customer's free charges of the bill's period are offered; one is taken.
        w.MarkCalls();
        w.Click("添加", bill);
        const HWND picker = w.ExpectWindow("选择应收费用");
        const FakeCall offered = w.ExpectCall("/api/queryCharge");
        EXPECT_TRUE(BillWalkSends(offered, "\"customer_name\":\"杭州天禾电器有限公司\"")) << offered.json;
        EXPECT_TRUE(BillWalkSends(offered, "\"rz_start_date\":\"2026-12-01")) << offered.json;
        w.Expect("SF2612108", picker);
        w.DoubleClick("SF2612108", picker);
        w.SavePng(picker, "customer-bill-picker");
        w.MarkCalls();
        w.Click("确定", picker);
        const FakeCall attached = w.ExpectCall("/api/insertCustomerBillItem");
        EXPECT_TRUE(BillWalkSends(attached, "\"charge_id\":\"88108\"")) << attached.json;
        EXPECT_TRUE(BillWalkSends(attached, "\"customer_bill_id\":\"76101\"")) << attached.json;
        EXPECT_TRUE(w.WaitUntil([] { return ChargeBookRow("88108").at("customer_bill_id") == "76101"; }));
        // The bill is read again with its new total: 960 + 100.
        w.ExpectCall("/api/queryCustomerBill");
        w.Expect("1060", bill);
        w.ExpectRows(fees, 3);

        // 删除 of a ticked line, after the question.
        w.TickRow(fees, RowOf(w, fees, "SF2612106"));
        w.MarkCalls();
        w.Click("删除", bill);
        const HWND box = w.Root(w.Expect("    您真的要删除选中的【1条】的记录吗?  删除后将不能恢复!").window);
        w.Click("是", box);
        const FakeCall removed = w.ExpectCall("/api/deleteCustomerBillItem");
        EXPECT_TRUE(BillWalkSends(removed, "\"id\":\"188106\"")) << removed.json;
        EXPECT_TRUE(w.WaitUntil([] { return ChargeBookRow("88106").at("customer_bill_id").empty(); }));
        w.Expect("520", bill);
        w.SavePng(bill, "customer-bill-lines");

        // 修改, a new remark, 保存.
        ClickLowest(w, bill, "修改");
        w.TypeInto("备注:", "十二月仓储");
        w.SavePng(bill, "customer-bill-modified");
        w.MarkCalls();
        ClickLowest(w, bill, "保存");
        const FakeCall saved = w.ExpectCall("/api/updateCustomerBill");
        EXPECT_TRUE(BillWalkSends(saved, "\"id\":\"76101\"")) << saved.json;
        EXPECT_TRUE(BillWalkSends(saved, "十二月仓储")) << saved.json;
        EXPECT_TRUE(w.WaitUntil(
            [&w] { return BillWalkField(w, "76101", "remark") == platform::GbkToUtf8String("十二月仓储"); }));
        // 打印: the A4 summary, whose total is the sum of its lines (420 + 100).
        ClickLowest(w, bill, "打印");
        w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("bill-summary.pdf");
        w.AnswerFileDialog(pdf);
        const std::string printed = PdfText(w, pdf);
        for (const char* shown : {"杭州顺远物流有限公司仓储费账单", "仓储费", "420", "包装费", "100", "520"})
            EXPECT_NE(printed.find(platform::GbkToUtf8String(shown)), std::string::npos)
                << platform::GbkToUtf8String(shown) << " not in " << printed;
        w.Click("退出", bill);
        w.ExpectGone("客户账单【ZD202612001】");

        // 审核 over the waiting and the verified bill: only the waiting one goes.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "ZD202612001"));
        w.TickRow(grid, RowOf(w, grid, "ZD202612002"));
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verify = w.ExpectCall("/api/verifyCustomerBill");
        EXPECT_TRUE(BillWalkSends(verify, "\"id\":\"76101\"")) << verify.json;
        EXPECT_FALSE(BillWalkSends(verify, "\"id\":\"76102\"")) << verify.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return BillWalkField(w, "76101", "statement_state") == "verified"; }));
    });
}

TEST(CustomerBillWalk, TheFeeAdjustmentAddsATickedChargeOfTheCustomer)
{
    ChargeBookReset();
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "客户账单");
        HWND grid = w.Grid("ZD202612001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "ZD202612001")].cells[2].Centre());
        const HWND bill = w.ExpectWindow("客户账单【ZD202612001】");
        w.Expect("960", bill);

        // 费用调整: the bill's fee lines, then 添加 offers the customer's open charges.
        w.MarkCalls();
        w.Click("费用调整", bill);
        const HWND adjust = w.ExpectWindow("费用调整");
        const FakeCall lines = w.ExpectCall("/api/queryCustomerBillItem");
        EXPECT_TRUE(BillWalkSends(lines, "\"customer_bill_id\":\"76101\"")) << lines.json;
        EXPECT_TRUE(BillWalkSends(lines, "\"bill_fmt\":\"FE\"")) << lines.json;
        EXPECT_TRUE(BillWalkSends(lines, "\"department_id\":\"7\"")) << lines.json;
        HWND adjusted = w.Grid("SF2612101");
        ASSERT_NE(adjusted, nullptr);
        w.ExpectRows(adjusted, 2);
        w.MarkCalls();
        w.Click("添加", adjust);
        const HWND picker = w.ExpectWindow("选择费用");
        const FakeCall offered = w.ExpectCall("/api/queryCharge");
        EXPECT_TRUE(BillWalkSends(offered, "\"charge_status\":\"open\"")) << offered.json;
        EXPECT_TRUE(BillWalkSends(offered, "\"customer_id\":\"3101\"")) << offered.json;
        HWND offeredGrid = w.Grid("SF2612108");
        ASSERT_NE(offeredGrid, nullptr);
        // 88102 and 88108 are free; only the ticked one goes.
        w.ExpectRows(offeredGrid, 2);
        w.TickRow(offeredGrid, RowOf(w, offeredGrid, "SF2612108"));
        w.SavePng(picker, "customer-bill-select-charge");
        w.MarkCalls();
        w.Click("确定", picker);
        const FakeCall attached = w.ExpectCall("/api/insertCustomerBillItem");
        EXPECT_TRUE(BillWalkSends(attached, "\"charge_id\":\"88108\"")) << attached.json;
        EXPECT_FALSE(BillWalkSends(attached, "\"charge_id\":\"88102\"")) << attached.json;
        w.ExpectRows(adjusted, 3);
        w.SavePng(adjust, "customer-bill-adjust");
        w.Click("×", adjust);
        w.ExpectGone("费用表:");
        // The editor reads the bill again: 960 + 100.
        w.Expect("1060", bill);

        // 导出EXCEL of the by-document page alone: one sheet, written by the service.
        ClickEdgeText(w, bill, "按单据", false);
        const std::string path = w.Folder().File("bill-76101.xls");
        platform::test::PushFileAnswer({path});
        w.MarkCalls();
        w.Click("导出EXCEL", bill);
        const FakeCall exported = w.ExpectCall("/api/queryCustomerBill");
        EXPECT_TRUE(BillWalkSends(exported, "\"rz_op_type\":\"to_excel\"")) << exported.json;
        EXPECT_TRUE(BillWalkSends(exported, "\"bill_type\":\"bill_info\"")) << exported.json;
        EXPECT_TRUE(BillWalkSends(exported, "\"bill_fmt\":\"OD\"")) << exported.json;
        EXPECT_FALSE(BillWalkSends(exported, "\"bill_fmt\":\"SM\"")) << exported.json;
        EXPECT_TRUE(w.WaitUntil([&path] { return BillFileSize(path) > 0; }, 30000)) << "no workbook at the path";
        w.Click("退出", bill);
    });
}

TEST(CustomerBillWalk, BillsAreMadeInABatchAndADoneBillIsWrittenOffOnce)
{
    ChargeBookReset();
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn();
        OpenFarTile(w, "客户账单");
        HWND grid = w.Grid("ZD202612001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);

        // 批创建: one bill per chosen customer, of the business type and format the page keeps.
        w.Click("批创建");
        const HWND batch = w.ExpectWindow("批量创建客户账单");
        w.DoubleClick("宁波港城五金制品厂", batch);
        w.SavePng(batch, "customer-bill-batch");
        w.MarkCalls();
        w.Click("确定", batch);
        const FakeCall made = w.ExpectCall("/api/insertCustomerBill");
        for (const char* field : {"\"is_batch\":\"1\"", "\"bt\":\"W\"", "\"customer_name\":\"宁波港城五金制品厂\""})
            EXPECT_TRUE(BillWalkSends(made, field)) << field << "\n" << made.json;
        // The new bill joins the list.
        w.Expect("ZD202612201");
        grid = w.Grid("ZD202612001");
        ExpectIdle(w, grid);

        // 核销 of the done bill the cursor is on: the statement write-off books it once.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "ZD202611003")].cells[4].Centre());
        w.Click("核销");
        const HWND dialog = w.Root(w.Expect("核销金额:").window);
        w.Expect("ZD202611003", dialog);
        w.TypeInto("核销金额:", "200");
        const Spot payment = w.Expect("支付方式:", dialog);
        w.ClickAt(POINT{payment.box.right + 140, payment.Centre().y});
        w.Click("银行转账");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/verificationCustomerBill");
        EXPECT_TRUE(BillWalkSends(booked, "\"id\":\"76103\"")) << booked.json;
        const Spot save = w.Expect("保存", dialog);
        for (int tries = 0; tries < 100 && w.Enabled(save); ++tries)
            w.WaitUntil([] { return true; });
        EXPECT_FALSE(w.Enabled(save));
        w.SavePng(dialog, "customer-bill-write-off");
        int writeOffs = 0;
        for (const auto& booking : w.Service().Statements().Bookings())
            if (booking.table == "RZ_CUSTOMER_BILL" && booking.id == "76103" && booking.kind == "write-off")
                ++writeOffs;
        EXPECT_EQ(writeOffs, 1);
    });
}

} // namespace customer_bill_walk
