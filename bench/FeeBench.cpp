// 100,000 order items priced through CalcFreightByBusinessType over a realistic quotation
// (ranges, a starting price, a volumetric rate, a stepped piece rate, a volume rate and a
// second fee item), beside the same computation in plain double arithmetic reading the same
// trees and writing the same texts. Before timing, every result of both is checked against a
// decimal reference computed with the foundation's big integers; the count of items where the
// double version is off by a cent or more is printed with the cost ratio.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "src/numbers/BigInteger.h"
#include "src/params/ParamItem.h"
#include "velmore/FeeTools.h"

namespace
{

// Prices one pseudo-random list of items by four routes: the engine's CalcFreightByBusinessType, a
// walk of the same rate tree in doubles, a loop over flat records, and an integer reference with
// the quotation's rates written into it. main first runs CheckExactness, which compares the texts
// all routes produce and also builds the shared item list, so that no benchmark pays for it. The
// three benchmarks then time only pricing and the building of a result tree. CRatioReporter
// collects their times and prints the ratios last, and the exit status depends on the engine's
// agreement with the reference alone.
constexpr int kWeightDecimals = 2;
constexpr int kVolumeDecimals = 3;
constexpr int kPriceDecimals = 4;
constexpr int kFeeDecimals = 2;
// Also the divisor that turns a benchmark's time into a time per item, so it has to stay the
// length of the list Items() builds.
constexpr int kItems = 100000;

struct Item {
    std::string pieces;
    std::string weight; // kg, 2 decimals
    std::string volume; // m3, 3 decimals
};

using Fields = std::vector<std::pair<const char*, const char*>>;

// Order matters here: within a business type, the first record of a price type whose range accepts
// the quantity wins. A begin_range belongs to the "gt" side, so exactly 1 t costs 72.25 and
// exactly 50 pieces take the flat 300. ReferenceFees repeats these rates, limits and minimums as
// constants, so a change here must be made there too.
const std::vector<Fields>& QuotationRecords()
{
    static const std::vector<Fields> records = {
        {{"business_type", "freight"},
         {"price_type", "weight"},
         {"value_unit", "t"},
         {"price", "85.5"},
         {"starting_price", "30"},
         {"range_op_type", "lt"},
         {"begin_range", "1"}},
        {{"business_type", "freight"},
         {"price_type", "weight"},
         {"value_unit", "t"},
         {"price", "72.25"},
         {"starting_price", "30"},
         {"range_op_type", "gt"},
         {"begin_range", "1"}},
        {{"business_type", "freight"},
         {"price_type", "f_weight"},
         {"value_unit", "kg"},
         {"vk", "167"},
         {"price", "0.0855"},
         {"starting_price", "30"}},
        {{"business_type", "freight"},
         {"price_type", "piece"},
         {"value_unit", "piece"},
         {"price", "6.5"},
         {"starting_price", "20"},
         {"starting_value", "2"},
         {"range_op_type", "to"},
         {"begin_range", "0"},
         {"end_range", "50"}},
        {{"business_type", "freight"},
         {"price_type", "piece"},
         {"value_unit", "piece"},
         {"price", "300"},
         {"is_step_fee", "1"},
         {"range_op_type", "gt"},
         {"begin_range", "50"}},
        {{"business_type", "freight"},
         {"price_type", "volume"},
         {"value_unit", "m3"},
         {"price", "28.8"},
         {"starting_price", "25"}},
        {{"business_type", "loading_fee"},
         {"price_type", "piece"},
         {"value_unit", "piece"},
         {"price", "1.2"}},
    };
    return records;
}

// Builds a new tree on each call, with one "item" object per record and the fields in listed
// order. Callers do this before their timed loops.
std::unique_ptr<CAPPParamItem> Quotation()
{
    auto rates = std::make_unique<CAPPParamItem>();
    for (const Fields& fields : QuotationRecords()) {
        CAPPParamItem* record = rates->AddObject("item");
        for (const auto& [name, value] : fields)
            record->AddChild(name, value);
    }
    return rates;
}

// The seed is fixed and the list is built once, so every route and every run prices identical
// items. The draws are taken in the order pieces, weight, volume; changing that order or a range
// changes all the items after it.
const std::vector<Item>& Items()
{
    static const std::vector<Item> items = [] {
        std::vector<Item> list;
        unsigned long long seed = 20240317;
        // A linear congruential generator that relies on unsigned arithmetic wrapping. Its low
        // bits repeat with short periods, so the shift keeps only the upper 31 of 64 bits, which
        // is still far more than the largest range asked for.
        auto next = [&seed](unsigned long long range) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            return (seed >> 33) % range;
        };
        char text[32];
        for (int i = 0; i < kItems; ++i) {
            Item item;
            // 1 to 120 pieces, which reaches both sides of the starting value of 2 and of the step
            // at 50.
            item.pieces = std::to_string(1 + next(120));
            const unsigned long long weight = 50 + next(3000000); // 0.50 .. 30,000.49 kg
            // The padding keeps the zero after the point: 1205 becomes "12.05", where an unpadded
            // remainder would give "12.5".
            std::snprintf(text, sizeof text, "%llu.%02llu", weight / 100, weight % 100);
            item.weight = text;
            const unsigned long long volume = 1 + next(60000); // 0.001 .. 60 m3
            std::snprintf(text, sizeof text, "%llu.%03llu", volume / 1000, volume % 1000);
            item.volume = text;
            list.push_back(item);
        }
        return list;
    }();
    return items;
}

// ---- The same computation in doubles -----------------------------------------------------------

std::string DoubleText(double value, int decimals)
{
    // Prints with a fixed number of decimals and then trims, so 12.50 becomes "12.5" and 30.00
    // becomes "30". ScaledText trims the same way, which lets amounts be compared as texts.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // Without a point the zeros belong to the whole number, and trimming would turn "100" into
    // "1".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // A tiny negative value prints as "-0.00" and is trimmed to "-0", which must read as plain
    // zero.
    return text == "-0" ? "0" : text;
}

// atof gives 0 for an empty text, so a field without a value counts as a zero minimum, a zero
// starting value or a zero limit.
double Number(const CAPPParamItem* record, const char* field)
{
    return std::atof(GetParamValue(record, field).c_str());
}

// Converts kilograms to the unit the rate is quoted in, so 1500 kg is 1.5 for "t". A unit other
// than "t" or "g" leaves the figure in kilograms.
double ToValueUnit(double kg, const std::string& unit)
{
    return unit == "t" ? kg / 1000 : unit == "g" ? kg * 1000 : kg;
}

// The result for one price type. A fee of 0 means nothing was priced, and such a slot cannot win
// the later comparison; an empty price means the starting price was charged instead of the rate.
struct DoubleSlot {
    double fee = 0;
    std::string price;
};

// CalcFreightByPriceType in doubles, for a weight in kg and a volume in m3.
void DoublePriceGroup(const std::vector<const CAPPParamItem*>& group, const Item& item, CAPPParamItem& out)
{
    // A single pass over the group fills one slot for each price type, and the largest fee of the
    // four slots becomes the freight. Amounts stay unrounded doubles until the text is written at
    // the end.
    const double pieces = std::atof(item.pieces.c_str());
    const double weight = std::atof(item.weight.c_str());
    const double volume = std::atof(item.volume.c_str());
    DoubleSlot weightSlot, volumetricSlot, pieceSlot, volumeSlot;
    std::set<std::string> priced;
    for (const CAPPParamItem* record : group) {
        const std::string type = GetParamValue(record, "price_type");
        const std::string unit = GetParamValue(record, "value_unit");
        // Only a record that produced a fee closes its type. One whose range did not fit leaves
        // the type open, which is how an item of 1.5 t gets past the "lt" record to the 72.25
        // rate.
        if (type.empty() || unit.empty() || priced.count(type) != 0)
            continue;
        double q = type == "piece" ? pieces : type == "volume" ? volume : ToValueUnit(weight, unit);
        // Volumetric weight charges the larger of the real weight and the volume times vk: 2.5 m3
        // at 167 is 417.5 kg, so a 300 kg item is charged for 417.5.
        if (type == "f_weight")
            q = std::max(q, ToValueUnit(volume * Number(record, "vk"), unit));
        const double sp = Number(record, "starting_price");
        const double sv = Number(record, "starting_value");
        DoubleSlot& slot = type == "weight"     ? weightSlot
                           : type == "f_weight" ? volumetricSlot
                           : type == "piece"    ? pieceSlot
                                                : volumeSlot;
        // Below the starting value the starting price is the whole fee and the range is not looked
        // at. One piece against a starting value of 2 costs 20, and later piece records are then
        // skipped.
        if (q < sv) {
            slot = {sp, ""};
            priced.insert(type);
            continue;
        }
        const std::string price = GetParamValue(record, "price");
        const double u = Number(record, "price");
        const std::string op = GetParamValue(record, "range_op_type");
        const double b = Number(record, "begin_range");
        const double c = Number(record, "end_range");
        // The lower limit is included and the upper one excluded, so neighbouring ranges neither
        // overlap nor leave a gap. Note that "lt" takes its upper limit from begin_range, not from
        // end_range.
        const bool inRange =
            (op == "lt" && q < b) || (op == "gt" && q >= b) || (op == "to" && q >= b && q < c);
        // A record with no range_op_type child fits any quantity as long as it has a price. The
        // child's presence is tested, not its text, so a child holding an unknown operator matches
        // nothing.
        if (!inRange && !(!price.empty() && record->GetChild("range_op_type") == nullptr))
            continue;
        // For a step fee the price is the entire charge: 80 pieces cost 300, not 80 times 300.
        const double fee = GetParamValue(record, "is_step_fee") == "1" ? u : q * u;
        // On a tie a piece rate gives way to the starting price and loses its price text, while
        // the other types keep the rate. Three pieces at 6.5 make 19.5, so 20 is charged. The
        // piece price is passed on as written; the others are reprinted from the number.
        if (type == "piece")
            slot = fee <= sp ? DoubleSlot{sp, ""} : DoubleSlot{fee, price};
        else
            slot = fee < sp ? DoubleSlot{sp, ""} : DoubleSlot{fee, DoubleText(u, kPriceDecimals + 6)};
        priced.insert(type);
    }
    // Weight is the starting candidate and a later slot must be strictly larger to replace it, so
    // ties go to the earlier type. When nothing was priced this leaves a fee of 0 under "weight".
    DoubleSlot best = weightSlot;
    std::string bestType = "weight";
    const std::pair<const DoubleSlot*, const char*> later[] = {
        {&volumetricSlot, "volume_k"}, {&pieceSlot, "piece"}, {&volumeSlot, "volume"}};
    for (const auto& [slot, name] : later) {
        if (slot->fee > best.fee) {
            best = *slot;
            bestType = name;
        }
    }
    out.SetChildValue("price_type", bestType);
    out.SetChildValue("price", best.price);
    out.SetChildValue("freight", DoubleText(best.fee, kFeeDecimals));
}

void DoubleFreightByBusinessType(const CAPPParamItem& rates, const Item& item, CAPPParamItem& result)
{
    // The map sorts its keys, so this list remembers the order in which business types first
    // appear, and the results are written in that order.
    std::vector<std::string> order;
    std::map<std::string, std::vector<const CAPPParamItem*>> groups;
    for (const auto& record : rates.children) {
        const std::string type = GetParamValue(record.get(), "business_type");
        if (type.empty())
            continue;
        if (groups.count(type) == 0)
            order.push_back(type);
        groups[type].push_back(record.get());
    }
    for (const std::string& type : order) {
        // A separate tree for each group keeps the price texts of one fee from reaching another;
        // only what is copied below gets into the result.
        CAPPParamItem fresh;
        DoublePriceGroup(groups[type], item, fresh);
        const std::string freight = GetParamValue(&fresh, "freight");
        if (type != "freight") {
            // The freight text already has two decimals, so this passes from 0.01 upwards. A zero
            // freight writes none of its three fields, whereas another fee is written even when it
            // is 0.
            result.SetChildValue(type, freight);
        } else if (std::atof(freight.c_str()) >= 0.005) {
            for (const char* key : {"price_type", "price", "freight"})
                result.SetChildValue(key, GetParamValue(&fresh, key));
        }
    }
}

// ---- The same computation as a plain double loop ----------------------------------------------
// The quotation is read into flat records once; each item then runs a loop over numbers, the way
// a program without a rate tree would price it, and writes the same texts.

enum class PriceKind { Weight, Volumetric, Piece, Volume };
// None stands both for a missing operator and for a text that is not one of the three.
enum class RangeOp { None, Lt, Gt, To };

// One quotation record with its numbers already parsed, so that pricing an item does no lookup by
// field name in the rates. PlainFreight keeps pointers to these records while it prices an item,
// so the groups must not change during a call.
struct PlainRate {
    PriceKind kind = PriceKind::Weight;
    std::string unit; // the rate's unit, for kg read through ToValueUnit
    double vk = 0;
    double startingPrice = 0;
    double startingValue = 0;
    // Kept apart from the number because a missing price and a price of "0" both parse to 0, and
    // only the second makes a record without a range usable.
    bool hasPrice = false;
    std::string priceText;
    double price = 0;
    RangeOp op = RangeOp::None;
    double begin = 0;
    double end = 0;
    bool stepFee = false;
};

struct PlainGroup {
    std::string businessType;
    std::vector<PlainRate> rates; // the first of each kind only, as the tree walk takes them
};

std::vector<PlainGroup> PlainQuotation(const CAPPParamItem& tree)
{
    std::vector<PlainGroup> groups;
    std::vector<std::set<std::string>> kinds;
    for (const auto& record : tree.children) {
        const std::string business = GetParamValue(record.get(), "business_type");
        const std::string type = GetParamValue(record.get(), "price_type");
        const std::string unit = GetParamValue(record.get(), "value_unit");
        if (business.empty())
            continue;
        // A linear search keeps the groups in order of first appearance without a second list; g
        // ends at groups.size() when the business type is new.
        size_t g = 0;
        while (g < groups.size() && groups[g].businessType != business)
            ++g;
        if (g == groups.size()) {
            // The group is made before the type and unit are checked, so a business type with no
            // usable record still yields a fee of 0, as in the tree walk.
            groups.push_back({business, {}});
            kinds.emplace_back();
        }
        if (type.empty() || unit.empty())
            continue;
        PlainRate rate;
        rate.kind = type == "weight"     ? PriceKind::Weight
                    : type == "f_weight" ? PriceKind::Volumetric
                    : type == "piece"    ? PriceKind::Piece
                                         : PriceKind::Volume;
        rate.unit = unit;
        rate.vk = Number(record.get(), "vk");
        rate.startingPrice = Number(record.get(), "starting_price");
        rate.startingValue = Number(record.get(), "starting_value");
        rate.priceText = GetParamValue(record.get(), "price");
        rate.hasPrice = !rate.priceText.empty();
        rate.price = Number(record.get(), "price");
        const std::string op = GetParamValue(record.get(), "range_op_type");
        rate.op = op == "lt"   ? RangeOp::Lt
                  : op == "gt" ? RangeOp::Gt
                  : op == "to" ? RangeOp::To
                               : RangeOp::None;
        rate.begin = Number(record.get(), "begin_range");
        rate.end = Number(record.get(), "end_range");
        rate.stepFee = GetParamValue(record.get(), "is_step_fee") == "1";
        // Both weight ranges and both piece ranges go in, in quotation order, because only an
        // item's quantity can decide between them; PlainFreight takes the first that fits.
        groups[g].rates.push_back(rate);
    }
    return groups;
}

void PlainFreight(const std::vector<PlainGroup>& groups, const Item& item, CAPPParamItem& result)
{
    const double pieces = std::atof(item.pieces.c_str());
    const double weight = std::atof(item.weight.c_str());
    const double volume = std::atof(item.volume.c_str());
    // Indexed by the numeric value of PriceKind, as are the arrays below, so the enum's order and
    // this list must change together. That order also settles ties between kinds.
    static const char* const kKindNames[] = {"weight", "volume_k", "piece", "volume"};
    for (const PlainGroup& group : groups) {
        double fees[4] = {0, 0, 0, 0};
        // A null entry means the kind was not priced or fell back to its starting price; either
        // way the price text comes out empty.
        const PlainRate* priceOf[4] = {nullptr, nullptr, nullptr, nullptr};
        bool priced[4] = {false, false, false, false};
        for (const PlainRate& rate : group.rates) {
            const int k = static_cast<int>(rate.kind);
            if (priced[k])
                continue;
            double q = rate.kind == PriceKind::Piece    ? pieces
                       : rate.kind == PriceKind::Volume ? volume
                                                        : ToValueUnit(weight, rate.unit);
            if (rate.kind == PriceKind::Volumetric)
                q = std::max(q, ToValueUnit(volume * rate.vk, rate.unit));
            if (q < rate.startingValue) {
                fees[k] = rate.startingPrice;
                priceOf[k] = nullptr;
                priced[k] = true;
                continue;
            }
            const bool inRange = (rate.op == RangeOp::Lt && q < rate.begin) ||
                                 (rate.op == RangeOp::Gt && q >= rate.begin) ||
                                 (rate.op == RangeOp::To && q >= rate.begin && q < rate.end);
            if (!inRange && !(rate.hasPrice && rate.op == RangeOp::None))
                continue;
            const double fee = rate.stepFee ? rate.price : q * rate.price;
            // The tie rule has to match DoublePriceGroup, with <= for pieces and < for the rest,
            // or the price texts of the two double versions would part when a fee equals its
            // minimum.
            const bool starting =
                rate.kind == PriceKind::Piece ? fee <= rate.startingPrice : fee < rate.startingPrice;
            fees[k] = starting ? rate.startingPrice : fee;
            priceOf[k] = starting ? nullptr : &rate;
            priced[k] = true;
        }
        int best = 0;
        for (int k = 1; k < 4; ++k) {
            if (fees[k] > fees[best])
                best = k;
        }
        const std::string freight = DoubleText(fees[best], kFeeDecimals);
        if (group.businessType != "freight") {
            // This tests the unrounded fee, where the tree walk tests the rounded text. Half a
            // cent is where the text becomes "0.01", so both leave out the same freights.
            result.SetChildValue(group.businessType, freight);
        } else if (fees[best] >= 0.005) {
            const PlainRate* rate = priceOf[best];
            result.SetChildValue("price_type", kKindNames[best]);
            result.SetChildValue("price", rate == nullptr ? std::string()
                                          : rate->kind == PriceKind::Piece
                                              ? rate->priceText
                                              : DoubleText(rate->price, kPriceDecimals + 6));
            result.SetChildValue("freight", freight);
        }
    }
}

// ---- The decimal reference in big integers -----------------------------------------------------

// value / 10^n rounded half up (the values here are not negative).
CBigInteger RoundDown(const CBigInteger& value, int n)
{
    // Adds half of the last kept digit before dropping n digits: with n = 1, 2505 becomes 2510 and
    // then 251. n must be at least 1, since the count of zeros is n - 1 converted to an unsigned
    // type.
    return value.AddMagnitude(CBigInteger(std::string("5") + std::string(static_cast<size_t>(n - 1), '0'), 0))
        .ShiftRightDecimal(n);
}

long long Whole(const CBigInteger& value)
{
    return std::stoll(value.ToString());
}

std::string ScaledText(long long value, int decimals)
{
    // Puts the point into a scaled integer. Zeros are added in front until a digit stands before
    // the point, so 5 with two decimals becomes "005" and then "0.05".
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, static_cast<size_t>(decimals + 1) - digits.size(), '0');
    digits.insert(digits.size() - static_cast<size_t>(decimals), ".");
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.back() == '.')
        digits.pop_back();
    return digits;
}

// The quotation above priced for one item, every fee with the price decimals (4).
std::pair<std::string, std::string> ReferenceFees(const Item& item)
{
    // Amounts in this function are integers in units of 0.0001, so 30 is 300000. Each product
    // carries the decimals of both factors, and RoundDown removes the surplus to come back to
    // four.
    const long long minimum30 = 300000;
    // Weight in t with 5 decimals: the kg text has 2, a tonne is 1000 kg.
    const CBigInteger tonnes = CBigInteger(item.weight, 5).ShiftRightDecimal(3);
    // One tonne is 100000 at five decimals. The strict comparison sends exactly 1 t to the second
    // rate, like the "lt" and "gt" records.
    const bool light = Whole(tonnes) < 100000;
    // Five decimals times four make nine, so five are dropped. For 1.5 t, 150000 times 722500 is
    // 108375000000, which becomes 1083750, or 108.375.
    long long weightFee = Whole(RoundDown(tonnes.Multiply(CBigInteger(light ? "85.5" : "72.25", 4)), 5));
    weightFee = std::max(weightFee, minimum30);
    // Volumetric: the volume times 167 in kg with 3 decimals, read again with 2.
    const CBigInteger volumetric = RoundDown(CBigInteger(item.volume, 3).Multiply(CBigInteger(167)), 1);
    const CBigInteger kilograms = CBigInteger(item.weight, 2);
    // Both sides are in hundredths of a kilogram here, so they can be compared as plain integers.
    const CBigInteger chargeable = Whole(volumetric) > Whole(kilograms) ? volumetric : kilograms;
    // Two decimals times four make six, so two are dropped: 417.50 kg gives 41750 times 855 =
    // 35696250, which rounds half up to 356963, or 35.6963.
    long long volumetricFee = Whole(RoundDown(chargeable.Multiply(CBigInteger("0.0855", 4)), 2));
    volumetricFee = std::max(volumetricFee, minimum30);
    const long long pieces = std::stoll(item.pieces);
    long long pieceFee = 0;
    if (pieces < 2)
        pieceFee = 200000;
    else if (pieces < 50)
        pieceFee = std::max(pieces * 65000, 200000LL);
    else
        pieceFee = 3000000;
    long long volumeFee = Whole(RoundDown(CBigInteger(item.volume, 3).Multiply(CBigInteger("28.8", 4)), 3));
    volumeFee = std::max(volumeFee, 250000LL);
    long long best = weightFee;
    for (long long fee : {volumetricFee, pieceFee, volumeFee})
        best = std::max(best, fee);
    // This is a second rounding, from four decimals to two, and it can change the cent: 35.00496
    // first becomes 35.0050 and then 35.01, where rounding once gives 35.00. The double versions
    // round only once.
    const long long freight = Whole(RoundDown(CBigInteger(std::to_string(best), 0), 2));
    const long long loading = Whole(CBigInteger(item.pieces, 0).Multiply(CBigInteger("1.2", 4)));
    // The same rounding to cents in plain integers: 7 pieces at 1.2 are 84000, then 840, then
    // "8.4".
    return {ScaledText(freight, kFeeDecimals), ScaledText((loading + 50) / 100, kFeeDecimals)};
}

// Only engineMismatches decides the exit status; the other two counts are printed for information.
struct Exactness {
    int engineMismatches = 0;
    int doubleOffByACent = 0;
    int loopDiffers = 0; // texts where the plain loop and the double tree walk differ
};

Exactness CheckExactness()
{
    const auto rates = Quotation();
    const std::vector<PlainGroup> plainRates = PlainQuotation(*rates);
    Exactness counts;
    for (const Item& item : Items()) {
        const auto [freight, loading] = ReferenceFees(item);
        // A fresh tree for each item, so a field the engine fails to write cannot be hidden by the
        // previous item's value.
        CAPPParamItem exact;
        (void)CalcFreightByBusinessType("", "", "", kWeightDecimals, kVolumeDecimals, kPriceDecimals,
                                        kFeeDecimals, item.pieces, item.weight, "kg", item.volume, "m3",
                                        rates.get(), &exact);
        // An item counts once even if both fees differ. The engine's return value is dropped, so a
        // failed call shows only through these texts.
        if (GetParamValue(&exact, "freight") != freight || GetParamValue(&exact, "loading_fee") != loading)
            ++counts.engineMismatches;
        CAPPParamItem plain;
        DoubleFreightByBusinessType(*rates, item, plain);
        CAPPParamItem loop;
        PlainFreight(plainRates, item, loop);
        for (const char* key : {"price_type", "price", "freight", "loading_fee"}) {
            // Counted per field, so one item can add up to four.
            if (GetParamValue(&loop, key) != GetParamValue(&plain, key))
                ++counts.loopDiffers;
        }
        const double off = std::atof(GetParamValue(&plain, "freight").c_str()) - std::atof(freight.c_str());
        // The limit sits just under a cent because subtracting two doubles that are one cent apart
        // may give slightly less than 0.01.
        if (off >= 0.00999 || off <= -0.00999)
            ++counts.doubleOffByACent;
    }
    return counts;
}

void BM_Freight_Exact(benchmark::State& state)
{
    // The tree and the items are ready before the loop, so the time covers pricing plus the
    // creation and destruction of one result tree per item.
    const auto rates = Quotation();
    const std::vector<Item>& items = Items();
    for (auto _ : state) {
        for (const Item& item : items) {
            CAPPParamItem result;
            (void)CalcFreightByBusinessType("", "", "", kWeightDecimals, kVolumeDecimals, kPriceDecimals,
                                            kFeeDecimals, item.pieces, item.weight, "kg", item.volume, "m3",
                                            rates.get(), &result);
            benchmark::DoNotOptimize(result.children.data());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kItems);
}
// PrintRatio takes the recorded times as milliseconds, so all three benchmarks must keep this
// unit.
BENCHMARK(BM_Freight_Exact)->Unit(benchmark::kMillisecond);

void BM_Freight_Double(benchmark::State& state)
{
    const auto rates = Quotation();
    const std::vector<Item>& items = Items();
    for (auto _ : state) {
        for (const Item& item : items) {
            CAPPParamItem result;
            DoubleFreightByBusinessType(*rates, item, result);
            benchmark::DoNotOptimize(result.children.data());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kItems);
}
BENCHMARK(BM_Freight_Double)->Unit(benchmark::kMillisecond);

// The peer without a tree: the quotation read into flat records once, each item a loop of
// doubles.
void BM_Freight_PlainLoop(benchmark::State& state)
{
    const auto rates = Quotation();
    // Flattening is done once outside the timed loop, so the gap to BM_Freight_Double is mostly
    // the cost of looking up fields by name and parsing them again for every item.
    const std::vector<PlainGroup> groups = PlainQuotation(*rates);
    const std::vector<Item>& items = Items();
    for (auto _ : state) {
        for (const Item& item : items) {
            CAPPParamItem result;
            PlainFreight(groups, item, result);
            benchmark::DoNotOptimize(result.children.data());
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kItems);
}
BENCHMARK(BM_Freight_PlainLoop)->Unit(benchmark::kMillisecond);

class CRatioReporter : public benchmark::ConsoleReporter
{
  public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // A name reported again replaces its earlier time, so the last report counts.
        for (const Run& run : runs)
            m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio() const
    {
        const auto exact = m_times.find("BM_Freight_Exact");
        const auto plain = m_times.find("BM_Freight_Double");
        const auto loop = m_times.find("BM_Freight_PlainLoop");
        // A command-line filter may leave out either benchmark; then there is no ratio to print,
        // and the check also avoids dividing by zero.
        if (exact == m_times.end() || plain == m_times.end() || plain->second <= 0)
            return;
        // Milliseconds times 1000, divided by the item count, give microseconds per item: 250 ms
        // over 100000 items is 2.5 us.
        std::printf("per item: exact %.3f us, double %.3f us; exact/double %.2fx\n",
                    exact->second * 1000 / kItems, plain->second * 1000 / kItems,
                    exact->second / plain->second);
        if (loop != m_times.end() && loop->second > 0)
            std::printf("per item: plain double loop %.3f us; exact/loop %.2fx\n",
                        loop->second * 1000 / kItems, exact->second / loop->second);
    }

  private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv)
{
    // Runs before the library reads its arguments, so the check is made whatever filter is given.
    const Exactness counts = CheckExactness();
    std::printf("%d items: %d exact results differ from the big-integer reference; the double "
                "version is off by a cent or more on %d; the plain loop differs from it in %d texts\n",
                kItems, counts.engineMismatches, counts.doubleOffByACent, counts.loopDiffers);
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    benchmark::Shutdown();
    // Cents lost by the double version are expected and do not fail the run; a single engine
    // mismatch does.
    return counts.engineMismatches == 0 ? 0 : 1;
}
