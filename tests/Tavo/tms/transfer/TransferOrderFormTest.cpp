// The transfer order editor's form with its windows: the two station layouts (with a station
// type in sixths, or without one in quarters) and what a bound carrier locks in each; the
// freight by price type at other precisions than the defaults; and the total with its tax and
// its payment split by settlement type, where a sum past 64 bits changes nothing.

#include "tests/Tavo/tms/torders/TOrderPageHarness.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/core/CoreItemServices.h"
#include "Tavo/tms/transfer/RZTMSTransferOrderDlg.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

// The fee precision is the session's, as in the program.
class TransferFormEnvironment : public TOrderEnvironment
{
  public:
    int GetFeeDecimals(bool waybill) const override
    {
        return theSession == nullptr ? 2 : waybill ? theSession->sOrderFeeDecimal2 : theSession->feeDecimal2;
    }
    InputPrecisions GetInputPrecisions() const override
    {
        if (theSession == nullptr)
            return {};
        return {theSession->priceDecimal, theSession->volumeDecimal, theSession->weightDecimal,
                theSession->feeDecimal2};
    }
};

class TransferOrderFormTest : public TOrderPageTest
{
  protected:
    void SetUp() override
    {
        TOrderPageTest::SetUp();
        InstallDialogEnvironment(&formEnv);
        formEnv.client = &client;
        formEnv.departmentId = "12";
        for (const char* right :
             {"rz_transfer_order_new", "rz_transfer_order_update", "rz_transfer_order_invalid"})
            formEnv.Grant(right);
    }
    void TearDown() override
    {
        platform::test::ClearModalScript();
        TOrderPageTest::TearDown();
    }
    std::unique_ptr<CRZTMSTransferOrderDlg> OpenNew()
    {
        auto editor = std::make_unique<CRZTMSTransferOrderDlg>(&host);
        editor->m_editNew = 1;
        editor->SetDialogSize(1000, 740);
        editor->m_record.SetValue("shipping_order_id", "61001");
        editor->m_record.SetValue("transport_type", "transfer");
        editor->m_record.SetValue("out_type", "outsource");
        EXPECT_TRUE(editor->Create(CRZBaseDlg::kEmptyTemplate, &host));
        EXPECT_TRUE(
            platform::test::PumpUntil([&] { return !editor->FieldValue("r_piece").IsEmpty(); }, 10000));
        return editor;
    }
    // A box that shows is answered and its text kept.
    void AnswerWarning()
    {
        platform::test::PushModalAction([this](HWND box) {
            if (auto* dialog = dynamic_cast<CWarningDlg*>(CWnd::FromHandle(box)))
                warnings.push_back(dialog->m_text.str());
            static_cast<CDialog*>(CWnd::FromHandle(box))->EndDialog(IDOK);
        });
    }
    // A value typed into a field, with the change notice the field's window sends.
    static void Type(CRZTMSTransferOrderDlg& editor, const char* name, const char* value)
    {
        CControlItem* item = editor.Field(name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(value);
        editor.OnItemModified(0, item->id);
    }
    // Whether the field takes input: the item's own enabled mark, which its window follows.
    static bool Enabled(const CControlItem* item) { return item != nullptr && (item->state & 0x4) != 0; }
    TransferFormEnvironment formEnv;
    std::vector<std::string> warnings;
};

TEST_F(TransferOrderFormTest, EachStationLayoutPlacesItsStationsAndABoundCarrierLocksThemOnlyWithAStationType)
{
    struct Case {
        bool noSiteName;     // the business option "transfer_no_site_name"
        bool stationType;    // 到站类型 shows
        bool stationsLocked; // a bound carrier's stations are kept out of 修改
    };
    for (const Case c : {Case{false, true, true}, Case{true, false, false}}) {
        SCOPED_TRACE(c.noSiteName);
        login->transferNoSiteName = c.noSiteName;
        auto editor = OpenNew();
        ASSERT_TRUE(editor);
        const CControlItem* dispatch = editor->Field("dispatch_station_name");
        const CControlItem* type = editor->Field("dest_station_type");
        const CControlItem* dest = editor->Field("dest_station_name");
        const CControlItem* phone = editor->Field("dest_station_phone");
        const CControlItem* mobile = editor->Field("dest_station_mobile");
        ASSERT_TRUE(dispatch && dest && phone && mobile);
        EXPECT_EQ(type != nullptr, c.stationType);
        // The destination is chosen from a list in both layouts.
        EXPECT_EQ(dest->type, "combo");
        // One row, left to right: stations, then the station's phones.
        for (const CControlItem* item : {dest, phone, mobile})
            EXPECT_EQ(item->value_rc.top, dispatch->value_rc.top) << item->name.str();
        EXPECT_LT(dispatch->value_rc.right, dest->value_rc.left);
        EXPECT_LT(dest->value_rc.right, phone->value_rc.left);
        if (c.stationType) {
            EXPECT_LT(dispatch->value_rc.right, type->value_rc.left);
            EXPECT_LT(type->value_rc.right, dest->value_rc.left);
            EXPECT_EQ(type->default_value, "carrier");
            // Sixths of the row for the three, quarters for the phones.
            EXPECT_LT(dispatch->value_rc.Width(), phone->value_rc.Width());
        } else {
            EXPECT_EQ(dispatch->value_rc.Width(), phone->value_rc.Width());
        }
        EXPECT_LE(mobile->value_rc.right, 1000);

        // A stored order of a carrier bound to a company, opened for 修改.
        editor->m_editNew = 0;
        editor->m_record.SetValue("carrier_company_id", "2001");
        editor->OnModify(0, 1938);
        EXPECT_FALSE(Enabled(editor->Field("carrier_name")));
        EXPECT_EQ(Enabled(dispatch), !c.stationsLocked);
        EXPECT_EQ(Enabled(dest), !c.stationsLocked);
        EXPECT_TRUE(Enabled(phone));
        editor->DestroyWindow();
    }
}

TEST_F(TransferOrderFormTest, FreightFollowsThePriceTypeAtEachPrecision)
{
    struct Case {
        const char* name;
        int price, weight, volume, fee; // decimals
        const char* priceType;
        const char* priceText;
        const char* quantityName;
        const char* quantity;
        const char* freight; // empty: kept as it was, with the overflow message
    };
    const Case cases[] = {
        // 2.50 x 1.235 (1.2345 at three decimals) = 3.0875, 3.09 at the price's two, 3 whole.
        {"weight to whole yuan", 2, 3, 4, 0, "weight", "2.5", "r_weight", "1.2345", "3"},
        // 1.2346 x 0.56 = 0.691376, 0.6914 at the price's four, 0.691 at the fee's three.
        {"volume at three decimals", 4, 4, 2, 3, "volume", "1.23456", "r_volume", "0.555", "0.691"},
        // A price without decimals is rounded first: 8 x 3.
        {"pieces at a whole price", 0, 4, 4, 2, "piece", "7.6", "r_piece", "3", "24"},
        // 3.200 x 12.3 (12.345 at one decimal) = 39.36, 39.4 at the fee's one.
        {"weight at one decimal", 3, 1, 4, 1, "weight", "3.2", "r_weight", "12.345", "39.4"},
        {"pallets at four decimals", 2, 4, 4, 4, "pallet", "0.07", "r_piece", "3", "0.21"},
        // The product fits, but not at eight fee decimals.
        {"scaled past 64 bits", 0, 0, 4, 8, "weight", "900000000000", "r_weight", "100", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        login->priceDecimal = c.price;
        login->weightDecimal = c.weight;
        login->volumeDecimal = c.volume;
        login->feeDecimal2 = c.fee;
        auto editor = OpenNew();
        ASSERT_TRUE(editor);
        warnings.clear();
        AnswerWarning();
        for (const char* name : {"freight", "price_type", "price", c.quantityName})
            ASSERT_NE(editor->Field(name), nullptr) << name;
        editor->Field("freight")->SetValue("66");
        editor->Field("price_type")->SetValue(c.priceType);
        editor->Field(c.quantityName)->SetValue(c.quantity);
        Type(*editor, "price", c.priceText);
        const bool overflow = std::string(c.freight).empty();
        EXPECT_EQ(editor->FieldValue("freight"), overflow ? "66" : c.freight);
        EXPECT_EQ(warnings, overflow ? std::vector<std::string>{"金额或数量过大，无法计算！"}
                                     : std::vector<std::string>{});
        platform::test::ClearModalScript();
        editor->DestroyWindow();
    }
}

// The program's own item windows and choices: shown totals and picked settlement types.
class TransferOrderMoneyTest : public TransferOrderFormTest
{
  protected:
    void SetUp() override
    {
        TransferOrderFormTest::SetUp();
        const std::string constants = FakeService::FixtureText("api_queryGlobalParams.json");
        CAPPParamItem reply;
        if (ParseJsonText(&reply, constants.c_str(), static_cast<int>(constants.size())) != nullptr)
            (void)login->StoreConstants(reply.FindChild("RZ_CONSTANT"), false);
        services = std::make_unique<CCoreItemServices>();
    }
    void TearDown() override
    {
        // The services go first: they put back the test's windows, which the base then takes
        // out; the other way round they would leave those windows installed after the test.
        platform::test::ProcessEvents();
        services.reset();
        TransferOrderFormTest::TearDown();
    }
    // A value typed into a field: its window tells the editor, and so does every field the
    // editor writes in turn (the total, the payment parts).
    static void TypeLive(CRZTMSTransferOrderDlg& editor, const char* name, const char* value)
    {
        CControlItem* item = editor.Field(name);
        ASSERT_NE(item, nullptr) << name;
        item->SetValue(value);
        platform::test::ProcessEvents();
    }
    std::unique_ptr<CCoreItemServices> services;
};

TEST_F(TransferOrderMoneyTest, TheTotalTakesItsFeesAndTaxAndTheSettlementTypesPartTakesTheTotal)
{
    struct Case {
        const char* name;
        int fee; // decimals
        const char* settlement;
        const char* taxRate;
        std::vector<std::pair<const char*, const char*>> fees; // typed in this order
        const char* total;
        const char* taxAmount; // shown at the fee's precision; none without a rate
    };
    const Case cases[] = {
        {"monthly, two decimals",
         2,
         "monthly",
         "",
         {{"freight", "100.25"}, {"delivery_fee", "20.5"}},
         "120.75",
         ""},
        {"prepaid, whole yuan", 0, "prepay", "", {{"freight", "100"}, {"forklift_fee", "35"}}, "135", ""},
        {"collected with 13% tax",
         2,
         "collect",
         "13",
         {{"freight", "200"}, {"loading_fee", "12.4"}},
         "212.4",
         "27.61"},
        {"paid on receipt, one decimal",
         1,
         "receipt_pay",
         "",
         {{"freight", "1.5"}, {"advanced_fee", "2.2"}},
         "3.7",
         ""},
        {"monthly, three decimals",
         3,
         "monthly",
         "",
         {{"freight", "10.125"}, {"delivery_fee", "0.005"}},
         "10.13",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        login->feeDecimal2 = c.fee;
        warnings.clear();
        for (int i = 0; i < 5; ++i)
            AnswerWarning();
        auto editor = OpenNew();
        ASSERT_TRUE(editor);
        CControlItem* settlement = editor->Field("settlement_type");
        ASSERT_NE(settlement, nullptr);
        settlement->SetValue(c.settlement);
        editor->OnItemChanged(0, settlement->id);
        if (*c.taxRate != '\0')
            editor->Field("tax_rate")->SetValue(c.taxRate);
        for (const auto& [name, amount] : c.fees)
            TypeLive(*editor, name, amount);
        editor->CalcTax(editor->Field("total_fee"), CRZTMSTransferOrderDlg::kTable);
        EXPECT_EQ(editor->FieldValue("total_fee"), c.total);
        EXPECT_EQ(editor->FieldValue("tax_amount"), c.taxAmount);
        // The total's notice split it: all of it on the settlement type's own part.
        for (const char* part : {"prepay", "collect", "receipt_pay", "monthly"}) {
            const CString shown = editor->FieldValue(part);
            if (std::string(part) == c.settlement)
                EXPECT_EQ(shown, c.total) << part;
            else
                EXPECT_TRUE(shown.IsEmpty() || shown == "0") << part << " shows " << shown.str();
        }
        // Typing them shows no box.
        EXPECT_EQ(warnings, std::vector<std::string>{});
        platform::test::ClearModalScript();
        editor->DestroyWindow();
    }
}

TEST_F(TransferOrderMoneyTest, FeesPastSixtyFourBitsLeaveTheTotalAndItsSplitAsTheyWere)
{
    login->feeDecimal2 = 2;
    for (int i = 0; i < 4; ++i)
        AnswerWarning();
    auto editor = OpenNew();
    ASSERT_TRUE(editor);
    CControlItem* settlement = editor->Field("settlement_type");
    settlement->SetValue("monthly");
    editor->OnItemChanged(0, settlement->id);
    TypeLive(*editor, "freight", "100");
    ASSERT_EQ(editor->FieldValue("total_fee"), "100");
    ASSERT_EQ(editor->FieldValue("monthly"), "100");

    // 90,000,000,000,000,000.00 still fits in 64 bits at two decimals; twice that does not.
    TypeLive(*editor, "freight", "90000000000000000");
    ASSERT_EQ(editor->FieldValue("total_fee"), "90000000000000000");
    ASSERT_EQ(editor->FieldValue("monthly"), "90000000000000000");
    ASSERT_TRUE(warnings.empty());
    TypeLive(*editor, "delivery_fee", "90000000000000000");
    EXPECT_EQ(editor->FieldValue("total_fee"), "90000000000000000");
    EXPECT_EQ(editor->FieldValue("monthly"), "90000000000000000");
    // The user is told why, once.
    EXPECT_EQ(warnings, std::vector<std::string>{"金额或数量过大，无法计算！"});
    editor->DestroyWindow();
}

} // namespace
