// Waybill money: 交账 on the waybill list's row menu gathers the clerk's waybills of today (只选现付
// narrows them to the freight paid at shipment), a row is removed, the receiver chosen, the sheet
// saved, handed over and taken back, previewed and printed; 交账记录 hands a draft over, closes it
// with the write-off details, invalidates and deletes sheets and opens one.

#include "tests/walkthrough/PdfReadBack.h"
#include "tests/walkthrough/PrintWalkSteps.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "src/dates/DateTime.h"
#include "tests/support/FakeRecordStore.h"
#include "tests/support/FakeServiceWaybillMoneyChain.h"

#include <gtest/gtest.h>

#include <string>

namespace waybill_hand_over_walk
{

// Pixels of a clear red within the text's box, as the window shows it.
int RedPixels(Walkthrough& w, HWND top, const Spot& text)
{
    const platform::test::Snapshot shot = w.Render(top);
    const RECT frame = WindowRectOf(w, top);
    int red = 0;
    for (int y = text.box.top; y < text.box.bottom; ++y) {
        for (int x = text.box.left; x < text.box.right; ++x) {
            const COLORREF pixel = shot.Pixel(x - frame.left, y - frame.top);
            red += GetRValue(pixel) > 180 && GetGValue(pixel) < 90 && GetBValue(pixel) < 90 ? 1 : 0;
        }
    }
    return red;
}

// Opens the row menu of the waybill and chooses the entry.
void ChooseRowMenu(Walkthrough& w, HWND grid, const std::string& number, const std::string& entry)
{
    ExpectIdle(w, grid);
    const POINT at = w.Rows(grid)[RowOf(w, grid, number)].cells.front().Centre();
    w.ClickAt(at);
    w.ClickAt(at, platform::test::MouseButton::Right);
    w.ChooseMenuItem(entry);
}

// Clicks the drop-down right of the caption in the window and picks the entry.
void Pick(Walkthrough& w, HWND window, const std::string& caption, const std::string& entry)
{
    // In the list itself: the page beneath may show the same name before the list opens.
    const Spot label = w.Expect(caption, window);
    w.ChooseFromDropDownAt(window, caption,
                           POINT{label.box.right + 60, (label.box.top + label.box.bottom) / 2}, entry);
}

// Clicks a cell of the row that shows the text (not its tick box).
void ClickRow(Walkthrough& w, HWND grid, const std::string& text)
{
    ExpectIdle(w, grid);
    w.ClickAt(w.Rows(grid)[RowOf(w, grid, text)].cells[2].Centre());
}

void ExpectSends(const FakeCall& call, const std::string& field)
{
    EXPECT_NE(call.json.find(Utf8(field)), std::string::npos) << Utf8(field) << "\n" << call.json;
}

// The text with every space and line break taken out, so cells spread over a row read as one.
std::string Packed(const std::string& text)
{
    std::string packed;
    for (char c : text)
        if (c != ' ' && c != '\n')
            packed += c;
    return packed;
}

// Shows: 运单管理's 交账 gathers the clerk's waybills; saved once, handed over, taken back, printed
TEST(WaybillHandOverWalk, TheClerksWaybillsAreGatheredSavedHandedOverTakenBackAndPrinted)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        AcceptTheClerksSampleWaybillsToday(w.Service().RecordStore());
        HWND list = OpenWaybills(w);
        w.MarkCalls();
        ChooseRowMenu(w, list, "HZ2612170001", "交账");
        const HWND sheet = w.ExpectWindow("交账单");
        const FakeCall asked = w.ExpectCall("/api/queryRZSOrder");
        ExpectSends(asked, R"("rz_query_type":"fee|hand_over")");
        ExpectSends(asked, R"("is_hand_over":"0")");
        ExpectSends(asked, R"("op":"demo")");
        (void)w.ExpectCall("/api/queryEmployee");
        HWND grid = w.Grid("现付方式");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);
        w.Expect("675.00", sheet);
        w.Expect("17.50", sheet);
        w.Expect("草稿", sheet);

        // 只选现付: the three waybills paid at shipment.
        w.MarkCalls();
        w.Click("只选现付", sheet);
        ExpectSends(w.ExpectCall("/api/queryRZSOrder"), R"("only_prepay":"1")");
        w.ExpectRows(grid, 3);
        w.Expect("675.00", sheet);

        // 删除 takes the current row off the sheet and its 330 off the total at once.
        ClickRow(w, grid, "HZ2612170007");
        w.Click("删除", sheet);
        w.ExpectRows(grid, 2);
        w.Expect("345.00", sheet);
        w.Expect("5.00", sheet);

        Pick(w, sheet, "收账人:", "王晓明");
        w.MarkCalls();
        w.Click("保存", sheet);
        const FakeCall saved = w.ExpectCall("/api/insertRZHandOver");
        for (const char* field :
             {R"("shipping_order_id":"61001")", R"("shipping_order_id":"61004")", R"("amount":"345.00")",
              R"("total_rebate":"5.00")", R"("approver":"demo")", R"("iseq":"2")"})
            ExpectSends(saved, field);
        // A waybill's own id never travels as a relation id.
        EXPECT_EQ(saved.json.find(R"("id":"61001")"), std::string::npos) << saved.json;
        w.Expect("保存信息成功!");
        const FakeCall reloaded = w.ExpectCall("/api/queryRZHandOverShippingOrder");
        ExpectSends(reloaded, R"("hand_over_id":"7301")");
        w.ExpectRows(grid, 2);
        ASSERT_EQ(WaybillMoneySheetLines(w.Service().RecordStore(), "7301").size(), 2U);

        // 交账, then 取消交账: the state the service returns is shown.
        w.MarkCalls();
        w.Click("交账", sheet);
        ExpectSends(w.ExpectCall("/api/submitRZHandOver"), R"("id":"7301")");
        w.Expect("待结账", sheet);
        w.MarkCalls();
        w.Click("取消交账", sheet);
        ExpectSends(w.ExpectCall("/api/unsubmitRZHandOver"), R"("id":"7301")");
        w.Expect("草稿", sheet);
        w.SavePng(sheet, "waybill-hand-over-sheet");
        // The state's value is drawn red; a caption beside it keeps the plain colour.
        EXPECT_GT(RedPixels(w, sheet, w.Expect("草稿", sheet)), 10);
        EXPECT_EQ(RedPixels(w, sheet, w.Expect("交账人:", sheet)), 0);

        // The sheet's own print layout: title, totals and its waybills.
        w.Click("打印", sheet);
        const HWND preview = w.ExpectWindow("打印预览");
        ASSERT_NE(preview, nullptr);
        w.SavePng(preview, "waybill-hand-over-preview");
        w.Click("打印", preview);
        (void)w.ExpectFileDialog();
        const std::string pdf = w.Folder().File("waybill-hand-over.pdf");
        w.AnswerFileDialog(pdf);
        const std::string text = Packed(UnifiedPdfText(PdfText(w, pdf)));
        // The two kept waybills show by their numbers, stations and amounts, the removed one not
        // at all.
        for (const char* printed :
             {"交账单", "HZ2612170001", "HZ2612170004", "345.00", "回扣:5.00", "宁波", "杭州恒达纺织有限公司",
              "现付120", "南京", "现付225", "交账人:王晓明", "收账人:demo"})
            EXPECT_NE(text.find(Utf8(printed)), std::string::npos) << Utf8(printed) << " not in " << text;
        EXPECT_EQ(text.find(Utf8("福州")), std::string::npos) << text;
        w.Click("×", preview);
        w.ExpectGone("打印预览");
        w.Click("退出", sheet);
        w.ExpectGone("运单列表:");
    });
}

// Shows: 交账记录 hands a draft over, closes a waiting sheet, voids, deletes and opens sheets
TEST(WaybillHandOverWalk, TheRecordsHandOverCloseInvalidateDeleteAndOpenSheets)
{
    Walkthrough walk(kWaybillScreenWidth, kWaybillScreenHeight);
    walk.Run([](Walkthrough& w) {
        AcceptTheClerksSampleWaybillsToday(w.Service().RecordStore());
        HWND waybills = OpenWaybills(w);
        w.MarkCalls();
        ChooseRowMenu(w, waybills, "HZ2612170001", "交账记录");
        const HWND records = w.ExpectWindow("交账记录");
        (void)w.ExpectCall("/api/queryRZHandOver");
        HWND grid = w.Grid("JZ2612260001");
        ASSERT_NE(grid, nullptr);
        w.ExpectRows(grid, 6);

        // The clerk's draft, which he also receives: 交账, then 结账 with the write-off details.
        ClickRow(w, grid, "JZ2612280006");
        w.MarkCalls();
        w.Click("交账", records);
        const FakeCall submitted = w.ExpectCall("/api/submitRZHandOver");
        ExpectSends(submitted, R"({"department_id":"7","id":"7106"})");
        w.ExpectInRow(grid, RowOf(w, grid, "JZ2612280006"), "待结账");
        ClickRow(w, grid, "JZ2612280006");
        w.Click("结账", records);
        const HWND info = w.ExpectWindow("输入核销信息");
        w.TypeInto("会计凭证:", "JZ-2026-1229");
        w.TypeInto("核销备注:", "月底回扣已收");
        w.MarkCalls();
        w.Click("确定", info);
        const FakeCall closed = w.ExpectCall("/api/closeRZHandOver");
        ExpectSends(
            closed,
            R"("department_id":"7","id":"7106","accounting_voucher":"JZ-2026-1229","is_prepay_closed":"0")");
        ExpectSends(closed, R"("remark":"月底回扣已收")");
        const std::string today = GetDateAfterDays(0);
        ExpectSends(closed, R"("prepay_closed_date":")" + today);
        ExpectSends(closed, R"("op_time":")" + today);
        w.ExpectInRow(grid, RowOf(w, grid, "JZ2612280006"), "已结账");
        EXPECT_EQ(w.Service().RecordStore().Find(kWaybillMoneySheetRecords, "7106")->at("hand_over_state"),
                  "done");

        // Another clerk's waiting sheet that this user receives: 结账 on; his own waiting sheet
        // with another receiver: 结账 off.
        ClickRow(w, grid, "JZ2612250003");
        EXPECT_FALSE(w.Enabled(w.Expect("结账", records)));
        ClickRow(w, grid, "JZ2612270002");
        EXPECT_TRUE(w.Enabled(w.Expect("结账", records)));

        // 作废 of the other draft, after its question.
        ClickRow(w, grid, "JZ2612260001");
        w.MarkCalls();
        w.Click("作废", records);
        const HWND sure = w.Root(w.Expect("您确认要作废该条记录吗？").window);
        w.Click("是", sure);
        ExpectSends(w.ExpectCall("/api/invalidRZHandOver"), R"("id":"7101")");
        ClickRow(w, grid, "JZ2612260001");
        EXPECT_TRUE(w.Enabled(w.Expect("删除", records)));

        // 删除 takes the two ticked invalidated sheets.
        w.TickRow(grid, RowOf(w, grid, "JZ2612260001"));
        w.TickRow(grid, RowOf(w, grid, "JZ2612240004"));
        w.MarkCalls();
        w.Click("删除", records);
        const HWND ask = w.Root(w.Expect("    您真的要删除选中的【2条】的记录吗?  删除后将不能恢复!").window);
        w.Click("是", ask);
        const FakeCall removed = w.ExpectCall("/api/deleteRZHandOver");
        ExpectSends(removed, R"("id":"7101")");
        ExpectSends(removed, R"("id":"7104")");
        w.ExpectRows(grid, 4);
        w.SavePng(records, "waybill-hand-over-records");

        // A row opens its sheet with its waybills.
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "JZ2612270002")].cells[2].Centre());
        const HWND sheet = w.ExpectWindow("交账单");
        ExpectSends(w.ExpectCall("/api/queryRZHandOverShippingOrder"), R"("hand_over_id":"7102")");
        HWND lines = w.Grid("现付方式");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 1);
        w.Expect("HZ2612170005", sheet);
        w.Expect("260.00", sheet);
        EXPECT_TRUE(w.Enabled(w.Expect("结账", sheet)));
        EXPECT_FALSE(w.Enabled(w.Expect("交账", sheet)));
        w.SavePng(sheet, "waybill-hand-over-stored");
        w.Click("退出", sheet);
        w.ExpectGone("运单列表:");
        w.Click("×", records);
        w.ExpectGone("交账单列表:");
    });
}

} // namespace waybill_hand_over_walk
