#pragma once
// Colours as the program stores them (the MoonColor setting, the label
// colours): 24-bit values &HBBGGRR, red in the low byte.

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <cstdint>

namespace ui {

inline QColor BgrColor(uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// A label's text in a colour written &HBBGGRR.
inline void SetTextColor(QLabel* label, uint32_t bgr) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, BgrColor(bgr));
    label->setPalette(p);
}

inline uint32_t ToBgr(const QColor& c) {
    return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
           (static_cast<uint32_t>(c.blue()) << 16);
}

inline constexpr uint32_t kBgrBlack = 0x000000;
inline constexpr uint32_t kBgrWhite = 0xFFFFFF;
inline constexpr uint32_t kBgrRed = 0x0000FF;
inline constexpr uint32_t kBgrBlue = 0xFF0000;
inline constexpr uint32_t kBgrYellow = 0x00FFFF;
inline constexpr uint32_t kBgrLightGrey = 0xC0C0C0;

}  // namespace ui
