#include "Tavo/tms/distribution/DistributionPageParts.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/framework/lists/captionrow/CaptionRowButtons.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/tms/waybills/ListToolbarRow.h"

namespace
{

constexpr int kDistributionToolsX = 110;

} // namespace

int PlaceDistributionTools(CMyDialog& page, const CControlItem& list, std::span<const ToolButtonDef> tools)
{
    const CSize size = CaptionRowButtonSize(page, true);
    const int top = list.value_rc.top - kListCaptionHeight + (kListCaptionHeight - size.cy) / 2;
    const int end = PlaceToolButtons(page, list.value_rc.left + kDistributionToolsX, top, tools, size.cy);
    // A caption-row button holds its place in both its rectangles, as the other rows' buttons do.
    for (const ToolButtonDef& tool : tools)
        if (CControlItem* button = page.FindItemById(tool.id); button != nullptr && ToolShown(tool))
            button->value_rc = button->name_rc;
    return end;
}
