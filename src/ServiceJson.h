#pragma once

#include <QJsonValue>

#include <optional>

// A whole number from the web service: a JSON number with any fraction cut off, within 64
// bits (server ids and times may pass 2^31). Text, even of digits, is not a number.
std::optional<qint64> wholeNumber(const QJsonValue &value);
