#pragma once
// One cell of a workbook sheet: empty, an integer, a floating-point number or a Unicode string.

#include <string>
#include <string_view>

#include "platform/base/WinTypes.h"

namespace YExcel
{

class BasicExcelCell
{
  public:
    enum Type { UNDEFINED, INT, DOUBLE, WSTRING };
    // Texts longer than this are cut to it: a cell of the format holds no more.
    static constexpr size_t kMaxText = 32767;

    void SetInteger(INT64 value)
    {
        m_type = INT;
        m_integer = value;
    }
    void SetDouble(double value)
    {
        m_type = DOUBLE;
        m_double = value;
    }
    void SetWString(std::u16string_view text)
    {
        m_type = WSTRING;
        m_text.assign(text.substr(0, text.size() < kMaxText ? text.size() : kMaxText));
    }

    [[nodiscard]] Type GetType() const { return m_type; }
    [[nodiscard]] INT64 GetInteger() const { return m_integer; }
    [[nodiscard]] double GetDouble() const { return m_double; }
    [[nodiscard]] const std::u16string& GetWString() const { return m_text; }

  private:
    Type m_type = UNDEFINED;
    INT64 m_integer = 0;
    double m_double = 0;
    std::u16string m_text;
};

} // namespace YExcel
