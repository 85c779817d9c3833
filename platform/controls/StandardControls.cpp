// Routes the built-in window classes to their widgets and default procedures.

#include <QEvent>
#include <QFont>
#include <QWidget>

#include "platform/windows/WindowSystem.h"
#include "platform/windows/Wnd.h"

namespace platform::detail
{

namespace
{

// Passes a Qt control's events through the window's message path first.
class InputFilter : public QObject
{
  public:
    // The watched widget owns the filter as its QObject parent, so the two are destroyed together.
    InputFilter(HWND hwnd, QObject* owner) : QObject(owner), m_hwnd(hwnd) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The record is looked up for each event, since the widget may still get events after its
        // window is gone; these go on to Qt untouched.
        WindowRecord* rec = Find(m_hwnd);
        if (rec == nullptr || rec->widget == nullptr)
            return false;
        // Colours are applied just before the widget draws, and false lets Qt go on with the
        // painting.
        if (event->type() == QEvent::Paint) {
            ApplyParentColors(*rec);
            return false;
        }
        // True keeps the event from Qt. HoldInput is asked first, and if it takes the event no
        // translation happens. Translation gets the window's main widget even when the event came
        // from a part of it, such as a list's viewport.
        return HoldInput(m_hwnd, watched, event) || TranslateInputEvent(m_hwnd, rec->widget, event);
    }

  private:
    HWND m_hwnd;
};

} // namespace

// May be called several times for one window, once for each Qt widget that receives its input.
void InstallInputFilter(HWND hwnd, QWidget* widget)
{
    widget->installEventFilter(new InputFilter(hwnd, widget));
}

QWidget* CreateControlWidget(WindowRecord& rec, QWidget* parent)
{
    switch (rec.cls->kind) {
    case ControlKind::Edit:
        return CreateEditWidget(rec, parent);
    case ControlKind::Button:
        return CreateButtonWidget(rec, parent);
    case ControlKind::Static:
        return CreateStaticWidget(rec, parent);
    case ControlKind::ComboBox:
        return CreateComboWidget(rec, parent);
    case ControlKind::ListBox:
        return CreateListBoxWidget(rec, parent);
    case ControlKind::Tree:
        return CreateTreeWidget(rec, parent);
    case ControlKind::Progress:
        return CreateProgressWidget(rec, parent);
    default:
        // Kinds without a case, Dialog among them, get no widget here, so callers must expect
        // null.
        return nullptr;
    }
}

LRESULT ControlDefaultProc(WindowRecord& rec, UINT msg, WPARAM wParam, LPARAM lParam, bool& handled)
{
    // Cleared first, so that a kind without a procedure below reports the message as unhandled.
    handled = false;
    if (msg == WM_SETFONT && rec.control != nullptr && rec.widget != nullptr) {
        // Qt-backed controls draw with the font's Qt form; DefWindowProc keeps the handle.
        QFont font;
        // The font is set without marking the message handled, so it still reaches the control's
        // own procedure. If no Qt font is found, the widget keeps its present one.
        if (QtFontOf(reinterpret_cast<HFONT>(wParam), font))
            rec.widget->setFont(font);
    }
    switch (rec.cls->kind) {
    case ControlKind::Dialog:
        return DialogDefaultProc(rec, msg, wParam, lParam, handled);
    case ControlKind::Edit:
        return EditDefaultProc(rec, msg, wParam, lParam, handled);
    case ControlKind::Button:
        return ButtonDefaultProc(rec, msg, wParam, lParam, handled);
    case ControlKind::Static:
        return StaticDefaultProc(rec, msg, wParam, lParam, handled);
    case ControlKind::ComboBox:
        return ComboDefaultProc(rec, msg, wParam, lParam, handled);
    case ControlKind::ListBox:
        return ListBoxDefaultProc(rec, msg, wParam, lParam, handled);
    case ControlKind::Tree:
        return TreeDefaultProc(rec, msg, wParam, lParam, handled);
    case ControlKind::Progress:
        return ProgressDefaultProc(rec, msg, wParam, lParam, handled);
    default:
        return 0;
    }
}

int WindowHeightFor(const WindowRecord& rec, int requested)
{
    // The height requested for a combo box customarily includes its drop-down list, so the
    // widget's own preferred height is used instead. Other kinds get the request, with negative
    // heights raised to 0.
    if (rec.cls->kind == ControlKind::ComboBox && rec.widget != nullptr)
        return rec.widget->sizeHint().height();
    return std::max(requested, 0);
}

void NotifyParent(const WindowRecord& rec, UINT code)
{
    if (rec.parent == nullptr)
        return;
    // The parent finds the control's id in the low word and the code in the high word: id 1001
    // with code 1 gives 0x000103E9. The control's handle goes in lParam.
    Dispatch(rec.parent, WM_COMMAND, MAKEWPARAM(rec.id, code), reinterpret_cast<LPARAM>(rec.hwnd));
}

} // namespace platform::detail
