/*
 * Loads a zipped XML workbook into a WorkbookModel. XlsxLoader follows the relationships from the
 * archive's root to the workbook part, then reads shared strings and styles, and after them the
 * sheets, whose cells refer to both by index. Each part is parsed by an XmlPart that passes
 * expat's events to a small reader, and an error the reader raises stops the parse and travels
 * back as the result. Sheets and shared strings are streamed in pieces, while the other parts are
 * read whole. The model is built apart and replaces the caller's on success.
 */
#include "platform/workbook/WorkbookXlsx.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <map>
#include <string_view>

#include <expat.h>

#include "platform/workbook/WorkbookZip.h"

namespace
{

using platform::WorkbookCell;
using platform::WorkbookError;
using platform::WorkbookLimits;
using platform::WorkbookModel;
using platform::WorkbookSheet;

// A part's text as expat hands it over is checked UTF-8; cells keep UTF-16.
void AppendUtf16(std::u16string& out, std::string_view text)
{
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p;
        if (lead < 0x80) {
            out.push_back(lead);
            ++p;
            continue;
        }
        // The lead byte tells how many continuation bytes follow, and 0x3F shifted by that number
        // masks off its length bits. For E4 B8 AD, extra is 2 and the mask 0x0F, so code goes 0x4,
        // 0x138, 0x4E2D.
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
        // A sequence cut off at the end is dropped. This does occur: AppendRaw cuts by bytes and
        // can split a character.
        if (end - p <= extra)
            break;
        char32_t code = lead & (0x3F >> extra);
        for (int i = 1; i <= extra; ++i)
            code = (code << 6) | (p[i] & 0x3F);
        p += extra + 1;
        // Characters above U+FFFF take two UTF-16 units: U+1F600 leaves 0xF600, which splits into
        // D83D and DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
}

std::u16string ToU16(std::string_view text)
{
    std::u16string out;
    // The byte count is enough room, since no UTF-8 sequence gives more UTF-16 units than it has
    // bytes.
    out.reserve(text.size());
    AppendUtf16(out, text);
    return out;
}

bool IsHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Control characters are written into shared strings as "_xHHHH_". Nothing is added past what
// a cell holds.
void AppendDecoded(std::u16string& out, std::string_view text)
{
    if (out.size() >= WorkbookLimits::kMaxCellText)
        return;
    const size_t room = WorkbookLimits::kMaxCellText - out.size();
    std::u16string units;
    units.reserve(std::min(text.size(), room * 8));
    AppendUtf16(units, text);
    // Without an underscore there can be no escape, so the common text is appended without a
    // second copy.
    if (units.find(u'_') == std::u16string::npos) {
        out.append(units, 0, std::min(units.size(), room));
        return;
    }
    std::u16string decoded;
    decoded.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        // An escape is seven units long, so its closing underscore sits at i + 6. "_x000D_"
        // becomes U+000D, and "_x005F_x000D_" becomes the literal "_x000D_": the first escape
        // yields an underscore that is not looked at again.
        if (units[i] == u'_' && i + 6 < units.size() && units[i + 1] == u'x' && units[i + 6] == u'_' &&
            std::all_of(units.begin() + static_cast<long>(i) + 2, units.begin() + static_cast<long>(i) + 6,
                        IsHexDigit)) {
            char16_t code = 0;
            for (size_t k = i + 2; k < i + 6; ++k) {
                const char16_t c = units[k];
                // Setting bit 0x20 folds capitals to small letters, so both "D" and "d" give 13.
                code = static_cast<char16_t>(code * 16 + (c <= u'9' ? c - u'0' : (c | 0x20) - u'a' + 10));
            }
            decoded.push_back(code);
            i += 6;
            continue;
        }
        decoded.push_back(units[i]);
    }
    // Cut after decoding, because an escape of seven units counts as one character of the cell.
    out.append(decoded, 0, std::min(decoded.size(), room));
}

std::u16string DecodeEscapes(std::string_view text)
{
    std::u16string out;
    AppendDecoded(out, text);
    return out;
}

// Raw text gathered for one cell or text run: enough for escapes to fill a cell, no more.
constexpr size_t kMaxRawText = WorkbookLimits::kMaxCellText * 8;

void AppendRaw(std::string& raw, const char* s, int length)
{
    // Bytes past the limit are dropped without an error. An escape is seven bytes long, so eight
    // bytes per character leave room for a full cell of escapes.
    if (raw.size() < kMaxRawText)
        raw.append(s, std::min(static_cast<size_t>(length), kMaxRawText - raw.size()));
}

std::string_view Trimmed(std::string_view text)
{
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

// A whole decimal integer, spaces around it allowed; false for anything else.
template <typename Integer> bool ParseInteger(std::string_view text, Integer& out)
{
    text = Trimmed(text);
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Comparing the end refuses trailing characters. For "12x" the result is false although out
    // already holds 12, so callers must go by the result before using the value.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// An attribute's whole integer; 0 when it is missing or not one.
int IntOf(const char* text)
{
    int value = 0;
    return text != nullptr && ParseInteger(std::string_view(text), value) ? value : 0;
}

// An element's name without its namespace prefix.
std::string_view LocalName(const char* name)
{
    const char* colon = std::strchr(name, ':');
    return colon == nullptr ? std::string_view(name) : std::string_view(colon + 1);
}

// The value of an attribute by its name as written; null when it is missing.
const char* AttributeOf(const char** attributes, std::string_view name)
{
    // Expat passes attributes as name, value, name, value, closed by a null pointer, hence the
    // steps of two.
    for (; *attributes != nullptr; attributes += 2)
        if (name == attributes[0])
            return attributes[1];
    return nullptr;
}

// An XML part read by expat without DTDs: a part that declares one is refused, so no entity of a
// file from outside is ever expanded. A part is read whole, or streamed from its zip entry one
// piece at a time, so that a large sheet is never held inflated. The reader is a class with
// `Start(name, attributes)`, `End(name)` and `Text(bytes, length)`, names without their prefix;
// it stops the part with `Stop(error)`.
class XmlPart
{
  public:
    XmlPart() : m_parser(XML_ParserCreate(nullptr)) {}
    ~XmlPart() { XML_ParserFree(m_parser); }
    XmlPart(const XmlPart&) = delete;
    XmlPart& operator=(const XmlPart&) = delete;

    // Called from within a reader's handlers. The first error is kept, and XML_FALSE makes the
    // stop final: the running XML_Parse returns an error status, and Feed then finds m_error
    // already set.
    void Stop(WorkbookError error)
    {
        if (m_error == WorkbookError::None)
            m_error = error;
        XML_StopParser(m_parser, XML_FALSE);
    }

    template <typename Reader> WorkbookError Read(const std::string& bytes, Reader& reader)
    {
        Attach(reader);
        // XML_Parse takes its length as an int, so a large part is fed in steps of 64 MiB. The
        // loop tests at its end so that an empty part is still fed once as the last piece, which
        // expat reports as an error.
        constexpr size_t kStep = 1u << 26;
        size_t at = 0;
        do {
            const size_t step = std::min(kStep, bytes.size() - at);
            if (!Feed(bytes.data() + at, step, at + step == bytes.size()))
                break;
            at += step;
        } while (at < bytes.size());
        return m_error;
    }

    template <typename Reader> WorkbookError Read(platform::WorkbookZipStream& stream, Reader& reader)
    {
        Attach(reader);
        std::string piece;
        for (;;) {
            // An empty piece marks the end of the entry. It is still fed, flagged as last, so that
            // expat can refuse a document that breaks off in the middle. An error of the stream
            // itself is returned ahead of anything the parser has found.
            if (WorkbookError e = stream.Next(piece); e != WorkbookError::None)
                return e;
            if (!Feed(piece.data(), piece.size(), piece.empty()) || piece.empty())
                return m_error;
        }
    }

  private:
    // Expat wants plain function pointers and one user pointer. The lambdas capture nothing,
    // receive this XmlPart and cast m_reader back to the Reader type they were instantiated with.
    // Neither the part nor the reader may move or end while a Read is running.
    template <typename Reader> void Attach(Reader& reader)
    {
        m_reader = &reader;
        XML_SetUserData(m_parser, this);
        XML_SetStartDoctypeDeclHandler(
            m_parser, [](void* part, const XML_Char*, const XML_Char*, const XML_Char*, int) {
                static_cast<XmlPart*>(part)->Stop(WorkbookError::Damaged);
            });
        XML_SetElementHandler(
            m_parser,
            [](void* part, const XML_Char* name, const XML_Char** attributes) {
                static_cast<Reader*>(static_cast<XmlPart*>(part)->m_reader)
                    ->Start(LocalName(name), attributes);
            },
            [](void* part, const XML_Char* name) {
                static_cast<Reader*>(static_cast<XmlPart*>(part)->m_reader)->End(LocalName(name));
            });
        XML_SetCharacterDataHandler(m_parser, [](void* part, const XML_Char* s, int length) {
            static_cast<Reader*>(static_cast<XmlPart*>(part)->m_reader)->Text(s, length);
        });
    }

    // False once the part is refused, broken or stopped by its reader.
    bool Feed(const char* data, size_t size, bool last)
    {
        if (m_error != WorkbookError::None)
            return false;
        if (XML_Parse(m_parser, data, static_cast<int>(size), last ? XML_TRUE : XML_FALSE) ==
            XML_STATUS_ERROR) {
            // XML_Parse fails both for malformed XML and after Stop. An error that is already set
            // came from Stop and is kept; otherwise the XML itself was broken.
            if (m_error == WorkbookError::None)
                m_error = WorkbookError::Damaged;
            return false;
        }
        return m_error == WorkbookError::None;
    }

    XML_Parser m_parser;
    void* m_reader = nullptr;
    WorkbookError m_error = WorkbookError::None;
};

// The text of an element of text runs ("si", "is"), of its "t" children only; phonetic runs
// ("rPh") are left out.
class TextRuns
{
  public:
    // Call this on the start of the enclosing element, which counts as depth 1, and then pass on
    // the events inside it. For si, r, t the depth goes 1, 2, 3 and back, and the End that reaches
    // 0 returns false: the text is ready for Take.
    void Begin()
    {
        m_text.clear();
        m_depth = 1;
        m_skipDepth = 0;
        m_inText = false;
    }
    // False once the element's own end has been seen.
    bool Start(std::string_view name)
    {
        ++m_depth;
        // The depth of the outermost "rPh" is remembered, and text is ignored until End closes an
        // element of that same depth. Zero means that nothing is being skipped.
        if (m_skipDepth == 0 && name == "rPh")
            m_skipDepth = m_depth;
        m_inText = m_skipDepth == 0 && name == "t";
        if (m_inText)
            m_raw.clear();
        return true;
    }
    bool End()
    {
        // Each "t" is decoded by itself and added to the runs before it. As AppendDecoded measures
        // the room left in m_text, the cell limit holds for the runs together.
        if (m_inText)
            AppendDecoded(m_text, m_raw);
        // Compared before the depth is lowered, since Start stored it after raising it.
        if (m_skipDepth == m_depth)
            m_skipDepth = 0;
        --m_depth;
        m_inText = false;
        return m_depth > 0;
    }
    void Text(const char* s, int length)
    {
        if (m_inText)
            AppendRaw(m_raw, s, length);
    }
    std::u16string Take() { return std::move(m_text); }

  private:
    std::u16string m_text;
    std::string m_raw;
    int m_depth = 0;
    int m_skipDepth = 0;
    bool m_inText = false;
};

// "AB12" to row 11, column 27 (both from 0); false for anything else or beyond the format.
bool ParseReference(std::string_view ref, int& row, int& column)
{
    // Letters are digits from 1 to 26 in base 26: "AB" is 1 * 26 + 2 = 28, column 27 from 0. The
    // limits are tested inside the loops, so a long run of letters or digits returns before the
    // sums can overflow. Small letters and "$" are refused, and row and column are written on
    // success only.
    size_t i = 0;
    long long c = 0, r = 0;
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i) {
        c = c * 26 + (ref[i] - 'A' + 1);
        if (c > WorkbookLimits::kMaxXlsxColumns)
            return false;
    }
    // Refuses a reference without letters or without digits, such as "12" or "AB".
    if (i == 0 || i == ref.size())
        return false;
    for (; i < ref.size(); ++i) {
        if (ref[i] < '0' || ref[i] > '9')
            return false;
        r = r * 10 + (ref[i] - '0');
        if (r > WorkbookLimits::kMaxXlsxRows)
            return false;
    }
    if (r == 0)
        return false;
    row = static_cast<int>(r - 1);
    column = static_cast<int>(c - 1);
    return true;
}

// A part's path from a relationship target: relative to the folder of the part that names it,
// or absolute from the archive's root.
std::string ResolveTarget(const std::string& base, std::string t)
{
    if (!t.empty() && t[0] == '/')
        return t.substr(1);
    // With base "xl/workbook.xml" the folder is "xl/", so "worksheets/sheet1.xml" becomes
    // "xl/worksheets/sheet1.xml". A base without a slash gives an empty folder, because npos + 1
    // is 0.
    std::string folder = base.substr(0, base.rfind('/') + 1);
    while (t.rfind("../", 0) == 0) {
        t = t.substr(3);
        // Removing the closing slash lets the next search find the parent: "xl/" becomes "xl" and
        // then "". Steps above the root have no further effect.
        if (!folder.empty())
            folder.pop_back();
        folder = folder.substr(0, folder.rfind('/') + 1);
    }
    return folder + t;
}

// The relationships of a part lie in a "_rels" folder beside it: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels".
std::string RelsOf(const std::string& part)
{
    const size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
    return folder + "_rels/" + part.substr(slash == std::string::npos ? 0 : slash + 1) + ".rels";
}

// A <v> number: the decimal and exponent forms (and infinity and NaN, as spreadsheet readers
// take them), spaces around it allowed; anything else, or a number beyond a double, damages the
// file.
bool ParseNumber(std::string_view text, double& out)
{
    text = Trimmed(text);
    // The plus sign is removed for std::from_chars, but not when another sign follows, so that
    // "+-5" stays refused. Parsing does not depend on the locale: the decimal mark is a point.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool IsTrue(const char* value)
{
    return value != nullptr && (std::strcmp(value, "1") == 0 || std::strcmp(value, "true") == 0);
}

// A cell's "t": what its value is; a number when absent or unknown.
enum class ValueType { Number, Shared, Inline, Text, Bool, Error };

ValueType TypeOf(const char* t)
{
    if (t == nullptr)
        return ValueType::Number;
    const std::string_view type(t);
    if (type == "s")
        return ValueType::Shared;
    if (type == "inlineStr")
        return ValueType::Inline;
    // A "d" value is a date written out as text; it is kept as it stands and not turned into a
    // serial number.
    if (type == "str" || type == "d")
        return ValueType::Text;
    if (type == "b")
        return ValueType::Bool;
    if (type == "e")
        return ValueType::Error;
    return ValueType::Number;
}

// Reads one archive into one model, which it holds by reference. Its counters run across the
// sheets and are not reset, so an instance serves a single Load.
class XlsxLoader
{
  public:
    XlsxLoader(const std::vector<BYTE>& file, WorkbookModel& model) : m_zip(file), m_model(model) {}

    WorkbookError Load()
    {
        if (WorkbookError e = m_zip.Open(); e != WorkbookError::None)
            return e;
        // The usual place of the workbook part, used when the root relationships are absent or
        // name no office document.
        std::string workbookPart = "xl/workbook.xml";
        std::map<std::string, std::string> rootRels;
        if (m_zip.Has("_rels/.rels")) {
            if (WorkbookError e = Relationships("_rels/.rels", "", rootRels, true); e != WorkbookError::None)
                return e;
            if (rootRels.count("officeDocument"))
                workbookPart = rootRels["officeDocument"];
        }
        if (!m_zip.Has(workbookPart))
            return WorkbookError::NotWorkbook;
        std::map<std::string, std::string> targets;
        const std::string rels = RelsOf(workbookPart);
        if (m_zip.Has(rels))
            if (WorkbookError e = Relationships(rels, workbookPart, targets, false); e != WorkbookError::None)
                return e;
        std::vector<std::string> sheetParts;
        if (WorkbookError e = Workbook(workbookPart, targets, sheetParts); e != WorkbookError::None)
            return e;
        // Both parts are recognised by a word in their path and must be loaded before the sheets:
        // a shared-string index is checked against m_sharedCount, which is 0 until then. A
        // workbook without either part still loads.
        for (const auto& [id, target] : targets) {
            (void)id;
            if (target.find("sharedStrings") != std::string::npos && m_zip.Has(target))
                if (WorkbookError e = SharedStrings(target); e != WorkbookError::None)
                    return e;
            if (target.find("styles") != std::string::npos && m_zip.Has(target))
                if (WorkbookError e = Styles(target); e != WorkbookError::None)
                    return e;
        }
        // Entry i of sheetParts belongs to sheet i of the model. A sheet whose part is unknown or
        // absent stays in the list, empty, so that the positions of the others and activeSheet
        // still fit.
        for (size_t i = 0; i < sheetParts.size(); ++i) {
            if (sheetParts[i].empty() || !m_zip.Has(sheetParts[i]))
                continue;
            if (WorkbookError e = Sheet(sheetParts[i], m_model.sheets[i]); e != WorkbookError::None)
                return e;
        }
        // An active tab outside the list falls back to the first sheet. There is one, as Workbook
        // refuses a file without sheets.
        if (m_model.activeSheet < 0 || static_cast<size_t>(m_model.activeSheet) >= m_model.sheets.size())
            m_model.activeSheet = 0;
        return WorkbookError::None;
    }

  private:
    // Relationship targets by id, or by the last word of their type when `byType`.
    WorkbookError Relationships(const std::string& name, const std::string& base,
                                std::map<std::string, std::string>& out, bool byType)
    {
        std::string bytes;
        if (WorkbookError e = m_zip.Read(name, bytes); e != WorkbookError::None)
            return e;
        struct Reader {
            const std::string& base;
            std::map<std::string, std::string>& out;
            bool byType;
            void Start(std::string_view element, const char** attributes)
            {
                if (element != "Relationship")
                    return;
                const char* mode = AttributeOf(attributes, "TargetMode");
                // External targets lie outside the archive and name no part to read.
                if (mode != nullptr && std::strcmp(mode, "External") == 0)
                    return;
                const char* keyText = AttributeOf(attributes, byType ? "Type" : "Id");
                std::string key = keyText == nullptr ? std::string() : std::string(keyText);
                // Keeps what follows the last slash of the type, so a type ending in
                // "/officeDocument" is stored as "officeDocument". Without a slash the whole type
                // is the key.
                if (byType)
                    key = key.substr(key.rfind('/') + 1);
                const char* target = AttributeOf(attributes, "Target");
                out[key] = ResolveTarget(base, target == nullptr ? std::string() : std::string(target));
            }
            void End(std::string_view) {}
            void Text(const char*, int) {}
        } reader{base, out, byType};
        XmlPart part;
        return part.Read(bytes, reader);
    }

    WorkbookError Workbook(const std::string& name, const std::map<std::string, std::string>& targets,
                           std::vector<std::string>& sheetParts)
    {
        std::string bytes;
        if (WorkbookError e = m_zip.Read(name, bytes); e != WorkbookError::None)
            return e;
        struct Reader {
            XmlPart& part;
            WorkbookModel& model;
            const std::map<std::string, std::string>& targets;
            std::vector<std::string>& sheetParts;
            bool activeSet = false;
            void Start(std::string_view element, const char** attributes)
            {
                if (element == "workbookPr") {
                    model.date1904 = IsTrue(AttributeOf(attributes, "date1904"));
                } else if (element == "workbookView" && !activeSet) {
                    // Of several views the first decides; activeSet makes the later ones pass by.
                    // Load checks the range once the sheets are known.
                    model.activeSheet = IntOf(AttributeOf(attributes, "activeTab"));
                    activeSet = true;
                } else if (element == "sheet") {
                    if (model.sheets.size() >= WorkbookLimits::kMaxSheets)
                        return part.Stop(WorkbookError::OverLimit);
                    const char* sheetName = AttributeOf(attributes, "name");
                    model.sheets.emplace_back().name = ToU16(sheetName == nullptr ? "" : sheetName);
                    // The relationship id is in the relationships namespace, prefixed "r:" as a rule.
                    std::string id;
                    // Matches a prefixed attribute whose local name is "id", whatever the prefix.
                    // The sheet's own "sheetId" has no colon and so is not mistaken for it.
                    for (const char** a = attributes; *a != nullptr; a += 2)
                        if (const char* colon = std::strchr(a[0], ':');
                            colon != nullptr && colon != a[0] && std::strcmp(colon + 1, "id") == 0)
                            id = a[1];
                    const auto it = targets.find(id);
                    // One entry is added for each sheet, empty when the id is unknown, because
                    // Load pairs the two lists by position.
                    sheetParts.push_back(it == targets.end() ? std::string() : it->second);
                }
            }
            void End(std::string_view) {}
            void Text(const char*, int) {}
        };
        XmlPart part;
        Reader reader{part, m_model, targets, sheetParts};
        if (WorkbookError e = part.Read(bytes, reader); e != WorkbookError::None)
            return e;
        return m_model.sheets.empty() ? WorkbookError::Damaged : WorkbookError::None;
    }

    WorkbookError SharedStrings(const std::string& name)
    {
        platform::WorkbookZipStream stream;
        if (WorkbookError e = m_zip.Stream(name, stream); e != WorkbookError::None)
            return e;
        struct Reader {
            XmlPart& part;
            WorkbookModel& model;
            TextRuns runs;
            bool inString = false;
            void Start(std::string_view element, const char**)
            {
                if (inString) {
                    runs.Start(element);
                } else if (element == "si") {
                    runs.Begin();
                    inString = true;
                }
            }
            void End(std::string_view)
            {
                // End returns false at the end of the "si" itself. An empty "si" is added as well:
                // leaving it out would shift the index of the strings after it.
                if (inString && !runs.End()) {
                    inString = false;
                    if (model.AddText(runs.Take()) < 0)
                        part.Stop(WorkbookError::OverLimit);
                }
            }
            void Text(const char* s, int length)
            {
                if (inString)
                    runs.Text(s, length);
            }
        };
        XmlPart part;
        Reader reader{part, m_model, {}};
        const WorkbookError e = part.Read(stream, reader);
        // Taken before the sheets add inline and formula texts to the same list. Without this
        // mark, an index too large for the shared strings could show the text of some other cell.
        m_sharedCount = m_model.sharedStrings.size();
        return e;
    }

    WorkbookError Styles(const std::string& name)
    {
        std::string bytes;
        if (WorkbookError e = m_zip.Read(name, bytes); e != WorkbookError::None)
            return e;
        struct Reader {
            XmlPart& part;
            WorkbookModel& model;
            bool inCellXfs = false;
            void Start(std::string_view element, const char** attributes)
            {
                if (element == "numFmt") {
                    if (model.formats.size() >= 65536)
                        return part.Stop(WorkbookError::OverLimit);
                    const char* code = AttributeOf(attributes, "formatCode");
                    // A missing code is stored as an empty one, and a repeated id keeps the last
                    // code.
                    model.formats[IntOf(AttributeOf(attributes, "numFmtId"))] =
                        ToU16(code == nullptr ? "" : code);
                } else if (element == "cellXfs") {
                    // "xf" elements also occur in other lists of the styles part, but a cell's "s"
                    // counts within "cellXfs" alone. Their order there is the index that
                    // FormatCode looks up.
                    inCellXfs = true;
                } else if (element == "xf" && inCellXfs) {
                    if (model.xfFormats.size() >= 65536)
                        return part.Stop(WorkbookError::OverLimit);
                    model.xfFormats.push_back(IntOf(AttributeOf(attributes, "numFmtId")));
                }
            }
            void End(std::string_view element)
            {
                if (element == "cellXfs")
                    inCellXfs = false;
            }
            void Text(const char*, int) {}
        };
        XmlPart part;
        Reader reader{part, m_model};
        return part.Read(bytes, reader);
    }

    // A sheet's rows and cells as they stream past: a cell's value, or its inline string; a
    // formula is never evaluated.
    class SheetReader
    {
      public:
        SheetReader(XlsxLoader& loader, XmlPart& part, WorkbookSheet& sheet)
            : m_loader(loader), m_part(part), m_sheet(sheet)
        {
        }

        // The innermost state is tested first: inside a value, inside an inline string, inside a
        // cell, then outside. End tests in the same order, so each end tag meets the state that
        // its start tag set.
        void Start(std::string_view element, const char** attributes)
        {
            // A "v" holds plain text, so an element inside it means a broken file. End relies on
            // this when it takes the next end tag for that of the "v".
            if (m_inValue)
                return m_part.Stop(WorkbookError::Damaged);
            if (m_inInline) {
                m_runs.Start(element);
                return;
            }
            if (m_inCell) {
                if (element == "v") {
                    // Into the same buffer for every cell: its capacity stays.
                    m_value.clear();
                    m_inValue = true;
                    m_hasValue = true;
                } else if (element == "is") {
                    m_runs.Begin();
                    m_inInline = true;
                    m_hasInline = true;
                }
                // Other children of a cell, such as its formula "f", change no state, so Text
                // drops their characters.
                return;
            }
            if (element == "row")
                return StartRow(AttributeOf(attributes, "r"));
            if (element == "c")
                StartCell(attributes);
        }

        void End(std::string_view element)
        {
            if (m_inValue) {
                m_inValue = false;
                return;
            }
            if (m_inInline) {
                if (!m_runs.End()) {
                    m_inInline = false;
                    m_inlineText = m_runs.Take();
                }
                return;
            }
            // The name is tested because the end tags of a cell's other children arrive here too.
            if (m_inCell && element == "c")
                EndCell();
        }

        // Expat may hand over one text in several pieces, so both branches append.
        void Text(const char* s, int length)
        {
            if (m_inValue)
                AppendRaw(m_value, s, length);
            else if (m_inInline)
                m_runs.Text(s, length);
        }

      private:
        void StartRow(const char* r)
        {
            int number = 0;
            const bool ok = r != nullptr && ParseInteger(std::string_view(r), number);
            if (ok && (number < 1 || number > WorkbookLimits::kMaxXlsxRows))
                return m_part.Stop(WorkbookError::Damaged);
            // A row without a readable number follows the one before: after r="5" (m_row 4) it
            // gets m_row 5. The column goes back to -1, so that a first cell without a reference
            // lands in column 0.
            m_row = ok ? number - 1 : m_row + 1;
            m_column = -1;
        }

        void StartCell(const char** attributes)
        {
            // One pass over the attributes.
            const char* ref = nullptr;
            const char* type = nullptr;
            const char* style = nullptr;
            for (const char** a = attributes; *a != nullptr; a += 2) {
                const char* attribute = a[0];
                // The three attributes wanted have names of one letter, so others are passed over
                // at once.
                if (attribute[0] == '\0' || attribute[1] != '\0')
                    continue;
                if (attribute[0] == 'r')
                    ref = a[1];
                else if (attribute[0] == 't')
                    type = a[1];
                else if (attribute[0] == 's')
                    style = a[1];
            }
            // The position defaults to the next column of the current row, and a reference
            // overrides both. After C5 (column 2) a cell without a reference gets column 3.
            m_cellRow = m_row;
            m_cellColumn = m_column + 1;
            if (ref != nullptr && *ref != '\0' && !ParseReference(ref, m_cellRow, m_cellColumn))
                return m_part.Stop(WorkbookError::Damaged);
            // The row is still -1 when a cell without a reference comes before the first "row".
            // The column can pass the limit only by counting on from the last cell, since
            // ParseReference checks its own results.
            if (m_cellRow < 0 || m_cellRow >= WorkbookLimits::kMaxXlsxRows ||
                m_cellColumn >= WorkbookLimits::kMaxXlsxColumns)
                return m_part.Stop(WorkbookError::Damaged);
            m_column = m_cellColumn;
            // Converted here because expat's attribute strings are valid only during this
            // callback, while EndCell needs the type and format later.
            m_type = TypeOf(type);
            m_xf = IntOf(style);
            m_inCell = true;
            m_hasValue = false;
            m_hasInline = false;
            m_inlineText.clear();
        }

        void EndCell()
        {
            m_inCell = false;
            WorkbookModel& model = m_loader.m_model;
            WorkbookCell cell;
            cell.xf = m_xf;
            // StartCell does not clear m_value, so for a cell without a "v" this is still the text
            // of an earlier one. The test of m_hasValue below keeps it from being used.
            const std::string_view value = m_value;
            if (m_type == ValueType::Inline) {
                cell.kind = m_hasInline ? WorkbookCell::Text : WorkbookCell::Blank;
                // AddText gives -1 when the texts are over their limits, and the assignment inside
                // the condition catches that. An inline cell without an "is" stays blank, even if
                // it has a "v".
                if (m_hasInline && (cell.sharedText = model.AddText(std::move(m_inlineText))) < 0)
                    return m_part.Stop(WorkbookError::OverLimit);
            } else if (!m_hasValue || Trimmed(value).empty()) {
                // No value, or an empty one: a formula whose writer left its result to be
                // computed on opening shows nothing until then.
                cell.kind = WorkbookCell::Blank;
            } else if (m_type == ValueType::Shared) {
                // An unsigned type makes the parser refuse a negative index. The cast to int below
                // fits, as m_sharedCount cannot exceed kMaxStrings.
                unsigned long long index = 0;
                if (!ParseInteger(value, index) || index >= m_loader.m_sharedCount)
                    return m_part.Stop(WorkbookError::Damaged);
                cell.kind = WorkbookCell::Text;
                cell.sharedText = static_cast<int>(index);
            } else if (m_type == ValueType::Text) {
                cell.kind = WorkbookCell::Text;
                // Decoded from the untrimmed value, so spaces around the text are kept. Each such
                // cell adds a text of its own, even when another shows the same.
                if ((cell.sharedText = model.AddText(DecodeEscapes(value))) < 0)
                    return m_part.Stop(WorkbookError::OverLimit);
            } else if (m_type == ValueType::Bool) {
                cell.kind = WorkbookCell::Bool;
                cell.number = Trimmed(value) == "1" ? 1 : 0;
            } else if (m_type == ValueType::Error) {
                cell.kind = WorkbookCell::Error;
                cell.number = ErrorCode(value);
            } else {
                if (!ParseNumber(value, cell.number))
                    return m_part.Stop(WorkbookError::Damaged);
                cell.kind = WorkbookCell::Number;
            }
            // m_cells counts over the sheets together, whereas Put limits a single one. Blank
            // cells count too. At the full 4,194,304 cells of 32 bytes, 128 of the 160 MiB budget
            // are used, which leaves 32 MiB for texts.
            if (++m_loader.m_cells > WorkbookLimits::kMaxCells || !model.Hold(WorkbookLimits::kCellBytes) ||
                !m_sheet.Put(m_cellRow, m_cellColumn, std::move(cell)))
                m_part.Stop(WorkbookError::OverLimit);
        }

        XlsxLoader& m_loader;
        XmlPart& m_part;
        WorkbookSheet& m_sheet;
        TextRuns m_runs;
        std::string m_value;
        std::u16string m_inlineText;
        int m_row = -1;
        int m_column = -1;
        int m_cellRow = 0;
        int m_cellColumn = 0;
        int m_xf = 0;
        ValueType m_type = ValueType::Number;
        bool m_inCell = false;
        bool m_inValue = false;
        bool m_inInline = false;
        bool m_hasValue = false;
        bool m_hasInline = false;
    };

    WorkbookError Sheet(const std::string& name, WorkbookSheet& sheet)
    {
        platform::WorkbookZipStream stream;
        if (WorkbookError e = m_zip.Stream(name, stream); e != WorkbookError::None)
            return e;
        // An expat parser reads one document, so each sheet gets a new one; the reader likewise
        // starts again before the first row.
        XmlPart part;
        SheetReader reader(*this, part, sheet);
        return part.Read(stream, reader);
    }

    // Gives the codes of the .xls format, so that error cells mean the same whichever loader
    // filled the model. "#N/A" has no test of its own: it takes the last return, as does a text
    // not listed.
    static double ErrorCode(std::string_view text)
    {
        if (text == "#NULL!")
            return 0x00;
        if (text == "#DIV/0!")
            return 0x07;
        if (text == "#VALUE!")
            return 0x0F;
        if (text == "#REF!")
            return 0x17;
        if (text == "#NAME?")
            return 0x1D;
        if (text == "#NUM!")
            return 0x24;
        return 0x2A;
    }

    platform::WorkbookZip m_zip;
    WorkbookModel& m_model;
    size_t m_cells = 0;
    // How many of the model's texts are the shared strings that cells name by index.
    size_t m_sharedCount = 0;
};

} // namespace

namespace platform
{

WorkbookError LoadXlsxWorkbook(const std::vector<BYTE>& file, WorkbookModel& model)
{
    // Filled separately so that a failure halfway leaves the caller's model untouched.
    WorkbookModel loaded;
    if (WorkbookError e = XlsxLoader(file, loaded).Load(); e != WorkbookError::None)
        return e;
    // Needed before the model is used: cells that came out of order are still unsorted and may
    // hold duplicates until Finish runs.
    for (WorkbookSheet& sheet : loaded.sheets)
        sheet.Finish();
    model = std::move(loaded);
    return WorkbookError::None;
}

} // namespace platform
