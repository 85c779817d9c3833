#pragma once
// A waybill entered one order per goods line: the saved record goes as one waybill per line.

#include <string>

class CAPPParamItem;

// Each goods line of the record in the request's items becomes a record of its own, charged
// monthly with the line's freight; a record without lines leaves the items empty, as there is
// nothing to send.
void SplitWaybillPerLine(CAPPParamItem& items, const std::string& listName);
