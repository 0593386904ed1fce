/*
 * Exercises thread objects and the critical section with real threads. The tests pass their code
 * to a small thread class as a function and learn the outcome from its return value, its stored
 * exception or captured locals. Events and WaitFor order the two sides, so the checks do not
 * depend on how fast a thread gets going. Captured locals are declared ahead of the thread that
 * uses them and therefore outlive it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "SyncObjs.h"
#include "Threads.h"
#include "WinHandles.h"

namespace {

// A thread that runs a function given by the test.
class TFunctionThread : public TThread {
public:
    explicit TFunctionThread(std::function<void(TFunctionThread&)> body) : FBody(std::move(body)) {}
    // The join must happen here, while FBody still exists, because Execute may be running it. An
    // object that frees itself is destroyed on its own thread, and waiting there would wait for
    // itself, hence the comparison of ids.
    ~TFunctionThread() override
    {
        if (Started() && GetCurrentThreadId() != ThreadID()) {
            Terminate();
            WaitFor();
        }
        if (OnDestroy) OnDestroy();
    }
    std::function<void()> OnDestroy;

protected:
    void Execute() override { FBody(*this); }

private:
    std::function<void(TFunctionThread&)> FBody;
};

// A manual-reset event, for handshakes between the test and its threads.
class TSignal {
public:
    // The event stays signalled once set, so a Set that comes before the Wait is not lost.
    TSignal() : FEvent(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    void Set() { SetEvent(FEvent.Get()); }
    void Wait() { WaitForSingleObject(FEvent.Get(), INFINITE); }

private:
    TKernelHandle FEvent;
};

TEST(Thread, WaitForAnswersTheReturnValueAndKeepsTheExceptionOfExecute)
{
    struct Case {
        const char* what;
        std::function<void(TFunctionThread&)> body;
        int exitCode;
        const wchar_t* fatalMessage;
    };
    // A return value set before the exception is kept, which is why the second case ends with 3.
    // An exception of the standard library is caught too and leaves its what() text as the
    // message.
    const Case cases[] = {
        {"returns", [](TFunctionThread& t) { t.SetReturnValue(7); }, 7, L""},
        {"raises",
         [](TFunctionThread& t) {
             t.SetReturnValue(3);
             throw EConvertError(L"boom");
         },
         3, L"boom"},
        {"raises std", [](TFunctionThread&) { throw std::runtime_error("plain"); }, 0, L"plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TFunctionThread thread(c.body);
        thread.Start();
        EXPECT_EQ(thread.WaitFor(), c.exitCode);
        EXPECT_TRUE(thread.Finished());
        EXPECT_EQ(thread.ReturnValue(), c.exitCode);
        EXPECT_EQ(thread.FatalExceptionMessage(), c.fatalMessage);
        // A non-empty expected message marks the cases in which an exception must have been
        // stored.
        EXPECT_EQ(static_cast<bool>(thread.FatalException()), *c.fatalMessage != 0);
    }
    TFunctionThread raised([](TFunctionThread&) { throw EConvertError(L"typed"); });
    raised.Start();
    raised.WaitFor();
    // Rethrowing shows that the stored exception keeps its type, not just its text.
    EXPECT_THROW(std::rethrow_exception(raised.FatalException()), EConvertError);
}

TEST(Thread, StartsOnceAndStopsWhenTerminated)
{
    TSignal running;
    TFunctionThread thread([&running](TFunctionThread& t) {
        running.Set();
        while (!t.Terminated()) Sleep(1);
        t.SetReturnValue(1);
    });
    EXPECT_FALSE(thread.Started());
    // Waiting for a thread that was not started raises instead of blocking.
    EXPECT_THROW(thread.WaitFor(), EThread);
    thread.Start();
    EXPECT_THROW(thread.Start(), EThread);
    // From here on the body is known to be in its loop, so Finished() must be false until
    // Terminate is called.
    running.Wait();
    EXPECT_FALSE(thread.Finished());
    thread.Terminate();
    EXPECT_EQ(thread.WaitFor(), 1);
    EXPECT_TRUE(thread.Terminated());

    // Destroying a running thread stops it first.
    TSignal looping;
    bool stopped = false;
    {
        TFunctionThread loop([&](TFunctionThread& t) {
            looping.Set();
            while (!t.Terminated()) Sleep(1);
            stopped = true;
        });
        loop.Start();
        looping.Wait();
    }
    // A plain bool is enough, as the destructor has joined the thread before this read.
    EXPECT_TRUE(stopped);
}

TEST(Thread, StartThreadRunsAtOnceAndFreeOnTerminateFreesTheObject)
{
    bool ran = false;
    auto started = StartThread(std::make_unique<TFunctionThread>([&ran](TFunctionThread&) { ran = true; }));
    started->WaitFor();
    EXPECT_TRUE(ran);

    TSignal destroyed;
    auto* selfFreeing = new TFunctionThread([](TFunctionThread&) {});
    // Set before the start, because the thread may delete the object at any moment after it.
    selfFreeing->OnDestroy = [&destroyed] { destroyed.Set(); };
    selfFreeing->SetFreeOnTerminate(true);
    selfFreeing->Start();
    destroyed.Wait();  // the thread deleted its own object
}

TEST(CriticalSection, IsReentrantForItsOwnerAndClosedToOthers)
{
    TCriticalSection section;
    // The attempt needs a thread of its own: the section lets its owner in again, so trying from
    // the test's thread would prove nothing. The result is read after WaitFor, when the probe has
    // finished writing it.
    auto otherThreadCanEnter = [&section] {
        bool entered = false;
        TFunctionThread probe([&](TFunctionThread&) {
            entered = section.TryEnter();
            if (entered) section.Leave();
        });
        probe.Start();
        probe.WaitFor();
        return entered;
    };

    section.Enter();
    section.Acquire();
    // A successful try counts as an entry. With the two above the section is held three times and
    // needs three exits.
    EXPECT_TRUE(section.TryEnter());
    EXPECT_FALSE(otherThreadCanEnter());
    section.Leave();
    section.Release();
    EXPECT_FALSE(otherThreadCanEnter());  // still held once
    section.Leave();
    EXPECT_TRUE(otherThreadCanEnter());

    try {
        TCriticalSectionGuard guard(section);
        TCriticalSectionGuard again(section);
        EXPECT_FALSE(otherThreadCanEnter());
        // Unwinding has to release both guards; with just one released the section would stay
        // closed to the probe.
        throw EAbort(L"leave the scope");
    } catch (const EAbort&) {
    }
    EXPECT_TRUE(otherThreadCanEnter());
}

}  // namespace
