/*
 * Lays out a row of buttons from a table of entries and checks their commands against the same
 * rights. The size from CaptionRowButtonSize is passed to PlaceCaptionRowButtons, which skips
 * entries whose right the user lacks. CaptionRowCommandRefused repeats that test when a command
 * arrives, so both need the same table.
 */
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/dialog/Permissions.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

CSize CaptionRowButtonSize(CMyDialog& page, bool padded)
{
    int w = 60;
    int h = 22;
    (void)page.MeasureButtonText("small_button", "回单管理", w, h, nullptr);
    if (padded)
        w = std::max(CMyDialog::PadTextWidth(w), 60);
    return CSize(w, h);
}

int PlaceCaptionRowButtons(CMyDialog& page, int x, int top, CSize size, int gap,
                           const CaptionRowButton* buttons, std::size_t count)
{
    for (std::size_t n = 0; n < count; ++n) {
        const CaptionRowButton& button = buttons[n];
        // Added before the right is tested, so a hidden button still shifts the later ones by its
        // gapBefore, but not by its width or gap.
        x += button.gapBefore;
        if (button.right != nullptr && !HasPermission(button.right))
            continue;
        const int width = size.cx + button.extraWidth;
        CControlItem* item = page.FindItemById(button.id);
        if (item == nullptr)
            item = page.AddButtonItem("small_button", button.caption, button.id, x, top, width, size.cy);
        item->name_rc.SetRect(x, top, x + width, top + size.cy);
        item->value_rc = item->name_rc;
        page.MakeItemWindow(item);
        if (item->window != nullptr && item->window->GetSafeHwnd() != nullptr)
            item->window->MoveWindow(x, top, width, size.cy, TRUE);
        x += width + gap;
    }
    return x;
}

bool CaptionRowCommandRefused(std::span<const CaptionRowButton> buttons, int id)
{
    // A command may stand in the row more than once: it is refused only where none shows.
    bool listed = false;
    for (const CaptionRowButton& button : buttons)
        if (button.id == id) {
            if (button.right == nullptr || HasPermission(button.right))
                return false;
            listed = true;
        }
    // False for an id the row does not list, so other commands of the page are not refused here.
    return listed;
}
