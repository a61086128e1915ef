#pragma once

#include <QUrl>

#include <functional>

// Hands a web address to the system browser. Tests put an opener in its place that records
// the address instead.
class SystemBrowser
{
public:
    SystemBrowser() = delete;
    using Opener = std::function<void(const QUrl &)>;

    static void openUrl(const QUrl &url);
    // An empty opener restores the system browser.
    static void setOpener(Opener opener);
};
