/*
 * Builds two list-page definitions from one function, RecordDef, and gives one to each page class,
 * so both record tables share their query bar, 作废 tool, layout and row colours. They differ in
 * table, paths, events, right, text filter and one column. The definitions and the arrays they
 * view are constants at namespace level, and the shared base constructor receives them by
 * reference. FormatRow then colours a row from the fields of its record. The registrations at the
 * end tie the classes to pages 256 and 295.
 */
#include "Tavo/finance/writeoff/WriteOffRecordPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/PageRows.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/RZTable.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>

namespace
{

// 作废 while the current record is not invalid.
bool IsValidRecord(const CRZTable* current)
{
    // The null test stands first, so without a current record the rule answers false before a
    // field is read. Only the exact text "1" means invalid; an empty value counts as valid.
    return current != nullptr && current->GetValue("is_invalid") != "1";
}

// 作废 for holders of the right.
constexpr ToolButtonDef InvalidateTool(const char* right)
{
    return {.id = kCmdInvalidate,
            .caption = "作废",
            .right = right,
            .enable = ToolEnable::ByRule,
            .rule = IsValidRecord};
}

const ToolButtonDef kRecordListTools[] = {InvalidateTool("rz_verification_invalid")};
const ToolButtonDef kRecordTools[] = {InvalidateTool("verification_invalid")};

// Both path tables use the same keys and differ only in the paths, so code that looks a path up by
// its key works for either page.
const ApiPathDef kRecordListPaths[] = {{kPathMainQuery, "/api/queryRZVerification"},
                                       {kPathInvalidate, "/api/invalidRZVerification"}};
const ApiPathDef kRecordPaths[] = {{kPathMainQuery, "/api/v1/verification/query"},
                                   {kPathInvalidate, "/api/v1/verification/invalid"}};

const char* const kRecordListEvents[] = {"event_department_changed", "rz_verification_list"};
const char* const kRecordEvents[] = {"event_department_changed", "rz_verification"};

// The grid has one header row: the written-off amount shows as its two directions.
constexpr const char* kRecordListColumns[] = {"account_set_name",
                                              "s_number",
                                              "bill_number",
                                              "bill_type",
                                              "bill_time",
                                              "bill_customer",
                                              "op_time",
                                              "fee_name",
                                              "in",
                                              "out",
                                              "accounting_dir",
                                              "payment_type",
                                              "accounting_voucher",
                                              "receiver_name",
                                              "remark",
                                              "op_name",
                                              "c_bill_number"};

// The newer records name no waybill of their own.
constexpr bool NamesOwnWaybill(const char* column)
{
    // The comparison goes through string_view so that characters are compared; two plain const
    // char pointers would compare addresses.
    return std::string_view(column) == "s_number";
}

// The array has room for exactly one removal: 17 names go in and 16 come out. If the rule matched
// a second name, the last entry would stay null; if it matched none, the copy would run past the
// end, which the compiler rejects because this is a constant expression.
constexpr auto kRecordColumns = [] {
    std::array<const char*, std::size(kRecordListColumns) - 1> columns{};
    std::ranges::remove_copy_if(kRecordListColumns, columns.begin(), NamesOwnWaybill);
    return columns;
}();

// The filters after the write-off dates: the counterpart or the number (its caption half as wide
// on the newer records' page), the document and fee types and the state, picked by code. The
// types' first entry is 全部, no type; the state's first, 有效, is a state asked for like 作废.
constexpr unsigned kPickedState = kFmtFramed | kFmtReadOnly | kFmtCoded;
constexpr unsigned kPickedFilter = kPickedState | kFmtComboSelectFirst;
// Codes and captions alternate and nullptr ends the list. The codes are the values of "is_invalid"
// that IsValidRecord and FormatRow compare with, so "1" has to stay the code of 作废.
constexpr const char* const kRecordStates[] = {"0", "有效", "1", "作废", nullptr};

constexpr QueryFieldDef kTypeAndStateFilters[] = {
    {.name = "bill_type", .caption = "单据类型:", .kind = "combo", .flags = kPickedFilter},
    {.name = "fee_type", .caption = "费用类型:", .kind = "combo", .flags = kPickedFilter},
    {.name = "is_invalid",
     .caption = "状态:",
     .kind = "combo",
     .options = kRecordStates,
     .halfCaption = true,
     .optionsWhenNone = true,
     .flags = kPickedState},
};

constexpr auto RecordFilters(const char* textFilter, bool halfCaption)
{
    // One slot for the text filter and three for the shared ones, four in all. The copy starts at
    // index 1, so the text filter in slot 0 stays the first of the four.
    std::array<QueryFieldDef, 1 + std::size(kTypeAndStateFilters)> fields{};
    fields[0] = {.name = textFilter, .halfCaption = halfCaption, .flags = kFmtFramed};
    std::ranges::copy(kTypeAndStateFilters, fields.begin() + 1);
    return fields;
}

constexpr auto kRecordListFilters = RecordFilters("bill_customer", false);
constexpr auto kRecordFilters = RecordFilters("bill_number", true);

// The list under a query row 40 high, with no caption of its own: 作废 stands at its top left,
// the Excel button on its top right.
constexpr ListPageDef RecordDef(const char* table, const char* uiTable, std::span<const ApiPathDef> paths,
                                std::span<const char* const> events, std::span<const ToolButtonDef> tools,
                                std::span<const QueryFieldDef> filters, std::span<const char* const> columns)
{
    // A span views its array without copying it, so the arrays passed in must outlive the
    // definition. The tables above do, since they last as long as the program.
    return {.table = table,
            .mainList = uiTable,
            .uiTable = uiTable,
            .caption = "核销记录列表:",
            .paths = paths,
            .events = events,
            .tools = tools,
            .queryFields = filters,
            .columns = columns,
            .excel = {.kind = 1},
            .bar = {.rowHeight = 40, .plain = true, .branchCaptionLess = 20},
            .combos = {.branch = true},
            .flatGrid = false,
            .dateCaption = "核销日期从：",
            .captionRow = {.listGap = 0, .captionless = true, .excelOnRow = true},
            .toolRow = {.height = 0, .aboveList = 2},
            .ownColumns = true,
            .paletteGridLines = false,
            .listFlags = kFmtListFilterRow | kFmtFramed | kFmtNumeric};
}

const ListPageDef kRecordListDef =
    RecordDef("RZ_VERIFICATION_LIST", "ui_table_rz_verification_list", kRecordListPaths, kRecordListEvents,
              kRecordListTools, kRecordListFilters, kRecordListColumns);
// The text filter and the column list belong together: this table is searched by "bill_number" and
// gets the list without "s_number".
const ListPageDef kRecordDef = RecordDef("RZ_VERIFICATION", "ui_table_rz_verification", kRecordPaths,
                                         kRecordEvents, kRecordTools, kRecordFilters, kRecordColumns);

} // namespace

CWriteOffRecordPage::CWriteOffRecordPage(CWnd* pParentWnd, const ListPageDef& def)
    : CRZMainClientSubDlg(pParentWnd, def)
{
    // Both column lists contain "bill_number", so one key column does for both pages.
    m_keyColumn = "bill_number";
}

CRZFinanceVerificationListMgSubDlg::CRZFinanceVerificationListMgSubDlg(CWnd* pParentWnd)
    : CWriteOffRecordPage(pParentWnd, kRecordListDef)
{
}

CRZFinanceVerificationMgSubDlg::CRZFinanceVerificationMgSubDlg(CWnd* pParentWnd)
    : CWriteOffRecordPage(pParentWnd, kRecordDef)
{
}

// Colours go on in two layers, first the whole row and then single cells over it. A valid record
// with "accounting_dir" equal to "in" gets a pink row on which the "accounting_dir", "in" and
// "out" cells have colours of their own.
void CWriteOffRecordPage::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    // Invalid records are handled first and return, so they turn grey whatever their direction and
    // get no cell colours from this call.
    if (record->GetValue("is_invalid") == "1") {
        grid->SetRowTextColor(rowId, kPaletteGrey128RowText);
        grid->SetRowBkColor(rowId, kPaletteGrey250RowBack);
        return;
    }
    // The text colour is set for valid rows too, so a row that was grey gets normal text when it
    // is formatted again as valid.
    grid->SetRowTextColor(rowId, kPaletteText);
    // Only "in" gives pink; "out", an empty value and anything else give pale green.
    grid->SetRowBkColor(rowId, record->GetValue("accounting_dir") == "in" ? kPalettePinkRowBack
                                                                          : kPalettePaleGreenRowBack);
    // The cells are found by column name, not by position, so the colours follow a column wherever
    // it stands in the grid.
    static constexpr struct {
        const char* column;
        COLORREF color;
    } kCells[] = {{"fee_type", kPalettePinkCell},
                  {"accounting_dir", kPaletteDarkSeaGreenCell},
                  {"in", kPaletteLightGreenCell},
                  {"out", kPaletteSalmonCell}};
    // The loop starts at 1, so column 0 keeps the plain row colour.
    for (int column = 1; column < grid->GetColumnCount(); ++column) {
        const CString name = grid->GetColumnName(column);
        for (const auto& cell : kCells) {
            if (name != cell.column)
                continue;
            grid->SetItemTextColor(rowId, column, kPaletteText);
            grid->SetItemBkColor(rowId, column, cell.color);
        }
    }
}

// kRow is static, so it still exists after the lambda has returned and a pointer to it stays
// valid.
template <>
const PageRegistration kPageRegistration<CRZFinanceVerificationListMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 256,
                                       .keys = "rz_verification_list",
                                       .title = "核销记录",
                                       .className = "CRZFinanceVerificationListMgSubDlg",
                                       .tile = {.icon = 366, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZFinanceVerificationListMgSubDlg>(kRow);
}};

// This page has the same title, icon and tile colour as page 256; the id, the keys and the class
// name tell the two apart.
template <>
const PageRegistration kPageRegistration<CRZFinanceVerificationMgSubDlg>{[] {
    // The page's tab in the tab area and its tile in the menu.
    static constexpr PageEntry kRow = {.id = 295,
                                       .keys = "verification_list",
                                       .title = "核销记录",
                                       .className = "CRZFinanceVerificationMgSubDlg",
                                       .tile = {.icon = 366, .iconColor = kPaletteDodgerBlueTile}};
    RegisterPage<CRZFinanceVerificationMgSubDlg>(kRow);
}};
