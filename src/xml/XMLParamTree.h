#pragma once
// Conversions between XML templates and the parameter tree.

#include <string>

class CAPPParamItem;
class CXMLElement;

// The XML text of a tree: attribute nodes as attributes, the type as a "type" attribute, children
// as elements. A tree nested deeper than XML_MAX_DEPTH gives the empty text.
std::string ParamItemToXml(const CAPPParamItem* node);
// Appends to node one tree node for each child element of element that has a tag.
void XmlToParamItem(const CXMLElement* element, CAPPParamItem* node);
