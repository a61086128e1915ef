#pragma once

#include <QByteArray>

// Tells from a download's first bytes whether the body can be the video. An empty body, or
// one whose first bytes after white space open an HTML or XML document, is what a proxy or a
// captive portal sends in its place, whatever content type it gives. Only the opening is kept.
class VideoReplyCheck
{
public:
    void reset();
    // The body's next bytes, in order.
    void add(const QByteArray &bytes);
    // Whether the bytes so far already show a document.
    bool opensADocument() const;
    // With the whole body seen: whether it cannot be the video.
    bool isUnusable() const { return m_opening.isEmpty() || opensADocument(); }
    bool isEmpty() const { return m_opening.isEmpty(); }

private:
    QByteArray m_opening; // the first bytes after white space, at most the longest mark
};
