#include "ui/reader/reader_presence.h"

#include <QAccessible>

namespace corvane::ui {
namespace {

class ReaderPresence : public QAccessible::ActivationObserver
{
public:
    ReaderPresence() { QAccessible::installActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override { m_active = active; }
    bool listens() const { return m_active || QAccessible::isActive(); }

private:
    bool m_active = false;
};

} // namespace

bool ReaderListens()
{
    static ReaderPresence presence;
    return presence.listens();
}

} // namespace corvane::ui
