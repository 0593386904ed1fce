#include "ZipMaster19.h"

#include "FileCLTestFolders.h"
#include "WinHandles.h"

#include <gtest/gtest.h>

#include <zip.h>
#include <iowin32.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using TEntries = std::vector<std::pair<std::string, std::string>>;  // name as stored, content

// Writes a zip with deflated entries; a name ending in '/' is a folder entry. flags: the
// entries' general purpose flags (0x800: names in UTF-8).
void WriteZip(const String& fileName, const TEntries& entries, unsigned long flags = 0)
{
    zlib_filefunc64_def files;
    fill_win32_filefunc64W(&files);
    zipFile zip = zipOpen2_64(fileName.c_str(), APPEND_STATUS_CREATE, nullptr, &files);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, content] : entries) {
        zip_fileinfo info{};
        info.dosDate = 0x5B8C6000;  // 12 December 2025, 12:00
        ASSERT_EQ(zipOpenNewFileInZip4_64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                          Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY,
                                          nullptr, 0, 0, flags, 0),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())), ZIP_OK);
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

String ExtractError(TZipMaster19& zip)
{
    try {
        zip.Extract();
    } catch (const EZipMaster& e) {
        return e.Message();
    }
    return L"(no error)";
}

class ZipMaster19Test : public ::testing::Test {
protected:
    // One folder per test process: ctest runs the cases of this file side by side.
    TTestFolder Folder{L"qv_zip_tests_" + std::to_wstring(GetCurrentProcessId())};
    TZipMaster19 Zip{nullptr};

    void SetUp() override
    {
        Zip.SetExtrOptions({ExtrDirNames, ExtrOverWrite});
        Zip.SetExtrBaseDir(Folder.Path());
        Zip.SetZipFileName(Folder / L"X.zip");
    }
};

TEST_F(ZipMaster19Test, ExtractsFilesAndFoldersAsStored)
{
    const std::string big(300000, 'b');  // more than one read buffer
    WriteZip(Folder / L"X.zip", {{"X.bak", big}, {"Templates/", ""}, {"Templates/Sub/a.txt", "A"}});

    EXPECT_EQ(Zip.Extract(), 2);
    EXPECT_EQ(Zip.SuccessCnt(), 2);
    EXPECT_EQ(ReadAll(Folder / L"X.bak"), big);
    EXPECT_EQ(ReadAll(Folder / L"Templates\\Sub\\a.txt"), "A");
    EXPECT_TRUE(FileExists(Folder / L"X.zip"));

    // The stored time of the entry, not the time of the extraction.
    WIN32_FILE_ATTRIBUTE_DATA data{};
    ASSERT_TRUE(GetFileAttributesExW((Folder / L"X.bak").c_str(), GetFileExInfoStandard, &data));
    FILETIME local;
    SYSTEMTIME time;
    FileTimeToLocalFileTime(&data.ftLastWriteTime, &local);
    FileTimeToSystemTime(&local, &time);
    EXPECT_EQ(time.wYear, 2025);
    EXPECT_EQ(time.wMonth, 12);
    EXPECT_EQ(time.wDay, 12);
}

TEST_F(ZipMaster19Test, OverwriteOptionDecidesOverExistingFiles)
{
    WriteZip(Folder / L"X.zip", {{"X.bak", "new"}});
    Folder.Write(L"X.bak", "old");

    Zip.SetExtrOptions({ExtrDirNames});
    EXPECT_EQ(Zip.Extract(), 0);
    EXPECT_EQ(ReadAll(Folder / L"X.bak"), "old");

    Zip.SetExtrOptions({ExtrDirNames, ExtrOverWrite});
    EXPECT_EQ(Zip.Extract(), 1);
    EXPECT_EQ(ReadAll(Folder / L"X.bak"), "new");
}

TEST_F(ZipMaster19Test, WithoutFolderNamesEveryFileLandsInTheBaseFolder)
{
    WriteZip(Folder / L"X.zip", {{"deep/er/X.bak", "x"}, {"deep/", ""}});
    Zip.SetExtrOptions({ExtrOverWrite});
    Zip.SetExtrBaseDir(Folder / L"out");  // made when missing

    EXPECT_EQ(Zip.Extract(), 1);
    EXPECT_EQ(ReadAll(Folder / L"out\\X.bak"), "x");
    EXPECT_FALSE(DirectoryExists(Folder / L"out\\deep"));
}

TEST_F(ZipMaster19Test, NonAsciiNamesInBothEncodings)
{
    // Without the UTF-8 flag a name is in code page 437, where 0x94 is o with diaeresis.
    WriteZip(Folder / L"X.zip", {{"Bj\x94rn.bak", "cp437"}});
    EXPECT_EQ(Zip.Extract(), 1);
    EXPECT_EQ(ReadAll(Folder / L"Bj\u00F6rn.bak"), "cp437");

    WriteZip(Folder / L"X.zip", {{"S\xC3\xB8ren.bak", "utf8"}}, 0x800);
    EXPECT_EQ(Zip.Extract(), 1);
    EXPECT_EQ(ReadAll(Folder / L"S\u00F8ren.bak"), "utf8");
}

TEST_F(ZipMaster19Test, ClearErrorsForMissingAndDamagedZips)
{
    EXPECT_EQ(ExtractError(Zip), L"Zip file not found: " + Folder / L"X.zip");

    Folder.Write(L"X.zip", "this is no zip file at all");
    EXPECT_EQ(ExtractError(Zip), Folder / L"X.zip" + L" is not a zip file or is damaged");

    // A damaged entry leaves the file it would replace as it was, and no temporary file behind.
    WriteZip(Folder / L"X.zip", {{"X.bak", std::string(5000, 'z') + "tail"}});
    std::string bytes = ReadAll(Folder / L"X.zip");
    const std::size_t data = 30 + 5;  // local header plus the name "X.bak"
    for (std::size_t i = data; i < data + 8; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
    Folder.Write(L"X.zip", bytes);
    Folder.Write(L"X.bak", "old");
    EXPECT_EQ(ExtractError(Zip), L"The entry X.bak of " + Folder / L"X.zip" + L" is damaged");
    EXPECT_EQ(ReadAll(Folder / L"X.bak"), "old");
    WIN32_FIND_DATAW found;
    EXPECT_FALSE(TFindHandle(FindFirstFileW((Folder / L"zip*.tmp").c_str(), &found)));
}

TEST_F(ZipMaster19Test, EntriesLeadingOutOfTheBaseFolderRefuseTheWholeZip)
{
    const char* const names[] = {"../evil.txt", "a/../../evil.txt", "/evil.txt", "c:/evil.txt", "a/evil.txt:stream"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Zip.SetExtrBaseDir(Folder / L"base");
        WriteZip(Folder / L"X.zip", {{"first.txt", "1"}, {name, "evil"}});
        EXPECT_NE(ExtractError(Zip).find(L"leads outside the extraction folder"), String::npos);
        EXPECT_FALSE(FileExists(Folder / L"evil.txt"));
        EXPECT_FALSE(FileExists(Folder / L"base\\first.txt"));
    }
}

}  // namespace
