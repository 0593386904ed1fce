#include "Screenshot.h"

#include <zlib.h>

#include <cstdio>
#include <memory>

TColor TScreenPixels::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width || y >= Height) return clNone;
  const std::uint8_t* p = &Rgb[(static_cast<size_t>(y) * Width + x) * 3];
  return static_cast<TColor>(p[0] | (p[1] << 8) | (p[2] << 16));
}

TScreenPixels CaptureScreen(const TRect& area) {
  TScreenPixels result;
  result.Width = area.Width();
  result.Height = area.Height();
  if (result.Width <= 0 || result.Height <= 0) return result;
  TWindowDC screen(nullptr);
  TMemoryDC memory(CreateCompatibleDC(screen.Get()));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = result.Width;
  info.bmiHeader.biHeight = -result.Height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  TBitmapHandle bitmap(CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap || !bits) RaiseLastOSError();
  {
    TSelectGuard select(memory.Get(), bitmap.Get());
    Win32Check(BitBlt(memory.Get(), 0, 0, result.Width, result.Height, screen.Get(), area.Left, area.Top, SRCCOPY));
  }
  GdiFlush();
  const auto* bgra = static_cast<const std::uint8_t*>(bits);
  size_t count = static_cast<size_t>(result.Width) * result.Height;
  result.Rgb.resize(count * 3);
  for (size_t i = 0; i < count; ++i) {
    result.Rgb[i * 3 + 0] = bgra[i * 4 + 2];
    result.Rgb[i * 3 + 1] = bgra[i * 4 + 1];
    result.Rgb[i * 3 + 2] = bgra[i * 4 + 0];
  }
  return result;
}

TRect WindowScreenRect(HWND wnd) {
  RECT r{};
  GetWindowRect(wnd, &r);
  return TRect::FromRECT(r);
}

namespace {

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

struct TFileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};

} // namespace

bool TrySavePng(const TScreenPixels& pixels, const String& fileName) {
  if (pixels.Width <= 0 || pixels.Height <= 0) return false;
  // Each row: filter type 0 (none), then the row's bytes.
  std::vector<std::uint8_t> raw;
  size_t rowBytes = static_cast<size_t>(pixels.Width) * 3;
  raw.reserve((rowBytes + 1) * pixels.Height);
  for (int y = 0; y < pixels.Height; ++y) {
    raw.push_back(0);
    auto row = pixels.Rgb.begin() + static_cast<std::ptrdiff_t>(y * rowBytes);
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<std::uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    return false;
  packed.resize(packedSize);

  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  PutBigEndian(header, static_cast<std::uint32_t>(pixels.Width));
  PutBigEndian(header, static_cast<std::uint32_t>(pixels.Height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});

  std::unique_ptr<FILE, TFileCloser> file(_wfopen(fileName.c_str(), L"wb"));
  if (!file) return false;
  return std::fwrite(png.data(), 1, png.size(), file.get()) == png.size();
}

void SavePng(const TScreenPixels& pixels, const String& fileName) {
  if (!TrySavePng(pixels, fileName)) throw EWriteError(L"Cannot write the picture " + fileName);
}
