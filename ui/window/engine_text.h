#pragma once

#include "engine/text_rules.h"

#include <QString>
#include <QStringView>

// The engine holds text as the same UTF-16 code units QString stores, so crossing between the
// two is a view over the same memory: nothing is converted, copied or normalised.
namespace corvane::ui {

inline QStringView QtView(TextView text)
{
    return QStringView(text.data(), static_cast<qsizetype>(text.size()));
}

// Valid while the QString is alive and unchanged.
inline TextView EngineView(const QString &text)
{
    return TextView(reinterpret_cast<const char16_t *>(text.constData()),
                    static_cast<std::size_t>(text.size()));
}

} // namespace corvane::ui
