// 客户账单: the bills listed from their tile; a waiting bill opened by a double click shows its
// header, its summary and its fee lines; a charge of the customer attached through 添加 and a
// line removed through 删除, each followed by the bill's new totals; the header changed after
// 修改 and saved; the editor's picture (amounts beside their captions, buttons clear) and the
// printed A4 summary's (its columns add up to the bill's total); then 审核 over a waiting and a
// verified bill sends only the waiting one; the fee adjustment adjusts one line's charge (that
// line alone read again, there and in the bill) and adds a charge; then 作废 sends only the
// waiting bill after its question.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkPictureChecks.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/print/Printer.h"
#include "tests/support/FakeServiceCharges.h"
#include "tests/support/StoreStatements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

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
        if (spot.text == title &&
            (!found || (lowest ? spot.box.top > found.box.top : spot.box.top < found.box.top)))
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

// The bottom button with the caption (the lowest text of it) has no other window's text over it.
void ExpectBottomButtonClear(Walkthrough& w, HWND bill, const std::string& caption)
{
    Spot button;
    for (const Spot& spot : w.Texts())
        if (spot.text == caption && w.Root(spot.window) == bill && (!button || spot.box.top > button.box.top))
            button = spot;
    ASSERT_TRUE(button) << Utf8(caption);
    for (const Spot& other : w.Texts()) {
        if (other.window == button.window || w.Root(other.window) != bill)
            continue;
        EXPECT_FALSE(walk_picture::BoxesMeet(button.box, other.box))
            << Utf8(other.text) << " lies over " << Utf8(caption);
    }
}

// Cents of a printed amount; -1 for a text that is no amount.
long long PrintedCents(const std::string& text)
{
    if (text.empty() || text.find_first_not_of("-0123456789.") != std::string::npos)
        return -1;
    return std::llround(std::strtod(text.c_str(), nullptr) * 100);
}

// A gray picture of a printed page (pdftoppm's binary PGM).
struct GrayPage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    // Whether any pixel of the box (page pixels) is dark: something is drawn there.
    bool Inked(long left, long top, long right, long bottom) const
    {
        for (long y = std::max(0L, top); y < std::min<long>(height, bottom); ++y)
            for (long x = std::max(0L, left); x < std::min<long>(width, right); ++x)
                if (pixels[static_cast<size_t>(y) * width + x] < 128)
                    return true;
        return false;
    }
};

GrayPage ReadGrayPage(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int most = 0;
    GrayPage page;
    file >> magic >> page.width >> page.height >> most;
    file.get();
    if (magic != "P5" || most != 255 || page.width <= 0 || page.height <= 0)
        return {};
    page.pixels.resize(static_cast<size_t>(page.width) * page.height);
    file.read(reinterpret_cast<char*>(page.pixels.data()), static_cast<std::streamsize>(page.pixels.size()));
    return file ? page : GrayPage{};
}

// The printed A4 summary, as the page's texts were laid out and as its picture shows them: an
// upright A4 sheet; the 原始金额 and 结算金额 columns each add up to the bill's 结算金额 shown beside
// its caption; every amount is drawn where it was laid out.
void ExpectSummaryAddsUp(const platform::test::PrintedJob& job, const std::string& pdf, long long billCents)
{
    ASSERT_FALSE(job.pages.empty());
    EXPECT_NEAR(job.height * 210.0 / job.width, 297.0, 3.0) << job.width << " x " << job.height;
    const std::vector<platform::test::PrintedText>& texts = job.pages.front().texts;
    const auto header = [&texts](const std::string& caption, bool column) {
        const platform::test::PrintedText* found = nullptr;
        for (const auto& t : texts)
            if (t.text == caption &&
                (!found || (column ? t.rect.top > found->rect.top : t.rect.top < found->rect.top)))
                found = &t;
        return found;
    };
    // The bill's total, on the line of its caption in the head of the sheet.
    const platform::test::PrintedText* caption = nullptr;
    for (const auto& t : texts)
        if (t.text.rfind("结算金额", 0) == 0 && (!caption || t.rect.top < caption->rect.top))
            caption = &t;
    ASSERT_NE(caption, nullptr);
    const long middle = (caption->rect.top + caption->rect.bottom) / 2;
    long long shownTotal = -1;
    for (const auto& t : texts)
        if (&t != caption && t.rect.left >= caption->rect.left && t.rect.top <= middle &&
            middle < t.rect.bottom && PrintedCents(t.text) >= 0)
            shownTotal = PrintedCents(t.text);
    EXPECT_EQ(shownTotal, billCents) << "the bill's total beside its caption";

    const std::string png = pdf.substr(0, pdf.size() - 4);
    ASSERT_EQ(std::system(("pdftoppm -r 50 -gray -singlefile '" + pdf + "' '" + png + "'").c_str()), 0);
    const GrayPage page = ReadGrayPage(png + ".pgm");
    ASSERT_GT(page.width, 0) << "no picture of the printed page";
    EXPECT_NEAR(page.height * 210.0 / page.width, 297.0, 3.0);
    const double scale = static_cast<double>(page.width) / job.width;
    if (const char* keep = std::getenv("TAVO_WALK_PNG"))
        (void)std::system(
            ("pdftoppm -r 50 -png -singlefile '" + pdf + "' '" + keep + "/customer-bill-summary-print'")
                .c_str());

    for (const char* name : {"原始金额", "结算金额"}) {
        const platform::test::PrintedText* column = header(name, true);
        ASSERT_NE(column, nullptr) << Utf8(name);
        ASSERT_NE(column, caption) << Utf8(name) << " has no column";
        long long sum = 0;
        int lines = 0;
        for (const auto& t : texts) {
            const long long cents = PrintedCents(t.text);
            const long centre = (t.rect.left + t.rect.right) / 2;
            if (cents < 0 || t.rect.top < column->rect.bottom || centre < column->rect.left ||
                centre >= column->rect.right)
                continue;
            sum += cents;
            ++lines;
            EXPECT_TRUE(page.Inked(std::lround(t.rect.left * scale), std::lround(t.rect.top * scale),
                                   std::lround(t.rect.right * scale) + 1,
                                   std::lround(t.rect.bottom * scale) + 1))
                << t.text << " is laid out but not drawn";
        }
        EXPECT_EQ(lines, 2) << Utf8(name);
        EXPECT_EQ(sum, billCents) << Utf8(name) << " adds up to the bill's total";
    }
}

// Shows: 客户账单 opens a bill; 添加 attaches a charge, 删除 takes a line off, 保存 stores it, 打印 prints, 添加发票 opens an invoice showing the bill's number
TEST(CustomerBillWalk, ABillIsOpenedGivenAChargeLosesALineAndIsSaved)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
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
        EXPECT_TRUE(w.WaitUntil([&w] {
            return StoredCharge(w.Service().RecordStore(), "88108").at("customer_bill_id") == "76101";
        }));
        // The bill is read again with its new total: 960 + 100.
        w.ExpectCall("/api/queryCustomerBill");
        w.Expect("1060", bill);
        w.ExpectRows(fees, 3);
        // The lines are put again as the re-read comes: tick once they stand.
        ASSERT_TRUE(w.WaitUntilDone());

        // 删除 of a ticked line, after the question.
        w.TickRow(fees, RowOf(w, fees, "SF2612106"));
        w.MarkCalls();
        w.Click("删除", bill);
        const HWND box = w.Root(w.Expect("    您真的要删除选中的【1条】的记录吗?  删除后将不能恢复!").window);
        w.Click("是", box);
        const FakeCall removed = w.ExpectCall("/api/deleteCustomerBillItem");
        EXPECT_TRUE(BillWalkSends(removed, "\"id\":\"188106\"")) << removed.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            return StoredCharge(w.Service().RecordStore(), "88106").at("customer_bill_id").empty();
        }));
        w.Expect("520", bill);
        w.SavePng(bill, "customer-bill-lines");
        // The picture: each amount beside its caption, no text over a button, nothing cut off.
        for (const auto& [caption, value] : {std::pair{"原始金额:", "520"}, std::pair{"结算金额:", "520"}})
            walk_picture::ExpectBesideCaption(w, bill, caption, value);
        for (const char* button : {"添加", "删除", "修改", "保存", "作废", "退出", "打印", "导出EXCEL",
                                   "费用调整", "核销", "核销明细", "核销记录", "添加发票", "发票记录"})
            ExpectBottomButtonClear(w, bill, button);
        walk_picture::ExpectTextsInside(w, bill);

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
        platform::test::RecordPrintJobs(true);
        ClickLowest(w, bill, "打印");
        w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("bill-summary.pdf");
        w.AnswerFileDialog(pdf);
        const std::string printed = PdfText(w, pdf);
        for (const char* shown : {"杭州顺远物流有限公司仓储费账单", "仓储费", "420", "包装费", "100", "520"})
            EXPECT_NE(printed.find(platform::GbkToUtf8String(shown)), std::string::npos)
                << platform::GbkToUtf8String(shown) << " not in " << printed;
        std::vector<platform::test::PrintedJob> jobs = platform::test::RecordedPrintJobs();
        platform::test::RecordPrintJobs(false);
        ASSERT_FALSE(jobs.empty());
        ExpectSummaryAddsUp(jobs.back(), pdf, 52000);
        // 添加发票: a new invoice of the bill, its number shown as 账单单号 before it is saved.
        ClickLowest(w, bill, "添加发票");
        const HWND invoice = w.ExpectWindow("开票信息");
        walk_picture::ExpectBesideCaption(w, invoice, "账单单号:", "ZD202612001");
        w.Click("退出", invoice);
        w.ExpectGone("开票信息");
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

// Shows: at 1366×768 and the largest font 客户账单's 费用调整 shows each line's 调整金额 and 调整原因 beside its charge on the first screen
TEST(CustomerBillWalk, TheFeeAdjustmentShowsTheAdjustmentBesideTheChargeOnANarrowScreen)
{
    Walkthrough walk(1366, 768);
    walk.Service().SetLoginFontSize(2);
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "客户账单");
        HWND grid = w.Grid("ZD202612001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "ZD202612001")].cells[2].Centre());
        const HWND bill = w.ExpectWindow("客户账单【ZD202612001】");
        w.Click("费用调整", bill);
        const HWND lines = w.ExpectWindow("费用调整");
        const HWND charges = w.Grid("SF2612106", lines);
        ASSERT_NE(charges, nullptr);
        w.ExpectRows(charges, 2);
        ExpectIdle(w, charges);
        RECT list{};
        ASSERT_TRUE(w.WaitUntil([&] { return GetWindowRect(charges, &list) != FALSE; }));
        // The headings as drawn, each whole inside the list and on the screen, without a scroll.
        for (const char* heading : {"费用编号", "费用名称", "费用合计", "调整金额", "调整原因"}) {
            const Spot head = w.Find(heading, charges);
            ASSERT_TRUE(head) << platform::GbkToUtf8String(heading) << " is not drawn";
            EXPECT_GE(head.box.left, list.left) << platform::GbkToUtf8String(heading);
            EXPECT_LE(head.box.right, list.right) << platform::GbkToUtf8String(heading);
            EXPECT_TRUE(w.InSight(head)) << platform::GbkToUtf8String(heading);
        }
        w.SavePng(lines, "customer-bill-adjust-narrow");
        w.Click("×", lines);
        w.ExpectGone("费用表:");
    });
}

// Shows: a charge deleted meanwhile opens its 费用调整 form with the service's word that it is not there, not as an empty form alone
TEST(CustomerBillWalk, AChargeDeletedMeanwhileOpensItsAdjustmentSayingItIsGone)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "客户账单");
        HWND grid = w.Grid("ZD202612001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "ZD202612001")].cells[2].Centre());
        const HWND bill = w.ExpectWindow("客户账单【ZD202612001】");
        w.Click("费用调整", bill);
        const HWND lines = w.ExpectWindow("费用调整");
        const HWND charges = w.Grid("SF2612106", lines);
        ASSERT_NE(charges, nullptr);
        ExpectIdle(w, charges);
        w.ClickAt(w.Rows(charges)[RowOf(w, charges, "SF2612106")].cells[2].Centre());
        ASSERT_TRUE(w.WaitUntilDone());
        // Another user deleted the charge: the service finds no row of its id.
        w.Service().ServePath("/api/queryCharge", [](const CAPPParamItem&) {
            return std::string(R"({"code":"0","msg":"ok","items":[]})");
        });
        Spot button;
        for (const Spot& text : w.Texts())
            if (text.text == "费用调整" && text.window != lines && w.Root(text.window) == lines)
                button = text;
        ASSERT_TRUE(button);
        w.MarkCalls();
        w.ClickAt(button.Centre());
        const HWND fee = w.Root(w.Expect("调整原因:").window);
        const FakeCall asked = w.ExpectCall("/api/queryCharge");
        EXPECT_TRUE(BillWalkSends(asked, "\"id\":\"88106\"")) << asked.json;
        w.Expect("该内容不存在");
        w.SavePng(fee, "customer-bill-adjust-charge-gone");
        EXPECT_FALSE(w.Find("SF2612106", fee));
    });
}

// Shows: 客户账单's 费用调整 adds a ticked charge and reads only the adjusted line again
TEST(CustomerBillWalk, TheFeeAdjustmentAddsATickedChargeOfTheCustomer)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
        OpenFarTile(w, "客户账单");
        HWND grid = w.Grid("ZD202612001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "ZD202612001")].cells[2].Centre());
        const HWND bill = w.ExpectWindow("客户账单【ZD202612001】");
        w.Expect("960", bill);

        // 费用调整 of one line: the charge's own adjustment is saved, and that line alone is read
        // again, in the adjustment and then in the bill, whose amount follows (960 - 20).
        {
            w.Click("费用调整", bill);
            const HWND lines = w.ExpectWindow("费用调整");
            HWND grid6 = w.Grid("SF2612106");
            ASSERT_NE(grid6, nullptr);
            w.ExpectRows(grid6, 2);
            ExpectIdle(w, grid6);
            w.ClickAt(w.Rows(grid6)[RowOf(w, grid6, "SF2612106")].cells[2].Centre());
            ASSERT_TRUE(w.WaitUntilDone());
            const size_t before = w.Service().CallsTo("/api/queryCustomerBillItem").size();
            // The button, not the caption of the same words above it.
            Spot button;
            for (const Spot& text : w.Texts())
                if (text.text == "费用调整" && text.window != lines && w.Root(text.window) == lines)
                    button = text;
            ASSERT_TRUE(button);
            w.ClickAt(button.Centre());
            const HWND fee = w.Root(w.Expect("调整原因:").window);
            w.Expect("SF2612106", fee);
            w.TypeInto("调整金额:", "-20");
            w.TypeInto("调整原因:", "按件数核减");
            w.MarkCalls();
            w.Click("保存", fee);
            const FakeCall saved = w.ExpectCall("/api/adjustCharge");
            EXPECT_TRUE(BillWalkSends(saved, "\"id\":\"88106\"")) << saved.json;
            w.Expect("保存信息成功!");
            w.Key(VK_RETURN);
            w.Click("退出", fee);
            w.ExpectGone("调整原因:");
            const FakeCall reread = w.ExpectCall("/api/queryCustomerBillItem");
            EXPECT_TRUE(BillWalkSends(reread, "\"charge_id\":\"88106\"")) << reread.json;
            EXPECT_TRUE(w.WaitUntil([&w] {
                return std::atof(
                           StoredCharge(w.Service().RecordStore(), "88106").at("charge_adjust").c_str()) ==
                       -20;
            }));
            w.SavePng(lines, "customer-bill-adjust-one-line");
            w.Click("×", lines);
            w.ExpectGone("费用表:");
            w.Expect("940", bill);
            // Counted: one read of that line by each window; no read of the whole fee lines. The
            // second window's read may still be on its way when the total shows.
            const auto lineReads = [&] {
                std::vector<FakeCall> found;
                const std::vector<FakeCall> reads = w.Service().CallsTo("/api/queryCustomerBillItem");
                for (size_t n = before; n < reads.size(); ++n)
                    if (BillWalkSends(reads[n], "\"bill_fmt\":\"FE\""))
                        found.push_back(reads[n]);
                return found;
            };
            EXPECT_TRUE(w.WaitUntil([&] { return lineReads().size() >= 2; }));
            const std::vector<FakeCall> reads = lineReads();
            EXPECT_EQ(reads.size(), 2u);
            for (const FakeCall& read : reads)
                EXPECT_TRUE(BillWalkSends(read, "\"charge_id\":\"88106\"")) << read.json;
        }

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
        // The editor reads the bill again: 940 + 100.
        w.Expect("1040", bill);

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
        EXPECT_TRUE(w.WaitUntil([&path] { return BillFileSize(path) > 0; }, 30000))
            << "no workbook at the path";
        w.Click("退出", bill);
        w.ExpectGone("客户账单【ZD202612001】");

        // 作废 over the waiting and the verified bill: the question counts the waiting one, and
        // only it goes.
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "ZD202612001"));
        w.TickRow(grid, RowOf(w, grid, "ZD202612002"));
        w.MarkCalls();
        w.Click("作废");
        const HWND ask = w.Root(w.Expect("您确认要【作废】所选的1条记录吗？").window);
        w.Click("是", ask);
        const FakeCall invalidated = w.ExpectCall("/api/invalidCustomerBill");
        EXPECT_TRUE(BillWalkSends(invalidated, "\"id\":\"76101\"")) << invalidated.json;
        EXPECT_FALSE(BillWalkSends(invalidated, "\"id\":\"76102\"")) << invalidated.json;
        EXPECT_TRUE(w.WaitUntil([&w] { return BillWalkField(w, "76101", "is_invalid") == "1"; }));
        EXPECT_EQ(BillWalkField(w, "76102", "is_invalid"), "0");
    });
}

// Shows: 客户账单's 批创建 makes bills per customer, and 核销 writes a done bill off once
TEST(CustomerBillWalk, BillsAreMadeInABatchAndADoneBillIsWrittenOffOnce)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("finance");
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
        for (const char* field :
             {"\"is_batch\":\"1\"", "\"bt\":\"W\"", "\"customer_name\":\"宁波港城五金制品厂\""})
            EXPECT_TRUE(BillWalkSends(made, field)) << field << "\n" << made.json;
        // The new bill joins the list, numbered by the service's rule.
        w.Expect("ZD2612190001");
        grid = w.Grid("ZD202612001");
        ExpectIdle(w, grid);

        // 核销 of the done bill the cursor is on: the statement write-off books it once.
        w.ClickAt(w.Rows(grid)[RowOf(w, grid, "ZD202611003")].cells[4].Centre());
        w.Click("核销");
        const HWND dialog = w.Root(w.Expect("核销金额:").window);
        w.Expect("ZD202611003", dialog);
        w.TypeInto("核销金额:", "200");
        const Spot payment = w.Expect("支付方式:", dialog);
        w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                               "银行转账");
        w.MarkCalls();
        w.Click("保存", dialog);
        const FakeCall booked = w.ExpectCall("/api/verificationCustomerBill");
        EXPECT_TRUE(BillWalkSends(booked, "\"id\":\"76103\"")) << booked.json;
        w.ExpectDisabled("保存", dialog);
        w.SavePng(dialog, "customer-bill-write-off");
        int writeOffs = 0;
        for (const auto& booking : w.Service().Statements().Bookings())
            if (booking.table == "RZ_CUSTOMER_BILL" && booking.id == "76103" && booking.kind == "write-off")
                ++writeOffs;
        EXPECT_EQ(writeOffs, 1);
    });
}

} // namespace customer_bill_walk
