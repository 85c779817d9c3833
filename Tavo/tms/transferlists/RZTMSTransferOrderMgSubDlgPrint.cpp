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
    const ListPrintPaper paper = ChooseListPrintPaper(*this, landscape != 0);
    auto root = MakeListPrintPage("RZ_TRANSFER_ORDER", paper.width, paper.height, paper.landscape, this);
    root->row_height = kTransferPrintRowHeight;

    const std::string department = ListPrintDepartment();
    if (CControlItem* title = AddListPrintItem(*root, "title", (department + "中转信息表").c_str(), "text",
                                               "string", CRect(100, 50, paper.width - 100, 190),
                                               CRect(100, 50, paper.width - 100, 190))) {
        SetListPrintFont(*title, 18, 600);
        title->namealign = kAlignCenter;
        title->value = platform::GbkToUtf8String(title->displayname.str()).c_str();
    }

    if (CControlItem* table = AddListPrintItem(*root, m_mainListName.str().c_str(), ":", "list", "table",
                                               CRect(100, 190, paper.width - 100, 190),
                                               CRect(100, 190, paper.width - 100, paper.height - 70))) {
        table->table_name = m_tableName;
        table->ui_table = "ui_table_rz_transfer_order";
        table->row_height = kTransferPrintRowHeight;
        SetListPrintFont(*table, 9, 400);
        PlaceListPrintColumns(*this, *table, *root, paper.grid,
                              [&] { BuildPrintColumns(table, paper.width); });
    }

    AddListPrintFooter(*root, paper.width, paper.height);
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
