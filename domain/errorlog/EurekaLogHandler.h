#pragma once
// The crash handler. It hooks the crash reporter's events and replaces its reporting: for every
// exception it builds an HTML report from the reporter's log text, the session's facts and the
// filtered call stack, writes it to "Exception.htm" in the temporary folder and stores it with a
// PNG screenshot as a row of table ErrorLog, and the program goes on. Code that has caught an
// exception reports it without user interface through InvokeSilently.
//
// One exception is handled at a time: a report that starts while another is being handled (from
// a settings read of the report itself, or from a message handled while a box of the report is
// open) waits until that one is done and is then handled with its own silent flag. The handler
// never raises: when building or storing a report fails, the fallback report is printed (or,
// silently, the failure goes to the log).
#include "Classes.h"
#include "CrashReporter.h"

#include <memory>

class TEurekaLogHandler : public TObject {
public:
    // Hooks the crash reporter's events when the reporter is active.
    TEurekaLogHandler();
    ~TEurekaLogHandler() override;

    // Reports an exception the caller has caught, without user interface (creating the handler
    // when there is none). A nil exception is reported as a programming error; a non-empty
    // ExtraLogging is put in front of the exception's message as "[ExtraLogging] ".
    static void InvokeSilently(Exception* AExcp, const String& ExtraLogging);

    // Whether the reporter handles the exception: not an EOSError, an ERegistryException or an
    // access violation raised in a library of the system.
    void ExceptionNotify(TEurekaExceptionRecord& EurekaExceptionRecord, bool& Handled);
    // The report, made when the reporter is about to show the exception.
    void ExceptionActionNotify(TEurekaExceptionRecord& EurekaExceptionRecord, TEurekaActionType EurekaAction,
                               bool& Execute);

    // While one lives, a fallback report (of a report that could not be built or stored) waits
    // and shows when the last one ends: the caller shows its own box of the failure first.
    class THoldFallbackReports {
    public:
        THoldFallbackReports();
        ~THoldFallbackReports();
        THoldFallbackReports(const THoldFallbackReports&) = delete;
        THoldFallbackReports& operator=(const THoldFallbackReports&) = delete;
    };

    // The number of crashes handled since the handler was created.
    static int HandledCrashCount();

    // The pieces of a report, each on its own.

    // "Call Stack Information:", a rule and one line per frame that names a module or routine;
    // the frames of the class library, the system's user and graphics libraries and the
    // program's entry are left out unless there are no others.
    static std::unique_ptr<TStringList> BuildCallStack(const TEurekaStackList& AStack);
    // Each line as a table row: "name:" and value cells, or one cell across both columns.
    static void EncodeList(TStrings& AList);
    // A row of nothing but hyphens becomes a rule, the row before it a heading; every other row
    // gets the small style.
    static void StyleRows(TStrings& AList);

private:
    std::unique_ptr<TEurekaLog> FEurekaLogComponent;
};

// The handler, nil before the start-up step (or the first silent report) and after the clean-up.
TEurekaLogHandler* EurekaLogHandler();

// The report's file in the temporary folder, and the screenshot's (the program's name, ".png").
String EurekaReportFileName();
String EurekaScreenshotFileName();

// Start-up and clean-up steps. The start-up also lets the settings rows report silently.
void EurekaLogHandlerStartup();
void EurekaLogHandlerCleanup();
