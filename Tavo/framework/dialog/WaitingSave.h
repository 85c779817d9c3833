#pragma once
// A save pressed while the replies that complete the record (its rates, the choices it is saved
// with) are still out waits for them instead of going out without them: the dialog says it is
// waiting, and the save runs by itself once the last of them is in.

class CMyDialog;

class CWaitingSave
{
  public:
    // Before a save: true when it must wait (due); the dialog then says so with the text, and the
    // save is kept for Resumes.
    bool Defers(CMyDialog& dialog, bool due, const char* waitingText);
    // Once a reply that was due is in: true, once, when a kept save may run now.
    bool Resumes(bool due);
    [[nodiscard]] bool Waiting() const { return m_kept; }

  private:
    bool m_kept = false;
};
