#include "testing/quiz_checks/quiz_scale_checks.h"

#include "testing/pictures/pixels.h"
#include "testing/quiz_checks/quiz_window_checks.h"

#include "ui/widgets/answer_field.h"
#include "ui/window/unit1.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace corvane::ui::testing {
namespace {

constexpr qreal WordGapShare = 0.8; // of a space's width: blank columns that part two words
constexpr int CanvasRoomPx = 24;    // logical px around a label's text when drawn unclipped

// A range of device pixels [from, to).
struct Span {
    int from = 0;
    int to = 0;
    bool contains(const Span &other) const { return other.from >= from && other.to <= to; }
    bool meets(const Span &other) const { return other.from < to && other.to > from; }
};

// The device pixels that a logical range paints: Qt rounds its edges to the nearest pixel.
Span DeviceSpan(qreal from, qreal length, qreal scale)
{
    return {qRound(from * scale), qRound((from + length) * scale)};
}

// Runs of true entries, joined across gaps shorter than `gap`.
std::vector<Span> Runs(const std::vector<bool> &marks, int gap)
{
    std::vector<Span> runs;
    for (int i = 0; i < int(marks.size()); ++i) {
        if (!marks[i]) {
            continue;
        }
        if (!runs.empty() && i - runs.back().to < gap) {
            runs.back().to = i + 1;
        } else {
            runs.push_back({i, i + 1});
        }
    }
    return runs;
}

QString Show(const Span &span, qreal scale)
{
    return QStringLiteral("%1..%2 (device px at scale %3)").arg(span.from).arg(span.to).arg(scale);
}

} // namespace

qreal DisplayScale()
{
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

QuizScaleChecks::QuizScaleChecks(const QuizContent &content)
    : m_content(content)
{}

QuizScaleChecks::~QuizScaleChecks() = default;

void QuizScaleChecks::init()
{
    m_window = std::make_unique<TForm1>(m_content);
    m_window->finishBuilding();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void QuizScaleChecks::cleanup()
{
    m_window.reset();
}

QuizCoverScaleChecks::QuizCoverScaleChecks(const QuizContent &content)
    : m_content(content)
{}

QuizCoverScaleChecks::~QuizCoverScaleChecks() = default;

void QuizCoverScaleChecks::init()
{
    m_window = std::make_unique<TForm1>(m_content);
    m_window->finishBuilding();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void QuizCoverScaleChecks::cleanup()
{
    m_window.reset();
}

std::vector<std::unique_ptr<QObject>> ScaleChecksFor(const QuizContent &content)
{
    std::vector<std::unique_ptr<QObject>> checks;
    checks.push_back(std::make_unique<QuizScaleChecks>(content));
    const auto coversAWord = [](const Control &control) { return control.coversLabel != nullptr; };
    for (const Page &page : content.pages) {
        if (std::any_of(page.controls.begin(), page.controls.end(), coversAWord)) {
            checks.push_back(std::make_unique<QuizCoverScaleChecks>(content));
            break;
        }
    }
    return checks;
}

void QuizScaleChecks::windowFollowsTheScale()
{
    // Positions and sizes stay in design pixels; the device draws them `scale` times larger.
    const qreal scale = DisplayScale();
    TForm1 &w = *m_window;
    QCOMPARE(w.devicePixelRatio(), scale);
    QCOMPARE(w.size(), QSize(894, 676));
    const QImage shot = w.grab().toImage();
    QCOMPARE(shot.size(), QSize(qRound(894 * scale), qRound(676 * scale)));
    QCOMPARE(Child(w, QStringLiteral("Panel1"))->geometry(), QRect(0, 608, 894, 68));
    QCOMPARE(Child(w, QStringLiteral("PageControl1"))->geometry(), QRect(0, 0, 894, 608));
}

void QuizScaleChecks::labelsShowTheirWholeText_data()
{
    QTest::addColumn<QString>("label");
    for (const char *bar : {"Label1", "Label2", "Label3", "Label4"}) {
        QTest::newRow(bar) << QString::fromLatin1(bar);
    }
    for (const Page &page : m_content.pages) {
        for (const Control &control : page.controls) {
            if (control.kind == ControlKind::Label) {
                QTest::addRow("%s %s", page.name, control.name)
                    << QString::fromLatin1(control.name);
            }
        }
    }
}

void QuizScaleChecks::labelsShowTheirWholeText()
{
    // The label's text drawn as QLabel draws it, at the device's resolution, but without the
    // clip to the label's rectangle: every pixel of ink must still fall inside the label.
    QFETCH(QString, label);
    const qreal scale = DisplayScale();
    const auto *widget = Child<QLabel>(*m_window, label);
    QVERIFY(widget != nullptr);
    const QPoint room(CanvasRoomPx, CanvasRoomPx);
    const QRect bounds = widget->rect().translated(room);         // what the label may paint
    const QRect placed = widget->contentsRect().translated(room); // where it puts its text
    const QSize canvas = widget->size() + 2 * QSize(CanvasRoomPx, CanvasRoomPx);

    QImage image((QSizeF(canvas) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(widget->font());
        painter.setPen(Qt::black);
        const int flags = int(widget->alignment()) | (widget->wordWrap() ? Qt::TextWordWrap : 0)
                          | Qt::TextDontClip;
        painter.drawText(placed, flags, widget->text());
    }

    const Span columns = DeviceSpan(bounds.left(), bounds.width(), scale);
    const Span rows = DeviceSpan(bounds.top(), bounds.height(), scale);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsInk(image.pixel(x, y))) {
                continue;
            }
            ++ink;
            const bool inside
                = x >= columns.from && x < columns.to && y >= rows.from && y < rows.to;
            QVERIFY2(inside, qPrintable(QStringLiteral("ink at device %1,%2 outside %3 x %4")
                                            .arg(x - columns.from)
                                            .arg(y - rows.from)
                                            .arg(Show(columns, scale), Show(rows, scale))));
        }
    }
    QVERIFY2(ink > 0, "the label's text left no ink at all");
}

void QuizCoverScaleChecks::coveringFieldsHideTheirWords_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    for (const Page &page : m_content.pages) {
        for (const Control &control : page.controls) {
            if (control.coversLabel != nullptr) {
                QTest::newRow(control.name) << QString::fromLatin1(control.name)
                                            << QString::fromLatin1(control.coversLabel);
            }
        }
    }
}

void QuizCoverScaleChecks::coveringFieldsHideTheirWords()
{
    // Found in the pixels, not in the text layout that placed the field: the label is drawn
    // alone, its ink under the field's rows split into words at the blanks between them. Every
    // word the field touches must lie wholly inside it, in both directions.
    QFETCH(QString, field);
    QFETCH(QString, label);
    const qreal scale = DisplayScale();
    auto *cover = Child<AnswerField>(*m_window, field);
    auto *text = Child<QLabel>(*m_window, label);
    QVERIFY(cover != nullptr && text != nullptr);
    QCOMPARE(cover->parentWidget(), text->parentWidget());
    // Labels have no children, so this is the label's text with no field over it.
    const QImage alone = text->grab().toImage();
    QCOMPARE(alone.devicePixelRatio(), scale);

    const QRect place = cover->geometry().translated(-text->pos());
    const Span coverColumns = DeviceSpan(place.left(), place.width(), scale);
    const Span coverRows = DeviceSpan(place.top(), place.height(), scale);
    const auto inkAt = [&alone](int x, int y) {
        return x >= 0 && y >= 0 && x < alone.width() && y < alone.height()
               && IsInk(alone.pixel(x, y));
    };

    std::vector<bool> inkedColumns(alone.width(), false);
    for (int x = 0; x < alone.width(); ++x) {
        for (int y = coverRows.from; y < coverRows.to && !inkedColumns[x]; ++y) {
            inkedColumns[x] = inkAt(x, y);
        }
    }
    QStringList hidden;
    const qreal space = QFontMetricsF(text->font()).horizontalAdvance(QLatin1Char(' '));
    for (const Span &word : Runs(inkedColumns, int(std::ceil(WordGapShare * space * scale)))) {
        if (!coverColumns.meets(word)) {
            continue;
        }
        hidden << Show(word, scale);
        QVERIFY2(coverColumns.contains(word),
                 qPrintable(QStringLiteral("word at columns %1 juts out of the field's %2")
                                .arg(Show(word, scale), Show(coverColumns, scale))));
        std::vector<bool> inkedRows(alone.height(), false);
        for (int y = 0; y < alone.height(); ++y) {
            for (int x = word.from; x < word.to && !inkedRows[y]; ++x) {
                inkedRows[y] = inkAt(x, y);
            }
        }
        for (const Span &glyphs : Runs(inkedRows, 1)) {
            QVERIFY2(!coverRows.meets(glyphs) || coverRows.contains(glyphs),
                     qPrintable(QStringLiteral("word at rows %1 juts out of the field's %2")
                                    .arg(Show(glyphs, scale), Show(coverRows, scale))));
        }
    }
    QVERIFY2(hidden.size() == 1,
             qPrintable(QStringLiteral("words under the field's columns %1: %2")
                            .arg(Show(coverColumns, scale), hidden.join(QStringLiteral(", ")))));

    // And the field hides what is under it: in the window it shows no ink of its own yet.
    QVERIFY(cover->text().isEmpty());
    Child<QTabWidget>(*m_window, QStringLiteral("PageControl1"))
        ->setCurrentWidget(cover->parentWidget());
    const QImage shot = m_window->grab().toImage();
    const QRect inner
        = QRect(cover->mapTo(m_window.get(), QPoint(0, 0)), cover->size()).adjusted(1, 1, -1, -1);
    const Span innerColumns = DeviceSpan(inner.left(), inner.width(), scale);
    const Span innerRows = DeviceSpan(inner.top(), inner.height(), scale);
    for (int y = innerRows.from + 1; y < innerRows.to - 1; ++y) {
        for (int x = innerColumns.from + 1; x < innerColumns.to - 1; ++x) {
            QVERIFY2(!IsInk(shot.pixel(x, y)),
                     qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
        }
    }
}

} // namespace corvane::ui::testing
