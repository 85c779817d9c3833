#pragma once
// The texts of the parameter tree: a node's value in one word, its name and type as a number in
// the process's table of names. A large reply has millions of nodes but only a few dozen field
// names, and most of its values are a few bytes long; three std::strings made a node four times
// the size of its text. Both types read like a const std::string (and convert to one where a call
// takes one); editing a text replaces it whole.

#include "src/params/ParamArena.h"

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// The reading half of std::string's interface, shared by the tree's text types. Text gives
// view(), data() and size() (its bytes are always followed by a zero) and Assign(std::string_view).
template <typename Text> class CParamTextOps
{
  public:
    using value_type = char;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using const_iterator = const char*;
    using iterator = const char*;
    using traits_type = std::char_traits<char>;
    static constexpr size_type npos = std::string::npos;

    [[nodiscard]] const char* c_str() const noexcept { return Self().data(); }
    [[nodiscard]] size_type length() const noexcept { return Self().size(); }
    [[nodiscard]] bool empty() const noexcept { return Self().size() == 0; }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return std::string(view()); }
    [[nodiscard]] std::string str() const { return std::string(view()); }

    [[nodiscard]] const char* begin() const noexcept { return Self().data(); }
    [[nodiscard]] const char* end() const noexcept { return Self().data() + Self().size(); }
    [[nodiscard]] const char* cbegin() const noexcept { return begin(); }
    [[nodiscard]] const char* cend() const noexcept { return end(); }
    [[nodiscard]] char operator[](size_type i) const noexcept { return Self().data()[i]; }
    [[nodiscard]] char at(size_type i) const { return std::string_view(view()).at(i); }
    [[nodiscard]] char front() const noexcept { return Self().data()[0]; }
    [[nodiscard]] char back() const noexcept { return Self().data()[Self().size() - 1]; }

    template <typename... Args> [[nodiscard]] size_type find(Args&&... args) const
    {
        return view().find(std::forward<Args>(args)...);
    }
    template <typename... Args> [[nodiscard]] size_type rfind(Args&&... args) const
    {
        return view().rfind(std::forward<Args>(args)...);
    }
    template <typename... Args> [[nodiscard]] size_type find_first_of(Args&&... args) const
    {
        return view().find_first_of(std::forward<Args>(args)...);
    }
    template <typename... Args> [[nodiscard]] size_type find_last_of(Args&&... args) const
    {
        return view().find_last_of(std::forward<Args>(args)...);
    }
    template <typename... Args> [[nodiscard]] size_type find_first_not_of(Args&&... args) const
    {
        return view().find_first_not_of(std::forward<Args>(args)...);
    }
    template <typename... Args> [[nodiscard]] size_type find_last_not_of(Args&&... args) const
    {
        return view().find_last_not_of(std::forward<Args>(args)...);
    }
    template <typename... Args> [[nodiscard]] int compare(Args&&... args) const
    {
        return view().compare(std::forward<Args>(args)...);
    }
    [[nodiscard]] bool starts_with(std::string_view text) const noexcept { return view().starts_with(text); }
    [[nodiscard]] bool starts_with(char c) const noexcept { return view().starts_with(c); }
    [[nodiscard]] bool ends_with(std::string_view text) const noexcept { return view().ends_with(text); }
    [[nodiscard]] bool ends_with(char c) const noexcept { return view().ends_with(c); }
    [[nodiscard]] bool contains(std::string_view text) const noexcept { return view().find(text) != npos; }
    [[nodiscard]] bool contains(char c) const noexcept { return view().find(c) != npos; }
    [[nodiscard]] std::string substr(size_type pos = 0, size_type count = npos) const
    {
        return std::string(view().substr(pos, count));
    }
    size_type copy(char* out, size_type count, size_type pos = 0) const
    {
        return view().copy(out, count, pos);
    }

    // Edits: the text is made again from an edited copy.
    void clear() { Self().Assign({}); }
    template <typename... Args> Text& assign(Args&&... args)
    {
        std::string edited;
        edited.assign(std::forward<Args>(args)...);
        Self().Assign(edited);
        return Self();
    }
    template <typename... Args> Text& append(Args&&... args)
    {
        std::string edited(view());
        edited.append(std::forward<Args>(args)...);
        Self().Assign(edited);
        return Self();
    }
    template <typename Arg> Text& operator+=(const Arg& more)
    {
        std::string edited(view());
        edited += more;
        Self().Assign(edited);
        return Self();
    }
    Text& operator+=(const CParamTextOps& more) { return append(more.view()); }
    void push_back(char c) { append(1, c); }
    void pop_back() { Self().Assign(view().substr(0, Self().size() - 1)); }
    template <typename... Args> void resize(Args&&... args)
    {
        std::string edited(view());
        edited.resize(std::forward<Args>(args)...);
        Self().Assign(edited);
    }
    template <typename... Args> Text& erase(Args&&... args)
    {
        std::string edited(view());
        edited.erase(std::forward<Args>(args)...);
        Self().Assign(edited);
        return Self();
    }
    template <typename... Args> Text& insert(Args&&... args)
    {
        std::string edited(view());
        edited.insert(std::forward<Args>(args)...);
        Self().Assign(edited);
        return Self();
    }
    template <typename... Args> Text& replace(Args&&... args)
    {
        std::string edited(view());
        edited.replace(std::forward<Args>(args)...);
        Self().Assign(edited);
        return Self();
    }

    friend bool operator==(const Text& a, std::string_view b) noexcept { return a.view() == b; }
    friend std::strong_ordering operator<=>(const Text& a, std::string_view b) noexcept
    {
        return a.view() <=> b;
    }
    // Exact for a literal, so that texts that also convert to one (CString) are not as good.
    friend bool operator==(const Text& a, const char* b) noexcept { return a.view() == OrEmpty(b); }
    friend std::strong_ordering operator<=>(const Text& a, const char* b) noexcept
    {
        return a.view() <=> OrEmpty(b);
    }

  private:
    [[nodiscard]] std::string_view view() const noexcept { return Self().view(); }
    static std::string_view OrEmpty(const char* text) noexcept
    {
        return text != nullptr ? std::string_view(text) : std::string_view();
    }
    [[nodiscard]] const Text& Self() const noexcept { return static_cast<const Text&>(*this); }
    [[nodiscard]] Text& Self() noexcept { return static_cast<Text&>(*this); }
};

// A value: up to seven bytes inside the word itself, longer ones on the heap or in the blocks of
// the reply it was read from (CParamArena), whose block it keeps alive; values of a reply that
// are equal may share those bytes, which are then never written. A copy owns its bytes, so a
// node copied out of a reply does not hold the reply's memory.
class CParamText : public CParamTextOps<CParamText>
{
  public:
    CParamText() noexcept = default;
    explicit CParamText(std::string_view text) { Assign(text); }
    // Not explicit, so that `found ? node->value : ""` reads as it did with std::string.
    CParamText(const char* text) { *this = text; }
    CParamText(const CParamText& other) { Assign(other.view()); }
    CParamText(CParamText&& other) noexcept : word(std::exchange(other.word, kEmpty)) {}
    ~CParamText()
    {
        if (word >= kPointerWords)
            Drop();
    }
    CParamText& operator=(const CParamText& other)
    {
        if (this != &other)
            Assign(other.view());
        return *this;
    }
    CParamText& operator=(CParamText&& other) noexcept
    {
        if (this != &other) {
            if (word >= kPointerWords)
                Drop();
            word = std::exchange(other.word, kEmpty);
        }
        return *this;
    }
    CParamText& operator=(std::string_view text)
    {
        Assign(text);
        return *this;
    }
    CParamText& operator=(const char* text)
    {
        Assign(text != nullptr ? std::string_view(text) : std::string_view());
        return *this;
    }
    CParamText& operator=(char c)
    {
        Assign(std::string_view(&c, 1));
        return *this;
    }

    [[nodiscard]] const char* data() const noexcept
    {
        return word >= kPointerWords ? reinterpret_cast<const char*>(word & kPointerBits)
                                     : reinterpret_cast<const char*>(&word);
    }
    [[nodiscard]] std::string_view view() const noexcept { return {data(), size()}; }
    [[nodiscard]] size_type size() const noexcept
    {
        if (word < kPointerWords)
            return 7 - static_cast<size_type>(word >> 56);
        const size_type length = static_cast<size_type>((word >> 48) & kLengthBits);
        return length != kLengthBits ? length : LongLength();
    }
    // Writable bytes, as a std::string's (bytes a reply's values share are copied first).
    [[nodiscard]] char& operator[](size_type i) { return Writable()[i]; }
    [[nodiscard]] char* begin() { return Writable(); }
    [[nodiscard]] char* end() { return Writable() + size(); }
    using CParamTextOps::operator[];
    using CParamTextOps::begin;
    using CParamTextOps::end;

    void Assign(std::string_view text);
    // Keeps text's bytes in the blocks of the innermost CParamArena on this thread when there
    // is one (the reader's way: one copy into memory the reply frees as a whole).
    void AssignInArena(std::string_view text);
    // The same in arena, which must be the innermost scope on this thread (see
    // CParamArena::CarveTextHere).
    // Inline throughout: a reply's values are mostly short, where a call costs as much as the copy.
    [[gnu::always_inline]] void AssignInArena(std::string_view text, CParamArena& arena)
    {
        const std::size_t length = text.size();
        if (length <= 7) {
            Adopt(ShortTextWord(text.data(), length) | (static_cast<std::uint64_t>(7 - length) << 56));
            return;
        }
        char* bytes = arena.CarveTextHere(length + 1);
        if (bytes == nullptr) {
            Assign(text);
            return;
        }
        CopyBytes(bytes, text.data(), length);
        bytes[length] = '\0';
        Adopt(reinterpret_cast<std::uintptr_t>(bytes) | (static_cast<std::uint64_t>(length) << 48) | kArena);
    }
    // The same bytes as carved, which AssignInArena made: a reply repeats many of its values.
    void ShareInArena(const CParamText& carved);
    // Whether the bytes lie in an arena's block, so that ShareHeldInArena may share them.
    [[nodiscard]] bool InArena() const noexcept { return (word & kArena) == kArena; }
    // As ShareInArena, for carved in an arena's block on which the caller has taken (or is to
    // take, before anything is released there) one more hold with CParamArena::Retain.
    void ShareHeldInArena(const CParamText& carved) noexcept
    {
        if (&carved != this)
            Adopt(carved.word);
    }
    void swap(CParamText& other) noexcept { std::swap(word, other.word); }

  private:
    // Inline: the bytes, zeros after them, and 7 minus the length in the top byte (so that a
    // text of seven bytes ends with the zero that top byte then is). Otherwise: a pointer in
    // the low 48 bits, the length in the next 14 (all ones: the length sits in front of the
    // bytes), and the kind in the top two.
    static constexpr std::uint64_t kEmpty = std::uint64_t{7} << 56;
    static constexpr std::uint64_t kPointerWords = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kPointerBits = (std::uint64_t{1} << 48) - 1;
    static constexpr std::uint64_t kLengthBits = (std::uint64_t{1} << 14) - 1;
    static constexpr std::uint64_t kHeap = std::uint64_t{2} << 62;
    static constexpr std::uint64_t kArena = std::uint64_t{3} << 62;

    [[nodiscard]] size_type LongLength() const noexcept;
    // The bytes of a text of at most seven bytes as the low bytes of a word. Loaded in a few
    // fixed loads, which overlap where the length is not a power of two: a copy of a variable
    // length is a call, and reading the word it wrote byte by byte back at once stalls; a reply
    // has hundreds of thousands of such values.
    [[nodiscard, gnu::always_inline]] static std::uint64_t ShortTextWord(const char* bytes,
                                                                         std::size_t length) noexcept
    {
        if (length >= 4) {
            std::uint32_t front = 0;
            std::uint32_t back = 0;
            std::memcpy(&front, bytes, 4);
            std::memcpy(&back, bytes + length - 4, 4);
            return front | (static_cast<std::uint64_t>(back) << (8 * (length - 4)));
        }
        if (length == 0)
            return 0;
        const auto byteAt = [bytes](std::size_t at) {
            return static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at])) << (8 * at);
        };
        return byteAt(0) | byteAt(length / 2) | byteAt(length - 1);
    }
    // length bytes (at least eight) from from to to, in two overlapping fixed copies up to 64.
    [[gnu::always_inline]] static void CopyBytes(char* to, const char* from, std::size_t length) noexcept
    {
        const auto copyEnds = [to, from, length](auto chunk) {
            decltype(chunk) head;
            decltype(chunk) tail;
            std::memcpy(&head, from, sizeof head);
            std::memcpy(&tail, from + length - sizeof tail, sizeof tail);
            std::memcpy(to, &head, sizeof head);
            std::memcpy(to + length - sizeof tail, &tail, sizeof tail);
        };
        struct Bytes16 {
            std::uint64_t word[2];
        };
        struct Bytes32 {
            std::uint64_t word[4];
        };
        if (length <= 16)
            copyEnds(std::uint64_t{});
        else if (length <= 32)
            copyEnds(Bytes16{});
        else if (length <= 64)
            copyEnds(Bytes32{});
        else
            std::memcpy(to, from, length);
    }

    [[nodiscard]] char* Writable()
    {
        if ((word & kArena) == kArena)
            Assign(view());
        return const_cast<char*>(data());
    }
    void Drop() noexcept;
    void Adopt(std::uint64_t fresh) noexcept
    {
        if (word >= kPointerWords)
            Drop();
        word = fresh;
    }

    std::uint64_t word = kEmpty;
};

// A name or a type: the number of its text in the process's table of names, which keeps every
// name once for the life of the process (a reply repeats the same few dozen; their texts never
// move, so c_str() stays valid as long as the program runs). Equal texts have equal numbers.
class CParamName : public CParamTextOps<CParamName>
{
  public:
    // Names the reader gives without looking them up.
    enum Known : std::uint32_t {
        kNone = 0,
        kItem,
        kArrayType,
        kObjectType,
        kStringType,
        kBoolType,
        kFloatType
    };

    CParamName() noexcept = default;
    explicit CParamName(std::string_view text) : word(Intern(text)) {}
    // Not explicit, so that `found ? node->name : ""` reads as it did with std::string.
    CParamName(const char* text) : word(text != nullptr ? Intern(text) : 0) {}
    CParamName(Known known) noexcept : word(known) {}
    CParamName(const CParamName& other) noexcept : word(other.Number()) {}
    // Assignment changes the text only: the marks the node keeps here stay with the node.
    CParamName& operator=(const CParamName& other) noexcept
    {
        word = (word & kMarks) | other.Number();
        return *this;
    }
    CParamName& operator=(std::string_view text)
    {
        Assign(text);
        return *this;
    }
    CParamName& operator=(const char* text)
    {
        Assign(text != nullptr ? std::string_view(text) : std::string_view());
        return *this;
    }

    [[nodiscard]] const char* data() const noexcept;
    [[nodiscard]] size_type size() const noexcept;
    [[nodiscard]] std::string_view view() const noexcept;
    [[nodiscard]] bool empty() const noexcept { return Number() == kNone; }
    void Assign(std::string_view text) { word = (word & kMarks) | Intern(text); }
    void swap(CParamName& other) noexcept
    {
        const std::uint32_t mine = Number();
        word = (word & kMarks) | other.Number();
        other.word = (other.word & kMarks) | mine;
    }

    [[nodiscard]] std::uint32_t Number() const noexcept { return word & ~kMarks; }
    // The name of a number Intern gave.
    [[nodiscard]] static CParamName FromNumber(std::uint32_t number) noexcept
    {
        CParamName made;
        made.word = number;
        return made;
    }
    // The number of text in the table, entered there if it is new.
    [[nodiscard]] static std::uint32_t Intern(std::string_view text);

  private:
    friend class CAPPParamItem;
    // Two bits the node that holds this name keeps about itself.
    static constexpr std::uint32_t kFromArena = 1U << 31;
    static constexpr std::uint32_t kHasRare = 1U << 30;
    static constexpr std::uint32_t kMarks = kFromArena | kHasRare;

    std::uint32_t word = 0;
};

template <typename T>
concept ParamTextType = std::same_as<T, CParamText> || std::same_as<T, CParamName>;

template <ParamTextType A, ParamTextType B> bool operator==(const A& a, const B& b) noexcept
{
    if constexpr (std::same_as<A, CParamName> && std::same_as<B, CParamName>)
        return a.Number() == b.Number(); // equal texts have equal numbers
    else
        return a.view() == b.view();
}
template <ParamTextType A, ParamTextType B> std::strong_ordering operator<=>(const A& a, const B& b) noexcept
{
    return a.view() <=> b.view();
}

// Types that become a C string but not a view (CString): compared and joined as that C string,
// before their own operators, which would make a CString of the text.
template <typename S>
concept CStringLike =
    !ParamTextType<S> && std::is_class_v<S> && std::is_convertible_v<const S&, const char*> &&
    !std::is_convertible_v<const S&, std::string_view>;
template <ParamTextType A, CStringLike S> bool operator==(const A& a, const S& b) noexcept
{
    return a == static_cast<const char*>(b);
}
template <ParamTextType A, CStringLike S> std::strong_ordering operator<=>(const A& a, const S& b) noexcept
{
    return a <=> static_cast<const char*>(b);
}

// The joined text of a parameter text and a C string or a character. Where the other side is no
// class, the text's type is named in the return type: a constraint on the template itself lets
// clang 14 form the declaration first, and a CString + "literal" would give it an operator of
// two non-class parameters, which it refuses before it checks the constraint.
template <ParamTextType T> using ParamTextJoined = std::string;

template <ParamTextType A> std::string operator+(const A& a, std::string_view b)
{
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a.view()).append(b);
    return joined;
}
template <ParamTextType B> std::string operator+(std::string_view a, const B& b)
{
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a).append(b.view());
    return joined;
}
template <typename A> ParamTextJoined<A> operator+(const A& a, const char* b)
{
    return a + std::string_view(b);
}
template <typename B> ParamTextJoined<B> operator+(const char* a, const B& b)
{
    return std::string_view(a) + b;
}
template <ParamTextType A, ParamTextType B> std::string operator+(const A& a, const B& b)
{
    return a + b.view();
}
template <typename A> ParamTextJoined<A> operator+(const A& a, char b)
{
    std::string joined(a.view());
    joined += b;
    return joined;
}
template <typename B> ParamTextJoined<B> operator+(char a, const B& b)
{
    std::string joined(1, a);
    joined.append(b.view());
    return joined;
}

std::ostream& operator<<(std::ostream& out, const CParamText& text);
std::ostream& operator<<(std::ostream& out, const CParamName& text);

template <> struct std::hash<CParamText> {
    std::size_t operator()(const CParamText& text) const noexcept
    {
        return std::hash<std::string_view>()(text.view());
    }
};
template <> struct std::hash<CParamName> {
    std::size_t operator()(const CParamName& text) const noexcept
    {
        return std::hash<std::string_view>()(text.view());
    }
};
