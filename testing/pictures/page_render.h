#pragma once

#include "ui/content/quiz_content.h"

#include <QImage>
#include <QList>
#include <QString>

// The one way the pages of a quiz window are turned into pictures: for the README's
// screenshots and for the golden page images the tests compare the window with, in the fixed
// look of testing/pictures/page_look.h (PreparePageRendering and UsePageLook come first).
namespace corvane::tools {

enum class PageState {
    Start,    // as the window opens
    AllRight, // every item answered right and judged
};

// Every page of a fresh window of the quiz in the state, in tab order. The window's timers
// are stopped, so the time reads its initial text, and no field has the focus.
QList<QImage> RenderPages(const ui::QuizContent &content, PageState state);

// "corvane1-page2-start" and the like: the file name of a page picture without ".png".
QString PageShotName(const QString &program, int pageIndex, PageState state);

// What regenerates the golden page images and the README's screenshots.
inline constexpr const char *RegenerateCommand = "./quiz golden";

} // namespace corvane::tools
