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
    {"detention_fee", 33142, 33143, 33144},     {"prepay", 32814, 32796, 32990},
    {"owed", 32824, 32807, 32862},              {"collection_fee", 32842, 32813, 32981},
    {"collect_freight", 32792, 32821, 32794},   {"d_loading_fee", 32822, 32894, 32869},
    {"d_unloading_fee", 32827, 32991, 32992},   {"d_forklift_fee", 32823, 32895, 32871},
    {"d_warehouse_in_fee", 32845, 32896, 32872}, {"damaged_fee", 33116, 33117, 33118},
    {"collect", 32816, 32800, 32988},           {"collect_card", 32852, 32806, 32861},
    {"monthly", 32817, 32802, 32987},           {"receipt_pay", 32815, 32798, 32989},
    {"park_fee", 33152, 33153, 33154},          {"pickup_fee", 32874, 33126, 32875},
    {"delivery_fee", 32876, 33125, 32877},      {"landing_fee", 33122, 33123, 33124},
    {"increase_fee", 32853, 32826, 32984},      {"decrease_fee", 32854, 32831, 32868},
    {"enter_door_fee", 32846, 32897, 32873},    {"rebate", 32819, 32811, 32985},
    {"card", 32818, 32809, 32863},              {"warehouse_in_charge", 32845, 32896, 32872},
    {"other_fee", 32938, 32939, 33090},         {"forklift_fee", 32823, 32895, 32871},
    {"loading_fee", 32822, 32894, 32869},       {"unloading_fee", 32827, 32991, 32992},
    {"advanced_fee", 33243, 33244, 33245},      {"repair_fee", 33246, 33247, 33248},
    {"customs_fee", 33155, 33156, 33157},       {"fine", 33249, 33250, 33251},
    {"road_fee", 32889, 32898, 32890},          {"meals", 33252, 33253, 33254},
    {"hotel_fee", 33255, 33256, 33257},         {"subsidy", 33258, 33259, 33260},
    {"handling_fee", 32993, 32994, 32995},      {"info_fee", 32972, 32973, 32974},
    {"road_fee", 32889, 32898, 32890},          {"oil_card", 32820, 32804, 32986},
    {"premium_amount", 33031, 33032, 33033},    {"tax_amount", 33062, 33063, 33064},
    {"deposit", 0, 33076, 33077},               {"consumable_deposit", 0, 33078, 33079},
};

constexpr TransportBatchItem kBatch[] = {
    {kCmdMenuWriteOffPrepay, "prepay"},         {kCmdMenuWriteOffReceiptPay, "receipt_pay"},   {kCmdMenuWriteOffCollect, "collect"},     {kCmdMenuWriteOffMonthly, "monthly"},
    {kCmdMenuWriteOffOilCard, "oil_card"},       {kCmdMenuWriteOffCollectCard, "collect_card"},  {kCmdMenuWriteOffDeliveryFee, "delivery_fee"}, {kCmdMenuWriteOffLoadingFee, "loading_fee"},
    {kCmdMenuWriteOffUnloadingFee, "unloading_fee"},  {kCmdMenuWriteOffForkliftFee, "forklift_fee"},  {kCmdMenuWriteOffDetentionFee, "detention_fee"}, {kCmdMenuWriteOffWarehouseInFee, "warehouse_in_fee"},
    {kCmdMenuWriteOffRoadFee, "road_fee"},       {kCmdMenuWriteOffParkFee, "park_fee"},      {kCmdMenuWriteOffCustomsFee, "customs_fee"}, {kCmdMenuWriteOffLandingFee, "landing_fee"},
    {kCmdMenuWriteOffAdvancedFee, "advanced_fee"},   {kCmdMenuWriteOffRepairFee, "repair_fee"},    {kCmdMenuWriteOffFine, "fine"},        {kCmdMenuWriteOffMeals, "meals"},
    {kCmdMenuWriteOffHotelFee, "hotel_fee"},      {kCmdMenuWriteOffSubsidy, "subsidy"},       {33030, nullptr},       {kCmdMenuWriteOffDamagedFee, "damaged_fee"},
    {32941, nullptr},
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
    menu.Item(32775, "查看").Item(33160, "查看核销记录").Separator();
    menu.Fee("现付", 32814, 32796, 32990)
        .Fee("回付", 32815, 32798, 32989)
        .Fee("到付", 32816, 32800, 32988)
        .Fee("月结", 32817, 32802, 32987)
        .Fee("油卡", 32820, 32804, 32986)
        .Fee("货到打卡", 32852, 32806, 32861)
        .Separator()
        .Fee("送货费", 32876, 33125, 32877)
        .Fee("装车费", 32822, 32894, 32869)
        .Fee("卸货费", 32827, 32991, 32992)
        .Fee("叉车费", 32823, 32895, 32871)
        .Fee("压车费", 33142, 33143, 33144)
        .Fee("进仓费", 32845, 32896, 32872)
        .Fee("过路费", 32889, 32898, 32890)
        .Fee("停车费", 33152, 33153, 33154)
        .Fee("报关费", 33155, 33156, 33157)
        .Fee("落地费", 33122, 33123, 33124)
        .Fee("代垫费", 33243, 33244, 33245)
        .Fee("维修费", 33246, 33247, 33248)
        .Fee("罚款", 33249, 33250, 33251)
        .Fee("餐费", 33252, 33253, 33254)
        .Fee("住宿费", 33255, 33256, 33257)
        .Fee("补贴", 33258, 33259, 33260)
        .Fee("保险费", 33031, 33032, 33033)
        .Fee("货损", 33116, 33117, 33118)
        // 其他费 has no closing item.
        .Item(32938, "其他费核销")
        .Item(33090, "取消其他费结清")
        .Separator()
        .Item(33076, "押金返还")
        .Item(33077, "取消押金返还")
        .Item(33078, "耗材押金返还")
        .Item(33079, "取消耗材押金返还")
        .Separator()
        .Item(32828, "整单结清")
        .Item(32829, "取消整单结清")
        .Register(kTransportRowMenu, "VERIFY");
}

void RegisterTransportBatchMenu()
{
    TransportMenuBuilder menu;
    menu.Item(32773, "现付核销")
        .Item(32891, "回付核销")
        .Item(32774, "到付核销")
        .Item(32777, "月结核销")
        .Item(32781, "油卡核销")
        .Item(32790, "货到打卡")
        .Separator()
        .Item(33119, "送货费核销")
        .Item(32942, "装车费核销")
        .Item(32996, "卸货费核销")
        .Item(32943, "叉车费核销")
        .Item(33145, "压车费核销")
        .Item(32944, "进仓费核销")
        .Item(33261, "过路费核销")
        .Item(33158, "停车费核销")
        .Item(33159, "报关费核销")
        .Item(33121, "落地费核销")
        .Item(33262, "代垫费核销")
        .Item(33263, "维修费核销")
        .Item(33264, "罚款核销")
        .Item(33265, "餐费核销")
        .Item(33266, "住宿费核销")
        .Item(33267, "补贴核销")
        .Item(33030, "保险费核销")
        .Item(32947, "货损核销")
        .Item(32941, "其他费核销")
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
