#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace corvane::ui {

// A page as a sighted student reads it, line by line: its labels, each by its spoken name where
// it has one, its fields as «пропуск» (a field locked as answered by the answer it shows), and
// the picture by its name. A label with fields laid over its runs of spaces (a line of the
// listing) has them in their places: «ReadLn ( пропуск );».

// The parts of a label a field stands in, each with where it stands on the screen: "ReadLn ("
// and ");" around the field of «ReadLn (     );». None for a label with a name of its own,
// which says the fields over it itself, or with no field over it.
struct LabelPiece {
    QString text;
    QRect rect; // global coordinates
};
QList<LabelPiece> PiecesAroundFields(const QLabel *label);

// The page's lines as said, each ending where a sentence would (a full stop after a word).
QString PageLinesSaid(const QWidget *page);

} // namespace corvane::ui
