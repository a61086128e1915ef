#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>

// Appends the pieces it is handed to one file, each on a later turn of the event loop, and
// reports after each piece how much it was handed in all and how much of that is not yet
// written. Each piece is written through to the file, so a full disk shows as a failure.
class AppendingFileWriter : public QObject
{
    Q_OBJECT
public:
    explicit AppendingFileWriter(QObject *parent = nullptr);
    ~AppendingFileWriter() override;

    // Opens the file for appending; a file that cannot be opened is reported as a failure.
    virtual void open(const QString &path);
    virtual void write(const QByteArray &bytes);
    // Drops what is not written yet and closes the file; nothing more is reported.
    virtual void close();

    virtual qint64 bytesHanded() const { return m_handed; }
    virtual qint64 bytesPending() const { return m_pending; }

signals:
    void writeProgress(qint64 bytesHanded, qint64 bytesPending);
    // Nothing more is written or reported. The code is the file error's number.
    void failed(const QString &text, int code);

private:
    void writeNext();
    void schedule();

    QFile m_file;
    QList<QByteArray> m_queue;
    qint64 m_handed = 0;
    qint64 m_pending = 0;
    bool m_scheduled = false;
    bool m_failed = false;
    quint64 m_generation = 0;
};
