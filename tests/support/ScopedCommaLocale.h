#pragma once
// Switches the process's number format to a locale whose decimal point is a comma for one test,
// and puts the previous one back when it ends. Where no such locale is installed, one is built
// from the system's locale sources into the test's own folder.

#include "tests/support/TempDir.h"

#include <string>

class ScopedCommaLocale
{
  public:
    ScopedCommaLocale();
    ~ScopedCommaLocale();
    ScopedCommaLocale(const ScopedCommaLocale&) = delete;
    ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;

    // Whether numbers now format with a comma; false where no such locale could be had.
    bool Active() const { return m_active; }

  private:
    bool SwitchToInstalled();
    bool SwitchToBuilt();

    std::string m_savedNumeric;
    bool m_hadLocalePath = false;
    std::string m_savedLocalePath;
    TempDir m_dir;
    bool m_active = false;
};
