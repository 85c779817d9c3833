#include "Tavo/admin/access/RZOpLogSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"

#include <string>

namespace
{

struct OpLogTable {
    const char* code;
    const char* caption;
    const char* right;
};

// The tables the search offers, each to holders of its right.
constexpr OpLogTable kOpLogTables[] = {
    {"RZ_SHIPPING_ORDER", "托运单", "rz_s_order_mg"},
    {"RZ_SHIPPING_ORDER_GOODS_LIST", "托运单货物列表", "rz_s_order_mg"},
    {"RZ_TRANSPORT_ORDER", "运输单", "rz_transport_order_mg"},
    {"RZ_TRANSPORT_ORDER_RELATE_GOODS", "运输单货物列表", "rz_transport_order_mg"},
    {"RZ_TRANSFER_ORDER", "中转单", "rz_transfer_order_mg"},
    {"RZ_DRAYAGE_ORDER", "短驳单", "rz_drayage_mg"},
    {"DISPATCH", "派车单", "ol_tms_di"},
    {"WMS_PURCHASE_ORDER", "采购订单", "ol_wms_po"},
    {"WMS_PURCHASE_ORDER_GOODS_LIST", "采购订单物品列表", "ol_wms_po_cargo"},
    {"WMS_RECEIVING_ORDER", "收货单", "ol_wms_ro"},
    {"WMS_RECEIVING_ORDER_GOODS_LIST", "收货单物品列表", "ol_wms_ro_cargo"},
    {"WMS_IN_ORDER", "入库单", "wms_order_in_mg"},
    {"WMS_IN_ORDER_GOODS_LIST", "入库单物品列表", "ol_wms_io_cargo"},
    {"WMS_OUT_ORDER", "出库单", "wms_order_out_mg"},
    {"WMS_OUT_ORDER_GOODS_LIST", "出库单物品列表", "ol_wms_oo_cargo"},
    {"WMS_SALES_ORDER", "销售订单", "ol_wms_so"},
    {"WMS_SALES_ORDER_GOODS_LIST", "销售订单物品列表", "ol_wms_so_cargo"},
    {"WMS_GOODS", "商品信息", "wms_goods_mg"},
    {"RZ_JOURNAL", "日记账信息", "rz_finance_journal_mg"},
    {"WMS_RATE", "仓储费率", "wms_rate_mg"},
};

// The documents whose fields are named by their list's UI table.
constexpr std::pair<const char*, const char*> kOpLogLayouts[] = {
    {"RZ_SHIPPING_ORDER", "ui_table_rz_shipping_order"},
    {"DISPATCH", "ui_table_fleet_dispatch"},
    {"RZ_TRANSFER_ORDER", "ui_table_rz_transfer_order"},
    {"RZ_TRANSPORT_ORDER", "ui_table_rz_transport_order"},
    {"RZ_DRAYAGE_ORDER", "ui_table_rz_drayage_order"},
};

std::string OpLogUtf8(const CString& gbk)
{
    return platform::GbkToUtf8String(gbk.str());
}

// The word of a table the registry does not hold: a table the search offers by name keeps that
// name; any other is one of the service's own, which the user knows as "其他".
constexpr const char* kOpLogOtherTable = "其他";

// The caption the tables the search offers give a field, when every one of them that has the
// field names it alike (备注 for "remark"); empty when none has it or they differ.
CString OpLogSharedCaption(const std::string& field)
{
    CString caption;
    for (const OpLogTable& entry : kOpLogTables) {
        const CControlItem* table = theTableContainer.FindTable(entry.code);
        const CControlItem* column = table != nullptr ? table->FindItemSz(field.c_str()) : nullptr;
        if (column == nullptr || column->displayname.IsEmpty())
            continue;
        if (IsSecretColumn(column) || (!caption.IsEmpty() && caption != column->displayname))
            return {};
        caption = column->displayname;
    }
    return caption;
}

// 全部, then the tables the search offers, each to holders of its right.
void FillOpLogTables(CControlItem* combo)
{
    (void)combo->AddItem("", "全部", "", nullptr, nullptr, 0);
    for (const OpLogTable& entry : kOpLogTables)
        if (HasPermission(entry.right))
            (void)combo->AddItem(entry.code, entry.caption, entry.code, nullptr, nullptr, 0);
}

// The fields are the page's own, not the log layout's columns; the first query asks for updates.
const QueryFieldDef kOpLogBar[] = {
    {.name = "table_name",
     .caption = "表名:",
     .kind = "combo",
     .fill = &FillOpLogTables,
     .readOnly = true,
     .ownField = true,
     .length = 32,
     .selectFirst = true,
     .rightCaption = true},
    {.name = "op_type",
     .caption = "操作类型:",
     .kind = "combo",
     .constantType = "op_type",
     .ownField = true,
     .length = 32,
     .defaultValue = "update",
     .selectFirst = true,
     .rightCaption = true},
    {.name = "item_number", .caption = "单号:", .ownField = true, .length = 32},
    {.name = "op_name", .caption = "操作人:", .ownField = true, .length = 32},
};

const ApiPathDef kOpLogPaths[] = {
    {kPathMainQuery, "/api/queryOpLog"},
};

const ListPageDef kOpLogPage{
    .table = "RZ_OP_LOG",
    .mainList = CRZOpLogSubDlg::kList,
    .uiTable = CRZOpLogSubDlg::kUITable,
    .caption = "操作日志:",
    .profileSection = "/pub/op_log",
    .paths = kOpLogPaths,
    .queryFields = kOpLogBar,
    .excel = {.kind = 0},
    .bar = {.captionWidth = 80, .framed = true},
    .baseButtonRules = true,
    .dateCaption = "操作日期从",
    .captionRow = {.width = 120},
    .paletteGridLines = false,
    .listFlags = kFmtListFilterRow | kFmtFramed | kFmtNumeric,
};

} // namespace

CRZOpLogSubDlg::CRZOpLogSubDlg(CWnd* pParentWnd) : CRZMainClientSubDlg(pParentWnd, kOpLogPage)
{
}

void CRZOpLogSubDlg::FormatRecord(CAPPParamItem* row)
{
    if (row == nullptr)
        return;
    const CControlItem* table = theTableContainer.FindTable(row->GetChildValue("table_name"));
    if (table == nullptr) {
        ShowUnregisteredTableRow(*row);
        return;
    }
    const UITableDef* layout = nullptr;
    for (const auto& [code, uiTable] : kOpLogLayouts)
        if (table->name == code)
            layout = theTableContainer.FindUITable(uiTable);
    row->SetChildValue("table_name", OpLogUtf8(table->displayname));
    const std::string field = row->GetChildValue("item");
    const CControlItem* column = layout != nullptr
                                     ? layout->FindColumn(field)
                                     : (field.empty() ? nullptr : table->FindItemSz(field.c_str()));
    if (column == nullptr && !field.empty()) {
        // A fee the order keeps in its fee table (a T order's freight is RZ_T_ORDER_FEE's).
        const CControlItem* fees = theTableContainer.FindTable(table->name.str() + "_FEE");
        column = fees != nullptr ? fees->FindItemSz(field.c_str()) : nullptr;
    }
    if (column == nullptr)
        return;
    row->SetChildValue("item", OpLogUtf8(column->displayname));
    for (const char* value : {"old_value", "new_value"}) {
        // A credential (an oil card's PIN) is never shown, changed or not.
        if (IsSecretColumn(column)) {
            row->SetChildValue(value, kMaskedValue);
            continue;
        }
        const CString stored(row->GetChildValue(value).c_str());
        row->SetChildValue(value, OpLogUtf8(column->GetDisplayText(stored)));
    }
}

void CRZOpLogSubDlg::ShowUnregisteredTableRow(CAPPParamItem& row)
{
    // Its values are the service's as stored: no column of the program says how to show them.
    const std::string code = row.GetChildValue("table_name");
    CString word = kOpLogOtherTable;
    for (const OpLogTable& entry : kOpLogTables)
        if (code == entry.code)
            word = entry.caption;
    row.SetChildValue("table_name", OpLogUtf8(word));
    const std::string field = row.GetChildValue("item");
    if (const CString caption = field.empty() ? CString() : OpLogSharedCaption(field); !caption.IsEmpty())
        row.SetChildValue("item", OpLogUtf8(caption));
}

template <>
const PageRegistration kPageRegistration<CRZOpLogSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {
        .id = 230,
        .keys = "op_log",
        .title = "操作日志",
        .className = "CRZOpLogSubDlg",
        .tile = {.icon = 384, .iconColor = kPaletteDodgerBlue3Tile, .caption = "日志查询"}};
    RegisterPage<CRZOpLogSubDlg>(kRow);
}};
