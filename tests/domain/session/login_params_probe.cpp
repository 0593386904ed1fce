// A program started with login parameters: it prints what its own command line gives, one
// "Field=value" a line, so that a test sees the arguments as the started program splits them.
#include "LoginParams.h"

#include <cstdio>

int main()
{
    TLoginInfo info;
    const bool result = ReadLoginParams(CommandLineArgs(), TLastLogin{}, info);
    std::wprintf(L"Result=%d\nUser=%ls\nPassword=%ls\nDepartment=%d\nHotel=%d\nProject=%d\nTerminal=%ls\n",
                 result ? 1 : 0, info.UserLogin.c_str(), info.UserPassword.c_str(), info.DepartmentId, info.HotelNumber,
                 info.ProjectID, info.Terminal.c_str());
    return 0;
}
