// Form w4 of the warehouse order editors, opened through the dialog seam: the standard rows with
// the stock-in form's changes, and a group of fee lines for each fee item the company set up,
// eight places a row, measured first so that the goods sheet leaves them room.

#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/orders/RZWMSOrderInDlg.h"
#include "Tavo/wms/orders/RZWMSOrderOutDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wms_order_layout_w4_test
{

class W4Environment : public WmsStockEnvironment
{
  public:
    WmsEditorOptions GetWmsEditorOptions() const override { return options; }
    CString GetWmsOrderUi() const override { return "w4"; }
    const CAPPParamItem* GetOrderFeeItems(const CString& orderName) const override
    {
        return orderName == "WMS_ORDER_IN" || orderName == "WMS_ORDER_OUT" ? &feeItems : nullptr;
    }
    void AddFee(const char* name, std::initializer_list<const char*> flags)
    {
        CAPPParamItem* fee = feeItems.AddObject("item");
        fee->AddChild("fee_name", name);
        for (const char* flag : flags)
            fee->AddChild(flag, "1");
    }
    WmsEditorOptions options;
    CAPPParamItem feeItems;
};

class WmsOrderLayoutW4Test : public WmsStockPageTest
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
        session.options.businessType = "wms_3p";
        session.options.feeChargeType = "order";
    }
    template <class Editor>
    std::unique_ptr<Editor> Open(const char* className, std::initializer_list<std::pair<const char*, const char*>> fields = {})
    {
        DialogOpenArgs args;
        args.width = 1000;
        args.height = 780;
        args.newRecord = fields.size() == 0;
        args.SetField("bill_type", "D");
        for (const auto& [name, value] : fields)
            args.SetField(name, value);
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
    static CControlItem* Field(CMyDialog& editor, const char* name) { return editor.FindItemIn("WMS_ORDER", name); }

    W4Environment session;
};

TEST_F(WmsOrderLayoutW4Test, EachFeeItemLaysOutTheFieldsItAsksForThenItself)
{
    session.AddFee("in_fee", {"has_w_price", "has_pt_price"});
    session.AddFee("labeling_fee", {"has_quantity", "has_price"});
    session.AddFee("", {"has_quantity"});
    session.AddFee("manage", {"has_quantity"});
    session.AddFee("total_fee", {});
    auto editor = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg");
    ASSERT_TRUE(editor);
    // colW 194, colW8 121: fee value boxes 41 wide.
    const int place = 121;
    const std::vector<std::string> order = {"in_weight_rate", "pallet_rate", "in_fee", "label_count", "label_rate",
                                            "labeling_fee", "manage", "total_fee", "settlement_type"};
    const CControlItem* first = Field(*editor, order.front().c_str());
    ASSERT_NE(first, nullptr);
    for (size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        const CControlItem* item = Field(*editor, order[i].c_str());
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name_rc.left, 10 + static_cast<int>(i % 8) * place);
        EXPECT_EQ(item->name_rc.top, first->name_rc.top + static_cast<int>(i / 8) * 26);
        EXPECT_EQ(item->value_rc.Width(), 41);
    }
    for (const char* absent : {"in_volume_rate", "w_label", "label_count_rate"})
        EXPECT_EQ(Field(*editor, absent), nullptr) << absent;
    EXPECT_TRUE(Field(*editor, "total_fee")->fmt & 0x200);
    EXPECT_EQ(Field(*editor, "settlement_type")->default_value, "monthly");
    // Nine places take two rows; the sheet ends a row above the fee bar that heads them.
    const CControlItem* bar = editor->FindItemIn("WMS_ORDER", "recv_fee_title");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(first->name_rc.top, bar->name_rc.top + 26);
    EXPECT_EQ(editor->sheetHeight, 780 - 50 - 2 * 26 - 26 - editor->sheetY - 30);
}

TEST_F(WmsOrderLayoutW4Test, TheStockInRowsRiseEightPixelsAndCarryTheOwner)
{
    auto editor = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg");
    ASSERT_TRUE(editor);
    const int U = (1000 - 28) / 5;
    const int y1 = 28 + 26 * 3 / 2 - 8;
    EXPECT_EQ(Field(*editor, "making_time")->name_rc.top, y1);
    EXPECT_EQ(Field(*editor, "owner_name")->name_rc.left, 10 + 2 * U);
    EXPECT_EQ(Field(*editor, "owner_name")->name_rc.top, y1 + 4 * 26);
    EXPECT_EQ(Field(*editor, "gross")->name_rc.top, y1 + 5 * 26);
    EXPECT_EQ(Field(*editor, "task_flow")->name_rc.left, 10 + 2 * U);
    // No fee items: the sheet reaches down to the fee bar.
    EXPECT_EQ(editor->sheetY, y1 + 6 * 26 + 26 + 4);
    EXPECT_EQ(editor->sheetHeight, 780 - 50 - 26 - editor->sheetY - 30);
}

TEST_F(WmsOrderLayoutW4Test, AVerifiedStockInOrderLocksItsPayableFeesAndSettlement)
{
    session.AddFee("total_fee", {});
    auto editor = Open<CRZWMSOrderInDlg>("CRZWMSOrderInDlg", {{"id", "501"}, {"wms_order_state", "verified"}});
    ASSERT_TRUE(editor);
    for (const char* locked : {"remark", "r_unloading_fee", "r_other_fee", "settlement_type"})
        EXPECT_EQ(Field(*editor, locked)->state & 0x4u, 0u) << locked;
}

TEST_F(WmsOrderLayoutW4Test, TheStockOutFormAlwaysShowsItsFeeBar)
{
    session.options.businessType = "wms_delivery";
    session.options.feeChargeType = "other";
    session.AddFee("out_fee", {"has_w_price"});
    auto editor = Open<CRZWMSOrderOutDlg>("CRZWMSOrderOutDlg");
    ASSERT_TRUE(editor);
    const CControlItem* bar = editor->FindItemIn("WMS_ORDER", "recv_fee_title");
    ASSERT_NE(bar, nullptr);
    // The charging mode prices by no fee item: the bar stands alone.
    EXPECT_EQ(Field(*editor, "out_fee"), nullptr);
    const int b = 780 - (26 + 0 + 40) - 50;
    EXPECT_EQ(bar->name_rc.top, b + 4);
    EXPECT_EQ(editor->sheetHeight, b - editor->sheetY);
}

} // namespace wms_order_layout_w4_test
