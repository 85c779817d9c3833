#pragma once
// The update package (".vzip"): the bytes FA FE 00 00, the program's length L as a big-endian
// 32-bit number, then one zlib stream holding the program and nothing after it. It is inflated
// as a stream in small blocks: nothing is allocated from the header's values, and a stream that
// would give more than L bytes is refused as soon as it does.

#include "Tavo/core/update/UpdateManifest.h"

#include <cstdio>
#include <string>

struct UnpackedProgram {
    uint64_t length = 0;
    std::string sha256; // lower-case hex
    std::string md5;    // lower-case hex
};

// Inflates the package from its current position into out (may be null: only measured),
// refusing another length than expectedLength, a stream that inflates past it or ends early, and
// bytes after the stream. detail says what was found, for the log.
[[nodiscard]] UpdateRefusal UnpackUpdatePackage(std::FILE* package, uint64_t expectedLength, std::FILE* out,
                                                UnpackedProgram* program, std::string* detail);

// The size and the SHA-256 (lower-case hex) of the whole file; false when it cannot be read or
// reaches the limit.
[[nodiscard]] bool Sha256File(const std::string& nativePath, uint64_t limit, uint64_t* size,
                              std::string* hex);
