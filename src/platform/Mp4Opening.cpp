#include "Mp4Opening.h"

#include "ArrivingBytesDevice.h"

#include <QByteArray>
#include <QtEndian>

#include <limits>

namespace Mp4Opening {

qint64 indexEnd(const ArrivingBytesDevice &body)
{
    const qint64 arrived = body.arrivedLength();
    qint64 at = 0;
    for (bool first = true; at + 8 <= arrived; first = false) {
        const QByteArray header = body.arrived(at, 16);
        const QByteArray type = header.mid(4, 4);
        if (first && type != "ftyp")
            return -1;
        quint64 size = qFromBigEndian<quint32>(header.constData());
        qint64 headerSize = 8;
        if (size == 1) { // a 64-bit size follows the type
            if (header.size() < 16)
                return -1;
            size = qFromBigEndian<quint64>(header.constData() + 8);
            headerSize = 16;
        }
        // A size of 0 runs to the end of the file: nothing after it.
        if (size < quint64(headerSize) || size > quint64(std::numeric_limits<qint64>::max() - at))
            return -1;
        if (type == "mdat")
            return -1;
        if (type == "moov")
            return at + qint64(size) <= arrived ? at + qint64(size) : -1;
        at += qint64(size);
    }
    return -1;
}

} // namespace Mp4Opening
