#pragma once
// What the drayage list pages share in their query: where the bar and the grid stand, the driver
// picked from the service's list and the drayage state with its 全部 entry (each found in the
// bar, or made on first use), and the query words the shown columns ask for.

#include "Tavo/tms/waybills/ListToolbarRow.h"

class CAPPParamItem;
class CControlItem;
class CString;
class CMyDialog;

CControlItem* DrayageDriverCombo(CMyDialog& page, CControlItem& bar);
CControlItem* DrayageStateCombo(CControlItem& bar, const char* field);
// The state combo's entries from the session's constants, once its window exists.
void FillDrayageStateCombo(CControlItem& state);
// "s_number" joins the page's query words while the grid shows a column that needs it.
void AddDrayageQueryWords(CMyDialog& page, const char* list, const CString& words, CAPPParamItem* params);

inline constexpr int kDrayagePageX = 10;
inline constexpr int kDrayagePageY = 8;
inline constexpr int kDrayageRowHeight = 32;
inline constexpr int kDrayageListY = kDrayagePageY + 45 + kListCaptionHeight;
