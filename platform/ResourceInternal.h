#pragma once
// What the window system asks of the resource table: cursors registered under a name.

#include "platform/WinTypes.h"

class QCursor;

namespace platform::detail
{

// The handle of the cursor registered under name, or null.
HCURSOR FindCursorResource(LPCTSTR name);
// True, with the cursor, when handle came from FindCursorResource.
bool CursorOfResource(HCURSOR handle, QCursor* cursor);

} // namespace platform::detail
