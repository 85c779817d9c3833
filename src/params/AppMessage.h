#pragma once

#include "src/params/ParamItem.h"

#include <cstdint>
#include <string>

// The "mdapp" request or response envelope: method, sequence number, status and reason of a
// response, the sending application and its user-agent text, and the parameters as a tree.
class CAppMessage
{
  public:
    CAppMessage();

    void Reset();
    // 0, or -1 for text the JSON reader rejects, -2 without "mdapp", -3 without its "method".
    [[nodiscard]] int FromJson(const char* text, int length);
    // 0, or -1 for a document that does not parse, -2 when the root is not "mdapp", -3 without a
    // "method" element, -4 when that element has no text.
    [[nodiscard]] int FromXml(const char* bytes, int length);
    [[nodiscard]] std::string ToJson(bool isResponse);
    [[nodiscard]] std::string ToXml(bool isResponse) const;

    std::string root;
    std::string method;
    std::uint32_t seq = 0;
    std::int32_t status = -1;
    std::string reason;
    std::string useragent;
    std::string app;
    CAPPParamItem params; // its children are the parameters; its name is the XML element's
};
