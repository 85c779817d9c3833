#include "platform/workbook/WorkbookCfb.h"

#include <algorithm>
#include <cstring>

#include "platform/workbook/CompoundFileFormat.h"
#include "platform/workbook/WorkbookBytes.h"

namespace
{

using platform::ReadLe16;
using platform::ReadLe32;

using namespace platform::cfb;
using platform::WorkbookError;
using platform::WorkbookLimits;

char16_t FoldAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

bool SameName(const std::u16string& a, const std::u16string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    return true;
}

class CompoundReader
{
  public:
    explicit CompoundReader(const std::vector<BYTE>& file) : m_file(file) {}

    WorkbookError Open()
    {
        if (m_file.size() < kHeaderSize || std::memcmp(m_file.data(), kSignature, sizeof kSignature) != 0)
            return WorkbookError::NotWorkbook;
        const unsigned shift = ReadLe16(&m_file[kHeaderSectorShift]);
        if (shift != 9 && shift != 12)
            return WorkbookError::Damaged;
        if (ReadLe16(&m_file[kHeaderMiniSectorShift]) != 6)
            return WorkbookError::Damaged;
        m_sectorSize = size_t{1} << shift;
        m_sectorCount = (m_file.size() - std::min(m_file.size(), m_sectorSize)) / m_sectorSize;
        // A sector past the end of a file cut short still counts when it is partly there.
        if ((m_file.size() - std::min(m_file.size(), m_sectorSize)) % m_sectorSize != 0)
            ++m_sectorCount;
        m_miniCutoff = ReadLe32(&m_file[kHeaderMiniCutoff]);
        if (WorkbookError e = ReadFat(); e != WorkbookError::None)
            return e;
        if (WorkbookError e = ReadChain(ReadLe32(&m_file[kHeaderDirStart]), m_fat, m_directory, 0);
            e != WorkbookError::None)
            return e;
        if (m_directory.size() < kDirEntrySize || m_directory[kDirType] != kTypeRoot)
            return WorkbookError::Damaged;
        return WorkbookError::None;
    }

    WorkbookError Stream(const std::vector<std::u16string>& names, std::vector<BYTE>& out,
                         std::u16string* foundName)
    {
        const size_t entries = m_directory.size() / kDirEntrySize;
        for (const std::u16string& wanted : names) {
            for (size_t i = 1; i < entries; ++i) {
                const BYTE* e = &m_directory[i * kDirEntrySize];
                if (e[kDirType] != kTypeStream)
                    continue;
                const unsigned nameBytes = ReadLe16(e + kDirNameLength);
                if (nameBytes < 2 || nameBytes > 64 || nameBytes % 2 != 0)
                    continue;
                std::u16string name;
                for (unsigned k = 0; k + 2 < nameBytes; k += 2)
                    name.push_back(static_cast<char16_t>(ReadLe16(e + k)));
                if (!SameName(name, wanted))
                    continue;
                if (foundName)
                    *foundName = wanted;
                return ReadEntry(e, out);
            }
        }
        return WorkbookError::NotWorkbook;
    }

  private:
    WorkbookError ReadFat()
    {
        // The sectors of the FAT: 109 in the header, the rest in the DIFAT chain.
        const DWORD fatSectors = ReadLe32(&m_file[kHeaderFatSectors]);
        if (fatSectors > m_sectorCount)
            return WorkbookError::Damaged;
        std::vector<DWORD> fatList;
        for (DWORD i = 0; i < kHeaderDifatEntries && fatList.size() < fatSectors; ++i)
            fatList.push_back(ReadLe32(&m_file[kHeaderDifat + 4 * i]));
        DWORD difat = ReadLe32(&m_file[kHeaderDifatStart]);
        const size_t perSector = m_sectorSize / 4 - 1;
        size_t visited = 0;
        while (fatList.size() < fatSectors) {
            if (difat >= m_sectorCount || ++visited > m_sectorCount)
                return WorkbookError::Damaged;
            const BYTE* p = SectorData(difat);
            if (!p)
                return WorkbookError::Damaged;
            for (size_t i = 0; i < perSector && fatList.size() < fatSectors; ++i)
                fatList.push_back(ReadLe32(p + 4 * i));
            difat = ReadLe32(p + 4 * perSector);
        }
        m_fat.reserve(fatList.size() * (m_sectorSize / 4));
        for (DWORD sector : fatList) {
            const BYTE* p = sector < m_sectorCount ? SectorData(sector) : nullptr;
            if (!p)
                return WorkbookError::Damaged;
            for (size_t i = 0; i < m_sectorSize / 4; ++i)
                m_fat.push_back(ReadLe32(p + 4 * i));
        }
        return WorkbookError::None;
    }

    // A whole sector, or null when the file ends inside it.
    const BYTE* SectorData(DWORD sector) const
    {
        const size_t at = m_sectorSize * (1 + static_cast<size_t>(sector));
        return at + m_sectorSize <= m_file.size() ? &m_file[at] : nullptr;
    }

    // Follows a chain of regular sectors; `size` 0 reads the whole chain. A chain that visits a
    // sector twice, leaves the file or ends early is damage.
    WorkbookError ReadChain(DWORD start, const std::vector<DWORD>& fat, std::vector<BYTE>& out, size_t size)
    {
        out.clear();
        DWORD sector = start;
        std::vector<bool> visited(m_sectorCount, false);
        while (sector != kEndOfChain) {
            if (sector > kMaxRegSect || sector >= fat.size() || sector >= m_sectorCount || visited[sector])
                return WorkbookError::Damaged;
            visited[sector] = true;
            const BYTE* p = SectorData(sector);
            if (!p)
                return WorkbookError::Damaged;
            out.insert(out.end(), p, p + m_sectorSize);
            if (size != 0 && out.size() >= size)
                break;
            sector = fat[sector];
        }
        if (out.size() < size)
            return WorkbookError::Damaged;
        if (size != 0)
            out.resize(size);
        return WorkbookError::None;
    }

    WorkbookError ReadEntry(const BYTE* entry, std::vector<BYTE>& out)
    {
        const DWORD start = ReadLe32(entry + kDirStart);
        const size_t size = ReadLe32(entry + kDirSize);
        if (size > WorkbookLimits::kMaxFileBytes)
            return WorkbookError::Damaged;
        if (size == 0) {
            out.clear();
            return WorkbookError::None;
        }
        if (size >= m_miniCutoff)
            return ReadChain(start, m_fat, out, size);
        return ReadMini(start, size, out);
    }

    // Small streams live in 64-byte pieces of the root's stream, chained by the mini FAT.
    WorkbookError ReadMini(DWORD start, size_t size, std::vector<BYTE>& out)
    {
        if (!m_miniLoaded) {
            std::vector<BYTE> miniFatBytes;
            const DWORD miniFatStart = ReadLe32(&m_file[kHeaderMiniFatStart]);
            if (miniFatStart != kEndOfChain) {
                if (WorkbookError e = ReadChain(miniFatStart, m_fat, miniFatBytes, 0);
                    e != WorkbookError::None)
                    return e;
            }
            for (size_t i = 0; i + 4 <= miniFatBytes.size(); i += 4)
                m_miniFat.push_back(ReadLe32(&miniFatBytes[i]));
            const size_t rootSize = ReadLe32(&m_directory[kDirSize]);
            if (rootSize > 0) {
                if (WorkbookError e =
                        ReadChain(ReadLe32(&m_directory[kDirStart]), m_fat, m_miniStream, rootSize);
                    e != WorkbookError::None)
                    return e;
            }
            m_miniLoaded = true;
        }
        out.clear();
        DWORD sector = start;
        const size_t pieces = m_miniStream.size() / kMiniSectorSize;
        std::vector<bool> visited(pieces, false);
        while (out.size() < size) {
            if (sector >= m_miniFat.size() || sector >= pieces || visited[sector])
                return WorkbookError::Damaged;
            visited[sector] = true;
            const BYTE* p = &m_miniStream[sector * kMiniSectorSize];
            out.insert(out.end(), p, p + kMiniSectorSize);
            sector = m_miniFat[sector];
        }
        out.resize(size);
        return WorkbookError::None;
    }

    const std::vector<BYTE>& m_file;
    size_t m_sectorSize = kSectorSize;
    size_t m_sectorCount = 0;
    size_t m_miniCutoff = kMiniStreamCutoff;
    std::vector<DWORD> m_fat;
    std::vector<BYTE> m_directory;
    bool m_miniLoaded = false;
    std::vector<DWORD> m_miniFat;
    std::vector<BYTE> m_miniStream;
};

} // namespace

namespace platform
{

bool IsCompoundFile(const std::vector<BYTE>& file)
{
    return file.size() >= sizeof cfb::kSignature &&
           std::memcmp(file.data(), cfb::kSignature, sizeof cfb::kSignature) == 0;
}

WorkbookError ReadCompoundStream(const std::vector<BYTE>& file, const std::vector<std::u16string>& names,
                                 std::vector<BYTE>& stream, std::u16string* foundName)
{
    CompoundReader reader(file);
    if (WorkbookError e = reader.Open(); e != WorkbookError::None)
        return e;
    return reader.Stream(names, stream, foundName);
}

} // namespace platform
