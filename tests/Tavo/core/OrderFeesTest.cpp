// The payment split by settlement code, warehouse service fees by rate records or quantity times
// rate, and the fees and quantities of single goods rows, on an entry form with the program's
// own item windows.

#include "src/text/Utf8Literal.h"
#include "tests/Tavo/core/OrderGoodsFixture.h"

#include <string>
#include <vector>

namespace
{

using OrderFeesTest = OrderGoodsTest;

// An item counts as editable when bit 0x4 of its state is set. The pointer is read without a
// check, so the field looked up must exist on the form.
bool Editable(const CControlItem* item)
{
    return (item->state & 0x4) != 0;
}

// Holder rows as the rate replies leave them.
void HoldRates(CGoodsFormDlg& form, const char* holderName,
               std::initializer_list<std::vector<std::pair<const char*, const char*>>> rates)
{
    // Only the name of this temporary item is filled in; it tells the form which rate list the
    // rows belong to. The tests below price from "customer_rate".
    CControlItem holder;
    holder.name = holderName;
    CAPPParamItem rows;
    // Ids start again at 1 on each call, so they are distinct within one list but repeat from one
    // fill to the next.
    int id = 1;
    for (const auto& fields : rates) {
        CAPPParamItem* row = rows.AddObject("item");
        row->AddChild("id", std::to_string(id++));
        for (const auto& [name, value] : fields)
            row->AddChild(name, value);
    }
    form.FillHolderFromReply(&holder, &rows, 0);
}

// ---- payment split by settlement code ----

TEST_F(OrderFeesTest, EverySettlementCodeSplitsTheWaybillTotalAndMarksWhatDiffersFromTheRecord)
{
    // One settlement code with the fields worth checking after its split. "*70" means 70 in an
    // editable field, a bare "*" means an empty but editable field, and "" means empty and locked.
    struct Case {
        const char* code;
        // payment fields after the split, "*" ahead of an editable one
        std::vector<std::pair<const char*, const char*>> expected;
    };
    // The splits start from a total of 100, of which the oil card takes 10, so a simple code puts
    // 90 in one field and empties the card. Paired codes keep the first amount and give the rest
    // to the second: prepay_receipt keeps 20 and leaves 100 - 10 - 20 = 70. With multi_pay the
    // card's 5 counts too, so monthly gets 100 - 10 - 20 - 30 - 5 = 35. The code oil_card
    // subtracts the card instead, 100 - 5 = 95, and a code without a split of its own, such as
    // cash, lands in monthly.
    const Case cases[] = {
        {"prepay", {{"prepay", "90"}, {"collect", ""}, {"receipt_pay", ""}, {"monthly", ""}, {"card", "*"}}},
        {"collect", {{"prepay", ""}, {"collect", "90"}, {"monthly", ""}, {"card", "*"}}},
        {"receipt_pay", {{"receipt_pay", "90"}, {"prepay", ""}}},
        {"back_receipt", {{"receipt_pay", "90"}, {"collect", ""}}},
        {"monthly", {{"monthly", "90"}, {"prepay", ""}}},
        {"goods_payment", {{"goods_payment", "90"}, {"monthly", ""}}},
        {"card", {{"card", "90"}, {"prepay", ""}, {"collect", ""}}},
        {"owed", {{"owed", "90"}, {"prepay", ""}}},
        {"failed_fee", {{"owed", "90"}, {"collect", ""}}},
        {"prepay_receipt", {{"prepay", "*20"}, {"receipt_pay", "*70"}, {"collect", ""}, {"monthly", ""}}},
        {"prepay_collect", {{"prepay", "*20"}, {"collect", "*70"}, {"monthly", ""}}},
        {"prepay_monthly", {{"prepay", "*20"}, {"monthly", "*70"}, {"collect", ""}}},
        {"collect_receipt", {{"collect", "*30"}, {"receipt_pay", "*60"}, {"prepay", ""}}},
        {"collect_monthly", {{"collect", "*30"}, {"monthly", "*60"}, {"prepay", ""}}},
        {"prepay_failed", {{"owed", "*"}, {"prepay", "*90"}, {"collect", ""}}},
        {"collect_owed", {{"owed", "*"}, {"collect", "*90"}, {"prepay", ""}}},
        {"prepay_card", {{"prepay", "*20"}, {"card", "*70"}, {"collect", ""}}},
        {"collect_card", {{"collect", "*85"}, {"card", "*5"}, {"prepay", ""}}},
        {"card_receipt_pay", {{"receipt_pay", "*85"}, {"card", "*5"}, {"prepay", ""}}},
        {"multi_pay", {{"prepay", "*20"}, {"collect", "*30"}, {"monthly", "*35"}, {"card", "*5"}}},
        {"deduction",
         {{"prepay", "*20"}, {"collect", "*30"}, {"monthly", "*40"}, {"card", "*0"}, {"back", "-100"}}},
        {"oil_card", {{"monthly", "95"}, {"card", "5"}, {"prepay", ""}}},
        {"cash", {{"monthly", "90"}, {"card", ""}, {"prepay", ""}}},
    };
    std::vector<FieldSpec> fields = {{"settlement_type", "", "combo"}};
    Open("RZ_SHIPPING_ORDER", {{"settlement_type", "", "combo"},
                               {"total_fee", "", nullptr},
                               {"oil_card", "", nullptr},
                               {"card", "", nullptr},
                               {"prepay", "", nullptr},
                               {"collect", "", nullptr},
                               {"receipt_pay", "", nullptr},
                               {"monthly", "", nullptr},
                               {"goods_payment", "", nullptr},
                               {"owed", "", nullptr},
                               {"back", "", nullptr}});
    CMyComboBox& box = dlg.Box("settlement_type");
    // The entries go in by the order of the table, so a case's index is also its position in the
    // combo. The selection in the loop and the fixed position 4 after it both depend on that.
    for (const Case& c : cases)
        box.AddItem(c.code, c.code, "", FALSE);
    // These are the amounts of the loaded record, which the modified marks are measured against.
    // They are separate from the field values set in the loop, and the two checks at the end of
    // the test rest on them.
    dlg.m_record.SetValue("prepay", "20");
    dlg.m_record.SetValue("monthly", "90");
    for (int index = 0; index < static_cast<int>(std::size(cases)); ++index) {
        const Case& c = cases[index];
        SCOPED_TRACE(c.code);
        // The split overwrites the fields it reads, so the starting amounts are put back before
        // each code. Without this, the 90 that one code writes to prepay would be taken as the
        // prepaid part by the next paired code.
        for (const auto& [name, value] :
             std::vector<std::pair<const char*, const char*>>{{"total_fee", "100"},
                                                              {"oil_card", "10"},
                                                              {"card", "5"},
                                                              {"prepay", "20"},
                                                              {"collect", "30"},
                                                              {"receipt_pay", "0"},
                                                              {"monthly", "0"},
                                                              {"goods_payment", "0"},
                                                              {"owed", "0"},
                                                              {"back", ""}})
            dlg.Item(name)->SetValue(value);
        box.SetCurSel(index, FALSE);
        dlg.CalcShippingOrderPayment(dlg.Item("settlement_type"));
        for (const auto& [name, expected] : c.expected) {
            const bool editable = expected[0] == '*';
            // A leading star is skipped before the values are compared, so "*20" is matched
            // against "20" and a bare "*" against an empty string.
            EXPECT_EQ(std::string(dlg.Value(name).GetString()), std::string(expected + (editable ? 1 : 0)))
                << name;
            // The field back is checked for its amount alone; the table says nothing about whether
            // it can be edited.
            if (std::string(name) != "back") {
                EXPECT_EQ(Editable(dlg.Item(name)), editable) << name;
            }
        }
    }
    // The marks compare with the loaded record: a split that restores its amount is no change.
    box.SetCurSel(4, FALSE); // monthly
    // The amounts are not reset here. The total of 100 and the oil card's 10 are still in place
    // from the last case, so monthly comes to 90 again, equal to the record, while prepay is empty
    // against a recorded 20.
    dlg.CalcShippingOrderPayment(dlg.Item("settlement_type"));
    EXPECT_FALSE(dlg.Item("monthly")->modified);
    EXPECT_TRUE(dlg.Item("prepay")->modified); // 0 against the loaded 20
}

// On this order table the card amount stays and is subtracted along with the oil card: 100 - 10 -
// 5 = 85. The same code on a waybill gives 90 and empties the card, as the first case of the table
// above shows.
TEST_F(OrderFeesTest, OnlyAWaybillLosesItsCardAmountToASimpleSettlement)
{
    Open("RZ_T_ORDER", {{"settlement_type", "", "combo"},
                        {"total_fee", "100", nullptr},
                        {"oil_card", "10", nullptr},
                        {"card", "5", nullptr},
                        {"prepay", "", nullptr}});
    dlg.Box("settlement_type").AddItem("prepay", "prepay", "", FALSE);
    dlg.Box("settlement_type").SetCurSel(0, FALSE);
    dlg.CalcShippingOrderPayment(dlg.Item("settlement_type"));
    EXPECT_EQ(dlg.Value("card"), "5");
    EXPECT_EQ(dlg.Value("prepay"), "85");
}

TEST_F(OrderFeesTest, AReceiptSettlementOnANewWaybillDefaultsTheReceiptType)
{
    // The constant supplies the wording for the receipt description, which is put together from
    // this text, the number of receipts and a unit word.
    session.constants["receipt_type/receipt"] = Utf8(u8"签收单");
    Open("RZ_SHIPPING_ORDER", {{"settlement_type", "", "combo"},
                               {"total_fee", "100", nullptr},
                               {"receipt_pay", "", nullptr},
                               {"receipt_type", "", "combo"},
                               {"number_of_receipt", "", nullptr},
                               {"receipt_descr", "", nullptr},
                               {"prepay_payment_type", "", "combo"}});
    dlg.Box("settlement_type").AddItem("receipt_pay", "receipt_pay", "", FALSE);
    dlg.Box("settlement_type").SetCurSel(0, FALSE);
    dlg.Box("receipt_type").AddItem("签收单", "receipt", "", FALSE);
    dlg.Item("receipt_type")->fmt |= kFmtCoded; // a choice of codes
    // The combo has an entry to offer, so the empty value checked at the end comes from the
    // settlement code and not from a lack of choices.
    dlg.Box("prepay_payment_type").AddItem("现金", "cash", "", FALSE);

    // The modify state is tried first, while the receipt fields are still empty. In the other
    // order the defaults of the new waybill would already be there, and an empty receipt type
    // could not be expected.
    dlg.m_editNew = 0;
    dlg.m_editModify = 1; // a stored waybill being modified keeps its receipt type
    dlg.CalcShippingOrderPayment(dlg.Item("settlement_type"));
    EXPECT_EQ(dlg.Value("receipt_type"), "");

    dlg.m_editNew = 1;
    dlg.m_editModify = 0;
    dlg.CalcShippingOrderPayment(dlg.Item("settlement_type"));
    EXPECT_EQ(dlg.Value("receipt_type"), "receipt");
    EXPECT_EQ(dlg.Value("number_of_receipt"), "1");
    EXPECT_EQ(dlg.Value("receipt_descr"), std::string(Utf8(u8"签收单")) + "1" + Utf8(u8"份"));
    // Not a prepay code: the prepay payment type is emptied and locked.
    EXPECT_EQ(dlg.Value("prepay_payment_type"), "");
    EXPECT_FALSE(Editable(dlg.Item("prepay_payment_type")));
}

// The type opens for codes that contain a prepaid share, not just for those whose name begins with
// "prepay": multi_pay counts as well, so a test on the prefix would miss it.
TEST_F(OrderFeesTest, PrepayCodesOpenThePrepayPaymentTypeAtItsFirstEntry)
{
    Open("RZ_SHIPPING_ORDER",
         {{"settlement_type", "", "combo"}, {"total_fee", "100", nullptr}, {"prepay_type", "", nullptr}});
    for (const char* code : {"multi_pay", "prepay_monthly", "prepay"}) {
        // Going through a code without a prepaid share empties the type first. Otherwise the
        // "cash" left by the previous round would satisfy the check even if the next code did
        // nothing.
        dlg.UpdatePrepayCombos("monthly");
        EXPECT_EQ(dlg.Value("prepay_type"), "");
        dlg.UpdatePrepayCombos(code);
        EXPECT_EQ(dlg.Value("prepay_type"), "cash") << code; // no combo: the cash payment
        EXPECT_TRUE(Editable(dlg.Item("prepay_type"))) << code;
    }
}

// Nothing here calls the split directly; OnModify has to switch the form to the modify state and
// run it. With no oil card or card on the form the full 100 goes to collect, and the prepaid 40
// that belongs to another settlement type is emptied and locked.
TEST_F(OrderFeesTest, ModifyingAWaybillReappliesItsSettlementType)
{
    Open("RZ_SHIPPING_ORDER", {{"settlement_type", "", "combo"},
                               {"total_fee", "100", nullptr},
                               {"collect", "", nullptr},
                               {"prepay", "40", nullptr}});
    dlg.Box("settlement_type").AddItem("collect", "collect", "", FALSE);
    dlg.Box("settlement_type").SetCurSel(0, FALSE);
    dlg.m_editNew = 0;
    dlg.OnModify(0, 0);
    EXPECT_EQ(dlg.m_editModify, 1);
    EXPECT_EQ(dlg.Value("collect"), "100");
    EXPECT_EQ(dlg.Value("prepay"), "");
    EXPECT_FALSE(Editable(dlg.Item("prepay")));
}

// The receivable side differs from the waybill split. There collect_owed leaves the amount in an
// editable collect field, while here the whole 50 goes to r_monthly, which is locked.
TEST_F(OrderFeesTest, TheReceivableSplitOfCollectOwedGoesToMonthly)
{
    Open("RZ_T_ORDER", {{"total_fee", "", nullptr}});
    // The expense group is built by hand as a table item with its own fields. Its children are
    // added before the group joins the form and its controls are created, and they are looked up
    // through the group and not through the form.
    auto* group = new CControlItem;
    group->name = "RZ_T_ORDER_EXPENSE";
    group->type = "table";
    group->db_type = "table";
    for (const char* name : {"r_total_fee", "r_monthly", "r_collect", "r_owed", "r_prepay_type"})
        group->AddItem(name, name, "", "string", "edit", 0);
    dlg.AddItem(group);
    dlg.CreateItem(group);
    group->FindItemSz("r_total_fee")->SetValue("50");
    dlg.UpdateRPrepayType(group, "collect_owed");
    dlg.ApplyRSettlementType(group, "collect_owed", "50");
    EXPECT_EQ(group->FindItemSz("r_monthly")->GetValue(), "50");
    EXPECT_FALSE(Editable(group->FindItemSz("r_monthly")));
    // The code collect_owed has no prepaid share, so the receivable prepay type stays empty.
    EXPECT_EQ(group->FindItemSz("r_prepay_type")->GetValue(), "");
}

// ---- warehouse service fees ----

TEST_F(OrderFeesTest, AServiceFeeWithoutARateRecordIsQuantityTimesRateAtTheFeePrecision)
{
    // The precisions are part of each case because the result depends on both. The expected fees
    // fit a rate rounded to priceDecimals, a product cut to that precision and then brought to
    // feeDecimals.
    struct Case {
        int priceDecimals, feeDecimals;
        const char* count;
        const char* rate;
        const char* fee;
    };
    // In the second precision group 0.5 x 0.01 = 0.005 is cut to zero, and a zero fee shows as an
    // empty field. In the case with three decimals on both sides 1.0055 becomes 1.006 before it is
    // multiplied by 3, giving 3.018; rounding only at the end would give 3.017.
    const Case cases[] = {
        {3, 2, "3", "1.005", "3.02"}, // 3.015 rounds half away from zero
        {3, 2, "-3", "1.005", "-3.02"},
        {2, 2, "0.5", "0.01", ""},      // with equal precisions the product is cut
        {0, 2, "2.5", "3", "7"},        // 7.5 cut to 7, then scaled up
        {3, 3, "3", "1.0055", "3.018"}, // the rate itself rounds at its precision first
        {3, 2, "", "", ""},
    };
    Open("WMS_ORDER",
         {{"coding_count", "", nullptr}, {"coding_rate", "", nullptr}, {"coding_fee", "", nullptr}});
    for (const Case& c : cases) {
        // The form stays open while the session's precisions change, so a calculation has to read
        // them at the time it runs and not when the form is opened.
        session.priceDecimals = c.priceDecimals;
        session.feeDecimals = c.feeDecimals;
        dlg.Item("coding_count")->SetValue(c.count);
        dlg.Item("coding_rate")->SetValue(c.rate);
        dlg.CalcCodingFee();
        EXPECT_EQ(dlg.Value("coding_fee"), c.fee) << c.count << " x " << c.rate;
        EXPECT_EQ(dlg.Value("coding_rate"), c.rate); // only a rate record rewrites the rate
    }
}

TEST_F(OrderFeesTest, AWaybillFormShowsServiceFeesAtItsOwnPrecision)
{
    // The fee and waybill precisions differ here, because with equal values a mix-up of the two
    // could not show.
    session.feeDecimals = 2;
    session.waybillDecimals = 3;
    session.fillZero = true;
    Open("RZ_SHIPPING_ORDER",
         {{"scan_count", "3", nullptr}, {"scan_rate", "1.005", nullptr}, {"scan_fee", "", nullptr}});
    dlg.CalcScanFee();
    // At two decimals the fee would be 3.02, or 302 hundredths; the same 302 read with three
    // decimals is the 0.302 that must not appear.
    EXPECT_EQ(dlg.Value("scan_fee"), "3.015"); // not 0.302: held and shown at the form's precision
}

// A record applies only if its fee kind, its c_type and any limits it carries fit. When it does
// not, the form's own rate prices the fee, 10 x 1.5 = 15, and the rate stays as it was.
TEST_F(OrderFeesTest, CustomerRateRecordsPriceTheFeeAndTheirPriceReplacesTheRate)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> record;
        const char* fee;
        const char* rate;
    };
    // The second record is found by its fee_name although its f_type is not 17. The third and
    // fourth are passed over because they name a box type and a goods number that this form does
    // not have, the fifth because of its c_type. In the last, the count of 10 lies under s_value1,
    // so the fee is the flat 12 and not 10 x 2 = 20.
    const Case cases[] = {
        {{{"f_type", "17"}, {"c_type", "3"}, {"q_type", "1"}, {"price", "2"}}, "20", "2"},
        {{{"f_type", "99"}, {"fee_name", "coding_fee"}, {"c_type", "3"}, {"q_type", "1"}, {"price", "3"}},
         "30",
         "3"},
        {{{"f_type", "17"}, {"c_type", "3"}, {"box_type", "20GP"}, {"q_type", "1"}, {"price", "2"}},
         "15",
         "1.5"},
        {{{"f_type", "17"}, {"c_type", "3"}, {"number", "G1"}, {"q_type", "1"}, {"price", "2"}}, "15", "1.5"},
        {{{"f_type", "17"}, {"c_type", "5"}, {"q_type", "1"}, {"price", "2"}}, "15", "1.5"},
        // a start fee prices the first ten pieces at 12 and leaves no unit price
        {{{"f_type", "17"},
          {"c_type", "3"},
          {"q_type", "1"},
          {"price", "2"},
          {"s_value1", "20"},
          {"s_price1", "12"}},
         "12",
         ""},
    };
    Open("WMS_ORDER",
         {{"coding_count", "", nullptr}, {"coding_rate", "", nullptr}, {"coding_fee", "", nullptr}});
    for (const Case& c : cases) {
        // Filling the holder has to replace the rows of the case before. If the first record
        // stayed in the list, the cases that expect 15 would get 20 from it.
        HoldRates(dlg, "customer_rate", {c.record});
        dlg.Item("coding_count")->SetValue("10");
        // A matching record writes its price into this field, so the rate is put back for the
        // cases that expect 1.5 to survive.
        dlg.Item("coding_rate")->SetValue("1.5");
        dlg.CalcCodingFee();
        EXPECT_EQ(dlg.Value("coding_fee"), c.fee) << c.record[0].second << " " << c.record.size();
        EXPECT_EQ(dlg.Value("coding_rate"), c.rate);
    }
}

// Both rate fields are empty, so the two fees can only come from the shared record: 4 x 0.5 = 2
// and 5 x 0.5 = 2.5.
TEST_F(OrderFeesTest, OneRecordOfKindEighteenPricesTearingAndNucleicTests)
{
    Open("WMS_ORDER", {{"tear_count", "4", nullptr},
                       {"tear_rate", "", nullptr},
                       {"tear_fee", "", nullptr},
                       {"nucleic_acid_count", "5", nullptr},
                       {"nucleic_acid_rate", "", nullptr},
                       {"nucleic_acid_fee", "", nullptr}});
    HoldRates(dlg, "customer_rate", {{{"f_type", "18"}, {"c_type", "3"}, {"q_type", "1"}, {"price", "0.5"}}});
    dlg.CalcTearFee();
    dlg.CalcNucleicAcidFee();
    EXPECT_EQ(dlg.Value("tear_fee"), "2");
    EXPECT_EQ(dlg.Value("nucleic_acid_fee"), "2.5");
}

// The fee is a sum of a weight, a volume and a pallet part, and each part looks for a record
// before it falls back on the form's rate. A record for one part therefore leaves the rates of the
// others alone.
TEST_F(OrderFeesTest, TheStockInFeeAddsItsPartsAndWeighsTheGrossInTonnesWhenTheRecordSaysSo)
{
    Open("WMS_ORDER", {{"total_weight", "1000", nullptr},
                       {"total_gross", "1500", nullptr},
                       {"unit_of_weight", "kg", nullptr},
                       {"in_weight_rate", "9", nullptr},
                       {"total_volume", "2", nullptr},
                       {"in_volume_rate", "3", nullptr},
                       {"pallet_quantity", "4", nullptr},
                       {"pallet_rate", "0.5", nullptr},
                       {"in_fee", "", nullptr}});
    // With by_gross set, the weight part takes total_gross, 1500 kg or 1.5 t, in place of
    // total_weight. The net 1000 kg would make that part 10 instead of 15 and the whole fee 18.
    HoldRates(dlg, "customer_rate",
              {{{"f_type", "11"}, {"c_type", "1"}, {"by_gross", "1"}, {"q_type", "1"}, {"price", "10"}}});
    dlg.m_record.SetValue("order_type", "in");
    dlg.CalcInFee();
    // 1.5 t x 10 by the record, 2 x 3 and 4 x 0.5 by the form's rates.
    EXPECT_EQ(dlg.Value("in_fee"), "23");
    EXPECT_EQ(dlg.Value("in_weight_rate"), "10");
    EXPECT_EQ(dlg.Value("in_volume_rate"), "3");
}

// The pounds are converted without rounding on the way: 1000 lb is 0.453592 t, and 45.3592 is
// rounded only as a fee. Rounding the weight to 0.454 t first would give 45.4.
TEST_F(OrderFeesTest, PoundsReachTheEngineAsTonnes)
{
    Open("WMS_ORDER", {{"total_weight", "1000", nullptr},
                       {"unit_of_weight", "lb", nullptr},
                       {"out_weight_rate", "", nullptr},
                       {"out_fee", "", nullptr}});
    HoldRates(dlg, "customer_rate", {{{"f_type", "12"}, {"c_type", "1"}, {"q_type", "1"}, {"price", "100"}}});
    session.waybillDecimals = 3;
    dlg.CalcOutFee();
    EXPECT_EQ(dlg.Value("out_fee"), "45.36"); // 0.453592 t x 100
}

// The comparison is exact and minds upper and lower case, so an empty type and "IN" are priced as
// stock out. The record of kind 4 gives 2 x 7 = 14 for stock in and the one of kind 5 gives 2 x 9
// = 18 for the rest; the form's own rate of 1 would give 2.
TEST_F(OrderFeesTest, OnlyTheOrderTypeInCountsAsStockIn)
{
    for (const char* orderType : {"in", "out", "", "IN"}) {
        CGoodsFormDlg form;
        form.Build(
            "WMS_ORDER",
            {{"w_forklift", "2", nullptr}, {"w_forklift_rate", "1", nullptr}, {"forklift_fee", "", nullptr}});
        ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate));
        HoldRates(form, "customer_rate",
                  {{{"f_type", "4"}, {"c_type", "1"}, {"q_type", "1"}, {"price", "7"}},
                   {{"f_type", "5"}, {"c_type", "1"}, {"q_type", "1"}, {"price", "9"}}});
        form.m_record.SetValue("order_type", orderType);
        form.CalcForkliftFee();
        EXPECT_EQ(form.Value("forklift_fee"), std::string(orderType) == "in" ? "14" : "18") << orderType;
        form.DestroyWindow();
    }
}

// A direct fee is written only if the form has a weight or a volume rate field for it. Without
// one, a fee typed by hand, such as the 5 here, must survive the calculation.
TEST_F(OrderFeesTest, DirectFeesNeedOneOfTheirRateFields)
{
    Open("WMS_ORDER", {{"total_weight", "2", nullptr},
                       {"total_volume", "3", nullptr},
                       {"wms_f1", "5", nullptr},
                       {"f2_w_rate", "1.5", nullptr},
                       {"wms_f2", "", nullptr}});
    dlg.CalcWmsFee1();
    dlg.CalcWmsFee2();
    EXPECT_EQ(dlg.Value("wms_f1"), "5"); // neither rate field: untouched
    // The volume of 3 has no rate field on this form and adds nothing, so the fee is 2 x 1.5 = 3.
    EXPECT_EQ(dlg.Value("wms_f2"), "3"); // the weight part alone
}

TEST_F(OrderFeesTest, AServiceFeePastSixtyFourBitsWritesNothing)
{
    Open("WMS_ORDER", {{"in_weight_rate", "9999", nullptr},
                       {"total_weight", "999999999999", nullptr},
                       {"pallet_quantity", "1", nullptr},
                       {"pallet_rate", "1", nullptr},
                       {"in_fee", "8", nullptr}});
    // This record prices the pallet part, which is small enough to work out. Its price of 3 would
    // normally replace the pallet rate of 1, so neither rates nor fee may be written until the
    // whole sum has succeeded.
    HoldRates(dlg, "customer_rate", {{{"f_type", "11"}, {"c_type", "5"}, {"q_type", "1"}, {"price", "3"}}});
    std::string warning;
    // The catch must be in place before the calculation, because the warning is raised during that
    // call.
    ExpectWarning(warning);
    dlg.CalcInFee();
    EXPECT_EQ(warning, kOverflow);
    EXPECT_EQ(dlg.Value("in_fee"), "8");
    EXPECT_EQ(dlg.Value("pallet_rate"), "1"); // the record's price is not written either
}

// ---- fees and quantities of a goods row ----

TEST_F(OrderFeesTest, RowFeesCountWholeUnitsAndWeighMeasuresAtTheirOwnPrecision)
{
    Open("WMS_ORDER", {},
         {{"label_count", "string"},
          {"labeling_rate", "string"},
          {"labeling_fee", "string"},
          {"v_forklift", "string"},
          {"v_forklift_rate", "string"},
          {"w_forklift", "string"},
          {"w_forklift_rate", "string"},
          {"forklift_fee", "string"},
          {"pallet_b", "string"},
          {"pallet_b_rate", "string"},
          {"pallet_s", "string"},
          {"pallet_s_rate", "string"},
          {"palletizing_fee", "string"}});
    // Counts are cut to whole units and not rounded: labels give 2 x 1.255 = 2.51, and pallets
    // give 2 x 3 + 1 x 1 = 7, since 1.9 counts as 1. The forklift volume is a measure and keeps
    // its decimals, 1.2345 x 2.5 = 3.08625; cut to 1.23 it would end at 3.08.
    const int row = dlg.AddRow({{"label_count", "2.7"},
                                {"labeling_rate", "1.255"},
                                {"v_forklift", "1.2345"},
                                {"v_forklift_rate", "2.5"},
                                {"pallet_b", "2"},
                                {"pallet_b_rate", "3"},
                                {"pallet_s", "1.9"},
                                {"pallet_s_rate", "1"}});
    dlg.CalcRowLabelingFee(&dlg.Grid(), row);
    dlg.CalcRowForkliftFee(&dlg.Grid(), row);
    dlg.CalcRowPalletizingFee(&dlg.Grid(), row);
    EXPECT_EQ(dlg.Cell(row, "labeling_fee"), "2.51"); // 2.7 counts as 2
    EXPECT_EQ(dlg.Cell(row, "forklift_fee"), "3.09"); // 3.08625, and an empty weight part
    EXPECT_EQ(dlg.Cell(row, "palletizing_fee"), "7");
}

// The metering decides which quantity comes straight from packages and loose goods; the others are
// derived from it through the unit weight and volume. A missing unit value gives "0" and not an
// error or an empty cell.
TEST_F(OrderFeesTest, RowQuantitiesFollowTheMeteringOfTheGoods)
{
    struct Case {
        std::vector<std::pair<const char*, const char*>> goods;
        const char* packages;
        const char* loose;
        const char *piece, *weight, *volume, *quantity;
        const char *wUnloading, *wForklift;
    };
    // By piece, 3 packages of 12 and 5 loose make 41, weighing 41 x 0.5 = 20.5; with a package
    // weight it is 3 x 7 + 5 x 0.5 = 23.5. By weight, 2 x 10.5 + 1 = 22, and 22 / 0.25 = 88
    // pieces. By volume, 0.01 / 0.003 = 3.333333 pieces. In the last case 2.5 packages count as 3.
    // If the goods carry no service rate, unloading and forklift both take the weight; once one
    // rate is there, only the service with a rate does.
    const Case cases[] = {
        {{{"stock_meter", "piece"},
          {"package_piece", "12"},
          {"item_weight", "0.5"},
          {"item_volume", "0.002"}},
         "3",
         "5",
         "41",
         "20.5",
         "0.082",
         "41",
         "20.5",
         "20.5"},
        {{{"stock_meter", "piece"},
          {"package_piece", "12"},
          {"item_weight", "0.5"},
          {"package_weight", "7"},
          {"w_unloading_rate", "1"}},
         "3",
         "5",
         "41",
         "23.5",
         "0",
         "41",
         "23.5",
         ""},
        {{{"stock_meter", "weight"},
          {"package_weight", "10.5"},
          {"item_weight", "0.25"},
          {"item_volume", "0.1"},
          {"w_forklift_rate", "2"}},
         "2",
         "1",
         "88",
         "22",
         "8.8",
         "22",
         "",
         "22"},
        {{{"stock_meter", "weight"}, {"package_weight", "10.5"}}, "2", "1", "0", "22", "0", "22", "22", "22"},
        {{{"stock_meter", "volume"}, {"item_volume", "0.003"}},
         "0",
         "0.01",
         "3.333333",
         "0",
         "0.01",
         "0.01",
         "0",
         "0"},
        {{{"stock_meter", "piece"}, {"package_piece", "10"}}, "2.5", "0", "30", "0", "0", "30", "0", "0"},
    };
    for (const Case& c : cases) {
        CGoodsFormDlg form;
        form.Build("WMS_ORDER", {},
                   {{"package_quantity", "string"},
                    {"bulk_quantity", "string"},
                    {"piece", "string"},
                    {"weight", "string"},
                    {"volume", "string"},
                    {"p_quantity", "string"},
                    {"w_unloading", "string"},
                    {"w_forklift", "string"},
                    {"w_sorting", "string"},
                    {"v_sorting", "string"},
                    {"item_c_weight", "string"}});
        ASSERT_TRUE(form.Create(CRZBaseDlg::kEmptyTemplate));
        const int row = form.AddRow({{"package_quantity", c.packages}, {"bulk_quantity", c.loose}});
        CRZTable goods;
        for (const auto& [name, value] : c.goods)
            goods.SetValue(name, value);
        // The last argument names the column that receives the metered quantity: pieces, weight or
        // volume, depending on the goods. The next test passes a different column name.
        form.CalcGoodsServiceFees(&goods, &form.Grid(), row, 0, "p_quantity");
        SCOPED_TRACE(c.goods[0].second);
        EXPECT_EQ(form.Cell(row, "piece"), c.piece);
        EXPECT_EQ(form.Cell(row, "weight"), c.weight);
        EXPECT_EQ(form.Cell(row, "volume"), c.volume);
        EXPECT_EQ(form.Cell(row, "p_quantity"), c.quantity);
        EXPECT_EQ(form.Cell(row, "w_unloading"), c.wUnloading);
        EXPECT_EQ(form.Cell(row, "w_forklift"), c.wForklift);
        EXPECT_EQ(form.Cell(row, "w_sorting"), c.weight); // always
        // The result also goes back into the goods record, so the record passed in is changed by
        // the call.
        EXPECT_EQ(goods.GetValue("piece"), c.piece);
        form.DestroyWindow();
    }
}

// The unit weight is taken from the row's item_c_weight if that is not zero, then from the goods'
// item_c_weight, ahead of the plain item_weight. For 3 loose pieces that gives 3 x 4 = 12 and 3 x
// 2 = 6, where the plain weight would give 3.
TEST_F(OrderFeesTest, AGrossUnitWeightOfTheRowReplacesTheGoodsUnitWeight)
{
    Open("WMS_ORDER", {},
         {{"package_quantity", "string"},
          {"bulk_quantity", "string"},
          {"piece", "string"},
          {"weight", "string"},
          {"quantity", "string"},
          {"item_c_weight", "string"}});
    CRZTable goods;
    goods.SetValue("stock_meter", "piece");
    goods.SetValue("item_weight", "1");
    goods.SetValue("item_c_weight", "2");
    const int fromRecord = dlg.AddRow({{"bulk_quantity", "3"}, {"item_c_weight", "0"}});
    const int fromCell = dlg.AddRow({{"bulk_quantity", "3"}, {"item_c_weight", "4"}});
    dlg.CalcGoodsServiceFees(&goods, &dlg.Grid(), fromRecord, 0, "quantity");
    EXPECT_EQ(dlg.Cell(fromRecord, "weight"), "6");
    dlg.CalcGoodsServiceFees(&goods, &dlg.Grid(), fromCell, 0, "quantity");
    EXPECT_EQ(dlg.Cell(fromCell, "weight"), "12");
    goods.SetValue("stock_meter", "box");
    // The marker shows up a write that would otherwise go unseen: recalculating this row would
    // give 12 again, the value it already held.
    dlg.Grid().SetItemTextByName(fromCell, "weight", "x");
    dlg.CalcGoodsServiceFees(&goods, &dlg.Grid(), fromCell, 0, "quantity");
    EXPECT_EQ(dlg.Cell(fromCell, "weight"), "x"); // another metering leaves the row alone
}

} // namespace
