#include "src/json/Json.h"
#include "src/json/JsonPages.h"

#include "platform/system/Files.h"
#include "platform/system/PageRuns.h"
#include "src/params/ParamArena.h"
#include "src/params/ParamArenaBlocks.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace
{

class CJsonReader
{
  public:
    // Nodes and texts come from arena, the innermost scope on this thread. The text's end is
    // found as the reading nears it.
    CJsonReader(CParamArena& arena, const char* text)
        : arena(arena), pos(text), textBegin(text), textEnd(text)
    {
    }
    // A text whose length is known, zero-terminated there.
    CJsonReader(CParamArena& arena, const char* text, size_t length)
        : arena(arena), pos(text), textBegin(text), textEnd(text + length), endFound(true)
    {
    }
    // The text lies at the start of pages that are the reader's to give away: those it has
    // passed go to the reply trees' blocks as it reads (see ParseJsonBodyPages).
    void HandOverPassedPages(char* text) { handOver = text; }
    ~CJsonReader()
    {
        GiveHolds();
        for (std::size_t i = 0; i < pendingCount; ++i)
            delete pending[i];
    }
    CJsonReader(const CJsonReader&) = delete;
    CJsonReader& operator=(const CJsonReader&) = delete;
    // Takes the holds counted for shared values on their block: to be called before any node
    // of the tree being read is released.
    void GiveHolds()
    {
        if (heldCount != 0)
            CParamArena::Retain(reinterpret_cast<const void*>(heldBlock), heldCount);
        heldCount = 0;
    }
    // Where the pages not yet given away start.
    [[nodiscard]] char* PagesKept() const { return handOver; }

    // Reads the top-level object or array into node; false when the text is rejected.
    bool ReadTop(CAPPParamItem& node);
    // The typed reader: objects "object", arrays "array", strings "string", numbers "float".
    bool ReadJsonDocument(CAPPParamItem& node);
    [[nodiscard]] const char* Position() const { return pos; }

  private:
    // Gives the pages behind the position to the trees' blocks, a few at a time. Called between
    // members and elements, where nothing behind the position is read again: names and values
    // are copied out of the text as they are read.
    void HandOverPassed()
    {
        if (handOver != nullptr && pos - handOver >= static_cast<std::ptrdiff_t>(kHandOverBytes)) {
            const size_t passed =
                static_cast<size_t>(pos - handOver) / kParamArenaBlockBytes * kParamArenaBlockBytes;
            ParamArenaAdoptPages(handOver, passed);
            handOver += passed;
        }
    }
    static constexpr size_t kHandOverBytes = 4 * kParamArenaBlockBytes;

    // Every white space byte lies below '!': most bytes are told apart in one comparison.
    void SkipWhite()
    {
        while (static_cast<unsigned char>(*pos) <= ' ' && IsSpaceChar(*pos))
            ++pos;
    }
    // The first of the bytes Stops at or after p, or the end of the text.
    template <char... Stops> [[nodiscard, gnu::always_inline]] inline const char* FirstOf(const char* p);
    // The first quote or backslash at or after p, or the end of the text.
    [[nodiscard, gnu::always_inline]] const char* StringStop(const char* p) { return FirstOf<'"', '\\'>(p); }
    // The end of a bare token at p: the first ',', '}', ']' or zero.
    [[nodiscard, gnu::always_inline]] const char* BareStop(const char* p)
    {
        return FirstOf<'\0', ',', '}', ']'>(p);
    }
    // Where the nodes of the list being entered will start among the pending ones; false past
    // the deepest nesting.
    bool Enter(std::size_t& first)
    {
        first = pendingCount;
        return ++depth <= kMaxJsonDepth;
    }
    // Hands the nodes read for node's list, from first, to node in one step, so its list is
    // sized once.
    void Leave(CAPPParamItem& node, std::size_t first)
    {
        node.children.AdoptInArena(pending.get() + first, pendingCount - first, arena);
        pendingCount = first;
        --depth;
    }
    CAPPParamItem* AddPending(std::unique_ptr<CAPPParamItem> item)
    {
        if (pendingCount == pendingRoom)
            GrowPending();
        pending[pendingCount] = item.release();
        return pending[pendingCount++];
    }

    bool ReadMembers(CAPPParamItem& node);
    bool ReadElements(CAPPParamItem& node);
    bool SkipSeparator(char close);
    bool ReadValue(CAPPParamItem& node);
    // The string's text: in the reply's own bytes when it has no escape, else decoded into
    // scratch (valid until the next string).
    [[gnu::always_inline]] bool ReadString(std::string_view& out);
    // The rest of ReadString from the first escape or the end of the text, the string starting
    // at first. Out of line: few strings have an escape.
    [[gnu::noinline]] bool ReadEscapedString(const char* first, std::string_view& out);
    bool ReadName(CAPPParamItem& node);
    // A member's name; previous is the name before it in its object (kNone for the first),
    // and becomes this one.
    bool ReadMemberName(CAPPParamItem& node, std::uint32_t& previous);
    // Inline where it is called, with the search for an equal value: most values of a list
    // reply are strings, and a call costs them as much as the search.
    [[gnu::always_inline]] bool ReadStringValue(CAPPParamItem& node);
    // The value's text into the reply's blocks, sharing the bytes of an equal value read lately.
    // Inline for the values that are never shared (a word or less, or very long): most numbers.
    template <bool SearchInline = false>
    [[gnu::always_inline]] void SetValue(CAPPParamItem& node, std::string_view text)
    {
        ++valuesRead;
        if (text.size() <= 7 || text.size() > 64)
            node.value.AssignInArena(text, arena);
        else if constexpr (SearchInline)
            SetSharedValue(node, text);
        else
            SetSharedValueOutOfLine(node, text);
    }
    [[gnu::always_inline]] void SetSharedValue(CAPPParamItem& node, std::string_view text);
    [[gnu::noinline]] void SetSharedValueOutOfLine(CAPPParamItem& node, std::string_view text)
    {
        SetSharedValue(node, text);
    }
    // A bare token that starts with a digit or a minus (a number, or the server's bare text that
    // looks like one): never true or false, never empty.
    [[gnu::always_inline]] void ReadNumber(CAPPParamItem& node)
    {
        const char* start = pos;
        pos = BareStop(pos);
        const char* end = pos;
        while (IsSpaceChar(end[-1]))
            --end;
        SetValue(node, std::string_view(start, static_cast<size_t>(end - start)));
    }
    [[nodiscard]] static bool StartsNumber(char c) { return IsDigitChar(c) || c == '-'; }
    // Out of line: its scan would crowd the registers of the string case, which is most values.
    [[gnu::noinline]] void ReadBare(CAPPParamItem& node);
    std::size_t ReadUnicodeEscape(char* to);
    bool ReadJsonObject(CAPPParamItem& node);
    bool ReadJsonArray(CAPPParamItem& node);
    bool ReadJsonValue(CAPPParamItem& node);
    // The name's number, from the names this reader met last when it is one of them: a reply
    // repeats the same few dozen.
    [[nodiscard]] CParamName NameOf(std::string_view text);

    CParamArena& arena;
    const char* pos;
    char* handOver = nullptr;
    const char* textBegin;
    // No zero lies before it: the terminating zero once endFound, before it a bound that
    // ReachPast moves on a piece at a time. A reply's text is read once, so the piece sought
    // for its end is the piece read next, still in the cache.
    const char* textEnd;
    bool endFound = false;
    static constexpr std::size_t kEndPiece = 16 * 1024;
    // Whether at least bytes bytes from p lie before the text's end, moving the bound on
    // where it has not yet been found. Out of line: once a piece.
    [[gnu::noinline]] bool ReachPast(const char* p, std::ptrdiff_t bytes)
    {
        while (!endFound && textEnd - p < bytes) {
            const std::size_t run = strnlen(textEnd, kEndPiece);
            endFound = run < kEndPiece;
            textEnd += run;
        }
        return textEnd - p >= bytes;
    }
    int depth = 0;
    // Nodes read but not yet handed to their parent, the lists being read one after the other,
    // the innermost last; the reader owns them. A rejected text never reaches the caller's node.
    std::unique_ptr<CAPPParamItem*[]> pending;
    std::size_t pendingCount = 0;
    std::size_t pendingRoom = 0;
    [[gnu::noinline]] void GrowPending()
    {
        const std::size_t room = std::max<std::size_t>(256, pendingRoom * 2);
        auto grown = std::make_unique_for_overwrite<CAPPParamItem*[]>(room);
        std::copy_n(pending.get(), pendingCount, grown.get());
        pending = std::move(grown);
        pendingRoom = room;
    }
    std::string scratch;
    struct SeenName {
        std::uint64_t head = 0;
        const char* bytes = nullptr;
        std::uint32_t size = 0;
        std::uint32_t number = 0;
    };
    std::array<SeenName, 256> seen{};
    // The name that came after a name at a depth last time, as it stands in the text with its
    // closing quote (no escape in it): the records of a list name their members in the same
    // order, so most names are found by one comparison with the text.
    struct NextName {
        alignas(16) char bytes[32] = {};
        std::uint32_t length = 0; // with the quote; 0: none yet
        std::uint32_t lengthBits = 0;
        std::uint32_t number = 0;
    };
    static constexpr unsigned kNextNameBits = 7;
    std::array<NextName, std::size_t{1} << kNextNameBits> nextNames{};
    [[nodiscard]] NextName& NextNameAfter(std::uint32_t previous)
    {
        const std::uint32_t key =
            (previous + 1) * 0x9E3779B1U + static_cast<std::uint32_t>(depth) * 0x85EBCA77U;
        return nextNames[key >> (32 - kNextNameBits)];
    }
    // Whether the text at the position starts with slot's name and quote.
    [[nodiscard]] bool StartsWithName(const NextName& slot) const;
    // Values read lately, by a hash of their ends; each lies in a node of the tree being read.
    struct SeenValue {
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        const CParamText* text = nullptr;
        std::uint32_t size = 0;
        std::uint32_t read = 0;
    };
    static constexpr std::uint32_t kRecentValues = 512;
    std::array<SeenValue, 256> seenValues{};
    std::uint32_t valuesRead = 0;
    // Per member name (by its number): how many of its values in a row were found nowhere among
    // the recent ones, then how many were not compared since. The values of some names are all
    // new (a record's number, its time); past a few of them, only one value in kUnsharedProbe
    // of the name is compared, which costs less than comparing each in vain. They are still
    // entered as recent values.
    static constexpr std::uint8_t kUnsharedSkipped = 4;
    static constexpr std::uint8_t kUnsharedProbe = 16;
    std::array<std::uint8_t, 256> unsharedRun{};
    // The block of the values shared last and the holds on it not yet taken: a value shared
    // from a recent one mostly lies in the same block, and a hold taken at once for each costs
    // as much as copying the value.
    std::uintptr_t heldBlock = 0;
    long long heldCount = 0;
    [[gnu::always_inline]] void HoldShared(const char* bytes)
    {
        const std::uintptr_t block = reinterpret_cast<std::uintptr_t>(bytes) & ~(kParamArenaBlockBytes - 1);
        if (block != heldBlock) {
            GiveHolds();
            heldBlock = block;
        }
        ++heldCount;
    }
};

CParamName CJsonReader::NameOf(std::string_view text)
{
    // The first eight bytes, read at once where the text allows it.
    std::uint64_t head = 0;
    if (text.empty()) {
        head = 0;
    } else if (text.size() >= 8 || text.data() + 8 > textEnd || text.data() < textBegin) {
        std::memcpy(&head, text.data(), text.size() < 8 ? text.size() : 8);
    } else {
        std::memcpy(&head, text.data(), 8);
        head &= (std::uint64_t{1} << (text.size() * 8)) - 1;
    }
    const std::size_t at =
        static_cast<std::size_t>(((head ^ text.size()) * 0x9E3779B97F4A7C15ULL) >> 56) & ~std::size_t{1};
    // Two ways: the last name met in a pair of slots, and the one before it.
    for (std::size_t way = at; way < at + 2; ++way) {
        const SeenName& slot = seen[way];
        if (slot.number != 0 && slot.head == head && slot.size == text.size() &&
            (text.size() <= 8 || std::memcmp(slot.bytes + 8, text.data() + 8, text.size() - 8) == 0))
            return CParamName::FromNumber(slot.number);
    }
    const CParamName name = CParamName::FromNumber(CParamName::Intern(text));
    seen[at + 1] = seen[at];
    seen[at] = SeenName{head, name.data(), static_cast<std::uint32_t>(text.size()), name.Number()};
    return name;
}

bool CJsonReader::StartsWithName(const NextName& slot) const
{
#if defined(__SSE2__)
    // Two loads of sixteen bytes, which lie inside the text and its terminating zero.
    if (textEnd - pos >= 31) {
        const auto* text = reinterpret_cast<const __m128i*>(pos);
        const auto* name = reinterpret_cast<const __m128i*>(slot.bytes);
        const unsigned low = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(text), _mm_load_si128(name))));
        const unsigned high = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(text + 1), _mm_load_si128(name + 1))));
        const std::uint32_t same = low | (high << 16);
        return (same & slot.lengthBits) == slot.lengthBits;
    }
#endif
    return static_cast<std::size_t>(textEnd - pos) >= slot.length &&
           std::memcmp(pos, slot.bytes, slot.length) == 0;
}

bool CJsonReader::ReadMemberName(CAPPParamItem& node, std::uint32_t& previous)
{
    NextName& slot = NextNameAfter(previous);
    if (slot.length != 0 && StartsWithName(slot)) {
        pos += slot.length;
        node.name = CParamName::FromNumber(slot.number);
        previous = slot.number;
        return true;
    }
    const char* first = pos;
    std::string_view text;
    if (!ReadString(text))
        return false;
    node.name = NameOf(text);
    previous = node.name.Number();
    // Kept only as the text spells it: a name with an escape is read the long way each time.
    if (text.data() == first && text.size() < sizeof slot.bytes) {
        slot = NextName{};
        slot.length = static_cast<std::uint32_t>(text.size() + 1);
        std::memcpy(slot.bytes, first, slot.length);
        slot.lengthBits = slot.length == 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << slot.length) - 1;
        slot.number = previous;
    }
    return true;
}

bool CJsonReader::ReadName(CAPPParamItem& node)
{
    std::string_view text;
    if (!ReadString(text))
        return false;
    node.name = NameOf(text);
    return true;
}

inline bool CJsonReader::ReadStringValue(CAPPParamItem& node)
{
    std::string_view text;
    if (!ReadString(text))
        return false;
    SetValue<true>(node, text);
    return true;
}

// Whether two texts of size bytes, 8 to 64, whose first and last eight bytes are equal, are
// equal: the words between compared in place, where a call to compare costs more than they.
bool SameMiddle(const char* a, const char* b, std::size_t size)
{
    for (std::size_t at = 8; at + 8 < size; at += 8) {
        std::uint64_t left = 0;
        std::uint64_t right = 0;
        std::memcpy(&left, a + at, 8);
        std::memcpy(&right, b + at, 8);
        if (left != right)
            return false;
    }
    return true;
}

// Values of a word or less sit inside it; very long ones are rarely repeated: SetValue keeps
// both without looking for an equal one.
inline void CJsonReader::SetSharedValue(CAPPParamItem& node, std::string_view text)
{
    const std::size_t size = text.size();
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    std::memcpy(&first, text.data(), 8);
    std::memcpy(&last, text.data() + size - 8, 8);
    const std::uint64_t hash = (first * 0x9E3779B97F4A7C15ULL) ^ (last * 0xC2B2AE3D27D4EB4FULL) ^ size;
    SeenValue& slot = seenValues[hash >> 56];
    std::uint8_t& unshared = unsharedRun[node.name.Number() % unsharedRun.size()];
    const bool compared = unshared < kUnsharedSkipped || unshared == kUnsharedSkipped + kUnsharedProbe;
    // Only a value read lately is shared: its node and bytes are still in the cache, where an
    // older one would cost two misses to compare.
    if (compared && slot.text != nullptr && slot.first == first && slot.last == last && slot.size == size &&
        valuesRead - slot.read < kRecentValues && SameMiddle(slot.text->data(), text.data(), size)) {
        if (slot.text->InArena()) {
            HoldShared(slot.text->data());
            node.value.ShareHeldInArena(*slot.text);
        } else {
            node.value.ShareInArena(*slot.text);
        }
        unshared = 0;
        return;
    }
    unshared = unshared == kUnsharedSkipped + kUnsharedProbe ? kUnsharedSkipped
                                                             : static_cast<std::uint8_t>(unshared + 1);
    node.value.AssignInArena(text, arena);
    slot = SeenValue{first, last, &node.value, static_cast<std::uint32_t>(size), valuesRead};
}

bool CJsonReader::ReadTop(CAPPParamItem& node)
{
    SkipWhite();
    if (*pos == '{') {
        ++pos;
        return ReadMembers(node);
    }
    if (*pos == '[') {
        ++pos;
        node.type = CParamName::kArrayType;
        return ReadElements(node);
    }
    return false;
}

// After '{': members up to and including the closing brace.
bool CJsonReader::ReadMembers(CAPPParamItem& node)
{
    std::size_t first = 0;
    if (!Enter(first))
        return false;
    SkipWhite();
    std::uint32_t previous = CParamName::kNone;
    while (*pos != '}') {
        HandOverPassed();
        if (*pos != '"')
            return false;
        ++pos;
        std::unique_ptr<CAPPParamItem> member = CAPPParamItem::MakeIn(arena);
        if (!ReadMemberName(*member, previous))
            return false;
        if (*pos != ':') {
            SkipWhite();
            if (*pos != ':')
                return false;
        }
        ++pos;
        SkipWhite();
        CAPPParamItem* child = AddPending(std::move(member));
        // Most values are strings: read here, without the call that dispatches on the rest.
        if (*pos == '"') {
            ++pos;
            if (!ReadStringValue(*child))
                return false;
        } else if (StartsNumber(*pos)) {
            ReadNumber(*child);
        } else if (!ReadValue(*child)) {
            return false;
        }
        if (!SkipSeparator('}'))
            return false;
    }
    ++pos;
    Leave(node, first);
    return true;
}

// After '[': elements, each an "item" child, up to and including the closing bracket.
bool CJsonReader::ReadElements(CAPPParamItem& node)
{
    std::size_t first = 0;
    if (!Enter(first))
        return false;
    SkipWhite();
    while (*pos != ']') {
        HandOverPassed();
        if (*pos == '\0')
            return false;
        std::unique_ptr<CAPPParamItem> element = CAPPParamItem::MakeIn(arena);
        element->name = CParamName::kItem;
        CAPPParamItem* child = AddPending(std::move(element));
        // A list's elements are mostly records or numbers: read here, without the dispatch.
        if (*pos == '{') {
            ++pos;
            if (!ReadMembers(*child))
                return false;
        } else if (StartsNumber(*pos)) {
            ReadNumber(*child);
        } else {
            if (*pos == '"')
                child->type = CParamName::kStringType;
            if (!ReadValue(*child))
                return false;
        }
        if (!SkipSeparator(']'))
            return false;
    }
    ++pos;
    Leave(node, first);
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
        return ReadStringValue(node);
    case '{':
        ++pos;
        return ReadMembers(node);
    case '[':
        ++pos;
        node.type = CParamName::kArrayType;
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
    pos = BareStop(pos);
    const char* end = pos;
    while (end > start && IsSpaceChar(end[-1]))
        --end;
    const std::string_view token(start, static_cast<size_t>(end - start));
    if (token.empty())
        return;
    if (token == "true") {
        node.value = "1";
        node.type = CParamName::kBoolType;
    } else if (token == "false") {
        node.value = "0";
        node.type = CParamName::kBoolType;
    } else {
        SetValue(node, token);
    }
}

// Writes the UTF-8 bytes of cp at to; their count.
std::size_t WriteUtf8(char* to, unsigned int cp)
{
    if (cp < 0x80) {
        to[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        to[0] = static_cast<char>(0xC0 | (cp >> 6));
        to[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        to[0] = static_cast<char>(0xE0 | (cp >> 12));
        to[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        to[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    to[0] = static_cast<char>(0xF0 | (cp >> 18));
    to[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    to[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    to[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

// What a backslash and the byte after it stand for where that is one byte; zero where not.
constexpr std::array<char, 256> kOneByteEscapes = [] {
    std::array<char, 256> table{};
    for (const char same : {'"', '\'', '\\', '/', '\r', '\n', '\t'})
        table[static_cast<unsigned char>(same)] = same;
    table['n'] = '\n';
    table['r'] = '\r';
    table['t'] = '\t';
    table['b'] = '\b';
    table['f'] = '\f';
    return table;
}();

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

// pos is at the 'u' of an escape: the count of the bytes written at to, at most four, or zero
// when it is not followed by four hex digits.
std::size_t CJsonReader::ReadUnicodeEscape(char* to)
{
    const int unit = Hex4(pos + 1);
    if (unit < 0)
        return 0;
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
    return WriteUtf8(to, cp);
}

// Sixteen bytes at a time (eight where the machine has no vector unit) while they lie inside the
// text: a user's names and addresses run to 60 bytes, so a few steps find their end.
template <char... Stops> inline const char* CJsonReader::FirstOf(const char* p)
{
#if defined(__SSE2__)
    while (textEnd - p >= 16 || ReachPast(p, 16)) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int hit = _mm_movemask_epi8((_mm_cmpeq_epi8(bytes, _mm_set1_epi8(Stops)) | ...));
        if (hit != 0)
            return p + std::countr_zero(static_cast<unsigned>(hit));
        p += 16;
    }
#endif
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest");
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    // A byte of the word equal to stop, as the top bit of that byte (exact for the lowest one:
    // higher flags may be false where a borrow runs).
    const auto flagged = [](std::uint64_t word, char stop) {
        const std::uint64_t diff = word ^ (kOnes * static_cast<unsigned char>(stop));
        return (diff - kOnes) & ~diff & kHigh;
    };
    while (textEnd - p >= 8 || ReachPast(p, 8)) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        const std::uint64_t hit = (flagged(word, Stops) | ...);
        if (hit != 0)
            return p + std::countr_zero(hit) / 8;
        p += 8;
    }
    while (*p != '\0' && ((*p != Stops) && ...))
        ++p;
    return p;
}

// After the opening quote: the text up to the closing quote, escapes decoded. An unknown
// escape keeps its backslash. The end of the text inside the string rejects it.
inline bool CJsonReader::ReadString(std::string_view& text)
{
    const char* first = pos;
    pos = StringStop(pos);
    if (*pos == '"') {
        text = std::string_view(first, static_cast<size_t>(pos - first));
        ++pos;
        return true;
    }
    return ReadEscapedString(first, text);
}

bool CJsonReader::ReadEscapedString(const char* first, std::string_view& text)
{
    // Decoded into scratch, which always has room for the next escape's bytes (four at most) and
    // is made larger before a run of plain bytes is copied.
    std::string& out = scratch;
    std::size_t used = static_cast<size_t>(pos - first);
    const auto makeRoom = [&out, &used](std::size_t more) {
        if (out.size() < used + more + 4)
            out.resize(std::max(used + more + 4, out.size() * 2));
    };
    makeRoom(0);
    std::memcpy(out.data(), first, used);
    for (;;) {
        if (*pos == '"') {
            ++pos;
            text = std::string_view(out.data(), used);
            return true;
        }
        if (*pos == '\0')
            return false;
        ++pos; // the backslash
        if (const char one = kOneByteEscapes[static_cast<unsigned char>(*pos)]; one != 0) {
            out[used++] = one;
            ++pos;
        } else if (const std::size_t written = *pos == 'u' ? ReadUnicodeEscape(out.data() + used) : 0;
                   written != 0) {
            used += written;
        } else {
            // Kept as it stands, the byte after it read as text.
            out[used++] = '\\';
        }
        const char* run = pos;
        pos = StringStop(pos);
        const auto length = static_cast<size_t>(pos - run);
        makeRoom(length);
        std::memcpy(out.data() + used, run, length);
        used += length;
    }
}

bool CJsonReader::ReadJsonDocument(CAPPParamItem& node)
{
    SkipWhite();
    if (*pos == '{') {
        ++pos;
        node.type = CParamName::kObjectType;
        return ReadJsonObject(node);
    }
    if (*pos == '[') {
        ++pos;
        node.type = CParamName::kArrayType;
        return ReadJsonArray(node);
    }
    return false;
}

// After '{'. Members need not be separated by commas; a member with an empty key is dropped.
bool CJsonReader::ReadJsonObject(CAPPParamItem& node)
{
    std::size_t first = 0;
    if (!Enter(first))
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
        std::unique_ptr<CAPPParamItem> member = CAPPParamItem::MakeIn(arena);
        if (!ReadName(*member))
            return false;
        SkipWhite();
        if (*pos != ':')
            return false;
        ++pos;
        if (!ReadJsonValue(*member))
            return false;
        if (!member->name.empty()) {
            AddPending(std::move(member));
        } else {
            seenValues.fill(SeenValue{}); // the dropped member's value may be among them
            GiveHolds();
        }
    }
    ++pos;
    Leave(node, first);
    return true;
}

// After '['.
bool CJsonReader::ReadJsonArray(CAPPParamItem& node)
{
    std::size_t first = 0;
    if (!Enter(first))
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
        std::unique_ptr<CAPPParamItem> element = CAPPParamItem::MakeIn(arena);
        element->name = CParamName::kItem;
        if (!ReadJsonValue(*AddPending(std::move(element))))
            return false;
    }
    ++pos;
    Leave(node, first);
    return true;
}

bool CJsonReader::ReadJsonValue(CAPPParamItem& node)
{
    SkipWhite();
    switch (*pos) {
    case '"':
        ++pos;
        node.type = CParamName::kStringType;
        return ReadStringValue(node);
    case ',':
    case ']':
    case '}':
        return true;
    case '[':
        ++pos;
        node.type = CParamName::kArrayType;
        return ReadJsonArray(node);
    case '{':
        ++pos;
        node.type = CParamName::kObjectType;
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
        node.type = CParamName::kBoolType;
    } else {
        SetValue(node, token);
        if (IsNumberString(token.c_str()))
            node.type = CParamName::kFloatType;
    }
    return true;
}

// Runs one of the reader's entry points on node; a rejected text leaves node as it was.
template <typename Read> const char* ReadWithRollback(CAPPParamItem* node, const char* text, Read read)
{
    if (node == nullptr || text == nullptr)
        return nullptr;
    const size_t oldCount = node->children.size();
    const CParamName oldType = node->type;
    CParamArena arena;
    CJsonReader reader(arena, text);
    const bool accepted = read(reader, *node);
    reader.GiveHolds();
    if (accepted)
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
    return ReadWithRollback(
        node, text, [](CJsonReader& reader, CAPPParamItem& target) { return reader.ReadTop(target); });
}

bool ParseJsonBodyPages(CAPPParamItem* node, char* text, std::size_t size, std::size_t spanBytes)
{
    if (text == nullptr)
        return false;
    bool read = false;
    char* kept = text;
    if (node != nullptr) {
        const size_t oldCount = node->children.size();
        const CParamName oldType = node->type;
        {
            CParamArena arena;
            CJsonReader reader(arena, text, size);
            reader.HandOverPassedPages(text);
            read = reader.ReadTop(*node);
            reader.GiveHolds();
            kept = reader.PagesKept();
        }
        if (!read) {
            // A rejected reply must not look like a partly good one: what was read is dropped.
            node->children.resize(oldCount);
            node->type = oldType;
        }
    }
    // The rest of the written pages serve the next trees too; pages never written go back.
    char* const spanEnd = text + spanBytes;
    const size_t written = static_cast<size_t>(text + size + 1 - kept);
    char* const writtenEnd = std::min(spanEnd, kept + (written + kParamArenaBlockBytes - 1) /
                                                          kParamArenaBlockBytes * kParamArenaBlockBytes);
    ParamArenaAdoptPages(kept, static_cast<size_t>(writtenEnd - kept));
    platform::UnmapPages(writtenEnd, static_cast<size_t>(spanEnd - writtenEnd));
    return read;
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
