// The customer order editor on its form: what each order type shows and where the rows fall, a
// relayout that keeps what was typed and makes nothing, captions by business type, the button bar
// by rights, the locks of verified orders, and 复制新建 without the copied order's flags.

#include "tests/Tavo/framework/items/ItemWindowsScope.h"
#include "tests/Tavo/tms/orders/OrderPageHarness.h"

#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/store/EntryPoints.h"
#include "Tavo/tms/orders/OrderFees.h"
#include "Tavo/tms/orders/RZTMSOrderDlg.h"
#include "Tavo/tms/orders/RZTMSOrderIncomeDlg.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{

// Opens the order editor on a host window and checks what it shows, where it places things, which
// buttons it enables and what it calculates. Every test follows the same path: prepare the login's
// constants, settings and rights, create the editor, change a field or the record, then call the
// editor method that applies the change. That last call matters, because values are set here
// directly, without the user's input events. The shared helpers open the editor and look up its
// fields, and each test destroys the window it opened.
class CustomerOrderEditorTest : public CustomerOrderPageTest
{
  protected:
    void SetUp() override
    {
        // The base fixture runs first; the constants tree is then replaced by one that holds only
        // the types these tests need.
        CustomerOrderPageTest::SetUp();
        // The business types as the service sends them: imports belong to purchase orders.
        login->constantsTree = std::make_unique<CAPPParamItem>();
        CAPPParamItem* types = login->constantsTree->AddArray("s_business_type");
        for (const auto& [code, descr] : {std::pair{"LTL", u8"零担"}, std::pair{"i_air_import", u8"空运进口"},
                                          std::pair{"i_land_import", u8"陆运进口"}}) {
            CAPPParamItem* type = types->AddObject("item");
            type->AddChild("code", code);
            // A u8 literal has its own character type from C++20 on, so it is cast to the plain
            // char pointer that AddChild takes; the bytes remain UTF-8.
            type->AddChild("descr", reinterpret_cast<const char*>(descr));
        }
    }
    // Opens an editor for a new order, or for a stored one when fresh is false. The mode, order
    // type and department go into the record before Create, since the form is laid out from them
    // while it is built. The events are processed before returning so that the layout has settled.
    std::unique_ptr<CRZTMSOrderDlg> OpenEditor(const char* orderType, bool fresh = true)
    {
        auto editor = std::make_unique<CRZTMSOrderDlg>(&host);
        editor->m_editNew = fresh ? 1 : 0;
        editor->m_record.SetValue("order_type", orderType);
        editor->m_record.SetValue("department_id", "7");
        editor->SetDialogSize(1100, 820);
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        platform::test::ProcessEvents();
        return editor;
    }
    static CControlItem* Field(CRZTMSOrderDlg& editor, const char* name)
    {
        return editor.FindItemIn(CRZTMSOrderDlg::kTable, name);
    }
    // A field counts as hidden either when the form never made it or when it exists with visible
    // at 0; callers need not know which of the two applies.
    static bool Shown(CRZTMSOrderDlg& editor, const char* name)
    {
        const CControlItem* item = Field(editor, name);
        return item != nullptr && item->visible != 0;
    }
};

// One order type with fields that must and must not show. The lists are samples, not the complete
// form.
struct OrderTypeCase {
    const char* type;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    // Top of the contract row: 92 is right under the customer row, and 120 is one row of 28 px
    // lower, for the types that show the ship fields.
    int contractTop;
};

const OrderTypeCase kOrderTypeCases[] = {
    {"purchase",
     {"lading_number", "GP40", "GP20", "storehouse"},
     {"ship_name", "trade_type", "replenishment_remark"},
     92},
    {"sales",
     {"ship_name", "trade_type", "business_classify", "tech_phone", "replenishment_remark"},
     {"lading_number", "storehouse"},
     120},
    {"transport", {"ship_name", "ship_agent"}, {"GP40", "storehouse"}, 120},
    {"", {"customer_name"}, {"lading_number", "ship_name", "storehouse", "replenishment_remark"}, 92},
};

class CustomerOrderTypes : public CustomerOrderEditorTest, public ::testing::WithParamInterface<OrderTypeCase>
{
};

TEST_P(CustomerOrderTypes, TheOrderTypeDecidesWhatShowsAndWhereTheRowsFall)
{
    const OrderTypeCase& c = GetParam();
    auto editor = OpenEditor(c.type);
    for (const char* name : c.shown)
        EXPECT_TRUE(Shown(*editor, name)) << c.type << ": " << name;
    for (const char* name : c.hidden)
        EXPECT_FALSE(Shown(*editor, name)) << c.type << ": " << name;
    EXPECT_EQ(Field(*editor, "contract_number")->value_rc.top, c.contractTop) << c.type;
    // Width 1100: cells of 250, values of 170; the fee grid ends at 1010 whatever the width.
    EXPECT_EQ(Field(*editor, "customer_name")->value_rc, CRect(130, 64, 550, 92));
    EXPECT_EQ(Field(*editor, "driver_subsidy")->value_rc.right, 1010);
    editor->DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Orders, CustomerOrderTypes, ::testing::ValuesIn(kOrderTypeCases));

TEST_F(CustomerOrderEditorTest, ARelayoutKeepsWhatWasTypedAndMakesNothing)
{
    auto editor = OpenEditor("sales");
    // Taken after opening, so an equal count later proves that the relayout reused the existing
    // controls. New ones would also have lost the typed remark.
    const int made = editor->ItemsCreated();
    Field(*editor, "remark")->SetValue("fragile");
    Field(*editor, "order_type")->SetValue("purchase");
    // Setting the value alone stands for the user's choice; this call rearranges the form. Going
    // from sales to purchase drops the ship row, so the contract row moves up from 120 to 92.
    editor->ApplyOrderType();
    EXPECT_EQ(editor->ItemsCreated(), made);
    EXPECT_EQ(Field(*editor, "remark")->GetValue(), "fragile");
    EXPECT_EQ(Field(*editor, "contract_number")->value_rc.top, 92);
    EXPECT_FALSE(Shown(*editor, "ship_name"));
    editor->DestroyWindow();
}

TEST_F(CustomerOrderEditorTest, EachCargoQuantityShowsItsUnitRightBesideIt)
{
    for (const auto& [group, code, descr] :
         {std::tuple{"weight", "kg", u8"千克"}, std::tuple{"weight", "t", u8"吨"},
          std::tuple{"volume", "m3", u8"立方米"}}) {
        CAPPParamItem* units = login->constantsTree->FindChild(group);
        // Weight has two units but must remain one group: the first pass adds the array and the
        // second finds it. Adding it each time would split kg and t over two arrays.
        if (units == nullptr)
            units = login->constantsTree->AddArray(group);
        CAPPParamItem* unit = units->AddObject("item");
        unit->AddChild("code", code);
        unit->AddChild("descr", reinterpret_cast<const char*>(descr));
    }
    // The login's units are the defaults for a new editor, so they are set before it opens.
    login->unitOfWeight = "t";
    login->unitOfVolume = "m3";
    auto editor = OpenEditor("sales");
    // The words are the captions of the units, not their codes: t must appear as 吨. Both weights
    // share one unit, while pieces have a fixed word of their own.
    const struct {
        const char* quantity;
        const char* unit;
        const char* words;
    } cases[] = {{"piece", "piece_unit", "件"},
                 {"volume", "unit_of_volume", "立方米"},
                 {"net_weight", "unit_of_net_weight", "吨"},
                 {"weight", "unit_of_weight", "吨"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        const CControlItem* quantity = Field(*editor, c.quantity);
        const CControlItem* unit = Field(*editor, c.unit);
        ASSERT_TRUE(quantity != nullptr && unit != nullptr);
        EXPECT_TRUE(Shown(*editor, c.unit));
        // A text draws its words where its caption stands: that place is the unit's width.
        EXPECT_EQ(unit->name_rc.left, quantity->value_rc.right);
        EXPECT_EQ(unit->name_rc.Width(), 40);
        EXPECT_EQ(unit->name_rc.top, quantity->value_rc.top);
        EXPECT_EQ(unit->displayname, c.words);
    }
    // A unit chosen in the button bar shows at once beside both weights.
    CControlItem* weightUnit = Field(*editor, "weight_unit");
    ASSERT_NE(weightUnit, nullptr);
    weightUnit->SetValue("kg");
    // The new unit has to reach net and gross weight together, and the volume must keep its own,
    // as the three checks show.
    editor->ApplyUnitChange(weightUnit, false);
    EXPECT_EQ(Field(*editor, "unit_of_weight")->displayname, "千克");
    EXPECT_EQ(Field(*editor, "unit_of_net_weight")->displayname, "千克");
    EXPECT_EQ(Field(*editor, "unit_of_volume")->displayname, "立方米");
    editor->DestroyWindow();
}

TEST_F(CustomerOrderEditorTest, ThisMachinesSettingsCountOnlyAsKnownCodesOfSaneLength)
{
    // The known currencies are CNY and USD only, so EUR is well formed and still has to be
    // refused.
    CAPPParamItem* currencies = login->constantsTree->AddArray("currency");
    for (const char* code : {"CNY", "USD"})
        currencies->AddObject("item")->AddChild("code", code);
    login->departmentName = "杭州总部";
    // What is stored on this machine, followed by what the new order must show. An unusable order
    // type becomes empty, a currency falls back to CNY, and a station that is empty or 65
    // characters long gives way to the department's name.
    const struct {
        const char* orderType;
        std::string currency;
        std::string station;
        const char* shownType;
        const char* shownCurrency;
        std::string shownStation;
    } cases[] = {
        {"sales", "USD", "萧山站", "sales", "USD", "萧山站"},
        // Not a code the service knows, or text too long to be one: each counts as unset.
        {"sales' or '1'='1", "EUR", std::string(65, 'x'), "", "CNY", "杭州总部"},
        {"transport", std::string(40, 'U'), "", "transport", "CNY", "杭州总部"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orderType);
        // Settings outlast a single editor, so all three are written for every case and nothing
        // carries over from the one before.
        ASSERT_TRUE(SetConfigValue("order_type", c.orderType));
        ASSERT_TRUE(SetConfigValue("currency", c.currency.c_str()));
        ASSERT_TRUE(SetConfigValue("order_station", c.station.c_str()));
        // Built by hand because OpenEditor writes an order type into the record, which would hide
        // the one taken from the settings.
        auto editor = std::make_unique<CRZTMSOrderDlg>(&host);
        editor->m_editNew = 1;
        editor->m_record.SetValue("department_id", "7");
        editor->SetDialogSize(1100, 820);
        ASSERT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        platform::test::ProcessEvents();
        EXPECT_EQ(Field(*editor, "order_type")->GetValue(), c.shownType);
        EXPECT_EQ(Field(*editor, "currency")->GetValue(), c.shownCurrency);
        EXPECT_EQ(Field(*editor, "origin_station")->GetValue(), c.shownStation.c_str());
        editor->DestroyWindow();
    }
}

TEST_F(CustomerOrderEditorTest, ImportBusinessTypesNameTheStationsAsCountryAndPort)
{
    auto editor = OpenEditor("purchase");
    // The purchase order's business types are those of imports.
    editor->ApplyOrderType();
    Field(*editor, "s_business_type")->SetValue("i_air_import");
    // The captions are chosen during layout, so a changed business type shows only after this
    // call.
    editor->RecalcLayout();
    EXPECT_EQ(Field(*editor, "origin_station")->displayname, "起运国:");
    EXPECT_EQ(Field(*editor, "dest_station")->displayname, "目的港:");
    // Also an import, but by land: it must bring back the ordinary station captions. The wording
    // therefore depends on the particular type and not on being an import, and switching back must
    // work on an open form.
    Field(*editor, "s_business_type")->SetValue("i_land_import");
    editor->RecalcLayout();
    EXPECT_EQ(Field(*editor, "origin_station")->displayname, "发站:");
    EXPECT_EQ(Field(*editor, "dest_station")->displayname, "到站:");
    editor->DestroyWindow();
}

TEST_F(CustomerOrderEditorTest, WithoutRightsOnlyExitAndTheUnitsShow)
{
    auto editor = OpenEditor("transport");
    // A missing right means the button is not made at all, hence the check for a null item and not
    // for a disabled window.
    for (const int id : {1900, 1557, 1938, 1901, 1905, 1937, 1909})
        EXPECT_EQ(editor->FindItemById(id), nullptr) << id;
    EXPECT_NE(editor->FindItemById(kCmdExit), nullptr);
    EXPECT_NE(Field(*editor, "weight_unit"), nullptr);
    EXPECT_NE(Field(*editor, "volume_unit"), nullptr);
    editor->DestroyWindow();
}

TEST_F(CustomerOrderEditorTest, AClosedOrderIsLockedForAccountsOtherThanTheCompanys)
{
    // All rights are granted so that any button found off is off because of the order's state or
    // the account, not because of a right.
    GrantAll();
    env.Grant("rz_order_update");
    const struct {
        const char* account;
        std::string modify;
    } cases[] = {{"custom", "off"}, {"company", "on"}};
    for (const auto& c : cases) {
        login->accountType = c.account;
        auto editor = OpenEditor("transport", false);
        // The flags are put on the record after opening, and UpdateButtons then derives the button
        // states from them, as it would for a loaded order.
        editor->m_record.SetValue("is_closed", "1");
        editor->m_record.SetValue("order_state", "waiting");
        editor->UpdateButtons();
        // Missing, without a window and disabled all read as off, because the user can click none
        // of them.
        const auto state = [&](int id) {
            CControlItem* button = editor->FindItemById(id);
            return button != nullptr && button->window != nullptr && button->window->IsWindowEnabled()
                       ? "on"
                       : "off";
        };
        EXPECT_EQ(state(1938), c.modify) << c.account;
        // Starting a new order or copying this one leaves the closed order untouched, so both
        // remain on for either account. The std::string makes the check compare text; two char
        // pointers would be compared by address.
        EXPECT_EQ(std::string(state(1900)), "on") << c.account;
        EXPECT_EQ(std::string(state(1557)), "on") << c.account;
        // The company's own account may still change and invalidate it; others may not.
        EXPECT_EQ(std::string(state(1937)), std::string(c.account) == "company" ? "on" : "off") << c.account;
        editor->DestroyWindow();
    }
}

TEST_F(CustomerOrderEditorTest, AStoredOrderMayBeInvalidatedOnceRejectedAndNotInvalidAlready)
{
    GrantAll();
    login->accountType = "company";
    // Invalidating needs both conditions: the state is rejected and the order is not invalid yet.
    // The last two rows differ in the flag alone, and the others in the state alone.
    const struct {
        const char* state;
        const char* invalid;
        const char* expected;
    } cases[] = {{"waiting_accept", "0", "off"}, {"accepted", "0", "off"}, {"doing", "0", "off"},
                 {"done", "0", "off"},           {"rejected", "0", "on"},  {"rejected", "1", "off"}};
    // One editor serves all the cases, so a button must also go off again after a case that
    // switched it on.
    auto editor = OpenEditor("transport", false);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + c.invalid);
        editor->m_record.SetValue("order_state", c.state);
        editor->m_record.SetValue("is_invalid", c.invalid);
        editor->UpdateButtons();
        CControlItem* button = editor->FindItemById(kCmdInvalidateForm);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(std::string(button->window != nullptr && button->window->IsWindowEnabled() ? "on" : "off"),
                  c.expected);
    }
    editor->DestroyWindow();
}

TEST_F(CustomerOrderEditorTest, CopyNewStartsADraftWithoutTheFlagsOfTheOrderItCopies)
{
    GrantAll();
    auto editor = OpenEditor("sales", false);
    // A finished order with everything a copy could wrongly inherit: identity, flags,
    // verification, statement and freight. The customer name is there to show that ordinary data
    // is kept.
    const struct {
        const char* name;
        const char* value;
    } loaded[] = {{"id", "66006"},        {"number", "DD26121006"},
                  {"customer_name", "C"}, {"is_verified", "1"},
                  {"is_closed", "1"},     {"is_invalid", "0"},
                  {"is_done", "1"},       {"statement_number", "ST1"},
                  {"verifier", "V"},      {"verified_date", "2026-12-12"},
                  {"freight", "540"},     {"order_state", "done"}};
    for (const auto& field : loaded)
        editor->m_record.SetValue(field.name, field.value);
    editor->OnCopyNew(0, 1557);
    // The id becomes 0 and not empty, and the state becomes draft; together with m_editNew going
    // from 0 to 1 this makes the next save a new order.
    EXPECT_EQ(editor->m_record.GetValue("id"), "0");
    EXPECT_EQ(editor->m_record.GetValue("order_state"), "draft");
    EXPECT_EQ(editor->m_record.GetValue("customer_name"), "C");
    // These must be empty, even is_invalid, which was loaded as 0: a reset to 0 would not pass.
    for (const char* name : {"number", "is_verified", "is_closed", "is_invalid", "is_done",
                             "statement_number", "verifier", "verified_date", "freight"})
        EXPECT_TRUE(editor->m_record.GetValue(name).IsEmpty()) << name;
    EXPECT_EQ(editor->m_editNew, 1);
    editor->DestroyWindow();
}

// Both editors total an order's income over the same 28 fees: each fee a distinct power of two
// in cents, so the total tells which fee was left out or counted twice. 进仓费 has no field and
// counts from the record; the goods value is no fee and never counts.
TEST_F(CustomerOrderEditorTest, BothEditorsTotalTheIncomeOverTheOrdersTwentyEightFees)
{
    GrantAll();
    ItemWindowsScope itemWindows;
    itemWindows.Install();
    const auto listed = [](const char* name) {
        return std::any_of(kOrderFees.begin(), kOrderFees.end(),
                           [name](const OrderFee& fee) { return std::string(fee.name) == name; });
    };
    // Guards the list itself: without these two checks a wrong list would change the expected sum
    // along with the editors' total and go unnoticed.
    EXPECT_TRUE(listed("warehouse_in_fee"));
    EXPECT_FALSE(listed("cargo_value"));
    // Takes the common base class and a table name, so the same amounts and the same expectation
    // apply to both editors.
    const auto check = [](CRZBaseDlg& editor, const char* table) {
        long long cents = 1;
        long long expected = 0;
        for (const OrderFee& fee : kOrderFees) {
            // Cents are written with two digits after the point, so 1 becomes 0.01 and 128 becomes
            // 1.28. Whole numbers avoid the rounding a floating-point sum could bring.
            CString amount;
            amount.Format("%lld.%02lld", cents / 100, cents % 100);
            // A fee with a field is entered there, as a user would do; one without a field goes
            // into the record, where the total has to pick it up.
            if (CControlItem* field = editor.FindItemIn(table, fee.name))
                field->SetValue(amount);
            else
                editor.m_record.SetValue(fee.name, amount);
            expected += cents;
            // Doubling gives every fee its own bit: 28 fees add up to 268435455 cents, or
            // 2684354.55. A total that is 0.04 short points to the third fee, and one that is 0.04
            // over means it was counted twice.
            cents *= 2;
        }
        // Set in the record and, where there is one, in the field, so neither source may add it;
        // counting it would raise the total by 5000.00.
        editor.m_record.SetValue("cargo_value", "5000");
        if (CControlItem* goodsValue = editor.FindItemIn(table, "cargo_value"))
            goodsValue->SetValue("5000");
        // Confirms that this fee really went through the record branch above; if the form had a
        // field for it, that path would not be tested.
        EXPECT_EQ(editor.FindItemIn(table, "warehouse_in_fee"), nullptr);
        editor.CalcTax("total_fee");
        CString total;
        total.Format("%lld.%02lld", expected / 100, expected % 100);
        EXPECT_EQ(editor.GetItemValue(table, "total_fee"), total);
    };
    {
        // The trace names the editor in any failure, since both run the same checks.
        SCOPED_TRACE("order editor");
        auto editor = OpenEditor("sales");
        check(*editor, CRZTMSOrderDlg::kTable);
        editor->DestroyWindow();
    }
    {
        SCOPED_TRACE("income editor");
        CRZTMSOrderIncomeDlg income(&host);
        income.SetDialogSize(800, 500);
        ASSERT_TRUE(income.Create(CRZBaseDlg::kEmptyTemplate, &host));
        platform::test::ProcessEvents();
        check(income, CRZTMSOrderIncomeDlg::kTable);
        income.DestroyWindow();
    }
}

} // namespace
