#pragma once

#include <string>
#include <vector>

// One header or URI parameter: ";name=value", the value kept without its quotes.
struct CHTTPParam {
    std::string name;
    std::string value;
    bool quoted = false;

    [[nodiscard]] bool operator==(const CHTTPParam& other) const = default;
};

// Base of every typed header and itself the generic header: a name, a raw value and parameters.
class CHTTPHeader
{
  public:
    CHTTPHeader() = default;
    CHTTPHeader(const CHTTPHeader&) = default;
    CHTTPHeader& operator=(const CHTTPHeader&) = default;
    virtual ~CHTTPHeader() = default;

    // Parses a header value; returns the bytes consumed, or -1 for a malformed value.
    [[nodiscard]] virtual int Parse(const char* text, int length);
    // The whole line without its line end: "name: value".
    virtual std::string ToString() const;
    virtual std::string GetValue() const;
    virtual void Clear();

    bool AddParam(const std::string& name, const std::string& value, bool quoted);
    [[nodiscard]] bool HasParam(const std::string& name) const;
    [[nodiscard]] std::string GetParam(const std::string& name) const;
    bool SetParam(const std::string& name, const std::string& value);
    void SetQ(const std::string& qtext);
    [[nodiscard]] std::string ParamsText() const;
    // Appends other's parameters after ours and takes its name and value.
    void CopyFrom(const CHTTPHeader& other);
    void SetName(const std::string& name) { m_name = name; }

    // Name, value and parameters alike (names exactly): what the typed headers add is compared
    // by each of them.
    [[nodiscard]] bool SameBase(const CHTTPHeader& other) const
    {
        return m_name == other.m_name && m_value == other.m_value && m_params == other.m_params;
    }

    [[nodiscard]] int ParseParams(const char* text, int length);
    [[nodiscard]] int ParseQ(const char* text, int length);

    const std::vector<CHTTPParam>& Params() const { return m_params; }
    const std::string& Name() const { return m_name; }
    const std::string& Value() const { return m_value; }
    void SetValue(const std::string& value) { m_value = value; }

  protected:
    std::vector<CHTTPParam> m_params;
    std::string m_name;
    std::string m_value;
};

// Shared by the header and media-range parsers: reads ";name=value" items into params.
[[nodiscard]] int ParseParamList(const char* text, int length, std::vector<CHTTPParam>& params);
// Writes params as ";name=value" items, quoted values in double quotes.
[[nodiscard]] std::string ParamListText(const std::vector<CHTTPParam>& params);
