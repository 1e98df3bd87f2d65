#pragma once

// The fixed look pictures of the window are made in: the flowchart's bitmap the build draws
// for the programs, the golden page images the tests compare the window with, and the
// README's screenshots. Fusion with its standard palette, one device pixel per pixel, the
// built-in faces only and fixed font rendering, so that a picture comes out the same on any
// machine and in any build.
namespace corvane::render {

// Sets the process environment the pictures are made in. Called before the QApplication is
// created; the font setup cannot change once the first text is measured.
void PreparePageRendering();

// Sets the fixed look on the application and registers the built-in faces. Called once the
// QApplication exists.
void UsePageLook();

} // namespace corvane::render
