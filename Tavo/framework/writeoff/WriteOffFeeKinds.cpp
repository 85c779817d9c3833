#include "Tavo/framework/writeoff/WriteOffFeeKinds.h"

#include <algorithm>
#include <string>

namespace
{

// Which side of a distribution fee a value belongs to (the opener's distribution-centre flag).
enum Dc : unsigned char { kEitherDc, kDcSet, kDcClear };

struct Case {
    unsigned tables;
    Dc dc;
    const char* value;
};

// A value that depends on the order table: the first case that holds, else the default.
struct ByTable {
    Case cases[3];
    const char* otherwise;

    [[nodiscard]] const char* Resolve(unsigned table, bool dcFlag) const
    {
        for (const Case& c : cases) {
            if (c.tables == 0 || (c.tables & table) == 0)
                continue;
            if ((c.dc == kDcSet && !dcFlag) || (c.dc == kDcClear && dcFlag))
                continue;
            return c.value;
        }
        return otherwise;
    }
    [[nodiscard]] bool IsGiven() const { return otherwise != nullptr || cases[0].tables != 0; }
};

constexpr ByTable All(const char* value)
{
    return {{}, value};
}
constexpr ByTable On(unsigned tables, const char* value, const char* otherwise)
{
    return {{{tables, kEitherDc, value}}, otherwise};
}
constexpr ByTable Drayage(const char* drayage, const char* otherwise)
{
    return On(kWoDrayageTables, drayage, otherwise);
}
// The distribution fee's two sides: set for the distribution centre, clear for the other.
constexpr ByTable BySide(unsigned tables, const char* set, const char* clear, const char* otherwise)
{
    return {{{tables, kDcSet, set}, {tables, kDcClear, clear}}, otherwise};
}

// One fee kind: its menu commands (0: none), the code its batch command hands over, the fields
// the commands act on, and what a batch dialog makes of the code.
struct FeeKindRow {
    const char* kind;
    UINT batchId = 0;
    UINT verifyId = 0;
    UINT closeId = 0;
    UINT uncloseId = 0;
    int code = 0;
    // The batch command hands over the field itself (code 0): a custom fee.
    bool custom = false;
    ByTable field{};
    // Close and reopen act on this field where it is given, else on field.
    ByTable closeField{};
    ByTable title{};
    ByTable dialogField{};
    ByTable caption{};
    ByTable listCode{};
    ByTable kept{};
    ByTable queryType{};
};

const FeeKindRow kFeeKinds[] = {
    {.kind = "现付", .batchId = 32773, .verifyId = 32814, .closeId = 32796, .uncloseId = 32990, .code = 1774,
     .field = All("prepay"), .title = All(" -- 现付核销"), .dialogField = All("prepay"), .caption = All("现付"),
     .listCode = All("PREPAY"), .kept = All("prepay")},
    {.kind = "回付", .batchId = 32891, .verifyId = 32815, .closeId = 32798, .uncloseId = 32989, .code = 1777,
     .field = All("receipt_pay"), .title = All(" -- 回付核销"), .dialogField = All("receipt_pay"),
     .caption = All("回付"), .listCode = All("RECEIPT_PAY"), .kept = All("receipt_pay")},
    {.kind = "到付", .batchId = 32774, .verifyId = 32816, .closeId = 32800, .uncloseId = 32988, .code = 1776,
     .field = All("collect"), .title = All(" -- 到付核销"), .dialogField = All("collect"), .caption = All("到付"),
     .listCode = All("COLLECT"), .kept = All("collect")},
    {.kind = "月结", .batchId = 32777, .verifyId = 32817, .closeId = 32802, .uncloseId = 32987, .code = 1775,
     .field = All("monthly"), .title = All(" -- 月结核销"), .dialogField = All("monthly"), .caption = All("月结"),
     .listCode = All("MONTHLY"), .kept = All("monthly")},
    {.kind = "油卡", .batchId = 32781, .verifyId = 32820, .closeId = 32804, .uncloseId = 32986, .code = 1890,
     .field = All("oil_card"), .title = All(" -- 油卡核销"), .dialogField = All("oil_card"), .caption = All("油卡"),
     .listCode = All("OIL_CARD"), .kept = All("oil_card")},
    {.kind = "欠付", .batchId = 32783, .verifyId = 32824, .closeId = 32807, .uncloseId = 32862, .code = 1994,
     .field = All("owed"), .title = All(" -- 欠付核销"), .dialogField = All("owed"), .caption = All("欠付"),
     .listCode = All("FAILED_FEE"), .kept = All("owed")},
    {.kind = "回扣", .batchId = 32788, .verifyId = 32819, .closeId = 32811, .uncloseId = 32985, .code = 1778,
     .field = All("rebate"), .title = All(" -- 回扣核销"), .dialogField = All("rebate"), .caption = All("回扣"),
     .listCode = All("REBATE"), .kept = All("rebate")},
    // The dispatch menu's own reopen of the rebate.
    {.kind = "回扣", .uncloseId = 32865, .field = All("rebate")},
    {.kind = "打卡", .batchId = 32779, .verifyId = 32818, .closeId = 32809, .uncloseId = 32863, .code = 1896,
     .field = All("card"), .title = All(" -- 打卡核销"), .dialogField = All("card"), .caption = All("打卡"),
     .listCode = All("CARD"), .kept = All("card")},
    // Its batch writes off the card-on-arrival amounts under their own code, not those of 到付.
    {.kind = "货到打卡", .batchId = 32790, .verifyId = 32852, .closeId = 32806, .uncloseId = 32861, .code = 1783,
     .field = All("collect_card"), .title = All(" -- 货到打卡核销"), .dialogField = All("collect_card"),
     .caption = All("货到打卡"), .listCode = All("COLLECT_CARD"), .kept = All("collect_card")},
    {.kind = "代收货款", .batchId = 32786, .verifyId = 32842, .closeId = 32813, .uncloseId = 32981, .code = 1790,
     // Dispatch bills carry the amount in "collection_fee" too: the items gate and act on one column.
     .field = {{{kWoShippingTable | kWoDispatchTable, kEitherDc, "collection_fee"},
                {kWoDrayageTables | kWoTransferTable, kEitherDc, "c_collection_fee"}},
               "collection"},
     .title = All(" -- 代收货款核销"),
     .dialogField = On(kWoTransferTable | kWoDrayageTables, "c_collection_fee", "collection_fee"),
     .caption = All("代收款"), .listCode = On(kWoTransferTable | kWoDrayageTables, "C_COLLECTION_FEE", "COLLECTION_FEE"),
     .kept = On(kWoTransferTable | kWoDrayageTables, "c_collection_fee", "collection_fee")},
    // Its write-off and its closing name different columns on the drayage-order list.
    {.kind = "代收运费", .batchId = 32948, .verifyId = 32792, .closeId = 32821, .uncloseId = 32794, .code = 1794,
     .field = On(kWoDrayageTables | kWoTransferTable, "c_collect", "collect_freight"),
     .closeField = On(kWoDrayageGoodsTable | kWoTransferTable, "c_collect", "collect_freight"),
     .title = All(" -- 代收运费核销"), .dialogField = On(kWoTransferTable, "c_collect", "collect_freight"),
     .caption = All("代收运费"), .listCode = On(kWoTransferTable, "C_COLLECT_FREIGHT", "COLLECT_FREIGHT"),
     .kept = On(kWoTransferTable, "c_collect", "collect_freight")},
    {.kind = "代收款", .batchId = 32982, .code = 1798},
    {.kind = "货物定金", .batchId = 32983, .verifyId = 32978, .closeId = 32979, .uncloseId = 32980, .code = 1799,
     .field = All("cargo_deposit")},
    {.kind = "运费", .batchId = 33151, .verifyId = 33148, .closeId = 33149, .uncloseId = 33150, .code = 1834,
     .field = Drayage("d_freight", "freight"), .title = All(" -- 运费核销"),
     .dialogField = Drayage("d_freight", "freight"), .caption = All("运费"),
     .listCode = Drayage("D_FREIGHT", "FREIGHT")},
    {.kind = "叉车费", .batchId = 32943, .verifyId = 32823, .closeId = 32895, .uncloseId = 32871, .code = 1795,
     .field = Drayage("d_forklift_fee", "forklift_fee"), .title = All(" -- 叉车费核销"),
     .dialogField = Drayage("d_forklift_fee", "forklift_fee"), .caption = All("叉车费"),
     .listCode = Drayage("D_FORKLIFT_FEE", "FORKLIFT_FEE")},
    {.kind = "装车费", .batchId = 32942, .verifyId = 32822, .closeId = 32894, .uncloseId = 32869, .code = 1894,
     .field = Drayage("d_loading_fee", "loading_fee"), .title = All(" -- 装车费核销"),
     .dialogField = Drayage("d_loading_fee", "loading_fee"), .caption = All("装车费"),
     .listCode = Drayage("D_LOADING_FEE", "LOADING_FEE")},
    {.kind = "卸货费", .batchId = 32996, .verifyId = 32827, .closeId = 32991, .uncloseId = 32992, .code = 1898,
     .field = Drayage("d_unloading_fee", "unloading_fee"), .title = All(" -- 卸货费核销"),
     .dialogField = Drayage("d_unloading_fee", "unloading_fee"), .caption = All("卸货费"),
     .listCode = Drayage("D_UNLOADING_FEE", "UNLOADING_FEE")},
    {.kind = "进仓费", .batchId = 32944, .verifyId = 32845, .closeId = 32896, .uncloseId = 32872, .code = 1781,
     .field = Drayage("d_warehouse_in_fee", "warehouse_in_fee"), .title = All(" -- 进仓费核销"),
     .dialogField = Drayage("d_warehouse_in_fee", "warehouse_in_fee"), .caption = All("进仓费"),
     .listCode = Drayage("D_WAREHOUSE_IN_FEE", "WAREHOUSE_IN_FEE")},
    {.kind = "报关费", .batchId = 33159, .verifyId = 33155, .closeId = 33156, .uncloseId = 33157, .code = 1836,
     .field = Drayage("d_customs_fee", "customs_fee"), .title = All(" -- 报关费核销"),
     .dialogField = Drayage("d_customs_fee", "customs_fee"), .caption = All("报关费"),
     .listCode = Drayage("D_CUSTOMS_FEE", "CUSTOMS_FEE")},
    {.kind = "停车费", .batchId = 33158, .verifyId = 33152, .closeId = 33153, .uncloseId = 33154, .code = 1835,
     .field = Drayage("d_park_fee", "park_fee"), .title = All(" -- 停车费核销"),
     .dialogField = Drayage("d_park_fee", "park_fee"), .caption = All("停车费"),
     .listCode = Drayage("D_PARK_FEE", "PARK_FEE")},
    {.kind = "其他费", .batchId = 32941, .verifyId = 32938, .closeId = 32939, .uncloseId = 33090, .code = 1793,
     .field = Drayage("d_other_fee", "other_fee"), .title = All(" -- 其他费核销"),
     .dialogField = Drayage("d_other_fee", "other_fee"), .caption = All("其他费"),
     .listCode = Drayage("D_OTHER_FEE", "OTHER_FEE"), .kept = All("other_fee")},
    // Drayage goods carry their damage as "d_damaged_fee" too, so both drayage tables use it.
    {.kind = "货损", .batchId = 32947, .verifyId = 33116, .closeId = 33117, .uncloseId = 33118, .code = 1784,
     .field = Drayage("d_damaged_fee", "damaged_fee"), .title = All(" -- 货损赔款核销"),
     .dialogField = {{{kWoDrayageTables, kEitherDc, "d_damaged_fee"},
                      {kWoDistributionTable, kDcSet, "o_damaged_fee"},
                      {kWoDistributionTable, kDcClear, "c_damaged_fee"}},
                     "damaged_fee"},
     .caption = All("货损赔款"), .listCode = On(kWoDistributionTable, "DIST_DAMAGED_FEE", "DAMAGED_FEE"),
     .kept = {{{kWoDrayageTables, kEitherDc, "d_damaged_fee"},
               {kWoDistributionTable, kDcSet, "o_damaged_fee"},
               {kWoDistributionTable, kDcClear, "c_damaged_fee"}},
              "damaged_fee"}},
    {.kind = "保费", .batchId = 33030, .verifyId = 33031, .closeId = 33032, .uncloseId = 33033, .code = 1796,
     .field = On(kWoShippingTable, "insurance", "premium_amount"), .title = All(" -- 保费核销"),
     .dialogField = On(kWoShippingTable, "insurance", "premium_amount"), .caption = All("保费"),
     .listCode = On(kWoShippingTable, "INSURANCE", "PREMIUM_AMOUNT"),
     .kept = On(kWoShippingTable, "insurance", "premium_amount")},
    {.kind = "送货费", .batchId = 33119, .verifyId = 32876, .closeId = 33125, .uncloseId = 32877, .code = 1683,
     .field = All("delivery_fee"), .title = All(" -- 送货费核销"), .dialogField = All("delivery_fee"),
     .caption = All("送货费"), .listCode = All("R_DELIVERY_FEE"), .kept = All("delivery_fee")},
    {.kind = "落地费", .batchId = 33121, .verifyId = 33122, .closeId = 33123, .uncloseId = 33124, .code = 1684,
     .field = All("landing_fee"), .title = All(" -- 落地费核销"), .dialogField = All("landing_fee"),
     .caption = All("落地费"), .listCode = All("R_LANDING_FEE"), .kept = All("landing_fee")},
    {.kind = "信息费", .batchId = 32975, .verifyId = 32972, .closeId = 32973, .uncloseId = 32974, .code = 1797,
     .field = All("info_fee"), .title = All(" -- 信息费核销"), .dialogField = All("info_fee"),
     .kept = All("info_fee")},
    {.kind = "税额", .batchId = 33065, .verifyId = 33062, .closeId = 33063, .uncloseId = 33064, .code = 1800,
     .field = All("tax_amount"), .title = All(" -- 税额核销"), .dialogField = All("tax_amount"),
     .caption = All("税额"), .listCode = All("TAX_AMOUNT"), .kept = All("tax_amount")},
    {.kind = "其他支出", .batchId = 33133, .verifyId = 33130, .closeId = 33131, .uncloseId = 33132, .code = 1833,
     .field = All("other_cost"), .title = All(" -- 其他支出核销"), .dialogField = All("other_cost"),
     .caption = All("其他支出"), .listCode = All("OTHER_COST"), .kept = All("other_cost")},
    // Increases and decreases are batched only by the drayage dialogs.
    {.kind = "增款", .batchId = 32945, .verifyId = 32853, .closeId = 32826, .uncloseId = 32984, .code = 1786,
     .field = All("increase_fee"), .dialogField = On(kWoDrayageTables, "increase_fee", nullptr),
     .kept = On(kWoDrayageTables, "increase_fee", nullptr)},
    {.kind = "减款", .batchId = 32946, .verifyId = 32854, .closeId = 32831, .uncloseId = 32868, .code = 1785,
     .field = All("decrease_fee"), .dialogField = On(kWoDrayageTables, "decrease_fee", nullptr),
     .kept = On(kWoDrayageTables, "decrease_fee", nullptr)},
    {.kind = "平台预付定金", .batchId = 33105, .verifyId = 33102, .closeId = 33103, .uncloseId = 33104,
     .code = 1682, .field = All("deposit"), .title = All(" -- 平台预付定金核销"), .dialogField = All("deposit"),
     .caption = All("平台预付定金"), .listCode = All("DEPOSIT"), .kept = All("deposit")},
    {.kind = "司机运费", .batchId = 33048, .verifyId = 33034, .closeId = 33035, .uncloseId = 33036, .code = 1828,
     .field = All("r_freight"), .title = All(" -- 司机运费核销"), .dialogField = All("r_freight"),
     .caption = All("司机运费"), .listCode = All("R_FREIGHT"), .kept = All("r_freight")},
    {.kind = "司机吊费", .batchId = 33049, .verifyId = 33042, .closeId = 33043, .uncloseId = 33044, .code = 1829,
     .field = All("r_lift_fee"), .title = All(" -- 司机吊费核销"), .dialogField = All("r_lift_fee"),
     .caption = All("司机吊费"), .listCode = All("R_LIFT_FEE"), .kept = All("r_lift_fee")},
    {.kind = "司机代垫费", .batchId = 33050, .verifyId = 33045, .closeId = 33046, .uncloseId = 33047,
     .code = 1830, .field = All("r_advanced_fee"), .title = All(" -- 司机代垫费核销"),
     .dialogField = All("r_advanced_fee"), .caption = All("司机代垫费"), .listCode = All("R_ADVANCED_FEE"),
     .kept = All("r_advanced_fee")},
    {.kind = "提货费", .verifyId = 32874, .closeId = 33126, .uncloseId = 32875, .field = All("pickup_fee")},
    {.kind = "进门费", .verifyId = 32846, .closeId = 32897, .uncloseId = 32873, .field = All("enter_door_fee")},
    {.kind = "装卸费", .verifyId = 32993, .closeId = 32994, .uncloseId = 32995, .field = All("handling_fee")},
    {.kind = "过路费", .verifyId = 32889, .closeId = 32898, .uncloseId = 32890, .field = All("road_fee")},
    {.kind = "压车费", .verifyId = 33142, .closeId = 33143, .uncloseId = 33144, .field = All("detention_fee")},
    {.kind = "代垫费", .verifyId = 33243, .closeId = 33244, .uncloseId = 33245, .field = All("advanced_fee")},
    {.kind = "维修费", .verifyId = 33246, .closeId = 33247, .uncloseId = 33248, .field = All("repair_fee")},
    {.kind = "罚款", .verifyId = 33249, .closeId = 33250, .uncloseId = 33251, .field = All("fine")},
    {.kind = "餐费", .verifyId = 33252, .closeId = 33253, .uncloseId = 33254, .field = All("meals")},
    {.kind = "住宿费", .verifyId = 33255, .closeId = 33256, .uncloseId = 33257, .field = All("hotel_fee")},
    {.kind = "补贴", .verifyId = 33258, .closeId = 33259, .uncloseId = 33260, .field = All("subsidy")},
    {.kind = "费用1", .batchId = 33230, .verifyId = 33218, .closeId = 33219, .uncloseId = 33220, .custom = true,
     .field = All("fee_1")},
    {.kind = "费用2", .batchId = 33231, .verifyId = 33221, .closeId = 33222, .uncloseId = 33223, .custom = true,
     .field = All("fee_2")},
    {.kind = "费用3", .batchId = 33232, .verifyId = 33224, .closeId = 33225, .uncloseId = 33226, .custom = true,
     .field = All("fee_3")},
    {.kind = "费用4", .batchId = 33233, .verifyId = 33227, .closeId = 33228, .uncloseId = 33229, .custom = true,
     .field = All("fee_4")},
    // ---- the distribution-fee list's own commands ----
    {.kind = "到付收", .batchId = 33005, .verifyId = 32901, .closeId = 32902, .uncloseId = 32998, .code = 1678,
     .field = All("c_collect"), .title = All(" -- 代收运费(收)核销"), .dialogField = All("c_collect"),
     .caption = All("代收运费(收)"), .listCode = All("C_COLLECT_FREIGHT"), .kept = All("c_collect")},
    {.kind = "货款收", .batchId = 33008, .verifyId = 32903, .closeId = 32904, .uncloseId = 32999, .code = 1679,
     .field = All("c_collection_fee"), .title = All(" -- 代收货款(收)核销"), .dialogField = All("c_collection_fee"),
     .caption = All("代收货款(收)"), .listCode = All("C_COLLECTION_FEE"), .kept = All("c_collection_fee")},
    {.kind = "到付支", .batchId = 33140, .verifyId = 33134, .closeId = 33135, .uncloseId = 33136, .code = 1685,
     .field = All("o_collect"), .title = All(" -- 代收运费(支)核销"), .dialogField = All("o_collect"),
     .caption = All("代收运费(支)"), .listCode = All("O_COLLECT_FREIGHT"), .kept = All("o_collect")},
    {.kind = "货款支", .batchId = 33141, .verifyId = 33137, .closeId = 33138, .uncloseId = 33139, .code = 1686,
     .field = All("o_collection_fee"), .title = All(" -- 代收货款(支)核销"), .dialogField = All("o_collection_fee"),
     .caption = All("代收货款(支)"), .listCode = All("O_COLLECTION_FEE"), .kept = All("o_collection_fee")},
    {.kind = "分流费", .batchId = 33002, .verifyId = 32899, .closeId = 32900, .uncloseId = 32997, .code = 1677,
     .field = All("r_total_fee"),
     .title = {{{kWoTOrderExpenseTable, kEitherDc, " -- 订单支出费核销"},
                {kWoAnyTable, kDcSet, "分流收核销 -- 分流费核销"}},
               "分流支核销 -- 分流费核销"},
     .dialogField = {{{kWoTOrderExpenseTable, kEitherDc, "r_total_fee"}, {kWoAnyTable, kDcSet, "c_total_fee"}},
                     "o_total_fee"},
     .caption = On(kWoTOrderExpenseTable, "订单支出费用", "分流费"), .listCode = All("R_TOTAL_FEE"),
     .kept = All("r_total_fee"),
     .queryType = {{{kWoTOrderExpenseTable, kEitherDc, nullptr}, {kWoAnyTable, kDcSet, "dest"}}, "origin"}},
    // One column for the damage of both the menu and every command: the side's own.
    {.kind = "货损", .batchId = 33166, .verifyId = 32911, .closeId = 32912, .uncloseId = 33165, .code = 1784,
     .field = BySide(kWoDistributionTable, "o_damaged_fee", "c_damaged_fee", nullptr)},
    // The increases, decreases and advances of the distribution list have no action.
    {.kind = "分流增款", .verifyId = 32905, .closeId = 32906, .uncloseId = 33000},
    {.kind = "分流减款", .verifyId = 32907, .closeId = 32908, .uncloseId = 33001},
    {.kind = "分流代垫费", .verifyId = 32909, .closeId = 32910},
    {.kind = "分流增减款", .batchId = 33011},
    {.kind = "分流减款", .batchId = 33014},
    // ---- the WMS order list's delivery fee, and the one write-off of the order and expense lists ----
    {.kind = "送货费", .batchId = 33058, .verifyId = 33059, .closeId = 33060, .uncloseId = 33061, .code = 1677,
     .field = All("r_total_fee")},
    {.kind = "费用",
     .verifyId = 33092,
     .field = {{{kWoTOrderExpenseTable, kEitherDc, "r_total_fee"}, {kWoTransportExpenseTable, kEitherDc, "amount"}},
               "total_fee"}},
    // ---- codes that only the pages' buttons and the pickers hand over ----
    {.kind = "订单收入", .code = 1680, .title = All(" -- 订单收入核销"),
     .dialogField = On(kWoTOrderTable, "total_fee", "r_total_fee"), .caption = On(kWoTOrderTable, "订单收入", "订单支出"),
     .listCode = On(kWoTOrderTable, "TOTAL_FEE", "R_TOTAL_FEE")},
    {.kind = "报销", .code = 1681, .title = On(kWoDispatchExpenseTable, " -- 报销费用核销", " -- 出车报销费用核销"),
     .dialogField = All("amount"), .caption = On(kWoDispatchExpenseTable, "费用报销", "出车报销")},
    {.kind = "客户", .code = 1819, .caption = All("客户")},
    {.kind = "客户", .code = 1823, .caption = All("客户")},
};

// The field of a rule, empty when it gives none.
CString FieldOf(const ByTable& rule, unsigned table, bool dcFlag)
{
    const char* value = rule.Resolve(table, dcFlag);
    return value ? CString(value) : CString();
}

// The row that tells the batch dialog what the code means: the first one that says anything.
const FeeKindRow* RowOfCode(int code)
{
    for (const FeeKindRow& row : kFeeKinds) {
        if (row.code != code || row.custom)
            continue;
        if (row.title.IsGiven() || row.dialogField.IsGiven() || row.caption.IsGiven() || row.kept.IsGiven())
            return &row;
    }
    return nullptr;
}

} // namespace

unsigned WriteOffTableBit(const CString& table)
{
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
    return kWoOtherTable;
}

WriteOffCommand FindWriteOffCommand(UINT id, const CString& table, bool dcFlag)
{
    WriteOffCommand command;
    if (id == 0)
        return command;
    const unsigned bit = WriteOffTableBit(table);
    for (const FeeKindRow& row : kFeeKinds) {
        if (id == row.batchId) {
            if (row.custom) {
                command.action = WriteOffAction::Batch;
                command.custom = true;
                command.field = FieldOf(row.field, bit, dcFlag);
                return command;
            }
            // A code that selects no fee on this table would open an empty dialog.
            if (!SelectFeeKind(row.code, table, dcFlag).field.IsEmpty()) {
                command.action = WriteOffAction::Batch;
                command.code = row.code;
            }
            return command;
        }
        const bool verify = id == row.verifyId;
        const bool close = id == row.closeId;
        const bool reopen = id == row.uncloseId;
        if (!verify && !close && !reopen)
            continue;
        const ByTable& rule = (verify || !row.closeField.IsGiven()) ? row.field : row.closeField;
        command.field = FieldOf(rule, bit, dcFlag);
        if (!command.field.IsEmpty())
            command.action = verify ? WriteOffAction::Verify : close ? WriteOffAction::Close : WriteOffAction::Reopen;
        return command;
    }
    return command;
}

const std::vector<UINT>& WriteOffCommandIds()
{
    static const std::vector<UINT> ids = [] {
        std::vector<UINT> all;
        for (const FeeKindRow& row : kFeeKinds) {
            for (const UINT id : {row.batchId, row.verifyId, row.closeId, row.uncloseId}) {
                if (id != 0 && std::find(all.begin(), all.end(), id) == all.end())
                    all.push_back(id);
            }
        }
        return all;
    }();
    return ids;
}

FeeKindSelection SelectFeeKind(int code, const CString& table, bool dcFlag)
{
    FeeKindSelection selection;
    const FeeKindRow* row = RowOfCode(code);
    if (!row)
        return selection;
    const unsigned bit = WriteOffTableBit(table);
    selection.title = FieldOf(row->title, bit, dcFlag);
    selection.wholeTitle = !selection.title.IsEmpty() && selection.title.Find(" -- ") != 0;
    selection.field = FieldOf(row->dialogField, bit, dcFlag);
    selection.caption = FieldOf(row->caption, bit, dcFlag);
    selection.listCode = FieldOf(row->listCode, bit, dcFlag);
    selection.kept = FieldOf(row->kept, bit, dcFlag);
    selection.queryType = FieldOf(row->queryType, bit, dcFlag);
    return selection;
}

const std::vector<CString>& WriteOffFeeList()
{
    static const std::vector<CString> fees = {
        "prepay",          "monthly",         "collection_fee",   "collect_freight", "collect",
        "receipt_pay",     "card",            "collect_card",     "rebate",          "info_fee",
        "oil_card",        "owed",            "premium_amount",   "r_freight",       "r_lift_fee",
        "r_advanced_fee",  "r_total_fee",     "c_total_fee",      "o_total_fee",     "tax_amount",
        "other_fee",       "deposit",         "delivery_fee",     "landing_fee",     "damaged_fee",
        "other_cost",      "c_collect",       "c_collection_fee", "o_collect",       "o_collection_fee",
        "d_freight",       "d_loading_fee",   "d_unloading_fee",  "d_forklift_fee",  "d_warehouse_in_fee",
        "d_other_fee",     "d_park_fee",      "d_customs_fee",    "fee_1",           "fee_2",
        "fee_3",           "fee_4"};
    return fees;
}
