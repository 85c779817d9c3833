#pragma once

#include "platform/CString.h"
#include "platform/Geometry.h"
#include "platform/WinTypes.h"

#include <map>
#include <string>
#include <vector>

class CWnd;
class CMyDialog;

// The node of every form control, list column, template element and schema column: a table
// definition is a CControlItem whose children are its columns. This file holds the data half
// (members, tree building, copying, searching by name); the form framework adds the window half.
class CControlItem
{
  public:
    // Releases what the window half made for an item (window, fonts, picture). The form
    // framework installs it; schema trees never make windows, so it may stay null.
    using PFN_RELEASE_CONTROLS = void (*)(CControlItem& item);
    static PFN_RELEASE_CONTROLS s_pfnReleaseControls;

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
    // Makes a schema column with name_rc (0, 0, width, 0); null when the name index refuses it.
    CControlItem* AddColumn(const char* itemName, const char* caption, const char* dbType, int width,
                            int itemLength);
    // Deep copy of other (not its window or parent); nothing when other is this item.
    CControlItem* CopyFrom(const CControlItem* other);
    // Sets or clears fmt2 bit 0x4, under which children names are unique.
    void EnableNameIndex(BOOL on);

    // First child named name (a list child also by its alias; containers are searched inside).
    CControlItem* FindItem(const CString& itemName) const;
    CControlItem* FindItemSz(const char* itemName) const;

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
    CString db_type;
    CString type;
    CString default_value; // the "default" attribute
    CString alias;
    UINT state = 0;
    UINT fmt = 0;
    UINT fmt2 = 0;
    void* button_image = nullptr;
    int button_image_cx = 0;
    int button_image_cy = 0;
    HBITMAP picture = nullptr;
    BYTE* picture_data = nullptr;
    int picture_length = 0;
    int length = 0;
    int image_ids[6] = {};
    CWnd* window = nullptr;
    int row_height = 0;
    UINT namealign = 0x10000000;
    UINT valuealign = 0x10000000;
    CRect name_rc;
    CRect name_rect;
    CRect value_rc;
    CRect value_rect;
    CRect alt_value_rc;
    int id = 0;
    int tab_order = -1;
    int modified_count = 0;
    int modified = 0;
    COLORREF line_color = 0;
    COLORREF image_color = 0;
    COLORREF bk_color = 0;
    COLORREF text_color = 0;
    COLORREF name_bk_color = 0;
    COLORREF value_color = 0;
    COLORREF grid_color = 0;
    COLORREF alt_bk_color = 0;
    COLORREF alt_text_color = 0;
    COLORREF focus_alt_bk_color = 0;
    COLORREF focus_bk_color = 0;
    COLORREF focus_text_color = 0;
    COLORREF pressed_bk_color = 0;
    COLORREF pressed_text_color = 0;
    HFONT name_font = nullptr;
    HFONT value_font = nullptr;
    CString name_font_name;
    CString value_font_name;
    int name_font_size = 0;
    int value_font_size = 0;
    int name_font_weight = 0;
    int value_font_weight = 0;
    int visible = 1;
    CMyDialog* owner = nullptr;
    std::map<std::string, CString> attributes;
    std::vector<CString> columns;
    CControlItem* parent = nullptr;
    CControlItem* linked_item = nullptr;

  private:
    // Steps of AddChild shared with PrependChild: the name index, the numeric rule and fonts.
    [[nodiscard]] bool AdmitChild(CControlItem* child);
    void InheritColors(CControlItem* child) const;

    std::map<std::string, CControlItem*> m_nameIndex;
    std::vector<CControlItem*> m_children;
};
