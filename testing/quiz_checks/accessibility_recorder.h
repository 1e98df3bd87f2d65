#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>

namespace corvane::ui::testing {

// One accessibility event as Qt handed it on to the platform.
struct RecordedEvent {
    QPointer<QObject> object;
    QAccessible::Event type = QAccessible::InvalidEvent;
    QAccessible::State changed; // for StateChanged: the states that changed
    QString text;               // for TextUpdated: the text as it reads now
};

// Every accessibility event that Qt sends in this test process, taken where a platform's
// screen reader bridge would take it: a bridge plugin built into the test. Qt forwards events
// to its bridges whether or not a screen reader is running, so nothing private is needed.
namespace recorder {

void Clear();
QList<RecordedEvent> Events();
// The events for one object, and those of one type among them.
QList<RecordedEvent> EventsFor(const QObject *object);
int Count(const QObject *object, QAccessible::Event type);
// StateChanged events for the object that report a change of the read-only state.
int ReadOnlyChanges(const QObject *object);

} // namespace recorder
} // namespace corvane::ui::testing
