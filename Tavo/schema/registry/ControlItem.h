#pragma once

#include "Tavo/schema/registry/ControlItemKind.h"
#include "Tavo/schema/registry/ItemColor.h"
#include "Tavo/schema/registry/ItemFlags.h"
#include "platform/base/CString.h"
#include "platform/base/Geometry.h"
#include "platform/base/WinTypes.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CAPPParamItem;
class CBitmap;
class CWnd;
class CMyDialog;

// The node of every form control, list column, template element and schema column: a table
// definition is a CControlItem whose children are its columns. This file holds the data half
// (members, tree building, copying, searching by name, values); the form framework keeps the
// window half in helpers that take the item (Tavo/framework/ItemWindows.h). What an item asks of
// its owner dialog, the session, the store and its windows goes through ControlItemContext().
class CControlItem
{
  public:
    CControlItem();
    virtual ~CControlItem();
    CControlItem(const CControlItem&) = delete;
    CControlItem& operator=(const CControlItem&) = delete;

    // Appends the child and returns 1; returns 0 and leaves the child to the caller when the
    // name index is on and a child of that name is present. Numeric kinds get fmt 0x10 and
    // length 12; unset fonts and colours are taken from this item.
    int AddChild(CControlItem* child);
    // As AddChild, but the child goes first and takes no colours.
    int PrependChild(CControlItem* child);
    // Makes a child from the given fields (null leaves a field empty); null when refused.
    CControlItem* AddItem(const char* itemName, const char* caption, const char* itemValue,
                          const char* dbType, const char* kind, int itemLength);
    // A hidden field of the record (kind and value kind "id") carrying the value; null when refused.
    CControlItem* AddHiddenId(const char* itemName, const CString& value);
    // Makes a schema column with name_rc (0, 0, width, 0); null when the name index refuses it.
    CControlItem* AddColumn(const char* itemName, const char* caption, const char* dbType, int width,
                            int itemLength);
    // Deep copy of other (not its window or parent); nothing when other is this item.
    CControlItem* CopyFrom(const CControlItem* other);
    // Takes the look-up a column names for its values: the table its codes come from and which
    // of that table's fields are the code, the description and the type.
    void TakeLookupOf(const CControlItem& column);
    // Sets or clears fmt2 bit 0x4, under which children names are unique.
    void EnableNameIndex(BOOL on);
    bool HasNameIndex() const { return (fmt2 & kFmt2NameIndex) != 0; }
    // The direct child of that name found through the name index; null without the index.
    const CControlItem* FindIndexedChild(std::string_view childName) const;
    // Changes whenever the name index gains or loses an entry, and differs between any two
    // items ever made: a lookup kept with the stamp it was made under holds while they match.
    unsigned long long IndexStamp() const { return m_indexStamp; }

    // First child named name (a list child also by its alias; containers are searched inside).
    CControlItem* FindItem(const CString& itemName) const;
    CControlItem* FindItemSz(const char* itemName) const;
    // The item of that name, made as a bare child when the form has none yet (a form laid out
    // again keeps its items and their values); null when the child is refused.
    CControlItem* FindOrAddItem(const char* itemName);

    // The item named itemName, through the name index when there is one, else a direct child
    // (with a kind; "null" items passed over when skipNull) before any deeper item.
    CControlItem* LookupItem(const CString& itemName, BOOL skipNull) const;
    // Depth first in child order, this item not included.
    CControlItem* FindById(int controlId) const;
    CControlItem* FindByWindow(const CWnd* wnd) const;
    // First direct child whose caption equals the text.
    CControlItem* FindChildByCaption(const CString& caption) const;
    // The constants row whose code member equals code, for an "RZ_CONSTANT" item; owned by
    // the session, found under its constants lock.
    const CAPPParamItem* FindConstantRow(const CString& code) const;
    CString GetAttribute(const CString& attributeName) const;
    void SetAttribute(const CString& attributeName, const CString& attributeValue);
    // For a list: a new node "item" with one child per column (name, default, value kind);
    // the caller owns it. Null for other kinds.
    CAPPParamItem* GetListSchema() const;

    // Unlinks a descendant without deleting it; FALSE when it is not in this subtree.
    BOOL RemoveChild(CControlItem* child);
    // Forgets every child without deleting it.
    void DetachChildren();
    void RemoveChildrenByName(const CString& itemName);
    void RemoveAllChildren();
    // Unlinks, releases the windows of and deletes each child in turn.
    void DeleteChildren();
    void ClearKinds();
    void ClearDefaults();
    // Appends under the name-index rule alone.
    int AppendChildPlain(CControlItem* child);

    // ---- forms: tree edits, owners, fonts and template rectangles ----
    // Links the child just before sibling (first when sibling is the first child); without a
    // sibling, AddChild. Of AddChild's steps it takes only the numeric flag, the parent, the
    // empty fonts and, with an owner, the owner's next control id.
    void InsertChildBefore(CControlItem* child, CControlItem* sibling);
    // The owner of this item and of every descendant.
    void SetOwner(CMyDialog* dialog);
    // The caption fonts (caption TRUE) or the value fonts, here and with recursive below.
    void SetFontSpec(const CString& face, int size, int weight, BOOL caption, BOOL recursive);
    // Moves the design rectangles of the children that lie at or below y down by distance;
    // the items of tables, groups and notes move with them.
    void ShiftRectsBelow(int y, int distance);
    // The largest of start and every descendant's caption and value bottom edges.
    [[nodiscard]] static int MaxBottom(const CControlItem* item, int start);
    // ---- end of forms ----

    // Marks the item modified or not; the counts of the ancestors and of the owner follow.
    void SetModified(BOOL flag);
    void ClearModified();

    // The <item> text of this item and its subtree.
    CString WriteXml() const;
    // Fills this item from the parsed node of its <item> element; FALSE for a null node.
    BOOL ReadXml(CAPPParamItem* node);

    // How the values stored under this item are shown, from its definition alone: as their GBK
    // text, as a trimmed number, or through codes, labels or choices. A caller showing many values
    // of one item (a list's fill) works it out once and hands it to the calls below.
    enum class ValueShape { GbkText, Number, Coded };
    ValueShape ShapeOfValues() const;

    // The text shown for a stored value (GBK), and the stored value for a shown text.
    CString GetDisplayText(const CString& storedValue) const;
    CString GetDisplayText(const CString& storedValue, ValueShape shape) const;
    // True when GetDisplayText shows this value as its GBK text and nothing else (no code look-up,
    // no label, no number trimming), so that the value can be read back from the text.
    bool ShowsValueAsGbkText(const CString& storedValue) const;
    bool ShowsValueAsGbkText(const CString& storedValue, ValueShape shape) const;
    CString ParseDisplayText(const CString& shownText) const;

    // Stores a value (UTF-8; empty "bool" becomes "0") and shows it.
    void SetValue(const CString& newValue);
    void SetValueCString(const CString& newValue) { SetValue(newValue); }
    // Puts a value into the control; value itself changes only for bar codes.
    void ShowValue(const CString& text);
    void RefreshControl() { ShowValue(CString(value)); }
    void ShowItemValue(const CString& itemName, const CString& text);
    void SetValuesFromParams(const CAPPParamItem* node);
    void RestoreDefaults();
    void ClearImages();
    // The live value, UTF-8 and trimmed.
    CString GetValue() const;
    CString GetItemValue(const CString& itemName) const;
    // The text the user sees, GBK.
    CString GetText() const;
    // The text the stored value shows without a window (GBK).
    CString GetStoredText() const;
    // Nearest ancestor whose kind and value kind are both "table".
    CControlItem* FindOwningTable() const;
    // The text an edit shows for a stored value (GBK), by value kind and flags.
    CString FormatEditText(const CString& storedValue) const;

    // Request parameters: the whole form, the filled direct children, one filled item, the
    // changed fields of a table item and of one item.
    void CollectParams(CAPPParamItem* target, BOOL live) const;
    void AppendChildParams(CAPPParamItem* target) const;
    void AppendValueParam(CAPPParamItem* target) const;
    void CollectModifiedTable(CAPPParamItem* target) const;
    void CollectModifiedParams(CAPPParamItem* parentNode) const;
    // TRUE when a collected row carries nothing but sequence numbers, zeros and empty texts.
    static BOOL IsEmptyRow(const CAPPParamItem* row);
    // The first item of the subtree whose value kind is numeric and whose live value is
    // neither empty nor a number; such a value is never sent.
    const CControlItem* FindInvalidNumber() const;

    // Empties the value and shows it; "title" and "text"/"static" items are left alone, and
    // only tables, notes and groups reset the items inside them.
    void ResetValues();
    // Makes a list column editable (clears fmt 0x200) or not; FALSE when there is no such
    // column or this is no list.
    BOOL EnableListColumn(const CString& columnName, BOOL enable);

    const std::vector<CControlItem*>& GetChildren() const { return m_children; }
    int GetChildCount() const { return static_cast<int>(m_children.size()); }
    CControlItem* GetChild(int index) const { return m_children[static_cast<size_t>(index)]; }

    CString suffix;
    CString name;
    CString displayname;
    CString value;
    CString raw_value;
    CString table_name;
    CString ui_table;
    CString table_code_item_name;
    CString table_descr_item_name;
    CString table_type_item_value;
    CString table_type_item_name;
    // The value kind and the control kind, as their texts and parsed.
    ValueKindText db_type;
    ControlKindText type;
    CString default_value; // the "default" attribute
    CString alias;
    UINT state = 0;
    UINT fmt = 0;
    UINT fmt2 = 0;
    CBitmap* button_image = nullptr; // a builder's picture; the item does not own it
    int button_image_cx = 0;
    int button_image_cy = 0;
    HBITMAP picture = nullptr;
    BYTE* picture_data = nullptr;
    int picture_length = 0;
    int length = 0;
    int image_ids[6] = {};
    CWnd* window = nullptr;
    int row_height = 0;
    UINT namealign = kAlignLeft;
    UINT valuealign = kAlignLeft;
    CRect name_rc;
    CRect name_rect;
    CRect value_rc;
    CRect value_rect;
    CRect alt_value_rc;
    int id = 0;
    int tab_order = -1;
    int modified_count = 0;
    int modified = 0;
    // The user typed or chose into the item since the page last set it: a fill made while a reply
    // is handled (a default from a query, a record re-read, a lookup's answer, a recalculation)
    // leaves the item as the user left it (Tavo/framework/items/ItemEntries.h).
    bool entered = false;
    // The live value just after the page last showed a value in the item's window; the user has
    // entered something when the window holds another.
    CString page_shown;
    ItemColor line_color;
    ItemColor image_color;
    ItemColor bk_color;
    ItemColor text_color;
    ItemColor name_bk_color;
    ItemColor value_color;
    ItemColor grid_color;
    ItemColor alt_bk_color;
    ItemColor alt_text_color;
    ItemColor focus_alt_bk_color;
    ItemColor focus_bk_color;
    ItemColor focus_text_color;
    ItemColor pressed_bk_color;
    ItemColor pressed_text_color;
    HFONT name_font = nullptr;
    HFONT value_font = nullptr;
    CString name_font_name;
    CString value_font_name;
    int name_font_size = 0;
    int value_font_size = 0;
    int name_font_weight = 0;
    int value_font_weight = 0;
    int visible = 1;
    // Preset list attributes some order columns carry; kept with the column, read by nothing yet.
    int preset_column = -1;
    BYTE has_preset_width = 0;
    // The two show-style marks of the preset list, written "t" and "l" by a layout export.
    BYTE preset_show_t = 0;
    BYTE preset_show_l = 0;
    int preset_width = 0;
    // A column holding a credential of an outside system: shown masked, never exported, printed
    // or logged. Read it through IsSecretColumn.
    bool secret = false;
    CMyDialog* owner = nullptr;
    std::map<std::string, CString> attributes;
    std::vector<CString> columns;
    CControlItem* parent = nullptr;
    CControlItem* linked_item = nullptr;

  private:
    CControlItem* UnlinkDescendant(CControlItem* child);
    void ReadXmlAt(CAPPParamItem* node, int depth);
    void WriteXmlAt(CString& out, int depth) const;
    // Steps of AddChild shared with PrependChild: the name index, the numeric rule and fonts.
    [[nodiscard]] bool AdmitChild(CControlItem* child);
    void InheritColors(CControlItem* child) const;
    // The caption and value fonts this item has, where the child names none.
    void InheritFonts(CControlItem* child) const;

    // Hashed, not ordered: a table definition has hundreds of columns and the store looks up
    // every field of every row it writes; nothing walks the index in order.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    std::unordered_map<std::string, CControlItem*, NameHash, std::equal_to<>> m_nameIndex;
    unsigned long long m_indexStamp = NextIndexStamp();
    static unsigned long long NextIndexStamp();
    std::vector<CControlItem*> m_children;
};

// TRUE for a column whose values are credentials (the "secret" attribute); FALSE for null.
// Grids mask such a column, and export, the print designer and logs leave it out.
bool IsSecretColumn(const CControlItem* column);
