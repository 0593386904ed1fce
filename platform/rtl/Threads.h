#pragma once
// Threads of the run-time: a class whose Execute runs on a thread of its own.

#include <atomic>
#include <exception>
#include <memory>

#include "SysUtils.h"
#include "WinHandles.h"

class TThread {
public:
    // The object is created suspended: its thread begins with Start, once the object is
    // complete (a virtual Execute cannot run while constructors still run). StartThread below
    // creates and starts in one step.
    TThread() = default;
    // Asks a running thread to stop and waits for it. A derived class whose Execute uses its
    // own members stops the thread in its own destructor (Terminate, WaitFor), before they go.
    virtual ~TThread();
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    // Raises EThread ("Cannot call Start on a running or terminated thread") the second time.
    void Start();
    // Sets Terminated; Execute is expected to look at it and return.
    void Terminate() { FTerminated = true; }
    bool Terminated() const { return FTerminated; }
    // Waits until Execute has returned and answers the thread's exit code, its ReturnValue.
    // Not for a thread that frees itself; raises EThread for one that was never started.
    int WaitFor();
    bool Started() const { return static_cast<bool>(FHandle); }
    bool Finished() const { return FFinished; }

    // With FreeOnTerminate the object deletes itself when Execute returns; such a thread is
    // created with new and not touched after Start.
    bool FreeOnTerminate() const { return FFreeOnTerminate; }
    void SetFreeOnTerminate(bool value) { FFreeOnTerminate = value; }
    int ReturnValue() const { return FReturnValue; }
    void SetReturnValue(int value) { FReturnValue = value; }
    // The exception that ended Execute, if one did; it does not leave the thread.
    std::exception_ptr FatalException() const { return FFatalException; }
    // Its text: an Exception's message or another exception's what(); empty without one.
    String FatalExceptionMessage() const;
    DWORD ThreadID() const { return FThreadID; }
    HANDLE Handle() const { return FHandle.Get(); }

protected:
    virtual void Execute() = 0;

private:
    static DWORD WINAPI ThreadProc(void* self);

    TKernelHandle FHandle;
    DWORD FThreadID = 0;
    std::atomic<bool> FTerminated = false;
    std::atomic<bool> FFinished = false;
    bool FFreeOnTerminate = false;
    int FReturnValue = 0;
    std::exception_ptr FFatalException;
};

// A thread that runs from its creation on (the class library's creation "not suspended").
template <class T>
std::unique_ptr<T> StartThread(std::unique_ptr<T> thread)
{
    thread->Start();
    return thread;
}
