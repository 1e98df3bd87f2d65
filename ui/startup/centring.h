#pragma once

class QWidget;

namespace corvane::ui {

// Shows a top-level window centred on its screen, as the quiz window opens.
void ShowCentred(QWidget &window);

} // namespace corvane::ui
