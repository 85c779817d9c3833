#pragma once
// Reads the entries of a zip archive (the container of .xlsx workbooks) from its central
// directory: stored or deflated entries, bounded in count, in size and in how far each expands.

#include <map>
#include <string>
#include <vector>

#include "platform/WinTypes.h"
#include "platform/WorkbookModel.h"

namespace platform
{

// True when the bytes start with a zip local-file header.
[[nodiscard]] bool IsZipFile(const std::vector<BYTE>& file);

class WorkbookZip
{
  public:
    explicit WorkbookZip(const std::vector<BYTE>& file) : m_file(file) {}

    // Reads the central directory; NotWorkbook when there is none, Damaged when it is broken.
    [[nodiscard]] WorkbookError Open();
    [[nodiscard]] bool Has(const std::string& name) const { return m_entries.count(name) != 0; }
    // The entry's bytes. Every entry read counts against one budget for the whole archive.
    [[nodiscard]] WorkbookError Read(const std::string& name, std::string& out);

  private:
    struct Entry
    {
        unsigned method = 0;
        size_t packed = 0;
        size_t size = 0;
        size_t localHeader = 0;
    };

    const std::vector<BYTE>& m_file;
    std::map<std::string, Entry> m_entries;
    size_t m_unpacked = 0;
};

} // namespace platform
