// The <item> XML form of an item tree: the text of print and note templates. The form is shared
// with the service and other clients, so the writer keeps element order and number formats.
#include "Tavo/schema/registry/ControlItem.h"
#include "Tavo/schema/registry/ControlItemText.h"
#include "Tavo/schema/registry/ItemPalette.h"

#include "platform/base/CodePage.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"
#include "src/xml/XMLDocument.h"

#include <algorithm>
#include <cstdio>

namespace
{

// Item elements sit one level apart and a rectangle's edges two levels below their item, so
// deeper items could not be read back by the XML reader.
constexpr int kMaxItemDepth = XML_MAX_DEPTH - 2;

void AppendElement(CString& out, const char* tag, const std::string& text)
{
    out.AppendFormat("<%s>", tag);
    out.Append(XmlEscape(text.c_str()).c_str());
    out.AppendFormat("</%s>\n", tag);
}

void AppendUnsigned(CString& out, const char* tag, UINT number)
{
    out.AppendFormat("<%s>%u</%s>\n", tag, number, tag);
}

void AppendSigned(CString& out, const char* tag, int number)
{
    out.AppendFormat("<%s>%d</%s>\n", tag, number, tag);
}

void AppendRect(CString& out, const char* tag, const CRect& rect)
{
    out.AppendFormat("<%s>\n<left>%d</left><top>%d</top><right>%d</right><bottom>%d</bottom>\n</%s>\n", tag,
                     static_cast<int>(rect.left), static_cast<int>(rect.top), static_cast<int>(rect.right),
                     static_cast<int>(rect.bottom), tag);
}

// Attribute names become element tags; a name that is not a plain XML name could smuggle
// markup into a stored template, so such an attribute is left out.
bool IsXmlName(const std::string& text)
{
    if (text.empty())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool letter =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':' || c >= 0x80;
        const bool other = (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!letter && (i == 0 || !other))
            return false;
    }
    return true;
}

// The unsigned decimal number at the start of the text (leading blanks skipped), saturating.
UINT ReadUnsigned(const std::string& text)
{
    size_t pos = 0;
    while (pos < text.size() && IsSpaceChar(text[pos]))
        ++pos;
    if (pos < text.size() && text[pos] == '+')
        ++pos;
    unsigned long long number = 0;
    for (; pos < text.size() && IsDigitChar(text[pos]); ++pos) {
        number = number * 10 + static_cast<unsigned>(text[pos] - '0');
        if (number > 0xFFFFFFFFull)
            return 0xFFFFFFFFu;
    }
    return static_cast<UINT>(number);
}

void ReadRect(const CAPPParamItem& node, CRect& rect)
{
    struct Edge {
        const char* tag;
        LONG CRect::*member;
    };
    static constexpr Edge kEdges[] = {
        {"left", &CRect::left}, {"top", &CRect::top}, {"right", &CRect::right}, {"bottom", &CRect::bottom}};
    for (const Edge& edge : kEdges) {
        if (const CAPPParamItem* child = node.FindChild(edge.tag))
            rect.*edge.member = AtoiClamp(child->value.c_str());
    }
}

// An item member that one element tag fills.
template <typename T> struct Field {
    const char* tag;
    T CControlItem::*member;
};

// Sets the member that the table names for the tag; false when the tag is not in the table.
template <typename T, size_t N>
bool ReadField(CControlItem& item, const Field<T> (&table)[N], const std::string& tag, T value)
{
    for (const Field<T>& field : table) {
        if (tag == field.tag) {
            item.*(field.member) = std::move(value);
            return true;
        }
    }
    return false;
}

} // namespace

CString CControlItem::WriteXml() const
{
    CString out;
    WriteXmlAt(out, 1);
    return out;
}

void CControlItem::WriteXmlAt(CString& out, int depth) const
{
    out.Append("<item>");
    if (!type.IsEmpty())
        AppendElement(out, "type", type.str());
    if (!alias.IsEmpty())
        AppendElement(out, "alias", alias.str());
    AppendUnsigned(out, "fmt", fmt);
    AppendUnsigned(out, "fmt2", fmt2);
    AppendUnsigned(out, "namealign", namealign);
    if (valuealign != 0)
        AppendUnsigned(out, "valuealign", valuealign);
    if (!table_name.IsEmpty())
        AppendElement(out, "table_name", table_name.str());
    if (!default_value.IsEmpty())
        AppendElement(out, "default", default_value.str());
    if (length > 0)
        AppendUnsigned(out, "length", static_cast<UINT>(length));
    if (!table_type_item_name.IsEmpty())
        AppendElement(out, "table_type_item_name", table_type_item_name.str());
    if (!table_type_item_value.IsEmpty())
        AppendElement(out, "table_type_item_value", table_type_item_value.str());
    if (!table_code_item_name.IsEmpty())
        AppendElement(out, "table_code_item_name", table_code_item_name.str());
    if (!table_descr_item_name.IsEmpty())
        AppendElement(out, "table_descr_item_name", table_descr_item_name.str());
    if (row_height > 0)
        AppendSigned(out, "row_height", row_height);
    if (!name_font_name.IsEmpty())
        AppendElement(out, "name_font_name", platform::GbkToUtf8String(name_font_name.str()));
    if (!value_font_name.IsEmpty())
        AppendElement(out, "value_font_name", platform::GbkToUtf8String(value_font_name.str()));
    if (name_font_size > 0)
        AppendSigned(out, "name_font_size", name_font_size);
    if (value_font_size > 0)
        AppendSigned(out, "value_font_size", value_font_size);
    if (name_font_weight > 0)
        AppendSigned(out, "name_font_weight", name_font_weight);
    if (value_font_weight > 0)
        AppendSigned(out, "value_font_weight", value_font_weight);
    AppendElement(out, "displayname", platform::GbkToUtf8String(displayname.str()));
    AppendRect(out, "name_rc", name_rc);
    if (!name.IsEmpty())
        AppendElement(out, "name", name.str());
    AppendRect(out, "value_rc", value_rc);
    if ((namealign & kAlignRawValue) != 0)
        AppendElement(out, "value", raw_value.str());
    else if (!value.IsEmpty())
        AppendElement(out, "value", value.str());
    if (id != 0)
        AppendUnsigned(out, "id", static_cast<UINT>(id));
    if (tab_order != -1)
        AppendUnsigned(out, "tab_order", static_cast<UINT>(tab_order));
    if (!db_type.IsEmpty())
        AppendElement(out, "db_type", db_type.str());
    bool opened = false;
    for (const auto& [attributeName, attributeValue] : attributes) {
        if (!IsXmlName(attributeName))
            continue;
        if (!opened)
            out.Append("<attributes>");
        opened = true;
        out.AppendFormat("<%s>", attributeName);
        out.Append(XmlEscape(attributeValue).c_str());
        out.AppendFormat("</%s>", attributeName);
    }
    if (opened)
        out.Append("</attributes>");
    if (depth < kMaxItemDepth) {
        for (const CControlItem* child : m_children)
            child->WriteXmlAt(out, depth + 1);
    }
    out.Append("</item>\n");
}

BOOL CControlItem::ReadXml(CAPPParamItem* node)
{
    if (node == nullptr)
        return FALSE;
    ReadXmlAt(node, 1);
    return TRUE;
}

void CControlItem::ReadXmlAt(CAPPParamItem* node, int depth)
{
    static const Field<CString> kTexts[] = {
        {"value", &CControlItem::value},
        {"alias", &CControlItem::alias},
        {"name", &CControlItem::name},
        {"table_name", &CControlItem::table_name},
        {"default", &CControlItem::default_value},
        {"table_type_item_name", &CControlItem::table_type_item_name},
        {"table_condition_item_name", &CControlItem::table_type_item_name},
        {"table_type_item_value", &CControlItem::table_type_item_value},
        {"table_condition_item_value", &CControlItem::table_type_item_value},
        {"table_code_item_name", &CControlItem::table_code_item_name},
        {"table_convert_item_name", &CControlItem::table_code_item_name},
        {"table_descr_item_name", &CControlItem::table_descr_item_name},
        {"table_item_name", &CControlItem::table_descr_item_name},
    };
    // Held in GBK, stored in UTF-8.
    static const Field<CString> kGbkTexts[] = {{"displayname", &CControlItem::displayname},
                                               {"name_font_name", &CControlItem::name_font_name},
                                               {"value_font_name", &CControlItem::value_font_name}};
    static const Field<int> kInts[] = {{"tab_order", &CControlItem::tab_order},
                                       {"length", &CControlItem::length},
                                       {"row_height", &CControlItem::row_height},
                                       {"name_font_size", &CControlItem::name_font_size},
                                       {"value_font_size", &CControlItem::value_font_size},
                                       {"name_font_weight", &CControlItem::name_font_weight},
                                       {"value_font_weight", &CControlItem::value_font_weight}};
    static const Field<UINT> kFlags[] = {{"fmt", &CControlItem::fmt},
                                         {"fmt2", &CControlItem::fmt2},
                                         {"namealign", &CControlItem::namealign},
                                         {"valuealign", &CControlItem::valuealign}};

    for (const auto& childNode : node->children) {
        const auto& tag = childNode->name;
        const auto& text = childNode->value;
        if (ReadField(*this, kTexts, tag, CString(text)) ||
            ReadField(*this, kGbkTexts, tag, ItemTextToGbk(text)) ||
            ReadField(*this, kInts, tag, AtoiClamp(text.c_str())) ||
            ReadField(*this, kFlags, tag, ReadUnsigned(text))) {
            continue;
        }
        if (tag == "name_rc") {
            ReadRect(*childNode, name_rc);
        } else if (tag == "value_rc") {
            ReadRect(*childNode, value_rc);
        } else if (tag == "type") {
            type = CString(text);
        } else if (tag == "db_type") {
            db_type = CString(text);
            if (IsNumberKind(db_type.Get()))
                length = 12;
        } else if (tag == "attributes") {
            for (const auto& attribute : childNode->children)
                SetAttribute(CString(attribute->name), CString(attribute->value));
        } else if (tag == "item" && depth < XML_MAX_DEPTH) {
            const CAPPParamItem* nameNode = childNode->FindChild("name");
            if (nameNode == nullptr)
                continue;
            auto* item = new CControlItem;
            item->name = CString(nameNode->value);
            // A name the index already holds is dropped, as it always was.
            if (AddChild(item) == 0) {
                delete item;
                continue;
            }
            item->ReadXmlAt(childNode.get(), depth + 1);
        }
    }

    if (type == ControlKind::Text || type == ControlKind::Static) {
        value = CString(platform::GbkToUtf8String(displayname.str()));
    } else if (type != ControlKind::Jpg && type != ControlKind::Png) {
        raw_value = CString(node->value);
        node->value.clear();
        // The writer stores raw_value as the value element of such items; take it back from
        // there so that saving a template again does not lose it.
        if (raw_value.IsEmpty() && (namealign & kAlignRawValue) != 0)
            raw_value = value;
    }
    if ((valuealign & kAlignRequired) != 0)
        value_color = kPaletteRequiredValueText;
}
