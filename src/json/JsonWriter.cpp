#include "src/json/Json.h"

#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

using namespace std::string_view_literals;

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
    return type == "int"sv || type == "float"sv || type == "decimal"sv || type == "number"sv;
}

// Text written straight into a string's buffer, with one room check per piece instead of one
// per character; Finish cuts the string to what was written.
class CTextSink
{
  public:
    explicit CTextSink(std::string& target) : out(target), start(target.size()), used(start) {}
    CTextSink(const CTextSink&) = delete;
    CTextSink& operator=(const CTextSink&) = delete;

    // Makes room for n more bytes. The slack doubles what this sink wrote, not the text it was
    // handed: a string appended to by many short calls would otherwise be filled out to twice
    // its length, and cut back, at every call.
    void Room(size_t n)
    {
        if (out.size() - used < n)
            out.resize(std::max(used + n, used + (used - start)) + 256);
    }
    void Put(char c) { out[used++] = c; }
    void Add(char c)
    {
        Room(1);
        Put(c);
    }
    void Add(std::string_view text)
    {
        Room(text.size());
        Put(text);
    }
    void Put(std::string_view text)
    {
        std::memcpy(out.data() + used, text.data(), text.size());
        used += text.size();
    }
    // The escaped form of bytes; needs room for six bytes per input byte.
    void PutEscaped(const char* bytes, size_t length);
    void Finish() { out.resize(used); }

  private:
    std::string& out;
    size_t start;
    size_t used;
};

void CTextSink::PutEscaped(const char* bytes, size_t length)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    char* at = out.data() + used;
    for (size_t i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const char escape = kEscapes[byte];
        if (escape == 0) {
            *at++ = static_cast<char>(byte);
        } else if (escape == 'u') {
            const char code[6] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 15]};
            std::memcpy(at, code, sizeof code);
            at += sizeof code;
        } else {
            *at++ = '\\';
            *at++ = escape;
        }
    }
    used = static_cast<size_t>(at - out.data());
}

// Room for text quoted and escaped at worst, plus a few bytes of punctuation.
size_t QuotedRoom(const std::string& text)
{
    return text.size() * 6 + 8;
}

void AppendQuoted(CTextSink& out, const std::string& text)
{
    out.Room(QuotedRoom(text));
    out.Put('"');
    out.PutEscaped(text.data(), text.size());
    out.Put('"');
}

void AppendScalar(CTextSink& out, const CAPPParamItem& node)
{
    if (IsNumericType(node.type)) {
        // An empty number is written as the empty text it is (0 would read back as a value).
        if (IsJsonNumber(node.value)) {
            out.Room(node.value.size());
            out.Put(node.value);
        } else {
            AppendQuoted(out, node.value);
        }
    } else if (node.type == "bool"sv) {
        out.Room(5);
        out.Put(AtoiClamp(node.value.c_str()) != 0 ? "true"sv : "false"sv);
    } else {
        AppendQuoted(out, node.value);
    }
}

void AppendName(CTextSink& out, const std::string& name)
{
    out.Room(QuotedRoom(name) + 1);
    out.Put('"');
    out.PutEscaped(name.data(), name.size());
    out.Put('"');
    out.Put(':');
}

// Writes a tree so that the reader gives the same tree back, or refuses it. The text holds
// only what JSON carries: names, nesting and scalar values; a container's own value, the
// attributes and the numeric type words are not part of it.
class CJsonWriter
{
  public:
    // plain: the second form, without the display texts of records.
    CJsonWriter(CTextSink& output, bool plainForm) : out(output), plain(plainForm) {}

    // The top of the text is always an object or an array, as the reader needs.
    [[nodiscard]] bool WriteTop(const CAPPParamItem& node);

  private:
    [[nodiscard]] bool WriteValue(const CAPPParamItem& node, int depth);
    [[nodiscard]] bool WriteContainer(const CAPPParamItem& node, int depth);
    [[nodiscard]] bool WriteElements(const CAPPParamItem& node, int depth);
    [[nodiscard]] bool WriteMembers(const CAPPParamItem& node, int depth, bool record);
    [[nodiscard]] char EmptyForm(const CAPPParamItem& node) const;

    CTextSink& out;
    bool plain;
};

// An element of a list written as an array: a node named "item" that is not an object.
bool IsElement(const CAPPParamItem& node)
{
    return node.name == "item"sv && node.type != "object"sv && node.type != "array"sv;
}

// An untyped node is written as an array only when every child is an element; one named
// child among them makes it an object whose "item" children are members like the others.
bool WritesAsArray(const CAPPParamItem& node)
{
    if (node.type == "array"sv)
        return true;
    if (node.type == "object"sv || node.name == "item"sv)
        return false;
    return std::all_of(node.children.begin(), node.children.end(),
                       [](const auto& child) { return IsElement(*child); });
}

bool CJsonWriter::WriteTop(const CAPPParamItem& node)
{
    if (node.children.empty()) {
        // A lone value has no place in a text that must be an object or an array.
        if (!node.value.empty())
            return false;
        out.Add(EmptyForm(node) == '[' ? "[]"sv : "{}"sv);
        return true;
    }
    return WriteContainer(node, 1);
}

// The empty list or record a node without children stands for, or 0 for a scalar. "items"
// and arrays stay empty lists (the server expects "items":[]) unless an "items" node carries
// a value of its own, which is kept.
char CJsonWriter::EmptyForm(const CAPPParamItem& node) const
{
    if (node.type == "array"sv || (node.name == "items"sv && node.value.empty()))
        return '[';
    if (node.type == "object"sv || (plain && node.name == "item"sv && node.type.empty()))
        return '{';
    return 0;
}

bool CJsonWriter::WriteValue(const CAPPParamItem& node, int depth)
{
    if (!node.children.empty())
        return WriteContainer(node, depth);
    const char form = EmptyForm(node);
    if (form == 0) {
        AppendScalar(out, node);
        return true;
    }
    if (depth > kMaxJsonDepth)
        return false;
    out.Add(form == '[' ? "[]"sv : "{}"sv);
    return true;
}

bool CJsonWriter::WriteContainer(const CAPPParamItem& node, int depth)
{
    // Deeper than the readers accept would be text that nothing reads back.
    if (depth > kMaxJsonDepth)
        return false;
    // A string item is a scalar by its type; children besides its value have no place. Nor
    // has any other container's own value: JSON gives a node a value or members, not both.
    if (!node.value.empty() || (node.name == "item"sv && node.type == "string"sv))
        return false;
    if (WritesAsArray(node))
        return WriteElements(node, depth);
    return WriteMembers(node, depth, node.name == "item"sv && node.type.empty());
}

// Array elements carry no names, so a named child cannot be written inside an array.
bool CJsonWriter::WriteElements(const CAPPParamItem& node, int depth)
{
    out.Add('[');
    bool first = true;
    for (const auto& child : node.children) {
        if (!child->name.empty() && child->name != "item"sv)
            return false;
        if (!first)
            out.Add(',');
        first = false;
        if (!WriteValue(*child, depth + 1))
            return false;
    }
    out.Add(']');
    return true;
}

// A record ("item") leaves out children without a name and follows a member that has a
// display text with a "display_name" member.
bool CJsonWriter::WriteMembers(const CAPPParamItem& node, int depth, bool record)
{
    out.Add('{');
    bool first = true;
    for (const auto& child : node.children) {
        const CAPPParamItem& m = *child;
        if (record && m.name.empty())
            continue;
        if (!first)
            out.Add(',');
        first = false;
        AppendName(out, m.name);
        if (!WriteValue(m, depth + 1))
            return false;
        if (record && !plain && !m.DisplayText().empty()) {
            out.Add(",\"display_name\":"sv);
            AppendQuoted(out, m.DisplayText());
        }
    }
    out.Add('}');
    return true;
}

// Roughly the size of the written text, so a large tree is written without regrowing it.
// Only the levels the writer can write are counted, so a hostile depth cannot reach the stack.
size_t EstimateJsonSize(const CAPPParamItem& node, int depth = 0)
{
    size_t size = node.name.size() + node.value.size() + node.DisplayText().size() + 8;
    if (depth > kMaxJsonDepth)
        return size;
    for (const auto& child : node.children)
        size += EstimateJsonSize(*child, depth + 1);
    return size;
}

bool WriteTree(const CAPPParamItem& node, bool plain, size_t reserve, std::string& out)
{
    out.clear();
    CTextSink sink(out);
    sink.Room(std::max<size_t>(reserve, EstimateJsonSize(node) / 8 * 9));
    if (CJsonWriter(sink, plain).WriteTop(node)) {
        sink.Finish();
        return true;
    }
    out.clear();
    return false;
}

} // namespace

void AppendJsonEscaped(std::string& out, const char* bytes, size_t length)
{
    CTextSink sink(out);
    sink.Room(length * 6);
    sink.PutEscaped(bytes, length);
    sink.Finish();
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
    CTextSink sink(out);
    AppendScalar(sink, node);
    sink.Finish();
    return out;
}

bool WriteJsonText(const CAPPParamItem& node, std::string& out)
{
    return WriteTree(node, false, 16384, out);
}

std::string CAPPParamItem::ToJson() const
{
    std::string out;
    (void)WriteJsonText(*this, out);
    return out;
}

std::string CAPPParamItem::ToJsonPlain() const
{
    std::string out;
    (void)WriteTree(*this, true, 8192, out);
    return out;
}
