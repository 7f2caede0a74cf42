#include "calendar_ui/event_texts.h"

#include <cmath>

#include "astronomy/clock_text.h"
#include "core/text_forms.h"

namespace ui {

QString EventClockText(const astro::LocationState& loc, double localJd) {
    // A Julian Day begins at noon: local midnight is at .5. Taking the whole
    // days off is exact, so the hours keep the instant's own precision.
    const double days = localJd - 0.5;
    const double hours = (days - std::floor(days)) * 24;
    return core::QtTimeText(loc, astro::TimeMode::kTimeOfDay, hours);
}

}  // namespace ui
