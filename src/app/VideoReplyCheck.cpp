#include "VideoReplyCheck.h"

#include <QByteArrayView>

#include <array>

namespace {
constexpr std::array<QByteArrayView, 3> DOCUMENT_OPENINGS{"<!doctype", "<html", "<?xml"};
constexpr qsizetype LONGEST_OPENING = 9;
constexpr QByteArrayView UTF8_BOM("\xEF\xBB\xBF");

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
} // namespace

void VideoReplyCheck::reset()
{
    m_opening.clear();
}

void VideoReplyCheck::add(const QByteArray &bytes)
{
    for (const char c : bytes) {
        if (m_opening.size() >= LONGEST_OPENING + UTF8_BOM.size())
            return;
        if (m_opening.isEmpty() && isWhiteSpace(c))
            continue;
        m_opening.append(c);
        // A text page may begin with a byte-order mark; the document opens after it.
        if (m_opening == UTF8_BOM)
            m_opening.clear();
    }
}

bool VideoReplyCheck::opensADocument() const
{
    const QByteArray lower = m_opening.toLower();
    for (const QByteArrayView opening : DOCUMENT_OPENINGS)
        if (lower.startsWith(opening))
            return true;
    return false;
}
