#include "ApplicationSettings.h"

const QString ApplicationSettings::TYPE_ALIAS = QStringLiteral("applicationSettings");

namespace {
const QString TYPE_KEY = QStringLiteral("type");

// The INI store hands values back as text: only a real flag or "true"/"false" counts.
void readBool(const QVariantMap &map, const char *name, bool &field)
{
    const QVariant v = map.value(QLatin1String(name));
    if (v.typeId() == QMetaType::Bool) {
        field = v.toBool();
        return;
    }
    const QString text = v.toString();
    if (text == QLatin1String("true"))
        field = true;
    else if (text == QLatin1String("false"))
        field = false;
}
} // namespace

QVariantMap ApplicationSettings::toVariantMap() const
{
    return {
        {TYPE_KEY, TYPE_ALIAS},
        {QStringLiteral("username"), username},
        {QStringLiteral("showNarrativeFirstUseMessage"), showNarrativeFirstUseMessage},
        {QStringLiteral("showFiftyFiftyFirstUseMessage"), showFiftyFiftyFirstUseMessage},
        {QStringLiteral("showRevealFirstUseMessage"), showRevealFirstUseMessage},
        {QStringLiteral("quickTestNumberOfQuestions"), quickTestNumberOfQuestions},
        {QStringLiteral("quickTestIncludeMyQuestions"), quickTestIncludeMyQuestions},
        {QStringLiteral("onlyShowOfflineLessonVideos"), onlyShowOfflineLessonVideos},
    };
}

ApplicationSettings ApplicationSettings::fromVariantMap(const QVariantMap &map)
{
    ApplicationSettings s;
    const QVariant name = map.value(QStringLiteral("username"));
    if (name.isValid())
        s.username = name.toString();
    readBool(map, "showNarrativeFirstUseMessage", s.showNarrativeFirstUseMessage);
    readBool(map, "showFiftyFiftyFirstUseMessage", s.showFiftyFiftyFirstUseMessage);
    readBool(map, "showRevealFirstUseMessage", s.showRevealFirstUseMessage);
    bool ok = false;
    const int count = map.value(QStringLiteral("quickTestNumberOfQuestions")).toInt(&ok);
    if (ok && count >= 1)
        s.quickTestNumberOfQuestions = count;
    readBool(map, "quickTestIncludeMyQuestions", s.quickTestIncludeMyQuestions);
    readBool(map, "onlyShowOfflineLessonVideos", s.onlyShowOfflineLessonVideos);
    return s;
}
