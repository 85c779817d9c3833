// The journal list's own print layout: the branch's title, the list as the user sees it (or, for
// a page without a window, twelve fixed columns) with its totals row, and a bottom bar with the
// lister and the print date. Sizes are in tenths of a millimetre on A4.

#include "Tavo/finance/journals/RZFinanceJournalMgSubDlg.h"

#include "Tavo/controls/grid/MyListCtrl.h"
#include "Tavo/core/Session.h"
#include "Tavo/finance/statements/StatementPrintLayout.h"
#include "Tavo/framework/print/PrintColumnFit.h"
#include "Tavo/framework/print/PrintDrawing.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "platform/base/CodePage.h"
#include "src/dates/DateTime.h"

#include <memory>
#include <string>
#include <utility>

namespace
{

// The fixed columns and their widths in 31sts of the list's width.
constexpr std::pair<const char*, int> kJournalPrintColumns[] = {
    {"keep_date", 3},
    {"target", 2},
    {"s_number", 3},
    {"accounting_dir", 1},
    {"number", 2},
    {"abstract", 6},
    {"accounting_item_name", 2},
    {"amount", 2},
    {"payment_type", 2},
    {"bill_number", 2},
    {"bill_type", 2},
    {"remark", 2},
};
constexpr int kJournalPrintUnits = 31;
constexpr int kJournalPrintRowHeight = 70;

// The widths scaled to fill the list's width, each keeping its share; the last column takes what
// the others leave.
void FitJournalPrintColumns(CControlItem& list)
{
    const int count = list.GetChildCount();
    long long sum = 0;
    for (int i = 0; i < count; ++i)
        sum += list.GetChild(i)->name_rc.Width();
    if (count == 0 || sum <= 0)
        return;
    const int width = list.value_rc.Width();
    int used = 0;
    for (int i = 0; i < count; ++i) {
        CControlItem* column = list.GetChild(i);
        const int share =
            i + 1 < count ? static_cast<int>(column->name_rc.Width() * static_cast<long long>(width) / sum)
                          : width - used;
        column->name_rc.SetRect(used, 0, used + share, 0);
        used += share;
    }
}

void AddJournalPrintFooter(CControlItem& root, int W, int H)
{
    CControlItem* bar =
        AddStatementPrintItem(root, "bottom_bar", "", "container", "", CRect(100, H - 70, W - 100, H),
                              CRect(100, H - 70, W - 100, H), 0, kAlignLeft);
    if (bar == nullptr)
        return;
    if (CControlItem* lister =
            AddStatementPrintItem(*bar, "lister", "制表人:", "edit", "string", CRect(100, H - 70, 280, H),
                                  CRect(280, H - 70, 505, H), 0, kAlignLeft)) {
        lister->value = theSession != nullptr ? theSession->employeeName : CString();
        lister->raw_value = lister->value;
    }
    if (CControlItem* date = AddStatementPrintItem(*bar, "print_date", "打印日期: ", "edit", "string",
                                                   CRect(W - 505, H - 70, W - 325, H),
                                                   CRect(W - 325, H - 70, W - 100, H), 0, kAlignLeft)) {
        date->value = GetTodayString().c_str();
        date->raw_value = date->value;
    }
}

} // namespace

CControlItem* CRZFinanceJournalMgSubDlg::BuildPrintLayout(const CString& /*printType*/, int landscape)
{
    const CControlItem* shown = FindItem(kList);
    auto* grid = shown != nullptr ? dynamic_cast<CMyListCtrl*>(shown->window) : nullptr;
    // A list wider on screen than a portrait page's table goes across the page.
    if (grid != nullptr && ShownColumnsWidth(*grid) > kPortraitListWidth)
        landscape = 1;
    const int width = landscape ? 2970 : 2100;
    const int height = landscape ? 2100 : 2970;
    std::unique_ptr<CControlItem> root(NewStatementPrintRoot(m_tableName, width, height));
    // The printer is told the paper goes across through the layout's own orientation.
    if (landscape != 0)
        root->fmt |= kLayoutLandscape;
    const std::string department =
        theSession != nullptr ? platform::Utf8ToGbkString(theSession->departmentTitle.str()) : std::string();
    if (CControlItem* title =
            AddStatementPrintItem(*root, "title", (department + "日记账信息表").c_str(), "text", "string",
                                  CRect(100, 50, width - 100, 190), CRect(), 0, kAlignCenter))
        SetCaptionAndValueFace(*title, 18, 600);

    auto list = std::make_unique<CControlItem>();
    if (grid != nullptr) {
        // The list as the user arranged it, in the printed list's font.
        CopyShownListColumns(*list, *grid);
    } else {
        list->ui_table = kLayout;
        BuildPrintColumns(list.get(), width);
    }
    list->name = kList;
    list->table_name = m_tableName;
    list->displayname = "日记账列表";
    list->type = "list";
    list->db_type = "table";
    list->fmt |= kFmtListTotals;
    list->name_rc.SetRect(100, 190, 100, 190);
    list->value_rc.SetRect(100, 190, width - 100, height - 70);
    SetCaptionAndValueFace(*list, 9, 400);
    list->row_height = kJournalPrintRowHeight;
    AlignListColumns(list.get());
    // Each shown column as wide as what it prints, never a cut caption or cell.
    if (grid != nullptr)
        FitPrintColumnsToPaper(*list, *root, grid, kSmallestListPrintPoints);
    else
        FitJournalPrintColumns(*list);
    if (root->AddChild(list.get()))
        (void)list.release();

    AddJournalPrintFooter(*root, width, height);
    return root.release();
}

void CRZFinanceJournalMgSubDlg::BuildPrintColumns(CControlItem* list, int width)
{
    const UITableDef* layout = theTableContainer.FindUITable(kLayout);
    const int unit = (width - 200) / kJournalPrintUnits;
    for (const auto& [name, units] : kJournalPrintColumns) {
        CControlItem* column = AddTableItem(list, layout, name);
        if (column == nullptr)
            continue;
        column->name_rc.SetRect(0, 0, units * unit, 0);
        if (std::string(name) == "abstract")
            column->valuealign |= kAlignMultiLine;
    }
}
