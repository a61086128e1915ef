#pragma once

#include <QString>

// One choice on a video's screen; the screen acts on the alias alone.
class LessonVideoMode
{
public:
    static inline const QString WATCH_VIDEO = QStringLiteral("WATCH_VIDEO");
    static inline const QString TAKE_TEST = QStringLiteral("TAKE_TEST");

    explicit LessonVideoMode(const QString &alias = QString(), const QString &title = QString(),
                             const QString &description = QString())
        : alias(alias), title(title), description(description)
    {
    }

    QString alias;
    QString title;
    QString description;
};
