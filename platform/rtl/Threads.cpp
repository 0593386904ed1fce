#include "Threads.h"

TThread::~TThread()
{
    if (!FHandle) return;
    // A thread that frees itself runs this destructor on its own thread: nothing to wait for.
    if (GetCurrentThreadId() != FThreadID) {
        Terminate();
        WaitForSingleObject(FHandle.Get(), INFINITE);
    }
}

void TThread::Start()
{
    if (FHandle) throw EThread(L"Cannot call Start on a running or terminated thread");
    // Suspended until the handle is stored: a thread that frees itself may be gone as soon as
    // it runs, so resuming it is the last thing done here.
    HANDLE handle = CreateThread(nullptr, 0, &TThread::ThreadProc, this, CREATE_SUSPENDED, &FThreadID);
    if (handle == nullptr) RaiseLastOSError();
    FHandle.Reset(handle);
    ResumeThread(handle);
}

int TThread::WaitFor()
{
    if (!FHandle) throw EThread(L"Cannot wait for a thread that was not started");
    if (WaitForSingleObject(FHandle.Get(), INFINITE) == WAIT_FAILED) RaiseLastOSError();
    DWORD exitCode = 0;
    Win32Check(GetExitCodeThread(FHandle.Get(), &exitCode) != 0);
    return static_cast<int>(exitCode);
}

String TThread::FatalExceptionMessage() const
{
    if (!FFatalException) return String();
    try {
        std::rethrow_exception(FFatalException);
    } catch (const Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return Utf8ToString(e.what());
    } catch (...) {
        return String();
    }
}

DWORD WINAPI TThread::ThreadProc(void* self)
{
    auto* thread = static_cast<TThread*>(self);
    if (!thread->Terminated()) {
        try {
            thread->Execute();
        } catch (...) {
            thread->FFatalException = std::current_exception();
        }
    }
    const auto result = static_cast<DWORD>(thread->FReturnValue);
    const bool freeSelf = thread->FFreeOnTerminate;
    thread->FFinished = true;
    if (freeSelf) delete thread;
    return result;
}
