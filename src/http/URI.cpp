#include "src/http/URI.h"

#include "src/params/ParamItem.h"
#include "src/text/Encoding.h"

#include <cstring>
#include <strings.h>

namespace
{

bool IsAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool InSet(char c, const char* set)
{
    return c != '\0' && std::strchr(set, c) != nullptr;
}

bool SameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool IsSipScheme(const std::string& scheme)
{
    return SameText(scheme, "sip") || SameText(scheme, "sips");
}

bool IsUserChar(char c)
{
    return IsAlnum(c) || InSet(c, "-._~!$&'()*+,;=");
}

bool IsQueryChar(char c)
{
    return IsUriUnreservedChar(c) || IsUriKeptChar(c);
}

// Byte of the escape "%XY" at text[i], or -1 when it is not one within n.
int EscapeAt(const char* text, int n, int i)
{
    if (i + 2 >= n)
        return -1;
    const int hi = HexDigitValue(text[i + 1]);
    const int lo = HexDigitValue(text[i + 2]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

// Reads escapes and characters of a class into out; -1 when an escape runs past the end.
template <typename Pred> int ReadEscaped(const char* text, int n, int i, std::string& out, Pred isMember)
{
    while (i < n) {
        if (text[i] == '%') {
            if (i + 2 >= n)
                return -1;
            const int byte = EscapeAt(text, n, i);
            if (byte < 0)
                break;
            out.push_back(static_cast<char>(byte));
            i += 3;
        } else if (isMember(text[i])) {
            out.push_back(text[i++]);
        } else {
            break;
        }
    }
    return i;
}

bool EndsLine(char c)
{
    return c == '\t' || c == '\n' || c == '\r';
}

bool IsPathWireChar(char c)
{
    return IsAlnum(c) || InSet(c, "-._~!$&'()*+,;=:@/");
}

void AppendHexEscape(std::string& out, unsigned char byte)
{
    static const char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
}

// Compares two parameter values as the SIP rules want; false when they differ.
bool SameParamValue(const std::string& a, const std::string& b)
{
    if (a.empty() != b.empty())
        return false;
    return a.empty() || SameText(a, b);
}

const CHTTPParam* FindByName(const std::vector<CHTTPParam>& list, const std::string& name)
{
    if (name.empty())
        return nullptr;
    for (const CHTTPParam& p : list) {
        if (SameText(p.name, name))
            return &p;
    }
    return nullptr;
}

} // namespace

int ReadUriHost(const char* text, int n, std::string& host, unsigned char& ipv6)
{
    host.clear();
    ipv6 = 0;
    if (n > 0 && text[0] == '[') {
        int end = 1;
        while (end < n && text[end] != ']')
            ++end;
        if (end >= n)
            return -1;
        for (int i = 1; i < end; ++i) {
            if (HexDigitValue(text[i]) < 0 && text[i] != ':')
                return -1;
            host.push_back(text[i]);
        }
        ipv6 = 1;
        return end + 1;
    }
    int i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == ':' || c == ' ' || c == '/' || c == '?' || c == '#' || c == ';' || EndsLine(c))
            break;
        if (c == '%') {
            const int byte = EscapeAt(text, n, i);
            if (byte < 0)
                return -1;
            host.push_back(static_cast<char>(byte));
            i += 3;
        } else if (IsAlnum(c) || InSet(c, "!$&'()*+,=-._~")) {
            host.push_back(c);
            ++i;
        } else {
            break;
        }
    }
    return i;
}

void CURI::Clear()
{
    m_scheme.clear();
    m_host.clear();
    m_user.clear();
    m_password.clear();
    m_fragment.clear();
    m_path.clear();
    m_port = 0;
    m_ipv6 = 0;
    m_params.clear();
    m_query.clear();
    m_globalNumber.reset();
    m_localNumber.reset();
}

int CURI::Parse(const char* text, int n)
{
    Clear();
    // Each client reuses one URI for every request, so the tail must not pile up.
    m_tail.clear();
    if (text == nullptr || n <= 0)
        return -1;
    auto at = [&](int k) { return k < n ? text[k] : '\0'; };
    int i = 0;
    bool sipForm = false;
    if (text[0] != '/') {
        if (text[0] != ':') {
            while (i < n && (IsAlnum(text[i]) || InSet(text[i], "+-.")))
                m_scheme.push_back(text[i++]);
            if (i >= n)
                return -1;
        }
        ++i;
        if (SameText(m_scheme, "tel"))
            return ParseTel(text + i, n - i);
        sipForm = IsSipScheme(m_scheme);
    }
    enum { kAuthority, kPath, kRest } next = kRest;
    if (sipForm) {
        next = kAuthority;
    } else if (at(i) == '/' && at(i + 1) == '/') {
        i += 2;
        if (i >= n)
            return -1;
        next = kAuthority;
    } else if (at(i) == '/') {
        next = kPath;
    }

    if (next == kAuthority) {
        if (at(i) == '@') {
            ++i;
        } else {
            int atSign = i;
            while (atSign < n && text[atSign] != '@' && !InSet(text[atSign], " /?#") &&
                   !EndsLine(text[atSign]))
                ++atSign;
            if (atSign < n && text[atSign] == '@') {
                while (i < atSign && text[i] != ':') {
                    if (text[i] == '%') {
                        const int byte = EscapeAt(text, n, i);
                        if (byte < 0)
                            return -1;
                        m_user.push_back(static_cast<char>(byte));
                        i += 3;
                    } else if (IsUserChar(text[i])) {
                        m_user.push_back(text[i++]);
                    } else {
                        return -1;
                    }
                }
                if (i < atSign && text[i] == ':')
                    m_password.assign(text + i + 1, text + atSign);
                i = atSign + 1;
            }
        }
        const int r = ReadUriHost(text + i, n - i, m_host, m_ipv6);
        if (r < 0)
            return -1;
        i += r;
        if (at(i) == ':') {
            ++i;
            unsigned port = 0;
            while (i < n && text[i] >= '0' && text[i] <= '9') {
                port = port * 10 + static_cast<unsigned>(text[i] - '0');
                // A port that does not fit must not wrap round to another port.
                if (port > 65535)
                    return -1;
                ++i;
            }
            m_port = static_cast<uint16_t>(port);
            if (i >= n)
                return n;
        }
        next = at(i) == '/' ? kPath : kRest;
    }

    if (next == kPath) {
        const int start = i;
        while (i < n && text[i] != '\0' && text[i] != ' ' && text[i] != '#' && text[i] != '?' &&
               !EndsLine(text[i]))
            ++i;
        std::string segment;
        auto flush = [&]() {
            if (segment == "/.")
                return;
            if (segment == "/..") {
                const auto slash = m_path.rfind('/');
                if (slash != std::string::npos)
                    m_path.erase(slash);
                return;
            }
            m_path += segment;
        };
        for (int k = start; k < i;) {
            if (text[k] == '/') {
                flush();
                segment = "/";
                ++k;
            } else if (text[k] == '%') {
                const int byte = EscapeAt(text, i, k);
                if (byte < 0)
                    return -1;
                segment.push_back(static_cast<char>(byte));
                k += 3;
            } else {
                segment.push_back(text[k++]);
            }
        }
        m_path += segment;
        if (m_path == "/.." || m_path == "/./" || m_path == "/../" || m_path == "/.")
            m_path = "/";
    }

    auto isParamChar = [](char c) { return IsUriSegmentChar(c); };
    while (at(i) == ';') {
        ++i;
        std::string name, value;
        i = ReadEscaped(text, n, i, name, isParamChar);
        if (i < 0)
            return -1;
        if (at(i) == '=') {
            i = ReadEscaped(text, n, i + 1, value, isParamChar);
            if (i < 0)
                return -1;
        }
        if (!name.empty())
            m_params.push_back({name, value, false});
    }

    if (at(i) == '?') {
        ++i;
        for (;;) {
            std::string name, value;
            i = ReadEscaped(text, n, i, name, IsQueryChar);
            if (i < 0)
                return -1;
            if (at(i) == '=') {
                ++i;
                if (i < n && text[i] != '#') {
                    i = ReadEscaped(text, n, i, value, IsQueryChar);
                    if (i < 0)
                        return -1;
                }
            }
            if (!name.empty())
                m_query.push_back({name, value, false});
            if (at(i) != '&' || i + 1 >= n) {
                if (at(i) == '&')
                    ++i;
                break;
            }
            ++i;
        }
    }

    if (at(i) == '#') {
        ++i;
        while (i < n && text[i] != '\0' && text[i] != ' ' && !EndsLine(text[i]))
            m_fragment.push_back(text[i++]);
        if (at(i) == ' ')
            return i;
    }

    if (at(i) != ' ') {
        while (i < n && text[i] != '\0' && text[i] != ' ' && !EndsLine(text[i]))
            m_tail.push_back(text[i++]);
    }
    return i;
}

int CURI::ParseTel(const char* text, int n)
{
    if (n >= 1 && text[0] == '+' && n == 1)
        return 1;
    const bool global = n >= 1 && text[0] == '+';
    auto record = std::make_unique<TelNumber>();
    const int skip = global ? 1 : 0;
    const int r = ReadTelNumber(text + skip, n - skip, *record);
    if (r <= 0)
        return r;
    (global ? m_globalNumber : m_localNumber) = std::move(record);
    return r;
}

int CURI::ReadTelNumber(const char* text, int n, TelNumber& record)
{
    int i = 0;
    while (i < n && ((text[i] >= '0' && text[i] <= '9') || IsTelVisualSeparator(text[i])))
        record.number.push_back(text[i++]);
    while (i < n && text[i] == ';' && i + 1 < n) {
        std::string name, value;
        const int r = ReadTelParam(text + i + 1, n - i - 1, name, value);
        if (r <= 0)
            break;
        record.params.push_back({name, value, false});
        i += 1 + r;
    }
    return i;
}

int CURI::ReadTelParam(const char* text, int n, std::string& name, std::string& value)
{
    name.clear();
    value.clear();
    int i = 0;
    while (i < n && (IsAlnum(text[i]) || text[i] == '-'))
        name.push_back(text[i++]);
    if (i >= n || text[i] != '=')
        return i;
    return ReadEscaped(text, n, i + 1, value,
                       [](char c) { return IsAlnum(c) || InSet(c, "!'()*-._~$&+/:[]"); });
}

std::string CURI::GetOriginForm() const
{
    std::string target = GetEncodedPath();
    if (target.empty())
        target = "/";
    const std::string query = GetQueryString();
    if (!query.empty())
        target += "?" + query;
    return target;
}

std::string CURI::GetEncodedPath() const
{
    std::string out;
    out.reserve(m_path.size());
    for (const char c : m_path) {
        if (IsPathWireChar(c))
            out.push_back(c);
        else
            AppendHexEscape(out, static_cast<unsigned char>(c));
    }
    return out;
}

std::string CURI::ToString() const
{
    std::string s = m_scheme;
    if (!m_scheme.empty())
        s += ':';
    const bool sip = IsSipScheme(m_scheme);
    if (sip || !m_host.empty()) {
        if (!sip)
            s += "//";
        if (!m_user.empty()) {
            s += m_user;
            if (!m_password.empty())
                s += ":" + m_password;
            s += '@';
        }
    }
    s += m_ipv6 ? "[" + m_host + "]" : m_host;
    if (!m_host.empty() && m_port != 0)
        s += ":" + std::to_string(m_port);
    if (!sip)
        s += GetEncodedPath();
    s += GetParamsString();
    const std::string query = GetQueryString();
    if (!query.empty())
        s += "?" + query;
    if (!m_fragment.empty())
        s += "#" + m_fragment;
    return s + m_tail;
}

std::string CURI::ToBaseUrl() const
{
    std::string s = m_scheme.empty() ? std::string("rtsp") : m_scheme;
    if (m_host.empty() && m_user.empty() && m_path.empty())
        return s;
    s += "://";
    if (!m_user.empty()) {
        s += m_user;
        if (!m_password.empty())
            s += ":" + m_password;
        s += '@';
    }
    s += m_ipv6 ? "[" + m_host + "]" : m_host;
    if (!m_host.empty() && m_port != 0)
        s += ":" + std::to_string(m_port);
    return s + GetEncodedPath();
}

CURI& CURI::Assign(const CURI& other)
{
    if (&other == this)
        return *this;
    Clear();
    m_ipv6 = other.m_ipv6;
    m_scheme = other.m_scheme;
    m_host = other.m_host;
    m_user = other.m_user;
    m_password = other.m_password;
    m_fragment = other.m_fragment;
    m_path = other.m_path;
    m_port = other.m_port;
    m_params = other.m_params;
    m_query = other.m_query;
    if (other.m_globalNumber)
        m_globalNumber = std::make_unique<TelNumber>(*other.m_globalNumber);
    if (other.m_localNumber)
        m_localNumber = std::make_unique<TelNumber>(*other.m_localNumber);
    return *this;
}

bool CURI::Equals(const CURI& other) const
{
    if (&other == this)
        return true;
    if (m_ipv6 != other.m_ipv6)
        return false;
    if (!SameText(m_scheme, other.m_scheme) || !SameText(m_host, other.m_host) ||
        !SameText(m_user, other.m_user) || m_port != other.m_port || m_password != other.m_password)
        return false;
    if (!IsSipScheme(m_scheme))
        return m_path == other.m_path;
    for (const CHTTPParam& p : m_params) {
        const CHTTPParam* o = FindByName(other.m_params, p.name);
        if (o != nullptr && !SameParamValue(p.value, o->value))
            return false;
    }
    for (const char* name : {"user", "ttl", "method", "maddr"}) {
        if ((FindParam(name) == nullptr) != (other.FindParam(name) == nullptr))
            return false;
    }
    for (const CHTTPParam& q : m_query) {
        if (q.name.empty())
            continue;
        const CHTTPParam* o = FindByName(other.m_query, q.name);
        if (o == nullptr || !SameParamValue(q.value, o->value))
            return false;
    }
    return m_path == other.m_path;
}

void CURI::AddParam(const char* name, const char* value, bool quoted)
{
    if (name == nullptr)
        return;
    m_params.push_back({name, value != nullptr ? value : "", quoted});
}

CHTTPParam* CURI::FindParam(const std::string& name)
{
    return const_cast<CHTTPParam*>(FindByName(m_params, name));
}

const CHTTPParam* CURI::FindParam(const std::string& name) const
{
    return FindByName(m_params, name);
}

std::string CURI::GetQueryString() const
{
    std::string s;
    for (const CHTTPParam& q : m_query) {
        if (!s.empty() || &q != &m_query.front())
            s += '&';
        s += q.name;
        if (q.value.empty())
            continue;
        s += '=';
        if (q.quoted) {
            s += '"' + q.value + '"';
            continue;
        }
        for (const char c : q.value) {
            if (IsUriUnreservedChar(c))
                s.push_back(c);
            else
                AppendHexEscape(s, static_cast<unsigned char>(c));
        }
    }
    return s;
}

std::string CURI::GetParamsString() const
{
    return ParamListText(m_params);
}

std::string CURI::ToSchemeUserHost() const
{
    return m_scheme + ":" + ToUserHost();
}

std::string CURI::ToUserHost() const
{
    std::string s;
    if (!m_user.empty())
        s += m_user + "@";
    return s + m_host;
}

void QueryToParamItem(const CURI& uri, CAPPParamItem* node)
{
    if (node == nullptr)
        return;
    for (const CHTTPParam& q : uri.m_query)
        node->AddChild(UrlDecode(q.name), UrlDecode(q.value), {});
}

void UrlDecodeChildren(CAPPParamItem* node)
{
    if (node == nullptr)
        return;
    for (const auto& child : node->children) {
        child->name = UrlDecode(child->name);
        child->value = UrlDecode(child->value);
    }
}

void ToIso8601Time(std::string& text)
{
    const auto blank = text.find(' ');
    if (blank != std::string::npos)
        text[blank] = 'T';
    text += ".000+08:00";
}

bool IsTelPhoneDigitHex(char c)
{
    return HexDigitValue(c) >= 0 || InSet(c, "#()*-.");
}

bool IsUriMark(char c)
{
    return InSet(c, "!'()*-._~");
}

bool IsUriParamUnreserved(char c)
{
    return InSet(c, "$&+/:[]");
}

bool IsUriReserved(char c)
{
    return InSet(c, "$&+,/:;=?@");
}

bool IsTelVisualSeparator(char c)
{
    return InSet(c, "()-.");
}
