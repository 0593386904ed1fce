#include "LoginParams.h"

#include "DateUtils.h"
#include "FileLog.h"
#include "Registry.h"
#include "SystemTL.h"
#include "UserDataProtection.h"

namespace {

const wchar_t LastUserNameValue[] = L"LastUserName";
const wchar_t LastPasswordValue[] = L"LastPassword";
const wchar_t LastDepartmentValue[] = L"LastDepartment";
const wchar_t LastHotelNumberValue[] = L"LastHotelNumber";

const wchar_t ReadSource[] = L"TLoginSMX.ExtractCommandLineParams";

bool IsSwitchSign(wchar_t c) { return c == L'/' || c == L'-'; }

// A value that is missing or of another type counts as not kept.
template <class T>
void ReadValue(TRegistry& registry, const wchar_t* name, T& value, T (TRegistry::*read)(const String&))
{
    try {
        value = (registry.*read)(name);
    } catch (const Exception&) {
    }
}

String ReadPassword(TRegistry& registry)
{
    String password;
    try {
        switch (registry.GetDataType(LastPasswordValue)) {
            case rdBinary: TryUnprotectForUser(registry.ReadBinaryData(LastPasswordValue), password); break;
            case rdString:
            case rdExpandString: password = registry.ReadString(LastPasswordValue); break;
            default: break;
        }
    } catch (const Exception&) {
        password.clear();
    }
    return password;
}

// What a skipped argument shows in the log: its position alone. Its text may be the part of a
// password after a blank ("/Password:my -hunter2", "/Password:my /hunter2:x") or a misspelt
// switch with its value ("/Pwd=hunter2"), so not even the text before a colon is shown.
String Position(std::size_t index) { return L"at position " + IntToStr(static_cast<std::int64_t>(index + 1)); }

void LogSkipped(const String& text)
{
    if (FileLogger) FileLogger->LogFrom(llInfo, ReadSource, text);
}

// The first parameter whose name begins the argument after its switch sign, or -1.
int ParamOf(const String& argument)
{
    const String upper = UpperCase(argument.substr(1));
    for (std::size_t i = 0; i < LoginParamNames.size(); ++i)
        if (upper.starts_with(UpperCase(String(LoginParamNames[i])))) return static_cast<int>(i);
    return -1;
}

bool IsFlag(TLoginParam param) { return param == lpHelp || param == lpNopic || param == lpWebUpdate; }

}  // namespace

String LastLoginKeyPath(const String& ADatabaseName, const String& ATerminal)
{
    return L"Software\\Quorvel\\" + ADatabaseName + L"\\" + ATerminal;
}

TLastLogin ReadLastLogin(const String& AKeyPath)
{
    TLastLogin last;
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (!registry.OpenKeyReadOnly(AKeyPath)) return last;
    ReadValue(registry, LastHotelNumberValue, last.HotelNumber, &TRegistry::ReadInteger);
    ReadValue(registry, LastUserNameValue, last.UserName, &TRegistry::ReadString);
    last.Password = ReadPassword(registry);
    ReadValue(registry, LastDepartmentValue, last.PK_Department, &TRegistry::ReadInteger);
    return last;
}

void WriteLastLogin(const String& AKeyPath, const TLastLogin& ALogin)
{
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (!registry.OpenKey(AKeyPath, true)) return;
    const std::vector<std::uint8_t> password = ProtectForUser(ALogin.Password, L"Last login");
    registry.WriteBinaryData(LastPasswordValue, password.data(), static_cast<int>(password.size()));
    registry.WriteString(LastUserNameValue, ALogin.UserName);
    registry.WriteInteger(LastDepartmentValue, ALogin.PK_Department);
    registry.WriteInteger(LastHotelNumberValue, ALogin.HotelNumber);
}

namespace {
TLastLoginWriter Writer = nullptr;
}  // namespace

void SetLastLoginWriter(TLastLoginWriter AWriter) { Writer = AWriter; }

TLastLoginWriter LastLoginWriter() { return Writer ? Writer : &WriteLastLogin; }

std::vector<String> CommandLineArgs()
{
    std::vector<String> args;
    for (int i = 1; i <= ParamCount(); ++i) args.push_back(ParamStr(i));
    return args;
}

bool IsLoginParameterFormat(const std::vector<String>& Args)
{
    if (Args.empty()) return true;
    const String first = Trim(Args.front());
    return first.empty() || IsSwitchSign(first.front());
}

void UpdateLoginInfo(TLoginInfo& LoginInfo, TLoginParam AParam, const String& AValue)
{
    switch (AParam) {
        case lpHelp: break;
        case lpUser: LoginInfo.UserLogin = AnsiUpperCase(AValue); break;
        case lpPassword: LoginInfo.UserPassword = AValue; break;
        case lpDepartment: LoginInfo.DepartmentId = StrToIntDef(AValue, -1); break;
        case lpHotel: LoginInfo.HotelNumber = StrToIntDef(AValue, -1); break;
        case lpNopic: LoginInfo.NoPicture = true; break;
        case lpTerminal: LoginInfo.Terminal = AnsiUpperCase(AValue); break;
        case lpWebUpdate: LoginInfo.Webupdate = true; break;
        case lpRunScheduled: LoginInfo.RunScheduled = Trim(AValue).empty() ? 0 : StrToDateTime(AValue); break;
        case lpProject: LoginInfo.ProjectID = StrToIntDef(AValue, 0); break;
    }
}

bool ReadLoginParams(const std::vector<String>& Args, const TLastLogin& ALast, TLoginInfo& LoginInfo)
{
    UpdateLoginInfo(LoginInfo, lpPassword, ALast.Password);
    UpdateLoginInfo(LoginInfo, lpUser, ALast.UserName);
    UpdateLoginInfo(LoginInfo, lpDepartment, IntToStr(ALast.PK_Department));
    UpdateLoginInfo(LoginInfo, lpHotel, IntToStr(ALast.HotelNumber));
    const String rememberedUser = LoginInfo.UserLogin;
    bool passwordGiven = false;
    bool result = true;
    for (std::size_t i = 0; i < Args.size(); ++i) {
        const String& argument = Args[i];
        if (argument.empty() || !IsSwitchSign(argument.front())) {
            LogSkipped(L"TLoginSMX.LoginViaParams invalid parameter switch " + Position(i) +
                       L". Parameter must start with one of the following signs: / or - .");
            result = false;
            continue;
        }
        const int found = ParamOf(argument);
        if (found < 0) {
            LogSkipped(L"TLoginSMX.ExtractCommandLineParams parameter command " + Position(i) +
                       L" not recognized.");
            continue;
        }
        const auto param = static_cast<TLoginParam>(found);
        if (IsFlag(param)) {
            UpdateLoginInfo(LoginInfo, param, L"");
            continue;
        }
        // The value starts after the sign, the name and one further character (the colon).
        const std::size_t start = 1 + LoginParamNames[found].size() + 1;
        const String value = start < argument.size() ? argument.substr(start) : String();
        if (value.empty()) continue;
        UpdateLoginInfo(LoginInfo, param, value);
        passwordGiven = passwordGiven || param == lpPassword;
    }
    // A remembered password is for the remembered user only.
    if (!passwordGiven && LoginInfo.UserLogin != rememberedUser) LoginInfo.UserPassword.clear();
    return result;
}

String FormatLoginParam(TLoginParam AParam, const String& AValue)
{
    const String name(LoginParamNames[AParam]);
    if (AValue.find(L'"') != String::npos)
        throw EQuorvelException(L"TLoginSMX", L"BuildParamList",
                                L"The value of parameter " + name +
                                    L" holds a double quote, which a command line "
                                    L"cannot carry");
    const String argument = L"/" + name + L":" + AValue;
    return AValue.find_first_of(L" \t") == String::npos ? argument : L"\"" + argument + L"\"";
}
