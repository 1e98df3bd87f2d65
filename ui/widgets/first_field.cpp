#include "ui/widgets/first_field.h"

#include <QWidget>

namespace corvane::ui {

QWidget *FirstFieldOf(QWidget *page)
{
    if (page == nullptr) {
        return nullptr;
    }
    // The page's own widgets follow it in the focus chain, in its tab order.
    for (QWidget *w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
            && w->isEnabled() && w->isVisibleTo(page)) {
            return w;
        }
    }
    return nullptr;
}

} // namespace corvane::ui
