#pragma once
// The pieces every T-order layout is made of: the root of the form, section title bars and
// fields placed by a start, a caption width and a value width from the columns of the T-order
// UI table. The caption colours that mark a field are named here once.

#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CControlItem;
class CMyDialog;
class CRZTable;
struct UITableDef;

namespace torder_form
{

inline constexpr int kRowHeight = 32;

// The words a layout gives a field, or-ed together.
enum Words : unsigned {
    kRequired = 1u << 0,    // caption colour 255
    kRed = 1u << 1,         // caption colour 254
    kCaption250 = 1u << 2,  // caption colour 250
    kTransparent = 1u << 3, // fmt 0x80
    kPickOnly = 1u << 4,    // fmt 0x200: a combo takes only its entries, an edit is read-only
    kUnderlined = 1u << 5,  // the value underlined
    kValueLeft = 1u << 6,   // the value left-aligned, no underline
    kValueRight = 1u << 7,  // the value right-aligned, no underline
    kRemarkStyle = 1u << 8, // left and underlined
    kFromRecord = 1u << 9,  // the default is the current record's value
    kList = 1u << 10,       // the dialog keeps a record list of the item's name
    kUpperCase = 1u << 11,  // fmt 0x1000000
};
inline constexpr unsigned kReadOnly = kPickOnly;

// Builds the fields of one layout into the root, row by row.
class CFormWriter
{
  public:
    CFormWriter(CMyDialog& dialog, CControlItem& root);
    // Fields placed against another UI table and appended to another parent.
    CFormWriter(CMyDialog& dialog, CControlItem& parent, const char* uiTable);

    // A field at (x, y) with caption width lw and value width fw: the column definition of the
    // UI table, a ":" after the caption (unless colon is off), right-aligned; x moves to the
    // field's end.
    CControlItem* Add(const char* name, const char* kind, int lw, int fw);
    // As Add, without appending it: the caller appends it later with Append.
    [[nodiscard]] CControlItem* Place(const char* name, const char* kind, int lw, int fw);
    // Appends a placed field; null (and the field gone) when the parent refuses it.
    CControlItem* Append(CControlItem* item);
    // Gives a placed field the words, before it is appended.
    void Apply(CControlItem* item, unsigned words) const;
    // Place, the words, Append and, with kList, the record list.
    CControlItem* Field(const char* name, const char* kind, int lw, int fw, unsigned words);
    // The record list of the field's name, in the dialog.
    void AddList(CControlItem* item) const;
    // A title bar found in the dialog or made, at (left, y) to (right, y + height).
    CControlItem* Title(const char* name, const char* caption, int left, int right);

    int x = 0;
    int y = 0;
    // The height of the fields and title bars placed next.
    int height = kRowHeight;
    bool colon = true;
    // The record kFromRecord reads.
    const CRZTable* record = nullptr;

  private:
    CMyDialog& m_dialog;
    CControlItem& m_root;
    const UITableDef* m_columns;
};

// The form root, found in the dialog or made with its hidden children; the order type is
// hidden only where the layout does not show it.
CControlItem* FindOrMakeRoot(CMyDialog& dialog, const char* tableName, int width, int formHeight,
                             const CString& departmentId, const CString& orderType,
                             bool hiddenOrderType = true);

} // namespace torder_form
