/*
 * Gives the sector sizes, marker values and byte offsets that describe the container's layout.
 * BuildCompoundFile writes many of the offsets as plain numbers, so a change here has to be
 * matched there.
 */
#pragma once
// The fixed numbers of the compound-file container (version 3), shared by its writer and reader.

#include <cstddef>

#include "platform/base/WinTypes.h"

namespace platform::cfb
{

constexpr size_t kSectorSize = 512;
constexpr size_t kHeaderSize = 512;
constexpr size_t kMiniSectorSize = 64;
// Streams shorter than this belong in the mini stream, in 64-byte sectors; others use regular
// sectors.
constexpr size_t kMiniStreamCutoff = 4096;
// A FAT entry is four bytes, so a sector holds 128.
constexpr DWORD kEntriesPerFatSector = kSectorSize / 4;
// What is left of the header after offset 76: (512 - 76) / 4 = 109.
constexpr DWORD kHeaderDifatEntries = 109;
// The last of the 128 slots links to the next DIFAT sector.
constexpr DWORD kDifatEntriesPerSector = kEntriesPerFatSector - 1;
// The values from here to kDifSect are markers in the FAT and lie above kMaxRegSect, the highest
// number a real sector can have.
constexpr DWORD kFreeSect = 0xFFFFFFFFu;
constexpr DWORD kEndOfChain = 0xFFFFFFFEu;
constexpr DWORD kFatSect = 0xFFFFFFFDu;
constexpr DWORD kDifSect = 0xFFFFFFFCu;
constexpr DWORD kMaxRegSect = 0xFFFFFFFAu;
constexpr DWORD kNoStream = 0xFFFFFFFFu;
constexpr size_t kDirEntrySize = 128;
constexpr BYTE kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

// Header offsets.
constexpr size_t kHeaderSectorShift = 30;
// Sector sizes are stored as powers of two: 6 stands for 64 bytes.
constexpr size_t kHeaderMiniSectorShift = 32;
constexpr size_t kHeaderFatSectors = 44;
constexpr size_t kHeaderDirStart = 48;
constexpr size_t kHeaderMiniCutoff = 56;
constexpr size_t kHeaderMiniFatStart = 60;
constexpr size_t kHeaderMiniFatSectors = 64;
constexpr size_t kHeaderDifatStart = 68;
constexpr size_t kHeaderDifatSectors = 72;
constexpr size_t kHeaderDifat = 76;

// Directory entry offsets and object types.
constexpr size_t kDirNameLength = 64;
constexpr size_t kDirType = 66;
constexpr size_t kDirLeft = 68;
constexpr size_t kDirRight = 72;
constexpr size_t kDirChild = 76;
constexpr size_t kDirStart = 116;
constexpr size_t kDirSize = 120;
constexpr BYTE kTypeStream = 2;
constexpr BYTE kTypeRoot = 5;

} // namespace platform::cfb
