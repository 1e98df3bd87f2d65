#include "ui/reader/page_access.h"

#include "ui/reader/page_lines.h"
#include "ui/widgets/frames.h"

#include <QLabel>
#include <QWidget>

namespace corvane::ui {

SpokenPiece::SpokenPiece(QWidget *owner, Text text, Place place, QWidget *labelled)
    : m_owner(owner)
    , m_text(std::move(text))
    , m_place(std::move(place))
    , m_labelled(labelled)
{}

QWindow *SpokenPiece::window() const
{
    return m_owner != nullptr ? m_owner->window()->windowHandle() : nullptr;
}

QAccessibleInterface *SpokenPiece::parent() const
{
    return QAccessible::queryAccessibleInterface(m_owner.data());
}

QAccessible::State SpokenPiece::state() const
{
    QAccessible::State state;
    if (!isValid() || !m_owner->isVisible() || m_place().isEmpty()) {
        state.invisible = true;
    }
    return state;
}

QRect SpokenPiece::rect() const
{
    return isValid() ? m_place() : QRect();
}

QString SpokenPiece::text(QAccessible::Text type) const
{
    return isValid() && type == QAccessible::Name ? m_text() : QString();
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
SpokenPiece::relations(QAccessible::Relation match) const
{
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> related;
    if (m_labelled != nullptr && (match & QAccessible::Labelled)) {
        related.append(
            {QAccessible::queryAccessibleInterface(m_labelled.data()), QAccessible::Labelled});
    }
    return related;
}

Pieces::~Pieces()
{
    for (const QAccessible::Id id : m_ids) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

QAccessibleInterface *Pieces::at(std::size_t index, const std::function<SpokenPiece *()> &make)
{
    if (m_ids.size() <= index) {
        m_ids.resize(index + 1, 0);
    }
    if (m_ids[index] == 0) {
        m_ids[index] = QAccessible::registerAccessibleInterface(make());
    }
    return QAccessible::accessibleInterface(m_ids[index]);
}

int Pieces::indexOf(const QAccessibleInterface *piece) const
{
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
        if (m_ids[i] != 0 && QAccessible::accessibleInterface(m_ids[i]) == piece) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

PageAccessible::PageAccessible(QWidget *page)
    : QAccessibleWidget(page, QAccessible::Grouping)
{}

QAccessibleInterface *PageAccessible::lines() const
{
    QWidget *page = widget();
    return m_lines.at(0, [page] {
        return new SpokenPiece(
            page,
            [page] { return page->accessibleName() + QStringLiteral(". ") + PageLinesSaid(page); },
            [] { return QRect(); }, page);
    });
}

QString PageAccessible::text(QAccessible::Text type) const
{
    return type == QAccessible::Name ? QString() : QAccessibleWidget::text(type);
}

int PageAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface *PageAccessible::child(int index) const
{
    const int widgets = QAccessibleWidget::childCount();
    return index == widgets ? lines() : QAccessibleWidget::child(index);
}

int PageAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (m_lines.indexOf(child) == 0) {
        return QAccessibleWidget::childCount();
    }
    return QAccessibleWidget::indexOfChild(child);
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
PageAccessible::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    if (match & QAccessible::Label) {
        related.append({lines(), QAccessible::Label});
    }
    return related;
}

namespace {

class PageLabelAccessible : public QAccessibleWidget
{
public:
    explicit PageLabelAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name) {
            // A line with a field in it is said by its parts, each in its place.
            if (!PiecesAroundFields(label()).isEmpty()) {
                return {};
            }
            return label()->accessibleName().isEmpty() ? label()->text()
                                                       : label()->accessibleName();
        }
        return QAccessibleWidget::text(type);
    }

    int childCount() const override { return static_cast<int>(PiecesAroundFields(label()).size()); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        QLabel *shown = label();
        const auto at = static_cast<qsizetype>(index);
        return m_pieces.at(static_cast<std::size_t>(index), [shown, at] {
            return new SpokenPiece(
                shown, [shown, at] { return PiecesAroundFields(shown).value(at).text; },
                [shown, at] { return PiecesAroundFields(shown).value(at).rect; },
                shown->parentWidget());
        });
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return m_pieces.indexOf(child);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled) {
            related.append({QAccessible::queryAccessibleInterface(label()->parentWidget()),
                            QAccessible::Labelled});
        }
        return related;
    }

private:
    QLabel *label() const { return static_cast<QLabel *>(widget()); }
    mutable Pieces m_pieces;
};

} // namespace

QAccessibleInterface *PageLabelFactory(const QString &className, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (className != QLatin1String("QLabel") || label == nullptr
        || qobject_cast<QuizPage *>(label->parentWidget()) == nullptr) {
        return nullptr;
    }
    return new PageLabelAccessible(label);
}

} // namespace corvane::ui
