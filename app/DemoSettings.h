#pragma once

#include "SysUtils.h"

// What one run of the demo installer works with, read from the window when the run starts.
struct TDemoSettings {
    String DriftPath;  // the production program folder as typed, with a trailing separator
    String DemoPath;  // the demo program folder as typed, with a trailing separator
    String DriftDBName;  // the production database's name as shown in its list
    String DemoDBName;  // the demo database's name as typed or chosen
    String DatabasePath;  // the server's folder of the connected database's first data file
};
