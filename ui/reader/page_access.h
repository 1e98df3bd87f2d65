#pragma once

#include <QAccessibleWidget>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;

namespace corvane::ui {

// Text a reader finds where no widget of its own stands: the parts of a listing line around the
// field in it, what an answer field shows when a reader's review of the screen would not read
// it (nothing, or punctuation only), a page's lines as said on the way in. Static text, a child
// of the widget's object; shown or not as that widget is, unless it is never shown.
class SpokenPiece : public QAccessibleInterface
{
public:
    using Text = std::function<QString()>;
    using Place = std::function<QRect()>; // global; an empty one for text never shown
    SpokenPiece(QWidget *owner, Text text, Place place, QWidget *labelled = nullptr);

    bool isValid() const override { return m_owner != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;
    QRect rect() const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

private:
    QPointer<QWidget> m_owner;
    Text m_text;
    Place m_place;
    QPointer<QWidget> m_labelled;
};

// The registered objects of pieces a widget's object owns, made as a reader asks for them and
// deleted with it.
class Pieces
{
public:
    ~Pieces();
    QAccessibleInterface *at(std::size_t index, const std::function<SpokenPiece *()> &make);
    int indexOf(const QAccessibleInterface *piece) const;
    bool made(std::size_t index) const { return index < m_ids.size() && m_ids[index] != 0; }

private:
    std::vector<QAccessible::Id> m_ids;
};

// A page: a group labelled by its tab caption and its lines as said (see
// PageLinesSaid), which a reader says on the way in whatever their length; a reader would say
// only the page's labels of three words or more. Its lines object is never shown, so that the
// review of the screen finds each line where it stands, not twice.
class PageAccessible : public QAccessibleWidget
{
public:
    explicit PageAccessible(QWidget *page);

    // No name: what labels it begins with its caption. Said beside a name of its own, that
    // would come after the lines (Orca 48 says both).
    QString text(QAccessible::Text type) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

private:
    QAccessibleInterface *lines() const;
    mutable Pieces m_lines;
};

// Qt's factory signature: a label of a page, said by its spoken name (or its text) and labelling
// its page, so that a reader does not say it on the way in on top of the page's lines; a line
// of the listing with a field in it is its parts around the field, each where it stands.
QAccessibleInterface *PageLabelFactory(const QString &className, QObject *object);

} // namespace corvane::ui
