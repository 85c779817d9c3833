// Freight by price type over the rate records of one fee item, per business type over a whole
// quotation, and by numeric price code.

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "src/numbers/FixedPoint.h"
#include "src/params/ParamItem.h"
#include "velmore/FeeArith.h"
#include "velmore/FeeTools.h"
#include "velmore/FeeUnits.h"

namespace
{

using RecordList = std::vector<const CAPPParamItem*>;

// Decimals kept beyond the order's own when a quantity moves into a larger unit.
int ExtraDecimals(std::string_view orderUnit, std::string_view valueUnit)
{
    struct Pair {
        std::string_view from;
        std::string_view to;
        int extra;
    };
    // Moving to a larger unit shifts digits behind the point, and these places keep them. 1234 kg
    // read with 3 extra decimals is 1234000, which in tonnes is 1234 at the same scale, or 1.234;
    // without them it would be rounded to whole tonnes. Pairs not listed get no extra places.
    static const Pair kPairs[] = {{"kg", "t", 3}, {"lb", "t", 3},   {"g", "t", 6},
                                  {"g", "kg", 3}, {"dm3", "m3", 3}, {"cm3", "m3", 6}};
    for (const Pair& pair : kPairs) {
        if (pair.from == orderUnit && pair.to == valueUnit)
            return pair.extra;
    }
    return 0;
}

// The order is relied on: FreightRules lists its result names by the first four indexes and sizes
// that array with SlotVehicle.
enum SlotIndex { SlotWeight, SlotVolumetric, SlotPiece, SlotVolume, SlotVehicle, SlotCount };

// The best offer of one way of charging. The fee has the price decimals; the texts are ready to be
// written to the result. A slot that no record filled keeps a fee of 0 and cannot win, since a
// later slot must be strictly dearer.
struct Slot {
    INT64 fee = 0;
    std::string price;
    std::string delivery;
    std::string pickup;
};

// The Keep families charge the starting price for the quantity up to the starting value and the
// unit price only for the rest. WeightPiece picks its record by weight but charges by pieces.
enum class Family { Piece, Weight, WeightKeep, WeightPiece, Volumetric, Volume, VolumeKeep };

struct PriceTypeEntry {
    std::string_view name;
    Family family;
    SlotIndex slot;
};

// An entry's position is its bit in m_priced. Two types may share a slot, as "weight" and
// "weight_keep" do; the record priced later then replaces the earlier offer.
const PriceTypeEntry kPriceTypes[] = {
    {"piece", Family::Piece, SlotPiece},
    {"weight", Family::Weight, SlotWeight},
    {"weight_keep", Family::WeightKeep, SlotWeight},
    {"weight_piece", Family::WeightPiece, SlotPiece},
    {"f_weight", Family::Volumetric, SlotVolumetric},
    {"volume", Family::Volume, SlotVolume},
    {"volume_keep", Family::VolumeKeep, SlotVolume},
};

// "vehicle_type" is deliberately absent from the table: it gives nullptr here and PriceRecord
// handles it by its text.
const PriceTypeEntry* FindPriceType(std::string_view name)
{
    for (const PriceTypeEntry& entry : kPriceTypes) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

// The numeric price codes and the price types they stand for; any other code is passed over.
const std::pair<std::string_view, std::string_view> kPriceCodes[] = {
    {"1", "weight"}, {"7", "weight_keep"}, {"17", "weight_piece"}, {"18", "f_weight"},
    {"3", "piece"},  {"2", "volume"},      {"8", "volume_keep"},
};

// Goes through the name, so that a code and its name share one table entry and one bit: "7" leads
// to the entry of "weight_keep".
const PriceTypeEntry* FindPriceCode(std::string_view code)
{
    for (const auto& [entryCode, name] : kPriceCodes) {
        if (entryCode == code)
            return FindPriceType(name);
    }
    return nullptr;
}

// Where the pricing by numeric code differs from the pricing by price-type name.
struct FreightRules {
    // Set for the numeric codes. It turns off the minimum price, the vehicle prices and the free
    // pass for records without a range.
    bool byCode = false;
    // The result's "price_type" per winning slot: weight, volumetric, piece, volume.
    const char* slotNames[SlotVehicle] = {"weight", "volume_k", "piece", "volume"};
};

constexpr FreightRules kByName{};
constexpr FreightRules kByCode{true, {"1", "20", "3", "2"}};

// WeightPiece belongs here because its thresholds and ranges are compared with the weight,
// although its fee counts pieces.
bool IsWeightFamily(Family family)
{
    return family == Family::Weight || family == Family::WeightKeep || family == Family::WeightPiece ||
           family == Family::Volumetric;
}

bool IsKeep(Family family)
{
    return family == Family::WeightKeep || family == Family::VolumeKeep;
}

// "A|B" or "A/B"; a record without goods natures applies to every shipment.
bool GoodsNatureApplies(const CAPPParamItem* record, const std::string& goodsNature)
{
    const auto& natures = FieldText(record, "goods_nature");
    if (goodsNature.empty() || natures.empty())
        return true;
    // One separator is used for the whole text, and "|" wins: "A/B|C" lists "A/B" and "C".
    const char separator = natures.find('|') != std::string::npos ? '|' : '/';
    size_t start = 0;
    while (true) {
        const size_t end = natures.find(separator, start);
        // Whole entries are compared without trimming, so "A" does not match "AB", and a blank
        // after a separator is part of the entry.
        if (natures.compare(start, end == std::string::npos ? std::string::npos : end - start, goodsNature) ==
            0)
            return true;
        if (end == std::string::npos)
            return false;
        start = end + 1;
    }
}

// Empty and non-numeric texts read as 0 and are not positive. A text out of range also gives
// false, but marks arith as failed.
bool ReadsPositiveCents(CFeeArith& arith, const std::string& text)
{
    return arith.ReadText(text, 2) > 0;
}

// Holds references to the caller's strings, which must outlive it. Weight and volume stay texts
// because each record may need them read with a different number of decimals.
struct Shipment {
    const FreightRules& rules;
    const std::string& vehicleType;
    const std::string& goodsNature;
    int weightDecimals;
    int volumeDecimals;
    int priceDecimals;
    int feeDecimals;
    INT64 pieces;
    const std::string& weight;
    const std::string& weightUnit;
    const std::string& volume;
    const std::string& volumeUnit;
};

// Serves one pricing run: the records fill the slots one after another, then ChooseResult compares
// them. It writes to out along the way, so after a failure out may be half filled and must be
// discarded.
class CFreightPricer
{
  public:
    CFreightPricer(CFeeArith& arith, const Shipment& shipment, CAPPParamItem& out)
        : m_arith(arith), m_in(shipment), m_out(out)
    {
    }

    void Price(const RecordList& records);

  private:
    void PriceRecord(const CAPPParamItem* record);
    void WriteVolumetric(const std::string& factorText, const std::string& weightText);
    std::string RestatedPrice(INT64 unitPrice, std::string_view orderUnit, const FeeUnit& valueUnit);
    void ChooseResult();

    CFeeArith& m_arith;
    const Shipment& m_in;
    CAPPParamItem& m_out;
    Slot m_slots[SlotCount];
    unsigned m_priced = 0; // one bit per entry of kPriceTypes
    // Set when a volumetric weight replaced the actual one; it keeps ChooseResult from blanking
    // the figures written for it.
    bool m_volumetric = false;
};

void CFreightPricer::Price(const RecordList& records)
{
    for (const CAPPParamItem* record : records) {
        PriceRecord(record);
        if (m_arith.Failed())
            return;
    }
    ChooseResult();
}

// Each figure goes out under two field names, which have to stay equal.
void CFreightPricer::WriteVolumetric(const std::string& factorText, const std::string& weightText)
{
    m_out.SetChildValue("volume_k", factorText);
    m_out.SetChildValue("vk", factorText);
    m_out.SetChildValue("f_weight", weightText);
    m_out.SetChildValue("volume_x_k", weightText);
}

std::string CFreightPricer::RestatedPrice(INT64 unitPrice, std::string_view orderUnit,
                                          const FeeUnit& valueUnit)
{
    // A price per large unit becomes small per small unit, so six places are added first. With 2
    // price decimals, 500 per tonne is 50000, then 50000000000 with 8 decimals; per kilogram that
    // is 50000000, or 0.5.
    INT64 price = m_arith.ScaleUp(unitPrice, 6);
    const FeeUnit* order = FindWeightUnit(orderUnit);
    if (order == nullptr)
        order = FindVolumeUnit(orderUnit);
    // An order unit found in neither table leaves the price as it stands in the record.
    if (order != nullptr) {
        INT64 restated = 0;
        price = m_arith.Take(order->pricePer(valueUnit.unit, price, restated), restated);
    }
    return FixedToString(price, m_in.priceDecimals + 6);
}

// Offers one record to the slot of its price type. The first record of a type that yields a fee
// settles the type; one that returns earlier, for example because its range does not fit, leaves
// the type open for the next record.
void CFreightPricer::PriceRecord(const CAPPParamItem* record)
{
    const bool byCode = m_in.rules.byCode;
    const auto& priceType = FieldText(record, "price_type");
    // By code a record applies only to exactly its own goods-nature text.
    const bool natureApplies = byCode ? FieldText(record, "goods_nature") == m_in.goodsNature
                                      : GoodsNatureApplies(record, m_in.goodsNature);
    if (priceType.empty() || !natureApplies)
        return;
    const PriceTypeEntry* type = byCode ? FindPriceCode(priceType) : FindPriceType(priceType);
    // An unknown type gets no bit, so the test below lets it through to the vehicle branch.
    // "weight_keep", the third entry, gets bit value 4.
    const unsigned typeBit = type != nullptr ? 1u << (type - kPriceTypes) : 0;
    if ((m_priced & typeBit) != 0)
        return;
    const auto& valueUnit = FieldText(record, "value_unit");
    if (valueUnit.empty())
        return;
    const bool stepFee = FieldText(record, "is_step_fee") == "1";
    const auto& priceText = FieldText(record, "price");
    const int pd = m_in.priceDecimals;

    // The price is the whole fee, whatever the quantity. No bit is set here, so the last matching
    // vehicle record counts, and like the others it needs a value unit to get this far.
    if (!byCode && priceType == "vehicle_type") {
        if (!m_in.vehicleType.empty() && m_in.vehicleType == FieldText(record, "vehicle_type")) {
            m_slots[SlotVehicle].fee = m_arith.ReadText(priceText, pd);
            m_slots[SlotVehicle].price = priceText;
        }
        return;
    }
    if (type == nullptr)
        return;

    // The chargeable quantity q with e decimals, in the record's value unit.
    const FeeUnit* unit = nullptr;
    INT64 q = 0;
    int e = 0;
    if (type->family == Family::Piece) {
        q = m_in.pieces;
    } else if (IsWeightFamily(type->family)) {
        unit = FindWeightUnit(valueUnit);
        if (unit == nullptr)
            return;
        // For a price by pieces the weight only selects the record, and it is read in whole units.
        e = type->family == Family::WeightPiece
                ? 0
                : m_in.weightDecimals + ExtraDecimals(m_in.weightUnit, valueUnit);
        INT64 converted = 0;
        // The weight is read with all e decimals before the conversion, so the converted value has
        // the same scale as the record's thresholds read below.
        q = m_arith.Take(unit->into(m_in.weightUnit, m_arith.ReadText(m_in.weight, e), converted), converted);
    } else {
        unit = FindVolumeUnit(valueUnit);
        if (unit == nullptr)
            return;
        e = m_in.volumeDecimals + ExtraDecimals(m_in.volumeUnit, valueUnit);
        INT64 converted = 0;
        q = m_arith.Take(unit->into(m_in.volumeUnit, m_arith.ReadText(m_in.volume, e), converted), converted);
    }

    // Volumetric weight: always for "f_weight", for the other weight types only in place of a
    // missing weight, and never for them by code. A present but null "vk" is a factor of 0,
    // without falling back.
    std::string factorText;
    if (IsWeightFamily(type->family)) {
        factorText =
            record->GetChild("vk") != nullptr ? FieldText(record, "vk") : FieldText(record, "volume_k");
        const INT64 factor = m_arith.ReadText(factorText, 4);
        if (type->family == Family::Volumetric || (!byCode && q == 0 && factor > 0)) {
            const int vd = m_in.volumeDecimals;
            // The volume has vd decimals and the factor 4, so dropping 4 leaves vd. A volume of
            // 1.2 with vd = 2 is 120, the factor 167 is 1670000; the product 200400000 becomes
            // 20040, or 200.40. The product is formed in 128 bits, as it can leave 64 on the way.
            const INT64 weight = m_arith.Fit(
                ScaleDown128(static_cast<__int128>(m_arith.ReadText(m_in.volume, vd)) * factor, 4));
            INT64 converted = 0;
            converted = m_arith.Take(unit->into(m_in.weightUnit, weight, converted), converted);
            // The figure has vd decimals but q has e; writing it as text and reading it back
            // brings it to the scale of q.
            const std::string weightText = FixedToString(converted, vd);
            const INT64 volumetric = m_arith.ReadText(weightText, e);
            // Only a greater volumetric weight replaces q, so "f_weight" charges the larger of the
            // actual and the volumetric weight.
            if (volumetric > q) {
                q = volumetric;
                WriteVolumetric(factorText, weightText);
                m_volumetric = true;
            }
        }
    }
    // A failed step yields 0, which would look like a real quantity below the starting value; stop
    // before it chooses a branch.
    if (m_arith.Failed())
        return;

    const INT64 startingPrice = m_arith.Read(record, "starting_price", pd);
    // The thresholds are read with the e decimals of q, so they compare with it directly; the
    // starting price keeps the price decimals.
    const INT64 startingValue = m_arith.Read(record, "starting_value", e);
    const INT64 deliveryValue = m_arith.Read(record, "delivery_value", e);
    const INT64 pickupValue = m_arith.Read(record, "pickup_value", e);
    // The fee is due until the quantity reaches its threshold. With a delivery value of 500, a
    // quantity of 499 carries the fee and 500 does not; a threshold of 0 makes it due for every
    // quantity.
    const std::string delivery =
        deliveryValue == 0 || deliveryValue > q ? FieldText(record, "delivery_fee") : "";
    const std::string pickup = pickupValue == 0 || pickupValue > q ? FieldText(record, "pickup_fee") : "";
    Slot& slot = m_slots[type->slot];

    // Below the starting value the starting price is the whole fee, with no unit price to show.
    // The type counts as settled without a look at the record's range.
    if (q < startingValue) {
        slot = {startingPrice, "", delivery, pickup};
        // The figures then show the starting value, not the measured weight.
        if (type->family == Family::Volumetric)
            WriteVolumetric(factorText, FieldText(record, "starting_value"));
        m_priced |= typeBit;
        return;
    }

    INT64 base = 0;
    INT64 charged = q;
    // The base is scaled by e to match the product it is added to, so that the sum is rounded
    // once. With a starting price of 50.00, a starting value of 100.0, q = 120.0 and a price of
    // 0.40, this is 200 * 40 + 50000 = 58000, and dropping one decimal gives 5800, or 58.00.
    if (IsKeep(type->family)) {
        base = m_arith.ScaleUp(startingPrice, e);
        charged = m_arith.Sub(q, startingValue);
    } else if (type->family == Family::WeightPiece) {
        charged = m_in.pieces;
    }
    const bool hasPrice = !priceText.empty();
    const INT64 unitPrice = hasPrice ? m_arith.ReadText(priceText, pd) : 0;
    // A priced record without a range field applies whatever its bounds; a present but null
    // field is a range that never passes. By code every record must pass its range.
    const bool rangeFree = !byCode && hasPrice && record->GetChild("range_op_type") == nullptr;
    const auto& op = FieldText(record, "range_op_type");
    const INT64 begin =
        record->GetChild("begin_range") != nullptr ? m_arith.Read(record, "begin_range", e) : 0;
    const INT64 end = record->GetChild("end_range") != nullptr ? m_arith.Read(record, "end_range", e) : 0;
    // "lt" compares with begin_range, not end_range. "to" includes its begin and excludes its end,
    // so of the adjoining ranges 0 to 100 and 100 to 500 only the second takes 100.
    const bool inRange =
        (op == "lt" && q < begin) || (op == "gt" && q >= begin) || (op == "to" && q >= begin && q < end);
    if (!inRange && !rangeFree)
        return;

    // A step fee is a flat amount for the range. Otherwise 60.5 at 1.20 is 605 * 120 = 72600, and
    // dropping the one quantity decimal gives 7260, or 72.60.
    const INT64 fee =
        stepFee ? unitPrice : m_arith.Fit(ScaleDown128(static_cast<__int128>(charged) * unitPrice + base, e));
    // Checked before the slot is touched, so a fee out of range is not stored as 0.
    if (m_arith.Failed())
        return;

    Slot filled = {fee, "", delivery, pickup};
    // By code the starting price is no minimum: the fee and the price text stay as computed.
    const bool minimum = !byCode;
    switch (type->family) {
    case Family::Piece:
    case Family::WeightPiece:
        filled.price = priceText;
        // A fee equal to the starting price already counts as the minimum here and loses its price
        // text; the per-unit families below keep the text in that case.
        if (minimum && fee <= startingPrice)
            filled = {startingPrice, "", delivery, pickup};
        break;
    case Family::Weight:
    case Family::Volumetric:
    case Family::Volume: {
        const std::string& orderUnit = type->family == Family::Volume ? m_in.volumeUnit : m_in.weightUnit;
        // The record's price is per its own value unit; the result shows it per the unit the order
        // is entered in.
        filled.price = RestatedPrice(unitPrice, orderUnit, *unit);
        if (minimum && fee < startingPrice)
            filled = {startingPrice, "", delivery, pickup};
        break;
    }
    case Family::WeightKeep:
    case Family::VolumeKeep:
        // The fee is only raised. The price text is empty for these families anyway, as no single
        // unit price gives the fee.
        if (minimum && fee < startingPrice)
            filled.fee = startingPrice;
        break;
    }
    slot = filled;
    // Here q is the quantity actually charged, which may be the actual weight. The piece and
    // volume types and "weight_piece" withdraw the volumetric mark instead, so the order of the
    // records decides whether the figures stay.
    if (type->family == Family::Volumetric)
        WriteVolumetric(factorText, FixedToString(q, e));
    else if (type->family != Family::Weight && type->family != Family::WeightKeep)
        m_volumetric = false;
    m_priced |= typeBit;
}

// Takes the dearest slot. Weight is written first as the default, even with a fee of 0, and each
// later slot must be strictly greater, so a tie goes to the earlier one in the order weight,
// volumetric, piece, volume, vehicle.
void CFreightPricer::ChooseResult()
{
    const FreightRules& rules = m_in.rules;
    // By code the slot's fees are written as they are, empty ones included.
    auto takeFees = [&](const Slot& slot) {
        // By name, a winner without a positive fee leaves the delivery or pickup fee of an earlier
        // slot in place.
        if (rules.byCode || ReadsPositiveCents(m_arith, slot.delivery))
            m_out.SetChildValue("delivery_fee", slot.delivery);
        if (rules.byCode || ReadsPositiveCents(m_arith, slot.pickup))
            m_out.SetChildValue("pickup_fee", slot.pickup);
    };
    const Slot& weight = m_slots[SlotWeight];
    m_out.SetChildValue("price_type", rules.slotNames[SlotWeight]);
    m_out.SetChildValue("price", weight.price);
    takeFees(weight);
    INT64 best = weight.fee;

    const Slot& volumetric = m_slots[SlotVolumetric];
    if (volumetric.fee > best) {
        best = volumetric.fee;
        m_out.SetChildValue("price_type", rules.slotNames[SlotVolumetric]);
        m_out.SetChildValue("price", volumetric.price);
        takeFees(volumetric);
    } else if (rules.byCode || !m_volumetric) {
        // Written as empty texts, not left out, so that merging also clears the figures of an
        // earlier calculation from the caller's result.
        m_out.SetChildValue("volume_x_k", "");
        m_out.SetChildValue("volume_k", "");
        m_out.SetChildValue("vk", "");
    }
    for (const SlotIndex index : {SlotPiece, SlotVolume}) {
        const Slot& slot = m_slots[index];
        if (slot.fee > best) {
            best = slot.fee;
            m_out.SetChildValue("price_type", rules.slotNames[index]);
            m_out.SetChildValue("price", slot.price);
            takeFees(slot);
        }
    }
    const Slot& vehicle = m_slots[SlotVehicle];
    // A vehicle price brings no delivery or pickup fee of its own; those already taken from the
    // other slots remain.
    if (vehicle.fee > best) {
        best = vehicle.fee;
        m_out.SetChildValue("price_type", "vehicle_type");
        m_out.SetChildValue("price", vehicle.price);
    }
    // Moves the fee from price to fee decimals. From 4 to 2 decimals the shift is -2, and 123400
    // becomes 1234, or 12.34. Only scaling up can overflow, so only that way is checked.
    const int shift = m_in.feeDecimals - m_in.priceDecimals;
    const INT64 freight = shift < 0 ? FixedScaleDown(best, -shift) : m_arith.ScaleUp(best, shift);
    m_out.SetChildValue("freight", FixedToString(freight, m_in.feeDecimals));
}

int ClampDecimals(int decimals)
{
    // 10^18 is the largest power of ten that fits 64 bits; negative counts become 0.
    return std::clamp(decimals, 0, 18);
}

// Prices into out directly; a caller that needs all or nothing passes a scratch tree.
bool PriceRecordsInto(const RecordList& records, const Shipment& shipment, CAPPParamItem& out)
{
    CFeeArith arith;
    // Read here to detect an empty shipment and texts out of range early; the pricer reads the
    // texts again with each record's own decimals.
    const INT64 weight = arith.ReadText(shipment.weight, shipment.weightDecimals);
    const INT64 volume = arith.ReadText(shipment.volume, shipment.volumeDecimals);
    if (!arith.Failed() && weight == 0 && volume == 0 && shipment.pieces == 0) {
        // Nothing to charge: the previous freight goes, and the first record's delivery fee
        // with it (by code the delivery fee goes whatever the records hold).
        out.SetChildValue("price_type", "");
        out.SetChildValue("price", "");
        out.SetChildValue("freight", "");
        if (shipment.rules.byCode ||
            (!records.empty() && ReadsPositiveCents(arith, FieldText(records.front(), "delivery_fee"))))
            out.SetChildValue("delivery_fee", "");
    } else if (!arith.Failed()) {
        // This also runs without any records: the weight slot then wins with a fee of 0, and a
        // freight of zero is written.
        CFreightPricer pricer(arith, shipment, out);
        pricer.Price(records);
    }
    return !arith.Failed();
}

// The pointers are borrowed: rates must stay alive and unchanged while the list is in use. A null
// rates gives an empty list.
RecordList ChildrenOf(const CAPPParamItem* rates)
{
    RecordList records;
    if (rates != nullptr) {
        for (const auto& child : rates->children)
            records.push_back(child.get());
    }
    return records;
}

// Only the pieces are parsed here, so the caller must check arith before pricing. The strings are
// kept by reference, and passing a temporary would leave the shipment dangling.
Shipment MakeShipment(CFeeArith& arith, const FreightRules& rules, const std::string& vehicleType,
                      const std::string& goodsNature, int weightDecimals, int volumeDecimals,
                      int priceDecimals, int feeDecimals, const std::string& pieces,
                      const std::string& weight, const std::string& weightUnit, const std::string& volume,
                      const std::string& volumeUnit)
{
    return {rules,
            vehicleType,
            goodsNature,
            ClampDecimals(weightDecimals),
            ClampDecimals(volumeDecimals),
            ClampDecimals(priceDecimals),
            ClampDecimals(feeDecimals),
            arith.ReadWhole(pieces),
            weight,
            weightUnit,
            volume,
            volumeUnit};
}

bool Contains(const std::vector<std::string_view>& list, std::string_view text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

using PricedGroups = std::vector<std::pair<std::string_view, std::unique_ptr<CAPPParamItem>>>;

// Prices one group per business type, the consignee's own records replacing the general ones,
// in the order the business types first occur. False when an amount leaves the range.
bool PriceGroups(const RecordList& all, const std::string& consigneeName, const Shipment& shipment,
                 PricedGroups& priced)
{
    // Views into the texts of the rate records, not copies, as are the names in priced.
    std::vector<std::string_view> ownTypes;
    for (const CAPPParamItem* record : all) {
        const auto& consignee = FieldText(record, "consignee_name");
        // An empty consignee is a general record, even when the order's consignee name is empty
        // too.
        if (!consignee.empty() && consignee == consigneeName)
            ownTypes.push_back(FieldText(record, "business_type"));
    }
    RecordList group;
    for (const CAPPParamItem* first : all) {
        const auto& businessType = FieldText(first, "business_type");
        // Each business type is handled at its first record; later records of the same type find
        // it in priced and are passed over.
        if (businessType.empty() || std::any_of(priced.begin(), priced.end(), [&](const auto& entry) {
                return entry.first == businessType;
            }))
            continue;
        // Own records displace the general ones per type, not as a whole. A consignee with own
        // "freight" records only is still priced by the general records for every other type.
        const bool own = Contains(ownTypes, businessType);
        group.clear();
        for (const CAPPParamItem* record : all) {
            if (FieldText(record, "business_type") != businessType)
                continue;
            const auto& consignee = FieldText(record, "consignee_name");
            if (own ? consignee == consigneeName : consignee.empty())
                group.push_back(record);
        }
        // A tree for each group keeps the price type and fees of one business type out of the
        // next.
        auto fresh = std::make_unique<CAPPParamItem>();
        if (!group.empty() && !PriceRecordsInto(group, shipment, *fresh))
            return false;
        // A type that only other consignees have records for is entered with nullptr. It is then
        // not examined again, and WriteGroups skips it.
        priced.emplace_back(businessType, group.empty() ? nullptr : std::move(fresh));
    }
    return true;
}

// Writes the groups' outcomes: the whole result of "freight", the fee of every other type.
void WriteGroups(const PricedGroups& priced, CAPPParamItem* result)
{
    for (const auto& [businessType, fresh] : priced) {
        if (fresh == nullptr)
            continue;
        const auto& freight = FieldText(fresh.get(), "freight");
        // Another type's fee goes into the field named after the type, even when it is zero. The
        // groups are written in order, so a later one can replace a field that an earlier one set.
        if (businessType != "freight") {
            result->SetChildValue(businessType, freight);
            continue;
        }
        // Texts the engine wrote itself: they always read within range.
        CFeeArith arith;
        // A freight of zero leaves the result's previous price and freight as they were.
        if (arith.ReadText(freight, 2) <= 0)
            continue;
        for (const char* key : {"price_type", "price", "freight"})
            result->SetChildValue(key, FieldText(fresh.get(), key));
        for (const char* key : {"pickup_fee", "delivery_fee"}) {
            const auto& fee = FieldText(fresh.get(), key);
            if (arith.ReadText(fee, 2) > 0)
                result->SetChildValue(key, fee);
        }
        // The goods row shows the volumetric figures of the freight it is charged.
        for (const char* key : {"volume_k", "vk", "f_weight", "volume_x_k"}) {
            // An empty figure is copied too and so clears an old one; only a figure the pricing
            // did not write is left alone.
            if (fresh->GetChild(key) != nullptr)
                result->SetChildValue(key, FieldText(fresh.get(), key));
        }
    }
}

} // namespace

// Returns 0, or 421 with result untouched: the pricing goes into a scratch tree that is merged
// only after it has succeeded.
INT64 CalcFreightByPriceType(const std::string& vehicleType, const std::string& goodsNature,
                             int weightDecimals, int volumeDecimals, int priceDecimals, int feeDecimals,
                             const std::string& pieces, const std::string& weight,
                             const std::string& weightUnit, const std::string& volume,
                             const std::string& volumeUnit, const CAPPParamItem* rates, CAPPParamItem* result)
{
    CFeeArith arith;
    const Shipment shipment =
        MakeShipment(arith, kByName, vehicleType, goodsNature, weightDecimals, volumeDecimals, priceDecimals,
                     feeDecimals, pieces, weight, weightUnit, volume, volumeUnit);
    CAPPParamItem staged;
    // Two calculations are checked: arith covers the piece count, and PriceRecordsInto reports on
    // its own one.
    if (arith.Failed() || !PriceRecordsInto(ChildrenOf(rates), shipment, staged))
        return FEE_OUT_OF_RANGE;
    MergeStaged(result, staged);
    return 0;
}

INT64 CalcFreightByBusinessType(const std::string& consigneeName, const std::string& vehicleType,
                                const std::string& goodsNature, int weightDecimals, int volumeDecimals,
                                int priceDecimals, int feeDecimals, const std::string& pieces,
                                const std::string& weight, const std::string& weightUnit,
                                const std::string& volume, const std::string& volumeUnit,
                                const CAPPParamItem* rates, CAPPParamItem* result)
{
    CFeeArith arith;
    const Shipment shipment =
        MakeShipment(arith, kByName, vehicleType, goodsNature, weightDecimals, volumeDecimals, priceDecimals,
                     feeDecimals, pieces, weight, weightUnit, volume, volumeUnit);
    if (arith.Failed())
        return FEE_OUT_OF_RANGE;
    // The groups hold references only: the records stay owned by the quotation.
    PricedGroups priced;
    // All groups are priced before the first is written, so one amount out of range keeps every
    // group out of the result.
    if (!PriceGroups(ChildrenOf(rates), consigneeName, shipment, priced))
        return FEE_OUT_OF_RANGE;
    WriteGroups(priced, result);
    return 0;
}

INT64 CalcFreightByPriceCode(const std::string& goodsNature, int weightDecimals, int volumeDecimals,
                             int priceDecimals, int feeDecimals, const std::string& pieces,
                             const std::string& weight, const std::string& weightUnit,
                             const std::string& volume, const std::string& volumeUnit,
                             const CAPPParamItem* rates, CAPPParamItem* result)
{
    // The shipment keeps a reference to the vehicle type, so the empty text needs a lifetime
    // beyond the call that builds it.
    static const std::string kNoVehicle;
    CFeeArith arith;
    const Shipment shipment =
        MakeShipment(arith, kByCode, kNoVehicle, goodsNature, weightDecimals, volumeDecimals, priceDecimals,
                     feeDecimals, pieces, weight, weightUnit, volume, volumeUnit);
    CAPPParamItem staged;
    // The same pricing as by name, with the rules of kByCode: goods natures must match exactly and
    // every range must pass.
    if (arith.Failed() || !PriceRecordsInto(ChildrenOf(rates), shipment, staged))
        return FEE_OUT_OF_RANGE;
    MergeStaged(result, staged);
    return 0;
}
