/*
 * Lays out the query bar and the caption-row buttons for the distribution pages. The query fields
 * go from left to right on a running x, with widths measured in the page's font, and the widths
 * and the final x go back to the caller, which puts its own fields and buttons after them. Bar
 * items are looked up before they are added, so a repeated layout only moves them. A page that
 * wants a fixed waybill state must put that item in the bar before it calls here.
 */
#include "Tavo/tms/distribution/DistributionPageParts.h"

#include "Tavo/framework/lists/RZMainClientSubDlg.h"
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"
#include "Tavo/tms/TmsListPageSetup.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

#include <algorithm>

namespace
{

constexpr int kDistributionBarLeft = 10;
constexpr int kDistributionBarTop = 8;
constexpr int kDistributionBarHeight = 32;
constexpr int kDistributionToolsX = 110;

} // namespace

int PlaceDistributionQueryFields(CRZMainClientSubDlg& page, const char* dateCaption, int numberExtra,
                                 DistributionBarWidths& widths)
{
    CSize measured;
    page.MeasureText("受理日期从:", measured);
    // 80 is the floor: a caption measured at 70 gives 80, one at 90 gives 94.
    const int left = std::max(80, static_cast<int>(measured.cx) + 4);
    page.MeasureTextExact("2017-07-21", measured);
    // A larger font needs a wider box for the whole date.
    const int dateWidth = page.FitDateWidth(std::max(100, static_cast<int>(measured.cx) + 24));
    widths = {left, dateWidth};
    const int h = kDistributionBarHeight;
    const int y = kDistributionBarTop;
    CControlItem* bar = ListQueryBar(page);
    int x = kDistributionBarLeft +
            page.AddDateRange(bar, dateCaption, left, dateWidth, kDistributionBarLeft, y, h, false);
    // Caption and box touch, and x then stands at the box's right edge, so the order of the calls
    // is the order on screen.
    const auto place = [&](CControlItem* item, int captionWidth, int valueWidth) {
        item->name_rc.SetRect(x, y, x + captionWidth, y + h);
        item->value_rc.SetRect(x + captionWidth, y, x + captionWidth + valueWidth, y + h);
        x += captionWidth + valueWidth;
    };
    // Must be read before the number field is added below; afterwards the field is there and the
    // bar would never be styled.
    const bool firstPass = bar->FindItemSz("number") == nullptr;
    CControlItem* number = bar->FindItemSz("number");
    if (number == nullptr)
        number = bar->AddItem("number", "单号:", "", "string", "edit", 32);
    // With the floor widths 80 and 100 and numberExtra 80, the caption takes 40 and the box 180.
    place(number, left / 2, dateWidth + numberExtra);
    CControlItem* state = bar->FindItemSz("shipping_order_state");
    if (state == nullptr) {
        state = bar->AddItem("shipping_order_state", "状态:", "", "string", "combo", 32);
        SetConstantLookup(state, "shipping_order_state", 0);
        (void)state->AddItem("", "全部", "", "", "", 0);
    }
    // A fixed state is a hidden condition, no combo.
    if (!state->type.IsEmpty())
        place(state, left - 30, dateWidth);
    if (firstPass)
        page.StyleFormItems(bar);
    page.MakeItemWindow(bar);
    return x;
}

int PlaceDistributionTools(CMyDialog& page, const CControlItem& list, std::span<const ToolButtonDef> tools)
{
    const CSize size = CaptionRowButtonSize(page, true);
    // Centres the button in the band above the grid: half of the height it leaves free goes over
    // it.
    const int top = list.value_rc.top - kListCaptionHeight + (kListCaptionHeight - size.cy) / 2;
    const int end = PlaceToolButtons(page, list.value_rc.left + kDistributionToolsX, top, tools, size.cy);
    // A caption-row button holds its place in both its rectangles, as the other rows' buttons do.
    for (const ToolButtonDef& tool : tools)
        if (CControlItem* button = page.FindItemById(tool.id); button != nullptr && ToolShown(tool))
            button->value_rc = button->name_rc;
    return end;
}
