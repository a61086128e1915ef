#pragma once

#include <QString>
#include <QVariantMap>

// The learner's preferences that survive a restart. Never holds a password.
struct ApplicationSettings
{
    static const QString TYPE_ALIAS; // "applicationSettings"

    QString username;
    bool showNarrativeFirstUseMessage = true;
    bool showFiftyFiftyFirstUseMessage = true;
    bool showRevealFirstUseMessage = true;
    qint32 quickTestNumberOfQuestions = 10;
    bool quickTestIncludeMyQuestions = false;
    bool onlyShowOfflineLessonVideos = false;

    QVariantMap toVariantMap() const;
    // A field the map lacks, or holds with the wrong type, keeps its default.
    static ApplicationSettings fromVariantMap(const QVariantMap &map);
};
