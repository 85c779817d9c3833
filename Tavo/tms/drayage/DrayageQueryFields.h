#pragma once
// The query words of the drayage list pages: those the shown columns ask for join the page's own.

class CAPPParamItem;
class CString;
class CMyDialog;

// "s_number" joins the page's query words while the grid shows a column that needs it.
void AddDrayageQueryWords(CMyDialog& page, const char* list, const CString& words, CAPPParamItem* params);
