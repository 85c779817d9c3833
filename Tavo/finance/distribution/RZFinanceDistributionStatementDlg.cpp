// The distribution statement's opening, reload, lines, station choice, write-off commands, row
// colours and print layout.

#include "Tavo/finance/distribution/RZFinanceDistributionStatementDlg.h"

#include "Tavo/controls/Palette.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/distribution/DistributionStatementFamily.h"
#include "Tavo/finance/distribution/DistributionWriteOffMenu.h"
#include "Tavo/finance/statements/RZFinanceVerificationStatementDlg.h"
#include "Tavo/finance/statements/StatementPrintLayout.h"
#include "Tavo/framework/dialog/DialogEnvironment.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/items/ItemWindows.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/RZTable.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/schema/registry/UITableDef.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <memory>

namespace
{

// The 收 and 支 groups of the grid: each fee kind with what is written off of it.
constexpr const char* kDistributionInColumns[] = {"c_total_fee",   "v_c_total_fee",    "c_collect",
                                                  "v_c_collect",   "c_collection_fee", "v_c_collection_fee",
                                                  "c_damaged_fee", "v_c_damaged_fee"};
// Mirrors the 收 list with o_ in place of c_. The order here is the order in which the columns are
// added under their group.
constexpr const char* kDistributionOutColumns[] = {"o_total_fee",   "v_o_total_fee",    "o_collect",
                                                   "v_o_collect",   "o_collection_fee", "v_o_collection_fee",
                                                   "o_damaged_fee", "v_o_damaged_fee"};

// Cell backgrounds by column.
struct DistributionCellColour {
    const char* column;
    COLORREF background;
};
// FormatRow looks up each grid column in this table by name, so an entry for a column the grid
// does not show has no effect.
constexpr DistributionCellColour kDistributionCellColours[] = {{"receivable", kPaletteLightGreenCell},
                                                               {"payable", kPaletteSalmonCell},
                                                               {"dest_delivery_type", kPaletteKhakiCell},
                                                               {"balance", kPaletteLightCyan2Cell}};

// Empty without a session. ReloadRecord and QueryItems then still send department_id, with an
// empty value.
std::string SessionDepartmentId()
{
    return theSession != nullptr ? theSession->departmentId.str() : std::string();
}

} // namespace

CRZFinanceDistributionStatementDlg::CRZFinanceDistributionStatementDlg(CWnd* parent)
    : CRZFinanceFamilyStatementDlg(parent, DistributionStatementType())
{
}

CRZFinanceDistributionStatementDlg::~CRZFinanceDistributionStatementDlg() = default;

BOOL CRZFinanceDistributionStatementDlg::OnInitDialog()
{
    CRZFinanceFamilyStatementDlg::OnInitDialog();
    if (CMyListCtrl* grid = ItemGrid())
        grid->SetGridColor(kPaletteGrey192GridLine);
    // The stations are the company's departments; a saved statement keeps its station.
    if (!IsPositiveIntString(m_record.GetValue("id").str()))
        QueryDepartments("station_name", CString());
    return TRUE;
}

// The other party of this statement is a station, which is itself a department, so the party path
// is the department query.
const char* CRZFinanceDistributionStatementDlg::PartyPath() const
{
    return "/api/queryDepartment";
}

void CRZFinanceDistributionStatementDlg::QueryParties()
{
    // The stations come from the department lookup; the period and departments are all the
    // parties' lookup would have sent.
    CAPPParamItem params;
    (void)AddStatementDateParams(&params);
    params.AddChild("department_id",
                    theSession != nullptr ? theSession->GetDepartmentIds().str() : std::string());
}

// Reads the statement again by its id. A statement without a positive id has no stored row to
// read, so nothing is sent.
void CRZFinanceDistributionStatementDlg::ReloadRecord(const CString& queryType)
{
    const CString id = m_record.GetValue("id");
    if (!IsPositiveIntString(id.str()))
        return;
    CAPPParamItem params;
    params.AddChild("id", id.str());
    // An empty query type is left out of the request altogether; the request then carries only id
    // and department_id.
    if (!queryType.IsEmpty())
        params.AddChild("rz_query_type", queryType.str());
    // The session's department: a station that did not make the statement opens it too.
    params.AddChild("department_id", SessionDepartmentId());
    // Asks for one row where QueryItems passes its page size, because the id picks a single
    // statement.
    SendQuery(m_apiPaths[kPathMainQuery], m_tableName, &params, 0, 1, 1);
}

void CRZFinanceDistributionStatementDlg::QueryItems()
{
    if (!IsPositiveIntString(m_record.GetValue("id").str()))
        return;
    // Comes after the id check, so a statement for which no query is sent is not left marked as
    // loading.
    MarkLinesLoading();
    CAPPParamItem params;
    params.AddChild("rz_query_type", m_type.itemQueryType);
    params.AddChild("department_id", SessionDepartmentId());
    // The key name comes from the editor's record, here distribution_statement_id, and ties the
    // lines to this statement.
    params.AddChild(m_type.statementIdKey, m_record.GetValue("id").str());
    SendQuery(m_type.itemQueryPath, m_itemTable, &params, 0, m_pageSize, kFlagQuiet);
}

// Adds to the base's columns the 收 group, the 支 group and then the remark. The layout decides what
// appears: a column it does not have is skipped, and without a layout nothing is added.
void CRZFinanceDistributionStatementDlg::BuildListColumns(CControlItem* list)
{
    CRZFinanceFamilyStatementDlg::BuildListColumns(list);
    const UITableDef* table = list != nullptr ? theTableContainer.FindUITable(list->ui_table.str()) : nullptr;
    if (table == nullptr)
        return;
    // Adds one group heading with its fee columns beneath it. A group the list already has is left
    // as it is, so building the columns twice does not double them.
    const auto group = [&](const char* name, std::span<const char* const> columns) {
        if (!table->HasColumn(name) || list->FindItemSz(name) != nullptr)
            return;
        CControlItem* parent = AddTableItem(list, table, name);
        if (parent == nullptr)
            return;
        // The fees become children of the group and not of the list, which gives the header its
        // two rows.
        for (const char* column : columns)
            if (table->HasColumn(column))
                (void)AddTableItem(parent, table, column);
    };
    group("in", kDistributionInColumns);
    group("out", kDistributionOutColumns);
    // Added last so that the remark stands to the right of both groups; for that reason it is
    // missing from the editor's fixed columns.
    if (table->HasColumn("remark") && list->FindItemSz("remark") == nullptr)
        (void)AddTableItem(list, table, "remark");
}

// Colours a row in two layers: first the whole row, then single cells chosen by column name. The
// cell layer is dropped when row colouring is switched off, the row layer is not.
void CRZFinanceDistributionStatementDlg::FormatRow(CMyListCtrl* grid, int rowId, CRZTable* record)
{
    if (grid == nullptr || record == nullptr)
        return;
    grid->SetRowTextColor(rowId, kPaletteText);
    grid->SetRowBkColor(rowId, 0);
    if (!DialogEnvironment().IsRowColoringOff()) {
        for (int index = 0; index < grid->GetColumnCount(); ++index) {
            const ColumnInfo* column = grid->GetColumn(index);
            if (column == nullptr)
                continue;
            // Matching by name and not by index keeps the colours on their columns when the layout
            // orders them differently.
            for (const DistributionCellColour& colour : kDistributionCellColours) {
                if (column->Name() == colour.column) {
                    grid->SetItemBkColor(rowId, index, colour.background);
                    grid->SetItemTextColor(rowId, index, kPaletteText);
                }
            }
        }
    }
    // Stands outside the colouring test, so the counters are marked with colouring off too.
    MarkRowCounters(grid, rowId, record);
}

// Keeps the hidden dest_station_id in step with the station combo, since the combo's own field
// holds the name. This happens only while the statement is being created or modified.
void CRZFinanceDistributionStatementDlg::OnItemChanged(int code, int id)
{
    if (m_editNew != 0 || m_editModify != 0) {
        if (const CControlItem* item = FindItemById(id); item != nullptr && item->name == "station_name") {
            // The id is read from the column the combo names as its code, or from id if it names
            // none. Choosing a station with id 12 stores 12; with no selected record, 0 is stored.
            const CRZTable* entry = item_windows::GetSelectedRecord(*item);
            const CString key = entry != nullptr ? entry->GetValue(item->table_code_item_name.IsEmpty()
                                                                       ? CString("id")
                                                                       : item->table_code_item_name)
                                                 : CString();
            SetItemValue(m_tableName, "dest_station_id", key.IsEmpty() ? CString("0") : key);
        }
    }
    // Called for every change, and after the station id is written, so the base already finds the
    // new id.
    CRZFinanceFamilyStatementDlg::OnItemChanged(code, id);
}

// Hands the chosen station to the dialog that picks the lines. The station's name travels under
// customer_name, and the id is the one OnItemChanged stored.
void CRZFinanceDistributionStatementDlg::PresetPicker(DialogOpenArgs& args) const
{
    args.SetField("customer_name", GetItemValue(m_tableName, "station_name"));
    args.SetField("dest_station_id", GetItemValue(m_tableName, "dest_station_id"));
}

// An empty id and an id of 0 both count as not saved.
bool CRZFinanceDistributionStatementDlg::IsSaved() const
{
    return IsPositiveIntString(m_record.GetValue("id").str());
}

// Takes the write-off button and the menu's entries for itself and leaves other commands to the
// base. The commands it takes return 1 even when nothing was opened, so they do not reach the
// base.
int CRZFinanceDistributionStatementDlg::OnCommandId(int code, int id)
{
    if (id == kCmdWriteOff) {
        // A statement not yet saved has nothing the write-off could book against.
        if (IsSaved())
            ShowVerificationMenu();
        return 1;
    }
    if (IsDistributionWriteOffEntry(id)) {
        // Tested again here because an entry's command arrives separately from the button's. The
        // entry's id is passed on and tells the write-off which fee kind and side is meant.
        if (IsSaved())
            OpenStatementWriteOff(id);
        return 1;
    }
    // The menu removes the close entries before it is shown; if such an id is posted all the same,
    // it ends here without effect.
    if (IsDistributionCloseEntry(id))
        return 1;
    return CRZFinanceFamilyStatementDlg::OnCommandId(code, id);
}

// Does not test for a saved statement itself. OnCommandId does so before calling, and another
// caller has to do the same.
void CRZFinanceDistributionStatementDlg::ShowVerificationMenu()
{
    if (ItemGrid() == nullptr)
        return;
    ShowDistributionWriteOffMenu(*this, DistributionMenuSide::Editor);
}

// Calls CRZFinanceStatementDlg directly, so whatever the family class does on activation is passed
// over.
void CRZFinanceDistributionStatementDlg::OnListActivate(int code, int listId)
{
    // A line is a fee of a waybill, not a document this editor opens.
    CRZFinanceStatementDlg::OnListActivate(code, listId);
}

CControlItem* CRZFinanceDistributionStatementDlg::BuildPrintLayout(const CString& printType, int landscape)
{
    CControlItem* root = CRZFinanceFamilyStatementDlg::BuildPrintLayout(printType, landscape);
    if (root == nullptr)
        return nullptr;
    // The height is set on the list's first column, as the form does it, with the same 58. Lists
    // without columns are skipped, as they have no first child.
    for (CControlItem* child : root->GetChildren()) {
        // The two-row header of the 收 and 支 groups.
        if (child->type == ControlKind::List && child->GetChildCount() > 0)
            child->GetChild(0)->name_rc.bottom = 58;
    }
    return root;
}

// Lays the heading out as one line from 190 to 260. The fields up to the station's caption have
// fixed places, while the later ones are measured back from the right edge W. The station's name
// takes the room between: with W at 2800 it runs from 1261 to 2110, and W must exceed 1951 for it
// to have any width.
void CRZFinanceDistributionStatementDlg::AddPrintHeading(CControlItem& root, int W) const
{
    struct Heading {
        const char* name;
        const char* caption;
        const char* kind;
        const char* type;
        CRect caption_rc;
        CRect value_rc;
    };
    // The 至 caption belongs to the second date, so the first two entries read as one period from
    // start to end.
    const Heading headings[] = {
        {"statement_start_date", "账单周期:", "string", "edit", CRect(80, 190, 230, 260),
         CRect(230, 190, 422, 260)},
        {"statement_date", "至", "string", "edit", CRect(422, 190, 459, 260), CRect(459, 190, 651, 260)},
        {"receivable", "应收:", "money", "edit", CRect(651, 190, 761, 260), CRect(761, 190, 881, 260)},
        {"payable", "应付:", "money", "edit", CRect(881, 190, 991, 260), CRect(991, 190, 1111, 260)},
        {"station_name", "分流网点:", "string", "edit", CRect(1111, 190, 1261, 260),
         CRect(1261, 190, W - 690, 260)},
        {"station_phone", "网点电话:", "string", "edit", CRect(W - 690, 190, W - 540, 260),
         CRect(W - 540, 190, W - 300, 260)},
        {"number", "对账单号:", "string", "edit", CRect(W - 380, 190, W - 230, 260),
         CRect(W - 230, 190, W + 10, 260)},
    };
    // The entries hold kind before type, but the call passes type first; keep this in mind when
    // adding an entry.
    for (const Heading& h : headings)
        (void)AddStatementPrintItem(root, h.name, h.caption, h.type, h.kind, h.caption_rc, h.value_rc, 0,
                                    kAlignLeft);
}
