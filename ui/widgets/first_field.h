#pragma once

class QWidget;

namespace corvane::ui {

// The field that Tab reaches first on a page, or null when the page has none.
QWidget *FirstFieldOf(QWidget *page);

} // namespace corvane::ui
