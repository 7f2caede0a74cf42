// The program's own pictures: sizes and what each shows.
#include <gtest/gtest.h>

#include "calendar_ui/pictures.h"
#include "calendar_ui/window_tables.h"

namespace {

// Samples a few telling pixels of the drawn pictures instead of comparing whole images, and pins
// entries of the name and Moon tables. The rating and phase pictures stand on opaque grey, so a
// pixel of another colour counts as drawn; the arrows stand on a transparent ground and are judged
// by their alpha.
constexpr QRgb kGrey = 0xFFC0C0C0;

// The rightmost column that is not the background, or -1.
int RightmostDrawn(const QImage& img) {
    for (int x = img.width() - 1; x >= 0; --x)
        for (int y = 0; y < img.height(); ++y)
            if (img.pixel(x, y) != kGrey) return x;
    return -1;
}

TEST(Pictures, RatingFishGrowsFromTheTail) {
    int previous = -1;
    for (int rating = 1; rating <= 4; ++rating) {
        SCOPED_TRACE(rating);
        const QImage img = ui::RatingPicture(rating);
        ASSERT_EQ(img.size(), QSize(39, 21));
        const int right = RightmostDrawn(img);
        EXPECT_GT(right, previous);
        // The limit grows by a quarter of the 39-pixel width, in whole numbers: columns 10, 20 and
        // 30 for ratings 1 to 3. For rating 4 it is 40, past the edge, so the check after the loop
        // covers the full fish.
        EXPECT_LE(right, rating * 39 / 4 + 1);
        // Every picture begins with the same tail.
        EXPECT_EQ(img.copy(0, 0, 9, 21), ui::RatingPicture(4).copy(0, 0, 9, 21));
        previous = right;
    }
    EXPECT_GE(previous, 35) << "the whole fish reaches the right edge";
    EXPECT_TRUE(ui::RatingPicture(0).isNull());
}

TEST(Pictures, PhasePicturesShowTheirLitSide) {
    struct Case {
        ui::PhaseImage image;
        QRgb left, right;
    };
    const Case kCases[] = {
        {ui::PhaseImage::NewMoon, 0xFF000000, 0xFF000000},
        {ui::PhaseImage::FullMoon, 0xFFFFFFFF, 0xFFFFFFFF},
        {ui::PhaseImage::DarkLeftLitRight, 0xFF000000, 0xFFFFFFFF},
        {ui::PhaseImage::LitLeftDarkRight, 0xFFFFFFFF, 0xFF000000},
    };
    for (const Case& c : kCases) {
        const QImage img = ui::PhasePicture(c.image);
        ASSERT_EQ(img.size(), QSize(28, 28));
        // Columns 7 and 20 of the middle row lie in the left and right halves of the disc; the
        // corner lies outside it.
        EXPECT_EQ(img.pixel(7, 14), c.left);
        EXPECT_EQ(img.pixel(20, 14), c.right);
        EXPECT_EQ(img.pixel(0, 0), kGrey);
    }
}

TEST(Pictures, MonthArrowsPointTheirWay) {
    const QImage back = ui::MonthArrowPicture(false, 24), forward = ui::MonthArrowPicture(true, 24);
    // The point of the arrow is at the middle of its side.
    EXPECT_GT(qAlpha(forward.pixel(18, 12)), 0);
    // The two pictures mirror each other: in 24 columns, 5 and 18 change places. Near the point
    // any ink will do, while the broad end must be solid.
    EXPECT_EQ(qAlpha(forward.pixel(5, 12)), 255);
    EXPECT_EQ(qAlpha(forward.pixel(18, 5)), 0);
    EXPECT_GT(qAlpha(back.pixel(5, 12)), 0);
    EXPECT_EQ(qAlpha(back.pixel(18, 12)), 255);
    EXPECT_EQ(qAlpha(back.pixel(5, 5)), 0);
}

TEST(EngineTables, NamesAndMoonAspects) {
    EXPECT_EQ(ui::SeasonNames[3], "Fall Equinox    ");
    // Names count from 1, so the loop leaves entry 0 out. The blanks pad the season names to one
    // width: Fall Equinox has 12 characters and four blanks.
    for (size_t i = 1; i < ui::SeasonNames.size(); ++i)
        EXPECT_EQ(ui::SeasonNames[i].size(), 16u);
    EXPECT_EQ(ui::MonthNames[2], "Febuary");
    EXPECT_EQ(ui::MonthNames[12], "December");
    EXPECT_EQ(ui::DayNames[1], "Sunday");
    EXPECT_EQ(ui::DayNames[7], "Saturday");
    EXPECT_EQ(ui::PhaseNames[4], "Last Quarter");
    EXPECT_EQ(ui::PhaseNames[0], "");
    EXPECT_EQ(ui::MoonAspect[0], 0);
    EXPECT_EQ(ui::MoonAspect[25], 1.0);
    EXPECT_EQ(ui::MoonAspect[30], 1.47);
    EXPECT_EQ(ui::MoonAspect[50], 45);
    for (size_t i = 1; i < ui::MoonAspect.size(); ++i)
        EXPECT_GT(ui::MoonAspect[i], ui::MoonAspect[i - 1]) << i;
}

}  // namespace
