/*
 * Gives the programs of the suite shared names for codes and choices. The literal tables are
 * compile-time views that can be used at any moment, even while static objects are initialised;
 * the translatable lists exist as String tables from start-up until clean-up and are reached
 * through functions. Nearly everything is looked up by position, so the order of a table is part
 * of its meaning, and the assertions guard the lengths but not the order.
 */
#pragma once
// The suite's fixed vocabulary: program parts, number series, data kinds, file groups, action
// names, small label lists and one colour. Literal tables are constants; the translatable ones
// are loaded by the module's start-up step and read through their functions.

#include "Graphics.h"
#include "SystemTL.h"

#include <array>
#include <string_view>

// Indexed by TProgramPart.
inline constexpr auto ProgramPartNames = std::to_array<std::wstring_view>(
    {L"Marketing", L"Reception", L"Cashier", L"Import", L"Hotel Setup", L"Management", L"All", L"Component", L"Reports",
     L"Interface", L"Selector", L"WebUpdate", L"NightAudit", L"SQLMonitor", L"Unknown", L"PDA", L"QuorvelNALoader"});
// Ties the table to the enum: ppNightAuditStub has to be 16 for the 17 names to fit. A part added
// behind it would not be noticed here, so the assertion must then name the new last value.
static_assert(ProgramPartNames.size() == ppNightAuditStub + 1);

// The series name of each TIdentityType, as the number series table stores it.
inline constexpr auto IdentityNames = std::to_array<std::wstring_view>({L"ALLOTMENTIDENTITY",
                                                                        L"BILLIDENTITY",
                                                                        L"CANCELLATIONIDENTITY",
                                                                        L"CONFERENCEROOMSIDENTITY",
                                                                        L"CONFERENCEROOMTABLESIDENTITY",
                                                                        L"CONFERENCEROOMTYPESIDENTITY",
                                                                        L"CUSTOMERIDENTITY",
                                                                        L"FOLIOIDENTITY",
                                                                        L"GLOBALTRANSACTIONIDENTITY",
                                                                        L"INVOICEIDENTITY",
                                                                        L"PACKETIDENTITY",
                                                                        L"PACKETITEMIDENTITY",
                                                                        L"PERSONELIDENTITY",
                                                                        L"PRODUCTSIDENTITY",
                                                                        L"PRODUCTWARELINKIDENTITY",
                                                                        L"RESERVATIONADDRESSIDENTITY",
                                                                        L"RESERVATIONIDENTITY",
                                                                        L"RESERVATIONROOMLINEIDENTITY",
                                                                        L"ROOMSIDENTITY",
                                                                        L"SMSIMPORTIDENTITY",
                                                                        L"YIELDIDENTITY",
                                                                        L"SIDEHOUSEIDENTITY",
                                                                        L"GIFTCERTIFICATEIDENTITY",
                                                                        L"CASHBOXREPORTPRINTIDENTITY",
                                                                        L"Interface.CreditCard.SeqNo",
                                                                        L"COURSECERTIFICATEIDENTITY",
                                                                        L"CAMPAIGNCODEIDENTITY",
                                                                        L"PROJECTCODEIDENTITY",
                                                                        L"TEXTMESSAGEIDENTITY",
                                                                        L"OTAREQUESTORIDENTITY",
                                                                        L"NOTESIDENTITY"});
// Checks 31 names against idtNotes, which must be 30. The first 21 names happen to be alphabetical
// and the later ones are not, so sorting the list would still pass this check while pairing types
// with the wrong number series.
static_assert(IdentityNames.size() == idtNotes + 1);

// The kinds of data the installer's clean-up works on (entries 0 to 5) and attachments.
inline constexpr auto DataKindNames = std::to_array<std::wstring_view>(
    {L"Reservations", L"Folios", L"FollowUps", L"Products", L"Allotments", L"Customers", L"Attachments"});
// Compared with a plain number, as no enum is tied to this table here. A new kind should go behind
// Attachments, index 6, so that entries 0 to 5 stay the ones the clean-up works on.
static_assert(DataKindNames.size() == 7);
// Kept outside DataKindNames, so a loop over that table does not meet it and the indexes there are
// unaffected.
inline constexpr std::wstring_view DominoKindName = L"Domino";

// Indexed by TFileGroup.
inline constexpr auto FileGroupNames = std::to_array<std::wstring_view>(
    {L"None", L"Confirmation", L"File", L"Fax", L"email", L"Printed", L"File-link", L"Signature"});
// Holds as long as fgSignatureFile is 7, the index of Signature. Two names swapped within the list
// would go unnoticed.
static_assert(FileGroupNames.size() == fgSignatureFile + 1);

// Entries are told apart by index, not by text: Open Folio stands at both 5 and 12, so a search by
// name would stop at 5 and never reach the other.
inline constexpr auto ActionNames = std::to_array<std::wstring_view>({L"Post Stay",
                                                                      L"Post Provision",
                                                                      L"Open Reservation",
                                                                      L"New Reservation",
                                                                      L"Refresh Tableplan",
                                                                      L"Open Folio",
                                                                      L"Open Rooms/Price report",
                                                                      L"Open Rooms report",
                                                                      L"Open Labels report",
                                                                      L"Open NameTags report",
                                                                      L"Open registration card report",
                                                                      L"Open Firm/day report",
                                                                      L"Open Folio",
                                                                      L"Open Arrival report",
                                                                      L"Open Inhouse report",
                                                                      L"Open Departure report",
                                                                      L"Open Group report",
                                                                      L"Open Booking status report",
                                                                      L"Open Occupancy report",
                                                                      L"Open Wareplan report",
                                                                      L"Open Hall report",
                                                                      L"Open Cleaning room report",
                                                                      L"Open Products report"});
// Forces whoever adds or removes an action to stop here and look at the code that uses the
// indexes.
static_assert(ActionNames.size() == 23);

// What was being done to a reservation, for messages such as "... while checking in".
inline constexpr auto ReservationActionTexts = std::to_array<std::wstring_view>(
    {L"checking in", L"checking out", L"changing it", L"changing the status", L"undoing check in",
     L"allocating room to it", L"deallocating room from it", L"creating it", L"changing it's folio", L"copying it"});
// The texts are fragments that continue a sentence, so they start in lower case and have no full
// stop; a new one should fit after the word "while".
static_assert(ReservationActionTexts.size() == 10);

// The position carries the meaning here too, since .exe appears at index 0 and again at index 2.
// Each entry includes its dot, so it can be appended directly to a bare file name.
inline constexpr auto FileExtensions =
    std::to_array<std::wstring_view>({L".exe", L".plg", L".exe", L".zip", L".dll", L".config", L".bat"});
static_assert(FileExtensions.size() == 7);

// No assertion guards this list or the next one, so a changed length or order shows up only in the
// code that indexes them.
inline constexpr auto AskAlwaysNeverNames = std::to_array<std::wstring_view>({L"Ask", L"Always", L"Never"});
inline constexpr auto NoneInternalExternalNames = std::to_array<std::wstring_view>({L"None", L"Internal", L"External"});

// Translatable tables, loaded by the start-up step.
const std::array<String, 2>& NoYesNames();  // indexed by a Boolean
// Shares its index with ObjectKindAbbreviations: 0 is Invoice and Inv, 3 is Departure and Dep.
const std::array<String, 5>& ObjectKindNames();
const std::array<String, 5>& ObjectKindAbbreviations();
// Numbered separately from the object kinds although some labels coincide: Invoice is 1 here but 0
// there, and Reservation is 2 here but 1 there. An index of one list must not be used in the
// other.
const std::array<String, 4>& ReferenceKindNames();
const std::array<String, 4>& ReferenceKindAbbreviations();

// A soft blue, red 189, green 195, blue 247; on screens of 8 bits of colour or less, where it
// would be dithered, the start-up step makes it the system's 3D-light colour instead.
inline constexpr TColor SoftBlueRGB = 189 | (195 << 8) | (247 << 16);
// Returns the colour chosen at start-up, or SoftBlueRGB before start-up and after clean-up. The
// constant holds red in the lowest byte, then green, then blue, which makes it 0xF7C3BD. Code that
// takes the result apart into these bytes must allow for cl3DLight, which stands for a system
// colour and not for a fixed mixture.
TColor SoftBlueColor();
// Works from its argument alone and leaves the stored colour untouched, so the choice can be asked
// for any depth, before start-up as well.
TColor SoftBlueColorFor(int AColorDepth);

// Start-up and clean-up steps, registered at their place in the module order.
void SystemKLStartup();
// Drops the translatable lists and sets the soft blue back to SoftBlueRGB; the literal tables
// above are constants and stay usable afterwards.
void SystemKLCleanup();
