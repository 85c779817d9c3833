// The row and batch write-off menus: loaded from their resources by table, trimmed per table,
// per fee (by the row's amounts and closed flags) and per right, then drawn by the page.

#include "Tavo/framework/writeoff/RZFinanceVerificationSubDlg.h"

#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/framework/items/MenuText.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/writeoff/WriteOffFeeKinds.h"
#include "Tavo/schema/registry/ControlItem.h"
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
    return m.Group("现付", 32814, 32796, 32990)
        .Group("回付", 32815, 32798, 32989)
        .Group("到付", 32816, 32800, 32988)
        .Group("月结", 32817, 32802, 32987)
        .Group("油卡", 32820, 32804, 32986);
}

void RegisterRowMenus()
{
    using V = CRZFinanceVerificationSubDlg;
    MenuMaker general;
    general.Item(32775, "查看").Item(33160, "查看核销记录").Separator();
    FirstFees(general)
        .Item(32852, "货到打卡")
        .Item(32806, "货到打卡结清")
        .Item(32861, "取消货到打卡结清")
        .Group("欠付", 32824, 32807, 32862)
        .Group("打卡", 32818, 32809, 32863)
        .Separator()
        .Group("运费", 33148, 33149, 33150)
        .Group("提货费", 32874, 33126, 32875)
        .Group("送货费", 32876, 33125, 32877)
        .Group("装车费", 32822, 32894, 32869)
        .Group("卸货费", 32827, 32991, 32992)
        .Group("装卸费", 32993, 32994, 32995)
        .Group("叉车费", 32823, 32895, 32871)
        .Group("压车费", 33142, 33143, 33144)
        .Group("进仓费", 32845, 32896, 32872)
        .Group("进门费", 32846, 32897, 32873)
        .Group("过路费", 32889, 32898, 32890)
        .Group("停车费", 33152, 33153, 33154)
        .Group("报关费", 33155, 33156, 33157)
        .Group("落地费", 33122, 33123, 33124)
        .Group("保费", 33031, 33032, 33033)
        .Group("其他费", 32938, 32939, 33090)
        .Separator()
        .Group("回扣", 32819, 32811, 32985)
        .Group("信息费", 32972, 32973, 32974)
        .Group("其他支出", 33130, 33131, 33132)
        .Group("平台预付定金", 33102, 33103, 33104)
        .Group("代收货款", 32842, 32813, 32981)
        .Group("代收运费", 32792, 32821, 32794)
        .Group("货损", 33116, 33117, 33118)
        .Group("增款", 32853, 32826, 32984)
        .Group("减款", 32854, 32831, 32868)
        .Group("税额", 33062, 33063, 33064)
        .Item(33076, "押金返还")
        .Item(33077, "取消押金返还")
        .Item(33078, "耗材押金返还")
        .Item(33079, "取消耗材押金返还")
        .Separator()
        .Item(32828, "整单结清")
        .Item(32829, "取消整单结清")
        .Register(V::kRowMenu);

    MenuMaker transfer;
    transfer.Item(32775, "查看").Item(33160, "查看核销记录").Separator();
    FirstFees(transfer)
        .Group("欠付", 32824, 32807, 32862)
        .Group("打卡", 32818, 32809, 32863)
        .Separator()
        .Group("费用1", 33218, 33219, 33220)
        .Group("费用2", 33221, 33222, 33223)
        .Group("费用3", 33224, 33225, 33226)
        .Group("费用4", 33227, 33228, 33229)
        .Separator()
        .Group("代收货款", 32842, 32813, 32981)
        .Group("代收运费", 32792, 32821, 32794)
        .Group("货损", 33116, 33117, 33118)
        .Separator()
        .Item(32828, "整单结清")
        .Item(32829, "取消整单结清")
        .Register(V::kTransferRowMenu);

    MenuMaker dispatch;
    FirstFees(dispatch)
        .Separator()
        .Group("司机运费", 33034, 33035, 33036)
        .Group("司机吊费", 33042, 33043, 33044)
        .Group("司机代垫费", 33045, 33046, 33047)
        .Group("回扣", 32819, 32811, 32865)
        .Group("信息费", 32972, 32973, 32974)
        .Group("代收货款", 32842, 32813, 32981)
        .Group("货物定金", 32978, 32979, 32980)
        .Register(V::kDispatchRowMenu);

    MenuMaker wms;
    wms.Group("现付", 32814, 32796, 32990)
        .Group("月结", 32817, 32802, 32987)
        .Group("送货费", 33059, 33060, 33061)
        .Separator()
        .Item(32828, "整单结清")
        .Item(32829, "取消整单结清")
        .Register(V::kWmsRowMenu);

    MenuMaker orders;
    orders.Item(33092, "费用核销").Separator().Item(32828, "整单结清").Item(32829, "取消整单结清");
    orders.Register(V::kOrderRowMenu);

    MenuMaker distribution;
    distribution.Group("分流费", 32899, 32900, 32997)
        .Separator()
        .Group("到付收", 32901, 32902, 32998)
        .Group("货款收", 32903, 32904, 32999)
        .Separator()
        .Group("到付支", 33134, 33135, 33136)
        .Group("货款支", 33137, 33138, 33139)
        .Separator()
        .Group("增款", 32905, 32906, 33000)
        .Group("减款", 32907, 32908, 33001)
        .Separator()
        .Item(32909, "代垫费核销")
        .Item(32910, "代垫费结清")
        .Group("货损", 32911, 32912, 33165)
        .Separator()
        .Item(32828, "整单结清")
        .Item(32829, "取消整单结清")
        .Register(V::kDistributionRowMenu);

    MenuMaker centre;
    centre.Group("到付运费", 32901, 32902, 32998).Group("代收货款", 32903, 32904, 32999);
    centre.Register(V::kCentreRowMenu);
}

void RegisterBatchMenus()
{
    using V = CRZFinanceVerificationSubDlg;
    MenuMaker general;
    general.Item(32773, "现付核销")
        .Item(32774, "到付核销")
        .Item(32891, "回付核销")
        .Item(32777, "月结核销")
        .Item(32779, "打卡核销")
        .Item(32781, "油卡核销")
        .Item(32783, "欠付核销")
        .Item(32790, "货到打卡")
        .Separator()
        .Item(33151, "运费核销")
        .Item(33119, "送货费核销")
        .Item(32942, "装货费核销")
        .Item(32996, "卸货费核销")
        .Item(32943, "叉车费核销")
        .Item(32944, "进仓费核销")
        .Item(33158, "停车费核销")
        .Item(33159, "报关费核销")
        .Item(33145, "压车费核销")
        .Item(33121, "落地费核销")
        .Item(33030, "保费核销")
        .Item(32941, "其他费核销")
        .Separator()
        .Item(32945, "增款核销")
        .Item(32946, "减款核销")
        .Item(32947, "货损核销")
        .Separator()
        .Item(33048, "司机运费核销")
        .Item(33049, "司机吊费核销")
        .Item(33050, "司机代垫费核销")
        .Item(32788, "回扣核销")
        .Item(32975, "信息费核销")
        .Item(33105, "平台预付定金核销")
        .Item(33133, "其他支出核销")
        .Item(32786, "代收货款核销")
        .Item(32948, "代收运费核销")
        .Item(32982, "代收款核销")
        .Item(32983, "货物定金核销")
        .Item(33065, "税额核销")
        .Register(V::kBatchMenu);

    MenuMaker transfer;
    transfer.Item(32773, "现付核销")
        .Item(32774, "到付核销")
        .Item(32891, "回付核销")
        .Item(32777, "月结核销")
        .Item(32779, "打卡核销")
        .Item(32781, "油卡核销")
        .Item(32783, "欠付核销")
        .Separator()
        .Item(33230, "费用1核销")
        .Item(33231, "费用2核销")
        .Item(33232, "费用3核销")
        .Item(33233, "费用4核销")
        .Separator()
        .Item(32786, "代收货款核销")
        .Item(32948, "代收运费核销")
        .Register(V::kTransferBatchMenu);

    MenuMaker wms;
    wms.Item(32773, "现付核销").Item(32777, "月结核销").Item(33058, "送货费").Register(V::kWmsBatchMenu);

    MenuMaker distribution;
    distribution.Item(33002, "分流费核销")
        .Separator()
        .Item(33005, "到付收核销")
        .Item(33008, "货款收核销")
        .Separator()
        .Item(33140, "到付支核销")
        .Item(33141, "货款支核销")
        .Separator()
        .Item(33011, "增款核销")
        .Item(33014, "减款核销")
        .Item(33166, "货损核销")
        .Register(kCmdDistributionBatchMenu);

    MenuMaker centre;
    centre.Item(33005, "到付运费核销").Item(33008, "代收货款核销").Register(V::kCentreBatchMenu);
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
    {kAll, Op::Remove, nullptr, {32874, 33126, 32875}},
    {kWoTransportTable, Op::Fee, "detention_fee", {33142, 33143, 33144}},
    {Not(kWoTransportTable), Op::Remove, nullptr, {32876, 33125, 32877}},
    {Not(kWoTransportTable), Op::Remove, nullptr, {33122, 33123, 33124}},
    {Not(kWoTransportTable), Op::Remove, nullptr, {33142, 33143, 33144}},
    {kAll, Op::Fee, "prepay", {32814, 32796, 32990}},
    {kAll, Op::Fee, "owed", {32824, 32807, 32862}},
    // distribution fees: the two sides
    {kWoDistributionTable, Op::Remove, nullptr, {32909, 32910, 0}},
    {kWoDistributionTable, Op::Fee, "c_total_fee", {32899, 32900, 32997}, kCentreSide},
    {kWoDistributionTable, Op::Fee, "o_total_fee", {32899, 32900, 32997}, kOtherSide},
    {kWoDistributionTable, Op::Fee, "c_collect", {32901, 32902, 32998}},
    {kWoDistributionTable, Op::Fee, "c_collection_fee", {32903, 32904, 32999}},
    {kWoDistributionTable, Op::Fee, "o_collect", {33134, 33135, 33136}, kCentreSide},
    {kWoDistributionTable, Op::Fee, "o_collection_fee", {33137, 33138, 33139}, kCentreSide},
    {kWoDistributionTable, Op::Remove, nullptr, {33134, 33135, 33136}, kOtherSide},
    {kWoDistributionTable, Op::Remove, nullptr, {33137, 33138, 33139}, kOtherSide},
    {kWoDistributionTable, Op::Fee, "r_increase_fee", {32905, 32906, 33000}},
    {kWoDistributionTable, Op::Fee, "r_decrease_fee", {32907, 32908, 33001}},
    // the damage the commands write off and close, on the page's side
    {kWoDistributionTable, Op::Fee, "o_damaged_fee", {32911, 32912, 33165}, kCentreSide},
    {kWoDistributionTable, Op::Fee, "c_damaged_fee", {32911, 32912, 33165}, kOtherSide},
    {kWoDrayageTables | kWoTransferTable, Op::Fee, "c_collect", {32792, 32821, 32794}},
    {kWoDrayageTables | kWoTransferTable, Op::Fee, "c_collection_fee", {32842, 32813, 32981}},
    {Not(kWoDistributionTable | kWoDrayageTables | kWoTransferTable), Op::Fee, "collection_fee", {32842, 32813, 32981}},
    {Not(kWoDistributionTable | kWoDrayageTables | kWoTransferTable), Op::Fee, "collect_freight", {32792, 32821, 32794}},
    // drayage goods
    {kWoDrayageGoodsTable, Op::Fee, "d_freight", {33148, 33149, 33150}},
    {kWoDrayageGoodsTable, Op::Fee, "d_loading_fee", {32822, 32894, 32869}},
    {kWoDrayageGoodsTable, Op::Fee, "d_unloading_fee", {32827, 32991, 32992}},
    {kWoDrayageGoodsTable, Op::Fee, "d_forklift_fee", {32823, 32895, 32871}},
    {kWoDrayageGoodsTable, Op::Fee, "d_warehouse_in_fee", {32845, 32896, 32872}},
    {kWoDrayageGoodsTable, Op::Fee, "d_park_fee", {33152, 33153, 33154}},
    {kWoDrayageGoodsTable, Op::Fee, "d_customs_fee", {33155, 33156, 33157}},
    {Not(kWoDrayageGoodsTable), Op::Remove, nullptr, {33148, 33149, 33150}},
    {Not(kWoDrayageGoodsTable), Op::Remove, nullptr, {33152, 33153, 33154}},
    {Not(kWoDrayageGoodsTable), Op::Remove, nullptr, {33155, 33156, 33157}},
    // orders and expenses
    {kWoWmsTable, Op::Fee, "r_total_fee", {33059, 33060, 33061}},
    {kWoTOrderTable, Op::Fee, "total_fee", {33092, 0, 0}},
    {kWoTOrderTable, Op::Whole, "t_order_close", {}},
    {kWoTOrderExpenseTable, Op::Fee, "r_total_fee", {33092, 0, 0}},
    {kWoTOrderExpenseTable, Op::Whole, "rz_t_order_expense_close", {}},
    {kWoTransportExpenseTable, Op::Fee, "amount", {33092, 0, 0}},
    {kWoTransportExpenseTable, Op::Whole, "transport_expense_close", {}},
    // every table
    {kWoDrayageTables, Op::Fee, "d_damaged_fee", {33116, 33117, 33118}},
    {Not(kWoDrayageTables), Op::Fee, "damaged_fee", {33116, 33117, 33118}},
    {kAll, Op::Fee, "collect", {32816, 32800, 32988}},
    {kAll, Op::Fee, "collect_card", {32852, 32806, 32861}},
    {kAll, Op::Fee, "monthly", {32817, 32802, 32987}},
    {kAll, Op::Fee, "receipt_pay", {32815, 32798, 32989}},
    {kAll, Op::Fee, "pickup_fee", {32874, 33126, 32875}},
    {kAll, Op::Fee, "delivery_fee", {32876, 33125, 32877}},
    {kAll, Op::Fee, "landing_fee", {33122, 33123, 33124}},
    {kAll, Op::Fee, "increase_fee", {32853, 32826, 32984}},
    {kAll, Op::Fee, "decrease_fee", {32854, 32831, 32868}},
    {kAll, Op::Fee, "enter_door_fee", {32846, 32897, 32873}},
    {kAll, Op::Fee, "rebate", {32819, 32811, 32985}},
    {kAll, Op::Fee, "card", {32818, 32809, 32863}},
    // the loading fees of the other tables (the drayage tables have their own)
    {Not(kWoDrayageTables), Op::Fee, "warehouse_in_fee", {32845, 32896, 32872}},
    {Not(kWoDrayageTables), Op::Fee, "other_fee", {32938, 32939, 33090}},
    {Not(kWoDrayageTables), Op::Fee, "forklift_fee", {32823, 32895, 32871}},
    {Not(kWoDrayageTables), Op::Fee, "loading_fee", {32822, 32894, 32869}},
    {Not(kWoDrayageTables), Op::Fee, "unloading_fee", {32827, 32991, 32992}},
    {Not(kWoDrayageTables), Op::Remove, nullptr, {33148, 33149, 33150}},
    {kAll, Op::Fee, "handling_fee", {32993, 32994, 32995}},
    {kAll, Op::Fee, "info_fee", {32972, 32973, 32974}},
    {kAll, Op::Fee, "road_fee", {32889, 32898, 32890}},
    {kAll, Op::Fee, "oil_card", {32820, 32804, 32986}},
    {Not(kWoShippingTable), Op::Fee, "premium_amount", {33031, 33032, 33033}},
    {kAll, Op::Fee, "tax_amount", {33062, 33063, 33064}},
    {kAll, Op::Fee, "deposit", {0, 33076, 33077}},
    {kAll, Op::Fee, "consumable_deposit", {0, 33078, 33079}},
    {kWoDrayageOrderTable, Op::Remove, nullptr, {32822, 32894, 32869}},
    {kWoDrayageOrderTable, Op::Remove, nullptr, {32827, 32991, 32992}},
    {kWoDrayageOrderTable, Op::Remove, nullptr, {32823, 32895, 32871}},
    {kWoDrayageOrderTable, Op::Remove, nullptr, {32938, 32939, 33090}},
    // waybills
    {kWoShippingTable, Op::Fee, "deposit", {33102, 33103, 33104}},
    {kWoShippingTable, Op::Fee, "other_cost", {33130, 33131, 33132}},
    {kWoShippingTable, Op::Fee, "insurance", {33031, 33032, 33033}},
    {kWoShippingTable, Op::Remove, nullptr, {33034, 33035, 33036}},
    {kWoShippingTable, Op::Remove, nullptr, {33045, 33046, 33047}},
    {kWoShippingTable, Op::Remove, nullptr, {33042, 33043, 33044}},
    {kWoShippingTable, Op::Remove, nullptr, {32820, 32804, 32986}},
    {kWoShippingTable, Op::Remove, nullptr, {32822, 32894, 32869}},
    {kWoShippingTable, Op::Remove, nullptr, {32827, 32991, 32992}},
    {kWoShippingTable, Op::Remove, nullptr, {32993, 32994, 32995}},
    {kWoShippingTable, Op::Remove, nullptr, {32823, 32895, 32871}},
    {kWoShippingTable, Op::Remove, nullptr, {32852, 32806, 32861}},
    {kWoShippingTable, Op::Remove, nullptr, {32938, 32939, 0}},
    {kWoShippingTable, Op::Remove, nullptr, {32845, 32896, 32872}},
    {kWoShippingTable, Op::Remove, nullptr, {32846, 32897, 32873}},
    {kWoShippingTable, Op::Remove, nullptr, {32889, 32898, 32890}},
    {kWoShippingTable, Op::Remove, nullptr, {32792, 32821, 32794}},
    {kWoShippingTable, Op::Fee, "collection_fee", {32842, 32813, 32981}},
    {kWoShippingTable, Op::Whole, "rz_shipping_order_close", {}},
    // every other table
    {Not(kWoShippingTable), Op::Remove, nullptr, {33130, 33131, 33132}},
    {kWoTransferTable, Op::Fee, "deposit", {33102, 33103, 33104}},
    {kWoTransferTable, Op::Fee, "fee_1", {33218, 33219, 33220}},
    {kWoTransferTable, Op::Fee, "fee_2", {33221, 33222, 33223}},
    {kWoTransferTable, Op::Fee, "fee_3", {33224, 33225, 33226}},
    {kWoTransferTable, Op::Fee, "fee_4", {33227, 33228, 33229}},
    {Not(kWoShippingTable | kWoTransferTable), Op::Remove, nullptr, {33102, 33103, 33104}},
    {Not(kWoShippingTable), Op::Remove, nullptr, {33062, 33063, 33064}},
    {Not(kWoShippingTable), Op::Remove, nullptr, {32972, 32973, 32974}},
    {Not(kWoShippingTable), Op::Remove, nullptr, {32819, 32811, 32985}},
    // fleet dispatch orders
    {kWoDispatchTable, Op::Remove, nullptr, {33031, 33032, 33033}},
    {kWoDispatchTable, Op::Remove, nullptr, {32938, 32939, 33090}},
    {kWoDispatchTable, Op::Remove, nullptr, {32818, 32824, 32852}},
    {kWoDispatchTable, Op::Remove, nullptr, {32822, 32894, 32869}},
    {kWoDispatchTable, Op::Remove, nullptr, {32827, 32992, 32823}},
    {kWoDispatchTable, Op::Remove, nullptr, {32895, 32871, 32845}},
    {kWoDispatchTable, Op::Remove, nullptr, {32872, 32846, 32897}},
    {kWoDispatchTable, Op::Remove, nullptr, {32873, 32889, 32898}},
    {kWoDispatchTable, Op::Remove, nullptr, {32890, 32792, 32821}},
    {kWoDispatchTable, Op::Remove, nullptr, {32794, 0, 0}},
    {kWoDispatchTable, Op::Fee, "oil_card", {32820, 32804, 32986}},
    {kWoDispatchTable, Op::Fee, "collection_fee", {32842, 32813, 32981}},
    {kWoDispatchTable, Op::Fee, "cargo_deposit", {32978, 32979, 32980}},
    {kWoDispatchTable, Op::Fee, "r_freight", {33034, 33035, 33036}},
    {kWoDispatchTable, Op::Fee, "r_advanced_fee", {33045, 33046, 33047}},
    {kWoDispatchTable, Op::Fee, "r_lift_fee", {33042, 33043, 33044}},
    {kWoDispatchTable, Op::Whole, "dispatch_close", {}},
    // transport orders (the arrived list; the write-off list has menus of its own)
    {kWoTransportTable, Op::Remove, nullptr, {32828, 32829, 0}, kCentreSide},
    {kWoTransportTable, Op::Fee, "warehouse_in_fee", {32845, 32896, 32872}},
    {kWoTransportTable, Op::Remove, nullptr, {32792, 32821, 32794}},
    {kWoTransportTable, Op::Remove, nullptr, {32842, 32813, 32981}},
    {kWoTransportTable, Op::Remove, nullptr, {33034, 33035, 33036}},
    {kWoTransportTable, Op::Remove, nullptr, {33045, 33046, 33047}},
    {kWoTransportTable, Op::Remove, nullptr, {33042, 33043, 33044}},
    {kWoTransportTable, Op::Remove, nullptr, {32824, 32807, 32862}},
    {kWoTransportTable, Op::Remove, nullptr, {32818, 32809, 32863}},
    {kWoTransportTable, Op::Remove, nullptr, {32846, 32897, 32873}},
    {kWoTransportTable, Op::Remove, nullptr, {32889, 32898, 32890}},
    {kWoTransportTable, Op::Remove, nullptr, {32993, 32994, 32995}},
    {kWoTransportTable, Op::Whole, "rz_transport_order_close", {}},
    // transfer orders
    {kWoTransferTable, Op::Remove, nullptr, {32938, 32939, 33090}},
    {kWoTransferTable, Op::Remove, nullptr, {33034, 33035, 33036}},
    {kWoTransferTable, Op::Remove, nullptr, {33045, 33046, 33047}},
    {kWoTransferTable, Op::Remove, nullptr, {33042, 33043, 33044}},
    {kWoTransferTable, Op::Remove, nullptr, {33031, 33032, 33033}},
    {kWoTransferTable, Op::Remove, nullptr, {32822, 32894, 32869}},
    {kWoTransferTable, Op::Remove, nullptr, {32827, 32991, 32992}},
    {kWoTransferTable, Op::Remove, nullptr, {32993, 32994, 32995}},
    {kWoTransferTable, Op::Remove, nullptr, {32823, 32895, 32871}},
    {kWoTransferTable, Op::Remove, nullptr, {32852, 32806, 32861}},
    {kWoTransferTable, Op::Remove, nullptr, {32845, 32896, 32872}},
    {kWoTransferTable, Op::Remove, nullptr, {32846, 32897, 32873}},
    {kWoTransferTable, Op::Remove, nullptr, {32889, 32898, 32890}},
    {kWoTransferTable, Op::Whole, "rz_transfer_order_close", {}},
    // drayage orders and their goods
    {kWoDrayageTables, Op::Remove, nullptr, {32853, 32826, 32984}},
    {kWoDrayageTables, Op::Remove, nullptr, {32854, 32831, 32868}},
    {kWoDrayageGoodsTable, Op::Remove, nullptr, {32814, 32796, 32990}},
    {kWoDrayageGoodsTable, Op::Remove, nullptr, {32816, 32800, 32988}},
    {kWoDrayageGoodsTable, Op::Remove, nullptr, {32852, 32806, 32861}},
    {kWoDrayageGoodsTable, Op::Remove, nullptr, {32817, 32802, 32987}},
    {kWoDrayageGoodsTable, Op::Remove, nullptr, {32815, 32798, 32989}},
    {kWoDrayageGoodsTable, Op::Remove, nullptr, {32820, 32804, 32986}},
    {kWoDrayageGoodsTable, Op::Fee, "d_freight", {33148, 33149, 33150}},
    {kWoDrayageOrderTable, Op::Remove, nullptr, {33148, 33149, 33150}},
    {kWoDrayageTables, Op::Remove, nullptr, {33034, 33035, 33036}},
    {kWoDrayageTables, Op::Remove, nullptr, {33045, 33046, 33047}},
    {kWoDrayageTables, Op::Remove, nullptr, {33042, 33043, 33044}},
    {kWoDrayageTables, Op::Remove, nullptr, {33031, 33032, 33033}},
    {kWoDrayageTables, Op::Remove, nullptr, {32818, 32809, 32863}},
    {kWoDrayageTables, Op::Remove, nullptr, {32824, 32807, 32862}},
    {kWoDrayageTables, Op::Remove, nullptr, {32993, 32994, 32995}},
    {kWoDrayageTables, Op::Remove, nullptr, {32852, 32806, 32861}},
    {kWoDrayageTables, Op::Remove, nullptr, {32846, 32897, 32873}},
    {kWoDrayageTables, Op::Remove, nullptr, {32889, 32898, 32890}},
    {kWoDrayageTables, Op::Fee, "d_warehouse_in_fee", {32845, 32896, 32872}},
    {kWoDrayageTables, Op::Fee, "d_other_fee", {32938, 32939, 33090}},
    {kWoDrayageTables, Op::Fee, "d_forklift_fee", {32823, 32895, 32871}},
    {kWoDrayageTables, Op::Fee, "d_loading_fee", {32822, 32894, 32869}},
    {kWoDrayageTables, Op::Fee, "d_unloading_fee", {32827, 32991, 32992}},
    {kWoDrayageTables, Op::Whole, "rz_drayage_order_close", {}},
    // the remaining tables
    {kDispatchOrOthers & ~kWoDispatchTable, Op::Remove, nullptr, {32938, 32939, 33090}},
    {kDispatchOrOthers & ~kWoDispatchTable, Op::Remove, nullptr, {33034, 33035, 33036}},
    {kDispatchOrOthers & ~kWoDispatchTable, Op::Remove, nullptr, {33045, 33046, 33047}},
    {kDispatchOrOthers & ~kWoDispatchTable, Op::Remove, nullptr, {33042, 33043, 33044}},
    {kDispatchOrOthers & ~kWoDispatchTable, Op::Remove, nullptr, {33031, 33032, 33033}},
    {kDispatchOrOthers & ~kWoDispatchTable, Op::Fee, "loading_fee", {32822, 32894, 32869}},
    {kDispatchOrOthers & ~kWoDispatchTable, Op::Fee, "forklift_fee", {32823, 32895, 32871}},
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
    {kWoTransportTable, {32788}},
    {Not(kWoTransportTable), {32790, 33121, 33145}},
    {Not(kWoShippingTable), {33030}},
    {Not(kWoShippingTable | kWoTransferTable), {33105}},
    {kWoDrayageOrderTable, {33048, 33050, 33049, 33151, 32942, 32996, 32943, 33158, 33159, 33133,
                          32941, 32788, 32975, 32779, 32783, 32950, 33119, 32982, 32983, 33065}},
    {kWoDrayageGoodsTable, {32945, 32946, 33048, 33050, 33049, 32773, 32774, 32777, 32783, 32788, 32975,
                          32891, 32781, 32779, 33119, 33065, 32786, 32948, 33133, 32982, 32983}},
    {kWoDispatchTable, {32942, 32996, 32943, 32944, 32941, 32779, 32950, 32783, 33119, 33151, 32948, 33065,
                      33158, 33159, 32945, 32946, 32947}},
    {kWoTransportTable,
     {33151, 33048, 33050, 33049, 32944, 32783, 32779, 32975, 32982, 32983, 32950, 33065}},
    {kWoTransferTable,
     {33119, 33048, 33050, 33049, 32942, 32996, 32943, 32944, 32941, 32975, 32788, 32982, 32983, 32950, 33065}},
    {kOtherBatchTables & ~kWoShippingTable, {32947}},
    {kOtherBatchTables,
     {33151, 33158, 33159, 33119, 33048, 33050, 33049, 32942, 32996, 32943, 32944, 32941, 32948, 32982, 32983,
      32950}},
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
    EnableMenuItem(popup, 32828, MF_BYCOMMAND | (allowed && !closed ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(popup, 32829, MF_BYCOMMAND | (allowed && closed ? MF_ENABLED : MF_GRAYED));
}

void CRZFinanceVerificationSubDlg::RemoveItemsWithoutAction(CMenu* popup) const
{
    for (UINT pos = 0; pos < popup->GetMenuItemCount();) {
        const UINT id = popup->GetMenuItemID(static_cast<int>(pos));
        const bool command = id >= kCmdMenuFirstWriteOff && id <= kCmdMenuLastWriteOff && id != kCmdMenuView;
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
        if (settled && (step.ids[0] == 33092 || step.op == Op::Whole))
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
        } kCustomFees[] = {{"fee_1", {33218, 33219, 33220}},
                           {"fee_2", {33221, 33222, 33223}},
                           {"fee_3", {33224, 33225, 33226}},
                           {"fee_4", {33227, 33228, 33229}}};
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
        } kCustomFees[] = {{"fee_1", 33230}, {"fee_2", 33231}, {"fee_3", 33232}, {"fee_4", 33233}};
        for (const auto& fee : kCustomFees)
            RenameFeeMenuItem(popup, fee.id, layout->FindColumn(fee.fee), "核销", false);
    }
    const unsigned table = WriteOffTableBit(m_tableName);
    for (const BatchRemoval& removal : kBatchRemovals) {
        if ((removal.tables & table) != 0)
            RemoveIds(popup, removal.ids);
    }
    if (table == kWoDistributionTable && !dc_embedded) {
        RemoveIds(popup, {33119, 33048, 33050, 33049, 33065, 32947, 33011, 33014});
        if (!m_dcMode)
            RemoveIds(popup, {33140, 33141});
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
