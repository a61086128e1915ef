#include "SystemBrowser.h"

#include <QDesktopServices>

namespace {
SystemBrowser::Opener &opener()
{
    static SystemBrowser::Opener held;
    return held;
}
} // namespace

void SystemBrowser::openUrl(const QUrl &url)
{
    if (opener())
        opener()(url);
    else
        QDesktopServices::openUrl(url);
}

void SystemBrowser::setOpener(Opener value)
{
    opener() = std::move(value);
}
