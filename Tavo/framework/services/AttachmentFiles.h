#pragma once
// Files uploaded as attachments of a record: where they go and which files qualify.

#include "platform/base/CString.h"

// The upload address: the login's "file" host when it is a plain web address (http or https,
// no user or password, no blanks or line breaks), else the server the session talks to, then
// "/api/uploadfile". Empty without either.
[[nodiscard]] CString GetUploadFileAddress();
// The open dialog's filter for an attachment kind: PDF first for "warranty", pictures first for
// every other kind.
[[nodiscard]] const char* AttachmentFileFilter(const CString& kind);
// "jpg", "png" or "pdf" by the end of the path, in any case (".jpeg" is "jpg"); empty for any
// other file.
[[nodiscard]] CString AttachmentFileType(const CString& path);
