#include "Tavo/framework/lists/captionrow/ButtonRowFit.h"

#include "Tavo/framework/dialog/MyDialog.h"

#include <cstdint>

namespace
{

// Gaps of a row that was closed up.
constexpr int kClosedGap = 4;

} // namespace

int FitButtonRow(CMyDialog& page, int x, int right, int gap, std::vector<RowButton>& buttons)
{
    int natural = 0;
    for (const RowButton& b : buttons)
        natural += b.spaceBefore + b.width + gap;
    if (buttons.empty() || x + natural <= right)
        return gap;
    gap = kClosedGap;
    int room = right - x;
    std::vector<int> least(buttons.size(), 0);
    for (size_t i = 0; i < buttons.size(); ++i) {
        room -= buttons[i].spaceBefore + gap;
        int h = 0;
        (void)page.MeasureButtonText("small_button", buttons[i].caption, least[i], h, nullptr);
    }
    // Every button narrows by one ratio; one that would drop below its caption keeps the
    // caption's width and the ratio is worked out again over the others.
    std::vector<bool> atLeast(buttons.size(), false);
    for (bool again = true; again;) {
        again = false;
        int64_t share = 0;
        int64_t spare = room;
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (atLeast[i])
                spare -= least[i];
            else
                share += buttons[i].width;
        }
        for (size_t i = 0; i < buttons.size() && share > 0; ++i) {
            if (atLeast[i])
                continue;
            const int64_t width = spare > 0 ? buttons[i].width * spare / share : 0;
            if (width < least[i]) {
                atLeast[i] = true;
                again = true;
            }
        }
        if (!again) {
            for (size_t i = 0; i < buttons.size(); ++i)
                buttons[i].width =
                    atLeast[i] || share == 0 ? least[i] : static_cast<int>(buttons[i].width * spare / share);
        }
    }
    return gap;
}
