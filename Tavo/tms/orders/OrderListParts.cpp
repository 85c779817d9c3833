#include "Tavo/tms/orders/OrderListParts.h"

#include "Tavo/framework/dialog/CaptionRowLayout.h"
#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/TmsListPageSetup.h"

#include <algorithm>
#include <climits>
#include <vector>

OrderQueryWidths MeasureOrderQueryWidths(CMyDialog& page)
{
    return {page.FitLabelWidth(80), page.FitDateWidth(100)};
}

int PlaceOrderLayoutButtons(CMyDialog& page, CControlItem& list)
{
    int x = list.name_rc.right + 10;
    for (const char* name : {"adjust_ui", "lock_adjust_ui"}) {
        if (CControlItem* button = page.FindToolItem(name, list.name)) {
            const CRect rect = button->name_rc;
            button->name_rc = CRect(x, rect.top, x + rect.Width(), rect.bottom);
            x += rect.Width() + 6;
        }
    }
    return x;
}

void PlaceOrderExcelButtons(CMyDialog& page, CControlItem& list, int limit)
{
    std::vector<CControlItem*> excel;
    int right = INT_MIN;
    for (CControlItem* item : page.GetItems()) {
        if (item->table_name != list.name ||
            !(item->alias == "export_excel" || item->alias == "import_excel" || item->alias == "import_temp"))
            continue;
        excel.push_back(item);
        right = std::max(right, static_cast<int>(item->name_rc.right));
    }
    if (excel.empty())
        return;
    // The framework keeps room at the row's right end for the layout buttons, which these pages
    // put first on the row: the Excel buttons take that room, or the line under it where the
    // row's buttons reach them.
    const int shift = list.value_rc.right - right;
    for (CControlItem* item : excel)
        item->name_rc.OffsetRect(shift, 0);
    KeepExcelButtonsClearOfTheRow(page, list, limit);
}
