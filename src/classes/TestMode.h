#pragma once

#include <QString>

// The kinds of test run; each constant is its own name as text, so a mode reads the same
// wherever it is shown or compared.
struct TestMode
{
    static inline const QString NOT_SELECTED = QStringLiteral("NOT_SELECTED");
    static inline const QString ALL_TOP_UP_TEST = QStringLiteral("ALL_TOP_UP_TEST");
    static inline const QString ALL_STRUGGLING_TEST = QStringLiteral("ALL_STRUGGLING_TEST");
    static inline const QString ALL_UNSEEN_TEST = QStringLiteral("ALL_UNSEEN_TEST");
    static inline const QString ALL_MY_QUESTIONS_TEST = QStringLiteral("ALL_MY_QUESTIONS_TEST");
    static inline const QString TOPIC_TEST = QStringLiteral("TOPIC_TEST");
    static inline const QString TOPIC_TOP_UP_TEST = QStringLiteral("TOPIC_TOP_UP_TEST");
    static inline const QString TOPIC_STRUGGLING_TEST = QStringLiteral("TOPIC_STRUGGLING_TEST");
    static inline const QString TOPIC_UNSEEN_TEST = QStringLiteral("TOPIC_UNSEEN_TEST");
    static inline const QString TOPIC_MY_QUESTIONS_TEST = QStringLiteral("TOPIC_MY_QUESTIONS_TEST");
    static inline const QString MODULE_TEST = QStringLiteral("MODULE_TEST");
    static inline const QString MODULE_TOP_UP_TEST = QStringLiteral("MODULE_TOP_UP_TEST");
    static inline const QString MODULE_STRUGGLING_TEST = QStringLiteral("MODULE_STRUGGLING_TEST");
    static inline const QString MODULE_UNSEEN_TEST = QStringLiteral("MODULE_UNSEEN_TEST");
    static inline const QString MODULE_MY_QUESTIONS_TEST = QStringLiteral("MODULE_MY_QUESTIONS_TEST");
    static inline const QString MOCK_TEST = QStringLiteral("MOCK_TEST");
    static inline const QString QUICK_TEST = QStringLiteral("QUICK_TEST");
    static inline const QString LESSON_VIDEO = QStringLiteral("LESSON_VIDEO");
};
