// Program entry. The calendar window is not built yet: until it is, the
// program says so and ends, so that nothing pretends to be the calendar.
#include <cstdio>

int main() {
    std::puts("Tarnwick: the astronomy engine is built; the calendar window is not built yet.");
    return 0;
}
