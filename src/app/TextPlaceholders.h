#pragma once

#include <QString>

// Texts laid out on screens carry placeholders such as "[TEST_GROUP_NAME]"; only the first
// occurrence is replaced (QString::replace would replace every one).
namespace TextPlaceholders {
inline QString replaceFirst(const QString &text, const QString &placeholder, const QString &value)
{
    const qsizetype at = text.indexOf(placeholder);
    if (at < 0 || placeholder.isEmpty())
        return text;
    QString result = text;
    result.replace(at, placeholder.size(), value);
    return result;
}
} // namespace TextPlaceholders
