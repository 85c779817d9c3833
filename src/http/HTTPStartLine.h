#pragma once

#include "src/http/URI.h"

#include <string>

// First line of an HTTP message: the protocol and its version.
class CHTTPStartLine
{
  public:
    CHTTPStartLine() = default;
    CHTTPStartLine(const CHTTPStartLine&) = default;
    CHTTPStartLine& operator=(const CHTTPStartLine&) = default;
    virtual ~CHTTPStartLine() = default;

    // Reads "protocol/version"; characters consumed, 0 for no text, -1 when malformed.
    [[nodiscard]] virtual int Parse(const char* text, int length);
    // Writes the line into buffer; its length, or -1 when it does not fit.
    [[nodiscard]] virtual int WriteTo(char* buffer, int size) const;
    [[nodiscard]] virtual std::string ToString() const;
    virtual void Clear();
    void Assign(const CHTTPStartLine& other);

    std::string m_protocol = "HTTP";
    std::string m_version = "1.1";
};

// "METHOD uri HTTP/1.1".
class CHTTPRequestLine : public CHTTPStartLine
{
  public:
    explicit CHTTPRequestLine(int methodId = 9);

    [[nodiscard]] int Parse(const char* text, int length) override;
    [[nodiscard]] int WriteTo(char* buffer, int size) const override;
    [[nodiscard]] std::string ToString() const override;
    void Assign(const CHTTPRequestLine& other);
    void Reset();
    void SetMethod(int id);
    // Method (its id and text) and URI alike.
    [[nodiscard]] bool operator==(const CHTTPRequestLine& other) const
    {
        return m_methodId == other.m_methodId && m_method == other.m_method && m_uri.Equals(other.m_uri);
    }

    unsigned char m_asterisk = 0;
    // Written with the path and query only (no proxy between), else with the absolute URI.
    unsigned char m_originForm = 0;
    CURI m_uri;
    std::string m_method;
    int m_methodId = 9;
};

// "HTTP/1.1 code reason".
class CHTTPStatusLine : public CHTTPStartLine
{
  public:
    CHTTPStatusLine() = default;

    [[nodiscard]] int Parse(const char* text, int length) override;
    [[nodiscard]] std::string ToString() const override;
    void Assign(const CHTTPStatusLine& other);
    void Reset();
    [[nodiscard]] bool operator==(const CHTTPStatusLine& other) const
    {
        return m_code == other.m_code && m_reason == other.m_reason;
    }

    int m_code = 0;
    std::string m_reason;
};
