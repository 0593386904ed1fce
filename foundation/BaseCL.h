#pragma once

// Empty base of the foundation's static helper classes (TString, TWin32CL, ...).
// The helpers offer class functions only and are never instantiated.
class TBaseCL {
public:
    TBaseCL() = delete;
};
