/*
 * Builds a fixed pool of six radio rows and six check-box rows once, then refills it for each
 * question. showQuestion copies the question into the labels, picture and rows, and records the
 * row kind, the row count and the required count. The counting and keeping methods read those
 * three values, so they describe the question shown last. A choice lives only in its row until
 * keepAnswer writes it back to the answer.
 */
#include "QuestionDisplay.h"

#include "BankPicture.h"
#include "CaseStudy.h"
#include "ImageCheckBox.h"
#include "ImageRadioButton.h"
#include "WrappingLabel.h"
#include "StudyHost.h"
#include "LayoutMetrics.h"
#include "Question.h"
#include "skins/FlatPalette.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
using LayoutMetrics::pixels;
// The largest the question's picture is drawn, in layout units.
const int kPictureWidth = 200;
const int kPictureHeight = 150;

// The label is made without a parent; the constructor's layout adopts it when it is added, and
// from then on the widget owns it.
QLabel *makeText(const QString &objectName, double size, bool bold)
{
    auto *label = new WrappingLabel;
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LayoutMetrics::setTextSize(label, size, bold);
    FlatPalette::setTextColor(label, FlatPalette::bodyText());
    return label;
}
} // namespace

QuestionDisplay::QuestionDisplay(QWidget *parent)
    : QWidget(parent)
    , lblCaseStudyTitle(makeText(QStringLiteral("lblCaseStudyTitle"), LayoutMetrics::TEXT_BODY, true))
    , lblCaseStudyText(makeText(QStringLiteral("lblCaseStudyText"), LayoutMetrics::TEXT_BODY, false))
    , lblQuestionText(makeText(QStringLiteral("lblQuestionText"), LayoutMetrics::TEXT_BODY, true))
    , imgQuestion(new QLabel)
    , lblAnswerSelectCount(makeText(QStringLiteral("lblAnswerSelectCount"), LayoutMetrics::TEXT_SMALL, false))
    , rbgAnswers(new QButtonGroup(this))
{
    imgQuestion->setObjectName(QStringLiteral("imgQuestion"));
    imgQuestion->setAlignment(Qt::AlignCenter);
    FlatPalette::setTextColor(lblAnswerSelectCount, QColor(0x555555), QStringLiteral(" font-style: italic;"));
    rbgAnswers->setExclusive(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(pixels(LayoutMetrics::GAP));
    layout->addWidget(lblCaseStudyTitle);
    layout->addWidget(lblCaseStudyText);
    layout->addWidget(lblQuestionText);
    layout->addWidget(imgQuestion);
    layout->addWidget(lblAnswerSelectCount);

    // Object names count from 1 and values from 0, so the first row is rbAnswer1 with the value
    // "0".
    for (int k = 0; k < MAX_ANSWERS; ++k) {
        auto *radio = new ImageRadioButton;
        radio->setObjectName(QStringLiteral("rbAnswer%1").arg(k + 1));
        radio->setValue(QString::number(k));
        radio->setGroup(rbgAnswers);
        radio->hide();
        layout->addWidget(radio);
        m_radioRows[k] = radio;
    }
    // These rows join no group, so several can be selected at once. They follow the radio rows in
    // the same layout, but hidden widgets take no room there, so either kind sits directly under
    // the select line.
    for (int k = 0; k < MAX_ANSWERS; ++k) {
        auto *check = new ImageCheckBox;
        check->setObjectName(QStringLiteral("chkAnswer%1").arg(k + 1));
        check->hide();
        layout->addWidget(check);
        m_checkBoxRows[k] = check;
    }
    // The named members are second pointers to the rows in the arrays. The indexes are written out
    // for six rows, so a change to MAX_ANSWERS must be carried through here too.
    rbAnswer1 = m_radioRows[0], rbAnswer2 = m_radioRows[1], rbAnswer3 = m_radioRows[2];
    rbAnswer4 = m_radioRows[3], rbAnswer5 = m_radioRows[4], rbAnswer6 = m_radioRows[5];
    chkAnswer1 = m_checkBoxRows[0], chkAnswer2 = m_checkBoxRows[1], chkAnswer3 = m_checkBoxRows[2];
    chkAnswer4 = m_checkBoxRows[3], chkAnswer5 = m_checkBoxRows[4], chkAnswer6 = m_checkBoxRows[5];

    lblCaseStudyTitle->hide();
    lblCaseStudyText->hide();
    imgQuestion->hide();

    // The row that lost the choice is recoloured too.
    connect(rbgAnswers, &QButtonGroup::buttonToggled, this, [this] { rbgAnswers_changeHandler(); });
}

// Moving the choice in an exclusive group toggles two buttons, so this runs once for the row
// switched off and once for the row switched on.
void QuestionDisplay::rbgAnswers_changeHandler()
{
    for (ImageRadioButton *row : m_radioRows)
        row->refreshUI();
}

QString QuestionDisplay::answerSelectCountText(int numberOfAnswersRequired)
{
    static const QStringList words{QStringLiteral("one answer"),  QStringLiteral("two answers"),
                                   QStringLiteral("three answers"), QStringLiteral("four answers"),
                                   QStringLiteral("five answers"), QStringLiteral("six answers")};
    // Numbers outside the list are pulled to its ends: 0 gives index 0, "one answer", 3 gives
    // index 2, "three answers", and 9 gives index 5, "six answers".
    const int index = qBound(1, numberOfAnswersRequired, MAX_ANSWERS) - 1;
    return QStringLiteral("Select ") + words.at(index);
}

QString QuestionDisplay::pictureSource(const QString &imageName)
{
    // Without this test an empty name would become the path of the folder itself; showPicture
    // takes the empty source as no picture.
    if (imageName.isEmpty())
        return {};
    return StudyHost::FOLDER_ASSETS + QStringLiteral("/images/") + imageName;
}

void QuestionDisplay::showPicture(const QString &source)
{
    // A source that failed to load left the label hidden, so it is tried again. isHidden() tells
    // the label's own state, so the shortcut also works while the whole widget is not yet on
    // screen.
    if (source == m_pictureSource && (source.isEmpty() || !imgQuestion->isHidden()))
        return; // the same picture: no need to read the file again
    m_pictureSource = source;
    QPixmap picture;
    // Only a plain name inside the shipped assets resolves; anything else shows no picture.
    const QString file = source.isEmpty() ? QString() : BankPicture::filePath(source);
    if (!file.isEmpty())
        picture.load(file);
    // An empty source, an unresolved name and a file that fails to load all leave the pixmap null
    // and end here, with the label taking no room.
    if (picture.isNull()) {
        imgQuestion->clear();
        imgQuestion->hide();
        return;
    }
    // Pictures are only ever made smaller. In a box of 200 by 150 pixels, one of 400 by 200
    // becomes 200 by 100, while one of 100 by 80 keeps its size.
    const QSize box(pixels(kPictureWidth), pixels(kPictureHeight));
    if (picture.width() > box.width() || picture.height() > box.height())
        picture = picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgQuestion->setPixmap(picture);
    imgQuestion->show();
}

// Sets every row's selection from the answers' marks, so taps not yet stored by keepAnswer are
// lost, even when the same question is shown again.
void QuestionDisplay::showQuestion(const Question &question)
{
    if (const auto caseStudy = question.caseStudy()) {
        lblCaseStudyTitle->setText(QStringLiteral("Case Study ") + QString::number(caseStudy->sequenceNumber()));
        lblCaseStudyText->setText(caseStudy->text());
        lblCaseStudyTitle->show();
        lblCaseStudyText->show();
    } else {
        lblCaseStudyTitle->hide();
        lblCaseStudyText->hide();
    }
    lblQuestionText->setText(question.text());
    showPicture(pictureSource(question.image()));

    m_required = question.numberOfCorrectAnswersRequired;
    lblAnswerSelectCount->setText(answerSelectCountText(m_required));

    const AnswerList &answers = question.answers();
    // Answers after the sixth get no row: eight answers give a count of 6, and keepAnswer leaves
    // the last two untouched.
    m_answerCount = int(qMin<qsizetype>(answers.size(), MAX_ANSWERS));
    m_usesRadioRows = m_required == 1;
    for (int k = 0; k < MAX_ANSWERS; ++k) {
        // The cast to the shared base is needed because the two row types are different pointer
        // types, which a conditional expression cannot combine by itself.
        AnswerChoiceRow *inUse = m_usesRadioRows ? static_cast<AnswerChoiceRow *>(m_radioRows[k]) : m_checkBoxRows[k];
        AnswerChoiceRow *other = m_usesRadioRows ? static_cast<AnswerChoiceRow *>(m_checkBoxRows[k]) : m_radioRows[k];
        // Rows not in use hold no choice, so none lingers from an earlier question.
        other->hide();
        other->setSelected(false);
        if (k >= m_answerCount) {
            inUse->hide();
            inUse->setSelected(false);
            continue;
        }
        const Answer &answer = *answers.at(k);
        // Once the answer has been shown, just the correct rows stay enabled; until then each
        // answer's own flag decides.
        const bool enabled = question.usedShowAnswer ? answer.isCorrect() : answer.isEnabled();
        inUse->setEnabled(enabled);
        // Taps are blocked separately from the enabled state, so a row can stay enabled and still
        // ignore the mouse, as a correct row does after the answer was shown or any enabled row
        // does in read-only mode.
        inUse->setAttribute(Qt::WA_TransparentForMouseEvents, m_readOnly || !(enabled && !question.usedShowAnswer));
        inUse->setSelected(answer.isSelected());
        inUse->setLabel(answer.text());
        inUse->setImageSource(pictureSource(answer.image()));
        inUse->setShowTick(question.usedShowAnswer && answer.isCorrect());
        inUse->refreshUI();
        inUse->show();
    }
}

// The limit is the pool size, not the answer count: with four answers, index 5 returns a hidden
// row, and null comes back only outside 0 to 5.
AnswerChoiceRow *QuestionDisplay::rowInUse(int index) const
{
    if (index < 0 || index >= MAX_ANSWERS)
        return nullptr;
    return m_usesRadioRows ? static_cast<AnswerChoiceRow *>(m_radioRows[index]) : m_checkBoxRows[index];
}

int QuestionDisplay::numberOfRowsSelected() const
{
    int selected = 0;
    // m_answerCount never exceeds MAX_ANSWERS, so rowInUse cannot return null here. Before the
    // first question it is 0 and nothing is counted.
    for (int k = 0; k < m_answerCount; ++k)
        if (rowInUse(k)->selected())
            ++selected;
    return selected;
}

bool QuestionDisplay::isCompleteOnScreen() const
{
    // The match is exact: with two answers required, neither one nor three selected rows are
    // complete.
    return numberOfRowsSelected() == m_required;
}

// Rows and answers are matched by position alone, so pass the question that was shown last;
// another one would take over its marks. The list is const, but the answers it points to are
// changed.
void QuestionDisplay::keepAnswer(Question &question) const
{
    const AnswerList &answers = question.answers();
    for (int k = 0; k < answers.size() && k < m_answerCount; ++k)
        answers.at(k)->setIsSelected(rowInUse(k)->selected());
}
