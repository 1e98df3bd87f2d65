#pragma once

class QFont;

namespace corvane::ui {

// The family of the Tahoma faces built into the programs. The built-in copies carry their own
// family name, so that they and only they lay out the window, whatever the system has.
inline constexpr char TahomaFamily[] = "Corvane Tahoma";

// The quiz window's own font, which every control without a size of its own inherits: the
// built-in Tahoma at 11 px.
QFont WindowFont();

// Gives a font of the window or of a picture in it the hinting its texts were laid out with.
void UseLayoutHinting(QFont &font);

// Registers the fonts built into the program (the regular and bold Tahoma faces and whatever
// face the quiz's picture brings) with the application; called once, before any window.
void LoadBuiltInFonts();

} // namespace corvane::ui
