#pragma once

#include "platform/DensityImage.h"

#include <QString>

// One entry of the Other Apps list: another app of the publisher and the link that opens its
// store page. Fixed once built.
class OtherApp
{
public:
    OtherApp(const DensityImage &icon, const QString &name, const QString &description, const QString &appStoreUrl)
        : m_icon(icon)
        , m_name(name)
        , m_description(description)
        , m_appStoreUrl(appStoreUrl)
    {
    }

    const DensityImage &icon() const { return m_icon; }
    QString name() const { return m_name; }
    QString description() const { return m_description; }
    QString appStoreUrl() const { return m_appStoreUrl; }

private:
    DensityImage m_icon;
    QString m_name;
    QString m_description;
    QString m_appStoreUrl;
};
