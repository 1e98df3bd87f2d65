#include "ui/reader/lock_words.h"

#include "ui/widgets/answer_field.h"

#include <QHash>

namespace corvane::ui {
namespace {

struct Words {
    QString why;
    QString news;
};

QHash<const AnswerField *, Words> &Table()
{
    static QHash<const AnswerField *, Words> table;
    return table;
}

Words &WordsOf(AnswerField *field)
{
    QHash<const AnswerField *, Words> &table = Table();
    if (!table.contains(field)) {
        QObject::connect(field, &QObject::destroyed, [field] { Table().remove(field); });
    }
    return table[field];
}

} // namespace

void SetLockReason(AnswerField *field, const QString &why)
{
    WordsOf(field).why = why;
}

void SetLockNews(AnswerField *field, const QString &news)
{
    if (news.isEmpty() && !Table().contains(field)) {
        return;
    }
    WordsOf(field).news = news;
}

QString LockDescription(const AnswerField *field)
{
    const auto found = Table().constFind(field);
    if (found == Table().constEnd()) {
        return {};
    }
    if (found->news.isEmpty()) {
        return found->why;
    }
    return found->why + QStringLiteral(". ") + found->news;
}

} // namespace corvane::ui
