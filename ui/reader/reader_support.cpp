#include "ui/reader/reader_support.h"

#include "ui/reader/answer_field_accessible.h"
#include "ui/reader/bar_value_accessible.h"
#include "ui/reader/frame_roles.h"
#include "ui/reader/lock_announcer.h"
#include "ui/reader/lock_words.h"
#include "ui/reader/page_access.h"
#include "ui/reader/reader_presence.h"
#include "ui/reader/reader_refresh.h"
#include "ui/reader/spoken_words.h"
#include "ui/reader/time_out_notice.h"
#include "ui/widgets/answer_field.h"
#include "ui/widgets/bar_value_label.h"
#include "ui/window/quiz_news.h"
#include "ui/window/unit1.h"

#include <QEvent>
#include <QLabel>

namespace corvane::ui {
namespace {

// Why a field is locked, as a reader finds it described from then on: an answer as its
// confirmation says it, whether or not the label is shown yet.
QString LockReasonText(LockReason reason, const QLabel *confirmation)
{
    if (reason == LockReason::TimeUp) {
        return QString::fromUtf8(spoken::LockedByTimeOut);
    }
    return confirmation != nullptr ? confirmation->text() : QString();
}

// One window's news as a reader hears it; lives as long as the window.
class WindowReader : public QObject
{
public:
    WindowReader(QWidget *window, QuizNews &news)
        : QObject(window)
        , m_notice(new TimeOutNotice(window))
    {
        for (BarValueLabel *value : window->findChildren<BarValueLabel *>()) {
            connect(value, &BarValueLabel::valueChanged, this, [value](const QString &before) {
                if (ReaderListens()) {
                    ReportBarValue(value, before, value->text());
                }
            });
        }
        // The pages built before now, and those built later.
        for (AnswerField *field : window->findChildren<AnswerField *>()) {
            watch(field);
        }
        connect(&news, &QuizNews::pageBuilt, this, [this](QWidget *page) {
            for (AnswerField *field : page->findChildren<AnswerField *>()) {
                watch(field);
            }
        });
        // A page coming into view is new to a screen reader, so that its review of the screen
        // finds everything on it; so is a confirmation, which a reader may have seen hidden.
        connect(&news, &QuizNews::pageShown, this, &RenewWhereSeenHidden);
        connect(&news, &QuizNews::confirmationShown, this, &RenewWhereSeenHidden);
        connect(&news, &QuizNews::fieldLocked, this,
                [this](AnswerField *field, LockReason reason, QLabel *confirmation) {
                    // At the time-out the notice says once that the time is up, wherever the
                    // focus is.
                    m_locks.locked(field, LockReasonText(reason, confirmation),
                                   reason == LockReason::Answered);
                });
        connect(&news, &QuizNews::gradeChanged, this, [this](const QString &grade) {
            m_locks.gradeChanged(QString::fromUtf8(spoken::GradeNews).arg(spoken::BarValue(grade)));
        });
        connect(&news, &QuizNews::timeUp, this, [this](const QString &grade) {
            m_notice->announce(
                QString::fromUtf8(spoken::TimeUpNotice).arg(spoken::BarValue(grade)));
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The news of a lock was said as the focus came back to the field; it goes as the
        // focus next leaves.
        if (event->type() == QEvent::FocusOut) {
            SetLockNews(static_cast<AnswerField *>(watched), {});
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void watch(AnswerField *field)
    {
        m_locks.addPage(field->parentWidget());
        field->installEventFilter(this);
    }

    LockAnnouncer m_locks;
    TimeOutNotice *m_notice;
};

} // namespace

void InstallAccessibility()
{
    // Qt asks its factories once per class of an object's hierarchy, most derived first, so a
    // factory that answers at one of our classes wins over Qt's own interface for its base.
    static const bool installed = [] {
        for (const QAccessible::InterfaceFactory factory :
             {FrameFactory, AnswerFieldFactory, BarValueFactory, FocusHopFactory, NoticeFactory,
              PageLabelFactory}) {
            QAccessible::installFactory(factory);
        }
        NoteInterfacesMadeHidden();
        FilterReaderEvents();
        // Starts watching for a screen reader now, before the bridge can report one.
        ReaderListens();
        return true;
    }();
    Q_UNUSED(installed);
}

void SupportReaders(QWidget *window, QuizNews &news)
{
    InstallAccessibility();
    new WindowReader(window, news);
}

void SupportReaders(TForm1 &window)
{
    SupportReaders(&window, window.news());
}

} // namespace corvane::ui
