#pragma once
// Walkthroughs: the whole program (the start-up of `tavo`, offscreen) against the service's
// stand-in, used as a person uses it and read as a person reads it.
//
// A walkthrough is a short script of steps. The program runs on the test's thread; the script
// runs on a thread of its own, so that a step may open a modal window and the next step acts
// inside it, as a person does. Steps act only through the window system's input path (a click
// goes to the Qt window under the screen point, which finds the widget, then hit-testing and
// message dispatch follow) and read only what is shown: window texts, texts as drawn (grid
// cells, tiles, owner-drawn buttons), check marks, enabled states, message boxes, pictures,
// and the stand-in's request log. Every wait is bounded; a text that never shows fails the
// step with what was on screen.
//
//   TEST(Walkthrough, AcceptsAWaybill)
//   {
//       Walkthrough walk;
//       walk.Run([](Walkthrough& w) {
//           w.LogIn();                                  // demo / demo123, waits for the home page
//           w.OpenTile("运单管理");                      // the menu tab, then the tile
//           w.TickRow(w.Grid(), 1);                     // the tick box of the second row
//           w.Click("受理");                             // any text on screen, topmost first
//           FakeCall call = w.ExpectCall("/api/...");   // the request the stand-in received
//           w.Expect("已受理");                          // waits until it is drawn
//       });
//   }
//
// Texts are GBK, as the test sources are compiled. Where a text shows more than once, Find
// and Click take the first in reading order of the topmost window; `within` narrows a step
// to one window (a dialog by its caption, or a window a Spot came from).

#include "platform/testing/TestSeams.h"
#include "platform/windows/WinUser.h"
#include "tests/support/FakeService.h"
#include "tests/support/TempDir.h"

#include <functional>
#include <string>
#include <vector>

// A place on the screen where a text shows.
struct Spot {
    HWND window = nullptr; // the window the text is on (a control, or the window drawn on)
    RECT box{};            // screen coordinates
    std::string text;      // GBK
    explicit operator bool() const { return window != nullptr; }
    POINT Centre() const { return POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }
};

// One row of a grid as drawn: its cells left to right.
struct GridRow {
    int top = 0; // screen y of the row's texts
    std::vector<Spot> cells;
    bool Has(const std::string& text) const;
};

// The rows of a grid as drawn. A row asked for past the last fails the step and reads as one
// blank cell, so that a walk goes on to its next check instead of reading past the end.
class DrawnRows : public std::vector<GridRow>
{
  public:
    DrawnRows() = default;
    DrawnRows(std::vector<GridRow> rows) : std::vector<GridRow>(std::move(rows)) {}
    const GridRow& operator[](size_t row) const;
    GridRow& operator[](size_t row);
    const GridRow& front() const { return (*this)[0]; }
    GridRow& front() { return (*this)[0]; }
    const GridRow& back() const { return (*this)[empty() ? 0 : size() - 1]; }
    GridRow& back() { return (*this)[empty() ? 0 : size() - 1]; }
};

class Walkthrough
{
  public:
    Walkthrough();
    // Offscreen, the screen takes this size (the sizes people run the program at) instead of
    // the offscreen default; under a display the display's own size stands.
    Walkthrough(int screenWidth, int screenHeight);
    ~Walkthrough();
    Walkthrough(const Walkthrough&) = delete;
    Walkthrough& operator=(const Walkthrough&) = delete;

    // The stand-in, serving its sample data; tests may adjust it before Run.
    FakeService& Service() { return m_service; }
    const TempDir& Folder() const { return m_folder; }

    // Runs the program until it ends; the script runs meanwhile, then the program is closed.
    void Run(const std::function<void(Walkthrough&)>& script);

    // ---- seeing (no wait) ----
    // Every text shown on the visible windows, topmost window first, each in reading order.
    std::vector<Spot> Texts() const;
    Spot Find(const std::string& text, HWND within = nullptr) const;
    // The visible top-level window with this caption (the dialogs' title bands).
    HWND Window(const std::string& caption) const;
    // The visible top-level windows, topmost first, by caption (UTF-8), those that take no input
    // said so and `marked` starred: what holds a window disabled, for a failure to name.
    std::string TopWindows(HWND marked = nullptr) const;
    // ---- waiting (bounded) ----
    // Waits until the text shows (optionally in one window); fails the step when it does not.
    Spot Expect(const std::string& text, HWND within = nullptr);
    // Waits until the text is gone; fails when it stays.
    void ExpectGone(const std::string& text, HWND within = nullptr);
    HWND ExpectWindow(const std::string& caption);
    // Waits for the form with this caption and until the program is done with what opening it
    // started (its record's reply and its look-ups handled): what is typed into it after this
    // is not overwritten by a reply still to come. Fails when it stays busy.
    HWND ExpectForm(const std::string& caption);
    // Waits until the control with this text shows enabled (a button the page enables once its
    // data is in); fails the step and returns no spot when it stays disabled.
    Spot ExpectEnabled(const std::string& text, HWND within = nullptr);
    // Waits until the control with this text shows disabled (a button a step has turned off);
    // fails the step and returns no spot when it stays enabled.
    Spot ExpectDisabled(const std::string& text, HWND within = nullptr);
    // Waits for a message box whose text contains `text`; returns its window.
    HWND ExpectBox(const std::string& text);
    // Waits for the file picker to show; returns where it stands and what it reads.
    platform::test::ShownFileDialog ExpectFileDialog();
    // Types the path into the shown file picker and presses its open or save button (an empty
    // path presses cancel); waits until it is gone.
    void AnswerFileDialog(const std::string& path);
    // The same for a run that asks once per document: the next picker may show at once, so it
    // waits for the answered file to be written instead of for the picker to go.
    void AnswerFileDialogOfRun(const std::string& path);
    // Waits for the stand-in to receive a request to the path (beyond those counted before
    // the last MarkCalls) and for the program to be done with its answer, unless the stand-in
    // holds answers back or leaves one unanswered; returns the newest.
    FakeCall ExpectCall(const std::string& path);
    void MarkCalls();
    // Waits until cond holds (evaluated on the program's thread); false when it does not within
    // a step (or ms, times kWaitScale as every wait). A cond only looks: a step that waits inside
    // it (an Expect) would hold the program there, so it fails at once and looks once (WaitFor
    // asks such steps on the test's thread).
    bool WaitUntil(const std::function<bool()>& cond, int ms = 0);
    // Waits until the program is done with what the last input started: no request of its
    // client waiting or on its way, each window timer that runs soon ticked, and the messages
    // posted meanwhile handled. Before a check that nothing was sent or nothing changed; false
    // when it stays busy.
    [[nodiscard]] bool WaitUntilDone();
    // The same while the stand-in holds `open` answers back on purpose (HoldAnswers): done once
    // the client waits for no more than those, so a request sent beyond them fails the wait.
    [[nodiscard]] bool WaitUntilDoneBut(size_t open);
    // Waits until seen holds, asked on the test's thread (so it may read the screen through
    // the calls above); false when it does not within a step (or ms, times kWaitScale).
    [[nodiscard]] bool WaitFor(const std::function<bool()>& seen, int ms = 0);

    // ---- acting ----
    void LogIn(const std::string& user = "demo", const std::string& password = "demo123");
    // The login window's two boxes (user, password) filled in, each looked at again and typed
    // again while it does not hold its text; the caller presses what logs in.
    void TypeLogIn(const std::vector<Spot>& boxes, const std::string& user = "demo",
                   const std::string& password = "demo123");
    // The menu tab ("三"), then the tile with this caption; waits until the page's tab shows.
    void OpenTile(const std::string& caption);
    void Click(const std::string& text, HWND within = nullptr);
    void DoubleClick(const std::string& text, HWND within = nullptr);
    void RightClick(const std::string& text, HWND within = nullptr);
    void ClickAt(POINT screen, platform::test::MouseButton button = platform::test::MouseButton::Left);
    // A click on the text at once, while a wait for an answer still holds its window: as the user
    // who does not wait for the busy box to go.
    void ClickWithoutWaiting(const std::string& text, HWND within = nullptr);
    // Lets the double-click time go by, so that the next press on the same spot is a click of
    // its own (the second of two that open a cell's editor) and not the second half of a double.
    void LetDoubleClickTimePass();
    void DoubleClickAt(POINT screen);
    void Wheel(POINT screen, int delta);
    // Turns the wheel over a point, a notch at a time, until the text shows (at most `notches`
    // turns down, then as many up); fails when it never does. With `within`, only the text in
    // that window counts (the same text on the page behind a dialog does not).
    Spot ScrollTo(const std::string& text, POINT over, int notches = 12, HWND within = nullptr);
    // Whether the whole of the text is on the screen, where a person sees it and a click reaches it.
    bool InSight(const Spot& spot) const;
    void Key(UINT vk, UINT modifiers = 0);
    void Type(const std::string& text);
    // Clicks into the edit box beside (right of, or under) a caption and types the text. With
    // `within`, the caption of that window (the page behind a dialog may show the same one).
    void TypeInto(const std::string& caption, const std::string& text, HWND within = nullptr);
    // Types into the box beside the caption as TypeInto does, waits until the program is done with
    // the typing (the type-ahead's pause over, its look-up answered), then clicks the caption, as
    // a person closes the names that dropped down: a drop-down opening after that click would
    // take the next click, meant for a button, to close itself.
    void TypeIntoAndCloseNames(const std::string& caption, const std::string& text, HWND within);
    // Clicks into the box and types the text in place of what it held.
    void TypeIntoBox(const Spot& box, const std::string& text);
    // The visible edit boxes of a window, in reading order.
    std::vector<Spot> EditBoxes(HWND top) const;
    // Waits until the window (the topmost one when null) shows at least `count` edit boxes.
    std::vector<Spot> ExpectEditBoxes(HWND top, size_t count);
    // The item of the open pop-up menu with this text.
    void ChooseMenuItem(const std::string& text);
    // Opens the drop-down right of the caption in top and clicks the entry of its list that
    // starts with the text: in the list itself, not the same text elsewhere on the screen (a row
    // of the page under it). A list opened before its entries came is opened again.
    void ChooseFromDropDown(HWND top, const std::string& caption, const std::string& entry);
    // The same for a pick-only drop-down opened by a click at a point (its arrow), no key pressed.
    void ChooseFromDropDownAt(HWND top, const std::string& caption, POINT arrow, const std::string& entry);
    // The same for a drop-down box found by other means (one of two boxes beside a caption),
    // opened by a click into it and the Down key.
    void ChooseFromDropDownBox(HWND top, const Spot& box, const std::string& entry);
    // The items of the open pop-up menu, with their enabled and check states; waits until a
    // menu is open (empty when none opens).
    std::vector<platform::test::MenuItemSpot> MenuItems();

    // ---- grids ----
    // The grid (the largest visible grid of the topmost window, or the one holding `near`, waited
    // for until a grid shows it; on a real display narrower than its rows, the lists are scrolled
    // sideways to find it, then back). A grid holding `near` under the window in front (the page
    // behind a dialog) counts only once the program is done: the dialog's rows may be on their way.
    HWND Grid(const std::string& near = std::string());
    // The same, among the lists of the window within only (an editor's list, not the page's
    // list under it that shows the same text first).
    HWND Grid(const std::string& near, HWND within);
    // Rows as drawn under the header row (row 0 is the first data row).
    DrawnRows Rows(HWND grid) const;
    std::vector<std::string> Header(HWND grid) const;
    // Waits until the grid holds at least `count` data rows and shows as many of them as its
    // height has room for (a short screen shows fewer); returns the rows shown.
    DrawnRows ExpectRows(HWND grid, size_t count);
    // Clicks the tick box at the left end of a data row.
    void TickRow(HWND grid, size_t row);
    void TickAll(HWND grid);
    // Whether a data row's tick box shows a tick (dark strokes inside the box).
    bool RowTicked(HWND grid, size_t row) const;
    // Waits until the row's tick box shows (or no longer shows) a tick; fails when it does not.
    void ExpectTicked(HWND grid, size_t row, bool ticked = true);
    // Waits until a cell of the grid's rows shows the text; fails and returns no spot when none
    // does. On a screen too narrow for the rows, the grid is scrolled sideways until it shows,
    // and left so (for the click that follows).
    Spot ExpectCell(HWND grid, const std::string& text);
    // The data row one of whose cells shows the text, waited for as ExpectCell (and the grid
    // scrolled back to where it stood); fails and returns 0 when none does.
    size_t RowShowing(HWND grid, const std::string& text);
    // Waits until a data row shows the text; fails when it does not. On a screen too narrow
    // for the row, the grid is scrolled sideways to find it, then back to where it stood.
    void ExpectInRow(HWND grid, size_t row, const std::string& text);
    // Drags the grid's sideways scroll bar a page to the right, as a person brings the columns
    // right of what shows into sight; at the right end (or when asked), back to the left end.
    // False when the grid's columns do not move (none out of sight).
    bool PanGrid(HWND grid, bool backToTheLeftEnd = false);
    // The scroll position of the grid's sideways bar (0 at the left end); -1 without one.
    int GridPan(HWND grid) const;
    // The cell of the row showing rowText under the column caption, as a spot to press (its
    // column's box, at the row's height), waited for until both show. On a screen too narrow for
    // the row, the grid is scrolled sideways until the whole column shows on the screen, and
    // left so (for the presses that follow); fails and returns no spot when it never does.
    Spot CellOf(HWND grid, const std::string& rowText, const std::string& caption);
    // Types the text into that cell in place and ends with Enter: once the window takes input, a
    // press on the cell selects the row, a second press of its own (a double click's time
    // later) opens the cell's editor with its text selected whole.
    void TypeInCell(HWND grid, const std::string& rowText, const std::string& caption,
                    const std::string& text);
    // The text that cell shows, read as CellOf finds it (the grid scrolled back to where it
    // stood after); empty when it shows none.
    std::string TextUnder(HWND grid, const std::string& rowText, const std::string& caption);

    // The node texts of the tree controls of a window, in tree order (parents before children).
    std::vector<std::string> TreeTexts(HWND top) const;
    // The row of the first shown tree node with this text, in screen coordinates (its check box,
    // in a tree with check boxes, at the row's left end); none when no such node shows.
    Spot TreeNode(HWND top, const std::string& text) const;
    // Presses at one point, moves with the button held and lets go at another.
    void Drag(POINT from, POINT to);

    // ---- states and pictures ----
    bool Enabled(const Spot& spot) const;
    bool Checked(const Spot& spot) const;
    // Renders a top-level window, with the drop-down lists and notices of its own over it, to a
    // PNG in the test's folder (kept when TAVO_WALK_PNG names a folder); returns the path.
    std::string SavePng(HWND window, const std::string& name) const;
    platform::test::Snapshot Render(HWND window) const;
    // The top-level window a window (a grid, a spot's window) belongs to.
    HWND Root(HWND window) const;

    // The time a wait lasts at most (longer where the program runs slower).
    static constexpr int kStepMs = 20000 * platform::test::kWaitScale;

  private:
    template <class F> auto OnUi(F fn) const;
    HWND GridNow(const std::string& near, HWND within = nullptr) const;
    void Settle() const;
    // Whether no request of the client is waiting or on its way, every reply handed over is
    // handled and nothing waits to be painted (no wait: one look).
    bool ProgramIsDone() const;
    void Close();
    void Activate(POINT screen);
    // Before a key: the window in front is active (under a window manager it is a moment after
    // it shows).
    void AwaitKeyWindow();
    // Offscreen the screen is as large as a walk asks; on a real display it is the display's.
    static bool OnRealDisplay();
    // On a real display, the sideways-scrolling grids of the front window (or of the window
    // `within` belongs to) a page further right: a text no reply is still to bring may stand in
    // a column out of sight. False when none moves; those that moved are added to `panned`.
    bool PanFrontGrids(HWND within, std::vector<HWND>& panned);
    // Expect; a list scrolled sideways to show the text is scrolled back unless keepPanned.
    Spot ExpectShown(const std::string& text, HWND within, bool keepPanned);
    // Scrolls a grid scrolled sideways to find a text back to where it stood (`pan`, as GridPan).
    void PanGridBackTo(HWND grid, int pan);
    // Reads the grid's rows until `seen` holds of them, the step's time runs out or the program
    // ends; on a real display narrower than the rows, scrolls sideways between reads once no
    // reply is still to come (a person looks right of what shows), and back to where it stood
    // unless keepPanned and what was sought shows.
    bool SeekInRows(HWND grid, const std::function<bool(const std::vector<GridRow>&)>& seen,
                    bool keepPanned = false);
    Spot Need(const std::string& text, HWND within);
    // The entry of the open list over top, the list's wheel turned until it shows; none
    // when no list is open or the entry never shows.
    Spot ScrollListTo(HWND top, const std::string& entry);
    // Opens the list (again, while the entry is not taken) and clicks the entry in it.
    void ChooseFromListOpenedBy(HWND top, const Spot& label, const std::string& entry,
                                const std::function<void()>& open);
    Spot ExpectEnabledState(const std::string& text, HWND within, bool enabled);
    // Before each input: windows that close after it count as seen by the next Expect.
    void MarkClosedWindows();
    RECT TickBox(HWND grid, size_t row) const;
    void Fail(const std::string& what) const;

    TempDir m_folder;
    // The platform setting this walk replaced to name its screen file, put back when the walk
    // ends: the file goes with the walk's folder, and a program a later walk starts reads it.
    std::string m_platformBefore;
    FakeService m_service;
    size_t m_callMark = 0;
    unsigned long long m_closedMark = 0;
};
