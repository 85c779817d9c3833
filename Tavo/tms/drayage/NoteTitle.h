#pragma once
// The title of a note form: the login department's title and the note's kind, as one caption.

#include "platform/base/CString.h"

// departmentUtf8 as the service sent it, suffix in the program's code page; the result is the
// caption text in the program's code page.
[[nodiscard]] CString NoteTitle(const CString& departmentUtf8, const char* suffix);
// The same for the login department: its title, or its name when the login gave no title.
[[nodiscard]] CString DepartmentNoteTitle(const char* suffix);
