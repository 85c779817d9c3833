#pragma once
// Steps of 客户对账 (the waybill statements) as a clerk takes them: the page, a statement agreed
// with 审核 and 已对, its fee written off with 核销, and a statement's amounts read from the boxes
// beside their captions.

#include "tests/walkthrough/NthTile.h"
#include "tests/walkthrough/WalkReading.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace statement_walk_steps
{

// 客户对账's list: the one tile of that caption in the counter and finance clerks' menus.
inline HWND OpenWaybillStatements(Walkthrough& w)
{
    OpenNthTile(w, "客户对账", 0);
    HWND grid = w.Grid("对账单号");
    EXPECT_NE(grid, nullptr);
    if (grid != nullptr)
        w.ExpectInRow(grid, 0, "DZ2026120001");
    return grid;
}

// 客户对账 → 新建 as the finance clerk: the new statement's form, done with its look-ups.
inline HWND OpenNewStatementForm(Walkthrough& w)
{
    w.LogIn("finance");
    HWND grid = OpenWaybillStatements(w);
    if (grid == nullptr)
        return nullptr;
    w.Click("新建", w.Root(grid));
    return w.ExpectForm("新建客户对账单");
}

// The box right of the caption shows the amount (the form drops the zeros after the point, and
// shows nothing for nothing). Asked on the test's thread: finding the caption waits until the
// form has drawn it, which the program cannot do while a condition on its own thread waits.
inline void ExpectAmountBeside(Walkthrough& w, HWND top, const std::string& caption, double amount)
{
    std::string shown;
    const bool same = w.WaitFor([&] {
        shown = EditBoxBeside(w, top, caption).text;
        if (shown.empty())
            return amount == 0;
        return std::fabs(std::atof(shown.c_str()) - amount) < 0.005;
    });
    EXPECT_TRUE(same) << platform::GbkToUtf8String(caption) << " shows " << shown;
}

// 审核 and then 已对 on the statement of the number; each shows its state in the row.
inline void AgreeStatement(Walkthrough& w, HWND grid, const std::string& number)
{
    ClickCellShowing(w, grid, number);
    w.MarkCalls();
    w.Click("审核", w.Root(grid));
    (void)w.ExpectCall("/api/verifyRZSOrderStatement");
    w.ExpectInRow(grid, RowOf(w, grid, number), "已审核");
    ClickCellShowing(w, grid, number);
    w.MarkCalls();
    w.Click("已对", w.Root(grid));
    (void)w.ExpectCall("/api/doneRZSOrderStatement");
    w.ExpectInRow(grid, RowOf(w, grid, number), "已对账");
}

// 核销 of the statement of the number: the amount and remark typed, paid by bank transfer, saved
// once; the dialog then shows the statement's verified amount as the service answered it.
// Returns what the service received.
inline FakeCall WriteOffStatement(Walkthrough& w, HWND grid, const std::string& number,
                                  const std::string& amount, const std::string& remark, double verifiedAfter)
{
    ClickCellShowing(w, grid, number);
    w.Click("核销", w.Root(grid));
    const HWND dialog = w.Root(w.Expect("核销金额:").window);
    w.Expect(number, dialog);
    w.TypeInto("核销金额:", amount);
    w.TypeInto("核销备注:", remark);
    // 支付方式 must be chosen: the arrow at the right end of the box beside its caption.
    const Spot payment = w.Expect("支付方式:", dialog);
    w.ChooseFromDropDownAt(dialog, "支付方式:", POINT{payment.box.right + 140, payment.Centre().y},
                           "银行转账");
    w.MarkCalls();
    w.Click("保存", dialog);
    const FakeCall booked = w.ExpectCall("/api/verificationRZSOrderStatement");
    ExpectAmountBeside(w, dialog, "应收已核:", verifiedAfter);
    w.Expect(number, dialog);
    w.Click("退出", dialog);
    w.ExpectGone("核销金额:");
    return booked;
}

// 查看 opens the statement of the number from the list; returns its window.
inline HWND ViewStatement(Walkthrough& w, HWND grid, const std::string& number)
{
    ClickCellShowing(w, grid, number);
    w.Click("查看", w.Root(grid));
    return w.ExpectWindow("客户对账单【" + number + "】");
}

} // namespace statement_walk_steps
