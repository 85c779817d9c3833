#pragma once
// What the window system asks of the resource table: cursors and icons registered under a name.

#include "platform/base/WinTypes.h"

class QCursor;
class QPixmap;

namespace platform::detail
{

// The handle of the cursor registered under name, or null.
HCURSOR FindCursorResource(LPCTSTR name);
// True, with the cursor, when handle came from FindCursorResource.
bool CursorOfResource(HCURSOR handle, QCursor* cursor);
// The handle of the icon registered under name, or null.
HICON FindIconResource(LPCTSTR name);
// True, with the image, when handle came from FindIconResource.
bool IconOfResource(HICON handle, QPixmap* image);

} // namespace platform::detail
