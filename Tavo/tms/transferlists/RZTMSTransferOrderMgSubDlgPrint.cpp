// The transfer order list's print layout: the department's title, the list as shown (or the
// designer's fixed columns for a page without a window) and the bottom bar with the lister and
// the print date. Sizes are in tenths of a millimetre.

#include "Tavo/tms/transferlists/RZTMSTransferOrderMgSubDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/print/PrintColumnFit.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/ListPrintItems.h"
#include "platform/base/CodePage.h"

#include <memory>
#include <string>

namespace
{

constexpr int kTransferPrintRowHeight = 70;

// The designer's default columns in units of a 26th of the print area.
constexpr std::pair<const char*, int> kTransferPrintColumns[] = {
    {"accept_date", 3}, {"s_number", 2},        {"carrier_name", 2}, {"consignor_name", 2},
    {"goods_name", 2},  {"package_name", 2},    {"r_piece", 1},      {"r_weight", 1},
    {"r_volume", 1},    {"settlement_type", 2}, {"prepay", 1},       {"receipt_pay", 1},
    {"monthly", 1},     {"collect", 1},         {"c_collect", 1},    {"c_collection_fee", 1},
    {"remark", 2}};

} // namespace

CControlItem* CRZTMSTransferOrderMgSubDlg::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    const CControlItem* shown = GetSafeHwnd() != nullptr ? FindItem(m_mainListName) : nullptr;
    auto* grid = shown != nullptr ? dynamic_cast<CMyListCtrl*>(shown->window) : nullptr;
    // A list wider on screen than a portrait page's table goes across the page.
    if (grid != nullptr && ShownColumnsWidth(*grid) > kPortraitListWidth)
        landscape = 1;
    const int width = landscape ? 2970 : 2100;
    const int height = landscape ? 2100 : 2970;
    auto root = MakeListPrintPage("RZ_TRANSFER_ORDER", width, height, landscape != 0, this);
    root->row_height = kTransferPrintRowHeight;

    std::string department;
    if (theSession != nullptr) {
        const CString& title =
            theSession->departmentTitle.IsEmpty() ? theSession->departmentName : theSession->departmentTitle;
        department = platform::Utf8ToGbkString(title.str());
    }
    if (CControlItem* title =
            AddListPrintItem(*root, "title", (department + "中转信息表").c_str(), "text", "string",
                             CRect(100, 50, width - 100, 190), CRect(100, 50, width - 100, 190))) {
        SetListPrintFont(*title, 18, 600);
        title->namealign = kAlignCenter;
        title->value = platform::GbkToUtf8String(title->displayname.str()).c_str();
    }

    if (CControlItem* table =
            AddListPrintItem(*root, m_mainListName.str().c_str(), ":", "list", "table",
                             CRect(100, 190, width - 100, 190), CRect(100, 190, width - 100, height - 70))) {
        table->table_name = m_tableName;
        table->ui_table = "ui_table_rz_transfer_order";
        table->row_height = kTransferPrintRowHeight;
        SetListPrintFont(*table, 9, 400);
        if (grid != nullptr) {
            CopyShownListColumns(*table, *grid);
            AlignListColumns(table);
            // Each column as wide as what it prints, never a cut caption or cell.
            FitPrintColumnsToPaper(*table, *root, grid, kSmallestListPrintPoints);
        } else {
            BuildPrintColumns(table, width);
            AlignListColumns(table);
            FitPrintColumnsToWidth(*table);
        }
    }

    AddListPrintFooter(*root, width, height);
    return root.release();
}

void CRZTMSTransferOrderMgSubDlg::BuildPrintColumns(CControlItem* table, int width)
{
    const UITableDef* layout = theTableContainer.FindUITable("ui_table_rz_transfer_order");
    const int unit = (width - 200 - 160) / 26;
    // The header takes the list's row height: the columns claim none of their own.
    for (const auto& [name, units] : kTransferPrintColumns) {
        if (CControlItem* column = AddTableItem(table, layout, name))
            column->name_rc.SetRect(0, 0, units * unit, 0);
    }
}
