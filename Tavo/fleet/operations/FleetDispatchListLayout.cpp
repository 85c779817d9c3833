/*
 * Supplies the common parts of the fleet dispatch list pages from constant tables: the page def,
 * the list's columns and the query kinds. A page gets its def from FleetDispatchListDef, with its
 * own table, list name, paths and events filled in, and its columns from AddFleetDispatchColumns,
 * which reads the same UI table the def names. AddFleetDispatchQueryType works on the parameters
 * of a query. No state is kept here; results go into the returned def or the objects passed in.
 */
#include "Tavo/fleet/operations/FleetDispatchListLayout.h"
#include "Tavo/framework/dialog/Commands.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"

#include <string_view>

namespace
{

constexpr const char* kListUITable = "ui_table_fleet_dispatch";

const QueryFieldDef kDispatchBar[] = {
    {.name = "number", .halfCaption = true},
    {.name = "consignor_name", .kind = "combo", .halfCaptionMore = true},
    {.name = "vehicle_number", .kind = "combo", .halfCaption = true},
    {.name = "dispatch_state", .kind = "combo", .halfCaption = true},
};

// 备注维护 stands a little apart; the notes need the notes' right and their own.
const ToolButtonDef kDispatchTools[] = {
    {.id = kCmdNew, .caption = "新建", .right = "dispatch_insert", .sizedBy = "回单", .padded = true},
    {.id = kCmdInvalidateEntry,
     .caption = "作废",
     .right = "dispatch_invalid",
     .sizedBy = "回单",
     .padded = true},
    {.id = kCmdDelete, .caption = "删除", .right = "dispatch_delete", .sizedBy = "回单", .padded = true},
    {.id = kCmdEditRemarks, .caption = "备注维护", .gap = 8, .padded = true},
    {.id = kCmdAddNote,
     .caption = "添加看板",
     .right = "dispatch_note",
     .padded = true,
     .alsoRight = "dispatch_note_insert"},
    {.id = kCmdViewNotes,
     .caption = "查看看板",
     .right = "dispatch_note",
     .padded = true,
     .alsoRight = "dispatch_note_query"},
};

// The columns are added in this order. A name here must be spelled as in the UI table, which is
// where AddTableItem is told to look it up.
constexpr const char* kListColumns[] = {"dispatch_time",
                                        "number",
                                        "update_count",
                                        "note_count",
                                        "department_name",
                                        "origin_station",
                                        "dest_station",
                                        "consignor_name",
                                        "goods_name",
                                        "package_name",
                                        "piece",
                                        "weight",
                                        "volume",
                                        "settlement_type",
                                        "total_fee",
                                        "prepay",
                                        "receipt_pay",
                                        "monthly",
                                        "collect",
                                        "info_fee",
                                        "rebate",
                                        "subtotal",
                                        "gross_profit",
                                        "profit_rate",
                                        "profit_perc",
                                        "cargo_deposit",
                                        "collection",
                                        "receipt_require",
                                        "consignee_name",
                                        "consignee_contact",
                                        "consignee_phone",
                                        "consignee_address",
                                        "consignor_contact",
                                        "consignor_phone",
                                        "consignor_address",
                                        "remark"};

// A new profit column has to be named here as well as in kListColumns, or a list built without
// profit would still show it.
bool IsProfitColumn(std::string_view name)
{
    return name == "subtotal" || name == "gross_profit" || name == "profit_rate" || name == "profit_perc";
}

} // namespace

// What differs between the lists comes in as arguments, the rest is fixed for all of them. The
// state field is also one of the query bar's combos, so a change of its name has to be made in
// kDispatchBar too.
ListPageDef FleetDispatchListDef(const char* table, const char* listName, const char* profileSection,
                                 std::span<const ApiPathDef> paths, std::span<const char* const> events)
{
    return {
        .table = table,
        .mainList = listName,
        .uiTable = kListUITable,
        .caption = "派车记录:",
        .stateField = "dispatch_state",
        .profileSection = profileSection,
        .paths = paths,
        .events = events,
        .tools = kDispatchTools,
        .queryFields = kDispatchBar,
        .excel = {.kind = 1},
        .bar = {.captionWidth = 80, .branchCaptionLess = 20},
        .combos = {.branch = true},
        .flatGrid = false,
        .baseButtonRules = true,
        .dateCaption = "派车日期从:",
        .captionRow = {.listGap = 20, .width = 100},
        .toolRow = {.centred = true},
        .ownColumns = true,
        .paletteGridLines = false,
    };
}

void AddFleetDispatchColumns(CMyDialog& page, CControlItem* list, bool withProfit)
{
    const UITableDef* layout = theTableContainer.FindUITable(kListUITable);
    for (const char* column : kListColumns) {
        // Left out entirely rather than hidden: without profit, rebate is followed directly by
        // cargo_deposit.
        if (!withProfit && IsProfitColumn(column))
            continue;
        (void)page.AddTableItem(list, layout, column);
    }
}

void AddFleetDispatchQueryType(CMyDialog& page, CAPPParamItem* params, const char* const* words,
                               std::size_t count)
{
    // Without parameters, or on a page that has no main list yet, the query is left as it is.
    if (params == nullptr || page.FindItem(page.m_mainListName) == nullptr)
        return;
    // Works on a copy, so the page's own kinds do not grow with each query. The bar goes only
    // between words: a page kind of "a" with the words "b" and "c" gives "a|b|c", and an empty
    // page kind gives "b|c". With a count of 0 the page's kinds are set alone.
    CString kinds = page.m_queryType;
    for (std::size_t n = 0; n < count; ++n) {
        if (!kinds.IsEmpty())
            kinds += "|";
        kinds += words[n];
    }
    params->SetChildValue("rz_query_type", kinds.str());
}
