#include "Tavo/fleet/operations/FleetDispatchListLayout.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/fleet/operations/FleetListPage.h"
#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace
{

constexpr const char* kListUITable = "ui_table_fleet_dispatch";
constexpr int kListLeft = 10;
constexpr int kListBarTop = 8;
constexpr int kListBarHeight = 32;
// The list starts 20 px below the bar, under its caption row.
constexpr int kListTop = kListBarTop + kListBarHeight + 20 + kFleetListCaptionHeight;

const FleetListButton kListButtons[] = {
    {kCmdNew, "新建", "dispatch_insert", nullptr, 0, "回单"},
    {kCmdInvalidateEntry, "作废", "dispatch_invalid", nullptr, 0, "回单"},
    {kCmdDelete, "删除", "dispatch_delete", nullptr, 0, "回单"},
    {kCmdEditRemarks, "备注维护", nullptr, nullptr, 8},
    {kCmdAddNote, "添加看板", "dispatch_note", "dispatch_note_insert"},
    {kCmdViewNotes, "查看看板", "dispatch_note", "dispatch_note_query"},
};

constexpr const char* kListColumns[] = {
    "dispatch_time",  "number",          "update_count",     "note_count",        "department_name",
    "origin_station", "dest_station",    "consignor_name",   "goods_name",        "package_name",
    "piece",          "weight",          "volume",           "settlement_type",   "total_fee",
    "prepay",         "receipt_pay",     "monthly",          "collect",           "info_fee",
    "rebate",         "subtotal",        "gross_profit",     "profit_rate",       "profit_perc",
    "cargo_deposit",  "collection",      "receipt_require",  "consignee_name",    "consignee_contact",
    "consignee_phone", "consignee_address", "consignor_contact", "consignor_phone", "consignor_address",
    "remark"};

bool IsProfitColumn(std::string_view name)
{
    return name == "subtotal" || name == "gross_profit" || name == "profit_rate" || name == "profit_perc";
}

// A bar item from the UI table's column of that name, made once; its caption and value places.
CControlItem* BarItem(CMyDialog& page, CControlItem* bar, const char* name, const char* kind)
{
    CControlItem* item = bar->FindItemSz(name);
    if (item != nullptr)
        return item;
    item = page.AddTableItem(bar, theTableContainer.FindUITable(kListUITable), name);
    if (item == nullptr)
        item = bar->AddItem(name, name, "", "string", kind, 32);
    item->type = kind;
    if (item->displayname.Right(1) != ":")
        item->displayname += ":";
    return item;
}

} // namespace

void LayoutFleetDispatchList(CRZMainClientSubDlg& page, const char* listName, const char* tableName)
{
    const int w = page.FitLabelWidth(80);
    const int d = page.FitDateWidth(100);
    const int h = kListBarHeight;
    const int y = kListBarTop;

    CControlItem* bar = ListQueryBar(page);
    int x = kListLeft + page.AddDateRange(bar, "派车日期从:", w, d, kListLeft, y, h, false);
    const auto place = [&](CControlItem* item, int captionWidth, int valueWidth) {
        item->name_rc.SetRect(x, y, x + captionWidth, y + h);
        item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + h);
        x += captionWidth + valueWidth;
    };
    const bool made = bar->FindItemSz("number") != nullptr;
    place(BarItem(page, bar, "number", "edit"), w / 2, d);
    place(BarItem(page, bar, "consignor_name", "combo"), w, d + w / 2);
    place(BarItem(page, bar, "vehicle_number", "combo"), w / 2, d);
    place(BarItem(page, bar, "dispatch_state", "combo"), w / 2, d);
    if (!made)
        page.StyleFormItems(bar);
    page.MakeItemWindow(bar);
    if (CControlItem* department = page.AddDepartmentCombo(x, y, w - 20, d, h, FALSE, FALSE))
        x = department->value_rc.right;
    page.AddQueryButtons(x + 8, y, h);

    CControlItem* list = page.FindItem(listName);
    if (list == nullptr) {
        list = new CControlItem;
        list->type = "list";
        list->db_type = "table";
        list->name = listName;
        list->table_name = tableName;
        list->ui_table = kListUITable;
        list->displayname = "派车记录:";
        // The page names its columns; tick boxes in the sequence cells.
        list->fmt |= kFmtOwnColumns | kFmtListCheckBoxes;
        page.PlaceQueryItem(list, kListLeft, kListTop);
        page.AddItem(list);
        page.MakeItemWindow(list);
        page.AlignListColumns(list);
        page.GetOrAddTableContainer(*list);
    }
    page.PlaceQueryItem(list, kListLeft, kListTop);
    list->name_rc.SetRect(kListLeft, kListTop - kFleetListCaptionHeight, kListLeft + 100, kListTop);
    (void)PlaceFleetListButtons(page, *list, list->name_rc.right + 10, kListButtons, std::size(kListButtons), 6);
    page.AddLayoutButtons(list, true);
    page.AddExcelButtons(list, 1, kListTop - kFleetListCaptionHeight, 0, kCmdExportWorkbook,
                         kCmdExportWorkbook, kCmdImportWorkbook, page.GetSafeHwnd() != nullptr);
}

void AddFleetDispatchColumns(CMyDialog& page, CControlItem* list, bool withProfit)
{
    const UITableDef* layout = theTableContainer.FindUITable(kListUITable);
    for (const char* column : kListColumns) {
        if (!withProfit && IsProfitColumn(column))
            continue;
        (void)page.AddTableItem(list, layout, column);
    }
}

void AddFleetDispatchQueryType(CMyDialog& page, CAPPParamItem* params, const char* const* words, std::size_t count)
{
    if (params == nullptr || page.FindItem(page.m_mainListName) == nullptr)
        return;
    CString kinds = page.m_queryType;
    for (std::size_t n = 0; n < count; ++n) {
        if (!kinds.IsEmpty())
            kinds += "|";
        kinds += words[n];
    }
    params->SetChildValue("rz_query_type", kinds.str());
}
