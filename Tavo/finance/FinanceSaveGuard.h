#pragma once
// One save of a money form at a time. The editors that book money send a record once: while its
// save is out nothing more of that record goes, and the editor says (heldBack) when the last
// save's outcome keeps the form closed as well. Saves of other tables go as they are.

#include "Tavo/framework/dialog/MyDialog.h"
#include "src/params/ParamItem.h"

#include <cstdlib>

class CFinanceSaveGuard
{
  public:
    // post sends the save; its result is handed back (non-zero: nothing went).
    template <class Post>
    int Send(CMyDialog& dialog, const CString& table, const char* tag, bool heldBack, Post&& post)
    {
        const bool ours = tag != nullptr && table == tag;
        if (ours && (m_inFlight || heldBack))
            return 1;
        const int posted = post();
        if (ours && posted == 0) {
            m_inFlight = true;
            dialog.UpdateButtons();
        }
        return posted;
    }

    // Whether the save that finished is the form's own one that was out; it is out no more.
    bool Finish(const CString& table, const char* tag)
    {
        const bool ours = m_inFlight && tag != nullptr && table == tag;
        m_inFlight = false;
        return ours;
    }

    [[nodiscard]] bool InFlight() const { return m_inFlight; }

  private:
    bool m_inFlight = false;
};

// The service's own refusal: a positive code with its text. Nothing was kept; what was typed
// may be put right and sent again.
inline bool IsServiceRefusal(const CAPPParamItem* reply)
{
    return std::atoi(GetParamValue(reply, "code").c_str()) > 0 && reply != nullptr &&
           reply->FindChild("msg") != nullptr;
}
