/*
 * Turns an editor's items list into XML text and reads such text back into plain TemplateFileItem
 * values. Reading runs through a fixed chain of checks: size, encoding, markup, XML form, item
 * count and then the length of each field. Later checks build on earlier ones, as the character
 * count does on valid UTF-8. The export flag selects the field names and has to be the same for
 * writing and reading a template.
 */
#include "Tavo/excel/templates/TemplateXmlFile.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "src/params/ParamItem.h"
#include "src/xml/XMLDocument.h"
#include "src/xml/XMLParamTree.h"

namespace
{

// Whole UTF-8 sequences only, no overlong forms, no surrogates.
bool TxIsUtf8(const std::string& text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        int extra = 0;
        unsigned value = 0;
        if (c < 0x80) {
            ++p;
            // The lead bytes C0 and C1 could start only overlong two-byte forms. Shutting them out
            // here is why the range check below handles just the longer sequences.
            continue;
        } else if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
            extra = 1;
            value = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            value = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
            extra = 3;
            value = c & 0x07;
        } else {
            return false;
        }
        // The lead byte and all its followers must lie before the end: with two bytes left, a
        // three-byte sequence stops here before p[2] is read.
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            // Each follower adds six bits: E4 B8 AD starts with 4, becomes 0x138 and ends as
            // 0x4E2D.
            value = (value << 6) | (p[i] & 0x3F);
        }
        if ((extra == 2 && (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF))) ||
            (extra == 3 && (value < 0x10000 || value > 0x10FFFF)))
            return false;
        p += extra + 1;
    }
    return true;
}

bool TxHasMarkup(const std::string& text, const char* word)
{
    // Only the text is lowered, so the word has to be passed in lower case.
    std::string lower(text.size(), '\0');
    std::transform(text.begin(), text.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return lower.find(word) != std::string::npos;
}

bool TxIsXmlBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string TxFieldText(const CXMLElement& item, const char* field)
{
    const CXMLElement* element = item.FindChild(field);
    return element != nullptr ? element->text : std::string();
}

// Headings and names longer than the editor's columns hold.
bool TxFitsColumn(const std::string& utf8, size_t characters)
{
    // Follower bytes are not counted, so 中文 with its six bytes counts as two characters.
    size_t count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count <= characters;
}

bool TxRefuse(CString& error, const char* reason)
{
    error = CString("模版文件导入失败：") + reason;
    return false;
}

} // namespace

const char* TemplateKeyField(bool exportTemplate)
{
    return exportTemplate ? "code" : "name";
}

// "name" is the key of an import item but the heading of an export item, so both functions need
// the same flag.
const char* TemplateHeadingField(bool exportTemplate)
{
    return exportTemplate ? "name" : "out_name";
}

std::string WriteTemplateXml(const CAPPParamItem& items)
{
    CAPPParamItem root;
    root.name = items.name;
    root.type = "list";
    for (const auto& row : items.children) {
        auto* item = new CAPPParamItem;
        item->name = "item";
        std::vector<const CAPPParamItem*> fields;
        for (const auto& field : row->children)
            fields.push_back(field.get());
        // Sorting pointers leaves the caller's rows in their own order, and the stable sort keeps
        // fields of equal name in sequence.
        std::stable_sort(fields.begin(), fields.end(),
                         [](const CAPPParamItem* a, const CAPPParamItem* b) { return a->name < b->name; });
        for (const CAPPParamItem* field : fields)
            item->AddChild(field->name, field->value, field->type);
        root.AppendChild(item);
    }
    if (root.children.empty())
        return "<" + root.name + " type=\"list\">\n</" + root.name + ">\n";
    return ParamItemToXml(&root);
}

bool ReadTemplateXml(const std::string& bytes, bool exportTemplate, std::vector<TemplateFileItem>& items,
                     CString& error)
{
    if (bytes.size() > kTemplateFileLimit)
        return TxRefuse(error, "文件超过1MB，不是模版文件！");
    std::string text = bytes;
    // The mark is itself valid UTF-8 and would pass the encoding check, so it is cut off before
    // the text reaches the parser.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    if (text.rfind("\xFF\xFE", 0) == 0 || text.rfind("\xFE\xFF", 0) == 0)
        return TxRefuse(error, "文件不是UTF-8编码！");
    if (!TxIsUtf8(text))
        return TxRefuse(error, "文件不是UTF-8编码！");
    // No document type, so no entity of the file's own is ever expanded.
    if (TxHasMarkup(text, "<!doctype") || TxHasMarkup(text, "<!entity"))
        return TxRefuse(error, "文件含有DOCTYPE声明，不能导入！");
    CXMLDocument document;
    const int used = document.Parse(text.data(), static_cast<int>(text.size()));
    if (used < 0 || document.root == nullptr)
        return TxRefuse(error, "文件不是正确的XML格式！");
    // Parse tells how much of the text it used; whatever follows may only be blanks, or the file
    // is refused.
    for (size_t at = static_cast<size_t>(used); at < text.size(); ++at)
        if (!TxIsXmlBlank(text[at]))
            return TxRefuse(error, "文件不是正确的XML格式！");
    if (document.root->children.size() > kTemplateFileItemLimit)
        return TxRefuse(error, "文件中的字段太多，不是模版文件！");
    // Items gather in a local list and reach the caller only after the last one has passed.
    std::vector<TemplateFileItem> read;
    for (const auto& child : document.root->children) {
        // Nodes without a tag are no items, though they did count towards the limit above.
        if (child->tag.empty())
            continue;
        TemplateFileItem item;
        item.key = TxFieldText(*child, TemplateKeyField(exportTemplate));
        item.inName = TxFieldText(*child, "in_name");
        item.heading = TxFieldText(*child, TemplateHeadingField(exportTemplate));
        item.type = TxFieldText(*child, "type");
        if (!TxFitsColumn(item.heading, 64) || !TxFitsColumn(item.inName, 64))
            return TxRefuse(error, "表格名称或系统名称超过64个字符！");
        // These limits are in bytes, the ones above in characters: 64 Chinese characters at three
        // bytes each pass as a heading, but not as a key.
        if (item.key.size() > 64 || item.type.size() > 32)
            return TxRefuse(error, "字段编码不正确！");
        read.push_back(std::move(item));
    }
    items = std::move(read);
    return true;
}
