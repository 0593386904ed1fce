#pragma once
// Pictures of the screen as PNG files.
#include "Graphics.h"

#include <cstdint>
#include <vector>

// The pixels of a part of the screen, top row first, three bytes (red, green, blue) a pixel.
struct TScreenPixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgb;
    TColor Pixel(int x, int y) const;
};

TScreenPixels CaptureScreen(const TRect& area);
// The rectangle a window covers on the screen (its frame included).
TRect WindowScreenRect(HWND wnd);
// A PNG file of the pixels; false when the file cannot be written.
bool TrySavePng(const TScreenPixels& pixels, const String& fileName);
void SavePng(const TScreenPixels& pixels, const String& fileName);
