// A waybill's fee change: the amount from rate and quantity, and the dialog's captions, record
// and buttons for a new change, a stored one and a verified one.

#include "tests/Tavo/tms/support/SupportDialogFixture.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/support/ShippingOrderInDecreaseFeeDlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fee_change_test
{

// Tests the amount calculation on its own and then the fee change dialog that uses it.
// ChangeAmountText has three outcomes: a figure, an empty text when there is nothing to multiply,
// and no value when the product is too large. Open builds the dialog for a new change or loads a
// stored one, and the tests read its captions, items and buttons. The last test follows typed
// values through OnItemModified to the amount and to the warning.
TEST(ChangeAmountTextTest, RateTimesQuantityWithoutRedundantZeros)
{
    // The quantity is rounded as well, to 6 decimals: 0.1234567 becomes 0.123457, and times 1.5
    // that is 0.1851855. The rate 0.3333 becomes 0.333, and times 3 that is 0.999. Zeros at the
    // end are dropped, so 2.5 times 4 reads 10.
    const struct {
        const char* rate;
        const char* quantity;
        const char* amount;
    } cases[] = {
        {"2.5", "4", "10"},
        {"0.3333", "3", "0.999"}, // the rate keeps 3 decimals
        {"0.0005", "1", "0.001"}, // rounded half up on the first dropped digit
        {"1.5", "0.1234567", "0.1851855"},
        {"-2.5", "2", "-5"},
        {"-0.5", "1", "-0.5"},
        {"", "4", ""},
        {"3", "", ""},
        {"0", "7", ""},
        {"abc", "2", ""},
    };
    // value_or turns a missing figure into a text that no row expects, so the failure names it. In
    // the loop after this one, -4000000 times 3000 is -12000000000, which at 9 decimals becomes
    // -1.2e19, below the 64-bit limit of about -9.2e18.
    for (const auto& c : cases)
        EXPECT_EQ(ChangeAmountText(c.rate, c.quantity).value_or("(overflow)"), c.amount)
            << c.rate << " x " << c.quantity;
    // Beyond 64 bits at 9 decimals there is no figure, not a wrapped one.
    for (const auto& [rate, quantity] : {std::pair{"9999999999", "9999999999"}, {"-4000000", "3000"}})
        EXPECT_FALSE(ChangeAmountText(rate, quantity).has_value()) << rate << " x " << quantity;
}

class FeeChangeDialogTest : public SupportDialogTest
{
  protected:
    void TearDown() override
    {
        if (dialog != nullptr && dialog->GetSafeHwnd() != nullptr)
            dialog->DestroyWindow();
        dialog.reset();
        SupportDialogTest::TearDown();
    }
    // A null changeId starts a new change for waybill 60004; otherwise the stored change is
    // loaded, and a filled amount is the sign that it has arrived.
    CShippingOrderInDecreaseFeeDlg& Open(int increase, const char* changeId)
    {
        dialog = std::make_unique<CShippingOrderInDecreaseFeeDlg>(&host);
        dialog->m_increase = increase;
        if (changeId != nullptr) {
            dialog->SetRecordId(changeId);
        } else {
            dialog->m_editNew = 1;
            dialog->m_record.SetValue("shipping_order_id", "60004");
        }
        dialog->SetDialogSize(500, 500);
        EXPECT_TRUE(dialog->Create(CRZBaseDlg::kEmptyTemplate, &host));
        if (changeId != nullptr) {
            EXPECT_TRUE(platform::test::PumpUntil(
                [&] { return !dialog->GetItemValue("RZ_SHIPPING_ORDER_CHANGE", "amount").IsEmpty(); },
                10000));
        }
        platform::test::ProcessEvents();
        return *dialog;
    }
    CString Caption(const char* name) const
    {
        // A missing item gives a text of its own, so the comparison fails with something readable.
        const CControlItem* item = dialog->FindItemIn("RZ_SHIPPING_ORDER_CHANGE", name);
        return item != nullptr ? item->displayname : CString("(none)");
    }
    bool ButtonOn(int id) const
    {
        const CControlItem* button = dialog->FindItemById(id);
        return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled();
    }
    std::unique_ptr<CShippingOrderInDecreaseFeeDlg> dialog;
};

TEST_F(FeeChangeDialogTest, ANewIncreaseIsMarkedForItsWaybillAndMaySaveAtOnce)
{
    Open(1, nullptr);
    CString title;
    dialog->GetWindowText(title);
    EXPECT_EQ(title, "运单增款录入");
    EXPECT_EQ(dialog->GetItemValue("RZ_SHIPPING_ORDER_CHANGE", "fee_type"), "increase");
    EXPECT_EQ(dialog->GetItemValue("RZ_SHIPPING_ORDER_CHANGE", "shipping_order_id"), "60004");
    EXPECT_EQ(Caption("amount"), "增款:");
    EXPECT_EQ(Caption("remark"), "增款备注:");
    EXPECT_TRUE(ButtonOn(1901));
    EXPECT_FALSE(ButtonOn(1938));
}

TEST_F(FeeChangeDialogTest, AStoredChangeShowsTheDecreaseCaptionsAndIsChangedThroughModify)
{
    // The captions follow m_increase and not the loaded record, which is why a stored increase
    // shows 减款 here.
    Open(0, "7301"); // an increase, opened from the change list
    CString title;
    dialog->GetWindowText(title);
    EXPECT_EQ(title, "运单增减款信息");
    EXPECT_EQ(Caption("amount"), "减款:");
    EXPECT_EQ(dialog->GetItemValue("RZ_SHIPPING_ORDER_CHANGE", "amount"), "30");
    // A stored change opens locked: 1938 has to come before saving.
    EXPECT_FALSE(ButtonOn(1901));
    EXPECT_TRUE(ButtonOn(1938));
}

TEST_F(FeeChangeDialogTest, AVerifiedChangeCanNeitherBeModifiedNorSaved)
{
    Open(0, "7302");
    // The buttons are worked out once more now that the record is loaded, so the states below take
    // is_verified into account.
    dialog->UpdateButtons();
    EXPECT_EQ(dialog->m_record.GetValue("is_verified"), "1");
    EXPECT_FALSE(ButtonOn(1901));
    EXPECT_FALSE(ButtonOn(1938));
}

TEST_F(FeeChangeDialogTest, AnOverflowingProductLeavesTheAmountAndSaysSo)
{
    Open(1, nullptr);
    // Returns the item's id for OnItemModified, or 0 if the control is missing. The cast gives
    // both returns the type int, which a lambda without a declared return type needs.
    const auto type = [&](const char* name, const char* text) {
        CControlItem* item = dialog->FindItemIn("RZ_SHIPPING_ORDER_CHANGE", name);
        EXPECT_TRUE(item != nullptr && item->window != nullptr) << name;
        if (item == nullptr || item->window == nullptr)
            return 0;
        item->window->SetWindowText(text);
        return static_cast<int>(item->id);
    };
    (void)type("charge_rate", "2.5");
    // The rate is already in place, and the argument is evaluated before the call, so the form
    // sees both values: 2.5 times 4 gives 10.
    dialog->OnItemModified(0, type("charge_qty", "4"));
    EXPECT_EQ(dialog->GetItemValue("RZ_SHIPPING_ORDER_CHANGE", "amount"), "10");
    // Typing notifies the form; each warning shown is answered and kept.
    std::vector<std::string> warnings;
    // Two answers are queued in case the form warns more than once; ClearModalScript removes what
    // is left over.
    for (int i = 0; i < 2; ++i)
        platform::test::PushModalAction([&](HWND box) {
            // Only a warning's text is kept, but whatever box appears is closed, so its message
            // loop cannot hold the test.
            if (auto* shown = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(shown->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    // 2.5 times 9999999999 is about 2.5e10, which at 9 decimals is 2.5e19 and beyond the 64-bit
    // limit of about 9.2e18.
    const int quantity = type("charge_qty", "9999999999");
    platform::test::ProcessEvents();
    // Setting the text may already have notified the form; the direct call is made only if no
    // warning has come up by then.
    if (warnings.empty())
        dialog->OnItemModified(0, quantity);
    platform::test::ProcessEvents();
    platform::test::ClearModalScript();
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.front().find("超出金额范围"), std::string::npos) << warnings.front();
    // The amount from the last valid product stays; it is neither cleared nor replaced by a
    // wrapped number.
    EXPECT_EQ(dialog->GetItemValue("RZ_SHIPPING_ORDER_CHANGE", "amount"), "10");
}

} // namespace fee_change_test
