#pragma once

#include "ui/quiz_layout.h"

#include <QImage>
#include <QList>
#include <QString>

// The one way the pages of a quiz window are turned into pictures: for the README's
// screenshots and for the golden page images the tests compare the window with. The look is
// fixed (Fusion, its standard palette, device pixel ratio 1, the built-in faces only, fixed
// font rendering), so that the pictures are the same on any machine and in any build.
namespace corvane::tools {

enum class PageState {
    Start,    // as the window opens
    AllRight, // every item answered right and judged
};

// Sets the process environment the pictures are made in. Called before the QApplication is
// created; the font setup cannot change once the first text is measured.
void PreparePageRendering();

// Sets the fixed look on the application. Called once the QApplication exists.
void UsePageLook();

// Every page of a fresh window of the quiz in the state, in tab order. The window's timers
// are stopped, so the time reads its initial text, and no field has the focus.
QList<QImage> RenderPages(const ui::QuizContent &content, PageState state);

// "corvane1-page2-start" and the like: the file name of a page picture without ".png".
QString PageShotName(const QString &program, int pageIndex, PageState state);

// What regenerates the golden page images and the README's screenshots.
inline constexpr const char *RegenerateCommand = "./quiz golden";

} // namespace corvane::tools
