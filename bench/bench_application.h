#pragma once
// The one application object of the benchmark program. The windows need a
// QApplication and the SQLite driver plugin needs at least a core
// application; whichever benchmark runs first makes it, so it is always the
// one that serves both.

#include <QApplication>

namespace benchsupport {

inline void EnsureApplication() {
    static int argc = 1;
    static char name[] = "tarnwick_bench";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);  // lives to the end of the program
}

}  // namespace benchsupport
