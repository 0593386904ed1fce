#include <gtest/gtest.h>

#include <windows.h>
#include <shellapi.h>

#include "WinHandles.h"

#include <string>
#include <vector>

namespace {

TEST(ToolChain, ProjectDllIsLoadedByNameAndItsEntryFound)
{
    const TLibraryHandle library(LoadLibraryW(L"smoke_probe.dll"));
    ASSERT_TRUE(library) << "LoadLibraryW failed with " << GetLastError();
    using ProbeFn = int (*)(int);
    auto probe = reinterpret_cast<ProbeFn>(reinterpret_cast<void*>(GetProcAddress(library.Get(), "ProbeAnswer")));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe(20), 41);
    EXPECT_EQ(GetProcAddress(library.Get(), "NoSuchEntry"), nullptr);
}

TEST(ToolChain, ExecutableCarriesVersionResourceWithRevision)
{
    wchar_t path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeW(path, &handle);
    ASSERT_GT(size, 0u);
    std::vector<unsigned char> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, data.data()));
    wchar_t* revision = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\StringFileInfo\\040904B0\\SubVersion Revision",
                               reinterpret_cast<void**>(&revision), &length));
    EXPECT_GT(length, 1u);
    VS_FIXEDFILEINFO* fixed = nullptr;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
}

int g_paints = 0;

LRESULT CALLBACK PaintCountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        const TBrushHandle red(CreateSolidBrush(RGB(255, 0, 0)));
        FillRect(dc, &ps.rcPaint, red.Get());
        EndPaint(window, &ps);
        ++g_paints;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST(ToolChain, WindowIsCreatedAndPaintedOnTheDisplay)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = PaintCountingProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"SmokePaintWindow";
    ASSERT_TRUE(RegisterClassW(&windowClass));
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Smoke", WS_POPUP | WS_VISIBLE, 10, 10, 120, 80,
                                  nullptr, nullptr, windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    UpdateWindow(window);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    EXPECT_GE(g_paints, 1);

    HDC dc = GetDC(window);
    EXPECT_EQ(GetPixel(dc, 5, 5), RGB(255, 0, 0));
    ReleaseDC(window, dc);
    DestroyWindow(window);
}

std::wstring TempFolder(const wchar_t* name)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return std::wstring(temp) + name;
}

TEST(ToolChain, ShellMovesAFolderToTheRecycleBin)
{
    const std::wstring folder = TempFolder(L"smoke_recycle");
    CreateDirectoryW(folder.c_str(), nullptr);
    ASSERT_TRUE(TFileHandle(CreateFileW((folder + L"\\note.txt").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr)));

    std::wstring from = folder;
    from.push_back(L'\0');  // the list of names ends with an empty one
    SHFILEOPSTRUCTW operation{};
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.c_str();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
    EXPECT_EQ(SHFileOperationW(&operation), 0);
    EXPECT_FALSE(operation.fAnyOperationsAborted);
    EXPECT_EQ(GetFileAttributesW(folder.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
