#include "EurekaLogHandler.h"

#include "BaseX.h"
#include "DataComponents.h"
#include "DateUtils.h"
#include "Dialogs.h"
#include "ErrorLogFX.h"
#include "EurekaLogReportFM.h"
#include "FileCL.h"
#include "FileLog.h"
#include "Forms.h"
#include "HistoryLogger.h"
#include "HotelSMX.h"
#include "HotelSetupFX.h"
#include "HotelSetupTX.h"
#include "LoginSMX.h"
#include "ModuleRegistry.h"
#include "QuorvelFX.h"
#include "Streams.h"
#include "TextToHTML.h"
#include "Win32CL.h"

#include <cmath>
#include <deque>
#include <memory>
#include <vector>

namespace {

TEurekaLogHandler* Handler = nullptr;
// The report being built; one handling at a time uses it.
TStringList* ReportLines = nullptr;
// True while the exception being handled is reported without user interface.
bool SilentMode = false;
int CrashCount = 0;
// The exception InvokeSilently is reporting right now: its processing, and only its, is silent.
const Exception* SilentException = nullptr;

// A report that started while another was being handled: what it needs of its record.
struct TPendingReport {
    std::string LogText;
    TEurekaStackList CallStack;
    bool Silent;
};
bool Handling = false;
std::deque<TPendingReport>* PendingReports = nullptr;

// A fallback report held back until the caller's own box has shown.
struct THeldFallback {
    String Message;
    std::unique_ptr<TStringList> CallStack;
    String Hotel;
};
int FallbackHolds = 0;
std::vector<THeldFallback> HeldFallbacks;

void ShowFallback(const String& AMessage, TStrings* ACallStack, const String& AHotel)
{
    TFormPtr<TEurekaLogReportForm> form(NewForm<TEurekaLogReportForm>(nullptr));
    form->Execute(AMessage, ACallStack, AHotel);
}

// What the start-up step makes, or the first silent report before it.
void CreateModuleState()
{
    if (!Handler) Handler = new TEurekaLogHandler;
    if (!ReportLines) ReportLines = new TStringList;
    if (!PendingReports) PendingReports = new std::deque<TPendingReport>;
}

const wchar_t ModuleNameLine[] = L"  2.3 Module Name   : ";
const wchar_t CallStackHead[] = L"Call Stack Information:";
const wchar_t QuotedCallStackHead[] = L"\"Call Stack Information\":";
const wchar_t SilentDatabaseError[] = L"Database Server Error: Silently";
const wchar_t UnknownHotel[] = L"Unknown Hotel";
const wchar_t NotLoggedIn[] = L"Not logged in";
const wchar_t LogSource[] = L"EurekaLogHandler.ExceptionActionNotify";
const wchar_t RuleRowStart[] = L"<TR><td colspan = 2>";
const wchar_t RowEnd[] = L"</TD></TR>";
const wchar_t TableStart[] = L"<TABLE CellPadding = 0 CellSpaceing = 0 Border = 0>";
constexpr int RuleLength = 10;  // the fewest hyphens that make a rule

// The source files of the class library whose frames a report leaves out, and the system's
// libraries; compared without their extension and case.
const wchar_t* const LibraryUnits[] = {
    L"Controls", L"SysUtils",   L"StdCtrls",      L"DbTables",   L"ComCtrls",  L"Db",        L"DataSet",
    L"Fields",   L"Menus",      L"System",        L"Forms",      L"Graphics",  L"Classes",   L"SQLExpr",
    L"SQLQuery", L"SQLDataSet", L"SQLConnection", L"User32.dll", L"ntdll.dll", L"GDI32.dll", L"main"};

String Html(const String& AText)
{
    TTextToHTML encoder(nullptr);
    encoder.SetTextToEncode(AText);
    encoder.Encode();
    return encoder.HTMLCode();
}

void EncodeLines(TStrings& AList) { AList.SetText(Html(AList.Text())); }

bool IsLibraryUnit(const String& AUnit)
{
    const String unit = Trim(AUnit);
    const String ext = LowerCase(ExtractFileExt(unit));
    const String bare = ext == L".cpp" || ext == L".h" || ext == L".pas" ? ChangeFileExt(unit, L"") : unit;
    for (const wchar_t* library : LibraryUnits)
        if (SameText(bare, library) || SameText(unit, library)) return true;
    return false;
}

// The exact line (not ignoring case, as the list's own search does); -1 when there is none.
int IndexOfExact(const TStrings& AList, const String& ALine)
{
    for (int i = 0; i < AList.Count(); ++i)
        if (AList.Strings(i) == ALine) return i;
    return -1;
}

bool IsRuleRow(const String& ARow)
{
    const String start = RuleRowStart, end = RowEnd;
    if (ARow.size() < start.size() + end.size() + RuleLength) return false;
    if (ARow.compare(0, start.size(), start) != 0 || ARow.compare(ARow.size() - end.size(), end.size(), end) != 0)
        return false;
    for (size_t i = start.size(); i < ARow.size() - end.size(); ++i)
        if (ARow[i] != L'-') return false;
    return true;
}

bool IsSilentDatabaseError(const Exception* E)
{
    return dynamic_cast<const EDatabaseError*>(E) &&
           SameText(E->Message().substr(0, String(SilentDatabaseError).size()), SilentDatabaseError);
}

// The shared default state, nil when no connection can be had.
TXState* AvailableDefaultState()
{
    try {
        return TXState::GetDefaultState();
    } catch (...) {
        return nullptr;
    }
}

// The business date with the workstation's time of day.
TDateTime SystemDateAndTime() { return std::floor(THotelSetupTX::SystemDateGet()) + Time(); }

bool LoggedIn() { return GetLoginSMX()->LoginState() == lsLoggedIn; }

String LoggedInHotelName() { return THotelSMX::HotelName(GetLoginSMX()->HotelNumber(), true); }

void LogFailure(const String& AText)
{
    try {
        if (FileLogger) FileLogger->LogFrom(llError, LogSource, AText);
    } catch (...) {
        // The log is the last resort: nothing is left to tell.
    }
}

void WriteUtf8File(const String& AFileName, const String& AText)
{
    const std::string bytes = "\xEF\xBB\xBF" + StringToUtf8(AText);
    TFileStream file(AFileName, fmCreate);
    file.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

std::string FileBytes(const String& AFileName)
{
    TMemoryStream stream;
    stream.LoadFromFile(AFileName);
    return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

// One report being made: where it has got to, for the fallback report.
class THandling {
public:
    THandling(const std::string& ALogText, const TEurekaStackList& AStack) : FLogText(ALogText), FStack(AStack) {}

    void Run();

private:
    void BuildHtmlReport(TStrings& AReport, TStrings& ACallStack);
    bool ShouldSave();
    void SaveErrorLog(const std::string& AScreenDump);
    void FallbackReport(const Exception& E);

    const std::string& FLogText;
    const TEurekaStackList& FStack;
    String FProgressStep;
};

void THandling::Run()
{
    const String screenshot = EurekaScreenshotFileName();
    try {
        FProgressStep = String();
        // A missing temporary folder is made again; a picture of an earlier crash is not taken
        // for this one's.
        ForceDirectories(ExcludeTrailingPathDelimiter(TFileCL::TempPath()));
        if (FileExists(screenshot)) DeleteFile(screenshot);
        const bool picture = SaveEurekaScreenshot(screenshot);
        FProgressStep = L"1 Save Screenshot";
        ReportLines->SetText(Utf8ToString(FLogText));
        if (SilentMode) {
            const int line = IndexOfExact(*ReportLines, ModuleNameLine);
            if (line > 0) ReportLines->SetStrings(line, ReportLines->Strings(line) + TFileCL::ModuleFileName(nullptr));
        }
        int head = IndexOfExact(*ReportLines, CallStackHead);
        if (head < 0) head = IndexOfExact(*ReportLines, QuotedCallStackHead);
        if (head >= 0)
            while (ReportLines->Count() > head) ReportLines->Delete(ReportLines->Count() - 1);
        FProgressStep = L"2 Delete Call Stack";
        std::unique_ptr<TStringList> callStack = TEurekaLogHandler::BuildCallStack(FStack);
        BuildHtmlReport(*ReportLines, *callStack);
        WriteUtf8File(EurekaReportFileName(), ReportLines->Text());
        FProgressStep = L"15 TfrmErrReportError.Create(nil)";
        if (AvailableDefaultState() && ShouldSave()) {
            // No picture (no window to take, or it could not be written): the row is stored
            // without one rather than lost.
            SaveErrorLog(picture && FileExists(screenshot) ? FileBytes(screenshot) : std::string());
        }
        callStack.reset();
        if (FileExists(screenshot)) DeleteFile(screenshot);
        ++CrashCount;
        FProgressStep = L"16 TfrmErrReportError.Create(nil)";
    } catch (const Exception& E) {
        FallbackReport(E);
    } catch (const std::exception& E) {
        FallbackReport(Exception(Utf8ToString(E.what())));
    } catch (...) {
        FallbackReport(Exception(L"Unknown exception"));
    }
    try {
        if (FileExists(screenshot)) DeleteFile(screenshot);
    } catch (...) {
    }
}

bool THandling::ShouldSave()
{
    if (SilentMode) return true;
    if (THotelSetupTX::SettingBool(hsDemoHotel, 0)) return true;
    TLoginSMX* login = GetLoginSMX();
    if (login->LoginState() == lsLoggedIn && login->IsMasterLogin()) {
        const String text = L"You are logged in as Master!\r\n\r\nAre you sure you want to save the error log?";
        const UINT flags = MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION;
        const int answer = Application ? Application->MessageBox(text, L"Save error log?", flags)
                                       : ShowMessageBox(text, L"Save error log?", flags);
        return answer == IDYES;
    }
    return true;
}

void THandling::BuildHtmlReport(TStrings& AReport, TStrings& ACallStack)
{
    FProgressStep = L"3.5 TextToHTML's";
    for (int i = 0; i < AReport.Count(); ++i) AReport.SetStrings(i, Trim(AReport.Strings(i)));
    EncodeLines(AReport);
    EncodeLines(ACallStack);
    std::unique_ptr<TStringList> history;
    if (THistoryLogger* logger = GetHistoryLogger()) {
        history = std::make_unique<TStringList>();
        history->Assign(logger->Lines());
        logger->Lines()->Clear();
        EncodeLines(*history);
    }

    FProgressStep = L"4 TTextToHTML.Create(nil)";
    TEurekaLogHandler::EncodeList(AReport);
    FProgressStep = L"5 EncodeList(AReport)";
    if (AReport.Count() > 0) AReport.Delete(0);

    int position = 1;
    auto insert = [&](const String& ARow) {
        AReport.Insert(std::min(position, AReport.Count()), ARow);
        ++position;
    };
    auto row = [](const wchar_t* AName, const String& AValue) {
        return String(L"<TR><TD>") + AName + L"</TD><TD>" + Html(AValue) + L"</TD></TR>";
    };
    insert(L"<TR ID = TWO><TD><B>Quorvel:</B></TD><TD></TD></TR>");
    insert(String(RuleRowStart) + String(55, L'-') + RowEnd);
    if (AvailableDefaultState()) {
        TLoginSMX* login = GetLoginSMX();
        if (LoggedIn()) {
            insert(row(L"HotelName :", LoggedInHotelName()));
            insert(row(L"UserIDCode :", login->UserName()));
            insert(row(L"Name :", login->FullName()));
        } else {
            insert(row(L"HotelName :", NotLoggedIn));
            insert(row(L"UserIDCode :", NotLoggedIn));
            insert(row(L"Name :", NotLoggedIn));
        }
        insert(row(L"Terminal name :", TWin32CL::GetTerminal(login->Terminal())));
        insert(row(L"System date :", FormatDateTime(FormatSettings.LongDateFormat, SystemDateAndTime())));
    } else {
        insert(L"<TR><TD>State :</TD><TD>No Db Connection available</TD></TR>");
    }
    if (SilentMode) insert(L"<TR><TD>Silent mode :</TD><TD>True</TD></TR>");
    insert(L"<TR><TD>EurekaLog version :</TD><TD>6.1.02</TD></TR>");

    // clang-format off
    const wchar_t* const documentHead[] = {
        L"<HTML>",
        L"<HEAD>",
        L"<STYLE type =\"text/css\">",
        L"    A:link\t    {color: #034fb9; font-weight:bold; text-decoration: none}",
        L"    A:visited    {color: #034fb9; font-weight:bold; text-decoration: none}",
        L"    A:hover\t    {color: maroon;  font-weight:bold; text-decoration = underline}",
        L"",
        L"    #ONE         {margin-right: 5%; font-family: Vardana;  font-size: 8pt; text-align: justify}",
        L"    #TWO         {margin-right: 5%; font-family: Vardana;  font-size: 10pt; text-align: justify}",
        L"</STYLE>",
        L"</HEAD>",
        L"<BODY>",
        TableStart,
    };
    // clang-format on
    for (int i = 0; i < static_cast<int>(std::size(documentHead)); ++i) AReport.Insert(i, documentHead[i]);

    // The position does not count the head: these land after the reporter's two version lines.
    const TVersionNumber version = TWin32CL::GetFileVersion(TFileCL::ModuleFileName(nullptr));
    position += 18;
    insert(L"<TR><TD>1.3.1 Build by :</TD><TD>" + Html(version.Comments) + L"</TD></TR>");
    position += 9;  // the insertion has moved it on by one already
    insert(L"<TR><TD>2.4.1 Subversion revision :</TD><TD>" + Html(version.SubVersionRevision) + L"</TD></TR>");

    FProgressStep = L"6 AReport.Insert";
    TEurekaLogHandler::StyleRows(AReport);
    FProgressStep = L"6a AReport.Insert line #" + IntToStr(AReport.Count() - 1);

    AReport.Insert(std::min(13, AReport.Count()), L"<TR><TD>");
    AReport.Insert(std::min(14, AReport.Count()), TableStart);
    for (const wchar_t* line : {L"</TABLE>", L"</TD>", L"<TD Valign = \"top\">", TableStart}) AReport.Add(line);

    FProgressStep = L"7 AReport.Insert";
    TEurekaLogHandler::EncodeList(ACallStack);
    FProgressStep = L"8 EncodeList(ACallStack)";
    TEurekaLogHandler::StyleRows(ACallStack);
    AReport.AddStrings(ACallStack);
    if (history) {
        TEurekaLogHandler::EncodeList(*history);
        TEurekaLogHandler::StyleRows(*history);
        AReport.AddStrings(*history);
    }
    for (const wchar_t* line : {L"</TABLE>", L"</TD>", L"</TR>", L"</TABLE>", L"</BODY>", L"</HTML>"})
        AReport.Add(line);
    FProgressStep = L"9 AReport.Add";
}

void THandling::SaveErrorLog(const std::string& AScreenDump)
{
    if (CrashCount > 0) {
        for (int i = 0; i < ReportLines->Count(); ++i)
            if (ReportLines->Strings(i).find(L"Build by :") != String::npos) {
                ReportLines->Insert(i + 1, Format(L"<TR><TD>  Recovered # :</TD><TD>%d</TD></TR>", {CrashCount}));
                break;
            }
    }
    FProgressStep = L"11 PNGStream.LoadFromFile(s)";
    TXState* state = TXState::Get(L"EurecalogHandler_SaveToDb", nullptr, true, true);
    try {
        std::unique_ptr<TErrorLogFX> errorLog(new TErrorLogFX(nullptr, state));
        errorLog->SetSelectMode({smNone});
        TBasicClient* client = errorLog->Client();
        client->Open();
        client->Append();
        errorLog->Properties()->SetDate(SystemDateAndTime());
        errorLog->Properties()->SetState(eltPending);
        errorLog->Properties()->SetNote(ReportLines->Text());
        const TErrorLogDef* table = SchemaDef->ErrorLog();
        client->FieldByName(table->ScreenDump())->SetAsBytes(AScreenDump);
        client->FieldByName(table->LogFile())->SetAsBytes(FLogText);
        client->Post();
        FProgressStep = L"12 ErrorLogFX.Properties";
        if (!client->ExtApplyUpdates())
            throw Exception(L"TEurekaLogHandler.SaveErrorLog: the error log row was not stored");
        FProgressStep = L"13 ErrorLogFX.Client.ApplyUpdates";
        int identity = 0;
        errorLog->GetIdentity(identity);
    } catch (...) {
        // Rolled back, and the crash told by the fallback report rather than lost unseen.
        try {
            TXState::Drop(state, false, false);
        } catch (...) {
        }
        throw;
    }
    TXState::Drop(state, true, false);
}

void THandling::FallbackReport(const Exception& E)
{
    FProgressStep = L"State :" + FProgressStep + L"\r" + E.Message();
    if (SilentMode) {
        LogFailure(FProgressStep);
        return;
    }
    try {
        String hotel = UnknownHotel;
        try {
            if (AvailableDefaultState() && LoggedIn()) hotel = LoggedInHotelName();
        } catch (...) {
            hotel = UnknownHotel;
        }
        std::unique_ptr<TStringList> callStack = TEurekaLogHandler::BuildCallStack(FStack);
        const String message = E.Message() + L"(" + FProgressStep + L").";
        if (FallbackHolds > 0)
            HeldFallbacks.push_back({message, std::move(callStack), hotel});
        else
            ShowFallback(message, callStack.get(), hotel);
    } catch (const Exception& failure) {
        LogFailure(FProgressStep + L"\rThe fallback report failed: " + failure.Message());
    } catch (...) {
        LogFailure(FProgressStep + L"\rThe fallback report failed");
    }
}

// Handles one report with its own silent flag; the flag of a report it interrupts comes back.
void HandleReport(const std::string& ALogText, const TEurekaStackList& AStack, bool ASilent)
{
    const bool saved = SilentMode;
    SilentMode = ASilent;
    THandling(ALogText, AStack).Run();
    SilentMode = saved;
}

}  // namespace

TEurekaLogHandler::TEurekaLogHandler()
{
    CrashCount = 0;
    SilentMode = false;
    if (!IsEurekaLogActive()) return;
    FEurekaLogComponent = std::make_unique<TEurekaLog>(nullptr);
    FEurekaLogComponent->OnExceptionActionNotify = [this](TEurekaExceptionRecord& R, TEurekaActionType A, bool& X) {
        ExceptionActionNotify(R, A, X);
    };
    FEurekaLogComponent->OnExceptionNotify = [this](TEurekaExceptionRecord& R, bool& H) { ExceptionNotify(R, H); };
}

TEurekaLogHandler::~TEurekaLogHandler() = default;

TEurekaLogHandler::THoldFallbackReports::THoldFallbackReports() { ++FallbackHolds; }

TEurekaLogHandler::THoldFallbackReports::~THoldFallbackReports()
{
    if (--FallbackHolds > 0) return;
    std::vector<THeldFallback> held = std::move(HeldFallbacks);
    HeldFallbacks.clear();
    for (THeldFallback& report : held) {
        try {
            ShowFallback(report.Message, report.CallStack.get(), report.Hotel);
        } catch (const Exception& failure) {
            LogFailure(report.Message + L"\rThe fallback report failed: " + failure.Message());
        } catch (...) {
            LogFailure(report.Message + L"\rThe fallback report failed");
        }
    }
}

void TEurekaLogHandler::InvokeSilently(Exception* AExcp, const String& ExtraLogging)
{
    try {
        CreateModuleState();
        std::unique_ptr<Exception> own;
        if (!AExcp) {
            own = std::make_unique<Exception>(
                L"Programming error. Always remember to pass Exception object to InvokeSilently");
            AExcp = own.get();
        }
        if (!ExtraLogging.empty()) AExcp->SetMessage(L"[" + ExtraLogging + L"] " + AExcp->Message());
        const Exception* saved = SilentException;
        SilentException = AExcp;
        try {
            StandardEurekaNotify(*AExcp);
        } catch (...) {
        }
        SilentException = saved;
    } catch (...) {
        // A silent report never reaches its caller.
    }
}

void TEurekaLogHandler::ExceptionNotify(TEurekaExceptionRecord& EurekaExceptionRecord, bool& Handled)
{
    const Exception* e = EurekaExceptionRecord.ExceptionObject;
    const TEurekaStackList* stack = EurekaExceptionRecord.CallStack;
    const bool inSystemLibrary = stack && stack->Count() > 0 && (*stack)[0].ModuleType == mtOSLibrary;
    Handled = !(dynamic_cast<const EOSError*>(e) || dynamic_cast<const ERegistryException*>(e) ||
                (dynamic_cast<const EAccessViolation*>(e) && inSystemLibrary));
}

void TEurekaLogHandler::ExceptionActionNotify(TEurekaExceptionRecord& EurekaExceptionRecord,
                                              TEurekaActionType EurekaAction, bool& Execute)
{
    try {
        // The reporter's own dialog, log file, mail and web report only under a debugger; it
        // never ends the program.
        Execute = TWin32CL::IsDebuggerAttached();
        if (EurekaAction == atTerminating) Execute = false;
        if (EurekaAction != atShowingExceptionInfo || !ReportLines || !PendingReports) return;
        const Exception* e = EurekaExceptionRecord.ExceptionObject;
        const bool silent = (e && e == SilentException) || IsSilentDatabaseError(e);
        const TEurekaStackList noStack;
        const TEurekaStackList& stack = EurekaExceptionRecord.CallStack ? *EurekaExceptionRecord.CallStack : noStack;
        if (Handling) {
            PendingReports->push_back({EurekaExceptionRecord.LogText, stack, silent});
            return;
        }
        Handling = true;
        HandleReport(EurekaExceptionRecord.LogText, stack, silent);
        while (PendingReports && !PendingReports->empty()) {
            const TPendingReport next = std::move(PendingReports->front());
            PendingReports->pop_front();
            HandleReport(next.LogText, next.CallStack, next.Silent);
        }
        Handling = false;
    } catch (...) {
        Handling = false;
        LogFailure(L"The crash handler failed");
    }
}

int TEurekaLogHandler::HandledCrashCount() { return CrashCount; }

std::unique_ptr<TStringList> TEurekaLogHandler::BuildCallStack(const TEurekaStackList& AStack)
{
    auto list = std::make_unique<TStringList>();
    list->Add(CallStackHead);
    list->Add(String(76, L'-'));
    std::vector<int> libraryLines;
    for (int i = 0; i < AStack.Count(); ++i) {
        const TEurekaStackItem& item = AStack[i];
        // Where the source file is not known, the module names the frame.
        const String unit = item.UnitName.empty() ? item.ModuleName : item.UnitName;
        const String procedure = item.ProcedureName;
        if (Trim(unit + procedure).empty() || (Trim(unit).empty() && item.Line == 0)) continue;
        const int line = list->Add(Format(L"[%s] : Procedure %s Line : %d ", {unit, procedure, item.Line}));
        if (IsLibraryUnit(unit)) libraryLines.push_back(line);
    }
    const int frames = list->Count() - 2;
    if (static_cast<int>(libraryLines.size()) < frames)
        for (auto line = libraryLines.rbegin(); line != libraryLines.rend(); ++line) list->Delete(*line);
    return list;
}

void TEurekaLogHandler::EncodeList(TStrings& AList)
{
    for (int i = 0; i < AList.Count(); ++i) {
        const String line = AList.Strings(i);
        const size_t colon = line.find(L':');
        if (colon == String::npos) {
            AList.SetStrings(i, RuleRowStart + line + RowEnd);
            continue;
        }
        const String name = line.substr(0, colon + 1);
        const String value = L"<TD>" + line.substr(colon + 1) + L"</TD>";
        const String nameCell = value == L"<TD></TD>" ? L"<TD><B>" + name + L"</B></TD>" : L"<TD>" + name + L"</TD>";
        AList.SetStrings(i, L"<TR>" + nameCell + value + L"</TR>");
    }
}

void TEurekaLogHandler::StyleRows(TStrings& AList)
{
    for (int i = 0; i < AList.Count(); ++i) {
        if (IsRuleRow(AList.Strings(i))) {
            AList.SetStrings(i, L"<TR><TD ColSpan = 2><HR></TD></TR>");
            if (i > 0)
                AList.SetStrings(i - 1, StringReplace(AList.Strings(i - 1), L"<TR ID = \"ONE\">", L"<TR ID = \"TWO\">",
                                                      {rfIgnoreCase}));
        } else {
            AList.SetStrings(i, StringReplace(AList.Strings(i), L"<TR>", L"<TR ID = \"ONE\">", {rfIgnoreCase}));
        }
    }
}

TEurekaLogHandler* EurekaLogHandler() { return Handler; }

String EurekaReportFileName() { return TFileCL::TempPath() + L"Exception.htm"; }

String EurekaScreenshotFileName()
{
    return TFileCL::TempPath() + ChangeFileExt(ExtractFileName(TFileCL::ModuleFileName(nullptr)), L".png");
}

void EurekaLogHandlerStartup()
{
    CreateModuleState();
    SetHotelSetupSilentReport(
        [](Exception& E, const String& AExtraText) { TEurekaLogHandler::InvokeSilently(&E, AExtraText); });
}

void EurekaLogHandlerCleanup()
{
    SetHotelSetupSilentReport(nullptr);
    delete Handler;
    Handler = nullptr;
    delete ReportLines;
    ReportLines = nullptr;
    delete PendingReports;
    PendingReports = nullptr;
    SilentException = nullptr;
}

namespace {
const TModuleRegistration registration(TModulePlace::EurekaLogHandler, &EurekaLogHandlerStartup,
                                       &EurekaLogHandlerCleanup);
}
