#include "platform/workbook/WorkbookXlsx.h"

#include <algorithm>
#include <charconv>

#include <QString>
#include <QXmlStreamReader>

#include "platform/workbook/WorkbookZip.h"

namespace
{

using platform::WorkbookCell;
using platform::WorkbookError;
using platform::WorkbookLimits;
using platform::WorkbookModel;
using platform::WorkbookSheet;

std::u16string ToU16(QStringView text) { return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())); }

// Control characters are written into shared strings as "_xHHHH_". Nothing is added past what
// a cell holds.
void AppendDecoded(std::u16string& out, QStringView text)
{
    const size_t room = out.size() < WorkbookLimits::kMaxCellText ? WorkbookLimits::kMaxCellText - out.size() : 0;
    if (static_cast<size_t>(text.size()) > room)
        text = text.left(static_cast<qsizetype>(room));
    if (!text.contains(u'_')) {
        out.append(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size()));
        return;
    }
    out.reserve(out.size() + static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            bool ok = false;
            const unsigned code = text.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out.push_back(static_cast<char16_t>(code));
                i += 6;
                continue;
            }
        }
        out.push_back(text[i].unicode());
    }
}

std::u16string DecodeEscapes(QStringView text)
{
    std::u16string out;
    AppendDecoded(out, text);
    return out;
}

// The element's attributes as a const list: iterating a non-const copy would detach it and copy
// every attribute.
const QXmlStreamAttributes AttributesOf(const QXmlStreamReader& xml) { return xml.attributes(); }

// An XML part read without DTDs: a part that declares one is refused, so no entity of a file
// from outside is ever expanded. A part is read whole, or streamed from its zip entry one piece
// at a time, so that a large sheet is never held inflated.
class Part
{
  public:
    explicit Part(const std::string& bytes) : m_xml(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()))) {}
    explicit Part(platform::WorkbookZipStream& stream) : m_stream(&stream) {}

    // The next token; more of a streamed part is read in as the tokenizer runs out of it.
    QXmlStreamReader::TokenType ReadNext()
    {
        for (;;) {
            const auto token = m_xml.readNext();
            if (token != QXmlStreamReader::Invalid || m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError ||
                !Feed())
                return token;
        }
    }
    // The next start element within the current depth range; false at the end or on an error.
    bool NextStart()
    {
        while (!m_xml.atEnd()) {
            const auto token = ReadNext();
            if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
                m_refused = true;
                return false;
            }
            if (token == QXmlStreamReader::StartElement)
                return true;
        }
        return false;
    }
    [[nodiscard]] WorkbookError Error() const
    {
        if (m_streamError != WorkbookError::None)
            return m_streamError;
        return m_refused || m_xml.hasError() ? WorkbookError::Damaged : WorkbookError::None;
    }
    QXmlStreamReader& xml() { return m_xml; }
    QStringView Name() const { return m_xml.name(); }
    QString Attribute(QStringView name) const
    {
        for (const QXmlStreamAttribute& a : AttributesOf(m_xml))
            if (a.name() == name)
                return a.value().toString();
        return {};
    }
    // The text of an element up to its end, of the named text children only; phonetic runs
    // ("rPh") are left out.
    std::u16string Text(QStringView textElement)
    {
        std::u16string out;
        int depth = 1;
        int skipDepth = 0;
        bool inText = false;
        while (depth > 0 && !m_xml.atEnd()) {
            const auto token = ReadNext();
            if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
                m_refused = true;
                return out;
            }
            if (token == QXmlStreamReader::StartElement) {
                ++depth;
                if (skipDepth == 0 && m_xml.name() == u"rPh")
                    skipDepth = depth;
                inText = skipDepth == 0 && m_xml.name() == textElement;
            } else if (token == QXmlStreamReader::EndElement) {
                if (skipDepth == depth)
                    skipDepth = 0;
                --depth;
                inText = false;
            } else if (token == QXmlStreamReader::Characters && inText) {
                AppendDecoded(out, m_xml.text());
            }
        }
        return out;
    }

  private:
    // Hands the tokenizer the stream's next piece; false when there is none (the part has ended,
    // or its stream broke).
    bool Feed()
    {
        if (m_stream == nullptr || m_streamError != WorkbookError::None)
            return false;
        m_streamError = m_stream->Next(m_piece);
        if (m_streamError != WorkbookError::None || m_piece.empty())
            return false;
        m_xml.addData(QByteArray(m_piece.data(), static_cast<qsizetype>(m_piece.size())));
        return true;
    }

    QXmlStreamReader m_xml;
    platform::WorkbookZipStream* m_stream = nullptr;
    std::string m_piece;
    WorkbookError m_streamError = WorkbookError::None;
    bool m_refused = false;
};

// "AB12" to row 11, column 27 (both from 0); false for anything else or beyond the format.
bool ParseReference(QStringView ref, int& row, int& column)
{
    qsizetype i = 0;
    long long c = 0, r = 0;
    for (; i < ref.size() && ref[i] >= u'A' && ref[i] <= u'Z'; ++i) {
        c = c * 26 + (ref[i].unicode() - u'A' + 1);
        if (c > WorkbookLimits::kMaxXlsxColumns)
            return false;
    }
    if (i == 0 || i == ref.size())
        return false;
    for (; i < ref.size(); ++i) {
        if (ref[i] < u'0' || ref[i] > u'9')
            return false;
        r = r * 10 + (ref[i].unicode() - u'0');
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
std::string ResolveTarget(const std::string& base, const QString& target)
{
    std::string t = target.toStdString();
    if (!t.empty() && t[0] == '/')
        return t.substr(1);
    std::string folder = base.substr(0, base.rfind('/') + 1);
    while (t.rfind("../", 0) == 0) {
        t = t.substr(3);
        if (!folder.empty())
            folder.pop_back();
        folder = folder.substr(0, folder.rfind('/') + 1);
    }
    return folder + t;
}

std::string RelsOf(const std::string& part)
{
    const size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : part.substr(0, slash + 1);
    return folder + "_rels/" + part.substr(slash == std::string::npos ? 0 : slash + 1) + ".rels";
}

// A <v> number. Plain decimal and exponent forms are read directly, without the locale-aware
// conversion that cost more than the rest of the cell; anything else takes that conversion, so
// what it accepts or refuses stays as it was.
bool ParseNumber(QStringView text, double& out)
{
    text = text.trimmed();
    char ascii[64];
    qsizetype length = 0;
    if (text.startsWith(u'+') && text.size() > 1 && text[1] != u'-' && text[1] != u'+')
        text = text.mid(1);
    bool plain = text.size() < static_cast<qsizetype>(sizeof ascii);
    for (qsizetype i = 0; plain && i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        plain = (c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E';
        ascii[length++] = static_cast<char>(c);
    }
    if (plain && length > 0) {
        const auto [end, error] = std::from_chars(ascii, ascii + length, out);
        if (error == std::errc() && end == ascii + length)
            return true;
    }
    bool ok = false;
    out = text.toDouble(&ok);
    return ok;
}

bool IsTrue(const QString& value) { return value == u"1" || value == u"true"; }

// A cell's "t": what its value is; a number when absent or unknown.
enum class ValueType { Number, Shared, Inline, Text, Bool, Error };

ValueType TypeOf(QStringView t)
{
    if (t == u"s")
        return ValueType::Shared;
    if (t == u"inlineStr")
        return ValueType::Inline;
    if (t == u"str" || t == u"d")
        return ValueType::Text;
    if (t == u"b")
        return ValueType::Bool;
    if (t == u"e")
        return ValueType::Error;
    return ValueType::Number;
}

class XlsxLoader
{
  public:
    XlsxLoader(const std::vector<BYTE>& file, WorkbookModel& model) : m_zip(file), m_model(model) {}

    WorkbookError Load()
    {
        if (WorkbookError e = m_zip.Open(); e != WorkbookError::None)
            return e;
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
        for (const auto& [id, target] : targets) {
            (void)id;
            if (target.find("sharedStrings") != std::string::npos && m_zip.Has(target))
                if (WorkbookError e = SharedStrings(target); e != WorkbookError::None)
                    return e;
            if (target.find("styles") != std::string::npos && m_zip.Has(target))
                if (WorkbookError e = Styles(target); e != WorkbookError::None)
                    return e;
        }
        for (size_t i = 0; i < sheetParts.size(); ++i) {
            if (sheetParts[i].empty() || !m_zip.Has(sheetParts[i]))
                continue;
            if (WorkbookError e = Sheet(sheetParts[i], m_model.sheets[i]); e != WorkbookError::None)
                return e;
        }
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
        Part part(bytes);
        while (part.NextStart()) {
            if (part.Name() != u"Relationship")
                continue;
            if (part.Attribute(u"TargetMode") == u"External")
                continue;
            QString key = byType ? part.Attribute(u"Type") : part.Attribute(u"Id");
            if (byType)
                key = key.mid(key.lastIndexOf(u'/') + 1);
            out[key.toStdString()] = ResolveTarget(base, part.Attribute(u"Target"));
        }
        return part.Error();
    }

    WorkbookError Workbook(const std::string& name, const std::map<std::string, std::string>& targets,
                           std::vector<std::string>& sheetParts)
    {
        std::string bytes;
        if (WorkbookError e = m_zip.Read(name, bytes); e != WorkbookError::None)
            return e;
        Part part(bytes);
        bool activeSet = false;
        while (part.NextStart()) {
            const QStringView element = part.Name();
            if (element == u"workbookPr") {
                m_model.date1904 = IsTrue(part.Attribute(u"date1904"));
            } else if (element == u"workbookView" && !activeSet) {
                m_model.activeSheet = part.Attribute(u"activeTab").toInt();
                activeSet = true;
            } else if (element == u"sheet") {
                if (m_model.sheets.size() >= WorkbookLimits::kMaxSheets)
                    return WorkbookError::OverLimit;
                m_model.sheets.emplace_back().name = ToU16(part.Attribute(u"name"));
                // The relationship id is in the relationships namespace, prefixed "r:" as a rule.
                QString id;
                for (const QXmlStreamAttribute& a : AttributesOf(part.xml()))
                    if (a.name() == u"id" && a.namespaceUri() != QStringView())
                        id = a.value().toString();
                const auto it = targets.find(id.toStdString());
                sheetParts.push_back(it == targets.end() ? std::string() : it->second);
            }
        }
        if (WorkbookError e = part.Error(); e != WorkbookError::None)
            return e;
        return m_model.sheets.empty() ? WorkbookError::Damaged : WorkbookError::None;
    }

    WorkbookError SharedStrings(const std::string& name)
    {
        platform::WorkbookZipStream stream;
        if (WorkbookError e = m_zip.Stream(name, stream); e != WorkbookError::None)
            return e;
        Part part(stream);
        while (part.NextStart()) {
            if (part.Name() != u"si")
                continue;
            if (m_model.AddText(part.Text(u"t")) < 0)
                return WorkbookError::OverLimit;
        }
        m_sharedCount = m_model.sharedStrings.size();
        return part.Error();
    }

    WorkbookError Styles(const std::string& name)
    {
        std::string bytes;
        if (WorkbookError e = m_zip.Read(name, bytes); e != WorkbookError::None)
            return e;
        Part part(bytes);
        bool inCellXfs = false;
        while (!part.xml().atEnd()) {
            const auto token = part.ReadNext();
            if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
                return WorkbookError::Damaged;
            if (token == QXmlStreamReader::EndElement && part.Name() == u"cellXfs")
                inCellXfs = false;
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (part.Name() == u"numFmt") {
                if (m_model.formats.size() >= 65536)
                    return WorkbookError::OverLimit;
                m_model.formats[part.Attribute(u"numFmtId").toInt()] = ToU16(part.Attribute(u"formatCode"));
            } else if (part.Name() == u"cellXfs") {
                inCellXfs = true;
            } else if (part.Name() == u"xf" && inCellXfs) {
                if (m_model.xfFormats.size() >= 65536)
                    return WorkbookError::OverLimit;
                m_model.xfFormats.push_back(part.Attribute(u"numFmtId").toInt());
            }
        }
        return part.Error();
    }

    WorkbookError Sheet(const std::string& name, WorkbookSheet& sheet)
    {
        platform::WorkbookZipStream stream;
        if (WorkbookError e = m_zip.Stream(name, stream); e != WorkbookError::None)
            return e;
        Part part(stream);
        QXmlStreamReader& xml = part.xml();
        int row = -1;
        int column = -1;
        QString value;
        while (part.NextStart()) {
            const QStringView element = part.Name();
            if (element == u"row") {
                QStringView r;
                for (const QXmlStreamAttribute& a : AttributesOf(xml))
                    if (a.name() == u"r")
                        r = a.value();
                bool ok = false;
                const int number = r.toInt(&ok);
                if (ok && (number < 1 || number > WorkbookLimits::kMaxXlsxRows))
                    return WorkbookError::Damaged;
                row = ok ? number - 1 : row + 1;
                column = -1;
                continue;
            }
            if (element != u"c")
                continue;
            // One pass over the attributes, read as views: they last only until the next token.
            QStringView ref, typeView, style;
            for (const QXmlStreamAttribute& a : AttributesOf(xml)) {
                const QStringView attribute = a.name();
                if (attribute == u"r")
                    ref = a.value();
                else if (attribute == u"t")
                    typeView = a.value();
                else if (attribute == u"s")
                    style = a.value();
            }
            int cellRow = row, cellColumn = column + 1;
            if (!ref.isEmpty() && !ParseReference(ref, cellRow, cellColumn))
                return WorkbookError::Damaged;
            if (cellRow < 0 || cellRow >= WorkbookLimits::kMaxXlsxRows || cellColumn >= WorkbookLimits::kMaxXlsxColumns)
                return WorkbookError::Damaged;
            column = cellColumn;
            const ValueType type = TypeOf(typeView);
            WorkbookCell cell;
            cell.xf = style.toInt();
            std::u16string inlineText;
            bool hasValue = false, hasInline = false;
            // The cell's children: the value, an inline string; a formula is never evaluated.
            while (!xml.atEnd()) {
                const auto token = part.ReadNext();
                if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
                    return WorkbookError::Damaged;
                if (token == QXmlStreamReader::EndElement && xml.name() == u"c")
                    break;
                if (token != QXmlStreamReader::StartElement)
                    continue;
                if (xml.name() == u"v") {
                    // Into the same buffer for every cell: its capacity stays.
                    value.resize(0);
                    if (!ReadValueText(part, value))
                        return part.Error() != WorkbookError::None ? part.Error() : WorkbookError::Damaged;
                    hasValue = true;
                } else if (xml.name() == u"is") {
                    inlineText = part.Text(u"t");
                    hasInline = true;
                }
            }
            if (type == ValueType::Inline) {
                cell.kind = hasInline ? WorkbookCell::Text : WorkbookCell::Blank;
                if (hasInline && (cell.sharedText = m_model.AddText(std::move(inlineText))) < 0)
                    return WorkbookError::OverLimit;
            } else if (!hasValue || value.trimmed().isEmpty()) {
                // No value, or an empty one: a formula whose writer left its result to be
                // computed on opening shows nothing until then.
                cell.kind = WorkbookCell::Blank;
            } else if (type == ValueType::Shared) {
                bool ok = false;
                const qulonglong index = value.toULongLong(&ok);
                if (!ok || index >= m_sharedCount)
                    return WorkbookError::Damaged;
                cell.kind = WorkbookCell::Text;
                cell.sharedText = static_cast<int>(index);
            } else if (type == ValueType::Text) {
                cell.kind = WorkbookCell::Text;
                if ((cell.sharedText = m_model.AddText(DecodeEscapes(value))) < 0)
                    return WorkbookError::OverLimit;
            } else if (type == ValueType::Bool) {
                cell.kind = WorkbookCell::Bool;
                cell.number = value.trimmed() == u"1" ? 1 : 0;
            } else if (type == ValueType::Error) {
                cell.kind = WorkbookCell::Error;
                cell.number = ErrorCode(value);
            } else {
                if (!ParseNumber(value, cell.number))
                    return WorkbookError::Damaged;
                cell.kind = WorkbookCell::Number;
            }
            if (++m_cells > WorkbookLimits::kMaxCells || !m_model.Hold(WorkbookLimits::kCellBytes) ||
                !sheet.Put(cellRow, cellColumn, std::move(cell)))
                return WorkbookError::OverLimit;
        }
        return part.Error();
    }

    // The text of a <v> up to its end; a child element or a DTD is damage.
    static bool ReadValueText(Part& part, QString& value)
    {
        QXmlStreamReader& xml = part.xml();
        while (!xml.atEnd()) {
            const auto token = part.ReadNext();
            if (token == QXmlStreamReader::Characters)
                value.append(xml.text());
            else if (token == QXmlStreamReader::EndElement)
                return true;
            else if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::DTD ||
                     token == QXmlStreamReader::EntityReference)
                return false;
        }
        return false;
    }

    static double ErrorCode(const QString& text)
    {
        if (text == u"#NULL!") return 0x00;
        if (text == u"#DIV/0!") return 0x07;
        if (text == u"#VALUE!") return 0x0F;
        if (text == u"#REF!") return 0x17;
        if (text == u"#NAME?") return 0x1D;
        if (text == u"#NUM!") return 0x24;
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
    WorkbookModel loaded;
    if (WorkbookError e = XlsxLoader(file, loaded).Load(); e != WorkbookError::None)
        return e;
    for (WorkbookSheet& sheet : loaded.sheets)
        sheet.Finish();
    model = std::move(loaded);
    return WorkbookError::None;
}

} // namespace platform
