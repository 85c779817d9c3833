// The per-goods drayage list as printed: the title, the list as the page shows it (or the print
// columns for a page without its grid) and the bottom bar with the lister and the print date.
// Sizes are in tenths of a millimetre.

#include "Tavo/tms/drayage/RZTMSDrayageV1MgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/print/PrintColumnFit.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/ListPrintItems.h"
#include "platform/base/CodePage.h"

#include <memory>
#include <string>
#include <utility>

namespace
{

constexpr int kDrayagePrintRowHeight = 70;

// Each print column's share of the width, in 31sts.
constexpr std::pair<const char*, int> kDrayageListPrintColumns[] = {{"dispatch_time", 3},
                                                                    {"number", 2},
                                                                    {"vehicle_number", 4},
                                                                    {"driver_name", 2},
                                                                    {"goods_name", 2},
                                                                    {"package_name", 2},
                                                                    {"r_piece", 1},
                                                                    {"r_weight", 1},
                                                                    {"r_volume", 1},
                                                                    {"d_freight", 1},
                                                                    {"d_forklift_fee", 1},
                                                                    {"d_unloading_fee", 1},
                                                                    {"d_warehouse_in_fee", 1},
                                                                    {"d_other_fee", 1},
                                                                    {"c_collect", 1},
                                                                    {"c_collection_fee", 1},
                                                                    {"remark", 4}};

} // namespace

void CRZTMSDrayageV1MgSubDlg::AddPrintColumns(CControlItem* list, int pageWidth)
{
    const UITableDef* layout = theTableContainer.FindUITable(kUiTable);
    const int unit = (pageWidth - 200) / 31;
    for (const auto& [name, units] : kDrayageListPrintColumns) {
        if (CControlItem* column = AddTableItem(list, layout, name))
            column->name_rc.SetRect(0, 0, units * unit, 0);
    }
}

CControlItem* CRZTMSDrayageV1MgSubDlg::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    const ListPrintPaper paper = ChooseListPrintPaper(*this, landscape != 0);
    auto root =
        MakeListPrintPage(m_tableName.str().c_str(), paper.width, paper.height, paper.landscape, this);

    const std::string heading = ListPrintDepartment();
    if (CControlItem* title = AddListPrintItem(*root, "title", (heading + "短驳单列表").c_str(), "text",
                                               "string", CRect(100, 50, paper.width - 100, 190),
                                               CRect(100, 50, paper.width - 100, 190))) {
        SetListPrintFont(*title, 18, 600);
        title->namealign = kAlignCenter;
    }

    // The list as the page shows it, in the printed lists' font; a page without its grid (the
    // designer's) prints the columns.
    auto* table = new CControlItem;
    table->name = m_mainListName;
    table->table_name = m_tableName;
    if (paper.grid != nullptr) {
        CopyShownListColumns(*table, *paper.grid);
        table->fmt |= paper.shown->fmt & kFmtListTotals;
    } else {
        AddPrintColumns(table, paper.width);
    }
    SetListPrintFont(*table, 9, 400);
    table->row_height = kDrayagePrintRowHeight;
    table->type = "list";
    table->db_type = "table";
    table->ui_table = kUiTable;
    table->displayname = "短驳单列表";
    table->name_rc.SetRect(100, 190, 100, 190);
    table->value_rc.SetRect(100, 190, paper.width - 100, paper.height - 70);
    for (int i = 0; i < table->GetChildCount(); ++i) {
        CControlItem* column = table->GetChild(i);
        column->name_rc.top = 0;
        column->name_rc.bottom = 0;
        column->value_rc.top = 0;
        column->value_rc.bottom = 0;
    }
    if (!root->AddChild(table)) {
        delete table;
        table = nullptr;
    }
    if (table != nullptr) {
        AlignListColumns(table);
        // Each shown column as wide as what it prints, never a cut caption or cell.
        if (paper.grid != nullptr)
            FitPrintColumnsToPaper(*table, *root, paper.grid, kSmallestListPrintPoints);
        else
            FitPrintColumnsToWidth(*table);
    }
    AddListPrintFooter(*root, paper.width, paper.height);
    return root.release();
}
