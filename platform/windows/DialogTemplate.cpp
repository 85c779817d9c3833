// Template registry and dialog-unit metrics.

#include "platform/windows/DialogTemplate.h"

#include <QFont>
#include <QFontMetrics>

#include <map>
#include <mutex>

#include "platform/base/CodePage.h"
#include "platform/gdi/GdiInternal.h"
#include "platform/windows/WindowSystem.h"

namespace
{

// Held by both functions that touch g_templates.
std::mutex g_templateMutex;
// One entry per template id. A map never moves its entries, so a pointer from FindDialogTemplate
// survives the registration of other ids; registering the same id again overwrites what it points
// to.
std::map<UINT, DialogTemplate> g_templates;

} // namespace

void RegisterDialogTemplate(const DialogTemplate& dialogTemplate)
{
    std::lock_guard<std::mutex> lock(g_templateMutex);
    g_templates[dialogTemplate.id] = dialogTemplate;
}

const DialogTemplate* FindDialogTemplate(UINT id)
{
    std::lock_guard<std::mutex> lock(g_templateMutex);
    auto it = g_templates.find(id);
    return it == g_templates.end() ? nullptr : &it->second;
}

void RegisterPlainTemplate(UINT id, DWORD style, short cx, short cy)
{
    // The lookup and the registration below each lock the mutex themselves, and it is not
    // recursive, so it must not be held here.
    if (FindDialogTemplate(id) != nullptr)
        return;
    DialogTemplate t;
    t.id = id;
    t.style = style;
    t.cx = cx;
    t.cy = cy;
    RegisterDialogTemplate(t);
}

SIZE GetDialogBaseUnits(LPCTSTR fontFace, WORD pointSize)
{
    platform::detail::EnsureApplication();
    QFont font(platform::gdi::MapFaceName(fontFace != nullptr ? fontFace : ""));
    // Screen DCs use 96 logical DPI: a point is 96/72 pixels.
    font.setPixelSize(MulDiv(pointSize, 96, 72));
    QFontMetrics metrics(font);
    static const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The sample over 26 is the width of a capital and small letter pair; halving it, rounded,
    // gives one letter. 364 pixels make 14, then (14 + 1) / 2 = 7.
    int width = (metrics.horizontalAdvance(sample) / 26 + 1) / 2;
    return SIZE{width, metrics.height()};
}
