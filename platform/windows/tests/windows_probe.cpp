// Looks at a quiz program from outside, as Windows sees it, for the Windows tests under Wine.
//
//   corvane_windows_probe window <program.exe>
//       reads the program file's embedded manifest, starts the program as a student would,
//       reads the real window styles of its window, closes it with its close button's message
//       and checks that it ends with status 0; it names the program's process id as Wine's
//       traces do ("process 01a4")
//   corvane_windows_probe run <program.exe> [argument...]
//       runs the program and waits until it and every process it started have ended; its
//       exit status is the program's
//   corvane_windows_probe returns <path> <program.exe> [argument...]
//       runs the program as `run` does, and says whether <path> is there at the moment the
//       program itself ends, as a script that waits for it alone would find it
//   corvane_windows_probe answer <button>[,<button>...] <program.exe> [argument...]
//       runs the program as `run` does and answers the message boxes it shows, one button
//       (ok, cancel, yes, no, retry) for each in turn; prints each box's caption and text
//   corvane_windows_probe while-open <program.exe> run|answer ...
//       starts the program, waits for its window, runs a command as `run` or `answer` does,
//       then closes the program; its exit status is the command's, or 125 when the program
//       showed no window or did not end when closed
//   corvane_windows_probe version <file>
//       prints the version information of a program file, a block of lines per language
//   corvane_windows_probe manifest <file>
//       prints the embedded process manifest of a program file
//
// Every finding is printed; the exit status is 0 only when everything is as the window's
// design says.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr int ClientWidth = 894;
constexpr int ClientHeight = 676;
constexpr DWORD StartTimeoutMs = 120000;
constexpr DWORD CloseTimeoutMs = 60000;
// "Алгоритм и инструкции"
constexpr wchar_t Caption[] = L"\u0410\u043b\u0433\u043e\u0440\u0438\u0442\u043c \u0438 "
                              L"\u0438\u043d\u0441\u0442\u0440\u0443\u043a\u0446\u0438\u0438";

int g_failures = 0;

void Check(bool ok, const char *what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", what);
    if (!ok) {
        ++g_failures;
    }
}

std::string Narrow(const std::wstring &text)
{
    const int size
        = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, result.data(), size, nullptr, nullptr);
    return result;
}

void CheckManifest(const wchar_t *program)
{
    HMODULE module = LoadLibraryExW(program, nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    Check(module != nullptr, "the program file loads as a resource file");
    if (module == nullptr) {
        return;
    }
    // The process manifest is the RT_MANIFEST resource number 1.
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    Check(resource != nullptr, "the program carries a process manifest");
    if (resource != nullptr) {
        const auto *data = static_cast<const char *>(LockResource(LoadResource(module, resource)));
        const std::string manifest(data, SizeofResource(module, resource));
        std::printf("manifest:\n%s\n", manifest.c_str());
        const auto has
            = [&manifest](const char *text) { return manifest.find(text) != std::string::npos; };
        Check(has("name=\"Microsoft.Windows.Common-Controls\"") && has("version=\"6.0.0.0\""),
              "the manifest asks for the common controls 6.0.0.0");
        Check(has("level=\"asInvoker\""), "the manifest asks for the execution level asInvoker");
        // The identifiers Windows gives its versions in manifests.
        Check(has("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"),
              "the manifest names Windows 10 and 11 as supported");
        Check(!has("{e2011457-1546-43c5-a5fe-008deee3d3f0}")
                  && !has("{35138b9a-5d96-4fbd-8e2d-a2440225f93a}")
                  && !has("{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}")
                  && !has("{1f676c76-80e1-4239-95bb-83d0f6d0da78}"),
              "the manifest names no Windows before 10 (Vista, 7, 8, 8.1)");
    }
    Check(FindResourceW(module, L"IDI_ICON1", MAKEINTRESOURCEW(14)) != nullptr,
          "the program carries its icon");
    FreeLibrary(module);
}

struct Search {
    DWORD processId = 0;
    HWND window = nullptr;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM context)
{
    auto *search = reinterpret_cast<Search *>(context);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search->processId && IsWindowVisible(window)
        && GetWindow(window, GW_OWNER) == nullptr) {
        search->window = window;
        return FALSE;
    }
    return TRUE;
}

void CheckWindow(HWND window)
{
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    std::printf("style 0x%08lx, extended style 0x%08lx\n", style, exStyle);
    Check((exStyle & WS_EX_TOOLWINDOW) != 0, "tool window (thin caption)");
    Check((exStyle & WS_EX_TOPMOST) != 0, "stays on top");
    // An unowned window with WS_EX_APPWINDOW has a taskbar button even as a tool window.
    Check((exStyle & WS_EX_APPWINDOW) != 0 && GetWindow(window, GW_OWNER) == nullptr,
          "a taskbar button of its own");
    Check((style & WS_CAPTION) == WS_CAPTION && (style & WS_SYSMENU) != 0,
          "a caption with a close button");
    Check((style & WS_THICKFRAME) == 0, "no sizing border");
    Check((style & WS_MAXIMIZEBOX) == 0, "no maximise box");
    Check((style & WS_MINIMIZEBOX) == 0, "no minimise box");

    wchar_t text[128] = {};
    GetWindowTextW(window, text, 128);
    std::printf("caption: %s\n", Narrow(text).c_str());
    Check(std::wcscmp(text, Caption) == 0, "the caption is the quiz's");

    RECT client{};
    GetClientRect(window, &client);
    const UINT dpi = GetDpiForWindow(window);
    std::printf("client area %ld x %ld at %u dpi\n", client.right, client.bottom, dpi);
    Check(client.right == MulDiv(ClientWidth, static_cast<int>(dpi), 96)
              && client.bottom == MulDiv(ClientHeight, static_cast<int>(dpi), 96),
          "the client area is 894 x 676 at 96 dpi");

    RECT frame{};
    GetWindowRect(window, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT &work = monitor.rcWork;
    std::printf("frame %ld,%ld-%ld,%ld on the work area %ld,%ld-%ld,%ld\n", frame.left, frame.top,
                frame.right, frame.bottom, work.left, work.top, work.right, work.bottom);
    const long dx = (frame.left + frame.right) - (work.left + work.right);
    const long dy = (frame.top + frame.bottom) - (work.top + work.bottom);
    Check(dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2, "centred on the screen");
}

// Starts a program and waits until it shows its window; nullptr when it does not.
HWND StartShown(const wchar_t *program, PROCESS_INFORMATION &process)
{
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::printf("FAIL: the program does not start (error %lu)\n", GetLastError());
        return nullptr;
    }
    std::printf("process %04lx\n", process.dwProcessId);
    std::fflush(stdout);

    // The window is shown before the program first waits for input; until then every turn
    // waits on the process, so an early end is seen at once.
    Search search;
    search.processId = process.dwProcessId;
    const ULONGLONG deadline = GetTickCount64() + StartTimeoutMs;
    WaitForInputIdle(process.hProcess, StartTimeoutMs);
    while (search.window == nullptr && GetTickCount64() < deadline) {
        EnumWindows(&FindShownWindow, reinterpret_cast<LPARAM>(&search));
        if (search.window == nullptr
            && WaitForSingleObject(process.hProcess, 20) == WAIT_OBJECT_0) {
            break;
        }
    }
    Check(search.window != nullptr, "the program shows its window");
    return search.window;
}

// Closes the window as its close button does and waits for the program's end; whether it
// ended with status 0.
bool CloseShown(HWND window, PROCESS_INFORMATION &process)
{
    if (window != nullptr) {
        PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    const bool ended = WaitForSingleObject(process.hProcess, CloseTimeoutMs) == WAIT_OBJECT_0;
    DWORD status = STILL_ACTIVE;
    GetExitCodeProcess(process.hProcess, &status);
    if (!ended) {
        TerminateProcess(process.hProcess, 1);
    }
    std::printf("the program's exit status %lu\n", status);
    Check(ended && status == 0, "closing the window ends the program with status 0");
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ended && status == 0;
}

int ProbeWindow(const wchar_t *program)
{
    CheckManifest(program);
    PROCESS_INFORMATION process{};
    const HWND window = StartShown(program, process);
    if (process.hProcess == nullptr) {
        return 1;
    }
    if (window != nullptr) {
        CheckWindow(window);
    }
    CloseShown(window, process);
    return g_failures == 0 ? 0 : 1;
}

// The image paths of the processes the job holds now.
std::vector<std::wstring> JobProcesses(HANDLE job)
{
    struct {
        JOBOBJECT_BASIC_PROCESS_ID_LIST list;
        ULONG_PTR more[63];
    } ids{};
    ids.list.NumberOfAssignedProcesses = 64;
    std::vector<std::wstring> paths;
    if (!QueryInformationJobObject(job, JobObjectBasicProcessIdList, &ids, sizeof ids, nullptr)) {
        return paths;
    }
    for (DWORD i = 0; i < ids.list.NumberOfProcessIdsInList; ++i) {
        const auto id = static_cast<DWORD>(ids.list.ProcessIdList[i]);
        wchar_t path[MAX_PATH] = L"?";
        DWORD size = MAX_PATH;
        if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id)) {
            QueryFullProcessImageNameW(process, 0, path, &size);
            CloseHandle(process);
        }
        paths.emplace_back(path);
    }
    return paths;
}

// The desktop's own process, which the first program to need a desktop starts and which stays
// while anyone uses the desktop (this probe does): not part of what the program started.
bool OnlyTheDesktopLeft(HANDLE job)
{
    for (const std::wstring &path : JobProcesses(job)) {
        const std::size_t slash = path.find_last_of(L'\\');
        const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
        if (_wcsicmp(name.c_str(), L"explorer.exe") != 0) {
            return false;
        }
    }
    return true;
}

struct DialogSearch {
    HANDLE job = nullptr;
    HWND dialog = nullptr;
};

// From the job's list of process ids (Wine's IsProcessInJob says no for every process).
bool InJob(HANDLE job, DWORD processId)
{
    struct {
        JOBOBJECT_BASIC_PROCESS_ID_LIST list;
        ULONG_PTR more[63];
    } ids{};
    ids.list.NumberOfAssignedProcesses = 64;
    if (!QueryInformationJobObject(job, JobObjectBasicProcessIdList, &ids, sizeof ids, nullptr)) {
        return false;
    }
    for (DWORD i = 0; i < ids.list.NumberOfProcessIdsInList; ++i) {
        if (static_cast<DWORD>(ids.list.ProcessIdList[i]) == processId) {
            return true;
        }
    }
    return false;
}

BOOL CALLBACK FindDialog(HWND window, LPARAM context)
{
    auto *search = reinterpret_cast<DialogSearch *>(context);
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    // A message box is a dialog with the static text 0xffff.
    if (IsWindowVisible(window) && std::wcscmp(className, L"#32770") == 0
        && GetDlgItem(window, 0xffff) != nullptr && InJob(search->job, processId)) {
        search->dialog = window;
        return FALSE;
    }
    return TRUE;
}

// Prints a message box's caption and text and presses one of its buttons.
void Answer(HWND dialog, int button)
{
    wchar_t caption[256] = {};
    GetWindowTextW(dialog, caption, 256);
    wchar_t text[2048] = {};
    GetDlgItemTextW(dialog, 0xffff, text, 2048);
    std::printf("message box \"%s\":\n%s\n", Narrow(caption).c_str(), Narrow(text).c_str());
    std::printf("answered with button %d\n", button);
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

int ButtonId(const std::wstring &name)
{
    if (name == L"ok") {
        return IDOK;
    }
    if (name == L"cancel") {
        return IDCANCEL;
    }
    if (name == L"yes") {
        return IDYES;
    }
    if (name == L"no") {
        return IDNO;
    }
    if (name == L"retry") {
        return IDRETRY;
    }
    return 0;
}

// Runs a program with every process it starts, answering the message boxes it shows with
// `answers` in turn; its exit status is the program's. A message box more than answered, or
// an answer left over, fails the run.
int RunWhole(int argc, wchar_t *argv[], std::vector<int> answers = {},
             const wchar_t *lookAfterEnd = nullptr)
{
    // A job holds the program and every process it starts, also those that outlive it (an
    // uninstaller goes on from a copy of itself): the job's end is the end of them all.
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    HANDLE port = CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1);
    JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{};
    association.CompletionKey = job;
    association.CompletionPort = port;
    if (job == nullptr || port == nullptr
        || !SetInformationJobObject(job, JobObjectAssociateCompletionPortInformation, &association,
                                    sizeof association)) {
        std::printf("FAIL: no job object (error %lu)\n", GetLastError());
        return 1;
    }
    std::wstring commandLine;
    for (int i = 0; i < argc; ++i) {
        commandLine += (i == 0 ? L"\"" : L" ") + std::wstring(argv[i]) + (i == 0 ? L"\"" : L"");
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[0], commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                        nullptr, nullptr, &startup, &process)) {
        std::printf("FAIL: %s does not start (error %lu)\n", Narrow(argv[0]).c_str(),
                    GetLastError());
        return 1;
    }
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);

    bool allEnded = false;
    bool unexpectedBox = false;
    std::size_t answered = 0;
    const ULONGLONG deadline = GetTickCount64() + CloseTimeoutMs;
    while (!allEnded && GetTickCount64() < deadline) {
        DWORD message = 0;
        ULONG_PTR key = 0;
        LPOVERLAPPED detail = nullptr;
        // While the program may show a message box, the job's news is looked at in short turns
        // and the desktop between them; otherwise the news alone is waited for.
        const bool watchBoxes = answered < answers.size() || !unexpectedBox;
        if (GetQueuedCompletionStatus(port, &message, &key, &detail, watchBoxes ? 20 : 1000)) {
            if (key == reinterpret_cast<ULONG_PTR>(job) && lookAfterEnd != nullptr
                && (message == JOB_OBJECT_MSG_EXIT_PROCESS
                    || message == JOB_OBJECT_MSG_ABNORMAL_EXIT_PROCESS)
                && static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(detail)) == process.dwProcessId) {
                // What a script that waits for the program alone finds when it goes on.
                const bool there = GetFileAttributesW(lookAfterEnd) != INVALID_FILE_ATTRIBUTES;
                std::printf("when it returned, %s was %s\n", Narrow(lookAfterEnd).c_str(),
                            there ? "there" : "gone");
            }
            if (key == reinterpret_cast<ULONG_PTR>(job)
                && (message == JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO
                    || (message == JOB_OBJECT_MSG_EXIT_PROCESS && OnlyTheDesktopLeft(job)))) {
                allEnded = true;
            }
            continue;
        }
        if (!watchBoxes) {
            continue;
        }
        DialogSearch search;
        search.job = job;
        EnumWindows(&FindDialog, reinterpret_cast<LPARAM>(&search));
        if (search.dialog == nullptr) {
            continue;
        }
        if (answered < answers.size()) {
            Answer(search.dialog, answers[answered++]);
            // The box closes before the next one can be told apart from it.
            while (IsWindow(search.dialog) && IsWindowVisible(search.dialog)
                   && GetTickCount64() < deadline) {
                Sleep(10);
            }
        } else {
            std::printf("FAIL: a message box more than the answers given:\n");
            Answer(search.dialog, IDCANCEL);
            unexpectedBox = true;
        }
    }
    DWORD status = 1;
    WaitForSingleObject(process.hProcess, allEnded ? CloseTimeoutMs : 0);
    GetExitCodeProcess(process.hProcess, &status);
    if (!allEnded) {
        std::printf("FAIL: %s or a process it started still runs after %lu s:\n",
                    Narrow(argv[0]).c_str(), CloseTimeoutMs / 1000);
        for (const std::wstring &path : JobProcesses(job)) {
            std::printf("  %s\n", Narrow(path).c_str());
        }
        TerminateJobObject(job, 1);
        status = 1;
    }
    if (answered < answers.size()) {
        std::printf("FAIL: %zu of %zu message boxes shown\n", answered, answers.size());
        status = 1;
    }
    if (unexpectedBox) {
        status = 1;
    }
    std::printf("exit status %lu\n", status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(port);
    CloseHandle(job);
    return static_cast<int>(status);
}

int RunAnswering(const wchar_t *buttons, int argc, wchar_t *argv[])
{
    std::vector<int> answers;
    std::wstring list = buttons;
    for (std::size_t begin = 0; begin <= list.size();) {
        const std::size_t comma = std::min(list.find(L',', begin), list.size());
        const int id = ButtonId(list.substr(begin, comma - begin));
        if (id == 0) {
            std::fprintf(stderr, "unknown button in %s\n", Narrow(list).c_str());
            return 2;
        }
        answers.push_back(id);
        begin = comma + 1;
    }
    return RunWhole(argc, argv, answers);
}

int RunWhileOpen(const wchar_t *program, int argc, wchar_t *argv[])
{
    constexpr int QuizFailed = 125;
    PROCESS_INFORMATION process{};
    const HWND window = StartShown(program, process);
    if (process.hProcess == nullptr) {
        return QuizFailed;
    }
    int status = QuizFailed;
    if (window != nullptr) {
        std::printf("-- while %s is open:\n", Narrow(program).c_str());
        if (argc >= 2 && std::wcscmp(argv[0], L"run") == 0) {
            status = RunWhole(argc - 1, argv + 1);
        } else if (argc >= 3 && std::wcscmp(argv[0], L"answer") == 0) {
            status = RunAnswering(argv[1], argc - 2, argv + 2);
        } else {
            std::printf("FAIL: while-open takes run or answer\n");
        }
        std::printf("-- closing %s\n", Narrow(program).c_str());
    }
    if (!CloseShown(window, process) || window == nullptr) {
        return QuizFailed;
    }
    return status;
}

HMODULE LoadAsData(const wchar_t *file)
{
    HMODULE module
        = LoadLibraryExW(file, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr) {
        std::printf("FAIL: %s does not load as a resource file (error %lu)\n", Narrow(file).c_str(),
                    GetLastError());
    }
    return module;
}

int PrintManifest(const wchar_t *file)
{
    HMODULE module = LoadAsData(file);
    if (module == nullptr) {
        return 1;
    }
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    if (resource == nullptr) {
        std::printf("FAIL: no process manifest\n");
        FreeLibrary(module);
        return 1;
    }
    const auto *data = static_cast<const char *>(LockResource(LoadResource(module, resource)));
    std::fwrite(data, 1, SizeofResource(module, resource), stdout);
    std::printf("\n");
    FreeLibrary(module);
    return 0;
}

// The texts of one version resource, as "<language><code page> <name>=<text>" lines in UTF-8.
void PrintVersionBlocks(std::vector<char> data)
{
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation *translations = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                        reinterpret_cast<void **>(&translations), &length)) {
        std::printf("FAIL: no translation list\n");
        return;
    }
    const wchar_t *const names[]
        = {L"CompanyName",    L"FileDescription",  L"FileVersion", L"InternalName",
           L"LegalCopyright", L"OriginalFilename", L"ProductName", L"ProductVersion"};
    for (UINT i = 0; i < length / sizeof(Translation); ++i) {
        wchar_t block[16];
        swprintf(block, 16, L"%04x%04x", translations[i].language, translations[i].codePage);
        bool any = false;
        for (const wchar_t *name : names) {
            const std::wstring path = L"\\StringFileInfo\\" + std::wstring(block) + L"\\" + name;
            wchar_t *text = nullptr;
            UINT chars = 0;
            if (VerQueryValueW(data.data(), path.c_str(), reinterpret_cast<void **>(&text), &chars)
                && chars > 0) {
                if (!any) {
                    std::printf("translation %s\n", Narrow(block).c_str());
                    any = true;
                }
                std::printf("%s %s=%s\n", Narrow(block).c_str(), Narrow(name).c_str(),
                            Narrow(text).c_str());
            }
        }
    }
}

BOOL CALLBACK CollectLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR context)
{
    reinterpret_cast<std::vector<WORD> *>(context)->push_back(language);
    return TRUE;
}

// Every language block's texts of every version resource of a file: some tools write one
// resource with a block per language, others a resource per language.
int PrintVersion(const wchar_t *file)
{
    HMODULE module = LoadAsData(file);
    if (module == nullptr) {
        return 1;
    }
    std::vector<WORD> languages;
    EnumResourceLanguagesW(module, MAKEINTRESOURCEW(16), MAKEINTRESOURCEW(1), &CollectLanguage,
                           reinterpret_cast<LONG_PTR>(&languages));
    if (languages.empty()) {
        std::printf("FAIL: no version information\n");
    }
    for (const WORD language : languages) {
        HRSRC resource
            = FindResourceExW(module, MAKEINTRESOURCEW(16), MAKEINTRESOURCEW(1), language);
        const auto *bytes = static_cast<const char *>(LockResource(LoadResource(module, resource)));
        const DWORD size = SizeofResource(module, resource);
        // VerQueryValue may write into the block: a copy, with room as GetFileVersionInfo gives.
        std::vector<char> data(bytes, bytes + size);
        data.resize(size * 2);
        PrintVersionBlocks(std::move(data));
    }
    FreeLibrary(module);
    return languages.empty() ? 1 : 0;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    if (argc == 3 && std::wcscmp(argv[1], L"window") == 0) {
        return ProbeWindow(argv[2]);
    }
    if (argc >= 3 && std::wcscmp(argv[1], L"run") == 0) {
        return RunWhole(argc - 2, argv + 2);
    }
    if (argc >= 4 && std::wcscmp(argv[1], L"returns") == 0) {
        return RunWhole(argc - 3, argv + 3, {}, argv[2]);
    }
    if (argc >= 4 && std::wcscmp(argv[1], L"answer") == 0) {
        return RunAnswering(argv[2], argc - 3, argv + 3);
    }
    if (argc >= 4 && std::wcscmp(argv[1], L"while-open") == 0) {
        return RunWhileOpen(argv[2], argc - 3, argv + 3);
    }
    if (argc == 3 && std::wcscmp(argv[1], L"version") == 0) {
        return PrintVersion(argv[2]);
    }
    if (argc == 3 && std::wcscmp(argv[1], L"manifest") == 0) {
        return PrintManifest(argv[2]);
    }
    std::fprintf(stderr, "usage: corvane_windows_probe window <program.exe>\n"
                         "       corvane_windows_probe run <program.exe> [argument...]\n"
                         "       corvane_windows_probe returns <path> <program.exe> [argument...]\n"
                         "       corvane_windows_probe answer <button>[,<button>...] <program.exe> "
                         "[argument...]\n"
                         "       corvane_windows_probe while-open <program.exe> run|answer ...\n"
                         "       corvane_windows_probe version <file>\n"
                         "       corvane_windows_probe manifest <file>\n");
    return 2;
}
