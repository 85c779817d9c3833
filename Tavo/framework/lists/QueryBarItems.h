#pragma once
// What the pages laying their own query bar place alike, whichever ledger they list: a bar item
// made once and moved on every pass, a row of field rows, and the main list under the bar.

#include "Tavo/framework/lists/ListPageDef.h"

#include <span>

class CControlItem;
class CMyDialog;
class CRZMainClientSubDlg;

// A bar child made once (its caption right-aligned), placed at x with its caption and value
// widths in a row at y, h high; x moves past it.
CControlItem* PlaceQueryBarItem(CMyDialog& page, CControlItem& bar, const char* name, const char* caption,
                                const char* kind, int length, int& x, int captionWidth, int valueWidth, int y,
                                int h);
// The fields left to right from x in a row at y, h high, each made once as PlaceQueryBarItem makes
// it, its caption and value widths in the bar's units as its row says (QueryFieldCaptionWidth,
// QueryFieldValueWidth). A row reads kind and length; notForCustomers, left out for a customer's
// own login; options, a choice of fixed entries chosen by code, the first chosen; captionFitsText
// with captionTextRoom, the caption never narrower than its text; constantType, a combo of the
// constants of that type, its entries shown from its first window; and, given the field when it
// is made: onFace, lookup, lookupKey and lookupShown for a combo of a look-up, emptyEntry (a blank
// entry first), dbType and flags. Compact, each caption takes only its own text's room, and a
// value as wide as a caption (captionValue) no more than a value's.
void PlaceQueryFields(CMyDialog& page, CControlItem& bar, std::span<const QueryFieldDef> fields, int& x,
                      int captionUnit, int valueUnit, int y, int h, bool compact = false);
// The main list under the bar, made once and placed at (x, y) from then on, its caption 110 px
// wide on the 28-px row above it; an alias names its rows in the page's requests.
CControlItem* PlaceQueryList(CRZMainClientSubDlg& page, const char* name, const char* caption,
                             const char* uiTable, unsigned flags, int x, int y, const char* alias = nullptr);
