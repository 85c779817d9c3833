#pragma once
// A query row that keeps 查询 and 清除 on the page: laid as the page asks where it fits; on a
// narrow page (a 1366-pixel screen, a large font setting) laid again with each caption at its own
// text's width, and then with its boxes narrowed by what still runs over, or, at the largest font
// setting and wherever a narrowed box would no longer show its text whole, with its fields
// wrapped onto more lines.

#include "Tavo/framework/dialog/MyDialog.h"

// Where a fitted row ends: the x after its last field, on its last line, and how far that line
// lies below the first; what the page lays under the row moves down by `drop`.
struct FittedQueryRow {
    int end = 0;
    int drop = 0;
};

// How far 查询 and 清除, laid after a row whose fields end at fieldsEnd, would run past the
// page's right margin or past `limit` (buttons standing further along the row); 0 or less when
// they fit, and only the limit counts on a page of no size yet.
[[nodiscard]] int QueryButtonsOverflow(CMyDialog& page, int fieldsEnd, int limit);

// Whether a row that does not fit even with its captions closed up wraps rather than narrowing
// its boxes: true at the largest font setting.
[[nodiscard]] bool QueryRowWraps();

// How many combo boxes of the page's query bar on the line at `top` are too narrow for the
// choice they show; a row whose narrowing adds to these wraps instead.
[[nodiscard]] int QueryBoxesCut(CMyDialog& page, int top);

// Moves the fields of the page's query bar laid on the line at `top` that would run past `right`
// onto lines below, each `height` and a small gap lower, starting where the row starts. A field
// is a caption and what follows it up to the next caption (a date range stays whole); the last
// one keeps `tail` pixels after it (the query buttons). Returns where the fields end and the drop.
FittedQueryRow WrapQueryRow(CMyDialog& page, int top, int height, int right, int tail);

// The right edge the row's fields and query buttons must end by: the grid's below, inside the
// page's right margin, or `limit` where it is nearer; 0 on a page of no size yet without a limit.
[[nodiscard]] int QueryRowRight(CMyDialog& page, int limit);

// The width 查询 and 清除 take after the fields, their gap before them included.
[[nodiscard]] int QueryButtonsWidth(CMyDialog& page);

// Lays the row by placeRow(compact, shrink), which places its fields and returns the x after the
// last one, then the query buttons after it at (top, height), ending by `limit` where given.
// `boxes` is the number of boxes that take part in the narrowing. A page that lays what stands
// below the row by the returned drop passes `wraps`; others only ever narrow.
template <typename PlaceRow>
FittedQueryRow FitQueryRow(CMyDialog& page, int boxes, int top, int height, PlaceRow placeRow, int limit = 0,
                           bool wraps = false)
{
    FittedQueryRow row{placeRow(false, 0), 0};
    if (QueryButtonsOverflow(page, row.end, limit) > 0)
        row.end = placeRow(true, 0);
    if (const int over = QueryButtonsOverflow(page, row.end, limit); over > 0 && boxes > 0) {
        bool wrap = wraps && QueryRowWraps();
        if (!wrap) {
            const int cut = wraps ? QueryBoxesCut(page, top) : 0;
            int shrink = (over + boxes - 1) / boxes;
            row.end = placeRow(true, shrink);
            // A box held at the width its entries need narrows no further: the others take its
            // share, as long as the row still gets shorter.
            for (int left = QueryButtonsOverflow(page, row.end, limit); left > 0;
                 left = QueryButtonsOverflow(page, row.end, limit)) {
                shrink += (left + boxes - 1) / boxes;
                const int end = placeRow(true, shrink);
                if (end >= row.end)
                    break;
                row.end = end;
            }
            // Narrowed boxes that would no longer show their text whole put the row on more lines.
            if (wraps && QueryBoxesCut(page, top) > cut) {
                row.end = placeRow(true, 0);
                wrap = true;
            }
        }
        if (wrap)
            row = WrapQueryRow(page, top, height, QueryRowRight(page, limit), QueryButtonsWidth(page));
    }
    page.AddQueryButtons(row.end + 8, top + row.drop, height);
    return row;
}
