// Every way text can reach an answer field, against an open field and against one locked by a
// correct answer or by the time-out; and every way against the short fields' maximum length.
#include "testing/quiz_checks/quiz_window_checks.h"
#include "ui/fonts/built_in_fonts.h"
#include "ui/reader/reader_support.h"
#include "ui/widgets/answer_field.h"
#include "ui/window/unit1.h"
#include "variants/flowchart/flowchart_content.h"
#include "variants/flowchart/tests/flowchart_expectations.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using corvane::ui::AnswerField;
using corvane::ui::TForm1;
using corvane::ui::testing::TypeText;

namespace {

const corvane::ui::QuizContent &Quiz = corvane::flowchart::Content;

// Edit9 takes any length and its answer has spaces, letters and signs; the text below is right.
const char *const OpenField = "Edit9";
const QString Judged = QStringLiteral("var x, i : integer;");
const QString Clip = QStringLiteral("Z");

enum class State { Editable, LockedByCorrectAnswer, LockedByTimeOut };

// The ways into a short field that its maximum length must hold against.
enum class ShortPath { Typing, Paste, Drop, InputMethod, AccessibleInsert };

} // namespace

Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(ShortPath)

namespace {

// The quiz as its description gives it: the tick of the time-out, the fields and their limits.
const corvane::ui::testing::WindowExpectations &Design()
{
    static const corvane::ui::testing::WindowExpectations design
        = corvane::flowchart::testing::WindowExpected();
    return design;
}

constexpr struct {
    const char *name;
    State state;
} States[] = {
    {"editable", State::Editable},
    {"locked by a correct answer", State::LockedByCorrectAnswer},
    {"locked by the time-out", State::LockedByTimeOut},
};

// The ways into a short field, each with its row name.
constexpr struct {
    const char *name;
    ShortPath path;
} ShortPaths[] = {
    {"typing", ShortPath::Typing},
    {"paste", ShortPath::Paste},
    {"drop", ShortPath::Drop},
    {"input method", ShortPath::InputMethod},
    {"accessible insert", ShortPath::AccessibleInsert},
};

AnswerField *FieldNamed(const TForm1 &window, const QString &name)
{
    return window.findChild<AnswerField *>(name);
}

void Keys(QWidget *widget, const QKeySequence &keys)
{
    QTest::keySequence(widget, keys);
}

// What the desktop sends while text is dragged over the field and let go at its right end.
void DropText(AnswerField *field, const QString &text)
{
    QMimeData data;
    data.setText(text);
    const QPoint at(field->width() - 2, field->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
}

void MiddleClick(AnswerField *field)
{
    QTest::mouseClick(field, Qt::MiddleButton, Qt::NoModifier,
                      QPoint(field->width() - 2, field->height() / 2));
}

void Commit(AnswerField *field, const QString &text, int replaceFrom = 0, int replaceLength = 0)
{
    QInputMethodEvent event;
    event.setCommitString(text, replaceFrom, replaceLength);
    QApplication::sendEvent(field, &event);
}

void Compose(AnswerField *field, const QString &preedit)
{
    QInputMethodEvent event(preedit, {});
    QApplication::sendEvent(field, &event);
}

QAccessibleEditableTextInterface *EditableText(AnswerField *field)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(field);
    return accessible != nullptr ? accessible->editableTextInterface() : nullptr;
}

// Puts the text into the field by one of the ways a short field's limit must hold against;
// paste takes it from the clipboard, which the caller fills.
void Enter(AnswerField *field, ShortPath path, const QString &text)
{
    switch (path) {
    case ShortPath::Typing:
        TypeText(field, text);
        break;
    case ShortPath::Paste:
        Keys(field, QKeySequence::Paste);
        break;
    case ShortPath::Drop:
        DropText(field, text);
        break;
    case ShortPath::InputMethod:
        Commit(field, text);
        break;
    case ShortPath::AccessibleInsert:
        EditableText(field)->insertText(0, text);
        break;
    }
}

// Chooses an entry of the field's own context menu by its words ("Paste" for "&Paste\tCtrl+V").
// A locked field's menu leaves the editing entries out, which refuses them as well.
void ChooseFromMenu(AnswerField *field, const QString &entry)
{
    const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == entry) {
            action->trigger();
            return;
        }
    }
}

void AtEnd(AnswerField *field)
{
    field->deselect();
    field->end(false);
}

void AtStart(AnswerField *field)
{
    field->deselect();
    field->home(false);
}

// One way of changing a field: act (cursor placing and the like), then keys, run after the
// lock; beforeLock runs before the field is judged. An open field must end with edited (null:
// any text but the judged one). A locked field refuses every path outright, its text never
// changing even for a moment, except the editing calls of program code: QLineEdit carries
// those out on a read-only box, and the field undoes them.
struct InputPath {
    const char *name;
    void (*act)(AnswerField *field) = nullptr;
    QKeyCombination keys = Qt::Key_unknown;
    // Rows for shortcuts that only some platforms bind to the action.
    QKeySequence::StandardKey boundTo = QKeySequence::UnknownKey;
    const char *edited = nullptr;
    void (*beforeLock)(AnswerField *field) = nullptr;
    bool needsSelectionClipboard = false;
    bool undoneByTheField = false;
};

// The field holds Judged with one undo and one redo step waiting (see prepareOpenField), and
// the clipboard holds Clip.
const InputPath InputPaths[] = {
    {.name = "typing",
     .act =
         [](AnswerField *f) {
             AtEnd(f);
             TypeText(f, QStringLiteral("q"));
         },
     .edited = "var x, i : integer;q"},
    {.name = "Backspace", .act = AtEnd, .keys = Qt::Key_Backspace, .edited = "var x, i : integer"},
    {.name = "Delete", .act = AtStart, .keys = Qt::Key_Delete, .edited = "ar x, i : integer;"},
    {.name = "Ctrl+V",
     .act = AtEnd,
     .keys = Qt::CTRL | Qt::Key_V,
     .boundTo = QKeySequence::Paste,
     .edited = "var x, i : integer;Z"},
    {.name = "Shift+Insert",
     .act = AtEnd,
     .keys = Qt::SHIFT | Qt::Key_Insert,
     .boundTo = QKeySequence::Paste,
     .edited = "var x, i : integer;Z"},
    {.name = "Ctrl+X",
     .act = [](AnswerField *f) { f->selectAll(); },
     .keys = Qt::CTRL | Qt::Key_X,
     .boundTo = QKeySequence::Cut,
     .edited = ""},
    {.name = "Ctrl+Z", .keys = Qt::CTRL | Qt::Key_Z, .boundTo = QKeySequence::Undo, .edited = ""},
    {.name = "Ctrl+Shift+Z",
     .keys = Qt::CTRL | Qt::SHIFT | Qt::Key_Z,
     .boundTo = QKeySequence::Redo,
     .edited = "var x, i : integer"},
    {.name = "Ctrl+Y",
     .keys = Qt::CTRL | Qt::Key_Y,
     .boundTo = QKeySequence::Redo,
     .edited = "var x, i : integer"},
    {.name = "drop of text",
     .act =
         [](AnswerField *f) {
             AtEnd(f);
             DropText(f, Clip);
         },
     .edited = "var x, i : integer;Z"},
    {.name = "middle-click paste",
     .act =
         [](AnswerField *f) {
             AtEnd(f);
             MiddleClick(f);
         },
     .needsSelectionClipboard = true},
    {.name = "menu Paste",
     .act =
         [](AnswerField *f) {
             AtEnd(f);
             ChooseFromMenu(f, QStringLiteral("Paste"));
         },
     .edited = "var x, i : integer;Z"},
    {.name = "menu Cut",
     .act =
         [](AnswerField *f) {
             f->selectAll();
             ChooseFromMenu(f, QStringLiteral("Cut"));
         },
     .edited = ""},
    {.name = "menu Delete",
     .act =
         [](AnswerField *f) {
             f->selectAll();
             ChooseFromMenu(f, QStringLiteral("Delete"));
         },
     .edited = ""},
    {.name = "menu Undo",
     .act = [](AnswerField *f) { ChooseFromMenu(f, QStringLiteral("Undo")); },
     .edited = ""},
    {.name = "menu Redo",
     .act = [](AnswerField *f) { ChooseFromMenu(f, QStringLiteral("Redo")); },
     .edited = "var x, i : integer"},
    {.name = "input-method commit",
     .act =
         [](AnswerField *f) {
             AtEnd(f);
             Commit(f, Clip);
         },
     .edited = "var x, i : integer;Z"},
    {.name = "input-method replacement",
     .act =
         [](AnswerField *f) {
             AtEnd(f);
             Commit(f, Clip, -1, 1);
         },
     .edited = "var x, i : integerZ"},
    {.name = "input-method composition across the lock",
     .act = [](AnswerField *f) { Commit(f, Clip); },
     .edited = "var x, i : integer;Z",
     .beforeLock =
         [](AnswerField *f) {
             AtEnd(f);
             Compose(f, Clip);
         }},
    {.name = "accessible insertText",
     .act = [](AnswerField *f) { EditableText(f)->insertText(0, Clip); },
     .edited = "Zvar x, i : integer;"},
    {.name = "accessible deleteText",
     .act = [](AnswerField *f) { EditableText(f)->deleteText(0, 4); },
     .edited = "x, i : integer;"},
    {.name = "accessible replaceText",
     .act = [](AnswerField *f) { EditableText(f)->replaceText(0, 3, Clip); },
     .edited = "Z x, i : integer;"},
    {.name = "accessible setText",
     .act =
         [](AnswerField *f) {
             QAccessible::queryAccessibleInterface(f)->setText(QAccessible::Value, Clip);
         },
     .edited = "Z"},
    {.name = "program setText",
     .act = [](AnswerField *f) { f->setText(Clip); },
     .edited = "Z",
     .undoneByTheField = true},
    {.name = "program insert",
     .act =
         [](AnswerField *f) {
             AtEnd(f);
             f->insert(Clip);
         },
     .edited = "var x, i : integer;Z",
     .undoneByTheField = true},
    {.name = "program clear",
     .act = [](AnswerField *f) { f->clear(); },
     .edited = "",
     .undoneByTheField = true},
    {.name = "program paste",
     .act =
         [](AnswerField *f) {
             AtEnd(f);
             f->paste();
         },
     .edited = "var x, i : integer;Z",
     .undoneByTheField = true},
    {.name = "program cut",
     .act =
         [](AnswerField *f) {
             f->selectAll();
             f->cut();
         },
     .edited = "",
     .undoneByTheField = true},
    {.name = "program del",
     .act =
         [](AnswerField *f) {
             AtStart(f);
             f->del();
         },
     .edited = "ar x, i : integer;",
     .undoneByTheField = true},
    {.name = "program backspace",
     .act =
         [](AnswerField *f) {
             AtEnd(f);
             f->backspace();
         },
     .edited = "var x, i : integer",
     .undoneByTheField = true},
    {.name = "program undo",
     .act = [](AnswerField *f) { f->undo(); },
     .edited = "",
     .undoneByTheField = true},
    {.name = "program redo",
     .act = [](AnswerField *f) { f->redo(); },
     .edited = "var x, i : integer",
     .undoneByTheField = true},
    {.name = "program unlocks and types",
     .act =
         [](AnswerField *f) {
             f->setReadOnly(false);
             AtEnd(f);
             TypeText(f, QStringLiteral("q"));
         },
     .edited = "var x, i : integer;q"},
    {.name = "program shortens the limit",
     .act = [](AnswerField *f) { f->setMaxLength(3); },
     .edited = "var",
     .undoneByTheField = true},
};

void AddStateRows()
{
    QTest::addColumn<State>("state");
    for (const auto &state : States) {
        QTest::newRow(state.name) << state.state;
    }
}
} // namespace

class FieldLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        corvane::ui::LoadBuiltInFonts();
        // A locked field refuses edits from assistive technology too.
        corvane::ui::InstallAccessibility();
    }
    void init();
    void cleanup() { m_window.reset(); }

    void inputPaths_data();
    void inputPaths();
    void lockedFieldTellsInputMethodsItIsReadOnly_data() { AddStateRows(); }
    void lockedFieldTellsInputMethodsItIsReadOnly();
    void lockHidesAnOpenComposition();
    void shortFieldsKeepTheirLimit_data();
    void shortFieldsKeepTheirLimit();
    void halfSurrogatePairNeverMatchesNorBreaksTheField_data();
    void halfSurrogatePairNeverMatchesNorBreaksTheField();

private:
    AnswerField *field(const QString &name) const { return FieldNamed(*m_window, name); }
    AnswerField *prepareOpenField();
    void lock(State state);

    std::unique_ptr<TForm1> m_window;
};

void FieldLock::init()
{
    m_window = std::make_unique<TForm1>(Quiz);
    m_window->finishBuilding();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QApplication::clipboard()->setText(Clip);
    if (QApplication::clipboard()->supportsSelection()) {
        QApplication::clipboard()->setText(Clip, QClipboard::Selection);
    }
}

// Types the right answer, then takes the last character back and restores it: the field holds
// the answer with an undo step (all the typing) and a redo step (the Backspace) waiting, so
// the undo and redo paths have something to do.
AnswerField *FieldLock::prepareOpenField()
{
    AnswerField *open = field(QString::fromLatin1(OpenField));
    open->setFocus();
    TypeText(open, Judged);
    Keys(open, Qt::Key_Backspace);
    Keys(open, Qt::CTRL | Qt::Key_Z);
    return open;
}

void FieldLock::lock(State state)
{
    switch (state) {
    case State::Editable:
        break;
    case State::LockedByCorrectAnswer:
        m_window->Timer2Timer();
        QCOMPARE(m_window->correctCount(), 1);
        break;
    case State::LockedByTimeOut:
        for (int tick = 0; tick < Design().ticksToTimeOut; ++tick) {
            m_window->Timer1Timer();
        }
        break;
    }
}

namespace {

// Whether this platform offers the way in at all: a selection clipboard to paste from, the
// shortcut bound to its action. A way it does not offer is no way a student has here.
bool OfferedHere(const InputPath &input)
{
    if (input.needsSelectionClipboard && !QApplication::clipboard()->supportsSelection()) {
        return false;
    }
    return input.boundTo == QKeySequence::UnknownKey
           || QKeySequence::keyBindings(input.boundTo).contains(QKeySequence(input.keys));
}

} // namespace

void FieldLock::inputPaths_data()
{
    QTest::addColumn<int>("path");
    QTest::addColumn<State>("state");
    for (int path = 0; path < int(std::size(InputPaths)); ++path) {
        if (!OfferedHere(InputPaths[path])) {
            continue;
        }
        for (const auto &state : States) {
            QTest::addRow("%s, %s", InputPaths[path].name, state.name) << path << state.state;
        }
    }
}

void FieldLock::inputPaths()
{
    QFETCH(int, path);
    QFETCH(State, state);
    const InputPath &input = InputPaths[path];
    AnswerField *f = prepareOpenField();
    QCOMPARE(f->text(), Judged);
    QVERIFY(f->isUndoAvailable() && f->isRedoAvailable());
    if (input.beforeLock != nullptr) {
        input.beforeLock(f);
    }
    lock(state);
    QCOMPARE(f->isLocked(), state != State::Editable);

    const QSignalSpy changes(f, &QLineEdit::textChanged);
    if (input.act != nullptr) {
        input.act(f);
    }
    if (input.keys.key() != Qt::Key_unknown) {
        Keys(f, input.keys);
    }

    if (state == State::Editable) {
        if (input.edited != nullptr) {
            QCOMPARE(f->text(), QString::fromLatin1(input.edited));
        } else {
            QVERIFY(f->text() != Judged);
        }
        return;
    }
    QCOMPARE(f->text(), Judged);
    QCOMPARE(f->displayText(), Judged);
    if (!input.undoneByTheField) {
        QCOMPARE(changes.count(), 0);
    }
    QVERIFY(f->isReadOnly());
    QCOMPARE(QAccessible::queryAccessibleInterface(f)->text(QAccessible::Value), Judged);
    // The item stays as the lock left it: counted once, or never.
    m_window->Timer2Timer();
    QCOMPARE(m_window->correctCount(), state == State::LockedByCorrectAnswer ? 1 : 0);
    QVERIFY(f->isLocked());
}

void FieldLock::lockedFieldTellsInputMethodsItIsReadOnly()
{
    QFETCH(State, state);
    AnswerField *f = prepareOpenField();
    lock(state);
    const bool locked = state != State::Editable;

    QCOMPARE(f->inputMethodQuery(Qt::ImEnabled).toBool(), !locked);
    QCOMPARE(f->testAttribute(Qt::WA_InputMethodEnabled), !locked);
    // Input methods ask through an event, which QLineEdit answers on its own.
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImReadOnly);
    QApplication::sendEvent(f, &query);
    QCOMPARE(query.value(Qt::ImEnabled).toBool(), !locked);
    QCOMPARE(query.value(Qt::ImReadOnly).toBool(), locked);

    const QAccessible::State accessible = QAccessible::queryAccessibleInterface(f)->state();
    QCOMPARE(bool(accessible.readOnly), locked);
    QCOMPARE(bool(accessible.editable), !locked);
}

// A composition open when the field is judged is no part of the answer: once locked, the field
// looks exactly like one locked with the same text and no composition.
void FieldLock::lockHidesAnOpenComposition()
{
    const auto lockedLook = [this](bool composing) {
        m_window = std::make_unique<TForm1>(Quiz);
        m_window->finishBuilding();
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get())) {
            return QImage();
        }
        AnswerField *f = prepareOpenField();
        if (composing) {
            Compose(f, QStringLiteral("xyz"));
        }
        m_window->Timer2Timer();
        return f->grab().toImage();
    };
    const QImage plain = lockedLook(false);
    const QImage composed = lockedLook(true);
    QVERIFY(!plain.isNull());
    QCOMPARE(composed, plain);
}

void FieldLock::shortFieldsKeepTheirLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");
    QTest::addColumn<ShortPath>("path");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("input");

    const struct {
        const char *name;
        const char *before;
        const char *input;
    } inputs[] = {
        {"letters into an empty field", "", "abcd"},
        {"letters into a full field", "zz", "abcd"},
        {"surrogate pairs into an empty field", "", "😀😀"},
    };
    // The fields of one or two characters, as the page tables give them.
    int shortFields = 0;
    for (const corvane::ui::testing::DesignedControl &control : Design().controls) {
        if (!control.name.startsWith(QLatin1String("Edit")) || control.maxLength < 1
            || control.maxLength > 2) {
            continue;
        }
        ++shortFields;
        for (const auto &path : ShortPaths) {
            for (const auto &input : inputs) {
                QTest::addRow("%s, %s, %s", qPrintable(control.name), path.name, input.name)
                    << control.name << control.maxLength << path.path
                    << QString::fromUtf8(input.before).left(control.maxLength)
                    << QString::fromUtf8(input.input);
            }
        }
    }
    QVERIFY(shortFields > 0);
}

void FieldLock::shortFieldsKeepTheirLimit()
{
    QFETCH(QString, name);
    QFETCH(int, limit);
    QFETCH(ShortPath, path);
    QFETCH(QString, before);
    QFETCH(QString, input);
    AnswerField *f = field(name);
    QVERIFY(f != nullptr);
    QCOMPARE(f->maxLength(), limit);
    TypeText(f, before);
    QCOMPARE(f->text(), before);
    QApplication::clipboard()->setText(input);

    Enter(f, path, input);

    // A paste cut at the limit keeps what fits, down to half a surrogate pair; typing stops at
    // the first character that does not fit.
    const QString expected = before.isEmpty() ? input.left(limit) : before;
    QCOMPARE(f->text(), expected);
    QVERIFY(f->text().size() <= limit);
    // None of these texts is an answer: nothing may be judged right.
    m_window->Timer2Timer();
    QVERIFY(!f->isLocked());
    QCOMPARE(m_window->correctCount(), 0);
}

void FieldLock::halfSurrogatePairNeverMatchesNorBreaksTheField_data()
{
    QTest::addColumn<ShortPath>("path");
    for (const auto &path : ShortPaths) {
        QTest::newRow(path.name) << path.path;
    }
}

// Edit1 takes two characters and expects ":=". A pair cut after the colon leaves a lone high
// surrogate: no answer, but the field must draw it, describe it, and let the student fix it.
void FieldLock::halfSurrogatePairNeverMatchesNorBreaksTheField()
{
    QFETCH(ShortPath, path);
    AnswerField *f = field(QStringLiteral("Edit1"));
    QCOMPARE(f->maxLength(), 2);
    const QString input = QString::fromUtf8(":😀=");
    QApplication::clipboard()->setText(input);
    Enter(f, path, input);
    const QString half = QStringLiteral(":") + QChar(0xD83D);
    QCOMPARE(f->text(), half);

    m_window->Timer2Timer();
    QVERIFY(!f->isLocked());
    QCOMPARE(m_window->correctCount(), 0);
    QVERIFY(m_window->findChild<QLabel *>(QStringLiteral("Label8"))->isHidden());

    QVERIFY(!f->grab().isNull());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(f);
    QCOMPARE(accessible->text(QAccessible::Value), half);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 2);
    for (int offset = -1; offset <= 3; ++offset) {
        int start = 0;
        int end = 0;
        text->characterRect(offset);
        text->textAtOffset(offset, QAccessible::CharBoundary, &start, &end);
        text->textBeforeOffset(offset, QAccessible::WordBoundary, &start, &end);
        text->textAfterOffset(offset, QAccessible::CharBoundary, &start, &end);
        QVERIFY(start <= end);
        QCOMPARE(text->text(offset, offset + 1).size() <= 1, true);
    }
    QVERIFY(!text->characterRect(1).isEmpty());

    f->setFocus();
    for (const Qt::Key key :
         {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_End}) {
        Keys(f, key);
    }
    Keys(f, Qt::Key_Backspace);
    QCOMPARE(f->text(), QStringLiteral(":"));
    TypeText(f, QStringLiteral("="));
    m_window->Timer2Timer();
    QVERIFY(f->isLocked());
    QCOMPARE(m_window->correctCount(), 1);
}

QTEST_MAIN(FieldLock)
#include "tst_field_lock.moc"
