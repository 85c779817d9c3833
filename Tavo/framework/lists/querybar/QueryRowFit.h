#pragma once
// A query row that keeps 查询 and 清除 on the page: laid as the page asks where it fits; on a
// narrow page (a 1366-pixel screen, a large font setting) laid again with each caption at its own
// text's width, and then with its boxes narrowed by what still runs over.

#include "Tavo/framework/dialog/MyDialog.h"

// How far 查询 and 清除, laid after a row whose fields end at fieldsEnd, would run past the
// page's right margin or past `limit` (buttons standing further along the row); 0 or less when
// they fit, and only the limit counts on a page of no size yet.
[[nodiscard]] int QueryButtonsOverflow(CMyDialog& page, int fieldsEnd, int limit);

// Lays the row by placeRow(compact, shrink), which places its fields and returns the x after the
// last one, then the query buttons after it at (top, height), ending by `limit` where given.
// `boxes` is the number of boxes that take part in the narrowing. Returns the x after the fields.
template <typename PlaceRow>
int FitQueryRow(CMyDialog& page, int boxes, int top, int height, PlaceRow placeRow, int limit = 0)
{
    int x = placeRow(false, 0);
    if (QueryButtonsOverflow(page, x, limit) > 0)
        x = placeRow(true, 0);
    if (const int over = QueryButtonsOverflow(page, x, limit); over > 0 && boxes > 0)
        x = placeRow(true, (over + boxes - 1) / boxes);
    page.AddQueryButtons(x + 8, top, height);
    return x;
}
