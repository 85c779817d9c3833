/*
 * Makes a uniquely named folder with mkdtemp and deletes its whole tree again, aborting when none
 * can be made and ignoring errors on deletion.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>

TempDir::TempDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/tavo-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        std::abort();
    m_path = pattern + "/";
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}
