#include "calendar_ui/day_graph_timeline.h"

#include <algorithm>

#include "astronomy/clock_text.h"
#include "astronomy/time_scales.h"
#include "calendar_ui/event_texts.h"
#include "calendar_ui/month_grid.h"
#include "calendar_ui/platform/colors.h"
#include "calendar_ui/platform/twips.h"
#include "core/text_forms.h"

namespace ui {
namespace {

constexpr double kBiasHours = 15.0 / 1440;
constexpr double H = kTimelineHeight;
constexpr double X0 = kTimelineX0;

// Offsets back to hours, wrapped into one day.
double WrappedHours(double offset) {
    double h = offset / kTimelineSpan * 24;
    if (h >= 24) {
        h -= 24;
    } else if (h < 0) {
        h += 24;
    }
    return h;
}

// Which of a row's two stored events shape the day. A row said to cross its
// altitude with neither event inside the day keeps the pair the search
// settled on, as the nearest the figures come to the day's own.
struct RowEvents {
    bool begin, end;
};
RowEvents EventsOf(const SunRow& r) {
    if (r.status != 0) return {false, false};
    const bool neither = !r.beginInDay && !r.endInDay;
    return {r.beginInDay || neither, r.endInDay || neither};
}

// Whether the Sun is above the row's altitude at a local hour. With one
// crossing only, the Sun lies on the other side of the altitude before it.
bool AboveRow(const SunRow& r, double hours) {
    if (r.status == 1) return true;
    if (r.status == -1) return false;
    const RowEvents e = EventsOf(r);
    if (e.begin && e.end) {
        if (r.begin < r.end) return hours >= r.begin && hours < r.end;
        return hours >= r.begin || hours < r.end;
    }
    if (e.begin) return hours >= r.begin;
    return hours < r.end;
}

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

double TimelineOffset(double hours) {
    return hours / 24 * kTimelineSpan;
}

double AdjForBias(double offset) {
    return (WrappedHours(offset) + kBiasHours) / 24 * kTimelineSpan;
}

double AdjBiasBack(double offset) {
    return WrappedHours(offset) + kBiasHours;
}

DayGraphTimes DayGraphTimesFrom(const astro::EngineState& s) {
    DayGraphTimes t;
    for (size_t k = 0; k < 4; ++k) {
        SunRow& r = t.sun[k];
        r.begin = s.SunTimes[k][1];
        r.end = s.SunTimes[k][3];
        r.status = s.SunTimesStatus[k];
        r.beginInDay = s.SunTimesInDay[k][1] == 0;
        r.endInDay = s.SunTimesInDay[k][3] == 0;
    }
    t.major1 = s.Major1Hours;
    t.major2 = s.Major2Hours;
    t.minor1 = s.Minor1Hours;
    t.minor2 = s.Minor2Hours;
    t.moonrise = s.MoonEvents.Rise;
    t.moonset = s.MoonEvents.Set;
    t.riseFlag = s.MoonEvents.RiseFlag;
    t.setFlag = s.MoonEvents.SetFlag;
    t.noRiseSet = s.MoonEvents.NoRiseSet;
    return t;
}

uint32_t SkyBandColor(SkyBand band) {
    switch (band) {
        case SkyBand::Night:
            return kBgrBlack;
        case SkyBand::Astronomical:
            return kBgrAstronomical;
        case SkyBand::Nautical:
            return kBgrNautical;
        case SkyBand::Civil:
            return kBgrCivil;
        case SkyBand::Daylight:
            return kBgrDaylight;
    }
    return kBgrBlack;
}

SkyBand SkyBandAt(const DayGraphTimes& t, double hours) {
    static constexpr SkyBand kAbove[4] = {SkyBand::Daylight, SkyBand::Civil, SkyBand::Nautical,
                                          SkyBand::Astronomical};
    for (size_t k = 0; k < 4; ++k)
        if (AboveRow(t.sun[k], hours)) return kAbove[k];
    return SkyBand::Night;
}

std::vector<SkyRun> SkyRuns(const DayGraphTimes& t) {
    std::vector<double> cuts{0, 24};
    for (const SunRow& r : t.sun) {
        const RowEvents e = EventsOf(r);
        if (e.begin && r.begin > 0 && r.begin < 24) cuts.push_back(r.begin);
        if (e.end && r.end > 0 && r.end < 24) cuts.push_back(r.end);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    std::vector<SkyRun> runs;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        const SkyBand band = SkyBandAt(t, (cuts[i] + cuts[i + 1]) / 2);
        if (!runs.empty() && runs.back().band == band) {
            runs.back().toHours = cuts[i + 1];
        } else {
            runs.push_back({cuts[i], cuts[i + 1], band, -1, -1});
        }
    }
    // A run of the band above row k's altitude (daylight for row 0, civil
    // for row 1, ...) that starts where row k begins opens with the Sun
    // rising above that altitude; one that ends where row k ends closes
    // with it sinking below.
    for (SkyRun& run : runs) {
        if (run.band == SkyBand::Night) continue;
        const size_t k = static_cast<size_t>(SkyBand::Daylight) - static_cast<size_t>(run.band);
        const SunRow& r = t.sun[k];
        const RowEvents e = EventsOf(r);
        if (e.begin && r.begin == run.fromHours) run.risingRow = static_cast<int>(k);
        if (e.end && r.end == run.toHours) run.settingRow = static_cast<int>(k);
    }
    return runs;
}

int MajorLength(int rating) {
    return rating >= 0 && rating <= 4 ? 800 + 100 * rating : 0;
}

int MinorLength(int rating) {
    return rating >= 0 && rating <= 4 ? 600 + 100 * rating : 0;
}

TimelineView TimelineFor(const DayGraphTimes& t, int rating, bool drawStrip,
                         const astro::LocationState& loc) {
    TimelineView v;

    if (drawStrip) {
        // One box a run; the first reaches the picture's left edge and the
        // last its right end, past the axis's midnights.
        const std::vector<SkyRun> runs = SkyRuns(t);
        for (size_t i = 0; i < runs.size(); ++i) {
            const double from = i == 0 ? 0 : TimelineOffset(runs[i].fromHours) + X0;
            const double to =
                i + 1 == runs.size() ? kTimelineRightEnd : TimelineOffset(runs[i].toHours) + X0;
            v.strip.push_back({from, H, to, H - 200, SkyBandColor(runs[i].band)});
        }
    }

    // The bars stand 10 twips above the strip, 150 wide. Each time text is
    // the period's own time, not one read back from its place on the axis.
    struct Period {
        double hours;
        bool major;
    };
    const Period periods[4] = {
        {t.major1, true}, {t.major2, true}, {t.minor1, false}, {t.minor2, false}};
    bool first = true;
    for (const Period& p : periods) {
        if (!p.major && p.hours == -1) continue;
        const double c = AdjForBias(TimelineOffset(p.hours)) + X0;
        const double len = p.major ? MajorLength(rating) : MinorLength(rating);
        SolunarBar b;
        b.bar = {c - 75, H - 210, c + 75, H - len, p.major ? kBgrMajor : kBgrMinorBar};
        b.time = {std::min(c + 75 - 300, 6700.0), H - len - 150,
                  core::QtTimeText(loc, astro::TimeMode::kTimeOfDay, p.hours),
                  first ? kBgrMajor : kBgrBlack};
        first = false;
        v.bars.push_back(b);
    }

    // The Moon's band uses the exact times, without the bars' shift.
    const double r = TimelineOffset(t.moonrise) + X0, s = TimelineOffset(t.moonset) + X0;
    const double e = kTimelineRightEnd - X0;
    auto moonBox = [&](double from, double to) {
        v.moonBand.push_back({from, 0, to, 150, kBgrMoonUp});
    };
    const bool rises = t.riseFlag != 2, sets = t.setFlag != 2;
    if (t.noRiseSet == 1) {
        moonBox(X0, e);
    } else if (t.noRiseSet == -1) {
        // Below the horizon all day: no band.
    } else if (!rises && !sets) {
        // Neither event on the day: nothing says the Moon is up.
    } else if (!rises) {
        moonBox(X0, s);
    } else if (!sets) {
        moonBox(r, e);
    } else if (r > s) {
        moonBox(r, e);
        moonBox(X0, s);
    } else {
        moonBox(r, s);
    }

    for (int i = 0; i <= 24; ++i) {
        const double x = X0 + i * kHourTickStep;
        v.ticks.push_back({x, H - 215, x, H - 300, kBgrBlack});
        v.ticks.push_back({x, 0, x, 75, kBgrBlack});
        const double shift = i == 0 ? 45 : i == 24 ? 65 : 95;
        const int hour = i == 0 || i == 24 ? 12 : i <= 12 ? i : i - 12;
        const QString digits = QString::number(hour);
        v.hourNumbers.push_back(
            {x - shift, H - 435, i == 0 || i == 24 ? digits : " " + digits + " ", kBgrBlack});
    }

    for (const double k : {800.0, 1000.0, 1200.0}) {
        v.marks.push_back({0, H - k, 60, H - k, kBgrMajor});
        v.marks.push_back({kTimelineWidth, H - k, kTimelineWidth - 100, H - k, kBgrMajor});
    }
    return v;
}

void PaintTimeline(PictureSurface& picTi, const TimelineView& view) {
    auto px = [](double twips) { return TwipsToPixelsF(twips); };
    auto box = [&](const GraphBox& b) {
        picTi.FilledBox({px(b.x1), px(b.y1)}, {px(b.x2), px(b.y2)}, BgrColor(b.colorBgr));
    };
    auto line = [&](const GraphLine& l) {
        picTi.Line({px(l.x1), px(l.y1)}, {px(l.x2), px(l.y2)}, BgrColor(l.colorBgr));
    };
    auto text = [&](const GraphText& t) {
        picTi.SetPen(px(t.x), px(t.y));
        picTi.SetForeColor(BgrColor(t.colorBgr));
        picTi.Print(t.text, false);
    };
    picTi.SetBackColor(BgrColor(kBgrTimelineBack));
    picTi.Cls();
    for (const GraphBox& b : view.strip)
        box(b);
    for (const SolunarBar& b : view.bars) {
        box(b.bar);
        text(b.time);
    }
    for (const GraphBox& b : view.moonBand)
        box(b);
    for (size_t i = 0; i < view.hourNumbers.size(); ++i) {
        line(view.ticks[2 * i]);
        line(view.ticks[2 * i + 1]);
        text(view.hourNumbers[i]);
    }
    for (const GraphLine& l : view.marks)
        line(l);
    picTi.SetForeColor(BgrColor(kBgrBlack));
}

DayGraphLabels DayGraphLabelsFor(const astro::DayRecord& day, int southernHemisphere,
                                 const astro::LocationState& loc) {
    DayGraphLabels l;
    if (day.Phase >= 1 && day.Phase <= 4)
        l.phase = PhaseLegendFor(southernHemisphere).icons[static_cast<size_t>(day.Phase)];
    if (day.Phase != 0) l.phaseTime = EventClockText(loc, day.PhaseJD);
    QString text;
    if (day.ApsisType == 1 || day.ApsisType == 2)
        text +=
            (day.ApsisType == 1 ? "Perigee " : "Apogee ") + EventClockText(loc, day.ApsisJD) + " ";
    if (day.DeclType == 1 || day.DeclType == 2)
        text += (day.DeclType == 1 ? "Max North " : "Max South ") +
                EventClockText(loc, day.DeclJD) + " ";
    l.apsisAndDeclination = text;
    return l;
}

QString MoonAgeText(int moonAge) {
    return QString::number(moonAge) + " Days";
}

QString DayGraphCaption(const astro::LocationState& loc, double selJD) {
    return "Daily Conditions For " + Q(astro::JulianToDateText(loc, selJD)).left(10);
}

}  // namespace ui
