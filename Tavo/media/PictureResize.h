#pragma once
// Copies of a picture file brought inside a box and re-encoded in a chosen format; large photos
// are shrunk this way before they are uploaded.

#include "platform/gdi/GdiPlusTypes.h"

// The class id of the installed encoder of exactly this MIME type; false when there is none.
bool FindImageEncoder(const WCHAR* mimeType, CLSID* classId);

// Writes destination: the source picture, scaled down to fit maxWidth x maxHeight pixels when it
// is larger, encoded as mimeType. True when the file was written; a destination is overwritten.
bool ResizePictureFile(const WCHAR* source, const WCHAR* destination, int maxWidth, int maxHeight,
                       const WCHAR* mimeType);
