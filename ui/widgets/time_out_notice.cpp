#include "ui/widgets/time_out_notice.h"

namespace corvane::ui {

TimeOutNotice::TimeOutNotice(QWidget *window)
    : QWidget(window)
{
    setGeometry(0, 0, 1, 1);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void TimeOutNotice::announce(const QString &text)
{
    // The text is in place before the notice appears: a reader reads it as the notice comes.
    m_text = text;
    show();
    raise();
}

} // namespace corvane::ui
