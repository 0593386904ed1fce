#pragma once
// A zip made for a test: files of the disk stored under the names given.
#include "SysUtils.h"

#include <zip.h>
#include <iowin32.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

inline std::string TestFileContent(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A new zip holding each file (a path of the disk) under its name in the zip.
inline void MakeTestZip(const String& zipName, const std::vector<std::pair<String, std::string>>& files)
{
    zlib_filefunc64_def io;
    fill_win32_filefunc64W(&io);
    zipFile zip = zipOpen2_64(zipName.c_str(), APPEND_STATUS_CREATE, nullptr, &io);
    ASSERT_NE(zip, nullptr);
    for (const auto& [file, nameInZip] : files) {
        const std::string content = TestFileContent(std::filesystem::path(file));
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip(zip, nameInZip.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())), ZIP_OK);
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}
