#pragma once
// Backups and zips for the window runs that restore: a backup made by the sample's server, and
// a zip holding one file under a given name.
#include "InstallerTestSupport.h"
#include "ZipTestSupport.h"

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
        MakeTestZip(zipName, {{file, nameInZip}});
    }
};
