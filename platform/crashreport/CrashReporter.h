#pragma once
// The crash reporter: it sees every exception the application's handling meets (and those handed
// to it explicitly), makes the exception's record (a plain-text log and the resolved call stack),
// and tells its components in two events: whether it handles the exception, and each action of
// its processing in turn. It shows no dialog, writes no log file and sends no mail or web report
// itself; its users do what they want in the events. Its screenshot is a PNG picture of this
// program's active window.
#include "Classes.h"
#include "StackList.h"

#include <functional>
#include <string>

enum TEurekaActionType {
    atShowingExceptionInfo,
    atShowedExceptionInfo,
    atSavingLogFile,
    atSavedLogFile,
    atSendingEmail,
    atSentEmail,
    atSendingWebMessage,
    atSentWebMessage,
    atTerminating
};

struct TEurekaExceptionRecord {
    Exception* ExceptionObject = nullptr;
    // The log of the exception, UTF-8: program, version, times, module, exception, user and
    // computer, then "Call Stack Information:" and the frames. Never the command line, the
    // environment or a connection's text.
    std::string LogText;
    TEurekaStackList* CallStack = nullptr;
};

using TEurekaExceptionNotifyEvent = std::function<void(TEurekaExceptionRecord& EurekaExceptionRecord, bool& Handled)>;
using TEurekaExceptionActionNotifyEvent =
    std::function<void(TEurekaExceptionRecord& EurekaExceptionRecord, TEurekaActionType EurekaAction, bool& Execute)>;

// A component that hears the reporter's events while it exists.
class TEurekaLog : public TComponent {
public:
    explicit TEurekaLog(TComponent* AOwner);
    ~TEurekaLog() override;

    TEurekaExceptionNotifyEvent OnExceptionNotify;
    TEurekaExceptionActionNotifyEvent OnExceptionActionNotify;
};

// Whether the reporter is watching: from its start-up step to its clean-up step.
bool IsEurekaLogActive();

// The standard processing of an exception: the record is made, every component hears
// OnExceptionNotify (Handled starts true) and, while the exception stays handled, each action in
// the order of TEurekaActionType through OnExceptionActionNotify (Execute starts true). Answers
// whether the exception was handled; false, with no event, while the reporter is not active or
// no component exists.
// Called explicitly the record's module line stays empty: no module raised it on its way out.
bool StandardEurekaNotify(Exception& E);

// The processing of an exception the application's handling met (module line filled).
bool HandleApplicationException(Exception& E);

// The record's log text of an exception and its resolved stack.
std::string EurekaLogText(const Exception& E, const TEurekaStackList& Stack, bool WithModuleName);

// A PNG picture of this program's active window, else of its main form; false when there is
// neither or the file cannot be written.
bool SaveEurekaScreenshot(const String& FileName);

// Start-up and clean-up steps, registered at their place in the module order.
void CrashReporterStartup();
void CrashReporterCleanup();
