// Row and cell colours of the list pages: grey rows for invalid and closed documents, fee cells
// by their closing and write-off state, and fixed colours for some columns.

#include "Tavo/framework/lists/RZMainClientSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/GridColumnSet.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/lists/ListPageDef.h"
#include "src/numbers/FixedPoint.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace
{

// The session's fixed colours of closed fees and of fees not yet written off.
constexpr COLORREF kClosedFeeText = RGB(255, 255, 255);
constexpr COLORREF kClosedFeeBack = RGB(132, 66, 0);
constexpr COLORREF kOpenFeeText = RGB(240, 250, 250);
constexpr COLORREF kOpenFeeBack = RGB(200, 20, 20);

struct ColumnColor {
    const char* column;
    COLORREF background;
};

constexpr ColumnColor kDistributionFees[] = {
    {"o_collect", RGB(250, 217, 228)},        {"c_collect", RGB(250, 217, 228)},
    {"o_collection_fee", RGB(224, 255, 234)}, {"c_collection_fee", RGB(224, 255, 234)},
    {"r_increase_fee", RGB(200, 220, 225)},   {"r_decrease_fee", RGB(224, 255, 234)},
    {"o_damaged_fee", RGB(255, 238, 238)},    {"c_damaged_fee", RGB(255, 238, 238)},
    {"c_total_fee", RGB(255, 204, 204)},      {"o_total_fee", RGB(255, 204, 204)},
};

constexpr ColumnColor kWmsOrderFees[] = {
    {"prepay", RGB(255, 184, 164)},
    {"monthly", RGB(200, 220, 225)},
    {"r_total_fee", RGB(220, 240, 255)},
};

constexpr ColumnColor kTOrderFees[] = {
    {"r_total_fee", RGB(220, 240, 255)},
    {"total_fee", RGB(220, 240, 255)},
    {"collect", RGB(224, 255, 234)},
    {"collection_fee", RGB(255, 238, 238)},
};

// Cells of the T-order pages painted plainly, not by fee state.
constexpr ColumnColor kTOrderPlainCells[] = {
    {"p_total_fee", RGB(204, 204, 255)},
    {"v_p_total_fee", RGB(224, 255, 234)},
};

constexpr ColumnColor kOtherFees[] = {
    {"prepay", RGB(255, 184, 164)},
    {"owed", RGB(250, 217, 228)},
    {"collect", RGB(224, 255, 234)},
    {"receipt_pay", RGB(204, 204, 255)},
    {"monthly", RGB(200, 220, 225)},
    {"collect_card", RGB(224, 255, 234)},
    {"card", RGB(255, 238, 238)},
    {"d_freight", RGB(255, 238, 238)},
    {"rebate", RGB(255, 250, 200)},
    {"info_fee", RGB(255, 250, 200)},
    {"insurance", RGB(255, 250, 200)},
    {"tax_amount", RGB(255, 250, 200)},
    {"other_fee", RGB(255, 250, 200)},
    {"oil_card", RGB(255, 220, 200)},
    {"other_cost", RGB(240, 255, 200)},
    {"damaged_fee", RGB(240, 255, 200)},
    {"d_damaged_fee", RGB(240, 255, 200)},
    {"r_damaged_fee", RGB(240, 255, 200)},
    {"decreased_fee", RGB(204, 255, 153)},
    {"r_freight", RGB(220, 240, 255)},
    {"collection_fee", RGB(224, 255, 234)},
    {"collection", RGB(224, 255, 234)},
    {"c_collection_fee", RGB(224, 255, 234)},
    {"collect_freight", RGB(224, 255, 234)},
    {"c_collect", RGB(224, 255, 234)},
    {"d_forklift_fee", RGB(224, 255, 234)},
    {"d_warehouse_in_fee", RGB(224, 255, 234)},
    {"d_loading_fee", RGB(224, 255, 234)},
    {"d_unloading_fee", RGB(224, 255, 234)},
    {"d_other_fee", RGB(224, 255, 234)},
    {"consumable_deposit", RGB(224, 255, 234)},
    {"deposit", RGB(224, 255, 234)},
    {"days_timeout", RGB(224, 255, 234)},
};

constexpr ColumnColor kFixedColumns[] = {
    {"statement_state", RGB(251, 160, 195)},
    {"r_amount", RGB(251, 160, 195)},
    {"b_drayage_fee", RGB(251, 160, 195)},
    {"b_collect_freight", RGB(251, 160, 195)},
    {"b_collection_fee", RGB(251, 160, 195)},
    {"is_closed", RGB(135, 206, 250)},
    {"bad_debt", RGB(255, 150, 150)},
    {"is_verified", RGB(220, 226, 241)},
    {"department_name", RGB(220, 226, 241)},
    {"total_fee", RGB(155, 200, 150)},
    {"amount", RGB(255, 153, 153)},
    {"v_amount", RGB(252, 252, 128)},
    {"order_type", RGB(255, 204, 204)},
};

template <size_t N>
const ColumnColor* FindColumnColor(const ColumnColor (&table)[N], const std::string& name)
{
    for (const ColumnColor& entry : table) {
        if (name == entry.column)
            return &entry;
    }
    return nullptr;
}

bool IsFieldOne(const CRZTable& record, std::string_view fieldName)
{
    const CString* value = record.FindValue(fieldName);
    return value && value->str() == "1";
}

// place: where the field sat in the last record looked at.
bool IsFieldOne(const CRZTable& record, std::string_view fieldName, size_t& place)
{
    const CString* value = record.FindValue(fieldName, place);
    return value && value->str() == "1";
}

bool IsTOrderTable(const CString& table)
{
    return table == "RZ_T_ORDER" || table == "RZ_T_ORDER_EXPENSE";
}

} // namespace

// How each grid column is painted on this page: worked out once per set of columns and table,
// so that a fill of thousands of rows does not compare every column name on every row.
struct CRZMainClientSubDlg::ColumnPaintPlan {
    struct Cell {
        int column;
        const ColumnColor* fee;   // by fee state through ColorFeeCell
        const ColumnColor* plain; // text kPaletteText on this background
        std::string closedFlag;   // the fee's own closed flag, "is_<fee>_closed"
        size_t closedFlagPlace;   // where it sat in the last record
    };
    CGridColumnSet columns; // and the table
    std::vector<Cell> feeCells;
    std::vector<Cell> fixedCells;
    // Where the row's flags sat in the last record: the rows of one fill hold the same fields.
    size_t closedPlace = 0;
    size_t invalidPlace = 0;
};

void CRZMainClientSubDlg::PaintPlanDeleter::operator()(ColumnPaintPlan* plan) const
{
    delete plan;
}

CRZMainClientSubDlg::ColumnPaintPlan& CRZMainClientSubDlg::PaintPlanFor(CMyListCtrl* grid)
{
    if (!m_paintPlan)
        m_paintPlan.reset(new ColumnPaintPlan);
    ColumnPaintPlan& plan = *m_paintPlan;
    if (!plan.columns.Changed(grid, m_tableName.str()))
        return plan;
    plan.feeCells.clear();
    plan.fixedCells.clear();
    const bool tOrder = IsTOrderTable(m_tableName);
    const ColumnInfo* first = grid->GetFirstColumn();
    for (int index = first ? first->m_index : 0; index < grid->GetColumnCount(); ++index) {
        const ColumnInfo* column = grid->GetColumn(index);
        if (!column || !column->m_item)
            continue;
        const std::string name = column->Name().str();
        const ColumnColor* fee = nullptr;
        const ColumnColor* plain = nullptr;
        if (m_tableName == "RZ_DISTRIBUTION_FEE")
            fee = FindColumnColor(kDistributionFees, name);
        else if (m_tableName == "WMS_ORDER")
            fee = FindColumnColor(kWmsOrderFees, name);
        else if (tOrder) {
            fee = FindColumnColor(kTOrderFees, name);
            plain = FindColumnColor(kTOrderPlainCells, name);
        } else
            fee = FindColumnColor(kOtherFees, name);
        if (fee || plain)
            plan.feeCells.push_back({index, fee, plain, fee ? std::string("is_") + fee->column + "_closed" : "", 0});
        if (const ColumnColor* fixed = FindColumnColor(kFixedColumns, name)) {
            if (!(tOrder && name == "total_fee"))
                plan.fixedCells.push_back({index, nullptr, fixed, std::string(), 0});
        }
    }
    return plan;
}

void CRZMainClientSubDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (m_def != nullptr && grid != nullptr && record != nullptr && PaintRowByDef(*m_def, *grid, rowId, *record))
        return;
    CMyDialog::FormatRow(grid, rowId, record);
    (void)ColorRowByState(grid, rowId, record);
}

int CRZMainClientSubDlg::ColorRowByState(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (!grid || !record)
        return 0;
    ColumnPaintPlan& plan = PaintPlanFor(grid);
    const bool closedRow = IsFieldOne(*record, "is_closed", plan.closedPlace);
    if (IsFieldOne(*record, "is_invalid", plan.invalidPlace)) {
        grid->SetRowTextColor(rowId, RGB(128, 128, 128));
        grid->SetRowBkColor(rowId, RGB(250, 250, 250));
    } else if (closedRow) {
        grid->SetRowTextColor(rowId, RGB(80, 80, 80));
        grid->SetRowBkColor(rowId, RGB(204, 204, 204));
    }
    const CDialogEnvironment& session = DialogEnvironment();
    const bool noBackgrounds = session.IsRowColoringOff();
    const bool markOpen = session.IsMarkNotVerification();
    if (noBackgrounds && !markOpen)
        return 0;
    for (ColumnPaintPlan::Cell& cell : plan.feeCells) {
        if (cell.plain) {
            grid->SetItemTextColor(rowId, cell.column, kPaletteText);
            grid->SetItemBkColor(rowId, cell.column, cell.plain->background);
            continue;
        }
        bool closed = closedRow;
        // A waybill overdue by at least a day counts as open.
        if (std::strcmp(cell.fee->column, "days_timeout") == 0) {
            const CString* days = record->FindValue("days_timeout");
            closed = std::atoi(days ? days->GetString() : "") < 1;
        }
        // As ColorFeeCell does, with the fee's closed flag named once per set of columns.
        ColorFeeCellByFlag(cell.fee->column, closed || IsFieldOne(*record, cell.closedFlag, cell.closedFlagPlace), cell.column, record,
                           cell.fee->background, grid, rowId);
    }
    if (noBackgrounds)
        return 0;
    for (const ColumnPaintPlan::Cell& cell : plan.fixedCells) {
        grid->SetItemTextColor(rowId, cell.column, kPaletteText);
        grid->SetItemBkColor(rowId, cell.column, cell.plain->background);
    }
    return 0;
}

void CRZMainClientSubDlg::ColorFeeCell(const char* feeName, BOOL closed, int column, CRZTable* record,
                                       COLORREF background, CMyListCtrl* grid, int rowId, BOOL keepDefault)
{
    if (keepDefault) {
        grid->SetItemTextColor(rowId, column, kPaletteText);
        grid->SetItemBkColor(rowId, column, background);
        return;
    }
    const std::string closedFlag = std::string("is_") + feeName + "_closed";
    ColorFeeCellByFlag(feeName, closed || IsFieldOne(*record, closedFlag), column, record, background, grid, rowId);
}

void CRZMainClientSubDlg::ColorFeeCellByFlag(const char* feeName, BOOL closed, int column, CRZTable* record,
                                             COLORREF background, CMyListCtrl* grid, int rowId)
{
    const CDialogEnvironment& session = DialogEnvironment();
    if (closed) {
        if (GetMoneyValue(record, feeName) > 0 && !session.IsRowColoringOff()) {
            grid->SetItemTextColor(rowId, column, kClosedFeeText);
            grid->SetItemBkColor(rowId, column, kClosedFeeBack);
        }
        return;
    }
    if (session.IsMarkNotVerification()) {
        if (GetMoneyValue(record, feeName) > 0) {
            grid->SetItemTextColor(rowId, column, kOpenFeeText);
            grid->SetItemBkColor(rowId, column, kOpenFeeBack);
        }
        return;
    }
    grid->SetItemTextColor(rowId, column, kPaletteText);
    grid->SetItemBkColor(rowId, column, background);
}

INT64 CRZMainClientSubDlg::GetMoneyValue(CRZTable* record, const char* fieldName) const
{
    const CString* value = record ? record->FindValue(fieldName) : nullptr;
    return value ? ParseFixedPoint(value->str(), DialogEnvironment().GetFeeDecimals(false)) : 0;
}
