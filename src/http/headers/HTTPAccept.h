#pragma once

#include "src/http/headers/HTTPHeader.h"
#include "src/http/headers/MediaRange.h"

#include <memory>
#include <vector>

// "Accept" request header: an ordered list of media ranges.
class CHTTPAccept : public CHTTPHeader
{
  public:
    CHTTPAccept();
    CHTTPAccept(const CHTTPAccept& other);
    CHTTPAccept& operator=(const CHTTPAccept& other);

    [[nodiscard]] int Parse(const char* text, int length) override;
    std::string ToString() const override;
    std::string GetValue() const override;
    void Clear() override;

    // The header keeps ownership of the returned range.
    CMediaRange* AddMediaRange(const std::string& type, const std::string& subtype);
    [[nodiscard]] CMediaRange* FindMediaRange(const std::string& type, const std::string& subtype) const;
    [[nodiscard]] const std::vector<std::unique_ptr<CMediaRange>>& Ranges() const { return m_ranges; }

  private:
    std::vector<std::unique_ptr<CMediaRange>> m_ranges;
};
