// 运营费用, the operating-expense sheet: a new sheet gets a claimant, a vehicle and two lines
// typed in its grid and is inserted once; opened again it shows its own lines (not the fee items)
// with the header's total, and after 修改 a changed line is sent as an update with that line's id.

#include "tests/walkthrough/FleetWalkSteps.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "tests/support/FakeRecordTables.h"
#include "tests/support/StoreReplies.h"

#include "Tavo/framework/dialog/DialogFactory.h"
#include "platform/base/CodePage.h"
#include "platform/testing/TestSeams.h"
#include "platform/windows/WinApp.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace operating_expense_walk
{

// No command of the program carries the sheet; the walk opens it by its class name, new or by
// a stored sheet's id, and drives everything after that by clicks and keys.
void OpenSheet(const std::string& id)
{
    platform::test::PostToUi([id] {
        DialogOpenArgs args;
        args.newRecord = id.empty();
        args.width = 1200;
        args.height = 700;
        args.owner = AfxGetMainWnd();
        if (!id.empty())
            args.SetField("id", id.c_str());
        (void)OpenDialogModal("CRZTMSTransportExpenseDlg", args);
    });
}

// Types into a cell in place: the first press selects the row, the second opens the editor.
void SheetTypeCell(Walkthrough& w, HWND grid, const std::string& rowText, const std::string& heading,
                   const std::string& text)
{
    ExpectIdle(w, grid);
    const Spot head = w.Expect(heading, grid);
    const GridRow row = w.Rows(grid)[RowOf(w, grid, rowText)];
    const POINT cell{(head.box.left + head.box.right) / 2, row.top + 8};
    w.ClickAt(cell);
    w.LetDoubleClickTimePass();
    w.ClickAt(cell);
    w.Type(text);
    w.Key(VK_RETURN);
}

// The sheet's number as its header shows it once stored: the service's, "YY" with the day and a
// serial.
std::string SheetNumber(Walkthrough& w, HWND sheet)
{
    std::string number;
    if (w.WaitFor([&] {
            for (const Spot& spot : w.Texts())
                if (w.Root(spot.window) == sheet && spot.text.rfind("YY", 0) == 0 && spot.text.size() == 12)
                    number = spot.text;
            return !number.empty();
        }))
        return number;
    ADD_FAILURE() << "the sheet shows no number";
    return std::string();
}

// The stored sheet of that number, as the service holds it.
FakeRecordStore::Record StoredSheet(Walkthrough& w, const std::string& number)
{
    const std::vector<FakeRecordStore::Record> held =
        w.Service().RecordStore().Query(kOperatingExpenseSheets, {{"number", {number}}});
    EXPECT_EQ(held.size(), 1u) << number;
    return held.empty() ? FakeRecordStore::Record{} : held.front();
}

std::unique_ptr<CAPPParamItem> SheetSent(const FakeCall& call)
{
    auto sent = std::make_unique<CAPPParamItem>();
    EXPECT_TRUE(ParseJsonText(sent.get(), call.json.c_str(), static_cast<int>(call.json.size())))
        << call.json;
    return sent;
}

// Shows: 运营费用: a sheet typed with two lines is saved once; reopened, a changed line goes as an update
TEST(OperatingExpenseWalk, AStoredSheetShowsItsLinesAndIsUpdatedAfterModify)
{
    Walkthrough walk(1600, 900);
    walk.Run([](Walkthrough& w) {
        w.LogIn("tmsclerk");
        OpenSheet(std::string());
        HWND sheet = w.ExpectWindow("运营费用");
        ASSERT_NE(sheet, nullptr);
        w.Expect("费用录入:", sheet);
        w.Expect("停车费", sheet);
        HWND lines = w.Grid("停车费");
        ASSERT_NE(lines, nullptr);
        w.ChooseFromDropDown(sheet, "报销人:", "郑晓明");
        w.ChooseFromDropDown(sheet, "车牌:", "浙A3K729");
        SheetTypeCell(w, lines, "柴油", "单价", "7.2");
        SheetTypeCell(w, lines, "柴油", "数量", "150");
        w.ExpectInRow(lines, RowOf(w, lines, "柴油"), "1080");
        SheetTypeCell(w, lines, "停车费", "金额", "20");
        w.Expect("1100", sheet);
        w.MarkCalls();
        w.Click("保存", sheet);
        const FakeCall inserted = w.ExpectCall("/api/insertTransportExpense");
        const auto sent = SheetSent(inserted);
        const CAPPParamItem* item = sent->FindChild("items")->FindChild("item");
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(platform::Utf8ToGbkString(item->GetChildValue("claimant")), "郑晓明") << inserted.json;
        ASSERT_NE(item->FindChild("DISPATCH_EXPENSE"), nullptr) << inserted.json;
        EXPECT_EQ(item->FindChild("DISPATCH_EXPENSE")->children.size(), 2u) << inserted.json;
        w.Expect("保存信息成功!");
        // Saved, the sheet shows its number, and its grid only its own two lines.
        const std::string number = SheetNumber(w, sheet);
        ASSERT_FALSE(number.empty());
        w.ExpectGone("高速通行费", sheet);
        const FakeRecordStore::Record held = StoredSheet(w, number);
        const std::string id = store_replies::Field(held, "id");
        ASSERT_FALSE(id.empty());
        EXPECT_DOUBLE_EQ(std::atof(store_replies::Field(held, "amount").c_str()), 1100);
        w.Click("退出", sheet);
        w.ExpectGone("费用录入:");

        // Opened again by its id: its lines and total, locked until 修改.
        w.MarkCalls();
        OpenSheet(id);
        sheet = w.ExpectWindow("运营费用");
        ASSERT_NE(sheet, nullptr);
        (void)w.ExpectCall("/api/queryTransportExpense");
        w.Expect(number, sheet);
        lines = w.Grid("停车费");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 2);
        w.ExpectInRow(lines, RowOf(w, lines, "柴油"), "1080");
        EXPECT_FALSE(w.Find("高速通行费", sheet));
        w.Expect("1100", sheet);
        // The sheet's own captions read as written.
        for (const char* caption : {"单号:", "油量:", "里程:", "油耗:", "工资:"})
            w.Expect(caption, sheet);
        EXPECT_FALSE(w.Enabled(w.Expect("保存", sheet)));
        w.SavePng(sheet, "operating-expense-stored");

        w.Click("修改", sheet);
        SheetTypeCell(w, lines, "停车费", "金额", "30");
        w.Expect("1110", sheet);
        w.MarkCalls();
        w.Click("保存", sheet);
        const FakeCall updated = w.ExpectCall("/api/updateTransportExpense");
        const auto again = SheetSent(updated);
        const CAPPParamItem* stored = again->FindChild("items")->FindChild("item");
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->GetChildValue("id"), id) << updated.json;
        const CAPPParamItem* storedLines = stored->FindChild("DISPATCH_EXPENSE");
        ASSERT_NE(storedLines, nullptr) << updated.json;
        ASSERT_EQ(storedLines->children.size(), 2u) << updated.json;
        for (const auto& line : storedLines->children)
            EXPECT_FALSE(line->GetChildValue("id").empty()) << updated.json;
        EXPECT_NE(updated.json.find(R"("amount":"30")"), std::string::npos) << updated.json;
        EXPECT_EQ(w.Service().CallsTo("/api/insertTransportExpense").size(), 1u);
        w.Expect("保存信息成功!");
        // The service keeps the changed line and the sheet's new total under the same number.
        EXPECT_DOUBLE_EQ(std::atof(store_replies::Field(StoredSheet(w, number), "amount").c_str()), 1110);
        w.SavePng(sheet, "operating-expense-updated");
        w.Click("退出", sheet);
    });
}

} // namespace operating_expense_walk
