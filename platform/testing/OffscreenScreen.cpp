#include "platform/testing/OffscreenScreen.h"

#include "platform/windows/WindowSystem.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>

namespace platform::test
{

namespace
{

// The platform hands its functions out as plain addresses.
template <class F> F PlatformFunction(QPlatformNativeInterface* native, const char* name)
{
    return reinterpret_cast<F>(native->nativeResourceForIntegration(name));
}

} // namespace

bool SetOffscreenScreenSize(int width, int height)
{
    platform::detail::EnsureApplication();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return false;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr)
        return false;
    // The offscreen platform reads and takes its screens as a JSON object, as its config file
    // holds them (a screen kept by name is resized in place); its functions are called with its
    // platform interface.
    using Read = QJsonObject (*)(QPlatformNativeInterface*);
    using Write = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    auto read = PlatformFunction<Read>(native, "configuration");
    auto write = PlatformFunction<Write>(native, "setConfiguration");
    if (read == nullptr || write == nullptr)
        return false;
    QJsonObject config = read(native);
    QJsonArray screens = config.value(QLatin1String("screens")).toArray();
    if (screens.isEmpty())
        return false;
    QJsonObject first = screens.at(0).toObject();
    if (first.value(QLatin1String("width")).toInt() != width ||
        first.value(QLatin1String("height")).toInt() != height) {
        first.insert(QLatin1String("width"), width);
        first.insert(QLatin1String("height"), height);
        screens.replace(0, first);
        config.insert(QLatin1String("screens"), screens);
        write(config, native);
    }
    // The platform tells the application of the change through its event queue.
    QScreen* screen = QGuiApplication::primaryScreen();
    for (int pass = 0; pass < 10 && screen != nullptr && screen->geometry().size() != QSize(width, height);
         ++pass)
        QCoreApplication::processEvents();
    return screen != nullptr && screen->geometry().size() == QSize(width, height);
}

} // namespace platform::test
