#include "src/json/Json.h"

#include "platform/system/Files.h"
#include "src/system/Log.h"
#include "src/params/ParamArena.h"
#include "src/params/ParamItem.h"
#include "src/text/StrUtil.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace
{

class CJsonReader
{
  public:
    explicit CJsonReader(const char* text)
        : pos(text), textEnd(text + std::strlen(text)), pending(kMaxJsonDepth + 1)
    {
    }

    // Reads the top-level object or array into node; false when the text is rejected.
    bool ReadTop(CAPPParamItem& node);
    // The typed reader: objects "object", arrays "array", strings "string", numbers "float".
    bool ReadJsonDocument(CAPPParamItem& node);
    [[nodiscard]] const char* Position() const { return pos; }

  private:
    void SkipWhite()
    {
        while (IsSpaceChar(*pos))
            ++pos;
    }
    // The first quote or backslash at or after p, or the end of the text.
    [[nodiscard]] const char* StringStop(const char* p) const;
    bool Enter() { return ++depth <= kMaxJsonDepth; }
    // Hands the nodes read at this depth to node in one step, so its list is sized once.
    void Leave(CAPPParamItem& node)
    {
        CAPPParamItem::ItemList& list = pending[static_cast<size_t>(depth)];
        node.children.reserve(node.children.size() + list.size());
        for (auto& item : list)
            node.children.push_back(std::move(item));
        list.clear();
        --depth;
    }
    CAPPParamItem* AddPending(std::unique_ptr<CAPPParamItem> item)
    {
        CAPPParamItem::ItemList& list = pending[static_cast<size_t>(depth)];
        list.push_back(std::move(item));
        return list.back().get();
    }

    bool ReadMembers(CAPPParamItem& node);
    bool ReadElements(CAPPParamItem& node);
    bool SkipSeparator(char close);
    bool ReadValue(CAPPParamItem& node);
    bool ReadString(std::string& out);
    void ReadBare(CAPPParamItem& node);
    bool ReadUnicodeEscape(std::string& out);
    bool ReadJsonObject(CAPPParamItem& node);
    bool ReadJsonArray(CAPPParamItem& node);
    bool ReadJsonValue(CAPPParamItem& node);
    bool ReadJsonString(std::string& out) { return ReadString(out); }

    const char* pos;
    const char* textEnd; // the terminating zero
    int depth = 0;
    // Nodes read but not yet handed to their parent, per depth; a rejected text never
    // reaches the caller's node.
    std::vector<CAPPParamItem::ItemList> pending;
};

bool CJsonReader::ReadTop(CAPPParamItem& node)
{
    SkipWhite();
    if (*pos == '{') {
        ++pos;
        return ReadMembers(node);
    }
    if (*pos == '[') {
        ++pos;
        node.type = "array";
        return ReadElements(node);
    }
    return false;
}

// After '{': members up to and including the closing brace.
bool CJsonReader::ReadMembers(CAPPParamItem& node)
{
    if (!Enter())
        return false;
    SkipWhite();
    while (*pos != '}') {
        if (*pos != '"')
            return false;
        ++pos;
        auto member = std::make_unique<CAPPParamItem>();
        if (!ReadString(member->name))
            return false;
        SkipWhite();
        if (*pos != ':')
            return false;
        ++pos;
        SkipWhite();
        CAPPParamItem* child = AddPending(std::move(member));
        if (!ReadValue(*child) || !SkipSeparator('}'))
            return false;
    }
    ++pos;
    Leave(node);
    return true;
}

// After '[': elements, each an "item" child, up to and including the closing bracket.
bool CJsonReader::ReadElements(CAPPParamItem& node)
{
    if (!Enter())
        return false;
    SkipWhite();
    while (*pos != ']') {
        if (*pos == '\0')
            return false;
        auto element = std::make_unique<CAPPParamItem>();
        element->name = "item";
        CAPPParamItem* child = AddPending(std::move(element));
        if (*pos == '"')
            child->type = "string";
        if (!ReadValue(*child) || !SkipSeparator(']'))
            return false;
    }
    ++pos;
    Leave(node);
    return true;
}

// After a member or element: a comma and the next one, or the closing bracket (left to the caller).
bool CJsonReader::SkipSeparator(char close)
{
    SkipWhite();
    if (*pos == ',') {
        ++pos;
        SkipWhite();
        return true;
    }
    return *pos == close;
}

bool CJsonReader::ReadValue(CAPPParamItem& node)
{
    switch (*pos) {
    case '"':
        ++pos;
        return ReadString(node.value);
    case '{':
        ++pos;
        return ReadMembers(node);
    case '[':
        ++pos;
        node.type = "array";
        return ReadElements(node);
    case '\0':
        return false;
    default:
        ReadBare(node);
        return true;
    }
}

// A token without quotes (number, true, false, null or the server's bare text) runs to the
// next ',', '}' or ']'; white space around it is not part of it.
void CJsonReader::ReadBare(CAPPParamItem& node)
{
    const char* start = pos;
    while (*pos != '\0' && *pos != ',' && *pos != '}' && *pos != ']')
        ++pos;
    const char* end = pos;
    while (end > start && IsSpaceChar(end[-1]))
        --end;
    const std::string_view token(start, static_cast<size_t>(end - start));
    if (token.empty())
        return;
    if (token == "true") {
        node.value = "1";
        node.type = "bool";
    } else if (token == "false") {
        node.value = "0";
        node.type = "bool";
    } else {
        node.value = token;
    }
}

void AppendUtf8(std::string& out, unsigned int cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Four hex digits at p, or -1.
int Hex4(const char* p)
{
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = p[i];
        int digit = 0;
        if (IsDigitChar(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

// pos is at the 'u' of an escape; false when it is not followed by four hex digits.
bool CJsonReader::ReadUnicodeEscape(std::string& out)
{
    const int unit = Hex4(pos + 1);
    if (unit < 0)
        return false;
    pos += 5;
    unsigned int cp = static_cast<unsigned int>(unit);
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        const int low = pos[0] == '\\' && pos[1] == 'u' ? Hex4(pos + 2) : -1;
        if (low >= 0xDC00 && low <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<unsigned int>(low) - 0xDC00);
            pos += 6;
        } else {
            cp = 0xFFFD;
        }
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
        cp = 0xFFFD;
    }
    AppendUtf8(out, cp);
    return true;
}

// Eight bytes at a time while they lie inside the text: most strings of a reply are shorter
// than that, so one step finds their end.
const char* CJsonReader::StringStop(const char* p) const
{
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    while (textEnd - p >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        const std::uint64_t quote = word ^ (kOnes * '"');
        const std::uint64_t slash = word ^ (kOnes * '\\');
        // The lowest byte flagged is the first byte that matched; higher flags may be false.
        const std::uint64_t hit =
            ((quote - kOnes) & ~quote & kHigh) | ((slash - kOnes) & ~slash & kHigh);
        if (hit != 0)
            return p + std::countr_zero(hit) / 8;
        p += 8;
    }
    while (*p != '"' && *p != '\\' && *p != '\0')
        ++p;
    return p;
}

// After the opening quote: the text up to the closing quote, escapes decoded. An unknown
// escape keeps its backslash. The end of the text inside the string rejects it.
bool CJsonReader::ReadString(std::string& out)
{
    out.clear();
    for (;;) {
        const char* run = pos;
        pos = StringStop(pos);
        out.append(run, static_cast<size_t>(pos - run));
        if (*pos == '"') {
            ++pos;
            return true;
        }
        if (*pos == '\0')
            return false;
        ++pos; // the backslash
        const char c = *pos;
        switch (c) {
        case '"':
        case '\'':
        case '\\':
        case '/':
        case '\r':
        case '\n':
        case '\t':
            out += c;
            ++pos;
            break;
        case 'n':
            out += '\n';
            ++pos;
            break;
        case 'r':
            out += '\r';
            ++pos;
            break;
        case 't':
            out += '\t';
            ++pos;
            break;
        case 'b':
            out += '\b';
            ++pos;
            break;
        case 'f':
            out += '\f';
            ++pos;
            break;
        case 'u':
            if (!ReadUnicodeEscape(out))
                out += '\\';
            break;
        default:
            out += '\\';
            break;
        }
    }
}

bool CJsonReader::ReadJsonDocument(CAPPParamItem& node)
{
    SkipWhite();
    if (*pos == '{') {
        ++pos;
        node.type = "object";
        return ReadJsonObject(node);
    }
    if (*pos == '[') {
        ++pos;
        node.type = "array";
        return ReadJsonArray(node);
    }
    return false;
}

// After '{'. Members need not be separated by commas; a member with an empty key is dropped.
bool CJsonReader::ReadJsonObject(CAPPParamItem& node)
{
    if (!Enter())
        return false;
    for (;;) {
        SkipWhite();
        if (*pos == ',') {
            ++pos;
            continue;
        }
        if (*pos == '}')
            break;
        if (*pos != '"')
            return false;
        ++pos;
        auto member = std::make_unique<CAPPParamItem>();
        if (!ReadJsonString(member->name))
            return false;
        SkipWhite();
        if (*pos != ':')
            return false;
        ++pos;
        if (!ReadJsonValue(*member))
            return false;
        if (!member->name.empty())
            AddPending(std::move(member));
    }
    ++pos;
    Leave(node);
    return true;
}

// After '['.
bool CJsonReader::ReadJsonArray(CAPPParamItem& node)
{
    if (!Enter())
        return false;
    for (;;) {
        SkipWhite();
        if (*pos == ',') {
            ++pos;
            continue;
        }
        if (*pos == ']')
            break;
        if (*pos == '\0' || *pos == '}')
            return false;
        auto element = std::make_unique<CAPPParamItem>();
        element->name = "item";
        if (!ReadJsonValue(*AddPending(std::move(element))))
            return false;
    }
    ++pos;
    Leave(node);
    return true;
}

bool CJsonReader::ReadJsonValue(CAPPParamItem& node)
{
    SkipWhite();
    switch (*pos) {
    case '"':
        ++pos;
        node.type = "string";
        return ReadJsonString(node.value);
    case ',':
    case ']':
    case '}':
        return true;
    case '[':
        ++pos;
        node.type = "array";
        return ReadJsonArray(node);
    case '{':
        ++pos;
        node.type = "object";
        return ReadJsonObject(node);
    case '\0':
        return false;
    default:
        break;
    }
    const char* start = pos;
    while (*pos != '\0' && !IsSpaceChar(*pos) && *pos != ',' && *pos != ']' && *pos != '}')
        ++pos;
    const std::string token(start, static_cast<size_t>(pos - start));
    if (token == "true" || token == "false") {
        node.value = token == "true" ? "1" : "0";
        node.type = "bool";
    } else {
        node.value = token;
        if (IsNumberString(token.c_str()))
            node.type = "float";
    }
    return true;
}

// Runs one of the reader's entry points on node; a rejected text leaves node as it was.
template <typename Read>
const char* ReadWithRollback(CAPPParamItem* node, const char* text, Read read)
{
    if (node == nullptr || text == nullptr)
        return nullptr;
    const size_t oldCount = node->children.size();
    const std::string oldType = node->type;
    const CParamArena arena;
    CJsonReader reader(text);
    if (read(reader, *node))
        return reader.Position();
    node->children.resize(oldCount);
    node->type = oldType;
    return nullptr;
}

} // namespace

const char* ReadJsonDocument(CAPPParamItem* node, const char* text)
{
    return ReadWithRollback(node, text, [](CJsonReader& reader, CAPPParamItem& target) {
        return reader.ReadJsonDocument(target);
    });
}

const char* ParseJsonText(CAPPParamItem* node, const char* text, int /*length*/)
{
    // A rejected reply must not look like a partly good one: what was read is dropped.
    return ReadWithRollback(node, text, [](CJsonReader& reader, CAPPParamItem& target) {
        return reader.ReadTop(target);
    });
}

namespace
{

// Cuts a line before the first "//" that stands outside a quoted text.
void CutLineComment(std::string& line)
{
    bool quoted = false;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = false;
        } else if (c == '"') {
            quoted = true;
        } else if (c == '/' && line[i + 1] == '/') {
            line.resize(i);
            return;
        }
    }
}

} // namespace

int ReadJsonFile(CAPPParamItem* node, const char* path)
{
    std::FILE* file = path != nullptr ? _tfopen(path, "rb") : nullptr;
    if (file == nullptr) {
        std::printf("%s\n", ConsoleText("无法打开文件！", ConsoleLocaleName()).c_str());
        return 1;
    }
    std::string raw;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        raw.append(buffer, got);
    std::fclose(file);

    std::string text;
    text.reserve(raw.size() + 1);
    size_t start = 0;
    while (start < raw.size()) {
        size_t end = raw.find('\n', start);
        if (end == std::string::npos)
            end = raw.size();
        std::string line = raw.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.size() >= 2)
            CutLineComment(line);
        text += line;
        text += '\n';
        start = end + 1;
    }
    return ParseJsonText(node, text.c_str(), static_cast<int>(text.size())) != nullptr ? 0 : 2;
}
