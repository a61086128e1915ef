#pragma once

#include <QObject>
#include <QString>

class SoftwareVideo;

// A media stream that plays one address (a local file or an HTTP or HTTPS address)
// progressively: plays, pauses, resumes, seeks, tells its position and reports its status and
// metadata. Reports may come from inside the call that caused them: listeners queue them.
class MediaStream : public QObject
{
    Q_OBJECT
public:
    enum class Status {
        StreamNotFound, // the address cannot be found or opened
        PlayStart,      // playback of the address has started
        PlayStop,       // playback stopped at the end
        Other,
    };
    Q_ENUM(Status)

    using QObject::QObject;

    // From the start of the address.
    virtual void play(const QString &address) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void seek(double seconds) = 0;
    // Seconds.
    virtual double time() const = 0;
    // Stops and lets go of the address; the stream plays nothing more.
    virtual void close() = 0;
    // The software video object that shows the pictures; null detaches.
    virtual void attachVideo(SoftwareVideo *video) = 0;

signals:
    void statusReported(MediaStream::Status status);
    // The video's metadata (its size among it) arrived.
    void metadataReceived();
    void ioErrorReported(const QString &text);
};
