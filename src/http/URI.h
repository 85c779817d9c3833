#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The number of a "tel" URI with its parameters.
struct TelNumber {
    std::string number;
    std::vector<CHTTPParam> params;
};

// URI value of the HTTP stack: http and sip forms, plus telephone numbers.
class CURI
{
  public:
    CURI() = default;
    CURI(const CURI& other) { Assign(other); }
    CURI& operator=(const CURI& other) { return Assign(other); }
    virtual ~CURI() = default;

    // Parses n characters of text (NUL-terminated at n); the count taken (> 0), or <= 0.
    [[nodiscard]] virtual int Parse(const char* text, int n);
    [[nodiscard]] virtual std::string ToString() const;
    // Scheme, authority and path only.
    [[nodiscard]] virtual std::string ToBaseUrl() const;
    virtual void Clear();

    CURI& Assign(const CURI& other);
    [[nodiscard]] bool Equals(const CURI& other) const;

    void AddParam(const char* name, const char* value, bool quoted);
    [[nodiscard]] CHTTPParam* FindParam(const std::string& name);
    [[nodiscard]] const CHTTPParam* FindParam(const std::string& name) const;
    [[nodiscard]] std::string GetQueryString() const;
    [[nodiscard]] std::string GetParamsString() const;
    [[nodiscard]] std::string ToSchemeUserHost() const;
    [[nodiscard]] std::string ToUserHost() const;
    // The stored (decoded) path with every byte outside the path set escaped again,
    // so that it can go on the wire: "/a b" is written "/a%20b".
    [[nodiscard]] std::string GetEncodedPath() const;
    // The request target an origin server expects: the encoded path ("/" when empty) and
    // "?" with the query when there is one.
    [[nodiscard]] std::string GetOriginForm() const;

    [[nodiscard]] int ParseTel(const char* text, int n);
    [[nodiscard]] static int ReadTelNumber(const char* text, int n, TelNumber& record);
    [[nodiscard]] static int ReadTelParam(const char* text, int n, std::string& name, std::string& value);

    std::string m_scheme;
    std::string m_user;
    std::string m_password;
    std::string m_host;
    uint16_t m_port = 0;
    unsigned char m_ipv6 = 0;
    std::string m_path;
    std::string m_fragment;
    std::vector<CHTTPParam> m_params;
    std::vector<CHTTPParam> m_query;
    std::unique_ptr<TelNumber> m_globalNumber;
    std::unique_ptr<TelNumber> m_localNumber;
    std::string m_tail;
};

// Reads a URI host (registered name or bracketed IPv6 literal); characters taken, or -1.
[[nodiscard]] int ReadUriHost(const char* text, int n, std::string& host, unsigned char& ipv6);

class CAPPParamItem;

// Adds one child per query record to node, name and value URL-decoded.
void QueryToParamItem(const CURI& uri, CAPPParamItem* node);
// URL-decodes the name and the value of each direct child of node.
void UrlDecodeChildren(CAPPParamItem* node);

// "2025-08-01 10:00:00" becomes "2025-08-01T10:00:00.000+08:00".
void ToIso8601Time(std::string& text);

[[nodiscard]] bool IsTelPhoneDigitHex(char c);
[[nodiscard]] bool IsUriMark(char c);
[[nodiscard]] bool IsUriParamUnreserved(char c);
[[nodiscard]] bool IsUriReserved(char c);
[[nodiscard]] bool IsTelVisualSeparator(char c);
