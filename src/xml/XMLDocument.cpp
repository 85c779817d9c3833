#include "src/xml/XMLDocument.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/system/Files.h"

namespace
{

bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

int SkipXmlSpace(const char* bytes, int length, int pos)
{
    while (pos < length && IsXmlSpace(bytes[pos]))
        ++pos;
    return pos;
}

bool StartsWith(const char* bytes, int length, int pos, std::string_view pattern)
{
    return length - pos >= static_cast<int>(pattern.size()) &&
           std::memcmp(bytes + pos, pattern.data(), pattern.size()) == 0;
}

// Position of pattern at or after from, or -1.
int FindFrom(const char* bytes, int length, int from, std::string_view pattern)
{
    std::string_view text(bytes, static_cast<size_t>(length));
    if (from > length)
        return -1;
    size_t found = text.find(pattern, static_cast<size_t>(from));
    return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

bool IsEmptyElementEnd(const char* bytes, int length, int pos)
{
    return pos + 1 < length && bytes[pos] == '/' && bytes[pos + 1] == '>';
}

// Skips a declaration or DOCTYPE body from pos: quoted values are passed whole, a DOCTYPE's
// internal subset in brackets too; the end is "?>" or the closing '>'. Returns the position after
// it, or -1 when the text ends first.
int SkipDeclaration(const char* bytes, int length, int pos)
{
    int brackets = 0;
    while (pos < length) {
        char c = bytes[pos];
        if (c == '"' || c == '\'') {
            int close = FindFrom(bytes, length, pos + 1, std::string_view(&c, 1));
            if (close < 0)
                return -1;
            pos = close + 1;
        } else if (c == '[') {
            ++brackets;
            ++pos;
        } else if (c == ']') {
            --brackets;
            ++pos;
        } else if (brackets <= 0 && c == '?' && pos + 1 < length && bytes[pos + 1] == '>') {
            return pos + 2;
        } else if (brackets <= 0 && c == '>') {
            return pos + 1;
        } else {
            ++pos;
        }
    }
    return -1;
}

void DumpElement(const CXMLElement& element)
{
    if (!element.tag.empty())
        std::printf("<%s", element.tag.c_str());
    for (const auto& attribute : element.attributes)
        std::printf(" %s=\"%s\"", attribute->name.c_str(), attribute->value.c_str());
    if (element.children.empty() && element.text.empty()) {
        std::printf("/>\n");
        return;
    }
    std::printf(">");
    if (!element.text.empty())
        std::printf("%s", element.text.c_str());
    for (const auto& child : element.children) {
        std::printf("\n");
        DumpElement(*child);
    }
    std::printf("</%s>\n", element.tag.c_str());
}

} // namespace

CXMLAttribute::CXMLAttribute(const char* attributeName, const char* attributeValue)
    : name(attributeName != nullptr ? attributeName : ""),
      value(attributeValue != nullptr ? attributeValue : "")
{
}

CXMLElement::CXMLElement(const char* elementTag, const char* elementText)
    : tag(elementTag != nullptr ? elementTag : ""), text(elementText != nullptr ? elementText : "")
{
}

int CXMLElement::Parse(CXMLElement* parentElement, const char* bytes, int length)
{
    if (bytes == nullptr || length <= 0)
        return -1;
    return ParseAt(parentElement, bytes, length, 1);
}

int CXMLElement::ParseAt(CXMLElement* parentElement, const char* bytes, int length, int depth)
{
    parent = parentElement;
    if (depth > XML_MAX_DEPTH)
        return -1;
    int pos = SkipXmlSpace(bytes, length, 0);
    if (pos >= length || bytes[pos] != '<')
        return -1;
    pos = SkipXmlSpace(bytes, length, pos + 1);

    int start = pos;
    while (pos < length && !IsXmlSpace(bytes[pos]) && bytes[pos] != '>' &&
           !IsEmptyElementEnd(bytes, length, pos))
        ++pos;
    if (pos >= length)
        return -1;
    tag.assign(bytes + start, static_cast<size_t>(pos - start));
    if (IsEmptyElementEnd(bytes, length, pos))
        return pos + 2;

    // Attributes, up to '>' or "/>".
    for (;;) {
        pos = SkipXmlSpace(bytes, length, pos);
        if (pos >= length)
            return -1;
        if (bytes[pos] == '>') {
            ++pos;
            break;
        }
        if (IsEmptyElementEnd(bytes, length, pos))
            return pos + 2;
        start = pos;
        while (pos < length && !IsXmlSpace(bytes[pos]) && bytes[pos] != '=' && bytes[pos] != '>' &&
               !IsEmptyElementEnd(bytes, length, pos))
            ++pos;
        if (pos >= length)
            return -1;
        auto attribute = std::make_unique<CXMLAttribute>();
        attribute->name.assign(bytes + start, static_cast<size_t>(pos - start));
        if (IsEmptyElementEnd(bytes, length, pos)) {
            attributes.push_back(std::move(attribute));
            return pos + 2;
        }
        pos = SkipXmlSpace(bytes, length, pos);
        if (pos >= length)
            return -1;
        if (bytes[pos] == '=') {
            pos = SkipXmlSpace(bytes, length, pos + 1);
            if (pos >= length)
                return -1;
            const char quote = bytes[pos];
            if (quote == '"' || quote == '\'') {
                int close = FindFrom(bytes, length, pos + 1, std::string_view(&quote, 1));
                if (close < 0)
                    return -1;
                attribute->value =
                    XmlDecodeEntities(std::string(bytes + pos + 1, static_cast<size_t>(close - pos - 1)));
                pos = close + 1;
            }
            // An unquoted value is not read: its bytes become the next attribute's name.
        }
        attributes.push_back(std::move(attribute));
    }

    // Content: text runs, CDATA sections and child elements, up to the closing tag.
    pos = SkipXmlSpace(bytes, length, pos);
    std::string run;
    for (;;) {
        int open = FindFrom(bytes, length, pos, "<");
        if (open < 0)
            return -1;
        run.append(bytes + pos, static_cast<size_t>(open - pos));
        pos = open;
        if (StartsWith(bytes, length, pos, "</")) {
            if (!run.empty())
                text = XmlDecodeEntities(run);
            pos = SkipXmlSpace(bytes, length, pos + 2);
            start = pos;
            while (pos < length && !IsXmlSpace(bytes[pos]) && bytes[pos] != '>')
                ++pos;
            std::string_view closing(bytes + start, static_cast<size_t>(pos - start));
            pos = SkipXmlSpace(bytes, length, pos);
            if (pos >= length || bytes[pos] != '>' || closing != std::string_view(tag))
                return -1;
            return pos + 1;
        }
        if (StartsWith(bytes, length, pos, "<![CDATA[")) {
            int end = FindFrom(bytes, length, pos + 9, "]]>");
            if (end < 0)
                return -1;
            run.append(bytes + pos + 9, static_cast<size_t>(end - pos - 9));
            pos = end + 3;
            continue;
        }
        if (!run.empty()) {
            text = XmlDecodeEntities(run);
            run.clear();
        }
        auto child = std::make_unique<CXMLElement>();
        int used = child->ParseAt(this, bytes + pos, length - pos, depth + 1);
        if (used < 0)
            return -1;
        children.push_back(std::move(child));
        pos = SkipXmlSpace(bytes, length, pos + used);
    }
}

CXMLElement* CXMLElement::FindChild(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    for (const auto& child : children) {
        if (child->tag == name)
            return child.get();
    }
    return nullptr;
}

CXMLElement* CXMLElement::FindDescendant(const char* name) const
{
    if (name == nullptr)
        return nullptr;
    for (const auto& child : children) {
        if (child->tag == name)
            return child.get();
        if (!child->children.empty()) {
            if (CXMLElement* found = child->FindDescendant(name))
                return found;
        }
    }
    return nullptr;
}

void CXMLElement::Dump() const
{
    DumpElement(*this);
}

int CXMLDocument::Parse(const char* bytes, int length)
{
    root.reset();
    if (bytes == nullptr || length <= 0)
        return -1;
    int pos = 0;
    if (StartsWith(bytes, length, 0, "\xEF\xBB\xBF"))
        pos = 3;
    // Templates are GBK; a UTF-16 text is not a document this reader can take.
    if (StartsWith(bytes, length, 0, "\xFF\xFE") || StartsWith(bytes, length, 0, "\xFE\xFF"))
        return -1;
    pos = SkipXmlSpace(bytes, length, pos);
    if (pos >= length)
        return -1;
    if (StartsWith(bytes, length, pos, "<?xml")) {
        if (pos + 5 >= length || !IsXmlSpace(bytes[pos + 5]))
            return -1;
        pos = SkipDeclaration(bytes, length, pos + 5);
        if (pos < 0)
            return -1;
        pos = SkipXmlSpace(bytes, length, pos);
    }
    if (StartsWith(bytes, length, pos, "<!--")) {
        int used = XmlCommentLength(bytes + pos, length - pos);
        if (used < 0)
            return -1;
        pos += used;
    }
    if (StartsWith(bytes, length, pos, "<!DOCTYPE")) {
        pos = SkipDeclaration(bytes, length, pos + 9);
        if (pos < 0)
            return -1;
    }
    if (StartsWith(bytes, length, pos, "<![CDATA[")) {
        int used = XmlCDataLength(bytes + pos, length - pos);
        if (used < 0)
            return -1;
        pos += used;
    }
    if (pos >= length)
        return -1;
    auto element = std::make_unique<CXMLElement>();
    int used = element->Parse(nullptr, bytes + pos, length - pos);
    if (used < 0)
        return -1;
    root = std::move(element);
    return pos + used;
}

int CXMLDocument::LoadFile(const char* path)
{
    root.reset();
    if (path == nullptr)
        return -1;
    FILE* file = _tfopen(path, "rb");
    if (file == nullptr)
        return -1;
    std::string content;
    char chunk[65536];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        content.append(chunk, got);
    bool complete = std::ferror(file) == 0;
    std::fclose(file);
    if (!complete || content.size() > 0x7FFFFFFF)
        return -1;
    return Parse(content.data(), static_cast<int>(content.size()));
}

void CXMLDocument::Dump() const
{
    if (root)
        root->Dump();
}

std::string XmlEscape(const char* text)
{
    std::string out;
    if (text == nullptr)
        return out;
    for (const char* p = text; *p != '\0'; ++p) {
        switch (*p) {
        case '"':
            out += "&quot;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += *p;
            break;
        }
    }
    return out;
}

std::string XmlDecodeEntities(const std::string& text)
{
    struct Entity {
        std::string_view name;
        char byte;
    };
    static const Entity kEntities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'}};
    std::string out;
    std::string pending;
    for (char c : text) {
        if (pending.empty()) {
            if (c == '&')
                pending = "&";
            else
                out += c;
            continue;
        }
        if (c == '&') {
            out += pending;
            pending = "&";
            continue;
        }
        pending += c;
        bool matched = false;
        for (const Entity& entity : kEntities) {
            if (std::string_view(pending) == entity.name) {
                out += entity.byte;
                pending.clear();
                matched = true;
                break;
            }
        }
        if (!matched && pending.size() >= 6) {
            out += pending;
            pending.clear();
        }
    }
    out += pending;
    return out;
}

std::string XmlDecodeEntities(const char* text)
{
    return text == nullptr ? std::string() : XmlDecodeEntities(std::string(text));
}

bool XmlExtractCData(const std::string& text, std::string& out)
{
    size_t pos = 0;
    for (;;) {
        size_t open = text.find("<![CDATA[", pos);
        if (open == std::string::npos) {
            out.append(text, pos, std::string::npos);
            return true;
        }
        out.append(text, pos, open - pos);
        size_t close = text.find("]]>", open + 9);
        if (close == std::string::npos) {
            out.append(text, open + 9, std::string::npos);
            return false;
        }
        out.append(text, open + 9, close - open - 9);
        pos = close + 3;
    }
}

int XmlPrefixLength(const char* bytes, int length, const char* pattern)
{
    if (bytes == nullptr || pattern == nullptr)
        return -1;
    std::string_view prefix(pattern);
    return StartsWith(bytes, length, 0, prefix) ? static_cast<int>(prefix.size()) : -1;
}

int XmlCommentLength(const char* bytes, int length)
{
    if (bytes == nullptr)
        return -1;
    int end = FindFrom(bytes, length, 4, "-->");
    return end < 0 ? -1 : end + 3;
}

int XmlCDataLength(const char* bytes, int length)
{
    if (bytes == nullptr)
        return -1;
    int end = FindFrom(bytes, length, 4, "]]>");
    return end < 0 ? -1 : end + 3;
}
