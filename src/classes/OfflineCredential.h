#pragma once

#include <QByteArray>
#include <QString>

// The credential kept for the offline sign-in: a salted PBKDF2-HMAC-SHA256 hash of the
// password in one tagged text, "pbkdf2-sha256$ITERATIONS$SALT$HASH" (salt and hash base64).
// A stored value without the tag is a legacy plain-text credential.
class OfflineCredential
{
public:
    static const QString TAG;
    // Chosen so that one check takes about 100 ms on a desktop of today.
    static const int ITERATIONS;
    // A stored value names its own count; a damaged one above this is refused rather than
    // stalling the sign-in.
    static const int MAX_ITERATIONS;
    static const int SALT_BYTES = 16;
    static const int HASH_BYTES = 32;

    // A fresh salt from the system's random source, then the hash.
    static QString hash(const QString &password);
    static QString hash(const QString &password, const QByteArray &salt, int iterations);

    // Constant-time comparison for both forms. An empty password, or an empty or malformed stored
    // value, matches nothing.
    static bool matches(const QString &stored, const QString &password);
    static bool isHashed(const QString &stored);
};
