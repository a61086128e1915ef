/*
 * Appends pieces of bytes to a file from the event loop, one a turn, and reports the outcome by
 * signals. write() just queues; a zero-delay timer runs writeNext(), which schedules the next turn
 * while pieces remain. close() raises m_generation, so timers left from an earlier opening do
 * nothing.
 */
#include "AppendingFileWriter.h"

#include <QTimer>

AppendingFileWriter::AppendingFileWriter(QObject *parent)
    : QObject(parent)
{
}

AppendingFileWriter::~AppendingFileWriter()
{
    close();
}

void AppendingFileWriter::open(const QString &path)
{
    close();
    m_failed = false;
    m_handed = 0;
    m_pending = 0;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        // Reported on a later turn, as every other outcome of the writer.
        m_failed = true;
        const QString text = m_file.errorString();
        const int code = int(m_file.error());
        const quint64 generation = m_generation;
        QTimer::singleShot(0, this, [this, text, code, generation] {
            if (generation == m_generation)
                emit failed(text, code);
        });
    }
}

void AppendingFileWriter::write(const QByteArray &bytes)
{
    // After a failure pieces are dropped until the next open().
    if (m_failed || bytes.isEmpty())
        return;
    m_queue.append(bytes);
    m_handed += bytes.size();
    m_pending += bytes.size();
    schedule();
}

void AppendingFileWriter::close()
{
    ++m_generation; // a report still scheduled is dropped
    m_scheduled = false;
    // Pieces still waiting are discarded, not written.
    m_queue.clear();
    m_pending = 0;
    if (m_file.isOpen())
        m_file.close();
}

void AppendingFileWriter::schedule()
{
    if (m_scheduled)
        return;
    m_scheduled = true;
    const quint64 generation = m_generation;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation != m_generation)
            return;
        m_scheduled = false;
        writeNext();
    });
}

void AppendingFileWriter::writeNext()
{
    if (m_queue.isEmpty() || m_failed || !m_file.isOpen())
        return;
    const QByteArray piece = m_queue.takeFirst();
    if (m_file.write(piece) != piece.size() || !m_file.flush()) {
        m_failed = true;
        // Both are read before close(), which can reset the file's error.
        const QString text = m_file.errorString();
        // A short write may leave no error set; WriteError then takes its place.
        const int code = int(m_file.error() == QFileDevice::NoError ? QFileDevice::WriteError : m_file.error());
        close();
        emit failed(text, code);
        return;
    }
    // With pieces of 10 and 5 bytes queued together, the reports are 15 and 5, then 15 and 0.
    m_pending -= piece.size();
    if (!m_queue.isEmpty())
        schedule();
    // Last, as the report may close or release the writer.
    emit writeProgress(m_handed, m_pending);
}
