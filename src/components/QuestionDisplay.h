#pragma once

#include <QString>
#include <QWidget>

#include <array>

class AnswerChoiceRow;
class ImageCheckBox;
class ImageRadioButton;
class QButtonGroup;
class QLabel;
class Question;

// One question as the question screens show it: the case study above it, its text, its
// picture, the select line and up to six answer rows, radio rows when one answer is required,
// else check-box rows. It shows the answers' marks as last kept, never what the rows held
// before; the screen decides when the rows' choices are kept back into the answers.
//
//     display->showQuestion(*question);           // the console: rows take taps
//     if (display->isCompleteOnScreen())
//         display->keepAnswer(*question);
//
//     display->setReadOnly(true);                 // a review: marks and ticks shown, taps inert
//     display->showQuestion(*question);
class QuestionDisplay : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MAX_ANSWERS = 6;

    explicit QuestionDisplay(QWidget *parent = nullptr);

    // True: no row takes a tap, whatever the question's state. Applies from the next showQuestion.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }

    // Case study, text, picture, select line and rows from the question and its answers' marks.
    // The answers must be loaded.
    void showQuestion(const Question &question);

    // The rows of the kind the question shown uses.
    bool usesRadioRows() const { return m_usesRadioRows; }
    int numberOfRowsSelected() const;
    // As many rows selected as the question requires.
    bool isCompleteOnScreen() const;
    // Each answer's selected mark from its row.
    void keepAnswer(Question &question) const;
    AnswerChoiceRow *rowInUse(int index) const;

    // "Select one answer" to "Select six answers".
    static QString answerSelectCountText(int numberOfAnswersRequired);
    // The picture source of a stored image name: "" for none, else under the shipped assets.
    static QString pictureSource(const QString &imageName);

    QLabel *lblCaseStudyTitle;
    QLabel *lblCaseStudyText;
    QLabel *lblQuestionText;
    QLabel *imgQuestion;
    QLabel *lblAnswerSelectCount;
    ImageRadioButton *rbAnswer1, *rbAnswer2, *rbAnswer3, *rbAnswer4, *rbAnswer5, *rbAnswer6;
    ImageCheckBox *chkAnswer1, *chkAnswer2, *chkAnswer3, *chkAnswer4, *chkAnswer5, *chkAnswer6;
    QButtonGroup *rbgAnswers;

    const std::array<ImageRadioButton *, MAX_ANSWERS> &radioRows() const { return m_radioRows; }
    const std::array<ImageCheckBox *, MAX_ANSWERS> &checkBoxRows() const { return m_checkBoxRows; }

private:
    void showPicture(const QString &source);
    void rbgAnswers_changeHandler();

    std::array<ImageRadioButton *, MAX_ANSWERS> m_radioRows{};
    std::array<ImageCheckBox *, MAX_ANSWERS> m_checkBoxRows{};
    bool m_readOnly = false;
    bool m_usesRadioRows = true;
    int m_answerCount = 0;
    int m_required = 1;
    QString m_pictureSource;
};
