/*
 * Turns a file or its bytes into a workbook model: the path version reads the whole file into
 * memory and hands it to the bytes version, which tests the content and passes it to the matching
 * loader. Content that neither test recognises is reported as NotWorkbook.
 */
#include "platform/workbook/WorkbookReader.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "platform/system/Files.h"
#include "platform/workbook/WorkbookBiff.h"
#include "platform/workbook/WorkbookCfb.h"
#include "platform/workbook/WorkbookXlsx.h"
#include "platform/workbook/WorkbookZip.h"

namespace platform
{

WorkbookError LoadWorkbook(const std::vector<BYTE>& bytes, WorkbookModel& model)
{
    if (bytes.size() > WorkbookLimits::kMaxFileBytes)
        return WorkbookError::TooLarge;
    // The loaders return their errors; only the library's allocation failure can be thrown,
    // and it ends here as a refusal like any other.
    try {
        if (IsCompoundFile(bytes))
            return LoadBiffWorkbook(bytes, model);
        if (IsZipFile(bytes))
            return LoadXlsxWorkbook(bytes, model);
    } catch (const std::exception&) {
        return WorkbookError::OverLimit;
    }
    return WorkbookError::NotWorkbook;
}

WorkbookError LoadWorkbookFile(LPCSTR path, WorkbookModel& model)
{
    if (path == nullptr)
        return WorkbookError::CannotOpen;
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(NativePath(path).c_str(), "rb"),
                                                     &std::fclose);
    if (!file)
        return WorkbookError::CannotOpen;
    if (std::fseek(file.get(), 0, SEEK_END) != 0)
        return WorkbookError::CannotOpen;
    const long size = std::ftell(file.get());
    if (size < 0)
        return WorkbookError::CannotOpen;
    // Checked before the buffer is allocated, so an oversized file costs no memory. The cast is
    // sound because a negative size has already returned.
    if (static_cast<unsigned long>(size) > WorkbookLimits::kMaxFileBytes)
        return WorkbookError::TooLarge;
    std::rewind(file.get());
    std::vector<BYTE> bytes(static_cast<size_t>(size));
    // A short read is a failure, as the loaders need the whole file. An empty file skips the read
    // and is judged by its content like the others.
    if (!bytes.empty() && std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return WorkbookError::CannotOpen;
    return LoadWorkbook(bytes, model);
}

} // namespace platform
