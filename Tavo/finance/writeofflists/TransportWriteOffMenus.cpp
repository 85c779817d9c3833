/*
 * Describes and registers the two popup menus of the transport write-off page and answers which
 * fee a batch item stands for. Two constant tables drive it: one lists the fee columns with their
 * kinds in set-up order, the other the batch items with captions and fees. The accessors build
 * static vectors from them on first use, and the batch menu itself is built from the same table
 * that TransportBatchFee searches, so ids and fees can't drift apart. Registration runs once for
 * both menus.
 */
#include "Tavo/finance/writeofflists/TransportWriteOffMenus.h"
#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/writeoff/WriteOffMenuBuilder.h"

#include <mutex>
#include <vector>

namespace
{

// A run: the fee column and the kind (or the row's own items) whose items it sets up.
struct FeeRunOfKind {
    // The fee column the run reads.
    const char* fee;
    // The kind whose command ids are looked up; two columns with the same kind get the same ids.
    const char* kind;
};

// Order matters because later runs overwrite earlier ones on shared ids. d_loading_fee and
// loading_fee both use 装车费, for example, so the later loading_fee run settles the state of those
// items. Sorting or regrouping this table would change which column wins.
constexpr FeeRunOfKind kRunKinds[] = {
    {"detention_fee", "压车费"},
    {"prepay", "现付"},
    {"owed", "欠付"},
    {"collection_fee", "代收货款"},
    {"collect_freight", "代收运费"},
    {"d_loading_fee", "装车费"},
    {"d_unloading_fee", "卸货费"},
    {"d_forklift_fee", "叉车费"},
    {"d_warehouse_in_fee", "进仓费"},
    {"damaged_fee", "货损"},
    {"collect", "到付"},
    {"collect_card", "货到打卡"},
    {"monthly", "月结"},
    {"receipt_pay", "回付"},
    {"park_fee", "停车费"},
    {"pickup_fee", "提货费"},
    {"delivery_fee", "送货费"},
    {"landing_fee", "落地费"},
    {"increase_fee", "增款"},
    {"decrease_fee", "减款"},
    {"enter_door_fee", "进门费"},
    {"rebate", "回扣"},
    {"card", "打卡"},
    {"warehouse_in_charge", "进仓费"},
    {"other_fee", "其他费"},
    {"forklift_fee", "叉车费"},
    {"loading_fee", "装车费"},
    {"unloading_fee", "卸货费"},
    {"advanced_fee", "代垫费"},
    {"repair_fee", "维修费"},
    {"customs_fee", "报关费"},
    {"fine", "罚款"},
    {"road_fee", "过路费"},
    {"meals", "餐费"},
    {"hotel_fee", "住宿费"},
    {"subsidy", "补贴"},
    {"handling_fee", "装卸费"},
    {"info_fee", "信息费"},
    {"road_fee", "过路费"},
    {"oil_card", "油卡"},
    {"premium_amount", "保费"},
    {"tax_amount", "税额"},
    {"deposit", "押金返还"},
    {"consumable_deposit", "耗材押金返还"},
};

// The batch menu's items in order, with the fee each opens the batch write-off for.
struct BatchMenuItem {
    // The part handed to callers; the caption stays in this file.
    TransportBatchItem item;
    const char* caption;
};

// A null fee marks an item that the base answers by itself, as for 保险费核销 and 其他费核销. The position
// of 货到打卡 matters too, since the separator is placed after it.
constexpr BatchMenuItem kBatchMenu[] = {
    {{kCmdMenuWriteOffPrepay, "prepay"}, "现付核销"},
    {{kCmdMenuWriteOffReceiptPay, "receipt_pay"}, "回付核销"},
    {{kCmdMenuWriteOffCollect, "collect"}, "到付核销"},
    {{kCmdMenuWriteOffMonthly, "monthly"}, "月结核销"},
    {{kCmdMenuWriteOffOilCard, "oil_card"}, "油卡核销"},
    {{kCmdMenuWriteOffCollectCard, "collect_card"}, "货到打卡"},
    {{kCmdMenuWriteOffDeliveryFee, "delivery_fee"}, "送货费核销"},
    {{kCmdMenuWriteOffLoadingFee, "loading_fee"}, "装车费核销"},
    {{kCmdMenuWriteOffUnloadingFee, "unloading_fee"}, "卸货费核销"},
    {{kCmdMenuWriteOffForkliftFee, "forklift_fee"}, "叉车费核销"},
    {{kCmdMenuWriteOffDetentionFee, "detention_fee"}, "压车费核销"},
    {{kCmdMenuWriteOffWarehouseInFee, "warehouse_in_fee"}, "进仓费核销"},
    {{kCmdMenuWriteOffRoadFee, "road_fee"}, "过路费核销"},
    {{kCmdMenuWriteOffParkFee, "park_fee"}, "停车费核销"},
    {{kCmdMenuWriteOffCustomsFee, "customs_fee"}, "报关费核销"},
    {{kCmdMenuWriteOffLandingFee, "landing_fee"}, "落地费核销"},
    {{kCmdMenuWriteOffAdvancedFee, "advanced_fee"}, "代垫费核销"},
    {{kCmdMenuWriteOffRepairFee, "repair_fee"}, "维修费核销"},
    {{kCmdMenuWriteOffFine, "fine"}, "罚款核销"},
    {{kCmdMenuWriteOffMeals, "meals"}, "餐费核销"},
    {{kCmdMenuWriteOffHotelFee, "hotel_fee"}, "住宿费核销"},
    {{kCmdMenuWriteOffSubsidy, "subsidy"}, "补贴核销"},
    {{kCmdMenuWriteOffPremium, nullptr}, "保险费核销"},
    {{kCmdMenuWriteOffDamagedFee, "damaged_fee"}, "货损核销"},
    {{kCmdMenuWriteOffOtherFee, nullptr}, "其他费核销"},
};

// Builds the row menu top to bottom: payment fees, the other fees, deposit returns, then the items
// for the whole document. The kind 保费 is shown under the caption 保险费, so kind and caption are
// given separately there.
void RegisterTransportRowMenu()
{
    WriteOffMenuBuilder menu;
    menu.DocumentHead();
    for (const char* kind : {"现付", "回付", "到付", "月结", "油卡", "货到打卡"})
        menu.Fee(kind);
    menu.Separator();
    for (const char* kind : {"送货费", "装车费", "卸货费", "叉车费", "压车费", "进仓费", "过路费", "停车费",
                             "报关费", "落地费", "代垫费", "维修费", "罚款", "餐费", "住宿费", "补贴"})
        menu.Fee(kind);
    menu.Fee("保费", "保险费")
        .Fee("货损")
        // 其他费 has no closing item.
        .FeeItems("其他费", WriteOffRowItems("其他费", kVerifyItem | kReopenItem))
        .Separator()
        .DepositReturns()
        .Separator()
        .WholeDocument()
        .Register(kTransportRowMenu, "VERIFY");
}

void RegisterTransportBatchMenu()
{
    WriteOffMenuBuilder menu;
    for (const BatchMenuItem& entry : kBatchMenu) {
        menu.Item(entry.item.id, entry.caption);
        // The fees of the order's payment come first, apart from the others.
        if (entry.item.id == kCmdMenuWriteOffCollectCard)
            menu.Separator();
    }
    menu.Register(kTransportBatchMenu, "批量核销");
}

} // namespace

// The ids are looked up on the first call, not at program start. The vector is never changed after
// that, so the span stays valid for the rest of the run.
std::span<const TransportFeeRun> TransportFeeRuns()
{
    static const std::vector<TransportFeeRun> runs = [] {
        std::vector<TransportFeeRun> all;
        for (const FeeRunOfKind& run : kRunKinds) {
            const WriteOffItemIds ids = WriteOffRowItems(run.kind);
            all.push_back({run.fee, ids.verify, ids.close, ids.reopen});
        }
        return all;
    }();
    return runs;
}

std::span<const TransportBatchItem> TransportBatchItems()
{
    static const std::vector<TransportBatchItem> items = [] {
        std::vector<TransportBatchItem> all;
        for (const BatchMenuItem& entry : kBatchMenu)
            all.push_back(entry.item);
        return all;
    }();
    return items;
}

// Null has two meanings here, an unknown id and an item with no fee of its own, and callers can't
// tell them apart. The id of 过路费核销 gives "road_fee", that of 保险费核销 gives null.
const char* TransportBatchFee(UINT id)
{
    for (const BatchMenuItem& entry : kBatchMenu) {
        if (entry.item.id == id)
            return entry.item.fee;
    }
    return nullptr;
}

void RegisterTransportWriteOffMenus()
{
    static std::once_flag once;
    // Later calls do nothing, and a concurrent caller waits until both menus are registered.
    // Should the lambda throw, the next call runs it again from the start.
    std::call_once(once, [] {
        RegisterTransportRowMenu();
        RegisterTransportBatchMenu();
    });
}
