#pragma once

#include <QtGlobal>

class ArrivingBytesDevice;

// Reads the top-level boxes of an MP4 body as it arrives. A player can start on a body that
// is still arriving only when the video's index ('moov') comes before its media data ('mdat');
// with the index at the end it would wait for the whole body anyway.
namespace Mp4Opening {
// The offset just past a whole index that stands before any media data; -1 while the bytes so
// far show none (not yet there, the index comes later, or the body is no MP4 file).
qint64 indexEnd(const ArrivingBytesDevice &body);
} // namespace Mp4Opening
