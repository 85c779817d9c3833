// Note titles: one way of composing them for every note, so that no builder shows the
// department's name in the wrong code page.

#include "Tavo/tms/drayage/NoteTitle.h"

#include "Tavo/core/Session.h"
#include "platform/base/CodePage.h"

CString NoteTitle(const CString& departmentUtf8, const char* suffix)
{
    // Captions are drawn in the program's code page; the service's UTF-8 is converted once here.
    CString title(platform::Utf8ToGbkString(departmentUtf8.str()).c_str());
    title += suffix != nullptr ? suffix : "";
    return title;
}

CString DepartmentNoteTitle(const char* suffix)
{
    CString department;
    if (theSession != nullptr) {
        department = theSession->departmentTitle;
        if (department.IsEmpty())
            department = theSession->departmentName;
    }
    return NoteTitle(department, suffix);
}
