#pragma once

#include "src/http/headers/HTTPCookie.h"

#include <string>

// "Set-Cookie": read and held as a Cookie.
class CHTTPSetCookie : public CHTTPCookie
{
  public:
    CHTTPSetCookie();

    std::string ToString() const override;
};
