// Form w3 of the warehouse order editors, opened through the dialog seam: the header rows with
// the stock-in form's wider caption boxes, no fee bar, and one quantity field for each selected
// receivable-fee setting, seven to a row, the grid sheet under them.

#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/orders/RZWMSOrderInDlg.h"
#include "Tavo/wms/orders/RZWMSOrderOutDlg.h"

#include <gtest/gtest.h>

#include <string>

namespace wms_order_layout_w3_test
{

class W3Environment : public WmsStockEnvironment
{
  public:
    WmsEditorOptions GetWmsEditorOptions() const override { return options; }
    CString GetWmsOrderUi() const override { return "w3"; }
    const CAPPParamItem* FindOrderRFees(const CString& orderName) const override
    {
        return orderName == "WMS_ORDER_IN" ? &inFees : nullptr;
    }
    void AddFee(const char* fee, const char* quantity, const char* type, const char* deactive = "0")
    {
        CAPPParamItem* row = inFees.AddObject("item");
        row->AddChild("fee_code", fee);
        row->AddChild("fee_qty_code", quantity);
        row->AddChild("c_type", type);
        row->AddChild("is_deactive", deactive);
    }
    WmsEditorOptions options;
    CAPPParamItem inFees;
};

class WmsOrderLayoutW3Test : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        InstallDialogEnvironment(&session);
        session.client = &client;
        session.warehouseId = "21";
        session.userType = "company";
        session.options.formTitle = "杭州分公司";
    }
    template <class Editor> std::unique_ptr<Editor> Open(const char* className)
    {
        DialogOpenArgs args;
        args.width = 1200;
        args.height = 780;
        args.newRecord = true;
        args.SetField("bill_type", "D");
        std::unique_ptr<CMyDialog> made = CreateDialogByName(className, args);
        auto* editor = dynamic_cast<Editor*>(made.get());
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return nullptr;
        (void)made.release();
        std::unique_ptr<Editor> owned(editor);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return owned;
    }
    static CControlItem* Field(CMyDialog& editor, const char* name)
    {
        return editor.FindItemIn("WMS_ORDER", name);
    }

    W3Environment session;
};

TEST_F(WmsOrderLayoutW3Test, SelectedFeeSettingsGetAQuantityFieldEachSevenToARow)
{
    // Eight shown: "7" whatever its deactivation, an empty type with "0"; left out: another
    // type, a total, an empty fee code, and a quantity the form already shows.
    const char* shown[] = {"packing_count", "label_count", "b_40",        "b_20",
                           "pallet_b",      "pallet_s",    "w_unloading", "v_unloading"};
    for (size_t i = 0; i < std::size(shown); ++i)
        session.AddFee("fee", shown[i], i == 1 ? "" : "7", i == 2 ? "1" : "0");
    session.AddFee("fee", "w_forklift", "1");
    session.AddFee("fee", "total_count", "7");
    session.AddFee("", "v_forklift", "7");
    session.AddFee("fee", "pallet_quantity", "7");
    auto editor = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg");
    ASSERT_TRUE(editor);
    const int U = 234;
    const int y1 = 28 + 26 * 3 / 2;
    // Header fields: caption box 90.
    EXPECT_EQ(Field(*editor, "making_time")->name_rc.left, 10 + U);
    EXPECT_EQ(Field(*editor, "making_time")->value_rc.Width(), U - 90);
    EXPECT_EQ(Field(*editor, "remark")->value_rc.Width(), 2 * U - 90);
    EXPECT_EQ(Field(*editor, "pallet_quantity")->name_rc.left, 10 + 2 * U);
    EXPECT_EQ(Field(*editor, "pallet_quantity")->name_rc.top, y1 + 5 * 26);
    EXPECT_EQ(Field(*editor, "carrier_name")->text_color, RGB(255, 0, 0));
    EXPECT_EQ(Field(*editor, "recv_fee_title"), nullptr);
    EXPECT_EQ(Field(*editor, "task_flow"), nullptr);
    EXPECT_EQ(Field(*editor, "r_freight"), nullptr);
    // The quantities: (1200 - 20) / 7 = 168 wide, seven in the first row, the eighth under it.
    const int feeY = y1 + 6 * 26;
    for (size_t i = 0; i < std::size(shown); ++i) {
        SCOPED_TRACE(shown[i]);
        const CControlItem* field = Field(*editor, shown[i]);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->name_rc.left, 10 + static_cast<int>(i % 7) * 168);
        EXPECT_EQ(field->name_rc.top, feeY + static_cast<int>(i / 7) * 26);
        EXPECT_EQ(field->value_rc.Width(), 168 - 90);
    }
    for (const char* absent : {"w_forklift", "total_count", "v_forklift"})
        EXPECT_EQ(Field(*editor, absent), nullptr) << absent;
    EXPECT_EQ(editor->sheetY, feeY + 26 + 26 + 4);
    EXPECT_EQ(editor->sheetHeight, 780 - 50 - 30 - editor->sheetY - 20);
}

TEST_F(WmsOrderLayoutW3Test, WithoutSettingsTheSheetStartsUnderTheLastRow)
{
    auto editor = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg");
    ASSERT_TRUE(editor);
    const int y6 = 28 + 26 * 3 / 2 + 5 * 26;
    EXPECT_EQ(editor->sheetY, y6 + 26 + 4);
}

TEST_F(WmsOrderLayoutW3Test, TheStockOutFormGroupsTheAddressAndFitsItsLastRow)
{
    session.options.dispatchType = "driver";
    auto editor = Open<CRZWMSOrderOutDlg>("CRZWMSOrderOutDlg");
    ASSERT_TRUE(editor);
    const int U = 234;
    const int R = (U - 6) / 3;
    const CControlItem* province = Field(*editor, "consignee_province");
    ASSERT_NE(province, nullptr);
    EXPECT_EQ(province->displayname, "收货地址:");
    EXPECT_EQ(province->name_rc.left, 10 + 3 * U);
    EXPECT_EQ(province->value_rc.Width(), R);
    EXPECT_EQ(Field(*editor, "consignee_city")->value_rc.left, province->value_rc.right + 2);
    EXPECT_EQ(Field(*editor, "consignee_address")->value_rc.left, 10 + 4 * U + 80);
    // By driver, the driver follows the carrier.
    EXPECT_EQ(Field(*editor, "driver_name")->name_rc.left, 10 + U);
    EXPECT_EQ(Field(*editor, "driver_name")->table_descr_item_name, "driver_name");
    for (const char* name :
         {"is_escort", "is_pass", "pallet_quantity", "pass_time", "gross", "keeper_name"}) {
        SCOPED_TRACE(name);
        const CControlItem* item = Field(*editor, name);
        ASSERT_NE(item, nullptr);
        EXPECT_LE(item->value_rc.right, 1200 - 10);
    }
    // Row 6 ends with the executor in the last column; the pallets open a row of their own.
    const int y1 = 28 + 26 * 3 / 2;
    EXPECT_EQ(Field(*editor, "keeper_name")->value_rc.right, 10 + 5 * U);
    const CControlItem* pallets = Field(*editor, "pallet_quantity");
    EXPECT_EQ(pallets->name_rc.left, 10);
    EXPECT_EQ(pallets->name_rc.top, y1 + 6 * 26);
    EXPECT_EQ(pallets->value_rc.right, 10 + U);
    EXPECT_EQ(pallets->text_color, RGB(254, 0, 0));
    EXPECT_EQ(Field(*editor, "box_type")->text_color, RGB(254, 0, 0));
    EXPECT_EQ(editor->sheetY, y1 + 6 * 26 + 26 + 8);
}

} // namespace wms_order_layout_w3_test
