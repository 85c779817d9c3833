#pragma once
// Reads the entries of a zip archive (the container of .xlsx workbooks) from its central
// directory: stored or deflated entries, bounded in count, in size and in how far each expands.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/workbook/WorkbookModel.h"

namespace platform
{

// True when the bytes start with a zip local-file header.
[[nodiscard]] bool IsZipFile(const std::vector<BYTE>& file);

// One entry read piece by piece, so that a large part (a sheet, its texts) is never held whole.
class WorkbookZipStream
{
  public:
    // Bytes a piece holds at most.
    static constexpr size_t kPieceBytes = 256u << 10;

    WorkbookZipStream();
    ~WorkbookZipStream();
    WorkbookZipStream(const WorkbookZipStream&) = delete;
    WorkbookZipStream& operator=(const WorkbookZipStream&) = delete;

    // The next piece of the entry into `piece`; empty once the entry has been read whole. A
    // stream that gives more or less than the directory declares is refused as WorkbookZip::Read
    // refuses it, and ends there.
    [[nodiscard]] WorkbookError Next(std::string& piece);

  private:
    friend class WorkbookZip;
    struct Inflater;
    WorkbookError Fail(WorkbookError error);

    const BYTE* m_data = nullptr;
    size_t m_packed = 0;
    size_t m_size = 0;
    size_t m_done = 0; // bytes given so far
    bool m_finished = true;
    std::unique_ptr<Inflater> m_inflater; // null for a stored entry
};

class WorkbookZip
{
  public:
    explicit WorkbookZip(const std::vector<BYTE>& file) : m_file(file) {}

    // Reads the central directory; NotWorkbook when there is none, Damaged when it is broken.
    [[nodiscard]] WorkbookError Open();
    [[nodiscard]] bool Has(const std::string& name) const { return m_entries.count(name) != 0; }
    // The entry's bytes. Every entry read counts against one budget for the whole archive.
    [[nodiscard]] WorkbookError Read(const std::string& name, std::string& out);
    // Starts reading the entry piece by piece. What is streamed is not held, so it counts against
    // a budget of its own (`WorkbookLimits::kMaxStreamedBytes`).
    [[nodiscard]] WorkbookError Stream(const std::string& name, WorkbookZipStream& stream);

  private:
    struct Entry {
        unsigned method = 0;
        size_t packed = 0;
        size_t size = 0;
        size_t localHeader = 0;
    };

    // The entry's packed bytes, after its size claims are checked against `budgetLeft`.
    [[nodiscard]] WorkbookError Locate(const std::string& name, size_t budgetLeft, const Entry*& entry,
                                       const BYTE*& data) const;

    const std::vector<BYTE>& m_file;
    std::map<std::string, Entry> m_entries;
    size_t m_unpacked = 0;
    size_t m_streamed = 0;
};

} // namespace platform
