#pragma once
// The zip component: extracts the entries of a zip file into a folder.
#include "Classes.h"
#include "SysUtils.h"

#include <vector>

enum TZipExtrOpt {
    ExtrDirNames,  // keep the folders stored with the entries (else every file lands in the base folder)
    ExtrOverWrite  // replace files that exist (else they are kept and the entry is skipped)
};
using TZipExtrOpts = TSet<TZipExtrOpt>;

// A zip file that is missing, damaged, or holds an entry that cannot be written where it belongs.
class EZipMaster : public Exception {
public:
    using Exception::Exception;
    String ClassName() const override { return L"EZipMaster"; }
};

class TZipMaster19 : public TComponent {
public:
    explicit TZipMaster19(TComponent* AOwner);

    TZipExtrOpts ExtrOptions() const { return FExtrOptions; }
    void SetExtrOptions(TZipExtrOpts value) { FExtrOptions = value; }
    // The folder the entries are extracted into; empty: the current folder. Made when missing.
    const String& ExtrBaseDir() const { return FExtrBaseDir; }
    void SetExtrBaseDir(const String& value) { FExtrBaseDir = value; }
    const String& ZipFileName() const { return FZipFileName; }
    void SetZipFileName(const String& value) { FZipFileName = value; }

    // Extracts every entry and answers the number of files written. Raises EZipMaster when the
    // zip is missing or damaged, an entry is encrypted or compressed by a method other than
    // stored or deflated (named in the message), an entry's name leads out of the base folder
    // (such a zip is refused before anything is written), or a file cannot be written (the
    // message names it with the system's error number and text). A file is replaced only once
    // its entry has been read whole and its checksum agrees.
    int Extract();

    // Extracts only the file entry named `entry` (a name as FileNames gives it, matched without
    // regard to case) as the file `target`, whose folder exists. Raises EZipMaster as Extract
    // does, and when the zip holds no such file.
    void ExtractFile(const String& entry, const String& target);

    // The files the zip holds, as paths below the extraction folder (folders joined by
    // backslashes), in the zip's order. Raises EZipMaster as Extract does, before anything is read.
    std::vector<String> FileNames() const;

    // The files written by the last Extract.
    int SuccessCnt() const { return FSuccessCnt; }

private:
    TZipExtrOpts FExtrOptions;
    String FExtrBaseDir;
    String FZipFileName;
    int FSuccessCnt = 0;
};
