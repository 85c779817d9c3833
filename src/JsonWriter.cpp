#include "src/Json.h"

#include "src/ParamItem.h"
#include "src/StrUtil.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace
{

// For each byte: 0 to copy it, otherwise the letter written after a backslash ('u' for
// the \u00XX form of other control bytes).
constexpr std::array<char, 256> MakeEscapeTable()
{
    std::array<char, 256> table{};
    for (int c = 0; c < 0x20; ++c)
        table[static_cast<size_t>(c)] = 'u';
    table['\\'] = '\\';
    table['\''] = '\'';
    table['\r'] = 'r';
    table['\n'] = 'n';
    table['\t'] = 't';
    table['\b'] = 'b';
    table['\f'] = 'f';
    table['"'] = '"';
    table['/'] = '/';
    return table;
}

constexpr std::array<char, 256> kEscapes = MakeEscapeTable();

// The JSON number grammar; anything else in a numeric node is written as a string, so a
// user text can never add members to a request.
bool IsJsonNumber(std::string_view text)
{
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && text[i] == '-')
        ++i;
    if (i >= n || !IsDigitChar(text[i]))
        return false;
    if (text[i] == '0') {
        ++i;
    } else {
        while (i < n && IsDigitChar(text[i]))
            ++i;
    }
    if (i < n && text[i] == '.') {
        ++i;
        if (i >= n || !IsDigitChar(text[i]))
            return false;
        while (i < n && IsDigitChar(text[i]))
            ++i;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (i >= n || !IsDigitChar(text[i]))
            return false;
        while (i < n && IsDigitChar(text[i]))
            ++i;
    }
    return i == n;
}

bool IsNumericType(const std::string& type)
{
    return type == "int" || type == "float" || type == "decimal" || type == "number";
}

void AppendQuoted(std::string& out, const std::string& text)
{
    out += '"';
    AppendJsonEscaped(out, text.data(), text.size());
    out += '"';
}

void AppendScalar(std::string& out, const CAPPParamItem& node)
{
    if (IsNumericType(node.type)) {
        if (node.value.empty())
            out += '0';
        else if (IsJsonNumber(node.value))
            out += node.value;
        else
            AppendQuoted(out, node.value);
    } else if (node.type == "bool") {
        out += AtoiClamp(node.value.c_str()) != 0 ? "true" : "false";
    } else {
        AppendQuoted(out, node.value);
    }
}

void AppendName(std::string& out, const std::string& name)
{
    AppendQuoted(out, name);
    out += ':';
}

class CJsonWriter
{
  public:
    explicit CJsonWriter(std::string& output) : out(output) {}

    void Write(const CAPPParamItem& node);
    void WritePlain(const CAPPParamItem& node);

  private:
    void WriteMember(const CAPPParamItem& member);
    void WriteElement(const CAPPParamItem& element);
    void WriteArray(const CAPPParamItem& node);
    void WriteObject(const CAPPParamItem& node);
    void WriteRecordItem(const CAPPParamItem& node);
    void WriteRoot(const CAPPParamItem& node);
    void WritePlainMember(const CAPPParamItem& member);
    void WritePlainList(const CAPPParamItem& node, char open, char close);

    std::string& out;
};

void CJsonWriter::Write(const CAPPParamItem& node)
{
    if (node.children.empty()) {
        if (node.name == "items" || node.type == "array")
            out += "[]";
        else if (node.name == "item" && node.type == "string")
            AppendQuoted(out, node.value);
        return;
    }
    if (node.type == "array")
        WriteArray(node);
    else if (node.type == "object")
        WriteObject(node);
    else if (node.name == "item")
        WriteRecordItem(node);
    else
        WriteRoot(node);
}

void CJsonWriter::WriteMember(const CAPPParamItem& member)
{
    AppendName(out, member.name);
    if (member.children.empty())
        AppendScalar(out, member);
    else
        Write(member);
}

// An array element that Write would leave empty still needs a value of its own.
void CJsonWriter::WriteElement(const CAPPParamItem& element)
{
    if (!element.children.empty() || element.type == "array" || element.name == "items" ||
        (element.name == "item" && element.type == "string"))
        Write(element);
    else if (element.type == "object")
        out += "{}";
    else
        AppendScalar(out, element);
}

void CJsonWriter::WriteArray(const CAPPParamItem& node)
{
    out += '[';
    bool first = true;
    for (const auto& child : node.children) {
        if (!first)
            out += ',';
        first = false;
        const CAPPParamItem& m = *child;
        if (m.type == "object" || m.type == "array" || m.name == "item") {
            WriteElement(m);
        } else if (m.name == "items") {
            out += "{\"items\":";
            Write(m);
            out += '}';
        } else if (m.name.empty()) {
            AppendScalar(out, m);
        } else {
            WriteMember(m);
        }
    }
    out += ']';
}

void CJsonWriter::WriteObject(const CAPPParamItem& node)
{
    out += '{';
    bool first = true;
    for (const auto& child : node.children) {
        if (!first)
            out += ',';
        first = false;
        const CAPPParamItem& m = *child;
        if (m.name == "items") {
            out += "\"items\":";
            Write(m);
        } else if (m.name == "item") {
            WriteElement(m);
        } else {
            WriteMember(m);
        }
    }
    out += '}';
}

void CJsonWriter::WriteRecordItem(const CAPPParamItem& node)
{
    if (node.type == "string") {
        AppendQuoted(out, node.value);
        return;
    }
    out += '{';
    bool first = true;
    for (const auto& child : node.children) {
        const CAPPParamItem& m = *child;
        if (m.name.empty())
            continue;
        if (!first)
            out += ',';
        first = false;
        WriteMember(m);
        if (!m.displayText.empty()) {
            out += ",\"display_name\":";
            AppendQuoted(out, m.displayText);
        }
    }
    out += '}';
}

void CJsonWriter::WriteRoot(const CAPPParamItem& node)
{
    bool asArray = false;
    bool first = true;
    for (const auto& child : node.children) {
        const CAPPParamItem& m = *child;
        const bool element =
            m.name == "item" && m.type != "object" && m.type != "array" && m.name != "items";
        if (first) {
            asArray = element;
            out += asArray ? '[' : '{';
        } else {
            out += ',';
        }
        first = false;
        if (m.name == "items" || m.type == "array") {
            AppendName(out, m.name);
            Write(m);
        } else if (element) {
            WriteElement(m);
        } else {
            WriteMember(m);
        }
    }
    out += asArray ? ']' : '}';
}

void CJsonWriter::WritePlainMember(const CAPPParamItem& member)
{
    AppendName(out, member.name);
    if (member.children.empty())
        AppendScalar(out, member);
    else
        WritePlain(member);
}

void CJsonWriter::WritePlainList(const CAPPParamItem& node, char open, char close)
{
    out += open;
    bool first = true;
    for (const auto& child : node.children) {
        if (!first)
            out += ',';
        first = false;
        if (!child->name.empty() && child->name != "item")
            AppendName(out, child->name);
        WritePlain(*child);
    }
    out += close;
}

void CJsonWriter::WritePlain(const CAPPParamItem& node)
{
    const bool isArray = node.type == "array" || node.name == "items";
    const bool isObject = node.type == "object" || node.name == "item";
    if (node.children.empty()) {
        if (isObject)
            out += "{}";
        else if (isArray)
            out += "[]";
        else
            AppendScalar(out, node);
        return;
    }
    if (isArray) {
        WritePlainList(node, '[', ']');
        return;
    }
    if (isObject) {
        WritePlainList(node, '{', '}');
        return;
    }
    bool asArray = false;
    bool first = true;
    for (const auto& child : node.children) {
        const CAPPParamItem& m = *child;
        const bool container = m.type == "object" || m.type == "array";
        const bool element = !container && m.name == "item";
        if (first) {
            asArray = element;
            out += asArray ? '[' : '{';
        } else {
            out += ',';
        }
        first = false;
        if (container) {
            if (!m.name.empty() && m.name != "item")
                AppendName(out, m.name);
            WritePlain(m);
        } else if (element) {
            WritePlain(m);
        } else if (m.name == "items") {
            AppendName(out, m.name);
            WritePlain(m);
        } else {
            WritePlainMember(m);
        }
    }
    out += asArray ? ']' : '}';
}

// Roughly the size of the written text, so a large tree is written without regrowing it.
size_t EstimateJsonSize(const CAPPParamItem& node)
{
    size_t size = node.name.size() + node.value.size() + node.displayText.size() + 8;
    for (const auto& child : node.children)
        size += EstimateJsonSize(*child);
    return size;
}

} // namespace

void AppendJsonEscaped(std::string& out, const char* bytes, size_t length)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    size_t runStart = 0;
    for (size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const char escape = kEscapes[byte];
        if (escape == 0)
            continue;
        out.append(bytes + runStart, i - runStart);
        runStart = i + 1;
        if (escape == 'u') {
            const char code[6] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 15]};
            out.append(code, sizeof code);
        } else {
            out += '\\';
            out += escape;
        }
    }
    out.append(bytes + runStart, length - runStart);
}

std::string JsonEscape(const char* bytes, int length)
{
    std::string out;
    if (bytes != nullptr && length > 0)
        AppendJsonEscaped(out, bytes, static_cast<size_t>(length));
    return out;
}

std::string JsonScalarText(const CAPPParamItem& node)
{
    std::string out;
    AppendScalar(out, node);
    return out;
}

std::string CAPPParamItem::ToJson() const
{
    std::string out;
    out.reserve(std::max<size_t>(16384, EstimateJsonSize(*this) / 8 * 9));
    CJsonWriter(out).Write(*this);
    return out;
}

std::string CAPPParamItem::ToJsonPlain() const
{
    std::string out;
    out.reserve(std::max<size_t>(8192, EstimateJsonSize(*this) / 8 * 9));
    CJsonWriter(out).WritePlain(*this);
    return out;
}
