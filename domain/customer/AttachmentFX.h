#pragma once
// The business query of table Attachment: files of customers and reservations kept in the
// database, each as one zlib stream in its Blob column.

#include "BaseAttachmentFX.h"
#include "DateUtils.h"
#include "ReservationTL.h"
#include "SystemTL.h"

class TStream;

class TAttachmentFX : public TBaseAttachmentFX {
public:
    using TBaseAttachmentFX::TBaseAttachmentFX;

    // Stores the stream's whole content as a new row (the query's state must be writeable) and
    // answers its AttachmentNumber; raises when the row was not stored. Only fgFile rows take
    // aReadOnly, every other group is read-only.
    int AddFileFX(TDateTime aSystemDate, const String& aName, TStream& aStream, TFileGroup aFileGroup,
                  TAddressType aAddressType, bool aReadOnly);
    // The same from a file, stored under aName; the file is deleted afterwards with
    // DeleteOriginal, and only once the row is stored.
    int AddFileFX(TDateTime aSystemDate, const String& aName, const String& AFileName, TFileGroup aFileGroup,
                  TAddressType aAddressType, bool DeleteOriginal, bool aReadOnly);
    // A file of the temporary folder that holds the current row's content (written now; a name
    // of its own when one of that name exists). Rows without stored content answer the name for
    // links, and the temporary folder's path for confirmations, writing nothing.
    String ExtractFile(const String& AFileName);
    // Replaces the current row's content by the file's and posts it to the client; false when
    // the file cannot be read or the row is not stored yet.
    bool UpdateFile(TDateTime aSystemDate, const String& AFileName, bool SetReadOnly, TFileGroup aFileGroup);

    void SelectCustomer(int ACustomerNumber);
    void SelectReservation(int aReferenceNumber, int aGuestNumber);
    // The rows waiting for batch processing of the reservations not in the status list, of the
    // hotel unless AHotelNumber is negative.
    void SelectBatched(const String& AExcludeReservationStatusSet, int AHotelNumber);
    // A reservation guest's faxes, e-mails and printouts.
    static int SavedAttachments(TXState* aState, int aReferenceNumber, int aGuestNumber);

    // The name ExtractFile writes a file under: the stored name cleaned of what a file name may
    // not hold, so that the file lies directly in the temporary folder.
    static String TemporaryFileName(const String& AFileName);

private:
    bool HasStoredFile();
    bool SaveBlobToFile(const String& AFileName);
};
