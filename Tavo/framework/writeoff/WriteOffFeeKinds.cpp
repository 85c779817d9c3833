/*
 * Turns a write-off menu command, taken with the order table it was raised on and the
 * distribution-centre flag, into an action on one fee column. The static table kFeeKinds holds the
 * menu ids, batch codes and column rules, and the lookups scan it from the top, so row order
 * decides between rows that share a code. Each rule is a ByTable, resolved against the bit
 * WriteOffTableBit gives for the table name. FindWriteOffCommand goes from id to row to action,
 * and for an ordinary batch command asks SelectFeeKind whether the row's code yields a column. A
 * missing value is null inside the rules and an empty string in the results.
 */
#include "Tavo/framework/writeoff/WriteOffFeeKinds.h"

#include "Tavo/framework/dialog/Commands.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

// Which side of a distribution fee a value belongs to (the opener's distribution-centre flag).
enum Dc : unsigned char { kEitherDc, kDcSet, kDcClear };

// One condition and its value. The table must be in the mask and the flag must agree with dc; both
// have to hold before the value counts.
struct Case {
    // A mask of kWo... table bits, so one case can serve several tables. Zero marks an unused
    // slot, which Resolve passes over.
    unsigned tables;
    // kEitherDc is the zero enumerator, so a slot that is left out of an initializer puts no
    // condition on the flag.
    Dc dc;
    // May be null: a case that holds with a null value says "nothing on this table" and keeps the
    // later cases and the default from applying.
    const char* value;
};

// A value that depends on the order table: the first case that holds, else the default.
struct ByTable {
    // Order matters, since the search stops at the first match: a narrow case must stand before a
    // wider one. The title rule of 分流费 puts kWoTOrderExpenseTable before kWoAnyTable for this
    // reason. Fill the slots from the front, because IsGiven looks only at the first one. The 货损
    // dialog rule uses all three, so a fourth case needs a larger array.
    Case cases[3];
    // Null means that tables without a matching case have no value at all.
    const char* otherwise;

    // Takes the single bit of the current table, not its name. The result points at a string
    // literal from the rule, so nobody has to free it, and it can be null; FieldOf turns that into
    // an empty string.
    [[nodiscard]] const char* Resolve(unsigned table, bool dcFlag) const
    {
        for (const Case& c : cases) {
            if (c.tables == 0 || (c.tables & table) == 0)
                continue;
            // Only a case tied to one side can be dropped here; kEitherDc passes with the flag set
            // or clear. With dcFlag false, the kDcSet case of a BySide rule is skipped and the
            // kDcClear case after it is taken.
            if ((c.dc == kDcSet && !dcFlag) || (c.dc == kDcClear && dcFlag))
                continue;
            // Returned even when it is null. On RZ_T_ORDER_EXPENSE the queryType rule of 分流费 stops
            // at its first case and gives null, so it never reaches its default "origin".
            return c.value;
        }
        return otherwise;
    }
    // Tells whether the rule says anything on some table, not whether it has a value on the
    // current one. The dialogField of 增款 has a null default but one drayage case, so it counts as
    // given, although Resolve returns null for RZ_SHIPPING_ORDER.
    [[nodiscard]] bool IsGiven() const { return otherwise != nullptr || cases[0].tables != 0; }
};

// The same value on every table and for both sides: the case slots stay zero, so Resolve always
// falls through to the default.
constexpr ByTable All(const char* value)
{
    return {{}, value};
}
// One value for the tables in the mask and another for the rest, whatever the flag. Pass null as
// the last argument to leave the other tables without a value.
constexpr ByTable On(unsigned tables, const char* value, const char* otherwise)
{
    return {{{tables, kEitherDc, value}}, otherwise};
}
// Shorthand for the many fees that have their own "d_" column on the drayage tables. For 运费,
// Drayage("d_freight", "freight") gives "d_freight" on RZ_DRAYAGE_ORDER and "freight" on
// RZ_SHIPPING_ORDER.
constexpr ByTable Drayage(const char* drayage, const char* otherwise)
{
    return On(kWoDrayageTables, drayage, otherwise);
}
// The distribution fee's two sides: set for the distribution centre, clear for the other.
constexpr ByTable BySide(unsigned tables, const char* set, const char* clear, const char* otherwise)
{
    // The two cases share one mask and between them cover both states of the flag, so on those
    // tables the default is never reached; it serves only the other tables.
    return {{{tables, kDcSet, set}, {tables, kDcClear, clear}}, otherwise};
}

// One fee kind, by a name no other kind has: its menu commands (0: none), the code its batch
// command hands over, the fields the commands act on, and what a batch dialog makes of the code.
struct FeeKindRow {
    // The key of FindFeeKindItems, compared byte for byte, so callers must spell it exactly as it
    // stands in the table. The rows name their members in the initializers, and C++ wants those in
    // declaration order: moving a member here means reordering the rows too.
    const char* kind;
    // Opens the batch dialog for the fee. It is tested before the other three ids of the row in
    // FindWriteOffCommand.
    UINT batchId = 0;
    // Writes off through the column in field, without going through a batch code.
    UINT verifyId = 0;
    // Closing looks at closeField first, as does reopening.
    UINT closeId = 0;
    UINT uncloseId = 0;
    // What SelectFeeKind takes to describe the fee. Rows may share a code: 分流货损 hands over the
    // same one as 货损, and RowOfCode then decides which row describes it.
    int code = 0;
    // The batch command hands over the field itself (code 0): a custom fee.
    bool custom = false;
    // The column for verify, and for close and reopen unless closeField is given. A custom batch
    // hands it over as well. An ordinary batch does not read it but takes dialogField through the
    // code, so the two can differ: on RZ_DISTRIBUTION_FEE, 货损 verifies "damaged_fee" but batches
    // "o_damaged_fee" or "c_damaged_fee".
    ByTable field{};
    // Close and reopen act on this field where it is given, else on field.
    ByTable closeField{};
    // Either a suffix starting with " -- " or a complete title; SelectFeeKind tells them apart by
    // where that separator stands.
    ByTable title{};
    // The column a batch acts on. It is also the gate for the menu: where it resolves to nothing,
    // FindWriteOffCommand gives the batch command no action.
    ByTable dialogField{};
    ByTable caption{};
    // Not among the rules RowOfCode tests, so a row that gave only this one would not be found by
    // its code.
    ByTable listCode{};
    ByTable kept{};
    // Given by 分流费 alone; for the other kinds the selection carries an empty string.
    ByTable queryType{};
};

// Members a row leaves out keep their defaults: id 0, code 0, not custom, and rules that give
// nothing. To add a fee kind, use menu ids no earlier row has, since the first row with a matching
// id ends the search. A row that reuses a code must come after the row meant to describe that
// code, or give none of title, dialogField, caption and kept.
const FeeKindRow kFeeKinds[] = {
    {.kind = "现付",
     .batchId = kCmdMenuWriteOffPrepay,
     .verifyId = kCmdMenuRowWriteOffPrepay,
     .closeId = kCmdMenuSettlePrepay,
     .uncloseId = kCmdMenuUnsettlePrepay,
     .code = kCmdBatchWriteOffPrepay,
     .field = All("prepay"),
     .title = All(" -- 现付核销"),
     .dialogField = All("prepay"),
     .caption = All("现付"),
     .listCode = All("PREPAY"),
     .kept = All("prepay")},
    {.kind = "回付",
     .batchId = kCmdMenuWriteOffReceiptPay,
     .verifyId = kCmdMenuWriteOffArrivalReceiptPay,
     .closeId = kCmdMenuSettleReceiptPay,
     .uncloseId = kCmdMenuUnsettleReceiptPay,
     .code = kCmdBatchWriteOffReceiptPay,
     .field = All("receipt_pay"),
     .title = All(" -- 回付核销"),
     .dialogField = All("receipt_pay"),
     .caption = All("回付"),
     .listCode = All("RECEIPT_PAY"),
     .kept = All("receipt_pay")},
    {.kind = "到付",
     .batchId = kCmdMenuWriteOffCollect,
     .verifyId = kCmdMenuWriteOffArrivalCollect,
     .closeId = kCmdMenuSettleCollect,
     .uncloseId = kCmdMenuUnsettleCollect,
     .code = kCmdBatchWriteOffCollect,
     .field = All("collect"),
     .title = All(" -- 到付核销"),
     .dialogField = All("collect"),
     .caption = All("到付"),
     .listCode = All("COLLECT"),
     .kept = All("collect")},
    {.kind = "月结",
     .batchId = kCmdMenuWriteOffMonthly,
     .verifyId = kCmdMenuRowWriteOffMonthly,
     .closeId = kCmdMenuSettleMonthly,
     .uncloseId = kCmdMenuUnsettleMonthly,
     .code = kCmdBatchWriteOffMonthly,
     .field = All("monthly"),
     .title = All(" -- 月结核销"),
     .dialogField = All("monthly"),
     .caption = All("月结"),
     .listCode = All("MONTHLY"),
     .kept = All("monthly")},
    {.kind = "油卡",
     .batchId = kCmdMenuWriteOffOilCard,
     .verifyId = kCmdMenuRowWriteOffOilCard,
     .closeId = kCmdMenuSettleOilCard,
     .uncloseId = kCmdMenuUnsettleOilCard,
     .code = kCmdBatchWriteOffOilCard,
     .field = All("oil_card"),
     .title = All(" -- 油卡核销"),
     .dialogField = All("oil_card"),
     .caption = All("油卡"),
     .listCode = All("OIL_CARD"),
     .kept = All("oil_card")},
    {.kind = "欠付",
     .batchId = kCmdMenuWriteOffOwed,
     .verifyId = kCmdMenuRowWriteOffOwed,
     .closeId = kCmdMenuSettleOwed,
     .uncloseId = kCmdMenuUnsettleOwed,
     .code = kCmdBatchWriteOffOwed,
     .field = All("owed"),
     .title = All(" -- 欠付核销"),
     .dialogField = All("owed"),
     .caption = All("欠付"),
     .listCode = All("FAILED_FEE"),
     .kept = All("owed")},
    {.kind = "回扣",
     .batchId = kCmdMenuWriteOffRebate,
     .verifyId = kCmdMenuStatementRebate,
     .closeId = kCmdMenuSettleRebate,
     .uncloseId = kCmdMenuUnsettleRebate,
     .code = kCmdBatchWriteOffRebate,
     .field = All("rebate"),
     .title = All(" -- 回扣核销"),
     .dialogField = All("rebate"),
     .caption = All("回扣"),
     .listCode = All("REBATE"),
     .kept = All("rebate")},
    // The dispatch menu's own reopen of the rebate.
    {.kind = "派车回扣", .uncloseId = kCmdMenuUnsettleDispatchRebate, .field = All("rebate")},
    {.kind = "打卡",
     .batchId = kCmdMenuWriteOffCard,
     .verifyId = kCmdMenuRowWriteOffCard,
     .closeId = kCmdMenuSettleCard,
     .uncloseId = kCmdMenuUnsettleCard,
     .code = kCmdBatchWriteOffCard,
     .field = All("card"),
     .title = All(" -- 打卡核销"),
     .dialogField = All("card"),
     .caption = All("打卡"),
     .listCode = All("CARD"),
     .kept = All("card")},
    // Its batch writes off the card-on-arrival amounts under their own code, not those of 到付.
    {.kind = "货到打卡",
     .batchId = kCmdMenuWriteOffCollectCard,
     .verifyId = kCmdMenuRowWriteOffCollectCard,
     .closeId = kCmdMenuSettleCollectCard,
     .uncloseId = kCmdMenuUnsettleCollectCard,
     .code = kCmdBatchWriteOffCardOnArrival,
     .field = All("collect_card"),
     .title = All(" -- 货到打卡核销"),
     .dialogField = All("collect_card"),
     .caption = All("货到打卡"),
     .listCode = All("COLLECT_CARD"),
     .kept = All("collect_card")},
    {.kind = "代收货款",
     .batchId = kCmdMenuBatchWriteOffCollectionFee,
     .verifyId = kCmdMenuWriteOffCollectionFee,
     .closeId = kCmdMenuSettleCollectionFee,
     .uncloseId = kCmdMenuUnsettleCollectionFee,
     .code = kCmdBatchWriteOffCollection,
     // Dispatch bills carry the amount in "collection_fee" too: the items gate and act on one column.
     .field = {{{kWoShippingTable | kWoDispatchTable, kEitherDc, "collection_fee"},
                {kWoDrayageTables | kWoTransferTable, kEitherDc, "c_collection_fee"}},
               "collection"},
     .title = All(" -- 代收货款核销"),
     .dialogField = On(kWoTransferTable | kWoDrayageTables, "c_collection_fee", "collection_fee"),
     .caption = All("代收款"),
     .listCode = On(kWoTransferTable | kWoDrayageTables, "C_COLLECTION_FEE", "COLLECTION_FEE"),
     .kept = On(kWoTransferTable | kWoDrayageTables, "c_collection_fee", "collection_fee")},
    // Its write-off and its closing name different columns on the drayage-order list.
    {.kind = "代收运费",
     .batchId = kCmdMenuWriteOffCollectFreight,
     .verifyId = kCmdMenuStatementCollectFreight,
     .closeId = kCmdMenuSettleCollectFreight,
     .uncloseId = kCmdMenuUnsettleCollectFreight,
     .code = kCmdBatchWriteOffCollectFreight,
     .field = On(kWoDrayageTables | kWoTransferTable, "c_collect", "collect_freight"),
     .closeField = On(kWoDrayageGoodsTable | kWoTransferTable, "c_collect", "collect_freight"),
     .title = All(" -- 代收运费核销"),
     .dialogField = On(kWoTransferTable, "c_collect", "collect_freight"),
     .caption = All("代收运费"),
     .listCode = On(kWoTransferTable, "C_COLLECT_FREIGHT", "COLLECT_FREIGHT"),
     .kept = On(kWoTransferTable, "c_collect", "collect_freight")},
    {.kind = "代收款", .batchId = kCmdMenuWriteOffCollection, .code = kCmdBatchWriteOffCollectedPayment},
    {.kind = "货物定金",
     .batchId = kCmdMenuWriteOffGoodsDeposit,
     .verifyId = kCmdMenuRowWriteOffGoodsDeposit,
     .closeId = kCmdMenuSettleGoodsDeposit,
     .uncloseId = kCmdMenuUnsettleGoodsDeposit,
     .code = kCmdBatchWriteOffGoodsDeposit,
     .field = All("cargo_deposit")},
    {.kind = "运费",
     .batchId = kCmdMenuWriteOffFreight,
     .verifyId = kCmdMenuStatementFreight,
     .closeId = kCmdMenuSettleFreight,
     .uncloseId = kCmdMenuUnsettleFreight,
     .code = kCmdBatchWriteOffFreight,
     .field = Drayage("d_freight", "freight"),
     .title = All(" -- 运费核销"),
     .dialogField = Drayage("d_freight", "freight"),
     .caption = All("运费"),
     .listCode = Drayage("D_FREIGHT", "FREIGHT")},
    {.kind = "叉车费",
     .batchId = kCmdMenuWriteOffForkliftFee,
     .verifyId = kCmdMenuStatementForkliftFee,
     .closeId = kCmdMenuSettleForkliftFee,
     .uncloseId = kCmdMenuUnsettleForkliftFee,
     .code = kCmdBatchWriteOffForklift,
     .field = Drayage("d_forklift_fee", "forklift_fee"),
     .title = All(" -- 叉车费核销"),
     .dialogField = Drayage("d_forklift_fee", "forklift_fee"),
     .caption = All("叉车费"),
     .listCode = Drayage("D_FORKLIFT_FEE", "FORKLIFT_FEE")},
    {.kind = "装车费",
     .batchId = kCmdMenuWriteOffLoadingFee,
     .verifyId = kCmdMenuStatementLoadingFee,
     .closeId = kCmdMenuSettleLoadingFee,
     .uncloseId = kCmdMenuUnsettleLoadingFee,
     .code = kCmdBatchWriteOffLoading,
     .field = Drayage("d_loading_fee", "loading_fee"),
     .title = All(" -- 装车费核销"),
     .dialogField = Drayage("d_loading_fee", "loading_fee"),
     .caption = All("装车费"),
     .listCode = Drayage("D_LOADING_FEE", "LOADING_FEE")},
    {.kind = "卸货费",
     .batchId = kCmdMenuWriteOffUnloadingFee,
     .verifyId = kCmdMenuStatementUnloadingFee,
     .closeId = kCmdMenuSettleUnloadingFee,
     .uncloseId = kCmdMenuUnsettleUnloadingFee,
     .code = kCmdBatchWriteOffUnloading,
     .field = Drayage("d_unloading_fee", "unloading_fee"),
     .title = All(" -- 卸货费核销"),
     .dialogField = Drayage("d_unloading_fee", "unloading_fee"),
     .caption = All("卸货费"),
     .listCode = Drayage("D_UNLOADING_FEE", "UNLOADING_FEE")},
    {.kind = "进仓费",
     .batchId = kCmdMenuWriteOffWarehouseInFee,
     .verifyId = kCmdMenuStatementWarehouseInFee,
     .closeId = kCmdMenuSettleWarehouseInFee,
     .uncloseId = kCmdMenuUnsettleWarehouseInFee,
     .code = kCmdBatchWriteOffWarehouseIn,
     .field = Drayage("d_warehouse_in_fee", "warehouse_in_fee"),
     .title = All(" -- 进仓费核销"),
     .dialogField = Drayage("d_warehouse_in_fee", "warehouse_in_fee"),
     .caption = All("进仓费"),
     .listCode = Drayage("D_WAREHOUSE_IN_FEE", "WAREHOUSE_IN_FEE")},
    {.kind = "报关费",
     .batchId = kCmdMenuWriteOffCustomsFee,
     .verifyId = kCmdMenuStatementCustomsFee,
     .closeId = kCmdMenuSettleCustomsFee,
     .uncloseId = kCmdMenuUnsettleCustomsFee,
     .code = kCmdBatchWriteOffCustoms,
     .field = Drayage("d_customs_fee", "customs_fee"),
     .title = All(" -- 报关费核销"),
     .dialogField = Drayage("d_customs_fee", "customs_fee"),
     .caption = All("报关费"),
     .listCode = Drayage("D_CUSTOMS_FEE", "CUSTOMS_FEE")},
    {.kind = "停车费",
     .batchId = kCmdMenuWriteOffParkFee,
     .verifyId = kCmdMenuStatementParkFee,
     .closeId = kCmdMenuSettleParkFee,
     .uncloseId = kCmdMenuUnsettleParkFee,
     .code = kCmdBatchWriteOffPark,
     .field = Drayage("d_park_fee", "park_fee"),
     .title = All(" -- 停车费核销"),
     .dialogField = Drayage("d_park_fee", "park_fee"),
     .caption = All("停车费"),
     .listCode = Drayage("D_PARK_FEE", "PARK_FEE")},
    {.kind = "其他费",
     .batchId = kCmdMenuWriteOffOtherFee,
     .verifyId = kCmdMenuStatementOtherFee,
     .closeId = kCmdMenuSettleOtherFee,
     .uncloseId = kCmdMenuUnsettleOtherFee,
     .code = kCmdBatchWriteOffOther,
     .field = Drayage("d_other_fee", "other_fee"),
     .title = All(" -- 其他费核销"),
     .dialogField = Drayage("d_other_fee", "other_fee"),
     .caption = All("其他费"),
     .listCode = Drayage("D_OTHER_FEE", "OTHER_FEE"),
     .kept = All("other_fee")},
    // Drayage goods carry their damage as "d_damaged_fee" too, so both drayage tables use it.
    {.kind = "货损",
     .batchId = kCmdMenuWriteOffDamagedFee,
     .verifyId = kCmdMenuRowWriteOffDamagedFee,
     .closeId = kCmdMenuSettleDamagedFee,
     .uncloseId = kCmdMenuUnsettleDamagedFee,
     .code = kCmdBatchWriteOffDamage,
     .field = Drayage("d_damaged_fee", "damaged_fee"),
     .title = All(" -- 货损赔款核销"),
     .dialogField = {{{kWoDrayageTables, kEitherDc, "d_damaged_fee"},
                      {kWoDistributionTable, kDcSet, "o_damaged_fee"},
                      {kWoDistributionTable, kDcClear, "c_damaged_fee"}},
                     "damaged_fee"},
     .caption = All("货损赔款"),
     .listCode = On(kWoDistributionTable, "DIST_DAMAGED_FEE", "DAMAGED_FEE"),
     .kept = {{{kWoDrayageTables, kEitherDc, "d_damaged_fee"},
               {kWoDistributionTable, kDcSet, "o_damaged_fee"},
               {kWoDistributionTable, kDcClear, "c_damaged_fee"}},
              "damaged_fee"}},
    {.kind = "保费",
     .batchId = kCmdMenuWriteOffPremium,
     .verifyId = kCmdMenuRowWriteOffPremium,
     .closeId = kCmdMenuSettlePremium,
     .uncloseId = kCmdMenuUnsettlePremium,
     .code = kCmdBatchWriteOffPremium,
     .field = On(kWoShippingTable, "insurance", "premium_amount"),
     .title = All(" -- 保费核销"),
     .dialogField = On(kWoShippingTable, "insurance", "premium_amount"),
     .caption = All("保费"),
     .listCode = On(kWoShippingTable, "INSURANCE", "PREMIUM_AMOUNT"),
     .kept = On(kWoShippingTable, "insurance", "premium_amount")},
    {.kind = "送货费",
     .batchId = kCmdMenuWriteOffDeliveryFee,
     .verifyId = kCmdMenuRowWriteOffDeliveryFee,
     .closeId = kCmdMenuSettleDeliveryFee,
     .uncloseId = kCmdMenuUnsettleDeliveryFee,
     .code = kCmdBatchWriteOffDeliveryFee,
     .field = All("delivery_fee"),
     .title = All(" -- 送货费核销"),
     .dialogField = All("delivery_fee"),
     .caption = All("送货费"),
     .listCode = All("R_DELIVERY_FEE"),
     .kept = All("delivery_fee")},
    {.kind = "落地费",
     .batchId = kCmdMenuWriteOffLandingFee,
     .verifyId = kCmdMenuRowWriteOffLandingFee,
     .closeId = kCmdMenuSettleLandingFee,
     .uncloseId = kCmdMenuUnsettleLandingFee,
     .code = kCmdBatchWriteOffLandingFee,
     .field = All("landing_fee"),
     .title = All(" -- 落地费核销"),
     .dialogField = All("landing_fee"),
     .caption = All("落地费"),
     .listCode = All("R_LANDING_FEE"),
     .kept = All("landing_fee")},
    {.kind = "信息费",
     .batchId = kCmdMenuWriteOffInfoFee,
     .verifyId = kCmdMenuRowWriteOffInfoFee,
     .closeId = kCmdMenuSettleInfoFee,
     .uncloseId = kCmdMenuUnsettleInfoFee,
     .code = kCmdBatchWriteOffInfoFee,
     .field = All("info_fee"),
     .title = All(" -- 信息费核销"),
     .dialogField = All("info_fee"),
     .kept = All("info_fee")},
    {.kind = "税额",
     .batchId = kCmdMenuWriteOffTax,
     .verifyId = kCmdMenuRowWriteOffTax,
     .closeId = kCmdMenuSettleTax,
     .uncloseId = kCmdMenuUnsettleTax,
     .code = kCmdBatchWriteOffTax,
     .field = All("tax_amount"),
     .title = All(" -- 税额核销"),
     .dialogField = All("tax_amount"),
     .caption = All("税额"),
     .listCode = All("TAX_AMOUNT"),
     .kept = All("tax_amount")},
    {.kind = "其他支出",
     .batchId = kCmdMenuWriteOffOtherCost,
     .verifyId = kCmdMenuRowWriteOffOtherCost,
     .closeId = kCmdMenuSettleOtherCost,
     .uncloseId = kCmdMenuUnsettleOtherCost,
     .code = kCmdBatchWriteOffOtherExpense,
     .field = All("other_cost"),
     .title = All(" -- 其他支出核销"),
     .dialogField = All("other_cost"),
     .caption = All("其他支出"),
     .listCode = All("OTHER_COST"),
     .kept = All("other_cost")},
    // Increases and decreases are batched only by the drayage dialogs.
    {.kind = "增款",
     .batchId = kCmdMenuWriteOffIncrease,
     .verifyId = kCmdMenuRowWriteOffIncrease,
     .closeId = kCmdMenuSettleIncrease,
     .uncloseId = kCmdMenuUnsettleIncrease,
     .code = kCmdBatchWriteOffIncrease,
     .field = All("increase_fee"),
     .dialogField = On(kWoDrayageTables, "increase_fee", nullptr),
     .kept = On(kWoDrayageTables, "increase_fee", nullptr)},
    {.kind = "减款",
     .batchId = kCmdMenuWriteOffDecrease,
     .verifyId = kCmdMenuRowWriteOffDecrease,
     .closeId = kCmdMenuSettleDecrease,
     .uncloseId = kCmdMenuUnsettleDecrease,
     .code = kCmdBatchWriteOffDecrease,
     .field = All("decrease_fee"),
     .dialogField = On(kWoDrayageTables, "decrease_fee", nullptr),
     .kept = On(kWoDrayageTables, "decrease_fee", nullptr)},
    {.kind = "平台预付定金",
     .batchId = kCmdMenuWriteOffPlatformDeposit,
     .verifyId = kCmdMenuRowWriteOffPlatformDeposit,
     .closeId = kCmdMenuSettlePlatformDeposit,
     .uncloseId = kCmdMenuUnsettlePlatformDeposit,
     .code = kCmdBatchWriteOffPlatformDeposit,
     .field = All("deposit"),
     .title = All(" -- 平台预付定金核销"),
     .dialogField = All("deposit"),
     .caption = All("平台预付定金"),
     .listCode = All("DEPOSIT"),
     .kept = All("deposit")},
    {.kind = "司机运费",
     .batchId = kCmdMenuWriteOffDriverFreight,
     .verifyId = kCmdMenuRowWriteOffDriverFreight,
     .closeId = kCmdMenuSettleDriverFreight,
     .uncloseId = kCmdMenuUnsettleDriverFreight,
     .code = kCmdBatchWriteOffDriverFreight,
     .field = All("r_freight"),
     .title = All(" -- 司机运费核销"),
     .dialogField = All("r_freight"),
     .caption = All("司机运费"),
     .listCode = All("R_FREIGHT"),
     .kept = All("r_freight")},
    {.kind = "司机吊费",
     .batchId = kCmdMenuWriteOffDriverCraneFee,
     .verifyId = kCmdMenuRowWriteOffDriverCraneFee,
     .closeId = kCmdMenuSettleDriverCraneFee,
     .uncloseId = kCmdMenuUnsettleDriverCraneFee,
     .code = kCmdBatchWriteOffDriverCraneFee,
     .field = All("r_lift_fee"),
     .title = All(" -- 司机吊费核销"),
     .dialogField = All("r_lift_fee"),
     .caption = All("司机吊费"),
     .listCode = All("R_LIFT_FEE"),
     .kept = All("r_lift_fee")},
    {.kind = "司机代垫费",
     .batchId = kCmdMenuWriteOffDriverAdvance,
     .verifyId = kCmdMenuRowWriteOffDriverAdvance,
     .closeId = kCmdMenuSettleDriverAdvance,
     .uncloseId = kCmdMenuUnsettleDriverAdvance,
     .code = kCmdBatchWriteOffDriverAdvance,
     .field = All("r_advanced_fee"),
     .title = All(" -- 司机代垫费核销"),
     .dialogField = All("r_advanced_fee"),
     .caption = All("司机代垫费"),
     .listCode = All("R_ADVANCED_FEE"),
     .kept = All("r_advanced_fee")},
    {.kind = "提货费",
     .verifyId = kCmdMenuRowWriteOffPickUpFee,
     .closeId = kCmdMenuSettlePickUpFee,
     .uncloseId = kCmdMenuUnsettlePickUpFee,
     .field = All("pickup_fee")},
    {.kind = "进门费",
     .verifyId = kCmdMenuRowWriteOffEnterDoorFee,
     .closeId = kCmdMenuSettleEnterDoorFee,
     .uncloseId = kCmdMenuUnsettleEnterDoorFee,
     .field = All("enter_door_fee")},
    {.kind = "装卸费",
     .verifyId = kCmdMenuRowWriteOffHandlingFee,
     .closeId = kCmdMenuSettleHandlingFee,
     .uncloseId = kCmdMenuUnsettleHandlingFee,
     .field = All("handling_fee")},
    {.kind = "过路费",
     .verifyId = kCmdMenuRowWriteOffRoadFee,
     .closeId = kCmdMenuSettleRoadFee,
     .uncloseId = kCmdMenuUnsettleRoadFee,
     .field = All("road_fee")},
    {.kind = "压车费",
     .verifyId = kCmdMenuRowWriteOffDetentionFee,
     .closeId = kCmdMenuSettleDetentionFee,
     .uncloseId = kCmdMenuUnsettleDetentionFee,
     .field = All("detention_fee")},
    {.kind = "代垫费",
     .verifyId = kCmdMenuRowWriteOffAdvancedFee,
     .closeId = kCmdMenuSettleAdvancedFee,
     .uncloseId = kCmdMenuUnsettleAdvancedFee,
     .field = All("advanced_fee")},
    {.kind = "维修费",
     .verifyId = kCmdMenuRowWriteOffRepairFee,
     .closeId = kCmdMenuSettleRepairFee,
     .uncloseId = kCmdMenuUnsettleRepairFee,
     .field = All("repair_fee")},
    {.kind = "罚款",
     .verifyId = kCmdMenuRowWriteOffFine,
     .closeId = kCmdMenuSettleFine,
     .uncloseId = kCmdMenuUnsettleFine,
     .field = All("fine")},
    {.kind = "餐费",
     .verifyId = kCmdMenuRowWriteOffMeals,
     .closeId = kCmdMenuSettleMeals,
     .uncloseId = kCmdMenuUnsettleMeals,
     .field = All("meals")},
    {.kind = "住宿费",
     .verifyId = kCmdMenuRowWriteOffHotelFee,
     .closeId = kCmdMenuSettleHotelFee,
     .uncloseId = kCmdMenuUnsettleHotelFee,
     .field = All("hotel_fee")},
    {.kind = "补贴",
     .verifyId = kCmdMenuRowWriteOffSubsidy,
     .closeId = kCmdMenuSettleSubsidy,
     .uncloseId = kCmdMenuUnsettleSubsidy,
     .field = All("subsidy")},
    {.kind = "费用1",
     .batchId = kCmdMenuWriteOffCustomFee1,
     .verifyId = kCmdMenuRowWriteOffCustomFee1,
     .closeId = kCmdMenuSettleCustomFee1,
     .uncloseId = kCmdMenuUnsettleCustomFee1,
     .custom = true,
     .field = All("fee_1")},
    {.kind = "费用2",
     .batchId = kCmdMenuWriteOffCustomFee2,
     .verifyId = kCmdMenuRowWriteOffCustomFee2,
     .closeId = kCmdMenuSettleCustomFee2,
     .uncloseId = kCmdMenuUnsettleCustomFee2,
     .custom = true,
     .field = All("fee_2")},
    {.kind = "费用3",
     .batchId = kCmdMenuWriteOffCustomFee3,
     .verifyId = kCmdMenuRowWriteOffCustomFee3,
     .closeId = kCmdMenuSettleCustomFee3,
     .uncloseId = kCmdMenuUnsettleCustomFee3,
     .custom = true,
     .field = All("fee_3")},
    {.kind = "费用4",
     .batchId = kCmdMenuWriteOffCustomFee4,
     .verifyId = kCmdMenuRowWriteOffCustomFee4,
     .closeId = kCmdMenuSettleCustomFee4,
     .uncloseId = kCmdMenuUnsettleCustomFee4,
     .custom = true,
     .field = All("fee_4")},
    // ---- the distribution-fee list's own commands ----
    {.kind = "到付收",
     .batchId = kCmdMenuWriteOffDistributionCollectIn,
     .verifyId = kCmdMenuRowWriteOffDistributionCollectIn,
     .closeId = kCmdMenuSettleDistributionCollectIn,
     .uncloseId = kCmdMenuUnsettleDistributionCollectIn,
     .code = kCmdBatchWriteOffPickUpFee,
     .field = All("c_collect"),
     .title = All(" -- 代收运费(收)核销"),
     .dialogField = All("c_collect"),
     .caption = All("代收运费(收)"),
     .listCode = All("C_COLLECT_FREIGHT"),
     .kept = All("c_collect")},
    {.kind = "货款收",
     .batchId = kCmdMenuWriteOffDistributionCollectionIn,
     .verifyId = kCmdMenuRowWriteOffDistributionCollectionIn,
     .closeId = kCmdMenuSettleDistributionCollectionIn,
     .uncloseId = kCmdMenuUnsettleDistributionCollectionIn,
     .code = kCmdBatchWriteOffGoodsPaymentReceived,
     .field = All("c_collection_fee"),
     .title = All(" -- 代收货款(收)核销"),
     .dialogField = All("c_collection_fee"),
     .caption = All("代收货款(收)"),
     .listCode = All("C_COLLECTION_FEE"),
     .kept = All("c_collection_fee")},
    {.kind = "到付支",
     .batchId = kCmdMenuWriteOffDistributionCollectOut,
     .verifyId = kCmdMenuRowWriteOffDistributionCollectOut,
     .closeId = kCmdMenuSettleDistributionCollectOut,
     .uncloseId = kCmdMenuUnsettleDistributionCollectOut,
     .code = kCmdBatchWriteOffCollectPaid,
     .field = All("o_collect"),
     .title = All(" -- 代收运费(支)核销"),
     .dialogField = All("o_collect"),
     .caption = All("代收运费(支)"),
     .listCode = All("O_COLLECT_FREIGHT"),
     .kept = All("o_collect")},
    {.kind = "货款支",
     .batchId = kCmdMenuWriteOffDistributionCollectionOut,
     .verifyId = kCmdMenuRowWriteOffDistributionCollectionOut,
     .closeId = kCmdMenuSettleDistributionCollectionOut,
     .uncloseId = kCmdMenuUnsettleDistributionCollectionOut,
     .code = kCmdBatchWriteOffGoodsPaymentPaid,
     .field = All("o_collection_fee"),
     .title = All(" -- 代收货款(支)核销"),
     .dialogField = All("o_collection_fee"),
     .caption = All("代收货款(支)"),
     .listCode = All("O_COLLECTION_FEE"),
     .kept = All("o_collection_fee")},
    {.kind = "分流费",
     .batchId = kCmdMenuWriteOffDistributionFee,
     .verifyId = kCmdMenuRowWriteOffDistributionFee,
     .closeId = kCmdMenuSettleDistributionFee,
     .uncloseId = kCmdMenuUnsettleDistributionFee,
     .code = kCmdBatchWriteOffDistributionFee,
     .field = All("r_total_fee"),
     .title = {{{kWoTOrderExpenseTable, kEitherDc, " -- 订单支出费核销"},
                {kWoAnyTable, kDcSet, "分流收核销 -- 分流费核销"}},
               "分流支核销 -- 分流费核销"},
     .dialogField = {{{kWoTOrderExpenseTable, kEitherDc, "r_total_fee"},
                      {kWoAnyTable, kDcSet, "c_total_fee"}},
                     "o_total_fee"},
     .caption = On(kWoTOrderExpenseTable, "订单支出费用", "分流费"),
     .listCode = All("R_TOTAL_FEE"),
     .kept = All("r_total_fee"),
     .queryType = {{{kWoTOrderExpenseTable, kEitherDc, nullptr}, {kWoAnyTable, kDcSet, "dest"}}, "origin"}},
    // One column for the damage of both the menu and every command: the side's own.
    {.kind = "分流货损",
     .batchId = kCmdMenuWriteOffDistributionDamage,
     .verifyId = kCmdMenuRowWriteOffDistributionDamage,
     .closeId = kCmdMenuSettleDistributionDamage,
     .uncloseId = kCmdMenuUnsettleDistributionDamage,
     .code = kCmdBatchWriteOffDamage,
     .field = BySide(kWoDistributionTable, "o_damaged_fee", "c_damaged_fee", nullptr)},
    // The increases, decreases and advances of the distribution list have no action.
    {.kind = "分流增款",
     .batchId = kCmdMenuWriteOffDistributionIncrease,
     .verifyId = kCmdMenuRowWriteOffDistributionIncrease,
     .closeId = kCmdMenuSettleDistributionIncrease,
     .uncloseId = kCmdMenuUnsettleDistributionIncrease},
    {.kind = "分流减款",
     .batchId = kCmdMenuWriteOffDistributionDecrease,
     .verifyId = kCmdMenuRowWriteOffDistributionDecrease,
     .closeId = kCmdMenuSettleDistributionDecrease,
     .uncloseId = kCmdMenuUnsettleDistributionDecrease},
    {.kind = "分流代垫费",
     .verifyId = kCmdMenuRowWriteOffDistributionAdvance,
     .closeId = kCmdMenuSettleDistributionAdvance},
    // ---- the WMS order list's delivery fee, and the one write-off of the order and expense lists ----
    {.kind = "仓储送货费",
     .batchId = kCmdMenuWriteOffWmsDeliveryFee,
     .verifyId = kCmdMenuRowWriteOffWmsDeliveryFee,
     .closeId = kCmdMenuSettleWmsDeliveryFee,
     .uncloseId = kCmdMenuUnsettleWmsDeliveryFee,
     .code = kCmdBatchWriteOffDistributionFee,
     .field = All("r_total_fee")},
    {.kind = "费用",
     .verifyId = kCmdMenuRowWriteOffDocumentFees,
     .field = {{{kWoTOrderExpenseTable, kEitherDc, "r_total_fee"},
                {kWoTransportExpenseTable, kEitherDc, "amount"}},
               "total_fee"}},
    // ---- codes that only the pages' buttons and the pickers hand over ----
    {.kind = "订单收入",
     .code = kCmdBatchWriteOffOrderIncome,
     .title = All(" -- 订单收入核销"),
     .dialogField = On(kWoTOrderTable, "total_fee", "r_total_fee"),
     .caption = On(kWoTOrderTable, "订单收入", "订单支出"),
     .listCode = On(kWoTOrderTable, "TOTAL_FEE", "R_TOTAL_FEE")},
    {.kind = "报销",
     .code = kCmdBatchWriteOffReimbursement,
     .title = On(kWoDispatchExpenseTable, " -- 报销费用核销", " -- 出车报销费用核销"),
     .dialogField = All("amount"),
     .caption = On(kWoDispatchExpenseTable, "费用报销", "出车报销")},
    {.kind = "客户", .code = kCmdPickOrders, .caption = All("客户")},
    {.kind = "客户", .code = kCmdPickWaybills, .caption = All("客户")},
};

// The field of a rule, empty when it gives none.
CString FieldOf(const ByTable& rule, unsigned table, bool dcFlag)
{
    const char* value = rule.Resolve(table, dcFlag);
    // Null and empty become the same thing here, so the callers need only IsEmpty to learn that a
    // rule has no value for this table and side.
    return value ? CString(value) : CString();
}

// The row that tells the batch dialog what the code means: the first one that says anything.
const FeeKindRow* RowOfCode(int code)
{
    // Several rows can carry the code, so the scan goes on past those that only hand it over. For
    // the code shared by 货损 and 分流货损 it stops at 货损; 分流货损 gives only field, which is not asked for
    // below.
    for (const FeeKindRow& row : kFeeKinds) {
        // Custom rows have code 0 and are identified by their column instead, so they must not
        // answer for a code.
        if (row.code != code || row.custom)
            continue;
        // A row that gives none of these four rules cannot describe a dialog. This is also why
        // code 0 finds nothing: the rows without a code that are not custom give at most field.
        if (row.title.IsGiven() || row.dialogField.IsGiven() || row.caption.IsGiven() || row.kept.IsGiven())
            return &row;
    }
    // No row describes the code; SelectFeeKind answers this with an empty selection.
    return nullptr;
}

} // namespace

// Maps a table name to its bit so that the rules can test several tables with one mask. The whole
// name must match, including case: RZ_DRAYAGE_ORDER and RZ_DRAYAGE_ORDER_RELATE_GOODS are separate
// entries with separate bits.
unsigned WriteOffTableBit(const CString& table)
{
    // A new table needs an entry here before a rule can single it out by its bit.
    static constexpr struct {
        const char* name;
        unsigned bit;
    } kTables[] = {{"RZ_SHIPPING_ORDER", kWoShippingTable},
                   {"RZ_TRANSPORT_ORDER", kWoTransportTable},
                   {"RZ_TRANSFER_ORDER", kWoTransferTable},
                   {"RZ_DRAYAGE_ORDER", kWoDrayageOrderTable},
                   {"RZ_DRAYAGE_ORDER_RELATE_GOODS", kWoDrayageGoodsTable},
                   {"RZ_DISTRIBUTION_FEE", kWoDistributionTable},
                   {"DISPATCH", kWoDispatchTable},
                   {"WMS_ORDER", kWoWmsTable},
                   {"RZ_T_ORDER", kWoTOrderTable},
                   {"RZ_T_ORDER_EXPENSE", kWoTOrderExpenseTable},
                   {"RZ_TRANSPORT_EXPENSE", kWoTransportExpenseTable},
                   {"DISPATCH_EXPENSE", kWoDispatchExpenseTable}};
    for (const auto& entry : kTables) {
        if (table == entry.name)
            return entry.bit;
    }
    // An unlisted or empty name is not an error. Rules made with All still give their value for
    // it, so a command such as the verify of 现付 keeps working on such a table.
    return kWoOtherTable;
}

// Finds the row that owns the menu id and fills in what the command does there. An id that is
// unknown, or whose fee has no column on this table and side, comes back with the action the
// command was created with, so the caller has to look at the action before using the rest. For the
// verify id of 代收运费 on RZ_DRAYAGE_ORDER the result is Verify on "c_collect"; for its close id it
// is Close on "collect_freight".
WriteOffCommand FindWriteOffCommand(UINT id, const CString& table, bool dcFlag)
{
    WriteOffCommand command;
    // Zero means "no command" in the rows. Without this test, id 0 would match the first row that
    // lacks one of its menu items.
    if (id == 0)
        return command;
    const unsigned bit = WriteOffTableBit(table);
    for (const FeeKindRow& row : kFeeKinds) {
        if (id == row.batchId) {
            // Custom fees have no code that could stand for them, so the command carries the
            // column itself. Their rules are made with All, so the column is there on every table
            // and needs no check.
            if (row.custom) {
                command.action = WriteOffAction::Batch;
                command.custom = true;
                command.field = FieldOf(row.field, bit, dcFlag);
                return command;
            }
            // A code that selects no fee on this table would open an empty dialog.
            if (!SelectFeeKind(row.code, table, dcFlag).field.IsEmpty()) {
                // The field stays empty for an ordinary batch: the code is what identifies the
                // fee. To get the column, pass the code to SelectFeeKind with the same table and
                // flag. For 分流货损 on RZ_DISTRIBUTION_FEE with the flag set, that leads to the row
                // of 货损 and to "o_damaged_fee".
                command.action = WriteOffAction::Batch;
                command.code = row.code;
            }
            // The id belongs to this row, so the search ends here even if no action was set. The
            // batch id of 增款 on RZ_SHIPPING_ORDER takes this way out, because its dialogField has
            // a value only on the drayage tables.
            return command;
        }
        const bool verify = id == row.verifyId;
        const bool close = id == row.closeId;
        const bool reopen = id == row.uncloseId;
        // Rows that share none of their ids with the command are passed over; from here on exactly
        // this row decides the outcome.
        if (!verify && !close && !reopen)
            continue;
        // Verify always uses field. Close and reopen switch to closeField if the row has one at
        // all, and IsGiven does not depend on the table: once given, closeField must cover every
        // table on which closing is wanted, since an empty result does not fall back to field.
        const ByTable& rule = (verify || !row.closeField.IsGiven()) ? row.field : row.closeField;
        command.field = FieldOf(rule, bit, dcFlag);
        // The action is set only along with a column, so a Verify, Close or Reopen never arrives
        // without one. The ids of 分流增款 end here with no action, as that row gives no field.
        if (!command.field.IsEmpty())
            command.action = verify  ? WriteOffAction::Verify
                             : close ? WriteOffAction::Close
                                     : WriteOffAction::Reopen;
        return command;
    }
    return command;
}

// Gives a menu builder the four ids of a fee kind by name. The name must not be null, since it
// goes straight to strcmp. An id of 0 means the kind has no such item: 提货费 has no batch id but
// does have the other three.
FeeKindItems FindFeeKindItems(const char* kind)
{
    for (const FeeKindRow& row : kFeeKinds) {
        if (std::strcmp(row.kind, kind) == 0)
            return {row.batchId, row.verifyId, row.closeId, row.uncloseId};
    }
    // An unknown name gives four zeros, the same answer as a kind without menu items such as 报销,
    // so callers cannot tell the two apart.
    return {};
}

// Collects the menu ids of the rows, in table order, so that a new row is picked up without a
// second list to maintain. Being in the list does not promise an action: the ids of 分流增款 are
// included, yet FindWriteOffCommand sets none for them.
const std::vector<UINT>& WriteOffCommandIds()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The language guarantees that threads calling at the same time build it only once.
    static const std::vector<UINT> ids = [] {
        std::vector<UINT> all;
        for (const FeeKindRow& row : kFeeKinds) {
            for (const UINT id : {row.batchId, row.verifyId, row.closeId, row.uncloseId}) {
                // Leaves out the zeros of missing menu items and any id already taken from an
                // earlier row, so each id appears once. The linear search is repeated for each id,
                // but only during that first build.
                if (id != 0 && std::find(all.begin(), all.end(), id) == all.end())
                    all.push_back(id);
            }
        }
        return all;
    }();
    return ids;
}

// Describes the fee behind a batch code for one table and side. An unknown code gives an empty
// selection. A known code can still give an empty field, as with 增款 off the drayage tables or 客户,
// which has only a caption; test field, not caption, to learn whether there is a column to write
// off.
FeeKindSelection SelectFeeKind(int code, const CString& table, bool dcFlag)
{
    FeeKindSelection selection;
    const FeeKindRow* row = RowOfCode(code);
    if (!row)
        return selection;
    // The same bit and flag go into each rule below, so title, column and list code all speak of
    // one table and one side.
    const unsigned bit = WriteOffTableBit(table);
    selection.title = FieldOf(row->title, bit, dcFlag);
    // Find returns 0 when the title starts with the separator, which makes it a suffix such as "
    // -- 现付核销". Any other result, including -1 for no separator, marks a complete title: "分流支核销 --
    // 分流费核销" has the separator further in. An empty title is neither, hence the first test.
    selection.wholeTitle = !selection.title.IsEmpty() && selection.title.Find(" -- ") != 0;
    selection.field = FieldOf(row->dialogField, bit, dcFlag);
    selection.caption = FieldOf(row->caption, bit, dcFlag);
    selection.listCode = FieldOf(row->listCode, bit, dcFlag);
    selection.kept = FieldOf(row->kept, bit, dcFlag);
    // For 分流费 this gives "origin" on RZ_DISTRIBUTION_FEE with the flag clear, next to the field
    // "o_total_fee". On RZ_T_ORDER_EXPENSE it is empty and the field is "r_total_fee".
    selection.queryType = FieldOf(row->queryType, bit, dcFlag);
    return selection;
}

// A list of fee columns kept by hand, not derived from kFeeKinds, so a new row above does not show
// up here by itself. It is not the full set of columns the rows name either: "freight" and
// "pickup_fee" are not in it.
const std::vector<CString>& WriteOffFeeList()
{
    // Filled once on the first call; callers share this one vector through a const reference and
    // do not own it. Columns of both distribution sides stand side by side, such as "c_total_fee"
    // and "o_total_fee", because the list knows neither table nor flag.
    static const std::vector<CString> fees = {
        "prepay",         "monthly",       "collection_fee",   "collect_freight", "collect",
        "receipt_pay",    "card",          "collect_card",     "rebate",          "info_fee",
        "oil_card",       "owed",          "premium_amount",   "r_freight",       "r_lift_fee",
        "r_advanced_fee", "r_total_fee",   "c_total_fee",      "o_total_fee",     "tax_amount",
        "other_fee",      "deposit",       "delivery_fee",     "landing_fee",     "damaged_fee",
        "other_cost",     "c_collect",     "c_collection_fee", "o_collect",       "o_collection_fee",
        "d_freight",      "d_loading_fee", "d_unloading_fee",  "d_forklift_fee",  "d_warehouse_in_fee",
        "d_other_fee",    "d_park_fee",    "d_customs_fee",    "fee_1",           "fee_2",
        "fee_3",          "fee_4"};
    return fees;
}
