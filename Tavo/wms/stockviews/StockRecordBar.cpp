/*
 * Puts date boxes, a code combo and a windowless condition on a query bar. The two visible pieces
 * stand at the running x. The combo and the condition are looked up by name before they are made,
 * so laying the page out again adds no second one.
 */
#include "Tavo/wms/stockviews/StockRecordBar.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/wms/stockviews/StockViewLayout.h"

void PlaceStockDates(CMyDialog& page, CControlItem& bar, const char* caption, int& x, StockRecordRow row,
                     int labelWidth, int valueWidth)
{
    // AddDateRange returns the width it used, which moves x to the next free place.
    x += page.AddDateRange(&bar, caption, labelWidth, valueWidth, x, row.y, row.h, false);
    for (const char* name : {"rz_start_date", "rz_stop_date"}) {
        CControlItem* date = bar.FindItemSz(name);
        if (date == nullptr)
            continue;
        // A date window left from an earlier layout is moved to the item's new rectangle.
        if (date->window != nullptr && date->window->GetSafeHwnd() != nullptr)
            date->window->MoveWindow(date->value_rc.left, row.y, date->value_rc.Width(), row.h, TRUE);
        page.MakeItemWindow(date);
    }
}

CControlItem* PlaceStockCodeChoice(CMyDialog& page, CControlItem& bar, const char* name, const char* caption,
                                   const char* const (*entries)[2], int count, int& x, StockRecordRow row,
                                   int labelWidth, int valueWidth)
{
    CControlItem* combo = bar.FindItemSz(name);
    if (combo == nullptr) {
        // Entries are added only along with a new combo, so a repeated layout does not double
        // them.
        combo = bar.AddItem(name, caption, "", "string", "combo", 8);
        if (combo == nullptr)
            return nullptr;
        combo->namealign = kAlignRight;
        // Three flags are cleared and one is set; the other format bits stay as AddItem left them.
        combo->fmt = (combo->fmt & ~(kFmtReadOnly | kFmtComboEmptyEntry | kFmtComboSelectFirst)) | kFmtCoded;
        for (int n = 0; n < count; ++n)
            (void)combo->AddItem(entries[n][0], entries[n][1], entries[n][0], nullptr, nullptr, 0);
    }
    return PlaceQueryBarItem(page, bar, name, caption, "combo", 8, x, labelWidth, valueWidth, row.y, row.h);
}

void AddFinishedOrdersCondition(CControlItem& bar)
{
    if (bar.FindItemSz("wms_order_state") != nullptr)
        return;
    auto* state = new CControlItem;
    state->name = "wms_order_state";
    state->type = "id";
    state->db_type = "string";
    state->value = "done";
    state->default_value = "done";
    // A bar that refuses the child does not own it, so it is freed here.
    if (!bar.AddChild(state))
        delete state;
}
