#pragma once
// The query-bar fields the drayage list pages share: the driver picked from the service's list
// and the drayage state with its 全部 entry. Each is found in the bar, or made on first use.

class CControlItem;
class CMyDialog;

CControlItem* DrayageDriverCombo(CMyDialog& page, CControlItem& bar);
CControlItem* DrayageStateCombo(CControlItem& bar, const char* field);
