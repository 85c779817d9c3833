#include "Tavo/finance/writeoff/WriteOffRecordPage.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

namespace
{

// 作废 while the current record is not invalid.
bool IsValidRecord(const CRZTable* current)
{
    return current != nullptr && current->GetValue("is_invalid") != "1";
}

// 作废 for holders of the right.
constexpr ToolButtonDef InvalidateTool(const char* right)
{
    return {.id = kCmdInvalidate, .caption = "作废", .right = right, .enable = ToolEnable::ByRule, .rule = IsValidRecord};
}

const ToolButtonDef kRecordListTools[] = {InvalidateTool("rz_verification_invalid")};
const ToolButtonDef kRecordTools[] = {InvalidateTool("verification_invalid")};

const ApiPathDef kRecordListPaths[] = {{kPathMainQuery, "/api/queryRZVerification"},
                                       {kPathInvalidate, "/api/invalidRZVerification"}};
const ApiPathDef kRecordPaths[] = {{kPathMainQuery, "/api/v1/verification/query"},
                                   {kPathInvalidate, "/api/v1/verification/invalid"}};

const char* const kRecordListEvents[] = {"event_department_changed", "rz_verification_list"};
const char* const kRecordEvents[] = {"event_department_changed", "rz_verification"};

// The grid has one header row: the written-off amount shows as its two directions.
constexpr const char* kRecordListColumns[] = {"account_set_name", "s_number",       "bill_number",  "bill_type",
                                              "bill_time",        "bill_customer",  "op_time",      "fee_name",
                                              "in",               "out",            "accounting_dir",
                                              "payment_type",     "accounting_voucher", "receiver_name",
                                              "remark",           "op_name",        "c_bill_number"};

// The newer records name no waybill of their own.
constexpr bool NamesOwnWaybill(const char* column)
{
    return std::string_view(column) == "s_number";
}

constexpr auto kRecordColumns = [] {
    std::array<const char*, std::size(kRecordListColumns) - 1> columns{};
    std::ranges::remove_copy_if(kRecordListColumns, columns.begin(), NamesOwnWaybill);
    return columns;
}();

// The page lays itself out: the list under the query bar, 作废 above the list.
constexpr ListPageDef RecordDef(const char* table, const char* uiTable, std::span<const ApiPathDef> paths,
                                std::span<const char* const> events, std::span<const ToolButtonDef> tools,
                                std::span<const char* const> columns)
{
    return {.table = table,
            .mainList = uiTable,
            .uiTable = uiTable,
            .paths = paths,
            .events = events,
            .tools = tools,
            .columns = columns,
            .layout = ListLayout::Own,
            .flatGrid = false};
}

const ListPageDef kRecordListDef = RecordDef("RZ_VERIFICATION_LIST", "ui_table_rz_verification_list",
                                             kRecordListPaths, kRecordListEvents, kRecordListTools, kRecordListColumns);
const ListPageDef kRecordDef = RecordDef("RZ_VERIFICATION", "ui_table_rz_verification", kRecordPaths, kRecordEvents,
                                         kRecordTools, kRecordColumns);

const WriteOffRecordPageConfig kRecordListPage = {kRecordListDef, kRecordListDef.uiTable, "bill_customer", false};
const WriteOffRecordPageConfig kRecordPage = {kRecordDef, kRecordDef.uiTable, "bill_number", true};

constexpr int kRecordBarX = 10;
constexpr int kRecordBarY = 8;

} // namespace

CWriteOffRecordPage::CWriteOffRecordPage(CWnd* pParentWnd, const WriteOffRecordPageConfig& config)
    : CRZMainClientSubDlg(pParentWnd, config.def), m_config(config)
{
    m_keyColumn = "bill_number";
}

CRZFinanceVerificationListMgSubDlg::CRZFinanceVerificationListMgSubDlg(CWnd* pParentWnd)
    : CWriteOffRecordPage(pParentWnd, kRecordListPage)
{
}

CRZFinanceVerificationMgSubDlg::CRZFinanceVerificationMgSubDlg(CWnd* pParentWnd)
    : CWriteOffRecordPage(pParentWnd, kRecordPage)
{
}

void CWriteOffRecordPage::BuildQueryBar(int labelWidth, int valueWidth, int height)
{
    const UITableDef* layout = theTableContainer.FindUITable(m_config.uiTable);
    CControlItem* bar = FindItem(m_queryContainerName);
    if (bar == nullptr) {
        bar = new CControlItem;
        bar->name = m_queryContainerName;
        bar->type = "container";
        bar->db_type = "table";
        AddItem(bar);
    }
    int x = kRecordBarX;
    const int y = kRecordBarY;
    if (bar->FindItemSz("rz_start_date") == nullptr)
        (void)AddDateRange(bar, "核销日期从：", labelWidth, valueWidth, x, y, height, false);
    if (const CControlItem* stop = bar->FindItemSz("rz_stop_date"))
        x = stop->value_rc.right;

    struct Filter {
        const char* name;
        const char* caption; // null: the column's caption
        const char* kind;
        UINT bits;
        int label;
    };
    const Filter filters[] = {
        {m_config.textFilter, nullptr, "edit", 0x1000, m_config.halfLabel ? labelWidth / 2 : labelWidth},
        {"bill_type", "单据类型:", "combo", 0x1203, labelWidth},
        {"fee_type", "费用类型:", "combo", 0x1203, labelWidth},
        {"is_invalid", "状态:", "combo", 0x1203, labelWidth / 2},
    };
    for (const Filter& filter : filters) {
        CControlItem* item = bar->FindItemSz(filter.name);
        const bool made = item == nullptr;
        if (made) {
            item = new CControlItem;
            item->name = filter.name;
            if (bar->AddChild(item) == 0) {
                delete item;
                continue;
            }
        }
        x = ApplyColumnDef(item, layout, filter.kind, x, y, filter.label, valueWidth, height, true);
        // The column's definition is applied on every layout, its flags with it; the bar's own
        // captions and bits follow it each time: without them a later layout read 全部 as the
        // fee type asked for, and a document type by its words instead of its code.
        if (filter.caption != nullptr)
            item->displayname = filter.caption;
        item->type = filter.kind;
        item->fmt |= filter.bits;
        if (!made)
            continue;
        if (std::string(filter.name) == "is_invalid") {
            item->db_type = "bool";
            item->AddItem("0", "有效", nullptr, nullptr, nullptr, 0);
            item->AddItem("1", "作废", nullptr, nullptr, nullptr, 0);
        }
    }
    MakeItemWindow(bar);
    if (CControlItem* department = AddDepartmentCombo(x, y, labelWidth - 20, valueWidth, height, FALSE, FALSE))
        x = department->value_rc.right;
    AddQueryButtons(x + 8, y, height);
}

void CWriteOffRecordPage::OnLayout()
{
    const int labelWidth = FitLabelWidth(70);
    const int valueWidth = FitDateWidth(100);
    BuildQueryBar(labelWidth, valueWidth, m_queryItemHeight);

    const int listY = kRecordBarY + m_queryItemHeight + 28;
    CControlItem* list = PlaceListItem(
        m_config.uiTable, m_config.uiTable, m_tableName,
        "核销记录列表:", kFmtListFilterRow | kFmtFramed | kFmtOwnColumns | kFmtListCheckBoxes | kFmtNumeric,
        kRecordBarX, listY);
    AddLayoutButtons(list, true);
    AddButtonBar(list);
    AddExcelButtons(list, 1, listY, 0, kCmdExportWorkbook, kCmdExportWorkbook, 0, GetSafeHwnd() != nullptr);
    CRZMainClientSubDlg::OnLayout();
}

void CWriteOffRecordPage::AddButtonBar(CControlItem* list)
{
    if (list == nullptr)
        return;
    int w = 60;
    int h = 22;
    MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    (void)PlaceToolButtons(*this, list->value_rc.left + 10, list->value_rc.top - h - 2, Def()->tools, 0);
}

void CWriteOffRecordPage::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr || DialogEnvironment().IsRowColoringOff())
        return;
    if (record->GetValue("is_invalid") == "1") {
        grid->SetRowTextColor(rowId, kPaletteGrey128RowText);
        grid->SetRowBkColor(rowId, kPaletteGrey250RowBack);
        return;
    }
    grid->SetRowTextColor(rowId, kPaletteText);
    grid->SetRowBkColor(rowId, record->GetValue("accounting_dir") == "in" ? kPalettePinkRowBack
                                                                          : kPalettePaleGreenRowBack);
    static constexpr struct {
        const char* column;
        COLORREF color;
    } kCells[] = {{"fee_type", kPalettePinkCell},
                  {"accounting_dir", kPaletteDarkSeaGreenCell},
                  {"in", kPaletteLightGreenCell},
                  {"out", kPaletteSalmonCell}};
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
