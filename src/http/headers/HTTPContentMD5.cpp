#include "src/http/headers/HTTPContentMD5.h"

#include "src/text/StrUtil.h"

int CHTTPContentMD5::Parse(const char* text, int length)
{
    int pos = 0;
    while (pos < length && IsBase64Char(text[pos]))
        m_digest.push_back(text[pos++]);
    return pos;
}
