#pragma once

#include <memory>
#include <string>

// Body buffer of the full typed message: a copy of the bytes with a 0 byte after them.
class CContent
{
  public:
    CContent() = default;
    CContent(const CContent& other) { Assign(other); }
    CContent& operator=(const CContent& other)
    {
        Assign(other);
        return *this;
    }
    virtual ~CContent() = default;

    virtual void Set(const char* data, int length);
    // The bytes as text up to the first 0 byte.
    [[nodiscard]] virtual std::string ToString() const;
    virtual int Encode(const char* /*data*/, int /*length*/) { return 0; }
    virtual void Assign(const CContent& other);
    [[nodiscard]] virtual bool NotEquals(const CContent& other) const;
    [[nodiscard]] bool Equals(const CContent& other) const { return !NotEquals(other); }
    void Clear();

    [[nodiscard]] const char* Data() const { return m_bytes.get(); }
    [[nodiscard]] int Length() const { return m_length; }

  private:
    std::unique_ptr<char[]> m_bytes;
    int m_length = 0;
};
