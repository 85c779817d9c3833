#pragma once
// CRZMenuNode: one item of a CRZMenu: its command, caption, per-state colours (0 normal, 1 hot)
// and optional per-state bitmap, and its place in the item tree. A node frees its children.

#include "Tavo/controls/Palette.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"

class CBitmap;

class CRZMenuNode
{
  public:
    CRZMenuNode() = default;
    CRZMenuNode(int commandId, const char* caption) : id(commandId), text(caption) {}
    virtual ~CRZMenuNode();
    CRZMenuNode(const CRZMenuNode&) = delete;
    CRZMenuNode& operator=(const CRZMenuNode&) = delete;

    int id = 0;
    int state = 0;
    // Borrowed; when the state has one, the row is drawn as that bitmap.
    CBitmap* bitmaps[3] = {};
    int y = 0;
    int level = 1;
    int expanded = 0;
    COLORREF backColors[3] = {kPaletteDarkSlateBlueBack, kPaletteSteelBlueBack, kPaletteDarkSlateBlueBack};
    COLORREF textColors[3] = {kPaletteWhiteText, kPaletteWhiteText, kPaletteWhiteText};
    CString text;
    CRZMenuNode* next = nullptr;
    CRZMenuNode* prev = nullptr;
    CRZMenuNode* child = nullptr;
    CRZMenuNode* parent = nullptr;
};
