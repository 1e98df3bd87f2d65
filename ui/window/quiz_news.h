#pragma once

#include "engine/quiz_board.h"

#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace corvane::ui {

class AnswerField;

// What happens in the quiz window that the student does not only see: each is said as it
// happens, before the window goes on. Whoever tells the student of it in some other way (a
// screen reader's support) listens here; the window itself does not care who does.
class QuizNews : public QObject
{
    Q_OBJECT

signals:
    // A page's widgets have been made; the page may not be shown yet.
    void pageBuilt(QWidget *page);
    // A page has come into view.
    void pageShown(QWidget *page);
    // A field has just locked for good, its item judged right (confirmation then names the
    // label that confirms it) or the time up (confirmation is null).
    void fieldLocked(AnswerField *field, corvane::LockReason reason, QLabel *confirmation);
    // A confirmation label has just been shown.
    void confirmationShown(QLabel *label);
    // The grade shown has changed, as the bar shows it now ("3-").
    void gradeChanged(const QString &grade);
    // The time is up: every field is locked and the grade shown is final.
    void timeUp(const QString &grade);
};

} // namespace corvane::ui
