// The totals bar of an order form: the read-only sums of its goods, at the right of the top bar.

#include "Tavo/framework/forms/FormFields.h"
#include "Tavo/framework/forms/RZBaseDlg.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ItemFlags.h"

#include <span>
#include <string_view>

namespace
{

constexpr int kTotalCaptionWidth = 60;
constexpr int kTotalValueWidth = 70;
// A fresh item's caption alignment with the right added, as the bar's captions are drawn.
constexpr UINT kTotalCaptionAlign = kAlignLeft | kAlignRight;

// The totals of the goods lines; the gross weight and the quantity where the form asks for them.
constexpr FormField kTotalsBar[] = {
    {.name = "total_piece", .caption = "件数:", .dbType = "float"},
    {.name = "total_weight", .caption = "重量:", .dbType = "float"},
    {.name = "total_gross", .caption = "毛重:", .dbType = "float"},
    {.name = "total_volume", .caption = "体积:", .dbType = "float"},
    {.name = "total_quantity", .caption = "数量:", .dbType = "float"},
};
// A form without totals shows the order's own quantities there.
constexpr FormField kQuantitiesBar[] = {
    {.name = "piece", .caption = "件数:", .dbType = "float"},
    {.name = "weight", .caption = "重量:", .dbType = "float"},
    {.name = "volume", .caption = "体积:", .dbType = "float"},
};

} // namespace

void CRZBaseDlg::AddTotalsBar(int top, int height, BOOL totalsMode, BOOL withGross, BOOL withQuantity)
{
    const bool gross = withGross && totalsMode;
    const bool quantity = withQuantity && totalsMode;
    const auto shown = [&](const FormField& field) {
        const std::string_view name = field.name;
        return (name != "total_gross" || gross) && (name != "total_quantity" || quantity);
    };
    const std::span<const FormField> bar =
        totalsMode ? std::span<const FormField>(kTotalsBar) : std::span<const FormField>(kQuantitiesBar);
    int count = 0;
    for (const FormField& field : bar)
        count += shown(field) ? 1 : 0;
    int x = m_requestedWidth - m_buttonMargin[0] - count * (kTotalCaptionWidth + kTotalValueWidth) - 8;
    CControlItem* form = FindItem(m_tableName);
    if (form == nullptr)
        return;
    // Shown, never typed in; outside a note also framed as a display.
    const UINT marks = form->type == ControlKind::Note ? kFmtReadOnly : (kFmtReadOnly | kFmtFramed);
    for (const FormField& field : bar) {
        // An item the form holds keeps its place.
        if (!shown(field) || form->FindItemSz(field.name) != nullptr)
            continue;
        FormField total = field;
        total.fmt = marks;
        if (PlaceFormField(*this, *form, nullptr, total,
                           {.x = x,
                            .y = top,
                            .captionWidth = kTotalCaptionWidth,
                            .valueWidth = kTotalValueWidth,
                            .height = height,
                            .captionAlign = kTotalCaptionAlign}) != nullptr)
            x += kTotalCaptionWidth + kTotalValueWidth;
    }
}
