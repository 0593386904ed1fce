#pragma once
// A zip made for a test: files of the disk stored under the names given.
#include "SysUtils.h"

#include <zip.h>
#include <iowin32.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdint>
#include <string>
#include <tuple>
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

// Marks the entry `nameInZip` of a zip as packed by another compression method (12 bzip2, 14
// LZMA), in its local header and in the central directory, leaving its data as it is: a zip of a
// method this build cannot make.
inline void SetTestZipEntryMethod(const String& zipName, const std::string& nameInZip, std::uint16_t method)
{
    std::string bytes = TestFileContent(std::filesystem::path(zipName));
    const auto u16 = [&](size_t at) { return static_cast<size_t>(static_cast<unsigned char>(bytes[at]) |
                                                                 static_cast<unsigned char>(bytes[at + 1]) << 8); };
    int patched = 0;
    // Signature, offset of the method, offset of the name's length, offset of the name.
    for (const auto& [signature, methodAt, lengthAt, nameAt] :
         {std::tuple<std::string, size_t, size_t, size_t>{std::string("PK\x03\x04", 4), 8, 26, 30},
          std::tuple<std::string, size_t, size_t, size_t>{std::string("PK\x01\x02", 4), 10, 28, 46}})
        for (size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 1)) {
            if (at + nameAt > bytes.size() || bytes.compare(at + nameAt, u16(at + lengthAt), nameInZip) != 0 ||
                u16(at + lengthAt) != nameInZip.size())
                continue;
            bytes[at + methodAt] = static_cast<char>(method & 0xFF);
            bytes[at + methodAt + 1] = static_cast<char>(method >> 8);
            ++patched;
        }
    ASSERT_EQ(patched, 2) << nameInZip;
    std::ofstream(std::filesystem::path(zipName), std::ios::binary | std::ios::trunc) << bytes;
}
