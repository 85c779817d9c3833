#pragma once
// The program's own window messages and the notification codes they carry: one name each,
// used by the windows that send them and by those that receive them. Messages private to one
// widget and its pop-up (its list, its calendar) stay with that widget.

#include "platform/windows/WinUser.h"

// ---- messages ----

// The general notification of the controls, the grid and the dialog base: wParam a code below,
// lParam most often the control id.
inline constexpr UINT WM_MY_NOTIFY = WM_USER + 111;
// A page or prompt the dialog opened has closed: wParam its dialog id, lParam 1 when confirmed.
inline constexpr UINT WM_EDITOR_CLOSED = WM_USER + 4;
// To the main dialog from the login box and the API client: wParam a login code. Other dialogs
// pass it to OnUserMessage5.
inline constexpr UINT WM_LOGIN_NOTIFY = WM_USER + 5;
// Passed to OnUserMessage6 and OnUserMessage18 of derived dialogs.
inline constexpr UINT WM_USER_MESSAGE6 = WM_USER + 6;
inline constexpr UINT WM_USER_MESSAGE18 = WM_USER + 18;
// Enables the item whose control id is lParam again (0: none); the progress box sends it when done.
inline constexpr UINT WM_ENABLE_ITEM = WM_USER + 8;
// To the main dialog: wParam a code of the API client or of the start-up steps.
inline constexpr UINT WM_API_NOTIFY = WM_USER + 50;
// A location was clicked; passed to OnLocationClicked.
inline constexpr UINT WM_LOCATION_CLICKED = WM_USER + 121;
// Ends the program from the main dialog.
inline constexpr UINT WM_QUIT_PROGRAM = WM_USER + 200;
// Brings the main dialog to the front.
inline constexpr UINT WM_COME_FORWARD = WM_USER + 201;

// The grid to itself and to its parent.
inline constexpr UINT WM_GRID_INTERNAL = WM_USER + 15;
inline constexpr UINT WM_GRID_TEXT_CHANGED = WM_USER + 16;
inline constexpr UINT WM_GRID_CHECK_CHANGED = WM_USER + 17;
inline constexpr UINT WM_GRID_HEADER_CHECK = WM_USER + 19;
inline constexpr UINT WM_GRID_DBLCLK = WM_USER + 20;
inline constexpr UINT WM_GRID_VALUE_CHANGED = WM_USER + 21;
// The cell editor left a cell whose text it changed (wParam the grid's id, lParam the cell):
// what was typed there is done with.
inline constexpr UINT WM_GRID_EDIT_COMMITTED = WM_USER + 22;
// A new line a reply's refill took away was made again below the rows it brought (wParam the
// grid's window handle, lParam the row id): its record is to be taken over
// (CMyListCtrl::TakeKeptRecord).
inline constexpr UINT WM_GRID_LINE_KEPT = WM_USER + 23;
// A scroll bar tells its owner the new position.
inline constexpr UINT WM_SCROLLBAR_NOTIFY = WM_USER + 100;

// ---- codes of WM_MY_NOTIFY (wParam) ----

// The grid's header check box was used (lParam the column and row 0).
inline constexpr WPARAM NOTIFY_HEADER_CHECK = 19;
// The text or value of a control changed; a check box was toggled.
inline constexpr WPARAM NOTIFY_TEXT_CHANGED = 25;
// The grid's filter cell of that editor id changed (the grid to itself).
inline constexpr WPARAM NOTIFY_FILTER_CHANGED = 26;
inline constexpr WPARAM NOTIFY_LIST_ACTIVATE = 29;
// A button was clicked or a command chosen (lParam the command id); a tab asked for.
inline constexpr WPARAM NOTIFY_COMMAND = 30;
// A value was committed (a combo choice, a grid cell).
inline constexpr WPARAM NOTIFY_ITEM_CHANGED = 31;
// A drop-down is about to open.
inline constexpr WPARAM NOTIFY_DROP_OPENING = 35;
inline constexpr WPARAM NOTIFY_FOCUS_LOST = 36;
inline constexpr WPARAM NOTIFY_FOCUS_GOT = 37;
// The dialog's count of modified items left 0 or returned to it.
inline constexpr WPARAM NOTIFY_MODIFIED_STATE = 38;
inline constexpr WPARAM NOTIFY_CODE39 = 39;
// A notice waits to be shown in the status pop-up.
inline constexpr WPARAM NOTIFY_SHOW_STATUS = 40;
// The grid's columns were moved or resized.
inline constexpr WPARAM NOTIFY_COLUMNS_MOVED = 41;
inline constexpr WPARAM NOTIFY_COLUMNS_RESIZED = 42;
inline constexpr WPARAM NOTIFY_EDIT_NEXT_ROW = 45;
inline constexpr WPARAM NOTIFY_RIGHT_CLICK = 48;
inline constexpr WPARAM NOTIFY_LIST_SEL_CHANGED = 49;
inline constexpr WPARAM NOTIFY_LIST_CODE50 = 50;
// A function key (lParam the virtual key).
inline constexpr WPARAM NOTIFY_FUNCTION_KEY = 60;
// A tab page was shown.
inline constexpr WPARAM NOTIFY_PAGE_SHOWN = 63;
inline constexpr WPARAM NOTIFY_CLOCK_WARNING = 66;
// The grid's row filter changed (the grid to itself).
inline constexpr WPARAM NOTIFY_ROW_FILTER = 68;
// Replies of the API client wait in the dialog's list.
inline constexpr WPARAM NOTIFY_REPLIES = 69;
// A button was released over itself.
inline constexpr WPARAM NOTIFY_BUTTON_UP = 70;
inline constexpr WPARAM NOTIFY_PUBLISH_RECORD = 71;
// Query the main list again from its first page.
inline constexpr WPARAM NOTIFY_QUERY_LIST = 72;
inline constexpr WPARAM NOTIFY_SEARCH_PAGE = 73;
// Forget the typed history of a combo.
inline constexpr WPARAM NOTIFY_FORGET_HISTORY = 74;

// ---- codes of WM_API_NOTIFY (wParam) kept outside the main dialog's own list ----

// The session took the user information of a login reply; nothing waits for it.
inline constexpr WPARAM API_NOTIFY_USER_INFO = 2;

// ---- the form buttons: control ids, and codes of WM_MY_NOTIFY that act as they do ----

inline constexpr UINT IDC_FORM_CLOSE = 1904;
inline constexpr UINT IDC_FORM_CANCEL = 1905;
inline constexpr UINT IDC_FORM_OK = 1911;
// The close command of a form's caption.
inline constexpr UINT IDC_FORM_EXIT = 1936;

// The arrows a tab strip shows at its right end when its tabs are wider than the strip: they
// scroll the faces one tab back or on (past every page's command and every tab id a strip
// numbers from 0x8000 up).
inline constexpr UINT IDC_TABS_BACK = 0xFFF0;
inline constexpr UINT IDC_TABS_ON = 0xFFF1;
