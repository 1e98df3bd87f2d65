#pragma once

#include "ui/reader/page_access.h"

#include <QAccessibleWidget>

namespace corvane::ui {

class AnswerField;

// What assistive technology sees of an answer field: its text, cursor and selection, and the
// editing calls, which change nothing once the field is locked. Edits of an open field go
// through the field's own insert and delete, so its maximum length holds for them too.
class AnswerFieldAccessible : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface
{
public:
    explicit AnswerFieldAccessible(AnswerField *field);
    ~AnswerFieldAccessible() override;

    // What the field shows, where a reader's review of the screen would say its name instead:
    // nothing («пропуск») or punctuation only («:=»). A reader reviews the screen by the text of
    // what has some, else by its name, and counts only letters and digits as text.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    void doAction(const QString &actionName) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    AnswerField *field() const;
    bool canEdit() const;
    void selectRange(int startOffset, int endOffset);
    QAccessibleInterface *shown() const;

    mutable Pieces m_shown;
    QMetaObject::Connection m_textChanged;
};

// Qt's factory signature: the interface above for an AnswerField, instead of Qt's line-edit one
// (InstallAccessibility installs it).
QAccessibleInterface *AnswerFieldFactory(const QString &className, QObject *object);

} // namespace corvane::ui
