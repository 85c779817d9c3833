// The order-entry base on a small entry form with live edit windows: fee texts, the two tax
// computations, the payment split while typing and by settlement type, goods splitting, the
// scaffolding entry forms build with, and the small form utilities.

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/controls/combo/MyComboBox.h"
#include "Tavo/framework/dialog/TextParts.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/framework/orders/MyOrderDlg.h"
#include "Tavo/schema/registry/RZTableContainer.h"
#include "src/json/Json.h"
#include "src/text/Utf8Literal.h"
#include "tests/Tavo/framework/dialog/DialogHarness.h"
#include "tests/Tavo/framework/items/ItemWindowsScope.h"

#include <functional>

#include <cstdint>
#include <string>
#include <vector>

using namespace platform::test;

namespace
{

// The two overflow tests compare the warning's whole text with this literal, so new wording in the
// form has to be repeated here.
constexpr const char* kOrderOverflow = "金额或数量过大，无法计算！";

// Answers the form's questions from public fields, so a test can change a setting between two
// calls on the same form. The defaults are two decimals for both kinds of fee and no padding with
// zeros.
class OrderOptionsEnvironment : public TestEnvironment
{
  public:
    // The flag chooses between two independent precisions. With 2 and 3 set, the amount 12345
    // reads 123.45 on RZ_TRANSPORT_ORDER and 12.345 on RZ_SHIPPING_ORDER.
    int GetFeeDecimals(bool waybill) const override { return waybill ? waybillDecimals : feeDecimals; }
    bool IsFeeFillZero() const override { return fillZero; }
    OrderFormOptions GetOrderFormOptions() const override { return orderOptions; }

    int feeDecimals = 2;
    int waybillDecimals = 2;
    bool fillZero = false;
    OrderFormOptions orderOptions;
};

// An entry form on the empty template: the record form holds the fields a test names.
class COrderFormDlg : public CRZBaseDlg
{
  public:
    // Builds the record container before there is a window, so fields can be added first and
    // Create then finds them all. The container takes the name in m_tableName because the tests
    // look fields up with FindItemIn(m_tableName, name).
    COrderFormDlg() : CRZBaseDlg(kTestTemplate, nullptr)
    {
        m_tableName = "RZ_TRANSPORT_ORDER";
        form = new CControlItem;
        form->name = m_tableName;
        form->type = "container";
        form->db_type = "table";
        AddItem(form);
    }
    // Adds one field to the record form and returns it, so a test can hang child parts on it or
    // change its type. A test that needs the field's window must call this before Create.
    CControlItem* Field(const char* name, const char* value = "", const char* kind = "edit")
    {
        CControlItem* item = form->AddItem(name, nullptr, value, "string", kind, 0);
        // The count already includes the item just added, so the first field lies at 4 + 24 = 28
        // and ends at 50, and the second starts at 52. The 24 step against a height of 22 keeps
        // the windows from overlapping.
        const int y = 4 + 24 * form->GetChildCount();
        item->value_rc.SetRect(300, y, 420, y + 22);
        return item;
    }
    CControlItem* form;
};

// Tests that need one form use the member dlg, usually through Build. Table-driven tests mostly
// make a COrderFormDlg per row instead, so values, marks and locks of one row can't reach the
// next, while options is shared by all rows and must be set again where a row depends on it.
class OrderFormTest : public DialogTestBase
{
  protected:
    void SetUp() override
    {
        DialogTestBase::SetUp();
        // The environment is installed as a pointer to the member options, so later changes to its
        // fields take effect without installing it again. TearDown has to withdraw the pointer
        // before the fixture dies.
        InstallDialogEnvironment(&options);
        ClearModalScript();
    }
    void TearDown() override
    {
        // Several tests never create the window, hence the check. The window goes first, while the
        // environment it may still ask is installed.
        if (dlg.GetSafeHwnd())
            dlg.DestroyWindow();
        InstallDialogEnvironment(nullptr);
        DialogTestBase::TearDown();
    }
    // The form's fields with their values, then the windows.
    void Build(std::initializer_list<std::pair<const char*, const char*>> fields)
    {
        // Fields that need child parts or another kind are added with dlg.Field before Build,
        // which then creates the windows for those and for the ones listed here.
        for (const auto& [name, value] : fields)
            dlg.Field(name, value);
        // A failed ASSERT leaves just this helper, not the calling test: the fields then stay as
        // they were and the test body goes on.
        ASSERT_TRUE(dlg.Create(kTestTemplate));
        EnableFields(dlg);
    }
    // The record form open for editing, as in new-record or modify mode.
    static void EnableFields(COrderFormDlg& form)
    {
        // Needs the windows, so it runs after Create. It gives the lock checks a known start: a
        // field found read-only later was locked by the call under test.
        for (CControlItem* child : form.form->GetChildren())
            item_windows::Enable(*child, TRUE);
    }
    // The found item is used without a check, so the name must be one the test has put on the
    // record form. The same holds for Type.
    CString Value(const char* name) { return dlg.FindItemIn(dlg.m_tableName, name)->GetValue(); }
    CControlItem* Item(const char* name) { return dlg.FindItemIn(dlg.m_tableName, name); }
    void Type(const char* name, const char* text) { Item(name)->SetValue(text); }

    OrderOptionsEnvironment options;
    // The fake session and store, whose dialogs make the small test windows with combos.
    CTestMadeWindows<CFakeItemWindowServices, &CreateComboTestControls> services;
    // Declared last on purpose: it is constructed after the environment and the window services
    // and destroyed before them, so both exist for the dialog's whole life.
    COrderFormDlg dlg;
};

// An edit the split locked is read-only.
bool IsLocked(const CControlItem* item)
{
    // Reads the style of the live window, so the item must belong to a created form. ES_READONLY
    // is a style of edit controls, so the answer has meaning for edit fields and not for combos.
    return (item->window->GetStyle() & ES_READONLY) != 0;
}

// Answers the next warning box and keeps its text.
void ExpectOrderWarning(std::string& text)
{
    // Must be called before the step that raises the box, because the box is modal and the step
    // doesn't return until it is answered. The string is captured by reference and must outlive
    // that step. If no box appears it stays empty and the comparison after it fails.
    PushModalAction([&text](HWND box) {
        text = static_cast<CWarningDlg*>(CWnd::FromHandle(box))->m_text.str();
        static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
    });
}

// ---- fee texts ----

TEST_F(OrderFormTest, FeeAmountsFollowTheDialogsPrecisionAtEveryCall)
{
    // One row gives the settings, then the amount as a whole number of its smallest units: the
    // dialog's own fee precision when decimals is -1, otherwise the number of decimals given.
    struct Case {
        const char* table;
        int feeDecimals, waybillDecimals;
        bool fillZero;
        INT64 amount;
        int decimals; // -1: FormatFixed
        const char* text;
    };
    // 1234567 with four decimals is 123.4567 and shows as 123.46, and the negative amount mirrors
    // it. 1250 with two decimals is 12.50, which at a fee precision of 0 rounds the half up to 13.
    // Without zero fill, -50 loses its last zero and reads -0.5, and a plain 0 shows as empty
    // text.
    const Case cases[] = {
        {"RZ_TRANSPORT_ORDER", 2, 3, false, 12345, -1, "123.45"},
        {"RZ_SHIPPING_ORDER", 2, 3, false, 12345, -1, "12.345"},
        {"RZ_TRANSPORT_ORDER", 2, 2, true, 12300, -1, "123.00"},
        {"RZ_TRANSPORT_ORDER", 2, 2, false, 0, -1, ""},
        {"RZ_TRANSPORT_ORDER", 2, 2, false, -50, -1, "-0.5"},
        {"RZ_TRANSPORT_ORDER", 2, 2, false, 1234567, 4, "123.46"},
        {"RZ_TRANSPORT_ORDER", 2, 2, false, -1234567, 4, "-123.46"},
        {"RZ_TRANSPORT_ORDER", 2, 2, false, 5, 0, "5"},
        {"RZ_TRANSPORT_ORDER", 0, 2, true, 1250, 2, "13"},
    };
    for (const Case& c : cases) {
        // The same dialog serves all rows while its table name and the options change under it, so
        // a precision remembered from an earlier call would give wrong text. No window is needed
        // for formatting.
        dlg.m_tableName = c.table;
        options.feeDecimals = c.feeDecimals;
        options.waybillDecimals = c.waybillDecimals;
        options.fillZero = c.fillZero;
        const CString text =
            c.decimals < 0 ? dlg.FormatFixed(c.amount) : dlg.FormatFeeFrom(c.amount, c.decimals);
        EXPECT_STREQ(text, c.text) << c.amount << " at " << c.decimals << " on " << c.table;
    }
}

// ---- taxes ----

TEST_F(OrderFormTest, TaxIsAddedToTheTotalOnlyWhenTheTotalCarriesTheTaxAmount)
{
    // taxChild says whether tax_amount is among the total's parts. The expected tax is compared
    // with two fields, taxes and tax_amount, which must agree whether or not the total includes
    // the tax.
    struct Case {
        const char* rate;
        const char* freight;
        const char* pickup;
        bool taxChild;
        const char *total, *taxes, *taxValue;
    };
    // In the first row 60 + 40 = 100, six percent is 6, and the total becomes 106. Without the tax
    // part the total stays 100 and tax_value alone shows 106. For 0.07 at 13 percent the tax is
    // 0.0091 and the sum 0.0791 is shown as 0.08. An empty or zero rate writes a tax of 0 and
    // leaves tax_value at its old text.
    const Case cases[] = {
        {"6", "60.00", "40.00", true, "106", "6", "106"},
        {"6", "60.00", "40.00", false, "100", "6", "106"},
        {"6.5", "100", "0", false, "100", "6.5", "106.5"},
        {"6", "-100", "0", true, "-106", "-6", "-106"},       // a credit taxes symmetrically
        {"13", "0.07", "0", false, "0.07", "0.0091", "0.08"}, // the tax keeps six decimals
        {"", "60", "40", true, "100", "0", "old"},
        {"0", "60", "40", true, "100", "0", "old"},
    };
    for (const Case& c : cases) {
        COrderFormDlg form;
        // The total's children merely name the parts to add. Their own values are empty here; the
        // amounts come from the form fields of the same names, added below.
        CControlItem* total = form.Field("total_fee");
        total->AddItem("freight", nullptr, "", "string", nullptr, 0);
        total->AddItem("pickup_fee", nullptr, "", "string", nullptr, 0);
        if (c.taxChild)
            total->AddItem("tax_amount", nullptr, "", "string", nullptr, 0);
        // Added after the tax part so that the tax part doesn't start out last. The check on the
        // last child can then pass only if CalcTax has moved it there.
        total->AddItem("delivery_fee", nullptr, "", "string", nullptr, 0);
        form.Field("tax_rate", c.rate);
        form.Field("freight", c.freight);
        form.Field("pickup_fee", c.pickup);
        // A seed that no calculation could produce, so the rows without a rate can show that the
        // field wasn't written.
        form.Field("tax_value", "old");
        form.Field("taxes");
        form.Field("tax_amount");
        form.m_record.SetValue("delivery_fee", ""); // not in the form: read from the record
        ASSERT_TRUE(form.Create(kTestTemplate));
        form.CalcTax("total_fee");
        EXPECT_STREQ(total->GetValue(), c.total) << c.rate << " " << c.freight;
        EXPECT_STREQ(form.GetItemValue(form.m_tableName, "taxes"), c.taxes) << c.rate << " " << c.freight;
        EXPECT_STREQ(form.GetItemValue(form.m_tableName, "tax_amount"), c.taxes);
        EXPECT_STREQ(form.GetItemValue(form.m_tableName, "tax_value"), c.taxValue)
            << c.rate << " " << c.freight;
        // The tax part goes back as the total's last part.
        EXPECT_EQ(total->GetChild(total->GetChildCount() - 1)->name == "tax_amount", c.taxChild);
        form.DestroyWindow();
    }
}

TEST_F(OrderFormTest, RebateCountsOnceAndOnlyWhereTheSettlementOrTheOptionSaysSo)
{
    // rebateIsPart puts rebate among the total's own parts, which is a separate way for the 5.00
    // to reach the total, beside the settlement type and add_rebate.
    struct Case {
        bool notAddOption;
        const char* settlement;
        const char* addRebate;
        bool rebateIsPart;
        const char* total;
    };
    // Freight is 100 and the rebate 5. prepay_collect adds the rebate by itself unless the option
    // forbids it, prepay doesn't, and add_rebate set to 1 adds it even with the option on. In the
    // last row a rebate counted twice would give 110 instead of 105.
    const Case cases[] = {
        {false, "prepay_collect", "0", false, "105"},
        {false, "prepay", "0", false, "100"},
        {false, "prepay", "1", false, "105"},
        {true, "prepay_collect", "0", false, "100"},
        {true, "prepay_collect", "1", false, "105"},
        {false, "collect", "1", true, "105"}, // counted through the parts, not twice
    };
    for (const Case& c : cases) {
        // The environment outlives the row's form, so the option is written for every row, also
        // when it is false; otherwise the last row would inherit true.
        options.orderOptions.collectNotAddRebate = c.notAddOption;
        COrderFormDlg form;
        CControlItem* total = form.Field("total_fee");
        total->AddItem("freight", nullptr, "", "string", nullptr, 0);
        if (c.rebateIsPart)
            total->AddItem("rebate", nullptr, "", "string", nullptr, 0);
        form.Field("freight", "100");
        form.Field("rebate", "5.00");
        form.Field("settlement_type", c.settlement);
        form.Field("add_rebate", c.addRebate);
        ASSERT_TRUE(form.Create(kTestTemplate));
        // "add_rebate" is read as a top-level item's text.
        auto* flag = new CControlItem;
        flag->name = "add_rebate";
        flag->value = c.addRebate;
        form.AddItem(flag);
        form.CalcTax("total_fee");
        EXPECT_STREQ(total->GetValue(), c.total) << c.settlement << " option " << c.notAddOption;
        form.DestroyWindow();
    }
}

// Checks that the mark follows the amount and not the wording, first with a total that equals the
// stored one, then with one that differs.
TEST_F(OrderFormTest, ATotalEqualToTheStoredOneLeavesTheModifiedMarkAlone)
{
    CControlItem* total = dlg.Field("total_fee");
    total->AddItem("freight", nullptr, "", "string", nullptr, 0);
    Build({{"freight", "100"}});
    dlg.m_editModify = 1; // a form only viewed counts no changes
    // The stored text has two decimals, while the form writes totals without trailing zeros.
    // Comparing the texts would mark the field as changed; comparing the amounts, 100 and 100,
    // leaves the mark at 0.
    dlg.m_record.SetValue("total_fee", "100.00");
    dlg.CalcTax("total_fee");
    EXPECT_EQ(total->modified, 0);
    Type("freight", "120");
    dlg.CalcTax("total_fee");
    EXPECT_STREQ(total->GetValue(), "120");
    EXPECT_EQ(total->modified, 1);
}

// Unlike CalcTax, which takes 6.5 percent as it is, this calculation drops the fraction of the
// rate and brings the tax itself to cents.
TEST_F(OrderFormTest, ReceivableTaxUsesAWholeRateAndRoundsCentsHalfAwayFromZero)
{
    struct Case {
        const char* rate;
        const char* freight;
        bool taxChild;
        const char *total, *taxValue, *taxes;
    };
    // A rate of 6.5 counts as 6, so 100 gives a tax of 6 and 106 with tax. A rate of 0.9 counts as
    // 0: the tax is 0 and r_tax_value keeps its text. For 0.05 at 13 percent the tax 0.0065
    // becomes 0.01 and the sum 0.0565 becomes 0.06, with the negative row mirroring both.
    const Case cases[] = {
        {"6.5", "100.00", false, "100", "106", "6"},
        {"6", "100.00", true, "106", "106", "6"},
        {"6", "-100.00", false, "-100", "-106", "-6"},
        {"13", "0.05", false, "0.05", "0.06", "0.01"},     // 0.0565 rounds up
        {"13", "-0.05", false, "-0.05", "-0.06", "-0.01"}, // and down below zero
        {"0.9", "100", false, "100", "keep", "0"},
    };
    for (const Case& c : cases) {
        COrderFormDlg form;
        // The receivable fields live in a table of their own inside the record form. CalcRTax is
        // handed the total item alone and has to reach the rate and the tax fields from there.
        CControlItem* group = form.Field("RZ_T_ORDER_EXPENSE", "", "table");
        group->db_type = "table";
        auto add = [&](const char* name, const char* value) {
            CControlItem* item = group->AddItem(name, nullptr, value, "string", "edit", 0);
            const int y = 4 + 24 * group->GetChildCount();
            item->value_rc.SetRect(10, y, 120, y + 22);
            return item;
        };
        CControlItem* total = add("r_total_fee", "");
        total->AddItem("r_freight", nullptr, "", "string", nullptr, 0);
        // A part for which the group has no field. It must count as nothing: the total of the
        // first row stays 100.
        total->AddItem("r_missing", nullptr, "", "string", nullptr, 0);
        // This part's name has no r_ prefix, although the field that receives the tax is
        // r_tax_amount. Adding the prefix here would test a different part name.
        if (c.taxChild)
            total->AddItem("tax_amount", nullptr, "", "string", nullptr, 0);
        add("r_freight", c.freight);
        add("r_tax_rate", c.rate);
        add("r_tax_value", "keep");
        add("r_taxes", "");
        add("r_tax_amount", "");
        ASSERT_TRUE(form.Create(kTestTemplate));
        form.CalcRTax(total);
        EXPECT_STREQ(total->GetValue(), c.total) << c.rate << " " << c.freight;
        EXPECT_STREQ(group->FindItemSz("r_tax_value")->GetValue(), c.taxValue) << c.rate << " " << c.freight;
        EXPECT_STREQ(group->FindItemSz("r_taxes")->GetValue(), c.taxes) << c.rate << " " << c.freight;
        EXPECT_STREQ(group->FindItemSz("r_tax_amount")->GetValue(), c.taxes);
        form.DestroyWindow();
    }
}

// Checks that an overflow is noticed before the first write: the empty total and the old tax of 1
// must both survive.
TEST_F(OrderFormTest, ATaxPastSixtyFourBitsIsReportedAndChangesNothing)
{
    CControlItem* total = dlg.Field("total_fee");
    total->AddItem("freight", nullptr, "", "string", nullptr, 0);
    total->AddItem("pickup_fee", nullptr, "", "string", nullptr, 0);
    // Counted in cents the freight is 9 x 10^18, which still fits below the signed 64-bit limit of
    // about 9.22 x 10^18. Six percent on top makes 9.54 x 10^18, which doesn't, so the parts can
    // be read but the taxed sum can't be held.
    Build({{"freight", "90000000000000000"}, {"pickup_fee", "1"}, {"tax_rate", "6"}, {"taxes", "1"}});
    std::string warning;
    ExpectOrderWarning(warning);
    dlg.CalcTax("total_fee");
    EXPECT_EQ(warning, kOrderOverflow);
    EXPECT_STREQ(total->GetValue(), "");
    EXPECT_STREQ(Value("taxes"), "1");
}

// ---- payment split while typing ----

struct TypingCase {
    const char* name;
    const char* settlement;
    // What the form holds before the edit. Parts not listed start empty, and a value given here
    // for the typed part is replaced by typedValue.
    std::vector<std::pair<const char*, const char*>> fields;
    const char* typed;
    const char* typedValue;
    // Fields to check after the edit; a part left out of this list isn't checked at all.
    std::vector<std::pair<const char*, const char*>> expected;
};

TEST_F(OrderFormTest, OnePartTypedTheOtherPartOfTheSettlementTakesTheRest)
{
    // The total is 100 throughout. In the first row collect gets 100 - 30 - 10 = 60. With prepay
    // 80 and a card of 30 there is nothing left for collect, so collect is emptied and prepay
    // drops to 70. Without cards an overpaid prepay of 130 does leave collect at -30. In multi_pay
    // monthly takes the rest, 100 - 20 - 30 - 15 = 35, but when monthly itself is typed, collect
    // takes it: 100 - 20 - 10 = 70.
    const TypingCase cases[] = {
        {"pair, first typed", "prepay_collect", {{"card", "10"}}, "prepay", "30", {{"collect", "60"}}},
        {"pair, second typed", "prepay_collect", {{"card", "10"}}, "collect", "70", {{"prepay", "20"}}},
        {"pair, cards exceed the rest",
         "prepay_collect",
         {{"prepay", "80"}},
         "card",
         "30",
         {{"prepay", "70"}, {"collect", ""}}},
        {"kept owed", "prepay_owed", {{"owed", "20"}}, "card", "10", {{"prepay", "70"}, {"owed", "20"}}},
        {"single part always the rest", "prepay", {{"oil_card", "15"}}, "prepay", "40", {{"prepay", "85"}}},
        {"single part after a card", "prepay", {{"oil_card", "15"}}, "oil_card", "5", {{"prepay", "95"}}},
        {"card pair", "prepay_card", {{"oil_card", "5"}}, "prepay", "60", {{"card", "35"}}},
        {"negative rest stays negative", "prepay_collect", {}, "prepay", "130", {{"collect", "-30"}}},
        {"multi: monthly absorbs",
         "multi_pay",
         {{"prepay", "20"}, {"collect", "30"}, {"monthly", "10"}},
         "receipt_pay",
         "15",
         {{"monthly", "35"}}},
        {"multi: typed monthly, collect absorbs",
         "multi_pay",
         {{"prepay", "20"}, {"collect", "30"}},
         "monthly",
         "10",
         {{"collect", "70"}, {"monthly", "10"}}},
        {"unknown type", "weekly", {{"collect", "3"}}, "prepay", "30", {{"collect", "3"}}},
    };
    for (const TypingCase& c : cases) {
        COrderFormDlg form;
        form.Field("total_fee", "100");
        for (const char* part : {"prepay", "collect", "receipt_pay", "monthly", "owed", "card", "oil_card"}) {
            // Looks the part up in the row's list. The whole set of parts is built in every case,
            // so a split that writes to the wrong part has a real field to write to.
            const char* value = "";
            for (const auto& [name, given] : c.fields) {
                if (std::string(name) == part)
                    value = given;
            }
            form.Field(part, value);
        }
        ASSERT_TRUE(form.Create(kTestTemplate));
        CControlItem* typed = form.FindItemIn(form.m_tableName, c.typed);
        // The new text has to be in the field before the handler runs, because the handler gets
        // the item and not the typed text. The total is passed separately, as text.
        typed->SetValue(c.typedValue);
        form.OnPaymentChanged(c.settlement, typed, "100");
        for (const auto& [name, value] : c.expected)
            EXPECT_STREQ(form.GetItemValue(form.m_tableName, name), value) << c.name << ": " << name;
        form.DestroyWindow();
    }
}

TEST_F(OrderFormTest, ThePartBeingTypedInIsNeverOverwrittenExceptInTheReceivableSet)
{
    Build({{"total_fee", "100"}, {"prepay", "30"}, {"collect", "5"}});
    // The focus stands for the user typing in collect. The split would give it 100 - 30 = 70, but
    // a field with the focus keeps its 5 and its modified mark stays 0.
    Item("collect")->window->SetFocus();
    dlg.OnPaymentChanged("prepay_collect", Item("prepay"), "100");
    EXPECT_STREQ(Value("collect"), "5");
    EXPECT_EQ(Item("collect")->modified, 0);
    // With the focus back on prepay, the same call may write collect, which now gets the 70 and
    // the mark.
    Item("prepay")->window->SetFocus();
    dlg.OnPaymentChanged("prepay_collect", Item("prepay"), "100");
    EXPECT_STREQ(Value("collect"), "70");
    EXPECT_EQ(Item("collect")->modified, 1);
}

TEST_F(OrderFormTest, ANewTotalIsSpreadBySettlementTypeAndASinglePartFollowsIt)
{
    Build({{"total_fee", "100"},
           {"prepay", "7"},
           {"collect", "1"},
           {"monthly", "2"},
           {"card", "10"},
           {"oil_card", "5"}});
    Type("total_fee", "200");
    // Passing the total itself as the changed item makes the form spread it anew: collect gets 200
    // - 10 - 5 = 185, while the old amounts in prepay and monthly are dropped and not subtracted.
    dlg.OnPaymentChanged("collect", Item("total_fee"), "200");
    EXPECT_STREQ(Value("collect"), "185");
    EXPECT_STREQ(Value("prepay"), ""); // a zero fee shows empty
    EXPECT_STREQ(Value("monthly"), "");
    EXPECT_TRUE(IsLocked(Item("prepay")));
}

TEST_F(OrderFormTest, TheReceivableSetSplitsInsideItsTableAndKnowsNoCollectOwed)
{
    // The r_ fields must sit inside this table, since the receivable calls get the group as their
    // first argument and the checks read the parts from it.
    CControlItem* group = dlg.Field("RZ_T_ORDER_EXPENSE", "", "table");
    group->db_type = "table";
    int y = 10;
    for (const char* name :
         {"r_total_fee", "r_prepay", "r_collect", "r_owed", "r_card", "r_oil_card", "r_monthly"}) {
        CControlItem* item = group->AddItem(name, nullptr, "", "string", "edit", 0);
        item->value_rc.SetRect(10, y, 120, y + 22);
        y += 24;
    }
    ASSERT_TRUE(dlg.Create(kTestTemplate));
    group->FindItemSz("r_prepay")->SetValue("30");
    group->FindItemSz("r_prepay")->window->SetFocus();
    group->FindItemSz("r_collect")->window->SetFocus(); // the receivable set ignores the focus
    dlg.OnRPaymentChanged(group, "prepay_collect", group->FindItemSz("r_prepay"), "100");
    EXPECT_STREQ(group->FindItemSz("r_collect")->GetValue(), "70");
    // For the main set a typed owed would move the rest to the other part of the pair. Here
    // collect_owed is an unknown code while typing, so r_collect must keep its 70.
    group->FindItemSz("r_owed")->SetValue("20");
    dlg.OnRPaymentChanged(group, "collect_owed", group->FindItemSz("r_owed"), "100");
    EXPECT_STREQ(group->FindItemSz("r_collect")->GetValue(), "70");
    // Applying the same unknown code puts the whole 100 into r_monthly and empties r_owed. The
    // amounts standing in r_prepay and r_collect aren't subtracted from it.
    dlg.ApplyRSettlementType(group, "collect_owed", "100");
    EXPECT_STREQ(group->FindItemSz("r_monthly")->GetValue(), "100");
    EXPECT_STREQ(group->FindItemSz("r_owed")->GetValue(), "");
}

// ---- payment split by settlement type ----

TEST_F(OrderFormTest, EachSettlementTypeSpreadsTheTotalByItsRule)
{
    // A row gives the settlement code, the amounts on the form before it is applied, and the
    // fields to check afterwards. The total is 100 in all rows.
    struct Case {
        const char* code;
        std::vector<std::pair<const char*, const char*>> fields;
        std::vector<std::pair<const char*, const char*>> expected; // value, "!" prefix: read-only
    };
    // prepay gets 100 - 10 - 5 = 85. For card the old 5 is replaced, not subtracted, so it becomes
    // 100 - 10 = 90. multi_pay replaces the old 7 in monthly with 100 - 20 - 30 = 50. The codes
    // oil_card and weekly both put 100 - 5 = 95 into monthly and lock card with its 5 still shown.
    const Case cases[] = {
        {"prepay", {{"oil_card", "10"}, {"card", "5"}}, {{"prepay", "!85"}, {"collect", "!"}, {"card", "5"}}},
        {"card", {{"oil_card", "10"}, {"card", "5"}, {"prepay", "9"}}, {{"card", "!90"}, {"prepay", "!"}}},
        {"prepay_receipt", {{"prepay", "130"}}, {{"prepay", "130"}, {"receipt_pay", "-30"}}},
        {"prepay_collect", {{"prepay", "20"}}, {{"prepay", "20"}, {"collect", "80"}, {"monthly", "!"}}},
        {"multi_pay",
         {{"prepay", "20"}, {"collect", "30"}, {"monthly", "7"}},
         {{"monthly", "50"}, {"owed", ""}}},
        {"oil_card", {{"oil_card", "10"}, {"card", "5"}}, {{"monthly", "!95"}, {"card", "!5"}}},
        {"weekly", {{"card", "5"}}, {{"monthly", "!95"}, {"card", "!5"}}},
        {"collect_card", {{"card", "5"}}, {{"collect", "95"}, {"card", "5"}, {"prepay", "!"}}},
    };
    for (const Case& c : cases) {
        COrderFormDlg form;
        for (const char* part :
             {"prepay", "collect", "receipt_pay", "monthly", "owed", "goods_payment", "card", "oil_card"}) {
            const char* value = "";
            for (const auto& [name, given] : c.fields) {
                if (std::string(name) == part)
                    value = given;
            }
            form.Field(part, value);
        }
        ASSERT_TRUE(form.Create(kTestTemplate));
        // Every field starts out writable here, which lets the table also prove that a field was
        // left open, not just that one was locked.
        EnableFields(form);
        form.ApplySettlementType(c.code, "100");
        for (const auto& [name, shown] : c.expected) {
            // The mark is cut off before the value is compared. A lone "!" therefore means a field
            // that is both empty and locked.
            const bool locked = shown[0] == '!';
            CControlItem* item = form.FindItemIn(form.m_tableName, name);
            EXPECT_STREQ(item->GetValue(), locked ? shown + 1 : shown) << c.code << ": " << name;
            EXPECT_EQ(IsLocked(item), locked) << c.code << ": " << name;
        }
        form.DestroyWindow();
    }
}

TEST_F(OrderFormTest, PaymentFieldsAreMarkedModifiedOnlyWhenTheyDifferFromTheLoadedRecord)
{
    Build({{"prepay", "100"}, {"collect", "4"}});
    dlg.m_record.SetValue("prepay", "100.00");
    dlg.m_record.SetValue("collect", "4");
    // prepay receives 100 where the record holds 100.00, the same amount, so it stays unmarked.
    // collect is emptied although the record says 4, and that is a real change.
    dlg.ApplySettlementType("prepay", "100");
    EXPECT_EQ(Item("prepay")->modified, 0);
    EXPECT_EQ(Item("collect")->modified, 1);
}

TEST_F(OrderFormTest, PaymentHelpersFindLivePaidAndLockedParts)
{
    Build(
        {{"prepay", "0.00"}, {"collect", "12"}, {"monthly", "3"}, {"number_of_receipt", "1"}, {"card", "1"}});
    // prepay holds 0.00, which counts as unpaid in spite of its text, so the search goes on to
    // collect and stops there, before monthly.
    EXPECT_EQ(dlg.FindFirstPaidItem(), Item("collect"));
    EXPECT_EQ(dlg.FindLiveItem(dlg.m_tableName, "monthly"), Item("monthly"));
    EXPECT_EQ(dlg.FindLiveItem("", "monthly"), nullptr);
    // The lock covers the receipt count as well as the payment parts, but leaves card open for
    // editing.
    dlg.DisablePaymentItems();
    EXPECT_TRUE(IsLocked(Item("collect")));
    EXPECT_TRUE(IsLocked(Item("number_of_receipt")));
    EXPECT_FALSE(IsLocked(Item("card")));
}

TEST_F(OrderFormTest, ASplitPastSixtyFourBitsIsReportedAndWritesNothing)
{
    // In cents each number is 9 x 10^18 in size and fits into 64 bits. Taking the negative prepay
    // from the total adds the two to 1.8 x 10^19, which doesn't fit.
    Build({{"prepay", "-90000000000000000"}, {"collect", "3"}});
    std::string warning;
    ExpectOrderWarning(warning);
    dlg.ApplySettlementType("prepay_collect", "90000000000000000");
    EXPECT_EQ(warning, kOrderOverflow);
    EXPECT_STREQ(Value("collect"), "3");
}

// ---- goods splitting and text parts ----

TEST_F(OrderFormTest, SplitQuantitiesFollowTheEnteredOneInProportion)
{
    // kind names the field that the user entered; the other two are worked out from the source
    // record. The "x" texts tell a field that was written from one that was left alone.
    struct Case {
        const char* kind;
        const char *piece, *weight, *volume; // the split fields as typed
        const char* sourcePiece;
        const char *expectPiece, *expectWeight, *expectVolume;
    };
    // Three of 10 pieces take 200 x 3 / 10 = 60 of the weight and 1.5 x 3 / 10 = 0.45 of the
    // volume. Seven of 20 in weight take 0.525 of the volume and 3 x 7 / 20 = 1.05 pieces, shown
    // as 1; ten of 20 give 1.5 pieces, rounded to 2. A zero quantity empties the other fields,
    // while a source of 0 pieces or an unknown kind leaves them untouched.
    const Case cases[] = {
        {"piece", "3", "x", "x", "10", "3", "60", "0.45"}, {"piece", "0", "x", "x", "10", "0", "", ""},
        {"weight", "x", "7", "x", "3", "1", "7", "0.525"}, {"weight", "x", "10", "x", "3", "2", "10", "0.75"},
        {"piece", "3", "x", "x", "0", "3", "x", "x"}, // nothing to split
        {"count", "3", "x", "x", "10", "3", "x", "x"},
    };
    for (const Case& c : cases) {
        COrderFormDlg form;
        form.Field("SPLIT_TYPE", c.kind);
        form.Field("SPLIT_PIECE", c.piece);
        form.Field("SPLIT_WEIGHT", c.weight);
        form.Field("SPLIT_VOLUME", c.volume);
        ASSERT_TRUE(form.Create(kTestTemplate));
        CRZTable source;
        source.SetValue("piece", c.sourcePiece);
        source.SetValue("weight", std::string(c.kind) == "weight" ? "20" : "200");
        source.SetValue("volume", "1.5");
        form.UpdateSplitQuantities(&source);
        EXPECT_STREQ(form.GetItemValue(form.m_tableName, "SPLIT_PIECE"), c.expectPiece) << c.kind << c.piece;
        EXPECT_STREQ(form.GetItemValue(form.m_tableName, "SPLIT_WEIGHT"), c.expectWeight)
            << c.kind << c.weight;
        EXPECT_STREQ(form.GetItemValue(form.m_tableName, "SPLIT_VOLUME"), c.expectVolume) << c.kind;
        form.DestroyWindow();
    }
}

TEST(TextPartsTest, GbkTextIsTakenApartAtTheSeparatorOnly)
{
    struct Case {
        const char* text;
        char separator;
        std::vector<std::string> parts;
    };
    // There is one part more than there are separators, so "2025-08-" ends with an empty part and
    // an empty text still yields one.
    const Case cases[] = {
        {"2025-08-17", '-', {"2025", "08", "17"}},
        {"2025-08-", '-', {"2025", "08", ""}},
        {"", '-', {""}},
        {"--", '-', {"", "", ""}},
        // "提" ends in 0x5C and "货" in 0x61: trail bytes are no separators.
        {"提\\货|a", '\\', {"提", "货|a"}},
        {"提货a单", 'a', {"提货", "单"}},
        {"货", 'a', {"货"}},
    };
    for (const Case& c : cases) {
        // The vector starts with a leftover entry, so the size check fails if the split appends to
        // old contents instead of replacing them.
        std::vector<CString> parts{"stale"};
        const int last = SplitTextByChar(c.text, c.separator, parts);
        ASSERT_EQ(parts.size(), c.parts.size()) << c.text;
        // The return value is the index of the last part and not the count: three parts return 2,
        // an empty text returns 0.
        EXPECT_EQ(last, static_cast<int>(c.parts.size()) - 1);
        for (size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(parts[i].str(), c.parts[i]) << c.text << " part " << i;
    }
}

// ---- scaffolding ----

TEST_F(OrderFormTest, NavigationButtonsSitInTheCaptionBandAndAreMadeOnce)
{
    // Both measures are set before the call because the button positions come from them: the width
    // fixes the horizontal place, the caption height the vertical one.
    dlg.m_requestedWidth = 1000;
    dlg.m_captionHeight = 32;
    ASSERT_TRUE(dlg.Create(kTestTemplate));
    dlg.AddRecordNavButtons();
    dlg.AddRecordNavButtons();
    CControlItem* previous = dlg.FindItemById(kCmdPreviousRecord);
    CControlItem* next = dlg.FindItemById(kCmdNextRecord);
    ASSERT_NE(previous, nullptr);
    ASSERT_NE(next, nullptr);
    // The negative coordinates place the buttons above the client area. With a caption of 32 they
    // start 4 below its top, at -28, and end 4 above its bottom, at -4. The first button begins
    // 250 from the right edge, 1000 - 250 = 750, and the second 44 further on.
    EXPECT_EQ(previous->name_rc, CRect(750, -28, 774, -4));
    EXPECT_EQ(next->name_rc, CRect(794, -28, 818, -4));
    EXPECT_EQ(previous->image_ids[0], 451);
    EXPECT_EQ(next->image_ids[1], 452);
    EXPECT_NE(previous->fmt2 & 0x2, 0u);
    // Counts the items with this id, since a lookup by id would find the first one and hide a
    // duplicate left by the second call.
    int buttons = 0;
    for (CControlItem* item : dlg.GetItems())
        buttons += item->id == kCmdPreviousRecord ? 1 : 0;
    EXPECT_EQ(buttons, 1);
}

TEST_F(OrderFormTest, TotalsBarPlacesItsItemsFromTheRightAndAddsNothingTwice)
{
    struct Case {
        BOOL totals, gross, quantity;
        std::vector<std::string> names;
    };
    // When totals is off, the plain names are used and the gross and quantity requests are
    // ignored: the second row asks for both and gets three items.
    const Case cases[] = {
        {TRUE, TRUE, TRUE, {"total_piece", "total_weight", "total_gross", "total_volume", "total_quantity"}},
        {FALSE, TRUE, TRUE, {"piece", "weight", "volume"}},
        {TRUE, FALSE, TRUE, {"total_piece", "total_weight", "total_volume", "total_quantity"}},
    };
    for (const Case& c : cases) {
        COrderFormDlg form;
        form.m_requestedWidth = 1200;
        form.m_buttonMargin[0] = 10;
        form.AddTotalsBar(500, 24, c.totals, c.gross, c.quantity);
        // The repeated call must find the items by name and add none, so the child count still
        // equals the number of names.
        form.AddTotalsBar(500, 24, c.totals, c.gross, c.quantity);
        ASSERT_EQ(form.form->GetChildCount(), static_cast<int>(c.names.size()));
        const int n = static_cast<int>(c.names.size());
        for (int i = 0; i < n; ++i) {
            const CControlItem* item = form.form->GetChild(i);
            EXPECT_EQ(item->name.str(), c.names[static_cast<size_t>(i)]);
            // Five items of 130 with a margin of 10 and a gap of 8 start at 1200 - 10 - 650 - 8 =
            // 532. The last one ends at 532 + 650 = 1182, so the bar stays aligned to the right
            // however many items it has.
            EXPECT_EQ(item->name_rc.left, 1200 - 10 - n * 130 - 8 + 130 * i);
            EXPECT_EQ(item->value_rc.right, item->name_rc.left + 130);
            EXPECT_EQ(item->fmt & 0x1200, 0x1200u);
        }
        EXPECT_EQ(form.form->GetChild(n - 1)->value_rc.right, 1200 - 10 - 8);
    }
}

TEST_F(OrderFormTest, UnitChoicesTakeTheSessionDefaultsAndReshapeAnExistingItem)
{
    options.orderOptions.unitOfWeight = "kg";
    options.orderOptions.unitOfVolume = "l";
    CControlItem* existing = dlg.Field("unit_of_weight", "t", "edit");
    // Gives the existing item a wrong value type besides its wrong kind and unit, so the checks
    // below show that all three are corrected on the same object.
    existing->db_type = "int";
    dlg.AddUnitCombos(20, 300, 24);
    dlg.AddUnitCombos(20, 300, 24);
    ASSERT_EQ(dlg.form->GetChildCount(), 2);
    EXPECT_EQ(dlg.form->GetChild(0), existing);
    EXPECT_STREQ(existing->db_type.GetString(), "string");
    EXPECT_STREQ(existing->type.GetString(), "combo");
    EXPECT_STREQ(existing->value, "kg");
    EXPECT_STREQ(existing->table_type_item_value, "weight");
    // The caption takes 60 from x = 20 and the value the next 70, so the weight ends at 150,
    // exactly where the caption of the volume begins.
    EXPECT_EQ(existing->value_rc, CRect(80, 300, 150, 324));
    const CControlItem* volume = dlg.form->GetChild(1);
    EXPECT_STREQ(volume->value, "l");
    EXPECT_EQ(volume->name_rc, CRect(150, 300, 210, 324));
    EXPECT_NE(volume->namealign & 0x100000, 0u);
    EXPECT_EQ(volume->fmt & 0x2001282, 0x2001282u);

    // With fixed units a further call turns the existing combo item into an edit. The pointer
    // taken earlier still serves because the item is reshaped in place and not replaced.
    options.orderOptions.unitFixed = true;
    dlg.AddUnitCombos(20, 300, 24);
    EXPECT_STREQ(volume->type.GetString(), "edit");
}

TEST_F(OrderFormTest, OperatorColumnsAndGoodsRowsNeedTheirContainerAndWindow)
{
    dlg.Field("op", "7");
    // Called twice: op is already there, so op_name is the one item added, and the second call
    // adds nothing.
    dlg.AddOperatorColumns();
    dlg.AddOperatorColumns();
    ASSERT_EQ(dlg.form->GetChildCount(), 2);
    EXPECT_STREQ(dlg.form->GetChild(1)->name, "op_name");
    EXPECT_STREQ(dlg.form->GetChild(1)->displayname, "制单人");

    auto* list = new CControlItem;
    list->name = "goods";
    list->type = "list";
    list->value_rc.SetRect(0, 200, 400, 300);
    list->AddColumn("goods_name", "货名", "string", 100, 20)->default_value = "box";
    dlg.AddItem(list);
    dlg.AddGoodsRow(list); // no window yet: nothing
    ASSERT_TRUE(dlg.Create(kTestTemplate));
    // The rows need a container for their records as well as the list's window, so it is made
    // before the first row that is meant to succeed.
    dlg.GetOrAddTableContainer(*list);
    dlg.AddGoodsRow(list);
    dlg.AddGoodsRow(list);
    auto* grid = static_cast<CMyListCtrl*>(list->window);
    ASSERT_EQ(grid->GetItemCount(), 2);
    // The newest row becomes the selected one. GetRowId turns the position 1 into the id that the
    // grid uses for its selection.
    EXPECT_EQ(grid->GetSelectedItem(), grid->GetRowId(1));
    EXPECT_EQ(dlg.FindTableContainer("goods")->Records().size(), 2u);
}

// The look-up timer ticks only while a look-up is due: a second after it became due online, the
// base's pause offline, and not at all before or after.
TEST_F(OrderFormTest, TheLookupTimerWaitsASecondOnlineAndTheBasePeriodOfflineOnlyWhileALookupIsDue)
{
    // Both counts are running totals since the recorder was attached, not ticks per interval.
    // Offline the single tick comes within the first 300 ms, so the total is still 1 after 1000.
    struct Case {
        bool offline;
        int ticksAfter300, ticksAfter1000;
    };
    for (const Case c : {Case{false, 0, 1}, Case{true, 1, 1}}) {
        // The manual clock is switched on before the form exists, so the form's timers run on it
        // from the start and the test doesn't depend on real time.
        UseManualClock(true);
        options.offline = c.offline;
        COrderFormDlg form;
        ASSERT_TRUE(form.Create(kTestTemplate));
        MessageRecorder recorder(form.m_hWnd);
        const auto lookupTicks = [&] {
            int ticks = 0;
            // Other timers of the form may tick during the same spans, so the messages are
            // filtered by the look-up timer's id, 10.
            for (const MSG& msg : recorder.Messages(WM_TIMER))
                ticks += msg.wParam == 10 ? 1 : 0;
            return ticks;
        };
        AdvanceClock(1000);
        ProcessEvents();
        EXPECT_EQ(lookupTicks(), 0) << "offline " << c.offline; // nothing due
        form.m_infoLookupDue = 1;
        // Arming comes after the due mark is set. The clock then moves 300 and another 700, which
        // separates the offline pause from the full second used online.
        form.ArmLookupTimer();
        AdvanceClock(300);
        ProcessEvents();
        EXPECT_EQ(lookupTicks(), c.ticksAfter300) << "offline " << c.offline;
        AdvanceClock(700);
        ProcessEvents();
        EXPECT_EQ(lookupTicks(), c.ticksAfter1000) << "offline " << c.offline;
        AdvanceClock(3000);
        ProcessEvents();
        EXPECT_EQ(lookupTicks(), c.ticksAfter1000) << "offline " << c.offline; // done: no more ticks
        form.DestroyWindow();
        UseManualClock(false);
    }
}

TEST_F(OrderFormTest, ADepartmentSwitchIsAskedOnlyForAnotherRealDepartment)
{
    options.departmentId = "12";
    CControlItem* combo = dlg.Field("department_id");
    Build({});
    // An empty text, blanks, 0, the current department 12 and letters are all refused. The query
    // counter is never reset, so it must stay at 0 through the loop and reach exactly 1 with
    // department 9.
    for (const char* picked : {"", "    ", "0", "12", "abc"}) {
        combo->SetValue(picked);
        dlg.SwitchDepartment(combo);
        EXPECT_EQ(options.queries.load(), 0) << "'" << picked << "'";
    }
    combo->SetValue("9");
    dlg.SwitchDepartment(combo);
    EXPECT_EQ(options.queries.load(), 1);
    EXPECT_EQ(options.lastApi, "/api/switchDepartment");
}

// ---- crew, vehicle and oil-card filling ----

class CrewFillTest : public OrderFormTest
{
  protected:
    // The form's crew and vehicle blocks; the named combos get windows of the program's combo.
    static void BuildCrewForm(COrderFormDlg& form,
                              std::initializer_list<std::pair<const char*, const char*>> values)
    {
        // These four start without a choice. Values passed in for them aren't used, because the
        // list is read for the plain fields below; a test chooses an entry with Pick.
        for (const char* combo : {"driver_name", "vehicle_number", "co_pilot_name", "vehicle_type"})
            form.Field(combo, "", "combo");
        for (const char* name :
             {"driver_idnumber", "driver_phone", "driver_mobile", "driver_address", "driving_license",
              "dr_bank", "bk_name", "trailer_number", "co_pilot_phone", "rear_number", "carrier_name",
              "carrier_phone", "max_weight", "max_volume", "oil_company", "oil_card"}) {
            const char* value = "";
            for (const auto& [field, given] : values) {
                if (std::string(field) == name)
                    value = given;
            }
            form.Field(name, value);
        }
        ASSERT_TRUE(form.Create(kTestTemplate));
        EnableFields(form);
    }
    // Chooses an entry carrying the record, without the combo telling the form.
    static CControlItem* Pick(COrderFormDlg& form, const char* comboName, const char* text, CRZTable* record)
    {
        // Works on a created form whose field was built as a combo, as the cast relies on that.
        // The entry stores the bare record pointer, so the record must live for as long as the
        // form may read the choice. Every call adds a new entry, even for a record used before.
        CControlItem* combo = form.FindItemIn(form.m_tableName, comboName);
        auto* box = static_cast<CMyComboBox*>(combo->window);
        const int index = box->AddItem(text, text, nullptr, FALSE);
        (void)box->SetItemData(index, record);
        (void)box->SetCurSel(index, FALSE);
        return combo;
    }
    static CControlItem* ClearPick(COrderFormDlg& form, const char* comboName)
    {
        // A selection of -1 means that nothing is chosen, so the handler called next finds no
        // record behind the combo. The entries themselves stay in the list.
        CControlItem* combo = form.FindItemIn(form.m_tableName, comboName);
        (void)static_cast<CMyComboBox*>(combo->window)->SetCurSel(-1, FALSE);
        return combo;
    }
    static CString Shown(COrderFormDlg& form, const char* name)
    {
        return form.GetItemValue(form.m_tableName, name);
    }
    static void Fill(CRZTable& record, std::initializer_list<std::pair<const char*, const char*>> fields)
    {
        for (const auto& [name, value] : fields)
            record.SetValue(name, value);
    }
};

TEST_F(CrewFillTest, ADriverPickFillsTheDriverBlockByItsFallBacksAndRules)
{
    // newRecord decides what happens to filled fields the driver's record doesn't have, and
    // keepFilled is passed to the handler to protect what is already on the form.
    struct Case {
        const char* name;
        bool newRecord;
        bool keepFilled;
        std::vector<std::pair<const char*, const char*>> record;
        std::vector<std::pair<const char*, const char*>> expected;
    };
    // The phone and the mobile number stand in for each other: a record with just a mobile fills
    // both fields, and one with just the phone 021-1 fills driver_mobile with it. With keepFilled
    // the typed 0571-9 survives, yet the licence C1 still becomes A1. A missing trailer keeps T-1
    // on a stored record and empties it on a new one.
    const Case cases[] = {
        {"only a mobile number",
         false,
         false,
         {{"mobile", "13900000001"}},
         {{"driver_phone", "13900000001"}, {"driver_mobile", "13900000001"}, {"driver_idnumber", ""}}},
        {"a stored record keeps what the driver lacks",
         false,
         false,
         {{"idnumber", "330102"}, {"driving_license", "B2"}},
         {{"trailer_number", "T-1"}, {"bk_name", "bank"}, {"driver_idnumber", "330102"}}},
        {"a new record takes the driver's empties",
         true,
         false,
         {{"idnumber", "1"}},
         {{"trailer_number", ""}, {"bk_name", ""}}},
        {"keep-filled keeps a typed phone, not the licence",
         false,
         true,
         {{"phone", "021-1"}, {"driving_license", "A1"}},
         {{"driver_phone", "0571-9"}, {"driving_license", "A1"}, {"driver_mobile", "021-1"}}},
        {"the carrier from the vehicle company",
         false,
         false,
         {{"vehicle_company", "Fleet Co"}, {"company_phone", "400-1"}},
         {{"carrier_name", "Fleet Co"}, {"carrier_phone", "400-1"}}},
    };
    for (const Case& c : cases) {
        COrderFormDlg form;
        // These fields start filled, so each row can tell a value that was kept from one that was
        // overwritten or emptied.
        BuildCrewForm(form, {{"trailer_number", "T-1"},
                             {"bk_name", "bank"},
                             {"driver_phone", "0571-9"},
                             {"driving_license", "C1"}});
        form.m_editNew = c.newRecord ? 1 : 0;
        CRZTable record;
        for (const auto& [name, value] : c.record)
            record.SetValue(name, value);
        form.OnDriverSelected(Pick(form, "driver_name", "Wang", &record), c.keepFilled);
        for (const auto& [name, value] : c.expected)
            EXPECT_STREQ(Shown(form, name), value) << c.name << ": " << name;
        form.DestroyWindow();
    }
}

TEST_F(CrewFillTest, ClearingTheDriverEmptiesItsOwnFieldsOnly)
{
    BuildCrewForm(dlg, {{"driver_idnumber", "1"},
                        {"driver_phone", "2"},
                        {"driving_license", "B2"},
                        {"dr_bank", "ICBC"},
                        {"bk_name", "bank"},
                        {"trailer_number", "T-1"},
                        {"vehicle_number", ""}});
    // Without a record the handler empties the identity, phone, licence and dr_bank fields.
    // bk_name and trailer_number must stay, although a driver pick on a new record can empty them.
    dlg.OnDriverSelected(ClearPick(dlg, "driver_name"), FALSE);
    for (const char* emptied : {"driver_idnumber", "driver_phone", "driving_license", "dr_bank"})
        EXPECT_STREQ(Value(emptied), "") << emptied;
    EXPECT_STREQ(Value("bk_name"), "bank");
    EXPECT_STREQ(Value("trailer_number"), "T-1");
}

TEST_F(CrewFillTest, TheLeadingPickFillsTheOtherBlocksButLeavesAChosenComboOfAStoredRecord)
{
    struct Case {
        const char* dispatchType;
        bool vehicleChosen;
        bool newRecord;
        const char* vehicleAfter;
        const char* coPilotPhone;
    };
    // A driver pick fills the vehicle when none is chosen and replaces a chosen one on a new
    // record, but leaves SH-B00001 on a stored one. With the dispatch type "vehicle" the vehicle
    // is still filled, while the phone 139 no longer reaches the co-pilot.
    const Case cases[] = {
        {"driver", false, false, "ZJ-A12345", "139"},
        {"driver", true, false, "SH-B00001", "139"},
        {"driver", true, true, "ZJ-A12345", "139"},
        {"vehicle", false, false, "ZJ-A12345", ""}, // the driver's own block; no crew led
    };
    for (const Case& c : cases) {
        COrderFormDlg form;
        options.orderOptions.dispatchType = c.dispatchType;
        BuildCrewForm(form, {});
        form.m_editNew = c.newRecord ? 1 : 0;
        CRZTable chosen;
        // The earlier choice has to be made before the driver is picked, since the handler decides
        // by whether the vehicle combo already has one.
        if (c.vehicleChosen)
            Pick(form, "vehicle_number", "SH-B00001", &chosen);
        CRZTable driver;
        Fill(driver, {{"vehicle_number", "ZJ-A12345"}, {"phone", "139"}});
        form.OnDriverSelected(Pick(form, "driver_name", "Wang", &driver), FALSE);
        EXPECT_STREQ(form.FindItemIn(form.m_tableName, "vehicle_number")->GetValue(), c.vehicleAfter)
            << c.dispatchType << c.vehicleChosen << c.newRecord;
        EXPECT_STREQ(Shown(form, "co_pilot_phone"), c.coPilotPhone) << c.dispatchType;
        form.DestroyWindow();
    }
}

TEST_F(CrewFillTest, AVehiclePickSetsTheCarrierAndTouchesThePhoneOnlyWhenTheRecordHasOne)
{
    BuildCrewForm(dlg, {{"carrier_phone", "old"}});
    options.orderOptions.dispatchType = "driver";
    CRZTable vehicle;
    // This record has no company_phone field at all, which differs from having an empty one: the
    // carrier's phone keeps its old text.
    Fill(vehicle, {{"vehicle_company", "Fleet Co"}, {"rear_number", "R9"}, {"max_weight", "30"}});
    dlg.OnVehicleSelected(Pick(dlg, "vehicle_number", "V1", &vehicle));
    EXPECT_STREQ(Value("carrier_name"), "Fleet Co");
    EXPECT_STREQ(Value("carrier_phone"), "old");
    EXPECT_STREQ(Value("rear_number"), "R9");
    EXPECT_STREQ(Value("max_weight"), "30");
    // Now the field exists and is empty, so the next pick does write it and the old phone
    // disappears.
    vehicle.SetValue("company_phone", "");
    dlg.OnVehicleSelected(Pick(dlg, "vehicle_number", "V2", &vehicle));
    EXPECT_STREQ(Value("carrier_phone"), "");
}

TEST_F(CrewFillTest, VehicleTypeAndOilCardFillTheirFields)
{
    BuildCrewForm(dlg, {{"max_weight", "9"}, {"max_volume", "9"}});
    dlg.m_editModify = 1; // a form only viewed counts no changes
    // No vehicle type means no limits: both 9s are emptied, and that counts as an edit, as the
    // mark on max_volume shows.
    dlg.OnVehicleTypeSelected(ClearPick(dlg, "vehicle_type"));
    EXPECT_STREQ(Value("max_weight"), "");
    EXPECT_EQ(Item("max_volume")->modified, 1);
    CRZTable type;
    Fill(type, {{"max_weight", "12"}, {"max_volume", "40"}});
    dlg.OnVehicleTypeSelected(Pick(dlg, "vehicle_type", "9.6m", &type));
    EXPECT_STREQ(Value("max_volume"), "40");

    CRZTable card;
    Fill(card, {{"company", "Sinopec"}, {"balance", "300.5"}});
    // The field oil_card receives the card's balance, 300.5, and not a card number. A null record,
    // as passed further down, empties it again.
    dlg.FillOilCardInfo(&card);
    EXPECT_STREQ(Value("oil_company"), "Sinopec");
    EXPECT_STREQ(Value("oil_card"), "300.5");
    dlg.FillOilCardInfo(nullptr);
    EXPECT_STREQ(Value("oil_card"), "");
}

// ---- batch posts over ticked rows ----

// The posted "items", each as "name=value" texts.
std::vector<std::vector<std::string>> PostedItems(const std::string& json)
{
    // Keeps the order of the items and of the fields in them, so a comparison also fails when the
    // same fields are posted in another order. A text without "items" gives an empty list.
    std::vector<std::vector<std::string>> out;
    CAPPParamItem params;
    (void)ParseJsonText(&params, json.c_str(), 0);
    const CAPPParamItem* items = params.FindChild("items");
    if (items == nullptr)
        return out;
    for (const auto& item : items->children) {
        out.emplace_back();
        for (const auto& field : item->children)
            out.back().push_back(field->name + "=" + field->value);
    }
    return out;
}

TEST_F(OrderFormTest, BatchPostsTakeEachTickedRowOnceAtItsFirstAllowedState)
{
    constexpr const char* kPath = "/api/updateRZTransportOrderState";
    auto* list = new CControlItem;
    list->name = "transport_orders";
    list->type = "list";
    list->value_rc.SetRect(0, 300, 400, 420);
    list->AddColumn("number", "单号", "string", 100, 20);
    dlg.AddItem(list);
    // The batch calls aren't given a list, so they have to find the ticked rows through this name.
    dlg.m_mainListName = list->name;
    Build({});
    dlg.GetOrAddTableContainer(*list);
    auto* grid = static_cast<CMyListCtrl*>(list->window);
    // Each row stands for one rule. Department 18 is sent along and department 0 is left out; the
    // rows marked invalid, with an empty state or with id 0 are passed over; the last row would
    // qualify but isn't ticked.
    const std::vector<std::vector<std::pair<const char*, const char*>>> rows = {
        {{"id", "11"}, {"transport_order_state", "working"}, {"department_id", "18"}},
        {{"id", "12"}, {"transport_order_state", "arrived"}, {"department_id", "0"}},
        {{"id", "13"}, {"transport_order_state", "working"}, {"is_invalid", "1"}},
        {{"id", "14"}, {"transport_order_state", ""}},
        {{"id", "0"}, {"transport_order_state", "working"}},
        {{"id", "15"}, {"transport_order_state", "done"}},
        {{"id", "16"}, {"transport_order_state", "working"}}, // not ticked
    };
    for (const auto& fields : rows) {
        auto* record = new CRZTable;
        for (const auto& [name, value] : fields)
            record->SetValue(name, value);
        dlg.AddRecordToList(record, list, -1);
    }
    // Ticks the first six of the seven rows. Positions are turned into row ids first, because
    // SetCheck takes the id.
    for (int position = 0; position < 6; ++position)
        grid->SetCheck(grid->GetRowId(position), 0, 1);

    using Items = std::vector<std::vector<std::string>>;
    // post is stored as a function and run in the loop, so the calls happen one at a time, between
    // two readings of the post counter.
    struct Case {
        const char* name;
        std::function<void()> post;
        Items expected; // empty: nothing posted
    };
    CAPPParamItem extras;
    extras.AddChild("arrived_time", "2026-12-17 09:30:00");
    // In the first case "working" is named twice, yet row 11 is posted once, and the empty pieces
    // of the list don't match row 14 with its empty state. PostRowsInStates omits an extra whose
    // value is empty, while PostSelectedIds sends it as "is_direct=" and puts the extras after it.
    const Case cases[] = {
        {"a state twice and empty pieces",
         [&] {
             dlg.PostRowsInStates(kPath, "working|arrived|working||", "transport_order_state",
                                  "reject_remark", "late");
         },
         {{"id=11", "department_id=18", "reject_remark=late"}, {"id=12", "reject_remark=late"}}},
        {"an empty state list",
         [&] { dlg.PostRowsInStates(kPath, "", "transport_order_state", "", ""); },
         {}},
        {"an empty extra value is left out",
         [&] { dlg.PostRowsInStates(kPath, "done", "transport_order_state", "is_direct", ""); },
         {{"id=15"}}},
        {"a named extra goes also when empty, then the extras",
         [&] { dlg.PostSelectedIds(kPath, "is_direct", "", "transport_order_state", "done", &extras); },
         {{"id=15", "is_direct=", "arrived_time=2026-12-17 09:30:00"}}},
        {"the dialog's state field by default",
         [&] {
             // The setting stays on the dialog after this case. The other cases name their state
             // field in the call and don't depend on it.
             dlg.m_stateField = "transport_order_state";
             dlg.PostRowsInStates(kPath, "arrived", "", "", "");
         },
         {{"id=12"}}},
    };
    for (const Case& c : cases) {
        // The counter runs on through all cases, so each case compares with its own start:
        // unchanged when nothing may be posted, exactly one more otherwise, however many rows are
        // ticked.
        const int before = options.posts.load();
        c.post();
        if (c.expected.empty()) {
            EXPECT_EQ(options.posts.load(), before) << c.name;
            continue;
        }
        ASSERT_EQ(options.posts.load(), before + 1) << c.name;
        EXPECT_EQ(options.lastPostApi, kPath);
        EXPECT_EQ(PostedItems(options.lastPostParams), c.expected) << c.name;
        // Clears scripted answers and the status text, so that one case's leftovers can't affect
        // the next.
        ClearModalScript();
        dlg.m_statusText.Empty();
    }
}

// ---- form utilities ----

TEST_F(OrderFormTest, CaptionsArePlacedAndStretchedOverTheValueWidth)
{
    CControlItem item;
    // Returns the right edge of the value, 10 + 60 + 120 = 190, which a caller can use as the
    // place for the next pair.
    EXPECT_EQ(CMyDialog::PlaceNameValue(&item, 10, 20, 60, 120, 24), 190);
    EXPECT_EQ(item.name_rc, CRect(10, 20, 70, 44));
    EXPECT_EQ(item.value_rc, CRect(70, 20, 190, 44));

    CControlItem box;
    box.value_rc.SetRect(0, 0, 300, 20);
    // The captions add up to 200 and the value is 300 wide, so each is stretched by one and a
    // half: 50 becomes 75 and 100 becomes 150. The left edge stays at 5; just the widths change.
    for (int width : {50, 50, 100})
        box.AddItem("c", nullptr, "", "string", nullptr, 0)->name_rc.SetRect(5, 0, 5 + width, 20);
    CMyDialog::ScaleChildWidths(&box);
    EXPECT_EQ(box.GetChild(0)->name_rc.Width(), 75);
    EXPECT_EQ(box.GetChild(2)->name_rc.Width(), 150);
    EXPECT_EQ(box.GetChild(2)->name_rc.left, 5);

    CControlItem empty; // captions without width stay as they are
    empty.value_rc.SetRect(0, 0, 300, 20);
    // The widths add up to 0, so there is no ratio to stretch by, and the call has to leave the
    // caption alone instead of dividing.
    empty.AddItem("c", nullptr, "", "string", nullptr, 0)->name_rc.SetRect(5, 0, 5, 20);
    CMyDialog::ScaleChildWidths(&empty);
    EXPECT_EQ(empty.GetChild(0)->name_rc.Width(), 0);
}

TEST_F(OrderFormTest, AnEmptiedComboLosesItsEntriesAndTheirRecords)
{
    CControlItem* combo = dlg.Field("project_type", "", "combo");
    Build({});
    CRZTableContainer* records = dlg.GetOrAddTableContainer(*combo);
    auto* box = static_cast<CMyComboBox*>(combo->window);
    auto* record = new CRZTable;
    record->SetValue("name", "cold");
    // The container and the combo entry refer to the same record. Clearing must therefore empty
    // both, or an entry could go on pointing to a record that its container no longer holds.
    records->AddTable(record);
    (void)box->SetItemData(box->AddItem("cold", "1", nullptr, FALSE), record);
    (void)box->SetCurSel(0, FALSE);
    dlg.ClearComboItem("project_type");
    EXPECT_EQ(box->GetCount(), 0);
    EXPECT_TRUE(records->Records().empty());
    EXPECT_STREQ(combo->GetValue(), "");
    // A name that isn't on the form must simply be passed over; the test is that the call returns.
    dlg.ClearComboItem("no_such_field");
}

TEST_F(OrderFormTest, InfoItemsAreFramedWithTheStateInRedAndNumbersTwelveLong)
{
    // The state item is recognised by this name and not by its type, so it must be set before the
    // styling runs.
    dlg.m_stateField = "state";
    CControlItem* state = dlg.Field("state");
    CControlItem* count = dlg.Field("count");
    count->db_type = "int";
    // A length below twelve, so the check shows that the styling raises it for a number field.
    count->length = 3;
    dlg.StyleInfoItems(dlg.form);
    EXPECT_NE(state->fmt & 0x1000, 0u);
    EXPECT_EQ(static_cast<COLORREF>(state->text_color), RGB(255, 0, 0));
    EXPECT_EQ(count->length, 12);
    EXPECT_NE(static_cast<COLORREF>(count->text_color), RGB(255, 0, 0));
}

TEST_F(OrderFormTest, RecordsLoadIntoTheFormAndCustomerFieldsCopyAcross)
{
    Build({{"number", ""}, {"remark", "old"}});
    CRZTable record;
    record.SetValue("number", "T100");
    // The form has no field for id, so the value can be seen only in m_record: loading has to keep
    // the whole record and not just what is shown.
    record.SetValue("id", "9");
    dlg.LoadRecordIntoForm(record);
    EXPECT_STREQ(Value("number"), "T100");
    EXPECT_STREQ(dlg.m_record.GetValue("id"), "9");

    CRZTable customer, order;
    customer.SetValue("id", "4");
    customer.SetValue("name", "ACME");
    // Each customer field goes over under a customer_ prefix. The customer has no address, yet
    // customer_address must exist in the order afterwards, so a missing source field still creates
    // its target.
    CMyDialog::CopyCustomerFields(customer, order);
    EXPECT_STREQ(order.GetValue("customer_id"), "4");
    EXPECT_STREQ(order.GetValue("customer_name"), "ACME");
    EXPECT_TRUE(order.Has("customer_address"));
}

} // namespace
