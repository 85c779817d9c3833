#pragma once
// The query container of a list page: the row of fields and buttons over its list.

class CControlItem;
class CMyDialog;

// The page's query container, found or made (white).
CControlItem* ListQueryBar(CMyDialog& page);
