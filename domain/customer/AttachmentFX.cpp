/*
 * Keeps files as compressed blobs in rows of table Attachment and writes them back to the
 * temporary folder. Adding and replacing both work on the query's client and send the content
 * through one compression helper; adding also applies the row to the database at once, while
 * replacing stops at the client's post. Extracting cleans the name, looks for a free path in the
 * temporary folder and unpacks the current row's blob there. The selects only build SQL text for
 * the caller to open, while the count of saved attachments runs a query of its own.
 */
#include "AttachmentFX.h"

#include "QuorvelFX.h"
#include "SQLIntegerList.h"
#include "Streams.h"
#include "Win32CL.h"
#include "ZLib.h"

#include <windows.h>

#include <memory>

namespace {

const TAttachmentDef& Attachment() { return *SchemaDef->Attachment(); }

// The stream from its start, compressed, as the bytes of a blob.
std::string CompressedBytes(TStream& AStream)
{
    AStream.SetPosition(0);
    TMemoryStream compressed;
    ZCompressStream(AStream, compressed, zcDefault);
    // The length is passed along because compressed data can hold zero bytes, which would end a C
    // string early.
    return std::string(reinterpret_cast<const char*>(compressed.Bytes().data()), compressed.Bytes().size());
}

// The Part's cleaning: "/" becomes "-", and the text from the first " (" on is cut.
String CleanedName(const String& AFileName)
{
    String name = AFileName;
    for (wchar_t& c : name)
        if (c == L'/') c = L'-';
    // The cut takes the extension along when it stands behind the bracket: "Offer 3/4 (2).pdf"
    // becomes "Offer 3-4".
    const size_t bracket = name.find(L" (");
    return bracket == String::npos ? name : name.substr(0, bracket);
}

// Windows reserves these names whatever extension follows, so only the part before the first dot
// is compared, in upper case and without trailing blanks. "com1 .txt" is reduced to "COM1" and
// matches; "COM10" has five characters and does not.
bool IsDeviceName(const String& AName)
{
    const String base = UpperCase(TrimRight(AName.substr(0, AName.find(L'.'))));
    if (base == L"CON" || base == L"PRN" || base == L"AUX" || base == L"NUL") return true;
    return base.size() == 4 && (base.compare(0, 3, L"COM") == 0 || base.compare(0, 3, L"LPT") == 0) &&
           base[3] >= L'1' && base[3] <= L'9';
}

}  // namespace

String TAttachmentFX::TemporaryFileName(const String& AFileName)
{
    // Slashes are replaced before the folder is stripped, so "a/b.txt" keeps both parts as
    // "a-b.txt" instead of losing the "a".
    String name = ExtractFileName(CleanedName(AFileName));
    // Replacing single characters cannot turn these into usable file names, so a fixed name takes
    // their place.
    if (name.empty() || name == L"." || name == L".." || IsDeviceName(name)) return L"attachment";
    for (wchar_t& c : name)
        if (c < 32 || String(L"<>:\"|?*\\/").find(c) != String::npos) c = L'-';
    // Windows drops dots and blanks at the end of a name, and the file would then be called
    // something else than the path returned. The loop runs backwards until another character
    // stands last: "abc. " becomes "abc--".
    for (size_t i = name.size(); i > 0 && (name[i - 1] == L'.' || name[i - 1] == L' '); --i) name[i - 1] = L'-';
    return name;
}

// ---------------------------------------------------------------------------------------------
// Storing

int TAttachmentFX::AddFileFX(TDateTime aSystemDate, const String& aName, TStream& aStream, TFileGroup aFileGroup,
                             TAddressType aAddressType, bool aReadOnly)
{
    SetSelectMode({smNone});
    TBasicClient* client = Client();
    client->Open();
    client->Append();
    // TDateTime counts days, so a whole date plus Time() is that day at the current time of day:
    // 45000 + 0.5 is noon of day 45000. A date that carries its own time would have both times
    // added.
    Properties()->SetDateStamp(aSystemDate + Time());
    Properties()->SetFileGroup(aFileGroup);
    client->FieldByName(Attachment().Blob())->SetAsBytes(CompressedBytes(aStream));
    Properties()->SetName(ExtractFileName(aName));
    Properties()->SetAddressTypeNumber(aAddressType);
    Properties()->SetReadonly(aFileGroup != fgFile || aReadOnly);
    // A new row does not wait for batch processing.
    Properties()->SetBatch(false);
    client->Post();
    int identity = 0;
    // Only a stored row has a number: a failed apply would leave the session's previous one.
    if (!client->ExtApplyUpdates() || !GetIdentity(identity))
        throw Exception(ClassName() + L".AddFileFX: the attachment " + aName + L" was not stored");
    return identity;
}

int TAttachmentFX::AddFileFX(TDateTime aSystemDate, const String& aName, const String& AFileName, TFileGroup aFileGroup,
                             TAddressType aAddressType, bool DeleteOriginal, bool aReadOnly)
{
    int number = 0;
    {
        // The inner block closes the stream before DeleteFile runs, since Windows refuses to
        // delete a file held open without delete sharing. fmShareDenyNone lets the file be read
        // while another program has it open.
        TFileStream file(AFileName, fmOpenRead | fmShareDenyNone);
        number = AddFileFX(aSystemDate, aName, file, aFileGroup, aAddressType, aReadOnly);
    }
    if (number > 0 && DeleteOriginal) DeleteFile(AFileName);
    return number;
}

bool TAttachmentFX::UpdateFile(TDateTime aSystemDate, const String& AFileName, bool SetReadOnly, TFileGroup aFileGroup)
{
    if (!FileExists(AFileName)) return false;
    std::unique_ptr<TFileStream> file;
    // The file is opened before the row is touched, so one that is locked or has vanished since
    // the check answers false and leaves the row out of edit mode.
    try {
        file = std::make_unique<TFileStream>(AFileName, fmOpenRead | fmShareDenyNone);
    } catch (const Exception&) {
        return false;
    }
    if (Properties()->AttachmentNumber() < 1) return false;
    TBasicClient* client = Client();
    client->Edit();
    Properties()->SetBatch(false);
    Properties()->SetFileGroup(aFileGroup);
    Properties()->SetDateStamp(aSystemDate + Time());
    client->FieldByName(Attachment().Blob())->SetAsBytes(CompressedBytes(*file));
    // The flag is only switched on here; with SetReadOnly false the row keeps the value it has.
    if (SetReadOnly) Properties()->SetReadonly(true);
    client->Post();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Extracting

bool TAttachmentFX::HasStoredFile()
{
    // ClientIfCreated avoids creating a client just to answer this question. Either the query
    // itself or its client may be the open one.
    TBasicClient* client = ClientIfCreated();
    if (!Active() && !(client && client->Active())) return false;
    const int group = Properties()->FileGroup();
    // The test relies on the order of TFileGroup: a group inserted between fgFile and fgPrinted
    // counts as one with stored content.
    return group >= fgFile && group <= fgPrinted;
}

bool TAttachmentFX::SaveBlobToFile(const String& AFileName)
{
    const std::string blob = ActiveDataset()->FieldByName(L"Blob")->AsBytes();
    // A zlib stream begins with a two-byte header, so anything shorter cannot be one, and no file
    // is created for it.
    if (blob.size() < 2) return false;
    TMemoryStream compressed;
    compressed.Write(blob.data(), static_cast<std::int64_t>(blob.size()));
    // Writing left the position at the end, where decompression would find nothing to read.
    compressed.SetPosition(0);
    try {
        // The stream is local to the try block, so it is already closed when the handler deletes
        // the file.
        TFileStream file(AFileName, fmCreate);
        ZDecompressStream(compressed, file);
    } catch (const EZCompressionError&) {
        // A damaged blob leaves no half-written file behind.
        DeleteFile(AFileName);
        throw;
    }
    return true;
}

String TAttachmentFX::ExtractFile(const String& AFileName)
{
    const String folder = IncludeTrailingPathDelimiter(TWin32CL::TempPath());
    const String name = TemporaryFileName(AFileName);
    String result = folder + name;
    if (HasStoredFile()) {
        // The candidate name changes once a second. If "a.pdf" exists at tick 5000900,
        // "Att5000-a.pdf" is tried; if that exists too, the same candidate comes back until tick
        // 5001000, hence the short sleeps, and then "Att5001-a.pdf" is tried.
        while (FileExists(result)) {
            const String candidate = folder + L"Att" + IntToStr(static_cast<int>(GetTickCount() / 1000)) + L"-" + name;
            if (candidate != result)
                result = candidate;
            else
                Sleep(20);
        }
        // Both sides end in the path delimiter, so they match only when the file lies directly in
        // the temporary folder, not in a subfolder or elsewhere.
        if (!SameText(ExtractFilePath(result), folder))
            throw Exception(ClassName() + L".ExtractFile: " + AFileName + L" names no file of the temporary folder");
        SaveBlobToFile(result);
        return result;
    }
    if (Properties()->FileGroup() != fgConfirmation) return CleanedName(AFileName);
    return result;
}

// ---------------------------------------------------------------------------------------------
// Selects

void TAttachmentFX::SelectCustomer(int ACustomerNumber)
{
    TStrings* select = SelectSQL();
    select->Clear();
    select->Add(L"/*TAttachmentFX.SelectCustomer*/SELECT Attachment.*");
    select->Add(L"FROM Attachment WITH (NOLOCK)");
    select->Add(L"INNER JOIN CustomerAttachmentXTab WITH (NOLOCK) ON Attachment.AttachmentNumber = "
                L"CustomerAttachmentXTab.AttachmentNumber");
    // In an inner join a condition added to ON filters the rows just as a WHERE would.
    select->Add(L"  AND CustomerAttachmentXTab.CustomerNumber = " + IntToStr(ACustomerNumber));
}

void TAttachmentFX::SelectReservation(int aReferenceNumber, int aGuestNumber)
{
    TStrings* select = SelectSQL();
    select->Clear();
    select->Add(L"SELECT Attachment.* ");
    select->Add(L"FROM Attachment WITH (NOLOCK) JOIN ReservationAttachmentXTab WITH (NOLOCK) ON ");
    select->Add(L"  Attachment.AttachmentNumber = ReservationAttachmentXTab.AttachmentNumber ");
    select->Add(L"WHERE ReservationAttachmentXTab.ReferenceNumber = " + IntToStr(aReferenceNumber));
    select->Add(L"  AND ReservationAttachmentXTab.GuestNumber = " + IntToStr(aGuestNumber));
}

void TAttachmentFX::SelectBatched(const String& AExcludeReservationStatusSet, int AHotelNumber)
{
    const String statuses = SQLIntegerList(Trim(AExcludeReservationStatusSet), ClassName() + L".SelectBatched");
    // The hint has to bring a blank on either side, because the texts it is placed between have
    // none.
    const String hint = GetTableHintSQL();
    TStrings* select = SelectSQL();
    select->Clear();
    select->Add(L"SELECT Attachment.* FROM Attachment" + hint + L"INNER JOIN");
    select->Add(L"  ReservationAttachmentXTab" + hint +
                L"ON Attachment.AttachmentNumber = ReservationAttachmentXTab.AttachmentNumber INNER JOIN");
    select->Add(L"  RESERVATIONS" + hint +
                L"ON ReservationAttachmentXTab.ReferenceNumber = RESERVATIONS.ReferenceNumber AND");
    select->Add(L"  ReservationAttachmentXTab.GuestNumber = RESERVATIONS.GuestNumber");
    if (AHotelNumber >= 0) {
        select->Add(L"  INNER JOIN ReservationMain  WITH(NOLOCK) ON ReservationMain.ReferenceNumber = "
                    L"Reservations.ReferenceNumber");
        select->Add(L"    AND ReservationMain.HotelNumber = " + IntToStr(AHotelNumber));
    }
    // The batch condition below starts with AND, so a WHERE has to stand here even without
    // statuses. "3,4" gives "WHERE Reservations.Status NOT IN (3,4)".
    select->Add(statuses.empty() ? String(L"WHERE 1=1") : L"WHERE Reservations.Status NOT IN (" + statuses + L")");
    select->Add(L"AND Attachment.Batch=1");
}

int TAttachmentFX::SavedAttachments(TXState* aState, int aReferenceNumber, int aGuestNumber)
{
    TExtSQLQuery query(nullptr, aState);
    TStrings* sql = query.SQL();
    sql->Add(L"/*TAttachmentFX.SavedAttachments*/ ");
    sql->Add(L"SELECT COUNT (*) AS RESULT ");
    sql->Add(L"FROM Attachment  WITH (NOLOCK) JOIN ReservationAttachmentXTab   WITH (NOLOCK) ON ");
    sql->Add(L"  Attachment.Attachmentnumber = ReservationAttachmentXTab.Attachmentnumber ");
    sql->Add(L"WHERE Attachment.FileGroup BETWEEN 3 AND 5");
    sql->Add(L"  AND ReservationAttachmentXTab.ReferenceNumber = " + IntToStr(aReferenceNumber));
    sql->Add(L"  AND ReservationAttachmentXTab.GuestNumber = " + IntToStr(aGuestNumber));
    // COUNT answers one row even when nothing matches, so the result is read without testing for
    // an empty query.
    query.Open();
    return query.FieldByName(L"RESULT")->AsInteger();
}
