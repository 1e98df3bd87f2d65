#pragma once

#include "ui/content/quiz_content.h"

namespace corvane::definition {

// The definition quiz: four pages, 15 fields in 6 items, seven minutes.
extern const ui::QuizContent Content;

} // namespace corvane::definition
