// Feeds arbitrary rate records, goods records and quantities to every calculator of the fee
// engine. Any crash or undefined behaviour (the build runs the address and undefined-behaviour
// sanitizers) is a fault; so is a calculator that reports an amount out of range but changed
// its result tree.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>

#include "src/params/ParamItem.h"
#include "velmore/FeeArith.h"
#include "velmore/FeeTools.h"

namespace
{

// Field names the calculators read; the values come from the input.
const char* const kFields[] = {"q_type",
                               "price",
                               "round_type",
                               "divider",
                               "s_value1",
                               "s_value2",
                               "s_value3",
                               "s_value4",
                               "s_price1",
                               "s_price2",
                               "starting_price",
                               "starting_value",
                               "range1",
                               "range2",
                               "range3",
                               "range8",
                               "price1",
                               "price2",
                               "price3",
                               "price8",
                               "price_type",
                               "value_unit",
                               "is_step_fee",
                               "range_op_type",
                               "begin_range",
                               "end_range",
                               "delivery_fee",
                               "delivery_value",
                               "pickup_fee",
                               "pickup_value",
                               "vk",
                               "volume_k",
                               "vehicle_type",
                               "goods_nature",
                               "business_type",
                               "consignee_name",
                               "weight_unit",
                               "volume_unit",
                               "ceil",
                               "floor",
                               "piece",
                               "weight",
                               "volume",
                               "unit_of_weight",
                               "unit_of_volume",
                               "stock_meter",
                               "item_weight",
                               "item_volume",
                               "item_gross",
                               "item_area",
                               "item_length",
                               "package_piece",
                               "package_weight",
                               "package_volume",
                               "package_unit",
                               "density",
                               "quantity",
                               "stock",
                               "goods_unit",
                               "unit",
                               "goods_quantity",
                               "i_weight",
                               "item_c_weight",
                               "in_date",
                               "start_date",
                               "end_date",
                               "st_event",
                               "qty",
                               "rate",
                               "free_days",
                               "not_include_out_day",
                               "c_type",
                               "rent_area",
                               "rent_location",
                               "rz_start_date",
                               "rz_stop_date",
                               "split_type",
                               "r_piece",
                               "r_weight",
                               "r_volume",
                               "total_fee",
                               "real_total_fee",
                               "card",
                               "prepay",
                               "collect",
                               "settlement_type",
                               "freight",
                               "fine"};

// Values that steer the calculators into their branches, beside arbitrary text.
const char* const kWords[] = {"1",
                              "2",
                              "3",
                              "4",
                              "5",
                              "6",
                              "0",
                              "-1",
                              "0.5",
                              "12.345",
                              "abc",
                              "1e5",
                              "--1",
                              "123456789012345678901234567890",
                              "9223372036854775807",
                              "piece",
                              "weight",
                              "weight_keep",
                              "weight_piece",
                              "f_weight",
                              "volume",
                              "volume_keep",
                              "vehicle_type",
                              "box_type",
                              "t",
                              "kg",
                              "g",
                              "lb",
                              "m3",
                              "dm3",
                              "cm3",
                              "lt",
                              "gt",
                              "to",
                              "ceil_01",
                              "round_001",
                              "floor_10",
                              "ceil_m",
                              "floor_m",
                              "freight",
                              "EA",
                              "KG",
                              "LT",
                              "area",
                              "length",
                              "t_day",
                              "m3_day",
                              "pv_day",
                              "piece_day",
                              "start_m2",
                              "start_location",
                              "kg_day",
                              "packing_day",
                              "2024-03-01",
                              "2024-10-27",
                              "1970-01-01",
                              "2999-12-31",
                              "2024-02-30",
                              "null",
                              "A|B",
                              "A/B",
                              ""};

// Gives one text for a field. One drawn bit picks between a word from kWords, which gets past
// comparisons that random bytes would seldom satisfy, and raw text, which tries the number and
// date parsing with anything.
std::string Value(FuzzedDataProvider& input)
{
    // The upper bound of ConsumeIntegralInRange is inclusive, hence the minus one: without it the
    // draw could read one past the end of the array.
    if (input.ConsumeBool())
        return kWords[input.ConsumeIntegralInRange<size_t>(0, std::size(kWords) - 1)];
    // At most 24 characters, so one long value cannot use up the bytes that the later draws need.
    // On spent input the provider returns empty text.
    return input.ConsumeRandomLengthString(24);
}

// Fills a record with randomly chosen fields in random order. The same name may be drawn more than
// once and most names are absent from a given record, so the calculators meet missing, repeated
// and ill-typed fields alike.
void FillRecord(FuzzedDataProvider& input, CAPPParamItem& record)
{
    // The range is reduced by modulo: a drawn byte of 30 gives 30 % 25 = 5 fields. Zero is
    // possible, which leaves the record empty.
    const size_t count = input.ConsumeIntegralInRange<size_t>(0, 24);
    // Once the bytes run out, each draw returns its lowest value, so without the second condition
    // the rest of the loop would only add "q_type" with empty text over and over.
    for (size_t i = 0; i < count && input.remaining_bytes() > 0; ++i)
        record.AddChild(kFields[input.ConsumeIntegralInRange<size_t>(0, std::size(kFields) - 1)],
                        Value(input));
}

// A calculator that reports an amount out of range must leave its tree as it found it.
void ExpectUntouched(int code, const std::string& error, const CAPPParamItem& tree, const std::string& before)
{
    // The code alone is not enough: 421 with another message is let through, changed tree or not.
    // The message and the tree are references, so they are read here after the calculator has run,
    // while the snapshot has to be taken by the caller beforehand. Trees are compared as JSON
    // text, built only when the first two tests hold. The abort makes the fuzzer keep the input.
    if (code == 421 && error == FeeOutOfRangeMessage() && tree.ToJson() != before)
        std::abort();
}

} // namespace

// Builds all shared inputs first, then runs the calculators in a fixed order on the same few
// trees. What one call writes is the next one's input, so moving a call or a draw changes what a
// saved input reproduces.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Integers are taken from the end of the data and strings from its front, so changing the
    // bytes of a text tends to leave the numeric choices as they were.
    FuzzedDataProvider input(data, size);
    CAPPParamItem rate;
    FillRecord(input, rate);
    CAPPParamItem record;
    FillRecord(input, record);
    CAPPParamItem rates;
    // The count is drawn once, in the loop's initialiser, and gives zero to four rate rows. An
    // empty list is therefore among the cases.
    for (int i = input.ConsumeIntegralInRange<int>(0, 4); i > 0; --i) {
        // Allocated on the heap and handed over by AppendChild. Nothing here deletes it, so the
        // tree is relied on to own it from then on.
        auto* child = new CAPPParamItem;
        FillRecord(input, *child);
        rates.AppendChild(child);
    }
    // Any 64-bit value, negative and extreme ones included; on spent input it is the lowest INT64,
    // not zero. It is not const because two of the calculators receive its address and may change
    // it for the calls that follow.
    INT64 quantity = input.ConsumeIntegral<INT64>();
    // Reaches past both ends of the useful range: below zero, and up to 20 although 10^18 is the
    // largest power of ten an INT64 holds. Draws inside braces run left to right, so a given input
    // always yields the same four numbers.
    const int decimals[] = {
        input.ConsumeIntegralInRange<int>(-2, 20), input.ConsumeIntegralInRange<int>(-2, 20),
        input.ConsumeIntegralInRange<int>(-2, 20), input.ConsumeIntegralInRange<int>(-2, 20)};
    // Five texts serve all the calls below in differing roles, so a word drawn for one parameter
    // also turns up where another kind of value is expected.
    const std::string texts[] = {Value(input), Value(input), Value(input), Value(input), Value(input)};

    // One message is shared by all the calls, so it is cleared before each later checked one. A
    // leftover out-of-range text beside a new 421 would otherwise be blamed on the wrong
    // calculator.
    std::string error;
    CAPPParamItem result;
    std::string before = result.ToJson();
    ExpectUntouched(CalcRateRecordFee(&result, &rate, &quantity, &error), error, result, before);
    (void)CalcStepFee(&result, input.ConsumeBool(), &rate, quantity, &error);
    // The tree may already hold what the two calls above wrote, so the snapshot is renewed: the
    // rule is "unchanged by this call", not "empty".
    before = result.ToJson();
    error.clear();
    ExpectUntouched(
        CalcRangeFee(&result, true, input.ConsumeIntegralInRange<int>(2, 3), &rate, quantity, &error), error,
        result, before);
    (void)CalcStartingExcessFee(&result, &rate, quantity);
    (void)RoundQuantity(quantity, texts[0], texts[1]);
    (void)CheckStepTable(&rate, &error);

    // A tree of its own, so the freight calls do not start from the fee results gathered above.
    CAPPParamItem freight;
    before = freight.ToJson();
    // No message is passed here, so 421 by itself triggers the comparison. The left side of &&
    // runs first, which means the tree is serialised after the calculation.
    if (CalcFreightByPriceType(texts[0], texts[1], decimals[0], decimals[1], decimals[2], decimals[3],
                               texts[2], texts[3], "kg", texts[4], "m3", &rates, &freight) == 421 &&
        freight.ToJson() != before)
        std::abort();
    (void)CalcFreightByBusinessType(texts[0], "", "", decimals[0], decimals[1], decimals[2], decimals[3],
                                    texts[2], texts[3], texts[1], texts[4], texts[0], &rates, &freight);

    error.clear();
    // From here the goods record is both input and output, so the snapshot is of its own fields.
    before = record.ToJson();
    ExpectUntouched(CalcTariffRecordFee(&record, &rate, &error), error, record, before);
    (void)GetItemVolume(&record);
    (void)GetItemWeight(&record);
    (void)FixedMul6(quantity, input.ConsumeIntegral<INT64>());
    (void)SplitPackageQuantity(&record, "stock");
    (void)SplitPickedPackageQuantity(&record);
    (void)DeriveGoodsQuantities(&record);
    (void)DeriveStockQuantities(&record);
    (void)ConvertGoodsQuantity(&record, &rate);

    error.clear();
    // The unchecked calls since the last snapshot were given the record to work on, so the earlier
    // text can no longer be compared with it.
    before = record.ToJson();
    ExpectUntouched(CalcStorageFee(&record, &rate, &error), error, record, before);
    const INT64 monthDays = input.ConsumeIntegral<INT64>();
    error.clear();
    before = record.ToJson();
    // This calculator gets the quantity by address, so its old value is kept beside the record's
    // snapshot.
    const INT64 kept = quantity;
    (void)CalcChargeQuantity(&quantity, texts[0], &record, &monthDays, input.ConsumeBool(), &error);
    // Stricter than ExpectUntouched: any message at all, whatever the return code, demands that
    // both quantity and record are as before. If the quantity went in as 5 and came out as 6 with
    // a message set, this aborts. That is why the message was cleared just above.
    if (!error.empty() && (quantity != kept || record.ToJson() != before))
        std::abort();
    // The remaining calls have no result check; they run one after another on the record as the
    // earlier ones left it, and only a crash or a sanitizer report ends the run.
    SplitLineFee(&record);
    (void)SumTransportOrderFees(&record);
    (void)SplitSettlement(texts[1], &record, input.ConsumeIntegral<INT64>());
    ApplySettlementType(&record);
    (void)SumOrderFees(&record);
    // Zero tells libFuzzer that the input may join the corpus.
    return 0;
}
