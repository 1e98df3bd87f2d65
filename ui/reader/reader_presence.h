#pragma once

namespace corvane::ui {

// Whether a screen reader listens, so that what only a reader needs is done only then. Qt's
// bridge reports a reader that comes or goes to activation observers; the platform's own flag
// covers a reader that came before the first window was built.
bool ReaderListens();

} // namespace corvane::ui
