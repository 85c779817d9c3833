/*
 * Overrides TZ for the object's lifetime, calling tzset after each change so the C library takes
 * it up.
 */
#include "tests/support/ScopedTimeZone.h"

#include <cstdlib>
#include <ctime>

ScopedTimeZone::ScopedTimeZone(const char* zone)
{
    const char* current = std::getenv("TZ");
    m_hadZone = current != nullptr;
    m_savedZone = m_hadZone ? current : "";
    setenv("TZ", zone, 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    // An unset TZ differs from an empty one.
    if (m_hadZone)
        setenv("TZ", m_savedZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
