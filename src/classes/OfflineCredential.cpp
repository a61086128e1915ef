#include "OfflineCredential.h"

#include <QCryptographicHash>
#include <QList>
#include <QPasswordDigestor>
#include <QRandomGenerator>

const QString OfflineCredential::TAG = QStringLiteral("pbkdf2-sha256");
const int OfflineCredential::ITERATIONS = 50000;
// Room for a count raised later, but a check never takes more than about a second.
const int OfflineCredential::MAX_ITERATIONS = 10 * ITERATIONS;

namespace {

bool equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              OfflineCredential::HASH_BYTES);
}

} // namespace

QString OfflineCredential::hash(const QString &password)
{
    QByteArray salt(SALT_BYTES, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), SALT_BYTES / int(sizeof(quint32)));
    return hash(password, salt, ITERATIONS);
}

QString OfflineCredential::hash(const QString &password, const QByteArray &salt, int iterations)
{
    return TAG + QLatin1Char('$') + QString::number(iterations) + QLatin1Char('$')
        + QString::fromLatin1(salt.toBase64()) + QLatin1Char('$')
        + QString::fromLatin1(derive(password, salt, iterations).toBase64());
}

bool OfflineCredential::isHashed(const QString &stored)
{
    return stored.startsWith(TAG + QLatin1Char('$'));
}

bool OfflineCredential::matches(const QString &stored, const QString &password)
{
    // Neither side may be empty: an empty value would let anyone in offline.
    if (stored.isEmpty() || password.isEmpty())
        return false;
    if (!isHashed(stored))
        return equalInConstantTime(stored.toUtf8(), password.toUtf8());

    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations < 1 || iterations > MAX_ITERATIONS)
        return false;
    const auto strict = QByteArray::AbortOnBase64DecodingErrors;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), strict);
    const auto expected = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(), strict);
    if (!salt || !expected || salt.decoded.isEmpty() || expected.decoded.size() != HASH_BYTES)
        return false;
    return equalInConstantTime(derive(password, salt.decoded, iterations), expected.decoded);
}
