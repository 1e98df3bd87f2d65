#include "engine/quiz_rules.h"

namespace corvane {

std::optional<TextView> GradeFor(GradeScale scale, int count)
{
    for (const GradeBand &band : scale.bands) {
        if (count >= band.lowest && count <= band.highest) {
            return band.text;
        }
    }
    return std::nullopt;
}

} // namespace corvane
