/*
 * Lays out a compound file around a single stream and returns its bytes. The stream is padded
 * first, then the number of each kind of sector is settled, which fixes where everything goes:
 * header, stream, directory, FAT, and DIFAT sectors if needed. The buffer is allocated once at its
 * full size and filled with zeros, and the Put helpers write into it by offset, so fields that are
 * not written stay zero.
 */
#include "platform/workbook/CompoundFile.h"

#include <cstring>

#include "platform/workbook/CompoundFileFormat.h"

namespace
{

using namespace platform::cfb;

void Put16(std::vector<BYTE>& out, size_t at, unsigned value)
{
    out[at] = static_cast<BYTE>(value & 0xFF);
    out[at + 1] = static_cast<BYTE>((value >> 8) & 0xFF);
}

void Put32(std::vector<BYTE>& out, size_t at, DWORD value)
{
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<size_t>(i)] = static_cast<BYTE>((value >> (8 * i)) & 0xFF);
}

// One 128-byte directory entry at `at`.
void PutDirEntry(std::vector<BYTE>& out, size_t at, const std::u16string& name, BYTE type, DWORD child,
                 DWORD start, DWORD size)
{
    // Names hold at most 31 characters and their terminator.
    const size_t length = name.size() < 31 ? name.size() : 31;
    for (size_t i = 0; i < length; ++i)
        Put16(out, at + 2 * i, name[i]);
    // The length is in bytes and counts the terminator, which the zeroed buffer already holds:
    // "Workbook" gives (8 + 1) * 2 = 18.
    Put16(out, at + 64, static_cast<unsigned>((length + 1) * 2));
    out[at + 66] = type;
    out[at + 67] = 1; // black: a tree of one node per level is a valid red-black tree
    Put32(out, at + 68, kNoStream);
    Put32(out, at + 72, kNoStream);
    Put32(out, at + 76, child);
    Put32(out, at + 116, start);
    Put32(out, at + 120, size);
}

// The type stays 0, which marks the entry as unused, but the links must be set: a 0 there would
// point to entry 0, the root.
void PutUnusedDirEntry(std::vector<BYTE>& out, size_t at)
{
    Put32(out, at + 68, kNoStream);
    Put32(out, at + 72, kNoStream);
    Put32(out, at + 76, kNoStream);
}

} // namespace

namespace platform
{

std::vector<BYTE> BuildCompoundFile(const std::u16string& streamName, std::vector<BYTE> stream)
{
    size_t padded = stream.size() < kMiniStreamCutoff ? kMiniStreamCutoff : stream.size();
    padded = (padded + kSectorSize - 1) / kSectorSize * kSectorSize;
    stream.resize(padded, 0);

    const DWORD streamSectors = static_cast<DWORD>(padded / kSectorSize);
    const DWORD dirSectors = 1;
    // The FAT must also cover its own sectors and those of the DIFAT that lists it.
    DWORD fatSectors = 1;
    DWORD difatSectors = 0;
    // Adding FAT or DIFAT sectors raises the total they must cover, so the counts are worked out
    // again until they suffice; they only grow, which ends the loop. A stream of 8 sectors gives 8
    // + 1 + 1 = 10 and one FAT sector is enough. With 127 the total is 129, so a second is added,
    // and 130 still fits.
    for (;;) {
        const DWORD total = streamSectors + dirSectors + fatSectors + difatSectors;
        const DWORD neededFat = (total + kEntriesPerFatSector - 1) / kEntriesPerFatSector;
        const DWORD neededDifat =
            neededFat > kHeaderDifatEntries
                ? (neededFat - kHeaderDifatEntries + kDifatEntriesPerSector - 1) / kDifatEntriesPerSector
                : 0;
        if (neededFat <= fatSectors && neededDifat <= difatSectors)
            break;
        fatSectors = neededFat > fatSectors ? neededFat : fatSectors;
        difatSectors = neededDifat > difatSectors ? neededDifat : difatSectors;
    }
    const DWORD dirStart = streamSectors;
    const DWORD fatStart = dirStart + dirSectors;
    const DWORD difatStart = fatStart + fatSectors;
    const DWORD sectorCount = difatStart + difatSectors;

    // The header takes one sector's space ahead of sector 0, hence the extra one here and in
    // sectorOffset. The smallest file is 11 * 512 = 5,632 bytes.
    std::vector<BYTE> out(kSectorSize * (1 + static_cast<size_t>(sectorCount)), 0);

    // Header.
    std::memcpy(out.data(), kSignature, sizeof kSignature);
    Put16(out, 24, 0x003E); // minor version
    Put16(out, 26, 0x0003); // major version 3
    Put16(out, 28, 0xFFFE); // little-endian
    Put16(out, 30, 9);      // 2^9-byte sectors
    Put16(out, 32, 6);      // 2^6-byte mini sectors
    Put32(out, 44, fatSectors);
    Put32(out, 48, dirStart);
    Put32(out, 56, static_cast<DWORD>(kMiniStreamCutoff));
    Put32(out, 60, kEndOfChain); // no mini FAT
    Put32(out, 64, 0);
    Put32(out, 68, difatSectors > 0 ? difatStart : kEndOfChain);
    Put32(out, 72, difatSectors);
    for (DWORD i = 0; i < kHeaderDifatEntries; ++i)
        Put32(out, 76 + 4 * static_cast<size_t>(i), i < fatSectors ? fatStart + i : kFreeSect);

    const auto sectorOffset = [](DWORD sector) { return kSectorSize * (1 + static_cast<size_t>(sector)); };

    // The stream.
    std::memcpy(out.data() + sectorOffset(0), stream.data(), stream.size());

    // Directory: the root, the stream, two unused entries.
    const size_t dir = sectorOffset(dirStart);
    // The root's child is directory entry 1, the stream. With no mini stream to hold, the root has
    // no start sector and size 0.
    PutDirEntry(out, dir, u"Root Entry", 5, 1, kEndOfChain, 0);
    // The padded size is recorded, not the original one: a size below 4,096 would send a reader to
    // the mini stream, which does not exist.
    PutDirEntry(out, dir + kDirEntrySize, streamName, 2, kNoStream, 0, static_cast<DWORD>(padded));
    PutUnusedDirEntry(out, dir + 2 * kDirEntrySize);
    PutUnusedDirEntry(out, dir + 3 * kDirEntrySize);

    // FAT.
    std::vector<DWORD> fat(static_cast<size_t>(fatSectors) * kEntriesPerFatSector, kFreeSect);
    // Each sector's entry names the next one: for 8 sectors, entries 0 to 6 hold 1 to 7 and entry
    // 7 ends the chain.
    for (DWORD i = 0; i < streamSectors; ++i)
        fat[i] = i + 1 < streamSectors ? i + 1 : kEndOfChain;
    fat[dirStart] = kEndOfChain;
    for (DWORD i = 0; i < fatSectors; ++i)
        fat[fatStart + i] = kFatSect;
    for (DWORD i = 0; i < difatSectors; ++i)
        fat[difatStart + i] = kDifSect;
    for (size_t i = 0; i < fat.size(); ++i)
        Put32(out, sectorOffset(fatStart) + 4 * i, fat[i]);

    // DIFAT sectors: the FAT sectors past the header's 109, 127 a sector, then the next one.
    DWORD listed = kHeaderDifatEntries;
    // The running count goes on from the header's 109 entries across these sectors. With 110 FAT
    // sectors one DIFAT sector is needed: its first slot holds fatStart + 109 and the others are
    // marked free.
    for (DWORD d = 0; d < difatSectors; ++d) {
        const size_t at = sectorOffset(difatStart + d);
        for (DWORD i = 0; i < kDifatEntriesPerSector; ++i, ++listed)
            Put32(out, at + 4 * static_cast<size_t>(i), listed < fatSectors ? fatStart + listed : kFreeSect);
        Put32(out, at + 4 * kDifatEntriesPerSector, d + 1 < difatSectors ? difatStart + d + 1 : kEndOfChain);
    }
    return out;
}

} // namespace platform
