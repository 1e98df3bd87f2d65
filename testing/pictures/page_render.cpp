#include "testing/pictures/page_render.h"

#include "ui/widgets/answer_field.h"
#include "ui/window/engine_text.h"
#include "ui/window/unit1.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>

namespace corvane::tools {
namespace {

QString ExpectedText(const Check &check)
{
    return ui::QtView(check.expected).toString();
}

void AnswerEverything(ui::TForm1 &window, const ui::QuizContent &content)
{
    for (const AnswerItem &item : content.quiz.items) {
        for (const Check &check : item.checks()) {
            const QString name = QStringLiteral("Edit%1").arg(check.field);
            window.findChild<ui::AnswerField *>(name)->setText(ExpectedText(check));
        }
    }
    window.Timer2Timer();
}

} // namespace

QList<QImage> RenderPages(const ui::QuizContent &content, PageState state)
{
    // Built as the program builds it: the pages not shown follow the first frame.
    ui::TForm1 window(content);
    for (QTimer *timer : window.findChildren<QTimer *>()) {
        timer->stop();
    }
    window.show();
    QApplication::processEvents();
    // The build queued by the first frame, should this turn of the event loop have missed it.
    window.finishBuilding();
    if (state == PageState::AllRight) {
        AnswerEverything(window, content);
    }

    QList<QImage> pictures;
    auto *pages = window.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        QApplication::processEvents();
        // Where the focus lands depends on the window manager; without it no caret is drawn.
        if (QWidget *focus = QApplication::focusWidget()) {
            focus->clearFocus();
        }
        pictures << window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    return pictures;
}

QString PageShotName(const QString &program, int pageIndex, PageState state)
{
    return QStringLiteral("%1-page%2-%3")
        .arg(program)
        .arg(pageIndex + 1)
        .arg(state == PageState::Start ? QStringLiteral("start") : QStringLiteral("right"));
}

} // namespace corvane::tools
