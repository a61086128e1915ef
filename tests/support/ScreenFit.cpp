#include "ScreenFit.h"

#include "components/WrappingLabel.h"
#include "platform/ActionBar.h"
#include "platform/RuntimeDPI.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>

namespace ScreenFit {

namespace {
QString describe(const QWidget *widget)
{
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QStringLiteral("(unnamed)");
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (!parent->objectName().isEmpty()) {
            name += QStringLiteral(" in ") + parent->objectName();
            break;
        }
    }
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + name;
}

int textWidth(const QLabel *label)
{
    int widest = 0;
    for (const QString &line : label->text().split(QLatin1Char('\n')))
        widest = qMax(widest, label->fontMetrics().horizontalAdvance(line));
    return widest;
}

int widestWord(const QLabel *label)
{
    int widest = 0;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString &word : label->text().split(blanks, Qt::SkipEmptyParts))
        widest = qMax(widest, label->fontMetrics().horizontalAdvance(word));
    return widest;
}

// The button's text as it is drawn: by the label part of its skin when it has one.
void checkButton(const QAbstractButton *button, QStringList &found)
{
    const auto check = [&](const QString &text, int needed, int has) {
        if (needed > has)
            found << QStringLiteral("%1: text \"%2\" needs %3 px, has %4").arg(describe(button), text).arg(needed).arg(has);
    };
    const QList<QLabel *> parts = button->findChildren<QLabel *>();
    for (const QLabel *part : parts)
        if (!part->isHidden() && !part->text().isEmpty())
            check(part->text(), textWidth(part), part->contentsRect().width());
    if (parts.isEmpty() && !button->text().isEmpty())
        check(button->text(),
              button->fontMetrics().horizontalAdvance(button->text()) +
                  (button->icon().isNull() ? 0 : button->iconSize().width()),
              button->width());
}
} // namespace

QStringList problems(const QWidget *window)
{
    QStringList found;
    const int width = window->width();
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (const QWidget *widget : widgets) {
        if (!widget->isVisible() || widget->isWindow())
            continue;
        const QRect box(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (box.left() < 0 || box.right() >= width)
            found << QStringLiteral("%1 spans x %2 to %3 of a window %4 wide")
                         .arg(describe(widget))
                         .arg(box.left())
                         .arg(box.right())
                         .arg(width);
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(widget)) {
            const int range = area->horizontalScrollBar()->maximum();
            if (range > 0)
                found << QStringLiteral("%1 scrolls sideways by %2 px").arg(describe(widget)).arg(range);
        }
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            checkButton(button, found);
        if (const auto *bar = qobject_cast<const ActionBar *>(widget); bar && bar->titleLabel()->text() != bar->title())
            found << QStringLiteral("%1: title \"%2\" shown as \"%3\"")
                         .arg(describe(widget), bar->title(), bar->titleLabel()->text());
        const auto *label = qobject_cast<const QLabel *>(widget);
        if (label && label->wordWrap() && !qobject_cast<const WrappingLabel *>(label) &&
            !qobject_cast<const QAbstractButton *>(label->parentWidget())) {
            const int word = widestWord(label);
            if (word > label->contentsRect().width())
                found << QStringLiteral("%1: a word needs %2 px, the label has %3")
                             .arg(describe(widget))
                             .arg(word)
                             .arg(label->contentsRect().width());
        }
    }
    return found;
}

QSize windowSize(const QSize &layoutUnits)
{
    return {RuntimeDPI::toPixels(layoutUnits.width()), RuntimeDPI::toPixels(layoutUnits.height())};
}

} // namespace ScreenFit
