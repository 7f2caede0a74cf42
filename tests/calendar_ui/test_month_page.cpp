// The month page: where its boxes stand for months of each shape, what each
// box shows (numbers, solunar lines, phase and rating pictures, the southern
// swap), that the weekday names and the lines fit their boxes, and that the
// page always comes from the month it names.
#include <gtest/gtest.h>

#include "calendar_ui/month_page.h"
#include "calendar_ui/platform/twips.h"
#include "calendar_ui/printout_support.h"

namespace {

using ui::MonthPage;
using ui::PictureSurface;
using ui::TwipsToPixels;

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kYellow = 0xFFFFFF00;

MonthPage PageOf(const uitest::Place& place, int year, int month) {
    core::CalendarState s;
    uitest::SetUpState(s, place, year, month);
    return ui::ComputeMonthPage(s);
}

PictureSurface Painted(const MonthPage& page) {
    PictureSurface s(ui::MonthPageSize(1), QColor(255, 255, 255));
    ui::PaintMonthPage(s, page, ui::MakePrintPictures(), 1);
    return s;
}

QRgb PixelAt(const PictureSurface& s, double xTwips, double yTwips) {
    return s.Pixel(TwipsToPixels(xTwips), TwipsToPixels(yTwips));
}

bool InkIn(const PictureSurface& s, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (s.Pixel(x, y) != kWhite) return true;
    return false;
}

TEST(MonthPage, BoxesStandInTheWeekdayColumnsRowByRow) {
    struct Corner {
        int day;
        double x, y;
    };
    struct Case {
        const char* name;
        int year, month;
        size_t boxes;
        std::vector<Corner> corners;
        const char* title;
    };
    const Case kCases[] = {
        {"September 2024 starts on a Sunday",
         2024,
         9,
         30,
         {{1, 0, 450}, {7, 7950, 450}, {8, 0, 1450}, {30, 1325, 4450}},
         "Sep   2024"},
        {"March 2025 starts on a Saturday and fills six rows",
         2025,
         3,
         31,
         {{1, 7950, 450}, {2, 0, 1450}, {29, 7950, 4450}, {30, 0, 5450}, {31, 1325, 5450}},
         "Mar   2025"},
        {"February 2024 has a leap day",
         2024,
         2,
         29,
         {{1, 5300, 450}, {3, 7950, 450}, {29, 5300, 4450}},
         "Feb   2024"},
        {"February 2023 has none", 2023, 2, 28, {{1, 3975, 450}, {28, 2650, 4450}}, "Feb   2023"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const MonthPage page = PageOf(uitest::kAlexandria, c.year, c.month);
        ASSERT_EQ(page.boxes.size(), c.boxes);
        EXPECT_EQ(page.title, c.title);
        for (const Corner& want : c.corners) {
            SCOPED_TRACE(want.day);
            const ui::MonthPageBox& b = page.boxes[static_cast<size_t>(want.day - 1)];
            EXPECT_EQ(b.x, want.x);
            EXPECT_EQ(b.y, want.y);
            EXPECT_EQ(b.dayText, QStringLiteral(" %1").arg(want.day));
        }
        // The outline of the last box is drawn, and nothing stands right of it
        // in its row.
        const PictureSurface s = Painted(page);
        const ui::MonthPageBox& last = page.boxes.back();
        EXPECT_EQ(PixelAt(s, last.x + 662, last.y), kBlack);
        EXPECT_EQ(PixelAt(s, last.x + 662, last.y + 1000), kBlack);
        if (last.x < 7950) {
            EXPECT_EQ(PixelAt(s, last.x + 1325 + 662, last.y + 1000), kWhite);
        }
    }
}

TEST(MonthPage, LinesHoldTheDaysMajorsAndMinorsInShortForm) {
    const MonthPage page = PageOf(uitest::kAlexandria, 2024, 2);
    const QRegularExpression time(QStringLiteral("^\\*?\\d\\d:\\d\\d [AP]\\*?$"));
    int estimated = 0;
    for (const ui::MonthPageBox& b : page.boxes) {
        SCOPED_TRACE(b.dayText.toStdString());
        const QStringList majors = b.majors.split(u'/');
        const QStringList minors = b.minors.split(u'/');
        ASSERT_EQ(majors.size(), 2);
        ASSERT_EQ(minors.size(), 2);
        for (const QString& t : majors)
            EXPECT_TRUE(time.match(t).hasMatch()) << t.toStdString();
        for (const QString& t : minors)
            EXPECT_TRUE(t == "*******" || time.match(t).hasMatch()) << t.toStdString();
        if (majors[0].startsWith(u'*')) ++estimated;
    }
    // The Moon skips its transit on about one day a month.
    EXPECT_LE(estimated, 2);
}

TEST(MonthPage, PhasePicturesFollowThePhasesAndSwapInTheSouth) {
    // February 2024: last quarter 2 Feb 23:18 UT, new Moon 9 Feb 22:59,
    // first quarter 16 Feb 15:01, full Moon 24 Feb 12:30 (published).
    struct Case {
        const char* name;
        uitest::Place place;
        std::map<int, int> pictures;  // day -> picture
    };
    const Case kCases[] = {
        {"north, six hours west", uitest::kAlexandria, {{2, 6}, {9, 3}, {16, 4}, {24, 5}}},
        {"south, ten hours east", uitest::kSydney, {{3, 4}, {10, 3}, {17, 6}, {24, 5}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const MonthPage page = PageOf(c.place, 2024, 2);
        for (size_t i = 0; i < page.boxes.size(); ++i) {
            const int day = static_cast<int>(i) + 1;
            const auto it = c.pictures.find(day);
            EXPECT_EQ(page.boxes[i].phasePicture, it == c.pictures.end() ? -1 : it->second)
                << "day " << day;
        }
        // The lit side as printed: a disc lit on the right is the waxing
        // quarter in the north, the waning one in the south.
        const PictureSurface s = Painted(page);
        for (const auto& [day, picture] : c.pictures) {
            SCOPED_TRACE(day);
            const ui::MonthPageBox& b = page.boxes[static_cast<size_t>(day - 1)];
            const int left = TwipsToPixels(b.x + 850), top = TwipsToPixels(b.y + 550);
            const QRgb leftHalf = s.Pixel(left + 7, top + 14),
                       rightHalf = s.Pixel(left + 20, top + 14);
            const QRgb wantLeft = picture == 3 || picture == 4 ? kBlack : kYellow;
            const QRgb wantRight = picture == 3 || picture == 6 ? kBlack : kYellow;
            EXPECT_EQ(leftHalf, wantLeft);
            EXPECT_EQ(rightHalf, wantRight);
        }
    }
}

TEST(MonthPage, RatingPicturesFollowTheDayRatings) {
    core::CalendarState s;
    uitest::SetUpState(s, uitest::kAlexandria, 2024, 2);
    const MonthPage page = ui::ComputeMonthPage(s);
    const int kPictureOfRating[] = {-1, 0, 1, 7, 2};
    std::set<int> seen;
    const PictureSurface surface = Painted(page);
    for (size_t i = 0; i < page.boxes.size(); ++i) {
        const int rating = s.month.Year.YearDays[s.month.MonthFirstDOY[2] + i].GraphicType;
        ASSERT_GE(rating, 0);
        ASSERT_LE(rating, 4);
        const ui::MonthPageBox& b = page.boxes[i];
        EXPECT_EQ(b.ratingPicture, kPictureOfRating[rating]) << "day " << i + 1;
        seen.insert(rating);
        // The fish's tail, at the left of the rating picture, shows from rating 1 on.
        const int left = TwipsToPixels(b.x + 50), top = TwipsToPixels(b.y + 600);
        EXPECT_EQ(InkIn(surface, left + 1, top + 2, left + 9, top + 18), rating > 0)
            << "day " << i + 1;
    }
    EXPECT_GE(seen.size(), 3u) << "a month shows several ratings";
}

TEST(MonthPage, WeekdayNamesStandOverTheirColumns) {
    const PictureSurface s = Painted(PageOf(uitest::kAlexandria, 2024, 2));
    // The names are the runs of ink across the header's band.
    std::vector<std::pair<int, int>> words;
    int gap = 100;
    for (int x = 0; x < s.Width(); ++x) {
        const bool ink = InkIn(s, x, 0, x + 1, TwipsToPixels(450) - 2);
        if (ink && gap > 6) words.push_back({x, x});
        if (ink) {
            words.back().second = x;
            gap = 0;
        } else {
            ++gap;
        }
    }
    ASSERT_EQ(words.size(), 7u);
    for (size_t c = 0; c < words.size(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_GE(words[c].first, ui::TwipsToPixelsF(1325.0 * c));
        EXPECT_LT(words[c].second, ui::TwipsToPixelsF(1325.0 * (c + 1)));
    }
}

TEST(MonthPage, TheWidestLinesStayInsideTheirBox) {
    MonthPage page;
    ui::MonthPageBox b;
    b.dayText = " 28";
    b.majors = "*12:00 A*/12:00 A";
    b.minors = "12:00 A/12:00 A";
    page.boxes.push_back(b);
    const PictureSurface s = Painted(page);
    const int right = TwipsToPixels(1325);
    EXPECT_TRUE(InkIn(s, 0, TwipsToPixels(250), right, TwipsToPixels(550)));
    EXPECT_FALSE(InkIn(s, right + 1, TwipsToPixels(450), s.Width(), TwipsToPixels(1450)));
}

TEST(MonthPage, IsDrawnFromTheMonthItNames) {
    core::CalendarState s;
    uitest::SetUpState(s, uitest::kAlexandria, 2025, 3);
    // The selection moves on to February 2024 while the model still holds
    // March 2025, as when the shown month changed without a refresh.
    s.selection.CalYear = 2024;
    s.selection.CalMonth = 2;
    const MonthPage page = ui::ComputeMonthPage(s);
    EXPECT_EQ(page.title, "Feb   2024");
    ASSERT_EQ(page.boxes.size(), 29u);
    EXPECT_EQ(page.boxes[0].x, 5300);           // a Thursday
    EXPECT_EQ(page.boxes[23].phasePicture, 5);  // the full Moon of 24 February
    EXPECT_EQ(s.month.MonthDays, 29);
}

TEST(MonthPage, LeavesTheLastDaysMoonFigures) {
    core::CalendarState s;
    uitest::SetUpState(s, uitest::kAlexandria, 2024, 2);
    const MonthPage page = ui::ComputeMonthPage(s);
    EXPECT_EQ(page.boxes.back().majors, ui::PeriodsLine(s.engine.Major1Text, s.engine.Major2Text));
    EXPECT_EQ(page.boxes.back().minors, ui::PeriodsLine(s.engine.Minor1Text, s.engine.Minor2Text));
}

}  // namespace
