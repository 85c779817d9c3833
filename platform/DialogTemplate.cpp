// Template registry and dialog-unit metrics.

#include "platform/DialogTemplate.h"

#include <QFont>
#include <QFontMetrics>

#include <map>
#include <mutex>

#include "platform/CodePage.h"
#include "platform/WindowSystem.h"

namespace {

// Held for every access to g_templates, by registration and lookup alike.
std::mutex g_templateMutex;
// FindDialogTemplate hands out pointers into this map. Map nodes do not move when others are
// inserted, so those pointers outlast later registrations; a container that relocates its elements
// would break them.
std::map<UINT, DialogTemplate> g_templates;

// The Windows faces the program names and the installed faces that stand in for them.
const struct {
    const char* windowsFace;
    const char* family;
} kFaceTable[] = {
    {"微软雅黑", "Noto Sans CJK SC"},
    {"黑体", "Noto Sans CJK SC"},
    {"宋体", "Noto Serif CJK SC"},
};

// The table is in UTF-8 while the face arrives in GBK, so it is converted before comparing. A face
// not in the table goes to Qt under its own name.
QString FamilyFor(LPCTSTR face)
{
    if (face == nullptr || *face == '\0')
        return QStringLiteral("Noto Sans CJK SC");
    std::string utf8 = platform::GbkToUtf8String(face);
    for (const auto& f : kFaceTable) {
        if (utf8 == f.windowsFace)
            return QString::fromUtf8(f.family);
    }
    return QString::fromStdString(utf8);
}

} // namespace

void RegisterDialogTemplate(const DialogTemplate& dialogTemplate)
{
    std::lock_guard<std::mutex> lock(g_templateMutex);
    // Registering an id again overwrites the entry in place, so pointers found earlier then show
    // the new contents.
    g_templates[dialogTemplate.id] = dialogTemplate;
}

const DialogTemplate* FindDialogTemplate(UINT id)
{
    std::lock_guard<std::mutex> lock(g_templateMutex);
    auto it = g_templates.find(id);
    return it == g_templates.end() ? nullptr : &it->second;
}

SIZE GetDialogBaseUnits(LPCTSTR fontFace, WORD pointSize)
{
    // Qt needs its application object before fonts can be measured.
    platform::detail::EnsureApplication();
    QFont font(FamilyFor(fontFace));
    // Screen DCs use 96 logical DPI: a point is 96/72 pixels.
    font.setPixelSize(MulDiv(pointSize, 96, 72));
    QFontMetrics metrics(font);
    static const QString sample =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Dividing the width of 52 letters by 26 gives twice the average, and adding 1 before halving
    // rounds to nearest: 390 pixels give 15, then 8.
    int width = (metrics.horizontalAdvance(sample) / 26 + 1) / 2;
    return SIZE{width, metrics.height()};
}
