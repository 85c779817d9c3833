#pragma once
// A pop-up menu the page draws itself: every entry but the separators becomes owner-drawn from
// its caption (greyed ones stay greyed), then the menu is tracked at the point (screen
// coordinates) with the owner receiving its commands.

class CMenu;
class CWnd;

void TrackOwnerDrawnMenu(CMenu* popup, int x, int y, CWnd* owner);
