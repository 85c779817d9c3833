#pragma once

#include "src/http/headers/HTTPHeader.h"

#include <string>

// "From": the sender's mailbox, blanks included, up to the line end.
class CHTTPFrom : public CHTTPHeader
{
  public:
    // Fails with -1 when no line end follows within length.
    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    void Clear() override;

    std::string m_mailbox;
};
