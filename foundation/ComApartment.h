#pragma once

#include <objbase.h>

// COM for the calling thread while the object lives: initialises a single-threaded apartment
// and balances it on destruction. A thread that already runs COM in another mode keeps it.
class TComApartment {
public:
    TComApartment() : FResult(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
    ~TComApartment()
    {
        if (SUCCEEDED(FResult)) CoUninitialize();
    }
    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;

private:
    HRESULT FResult;
};
