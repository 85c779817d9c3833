/*
 * Holds LC_NUMERIC on a comma locale for the object's lifetime. The constructor saves the locale
 * name and LOCPATH before trying the installed locales, then a built one; the destructor restores
 * both, whether or not a switch succeeded.
 */
#include "tests/support/ScopedCommaLocale.h"

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace
{

bool DecimalPointIsComma()
{
    const std::lconv* conventions = std::localeconv();
    return conventions != nullptr && std::strcmp(conventions->decimal_point, ",") == 0;
}

} // namespace

ScopedCommaLocale::ScopedCommaLocale()
{
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because a later setlocale call may overwrite the returned text.
    m_savedNumeric = numeric != nullptr ? numeric : "C";
    const char* path = std::getenv("LOCPATH");
    m_hadLocalePath = path != nullptr;
    if (path != nullptr)
        m_savedLocalePath = path;
    m_active = SwitchToInstalled() || SwitchToBuilt();
}

ScopedCommaLocale::~ScopedCommaLocale()
{
    std::setlocale(LC_NUMERIC, m_savedNumeric.c_str());
    if (m_hadLocalePath)
        setenv("LOCPATH", m_savedLocalePath.c_str(), 1);
    else
        unsetenv("LOCPATH");
}

bool ScopedCommaLocale::SwitchToInstalled()
{
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // An accepted name is not enough: the decimal point itself is checked.
        if (std::setlocale(LC_NUMERIC, name) != nullptr && DecimalPointIsComma())
            return true;
    }
    return false;
}

bool ScopedCommaLocale::SwitchToBuilt()
{
    // The folder is the test's own; the command names only it and fixed words.
    const std::string target = m_dir.File("de_DE.UTF-8");
    const std::string command = "localedef -i de_DE -f UTF-8 '" + target + "' >/dev/null 2>&1";
    // Only a shell that could not be started ends here; a failed localedef shows below, when
    // setlocale finds no such locale.
    if (std::system(command.c_str()) == -1)
        return false;
    setenv("LOCPATH", m_dir.Path().c_str(), 1);
    return std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr && DecimalPointIsComma();
}
