#pragma once
// The fee engine: free functions that turn rate records and quantities into fees. They keep no
// state, read their inputs from parameter trees and write decimal texts by key into the result
// tree the caller passes. Every field is read at its own scale and every step is exact: an
// amount that would leave 64 bits returns 421 with "计费金额超出范围" and writes nothing.

#include <string>

#include "platform/base/WinTypes.h"

class CAPPParamItem;

// ---- Rate items -------------------------------------------------------------------------------
// Prices one rate record for a quantity with 6 decimals in the rate's unit; *quantity holds the
// rounded quantity afterwards when a rounding applied. 0, -1 (invalid step table) or 421.
int CalcRateRecordFee(CAPPParamItem* result, const CAPPParamItem* rate, INT64* quantity, std::string* error);
// Starting-quantity steps: 1 when a step priced the quantity, 0 when none applies, -1 for an
// invalid step table. plainNames false writes the receivable names ("r_freight", ...).
int CalcStepFee(CAPPParamItem* result, bool plainNames, const CAPPParamItem* rate, INT64 quantity,
                std::string* error);
// Starting fee and eight bands; qType 2 prices per unit, 3 flat. 0, or 421 with a message.
int CalcRangeFee(CAPPParamItem* result, bool plainNames, int qType, const CAPPParamItem* rate, INT64 quantity,
                 std::string* error);
// The first step as a starting fee plus the excess at the unit price. 0, or 421 out of range.
int CalcStartingExcessFee(CAPPParamItem* result, const CAPPParamItem* rate, INT64 quantity);
// The quantity rounded by a round_type code; unchanged for an unknown code or out of range.
INT64 RoundQuantity(INT64 quantity, const std::string& roundType, const std::string& divider);
// Validates the steps without pricing: 0, or 421 with a message.
int CheckStepTable(const CAPPParamItem* rate, std::string* error);

// ---- Freight by price type and per business type ----------------------------------------------
// Prices a shipment against rate records of one fee item and writes the winning price type,
// price, delivery and pickup fees and the freight. 0, or 421 out of range (nothing written).
INT64 CalcFreightByPriceType(const std::string& vehicleType, const std::string& goodsNature,
                             int weightDecimals, int volumeDecimals, int priceDecimals, int feeDecimals,
                             const std::string& pieces, const std::string& weight,
                             const std::string& weightUnit, const std::string& volume,
                             const std::string& volumeUnit, const CAPPParamItem* rates,
                             CAPPParamItem* result);
// As CalcFreightByPriceType for records whose price types are the numeric codes "1", "7",
// "17", "18", "3", "2" and "8" (no vehicle type); the result names the winning slot by code.
// 0, or 421 out of range (nothing written).
INT64 CalcFreightByPriceCode(const std::string& goodsNature, int weightDecimals, int volumeDecimals,
                             int priceDecimals, int feeDecimals, const std::string& pieces,
                             const std::string& weight, const std::string& weightUnit,
                             const std::string& volume, const std::string& volumeUnit,
                             const CAPPParamItem* rates, CAPPParamItem* result);
// Prices a whole quotation, one group per business type, the consignee's own records before the
// general ones. 0, or 421 out of range (nothing written).
INT64 CalcFreightByBusinessType(const std::string& consigneeName, const std::string& vehicleType,
                                const std::string& goodsNature, int weightDecimals, int volumeDecimals,
                                int priceDecimals, int feeDecimals, const std::string& pieces,
                                const std::string& weight, const std::string& weightUnit,
                                const std::string& volume, const std::string& volumeUnit,
                                const CAPPParamItem* rates, CAPPParamItem* result);

// ---- Settlement split and fee sums ------------------------------------------------------------
// Gives the whole total_fee to the settlement field that settlement_type names.
void ApplySettlementType(CAPPParamItem* order);
// Sets prepay, collect, monthly, receipt_pay, owed, card and oil_card to "0".
void ClearSettlementFields(CAPPParamItem* order);
// True exactly for the seven receivable fee names (case-sensitive).
bool IsReceivableFeeName(const std::string& name);
// Spreads total (2 decimals) over the settlement fields for a kind of settlement. 0, or 421.
int SplitSettlement(const std::string& kind, CAPPParamItem* order, INT64 total);
// Sums with 2 decimals; a sum beyond 64 bits gives 0 and sets *overflow.
INT64 SumReceivableFees(const CAPPParamItem* order, bool* overflow = nullptr);
INT64 SumOrderFees(const CAPPParamItem* order, bool* overflow = nullptr);
// Goods lines with this number whose batch equals batch or is empty.
int CountNumberBatch(const CAPPParamItem* lines, const std::string& number, const std::string& batch);
bool HasDuplicateNumberBatch(const CAPPParamItem* lines);
// The fixed table of client kinds: position 0 is the empty key (also for an unknown key).
unsigned ClientKindIndex(const std::string& key);
std::string ClientKindName(unsigned index);

// ---- Tariff record ----------------------------------------------------------------------------
// Prices one tariff record for an order item, writing into the item. 0, the step or band
// calculator's code, or 421 with a message.
int CalcTariffRecordFee(CAPPParamItem* item, const CAPPParamItem* tariff, std::string* error);

// ---- Goods quantities and units ---------------------------------------------------------------
// The weight or volume of one item (6 decimals), from the item field or the package.
INT64 GetItemVolume(const CAPPParamItem* goods);
INT64 GetItemWeight(const CAPPParamItem* goods);
// a * b with 6 decimals, rounded half away from zero; 0 when it leaves 64 bits.
INT64 FixedMul6(INT64 a, INT64 b);
void SetChildFixed6(const void* context, const char* name, CAPPParamItem* record, INT64 value);
// The following return 0, or 421 when a value leaves 64 bits (nothing written then).
int SplitPackageQuantity(CAPPParamItem* record, const std::string& prefix);
int SplitPickedPackageQuantity(CAPPParamItem* record);
int DeriveGoodsQuantities(CAPPParamItem* line);
int DeriveStockQuantities(CAPPParamItem* row);
int ConvertGoodsQuantity(CAPPParamItem* line, CAPPParamItem* goods);

// ---- Storage fees -----------------------------------------------------------------------------
// Prices one storage charge row with a warehouse rate row: 0 when done (also when nothing was
// charged), 421 or a calculator's code on failure, with the message in *error.
int CalcStorageFee(CAPPParamItem* charge, const CAPPParamItem* rate, std::string* error);
// Appends one charge item per day range from firstDay to lastDay and writes the charge row's
// "freight" as their sum. priceMode 2 prices per unit, 3 flat. 0, or 421 out of range.
int BuildRangeChargeList(CAPPParamItem* charge, int priceMode, const CAPPParamItem* rate, int firstDay,
                         int lastDay, INT64 quantity);
// Converts *quantity into the unit of a storage charge method and writes the charge unit and
// the stock figure into row; returns the new quantity. Out of range: *quantity and row stay,
// and *error (when given) gets the message.
INT64 CalcChargeQuantity(INT64* quantity, const std::string& chargeMethod, CAPPParamItem* row,
                         const INT64* monthDays, bool byGross, std::string* error = nullptr);

// ---- Fee split over goods lines ---------------------------------------------------------------
// A transport-order goods line's share of its waybill's fees.
void SplitLineFee(CAPPParamItem* line);
// total_fee = the nineteen fee fields of a transport order. 0, or 421 (nothing written).
int SumTransportOrderFees(CAPPParamItem* order);
