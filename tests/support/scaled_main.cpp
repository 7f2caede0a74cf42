// The windows' tests at a screen scale: the scale is read when the
// application object is made, so this program sets it first. CTest gives it
// in QT_SCALE_FACTOR; run by hand the program takes 1.25, a common laptop
// setting.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "1.25");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tarnwick");
    return RUN_ALL_TESTS();
}
