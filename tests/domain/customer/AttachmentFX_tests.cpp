// Attachments stored as zlib streams and written back into the temporary folder, with Wine's real
// file calls; the customer's signature file through its link row.
#include "CustomerTestSupport.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "AttachmentFX.h"
#include "Streams.h"
#include "Win32CL.h"

namespace {

// Fixture for the attachment tests. Its helpers build a fresh TAttachmentFX for each call, so what
// a test reads back comes from the stored row and not from the object that stored it.
class AttachmentFX : public CustomerTest {
protected:
    void TearDown() override
    {
        // The files go before the base class tears down. The result of DeleteFile is ignored
        // because Written may hold a path with no file behind it, such as a link's share path or a
        // name a test has already deleted.
        for (const String& file : Written) DeleteFile(file);
        CustomerTest::TearDown();
    }

    static std::string Content(size_t ASize)
    {
        std::string bytes(ASize, '\0');
        // A fixed pattern of the values 0 to 250 that repeats after 251 bytes: 0, 138, 25 and so
        // on. It starts with a zero byte, so code that treated the content as a terminated string
        // would lose it.
        for (size_t i = 0; i < ASize; ++i) bytes[i] = static_cast<char>((i * 7919) % 251);
        return bytes;
    }
    int Store(const std::string& AContent, TFileGroup AGroup, const String& AName = L"report.pdf")
    {
        TAttachmentFX attachment(nullptr, State);
        TMemoryStream stream;
        stream.Write(AContent.data(), static_cast<std::int64_t>(AContent.size()));
        // Write leaves the stream positioned at its end, so the round trip also shows that
        // AddFileFX takes the whole stream and not just what follows the position. The result is
        // the number of the new row.
        return attachment.AddFileFX(EncodeDate(2024, 5, 1), AName, stream, AGroup, atGuest, false);
    }
    std::string Blob(int ANumber)
    {
        TAttachmentFX attachment(nullptr, State);
        // The number has to be set before Open, as it picks the row. The bytes come back as
        // stored, still compressed.
        attachment.Properties()->SetAttachmentNumber(ANumber);
        attachment.Open();
        return attachment.FieldByName(L"Blob")->AsBytes();
    }
    // ExtractFile on the stored row; the file it names is removed after the test.
    String Extract(int ANumber, const String& AName)
    {
        TAttachmentFX attachment(nullptr, State);
        attachment.Properties()->SetAttachmentNumber(ANumber);
        attachment.Client()->Open();
        const String file = attachment.ExtractFile(AName);
        // Reached only when ExtractFile returns. If it raises, nothing is noted for removal, so a
        // test that expects the exception has to check for itself that no file was left.
        Written.push_back(file);
        return file;
    }
    static std::string FileContent(const String& AFile)
    {
        // Binary mode keeps line ends and control bytes as they are. A file that can't be opened
        // reads as an empty string and raises nothing.
        std::ifstream in(std::filesystem::path(AFile), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    String TempFolder() const { return IncludeTrailingPathDelimiter(TWin32CL::TempPath()); }
    String WriteFile(const String& AName, const std::string& AContent)
    {
        const String file = TempFolder() + AName;
        // The stream is a temporary that closes at the end of this statement, so the content is on
        // disk before the caller uses the path.
        std::ofstream(std::filesystem::path(file), std::ios::binary) << AContent;
        Written.push_back(file);
        return file;
    }

    // Paths to delete in TearDown, added by Extract and WriteFile. An entry may be repeated or
    // name a file that doesn't exist.
    std::vector<String> Written;
};

TEST_F(AttachmentFX, ContentRoundTripsAsOneStandardZlibStream)
{
    // No content, a single zero byte and 102400 bytes: even empty content has to be stored as a
    // complete stream with a header.
    for (size_t size : {size_t(0), size_t(1), size_t(100 * 1024)}) {
        SCOPED_TRACE(size);
        const std::string content = Content(size);
        // The name is passed with its folder. The query after the loop shows that just the last
        // part, "data 0.bin" for the first round, reaches the Name column.
        const int number = Store(content, fgFile, L"C:\\Scans\\data " + IntToStr(static_cast<int>(size)) + L".bin");
        ASSERT_GT(number, 0);
        const std::string blob = Blob(number);
        ASSERT_GE(blob.size(), 2u);
        // 0x78 0x9C is the header of a zlib stream at the default compression level, without a
        // length or other prefix before it.
        EXPECT_EQ(static_cast<unsigned char>(blob[0]), 0x78);
        EXPECT_EQ(static_cast<unsigned char>(blob[1]), 0x9C);
        // One byte more than expected keeps the buffer from being empty at size 0 and lets content
        // that is one byte too long show up as a wrong length. uncompress replaces length with the
        // number of bytes it wrote.
        std::string plain(size + 1, '\0');
        uLongf length = static_cast<uLongf>(plain.size());
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(plain.data()), &length,
                             reinterpret_cast<const Bytef*>(blob.data()), static_cast<uLong>(blob.size())),
                  Z_OK);
        EXPECT_EQ(plain.substr(0, length), content);

        const String file = Extract(number, L"data.bin");
        EXPECT_EQ(FileContent(file), content);
    }
    EXPECT_EQ(Rows(L"SELECT Name FROM dbo.Attachment WHERE AttachmentNumber = 1"), std::vector<String>{L"data 0.bin"});
}

TEST_F(AttachmentFX, OnlyPlainFilesMayBeWritable)
{
    // Group and ReadOnly are what the caller asks for, Stored is what the row must hold. A fax or
    // a confirmation becomes read-only even when the caller passes false; a plain file keeps the
    // caller's choice.
    struct TCase {
        TFileGroup Group;
        bool ReadOnly;
        const wchar_t* Stored;
    } cases[] = {
        {fgFile, false, L"False"}, {fgFile, true, L"True"}, {fgFax, false, L"True"}, {fgConfirmation, false, L"True"}};
    for (const TCase& c : cases) {
        TAttachmentFX attachment(nullptr, State);
        TMemoryStream stream;
        const int number = attachment.AddFileFX(EncodeDate(2024, 5, 1), L"x.txt", stream, c.Group, atGuest, c.ReadOnly);
        EXPECT_EQ(
            Rows(L"SELECT Readonly, FileGroup, Batch FROM dbo.Attachment WHERE AttachmentNumber = " + IntToStr(number)),
            std::vector<String>{String(c.Stored) + L"|" + IntToStr(c.Group) + L"|False"});
    }
}

TEST_F(AttachmentFX, ExtractedNamesAndGroupsThatWriteNothing)
{
    const int file = Store("pdf", fgFile);
    // The slash becomes a hyphen, and the name is cut at the counter: " (2).pdf" goes, extension
    // included, which leaves "A-B report".
    EXPECT_EQ(Extract(file, L"A/B report (2).pdf"), TempFolder() + L"A-B report");
    // The first file is still there, so this extraction must not overwrite it. The new name starts
    // with "Att" and ends with the 11 characters "-A-B report"; what stands between them is left
    // open.
    const String second = Extract(file, L"A/B report (2).pdf");
    EXPECT_EQ(second.find(TempFolder() + L"Att"), 0u);
    EXPECT_EQ(second.substr(second.size() - 11), L"-A-B report");
    EXPECT_EQ(FileContent(second), "pdf");

    // A link has no content to write: the answer is the cleaned path on the share, outside the
    // temporary folder. The backslashes stay, while the slash and the counter in the last part are
    // treated as for a file.
    const int link = Store("", fgFileLink);
    EXPECT_EQ(Extract(link, L"\\\\server\\share\\A/B (1).doc"), L"\\\\server\\share\\A-B");
    // With empty content a confirmation still gets a path in the temporary folder, but no file is
    // created there. Callers can't take the returned path as proof of a file.
    const int confirmation = Store("", fgConfirmation);
    const String path = Extract(confirmation, L"confirmation.htm");
    EXPECT_EQ(path, TempFolder() + L"confirmation.htm");
    EXPECT_FALSE(FileExists(path));
}

TEST_F(AttachmentFX, StoredNamesStayInTheTemporaryFolder)
{
    // One row serves all the cases, since Extract passes the name to ExtractFile itself and the
    // Name column plays no part in the expected paths.
    const int number = Store("x", fgEmail);
    struct TCase {
        const wchar_t* Stored;
        const wchar_t* Written;
    } cases[] = {{L"..\\..\\x.exe", L"x.exe"},
                 {L"..", L"attachment"},
                 {L"CON", L"attachment"},
                 {L"nul.txt", L"attachment"},
                 {L"a|b", L"a-b"},
                 {L"mail.", L"mail-"},
                 {L"", L"attachment"},
                 {L"<tab\t>?*\"", L"-tab-----"}};
    for (const TCase& c : cases) {
        const String file = Extract(number, c.Stored);
        EXPECT_EQ(file, TempFolder() + c.Written) << c.Stored;
        EXPECT_EQ(FileContent(file), "x") << c.Stored;
        DeleteFile(file);  // the next case may write the same name
    }
}

TEST_F(AttachmentFX, ADamagedBlobLeavesNoFile)
{
    const int number = Store(Content(1000), fgFile);
    // The blob keeps the two header bytes that a good stream starts with, so a look at the header
    // alone would not reveal the damage; the error has to come from decompressing.
    State->Execute(L"UPDATE dbo.Attachment SET Blob = 0x789C0102030405 WHERE AttachmentNumber = " + IntToStr(number));
    EXPECT_THROW(Extract(number, L"damaged.bin"), EZCompressionError);
    // Extract never got a path to note, so this check is what shows that no partial file stays
    // behind.
    EXPECT_FALSE(FileExists(TempFolder() + L"damaged.bin"));
}

TEST_F(AttachmentFX, AFileIsDeletedOnlyOnceItIsStored)
{
    const String original = WriteFile(L"scan-to-store.pdf", "scan");
    State->Execute(L"DROP TABLE dbo.Attachment");
    // This table lacks most of the columns and its Name holds three characters, too few for
    // "scan.pdf", so storing the row must fail.
    State->Execute(L"CREATE TABLE dbo.Attachment (AttachmentNumber int IDENTITY(1,1) PRIMARY KEY, Name varchar(3))");
    {
        TAttachmentFX attachment(nullptr, State);
        // The same arguments succeed further down, so the table is the one difference between the
        // two calls. The file must outlive the failure, or its content would be lost.
        EXPECT_ANY_THROW(attachment.AddFileFX(Date(), L"scan.pdf", original, fgFile, atGuest, true, false));
    }
    EXPECT_TRUE(FileExists(original));

    State->Execute(L"DROP TABLE dbo.Attachment");
    // The real table is built from the schema definition. Being new, it numbers its first row 1
    // whatever happened before.
    State->Execute(Utf8ToString(sample::CreateTableStatement(*SchemaDef->Attachment())));
    TAttachmentFX attachment(nullptr, State);
    const int number = attachment.AddFileFX(Date(), L"scan.pdf", original, fgFile, atGuest, true, false);
    EXPECT_EQ(number, 1);
    EXPECT_FALSE(FileExists(original));
    // The source file is gone after the successful call. A missing source raises here, while
    // UpdateFile answers false for one.
    EXPECT_ANY_THROW(attachment.AddFileFX(Date(), L"scan.pdf", original, fgFile, atGuest, false, false));
}

TEST_F(AttachmentFX, UpdatingAStoredRowsContent)
{
    const int number = Store("old", fgFax);
    // Batch is set so that the later check for False proves that the update cleared it.
    State->Execute(L"UPDATE dbo.Attachment SET Batch = 1");
    const String replacement = WriteFile(L"replacement.txt", "new content");
    TAttachmentFX attachment(nullptr, State);
    attachment.Properties()->SetAttachmentNumber(number);
    attachment.Client()->Open();
    EXPECT_FALSE(attachment.UpdateFile(Date(), TempFolder() + L"missing.txt", true, fgEmail));
    EXPECT_TRUE(attachment.UpdateFile(Date(), replacement, true, fgEmail));
    // UpdateFile works on the open row; the table is read back once ExtApplyUpdates has succeeded.
    // The group has gone from fax to email, which is the 4 in the expected row.
    ASSERT_TRUE(attachment.Client()->ExtApplyUpdates());
    EXPECT_EQ(Rows(L"SELECT FileGroup, Batch FROM dbo.Attachment"), std::vector<String>{L"4|False"});
    EXPECT_EQ(FileContent(Extract(number, L"new.txt")), "new content");

    TAttachmentFX unsaved(nullptr, State);
    // The replacement file exists, so the false comes from having no stored row open to update.
    unsaved.SetSelectMode({smNone});
    unsaved.Client()->Open();
    EXPECT_FALSE(unsaved.UpdateFile(Date(), replacement, false, fgFile));
}

TEST_F(AttachmentFX, SelectsOfACustomerAReservationAndBatchedRows)
{
    // The declarators run from left to right, so the fax is 1, the mail 2 and the file 3. The
    // expected lists below rely on these numbers.
    const int fax = Store("f", fgFax), mail = Store("m", fgEmail), file = Store("d", fgFile);
    State->Execute(L"INSERT INTO dbo.CustomerAttachmentXTab (CustomerNumber, AttachmentNumber) VALUES (2, " +
                   IntToStr(fax) + L"), (2, " + IntToStr(file) + L")");
    // Reservation 10 has all three attachments, reservation 11 just the mail. The mail is thus
    // linked twice, which would show as a repeated number if a select returned a row per link.
    State->Execute(L"INSERT INTO dbo.ReservationAttachmentXTab (ReferenceNumber, GuestNumber, AttachmentNumber) "
                   L"VALUES (10, 1, " +
                   IntToStr(fax) + L"), (10, 1, " + IntToStr(mail) + L"), (10, 1, " + IntToStr(file) + L"), (11, 1, " +
                   IntToStr(mail) + L")");
    State->Execute(
        L"INSERT INTO dbo.Reservations (ReferenceNumber, GuestNumber, Status) VALUES (10, 1, 2), (11, 1, 5)");
    State->Execute(L"INSERT INTO dbo.ReservationMain (REFERENCENUMBER, HOTELNUMBER) VALUES (10, 1), (11, 2)");
    State->Execute(L"UPDATE dbo.Attachment SET Batch = 1 WHERE AttachmentNumber <> " + IntToStr(file));

    // Opens the query it is given and joins its attachment numbers in the order the rows arrive,
    // so the expected texts also fix the order.
    const auto numbers = [](TAttachmentFX& q) {
        q.Open();
        String list;
        for (; !q.Eof(); q.Next()) list += (list.empty() ? L"" : L",") + IntToStr(q.Properties()->AttachmentNumber());
        return list;
    };
    TAttachmentFX customer(nullptr, State);
    customer.SelectCustomer(2);
    EXPECT_EQ(numbers(customer), L"1,3");
    TAttachmentFX reservation(nullptr, State);
    reservation.SelectReservation(11, 1);
    EXPECT_EQ(numbers(reservation), L"2");
    TAttachmentFX batched(nullptr, State);
    // The list names the statuses to leave out. Without status 5, reservation 10 remains and
    // brings 1 and 2; its file isn't batched. The -1 sets no limit on the hotel.
    batched.SelectBatched(L"5", -1);
    EXPECT_EQ(numbers(batched), L"1,2");
    TAttachmentFX ofHotel(nullptr, State);
    // An empty list leaves out no status. Hotel 2 has reservation 11 alone, so the mail is the one
    // match.
    ofHotel.SelectBatched(L"", 2);
    EXPECT_EQ(numbers(ofHotel), L"2");
    TAttachmentFX hostile(nullptr, State);
    // The exception comes from the select call itself, before the query is opened.
    EXPECT_THROW(hostile.SelectBatched(L"1) OR (1=1", -1), Exception);

    // Reservation 10 has three links but counts two. A reservation without links counts 0 and
    // raises nothing.
    EXPECT_EQ(TAttachmentFX::SavedAttachments(State, 10, 1), 2);
    EXPECT_EQ(TAttachmentFX::SavedAttachments(State, 12, 1), 0);
}

TEST_F(AttachmentFX, ACustomersSignatureFile)
{
    const int signature = Store("sig", fgSignatureFile), other = Store("doc", fgFile);
    // Both attachments belong to customer 2, so the file group alone can tell the signature from
    // the other document.
    State->Execute(L"INSERT INTO dbo.CustomerAttachmentXTab (CustomerNumber, AttachmentNumber) VALUES (2, " +
                   IntToStr(signature) + L"), (2, " + IntToStr(other) + L")");
    EXPECT_TRUE(TCustomerFX::CustomerHasSignatureFile(2));
    EXPECT_FALSE(TCustomerFX::CustomerHasSignatureFile(3));
    // Must remove the attachment row and its link row together; a leftover link would point to a
    // number that no longer exists. The two queries below show the other document untouched in
    // both tables.
    TCustomerFX::CustomerDeleteSignatureFile(State, 2);
    EXPECT_FALSE(TCustomerFX::CustomerHasSignatureFile(2));
    EXPECT_EQ(Rows(L"SELECT AttachmentNumber FROM dbo.Attachment"), std::vector<String>{IntToStr(other)});
    EXPECT_EQ(Rows(L"SELECT AttachmentNumber FROM dbo.CustomerAttachmentXTab"), std::vector<String>{IntToStr(other)});
}

}  // namespace
