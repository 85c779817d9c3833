// 费用配置: the quantity choices of a WMS order type's fee link from the order quantity table,
// never doubled by a second fill; none for other order types; a stored link's fee read-only and
// its record read again by id.

#include "tests/Tavo/wms/orders/WmsStockPageSample.h"

#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/wms/feepages/OrderRFeeDlg.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Opens the fee link dialog by its class name for a given order type and record id, then checks it
// from two sides: the entries in its quantity combo against the columns of the schema table, and
// the request it posts to the fake service. The combo is counted through its live window, so the
// control maker set in SetUp has to be in place before a dialog is created.
void CreateLinkTestControls(CControlItem& item, CMyDialog& dialog, int mode)
{
    // A table item only groups others: its children are walked, at any depth, and no control is
    // made for the table itself.
    if (item.type == "table") {
        for (CControlItem* child : item.GetChildren())
            CreateLinkTestControls(*child, dialog, mode);
        return;
    }
    CreatePageControls(item, dialog, mode);
}

// Taken from the schema, so the expected count follows the table when columns change. A missing
// table gives 0, which the test rules out first so that 0 choices cannot match 0 columns.
int FloatColumns()
{
    int count = 0;
    if (const CControlItem* table = theTableContainer.FindTable("WMS_ORDER_QUANTITY"))
        for (const CControlItem* column : table->GetChildren())
            count += column->db_type == "float" ? 1 : 0;
    return count;
}

} // namespace

class OrderRFeeDlgTest : public WmsStockPageTest
{
  protected:
    void SetUp() override
    {
        WmsStockPageTest::SetUp();
        testWindows.makeControls = &CreateLinkTestControls;
    }
    // A null id leaves the id field out of the arguments. Ownership leaves the base pointer only
    // after the cast has succeeded, so a dialog of another type is still destroyed and the caller
    // gets null.
    std::unique_ptr<COrderRFeeDlg> Open(bool isNew, const char* orderName, const char* id)
    {
        DialogOpenArgs args;
        args.owner = &host;
        args.newRecord = isNew;
        args.width = 500;
        args.height = 360;
        args.SetField("order_name", orderName);
        args.SetField("order_name_id", "12");
        if (id != nullptr)
            args.SetField("id", id);
        std::unique_ptr<CMyDialog> made = CreateDialogByName("COrderRFeeDlg", args);
        auto* dialog = dynamic_cast<COrderRFeeDlg*>(made.get());
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr)
            return nullptr;
        (void)made.release();
        std::unique_ptr<COrderRFeeDlg> owned(dialog);
        EXPECT_TRUE(owned->Create(CRZBaseDlg::kEmptyTemplate, &host));
        return owned;
    }
    // Returns -1 when the item or its live combo is missing, which keeps that case apart from a
    // combo that exists with 0 entries, as expected for RZ_T_ORDER.
    static int Choices(COrderRFeeDlg& dialog)
    {
        CControlItem* combo = dialog.FindItemIn("ORDER_R_FEE", "fee_qty_code");
        CMyComboBox* box = combo != nullptr ? item_windows::LiveComboOf(combo) : nullptr;
        return box != nullptr ? box->GetCount() : -1;
    }
};

TEST_F(OrderRFeeDlgTest, AWmsOrderTypesLinkOffersTheQuantityFieldsOnceHoweverOftenFilled)
{
    ASSERT_GT(FloatColumns(), 0);
    auto dialog = Open(true, "WMS_ORDER_IN", nullptr);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->GetCaptionText(), "费用配置");
    EXPECT_EQ(Choices(*dialog), FloatColumns());
    // Opening has already filled the combo once; if a fill appended without clearing, these two
    // would leave three times FloatColumns().
    dialog->FillFieldChoices();
    dialog->FillFieldChoices();
    EXPECT_EQ(Choices(*dialog), FloatColumns());
    // A new link's fee is chosen: not read-only.
    EXPECT_EQ(dialog->FindItemIn("ORDER_R_FEE", "fee_code")->fmt & 0x200, 0U);
    dialog->DestroyWindow();

    auto other = Open(true, "RZ_T_ORDER", nullptr);
    ASSERT_TRUE(other);
    EXPECT_EQ(Choices(*other), 0);
    other->DestroyWindow();
}

TEST_F(OrderRFeeDlgTest, AStoredLinkIsReadAgainByItsIdWithItsFeeReadOnly)
{
    // Counted before opening, because the dialog may post its query while it is being created.
    const size_t before = fake.CallsTo("/api/queryOrderRFee").size();
    auto dialog = Open(false, "WMS_ORDER_OUT", "5501");
    ASSERT_TRUE(dialog);
    EXPECT_NE(dialog->FindItemIn("ORDER_R_FEE", "fee_code")->fmt & 0x200, 0U);
    ASSERT_TRUE(
        platform::test::PumpUntil([&] { return fake.CallsTo("/api/queryOrderRFee").size() > before; }, 5000));
    CAPPParamItem asked;
    const std::string json = fake.CallsTo("/api/queryOrderRFee").back().json;
    (void)ParseJsonText(&asked, json.c_str(), static_cast<int>(json.size()));
    EXPECT_EQ(asked.GetChildValue("id"), "5501");
    dialog->DestroyWindow();
}
