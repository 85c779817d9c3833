#pragma once
// An oil card number typed into a trip's form (the drayage run, the transfer, the direct note)
// looks up the department's single cards that are held or taken back, the typed number narrowing
// them; each text is asked once.

#include "platform/base/CString.h"

class CMyDialog;

class OilCardTyping
{
  public:
    // Sends the lookup for the typed text, trimmed, unless it is the text asked last. An empty
    // text asks for all the cards, or for nothing where emptyAsksAll is false. True when sent.
    bool Ask(CMyDialog& dialog, CString typed, const CString& departmentId, bool emptyAsksAll);

  private:
    CString m_lastAsked;
};
