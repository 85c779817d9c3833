// The sales-order, transport-mode and warehouse pickers, run modally as an opener would: only the
// warehouse's verified sales orders offered; each mode set's
// buttons and the name a click returns; the warehouses listed from the fake service, Enter
// without a row keeping the dialog open with an empty result, OK with a row returning it.

#include "tests/Tavo/core/ProgramDone.h"
#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/wms/choosers/WarehouseSelectSalesOrderDlg.h"
#include "Tavo/wms/choosers/WarehouseSelectTransportModeDlg.h"
#include "Tavo/wms/choosers/WarehouseSelectWarehouseDlg.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// Creates the pickers by class name through the dialog factory, runs them with DoModal and reads
// the result from their members once they have closed. DoModal blocks, so each test first queues
// an action that inspects the open dialog and then sends the command that ends it. The dialog
// object outlives its window, which is why the chosen id or name can still be read afterwards.
class ChoosersTest : public WmsStockPageTest
{
  protected:
    // Returns null, with a failed expectation, when the factory builds nothing or a dialog of
    // another class; callers assert the pointer before using it.
    template <class Dialog>
    std::unique_ptr<Dialog> Make(const char* className, int mode, int width, int height)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.mode = mode;
        args.width = width;
        args.height = height;
        // The factory hands back the base type. Ownership moves to the typed pointer only after
        // the cast has succeeded, so on the early return made still deletes the object, and on
        // success there is exactly one owner.
        std::unique_ptr<CMyDialog> made = CreateDialogByName(className, args);
        auto* dialog = dynamic_cast<Dialog*>(made.get());
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr)
            return nullptr;
        (void)made.release();
        return std::unique_ptr<Dialog>(dialog);
    }
};

TEST_F(ChoosersTest, EachModeSetOffersItsButtonsAndAClickReturnsTheModesName)
{
    // Two clicks for each mode set. Button 1980 belongs to set 1 alone and 1504, 1525 and 1526 to
    // set 0 alone, so a mix-up of the sets shows in the list of buttons.
    const struct {
        int modeSet;
        std::vector<int> buttons;
        int clicked;
        const char* name;
    } cases[] = {
        {0, {1989, 1524, 1603, 1504, 1526, 1525}, 1525, "line_pickup"},
        {0, {1989, 1524, 1603, 1504, 1526, 1525}, 1504, "throuth"},
        {1, {1524, 1989, 1603, 1980}, 1980, "back"},
        {1, {1524, 1989, 1603, 1980}, 1989, "pickup"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog =
            Make<CWarehouseSelectTransportModeDlg>("CWarehouseSelectTransportModeDlg", c.modeSet, 500, 300);
        ASSERT_TRUE(dialog);
        std::vector<int> shown;
        platform::test::PushModalAction([&](HWND) {
            // The probe covers both sets and also 1499, which neither carries, so a surplus button
            // is caught as well as a missing one.
            for (int id : {1499, 1504, 1524, 1525, 1526, 1603, 1980, 1989})
                if (dialog->FindItemById(id) != nullptr)
                    shown.push_back(id);
            // One command both stores the mode's name and ends the dialog with IDOK.
            dialog->OnCommandId(0, c.clicked);
        });
        EXPECT_EQ(dialog->DoModal(), IDOK);
        std::sort(shown.begin(), shown.end());
        std::vector<int> expected = c.buttons;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(dialog->m_modeName.str(), c.name);
        EXPECT_EQ(dialog->GetCaptionText(), "选择运输方式");
    }
    // A command no button of the set carries returns nothing and leaves the dialog open.
    auto dialog = Make<CWarehouseSelectTransportModeDlg>("CWarehouseSelectTransportModeDlg", 1, 500, 300);
    ASSERT_TRUE(dialog);
    platform::test::PushModalAction([&](HWND) {
        // 1526 is a button of set 0 and this dialog runs set 1. The 1524 sent next must still be
        // taken, which shows the dialog was not ended.
        dialog->OnCommandId(0, 1526);
        EXPECT_TRUE(dialog->m_modeName.IsEmpty());
        dialog->OnCommandId(0, 1524);
    });
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_EQ(dialog->m_modeName.str(), "express");
}

TEST_F(ChoosersTest, TheWarehousePickerReturnsTheChosenWarehouse)
{
    auto dialog = Make<CWarehouseSelectWarehouseDlg>("CWarehouseSelectWarehouseDlg", 0, 500, 500);
    ASSERT_TRUE(dialog);
    bool stayed = false;
    platform::test::PushModalAction([&](HWND) {
        CMyListCtrl* grid = dialog->GetMainListControl();
        ASSERT_NE(grid, nullptr);
        // The rows arrive from the service after the dialog has opened, so the action waits for
        // them before it touches the selection.
        ASSERT_TRUE(platform::test::PumpUntil([&] { return grid->GetItemCount() > 0; }, 20000));
        EXPECT_EQ(dialog->GetCaptionText(), "仓库选择");
        // Enter without a row: nothing chosen, the dialog stays.
        grid->SetCurSel(-1);
        // A leftover value is planted so that an empty id afterwards proves the handler cleared
        // it.
        dialog->m_warehouseId = "stale";
        dialog->OnListActivate(0, dialog->FindItem(CWarehouseSelectWarehouseDlg::kList)->id);
        stayed = dialog->m_warehouseId.IsEmpty() && dialog->GetSafeHwnd() != nullptr;
        grid->SetCurSel(0);
        dialog->OnCommandId(0, 1911);
    });
    EXPECT_EQ(dialog->DoModal(), IDOK);
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(dialog->m_warehouseId.IsEmpty());
    EXPECT_FALSE(dialog->m_warehouseName.IsEmpty());
    EXPECT_FALSE(fake.CallsTo("/api/queryWarehouse").empty());

    // OK with no current row closes with an empty result.
    auto empty = Make<CWarehouseSelectWarehouseDlg>("CWarehouseSelectWarehouseDlg", 0, 500, 500);
    ASSERT_TRUE(empty);
    platform::test::PushModalAction([&](HWND) {
        if (CMyListCtrl* grid = empty->GetMainListControl())
            grid->SetCurSel(-1);
        empty->OnCommandId(0, 1911);
    });
    // The result code is IDOK here too, so an opener has to look at the id to learn whether a
    // warehouse was chosen.
    EXPECT_EQ(empty->DoModal(), IDOK);
    EXPECT_TRUE(empty->m_warehouseId.IsEmpty());
}

TEST_F(ChoosersTest, TheSalesOrderPickerOffersTheWarehousesVerifiedOrders)
{
    // Built without Make because this picker needs the warehouse_id field, which Make has no
    // parameter for.
    DialogOpenArgs args;
    args.owner = &host;
    args.width = 1200;
    args.height = 700;
    args.SetField("warehouse_id", "301");
    std::unique_ptr<CMyDialog> made = CreateDialogByName("CWarehouseSelectSalesOrderDlg", args);
    auto* dialog = dynamic_cast<CWarehouseSelectSalesOrderDlg*>(made.get());
    ASSERT_NE(dialog, nullptr);
    // Starts at -1, a count no grid can give, so the check after DoModal fails if the action never
    // got this far.
    int offered = -1;
    platform::test::PushModalAction([&](HWND) {
        CMyListCtrl* grid = dialog->GetMainListControl();
        ASSERT_NE(grid, nullptr);
        (void)platform::test::PumpUntil([&] { return grid->GetItemCount() >= 2; }, 20000);
        // Pending work must end before the rows are counted. Stopping at the second row would miss
        // a third one that arrives late.
        EXPECT_TRUE(WaitUntilDone());
        offered = grid->GetItemCount();
        EXPECT_EQ(dialog->GetCaptionText(), "选择销售订单拣货");
        EXPECT_NE(dialog->FindItem(CWarehouseSelectSalesOrderDlg::kChosenList), nullptr);
        for (int id : {1912, 1946, 1947, 1948})
            EXPECT_NE(dialog->FindItemById(id), nullptr) << id;
        dialog->OnCommandId(0, 1905);
    });
    (void)dialog->DoModal();
    // Verified orders of warehouse 301 only: the waiting one and the other warehouse's stay out.
    EXPECT_EQ(offered, 2);
    // The restriction has to be in the request itself, so the last query's JSON is parsed and its
    // fields compared; for the department only its presence is required.
    const auto calls = fake.CallsTo("/api/queryWMSSalesOrder");
    ASSERT_FALSE(calls.empty());
    CAPPParamItem asked;
    (void)ParseJsonText(&asked, calls.back().json.c_str(), static_cast<int>(calls.back().json.size()));
    EXPECT_EQ(asked.GetChildValue("wms_sales_order_state"), "verified");
    EXPECT_EQ(asked.GetChildValue("warehouse_id"), "301");
    EXPECT_NE(asked.FindChild("department_id"), nullptr);
}
