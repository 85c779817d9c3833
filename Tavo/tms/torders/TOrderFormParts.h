#pragma once
// The pieces every T-order layout is made of: the root of the form, section title bars and
// fields placed by a start, a caption width and a value width from the columns of the T-order
// UI table. The caption colours that mark a field are named here once.

#include "platform/WinTypes.h"

class CControlItem;
class CMyDialog;
struct UITableDef;

namespace torder_form
{

// Caption colours: 255 marks a required field, 254 draws the same red without the check, 200
// is a darker red for emphasis.
inline constexpr COLORREF kRequiredCaption = RGB(255, 0, 0);
inline constexpr COLORREF kRedCaption = RGB(254, 0, 0);
inline constexpr COLORREF kEmphasisCaption = RGB(200, 0, 0);
inline constexpr int kRowHeight = 32;

// Builds the fields of one layout into the root, row by row.
class CFormWriter
{
  public:
    CFormWriter(CMyDialog& dialog, CControlItem& root);

    // A field at (x, y) with caption width lw and value width fw: the column definition of the
    // UI table, a ":" after the caption, right-aligned; x moves to the field's end.
    CControlItem* Add(const char* name, const char* kind, int lw, int fw);
    // A title bar found in the dialog or made, at (left, y) to (right, y + height).
    CControlItem* Title(const char* name, const char* caption, int left, int right);

    int x = 0;
    int y = 0;
    // The height of the fields and title bars placed next.
    int height = kRowHeight;

  private:
    CMyDialog& m_dialog;
    CControlItem& m_root;
    const UITableDef* m_columns;
};

// The form root, found in the dialog or made with its four hidden children.
CControlItem* FindOrMakeRoot(CMyDialog& dialog, const char* tableName, int width, int formHeight,
                             const CString& departmentId, const CString& orderType);

} // namespace torder_form
