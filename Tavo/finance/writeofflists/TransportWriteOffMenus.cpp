#include "Tavo/finance/writeofflists/TransportWriteOffMenus.h"
#include "Tavo/framework/dialog/Commands.h"

#include "platform/windows/Menu.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace
{

constexpr TransportFeeRun kRuns[] = {
    {"detention_fee", kCmdMenuRowWriteOffDetentionFee, kCmdMenuSettleDetentionFee,
     kCmdMenuUnsettleDetentionFee},
    {"prepay", kCmdMenuRowWriteOffPrepay, kCmdMenuSettlePrepay, kCmdMenuUnsettlePrepay},
    {"owed", kCmdMenuRowWriteOffOwed, kCmdMenuSettleOwed, kCmdMenuUnsettleOwed},
    {"collection_fee", kCmdMenuWriteOffCollectionFee, kCmdMenuSettleCollectionFee,
     kCmdMenuUnsettleCollectionFee},
    {"collect_freight", kCmdMenuStatementCollectFreight, kCmdMenuSettleCollectFreight,
     kCmdMenuUnsettleCollectFreight},
    {"d_loading_fee", kCmdMenuStatementLoadingFee, kCmdMenuSettleLoadingFee, kCmdMenuUnsettleLoadingFee},
    {"d_unloading_fee", kCmdMenuStatementUnloadingFee, kCmdMenuSettleUnloadingFee,
     kCmdMenuUnsettleUnloadingFee},
    {"d_forklift_fee", kCmdMenuStatementForkliftFee, kCmdMenuSettleForkliftFee, kCmdMenuUnsettleForkliftFee},
    {"d_warehouse_in_fee", kCmdMenuStatementWarehouseInFee, kCmdMenuSettleWarehouseInFee,
     kCmdMenuUnsettleWarehouseInFee},
    {"damaged_fee", kCmdMenuRowWriteOffDamagedFee, kCmdMenuSettleDamagedFee, kCmdMenuUnsettleDamagedFee},
    {"collect", kCmdMenuWriteOffArrivalCollect, kCmdMenuSettleCollect, kCmdMenuUnsettleCollect},
    {"collect_card", kCmdMenuRowWriteOffCollectCard, kCmdMenuSettleCollectCard, kCmdMenuUnsettleCollectCard},
    {"monthly", kCmdMenuRowWriteOffMonthly, kCmdMenuSettleMonthly, kCmdMenuUnsettleMonthly},
    {"receipt_pay", kCmdMenuWriteOffArrivalReceiptPay, kCmdMenuSettleReceiptPay, kCmdMenuUnsettleReceiptPay},
    {"park_fee", kCmdMenuStatementParkFee, kCmdMenuSettleParkFee, kCmdMenuUnsettleParkFee},
    {"pickup_fee", kCmdMenuRowWriteOffPickUpFee, kCmdMenuSettlePickUpFee, kCmdMenuUnsettlePickUpFee},
    {"delivery_fee", kCmdMenuRowWriteOffDeliveryFee, kCmdMenuSettleDeliveryFee, kCmdMenuUnsettleDeliveryFee},
    {"landing_fee", kCmdMenuRowWriteOffLandingFee, kCmdMenuSettleLandingFee, kCmdMenuUnsettleLandingFee},
    {"increase_fee", kCmdMenuRowWriteOffIncrease, kCmdMenuSettleIncrease, kCmdMenuUnsettleIncrease},
    {"decrease_fee", kCmdMenuRowWriteOffDecrease, kCmdMenuSettleDecrease, kCmdMenuUnsettleDecrease},
    {"enter_door_fee", kCmdMenuRowWriteOffEnterDoorFee, kCmdMenuSettleEnterDoorFee,
     kCmdMenuUnsettleEnterDoorFee},
    {"rebate", kCmdMenuStatementRebate, kCmdMenuSettleRebate, kCmdMenuUnsettleRebate},
    {"card", kCmdMenuRowWriteOffCard, kCmdMenuSettleCard, kCmdMenuUnsettleCard},
    {"warehouse_in_charge", kCmdMenuStatementWarehouseInFee, kCmdMenuSettleWarehouseInFee,
     kCmdMenuUnsettleWarehouseInFee},
    {"other_fee", kCmdMenuStatementOtherFee, kCmdMenuSettleOtherFee, kCmdMenuUnsettleOtherFee},
    {"forklift_fee", kCmdMenuStatementForkliftFee, kCmdMenuSettleForkliftFee, kCmdMenuUnsettleForkliftFee},
    {"loading_fee", kCmdMenuStatementLoadingFee, kCmdMenuSettleLoadingFee, kCmdMenuUnsettleLoadingFee},
    {"unloading_fee", kCmdMenuStatementUnloadingFee, kCmdMenuSettleUnloadingFee,
     kCmdMenuUnsettleUnloadingFee},
    {"advanced_fee", kCmdMenuRowWriteOffAdvancedFee, kCmdMenuSettleAdvancedFee, kCmdMenuUnsettleAdvancedFee},
    {"repair_fee", kCmdMenuRowWriteOffRepairFee, kCmdMenuSettleRepairFee, kCmdMenuUnsettleRepairFee},
    {"customs_fee", kCmdMenuStatementCustomsFee, kCmdMenuSettleCustomsFee, kCmdMenuUnsettleCustomsFee},
    {"fine", kCmdMenuRowWriteOffFine, kCmdMenuSettleFine, kCmdMenuUnsettleFine},
    {"road_fee", kCmdMenuRowWriteOffRoadFee, kCmdMenuSettleRoadFee, kCmdMenuUnsettleRoadFee},
    {"meals", kCmdMenuRowWriteOffMeals, kCmdMenuSettleMeals, kCmdMenuUnsettleMeals},
    {"hotel_fee", kCmdMenuRowWriteOffHotelFee, kCmdMenuSettleHotelFee, kCmdMenuUnsettleHotelFee},
    {"subsidy", kCmdMenuRowWriteOffSubsidy, kCmdMenuSettleSubsidy, kCmdMenuUnsettleSubsidy},
    {"handling_fee", kCmdMenuRowWriteOffHandlingFee, kCmdMenuSettleHandlingFee, kCmdMenuUnsettleHandlingFee},
    {"info_fee", kCmdMenuRowWriteOffInfoFee, kCmdMenuSettleInfoFee, kCmdMenuUnsettleInfoFee},
    {"road_fee", kCmdMenuRowWriteOffRoadFee, kCmdMenuSettleRoadFee, kCmdMenuUnsettleRoadFee},
    {"oil_card", kCmdMenuRowWriteOffOilCard, kCmdMenuSettleOilCard, kCmdMenuUnsettleOilCard},
    {"premium_amount", kCmdMenuRowWriteOffPremium, kCmdMenuSettlePremium, kCmdMenuUnsettlePremium},
    {"tax_amount", kCmdMenuRowWriteOffTax, kCmdMenuSettleTax, kCmdMenuUnsettleTax},
    {"deposit", 0, kCmdMenuCloseDeposit, kCmdMenuUncloseDeposit},
    {"consumable_deposit", 0, kCmdMenuCloseConsumableDeposit, kCmdMenuUncloseConsumableDeposit},
};

constexpr TransportBatchItem kBatch[] = {
    {kCmdMenuWriteOffPrepay, "prepay"},
    {kCmdMenuWriteOffReceiptPay, "receipt_pay"},
    {kCmdMenuWriteOffCollect, "collect"},
    {kCmdMenuWriteOffMonthly, "monthly"},
    {kCmdMenuWriteOffOilCard, "oil_card"},
    {kCmdMenuWriteOffCollectCard, "collect_card"},
    {kCmdMenuWriteOffDeliveryFee, "delivery_fee"},
    {kCmdMenuWriteOffLoadingFee, "loading_fee"},
    {kCmdMenuWriteOffUnloadingFee, "unloading_fee"},
    {kCmdMenuWriteOffForkliftFee, "forklift_fee"},
    {kCmdMenuWriteOffDetentionFee, "detention_fee"},
    {kCmdMenuWriteOffWarehouseInFee, "warehouse_in_fee"},
    {kCmdMenuWriteOffRoadFee, "road_fee"},
    {kCmdMenuWriteOffParkFee, "park_fee"},
    {kCmdMenuWriteOffCustomsFee, "customs_fee"},
    {kCmdMenuWriteOffLandingFee, "landing_fee"},
    {kCmdMenuWriteOffAdvancedFee, "advanced_fee"},
    {kCmdMenuWriteOffRepairFee, "repair_fee"},
    {kCmdMenuWriteOffFine, "fine"},
    {kCmdMenuWriteOffMeals, "meals"},
    {kCmdMenuWriteOffHotelFee, "hotel_fee"},
    {kCmdMenuWriteOffSubsidy, "subsidy"},
    {kCmdMenuWriteOffPremium, nullptr},
    {kCmdMenuWriteOffDamagedFee, "damaged_fee"},
    {kCmdMenuWriteOffOtherFee, nullptr},
};

// The menu texts live as long as the program.
const char* KeepMenuText(std::string text)
{
    static std::deque<std::string> texts;
    texts.push_back(std::move(text));
    return texts.back().c_str();
}

class TransportMenuBuilder
{
  public:
    TransportMenuBuilder& Item(UINT id, const char* text)
    {
        m_items.push_back({MF_STRING, id, text, {}});
        return *this;
    }
    TransportMenuBuilder& Fee(const char* kind, UINT verify, UINT close, UINT reopen)
    {
        Item(verify, KeepMenuText(std::string(kind) + "核销"));
        Item(close, KeepMenuText(std::string(kind) + "结清"));
        return Item(reopen, KeepMenuText(std::string("取消") + kind + "结清"));
    }
    TransportMenuBuilder& Separator()
    {
        m_items.push_back({MF_SEPARATOR, 0, "", {}});
        return *this;
    }
    void Register(UINT resource, const char* caption)
    {
        MenuResourceItem popup;
        popup.flags = MF_POPUP;
        popup.text = caption;
        popup.items = std::move(m_items);
        RegisterMenuResource(resource, {std::move(popup)});
    }

  private:
    std::vector<MenuResourceItem> m_items;
};

void RegisterTransportRowMenu()
{
    TransportMenuBuilder menu;
    menu.Item(kCmdMenuView, "查看").Item(kCmdMenuWriteOffRecords, "查看核销记录").Separator();
    menu.Fee("现付", kCmdMenuRowWriteOffPrepay, kCmdMenuSettlePrepay, kCmdMenuUnsettlePrepay)
        .Fee("回付", kCmdMenuWriteOffArrivalReceiptPay, kCmdMenuSettleReceiptPay, kCmdMenuUnsettleReceiptPay)
        .Fee("到付", kCmdMenuWriteOffArrivalCollect, kCmdMenuSettleCollect, kCmdMenuUnsettleCollect)
        .Fee("月结", kCmdMenuRowWriteOffMonthly, kCmdMenuSettleMonthly, kCmdMenuUnsettleMonthly)
        .Fee("油卡", kCmdMenuRowWriteOffOilCard, kCmdMenuSettleOilCard, kCmdMenuUnsettleOilCard)
        .Fee("货到打卡", kCmdMenuRowWriteOffCollectCard, kCmdMenuSettleCollectCard,
             kCmdMenuUnsettleCollectCard)
        .Separator()
        .Fee("送货费", kCmdMenuRowWriteOffDeliveryFee, kCmdMenuSettleDeliveryFee, kCmdMenuUnsettleDeliveryFee)
        .Fee("装车费", kCmdMenuStatementLoadingFee, kCmdMenuSettleLoadingFee, kCmdMenuUnsettleLoadingFee)
        .Fee("卸货费", kCmdMenuStatementUnloadingFee, kCmdMenuSettleUnloadingFee,
             kCmdMenuUnsettleUnloadingFee)
        .Fee("叉车费", kCmdMenuStatementForkliftFee, kCmdMenuSettleForkliftFee, kCmdMenuUnsettleForkliftFee)
        .Fee("压车费", kCmdMenuRowWriteOffDetentionFee, kCmdMenuSettleDetentionFee,
             kCmdMenuUnsettleDetentionFee)
        .Fee("进仓费", kCmdMenuStatementWarehouseInFee, kCmdMenuSettleWarehouseInFee,
             kCmdMenuUnsettleWarehouseInFee)
        .Fee("过路费", kCmdMenuRowWriteOffRoadFee, kCmdMenuSettleRoadFee, kCmdMenuUnsettleRoadFee)
        .Fee("停车费", kCmdMenuStatementParkFee, kCmdMenuSettleParkFee, kCmdMenuUnsettleParkFee)
        .Fee("报关费", kCmdMenuStatementCustomsFee, kCmdMenuSettleCustomsFee, kCmdMenuUnsettleCustomsFee)
        .Fee("落地费", kCmdMenuRowWriteOffLandingFee, kCmdMenuSettleLandingFee, kCmdMenuUnsettleLandingFee)
        .Fee("代垫费", kCmdMenuRowWriteOffAdvancedFee, kCmdMenuSettleAdvancedFee, kCmdMenuUnsettleAdvancedFee)
        .Fee("维修费", kCmdMenuRowWriteOffRepairFee, kCmdMenuSettleRepairFee, kCmdMenuUnsettleRepairFee)
        .Fee("罚款", kCmdMenuRowWriteOffFine, kCmdMenuSettleFine, kCmdMenuUnsettleFine)
        .Fee("餐费", kCmdMenuRowWriteOffMeals, kCmdMenuSettleMeals, kCmdMenuUnsettleMeals)
        .Fee("住宿费", kCmdMenuRowWriteOffHotelFee, kCmdMenuSettleHotelFee, kCmdMenuUnsettleHotelFee)
        .Fee("补贴", kCmdMenuRowWriteOffSubsidy, kCmdMenuSettleSubsidy, kCmdMenuUnsettleSubsidy)
        .Fee("保险费", kCmdMenuRowWriteOffPremium, kCmdMenuSettlePremium, kCmdMenuUnsettlePremium)
        .Fee("货损", kCmdMenuRowWriteOffDamagedFee, kCmdMenuSettleDamagedFee, kCmdMenuUnsettleDamagedFee)
        // 其他费 has no closing item.
        .Item(kCmdMenuStatementOtherFee, "其他费核销")
        .Item(kCmdMenuUnsettleOtherFee, "取消其他费结清")
        .Separator()
        .Item(kCmdMenuCloseDeposit, "押金返还")
        .Item(kCmdMenuUncloseDeposit, "取消押金返还")
        .Item(kCmdMenuCloseConsumableDeposit, "耗材押金返还")
        .Item(kCmdMenuUncloseConsumableDeposit, "取消耗材押金返还")
        .Separator()
        .Item(kCmdMenuWriteOffClosed, "整单结清")
        .Item(kCmdMenuWriteOffUnclosed, "取消整单结清")
        .Register(kTransportRowMenu, "VERIFY");
}

void RegisterTransportBatchMenu()
{
    TransportMenuBuilder menu;
    menu.Item(kCmdMenuWriteOffPrepay, "现付核销")
        .Item(kCmdMenuWriteOffReceiptPay, "回付核销")
        .Item(kCmdMenuWriteOffCollect, "到付核销")
        .Item(kCmdMenuWriteOffMonthly, "月结核销")
        .Item(kCmdMenuWriteOffOilCard, "油卡核销")
        .Item(kCmdMenuWriteOffCollectCard, "货到打卡")
        .Separator()
        .Item(kCmdMenuWriteOffDeliveryFee, "送货费核销")
        .Item(kCmdMenuWriteOffLoadingFee, "装车费核销")
        .Item(kCmdMenuWriteOffUnloadingFee, "卸货费核销")
        .Item(kCmdMenuWriteOffForkliftFee, "叉车费核销")
        .Item(kCmdMenuWriteOffDetentionFee, "压车费核销")
        .Item(kCmdMenuWriteOffWarehouseInFee, "进仓费核销")
        .Item(kCmdMenuWriteOffRoadFee, "过路费核销")
        .Item(kCmdMenuWriteOffParkFee, "停车费核销")
        .Item(kCmdMenuWriteOffCustomsFee, "报关费核销")
        .Item(kCmdMenuWriteOffLandingFee, "落地费核销")
        .Item(kCmdMenuWriteOffAdvancedFee, "代垫费核销")
        .Item(kCmdMenuWriteOffRepairFee, "维修费核销")
        .Item(kCmdMenuWriteOffFine, "罚款核销")
        .Item(kCmdMenuWriteOffMeals, "餐费核销")
        .Item(kCmdMenuWriteOffHotelFee, "住宿费核销")
        .Item(kCmdMenuWriteOffSubsidy, "补贴核销")
        .Item(kCmdMenuWriteOffPremium, "保险费核销")
        .Item(kCmdMenuWriteOffDamagedFee, "货损核销")
        .Item(kCmdMenuWriteOffOtherFee, "其他费核销")
        .Register(kTransportBatchMenu, "批量核销");
}

} // namespace

std::span<const TransportFeeRun> TransportFeeRuns()
{
    return kRuns;
}

std::span<const TransportBatchItem> TransportBatchItems()
{
    return kBatch;
}

const char* TransportBatchFee(UINT id)
{
    for (const TransportBatchItem& item : kBatch) {
        if (item.id == id)
            return item.fee;
    }
    return nullptr;
}

void RegisterTransportWriteOffMenus()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterTransportRowMenu();
        RegisterTransportBatchMenu();
    });
}
