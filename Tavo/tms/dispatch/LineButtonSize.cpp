/*
 * Measures one fixed caption, so buttons sized by it match whatever their own captions are.
 */
#include "Tavo/tms/dispatch/LineButtonSize.h"

#include "Tavo/framework/dialog/MyDialog.h"

#include <algorithm>

CSize LineButtonSize(CMyDialog& page)
{
    int w = 64;
    int h = 24;
    page.MeasureButtonText("small_button", "短信通知", w, h, nullptr);
    return {std::max(w, 64), std::max(h, 24)};
}
