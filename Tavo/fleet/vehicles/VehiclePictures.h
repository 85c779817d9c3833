#pragma once
// The pictures of the vehicle's papers: a caption band over a picture box showing the URL the
// record holds. The pages only load; nothing is uploaded or changed here.

class CControlItem;
class CMyDialog;

// The picture field, found or made in the form, placed with its caption band at (x, y).
void PlaceVehiclePicture(CMyDialog& page, CControlItem& form, const char* name, int x, int y, int width,
                         int pictureHeight);
