#include "src/http/headers/HTTPSetCookie.h"

CHTTPSetCookie::CHTTPSetCookie()
{
    m_name = "Set-Cookie";
}

std::string CHTTPSetCookie::ToString() const
{
    return "Set-Cookie: " + GetValue();
}
