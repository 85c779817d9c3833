#pragma once
// What the driver certification sends out of the machine: a document picture only when its
// bytes are a JPEG, PNG or PDF under the size cap, and the service's picture page only as a
// plain web address.

#include "platform/base/CString.h"

#include <cstdint>
#include <string>

// Files above this are refused: the upload would otherwise shrink a copy on disk first.
inline constexpr std::int64_t kDriverPictureMaxBytes = 1048576;

enum class DriverPictureCheck { Ok, Unreadable, NotAPicture, TooLarge };

struct DriverPictureFile {
    DriverPictureCheck check = DriverPictureCheck::Unreadable;
    // "jpg", "png" or "pdf" by the file's bytes, whatever its name says.
    std::string subtype;
};

// Reads the first bytes and the size of the file (path in code page 936).
[[nodiscard]] DriverPictureFile CheckDriverPicture(const std::string& path);
// The message for a refused file, in the system's words (code page 936); empty for Ok.
[[nodiscard]] CString DriverPictureMessage(DriverPictureCheck check);
// The web host, "queryPicture.html?", the record's pictures; empty without a plain http(s) host
// or a positive id.
[[nodiscard]] CString BuildDriverCertifyPictureUrl(const CString& webHost, const CString& id);
