#include "testing/quiz_checks/accessibility_recorder.h"

#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QtPlugin>

namespace corvane::ui::testing {
namespace {

QList<RecordedEvent> &Recorded()
{
    static QList<RecordedEvent> events;
    return events;
}

class RecordingBridge : public QAccessibleBridge
{
public:
    void setRootObject(QAccessibleInterface *) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent *event) override
    {
        RecordedEvent recorded;
        recorded.object = event->object();
        recorded.type = event->type();
        if (event->type() == QAccessible::StateChanged) {
            recorded.changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
        }
        if (event->type() == QAccessible::TextUpdated) {
            recorded.text = static_cast<QAccessibleTextUpdateEvent *>(event)->textInserted();
        }
        Recorded().append(recorded);
    }
};

// Qt owns the bridges it creates but never gets to delete them before the process ends; held
// here as well (volatile, so the store is kept), the bridge stays reachable for leak checkers.
QAccessibleBridge *volatile TheBridge = nullptr;

} // namespace

class RecordingBridgePlugin : public QAccessibleBridgePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "accessibility_recorder.json")

public:
    QAccessibleBridge *create(const QString &) override
    {
        TheBridge = new RecordingBridge;
        return TheBridge;
    }
};

namespace recorder {

void Clear()
{
    Recorded().clear();
}

QList<RecordedEvent> Events()
{
    return Recorded();
}

QList<RecordedEvent> EventsFor(const QObject *object)
{
    QList<RecordedEvent> events;
    for (const RecordedEvent &event : Recorded()) {
        if (event.object == object) {
            events.append(event);
        }
    }
    return events;
}

int Count(const QObject *object, QAccessible::Event type)
{
    int count = 0;
    for (const RecordedEvent &event : EventsFor(object)) {
        count += event.type == type ? 1 : 0;
    }
    return count;
}

int ReadOnlyChanges(const QObject *object)
{
    int count = 0;
    for (const RecordedEvent &event : EventsFor(object)) {
        count += (event.type == QAccessible::StateChanged && event.changed.readOnly) ? 1 : 0;
    }
    return count;
}

} // namespace recorder
} // namespace corvane::ui::testing

// Built into every test that links the window checks; Qt finds it among its static plugins.
Q_IMPORT_PLUGIN(RecordingBridgePlugin)

#include "accessibility_recorder.moc"
