// The receipt list's own print layout: the branch's title, the list as the user sees it (or, for
// a page without a window, thirteen fixed columns) and a bottom bar with the lister and the
// print date. Sizes are in tenths of a millimetre.

#include "Tavo/tms/services/RZTMSShippingOrderReceiptMgSubDlg.h"

#include "Tavo/controls/grid/GridRecords.h"
#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/framework/print/PrintColumnFit.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/ListPrintItems.h"
#include "platform/base/CodePage.h"

#include <memory>

namespace
{

constexpr const char* kReceiptPrintList = "receipt_mg_table";
constexpr const char* kReceiptPrintUITable = "ui_table_rz_shipping_order_receipt";
constexpr int kReceiptPrintRowHeight = 70;

// The fixed columns and their widths in 31sts of the table.
constexpr std::pair<const char*, int> kReceiptPrintColumns[] = {
    {"accept_date", 3}, {"number", 2},        {"consignor_name", 4}, {"consignor_contact", 2},
    {"goods_name", 2},  {"package_name", 2},  {"piece", 1},          {"weight", 1},
    {"volume", 1},      {"delivery_type", 2}, {"receipt_descr", 3},  {"consignee_name", 4},
    {"remark", 4}};
constexpr int kReceiptPrintUnits = 31;

} // namespace

CControlItem* CRZTMSShippingOrderReceiptMgSubDlg::BuildPrintLayout(const CString& /*printType*/,
                                                                   int landscape)
{
    // The printer is told the orientation through the layout's own.
    const ListPrintPaper paper = ChooseListPrintPaper(*this, landscape != 0);
    auto root = MakeListPrintPage("SHIPPING_ORDER", paper.width, paper.height, paper.landscape, this);
    root->row_height = kReceiptPrintRowHeight;

    const std::string department =
        theSession != nullptr ? platform::Utf8ToGbkString(theSession->departmentTitle.str()) : std::string();
    if (CControlItem* title = AddListPrintItem(*root, "title", (department + "运单信息表").c_str(), "text",
                                               "string", CRect(100, 50, paper.width - 100, 190), CRect())) {
        SetListPrintFont(*title, 18, 600);
        title->namealign = kAlignCenter;
    }

    if (CControlItem* table =
            AddListPrintItem(*root, kReceiptPrintList, "回单列表", "list", "table", CRect(100, 190, 100, 190),
                             CRect(100, 190, paper.width - 100, paper.height - 70))) {
        table->table_name = "RZ_SHIPPING_ORDER_RECEIPT";
        table->ui_table = kReceiptPrintUITable;
        table->row_height = kReceiptPrintRowHeight;
        SetListPrintFont(*table, 9, 400);
        PlaceListPrintColumns(*this, *table, *root, paper.grid,
                              [&] { AddFixedPrintColumns(table, paper.width); });
    }

    AddListPrintFooter(*root, paper.width, paper.height);
    return root.release();
}

void CRZTMSShippingOrderReceiptMgSubDlg::AddFixedPrintColumns(CControlItem* table, int width)
{
    const UITableDef* layout = theTableContainer.FindUITable(kReceiptPrintUITable);
    const int unit = (width - 200) / kReceiptPrintUnits;
    for (const auto& [name, units] : kReceiptPrintColumns) {
        if (CControlItem* column = AddTableItem(table, layout, name))
            column->name_rc.SetRect(0, 0, units * unit, kReceiptPrintRowHeight);
    }
}
