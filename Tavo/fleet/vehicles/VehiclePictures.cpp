#include "Tavo/fleet/vehicles/VehiclePictures.h"

#include "Tavo/framework/dialog/MyDialog.h"
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/TableContainer.h"

namespace
{

constexpr int kPictureCaption = 32;

} // namespace

void PlaceVehiclePicture(CMyDialog& page, CControlItem& form, const char* name, int x, int y, int width,
                         int pictureHeight)
{
    CControlItem* item = form.FindItemSz(name);
    const bool made = item == nullptr;
    if (made) {
        item = new CControlItem;
        item->name = name;
    }
    const UITableDef* table = theTableContainer.FindUITable("ui_table_vehicle");
    (void)page.ApplyColumnDef(item, table, "pic_url", x, y, width, width, kPictureCaption, true);
    item->name_rc.SetRect(x, y, x + width, y + kPictureCaption);
    item->value_rc.SetRect(x, y + kPictureCaption, x + width, y + kPictureCaption + pictureHeight);
    item->length = 255;
    if (made && !form.AddChild(item))
        delete item;
}
