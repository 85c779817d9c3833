/*
 * Keeps one flag for a save put off: Defers sets it anew at each attempt, and Resumes clears it as
 * it answers true, so a kept save is released once.
 */
#include "Tavo/framework/dialog/WaitingSave.h"

#include "Tavo/framework/dialog/MyDialog.h"

bool CWaitingSave::Defers(CMyDialog& dialog, bool due, const char* waitingText)
{
    m_kept = due;
    if (due)
        dialog.ShowBusyText(waitingText, 1);
    return due;
}

bool CWaitingSave::Resumes(bool due)
{
    if (!m_kept || due)
        return false;
    m_kept = false;
    return true;
}
