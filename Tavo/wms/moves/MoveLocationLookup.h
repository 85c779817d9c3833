#pragma once
// The debounced location type-ahead of the stock moves and the putaway: typing only marks a
// lookup as due; the dialog's timer sends at most one per tick, for the latest text. Each tag
// keeps the number of its last lookup and the grid row it was sent for, so that only the newest
// reply counts and it fills only the location cell of that row.

#include "platform/base/CString.h"

#include <map>
#include <string>

class CAPPParamItem;
class CMyDialog;
class CMyListCtrl;

class CMoveLocationLookup
{
  public:
    // Typed text (UTF-8) under the tag, for the grid row (0 for a form field).
    void MarkDue(const CString& code, const char* tag, int rowId);
    [[nodiscard]] bool IsDue() const { return m_due; }
    // Clears the due mark; the typed text stays for Take.
    void ClearDue() { m_due = false; }
    [[nodiscard]] const CString& PendingCode() const { return m_code; }
    [[nodiscard]] const std::string& PendingTag() const { return m_tag; }
    // The typed text, emptied for the next lookup.
    [[nodiscard]] CString TakeCode();
    // The number to send the next lookup of the tag with; remembers it and the row.
    [[nodiscard]] int NextSequence(const std::string& tag);
    // The row a reply of this number under the tag is for; 0 when it is not the newest one of
    // the tag (or the tag sent nothing).
    [[nodiscard]] int RowOfReply(const std::string& tag, int sequence) const;
    // A lookup under the tag went out.
    [[nodiscard]] bool HasSent(const std::string& tag) const { return m_sent.count(tag) != 0; }
    // The same for a reply as the dialog received it (its "tag" and "q_seq").
    [[nodiscard]] int RowOfReply(const CAPPParamItem* reply) const;
    // The due lookup through the dialog, after the warehouse the caller put into params: the
    // typed code (when there is one) and the dialog's department; at most 200 locations, each
    // reply the last page, quiet and without a busy pop-up.
    void Send(CMyDialog& dialog, const char* path, CAPPParamItem& params);

  private:
    struct Sent {
        int sequence = 0;
        int rowId = 0;
    };
    bool m_due = false;
    CString m_code;
    std::string m_tag;
    int m_rowId = 0;
    int m_lastSequence = 0;
    std::map<std::string, Sent> m_sent;
};

// The reply's "code" values as the entries of the location cell's combo editor, and its list
// dropped down; only while that editor is open on the row the lookup was sent for.
void FillMoveLocationCombo(CMyListCtrl& grid, int rowId, const char* column, CAPPParamItem* items);
