#include "Tavo/tms/waybills/ListToolbarRow.h"

#include "Tavo/schema/registry/ControlItem.h"

int PlaceListToolbar(CMyDialog& page, const CControlItem& list, int x, const ListToolbarButton* buttons,
                     std::size_t count)
{
    const CSize size = CaptionRowButtonSize(page, true);
    const int top = list.value_rc.top - kListCaptionHeight + (kListCaptionHeight - size.cy) / 2;
    return PlaceCaptionRowButtons(page, x, top, size, 6, buttons, count);
}
