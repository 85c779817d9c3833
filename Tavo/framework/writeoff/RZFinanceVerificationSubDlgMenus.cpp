// The row and batch write-off menus: loaded from their resources by table, trimmed per table,
// per fee (by the row's amounts and closed flags) and per right, then drawn by the page.

#include "Tavo/framework/writeoff/RZFinanceVerificationSubDlg.h"

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/MenuText.h"
#include "Tavo/framework/writeoff/WriteOffFeeKinds.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/windows/Menu.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace
{

// ---- the menu resources ----

class MenuMaker
{
  public:
    MenuMaker& Item(UINT id, const char* text)
    {
        m_items.push_back({MF_STRING, id, text, {}});
        return *this;
    }
    // A fee's write-off, close and reopen items (X核销, X结清, 取消X结清).
    MenuMaker& Group(const char* kind, UINT verify, UINT close, UINT reopen)
    {
        Item(verify, Keep(std::string(kind) + "核销"));
        Item(close, Keep(std::string(kind) + "结清"));
        return Item(reopen, Keep(std::string("取消") + kind + "结清"));
    }
    MenuMaker& Separator()
    {
        m_items.push_back({MF_SEPARATOR, 0, "", {}});
        return *this;
    }
    void Register(UINT resource)
    {
        MenuResourceItem popup;
        popup.flags = MF_POPUP;
        popup.text = "verify";
        popup.items = std::move(m_items);
        RegisterMenuResource(resource, {std::move(popup)});
    }

  private:
    // Resource captions live as long as the program.
    static const char* Keep(std::string text)
    {
        static std::deque<std::string> texts;
        texts.push_back(std::move(text));
        return texts.back().c_str();
    }
    std::vector<MenuResourceItem> m_items;
};

MenuMaker& FirstFees(MenuMaker& m)
{
    return m.Group("现付", kCmdMenuRowWriteOffPrepay, kCmdMenuSettlePrepay, kCmdMenuUnsettlePrepay)
        .Group("回付", kCmdMenuWriteOffArrivalReceiptPay, kCmdMenuSettleReceiptPay,
               kCmdMenuUnsettleReceiptPay)
        .Group("到付", kCmdMenuWriteOffArrivalCollect, kCmdMenuSettleCollect, kCmdMenuUnsettleCollect)
        .Group("月结", kCmdMenuRowWriteOffMonthly, kCmdMenuSettleMonthly, kCmdMenuUnsettleMonthly)
        .Group("油卡", kCmdMenuRowWriteOffOilCard, kCmdMenuSettleOilCard, kCmdMenuUnsettleOilCard);
}

void RegisterRowMenus()
{
    using V = CRZFinanceVerificationSubDlg;
    MenuMaker general;
    general.Item(kCmdMenuView, "查看").Item(kCmdMenuWriteOffRecords, "查看核销记录").Separator();
    FirstFees(general)
        .Item(kCmdMenuRowWriteOffCollectCard, "货到打卡")
        .Item(kCmdMenuSettleCollectCard, "货到打卡结清")
        .Item(kCmdMenuUnsettleCollectCard, "取消货到打卡结清")
        .Group("欠付", kCmdMenuRowWriteOffOwed, kCmdMenuSettleOwed, kCmdMenuUnsettleOwed)
        .Group("打卡", kCmdMenuRowWriteOffCard, kCmdMenuSettleCard, kCmdMenuUnsettleCard)
        .Separator()
        .Group("运费", kCmdMenuStatementFreight, kCmdMenuSettleFreight, kCmdMenuUnsettleFreight)
        .Group("提货费", kCmdMenuRowWriteOffPickUpFee, kCmdMenuSettlePickUpFee, kCmdMenuUnsettlePickUpFee)
        .Group("送货费", kCmdMenuRowWriteOffDeliveryFee, kCmdMenuSettleDeliveryFee,
               kCmdMenuUnsettleDeliveryFee)
        .Group("装车费", kCmdMenuStatementLoadingFee, kCmdMenuSettleLoadingFee, kCmdMenuUnsettleLoadingFee)
        .Group("卸货费", kCmdMenuStatementUnloadingFee, kCmdMenuSettleUnloadingFee,
               kCmdMenuUnsettleUnloadingFee)
        .Group("装卸费", kCmdMenuRowWriteOffHandlingFee, kCmdMenuSettleHandlingFee,
               kCmdMenuUnsettleHandlingFee)
        .Group("叉车费", kCmdMenuStatementForkliftFee, kCmdMenuSettleForkliftFee, kCmdMenuUnsettleForkliftFee)
        .Group("压车费", kCmdMenuRowWriteOffDetentionFee, kCmdMenuSettleDetentionFee,
               kCmdMenuUnsettleDetentionFee)
        .Group("进仓费", kCmdMenuStatementWarehouseInFee, kCmdMenuSettleWarehouseInFee,
               kCmdMenuUnsettleWarehouseInFee)
        .Group("进门费", kCmdMenuRowWriteOffEnterDoorFee, kCmdMenuSettleEnterDoorFee,
               kCmdMenuUnsettleEnterDoorFee)
        .Group("过路费", kCmdMenuRowWriteOffRoadFee, kCmdMenuSettleRoadFee, kCmdMenuUnsettleRoadFee)
        .Group("停车费", kCmdMenuStatementParkFee, kCmdMenuSettleParkFee, kCmdMenuUnsettleParkFee)
        .Group("报关费", kCmdMenuStatementCustomsFee, kCmdMenuSettleCustomsFee, kCmdMenuUnsettleCustomsFee)
        .Group("落地费", kCmdMenuRowWriteOffLandingFee, kCmdMenuSettleLandingFee, kCmdMenuUnsettleLandingFee)
        .Group("保费", kCmdMenuRowWriteOffPremium, kCmdMenuSettlePremium, kCmdMenuUnsettlePremium)
        .Group("其他费", kCmdMenuStatementOtherFee, kCmdMenuSettleOtherFee, kCmdMenuUnsettleOtherFee)
        .Separator()
        .Group("回扣", kCmdMenuStatementRebate, kCmdMenuSettleRebate, kCmdMenuUnsettleRebate)
        .Group("信息费", kCmdMenuRowWriteOffInfoFee, kCmdMenuSettleInfoFee, kCmdMenuUnsettleInfoFee)
        .Group("其他支出", kCmdMenuRowWriteOffOtherCost, kCmdMenuSettleOtherCost, kCmdMenuUnsettleOtherCost)
        .Group("平台预付定金", kCmdMenuRowWriteOffPlatformDeposit, kCmdMenuSettlePlatformDeposit,
               kCmdMenuUnsettlePlatformDeposit)
        .Group("代收货款", kCmdMenuWriteOffCollectionFee, kCmdMenuSettleCollectionFee,
               kCmdMenuUnsettleCollectionFee)
        .Group("代收运费", kCmdMenuStatementCollectFreight, kCmdMenuSettleCollectFreight,
               kCmdMenuUnsettleCollectFreight)
        .Group("货损", kCmdMenuRowWriteOffDamagedFee, kCmdMenuSettleDamagedFee, kCmdMenuUnsettleDamagedFee)
        .Group("增款", kCmdMenuRowWriteOffIncrease, kCmdMenuSettleIncrease, kCmdMenuUnsettleIncrease)
        .Group("减款", kCmdMenuRowWriteOffDecrease, kCmdMenuSettleDecrease, kCmdMenuUnsettleDecrease)
        .Group("税额", kCmdMenuRowWriteOffTax, kCmdMenuSettleTax, kCmdMenuUnsettleTax)
        .Item(kCmdMenuCloseDeposit, "押金返还")
        .Item(kCmdMenuUncloseDeposit, "取消押金返还")
        .Item(kCmdMenuCloseConsumableDeposit, "耗材押金返还")
        .Item(kCmdMenuUncloseConsumableDeposit, "取消耗材押金返还")
        .Separator()
        .Item(kCmdMenuWriteOffClosed, "整单结清")
        .Item(kCmdMenuWriteOffUnclosed, "取消整单结清")
        .Register(V::kRowMenu);

    MenuMaker transfer;
    transfer.Item(kCmdMenuView, "查看").Item(kCmdMenuWriteOffRecords, "查看核销记录").Separator();
    FirstFees(transfer)
        .Group("欠付", kCmdMenuRowWriteOffOwed, kCmdMenuSettleOwed, kCmdMenuUnsettleOwed)
        .Group("打卡", kCmdMenuRowWriteOffCard, kCmdMenuSettleCard, kCmdMenuUnsettleCard)
        .Separator()
        .Group("费用1", kCmdMenuRowWriteOffCustomFee1, kCmdMenuSettleCustomFee1, kCmdMenuUnsettleCustomFee1)
        .Group("费用2", kCmdMenuRowWriteOffCustomFee2, kCmdMenuSettleCustomFee2, kCmdMenuUnsettleCustomFee2)
        .Group("费用3", kCmdMenuRowWriteOffCustomFee3, kCmdMenuSettleCustomFee3, kCmdMenuUnsettleCustomFee3)
        .Group("费用4", kCmdMenuRowWriteOffCustomFee4, kCmdMenuSettleCustomFee4, kCmdMenuUnsettleCustomFee4)
        .Separator()
        .Group("代收货款", kCmdMenuWriteOffCollectionFee, kCmdMenuSettleCollectionFee,
               kCmdMenuUnsettleCollectionFee)
        .Group("代收运费", kCmdMenuStatementCollectFreight, kCmdMenuSettleCollectFreight,
               kCmdMenuUnsettleCollectFreight)
        .Group("货损", kCmdMenuRowWriteOffDamagedFee, kCmdMenuSettleDamagedFee, kCmdMenuUnsettleDamagedFee)
        .Separator()
        .Item(kCmdMenuWriteOffClosed, "整单结清")
        .Item(kCmdMenuWriteOffUnclosed, "取消整单结清")
        .Register(V::kTransferRowMenu);

    MenuMaker dispatch;
    FirstFees(dispatch)
        .Separator()
        .Group("司机运费", kCmdMenuRowWriteOffDriverFreight, kCmdMenuSettleDriverFreight,
               kCmdMenuUnsettleDriverFreight)
        .Group("司机吊费", kCmdMenuRowWriteOffDriverCraneFee, kCmdMenuSettleDriverCraneFee,
               kCmdMenuUnsettleDriverCraneFee)
        .Group("司机代垫费", kCmdMenuRowWriteOffDriverAdvance, kCmdMenuSettleDriverAdvance,
               kCmdMenuUnsettleDriverAdvance)
        .Group("回扣", kCmdMenuStatementRebate, kCmdMenuSettleRebate, kCmdMenuUnsettleDispatchRebate)
        .Group("信息费", kCmdMenuRowWriteOffInfoFee, kCmdMenuSettleInfoFee, kCmdMenuUnsettleInfoFee)
        .Group("代收货款", kCmdMenuWriteOffCollectionFee, kCmdMenuSettleCollectionFee,
               kCmdMenuUnsettleCollectionFee)
        .Group("货物定金", kCmdMenuRowWriteOffGoodsDeposit, kCmdMenuSettleGoodsDeposit,
               kCmdMenuUnsettleGoodsDeposit)
        .Register(V::kDispatchRowMenu);

    MenuMaker wms;
    wms.Group("现付", kCmdMenuRowWriteOffPrepay, kCmdMenuSettlePrepay, kCmdMenuUnsettlePrepay)
        .Group("月结", kCmdMenuRowWriteOffMonthly, kCmdMenuSettleMonthly, kCmdMenuUnsettleMonthly)
        .Group("送货费", kCmdMenuRowWriteOffWmsDeliveryFee, kCmdMenuSettleWmsDeliveryFee,
               kCmdMenuUnsettleWmsDeliveryFee)
        .Separator()
        .Item(kCmdMenuWriteOffClosed, "整单结清")
        .Item(kCmdMenuWriteOffUnclosed, "取消整单结清")
        .Register(V::kWmsRowMenu);

    MenuMaker orders;
    orders.Item(kCmdMenuRowWriteOffDocumentFees, "费用核销")
        .Separator()
        .Item(kCmdMenuWriteOffClosed, "整单结清")
        .Item(kCmdMenuWriteOffUnclosed, "取消整单结清");
    orders.Register(V::kOrderRowMenu);

    MenuMaker distribution;
    distribution
        .Group("分流费", kCmdMenuRowWriteOffDistributionFee, kCmdMenuSettleDistributionFee,
               kCmdMenuUnsettleDistributionFee)
        .Separator()
        .Group("到付收", kCmdMenuRowWriteOffDistributionCollectIn, kCmdMenuSettleDistributionCollectIn,
               kCmdMenuUnsettleDistributionCollectIn)
        .Group("货款收", kCmdMenuRowWriteOffDistributionCollectionIn, kCmdMenuSettleDistributionCollectionIn,
               kCmdMenuUnsettleDistributionCollectionIn)
        .Separator()
        .Group("到付支", kCmdMenuRowWriteOffDistributionCollectOut, kCmdMenuSettleDistributionCollectOut,
               kCmdMenuUnsettleDistributionCollectOut)
        .Group("货款支", kCmdMenuRowWriteOffDistributionCollectionOut,
               kCmdMenuSettleDistributionCollectionOut, kCmdMenuUnsettleDistributionCollectionOut)
        .Separator()
        .Group("增款", kCmdMenuRowWriteOffDistributionIncrease, kCmdMenuSettleDistributionIncrease,
               kCmdMenuUnsettleDistributionIncrease)
        .Group("减款", kCmdMenuRowWriteOffDistributionDecrease, kCmdMenuSettleDistributionDecrease,
               kCmdMenuUnsettleDistributionDecrease)
        .Separator()
        .Item(kCmdMenuRowWriteOffDistributionAdvance, "代垫费核销")
        .Item(kCmdMenuSettleDistributionAdvance, "代垫费结清")
        .Group("货损", kCmdMenuRowWriteOffDistributionDamage, kCmdMenuSettleDistributionDamage,
               kCmdMenuUnsettleDistributionDamage)
        .Separator()
        .Item(kCmdMenuWriteOffClosed, "整单结清")
        .Item(kCmdMenuWriteOffUnclosed, "取消整单结清")
        .Register(V::kDistributionRowMenu);

    MenuMaker centre;
    centre
        .Group("到付运费", kCmdMenuRowWriteOffDistributionCollectIn, kCmdMenuSettleDistributionCollectIn,
               kCmdMenuUnsettleDistributionCollectIn)
        .Group("代收货款", kCmdMenuRowWriteOffDistributionCollectionIn,
               kCmdMenuSettleDistributionCollectionIn, kCmdMenuUnsettleDistributionCollectionIn);
    centre.Register(V::kCentreRowMenu);
}

void RegisterBatchMenus()
{
    using V = CRZFinanceVerificationSubDlg;
    MenuMaker general;
    general.Item(kCmdMenuWriteOffPrepay, "现付核销")
        .Item(kCmdMenuWriteOffCollect, "到付核销")
        .Item(kCmdMenuWriteOffReceiptPay, "回付核销")
        .Item(kCmdMenuWriteOffMonthly, "月结核销")
        .Item(kCmdMenuWriteOffCard, "打卡核销")
        .Item(kCmdMenuWriteOffOilCard, "油卡核销")
        .Item(kCmdMenuWriteOffOwed, "欠付核销")
        .Item(kCmdMenuWriteOffCollectCard, "货到打卡")
        .Separator()
        .Item(kCmdMenuWriteOffFreight, "运费核销")
        .Item(kCmdMenuWriteOffDeliveryFee, "送货费核销")
        .Item(kCmdMenuWriteOffLoadingFee, "装货费核销")
        .Item(kCmdMenuWriteOffUnloadingFee, "卸货费核销")
        .Item(kCmdMenuWriteOffForkliftFee, "叉车费核销")
        .Item(kCmdMenuWriteOffWarehouseInFee, "进仓费核销")
        .Item(kCmdMenuWriteOffParkFee, "停车费核销")
        .Item(kCmdMenuWriteOffCustomsFee, "报关费核销")
        .Item(kCmdMenuWriteOffDetentionFee, "压车费核销")
        .Item(kCmdMenuWriteOffLandingFee, "落地费核销")
        .Item(kCmdMenuWriteOffPremium, "保费核销")
        .Item(kCmdMenuWriteOffOtherFee, "其他费核销")
        .Separator()
        .Item(kCmdMenuWriteOffIncrease, "增款核销")
        .Item(kCmdMenuWriteOffDecrease, "减款核销")
        .Item(kCmdMenuWriteOffDamagedFee, "货损核销")
        .Separator()
        .Item(kCmdMenuWriteOffDriverFreight, "司机运费核销")
        .Item(kCmdMenuWriteOffDriverCraneFee, "司机吊费核销")
        .Item(kCmdMenuWriteOffDriverAdvance, "司机代垫费核销")
        .Item(kCmdMenuWriteOffRebate, "回扣核销")
        .Item(kCmdMenuWriteOffInfoFee, "信息费核销")
        .Item(kCmdMenuWriteOffPlatformDeposit, "平台预付定金核销")
        .Item(kCmdMenuWriteOffOtherCost, "其他支出核销")
        .Item(kCmdMenuBatchWriteOffCollectionFee, "代收货款核销")
        .Item(kCmdMenuWriteOffCollectFreight, "代收运费核销")
        .Item(kCmdMenuWriteOffCollection, "代收款核销")
        .Item(kCmdMenuWriteOffGoodsDeposit, "货物定金核销")
        .Item(kCmdMenuWriteOffTax, "税额核销")
        .Register(V::kBatchMenu);

    MenuMaker transfer;
    transfer.Item(kCmdMenuWriteOffPrepay, "现付核销")
        .Item(kCmdMenuWriteOffCollect, "到付核销")
        .Item(kCmdMenuWriteOffReceiptPay, "回付核销")
        .Item(kCmdMenuWriteOffMonthly, "月结核销")
        .Item(kCmdMenuWriteOffCard, "打卡核销")
        .Item(kCmdMenuWriteOffOilCard, "油卡核销")
        .Item(kCmdMenuWriteOffOwed, "欠付核销")
        .Separator()
        .Item(kCmdMenuWriteOffCustomFee1, "费用1核销")
        .Item(kCmdMenuWriteOffCustomFee2, "费用2核销")
        .Item(kCmdMenuWriteOffCustomFee3, "费用3核销")
        .Item(kCmdMenuWriteOffCustomFee4, "费用4核销")
        .Separator()
        .Item(kCmdMenuBatchWriteOffCollectionFee, "代收货款核销")
        .Item(kCmdMenuWriteOffCollectFreight, "代收运费核销")
        .Register(V::kTransferBatchMenu);

    MenuMaker wms;
    wms.Item(kCmdMenuWriteOffPrepay, "现付核销")
        .Item(kCmdMenuWriteOffMonthly, "月结核销")
        .Item(kCmdMenuWriteOffWmsDeliveryFee, "送货费")
        .Register(V::kWmsBatchMenu);

    MenuMaker distribution;
    distribution.Item(kCmdMenuWriteOffDistributionFee, "分流费核销")
        .Separator()
        .Item(kCmdMenuWriteOffDistributionCollectIn, "到付收核销")
        .Item(kCmdMenuWriteOffDistributionCollectionIn, "货款收核销")
        .Separator()
        .Item(kCmdMenuWriteOffDistributionCollectOut, "到付支核销")
        .Item(kCmdMenuWriteOffDistributionCollectionOut, "货款支核销")
        .Separator()
        .Item(kCmdMenuWriteOffDistributionIncrease, "增款核销")
        .Item(kCmdMenuWriteOffDistributionDecrease, "减款核销")
        .Item(kCmdMenuWriteOffDistributionDamage, "货损核销")
        .Register(kCmdDistributionBatchMenu);

    MenuMaker centre;
    centre.Item(kCmdMenuWriteOffDistributionCollectIn, "到付运费核销")
        .Item(kCmdMenuWriteOffDistributionCollectionIn, "代收货款核销")
        .Register(V::kCentreBatchMenu);
}

void RegisterWriteOffMenus()
{
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterRowMenus();
        RegisterBatchMenus();
    });
}

// ---- the trimming of the row menu ----

enum class Op { Fee, Remove, Whole };
enum Side : unsigned char { kEitherSide, kCentreSide, kOtherSide };

struct Step {
    unsigned tables;
    Op op;
    const char* field; // Fee: the fee; Whole: the close right
    UINT ids[3];
    Side side = kEitherSide;
};

constexpr unsigned Not(unsigned tables)
{
    return kWoAnyTable & ~tables;
}

constexpr unsigned kAll = kWoAnyTable;
constexpr unsigned kDispatchOrOthers = Not(kWoShippingTable | kWoTransportTable | kWoTransferTable | kWoDrayageTables);

// The row menu's steps after its loading, in order. A Fee step runs the per-fee rule on its
// write-off, close and reopen items; a Remove step takes its items out; a Whole step greys the
// whole-document items by the document's state and the right.
const Step kRowSteps[] = {
    {kAll,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffPickUpFee, kCmdMenuSettlePickUpFee, kCmdMenuUnsettlePickUpFee}},
    {kWoTransportTable,
     Op::Fee,
     "detention_fee",
     {kCmdMenuRowWriteOffDetentionFee, kCmdMenuSettleDetentionFee, kCmdMenuUnsettleDetentionFee}},
    {Not(kWoTransportTable),
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDeliveryFee, kCmdMenuSettleDeliveryFee, kCmdMenuUnsettleDeliveryFee}},
    {Not(kWoTransportTable),
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffLandingFee, kCmdMenuSettleLandingFee, kCmdMenuUnsettleLandingFee}},
    {Not(kWoTransportTable),
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDetentionFee, kCmdMenuSettleDetentionFee, kCmdMenuUnsettleDetentionFee}},
    {kAll, Op::Fee, "prepay", {kCmdMenuRowWriteOffPrepay, kCmdMenuSettlePrepay, kCmdMenuUnsettlePrepay}},
    {kAll, Op::Fee, "owed", {kCmdMenuRowWriteOffOwed, kCmdMenuSettleOwed, kCmdMenuUnsettleOwed}},
    // distribution fees: the two sides
    {kWoDistributionTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDistributionAdvance, kCmdMenuSettleDistributionAdvance, 0}},
    {kWoDistributionTable,
     Op::Fee,
     "c_total_fee",
     {kCmdMenuRowWriteOffDistributionFee, kCmdMenuSettleDistributionFee, kCmdMenuUnsettleDistributionFee},
     kCentreSide},
    {kWoDistributionTable,
     Op::Fee,
     "o_total_fee",
     {kCmdMenuRowWriteOffDistributionFee, kCmdMenuSettleDistributionFee, kCmdMenuUnsettleDistributionFee},
     kOtherSide},
    {kWoDistributionTable,
     Op::Fee,
     "c_collect",
     {kCmdMenuRowWriteOffDistributionCollectIn, kCmdMenuSettleDistributionCollectIn,
      kCmdMenuUnsettleDistributionCollectIn}},
    {kWoDistributionTable,
     Op::Fee,
     "c_collection_fee",
     {kCmdMenuRowWriteOffDistributionCollectionIn, kCmdMenuSettleDistributionCollectionIn,
      kCmdMenuUnsettleDistributionCollectionIn}},
    {kWoDistributionTable,
     Op::Fee,
     "o_collect",
     {kCmdMenuRowWriteOffDistributionCollectOut, kCmdMenuSettleDistributionCollectOut,
      kCmdMenuUnsettleDistributionCollectOut},
     kCentreSide},
    {kWoDistributionTable,
     Op::Fee,
     "o_collection_fee",
     {kCmdMenuRowWriteOffDistributionCollectionOut, kCmdMenuSettleDistributionCollectionOut,
      kCmdMenuUnsettleDistributionCollectionOut},
     kCentreSide},
    {kWoDistributionTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDistributionCollectOut, kCmdMenuSettleDistributionCollectOut,
      kCmdMenuUnsettleDistributionCollectOut},
     kOtherSide},
    {kWoDistributionTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDistributionCollectionOut, kCmdMenuSettleDistributionCollectionOut,
      kCmdMenuUnsettleDistributionCollectionOut},
     kOtherSide},
    {kWoDistributionTable,
     Op::Fee,
     "r_increase_fee",
     {kCmdMenuRowWriteOffDistributionIncrease, kCmdMenuSettleDistributionIncrease,
      kCmdMenuUnsettleDistributionIncrease}},
    {kWoDistributionTable,
     Op::Fee,
     "r_decrease_fee",
     {kCmdMenuRowWriteOffDistributionDecrease, kCmdMenuSettleDistributionDecrease,
      kCmdMenuUnsettleDistributionDecrease}},
    // the damage the commands write off and close, on the page's side
    {kWoDistributionTable,
     Op::Fee,
     "o_damaged_fee",
     {kCmdMenuRowWriteOffDistributionDamage, kCmdMenuSettleDistributionDamage,
      kCmdMenuUnsettleDistributionDamage},
     kCentreSide},
    {kWoDistributionTable,
     Op::Fee,
     "c_damaged_fee",
     {kCmdMenuRowWriteOffDistributionDamage, kCmdMenuSettleDistributionDamage,
      kCmdMenuUnsettleDistributionDamage},
     kOtherSide},
    {kWoDrayageTables | kWoTransferTable,
     Op::Fee,
     "c_collect",
     {kCmdMenuStatementCollectFreight, kCmdMenuSettleCollectFreight, kCmdMenuUnsettleCollectFreight}},
    {kWoDrayageTables | kWoTransferTable,
     Op::Fee,
     "c_collection_fee",
     {kCmdMenuWriteOffCollectionFee, kCmdMenuSettleCollectionFee, kCmdMenuUnsettleCollectionFee}},
    {Not(kWoDistributionTable | kWoDrayageTables | kWoTransferTable),
     Op::Fee,
     "collection_fee",
     {kCmdMenuWriteOffCollectionFee, kCmdMenuSettleCollectionFee, kCmdMenuUnsettleCollectionFee}},
    {Not(kWoDistributionTable | kWoDrayageTables | kWoTransferTable),
     Op::Fee,
     "collect_freight",
     {kCmdMenuStatementCollectFreight, kCmdMenuSettleCollectFreight, kCmdMenuUnsettleCollectFreight}},
    // drayage goods
    {kWoDrayageGoodsTable,
     Op::Fee,
     "d_freight",
     {kCmdMenuStatementFreight, kCmdMenuSettleFreight, kCmdMenuUnsettleFreight}},
    {kWoDrayageGoodsTable,
     Op::Fee,
     "d_loading_fee",
     {kCmdMenuStatementLoadingFee, kCmdMenuSettleLoadingFee, kCmdMenuUnsettleLoadingFee}},
    {kWoDrayageGoodsTable,
     Op::Fee,
     "d_unloading_fee",
     {kCmdMenuStatementUnloadingFee, kCmdMenuSettleUnloadingFee, kCmdMenuUnsettleUnloadingFee}},
    {kWoDrayageGoodsTable,
     Op::Fee,
     "d_forklift_fee",
     {kCmdMenuStatementForkliftFee, kCmdMenuSettleForkliftFee, kCmdMenuUnsettleForkliftFee}},
    {kWoDrayageGoodsTable,
     Op::Fee,
     "d_warehouse_in_fee",
     {kCmdMenuStatementWarehouseInFee, kCmdMenuSettleWarehouseInFee, kCmdMenuUnsettleWarehouseInFee}},
    {kWoDrayageGoodsTable,
     Op::Fee,
     "d_park_fee",
     {kCmdMenuStatementParkFee, kCmdMenuSettleParkFee, kCmdMenuUnsettleParkFee}},
    {kWoDrayageGoodsTable,
     Op::Fee,
     "d_customs_fee",
     {kCmdMenuStatementCustomsFee, kCmdMenuSettleCustomsFee, kCmdMenuUnsettleCustomsFee}},
    {Not(kWoDrayageGoodsTable),
     Op::Remove,
     nullptr,
     {kCmdMenuStatementFreight, kCmdMenuSettleFreight, kCmdMenuUnsettleFreight}},
    {Not(kWoDrayageGoodsTable),
     Op::Remove,
     nullptr,
     {kCmdMenuStatementParkFee, kCmdMenuSettleParkFee, kCmdMenuUnsettleParkFee}},
    {Not(kWoDrayageGoodsTable),
     Op::Remove,
     nullptr,
     {kCmdMenuStatementCustomsFee, kCmdMenuSettleCustomsFee, kCmdMenuUnsettleCustomsFee}},
    // orders and expenses
    {kWoWmsTable,
     Op::Fee,
     "r_total_fee",
     {kCmdMenuRowWriteOffWmsDeliveryFee, kCmdMenuSettleWmsDeliveryFee, kCmdMenuUnsettleWmsDeliveryFee}},
    {kWoTOrderTable, Op::Fee, "total_fee", {kCmdMenuRowWriteOffDocumentFees, 0, 0}},
    {kWoTOrderTable, Op::Whole, "t_order_close", {}},
    {kWoTOrderExpenseTable, Op::Fee, "r_total_fee", {kCmdMenuRowWriteOffDocumentFees, 0, 0}},
    {kWoTOrderExpenseTable, Op::Whole, "rz_t_order_expense_close", {}},
    {kWoTransportExpenseTable, Op::Fee, "amount", {kCmdMenuRowWriteOffDocumentFees, 0, 0}},
    {kWoTransportExpenseTable, Op::Whole, "transport_expense_close", {}},
    // every table
    {kWoDrayageTables,
     Op::Fee,
     "d_damaged_fee",
     {kCmdMenuRowWriteOffDamagedFee, kCmdMenuSettleDamagedFee, kCmdMenuUnsettleDamagedFee}},
    {Not(kWoDrayageTables),
     Op::Fee,
     "damaged_fee",
     {kCmdMenuRowWriteOffDamagedFee, kCmdMenuSettleDamagedFee, kCmdMenuUnsettleDamagedFee}},
    {kAll,
     Op::Fee,
     "collect",
     {kCmdMenuWriteOffArrivalCollect, kCmdMenuSettleCollect, kCmdMenuUnsettleCollect}},
    {kAll,
     Op::Fee,
     "collect_card",
     {kCmdMenuRowWriteOffCollectCard, kCmdMenuSettleCollectCard, kCmdMenuUnsettleCollectCard}},
    {kAll, Op::Fee, "monthly", {kCmdMenuRowWriteOffMonthly, kCmdMenuSettleMonthly, kCmdMenuUnsettleMonthly}},
    {kAll,
     Op::Fee,
     "receipt_pay",
     {kCmdMenuWriteOffArrivalReceiptPay, kCmdMenuSettleReceiptPay, kCmdMenuUnsettleReceiptPay}},
    {kAll,
     Op::Fee,
     "pickup_fee",
     {kCmdMenuRowWriteOffPickUpFee, kCmdMenuSettlePickUpFee, kCmdMenuUnsettlePickUpFee}},
    {kAll,
     Op::Fee,
     "delivery_fee",
     {kCmdMenuRowWriteOffDeliveryFee, kCmdMenuSettleDeliveryFee, kCmdMenuUnsettleDeliveryFee}},
    {kAll,
     Op::Fee,
     "landing_fee",
     {kCmdMenuRowWriteOffLandingFee, kCmdMenuSettleLandingFee, kCmdMenuUnsettleLandingFee}},
    {kAll,
     Op::Fee,
     "increase_fee",
     {kCmdMenuRowWriteOffIncrease, kCmdMenuSettleIncrease, kCmdMenuUnsettleIncrease}},
    {kAll,
     Op::Fee,
     "decrease_fee",
     {kCmdMenuRowWriteOffDecrease, kCmdMenuSettleDecrease, kCmdMenuUnsettleDecrease}},
    {kAll,
     Op::Fee,
     "enter_door_fee",
     {kCmdMenuRowWriteOffEnterDoorFee, kCmdMenuSettleEnterDoorFee, kCmdMenuUnsettleEnterDoorFee}},
    {kAll, Op::Fee, "rebate", {kCmdMenuStatementRebate, kCmdMenuSettleRebate, kCmdMenuUnsettleRebate}},
    {kAll, Op::Fee, "card", {kCmdMenuRowWriteOffCard, kCmdMenuSettleCard, kCmdMenuUnsettleCard}},
    // the loading fees of the other tables (the drayage tables have their own)
    {Not(kWoDrayageTables),
     Op::Fee,
     "warehouse_in_fee",
     {kCmdMenuStatementWarehouseInFee, kCmdMenuSettleWarehouseInFee, kCmdMenuUnsettleWarehouseInFee}},
    {Not(kWoDrayageTables),
     Op::Fee,
     "other_fee",
     {kCmdMenuStatementOtherFee, kCmdMenuSettleOtherFee, kCmdMenuUnsettleOtherFee}},
    {Not(kWoDrayageTables),
     Op::Fee,
     "forklift_fee",
     {kCmdMenuStatementForkliftFee, kCmdMenuSettleForkliftFee, kCmdMenuUnsettleForkliftFee}},
    {Not(kWoDrayageTables),
     Op::Fee,
     "loading_fee",
     {kCmdMenuStatementLoadingFee, kCmdMenuSettleLoadingFee, kCmdMenuUnsettleLoadingFee}},
    {Not(kWoDrayageTables),
     Op::Fee,
     "unloading_fee",
     {kCmdMenuStatementUnloadingFee, kCmdMenuSettleUnloadingFee, kCmdMenuUnsettleUnloadingFee}},
    {Not(kWoDrayageTables),
     Op::Remove,
     nullptr,
     {kCmdMenuStatementFreight, kCmdMenuSettleFreight, kCmdMenuUnsettleFreight}},
    {kAll,
     Op::Fee,
     "handling_fee",
     {kCmdMenuRowWriteOffHandlingFee, kCmdMenuSettleHandlingFee, kCmdMenuUnsettleHandlingFee}},
    {kAll, Op::Fee, "info_fee", {kCmdMenuRowWriteOffInfoFee, kCmdMenuSettleInfoFee, kCmdMenuUnsettleInfoFee}},
    {kAll, Op::Fee, "road_fee", {kCmdMenuRowWriteOffRoadFee, kCmdMenuSettleRoadFee, kCmdMenuUnsettleRoadFee}},
    {kAll, Op::Fee, "oil_card", {kCmdMenuRowWriteOffOilCard, kCmdMenuSettleOilCard, kCmdMenuUnsettleOilCard}},
    {Not(kWoShippingTable),
     Op::Fee,
     "premium_amount",
     {kCmdMenuRowWriteOffPremium, kCmdMenuSettlePremium, kCmdMenuUnsettlePremium}},
    {kAll, Op::Fee, "tax_amount", {kCmdMenuRowWriteOffTax, kCmdMenuSettleTax, kCmdMenuUnsettleTax}},
    {kAll, Op::Fee, "deposit", {0, kCmdMenuCloseDeposit, kCmdMenuUncloseDeposit}},
    {kAll,
     Op::Fee,
     "consumable_deposit",
     {0, kCmdMenuCloseConsumableDeposit, kCmdMenuUncloseConsumableDeposit}},
    {kWoDrayageOrderTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementLoadingFee, kCmdMenuSettleLoadingFee, kCmdMenuUnsettleLoadingFee}},
    {kWoDrayageOrderTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementUnloadingFee, kCmdMenuSettleUnloadingFee, kCmdMenuUnsettleUnloadingFee}},
    {kWoDrayageOrderTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementForkliftFee, kCmdMenuSettleForkliftFee, kCmdMenuUnsettleForkliftFee}},
    {kWoDrayageOrderTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementOtherFee, kCmdMenuSettleOtherFee, kCmdMenuUnsettleOtherFee}},
    // waybills
    {kWoShippingTable,
     Op::Fee,
     "deposit",
     {kCmdMenuRowWriteOffPlatformDeposit, kCmdMenuSettlePlatformDeposit, kCmdMenuUnsettlePlatformDeposit}},
    {kWoShippingTable,
     Op::Fee,
     "other_cost",
     {kCmdMenuRowWriteOffOtherCost, kCmdMenuSettleOtherCost, kCmdMenuUnsettleOtherCost}},
    {kWoShippingTable,
     Op::Fee,
     "insurance",
     {kCmdMenuRowWriteOffPremium, kCmdMenuSettlePremium, kCmdMenuUnsettlePremium}},
    {kWoShippingTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDriverFreight, kCmdMenuSettleDriverFreight, kCmdMenuUnsettleDriverFreight}},
    {kWoShippingTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDriverAdvance, kCmdMenuSettleDriverAdvance, kCmdMenuUnsettleDriverAdvance}},
    {kWoShippingTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDriverCraneFee, kCmdMenuSettleDriverCraneFee, kCmdMenuUnsettleDriverCraneFee}},
    {kWoShippingTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffOilCard, kCmdMenuSettleOilCard, kCmdMenuUnsettleOilCard}},
    {kWoShippingTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementLoadingFee, kCmdMenuSettleLoadingFee, kCmdMenuUnsettleLoadingFee}},
    {kWoShippingTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementUnloadingFee, kCmdMenuSettleUnloadingFee, kCmdMenuUnsettleUnloadingFee}},
    {kWoShippingTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffHandlingFee, kCmdMenuSettleHandlingFee, kCmdMenuUnsettleHandlingFee}},
    {kWoShippingTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementForkliftFee, kCmdMenuSettleForkliftFee, kCmdMenuUnsettleForkliftFee}},
    {kWoShippingTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffCollectCard, kCmdMenuSettleCollectCard, kCmdMenuUnsettleCollectCard}},
    {kWoShippingTable, Op::Remove, nullptr, {kCmdMenuStatementOtherFee, kCmdMenuSettleOtherFee, 0}},
    {kWoShippingTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementWarehouseInFee, kCmdMenuSettleWarehouseInFee, kCmdMenuUnsettleWarehouseInFee}},
    {kWoShippingTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffEnterDoorFee, kCmdMenuSettleEnterDoorFee, kCmdMenuUnsettleEnterDoorFee}},
    {kWoShippingTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffRoadFee, kCmdMenuSettleRoadFee, kCmdMenuUnsettleRoadFee}},
    {kWoShippingTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementCollectFreight, kCmdMenuSettleCollectFreight, kCmdMenuUnsettleCollectFreight}},
    {kWoShippingTable,
     Op::Fee,
     "collection_fee",
     {kCmdMenuWriteOffCollectionFee, kCmdMenuSettleCollectionFee, kCmdMenuUnsettleCollectionFee}},
    {kWoShippingTable, Op::Whole, "rz_shipping_order_close", {}},
    // every other table
    {Not(kWoShippingTable),
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffOtherCost, kCmdMenuSettleOtherCost, kCmdMenuUnsettleOtherCost}},
    {kWoTransferTable,
     Op::Fee,
     "deposit",
     {kCmdMenuRowWriteOffPlatformDeposit, kCmdMenuSettlePlatformDeposit, kCmdMenuUnsettlePlatformDeposit}},
    {kWoTransferTable,
     Op::Fee,
     "fee_1",
     {kCmdMenuRowWriteOffCustomFee1, kCmdMenuSettleCustomFee1, kCmdMenuUnsettleCustomFee1}},
    {kWoTransferTable,
     Op::Fee,
     "fee_2",
     {kCmdMenuRowWriteOffCustomFee2, kCmdMenuSettleCustomFee2, kCmdMenuUnsettleCustomFee2}},
    {kWoTransferTable,
     Op::Fee,
     "fee_3",
     {kCmdMenuRowWriteOffCustomFee3, kCmdMenuSettleCustomFee3, kCmdMenuUnsettleCustomFee3}},
    {kWoTransferTable,
     Op::Fee,
     "fee_4",
     {kCmdMenuRowWriteOffCustomFee4, kCmdMenuSettleCustomFee4, kCmdMenuUnsettleCustomFee4}},
    {Not(kWoShippingTable | kWoTransferTable),
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffPlatformDeposit, kCmdMenuSettlePlatformDeposit, kCmdMenuUnsettlePlatformDeposit}},
    {Not(kWoShippingTable),
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffTax, kCmdMenuSettleTax, kCmdMenuUnsettleTax}},
    {Not(kWoShippingTable),
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffInfoFee, kCmdMenuSettleInfoFee, kCmdMenuUnsettleInfoFee}},
    {Not(kWoShippingTable),
     Op::Remove,
     nullptr,
     {kCmdMenuStatementRebate, kCmdMenuSettleRebate, kCmdMenuUnsettleRebate}},
    // fleet dispatch orders
    {kWoDispatchTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffPremium, kCmdMenuSettlePremium, kCmdMenuUnsettlePremium}},
    {kWoDispatchTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementOtherFee, kCmdMenuSettleOtherFee, kCmdMenuUnsettleOtherFee}},
    {kWoDispatchTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffCard, kCmdMenuRowWriteOffOwed, kCmdMenuRowWriteOffCollectCard}},
    {kWoDispatchTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementLoadingFee, kCmdMenuSettleLoadingFee, kCmdMenuUnsettleLoadingFee}},
    {kWoDispatchTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementUnloadingFee, kCmdMenuUnsettleUnloadingFee, kCmdMenuStatementForkliftFee}},
    {kWoDispatchTable,
     Op::Remove,
     nullptr,
     {kCmdMenuSettleForkliftFee, kCmdMenuUnsettleForkliftFee, kCmdMenuStatementWarehouseInFee}},
    {kWoDispatchTable,
     Op::Remove,
     nullptr,
     {kCmdMenuUnsettleWarehouseInFee, kCmdMenuRowWriteOffEnterDoorFee, kCmdMenuSettleEnterDoorFee}},
    {kWoDispatchTable,
     Op::Remove,
     nullptr,
     {kCmdMenuUnsettleEnterDoorFee, kCmdMenuRowWriteOffRoadFee, kCmdMenuSettleRoadFee}},
    {kWoDispatchTable,
     Op::Remove,
     nullptr,
     {kCmdMenuUnsettleRoadFee, kCmdMenuStatementCollectFreight, kCmdMenuSettleCollectFreight}},
    {kWoDispatchTable, Op::Remove, nullptr, {kCmdMenuUnsettleCollectFreight, 0, 0}},
    {kWoDispatchTable,
     Op::Fee,
     "oil_card",
     {kCmdMenuRowWriteOffOilCard, kCmdMenuSettleOilCard, kCmdMenuUnsettleOilCard}},
    {kWoDispatchTable,
     Op::Fee,
     "collection_fee",
     {kCmdMenuWriteOffCollectionFee, kCmdMenuSettleCollectionFee, kCmdMenuUnsettleCollectionFee}},
    {kWoDispatchTable,
     Op::Fee,
     "cargo_deposit",
     {kCmdMenuRowWriteOffGoodsDeposit, kCmdMenuSettleGoodsDeposit, kCmdMenuUnsettleGoodsDeposit}},
    {kWoDispatchTable,
     Op::Fee,
     "r_freight",
     {kCmdMenuRowWriteOffDriverFreight, kCmdMenuSettleDriverFreight, kCmdMenuUnsettleDriverFreight}},
    {kWoDispatchTable,
     Op::Fee,
     "r_advanced_fee",
     {kCmdMenuRowWriteOffDriverAdvance, kCmdMenuSettleDriverAdvance, kCmdMenuUnsettleDriverAdvance}},
    {kWoDispatchTable,
     Op::Fee,
     "r_lift_fee",
     {kCmdMenuRowWriteOffDriverCraneFee, kCmdMenuSettleDriverCraneFee, kCmdMenuUnsettleDriverCraneFee}},
    {kWoDispatchTable, Op::Whole, "dispatch_close", {}},
    // transport orders (the arrived list; the write-off list has menus of its own)
    {kWoTransportTable,
     Op::Remove,
     nullptr,
     {kCmdMenuWriteOffClosed, kCmdMenuWriteOffUnclosed, 0},
     kCentreSide},
    {kWoTransportTable,
     Op::Fee,
     "warehouse_in_fee",
     {kCmdMenuStatementWarehouseInFee, kCmdMenuSettleWarehouseInFee, kCmdMenuUnsettleWarehouseInFee}},
    {kWoTransportTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementCollectFreight, kCmdMenuSettleCollectFreight, kCmdMenuUnsettleCollectFreight}},
    {kWoTransportTable,
     Op::Remove,
     nullptr,
     {kCmdMenuWriteOffCollectionFee, kCmdMenuSettleCollectionFee, kCmdMenuUnsettleCollectionFee}},
    {kWoTransportTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDriverFreight, kCmdMenuSettleDriverFreight, kCmdMenuUnsettleDriverFreight}},
    {kWoTransportTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDriverAdvance, kCmdMenuSettleDriverAdvance, kCmdMenuUnsettleDriverAdvance}},
    {kWoTransportTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDriverCraneFee, kCmdMenuSettleDriverCraneFee, kCmdMenuUnsettleDriverCraneFee}},
    {kWoTransportTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffOwed, kCmdMenuSettleOwed, kCmdMenuUnsettleOwed}},
    {kWoTransportTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffCard, kCmdMenuSettleCard, kCmdMenuUnsettleCard}},
    {kWoTransportTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffEnterDoorFee, kCmdMenuSettleEnterDoorFee, kCmdMenuUnsettleEnterDoorFee}},
    {kWoTransportTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffRoadFee, kCmdMenuSettleRoadFee, kCmdMenuUnsettleRoadFee}},
    {kWoTransportTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffHandlingFee, kCmdMenuSettleHandlingFee, kCmdMenuUnsettleHandlingFee}},
    {kWoTransportTable, Op::Whole, "rz_transport_order_close", {}},
    // transfer orders
    {kWoTransferTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementOtherFee, kCmdMenuSettleOtherFee, kCmdMenuUnsettleOtherFee}},
    {kWoTransferTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDriverFreight, kCmdMenuSettleDriverFreight, kCmdMenuUnsettleDriverFreight}},
    {kWoTransferTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDriverAdvance, kCmdMenuSettleDriverAdvance, kCmdMenuUnsettleDriverAdvance}},
    {kWoTransferTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDriverCraneFee, kCmdMenuSettleDriverCraneFee, kCmdMenuUnsettleDriverCraneFee}},
    {kWoTransferTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffPremium, kCmdMenuSettlePremium, kCmdMenuUnsettlePremium}},
    {kWoTransferTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementLoadingFee, kCmdMenuSettleLoadingFee, kCmdMenuUnsettleLoadingFee}},
    {kWoTransferTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementUnloadingFee, kCmdMenuSettleUnloadingFee, kCmdMenuUnsettleUnloadingFee}},
    {kWoTransferTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffHandlingFee, kCmdMenuSettleHandlingFee, kCmdMenuUnsettleHandlingFee}},
    {kWoTransferTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementForkliftFee, kCmdMenuSettleForkliftFee, kCmdMenuUnsettleForkliftFee}},
    {kWoTransferTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffCollectCard, kCmdMenuSettleCollectCard, kCmdMenuUnsettleCollectCard}},
    {kWoTransferTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementWarehouseInFee, kCmdMenuSettleWarehouseInFee, kCmdMenuUnsettleWarehouseInFee}},
    {kWoTransferTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffEnterDoorFee, kCmdMenuSettleEnterDoorFee, kCmdMenuUnsettleEnterDoorFee}},
    {kWoTransferTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffRoadFee, kCmdMenuSettleRoadFee, kCmdMenuUnsettleRoadFee}},
    {kWoTransferTable, Op::Whole, "rz_transfer_order_close", {}},
    // drayage orders and their goods
    {kWoDrayageTables,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffIncrease, kCmdMenuSettleIncrease, kCmdMenuUnsettleIncrease}},
    {kWoDrayageTables,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDecrease, kCmdMenuSettleDecrease, kCmdMenuUnsettleDecrease}},
    {kWoDrayageGoodsTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffPrepay, kCmdMenuSettlePrepay, kCmdMenuUnsettlePrepay}},
    {kWoDrayageGoodsTable,
     Op::Remove,
     nullptr,
     {kCmdMenuWriteOffArrivalCollect, kCmdMenuSettleCollect, kCmdMenuUnsettleCollect}},
    {kWoDrayageGoodsTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffCollectCard, kCmdMenuSettleCollectCard, kCmdMenuUnsettleCollectCard}},
    {kWoDrayageGoodsTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffMonthly, kCmdMenuSettleMonthly, kCmdMenuUnsettleMonthly}},
    {kWoDrayageGoodsTable,
     Op::Remove,
     nullptr,
     {kCmdMenuWriteOffArrivalReceiptPay, kCmdMenuSettleReceiptPay, kCmdMenuUnsettleReceiptPay}},
    {kWoDrayageGoodsTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffOilCard, kCmdMenuSettleOilCard, kCmdMenuUnsettleOilCard}},
    {kWoDrayageGoodsTable,
     Op::Fee,
     "d_freight",
     {kCmdMenuStatementFreight, kCmdMenuSettleFreight, kCmdMenuUnsettleFreight}},
    {kWoDrayageOrderTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementFreight, kCmdMenuSettleFreight, kCmdMenuUnsettleFreight}},
    {kWoDrayageTables,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDriverFreight, kCmdMenuSettleDriverFreight, kCmdMenuUnsettleDriverFreight}},
    {kWoDrayageTables,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDriverAdvance, kCmdMenuSettleDriverAdvance, kCmdMenuUnsettleDriverAdvance}},
    {kWoDrayageTables,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDriverCraneFee, kCmdMenuSettleDriverCraneFee, kCmdMenuUnsettleDriverCraneFee}},
    {kWoDrayageTables,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffPremium, kCmdMenuSettlePremium, kCmdMenuUnsettlePremium}},
    {kWoDrayageTables,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffCard, kCmdMenuSettleCard, kCmdMenuUnsettleCard}},
    {kWoDrayageTables,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffOwed, kCmdMenuSettleOwed, kCmdMenuUnsettleOwed}},
    {kWoDrayageTables,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffHandlingFee, kCmdMenuSettleHandlingFee, kCmdMenuUnsettleHandlingFee}},
    {kWoDrayageTables,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffCollectCard, kCmdMenuSettleCollectCard, kCmdMenuUnsettleCollectCard}},
    {kWoDrayageTables,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffEnterDoorFee, kCmdMenuSettleEnterDoorFee, kCmdMenuUnsettleEnterDoorFee}},
    {kWoDrayageTables,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffRoadFee, kCmdMenuSettleRoadFee, kCmdMenuUnsettleRoadFee}},
    {kWoDrayageTables,
     Op::Fee,
     "d_warehouse_in_fee",
     {kCmdMenuStatementWarehouseInFee, kCmdMenuSettleWarehouseInFee, kCmdMenuUnsettleWarehouseInFee}},
    {kWoDrayageTables,
     Op::Fee,
     "d_other_fee",
     {kCmdMenuStatementOtherFee, kCmdMenuSettleOtherFee, kCmdMenuUnsettleOtherFee}},
    {kWoDrayageTables,
     Op::Fee,
     "d_forklift_fee",
     {kCmdMenuStatementForkliftFee, kCmdMenuSettleForkliftFee, kCmdMenuUnsettleForkliftFee}},
    {kWoDrayageTables,
     Op::Fee,
     "d_loading_fee",
     {kCmdMenuStatementLoadingFee, kCmdMenuSettleLoadingFee, kCmdMenuUnsettleLoadingFee}},
    {kWoDrayageTables,
     Op::Fee,
     "d_unloading_fee",
     {kCmdMenuStatementUnloadingFee, kCmdMenuSettleUnloadingFee, kCmdMenuUnsettleUnloadingFee}},
    {kWoDrayageTables, Op::Whole, "rz_drayage_order_close", {}},
    // the remaining tables
    {kDispatchOrOthers & ~kWoDispatchTable,
     Op::Remove,
     nullptr,
     {kCmdMenuStatementOtherFee, kCmdMenuSettleOtherFee, kCmdMenuUnsettleOtherFee}},
    {kDispatchOrOthers & ~kWoDispatchTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDriverFreight, kCmdMenuSettleDriverFreight, kCmdMenuUnsettleDriverFreight}},
    {kDispatchOrOthers & ~kWoDispatchTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDriverAdvance, kCmdMenuSettleDriverAdvance, kCmdMenuUnsettleDriverAdvance}},
    {kDispatchOrOthers & ~kWoDispatchTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffDriverCraneFee, kCmdMenuSettleDriverCraneFee, kCmdMenuUnsettleDriverCraneFee}},
    {kDispatchOrOthers & ~kWoDispatchTable,
     Op::Remove,
     nullptr,
     {kCmdMenuRowWriteOffPremium, kCmdMenuSettlePremium, kCmdMenuUnsettlePremium}},
    {kDispatchOrOthers & ~kWoDispatchTable,
     Op::Fee,
     "loading_fee",
     {kCmdMenuStatementLoadingFee, kCmdMenuSettleLoadingFee, kCmdMenuUnsettleLoadingFee}},
    {kDispatchOrOthers & ~kWoDispatchTable,
     Op::Fee,
     "forklift_fee",
     {kCmdMenuStatementForkliftFee, kCmdMenuSettleForkliftFee, kCmdMenuUnsettleForkliftFee}},
    {kWoDistributionTable, Op::Whole, "rz_distribution_close", {}},
};

// The batch menu's removals by table, after the general ones.
struct BatchRemoval {
    unsigned tables;
    std::vector<UINT> ids;
};

// The tables without removals of their own in the batch menu, waybills among them.
constexpr unsigned kOtherBatchTables =
    Not(kWoDrayageTables | kWoDispatchTable | kWoTransportTable | kWoTransferTable | kWoDistributionTable);

const BatchRemoval kBatchRemovals[] = {
    {kWoTransportTable, {kCmdMenuWriteOffRebate}},
    {Not(kWoTransportTable),
     {kCmdMenuWriteOffCollectCard, kCmdMenuWriteOffLandingFee, kCmdMenuWriteOffDetentionFee}},
    {Not(kWoShippingTable), {kCmdMenuWriteOffPremium}},
    {Not(kWoShippingTable | kWoTransferTable), {kCmdMenuWriteOffPlatformDeposit}},
    {kWoDrayageOrderTable, {kCmdMenuWriteOffDriverFreight,  kCmdMenuWriteOffDriverAdvance,
                            kCmdMenuWriteOffDriverCraneFee, kCmdMenuWriteOffFreight,
                            kCmdMenuWriteOffLoadingFee,     kCmdMenuWriteOffUnloadingFee,
                            kCmdMenuWriteOffForkliftFee,    kCmdMenuWriteOffParkFee,
                            kCmdMenuWriteOffCustomsFee,     kCmdMenuWriteOffOtherCost,
                            kCmdMenuWriteOffOtherFee,       kCmdMenuWriteOffRebate,
                            kCmdMenuWriteOffInfoFee,        kCmdMenuWriteOffCard,
                            kCmdMenuWriteOffOwed,           kCmdMenuWriteOffRetired,
                            kCmdMenuWriteOffDeliveryFee,    kCmdMenuWriteOffCollection,
                            kCmdMenuWriteOffGoodsDeposit,   kCmdMenuWriteOffTax}},
    {kWoDrayageGoodsTable,
     {kCmdMenuWriteOffIncrease,
      kCmdMenuWriteOffDecrease,
      kCmdMenuWriteOffDriverFreight,
      kCmdMenuWriteOffDriverAdvance,
      kCmdMenuWriteOffDriverCraneFee,
      kCmdMenuWriteOffPrepay,
      kCmdMenuWriteOffCollect,
      kCmdMenuWriteOffMonthly,
      kCmdMenuWriteOffOwed,
      kCmdMenuWriteOffRebate,
      kCmdMenuWriteOffInfoFee,
      kCmdMenuWriteOffReceiptPay,
      kCmdMenuWriteOffOilCard,
      kCmdMenuWriteOffCard,
      kCmdMenuWriteOffDeliveryFee,
      kCmdMenuWriteOffTax,
      kCmdMenuBatchWriteOffCollectionFee,
      kCmdMenuWriteOffCollectFreight,
      kCmdMenuWriteOffOtherCost,
      kCmdMenuWriteOffCollection,
      kCmdMenuWriteOffGoodsDeposit}},
    {kWoDispatchTable,
     {kCmdMenuWriteOffLoadingFee, kCmdMenuWriteOffUnloadingFee, kCmdMenuWriteOffForkliftFee,
      kCmdMenuWriteOffWarehouseInFee, kCmdMenuWriteOffOtherFee, kCmdMenuWriteOffCard, kCmdMenuWriteOffRetired,
      kCmdMenuWriteOffOwed, kCmdMenuWriteOffDeliveryFee, kCmdMenuWriteOffFreight,
      kCmdMenuWriteOffCollectFreight, kCmdMenuWriteOffTax, kCmdMenuWriteOffParkFee,
      kCmdMenuWriteOffCustomsFee, kCmdMenuWriteOffIncrease, kCmdMenuWriteOffDecrease,
      kCmdMenuWriteOffDamagedFee}},
    {kWoTransportTable,
     {kCmdMenuWriteOffFreight, kCmdMenuWriteOffDriverFreight, kCmdMenuWriteOffDriverAdvance,
      kCmdMenuWriteOffDriverCraneFee, kCmdMenuWriteOffWarehouseInFee, kCmdMenuWriteOffOwed,
      kCmdMenuWriteOffCard, kCmdMenuWriteOffInfoFee, kCmdMenuWriteOffCollection, kCmdMenuWriteOffGoodsDeposit,
      kCmdMenuWriteOffRetired, kCmdMenuWriteOffTax}},
    {kWoTransferTable,
     {kCmdMenuWriteOffDeliveryFee, kCmdMenuWriteOffDriverFreight, kCmdMenuWriteOffDriverAdvance,
      kCmdMenuWriteOffDriverCraneFee, kCmdMenuWriteOffLoadingFee, kCmdMenuWriteOffUnloadingFee,
      kCmdMenuWriteOffForkliftFee, kCmdMenuWriteOffWarehouseInFee, kCmdMenuWriteOffOtherFee,
      kCmdMenuWriteOffInfoFee, kCmdMenuWriteOffRebate, kCmdMenuWriteOffCollection,
      kCmdMenuWriteOffGoodsDeposit, kCmdMenuWriteOffRetired, kCmdMenuWriteOffTax}},
    {kOtherBatchTables & ~kWoShippingTable, {kCmdMenuWriteOffDamagedFee}},
    {kOtherBatchTables,
     {kCmdMenuWriteOffFreight, kCmdMenuWriteOffParkFee, kCmdMenuWriteOffCustomsFee,
      kCmdMenuWriteOffDeliveryFee, kCmdMenuWriteOffDriverFreight, kCmdMenuWriteOffDriverAdvance,
      kCmdMenuWriteOffDriverCraneFee, kCmdMenuWriteOffLoadingFee, kCmdMenuWriteOffUnloadingFee,
      kCmdMenuWriteOffForkliftFee, kCmdMenuWriteOffWarehouseInFee, kCmdMenuWriteOffOtherFee,
      kCmdMenuWriteOffCollectFreight, kCmdMenuWriteOffCollection, kCmdMenuWriteOffGoodsDeposit,
      kCmdMenuWriteOffRetired}},
};

void RemoveIds(CMenu* popup, const std::vector<UINT>& ids)
{
    for (const UINT id : ids)
        popup->RemoveMenu(id, MF_BYCOMMAND);
}

} // namespace

UINT CRZFinanceVerificationSubDlg::RowMenuResource() const
{
    switch (WriteOffTableBit(m_tableName)) {
    case kWoTransferTable:
        return kTransferRowMenu;
    case kWoDispatchTable:
        return kDispatchRowMenu;
    case kWoWmsTable:
        return kWmsRowMenu;
    case kWoTOrderTable:
    case kWoTOrderExpenseTable:
    case kWoTransportExpenseTable:
        return kOrderRowMenu;
    case kWoDistributionTable:
        return dc_embedded ? kCentreRowMenu : kDistributionRowMenu;
    default:
        return kRowMenu;
    }
}

UINT CRZFinanceVerificationSubDlg::BatchMenuResource() const
{
    switch (WriteOffTableBit(m_tableName)) {
    case kWoTransferTable:
        return kTransferBatchMenu;
    case kWoWmsTable:
        return kWmsBatchMenu;
    case kWoDistributionTable:
        return dc_embedded ? kCentreBatchMenu : kCmdDistributionBatchMenu;
    default:
        return kBatchMenu;
    }
}

void CRZFinanceVerificationSubDlg::RenameFeeMenuItem(CMenu* popup, UINT id, const CControlItem* column,
                                                     const char* suffix, bool cancel)
{
    if (!popup || !column)
        return;
    CString caption = cancel ? "取消" : "";
    caption += EscapeMenuText(column->displayname);
    caption += suffix;
    (void)popup->ModifyMenu(id, MF_BYCOMMAND | MF_STRING, id, caption);
}

void CRZFinanceVerificationSubDlg::RemoveDoubleSeparators(CMenu* popup)
{
    if (!popup)
        return;
    bool previousSeparator = false;
    for (UINT pos = 0; pos < popup->GetMenuItemCount();) {
        const bool separator = (popup->GetMenuState(pos, MF_BYPOSITION) & MF_SEPARATOR) != 0;
        if (separator && previousSeparator) {
            popup->RemoveMenu(pos, MF_BYPOSITION);
            continue;
        }
        previousSeparator = separator;
        ++pos;
    }
}

void CRZFinanceVerificationSubDlg::ApplyWholeDocumentRule(CMenu* popup, bool closed, const char* right)
{
    const bool allowed = right && HasPermission(right);
    EnableMenuItem(popup, kCmdMenuWriteOffClosed,
                   MF_BYCOMMAND | (allowed && !closed ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(popup, kCmdMenuWriteOffUnclosed,
                   MF_BYCOMMAND | (allowed && closed ? MF_ENABLED : MF_GRAYED));
}

void CRZFinanceVerificationSubDlg::RemoveItemsWithoutAction(CMenu* popup) const
{
    for (UINT pos = 0; pos < popup->GetMenuItemCount();) {
        const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
        const bool command = IsWriteOffMenuCommand(static_cast<int>(id));
        if (command && !IsDocumentCommand(id) &&
            FindWriteOffCommand(id, m_tableName, m_dcMode != 0).action == WriteOffAction::None) {
            popup->RemoveMenu(pos, MF_BYPOSITION);
            continue;
        }
        ++pos;
    }
}

void CRZFinanceVerificationSubDlg::TrimVerifyMenu(CMenu* popup, const CRZTable& record)
{
    const unsigned table = WriteOffTableBit(m_tableName);
    const bool centre = m_dcMode != 0;
    const bool closed = record.GetValue("is_closed") == "1";
    // Settled expenses of an order are not written off or closed here any more.
    const CString statement = record.GetValue("statement_state");
    const bool settled = table == kWoTOrderExpenseTable && (statement == "done" || statement == "approved");
    if (settled) {
        for (const UINT id : {33092u, 32828u, 32829u})
            EnableMenuItem(popup, id, MF_BYCOMMAND | MF_GRAYED);
    }
    for (const Step& step : kRowSteps) {
        if ((step.tables & table) == 0)
            continue;
        if ((step.side == kCentreSide && !centre) || (step.side == kOtherSide && centre))
            continue;
        if (settled && (step.ids[0] == kCmdMenuRowWriteOffDocumentFees || step.op == Op::Whole))
            continue;
        switch (step.op) {
        case Op::Remove:
            RemoveMenuItems(popup, step.ids[0], step.ids[1], step.ids[2]);
            break;
        case Op::Fee:
            SetupCloseMenu(m_tableName, popup, step.ids[0], step.ids[1], step.ids[2], &record, step.field, closed);
            break;
        case Op::Whole:
            ApplyWholeDocumentRule(popup, closed, step.field);
            break;
        }
    }
}

bool CRZFinanceVerificationSubDlg::MakeVerifyMenu(CMenu& menu)
{
    const CRZTable* record = CurrentRow();
    if (!record)
        return false;
    RegisterWriteOffMenus();
    if (!menu.LoadMenu(RowMenuResource()))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return false;
    if (const UITableDef* layout = TransferLayout()) {
        static constexpr struct {
            const char* fee;
            UINT ids[3];
        } kCustomFees[] = {
            {"fee_1", {kCmdMenuRowWriteOffCustomFee1, kCmdMenuSettleCustomFee1, kCmdMenuUnsettleCustomFee1}},
            {"fee_2", {kCmdMenuRowWriteOffCustomFee2, kCmdMenuSettleCustomFee2, kCmdMenuUnsettleCustomFee2}},
            {"fee_3", {kCmdMenuRowWriteOffCustomFee3, kCmdMenuSettleCustomFee3, kCmdMenuUnsettleCustomFee3}},
            {"fee_4", {kCmdMenuRowWriteOffCustomFee4, kCmdMenuSettleCustomFee4, kCmdMenuUnsettleCustomFee4}}};
        for (const auto& fee : kCustomFees) {
            const CControlItem* column = layout->FindColumn(fee.fee);
            RenameFeeMenuItem(popup, fee.ids[0], column, "核销", false);
            RenameFeeMenuItem(popup, fee.ids[1], column, "结清", false);
            RenameFeeMenuItem(popup, fee.ids[2], column, "结清", true);
        }
    }
    TrimVerifyMenu(popup, *record);
    RemoveItemsWithoutAction(popup);
    RemoveDoubleSeparators(popup);
    return true;
}

bool CRZFinanceVerificationSubDlg::MakeBatchVerifyMenu(CMenu& menu)
{
    RegisterWriteOffMenus();
    if (!menu.LoadMenu(BatchMenuResource()))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return false;
    if (const UITableDef* layout = TransferLayout()) {
        static constexpr struct {
            const char* fee;
            UINT id;
        } kCustomFees[] = {{"fee_1", kCmdMenuWriteOffCustomFee1},
                           {"fee_2", kCmdMenuWriteOffCustomFee2},
                           {"fee_3", kCmdMenuWriteOffCustomFee3},
                           {"fee_4", kCmdMenuWriteOffCustomFee4}};
        for (const auto& fee : kCustomFees)
            RenameFeeMenuItem(popup, fee.id, layout->FindColumn(fee.fee), "核销", false);
    }
    const unsigned table = WriteOffTableBit(m_tableName);
    for (const BatchRemoval& removal : kBatchRemovals) {
        if ((removal.tables & table) != 0)
            RemoveIds(popup, removal.ids);
    }
    if (table == kWoDistributionTable && !dc_embedded) {
        RemoveIds(popup,
                  {kCmdMenuWriteOffDeliveryFee, kCmdMenuWriteOffDriverFreight, kCmdMenuWriteOffDriverAdvance,
                   kCmdMenuWriteOffDriverCraneFee, kCmdMenuWriteOffTax, kCmdMenuWriteOffDamagedFee,
                   kCmdMenuWriteOffDistributionIncrease, kCmdMenuWriteOffDistributionDecrease});
        if (!m_dcMode)
            RemoveIds(popup,
                      {kCmdMenuWriteOffDistributionCollectOut, kCmdMenuWriteOffDistributionCollectionOut});
    }
    RemoveItemsWithoutAction(popup);
    RemoveDoubleSeparators(popup);
    return true;
}

void CRZFinanceVerificationSubDlg::BuildVerifyMenu(CPoint point)
{
    CMenu menu;
    if (MakeVerifyMenu(menu))
        TrackOwnerDrawn(menu.GetSubMenu(0), point);
}

void CRZFinanceVerificationSubDlg::BuildBatchVerifyMenu()
{
    const CControlItem* button = FindItemById(kCmdBatchWriteOff);
    if (!button || !button->window)
        return;
    CRect rect;
    button->window->GetWindowRect(&rect);
    CMenu menu;
    if (MakeBatchVerifyMenu(menu))
        TrackOwnerDrawn(menu.GetSubMenu(0), CPoint(rect.left, rect.bottom));
}

void CRZFinanceVerificationSubDlg::TrackOwnerDrawn(CMenu* popup, CPoint point)
{
    if (!popup)
        return;
    // The page draws every item from the caption it is handed, which lives through the tracking.
    const UINT count = popup->GetMenuItemCount();
    std::vector<CString> captions;
    captions.reserve(count);
    for (UINT pos = 0; pos < count; ++pos) {
        const UINT state = popup->GetMenuState(pos, MF_BYPOSITION);
        if ((state & MF_SEPARATOR) != 0)
            continue;
        CString text;
        (void)popup->GetMenuString(pos, text, MF_BYPOSITION);
        captions.push_back(UnescapeMenuText(text));
        const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
        (void)popup->ModifyMenu(pos, MF_BYPOSITION | MF_OWNERDRAW | (state & (MF_GRAYED | MF_DISABLED)), id,
                                captions.back().GetString());
    }
    (void)popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}
