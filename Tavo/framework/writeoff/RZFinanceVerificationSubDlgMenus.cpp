// The row and batch write-off menus: loaded from their resources by table, trimmed per table,
// per fee (by the row's amounts and closed flags) and per right, then drawn by the page.

#include "Tavo/framework/writeoff/RZFinanceVerificationSubDlg.h"

#include "Tavo/framework/dialog/Commands.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/items/MenuText.h"
#include "Tavo/framework/writeoff/WriteOffFeeKinds.h"
#include "Tavo/framework/writeoff/WriteOffMenuBuilder.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/windows/Menu.h"

#include <mutex>
#include <vector>

namespace
{

// ---- the menu resources ----

WriteOffMenuBuilder& FirstFees(WriteOffMenuBuilder& menu)
{
    // Adds the five fees that open several of the row menus and returns the same builder, so the
    // caller's chain goes on after them. The order of the calls is the order in the menu.
    return menu.Fee("现付").Fee("回付").Fee("到付").Fee("月结").Fee("油卡");
}

// Describes one row menu per resource id. The ids given to Register here must be the ones
// RowMenuResource returns, or LoadMenu finds no menu for that table.
void RegisterRowMenus()
{
    using V = CRZFinanceVerificationSubDlg;
    // The general menu serves the tables without a row menu of their own, so it holds more fees
    // than one table needs. The steps in kRowSteps take out what does not fit the table at hand.
    WriteOffMenuBuilder general;
    FirstFees(general.DocumentHead())
        .Item(kCmdMenuRowWriteOffCollectCard, "货到打卡")
        .Item(kCmdMenuSettleCollectCard, "货到打卡结清")
        .Item(kCmdMenuUnsettleCollectCard, "取消货到打卡结清")
        .Fee("欠付")
        .Fee("打卡")
        .Separator();
    for (const char* kind : {"运费", "提货费", "送货费", "装车费", "卸货费", "装卸费", "叉车费", "压车费",
                             "进仓费", "进门费", "过路费", "停车费", "报关费", "落地费", "保费", "其他费"})
        general.Fee(kind);
    general.Separator();
    for (const char* kind : {"回扣", "信息费", "其他支出", "平台预付定金", "代收货款", "代收运费", "货损",
                             "增款", "减款", "税额"})
        general.Fee(kind);
    // The deposit returns are offered in this menu alone, and their commands post to transport
    // order addresses.
    general.DepositReturns().Separator().WholeDocument().Register(V::kRowMenu, "verify");

    // The four numbered fees are placeholders here: MakeVerifyMenu replaces their captions with
    // the column names of the transfer layout when it has them.
    WriteOffMenuBuilder transfer;
    FirstFees(transfer.DocumentHead())
        .Fee("欠付")
        .Fee("打卡")
        .Separator()
        .Fee("费用1")
        .Fee("费用2")
        .Fee("费用3")
        .Fee("费用4")
        .Separator()
        .Fee("代收货款")
        .Fee("代收运费")
        .Fee("货损")
        .Separator()
        .WholeDocument()
        .Register(V::kTransferRowMenu, "verify");

    // The dispatch bills reopen their rebate with an item of their own.
    WriteOffItemIds rebate = WriteOffRowItems("回扣", kVerifyItem | kCloseItem);
    // The write-off and close ids stay those of the ordinary rebate. The reopen id alone is
    // exchanged, and FeeItems then takes the finished set instead of looking it up by kind.
    rebate.reopen = WriteOffRowItems("派车回扣").reopen;
    WriteOffMenuBuilder dispatch;
    // This menu starts directly with the fees and has neither the document head nor the
    // whole-document items.
    FirstFees(dispatch)
        .Separator()
        .Fee("司机运费")
        .Fee("司机吊费")
        .Fee("司机代垫费")
        .FeeItems("回扣", rebate)
        .Fee("信息费")
        .Fee("代收货款")
        .Fee("货物定金")
        .Register(V::kDispatchRowMenu, "verify");

    // Where a kind has a second argument, the first is the key that finds the command ids and the
    // second is the wording for the menu. Here the warehouse delivery fee is worded 送货费 but keeps
    // its own ids.
    WriteOffMenuBuilder wms;
    wms.Fee("现付")
        .Fee("月结")
        .Fee("仓储送货费", "送货费")
        .Separator()
        .WholeDocument()
        .Register(V::kWmsRowMenu, "verify");

    WriteOffMenuBuilder orders;
    // One fee kind serves three tables. The steps decide which amount it stands for: total_fee for
    // orders, r_total_fee for order expenses and amount for transport expenses.
    orders.Fee("费用").Separator().WholeDocument().Register(V::kOrderRowMenu, "verify");

    // The two sides of a distribution share this menu. The steps then choose the field for each
    // side and take 到付支 and 货款支 out when the page is not in centre mode.
    WriteOffMenuBuilder distribution;
    distribution.Fee("分流费")
        .Separator()
        .Fee("到付收")
        .Fee("货款收")
        .Separator()
        .Fee("到付支")
        .Fee("货款支")
        .Separator()
        .Fee("分流增款", "增款")
        .Fee("分流减款", "减款")
        .Separator()
        .Fee("分流代垫费", "代垫费")
        .Fee("分流货损", "货损")
        .Separator()
        .WholeDocument()
        .Register(V::kDistributionRowMenu, "verify");

    WriteOffMenuBuilder centre;
    // The embedded list reuses two kinds of the distribution menu under other wordings, so the
    // same ids and the same fee steps apply to it.
    centre.Fee("到付收", "到付运费").Fee("货款收", "代收货款").Register(V::kCentreRowMenu, "verify");
}

// Describes the batch menus, one command per fee and no close or reopen items. There are fewer of
// them than row menus: dispatch and order pages share the general one. The ids must agree with
// BatchMenuResource.
void RegisterBatchMenus()
{
    using V = CRZFinanceVerificationSubDlg;
    WriteOffMenuBuilder general;
    // Like the general row menu, this one is a superset for several tables, and kBatchRemovals
    // cuts it down after loading.
    general.Batch("现付")
        .Batch("到付")
        .Batch("回付")
        .Batch("月结")
        .Batch("打卡")
        .Batch("油卡")
        .Batch("欠付")
        .Batch("货到打卡", "货到打卡")
        .Separator()
        .Batch("运费")
        .Batch("送货费")
        .Batch("装车费", "装货费核销")
        .Batch("卸货费")
        .Batch("叉车费")
        .Batch("进仓费")
        .Batch("停车费")
        .Batch("报关费")
        // No fee kind batches the detention fee: only the transport page's own item does.
        .Item(kCmdMenuWriteOffDetentionFee, "压车费核销")
        .Batch("落地费")
        .Batch("保费")
        .Batch("其他费")
        .Separator()
        .Batch("增款")
        .Batch("减款")
        .Batch("货损")
        .Separator();
    for (const char* kind : {"司机运费", "司机吊费", "司机代垫费", "回扣", "信息费", "平台预付定金",
                             "其他支出", "代收货款", "代收运费", "代收款", "货物定金", "税额"})
        general.Batch(kind);
    general.Register(V::kBatchMenu, "verify");

    WriteOffMenuBuilder transfer;
    // These kinds get their standard captions. The numbered fees further down are renamed from the
    // layout by MakeBatchVerifyMenu, as in the row menu.
    for (const char* kind : {"现付", "到付", "回付", "月结", "打卡", "油卡", "欠付"})
        transfer.Batch(kind);
    transfer.Separator()
        .Batch("费用1")
        .Batch("费用2")
        .Batch("费用3")
        .Batch("费用4")
        .Separator()
        .Batch("代收货款")
        .Batch("代收运费")
        .Register(V::kTransferBatchMenu, "verify");

    WriteOffMenuBuilder wms;
    wms.Batch("现付").Batch("月结").Batch("仓储送货费", "送货费").Register(V::kWmsBatchMenu, "verify");

    WriteOffMenuBuilder distribution;
    // The increase, decrease and damage kinds of the distribution have their own keys but take the
    // plain wording, since the page itself already tells that they belong to a distribution.
    distribution.Batch("分流费")
        .Separator()
        .Batch("到付收")
        .Batch("货款收")
        .Separator()
        .Batch("到付支")
        .Batch("货款支")
        .Separator()
        .Batch("分流增款", "增款核销")
        .Batch("分流减款", "减款核销")
        .Batch("分流货损", "货损核销")
        .Register(kCmdDistributionBatchMenu, "verify");

    // Holds the two fees of the centre's row menu, so the embedded list offers the same kinds one
    // by one and in batch.
    WriteOffMenuBuilder centre;
    centre.Batch("到付收", "到付运费核销")
        .Batch("货款收", "代收货款核销")
        .Register(V::kCentreBatchMenu, "verify");
}

// Both menu makers call this before LoadMenu, because the resources they load exist only after the
// registration.
void RegisterWriteOffMenus()
{
    // The flag is static, so the menus are registered the first time one is wanted and later calls
    // pass straight through. If the registration throws, call_once leaves the flag unset and the
    // next call tries again.
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterRowMenus();
        RegisterBatchMenus();
    });
}

// ---- the trimming of the row menu ----

enum class Op { Fee, Remove, Whole };
// The side a step is meant for: kCentreSide runs when m_dcMode is set, kOtherSide when it is zero,
// and kEitherSide in both cases. The enum is unscoped so that the table rows can stay short.
enum Side : unsigned char { kEitherSide, kCentreSide, kOtherSide };

// A step names the fee kind (or the row's own items, WriteOffRowItems) whose items it meets.
struct Step {
    // A mask of table bits. The step runs when the page's own bit is among them, so one row can
    // serve several tables.
    unsigned tables;
    // Decides how the other members are read: a Whole step has no kind, and a Remove step has no
    // field.
    Op op;
    const char* kind;  // Whole: none
    // The fee's field differs by table for the same kind. Damage, for example, is d_damaged_fee on
    // the drayage tables and damaged_fee elsewhere, with the distribution adding a field for each
    // side.
    const char* field; // Fee: the fee; Whole: the close right
    // Limits the step to some of the kind's items. With kVerifyItem | kReopenItem, as for 卸货费 on
    // dispatch orders, the step leaves the close item alone.
    unsigned items = kEveryItem;
    // The defaults of these last two members let most rows end after the field. A row that names a
    // side must therefore spell out the items as well.
    Side side = kEitherSide;
};

constexpr unsigned Not(unsigned tables)
{
    // The mask with kWoAnyTable keeps bits that belong to no table out of the result. With four
    // tables as 1111, Not(0010) gives 1101.
    return kWoAnyTable & ~tables;
}

constexpr unsigned kAll = kWoAnyTable;
// What remains after waybills, transport, transfer and drayage orders. Dispatch orders are still
// inside, so the steps for the remaining tables mask them out with & ~kWoDispatchTable.
constexpr unsigned kDispatchOrOthers =
    Not(kWoShippingTable | kWoTransportTable | kWoTransferTable | kWoDrayageTables);

// The row menu's steps after its loading, in order. A Fee step runs the per-fee rule on its
// kind's write-off, close and reopen items; a Remove step takes them out; a Whole step greys the
// whole-document items by the document's state and the right.
const Step kRowSteps[] = {
    {kAll, Op::Remove, "提货费", nullptr},
    {kWoTransportTable, Op::Fee, "压车费", "detention_fee"},
    {Not(kWoTransportTable), Op::Remove, "送货费", nullptr},
    {Not(kWoTransportTable), Op::Remove, "落地费", nullptr},
    {Not(kWoTransportTable), Op::Remove, "压车费", nullptr},
    {kAll, Op::Fee, "现付", "prepay"},
    {kAll, Op::Fee, "欠付", "owed"},
    // distribution fees: the two sides
    {kWoDistributionTable, Op::Remove, "分流代垫费", nullptr},
    {kWoDistributionTable, Op::Fee, "分流费", "c_total_fee", kEveryItem, kCentreSide},
    {kWoDistributionTable, Op::Fee, "分流费", "o_total_fee", kEveryItem, kOtherSide},
    {kWoDistributionTable, Op::Fee, "到付收", "c_collect"},
    {kWoDistributionTable, Op::Fee, "货款收", "c_collection_fee"},
    {kWoDistributionTable, Op::Fee, "到付支", "o_collect", kEveryItem, kCentreSide},
    {kWoDistributionTable, Op::Fee, "货款支", "o_collection_fee", kEveryItem, kCentreSide},
    {kWoDistributionTable, Op::Remove, "到付支", nullptr, kEveryItem, kOtherSide},
    {kWoDistributionTable, Op::Remove, "货款支", nullptr, kEveryItem, kOtherSide},
    {kWoDistributionTable, Op::Fee, "分流增款", "r_increase_fee"},
    {kWoDistributionTable, Op::Fee, "分流减款", "r_decrease_fee"},
    // the damage the commands write off and close, on the page's side
    {kWoDistributionTable, Op::Fee, "分流货损", "o_damaged_fee", kEveryItem, kCentreSide},
    {kWoDistributionTable, Op::Fee, "分流货损", "c_damaged_fee", kEveryItem, kOtherSide},
    {kWoDrayageTables | kWoTransferTable, Op::Fee, "代收运费", "c_collect"},
    {kWoDrayageTables | kWoTransferTable, Op::Fee, "代收货款", "c_collection_fee"},
    {Not(kWoDistributionTable | kWoDrayageTables | kWoTransferTable), Op::Fee, "代收货款", "collection_fee"},
    {Not(kWoDistributionTable | kWoDrayageTables | kWoTransferTable), Op::Fee, "代收运费", "collect_freight"},
    // drayage goods
    {kWoDrayageGoodsTable, Op::Fee, "运费", "d_freight"},
    {kWoDrayageGoodsTable, Op::Fee, "装车费", "d_loading_fee"},
    {kWoDrayageGoodsTable, Op::Fee, "卸货费", "d_unloading_fee"},
    {kWoDrayageGoodsTable, Op::Fee, "叉车费", "d_forklift_fee"},
    {kWoDrayageGoodsTable, Op::Fee, "进仓费", "d_warehouse_in_fee"},
    {kWoDrayageGoodsTable, Op::Fee, "停车费", "d_park_fee"},
    {kWoDrayageGoodsTable, Op::Fee, "报关费", "d_customs_fee"},
    {Not(kWoDrayageGoodsTable), Op::Remove, "运费", nullptr},
    {Not(kWoDrayageGoodsTable), Op::Remove, "停车费", nullptr},
    {Not(kWoDrayageGoodsTable), Op::Remove, "报关费", nullptr},
    // orders and expenses
    {kWoWmsTable, Op::Fee, "仓储送货费", "r_total_fee"},
    {kWoTOrderTable, Op::Fee, "费用", "total_fee"},
    {kWoTOrderTable, Op::Whole, nullptr, "t_order_close"},
    {kWoTOrderExpenseTable, Op::Fee, "费用", "r_total_fee"},
    {kWoTOrderExpenseTable, Op::Whole, nullptr, "rz_t_order_expense_close"},
    {kWoTransportExpenseTable, Op::Fee, "费用", "amount"},
    {kWoTransportExpenseTable, Op::Whole, nullptr, "transport_expense_close"},
    // every table
    {kWoDrayageTables, Op::Fee, "货损", "d_damaged_fee"},
    {Not(kWoDrayageTables), Op::Fee, "货损", "damaged_fee"},
    {kAll, Op::Fee, "到付", "collect"},
    {kAll, Op::Fee, "货到打卡", "collect_card"},
    {kAll, Op::Fee, "月结", "monthly"},
    {kAll, Op::Fee, "回付", "receipt_pay"},
    {kAll, Op::Fee, "提货费", "pickup_fee"},
    {kAll, Op::Fee, "送货费", "delivery_fee"},
    {kAll, Op::Fee, "落地费", "landing_fee"},
    {kAll, Op::Fee, "增款", "increase_fee"},
    {kAll, Op::Fee, "减款", "decrease_fee"},
    {kAll, Op::Fee, "进门费", "enter_door_fee"},
    {kAll, Op::Fee, "回扣", "rebate"},
    {kAll, Op::Fee, "打卡", "card"},
    // the loading fees of the other tables (the drayage tables have their own)
    {Not(kWoDrayageTables), Op::Fee, "进仓费", "warehouse_in_fee"},
    {Not(kWoDrayageTables), Op::Fee, "其他费", "other_fee"},
    {Not(kWoDrayageTables), Op::Fee, "叉车费", "forklift_fee"},
    {Not(kWoDrayageTables), Op::Fee, "装车费", "loading_fee"},
    {Not(kWoDrayageTables), Op::Fee, "卸货费", "unloading_fee"},
    {Not(kWoDrayageTables), Op::Remove, "运费", nullptr},
    {kAll, Op::Fee, "装卸费", "handling_fee"},
    {kAll, Op::Fee, "信息费", "info_fee"},
    {kAll, Op::Fee, "过路费", "road_fee"},
    {kAll, Op::Fee, "油卡", "oil_card"},
    {Not(kWoShippingTable), Op::Fee, "保费", "premium_amount"},
    {kAll, Op::Fee, "税额", "tax_amount"},
    {kAll, Op::Fee, "押金返还", "deposit"},
    {kAll, Op::Fee, "耗材押金返还", "consumable_deposit"},
    {kWoDrayageOrderTable, Op::Remove, "装车费", nullptr},
    {kWoDrayageOrderTable, Op::Remove, "卸货费", nullptr},
    {kWoDrayageOrderTable, Op::Remove, "叉车费", nullptr},
    {kWoDrayageOrderTable, Op::Remove, "其他费", nullptr},
    // waybills
    {kWoShippingTable, Op::Fee, "平台预付定金", "deposit"},
    {kWoShippingTable, Op::Fee, "其他支出", "other_cost"},
    {kWoShippingTable, Op::Fee, "保费", "insurance"},
    {kWoShippingTable, Op::Remove, "司机运费", nullptr},
    {kWoShippingTable, Op::Remove, "司机代垫费", nullptr},
    {kWoShippingTable, Op::Remove, "司机吊费", nullptr},
    {kWoShippingTable, Op::Remove, "油卡", nullptr},
    {kWoShippingTable, Op::Remove, "装车费", nullptr},
    {kWoShippingTable, Op::Remove, "卸货费", nullptr},
    {kWoShippingTable, Op::Remove, "装卸费", nullptr},
    {kWoShippingTable, Op::Remove, "叉车费", nullptr},
    {kWoShippingTable, Op::Remove, "货到打卡", nullptr},
    {kWoShippingTable, Op::Remove, "其他费", nullptr, kVerifyItem | kCloseItem},
    {kWoShippingTable, Op::Remove, "进仓费", nullptr},
    {kWoShippingTable, Op::Remove, "进门费", nullptr},
    {kWoShippingTable, Op::Remove, "过路费", nullptr},
    {kWoShippingTable, Op::Remove, "代收运费", nullptr},
    {kWoShippingTable, Op::Fee, "代收货款", "collection_fee"},
    {kWoShippingTable, Op::Whole, nullptr, "rz_shipping_order_close"},
    // every other table
    {Not(kWoShippingTable), Op::Remove, "其他支出", nullptr},
    {kWoTransferTable, Op::Fee, "平台预付定金", "deposit"},
    {kWoTransferTable, Op::Fee, "费用1", "fee_1"},
    {kWoTransferTable, Op::Fee, "费用2", "fee_2"},
    {kWoTransferTable, Op::Fee, "费用3", "fee_3"},
    {kWoTransferTable, Op::Fee, "费用4", "fee_4"},
    {Not(kWoShippingTable | kWoTransferTable), Op::Remove, "平台预付定金", nullptr},
    {Not(kWoShippingTable), Op::Remove, "税额", nullptr},
    {Not(kWoShippingTable), Op::Remove, "信息费", nullptr},
    {Not(kWoShippingTable), Op::Remove, "回扣", nullptr},
    // fleet dispatch orders
    {kWoDispatchTable, Op::Remove, "保费", nullptr},
    {kWoDispatchTable, Op::Remove, "其他费", nullptr},
    {kWoDispatchTable, Op::Remove, "打卡", nullptr, kVerifyItem},
    {kWoDispatchTable, Op::Remove, "欠付", nullptr, kVerifyItem},
    {kWoDispatchTable, Op::Remove, "货到打卡", nullptr, kVerifyItem},
    {kWoDispatchTable, Op::Remove, "装车费", nullptr},
    {kWoDispatchTable, Op::Remove, "卸货费", nullptr, kVerifyItem | kReopenItem},
    {kWoDispatchTable, Op::Remove, "叉车费", nullptr},
    {kWoDispatchTable, Op::Remove, "进仓费", nullptr, kVerifyItem | kReopenItem},
    {kWoDispatchTable, Op::Remove, "进门费", nullptr},
    {kWoDispatchTable, Op::Remove, "过路费", nullptr},
    {kWoDispatchTable, Op::Remove, "代收运费", nullptr},
    {kWoDispatchTable, Op::Fee, "油卡", "oil_card"},
    {kWoDispatchTable, Op::Fee, "代收货款", "collection_fee"},
    {kWoDispatchTable, Op::Fee, "货物定金", "cargo_deposit"},
    {kWoDispatchTable, Op::Fee, "司机运费", "r_freight"},
    {kWoDispatchTable, Op::Fee, "司机代垫费", "r_advanced_fee"},
    {kWoDispatchTable, Op::Fee, "司机吊费", "r_lift_fee"},
    {kWoDispatchTable, Op::Whole, nullptr, "dispatch_close"},
    // transport orders (the arrived list; the write-off list has menus of its own)
    {kWoTransportTable, Op::Remove, "整单结清", nullptr, kEveryItem, kCentreSide},
    {kWoTransportTable, Op::Fee, "进仓费", "warehouse_in_fee"},
    {kWoTransportTable, Op::Remove, "代收运费", nullptr},
    {kWoTransportTable, Op::Remove, "代收货款", nullptr},
    {kWoTransportTable, Op::Remove, "司机运费", nullptr},
    {kWoTransportTable, Op::Remove, "司机代垫费", nullptr},
    {kWoTransportTable, Op::Remove, "司机吊费", nullptr},
    {kWoTransportTable, Op::Remove, "欠付", nullptr},
    {kWoTransportTable, Op::Remove, "打卡", nullptr},
    {kWoTransportTable, Op::Remove, "进门费", nullptr},
    {kWoTransportTable, Op::Remove, "过路费", nullptr},
    {kWoTransportTable, Op::Remove, "装卸费", nullptr},
    {kWoTransportTable, Op::Whole, nullptr, "rz_transport_order_close"},
    // transfer orders
    {kWoTransferTable, Op::Remove, "其他费", nullptr},
    {kWoTransferTable, Op::Remove, "司机运费", nullptr},
    {kWoTransferTable, Op::Remove, "司机代垫费", nullptr},
    {kWoTransferTable, Op::Remove, "司机吊费", nullptr},
    {kWoTransferTable, Op::Remove, "保费", nullptr},
    {kWoTransferTable, Op::Remove, "装车费", nullptr},
    {kWoTransferTable, Op::Remove, "卸货费", nullptr},
    {kWoTransferTable, Op::Remove, "装卸费", nullptr},
    {kWoTransferTable, Op::Remove, "叉车费", nullptr},
    {kWoTransferTable, Op::Remove, "货到打卡", nullptr},
    {kWoTransferTable, Op::Remove, "进仓费", nullptr},
    {kWoTransferTable, Op::Remove, "进门费", nullptr},
    {kWoTransferTable, Op::Remove, "过路费", nullptr},
    {kWoTransferTable, Op::Whole, nullptr, "rz_transfer_order_close"},
    // drayage orders and their goods
    {kWoDrayageTables, Op::Remove, "增款", nullptr},
    {kWoDrayageTables, Op::Remove, "减款", nullptr},
    {kWoDrayageGoodsTable, Op::Remove, "现付", nullptr},
    {kWoDrayageGoodsTable, Op::Remove, "到付", nullptr},
    {kWoDrayageGoodsTable, Op::Remove, "货到打卡", nullptr},
    {kWoDrayageGoodsTable, Op::Remove, "月结", nullptr},
    {kWoDrayageGoodsTable, Op::Remove, "回付", nullptr},
    {kWoDrayageGoodsTable, Op::Remove, "油卡", nullptr},
    {kWoDrayageGoodsTable, Op::Fee, "运费", "d_freight"},
    {kWoDrayageOrderTable, Op::Remove, "运费", nullptr},
    {kWoDrayageTables, Op::Remove, "司机运费", nullptr},
    {kWoDrayageTables, Op::Remove, "司机代垫费", nullptr},
    {kWoDrayageTables, Op::Remove, "司机吊费", nullptr},
    {kWoDrayageTables, Op::Remove, "保费", nullptr},
    {kWoDrayageTables, Op::Remove, "打卡", nullptr},
    {kWoDrayageTables, Op::Remove, "欠付", nullptr},
    {kWoDrayageTables, Op::Remove, "装卸费", nullptr},
    {kWoDrayageTables, Op::Remove, "货到打卡", nullptr},
    {kWoDrayageTables, Op::Remove, "进门费", nullptr},
    {kWoDrayageTables, Op::Remove, "过路费", nullptr},
    {kWoDrayageTables, Op::Fee, "进仓费", "d_warehouse_in_fee"},
    {kWoDrayageTables, Op::Fee, "其他费", "d_other_fee"},
    {kWoDrayageTables, Op::Fee, "叉车费", "d_forklift_fee"},
    {kWoDrayageTables, Op::Fee, "装车费", "d_loading_fee"},
    {kWoDrayageTables, Op::Fee, "卸货费", "d_unloading_fee"},
    {kWoDrayageTables, Op::Whole, nullptr, "rz_drayage_order_close"},
    // the remaining tables
    {kDispatchOrOthers & ~kWoDispatchTable, Op::Remove, "其他费", nullptr},
    {kDispatchOrOthers & ~kWoDispatchTable, Op::Remove, "司机运费", nullptr},
    {kDispatchOrOthers & ~kWoDispatchTable, Op::Remove, "司机代垫费", nullptr},
    {kDispatchOrOthers & ~kWoDispatchTable, Op::Remove, "司机吊费", nullptr},
    {kDispatchOrOthers & ~kWoDispatchTable, Op::Remove, "保费", nullptr},
    {kDispatchOrOthers & ~kWoDispatchTable, Op::Fee, "装车费", "loading_fee"},
    {kDispatchOrOthers & ~kWoDispatchTable, Op::Fee, "叉车费", "forklift_fee"},
    {kWoDistributionTable, Op::Whole, nullptr, "rz_distribution_close"},
};

// The batch menu's removals by table, after the general ones.
struct BatchRemoval {
    // Matched like the steps of the row menu, but without stopping at the first hit: every entry
    // that contains the table's bit is applied.
    unsigned tables;
    // Command ids of batch items. An id may occur in several entries for one table, or be absent
    // from the loaded menu, since removing an item that is not there changes nothing.
    std::vector<UINT> ids;
};

// The tables without removals of their own in the batch menu, waybills among them.
constexpr unsigned kOtherBatchTables =
    Not(kWoDrayageTables | kWoDispatchTable | kWoTransportTable | kWoTransferTable | kWoDistributionTable);

// The removals add up. A transport page matches four entries: its rebate, the premium and the
// platform deposit that it shares with other tables, and its own long list. A waybill page matches
// the entry for non-transport tables and the last one, but is masked out of the damage entry and
// so keeps that item. The order of the entries does not matter.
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

// The transfer orders' custom fees, named after the columns of the transfer layout.
struct CustomFee {
    // The key under which FindFeeKindItems gives the ids of the fee's row and batch items.
    const char* kind;
    // The column looked up in the transfer layout. The steps for transfer orders use the same
    // field to judge the amount.
    const char* field;
};
// The pairs occur again in kRowSteps. A change here has to be made there too, or an item would
// carry one column's name and follow another column's amount.
constexpr CustomFee kCustomFees[] = {
    {"费用1", "fee_1"}, {"费用2", "fee_2"}, {"费用3", "fee_3"}, {"费用4", "fee_4"}};

void RemoveIds(CMenu* popup, const std::vector<UINT>& ids)
{
    // Removal goes by command id and not by position, so the ids can come in any order while the
    // menu shrinks.
    for (const UINT id : ids)
        popup->RemoveMenu(id, MF_BYCOMMAND);
}

} // namespace

// Chooses by table which registered menu MakeVerifyMenu loads. The choice is only the rough one;
// TrimVerifyMenu then fits the menu to the row.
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
        // Orders, order expenses and transport expenses each have a single total to settle, so one
        // menu with the fee 费用 is enough for them.
        return kOrderRowMenu;
    case kWoDistributionTable:
        // The embedding decides here, not m_dcMode. The mode is looked at later, when the steps
        // pick the side.
        return dc_embedded ? kCentreRowMenu : kDistributionRowMenu;
    default:
        // Waybills, transport orders and drayage tables end up here, as does a table without a
        // case above.
        return kRowMenu;
    }
}

// Fewer tables have a case here than in RowMenuResource. The dispatch and order pages fall to the
// general batch menu and rely on kBatchRemovals to lose the items of other tables.
UINT CRZFinanceVerificationSubDlg::BatchMenuResource() const
{
    switch (WriteOffTableBit(m_tableName)) {
    case kWoTransferTable:
        return kTransferBatchMenu;
    case kWoWmsTable:
        return kWmsBatchMenu;
    case kWoDistributionTable:
        // The full distribution menu is registered under a constant from Commands.h, while the
        // other batch menus use constants of the class.
        return dc_embedded ? kCentreBatchMenu : kCmdDistributionBatchMenu;
    default:
        return kBatchMenu;
    }
}

// Builds the caption from three parts. For a column shown as 吊装费 and the suffix 结清, the result is
// 吊装费结清, or 取消吊装费结清 with cancel set.
void CRZFinanceVerificationSubDlg::RenameFeeMenuItem(CMenu* popup, UINT id, const CControlItem* column,
                                                     const char* suffix, bool cancel)
{
    // A layout without the column is a normal case, so the menu makers pass the result of
    // FindColumn on without testing it.
    if (!popup || !column)
        return;
    CString caption = cancel ? "取消" : "";
    // The column name is free text, so it is escaped for use in a menu. TrackOwnerDrawn undoes
    // this before the page draws the caption itself.
    caption += EscapeMenuText(column->displayname);
    // ModifyMenu then receives the id twice: once to find the item and once as the id it keeps, so
    // the command still reaches its action. It also resets the item's state, which is why renaming
    // has to come before any greying.
    caption += suffix;
    (void)popup->ModifyMenu(id, MF_BYCOMMAND | MF_STRING, id, caption);
}

// Keeps the first separator of a run and takes out those directly behind it: item, separator,
// separator, item becomes item, separator, item. Removing the fees of a whole group leaves such
// runs behind.
void CRZFinanceVerificationSubDlg::RemoveDoubleSeparators(CMenu* popup)
{
    if (!popup)
        return;
    bool previousSeparator = false;
    // The count is read again on each pass because the menu shrinks inside the loop.
    for (UINT pos = 0; pos < popup->GetMenuItemCount();) {
        const bool separator = (popup->GetMenuState(pos, MF_BYPOSITION) & MF_SEPARATOR) != 0;
        if (separator && previousSeparator) {
            popup->RemoveMenu(pos, MF_BYPOSITION);
            // The next item has moved up to this position, so the position stays. Advancing it
            // here would skip that item.
            continue;
        }
        previousSeparator = separator;
        ++pos;
    }
}

// Offers at most one of the two commands: with the right, an open document can be closed and a
// closed one reopened. Without the right both are grey, but they stay visible.
void CRZFinanceVerificationSubDlg::ApplyWholeDocumentRule(CMenu* popup, bool closed, const char* right)
{
    // A null right counts as not granted, and HasPermission is then not called.
    const bool allowed = right && HasPermission(right);
    EnableMenuItem(popup, kCmdMenuWriteOffClosed,
                   MF_BYCOMMAND | (allowed && !closed ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(popup, kCmdMenuWriteOffUnclosed,
                   MF_BYCOMMAND | (allowed && closed ? MF_ENABLED : MF_GRAYED));
}

// Asks the lookup that OnWriteOffCommand will use, with the same table and mode, and takes out the
// fee items for which it finds no action. A user therefore does not meet a fee item that does
// nothing when chosen.
void CRZFinanceVerificationSubDlg::RemoveItemsWithoutAction(CMenu* popup) const
{
    for (UINT pos = 0; pos < popup->GetMenuItemCount();) {
        const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
        // Ids that are not write-off commands, such as the list's own 查看, are not judged here and
        // stay in the menu.
        const bool command = IsWriteOffMenuCommand(static_cast<int>(id));
        // Document commands are exempt because OnWriteOffCommand answers them before its lookup,
        // so a result of None would say nothing about them.
        if (command && !IsDocumentCommand(id) &&
            FindWriteOffCommand(id, m_tableName, m_dcMode != 0).action == WriteOffAction::None) {
            popup->RemoveMenu(pos, MF_BYPOSITION);
            // As with the separators, the position stays because the following item has moved into
            // it.
            continue;
        }
        ++pos;
    }
}

// Runs the steps that fit the table and the side over a freshly loaded menu. It removes or greys
// items according to the current row, so its result holds for that row alone and the menu is built
// anew for each opening.
void CRZFinanceVerificationSubDlg::TrimVerifyMenu(CMenu* popup, const CRZTable& record)
{
    const unsigned table = WriteOffTableBit(m_tableName);
    // The mode of the page chooses between the two amounts of a distribution. It is separate from
    // dc_embedded, which chose the menu resource.
    const bool centre = m_dcMode != 0;
    // Only the exact text "1" means closed. An empty value or another one counts as open.
    const bool closed = record.GetValue("is_closed") == "1";
    // Settled expenses of an order are not written off or closed here any more.
    const CString statement = record.GetValue("statement_state");
    // The statement state matters for order expenses alone. On another table the same values leave
    // the row writable.
    const bool settled = table == kWoTOrderExpenseTable && (statement == "done" || statement == "approved");
    if (settled) {
        // These items are greyed once, before the steps. The loop below then has to leave them
        // alone, since its rules could enable them again.
        for (const UINT id :
             {kCmdMenuRowWriteOffDocumentFees, kCmdMenuWriteOffClosed, kCmdMenuWriteOffUnclosed})
            EnableMenuItem(popup, id, MF_BYCOMMAND | MF_GRAYED);
    }
    // The order of the steps counts: a Remove deletes the items, and a later step on the same kind
    // meets what is left of them. General steps therefore stand beside the finer ones for single
    // tables further down.
    for (const Step& step : kRowSteps) {
        if ((step.tables & table) == 0)
            continue;
        // A distribution page in centre mode runs 分流费 on c_total_fee and skips the row with
        // o_total_fee. Outside that mode it is the other way round, and 到付支 and 货款支 are removed.
        if ((step.side == kCentreSide && !centre) || (step.side == kOtherSide && centre))
            continue;
        // Whole steps are dealt with before the item lookup because their kind is null.
        if (step.op == Op::Whole) {
            // For a settled expense the greying from above stands, whatever the document's state
            // and the user's rights are.
            if (!settled)
                ApplyWholeDocumentRule(popup, closed, step.field);
            continue;
        }
        // Turns the kind into its write-off, close and reopen ids, narrowed to the parts the step
        // names.
        const WriteOffItemIds ids = WriteOffRowItems(step.kind, step.items);
        // This id marks the fee step of the order menus. It is skipped for a settled expense so
        // that the per-fee rule cannot enable the write-off item again.
        if (settled && ids.verify == kCmdMenuRowWriteOffDocumentFees)
            continue;
        // Removal depends on the table and side alone. The other branch also hands over the row,
        // the fee's field and the document's closed state, so the same item can differ from row to
        // row.
        if (step.op == Op::Remove)
            RemoveMenuItems(popup, ids.verify, ids.close, ids.reopen);
        else
            SetupCloseMenu(m_tableName, popup, ids.verify, ids.close, ids.reopen, &record, step.field,
                           closed);
    }
}

// Loads, renames, trims and tidies the menu in that order. The caller owns the CMenu and may show
// its first popup only after true; after false the menu may be empty or without a popup.
bool CRZFinanceVerificationSubDlg::MakeVerifyMenu(CMenu& menu)
{
    // The amounts and flags of this row decide about the items, so without a row there is nothing
    // to show and no menu is loaded.
    const CRZTable* record = CurrentRow();
    if (!record)
        return false;
    RegisterWriteOffMenus();
    if (!menu.LoadMenu(RowMenuResource()))
        return false;
    // The loaded menu is a bar and its first popup holds the items. The popup belongs to the bar,
    // so it is valid only while the caller's menu object lives.
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return false;
    // Other tables have no layout here and skip the renaming. It comes before the trimming because
    // changing a caption would undo the greying done there.
    if (const UITableDef* layout = TransferLayout()) {
        for (const CustomFee& fee : kCustomFees) {
            const CControlItem* column = layout->FindColumn(fee.field);
            const FeeKindItems items = FindFeeKindItems(fee.kind);
            // The three items of one fee get captions from the same column, so they stay
            // recognisable as belonging together: the name with 核销, with 结清, and with 取消 before
            // it.
            RenameFeeMenuItem(popup, items.verify, column, "核销", false);
            RenameFeeMenuItem(popup, items.close, column, "结清", false);
            RenameFeeMenuItem(popup, items.reopen, column, "结清", true);
        }
    }
    TrimVerifyMenu(popup, *record);
    // Runs after the steps and catches the fee items that they left in although the table has no
    // action for them.
    RemoveItemsWithoutAction(popup);
    // Has to come last, since the removals before it are what brings separators together.
    RemoveDoubleSeparators(popup);
    return true;
}

// Works like MakeVerifyMenu but reads no row: a batch is chosen by fee in the dialog, so the
// table, the mode and the embedding alone decide which items stay.
bool CRZFinanceVerificationSubDlg::MakeBatchVerifyMenu(CMenu& menu)
{
    RegisterWriteOffMenus();
    if (!menu.LoadMenu(BatchMenuResource()))
        return false;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return false;
    if (const UITableDef* layout = TransferLayout()) {
        // A fee has a single batch item, so one caption per fee is enough here, again before the
        // removals.
        for (const CustomFee& fee : kCustomFees)
            RenameFeeMenuItem(popup, FindFeeKindItems(fee.kind).batch, layout->FindColumn(fee.field), "核销",
                              false);
    }
    const unsigned table = WriteOffTableBit(m_tableName);
    // There is no early exit, because a table usually collects its removals from several entries,
    // the shared ones and its own.
    for (const BatchRemoval& removal : kBatchRemovals) {
        if ((removal.tables & table) != 0)
            RemoveIds(popup, removal.ids);
    }
    // The distribution's own page drops further items that the embedded list's short menu does not
    // contain, among them its increase and decrease commands.
    if (table == kWoDistributionTable && !dc_embedded) {
        RemoveIds(popup,
                  {kCmdMenuWriteOffDeliveryFee, kCmdMenuWriteOffDriverFreight, kCmdMenuWriteOffDriverAdvance,
                   kCmdMenuWriteOffDriverCraneFee, kCmdMenuWriteOffTax, kCmdMenuWriteOffDamagedFee,
                   kCmdMenuWriteOffDistributionIncrease, kCmdMenuWriteOffDistributionDecrease});
        // Outside centre mode the two outgoing kinds go as well, in line with the row menu, where
        // the steps remove 到付支 and 货款支 on that side.
        if (!m_dcMode)
            RemoveIds(popup,
                      {kCmdMenuWriteOffDistributionCollectOut, kCmdMenuWriteOffDistributionCollectionOut});
    }
    RemoveItemsWithoutAction(popup);
    // Last for the same reason as in the row menu: whole groups may have gone, leaving their
    // separators side by side.
    RemoveDoubleSeparators(popup);
    return true;
}

void CRZFinanceVerificationSubDlg::BuildVerifyMenu(CPoint point)
{
    // The menu is a local object and is destroyed on return. That is late enough, because
    // TrackOwnerDrawn comes back only after the popup has closed.
    CMenu menu;
    if (MakeVerifyMenu(menu))
        TrackOwnerDrawn(menu.GetSubMenu(0), point);
}

void CRZFinanceVerificationSubDlg::BuildBatchVerifyMenu()
{
    // The button gives the menu its place. If the page has no such button, or its window does not
    // exist, no menu is built.
    const CControlItem* button = FindItemById(kCmdBatchWriteOff);
    if (!button || !button->window)
        return;
    CRect rect;
    // GetWindowRect gives screen coordinates, which is what TrackPopupMenu expects, so no
    // conversion is needed.
    button->window->GetWindowRect(&rect);
    CMenu menu;
    // The popup's upper left corner is put on the button's lower left corner, which makes it open
    // directly below the button.
    if (MakeBatchVerifyMenu(menu))
        TrackOwnerDrawn(menu.GetSubMenu(0), CPoint(rect.left, rect.bottom));
}

// Turns a finished popup into an owner-drawn one and shows it. It must run after renaming,
// trimming and tidying, since the items carry pointers to captions held here. These are gone on
// return, so the popup must not be shown again afterwards.
void CRZFinanceVerificationSubDlg::TrackOwnerDrawn(CMenu* popup, CPoint point)
{
    if (!popup)
        return;
    // The page draws every item from the caption it is handed, which lives through the tracking.
    const UINT count = popup->GetMenuItemCount();
    std::vector<CString> captions;
    // The item count is the upper limit of captions, so the vector does not grow in the loop.
    // Growing would move the strings whose addresses earlier items already hold.
    captions.reserve(count);
    for (UINT pos = 0; pos < count; ++pos) {
        const UINT state = popup->GetMenuState(pos, MF_BYPOSITION);
        // Separators have no caption to keep and remain as the system draws them, so the vector
        // can end up shorter than the menu.
        if ((state & MF_SEPARATOR) != 0)
            continue;
        CString text;
        (void)popup->GetMenuString(pos, text, MF_BYPOSITION);
        // The plain text is stored first and the item then gets the stored copy's address. The
        // local text would be gone after this pass. Unescaping is needed because the page draws
        // the caption and the menu no longer interprets it.
        captions.push_back(UnescapeMenuText(text));
        // The id and the grey or disabled state are read before the change and handed back with
        // it, because ModifyMenu replaces both. Without them an item greyed by the trimming would
        // become selectable.
        const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
        (void)popup->ModifyMenu(pos, MF_BYPOSITION | MF_OWNERDRAW | (state & (MF_GRAYED | MF_DISABLED)), id,
                                captions.back().GetString());
    }
    (void)popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}
