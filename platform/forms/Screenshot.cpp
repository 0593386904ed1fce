/*
 * Copies part of the screen into memory and writes such a copy as a PNG file. CaptureScreen blits
 * into a 32-bit bitmap and repacks it as red, green, blue bytes; TrySavePng swaps them back to
 * blue, green, red and runs them through the Windows Imaging Component. SavePng is the same
 * operation with an exception in place of a false result. An empty area passes through capture as
 * a picture without pixels, which saving refuses.
 */
#include "Screenshot.h"

#include <wincodec.h>

TColor TScreenPixels::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= Width || y >= Height) return clNone;
    // Rows follow each other without padding: with a width of 10, pixel (2, 1) starts at byte (1 *
    // 10 + 2) * 3 = 36. Widening y first keeps the product from overflowing int.
    const std::uint8_t* p = &Rgb[(static_cast<size_t>(y) * Width + x) * 3];
    return static_cast<TColor>(p[0] | (p[1] << 8) | (p[2] << 16));
}

TScreenPixels CaptureScreen(const TRect& area)
{
    TScreenPixels result;
    result.Width = area.Width();
    result.Height = area.Height();
    // An empty or inverted area returns its size with no bytes; Pixel then answers clNone for each
    // position.
    if (result.Width <= 0 || result.Height <= 0) return result;
    TWindowDC screen(nullptr);
    TMemoryDC memory(CreateCompatibleDC(screen.Get()));
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = result.Width;
    info.bmiHeader.biHeight = -result.Height;  // top row first
    info.bmiHeader.biPlanes = 1;
    // At four bytes a pixel each row already ends on the four-byte boundary a DIB requires, so the
    // copy loop can treat the bits as one unbroken run.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The bitmap owns the memory behind bits, so it must outlive the loop that reads it.
    TBitmapHandle bitmap(CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits) RaiseLastOSError();
    {
        TSelectGuard select(memory.Get(), bitmap.Get());
        Win32Check(BitBlt(memory.Get(), 0, 0, result.Width, result.Height, screen.Get(), area.Left, area.Top, SRCCOPY));
    }
    // GDI may batch its calls; the flush makes sure the blit has landed before the bits are read
    // directly.
    GdiFlush();
    const auto* bgra = static_cast<const std::uint8_t*>(bits);
    size_t count = static_cast<size_t>(result.Width) * result.Height;
    result.Rgb.resize(count * 3);
    for (size_t i = 0; i < count; ++i) {
        // The DIB stores blue, green, red and an unused byte, so red comes from offset 2 and the
        // fourth byte is dropped.
        result.Rgb[i * 3 + 0] = bgra[i * 4 + 2];
        result.Rgb[i * 3 + 1] = bgra[i * 4 + 1];
        result.Rgb[i * 3 + 2] = bgra[i * 4 + 0];
    }
    return result;
}

TRect WindowScreenRect(HWND wnd)
{
    // Starts as zeros, so a window that cannot be measured gives an empty rectangle.
    RECT r{};
    GetWindowRect(wnd, &r);
    return TRect::FromRECT(r);
}

namespace {

// COM for the calling thread while the picture is written; a thread already in another
// apartment keeps it.
class TComForPicture {
public:
    TComForPicture() : FResult(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~TComForPicture()
    {
        // Each successful initialisation, including one on a thread already initialised the same
        // way, needs its own CoUninitialize. RPC_E_CHANGED_MODE took no reference and must not be
        // balanced.
        if (SUCCEEDED(FResult)) CoUninitialize();
    }
    TComForPicture(const TComForPicture&) = delete;
    TComForPicture& operator=(const TComForPicture&) = delete;
    bool Usable() const { return SUCCEEDED(FResult) || FResult == RPC_E_CHANGED_MODE; }

private:
    HRESULT FResult;
};

}  // namespace

bool TrySavePng(const TScreenPixels& pixels, const String& fileName)
{
    if (pixels.Width <= 0 || pixels.Height <= 0) return false;
    // Declared before the interface pointers, so it is destroyed after them and COM outlasts their
    // release.
    const TComForPicture com;
    if (!com.Usable()) return false;
    // The imaging component's PNG encoder takes rows of blue, green, red.
    const UINT stride = static_cast<UINT>(pixels.Width) * 3;
    std::vector<BYTE> bgr(pixels.Rgb.size());
    for (size_t i = 0; i + 2 < bgr.size(); i += 3) {
        bgr[i] = pixels.Rgb[i + 2];
        bgr[i + 1] = pixels.Rgb[i + 1];
        bgr[i + 2] = pixels.Rgb[i];
    }
    TInterfacePtr<IWICImagingFactory> factory;
    TInterfacePtr<IWICStream> stream;
    TInterfacePtr<IWICBitmapEncoder> encoder;
    TInterfacePtr<IWICBitmapFrameEncode> frame;
    TInterfacePtr<IPropertyBag2> options;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    // Opening the file comes last in this chain, so a false value means no file was opened here
    // and an existing one must not be deleted below.
    const bool opened = SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                                   IID_IWICImagingFactory, factory.PutVoid())) &&
                        SUCCEEDED(factory->CreateStream(stream.Put())) &&
                        SUCCEEDED(stream->InitializeFromFilename(fileName.c_str(), GENERIC_WRITE));
    // The chain stops at the first failure. SetPixelFormat may replace the requested format with
    // another, hence the comparison before raw bytes are written; the frame must be committed
    // before the encoder.
    const bool written =
        opened && SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Put())) &&
        SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
        SUCCEEDED(encoder->CreateNewFrame(frame.Put(), options.Put())) && SUCCEEDED(frame->Initialize(options.Get())) &&
        SUCCEEDED(frame->SetSize(static_cast<UINT>(pixels.Width), static_cast<UINT>(pixels.Height))) &&
        SUCCEEDED(frame->SetPixelFormat(&format)) && IsEqualGUID(format, GUID_WICPixelFormat24bppBGR) &&
        SUCCEEDED(
            frame->WritePixels(static_cast<UINT>(pixels.Height), stride, static_cast<UINT>(bgr.size()), bgr.data())) &&
        SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
    if (opened && !written) {
        // A half-written file is no picture: nothing stays behind.
        frame.Reset();
        // The file stays open while these objects hold the stream, and an open file would resist
        // deletion.
        encoder.Reset();
        stream.Reset();
        DeleteFileW(fileName.c_str());
    }
    return written;
}

void SavePng(const TScreenPixels& pixels, const String& fileName)
{
    if (!TrySavePng(pixels, fileName)) throw EWriteError(L"Cannot write the picture " + fileName);
}
