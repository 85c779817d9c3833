/*
 * Turns constant arrays of short column rows into registry tables. Each of the four member
 * functions registers a local table and passes the result, with an array, to BuildShortTable,
 * which adds the rows in array order and attaches code lookups where a row names one. The full
 * waybill and its head both register under the name S and read the same array, so they describe
 * one table at two lengths, and an edit to the first rows changes both.
 */
#include "Tavo/schema/registry/TableContainer.h"

#include "Tavo/schema/registry/TableData.h"

// Compact variants of the waybill, fee and finance tables with short table and column names.
// The load does not run them; they build exactly as the full waybill tables would if called.

namespace
{

// One row of a short table, filled by position. Width comes before length, in the order AddColumn
// takes them: s_no with 80, 32 is 80 wide and 32 long. The defaults let a row stop after its
// width, but a row with a lookup has to spell out the length, as s_bt does with 1, 0, "bt". The
// pointers do not own their text, so rows should hold string literals or other text that outlives
// them.
struct ShortColumn {
    const char* name;
    const char* caption;
    const char* dbType;
    int width;
    int length = 0;
    const char* ctType = nullptr; // lookup into "CT" of this short constant type
};

// clang-format off
const ShortColumn kShortShippingOrderColumns[] = {
    {"id", "id", "id", 0},
    {"c_id", "–", "id", 0},
    {"d_id", "–", "id", 0},
    {"s_no", "托运单号", "string", 80, 32},
    {"s_accd", "受理日期", "date", 100},
    {"s_accd", "受理日期", "datetime", 0},  // refused by the name index
    {"s_cno", "客户单号", "string", 128},
    {"s_ano", "合同编号", "string", 32},
    {"s_pno", "订单单号", "string", 255},
    {"s_pn", "项目名称", "string", 32},
    {"s_pc", "项目代码", "string", 32},
    {"s_nor_p", "发货省", "string", 32},
    {"s_nor_c", "发货市", "string", 32},
    {"s_nor_d", "发货区县", "string", 32},
    {"s_nee_p", "收货省", "string", 32},
    {"s_nee_c", "收货市", "string", 32},
    {"s_nee_d", "收货区县", "string", 32},
    {"s_os", "发站", "string", 64},
    {"s_ds", "到站", "string", 64},
    {"s_vs", "经由", "string", 32},
    {"s_csr", "客户名称", "string", 64},
    {"s_nor", "发货单位", "string", 64},
    {"s_nor_ctc", "发货联系人", "string", 128},
    {"s_nor_mp", "发货电话", "string", 64},
    {"s_nor_addr", "发货地址", "string", 128},
    {"s_nee", "收货单位", "string", 64},
    {"s_nee_ctc", "收货联系人", "string", 128},
    {"s_nee_mp", "收货电话", "string", 64},
    {"s_nee_addr", "收货地址", "string", 128},
    {"s_bt", "业务类型", "tinyint", 1, 0, "bt"},
    {"s_dt", "送货方式", "tinyint", 1, 0, "dt"},
    {"s_rn", "回单份数", "tinyint", 1},
    {"s_rt", "回单类型", "tinyint", 1, 0, "rt"},
    {"s_npk", "需要提货", "tinyint", 1},
    {"s_ninv", "需要发票", "tinyint", 1},
    {"s_sman", "业务员", "string", 32},
    {"s_rem", "备注", "string", 128},
    {"s_op", "制单人", "string", 16},
    {"s_opr", "制单人", "string", 16},
    {"s_ym", "年标记", "string", 8},
    {"s_p1", "扩展参数64", "string", 64},
    {"s_p2", "扩展参数128", "string", 128},
    {"s_vf", "审核", "tinyint", 1},
    {"s_vfr", "审核人", "string", 16},
    {"s_vfd", "审核日期", "datetime", 0},
    {"s_hov", "已交账", "tinyint", 1},
    {"s_rbp", "回扣已付", "tinyint", 1},
    {"s_ifp", "信息费已付", "tinyint", 1},
    {"s_self_ins", "客户自保", "tinyint", 1},
    {"cls", "结清", "tinyint", 1},
    {"s_urg", "加急", "tinyint", 1},
    {"s_st", "结算方式", "tinyint", 1, 0, "st"},
    {"s_ppt", "现付方式", "tinyint", 1, 0, "pt"},
    {"s_imp", "是否导入", "tinyint", 1},
    {"s_impt", "导入日期", "datetime", 0},
    {"s_reqt", "预到时间", "date", 0},
    {"s_pk_bt", "提货车次", "string", 16},
    {"s_carr", "合同承运商", "string", 64},
    {"s_spr", "特殊要求", "string", 128},
    {"s_gdn", "货物名称", "string", 128},
    {"s_gdnat", "货物性质", "string", 128},
    {"s_pkg", "包装", "string", 64},
    {"s_m", "型号", "string", 160},
    {"s_sn", "产品序号", "string", 160},
    {"s_wu", "重量单位", "string", 8, 0, "weight"},
    {"s_vu", "体积单位", "string", 8, 0, "volume"},
    {"s_act_p", "实际件数", "decimal", 0},
    {"s_act_w", "实际重量", "decimal", 0},
    {"s_act_v", "实际体积", "decimal", 0},
    {"s_nor_sgn", "发货人签名", "string", 16},
    {"s_carr_sgn", "承运商签名", "string", 16},
    {"s_ud_rem", "修改备注", "string", 128},
    {"s_nt_cnt", "看板", "tinyint", 1},
    {"s_rcc", "已对账", "tinyint", 1},
    {"ucnt", "更新", "int", 0},
    {"s_err_msg", "错误信息", "string", 128},
    {"iseq", "序号", "int", 0},
    {"ct", "创建时间", "timestamp", 0},
    {"inv", "作废", "bool", 0},
    {"invt", "作废时间", "datetime", 0},
    {"del", "删除", "bool", 0},
    {"delt", "删除时间", "datetime", 0},
};

// s_id stands next to the table's own id, as it does in the finance columns. The amounts are of
// type money, but the unit price s_pr and the tax rate s_tr are strings, so arithmetic on them
// needs a conversion first, while the tax amount s_tamt is money.
const ShortColumn kShortShippingOrderFeeColumns[] = {
    {"id", "id", "id", 0},
    {"s_id", "–", "id", 0},
    {"s_tol", "费用合计", "money", 0},
    {"s_frt", "运费", "money", 0},
    {"s_ppy", "现付", "money", 0},
    {"s_rpy", "回付", "money", 0},
    {"s_mpy", "月结", "money", 0},
    {"s_cpy", "到付", "money", 0},
    {"s_opy", "欠付", "money", 0},
    {"s_cdpy", "打卡", "money", 0},
    {"s_ocpy", "油卡", "money", 0},
    {"s_pkf", "提货费", "money", 0},
    {"s_dyf", "送货费", "money", 0},
    {"s_pkgf", "包装费", "money", 0},
    {"s_insf", "保费", "money", 0},
    {"s_rbf", "回扣", "money", 0},
    {"s_if", "信息费", "money", 0},
    {"s_collf", "代收货款", "money", 0},
    {"s_wif", "进仓费", "money", 0},
    {"s_stof", "仓储费", "money", 0},
    {"s_usf", "上楼费", "money", 0},
    {"s_edf", "进门费", "money", 0},
    {"s_adf", "代垫费", "money", 0},
    {"s_ldf", "装卸费", "money", 0},
    {"s_gcos", "物品价值", "money", 0},
    {"s_flf", "叉车费", "money", 0},
    {"s_cusf", "报关费", "money", 0},
    {"s_plf", "托盘费", "money", 0},
    {"s_rdf", "过路费", "money", 0},
    {"s_incf", "增款", "money", 0},
    {"s_decf", "减款", "money", 0},
    {"s_damf", "货损赔款", "money", 0},
    {"s_othf", "其他费用", "money", 0},
    {"s_pr", "单价", "string", 32},
    {"s_prt", "计费方式", "tinyint", 0, 0, "pt"},
    {"s_tr", "税率", "string", 4},
    {"s_tamt", "税额", "money", 0},
};

// The first three settlement columns hold date, person and remark; the flag that goes with them,
// cls, is a tinyint in the waybill array. The rebate has its whole set here: the bool s_rbf_cls
// with its own person, date and remark, beside the verified amount s_vrbf.
const ShortColumn kShortShippingOrderFinanceColumns[] = {
    {"id", "id", "id", 0},
    {"s_id", "–", "id", 0},
    {"s_clsd", "结清日期", "date", 0},
    {"s_clsr", "结清人", "string", 16},
    {"s_cls_rem", "结清备注", "string", 255},
    {"s_vrbf", "回扣已核", "money", 0},
    {"s_rbf_cls", "回扣结清", "bool", 0},
    {"s_rbf_clsr", "回扣结清人", "string", 32},
    {"s_rbf_clsd", "回扣结清日期", "date", 0},
    {"s_rbf_cls_rem", "回扣结清备注", "string", 128},
};
// clang-format on

void BuildShortTable(CControlItem* table, std::span<const ShortColumn> columns)
{
    // The table is used without a test, so the caller must pass a registered one; an empty span
    // adds nothing. Rows go in from first to last, which decides what happens to a repeated name:
    // of the two s_accd rows the date of width 100 gets in, and the later datetime row does not
    // replace it.
    for (const ShortColumn& def : columns) {
        CControlItem* column = table->AddColumn(def.name, def.caption, def.dbType, def.width, def.length);
        // The null test comes first so that a row which yields no column is passed over and the
        // loop goes on. A row without a code type, such as s_rn, ends here with a plain column,
        // while s_bt gets a lookup for "bt".
        if (column != nullptr && def.ctType != nullptr)
            SetCTLookup(column, def.ctType, 0x2);
    }
}

} // namespace

void CTableContainer::DefineShortShippingOrder()
{
    // The registration is an argument of the call, so the table exists before the first column is
    // added. The whole array converts to a span that carries its size, so a new row needs no count
    // changed here.
    BuildShortTable(RegisterLocalTable({"S", "", "托运单", "table", "table"}), kShortShippingOrderColumns);
}

void CTableContainer::DefineShortShippingOrderFee()
{
    // Registered under its own name, SF, so the fees form a separate table from S and are not
    // extra columns of it.
    BuildShortTable(RegisterLocalTable({"SF", "", "托运单费用表", "table", "table"}),
                    kShortShippingOrderFeeColumns);
}

void CTableContainer::DefineShortShippingOrderFinance()
{
    // SFF differs from the fee table's SF by one letter; a mistyped name would point at the other
    // table.
    BuildShortTable(RegisterLocalTable({"SFF", "", "托运单财务表", "table", "table"}),
                    kShortShippingOrderFinanceColumns);
}

// The count of 5 covers id, c_id, d_id, s_no and the date row of s_accd, and stops just before the
// second s_accd row. The cut goes by position: a row inserted after id would push s_accd out of
// the head without any compile error. std::span does not check the count, so the array must keep
// at least five rows.
void CTableContainer::DefineShortShippingOrderHead()
{
    // The same first five columns as the full short waybill.
    BuildShortTable(RegisterLocalTable({"S", "", "托运单", "table", "table"}),
                    std::span(kShortShippingOrderColumns, 5));
}
