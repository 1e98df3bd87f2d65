// Relations of page 1's layout that hold for any right one: each answer field level with the
// flowchart block whose line it asks for, as the picture is drawn, the result box in its frame,
// and every confirmation beside (or below) its fields without covering one.
#include "testing/quiz_checks/layout_relations.h"
#include "testing/quiz_checks/quiz_test_main.h"
#include "ui/window/unit1.h"
#include "variants/flowchart/flowchart_content.h"

#include <QTest>

#include <algorithm>
#include <vector>

using corvane::ui::TForm1;
using namespace corvane::ui::testing;

namespace {

// Lighter than this counts as paper: the antialiased pixels of a slanted outline still close it.
constexpr int PaperGrey = 224;
// A block's inside is at least this wide and between these heights; the loop's lines enclose
// taller regions, the glyphs' counters smaller ones.
constexpr int MinBlockWidth = 40;
constexpr int MinBlockHeight = 16;
constexpr int MaxBlockHeight = 60;
constexpr double SameRowPx = 3.0;
constexpr double LevelPx = 2.0;

// The paper regions of the picture that no path from its border reaches: the blocks' insides.
std::vector<QRect> EnclosedRegions(const QImage &picture)
{
    const int w = picture.width();
    const int h = picture.height();
    std::vector<int> mark(std::size_t(w) * std::size_t(h), 0); // 0 unvisited, -1 wall or outside
    const auto at = [w](int x, int y) { return std::size_t(y) * std::size_t(w) + std::size_t(x); };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (qGray(picture.pixel(x, y)) < PaperGrey) {
                mark[at(x, y)] = -1;
            }
        }
    }
    // Fills the 4-connected paper region from (x, y) with `value`, returning its bounds.
    const auto fill = [&](int x0, int y0, int value) {
        QRect bounds;
        std::vector<QPoint> todo{{x0, y0}};
        mark[at(x0, y0)] = value;
        while (!todo.empty()) {
            const QPoint p = todo.back();
            todo.pop_back();
            bounds |= QRect(p, QSize(1, 1));
            for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint n = p + step;
                if (n.x() >= 0 && n.y() >= 0 && n.x() < w && n.y() < h
                    && mark[at(n.x(), n.y())] == 0) {
                    mark[at(n.x(), n.y())] = value;
                    todo.push_back(n);
                }
            }
        }
        return bounds;
    };
    for (int x = 0; x < w; ++x) {
        for (const int y : {0, h - 1}) {
            if (mark[at(x, y)] == 0) {
                fill(x, y, -1);
            }
        }
    }
    for (int y = 0; y < h; ++y) {
        for (const int x : {0, w - 1}) {
            if (mark[at(x, y)] == 0) {
                fill(x, y, -1);
            }
        }
    }
    std::vector<QRect> regions;
    int next = 1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (mark[at(x, y)] == 0) {
                regions.push_back(fill(x, y, next++));
            }
        }
    }
    return regions;
}

} // namespace

class FlowchartGeometry : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_window = std::make_unique<TForm1>(corvane::flowchart::Content);
        m_window->finishBuilding();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void fieldsLevelWithTheirBlocks()
    {
        // Top to bottom: the block rows of the chart (the two branch blocks share one) and the
        // fields that ask for their lines.
        const QStringList fields
            = {"Edit9", "Edit10", "Edit11", "Edit16", "Edit17", "Edit18", "Edit19", "Edit20"};
        QWidget *picture = m_window->findChild<QWidget *>(QStringLiteral("Image1"));
        QVERIFY(picture != nullptr);
        const QImage drawn = picture->grab().toImage();
        QCOMPARE(drawn.devicePixelRatio(), 1.0);

        std::vector<double> rows; // block middles in page pixels
        for (const QRect &region : EnclosedRegions(drawn)) {
            if (region.width() < MinBlockWidth || region.height() < MinBlockHeight
                || region.height() > MaxBlockHeight) {
                continue;
            }
            const double middle = picture->y() + Middle(region);
            if (std::none_of(rows.begin(), rows.end(), [middle](double row) {
                    return std::abs(row - middle) <= SameRowPx;
                })) {
                rows.push_back(middle);
            }
        }
        std::sort(rows.begin(), rows.end());
        QCOMPARE(qsizetype(rows.size()), fields.size());
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const QWidget *field = m_window->findChild<QWidget *>(fields[i]);
            QVERIFY2(field != nullptr, qPrintable(fields[i]));
            QCOMPARE(field->parentWidget(), picture->parentWidget());
            const double middle = Middle(field->geometry());
            QVERIFY2(std::abs(middle - rows[std::size_t(i)]) <= LevelPx,
                     qPrintable(QStringLiteral("%1's middle at %2, its block's at %3")
                                    .arg(fields[i])
                                    .arg(middle)
                                    .arg(rows[std::size_t(i)])));
        }
    }

    void resultBoxInsideItsFrame_data()
    {
        QTest::addColumn<QString>("control");
        for (const char *name : {"Label39", "Edit21", "Label38"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void resultBoxInsideItsFrame()
    {
        QFETCH(QString, control);
        const QString problem = InsideProblem(*m_window, control, QStringLiteral("Bevel1"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

private:
    std::unique_ptr<TForm1> m_window;
};

// Each wide field's confirmation to its right; the result's below it in the frame, and the
// properties' below all four of their fields.
namespace {

const QList<ConfirmationPlace> Places = {
    {"Label13", {"Edit9"}},
    {"Label21", {"Edit10"}},
    {"Label22", {"Edit11"}},
    {"Label23", {"Edit16"}},
    {"Label24", {"Edit17"}},
    {"Label35", {"Edit18"}},
    {"Label36", {"Edit19"}},
    {"Label37", {"Edit20"}},
    {"Label8", {"Edit1"}},
    {"Label9", {"Edit2"}},
    {"Label10", {"Edit3"}},
    {"Label11", {"Edit4"}},
    {"Label15", {"Edit8"}},
    {"Label38", {"Edit21"}, true},
    {"Label34", {"Edit12", "Edit13", "Edit14", "Edit15"}, true},
};

} // namespace

const TestProgram corvane::ui::testing::ThisTestProgram{.make = [] {
    return Tests(std::make_unique<FlowchartGeometry>(),
                 std::make_unique<ConfirmationPlaces>(corvane::flowchart::Content, Places));
}};

#include "tst_flowchart_geometry.moc"
