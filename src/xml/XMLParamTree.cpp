#include "src/xml/XMLParamTree.h"

#include "src/params/ParamItem.h"
#include "src/xml/XMLDocument.h"

namespace
{

bool WriteNode(const CAPPParamItem& node, int depth, std::string& out)
{
    if (depth > XML_MAX_DEPTH)
        return false;
    out += '<';
    out += node.name;
    for (const auto& attribute : node.Attributes()) {
        out += ' ';
        out += attribute->name;
        out += "=\"";
        out += XmlEscape(attribute->value.c_str());
        out += '"';
    }
    if (!node.type.empty()) {
        out += " type=\"";
        out += node.type;
        out += '"';
    }
    if (!node.value.empty() && !node.children.empty()) {
        out += " name=\"";
        out += XmlEscape(node.value.c_str());
        out += '"';
    }
    out += '>';
    if (!node.children.empty()) {
        out += '\n';
        for (const auto& child : node.children) {
            if (!WriteNode(*child, depth + 1, out))
                return false;
        }
    } else {
        out += XmlEscape(node.value.c_str());
    }
    out += "</";
    out += node.name;
    out += ">\n";
    return true;
}

void ConvertChildren(const CXMLElement& element, CAPPParamItem& node, int depth)
{
    if (depth > XML_MAX_DEPTH)
        return;
    for (const auto& child : element.children) {
        if (child->tag.empty())
            continue;
        auto item = std::make_unique<CAPPParamItem>();
        item->name = child->tag;
        item->value = child->text;
        for (const auto& attribute : child->attributes) {
            if (attribute->name.empty())
                continue;
            if (attribute->name == "type") {
                if (!attribute->value.empty())
                    item->type = attribute->value;
                continue;
            }
            auto extra = std::make_unique<CAPPParamItem>();
            extra->name = attribute->name;
            extra->value = attribute->value;
            item->AppendAttribute(extra.release());
        }
        if (!child->children.empty())
            ConvertChildren(*child, *item, depth + 1);
        node.AppendChild(item.release());
    }
}

} // namespace

std::string ParamItemToXml(const CAPPParamItem* node)
{
    std::string out;
    if (node == nullptr || !WriteNode(*node, 1, out))
        return {};
    return out;
}

void XmlToParamItem(const CXMLElement* element, CAPPParamItem* node)
{
    if (element != nullptr && node != nullptr)
        ConvertChildren(*element, *node, 1);
}
