#include "Tavo/schema/FeeText.h"

CString FormatFixed2(const CString& text)
{
    // An empty amount stays empty rather than showing a bare ".00".
    if (text.IsEmpty())
        return text;
    std::string result = text.str();
    size_t dot = result.find('.');
    if (dot == std::string::npos) {
        dot = result.size();
        result += '.';
    }
    result.resize(dot + 3, '0');
    return CString(result);
}
