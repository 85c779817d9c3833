#include "src/http/headers/HTTPGrammar.h"

#include "platform/base/Crt.h"

#include <array>
#include <utility>

namespace
{

constexpr std::array<const char*, 10> kMethods = {"",    "OPTIONS", "GET",   "HEAD",    "POST",
                                                  "PUT", "DELETE",  "TRACE", "CONNECT", "UNKNOWN"};

constexpr std::pair<int, const char*> kReasons[] = {{100, "Continue"},
                                                    {101, "Switching Protocols"},
                                                    {200, "OK"},
                                                    {201, "Created"},
                                                    {202, "Accepted"},
                                                    {203, "Non-Authoritative Information"},
                                                    {204, "No Content"},
                                                    {205, "Reset Content"},
                                                    {206, "Partial Content"},
                                                    {250, "Low on Storage Space"},
                                                    {300, "Multiple Choices"},
                                                    {301, "Moved Permanently"},
                                                    {302, "Moved Temporarily"},
                                                    {303, "See Other"},
                                                    {304, "Not Modified"},
                                                    {305, "Use Proxy"},
                                                    {400, "Bad Request"},
                                                    {401, "Unauthorized"},
                                                    {402, "Payment Required"},
                                                    {403, "Forbidden"},
                                                    {404, "Not Found"},
                                                    {405, "Method Not Allowed"},
                                                    {406, "Not Acceptable"},
                                                    {407, "Proxy Authentication Required"},
                                                    {408, "Request Timeout"},
                                                    {409, "Conflict"},
                                                    {410, "Gone"},
                                                    {411, "Length Required"},
                                                    {412, "Precondition Failed"},
                                                    {413, "Request Entity Too Large"},
                                                    {414, "Request-URI Too Long"},
                                                    {415, "Unsupported Media Type"},
                                                    {451, "Invalid parameter"},
                                                    {452, "Illegal Conference Identifier"},
                                                    {453, "Not Enough Bandwidth"},
                                                    {454, "Session Not Found"},
                                                    {455, "Method Not Valid In This State"},
                                                    {456, "Header Field Not Valid"},
                                                    {457, "Invalid Range"},
                                                    {458, "Parameter Is Read-Only"},
                                                    {459, "Aggregate Operation Not Allowed"},
                                                    {460, "Only Aggregate Operation Allowed"},
                                                    {461, "Unsupported Transport"},
                                                    {462, "Destination Unreachable"},
                                                    {500, "Internal Server Error"},
                                                    {501, "Not Implemented"},
                                                    {502, "Bad Gateway"},
                                                    {503, "Service Unavailable"},
                                                    {504, "Gateway Timeout"},
                                                    {505, "HTTP Version Not Supported"},
                                                    {551, "Option not support"}};

bool IsCtl(unsigned char c)
{
    return c < 0x20 || c == 0x7F;
}

} // namespace

bool IsTextChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u >= 0x20 && u <= 0x7E;
}

int ParseQuotedString(const char* text, int length, std::string& out)
{
    out.clear();
    if (length <= 0 || text[0] != '"')
        return 0;
    if (length < 2)
        return -1;
    int i = 1;
    while (i < length) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"')
            return i + 1;
        if (c == '\\' && i + 1 < length && static_cast<unsigned char>(text[i + 1]) < 0x80) {
            out.append(text + i, 2);
            i += 2;
        } else if (c == '\r' && i + 3 <= length && text[i + 1] == '\n' &&
                   (text[i + 2] == ' ' || text[i + 2] == '\t')) {
            out.append(text + i, 3);
            i += 3;
        } else if (IsCtl(c)) {
            return -1;
        } else {
            out.push_back(static_cast<char>(c));
            ++i;
        }
    }
    return -1;
}

int GetMethodId(const char* name)
{
    if (name == nullptr)
        return 9;
    for (int id = 0; id <= 8; ++id) {
        if (_stricmp(name, kMethods[id]) == 0)
            return id;
    }
    return 9;
}

const char* GetMethodName(int id)
{
    return id >= 0 && id <= 9 ? kMethods[id] : kMethods[9];
}

const char* FindMethodName(int id)
{
    return id >= 0 && id <= 8 ? kMethods[id] : nullptr;
}

const char* GetReasonPhrase(int code)
{
    for (const auto& [c, phrase] : kReasons) {
        if (c == code)
            return phrase;
    }
    return nullptr;
}
