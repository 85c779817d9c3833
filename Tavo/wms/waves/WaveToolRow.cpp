/*
 * Derives the row's top from the height measured for a sample caption, then leaves the buttons to
 * PlaceToolButtons.
 */
#include "Tavo/wms/waves/WaveToolRow.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"

#include <algorithm>

void PlaceWaveTools(CMyDialog& page, CControlItem& list, std::span<const ToolButtonDef> tools)
{
    int width = 60;
    int height = 24;
    (void)page.MeasureButtonText("small_button", "回单管理", width, height, &list);
    // List top 100 and height 30 give y = 68.
    const int y = list.value_rc.top - std::max(height, 24) - 2;
    (void)PlaceToolButtons(page, list.value_rc.left + 10, y, tools, 24);
}
