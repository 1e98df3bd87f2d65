#pragma once

#include <QLineEdit>

namespace corvane::ui {

// A single-line answer box with the flat one-pixel border of the quiz. Once locked it stays
// read-only for the rest of the run and keeps the text it had when it was judged.
//
// A read-only QLineEdit still takes input-method commits, accessibility edits and the editing
// slots called by program code, so the lock is not left to the read-only flag alone: locked
// fields refuse input methods, their accessibility interface refuses edits, and any change
// that still gets through is undone at once.
class AnswerField : public QLineEdit
{
    Q_OBJECT

public:
    // The flat border's width on each side; the text starts inside it.
    static constexpr int BorderPx = 1;

    explicit AnswerField(QWidget *parent = nullptr);

    // Freezes the current text; a second call keeps the text of the first.
    void lock();
    bool isLocked() const { return m_locked; }

    // Where the character at offset is drawn, in widget coordinates; empty past the end.
    QRect characterRect(int offset) const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void changeEvent(QEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void endComposition();
    void restoreJudgedText();

    bool m_locked = false;
    bool m_composing = false; // an input method shows uncommitted text in the box
    bool m_restoring = false;
    QString m_judged; // the text the check pass or the time-out froze
};

} // namespace corvane::ui
