#include "ui/reader/spoken_words.h"

namespace corvane::ui::spoken {

QString BarValue(const QString &shown)
{
    if (shown.endsWith(QLatin1Char('-'))) {
        return shown.chopped(1) + QString::fromUtf8(GradeMinus);
    }
    if (shown.endsWith(QLatin1Char('+'))) {
        return shown.chopped(1) + QString::fromUtf8(GradePlus);
    }
    if (shown.endsWith(QLatin1Char(':'))) {
        return shown.chopped(1);
    }
    return shown;
}

} // namespace corvane::ui::spoken
