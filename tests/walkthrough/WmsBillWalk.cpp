// 仓储账单: the bills listed from their tile; 审核 over ticked bills sends only the waiting one; a
// bill opened by a double click shows its header and items, and its remark is changed after 修改
// and saved with a tax rate chosen (the tax follows the bill's total); 新建 asks for the
// customer, then the bill-type form lists the customer's storage rates for a storage bill, and
// the new bill is inserted with the chosen rate; 审批设置 opens the approvers of warehouse bills.

#include "tests/walkthrough/FarTile.h"
#include "tests/walkthrough/NoticeSteps.h"
#include "tests/walkthrough/PictureProperties.h"
#include "tests/walkthrough/WalkScreen.h"
#include "tests/walkthrough/Walkthrough.h"
#include "tests/walkthrough/WaybillWalkSteps.h"

#include "platform/base/CodePage.h"
#include "platform/windows/Wnd.h"
#include "tests/support/StoreStatements.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace wms_bill_walk
{

bool BillSends(const FakeCall& call, const std::string& field)
{
    return call.json.find(platform::GbkToUtf8String(field)) != std::string::npos;
}

// Opens the drop list of the bill-type form's field captioned so (its arrow at the right end of
// the value box, 8 px inside the right margin) and chooses the entry.
void ChooseInBillForm(Walkthrough& w, HWND form, const std::string& caption, const std::string& entry)
{
    const Spot label = w.Expect(caption, form);
    RECT frame{};
    w.WaitUntil([&] { return GetWindowRect(form, &frame) != FALSE; });
    // The entry in the list over the form: the bill list under it shows the same words.
    w.ChooseFromDropDownAt(form, caption,
                           POINT{frame.right - 10 - 8 - 8, (label.box.top + label.box.bottom) / 2}, entry);
}

// Opens the drop-down right of the bill dialog's caption by its arrow (the right end of the window
// under a point 40 pixels past the caption) and chooses the entry.
void ChooseInBill(Walkthrough& w, HWND bill, const std::string& caption, const std::string& entry)
{
    const Spot label = w.Expect(caption, bill);
    const POINT inside{label.box.right + 40, label.Centre().y};
    RECT box{};
    (void)w.WaitUntil([&] {
        // The outermost visible child of the dialog holding the point: the drop-down itself.
        for (HWND child = GetWindow(bill, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            RECT r{};
            if (IsWindowVisible(child) && GetWindowRect(child, &r) && inside.x >= r.left &&
                inside.x < r.right && inside.y >= r.top && inside.y < r.bottom)
                box = r;
        }
        return box.right > box.left;
    });
    // The entry in the list over the dialog, not the same words on the page under it.
    w.ChooseFromDropDownAt(bill, caption, POINT{box.right - 8, (box.top + box.bottom) / 2}, entry);
    w.Expect(entry, bill);
}

// Shows: 仓储账单: 审核 posts the waiting bills; one is opened, changed (税率) and saved; 新建 makes one
TEST(WmsBillWalk, BillsAreVerifiedOpenedSavedAndCreatedWithARate)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        w.MarkCalls();
        OpenFarTile(w, "仓储账单");
        w.ExpectCall("/api/queryWMSBill");
        HWND grid = w.Grid("CB202611001");
        ASSERT_NE(grid, nullptr);
        ExpectIdle(w, grid);
        w.ExpectInRow(grid, RowOf(w, grid, "CB202611004"), "绍兴柯桥锦纶纺织有限公司");
        w.SavePng(w.Root(grid), "wms-bill-list");

        // 审核 over a waiting and a verified bill: only the waiting one goes.
        w.TickRow(grid, RowOf(w, grid, "CB202611001"));
        w.TickRow(grid, RowOf(w, grid, "CB202611003"));
        w.ExpectTicked(grid, RowOf(w, grid, "CB202611003"));
        w.SavePng(w.Root(grid), "wms-bill-ticked");
        w.MarkCalls();
        w.Click("审核");
        const FakeCall verify = w.ExpectCall("/api/verifyWMSBill");
        EXPECT_TRUE(BillSends(verify, "\"id\":\"73101\"")) << verify.json;
        EXPECT_FALSE(BillSends(verify, "\"id\":\"73103\"")) << verify.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            return w.Service().Statements().Field("WMS_BILL", "73101", "statement_state") == "verified";
        }));
        ExpectIdle(w, grid);
        w.TickRow(grid, RowOf(w, grid, "CB202611001"));
        w.TickRow(grid, RowOf(w, grid, "CB202611003"));

        // A waiting in-fee bill in its dialog: header, items, the remark changed and saved.
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(grid)[RowOf(w, grid, "CB202611002")].cells[2].Centre());
        const HWND bill = w.ExpectWindow("入库费账单信息");
        const FakeCall header = w.ExpectCall("/api/queryWMSBill");
        EXPECT_TRUE(BillSends(header, "\"id\":\"73102\"")) << header.json;
        const FakeCall items = w.ExpectCall("/api/queryWMSBillItem");
        EXPECT_TRUE(BillSends(items, "\"wms_bill_id\":\"73102\"")) << items.json;
        w.Expect("宁波港城五金制品厂", bill);
        HWND lines = w.Grid("RK2026110100");
        ASSERT_NE(lines, nullptr);
        w.ExpectRows(lines, 12);
        w.SavePng(bill, "wms-bill-dialog");
        ExpectReadablePicture(w, bill, "wms-bill-dialog");
        w.Click("修改", bill);
        w.TypeInto("备注:", "按合同结算");
        // A tax rate chosen: the tax of the bill's 3,520.00 at 6 % shows before the save.
        ChooseInBill(w, bill, "税率:", "6%");
        EXPECT_TRUE(w.WaitFor([&w] {
            for (const Spot& spot : w.Texts())
                if (spot.text.rfind("211.2", 0) == 0)
                    return true;
            return false;
        }));
        w.MarkCalls();
        w.Click("保存", bill);
        const FakeCall save = w.ExpectCall("/api/updateWMSBill");
        EXPECT_TRUE(BillSends(save, "\"id\":\"73102\"")) << save.json;
        EXPECT_TRUE(BillSends(save, "按合同结算")) << save.json;
        EXPECT_TRUE(BillSends(save, "\"tax_rate\":\"6\"")) << save.json;
        EXPECT_TRUE(w.WaitUntil([&w] {
            return w.Service().Statements().Field("WMS_BILL", "73102", "remark") ==
                   platform::GbkToUtf8String("按合同结算");
        }));
        EXPECT_EQ(std::strtod(w.Service().Statements().Field("WMS_BILL", "73102", "taxes").c_str(), nullptr),
                  211.2);
        w.Click("退出", bill);
        w.ExpectGone("入库费账单信息");

        // 新建: the customer, then a storage bill with one of the customer's storage rates.
        ExpectIdle(w, grid);
        w.Click("新建");
        w.ExpectWindow("客户选择");
        HWND customers = w.Grid("宁波海润电器有限公司");
        ASSERT_NE(customers, nullptr);
        ExpectIdle(w, customers);
        w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "宁波海润电器有限公司")].cells[1].Centre());
        const HWND form = w.ExpectWindow("创建仓储账单类型");
        w.Expect("宁波海润电器有限公司", form);
        ChooseInBillForm(w, form, "仓库名称:", "萧山一号仓");
        w.MarkCalls();
        ChooseInBillForm(w, form, "账单类型:", "仓储费");
        const FakeCall rates = w.ExpectCall("/api/queryWMSRate");
        for (const char* field : {"\"f_type\":\"1\"", "\"t\":\"1\"", "\"rows\":\"20\""})
            EXPECT_TRUE(BillSends(rates, field)) << field << "\n" << rates.json;
        EXPECT_TRUE(BillSends(rates, "\"customer_name\":\"宁波海润电器有限公司\"")) << rates.json;
        // The charging method picks among the rates: chosen once they are in.
        ASSERT_TRUE(w.WaitUntilDone());
        ChooseInBillForm(w, form, "计费方式:", "按件数");
        w.TypeInto("备注:", "十一月仓储");
        w.SavePng(form, "wms-bill-new");
        w.MarkCalls();
        w.Click("确定", form);
        const FakeCall insert = w.ExpectCall("/api/insertWMSBill");
        for (const char* field :
             {"\"bill_type\":\"1\"", "\"wms_rate_id\":\"5062\"", "\"warehouse_name\":\"萧山一号仓\"",
              "\"customer_name\":\"宁波海润电器有限公司\""})
            EXPECT_TRUE(BillSends(insert, field)) << field << "\n" << insert.json;
        // The new bill joins the list.
        w.ExpectRows(grid, 7);

        // 审批设置: the approvers of warehouse bills.
        ExpectIdle(w, grid);
        w.MarkCalls();
        w.Click("审批设置");
        const HWND approvers = w.ExpectWindow("审批权限设置");
        const FakeCall asked = w.ExpectCall("/api/queryApproveAuth");
        EXPECT_TRUE(BillSends(asked, "\"approve_type\":\"wms_bill\"")) << asked.json;
        w.Expect("审批人列表:", approvers);
        w.SavePng(approvers, "wms-bill-approvers");
        w.Key(VK_ESCAPE);
        w.ExpectGone("审批权限设置");
    });
}

// 新建 on the bill list, 宁波海润 picked as the customer and 萧山一号仓 chosen: the bill-type form.
HWND OpenNewBillForm(Walkthrough& w, HWND bills)
{
    w.Click("新建", w.Root(bills));
    w.ExpectWindow("客户选择");
    HWND customers = w.Grid("宁波海润电器有限公司");
    if (customers == nullptr) {
        ADD_FAILURE() << "no customer list";
        return nullptr;
    }
    ExpectIdle(w, customers);
    w.DoubleClickAt(w.Rows(customers)[RowOf(w, customers, "宁波海润电器有限公司")].cells[1].Centre());
    const HWND form = w.ExpectWindow("创建仓储账单类型");
    ChooseInBillForm(w, form, "仓库名称:", "萧山一号仓");
    return form;
}

// Shows: a storage rate changed to 按箱型 on 仓储费率管理 is the rate the new bill's 计费方式 offers
TEST(WmsBillWalk, TheBillFormOffersAStorageRateAsTheRatePageChangedIt)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "仓储费率管理");
        HWND rates = w.Grid("FL5062");
        ASSERT_NE(rates, nullptr);
        ExpectIdle(w, rates);
        w.ExpectInRow(rates, RowOf(w, rates, "FL5062"), "宁波海润电器有限公司");
        // 宁波海润's storage rate by the piece becomes one by the box type.
        w.MarkCalls();
        w.DoubleClickAt(w.Rows(rates)[RowOf(w, rates, "FL5062")].cells[2].Centre());
        const HWND rate = w.ExpectWindow("合同明细");
        (void)w.ExpectCall("/api/queryWMSRate");
        w.Expect("按件数", rate);
        w.Click("修改", rate);
        w.ChooseFromDropDown(rate, "计费方式:", "按箱型");
        w.MarkCalls();
        w.Click("保存", rate);
        const FakeCall save = w.ExpectCall("/api/updateWMSRate");
        EXPECT_TRUE(BillSends(save, "\"id\":\"5062\"")) << save.json;
        EXPECT_TRUE(BillSends(save, "\"c_type\":\"4\"")) << save.json;
        w.Click("退出", rate);
        w.ExpectGone("合同明细");

        // The bill-type form of a new storage bill for 宁波海润 offers that rate as changed.
        w.MarkCalls();
        OpenFarTile(w, "仓储账单");
        w.ExpectCall("/api/queryWMSBill");
        HWND bills = w.Grid("CB202611001");
        ASSERT_NE(bills, nullptr);
        ExpectIdle(w, bills);
        const HWND form = OpenNewBillForm(w, bills);
        ASSERT_NE(form, nullptr);
        w.MarkCalls();
        ChooseInBillForm(w, form, "账单类型:", "仓储费");
        (void)w.ExpectCall("/api/queryWMSRate");
        ASSERT_TRUE(w.WaitUntilDone());
        ChooseInBillForm(w, form, "计费方式:", "按箱型");
        w.SavePng(form, "wms-bill-changed-rate");
        w.MarkCalls();
        w.Click("确定", form);
        const FakeCall insert = w.ExpectCall("/api/insertWMSBill");
        for (const char* field : {"\"bill_type\":\"1\"", "\"wms_rate_id\":\"5062\"",
                                  "\"customer_name\":\"宁波海润电器有限公司\""})
            EXPECT_TRUE(BillSends(insert, field)) << field << "\n" << insert.json;
    });
}

// Fault: 确定 pressed before the customer's storage rates came made the bill without its rate.
// Shows: 新建 仓储账单: 确定 pressed before the storage rates came waits for them, says so, and asks for the rate before the bill is made
TEST(WmsBillWalk, ConfirmPressedBeforeTheRatesCameWaitsForThemAndAsksForTheRate)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "仓储账单");
        HWND bills = w.Grid("CB202611001");
        ASSERT_NE(bills, nullptr);
        ExpectIdle(w, bills);
        const HWND form = OpenNewBillForm(w, bills);
        ASSERT_NE(form, nullptr);
        w.Service().HoldAnswers("/api/queryWMSRate");
        w.MarkCalls();
        ChooseInBillForm(w, form, "账单类型:", "仓储费");
        (void)w.ExpectCall("/api/queryWMSRate");
        w.TypeInto("备注:", "十一月仓储", form);
        w.MarkCalls();
        w.Click("确定", form);
        w.Expect("正在读取计费方式，请稍候...");
        EXPECT_TRUE(w.Service().CallsTo("/api/insertWMSBill").empty()) << "made before the rates came";
        w.Service().ReleaseAnswers();
        // The rates in, the form asks for the one to bill by instead of making the bill without it.
        w.Expect("请选择计费方式后再点确定");
        EXPECT_TRUE(w.Service().CallsTo("/api/insertWMSBill").empty()) << "made without a rate";
        ChooseInBillForm(w, form, "计费方式:", "按件数");
        w.MarkCalls();
        w.Click("确定", form);
        const FakeCall insert = w.ExpectCall("/api/insertWMSBill");
        for (const char* field :
             {"\"bill_type\":\"1\"", "\"wms_rate_id\":\"5062\"", "\"warehouse_name\":\"萧山一号仓\"",
              "\"customer_name\":\"宁波海润电器有限公司\"", "\"remark\":\"十一月仓储\""})
            EXPECT_TRUE(BillSends(insert, field)) << field << "\n" << insert.json;
        w.ExpectGone("创建仓储账单类型");
    });
}

// Fault: the tip of a dialog stayed over every page once the dialog had closed.
// Shows: the bill-type picker's wait for its rates stands over it and goes when it is closed; so does its tip asking for the rate
TEST(WmsBillWalk, ThePickersWaitAndTipGoWhenThePickerCloses)
{
    UseWalkScreen(1600, 900);
    Walkthrough walk;
    walk.Run([](Walkthrough& w) {
        w.LogIn("storekeeper");
        OpenFarTile(w, "仓储账单");
        HWND bills = w.Grid("CB202611001");
        ASSERT_NE(bills, nullptr);
        ExpectIdle(w, bills);
        const HWND main = w.Root(bills);
        for (const bool ratesCome : {false, true}) {
            const HWND form = OpenNewBillForm(w, bills);
            ASSERT_NE(form, nullptr);
            w.Service().HoldAnswers("/api/queryWMSRate");
            w.MarkCalls();
            ChooseInBillForm(w, form, "账单类型:", "仓储费");
            (void)w.ExpectCall("/api/queryWMSRate");
            w.Click("确定", form);
            const RECT wait = BoxOfWindowShowing(w, "正在读取计费方式，请稍候...");
            const RECT frame = ScreenBoxOf(w, form);
            EXPECT_TRUE(wait.left >= frame.left && wait.top >= frame.top && wait.right <= frame.right &&
                        wait.bottom <= frame.bottom)
                << "the wait stands off the picker";
            if (ratesCome) {
                w.Service().ReleaseAnswers();
                w.Expect("请选择计费方式后再点确定");
                w.SavePng(form, "wms-bill-type-rate-tip");
            }
            w.Click("×", form);
            w.ExpectGone("创建仓储账单类型");
            w.ExpectGone("正在读取计费方式，请稍候...");
            w.ExpectGone("请选择计费方式后再点确定");
            ExpectNothingLeftButTheMainWindow(w, main);
            w.Service().ReleaseAnswers();
            ExpectIdle(w, bills);
        }
        EXPECT_TRUE(w.Service().CallsTo("/api/insertWMSBill").empty());
    });
}

} // namespace wms_bill_walk
