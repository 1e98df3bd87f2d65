// uninstall.exe, which the installer puts beside the quiz programs: it runs the remover built
// into it (remover.nsi.in) from a temporary copy, with the install folder as /D=, waits for it,
// then moves itself out of the folder and removes the folder, and ends with the remover's exit
// code. So a silent uninstall returns only when everything is gone, and a script may install
// again right after it.
//
// A running program's file cannot be deleted, but it can be moved on its drive: into the
// temporary folder (or, on another drive, beside the install folder), whence Windows deletes it
// at the next restart. NSIS's own uninstaller cannot do that, as it keeps its file open.
#include <windows.h>

#include <string>
#include <vector>

namespace {

constexpr int RemoverResource = 100;
constexpr DWORD ExitCannotRun = 2;
constexpr DWORD ExitDoneAtRestart = 3010;

std::wstring ModulePath()
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            return std::wstring(path.data(), length);
        }
        path.resize(path.size() * 2);
    }
}

std::wstring ParentOf(const std::wstring &path)
{
    const std::size_t slash = path.find_last_of(L'\\');
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

// The command line after the program's own name, as Windows passed it.
std::wstring Arguments()
{
    const wchar_t *line = GetCommandLineW();
    bool quoted = false;
    while (*line != L'\0' && (quoted || (*line != L' ' && *line != L'\t'))) {
        if (*line == L'"') {
            quoted = !quoted;
        }
        ++line;
    }
    while (*line == L' ' || *line == L'\t') {
        ++line;
    }
    return line;
}

bool Silent(const std::wstring &arguments)
{
    const std::wstring padded = L" " + arguments + L" ";
    return padded.find(L" /S ") != std::wstring::npos;
}

// Only for what keeps the remover from running at all; everything else it says itself.
DWORD CannotRun(const std::wstring &arguments)
{
    if (!Silent(arguments)) {
        const bool russian = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN;
        // "Удаление не запустилось из временной папки. Ничего не изменено."
        const wchar_t *text
            = russian ? L"\u0423\u0434\u0430\u043b\u0435\u043d\u0438\u0435 \u043d\u0435 "
                        L"\u0437\u0430\u043f\u0443\u0441\u0442\u0438\u043b\u043e\u0441\u044c "
                        L"\u0438\u0437 \u0432\u0440\u0435\u043c\u0435\u043d\u043d\u043e\u0439 "
                        L"\u043f\u0430\u043f\u043a\u0438. \u041d\u0438\u0447\u0435\u0433\u043e "
                        L"\u043d\u0435 \u0438\u0437\u043c\u0435\u043d\u0435\u043d\u043e."
                      : L"The uninstaller could not run from the temporary folder. Nothing was "
                        L"changed.";
        MessageBoxW(nullptr, text, L"corvane", MB_OK | MB_ICONSTOP);
    }
    return ExitCannotRun;
}

// A new empty folder in the temporary folder.
std::wstring MakeTemporaryFolder()
{
    wchar_t temp[MAX_PATH + 1] = {};
    wchar_t name[MAX_PATH] = {};
    if (GetTempPathW(MAX_PATH + 1, temp) == 0 || GetTempFileNameW(temp, L"cvu", 0, name) == 0) {
        return {};
    }
    DeleteFileW(name);
    return CreateDirectoryW(name, nullptr) ? std::wstring(name) : std::wstring();
}

bool WriteRemover(const std::wstring &path)
{
    HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(RemoverResource),
                                   MAKEINTRESOURCEW(10)); // RT_RCDATA
    HGLOBAL loaded = resource != nullptr ? LoadResource(nullptr, resource) : nullptr;
    const void *bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    const DWORD size = resource != nullptr ? SizeofResource(nullptr, resource) : 0;
    if (bytes == nullptr || size == 0) {
        return false;
    }
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes, size, &written, nullptr) && written == size;
    return CloseHandle(file) && ok;
}

// Deletes a file that a program ran from and has just ended; a scanner may still hold it for a
// moment, and what stays is deleted at the next restart.
void DeleteSoon(const std::wstring &path, bool folder)
{
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (folder ? RemoveDirectoryW(path.c_str()) : DeleteFileW(path.c_str())) {
            return;
        }
        Sleep(50);
    }
    MoveFileExW(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

// Moves this program's file out of the install folder, to be deleted at the next restart;
// false when it has to stay there until then.
bool MoveSelfAway(const std::wstring &self, const std::wstring &folder)
{
    const std::wstring places[] = {MakeTemporaryFolder(), ParentOf(folder)};
    for (const std::wstring &place : places) {
        if (place.empty()) {
            continue;
        }
        const std::wstring target
            = place + L"\\corvane-uninstall-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
        if (MoveFileExW(self.c_str(), target.c_str(), 0)) {
            MoveFileExW(target.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
            if (place != places[1]) {
                MoveFileExW(place.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
            }
            return true;
        }
        if (place != places[1]) {
            RemoveDirectoryW(place.c_str());
        }
    }
    MoveFileExW(self.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    MoveFileExW(folder.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    return false;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    const std::wstring arguments = Arguments();
    const std::wstring self = ModulePath();
    const std::wstring folder = ParentOf(self);
    const std::wstring temporary = MakeTemporaryFolder();
    const std::wstring remover = temporary + L"\\remover.exe";
    if (temporary.empty() || !WriteRemover(remover)) {
        if (!temporary.empty()) {
            RemoveDirectoryW(temporary.c_str());
        }
        return static_cast<int>(CannotRun(arguments));
    }

    // NSIS takes /D= last, unquoted.
    std::wstring commandLine = L"\"" + remover + L"\" " + arguments + L" /D=" + folder;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    DWORD status = ExitCannotRun;
    if (CreateProcessW(remover.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       temporary.c_str(), &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        CannotRun(arguments);
    }
    DeleteSoon(remover, false);
    DeleteSoon(temporary, true);

    if (status == 0) {
        if (!MoveSelfAway(self, folder)) {
            status = ExitDoneAtRestart;
        }
        // Only when empty: whatever else someone put there stays.
        RemoveDirectoryW(folder.c_str());
    }
    return static_cast<int>(status);
}
