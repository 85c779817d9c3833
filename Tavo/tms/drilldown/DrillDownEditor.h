#pragma once
// The one ownerless editor a drill-down list keeps open: known by its dialog id only, so that an
// editor the user closed in the meantime is never touched again. The editor deletes itself once
// its window is gone; replacing one that holds unsaved input asks first.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

#include <memory>

class CMyDialog;

class CDrillDownEditor
{
  public:
    // Opens the record in a new editor of the class, sized to fit the screen, in place of the one
    // shown before; false when the user keeps that one's unsaved input or the new one cannot open.
    bool Open(CMyDialog& asker, const char* editorClass, int width, int height, const CString& recordId);
    // The editor shown last while its window lives; null once it is closed. Only for the UI
    // thread, and only until the next message is handled.
    [[nodiscard]] CMyDialog* Current() const;

  private:
    // Closes the editor shown before, unless it holds unsaved input the user keeps (then it is
    // brought back and false returned). asker shows the question.
    bool MakeRoom(CMyDialog& asker);
    // Shows the editor as a top-level modeless window and remembers it; false, with the editor
    // gone, when its window could not be made.
    bool Show(std::unique_ptr<CMyDialog> editor, UINT templateId);

    UINT m_dialogId = 0;
};
