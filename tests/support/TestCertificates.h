#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// A self-signed certificate for 127.0.0.1, made with openssl for this test run.
class TestCertificates
{
public:
    // Throws when openssl fails.
    TestCertificates();
    QByteArray certificatePem() const { return m_cert; }
    QByteArray keyPem() const { return m_key; }

private:
    QTemporaryDir m_dir;
    QByteArray m_cert;
    QByteArray m_key;
};
