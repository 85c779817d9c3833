#include "Tavo/schema/registry/FlagLabel.h"

#include "platform/base/CodePage.h"
#include "src/text/StrUtil.h"

#include <string_view>
#include <vector>

namespace
{

using Names = std::vector<std::string_view>;

// One row of the label table; with byCount the set label belongs to 1 only and `two` to 2.
struct FlagRow {
    Names fields;
    const char* set;
    const char* clear;
    bool byCount = false;
    const char* two = "";
};

const std::vector<FlagRow>& FlagRows()
{
    // clang-format off
    static const std::vector<FlagRow> kRows = {
        {{"is_deleted"}, "隐藏", "显示"},
        {{"need_pickup"}, "提", ""},
        {{"need_pick"}, "需要提货", ""},
        {{"is_picked"}, "已提货", ""},
        {{"is_printed"}, "已打印", ""},
        {{"is_init"}, "初始", ""},
        {{"is_add"}, "加件", ""},
        {{"is_checked"}, "已扫", ""},
        {{"is_p1"}, "补单", ""},
        {{"td_count", "is_truck_delivery"}, "送", ""},
        {{"is_reconciled", "is_s_reconciled"}, "已对", ""},
        {{"is_locked"}, "已锁", ""},
        {{"is_escort"}, "是", "否"},
        {{"is_back"}, "返程", ""},
        {{"is_manual"}, "手工", "合同"},
        {{"is_unpack"}, "拆包", ""},
        {{"is_d_warehouse_in_fee", "is_d_advanced_fee", "is_advanced_fee",
          "is_warehousing_in_fee"},
         "同步", ""},
        {{"is_unqualified"}, "不合格", "合格"},
        {{"need_insurance"}, "已投", ""},
        {{"prt_cnt", "dpt_cnt"}, "已打", ""},
        {{"is_closed"}, "结清", ""},
        {{"is_damaged"}, "破损", ""},
        {{"is_manage_fee"}, "管理费", "运营费"},
        {{"is_rebate_paid", "is_info_paid"}, "已付", "", true, "未付"},
        {{"has_back"}, "返空箱", ""},
        {{"is_put_away"}, "已上", ""},
        {{"is_off"}, "是", ""},
        {{"is_recved"}, "已收", ""},
        {{"is_receipt_signed"}, "已签", ""},
        {{"is_receipt_sent"}, "已发", ""},
        {{"is_receipt_recved"}, "已收", ""},
        {{"is_receipt_returned"}, "已返", ""},
        {{"is_balanced"}, "已对", ""},
        {{"is_invalid"}, "作废", ""},
        {{"is_active"}, "有效", "停止"},
        {{"is_verified", "is_receipt_verified"}, "已审", ""},
        {{"need_invoice"}, "是", ""},
        {{"is_expired"}, "过期", ""},
        {{"is_self_pick"}, "自提", ""},
        {{"is_self_insurance"}, "客户自保", ""},
        {{"is_stoped"}, "停用", "启用"},
        {{"is_rate_done"}, "已计算", ""},
        {{"is_express"}, "已回传", "", true, "错误"},
        {{"is_collect_closed", "is_prepay_closed", "is_owed_closed", "is_monthly_closed",
          "is_receipt_pay_closed", "is_oil_card_closed", "is_loading_fee_closed",
          "is_unloading_fee_closed", "is_forklift_fee_closed", "is_card_closed",
          "is_d_freight_closed", "is_d_loading_fee_closed", "is_d_unloading_fee_closed",
          "is_d_warehouse_in_fee_closed", "is_d_forklift_fee_closed", "is_d_other_fee_closed",
          "is_d_park_fee_closed", "is_d_customs_fee_closed", "is_rebate_closed",
          "is_r_collect_closed", "is_detention_fee_closed", "is_collection_fee_closed",
          "is_collect_freight_closed", "is_c_damaged_fee_closed", "is_o_damaged_fee_closed",
          "is_c_collect_closed", "is_o_collect_closed", "is_r_collection_fee_closed",
          "is_o_collection_fee_closed", "is_c_collection_fee_closed",
          "is_r_collect_freight_closed", "is_c_total_fee_closed", "is_o_total_fee_closed",
          "is_c_closed", "is_o_closed"},
         "结清", ""},
        {{"is_agent"}, "代签", ""},
        {{"is_hold"}, "冻结", ""},
        {{"is_used"}, "启用", "停用"},
        {{"is_off_shelf", "is_loaded", "is_inspected", "is_putaway", "is_location",
          "is_location_active", "is_safety_stock"},
         "是", ""},
        {{"is_chartered"}, "包车", ""},
        {{"is_opened"}, "开通", ""},
        {{"is_bonded"}, "保税", "完税"},
        {{"is_cleared"}, "出清", ""},
        {{"is_trailer"}, "挂车", ""},
        {{"is_done"}, "完成", ""},
        {{"is_disabled", "is_deactive"}, "停用", "启用"},
        {{"is_scan"}, "抄码", ""},
        {{"t"}, "客户", "", true, "货品"},
        {{"is_allc"}, "调拨", ""},
        {{"is_temp"}, "临调", ""},
        {{"is_direct"}, "直送", ""},
        {{"is_submit"}, "是", "否"},
        {{"is_transfer"}, "中转", "自运"},
        {{"is_auth"}, "已验", ""},
    };
    // clang-format on
    return kRows;
}

bool Contains(const Names& names, std::string_view text)
{
    for (std::string_view candidate : names) {
        if (candidate == text)
            return true;
    }
    return false;
}

// One row of the label reader: the labels, their value, and the fields that read them otherwise.
struct LabelRow {
    Names labels;
    const char* result;
    Names fields = {};
    const char* fieldResult = "";
};

const std::vector<LabelRow>& LabelRows()
{
    // clang-format off
    static const std::vector<LabelRow> kRows = {
        {{"隐藏"}, "0"},
        {{"显示", "已打", "已锁", "是", "需要提货", "初始", "加件", "提", "已投", "结清", "破损",
          "管理费"},
         "1"},
        {{"运营费"}, "0"},
        {{"已付"}, "1"},
        {{"未付"}, "0"},
        {{"已上", "上架"}, "1"},
        {{"已下", "下架"}, "0"},
        {{"已收", "收回", "已签", "签收", "已发", "发回", "已返", "返厂", "已对", "作废", "送",
          "有效"},
         "1"},
        {{"停止"}, "0"},
        {{"已审", "开票", "已开", "客户自保"}, "1"},
        {{"停用"}, "0", {"is_disabled", "is_deactive"}, "1"},
        {{"启用"}, "1", {"is_disabled", "is_deactive"}, "0"},
        {{"手工", "已核", "代签", "冻结", "锁定", "已锁定", "已拣"}, "1"},
        {{"否"}, "0"},
        {{"挂车", "保税", "直送", "中转"}, "1"},
        {{"自运"}, "0"},
        {{"同步", "拆包"}, "1"},
        {{"货品"}, "0", {"t"}, "2"},
        {{"客户"}, "0", {"t"}, "1"},
        {{"抄码"}, "1"},
    };
    // clang-format on
    return kRows;
}

} // namespace

CString FormatFlagLabel(const CString& fieldName, const CString& flagValue)
{
    const int count = AtoiClamp(flagValue);
    for (const FlagRow& row : FlagRows()) {
        if (!Contains(row.fields, fieldName.str()))
            continue;
        if (row.byCount)
            return count == 1 ? row.set : count == 2 ? row.two : "";
        return count != 0 ? row.set : row.clear;
    }
    return count != 0 ? "是" : "否";
}

CString ParseFlagLabel(const CString& fieldName, const CString& labelUtf8)
{
    const std::string label = platform::Utf8ToGbkString(labelUtf8.str());
    for (const LabelRow& row : LabelRows()) {
        if (!Contains(row.labels, label))
            continue;
        return Contains(row.fields, fieldName.str()) ? row.fieldResult : row.result;
    }
    return "0";
}
