/*
 * Constant rows that CAddSubitemDlg::AddStandardItems turns into one CControlItem each, filling
 * its name, caption, kind and data type.
 */
#pragma once
// The standard print items the sub-item picker offers after the tables, in the order shown.
// Names repeat: the kind tells the codes apart.

struct StandardPrintItem {
    // Not a unique key: "code" occurs as an edit field, a code_128 and a code_39. AddStandardItems
    // recognises "f_key_info" by this text to give it its grey colours, so that row can't be
    // renamed alone.
    const char* name;
    // Shown as the node's text in the tree, where the search looks too.
    const char* caption;
    // May be empty, as for prepay_sum; CBillSubDlg::AddSubItems then makes it "edit", unless the
    // item goes into a list.
    const char* type;
    // Copied to db_type as it stands; empty for rows such as title or qr_code.
    const char* dbType;
};

// A new row appears in the picker at the place it has here.
inline constexpr StandardPrintItem kStandardPrintItems[] = {
    {"bottom_bar", "表格底部", "container", ""},
    {"current_time", "当前时间", "date", "date"},
    {"print_date", "打印日期", "date", "date"},
    {"lister", "制表人", "edit", "string"},
    {"note_static", "静态文本", "text", ""},
    {"track_info", "跟踪信息", "list", ""},
    {"sequence", "序号", "edit", ""},
    {"piece_seq", "第几件", "edit", ""},
    {"number_of_order", "总票数", "edit", ""},
    {"goods_seq", "物品序号", "edit", ""},
    {"dest_station_name", "卸货点", "edit", ""},
    {"title", "标题", "text", ""},
    {"bank_account_info", "银行卡信息", "edit", ""},
    {"need_pickup", "要求提货", "checkbox", "bool"},
    {"weight_sum", "表格重量合计", "edit", "float"},
    {"volume_sum", "表格体积合计", "edit", "float"},
    {"custom_fee", "自定义费用", "edit", "float"},
    {"freight_paid", "运输单预付运费(现付+油卡)", "edit", "float"},
    {"prepay_sum", "表格现付合计", "", "float"},
    {"receipt_pay_sum", "表格回付合计", "", "float"},
    {"monthly_sum", "表格月结合计", "", "float"},
    {"owed_sum", "表格欠付合计", "", "float"},
    {"collection_fee_sum", "表格代收款合计", "", "float"},
    {"rebate_sum", "表格回扣合计", "", "float"},
    {"number_of_receipt_sum", "表格回单份数合计", "", "float"},
    {"carrier_siger", "承运单位签章", "", ""},
    {"qr_code", "二维码", "qr_code", ""},
    {"weixin_qr_code", "微信扫一扫", "qr_code", ""},
    {"transport_qr_code", "大车扫一扫", "qr_code", ""},
    {"drayage_qr_code", "小车扫一扫", "qr_code", ""},
    {"employee_qr_code", "员工二维码", "qr_code", ""},
    {"code", "库位编码", "edit", "string"},
    {"number", "商品条码", "code_128", ""},
    {"code", "库位条码", "code_128", ""},
    {"pallet_bar_code", "托盘条码", "code_128", ""},
    {"customer_bar_code", "客户条码", "code_128", ""},
    {"number", "商品条码", "code_39", ""},
    {"code", "库位条码", "code_39", ""},
    {"pallet_bar_code", "托盘条码", "code_39", ""},
    {"customer_bar_code", "客户条码", "code_39", ""},
    {"jpg_pic", "图片(jpg)", "jpg", ""},
    {"picture", "图片(png)", "png", ""},
    {"f_key_info", "快捷键：F2(保存)  F5(新建)  F8(打印运单)  F9(打印)", "text", ""},
};
