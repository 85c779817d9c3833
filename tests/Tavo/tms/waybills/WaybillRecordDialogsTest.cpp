// A waybill's record dialogs against the stand-in: the fee change list and the other expenses
// ask for nothing without their waybill, the expense form posts only the expense, and the
// drayage window shows its pickup form read-only in the order the dispatch option sets.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/tms/waybills/WaybillSidePageHarness.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/tms/WaybillPageCreators.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderChangeListDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderDrayageDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderExpenseDlg.h"
#include "Tavo/tms/waybills/RZTMSShippingOrderOtherCostListDlg.h"
#include "platform/testing/TestSeams.h"
#include "src/dates/DateTime.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

class WaybillDrayageEnvironment : public WaybillSidePageEnvironment
{
  public:
    OrderFormOptions GetOrderFormOptions() const override
    {
        OrderFormOptions options;
        options.dispatchType = dispatchType;
        return options;
    }
    CString dispatchType = "vehicle";
};

class WaybillRecordDialogsTest : public WaybillSidePageTest
{
  protected:
    void SetUp() override
    {
        WaybillSidePageTest::SetUp();
        InstallDialogEnvironment(&drayageEnv);
        drayageEnv.client = &client;
        RegisterWaybillPageCreators();
    }
    // The dialog as the program's factory makes it for the class name.
    template <class Dialog> std::unique_ptr<Dialog> Open(const char* className, const DialogOpenArgs& args)
    {
        std::unique_ptr<CMyDialog> made = CreateDialogByName(className, args);
        auto dialog = std::unique_ptr<Dialog>(static_cast<Dialog*>(made.release()));
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return dialog;
    }
    static DialogOpenArgs Sized(int width, int height)
    {
        DialogOpenArgs args;
        args.width = width;
        args.height = height;
        return args;
    }
    WaybillDrayageEnvironment drayageEnv;
};

} // namespace

TEST_F(WaybillRecordDialogsTest, TheChangeListAsksForItsWaybillsChangesOnlyWhenItHasOne)
{
    for (const char* waybill : {"61004", "", "0", "61x"}) {
        DialogOpenArgs args = Sized(1200, 700);
        args.SetField("shipping_order_id", waybill);
        const size_t before = fake.CallsTo("/api/querySOrderChange").size();
        auto list = Open<CRZTMSShippingOrderChangeListDlg>("CRZTMSShippingOrderChangeListDlg", args);
        if (std::string(waybill) == "61004") {
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] { return list->GetMainListControl()->GetItemCount() == 3; }, 5000));
        } else {
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo("/api/querySOrderChange").size(), before) << waybill;
        }
        list->DestroyWindow();
    }
}

TEST_F(WaybillRecordDialogsTest, TheChangeListShowsItsFifteenColumnsAndInvalidatesOnlyWithTheRight)
{
    for (bool right : {false, true}) {
        drayageEnv.rights.Clear();
        if (right)
            drayageEnv.Grant("s_order_change_invalid");
        DialogOpenArgs args = Sized(1200, 700);
        args.SetField("shipping_order_id", "61004");
        auto list = Open<CRZTMSShippingOrderChangeListDlg>("CRZTMSShippingOrderChangeListDlg", args);
        EXPECT_EQ(list->FindItemById(kCmdInvalidate) != nullptr, right);
        std::vector<std::string> names;
        for (const CControlItem* column :
             list->FindItem(CRZTMSShippingOrderChangeListDlg::kChangeList)->GetChildren())
            names.push_back(column->name.str());
        ASSERT_EQ(names.size(), 16u);
        EXPECT_EQ(names[1], "accept_date");
        EXPECT_EQ(names[10], "is_contract");
        EXPECT_EQ(names[15], "remark");
        list->DestroyWindow();
    }
}

TEST_F(WaybillRecordDialogsTest, TheOtherExpensesAskForNothingWithoutTheirWaybill)
{
    for (const char* waybill : {"61004", ""}) {
        DialogOpenArgs args = Sized(1000, 700);
        args.SetField("id", waybill);
        const size_t before = fake.CallsTo("/api/querySOrderExpense").size();
        auto list = Open<CRZTMSShippingOrderOtherCostListDlg>("CRZTMSShippingOrderOtherCostListDlg", args);
        if (*waybill != '\0') {
            ASSERT_TRUE(platform::test::PumpUntil(
                [&] { return list->GetMainListControl()->GetItemCount() == 2; }, 5000));
        } else {
            EXPECT_TRUE(WaitUntilDone());
            EXPECT_EQ(fake.CallsTo("/api/querySOrderExpense").size(), before);
        }
        list->DestroyWindow();
    }
}

TEST_F(WaybillRecordDialogsTest, ANewExpenseKeepsTheWaybillApartAndOneWithoutAWaybillIsNotSaved)
{
    DialogOpenArgs args = Sized(600, 500);
    args.newRecord = true;
    args.SetField("shipping_order_id", "61004");
    auto form = Open<CRZTMSShippingOrderExpenseDlg>("CRZTMSShippingOrderExpenseDlg", args);
    ASSERT_NE(form->FindItem(CRZTMSShippingOrderExpenseDlg::kWaybillBlock), nullptr);
    ASSERT_NE(form->FindItem(CRZTMSShippingOrderExpenseDlg::kExpenseTable), nullptr);
    EXPECT_EQ(form->FindItemIn(CRZTMSShippingOrderExpenseDlg::kExpenseTable, "number"), nullptr);
    EXPECT_EQ(form->GetItemValue(CRZTMSShippingOrderExpenseDlg::kExpenseTable, "shipping_order_id"),
              CString("61004"));
    EXPECT_EQ(form->GetItemValue(CRZTMSShippingOrderExpenseDlg::kExpenseTable, "op_date").str(),
              GetTodayString());
    form->DestroyWindow();

    DialogOpenArgs orphan = Sized(600, 500);
    orphan.newRecord = true;
    auto lonely = Open<CRZTMSShippingOrderExpenseDlg>("CRZTMSShippingOrderExpenseDlg", orphan);
    int warnings = 0;
    platform::test::PushModalAction([&](HWND box) {
        ++warnings;
        ::PostMessage(box, WM_COMMAND, IDOK, 0);
    });
    lonely->SaveForm(0, 1901);
    platform::test::ClearModalScript();
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(WaitUntilDone());
    EXPECT_TRUE(fake.CallsTo("/api/insertSOrderExpense").empty());
    lonely->DestroyWindow();
}

TEST_F(WaybillRecordDialogsTest, TheDrayageFormIsReadOnlyAndItsComboOrderFollowsTheDispatchOption)
{
    struct OrderCase {
        const char* option;
        const char* first;
    };
    for (const OrderCase& c : {OrderCase{"driver", "driver_name"}, OrderCase{"vehicle", "vehicle_number"},
                               OrderCase{"", "vehicle_number"}}) {
        drayageEnv.dispatchType = c.option;
        DialogOpenArgs args = Sized(1024, 760);
        args.SetField("shipping_order_id", "61004");
        auto drayage = Open<CRZTMSShippingOrderDrayageDlg>("CRZTMSShippingOrderDrayageDlg", args);
        const CControlItem* form = drayage->FindItem(CRZTMSShippingOrderDrayageDlg::kForm);
        ASSERT_NE(form, nullptr);
        const CControlItem* driver = form->FindItemSz("driver_name");
        const CControlItem* vehicle = form->FindItemSz("vehicle_number");
        ASSERT_NE(driver, nullptr);
        ASSERT_NE(vehicle, nullptr);
        const CControlItem* first = std::string(c.first) == "driver_name" ? driver : vehicle;
        const CControlItem* second = first == driver ? vehicle : driver;
        EXPECT_LT(first->name_rc.left, second->name_rc.left) << c.option;
        // Nothing would save what is typed, so nothing can be typed.
        ASSERT_NE(form->FindItemSz("d_freight")->window, nullptr);
        EXPECT_NE(form->FindItemSz("d_freight")->window->GetStyle() & ES_READONLY, 0U);
        EXPECT_EQ(form->FindItemSz("settlement_type")->value, CString("prepay"));
        // The grid shows only the sequence column without a saved layout.
        EXPECT_EQ(drayage->FindItem(CRZTMSShippingOrderDrayageDlg::kDrayageList)->GetChildCount(), 1);
        drayage->DestroyWindow();
    }
}

TEST_F(WaybillRecordDialogsTest, EachListsInvalidationPostsItsCurrentRecordOnlyAfterYes)
{
    drayageEnv.Grant("s_order_change_invalid");
    drayageEnv.Grant("s_order_expense_invalid");
    struct InvalidCase {
        bool changes;
        const char* path;
        int rows;
        const char* id;
    };
    const InvalidCase cases[] = {
        {true, "/api/invalidSOrderChange", 3, "7302"},
        {false, "/api/invalidSOrderExpense", 2, "7602"},
    };
    for (const InvalidCase& c : cases) {
        SCOPED_TRACE(c.path);
        DialogOpenArgs args = c.changes ? Sized(1200, 700) : Sized(1000, 700);
        args.SetField(c.changes ? "shipping_order_id" : "id", "61004");
        std::unique_ptr<CMyDialog> list;
        if (c.changes)
            list = Open<CRZTMSShippingOrderChangeListDlg>("CRZTMSShippingOrderChangeListDlg", args);
        else
            list = Open<CRZTMSShippingOrderOtherCostListDlg>("CRZTMSShippingOrderOtherCostListDlg", args);
        CMyListCtrl* grid = list->GetMainListControl();
        ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() == c.rows; }, 5000));
        int current = -1;
        for (int pos = 0; pos < grid->GetItemCount(); ++pos)
            if (const CRZTable* row = grid->GetItemData(grid->GetRowId(pos));
                row && row->GetValue("id") == c.id)
                current = pos;
        ASSERT_GE(current, 0);
        grid->SetCurSel(current);
        platform::test::ProcessEvents();
        list->UpdateButtons();
        // 否 sends nothing; 是 sends the current record alone.
        platform::test::PushModalAction([](HWND box) { ::PostMessage(box, WM_COMMAND, IDNO, 0); });
        list->OnCommandId(0, 1450);
        EXPECT_TRUE(WaitUntilDone());
        EXPECT_TRUE(fake.CallsTo(c.path).empty());
        platform::test::PushModalAction([](HWND box) { ::PostMessage(box, WM_COMMAND, IDYES, 0); });
        list->OnCommandId(0, 1450);
        ASSERT_TRUE(platform::test::PumpUntil([&] { return !fake.CallsTo(c.path).empty(); }, 20000));
        platform::test::ClearModalScript();
        const SentItems sent = ItemsSentTo(c.path);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_NE(std::find(sent[0].begin(), sent[0].end(), std::string("id=") + c.id), sent[0].end());
        list->DestroyWindow();
    }
}
