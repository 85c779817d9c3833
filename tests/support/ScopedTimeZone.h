#pragma once
// Sets the process's time zone for one test and puts the previous one back when it ends.

#include <string>

class ScopedTimeZone
{
  public:
    explicit ScopedTimeZone(const char* zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    bool m_hadZone = false;
    std::string m_savedZone;
};
