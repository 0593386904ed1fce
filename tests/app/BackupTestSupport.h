#pragma once
// Backups and zips for the window runs that restore: a backup made by the sample's server, and
// a zip holding one file under a given name.
#include "InstallerTestSupport.h"

#include <zip.h>
#include <iowin32.h>

#include <fstream>
#include <iterator>

class BackupInstallerTest : public SampleInstallerTest {
protected:
    // A backup of a production database made by the server, as an operator would find one.
    String MakeBackup(const std::string& database, const String& fileName)
    {
        Sql("", "BACKUP DATABASE [" + database + "] TO DISK = '" + StringToUtf8(fileName) + "' WITH INIT");
        EXPECT_TRUE(FileExists(fileName));
        return fileName;
    }

    static void Zip(const String& zipName, const String& file, const std::string& nameInZip)
    {
        std::ifstream in(std::filesystem::path(file), std::ios::binary);
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        zlib_filefunc64_def files;
        fill_win32_filefunc64W(&files);
        zipFile zip = zipOpen2_64(zipName.c_str(), APPEND_STATUS_CREATE, nullptr, &files);
        ASSERT_NE(zip, nullptr);
        zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip(zip, nameInZip.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())), ZIP_OK);
        zipCloseFileInZip(zip);
        zipClose(zip, nullptr);
    }
};
