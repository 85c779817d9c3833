#pragma once
// The kinds of a control item, read once from the texts stored files and the service use: the
// control kind (`type`: how the field is drawn and read) and the value kind (`db_type`: what the
// value is and how it is sent). The texts stay as they came; the code asks the parsed kind.

#include "platform/base/CString.h"

#include <string>
#include <string_view>

enum class ControlKind : unsigned char {
    None,  // no kind given
    Other, // a text no row below names; its text still compares
    Edit,
    EditRight,
    EditButton,
    Combo,
    List,
    Date,
    DateMin,
    DateTime,
    Time,
    Unit,
    Checkbox,
    Radio,
    Text,
    Static,
    Capital,
    CapitalUnit,
    CapitalDec,
    CapitalDecUnit,
    Table,
    Note,
    Group,
    Container,
    Button,
    PushButton,
    SmallButton,
    Selector,
    Null,
    Id,
    Jpg,
    Png,
    Logo,
    Pic,
    PicUrl,
    QrCode,
    Code128,
    Code39,
    TitleBar,
    InfoBar,
    Spliter,
    Region,
    Bar,
    Line,
    Holder,
    Percent,
    // The printed date kinds: the date written out, in one of its spellings.
    PrintedDate,
    PrintedDate1,
    PrintedDate2,
    PrintedDate4,
};

enum class ValueKind : unsigned char {
    None,
    Other,
    String,
    Int,
    Bool,
    Float,
    Money,
    Price,
    Volume,
    Weight,
    Id,
    Table,
    List,
    Date,
    DateTime,
};

[[nodiscard]] ControlKind ParseControlKind(std::string_view text);
[[nodiscard]] ValueKind ParseValueKind(std::string_view text);

// A kind's text with the kind parsed from it whenever the text is set.
template <class Kind> class KindText
{
  public:
    KindText() = default;
    explicit KindText(const CString& text) : m_text(text), m_kind(Parse(text.str())) {}
    explicit KindText(const char* text) : KindText(CString(text)) {}
    KindText& operator=(const CString& text)
    {
        m_text = text;
        m_kind = Parse(text.str());
        return *this;
    }
    KindText& operator=(const char* text) { return *this = CString(text); }

    [[nodiscard]] Kind Get() const { return m_kind; }
    [[nodiscard]] const CString& Text() const { return m_text; }
    operator const CString&() const { return m_text; }
    [[nodiscard]] const char* GetString() const { return m_text.GetString(); }
    [[nodiscard]] std::string str() const { return m_text.str(); }
    [[nodiscard]] BOOL IsEmpty() const { return m_text.IsEmpty(); }
    [[nodiscard]] int GetLength() const { return m_text.GetLength(); }
    void Empty() { *this = CString(); }

    bool operator==(Kind kind) const { return m_kind == kind; }
    bool operator==(const KindText& other) const { return m_text == other.m_text; }
    // Texts of kinds that only one page knows, and texts that came from elsewhere.
    bool operator==(const char* text) const { return m_text == text; }
    bool operator==(const CString& text) const { return m_text == text; }

  private:
    static Kind Parse(std::string_view text)
    {
        if constexpr (std::is_same_v<Kind, ControlKind>)
            return ParseControlKind(text);
        else
            return ParseValueKind(text);
    }
    CString m_text;
    Kind m_kind = Kind::None;
};

using ControlKindText = KindText<ControlKind>;
using ValueKindText = KindText<ValueKind>;

// The control kinds that hold a date, a time or both: "date", "datemin", "datetime", "time".
[[nodiscard]] bool IsDateKind(ControlKind kind);
// The value kinds that hold a number ("int", "float", "money", "price", "volume", "weight").
[[nodiscard]] bool IsNumberKind(ValueKind kind);
